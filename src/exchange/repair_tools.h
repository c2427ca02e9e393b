#pragma once
// Two tools of the import screen: the name-and-address list made from a Tarnwell-type
// list, and the repair of first names that an import left holding "NULL".
#include "exchange/player_import.h"
#include "platform/files/field_notes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// How a line of names.txt keeps its parts apart: "\" between them; one inside a value is
// written as "-".
inline constexpr files::field_format names_format{"\\", '-'};

// The lines of names.txt for a Tarnwell-type list: for each line of the list, fields 2,
// 3, 5 and 6 joined by "\", two blanks, and field 7 (a field the line does not reach is
// empty), each made safe for its part; `notes` keeps the values changed, each against
// its line of the list. A line holding a control character stops it.
struct names_list {
    std::vector<std::string> lines;
    std::optional<line_refusal> refused;
    files::field_notes notes;
    long joined_lines = 0;  // lines read as part of the line before them
};
names_list names_list_of(std::string_view bytes);

// names.txt in the tournament data directory.
std::string names_file_path();
// Writes names.txt, replacing it.
void write_names_file(const std::vector<std::string>& lines);

// A first name holding "NULL" (in capitals) as it is repaired: the text before its first
// "NULL", trimmed. Nothing when the name holds no "NULL" or nothing stands before it.
std::optional<std::string> first_name_without_null(std::string_view fname);

// Repairs every first name of the master list that way, as one action; returns the
// number of players changed. `changed` runs after each change.
long strip_null_first_names(const std::function<void()>& changed = {});

}  // namespace exchange
