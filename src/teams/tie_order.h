#pragma once
// A team tie: nine singles between the players A, B and C of one team and X, Y and Z of
// the other, always played in the same order. The order, the code each singles is stored
// with, the texts that name a team or a player in the tie's pickers, and the ties of a
// group in order of play.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int tie_singles = 9;
inline constexpr int tie_side_players = 3;

// One singles of the order: the A-B-C letter and the X-Y-Z letter.
struct tie_singles_pair {
    char abc;  // 'A', 'B' or 'C'
    char xyz;  // 'X', 'Y' or 'Z'
};

// A-X, B-Y, C-Z, B-X, A-Z, C-Y, B-Z, C-X, A-Y.
const std::array<tie_singles_pair, tie_singles>& tie_match_order();

// The label of singles k (1 to 9) in the match grid: two blanks, the letters joined by "-".
std::string tie_match_label(int k);

// The code stored with singles k (1 to 9): the A-B-C letter as the tens digit (A 1, B 2,
// C 3), the X-Y-Z letter as the units (X 1, Y 2, Z 3): 11, 22, 33, 21, 13, 32, 23, 31, 12.
int lineup_code(int k);
// The code of a match label ("  B-X" -> 21): the letters before and after "-"; 0 when the
// label names no singles of a tie.
int lineup_code_of_label(std::string_view label);
// The singles (1 to 9) a stored code belongs to; 0 for any other value.
int lineup_singles(int code);

// A team as its pickers list it: the name, " - ", the team's number as six digits.
std::string tie_team_item(std::string_view teamname, long recordnum);
// A player of a roster: last name, ", ", first name, " - ", the player number as six digits.
std::string tie_player_item(std::string_view lname, std::string_view fname, long playernum);
// The number a team or player item ends with (its last six characters); 0 for none.
long tie_item_number(std::string_view item);
// An item without its closing " - " and number: a name with a hyphen of its own stays
// whole. Empty for an empty item.
std::string tie_item_name(std::string_view item);

// The ties of a group of `group_size` places in order of play, each as the letter
// positions (1-based) of the team named first and the team named second.
std::vector<std::pair<int, int>> tie_list(int group_size);
