#pragma once
// The team groups as the team groups screen shows them: a team's place as a cell text
// (its rating and name, then a line for each member place), read from the groups of a
// drawn team event, and the teams that stand in a group's places.
#include "data/team_row.h"
#include "roundrobin/draw_tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A team's place: the rating as five digits (below 0 as 0), a blank and the team name,
// a line feed; then for each member place in order, when it holds a player, his line and
// a line feed; when it is empty, a single blank and a line feed for places 1 to 4 and
// nothing for place 5. `member_lines` holds the line of each filled place.
std::string team_cell_text(long rating, std::string_view teamname, const team_members& members,
                           const std::array<std::string, team_places>& member_lines);

// A member's line: last name, a blank and first name (trailing blanks cut); the number as
// six digits when the master list has no row for him (lname empty).
std::string team_member_line(long playernum, const std::optional<std::string>& lname,
                             const std::optional<std::string>& fname);

// The first line of a cell (all of it when it has no line feed): a team's rating and
// name, a bye's "0000  Bye".
std::string cell_first_line(std::string_view cell);

// The places of a drawn team event: each team place's cell (empty when the team is no
// longer in the team table), each bye's cell. Empty when the event has no draw.
std::optional<shown_groups> read_team_groups(int eventnum);

// The team numbers of places 1 to `size` of a group of the event: 0 for a bye, a
// missing place, or an event without a draw.
std::vector<long> group_place_teams(int eventnum, int group, int size);

// The name the entrant pick asks about: first and last name (trailing blanks cut) joined
// by a blank; nothing when the master list has no such player.
std::optional<std::string> entrant_pick_name(long playernum);
