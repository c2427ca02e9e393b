#pragma once
// The two data directories of the running program and the rules for choosing them.
#include <string>
#include <string_view>

// Points tournament_path and player_path (each ending in "\") at new directories and
// sends printouts to the tournament data directory.
void use_data_paths(std::string tournament, std::string player);

// Why a directory cannot be saved as a data path, or "" when it can: the
// configuration file keeps 100 characters of it and start-up reads it back only up to
// two blanks in a row, with control characters as blanks, and keeps one Windows code page
// byte per character, so such a directory would come back as another one.
std::string data_path_problem(std::string_view dir);
