#pragma once
// The master player record as the Player Entry Screen shows and writes it: the text of
// each record box, how a stored row fills the boxes, Add Player (with its duplicate test
// and new player number) and Change Player.
#include <optional>
#include <string>
#include <string_view>

namespace store {
class table;
}

// A month-day-year text split at its "-" separators: the month is what stands before
// the first "-"; of the rest, the day is what stands before its first "-" and the year
// what follows it ("1-2-3-4" has year "3-4"). With a single "-" the day is empty and the
// year is the rest. A text without "-" has no parts.
struct month_day_year_parts {
    std::string month, day, year;
    bool has_day = false;  // the text had a second "-", with the day before it
};
std::optional<month_day_year_parts> split_month_day_year(std::string_view t);

// The parts of a date box's text: a date box shows "mm-dd-yyyy", or a stored text that
// is no date as it stands ("2-30-2000" has parts, "LIFE" none). Blanks around the
// text are ignored. Empty unless the text has a month, a day and a year (two "-").
std::optional<month_day_year_parts> date_box_parts(std::string_view box);

// How a date box shows a stored date (text::shown_stored_date): "mm-dd-yyyy", an empty
// box for no date, a text that is no date as it stands.
inline constexpr std::string_view date_box_pattern = "mm-dd-yyyy";

// A date box's text as a date is stored: "mm/dd/yyyy" when it reads as a date (blanks
// around it ignored), otherwise the trimmed text as it is.
std::string stored_date_text(std::string_view box);

// The texts of the record boxes (and the values of the two check boxes).
struct player_boxes {
    std::string name2, name3;                   // last name, first name
    std::string address1, address2, city, state, zip, country;
    std::string korbanum, telnum, club, ittfrank, rating;
    std::string birthdate, expdate;             // shown dates (date_box_pattern)
    std::string sex = "M";                      // the "Sex" box
    int dbltm = 0, team = 0;                    // "Doubles Pair", "Team"
    bool operator==(const player_boxes&) const = default;
};

// The boxes that show the current row of `players` (a cursor on the player table).
player_boxes boxes_of_row(const store::table& players);

// The full name the name index and the look-up search: the trimmed last name, a blank,
// the trimmed first name, cut to 50 characters.
std::string full_name(std::string_view last_name, std::string_view first_name);

// True when the last or the first name is blank.
bool player_name_blank(const player_boxes& b);

// The highest rating the table can hold.
inline constexpr int max_rating = 32767;

// True when the rating box reads as a rating the table can hold (an empty box is 0).
bool rating_in_range(std::string_view rating_box);

// The duplicate test of Add Player: a player of the same full name (letter case ignored
// for the first row found, counting for the rows after it) whose membership number has
// the same numeric value. Opens and closes the player table.
bool player_exists(std::string_view last_name, std::string_view first_name,
                   std::string_view korbanum_box);

// The number a new player gets: counting up from one above the highest number in use (1
// in an empty table) and above every number the master list has given
// (player_numbers_given), the first number no row has and nothing of the tournament still
// holds (held_player_numbers). Opens and closes the tables it reads.
long new_player_number();

enum class record_outcome {
    done,
    blank_name,     // last or first name blank: nothing written
    duplicate,      // Add Player: the player is in the master list already
    bad_rating,     // a rating the table cannot hold: nothing written
    not_found,      // Change Player: no row has the player's number: nothing written
};

struct add_result {
    record_outcome outcome = record_outcome::done;
    long playernum = 0;  // the new player's number when added
};

// Add Player: checks the names and the rating, runs the duplicate test, gives the new
// number (as new_player_number) and appends the row, all as one action. On success the
// boxes hold what the screen shows afterwards: empty boxes filled with the single blank (membership number,
// rank and rating with "0") that was written.
add_result add_player(player_boxes& boxes);

// Change Player: writes to the row of `playernum`, as one action, the boxes whose text
// differs from `shown` (the boxes as the player was loaded); every other field keeps what
// the row holds now, so what another action (an import) wrote meanwhile stays. The full
// name follows a changed name. A date box that was not changed, or is empty, keeps the
// stored date. The written boxes are trimmed and cut as the row is written and hold that
// text afterwards.
record_outcome change_player(long playernum, player_boxes& boxes, const player_boxes& shown);
