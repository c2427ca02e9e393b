#pragma once
// The schedule table timesch: one row per 15-minute slot of a table taken by a match or
// a group, in timesch.mdb (the schedule) or temp_timesch.mdb (the initial estimate) of
// the tournament data directory. Its field names are spelled here only. The schedule
// writes it; the rule of held numbers (held_numbers.h) reads the events and players its
// cells name, so its row lives with the other tables' rows.
#include "data/create.h"
#include "data/tournament_files.h"
#include "platform/store/store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* timesch_file = schedule_file;
inline constexpr const char* temp_timesch_file = schedule_estimate_file;
inline constexpr const char* timesch_day_index = "Day";

struct timesch_row {
    std::string recordid;  // Recordid: timesch_key
    int timeslot = 0;      // Timeslot: 1 to 96
    std::string time;      // time: "HH:MM"
    int table = 0;         // Table
    int day = 0;           // Day: 0 = the Start Day
    int event = 0;         // Event
    long match = 0;        // match: match number, or group number
    long player1 = 0;      // player1: a player, -1 a group, -r a match of round r
    long player2 = 0;      // player2
    int won = 0;           // won: always 0
    bool operator==(const timesch_row&) const = default;
};

const store::table_def& timesch_table_def();

// The four forms of the key: slot "00", table "000", day "00", event "000", match or
// group "0000", then a tail by kind.
enum class timesch_kind {
    first_round,  // the two players "000000" each, then "0   " (30 characters)
    group,        // twelve "0", then "0   " (30)
    later_round,  // "0   " (18)
    estimate,     // an initial estimate's match: as a group's tail (30)
};
std::string timesch_key(timesch_kind kind, int slot, int table, int day, int event, long match,
                        long player1 = 0, long player2 = 0);

// What a reader takes back from a key's first 14 characters.
struct timesch_key_parts {
    int slot = 0, table = 0, day = 0, event = 0;
    long match = 0;
};
timesch_key_parts parse_timesch_key(std::string_view key);

// Makes the empty schedule table in a new database file at `path` (a program path); the
// file must not exist. Inside a store::action the file goes again when the action fails.
void create_timesch_table(const std::string& path);

// Replaces the schedule file `file_name` of the tournament data directory by one that
// holds exactly `rows`. The new file is made and filled beside the old one in one
// store::action and then put in its place, so a failure leaves the old schedule whole.
// A schedule file another program holds open is refused first (held_file_error naming
// it), with nothing made.
void replace_timesch_file(const std::string& file_name, const std::vector<timesch_row>& rows);
// That new file, as one of a set replaced together with other files (replace_files_together).
// It fills the file from `rows` itself, not a copy: `rows` must outlive it.
new_file timesch_new_file(const std::string& file_name, const std::vector<timesch_row>& rows);

// The rows of one day (the key's day) in key order, with their key and players only;
// nothing when the file does not exist.
std::optional<std::vector<timesch_row>> read_timesch_day(const std::string& file_name, int day);

// Every row of the schedule file in key order; nothing when the file does not exist.
std::optional<std::vector<timesch_row>> read_timesch_file(const std::string& file_name);
