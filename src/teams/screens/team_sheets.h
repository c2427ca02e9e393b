#pragma once
// The two sheets of a team group, each one print job, its places read from the team
// groups grid's sheet: the draw sheet ("ROUND ROBIN MATCH SHEET": header, cross table with
// each team's rating and name, order of play) and the results page ("ROUND ROBIN GROUP MATCH
// RESULTS": each pair's singles won and lost, each team's singles won and lost).
// Without the event's row both show "event not found,  cannot enter or update match
// scores." and print nothing.
#include "roundrobin/screens/group_sheets.h"

#include <vector>

namespace ui {
class sheet;
}

void print_team_match_sheet(const ui::sheet& groups, int eventnum, int group, int size);
void print_team_group_results(const ui::sheet& groups, int eventnum, int group, int size);

// What the results page prints for a group's teams: for each pair in sheet order the
// two counts (letters empty, the line "5-4"), and each team's singles won and lost.
// wins is count_tie_wins over the group's places.
std::vector<sheet_pair_result> tie_pair_results(const std::vector<std::vector<int>>& wins);
std::vector<won_lost> tie_records(const std::vector<std::vector<int>>& wins);
