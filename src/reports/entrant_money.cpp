#include "reports/entrant_money.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "players/entry.h"

#include <algorithm>

namespace {

constexpr int money_width = 7;

// The last n characters of n blanks followed by s.
std::string right_in(std::string_view s, long n)
{
    return text::right(text::space(n) + std::string(s), n);
}

std::optional<long> optional_number(const store::value& v)
{
    if (v.is_null())
        return std::nullopt;
    return static_cast<long>(v.as_int());
}

// Reads the entry on the current row of tourny_rs and the player on the current row of
// players_rs.
entrant read_entrant(const store::table& entry, const store::table& player)
{
    entrant e;
    e.playernum = static_cast<long>(entry.get("Playernum").as_int());
    e.events = entry.get("Events").as_text();
    e.totaldue = figure_cents(entry.get("totaldue").as_text());
    e.totalpaid = figure_cents(entry.get("totalpaid").as_text());
    e.membership = static_cast<long>(entry.get("membership").as_int());
    e.signature = static_cast<long>(entry.get("signature").as_int());
    e.chin = optional_number(entry.get("chin"));
    e.playnum = optional_number(entry.get("playnum"));
    e.misc_but = entry.get("misc_but").as_text();
    e.misc_qty = entry.get("misc_qty").as_text();

    e.lname = player.get("lname").as_text();
    e.fname = player.get("fname").as_text();
    e.rating = static_cast<long>(player.get("rating").as_int());
    const store::value edate = player.get("edate");
    if (!edate.is_null())
        e.edate = edate.as_text();
    e.korbanum = player.get("korbanum").as_text();
    return e;
}

event_table read_event_table()
{
    event_table events;
    auto pair = open_events();
    for (; !events_rs.eof(); events_rs.move_next()) {
        const long n = static_cast<long>(events_rs.get("EventNum").as_int());
        if (n >= 1 && n <= max_events)
            events[static_cast<std::size_t>(n)] =
                event_facts{events_rs.get("EventName").as_text(), events_rs.get("dbl").as_int() == 1};
    }
    return events;
}

}  // namespace

// ---- Fields ----------------------------------------------------------------------------

std::string money_text(cents amount)
{
    return text::format_number(static_cast<double>(amount) / 100.0, "$##0.00;($##0.00)");
}

std::string money_field(cents amount)
{
    std::string t = money_text(amount);
    if (text::length(t) > money_width) {
        const std::size_t dollar = t.find('$');
        t.erase(dollar, 1);
    }
    return text::length(t) >= money_width ? t : right_in(t, money_width);
}

std::string desk_rating_field(long rating)
{
    return rating == 0 ? " UR " : right_in(std::to_string(rating), 4);
}

std::string membership_field(long membership)
{
    return membership >= 1 ? right_in(std::to_string(membership), 2) : "  ";
}

std::string expiration_field(const std::optional<std::string>& edate)
{
    std::string t;
    if (!edate || *edate == "NULL") {
        t = "mm/dd/yyyy";
    } else {
        const std::string trimmed = text::trim(*edate);
        const auto d = text::parse_date_lenient(trimmed);
        t = d ? text::format_date(*d, "mm/dd/yyyy") : *edate;
    }
    if (text::mid(t, 7, 3) == "190")
        t = text::left(t, 6) + "200" + text::mid(t, 10);
    return text::length(t) < 10 ? text::pad_right(t, 10) : t;
}

std::string events_field(const std::vector<int>& events)
{
    std::string t = " ";
    for (int n : events) t += std::to_string(n) + " ";
    return t;
}

// ---- Rows ------------------------------------------------------------------------------

std::vector<int> entrant_events(std::string_view events)
{
    return stored_event_numbers(events, max_events);
}

std::string money_list_header(money_row_layout layout)
{
    switch (layout) {
    case money_row_layout::financial:
        return "  Name" + text::space(16) +
               "Rating   Total     Paid    Owes  Mem   Exp. Date KORBA#  Events";
    case money_row_layout::desk_copy:
        return "  Name" + text::space(13) + "Player #  Rating   Total   Paid    Owes  Mem   Events";
    case money_row_layout::checked_in:
        return "  Name" + text::space(16) + "Rating   Total     Paid    Owes  Mem  Sig  Events";
    }
    return {};
}

std::string money_row(const entrant& e, money_row_layout layout)
{
    const std::string separator = layout == money_row_layout::desk_copy ? " " : ", ";
    std::string row =
        text::pad_right(text::rtrim(e.lname) + separator + text::rtrim(e.fname), 23);
    if (layout == money_row_layout::desk_copy) {
        if (e.playnum)
            row += text::format_number(static_cast<double>(*e.playnum), "######0;(######0)");
        row += "    ";
    }
    row += desk_rating_field(e.rating) + "  " + money_field(e.totaldue) + "  " +
           money_field(e.totalpaid) + "  " + money_field(e.owes());
    const std::string events = events_field(entrant_events(e.events));
    switch (layout) {
    case money_row_layout::financial:
        row += " " + membership_field(e.membership) + "  " + expiration_field(e.edate) + "  " +
               right_in(text::trim(e.korbanum), 7) + "  " + events;
        break;
    case money_row_layout::desk_copy:
        row += "   " + membership_field(e.membership) + " " + events;
        break;
    case money_row_layout::checked_in:
        row += "   " + membership_field(e.membership) + "   " +
               (e.signature == 1 ? "NS" : "  ") + " " + events;
        break;
    }
    return row;
}

// ---- The walk --------------------------------------------------------------------------

bool listed_entrant_name(std::string_view lname, std::string_view fname)
{
    if (lname.empty() || lname.front() == '\0' || lname.front() == ' ' || is_hidden_player(lname))
        return false;
    if (text::rtrim(lname).empty())
        return false;
    return fname.empty() || fname.front() != ' ';
}

money_list entrant_money_list(const money_list_options& options)
{
    money_list list;
    list.header = money_list_header(options.layout);
    list.events = read_event_table();
    money_tallies& t = list.tallies;

    auto entries = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        players_rs.seek("=", tourny_rs.get("Playernum"));
        if (players_rs.no_match())
            continue;
        if (!listed_entrant_name(players_rs.get("lname").text_view(),
                                 players_rs.get("fname").text_view()))
            continue;
        const entrant e = read_entrant(tourny_rs, players_rs);

        bool selected = !options.selected.has_value();
        bool rating_fee = false;
        for (int n : entrant_events(e.events)) {
            ++t.per_event[static_cast<std::size_t>(n)];
            if (options.selected && (*options.selected)[static_cast<std::size_t>(n)])
                selected = true;
            const auto& ev = list.events[static_cast<std::size_t>(n)];
            if (!ev || !ev->doubles)
                rating_fee = true;
        }
        if (!selected || (options.admit && !options.admit(e)))
            continue;

        list.rows.push_back({money_row(e, options.layout), e.playernum});
        ++t.listed;
        t.due += e.totaldue;
        t.paid += e.totalpaid;
        t.owed += e.owes();
        if (e.membership >= 1)
            ++t.memberships[static_cast<std::size_t>(e.membership % 100)];
        for (int i = 1; i <= fee_button_count; ++i) {
            if (text::val(fee_button_field(e.misc_but, i - 1)) > 0)
                t.button_qty[static_cast<std::size_t>(i)] +=
                    text::val(fee_button_field(e.misc_qty, i - 1));
        }
        if (rating_fee)
            ++t.rating_fee_count;
    }
    players.close();
    entries.close();

    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const money_row_item& a, const money_row_item& b) {
                         return text::collate(a.row, b.row) < 0;
                     });
    return list;
}

std::string players_count_line(long count)
{
    return "  Total # of players = " + std::to_string(count);
}

bool checkin_filter::admits(const entrant& e) const
{
    // An entry never saved by the Player Entry Screen has no check-in state and passes
    // in neither state.
    if (!e.chin || (checked_in ? *e.chin < 1 : *e.chin != 0))
        return false;
    if (!balances)
        return true;
    return who_owe ? e.owes() >= 100 : e.owes() < 100;
}
