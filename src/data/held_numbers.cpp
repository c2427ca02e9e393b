#include "data/held_numbers.h"

#include "data/draw_presence.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "data/create.h"
#include "data/tables.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/timesch_table.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>

void hold_entry(number_holders& h, long playernum, std::string_view events)
{
    h.entries.push_back(playernum);
    std::vector<int>& list = h.entry_events.emplace_back();
    for (const std::string& code : entry_event_slices(std::string(events)))
        if (const auto n = parse_event_code(code); n && *n > 0) list.push_back(*n);
}

void hold_group_row(number_holders& h, const rrgroups_row& row, bool team_event)
{
    h.group_row_events.push_back(row.eventnum);
    // An event's header row is none of its groups.
    if (row.recordid == rrgroups_header_key(row.eventnum)) return;
    if (row.groupnum > 0) h.groups.insert({row.eventnum, row.groupnum});
    if (row.player > 0) h.places.push_back({row.eventnum, row.groupnum, row.player, team_event});
}

void hold_result(number_holders& h, const score_row& row, bool team_event)
{
    const bool tie = row.typematch != "S" && team_event;
    const bool elimination = row.typematch == "S";
    h.results.push_back({row.eventnum, row.groupnum, row.player1, row.player2, tie, is_match_played(row), elimination});
}

number_holders read_number_holders()
{
    number_holders h;
    {
        auto tourny = open_tourny();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            const entry_row row = read_entry_row(tourny_rs);
            hold_entry(h, row.playernum, row.events);
        }
    }
    {
        auto teams = open_teams();
        for (; !teams_rs.eof(); teams_rs.move_next()) {
            const team_row row = read_team_row(teams_rs);
            h.teams.push_back({row.recordnum, row.members, row.eventnum});
        }
    }
    std::set<int> team_events;
    for (const event_row& ev : read_all_events())
        if (ev.tem == 1) team_events.insert(ev.eventnum);
    {
        auto rrgroups = open_rrgroups();
        for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
            const rrgroups_row row = read_rrgroups_row(rrgroups_rs);
            hold_group_row(h, row, team_events.count(row.eventnum) > 0);
        }
    }
    {
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) {
            const score_row row = read_score_row(scores_rs);
            hold_result(h, row, team_events.count(row.eventnum) > 0);
        }
    }
    for (const char* file : {timesch_file, temp_timesch_file})
        if (const auto cells = read_timesch_file(file))
            for (const timesch_row& c : *cells) h.schedule_cells.push_back({c.event, c.player1, c.player2});
    h.event_files = list_event_files(tournament_path);
    for (const event_file& f : h.event_files) {
        if (f.form != &elimination_draw_form) continue;
        const std::string path = tournament_path + f.name;
        for (long n : draw_file_numbers(files::read_lines(path), path))
            if (n > 0) h.draw_lines.push_back(n);
    }
    return h;
}

void read_combined_entries(number_holders& h)
{
    if (h.entries.empty() || !file_exists(player_path + table_file_of(players_table_def()).file_name)) return;
    auto players = open_players();
    for (long n : h.entries) {
        players_rs.seek("=", n);
        if (!players_rs.no_match() &&
            is_combined_player(read_player_fields(players_rs, {player_field::playernum, player_field::fname}).fname))
            h.combined.insert(n);
    }
}

std::set<long> held_player_numbers(const number_holders& h)
{
    std::set<long> held;
    const auto hold = [&](long n) {
        if (n > 0) held.insert(n);
    };
    for (long n : h.entries) hold(n);
    for (const auto& t : h.teams)
        for (long m : t.members) hold(m);
    for (const auto& p : h.places)
        if (!p.team_event) hold(p.number);
    for (const auto& r : h.results) {
        hold(r.player1);
        hold(r.player2);
    }
    for (long n : h.draw_lines) hold(n);
    for (const auto& c : h.schedule_cells) {
        hold(c.player1);
        hold(c.player2);
    }
    return held;
}

std::set<long> held_team_numbers(const number_holders& h)
{
    std::set<long> held;
    for (const auto& p : h.places)
        if (p.team_event && p.number > 0) held.insert(p.number);
    return held;
}

std::set<long> held_event_numbers(const number_holders& h)
{
    std::set<long> held;
    const auto hold = [&](long n) {
        if (n > 0) held.insert(n);
    };
    for (const auto& events : h.entry_events)
        for (int n : events) hold(n);
    for (const auto& t : h.teams) hold(t.eventnum);
    for (int n : h.group_row_events) hold(n);
    for (const auto& r : h.results) hold(r.eventnum);
    for (const auto& c : h.schedule_cells) hold(c.eventnum);
    for (const auto& f : h.event_files) hold(f.eventnum);
    return held;
}

long first_unheld(long from, const std::set<long>& held)
{
    long n = from;
    for (auto it = held.lower_bound(n); it != held.end() && *it == n; ++it) ++n;
    return n;
}

namespace {

// The first number from `from` up that `held` does not hold and no row of `table` (on its
// primary key) has.
long free_number(store::table& table, long from, const std::set<long>& held)
{
    for (long n = first_unheld(from, held);; n = first_unheld(n + 1, held)) {
        table.seek("=", n);
        if (table.no_match()) return n;
    }
}

}  // namespace

long highest_player_number(store::table& players)
{
    players.seek("<=", max_player_number);
    return players.no_match() ? 0 : static_cast<long>(players.get(player_fields::playernum).as_int());
}

long free_player_number(store::table& players, long from, const std::set<long>& held)
{
    const long n = free_number(players, std::max(from, player_numbers_given() + 1), held);
    if (past_largest_player_number(n))
        throw player_numbers_spent("No player number is left to give: the next would be " + std::to_string(n) +
                                   ", past " + std::to_string(max_player_number) +
                                   ", the largest player number the program gives and shows.");
    return n;
}

namespace {

std::string players_file_path() { return player_path + table_file_of(players_table_def()).file_name; }

// The note a master list keeps once the program has taken it up: a list found later without
// the table of its mark has lost it, also after the program was closed.
constexpr const char* taken_up_note = "numbers_given_kept";

// The mark the director agreed to for a list that cannot be read at all, which only a list
// made again can take (player_numbers_to_keep); one run of the program.
std::map<std::string, long> agreed_marks;

}  // namespace

std::set<std::string> master_lists_taken_up;

namespace {

// Sets the mark of the list at `path` to `n`, making its table afresh; the list is then
// one the program has taken up (master_lists_taken_up).
void set_mark(const std::string& path, long n);

// Whether the list's file defines the table of its mark (another tool may have dropped
// the table itself since the program made it).
bool has_mark_table(store::database& db)
{
    const std::string wanted = text::upper(numbers_given_table_def().name);
    const std::vector<std::string> names = db.table_names();
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return text::upper(n) == wanted; });
}

// Whether the program has ever taken the list up: in this run, or as its file notes.
bool taken_up(store::database& db)
{
    if (master_lists_taken_up.count(players_file_path()) > 0) return true;
    try {
        return db.note(taken_up_note).has_value();
    } catch (const store::error& e) {
        // A note that cannot be read (a table of its name another program made) may have
        // said so: the list is never taken for an earlier version's, and a lost mark is
        // asked about.
        if (e.kind() != store::error_kind::file_damaged) throw;
        return true;
    }
}

// The mark as the list's file holds it.
struct mark_read {
    // missing: no table of the mark, in a list the program has never taken up (one an
    // earlier version made); lost: no table of the mark, in a list it has taken up.
    enum { ok, missing, lost, damaged } state = ok;
    long value = 0;
    std::string found;  // what a damaged mark holds, in words
    // The highest whole number a damaged table holds, as a number or as a text or a real
    // that reads as one (a part of one counts as the next whole number), up to the largest
    // player number; 0 for none. And the highest it holds past that (0 for none).
    long long holds = 0;
    long long holds_past = 0;
};

// The whole number a stored value reads as, a fraction raised to the next one; nothing
// for a value that reads as no number from 0 up.
std::optional<long long> whole_number_in(const store::stored_cell& cell)
{
    using storage = store::stored_cell::storage;
    if (cell.type != storage::integer && cell.type != storage::real && cell.type != storage::text)
        return std::nullopt;
    const std::string t = text::trim(cell.text);
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    const double d = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(d) || d < 0) return std::nullopt;
    const double limit = 1e18;  // named as held, however far past the largest player number
    return static_cast<long long>(std::min(std::ceil(d), limit));
}

// A damaged mark's value, as the message names it.
std::string shown_cell(const store::stored_cell& cell)
{
    using storage = store::stored_cell::storage;
    switch (cell.type) {
    case storage::null: return "no number";
    case storage::text: return "the text \"" + cell.text + "\"";
    case storage::blob: return "binary data";
    default: return cell.text;
    }
}

mark_read read_mark(store::database& db)
{
    if (!has_mark_table(db)) return {taken_up(db) ? mark_read::lost : mark_read::missing, 0, {}, 0, 0};
    // Defined but gone from the file: only the program defines it, so the list was its own.
    const mark_read lost{mark_read::lost, 0, {}, 0, 0};
    std::vector<store::stored_cell> cells;
    try {
        cells = db.stored_cells(numbers_given_table_def().name, numbers_given_fields::highest);
    } catch (const store::error& e) {
        if (e.kind() == store::error_kind::no_such_table) return lost;
        if (e.kind() != store::error_kind::no_such_field) throw;
        return {mark_read::damaged, 0, "no field " + std::string(numbers_given_fields::highest), 0, 0};
    }
    // A mark is one row holding one whole number from 0 up to the largest player number,
    // stored as a number: a text or a real, even one that reads as a whole number, is none.
    mark_read m{mark_read::damaged, 0, {}, 0, 0};
    for (const store::stored_cell& cell : cells) {
        const long long n = whole_number_in(cell).value_or(0);
        long long& into = past_largest_player_number(n) ? m.holds_past : m.holds;
        into = std::max(into, n);
    }
    if (cells.size() != 1) {
        m.found = cells.empty() ? "no number" : std::to_string(cells.size()) + " numbers";
        return m;
    }
    const store::stored_cell& cell = cells.front();
    m.found = shown_cell(cell);
    if (cell.type != store::stored_cell::storage::integer) return m;
    long long v = 0;
    const auto [end, ec] = std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), v);
    if (ec != std::errc() || end != cell.text.data() + cell.text.size() || v < 0 ||
        v > std::numeric_limits<std::int32_t>::max())
        return m;
    if (past_largest_player_number(v)) {
        m.found += ", past " + std::to_string(max_player_number) + ", the largest player number the program gives";
        return m;
    }
    return {mark_read::ok, static_cast<long>(v), {}, 0, 0};
}

// The highest player number the list holds, up to the largest (0 for none), and the
// highest it holds past that (0 for none).
struct listed_highest {
    long highest = 0;
    long long past = 0;
};

listed_highest highest_listed(store::database& db)
{
    store::table t = db.open_table(players_table_def().name);
    t.set_index("PrimaryKey");
    listed_highest out;
    out.highest = highest_player_number(t);
    if (t.record_count() > 0) {
        t.move_last();
        if (const long long last = t.get(player_fields::playernum).as_int(); past_largest_player_number(last))
            out.past = last;
    }
    t.close();
    return out;
}

// What the file earlier versions kept beside the list holds, when it is one whole number.
std::optional<long> earlier_mark()
{
    const std::string path = player_path + earlier_player_numbers_file;
    try {
        if (!files::exists(path)) return std::nullopt;
        const std::vector<std::string> lines = files::read_lines(path);
        const std::string digits = lines.size() == 1 ? text::trim(lines[0]) : std::string();
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::strtol(digits.c_str(), nullptr, 10);
    } catch (const files::error&) {
        return std::nullopt;  // a file that cannot be read proposes nothing
    }
}

// What the mark can be set to, and where that figure comes from.
struct proposal {
    long n = 0;
    std::string words;  // "110, the highest player number the master list holds"
};

// What one place knows of the numbers given: the highest player number it holds, and the
// highest figure it holds past the largest (0 for none), which no player can have.
struct known_figure {
    std::string where;
    long long highest = 0;
    long long past = 0;
};

// A figure split at the largest player number: as the highest number held or held past it.
known_figure figure_of(std::string where, long long n)
{
    if (past_largest_player_number(n)) return {std::move(where), 0, n};
    return {std::move(where), n, 0};
}

proposal propose()
{
    std::vector<known_figure> known;
    try {
        store::database db = open_database(players_file_path());
        try {
            const listed_highest listed = highest_listed(db);
            known.push_back({"the master list", listed.highest, listed.past});
        } catch (const store::error& e) {
            if (e.kind() == store::error_kind::file_in_use) throw;  // a held file is named as held
        }
        if (has_mark_table(db)) {
            const mark_read m = read_mark(db);
            known.push_back({"the mark's own table", m.holds, m.holds_past});
        }
        db.close();
    } catch (const store::error& e) {
        if (e.kind() == store::error_kind::file_in_use) throw;
        // A list that cannot be read proposes what the rest knows.
    }
    const std::set<long> held = held_player_numbers(read_number_holders());
    known_figure tournament{"this tournament", 0, 0};
    if (const auto past = held.upper_bound(max_player_number); past != held.begin())
        tournament.highest = *std::prev(past);
    if (!held.empty() && past_largest_player_number(*held.rbegin())) tournament.past = *held.rbegin();
    known.push_back(tournament);
    if (const auto earlier = earlier_mark()) known.push_back(figure_of(earlier_player_numbers_file, *earlier));

    long long highest = 0;
    for (const known_figure& k : known) highest = std::max(highest, k.highest);
    std::vector<std::string> holding;
    for (const known_figure& k : known)
        if (k.highest == highest && k.highest > 0) holding.push_back(k.where);
    const std::string hold = holding.size() > 1 ? " hold" : " holds";
    std::string words = highest == 0 ? "0, as neither the master list nor this tournament holds a player number"
                                     : std::to_string(highest) + ", the highest player number " +
                                           text::listed(holding) + hold;
    // A figure no player can have says nothing of what was given: named, and left out.
    std::vector<std::string> past;
    for (const known_figure& k : known)
        if (k.past > 0) past.push_back("the " + std::to_string(k.past) + " that " + k.where + " holds");
    if (!past.empty())
        words += " (" + text::listed(past) + (past.size() > 1 ? " are" : " is") + " past " +
                 std::to_string(max_player_number) + ", the largest player number a player can have, and " +
                 (past.size() > 1 ? "are" : "is") + " left out)";
    return {static_cast<long>(highest), words};
}

// The refusal of a mark that is missing, gone or damaged (`what` says which), with the
// proposal and a Yes that runs `set` with it.
[[noreturn]] void refuse_mark(const std::string& what, const std::function<void(long)>& set)
{
    const proposal p = propose();
    const long n = p.n;
    throw player_numbers_mark_error(
        what + " No player number can be given until the list has its mark. The program can set it to " + p.words +
            "; a number another tournament sharing the list holds above it is not known here.",
        failure::repair{"Set the mark to " + std::to_string(n) + "?", [set, n] { set(n); }});
}

// The mark read, a missing or damaged one refused in words the director can act on.
long mark_of(store::database& db)
{
    const mark_read m = read_mark(db);
    if (m.state == mark_read::ok) return m.value;
    db.close();
    const std::string path = players_file_path();
    const std::string what =
        m.state == mark_read::missing
            ? "The master list " + path +
                  " was made by an earlier version of the program and keeps no mark of the player numbers it has "
                  "given."
        : m.state == mark_read::lost
            ? "The mark of the player numbers the master list " + path +
                  " has given is gone: the list no longer holds its table " + numbers_given_table_def().name + "."
            : "The mark of the player numbers the master list " + path + " has given is damaged: it holds " +
                  m.found + " where one whole number belongs.";
    // The repair sets the mark of this list, whatever list is in use by then.
    refuse_mark(what, [path](long n) { set_mark(path, n); });
}

}  // namespace

long player_numbers_given()
{
    const std::string path = players_file_path();
    if (!file_exists(path)) return 0;
    store::database db = open_database(path);
    const long n = mark_of(db);
    db.close();
    return n;
}

namespace {

// No mark is stored past the largest player number.
void refuse_mark_past_largest(long n)
{
    if (past_largest_player_number(n))
        throw player_numbers_spent("The mark of the player numbers given cannot be set to " + std::to_string(n) +
                                   ", past " + std::to_string(max_player_number) +
                                   ", the largest player number the program gives and shows.");
}

}  // namespace

void mark_player_number_given(long n)
{
    refuse_mark_past_largest(n);
    store::database db = open_database(players_file_path());
    if (n > mark_of(db)) {
        store::table t = db.open_table(numbers_given_table_def().name);
        t.move_first();
        t.edit();
        t.set(numbers_given_fields::highest, n);
        t.update();
        t.close();
    }
    db.close();
}

long player_numbers_proposal() { return propose().n; }

void set_player_numbers_given(long n) { set_mark(players_file_path(), n); }

namespace {

void set_mark(const std::string& path, long n)
{
    refuse_mark_past_largest(n);
    {
        store::action act;
        store::database db = open_database(path);
        const store::table_def& def = numbers_given_table_def();
        // Made afresh: a damaged table may have lost its rows, its field, or the type of its
        // field (a field another tool made for text keeps a number as text).
        if (has_mark_table(db)) db.drop_table(def.name);
        db.create_table(def);
        store::table t = db.open_table(def.name);
        t.add_new();
        t.set(numbers_given_fields::highest, n);
        t.update();
        t.close();
        db.set_note(taken_up_note, "1");
        db.close();
    }
    // A list the program has given its mark is its own from now on.
    master_lists_taken_up.insert(path);
}

}  // namespace

void note_master_list_taken_up(store::database& db) { db.set_note(taken_up_note, "1"); }

std::optional<std::string> mark_earlier_list()
{
    const std::string path = players_file_path();
    if (!file_exists(path)) return std::nullopt;
    try {
        store::database db = open_database(path);
        const bool missing = read_mark(db).state == mark_read::missing;
        db.close();
        if (!missing) {
            master_lists_taken_up.insert(path);
            // Kept in the list itself, for the runs after this one; a list that cannot be
            // written now is noted by the next write of its mark.
            try {
                store::action act;
                store::database w = open_database(path);
                if (!w.note(taken_up_note)) note_master_list_taken_up(w);
                w.close();
            } catch (const store::error&) {
            }
            return std::nullopt;
        }
    } catch (const store::error&) {
        return std::nullopt;
    }
    const proposal p = propose();
    set_mark(path, p.n);
    return "The master list " + path +
           " was made by an earlier version of the program, which kept the mark of the player numbers it has "
           "given apart from it. The list now keeps its mark itself: " +
           p.words + ". New players are numbered above it.";
}

long player_numbers_to_keep()
{
    const std::string path = players_file_path();
    if (!file_exists(path)) return 0;
    std::string unreadable;
    try {
        store::database db = open_database(path);
        // The mark and the list are read apart: either kept wherever it can be read. A
        // figure past the largest player number is kept by neither: no mark is stored there.
        std::optional<long> highest;
        try {
            highest = highest_listed(db).highest;
        } catch (const store::error& e) {
            if (e.kind() == store::error_kind::file_in_use) throw;
        }
        const mark_read m = read_mark(db);
        if (m.state == mark_read::missing) {
            db.close();
            const long earlier = earlier_mark().value_or(0);
            return std::max(highest.value_or(0), past_largest_player_number(earlier) ? 0 : earlier);
        }
        const long given = mark_of(db);
        db.close();
        return std::max(given, highest.value_or(0));
    } catch (const store::error& e) {
        if (e.kind() == store::error_kind::file_in_use) throw;
        unreadable = e.what();
    }
    // Neither the list nor its mark can be read: the director decides what the list made
    // again keeps.
    if (const auto agreed = agreed_marks.find(path); agreed != agreed_marks.end()) return agreed->second;
    refuse_mark("The master list " + path + " cannot be read, nor the mark of the player numbers it has given: " +
                    unreadable,
                [path](long n) { agreed_marks[path] = n; });
}

long free_event_number(store::table& events, long from, const std::set<long>& held)
{
    return free_number(events, from, held);
}

held_under count_held(const number_holders& h, const held_reach& reach)
{
    held_under u;
    const auto player = [&](long n) { return n > 0 && (reach.everything || reach.players.count(n) > 0); };
    const auto event = [&](int n) { return reach.everything || reach.events.count(n) > 0; };
    const auto team = [&](long n) { return reach.everything || reach.teams.count(n) > 0; };
    for (std::size_t i = 0; i < h.entries.size(); ++i) {
        const long n = h.entries[i];
        if (h.combined.count(n)) continue;
        const std::vector<int>& events = h.entry_events[i];
        u.entries += player(n) || std::any_of(events.begin(), events.end(), event);
    }
    for (const auto& t : h.teams)
        u.pairs += team(t.recordnum) || event(t.eventnum) || std::any_of(t.members.begin(), t.members.end(), player);
    // The groups reached: by their event, or by a place that holds a number reached.
    std::set<number_holders::group> groups;
    for (const auto& g : h.groups)
        if (event(g.eventnum)) groups.insert(g);
    std::set<number_holders::group> team_groups;  // the groups of team events whose places hold a team reached
    for (const auto& p : h.places) {
        if (p.team_event ? team(p.number) : player(p.number)) groups.insert({p.eventnum, p.groupnum});
        if (p.team_event && team(p.number)) team_groups.insert({p.eventnum, p.groupnum});
    }
    u.groups = static_cast<long>(groups.size());
    for (const auto& r : h.results)
        if (r.played && (event(r.eventnum) || player(r.player1) || player(r.player2) ||
                         (r.tie && team_groups.count({r.eventnum, r.groupnum}))))
            ++(r.elimination ? u.elimination_matches : u.group_matches);
    for (long n : h.draw_lines) u.draw_lines += player(n);
    for (const auto& c : h.schedule_cells) u.schedule_cells += event(c.eventnum) || player(c.player1) || player(c.player2);
    for (const auto& f : h.event_files)
        if (event(f.eventnum)) u.files.push_back(f.name);
    return u;
}

held_under held_under_player_numbers(const number_holders& h, const std::set<long>& numbers)
{
    held_reach reach;
    reach.players = numbers;
    return count_held(h, reach);
}

held_under held_under_team_numbers(const number_holders& h, const std::set<long>& teams)
{
    held_reach reach;
    reach.teams = teams;
    return count_held(h, reach);
}

held_under held_under_event_numbers(const number_holders& h, const std::set<long>& events)
{
    held_reach reach;
    reach.events.insert(events.begin(), events.end());
    return count_held(h, reach);
}

held_under read_event_held(int eventnum)
{
    // Every result of one event is of its own event, whatever kind of event it is: the
    // event's kind changes none of what count_held counts under its number.
    number_holders h;
    for_each_event_result(eventnum, [&](const score_row& row) { hold_result(h, row, false); });
    held_reach reach;
    reach.events.insert(eventnum);
    return count_held(h, reach);
}
