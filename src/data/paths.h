#pragma once
// The two data directories and the configuration file that names them.
//
// c:\quorvex\quorvex.dat holds one 200-character record: characters 1-100 the
// tournament data directory, 101-200 the player data directory, each without its
// trailing backslash, padded with blanks.
#include <cstdint>
#include <string>
#include <string_view>

// Each ends in a backslash ("c:\quorvex\").
extern std::string tournament_path;
extern std::string player_path;

// Record length of the next random-access file open.
extern std::int32_t record_len;

inline constexpr std::string_view default_directory = "c:\\quorvex";
inline constexpr std::string_view configuration_file = "c:\\quorvex\\quorvex.dat";
inline constexpr int data_paths_record_len = 200;
inline constexpr int data_path_half_len = 100;

// The record as written: each directory followed by 100 blanks, cut to 100 characters.
std::string data_paths_record(std::string_view tournament_dir, std::string_view player_dir);

// The reading rule for one half: append two blanks, turn every control character into a
// blank, keep what stands before the first two blanks in a row, append "\".
std::string read_path_half(std::string_view half);

// True when a directory written into the record reads back as itself plus "\": at most
// 100 characters, no control character, no two blanks in a row, no trailing blank, and
// only characters of the Windows code page.
bool path_survives_configuration(std::string_view dir);

// Why a directory would not read back as itself, or none.
enum class configuration_path_problem { none, too_long, control_character, outside_code_page,
                                         two_blanks, trailing_blank };
configuration_path_problem configuration_path_problem_of(std::string_view dir);

// A directory as the configuration stores it: without its trailing backslash, except a
// drive root ("c:\"), which keeps it.
std::string directory_for_configuration(std::string_view dir);

struct configuration {
    bool exists = false;
    std::string tournament_half;  // characters 1-100 as stored
    std::string player_half;      // characters 101-200 as stored
    // Missing: no file, or a tournament half of exactly 100 blanks.
    bool missing() const;
};

// Reads record 1 of the configuration file; throws files::error when it cannot be read.
configuration read_configuration();

// Writes record 1 whole (creating the file). Throws files::error naming the file on failure.
void write_configuration(std::string_view tournament_dir, std::string_view player_dir);
