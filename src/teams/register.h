#pragma once
// Registers the team round-robin screens under their names: "teamsrrgroups" and
// "teamsrrdraws".
void register_teams_screens();
