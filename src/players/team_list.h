#pragma once
// The team list: every doubles pair and team of the tournament as one line with its
// event, rating, name and members, as the Print Teams screen shows, prints and writes it
// to teamlist.txt.
#include "platform/files/field_notes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The header line above the list: "# Rating", then "Team Name" and "Players" over the
// name and members of a row (of a two-digit event; a one-digit event's row begins its
// columns one character sooner).
std::string team_list_header();

// The characters a row gives a team's name.
inline constexpr int team_name_width = 30;

// A member as the list names him: first name, a blank and last name as stored; a single
// blank for an empty place or a number without a row in the master list.
std::string team_list_member(std::string_view fname, std::string_view lname);
inline const std::string empty_team_list_member = " ";

// One line: the event number as plain digits, a blank, the rating as five digits, a
// blank, the name padded or cut to 30 characters, a blank and the five members joined by
// "\".
std::string team_list_row(long eventnum, long rating, std::string_view teamname,
                          const std::array<std::string, 5>& members);

// The caption under the list: "Total number of teams is " and the count with a blank
// before it.
std::string team_count_caption(long count);

// Which events the list shows: flag n for event n (1 to 99); flag 0 is never set.
using event_flags = std::array<bool, 100>;
event_flags all_events_selected();

// How a team list line keeps its parts apart for a reader of teamlist.txt: "\" between
// members, and "~" as its header promises. Either inside a name is written as "-".
inline constexpr files::field_format team_list_format{"~\\", '-'};

// A line of the team list and the pair or team it shows (its record number), by which a
// screen finds the line again once its names change.
struct team_list_line {
    std::string text;
    long recordnum = 0;
};
// The lines of the pairs and teams of the selected events, in stored order, each name
// made safe for its place; `notes`, when given, keeps the names that were changed. Opens
// and closes the pair and team table and the master list; throws store::error naming
// the file when one cannot be opened.
std::vector<team_list_line> build_team_list(const event_flags& selected, files::field_notes* notes = nullptr);

// Lines in the order a sorted list keeps them (the program's text order).
void sort_as_listed(std::vector<std::string>& lines);

// The first line of teamlist.txt: the column names of the entries export, joined by "~".
inline constexpr std::string_view team_list_file_header =
    "first name~last name~city~state~zip~korba num~club~birthday~rating~expiration date~"
    "events~total price~total paid~total due~player num~codes(QTY)~notes";

inline constexpr std::string_view team_list_file_name = "teamlist.txt";

// Writes teamlist.txt in the tournament data directory, replacing any file of that name:
// the header, then the rows as given, each line ended by CR LF. Throws files::error
// naming the file when it cannot be written (an old file then stays as it was).
void write_team_list_file(const std::vector<std::string>& rows);
// The path of teamlist.txt.
std::string team_list_file_path();
