#include "exchange/legacy/legacy_import.h"

#include "data/open.h"
#include "data/paths.h"
#include "players/entry.h"
#include "players/figures.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <array>
#include <cmath>

namespace exchange {

namespace {

// A number field as a whole number its table field can hold.
long whole(const legacy_record& r, std::string_view field, const std::string& file, long low,
           long high)
{
    const double v = std::nearbyint(r.value(field));
    if (!(v >= static_cast<double>(low) && v <= static_cast<double>(high)))
        throw legacy_file_error(file, r.number(),
                                "the field " + std::string(field) + " cannot hold " +
                                    text::general_number(r.value(field)));
    return static_cast<long>(v);
}

long int16(const legacy_record& r, std::string_view field, const std::string& file)
{
    return whole(r, field, file, -32768, 32767);
}

// Runs `add` for one record; a refusal of the table store names the file and record.
template <class F>
void adding(const std::string& file, long record, F add)
{
    try {
        add();
    } catch (const store::error& e) {
        throw legacy_file_error(file, record, e.what());
    }
}

std::string path_of(const legacy_layout& l) { return tournament_path + l.file_name; }

}  // namespace

long import_old_events(const legacy_progress& progress)
{
    const legacy_layout& layout = event_dat_layout();
    const std::string file = path_of(layout);
    const std::vector<legacy_record> records = read_legacy_file(layout, tournament_path);
    store::action all_or_nothing;
    auto events = open_events();
    long added = 0;
    for (const legacy_record& r : records) {
        std::vector<std::pair<std::string, store::value>> row;
        for (const legacy_field& f : layout.fields) {
            if (f.kind == legacy_kind::text)
                row.emplace_back(f.name, r.text(f.name));
            else if (f.name == "price")
                row.emplace_back(f.name, store::currency::from_text(r.text(f.name)));
            else
                row.emplace_back(f.name, int16(r, f.name, file));
        }
        adding(file, r.number(), [&] {
            events_rs.add_new();
            for (const auto& [name, value] : row)
                events_rs.set(name, value);
            events_rs.set("tyg", 21);
            events_rs.update();
        });
        ++added;
        if (progress)
            progress();
    }
    events.close();
    return added;
}

long import_old_master(const legacy_progress& progress)
{
    const legacy_layout& layout = master_dat_layout();
    const std::string file = path_of(layout);
    const std::vector<legacy_record> records = read_legacy_file(layout, tournament_path);
    store::action all_or_nothing;
    auto players = open_players();
    long added = 0;
    for (const legacy_record& r : records) {
        const std::string lname = text::trim(r.text("lname"));
        if (lname.empty())
            continue;
        const long ittf = int16(r, "ittf", file);
        const long rating = int16(r, "rating", file);
        const long dblstm = int16(r, "dblstm", file);
        adding(file, r.number(), [&] {
            players_rs.add_new();
            players_rs.set("playernum", r.number());
            players_rs.set("lname", lname);
            for (const char* f : {"fname", "address1", "address2", "city", "state", "zip", "telnum",
                                  "korbanum", "club", "bday", "edate"})
                players_rs.set(f, r.text(f));
            players_rs.set("fullname", lname + " " + text::trim(r.text("fname")));
            players_rs.set("ittf", ittf);
            players_rs.set("rating", rating);
            players_rs.set("dblstm", dblstm);
            players_rs.set("tourn", 0);
            players_rs.set("sex", " ");
            players_rs.set("team", 0);
            players_rs.set("country", " ");
            players_rs.update();
        });
        ++added;
        if (progress)
            progress();
    }
    players.close();
    return added;
}

long import_old_tourney(const legacy_progress& progress)
{
    const legacy_layout& layout = tourney_dat_layout();
    const std::string file = path_of(layout);
    const std::vector<legacy_record> records = read_legacy_file(layout, tournament_path);
    store::action all_or_nothing;
    auto tourny = open_tourny();
    auto players = open_players();
    long added = 0;
    for (const legacy_record& r : records) {
        const long playernum = whole(r, "player", file, -2147483647L - 1, 2147483647L);
        if (playernum <= 0)
            continue;
        players_rs.seek("=", playernum);
        if (players_rs.no_match())
            continue;
        std::array<std::string, fee_button_count> bought, quantities;
        for (int n = 1; n <= fee_button_count; ++n) {
            const std::string i = std::to_string(n);
            bought[n - 1] = text::str(static_cast<double>(int16(r, "but" + i, file)));
            quantities[n - 1] = text::str(r.value("qty" + i), 7);
        }
        const long signature = int16(r, "signature", file);
        const long membership = int16(r, "membership", file) == 1 ? 1 : 0;
        const long chin = int16(r, "chin", file);
        const long playnum = int16(r, "playnum", file);
        const long late = int16(r, "late", file);
        adding(file, r.number(), [&] {
            players_rs.edit();
            players_rs.set("tourn", 1);
            players_rs.update();

            tourny_rs.add_new();
            tourny_rs.set("Playernum", playernum);
            tourny_rs.set("Events", r.text("Events"));
            tourny_rs.set("signature", signature);
            tourny_rs.set("membership", membership);
            for (const char* f : {"partner", "notes"})
                if (!text::trim(r.text(f)).empty())
                    tourny_rs.set(f, r.text(f));
            for (const char* f : {"totaldue", "totalpaid", "adj"})
                tourny_rs.set(f, number_text(r.text(f)));
            tourny_rs.set("chin", chin);
            tourny_rs.set("playnum", playnum);
            tourny_rs.set("late", late);
            tourny_rs.set("misc_but", fee_button_fields(bought));
            tourny_rs.set("misc_qty", fee_button_fields(quantities));
            tourny_rs.update();
        });
        ++added;
        if (progress)
            progress();
    }
    players.close();
    tourny.close();
    return added;
}

}  // namespace exchange
