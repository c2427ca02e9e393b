#include "data/held_numbers.h"

#include "data/draw_presence.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/timesch_table.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cstdlib>

number_holders read_number_holders()
{
    number_holders h;
    {
        auto tourny = open_tourny();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            const entry_row row = read_entry_row(tourny_rs);
            h.entries.push_back(row.playernum);
            std::vector<int>& events = h.entry_events.emplace_back();
            for (const std::string& code : entry_event_slices(row.events))
                if (const auto n = parse_event_code(code); n && *n > 0) events.push_back(*n);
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
            h.group_row_events.push_back(row.eventnum);
            if (row.player <= 0 || row.recordid == rrgroups_header_key(row.eventnum)) continue;
            h.places.push_back({row.eventnum, row.groupnum, row.player, team_events.count(row.eventnum) > 0});
        }
    }
    {
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) {
            const score_row row = read_score_row(scores_rs);
            const bool tie = row.typematch != "S" && team_events.count(row.eventnum) > 0;
            h.results.push_back({row.eventnum, row.groupnum, row.player1, row.player2, tie, holds_result(row)});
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

held_under& held_under::operator+=(const held_under& o)
{
    entries += o.entries;
    pairs += o.pairs;
    places += o.places;
    results += o.results;
    draw_lines += o.draw_lines;
    group_rows += o.group_rows;
    schedule_cells += o.schedule_cells;
    files.insert(files.end(), o.files.begin(), o.files.end());
    return *this;
}

held_under held_under_player_numbers(const number_holders& h, const std::set<long>& numbers)
{
    held_under u;
    const auto in = [&](long n) { return n > 0 && numbers.count(n) > 0; };
    for (long n : h.entries) u.entries += in(n);
    for (const auto& t : h.teams) u.pairs += std::any_of(t.members.begin(), t.members.end(), in);
    for (const auto& p : h.places) u.places += !p.team_event && in(p.number);
    for (const auto& r : h.results) u.results += r.holds && (in(r.player1) || in(r.player2));
    for (long n : h.draw_lines) u.draw_lines += in(n);
    for (const auto& c : h.schedule_cells) u.schedule_cells += in(c.player1) || in(c.player2);
    return u;
}

held_under held_under_team_numbers(const number_holders& h, const std::set<long>& teams)
{
    held_under u;
    std::set<std::pair<int, int>> groups;  // the groups whose places hold one of the teams
    for (const auto& t : h.teams) u.pairs += teams.count(t.recordnum) > 0;
    for (const auto& p : h.places)
        if (p.team_event && teams.count(p.number)) {
            ++u.places;
            groups.insert({p.eventnum, p.groupnum});
        }
    for (const auto& r : h.results) u.results += r.tie && r.holds && groups.count({r.eventnum, r.groupnum}) > 0;
    return u;
}

held_under held_under_event_numbers(const number_holders& h, const std::set<long>& events)
{
    held_under u;
    const auto in = [&](long n) { return events.count(n) > 0; };
    for (const auto& list : h.entry_events) u.entries += std::any_of(list.begin(), list.end(), in);
    for (const auto& t : h.teams) u.pairs += in(t.eventnum);
    for (int n : h.group_row_events) u.group_rows += in(n);
    for (const auto& r : h.results) u.results += r.holds && in(r.eventnum);
    for (const auto& c : h.schedule_cells) u.schedule_cells += in(c.eventnum);
    for (const auto& f : h.event_files)
        if (in(f.eventnum)) u.files.push_back(f.name);
    return u;
}
