#pragma once
// A player's entry in the tournament (one row of the entry table) as the Player Entry
// Screen loads and saves it, and the run of two-digit event codes that lists its events.
#include "data/entry_row.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An entry holds at most this many events (two characters each in a 40-character field).
inline constexpr int max_entry_events = 20;
inline constexpr int fee_button_count = 10;
// The characters a fee button's field keeps.
inline constexpr int fee_button_field_width = 4;

// The entry the Player Entry Screen loads and saves is the entry table's row
// (entry_row of data/entry_row.h).

// The event numbers of a stored run of codes, in stored order: trailing blanks are
// removed and the text is read two characters at a time. A code that is not two digits
// naming an event from 1 to `event_count` ("00", "7 " at an odd end, "ab", "45" with 12
// events) is passed over.
std::vector<int> stored_event_numbers(std::string_view events, int event_count);

// The run of codes of the entered-events list: the first two characters of each item,
// joined; " " when the list is empty.
std::string events_run(const std::vector<std::string>& items);

// Ten 4-character fields, each value right-aligned: its last four characters after four
// blanks ("3" -> "   3", "12345" -> "2345", "" -> four blanks).
std::string fee_button_fields(const std::array<std::string, fee_button_count>& values);
// Field i (0 to 9) of such a run: the text of characters 4i+1 to 4i+4.
std::string fee_button_field(std::string_view fields, int i);

// Why the quantity typed for a bought fee button (`button`, its caption) cannot be
// stored, or "": its field keeps four characters, and a longer quantity would be kept
// as its last four while the fees count it whole.
//   Qty. of Lunch: "12345" is longer than the 4 characters the entry keeps.
std::string fee_quantity_problem(std::string_view button, std::string_view typed);

// An entry's partner or notes box as stored: a single blank for an empty box, so that
// clearing the box removes what was stored. Cut to 40 characters.
std::string entry_text_field(std::string_view box);
// A stored partner or notes text as its box shows it: empty for a blank text.
std::string entry_text_box(std::string_view stored);

// What stops an entry from being stored, in the program's words, or "" when it can be:
// more events than the field holds, or an amount beyond what the desk takes (data/money.h).
// The Total Owed is worked out from the fees and the Adjustment: an Adjustment that is
// beyond, or that takes the total beyond, is named with the total it would make:
//   Adjustment: "10000" is more than 9999.99, the largest amount the desk takes. With it
//   the Total Owed would be 10070.00.
std::string entry_problem(const entry_row& e);

// Reads the entry of `playernum`; empty when there is none. Opens and closes the entry
// table.
std::optional<entry_row> read_entry(long playernum);

// Whether the master list holds the player numbered `playernum`. Opens and closes it.
bool player_in_master_list(long playernum);

// Writes the entry of `playernum` (adding its row or rewriting it) and marks the player
// as entered, as one action: a refusal leaves both tables as they were. Returns false,
// with nothing written, when the player's row is gone from the master list: an entry
// row without its player's mark would be an entry no list shows.
bool write_entry(long playernum, const entry_row& e);

// Whether the stored entry of `playernum` is `read` (none when there was none) in every
// field write_entry writes over: all but the number the player plays under, which it
// keeps. Player Numbers, which gives only that number, leaves such an entry as read.
// Opens and closes the entry table; throws store::error naming the file.
bool entry_as_read_for_save(long playernum, const std::optional<entry_row>& read);

// The amount of the membership type whose code has the numeric value `type`; empty
// when there is no such type. Opens and closes the membership types.
std::optional<store::currency> membership_amount(int type);
