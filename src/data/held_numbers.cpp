#include "data/held_numbers.h"

#include "data/draw_presence.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"
#include "platform/store/store.h"

#include <algorithm>

number_holders read_number_holders()
{
    number_holders h;
    {
        auto tourny = open_tourny();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) h.entries.push_back(read_entry_row(tourny_rs).playernum);
    }
    {
        auto teams = open_teams();
        for (; !teams_rs.eof(); teams_rs.move_next()) {
            const team_row row = read_team_row(teams_rs);
            h.teams.push_back({row.recordnum, row.members});
        }
    }
    std::set<int> team_events;
    for (const event_row& ev : read_all_events())
        if (ev.tem == 1) team_events.insert(ev.eventnum);
    {
        auto rrgroups = open_rrgroups();
        for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
            const rrgroups_row row = read_rrgroups_row(rrgroups_rs);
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
    for (const std::string& name : files::list_files(tournament_path, elimination_draw_form.pattern())) {
        const std::string path = tournament_path + name;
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
    return held;
}

std::set<long> held_team_numbers(const number_holders& h)
{
    std::set<long> held;
    for (const auto& p : h.places)
        if (p.team_event && p.number > 0) held.insert(p.number);
    return held;
}

long first_unheld(long from, const std::set<long>& held)
{
    long n = from;
    for (auto it = held.lower_bound(n); it != held.end() && *it == n; ++it) ++n;
    return n;
}

long free_player_number(store::table& players, long from, const std::set<long>& held)
{
    for (long n = first_unheld(from, held);; n = first_unheld(n + 1, held)) {
        players.seek("=", n);
        if (players.no_match()) return n;
    }
}

held_under& held_under::operator+=(const held_under& o)
{
    entries += o.entries;
    pairs += o.pairs;
    places += o.places;
    results += o.results;
    draw_lines += o.draw_lines;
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
