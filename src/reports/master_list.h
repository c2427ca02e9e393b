#pragma once
// The Master List: the whole master player list, a page of at most 25 rows at a time in
// full-name order, paged forwards and backwards, jumped to a typed name, and printed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int master_page_size = 25;

// The fields of a player the list shows, as stored (a missing value empty or 0).
struct master_player {
    long playernum = 0;
    std::string lname, fname, city, state, korbanum, edate, club, fullname;
    long rating = 0;
};

// One row of a page: the visible text, and the player it stands for.
struct master_row {
    std::string text;
    std::string fullname;
    long playernum = 0;
};

// "  Last Name", 10 blanks, "First Name", 10 blanks, "City" and the other titles.
std::string master_list_header();

// The visible row: last name (20), a blank, first name (20), city (15), a blank, state
// (2), a blank, membership number (7), two blanks, rating (4), a blank, the expiration
// date as stored, a blank and the first 10 characters of the club.
std::string master_list_row(const master_player& p);

// The line Print Entire List prints for a player: the same columns, with the first name,
// city and membership number cut to 15, 15 and 7 characters as stored. A last name longer
// than its column is printed whole.
std::string entire_list_line(const master_player& p);

// Listed on the screen: a last name not beginning with the NUL character, a blank or "-",
// and holding no "/" (a doubles pair).
bool shown_on_master_list(std::string_view lname);
// Printed by Print Entire List (pairs too): a last name not beginning with the NUL
// character, a blank or "-", and not both names blank.
bool printed_on_master_list(std::string_view lname, std::string_view fname);

// The pages. Each opens the master list by name and closes it before it returns; a table
// that cannot be opened throws store::error naming its file. The rows come in name-index
// order.
std::vector<master_row> master_first_page();
// From the first full name at or after `typed` (as typed; empty lists from the start),
// passing over players whose names are both blank.
std::vector<master_row> master_jump(std::string_view typed);
// The page after the player whose full name is `after` (the 24th row of a full page).
std::vector<master_row> master_next_page(std::string_view after);
// The page that ends at the player whose full name is `first` (the first row shown),
// reaching back 24 records; the first page when `first` is empty.
std::vector<master_row> master_previous_page(std::string_view first);

// Every line of Print Entire List, in name-index order; nothing at all when the master
// list is empty.
std::optional<std::vector<std::string>> master_entire_list();
