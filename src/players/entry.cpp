#include "players/entry.h"

#include "data/keys.h"
#include "data/open.h"
#include "players/figures.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

std::vector<int> stored_event_numbers(std::string_view events, int event_count)
{
    std::vector<int> numbers;
    const std::string run = text::rtrim(events);
    for (std::size_t i = 0; i + 2 <= run.size(); i += 2) {
        const auto n = parse_event_code(std::string_view(run).substr(i, 2));
        if (n && *n >= 1 && *n <= event_count)
            numbers.push_back(*n);
    }
    return numbers;
}

std::string events_run(const std::vector<std::string>& items)
{
    std::string run;
    for (const std::string& item : items)
        run += text::left(item, 2);
    return run.empty() ? " " : run;
}

std::string fee_button_fields(const std::array<std::string, fee_button_count>& values)
{
    std::string out;
    for (const std::string& v : values)
        out += text::right("    " + v, 4);
    return out;
}

std::string fee_button_field(std::string_view fields, int i)
{
    return text::mid(fields, 4 * i + 1, 4);
}

std::string entry_text_field(std::string_view box)
{
    return box.empty() ? std::string(" ") : text::left(box, 40);
}

std::string entry_text_box(std::string_view stored)
{
    return text::trim(stored).empty() ? std::string() : std::string(stored);
}

std::string entry_problem(const entry_record& e)
{
    if (text::length(e.events) > 2 * max_entry_events)
        return "A player can be entered in at most " + std::to_string(max_entry_events) +
               " events.";
    const std::pair<const char*, const std::string*> amounts[] = {
        {"Total Owed", &e.totaldue}, {"Total Paid", &e.totalpaid}, {"Adjustment", &e.adj}};
    for (const auto& [name, value] : amounts)
        if (text::length(*value) > 10)
            return std::string("The amount in ") + name + " is too large to be saved.";
    return {};
}

std::optional<entry_record> read_entry(long playernum)
{
    auto tourny = open_tourny();
    tourny_rs.seek("=", playernum);
    if (tourny_rs.no_match())
        return std::nullopt;
    auto txt = [](const char* field) { return tourny_rs.get(field).as_text(); };
    auto num = [](const char* field) { return static_cast<int>(tourny_rs.get(field).as_int()); };
    entry_record e;
    e.events = txt("Events");
    e.signature = num("signature");
    e.membership = num("membership");
    e.partner = txt("partner");
    e.notes = txt("notes");
    e.totaldue = txt("totaldue");
    e.totalpaid = txt("totalpaid");
    e.chin = num("chin");
    e.adj = txt("adj");
    e.late = num("late");
    e.misc_but = txt("misc_but");
    e.misc_qty = txt("misc_qty");
    return e;
}

bool write_entry(long playernum, const entry_record& e)
{
    store::action act;
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", playernum);
        if (tourny_rs.no_match()) {
            tourny_rs.add_new();
            tourny_rs.set("Playernum", playernum);
        } else {
            tourny_rs.edit();
        }
        tourny_rs.set("signature", e.signature);
        tourny_rs.set("membership", e.membership);
        tourny_rs.set("partner", e.partner);
        tourny_rs.set("notes", e.notes);
        tourny_rs.set("totalpaid", e.totalpaid);
        tourny_rs.set("totaldue", e.totaldue);
        tourny_rs.set("chin", e.chin);
        tourny_rs.set("adj", e.adj);
        tourny_rs.set("Events", e.events);
        tourny_rs.set("misc_but", e.misc_but);
        tourny_rs.set("misc_qty", e.misc_qty);
        tourny_rs.set("late", e.late);
        tourny_rs.update();
    }
    auto players = open_players();
    players_rs.seek("=", playernum);
    if (players_rs.no_match())
        return false;
    players_rs.edit();
    players_rs.set("tourn", -1);
    players_rs.update();
    return true;
}

std::optional<double> membership_amount(int type)
{
    auto member = open_membership_types();
    std::optional<double> amount;
    for (; !member_rs.eof(); member_rs.move_next())
        if (text::val(member_rs.get("MemberType").as_text()) == type)
            amount = text::val(member_rs.get("amount").as_text());
    return amount;
}
