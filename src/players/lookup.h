#pragma once
// The incremental look-up of the Player Entry Screen: the players whose full name
// begins with what has been typed, one line each, as the look-up list shows them.
#include <string>
#include <string_view>
#include <vector>

// A look-up examines at most this many rows of the name index per keystroke, so its
// cost stays the same however long the master list grows.
inline constexpr int lookup_row_limit = 50;

// Width of a look-up line and of the player number column that ends it.
inline constexpr int lookup_line_width = 138;
inline constexpr int lookup_number_width = 7;

// The text looked up: the last name box trimmed, a blank, the first name box trimmed,
// with the blanks at both ends of the whole removed ("Smith J", "Smith", "J").
std::string lookup_text(std::string_view last_name_box, std::string_view first_name_box);

// The player fields a look-up line is made of, as stored (a missing value empty).
struct lookup_fields {
    std::string lname, fname, address1, address2, city, state, zip, korbanum;
    long playernum = 0;
};

// Whether a row is a person the look-up lists. Not listed: a last name beginning with
// "-" (a hidden player) or with the NUL character, a first name beginning with a blank
// (the rows that stand for a doubles pair or a team), and a row whose names are both
// blank.
bool listed_by_lookup(std::string_view lname, std::string_view fname);

// The line of the look-up list for one player, 138 characters in fixed columns:
// name (23), 2 blanks, membership number right-aligned (7), address 1 (30), address 2
// (30), city (27), state (2), zip (5), each after a blank, and the player number
// right-aligned in the last 7.
std::string lookup_line(const lookup_fields& p);

// The player number a look-up line ends in (its last 7 characters); 0 for an empty line.
long lookup_line_playernum(std::string_view line);

// The membership number as the look-up line shows it: a number as a whole number
// without leading zeros, any other text unchanged.
std::string membership_number_text(std::string_view korbanum);

// The look-up itself: seeks the first full name at or after `text` in the player
// table's name index (letter case ignored) and walks forward while the full names
// begin with `text`, examining at most lookup_row_limit rows; returns the lines of the
// listed players in index order. An empty text looks nothing up. Opens and closes the
// player table; a table that cannot be opened throws store::error naming the file.
std::vector<std::string> lookup_players(std::string_view text);
