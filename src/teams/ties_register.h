#pragma once
// Registers the team tie score screen under its name, "teamsrrscores".
void register_team_ties_screens();
