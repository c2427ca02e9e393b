#pragma once
// The team round-robin draw on the tables: the team events it is offered for, the teams
// of an event in the order of the draw's list, the plan of a draw, and the old draw file
// a new draw removes. The placement, the group sizes and the writing of the draw are the
// individual draw's own (roundrobin/draw_rules.h, group_sizes.h, draw_tables.h): a team
// stands in the list as an entrant whose number is its record number in the team table.
// Each operation opens and closes the tables it needs; table and file failures are thrown.
#include "roundrobin/draw_tables.h"

#include <string>
#include <vector>

// The team groups screen's event list: every team event that begins with round-robin
// groups, as event_list_item ("05. " and the name in 30 characters), and the team events
// left out for want of a format.
draw_event_choice team_round_robin_event_items();

// A line of the team draw screen's list: the rating as five digits (below 0 as 0), a
// blank and the team's number as six digits ("01850 000012").
std::string team_draw_item(long rating, long recordnum);

// The teams of the event, every row of the team table whose event it is, ordered as the
// draw's list (lowest rating first, equal ratings by team number); a negative team
// rating counts as 0.
std::vector<draw_entrant> list_draw_teams(int eventnum);

// Lists the event's teams, drops the `sdo` best, and checks that the chosen largest group
// size still fits the rest.
draw_plan plan_team_draw(int eventnum, int largest_size);

// "TMRRevent05.sdg": an old draw file of the event, which a new team draw deletes.
std::string team_draw_file_name(int eventnum);

// The draw screen's event line: "05 - ", the name in 30 characters, " teams = ", the
// count in three, and " seeded = n" when teams are seeded out.
std::string team_event_line(int eventnum, const std::string& name, int count, int sdo);

// "There is only 2 teams".
std::string too_few_teams_message(int n);
// The chosen size does not fit the teams as listed at Create Draw.
std::string team_size_no_longer_fits_message(int size, int n);
