#pragma once
// The results file for the governing body, exptourn.txt in the tournament data
// directory: the entrants with their membership numbers and ratings, and every decided
// singles match with its games seen from the winner.
//
// An entrant without a membership number is given a temporary one (999999, then 999998,
// and so on, skipping every number a player already holds), stored in his master-list
// row. The numbers are stored first and the file is put in place only after they are:
// a failure before that stores no number and leaves the old file as it was.
#include "data/score_row.h"
#include "platform/failure/failure.h"
#include "platform/files/field_notes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

inline constexpr std::string_view results_file_name = "exptourn.txt";
inline constexpr long first_temporary_member_id = 999999;

// A number as the file writes most numbers: a blank ("-" when negative), the digits and
// one blank: " 5 ", "-9 ", " 0 ".
std::string number_form(long long n);

// The membership number a stored one reads as: its whole-number value, 0 when the text
// is empty or not a number.
long long membership_number_value(std::string_view korbanum);

// How the file keeps its items apart: ";" between items, "," between games and between
// last and first name. Either inside a value is written as a blank.
inline constexpr files::field_format results_format{";,", ' '};

// A player line: last name, ", ", first name (each without trailing blanks and made safe
// for its item), ";", the membership number in plain digits, ";", the rating (nothing
// when absent), ";". `notes`, when given, keeps a name that was changed.
std::string results_player_line(std::string_view lname, std::string_view fname, long long number,
                                std::optional<int> rating, files::field_notes* notes = nullptr);

// A match line from the stored result and each side's membership number as stored (a
// side without one is written as 0 in number form, a separator inside one as a blank);
// nothing for a match that names no winner.
std::optional<std::string> results_match_line(const score_row& match, std::string_view korbanum1,
                                              std::string_view korbanum2);

// Whether a result goes into the file: both sides real players, both states given and
// neither a default.
bool exported_result(const score_row& match);

struct results_export_summary {
    long players = 0;    // player lines
    long matches = 0;    // match lines
    long numbered = 0;   // temporary numbers given
    std::vector<std::string> player_lines;  // the players section, in its order
    files::field_notes notes;  // values the file could not hold as they stand
};

// The closing words of an export that wrote `file`: where it went, what it holds and the
// temporary numbers stored, e.g. "The results file c:\quorvex\exptourn.txt was written
// with 4 players and 5 matches.\n2 temporary membership numbers were stored in the master
// list." (the second line only when numbers were given).
std::string results_export_done(const results_export_summary& summary, std::string_view file);

// The temporary numbers were stored, but the file could not be put in its place.
class results_file_error : public failure::error {
public:
    results_file_error(long numbered, const std::string& what);
    long numbered() const { return numbered_; }  // temporary numbers stored

private:
    long numbered_;
};

// Stores the temporary numbers and writes the file. Every file is checked first: the
// master list held by another program (held_file_error) or a file that cannot be
// written throws a failure naming it before anything is stored. The file is written
// beside its place and put there only after the numbers have been stored; a failure
// before that (a commit another program's read stands in the way of) stores no number
// and leaves the old file as it was. A file that cannot be put in place after the
// numbers were stored throws results_file_error. `yield` runs after each number given
// (the screen lets the window redraw there).
results_export_summary write_results_export(const std::function<void()>& yield = {});

}  // namespace exchange
