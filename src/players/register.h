#pragma once
// Registers the screens of players and entries under their names: "master" (the Player
// Entry Screen), the pair and team screens "predbl" and "doubles", player numbers
// "playnum" and the team list "printteam".
void register_players_screens();
