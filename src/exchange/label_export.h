#pragma once
// Mailing labels from the master player list: labels.txt (or the file the director
// names) for the players chosen by state, membership expiration and life membership,
// and the club address list c:\club.lst of every row whose name holds an organisation
// keyword. Each line holds five quoted fields joined by commas; a quotation mark inside
// a value is doubled, and a tab or line ending is written as a blank. Only the player
// table is read.
#include "data/player_row.h"
#include "platform/files/field_notes.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr std::string_view club_list_path = "c:\\club.lst";

// The eight-character key of a date typed MM/DD/YYYY, taken by position: its last four
// characters, its first two, then characters 4 and 5.
std::string expiration_key(std::string_view date_text);

// A player's key: "LIFE" reads as 01/01/9999, a stored date (text::read_stored_date) is
// its yyyymmdd; no date and a text that is no date give none, so the key reads as 0.
std::string player_expiration_key(std::string_view edate);

// A key's value: the number its leading digits spell (blanks skipped), 0 for none.
double key_value(std::string_view key);

// The three address lines: address 1, address 2, then city, state and zip joined by
// blanks; an empty first line takes the lines below it up, and so does an empty second.
std::array<std::string, 3> address_block(const player_row& p);

// A line of five quoted fields.
std::string label_line(std::string_view name, const std::array<std::string, 3>& address,
                       std::string_view key);

// What the director typed on the screen.
struct label_choice {
    std::string file;        // Text1
    std::string states;      // Text2
    std::string life;        // Text4, "Y" or "N" (anything but "Y" counts as "N")
    std::string from_date;   // Text3
    std::string to_date;     // Text5
    bool city_rule = true;   // false for the hidden "flag records"
};

// The bounds of the expiration range: "00000101" and "99991231" for an empty box.
std::string lower_key(const label_choice& c);
std::string upper_key(const label_choice& c);

// Whether a player's line is written, by the six rules in order. A player the
// director's choice takes in (rules 1 to 4, and a dated expiration inside the range) and
// who is left out all the same has a reason the closing message tells: "no expiration
// date", "an expiration that is no date" (outside a typed range), "no address" (no
// city), "an address marked *", or two of them joined by " and ".
struct label_verdict {
    bool written = false;
    std::string left_out_why;  // empty when written or not chosen
};
label_verdict label_verdict_of(const player_row& p, const label_choice& c);
bool label_wanted(const player_row& p, const label_choice& c);

// The name a label gives a player: first name, a blank, last name.
std::string label_name(const player_row& p);

// The thirty organisation keywords of the club list.
extern const std::array<std::string_view, 30> club_keywords;
bool club_name(std::string_view fullname);

// The club list's name: first and last name, or the last name alone when the first
// name is "N/A".
std::string club_list_name(const player_row& p);

// Called after each line written, with the count so far and the name written.
using label_progress = std::function<void(long count, const std::string& name)>;
// Called once per row read, before it is tested.
using row_progress = std::function<void()>;

// Writes the label file whole; returns the lines written. The checks of the choice are
// the screen's. `notes`, when given, keeps the values the file could not hold as they
// stand and (labels only) the players left out with their reason. A table that cannot
// be opened or a file that cannot be written throws a failure naming it, and nothing is
// written.
long write_labels(const label_choice& c, const row_progress& each_row = {},
                  const label_progress& written = {}, files::field_notes* notes = nullptr);
long write_club_list(const row_progress& each_row = {}, const label_progress& written = {},
                     files::field_notes* notes = nullptr);

}  // namespace exchange
