#pragma once
// Registers the screens of players and entries under their names: "master", the Player
// Entry Screen.
void register_players_screens();
