/*
 * Turns the stored groups of a drawn team event into what a screen can show. The places come from
 * read_event_groups, and each place's number is looked up in the team table, then its members in
 * the player table, to build one multi-line cell. Other functions return just the team numbers of
 * one group, or a player's name.
 */
#include "teams/team_groups.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "platform/text/text.h"

#include <algorithm>

std::string team_cell_text(long rating, std::string_view teamname, const team_members& members,
                           const std::array<std::string, team_places>& member_lines)
{
    // A team with members in places 1 and 3 only gives its heading, the first member, a blank
    // line, the third member and a blank line; place 5 adds nothing. The blank lines keep each
    // member on the line of his own place.
    std::string t = text::zero_pad(std::max(rating, 0L), 5) + " " + std::string(teamname) + "\n";
    for (int i = 0; i < team_places; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (members[k] > 0) t += member_lines[k] + "\n";
        else if (i < team_places - 1) t += " \n";
    }
    return t;
}

std::string team_member_line(long playernum, const std::optional<std::string>& lname,
                             const std::optional<std::string>& fname)
{
    // Only a missing last name falls back to the number; a missing first name leaves the last name
    // and a blank.
    if (!lname) return key6(playernum);
    return text::rtrim(*lname) + " " + text::rtrim(fname.value_or(""));
}

// Without a line feed find gives npos, and substr then takes the whole cell.
std::string cell_first_line(std::string_view cell) { return std::string(cell.substr(0, cell.find('\n'))); }

std::optional<shown_groups> read_team_groups(int eventnum)
{
    const auto g = read_event_groups(eventnum);
    if (!g) return std::nullopt;
    shown_groups s;
    s.largest_size = g->header.position;
    s.groups = g->header.groupnum;
    auto players = open_players();
    auto teams = open_teams();
    // An empty team table is not searched at all; its team places keep an empty text, as do those
    // whose team is not found.
    const bool any_team = teams_rs.record_count() > 0;
    for (const rrgroups_row& r : g->places) {
        shown_place p;
        p.group = r.groupnum;
        p.position = r.position;
        if (r.player <= 0) {
            p.bye = true;
            p.text = bye_cell_text();
        } else if (any_team) {
            teams_rs.seek("=", r.player);
            if (!teams_rs.no_match()) {
                const team_row t = read_team_row(teams_rs);
                std::array<std::string, team_places> lines;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    // An empty member place leaves its line empty; team_cell_text tests the member
                    // number, not the line.
                    if (t.members[i] <= 0) continue;
                    const auto m = find_player_for_place(players_rs, t.members[i]);
                    lines[i] = m ? team_member_line(t.members[i], m->lname, m->fname)
                                 : team_member_line(t.members[i], std::nullopt, std::nullopt);
                }
                p.text = team_cell_text(t.teamrating, t.teamname, t.members, lines);
            }
        }
        s.places.push_back(std::move(p));
    }
    return s;
}

std::vector<long> group_place_teams(int eventnum, int group, int size)
{
    // The result has `size` entries whatever is found, so callers can index it by place; a
    // negative size gives an empty list. Row positions count from 0: position 2 fills the entry of
    // place 3.
    std::vector<long> teams(static_cast<std::size_t>(std::max(size, 0)), 0);
    const auto g = read_event_groups(eventnum);
    if (!g) return teams;
    for (const rrgroups_row& r : g->places)
        if (r.groupnum == group && r.position >= 0 && r.position < size && r.player > 0)
            teams[static_cast<std::size_t>(r.position)] = r.player;
    return teams;
}

std::optional<std::string> entrant_pick_name(long playernum)
{
    auto players = open_players();
    const auto p = find_player(players_rs, playernum);
    if (!p) return std::nullopt;
    return text::rtrim(p->fname) + " " + text::rtrim(p->lname);
}
