/*
 * Adds the records of three old data files, events, players and entries, to the tables. Each
 * import reads its whole file first, then opens a store action that stays in scope for the checks
 * and the writing, and returns the number of records added. Events and players keep their old
 * numbers because the entries refer to them, so those two imports test the numbers before adding a
 * row. The entry import looks its players up in the player table, so the players have to be there
 * before it runs. Bad values and refusals of the store are thrown with the file and record number.
 */
#include "exchange/legacy/legacy_import.h"

#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "players/entry.h"
#include "players/figures.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace exchange {

namespace {

// A number field as a whole number its table field can hold.
long whole(const legacy_record& r, std::string_view field, const std::string& file, long low,
           long high)
{
    // Rounds before testing, so with a high of 32767 a value of 32767.4 passes and 32767.6 is
    // refused. The test is written as "not inside" because a value that is not a number fails both
    // comparisons and is then refused too. Only after it is the conversion to long sure to fit.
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
    // Only store errors are given the file and record here; an exception of another type passes
    // through as it is.
    try {
        add();
    } catch (const store::error& e) {
        throw legacy_file_error(file, record, e.what());
    }
}

// Names the file in error texts; read_legacy_file is given the layout and folder itself.
std::string path_of(const legacy_layout& l) { return tournament_path + l.file_name; }

// The text fields of master.dat copied as they stand into the player's row (the player
// table names them alike).
const std::pair<const char*, std::string player_row::*> master_dat_texts[] = {
    {player_fields::fname, &player_row::fname},       {player_fields::address1, &player_row::address1},
    {player_fields::address2, &player_row::address2}, {player_fields::city, &player_row::city},
    {player_fields::state, &player_row::state},       {player_fields::zip, &player_row::zip},
    {player_fields::telnum, &player_row::telnum},     {player_fields::korbanum, &player_row::korbanum},
    {player_fields::club, &player_row::club},         {player_fields::bday, &player_row::bday},
    {player_fields::edate, &player_row::edate}};

}  // namespace

long import_old_events(const legacy_progress& progress)
{
    const legacy_layout& layout = event_dat_layout();
    const std::string file = path_of(layout);
    const std::vector<legacy_record> records = read_legacy_file(layout, tournament_path);
    store::action all_or_nothing;
    // An event takes its record's number, which the old entries refer to: a number that
    // the tournament still holds without its event (entries, pairs, groups, results or
    // files of an event erased) is refused before anything is added.
    std::set<long> held = held_event_numbers(read_number_holders());
    // What stays in the set are the numbers held without an event: with 3, 5 and 7 held and events
    // 3 and 7 in the table, only 5 is refused. A number whose event exists is not stopped by this
    // check.
    for (const event_row& ev : read_all_events()) held.erase(ev.eventnum);
    for (const legacy_record& r : records)
        if (const long n = int16(r, event_fields::eventnum, file); held.count(n))
            throw legacy_file_error(file, r.number(),
                                    "the event number " + std::to_string(n) +
                                        " is still held by the entries, pairs or teams, groups, results or "
                                        "files of an event no longer in the Events table");
    auto events = open_events();
    long added = 0;
    for (const legacy_record& r : records) {
        // The values are converted before add_new, so a field that cannot be held is reported
        // under its own name and no row has been begun.
        std::vector<std::pair<std::string, store::value>> row;
        for (const legacy_field& f : layout.fields) {
            // The price goes from its text to currency because int16 would round it to a whole
            // number, making 12.50 into 12.
            if (f.kind == legacy_kind::text)
                row.emplace_back(f.name, r.text(f.name));
            else if (f.name == event_fields::price)
                row.emplace_back(f.name, store::currency::from_text(r.text(f.name)));
            else
                row.emplace_back(f.name, int16(r, f.name, file));
        }
        adding(file, r.number(), [&] {
            events_rs.add_new();
            for (const auto& [name, value] : row)
                events_rs.set(name, value);
            // Set after the fields of the record, so the row gets this value whatever the file
            // holds.
            events_rs.set(event_fields::tyg, 21);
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
    // A player takes his record's number, which the old entries refer to: a number past the
    // largest a player can have, one the tournament still holds without its player, or one
    // the master list gave before, is refused before anything is added.
    const std::set<long> held = held_player_numbers(read_number_holders());
    // The loops over the records all pass over a blank last name. Such a record adds no player,
    // yet it still counts in the numbering, so the records after it keep their own numbers.
    for (const legacy_record& r : records) {
        if (text::trim(r.text(player_fields::lname)).empty()) continue;
        if (past_largest_player_number(r.number()))
            throw legacy_file_error(file, r.number(),
                                    "the player number " + std::to_string(r.number()) + " is past " +
                                        std::to_string(max_player_number) +
                                        ", the largest player number the program gives and shows");
        if (held.count(r.number()))
            throw legacy_file_error(file, r.number(),
                                    "the player number " + std::to_string(r.number()) +
                                        " is still held by an entry, a pair or team, a draw or a stored "
                                        "result of the tournament");
    }
    // Nor a number the master list gave before and no row holds now: another tournament
    // sharing the list may hold it.
    const long given = player_numbers_given();
    auto players = open_players();
    for (const legacy_record& r : records) {
        // Numbers above the highest one given need no lookup. With 500 given, record 501 is passed
        // over here, while record 480 has to be found in the table or the import stops.
        if (text::trim(r.text(player_fields::lname)).empty() || r.number() > given) continue;
        players_rs.seek("=", r.number());
        if (players_rs.no_match())
            throw legacy_file_error(file, r.number(),
                                    "the master list has given the player number " + std::to_string(r.number()) +
                                        " before (it has given the numbers up to " + std::to_string(given) +
                                        "), and another tournament sharing the list may hold it");
    }
    long added = 0;
    long highest = 0;
    for (const legacy_record& r : records) {
        const std::string lname = text::trim(r.text(player_fields::lname));
        if (lname.empty())
            continue;
        // The highest number really added, as blank records do not reach this line. It stays 0
        // when no record has a last name.
        highest = std::max(highest, r.number());
        // Read ahead of the row, so that a value outside 16 bits stops the import before add_new.
        const long ittf = int16(r, player_fields::ittf, file);
        const long rating = int16(r, player_fields::rating, file);
        const long dblstm = int16(r, player_fields::dblstm, file);
        player_row row;
        row.playernum = r.number();
        row.lname = lname;
        for (const auto& [field, member] : master_dat_texts)
            row.*member = r.text(field);
        // Last name first, then one blank and the trimmed first name: "Smith John".
        row.fullname = lname + " " + text::trim(r.text(player_fields::fname));
        row.ittf = static_cast<int>(ittf);
        row.rating = static_cast<int>(rating);
        row.dblstm = static_cast<int>(dblstm);
        // Not entered yet; import_old_tourney sets this to 1 for a player whose entry it adds.
        row.tourn = 0;
        row.sex = " ";
        row.team = 0;
        row.country = " ";
        adding(file, r.number(), [&] {
            players_rs.add_new();
            write_player_row(players_rs, row);
            players_rs.update();
        });
        ++added;
        if (progress)
            progress();
    }
    // The master list has given these numbers now: none goes to a new player later.
    mark_player_number_given(highest);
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
        // Player numbers may be larger than 16 bits hold, so the range is that of 32 bits. The
        // lower bound is written as a subtraction because 2147483648 by itself does not fit a
        // 32-bit long.
        const long playernum =
            whole(r, tourney_dat_fields::player, file, -2147483647L - 1, 2147483647L);
        if (playernum <= 0)
            continue;
        players_rs.seek("=", playernum);
        // An entry whose player is not in the table is passed over without an error and is not
        // counted. When the seek succeeds, players_rs stands on the player's row, and the edit
        // further down relies on it staying there.
        if (players_rs.no_match())
            continue;
        std::array<std::string, fee_button_count> bought, quantities;
        // The file's fee fields are numbered from 1 and the arrays from 0. The bought marks are
        // rounded to whole numbers, while the quantities are not.
        for (int n = 1; n <= fee_button_count; ++n) {
            const long but = int16(r, tourney_dat_fields::bought(n), file);
            bought[n - 1] = text::str(static_cast<double>(but));
            quantities[n - 1] = text::str(r.value(tourney_dat_fields::quantity(n)), 7);
        }
        // A blank partner or note is left without a value.
        auto unless_blank = [&](const char* field) {
            const std::string& t = r.text(field);
            return text::trim(t).empty() ? std::string() : t;
        };
        entry_row entry;
        entry.playernum = playernum;
        entry.events = r.text(entry_fields::events);
        entry.signature = static_cast<int>(int16(r, entry_fields::signature, file));
        // Just the value 1 counts as a membership; 0, 2 or -1 are stored as 0.
        entry.membership = int16(r, entry_fields::membership, file) == 1 ? 1 : 0;
        entry.partner = unless_blank(entry_fields::partner);
        entry.notes = unless_blank(entry_fields::notes);
        // The amounts are taken from their text and not through int16, so cents are not rounded
        // away.
        entry.totaldue = number_text(r.text(entry_fields::totaldue));
        entry.totalpaid = number_text(r.text(entry_fields::totalpaid));
        entry.adj = number_text(r.text(entry_fields::adj));
        entry.chin = static_cast<int>(int16(r, entry_fields::chin, file));
        entry.playnum = int16(r, entry_fields::playnum, file);
        entry.late = static_cast<int>(int16(r, entry_fields::late, file));
        entry.misc_but = fee_button_fields(bought);
        entry.misc_qty = fee_button_fields(quantities);
        // The player's mark and the entry are written in one step, so a refusal of either names
        // the same record.
        adding(file, r.number(), [&] {
            // Only the entered mark: a rating without value stays without one.
            player_row entered;
            entered.tourn = 1;
            players_rs.edit();
            // The field list limits the write to tourn. The other members of entered were never
            // filled from the stored row, and writing them would overwrite the player's data.
            write_player_fields(players_rs, entered, {player_field::tourn});
            players_rs.update();

            tourny_rs.add_new();
            write_entry_row(tourny_rs, entry);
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
