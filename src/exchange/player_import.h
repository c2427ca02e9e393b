#pragma once
// The one writer every player-list import hands its checked lines to: each line finds
// its player by membership number (index korbanm) and either updates him or adds him
// with the next player number. All lines are written as one action: a store error part
// way leaves the master list as it was.
#include "platform/files/field_notes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// Values of the master list's fields that a line supplies. A field without a value is
// not written. Texts are written cut to their field's width (sex to its first
// character), and an empty text as a single blank.
struct player_values {
    std::optional<std::string> lname, fname, address1, address2, city, state, zip, telnum,
        club, sex, bday, edate, country, lplayed;
    std::optional<int> rating;
    bool operator==(const player_values&) const = default;
};

// A cell that did not read as what its field holds (a date that is no date, a rating that
// is no number). The import stores it for no one and names it afterwards.
struct unread_field {
    long line = 0;          // line number in the file, from 1
    std::string field;      // "rating", "birth date", "expiration date", "last played"
    std::string text;       // the cell as it stands
    bool kept = false;      // set once written: the line found a known player, who kept his value
    bool operator==(const unread_field&) const = default;
};

// One checked line of a list.
struct player_line {
    long line = 0;                  // line number in the file, from 1
    std::int64_t membership = 0;    // above 0
    std::string fullname;           // a new player's full name (cut to 50 when written)
    player_values on_add;           // the fields a new player receives
    player_values on_update;        // the fields a known player takes
    // What the progress display shows for the line.
    std::string shown_rating;  // the rating read, or the cell as written when it is no number
    std::string shown_name;
    std::optional<std::string> shown_name_added;  // in its place when the line adds a player
    std::vector<unread_field> unread;             // the line's cells that did not read
    bool operator==(const player_line&) const = default;
};

// A line of a list that stops the import: its number (from 1) and what is wrong.
struct line_refusal {
    long line = 0;
    std::string what;
};

// What the reading of a list found beside its lines.
struct list_notes {
    bool day_first = false;      // its dates were read day first
    long day_first_line = 0;     // the first line whose date showed it
    std::string day_first_cell;  // that date as it stands
    // The cells whose tab or line break was stored as a blank, each against its line and
    // cell ("line 4, cell 2").
    files::field_notes blanked_cells;
    // The lines read as part of the line before them (a quoted cell over a line end).
    long joined_lines = 0;
    // The lines passed over because their membership number cell holds no number above 0
    // ("ABC", "0"), each as the closing message names it ("line 4: ABC"). Lines whose cell
    // is empty or blank (blank lines among them) are passed over without a word.
    std::vector<std::string> passed_over;
    bool operator==(const list_notes&) const = default;
};

// The lines a list reading gives, or the refusal that stops it.
struct list_reading {
    std::vector<player_line> lines;
    std::optional<line_refusal> refused;
    list_notes notes;
};

// Receives the checked lines of a list one at a time.
using line_sink = std::function<void(const player_line&)>;
// A list's reading run over its lines, each handed to the sink; returns the refusal that
// stopped it.
using list_reader = std::function<std::optional<line_refusal>(const line_sink&)>;

// A list read and checked once, and read again as it is written: a line is made from
// the list when it is written, so no line is kept meanwhile, and the lines written are
// the ones the check read (the same reading of the same bytes).
struct checked_list {
    list_reader read;                     // the reading, run again to write the lines
    std::optional<line_refusal> refused;  // the line that stops the list (nothing is written)
};
checked_list check_list(const list_reader& read);

// The membership number as the table keeps it: plain decimal digits.
std::string membership_key(std::int64_t membership);

// Called after each line is written, with the line, whether it added a player, and the
// count written so far.
using import_progress = std::function<void(const player_line&, bool added, long written)>;

// Writes the lines in order, as one action: a line whose membership number is found
// updates that player with `on_update`; any other adds a player numbered one above the
// highest number in the table and every number the master list has given
// (player_numbers_given, raised to the last one added), stepping over the numbers the
// tournament still holds (held_player_numbers, read once), with `on_add`, the membership number, the full name,
// `ittf`, `dblstm`, `team` and `tourn` 0. A number twice in one list adds the player at
// its first line and updates him at the next. A list whose new players would need a
// number past max_player_number is refused whole (player_numbers_spent, saying how many
// it holds and how many numbers are left; nothing written). Returns the number of players
// added or updated. Throws the table store's error (nothing written) when a table cannot be
// opened or a row cannot be written, files::error when a draw file cannot be read.
long write_player_lines(const std::vector<player_line>& lines, const import_progress& progress = {});

// The same for the lines of a checked list (none for a refused one).
long write_checked_list(const checked_list& list, const import_progress& progress = {});

// The same for a whole list: it is read and checked once (nothing is written when a line
// is refused, and the refusal is returned in `refused`), then its checked lines are
// written.
long import_list(const list_reader& read, std::optional<line_refusal>& refused,
                 const import_progress& progress = {});

// The file beside a list that names its unread fields: the list's name without its
// extension, followed by "-unread.txt" ("c:\temp\ratings.txt" gives
// "c:\temp\ratings-unread.txt").
std::string unread_fields_path(std::string_view list_path);
// The unread fields of a line just written, marked kept when it found a known player.
void add_unread_fields(std::vector<unread_field>& into, const player_line& line, bool added);
// One unread field as the message and the file name it: "line 4, birth date: 13/45/1990
// (kept)" for a known player, "... (none)" for a new one.
std::string unread_field_text(const unread_field& f);
// What the closing message adds for unread fields: how many, the first `shown` of them
// and the file that lists them all (or why it could not be written). Empty for none.
std::string unread_fields_note(const std::vector<unread_field>& fields, std::string_view file,
                               std::string_view file_failure = {}, std::size_t shown = 5);

// True when players.mdb is missing from the player data directory.
bool players_table_missing();
// Makes players.mdb in the player data directory with its empty table.
void create_missing_players_table();

}  // namespace exchange
