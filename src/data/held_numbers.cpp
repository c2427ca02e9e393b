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
#include <cstdlib>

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
    h.results.push_back(
        {row.eventnum, row.groupnum, row.player1, row.player2, tie, holds_result(row), is_match_played(row), elimination});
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

std::string player_numbers_path() { return player_path + player_numbers_file; }

}  // namespace

long free_player_number(store::table& players, long from, const std::set<long>& held)
{
    return free_number(players, std::max(from, player_numbers_given() + 1), held);
}

long player_numbers_given()
{
    const std::string path = player_numbers_path();
    if (!files::exists(path)) return 0;
    const std::vector<std::string> lines = files::read_lines(path);
    // One line: the number, blanks around it allowed.
    const std::string digits = lines.size() == 1 ? text::trim(lines[0]) : std::string();
    const bool whole = !digits.empty() && digits.size() <= 9 &&
                       digits.find_first_not_of("0123456789") == std::string::npos;
    if (!whole)
        throw files::error("The file " + path +
                               " should hold the highest player number the master list has given, and holds "
                               "something else. No player number can be given until it holds that number.",
                           path);
    return std::strtol(digits.c_str(), nullptr, 10);
}

void mark_player_number_given(long n)
{
    if (n <= player_numbers_given()) return;
    files::write_lines(player_numbers_path(), {std::to_string(n)});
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
    return count_held(h, {.players = numbers});
}

held_under held_under_team_numbers(const number_holders& h, const std::set<long>& teams)
{
    return count_held(h, {.teams = teams});
}

held_under held_under_event_numbers(const number_holders& h, const std::set<long>& events)
{
    return count_held(h, {.events = std::set<int>(events.begin(), events.end())});
}

held_under read_event_held(int eventnum)
{
    // Every result of one event is of its own event, whatever kind of event it is: the
    // event's kind changes none of what count_held counts under its number.
    number_holders h;
    for_each_event_result(eventnum, [&](const score_row& row) { hold_result(h, row, false); });
    return count_held(h, {.events = {eventnum}});
}
