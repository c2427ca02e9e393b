#pragma once
// The two data directories of the running program and the rules for choosing them.
#include <string>
#include <string_view>

// Points tournament_path and player_path (each ending in "\") at new directories and
// sends printouts to the tournament data directory.
// Holds the new directories against a second copy of the program as hold_data_paths
// does, and returns what it returns.
bool use_data_paths(std::string tournament, std::string player);

// Gives a master list an earlier version made its mark of the numbers given
// (mark_earlier_list) and tells the director so; a tournament that cannot be read for it
// is named, and the list is left without its mark (its roads then offer one).
void mark_earlier_master_list();

// Holds the tournament data directory, and the player data directory when it is another
// one, against a second copy of the program started on the same data; a copy that ended
// (also by a crash) holds nothing. False when another copy holds one of them: this copy
// then holds neither.
bool hold_data_paths();

// True when another running copy of the program holds `dir` (a program path).
bool held_by_another_copy(std::string_view dir);

inline constexpr std::string_view open_in_another_copy_message =
    "The tournament is open in another copy of the program.";

// Why a directory cannot be saved as a data path, or "" when it can: the
// configuration file keeps 100 characters of it and start-up reads it back only up to
// two blanks in a row, with control characters as blanks, and keeps one Windows code page
// byte per character, so such a directory would come back as another one.
std::string data_path_problem(std::string_view dir);
