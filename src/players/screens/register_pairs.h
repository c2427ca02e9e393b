#pragma once
// Registers the screens of doubles pairs and teams, player numbers and the team list
// under their names: "predbl", "doubles", "playnum" and "printteam".
void register_pairs_screens();
