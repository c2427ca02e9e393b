#pragma once
// Registers the team ties under their names: the tie score screen "teamsrrscores" and the
// command "print_group_tie_sheets" that prints every tie sheet of a team group.
void register_team_ties_screens();
