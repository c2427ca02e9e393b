#pragma once
// What a team tie match sheet prints, as values: the header facts, the names of the
// group's places, and the two teams of the tie with their letters and member lines.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int tie_sheet_member_lines = 5;

struct tie_sheet_team {
    int letter = 0;  // the team's place, 1 for "A"
    std::string name;
    std::array<std::string, tie_sheet_member_lines> members;  // empty where there is none
};

struct tie_sheet_values {
    std::string tournament_name;  // printed trimmed
    std::string date;             // "mm-dd-yy"
    std::string time;             // "hh:mm"
    std::string event_name;       // printed with trailing blanks cut
    std::string event_code;       // "05"
    int groupnum = 0;
    std::vector<std::string> place_names;  // place 1 first; empty for a place without a team
    tie_sheet_team first, second;
};

// A place of the team groups grid read as the sheet reads it: the name from the first
// line's seventh character, up to five member lines (the lines after the first that end
// with a line feed). An empty cell is a place without a team.
struct tie_place_cell {
    bool present = false;
    std::string name;
    std::array<std::string, tie_sheet_member_lines> members;
};
tie_place_cell read_tie_place_cell(std::string_view cell);
