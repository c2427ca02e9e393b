#pragma once
// Reading each kind of player list into the lines the one writer takes
// (write_player_lines). Every reading checks the whole file first: the first bad line
// stops it with a refusal naming the line, and lines whose membership number reads 0
// (blank lines among them) are passed over, since they would find the players typed in
// by hand without a number; those whose number cell holds something are named in the
// notes (list_notes::passed_over).
//
// A new player takes every value the line supplies (an empty cell as a single blank) and
// the list's default for a column the list lacks or a cell past the end of a short line.
// A known player keeps his stored value for all of these and for an empty or blank cell:
// only a cell with something in it changes him.
//
// The cells of the TAB and ";" lists are cut as a spreadsheet writes them
// (list_record_reader): a quoted cell loses its quotes and keeps its separators, and a
// cell typed on two lines runs over the line end into the next line of the file, its
// line break stored as a blank (as a tab inside a quoted cell is) and named in the notes,
// where the record it makes has the list's own number of cells (the header's, or the
// layout's below) and no line it takes reads as a player's by itself. A quote that
// frames no cell (a house name, inches) stays in the cell as typed, and its line is read
// alone. The QELM file's quoted values run over a line end by a rule of their own
// (qelm_line_reader). Lines are numbered as the file has them: a player's line is the
// first of his record.
//
// Dates are read in the list's own order: a list whose dates read only day first (some
// first part above 12, no second part above 12) is read day first throughout and its
// dates are stored "mm/dd/yyyy"; any other list month first. A date cell that is no date
// in that order, or a rating cell that is no number, is stored for no one: a known player
// keeps what he had, a new player gets none (a blank date, rating 0). The cell is named
// in the line's `unread` fields.
#include "exchange/list_text.h"
#include "exchange/player_import.h"

#include <string_view>

namespace exchange {

// Each reading exists in two forms: one hands every checked line to a sink as it goes
// and returns the refusal that stopped it (the lines handed over before it are then to
// be dropped) and tells `notes`, when given, what the closing message says of the list;
// the other collects the lines (none when refused) and the notes. Handed an empty sink,
// the first form only checks: it finds the same refusal and notes, and makes no line.

// The governing body's ratings list: TAB-separated, a header line naming the columns.
list_reading read_ratings_list(std::string_view bytes);
std::optional<line_refusal> read_ratings_list(std::string_view bytes, const line_sink& sink,
                                              list_notes* notes = nullptr);

// The Tarnwell-type list: ";"-separated, no header, each value at its position. A known
// player takes rating, dates and sex; his address lines, city, state, zip and telephone
// only with `update_address`, his club only with `update_club`.
struct tarnwell_options {
    bool update_address = false;
    bool update_club = false;
};
list_reading read_tarnwell_type_list(std::string_view bytes, tarnwell_options options = {});
std::optional<line_refusal> read_tarnwell_type_list(std::string_view bytes, tarnwell_options options,
                                                    const line_sink& sink, list_notes* notes = nullptr);

// The headed ";" list: column names of its own, dates rewritten "mm/dd/yyyy", and the
// country and last-played date for new players.
list_reading read_ostrow_list(std::string_view bytes);
std::optional<line_refusal> read_ostrow_list(std::string_view bytes, const line_sink& sink,
                                             list_notes* notes = nullptr);

// The QELM player file: a heading line, then one player a line of quoted values
// separated by commas (two lines or more where a value holds a line break).
list_reading read_qelm_file(std::string_view bytes);
std::optional<line_refusal> read_qelm_file(std::string_view bytes, const line_sink& sink,
                                           list_notes* notes = nullptr);

// The fixed-position TAB list: no header, each value at its position.
list_reading read_fixed_position_list(std::string_view bytes);
std::optional<line_refusal> read_fixed_position_list(std::string_view bytes, const line_sink& sink,
                                                     list_notes* notes = nullptr);

// The cells of a record of the Tarnwell-type list (fields 1 to 21) and of the
// fixed-position list (its values run to the expiration date, cell 14; a line holds at
// most 21 cells).
inline constexpr record_cells tarnwell_record_cells{21, 21};
inline constexpr record_cells fixed_position_record_cells{14, 21};

// The refusal of the line that stopped the reading of a list (list_record_reader).
line_refusal stop_refusal(const list_stop& stop);

// The closing message's sentence on a list read day first, naming the line and the date
// that showed it; empty for a list read month first.
std::string date_order_note(const list_notes& notes);

// The closing message's sentence on the lines joined to the line before them, where a
// quoted cell ran over a line end; empty for none.
std::string joined_lines_note(const list_notes& notes);

// The closing message's sentence on the lines passed over for a membership number that
// is no number, the first few named, and the file beside the list that names them all
// (or why it could not be written); empty for none.
std::string passed_over_path(std::string_view list_path);
std::string passed_over_note(const list_notes& notes, std::string_view file, std::string_view file_failure = {});

// The file beside a list that names the cells stored with a blank for a tab or line break:
// the list's name without its extension, followed by "-blanked.txt".
std::string blanked_cells_path(std::string_view list_path);
// What the closing message adds for those cells: how many, the first few and the file
// that lists them all (or why it could not be written). Empty for none.
std::string blanked_cells_note(const list_notes& notes, std::string_view file, std::string_view file_failure = {});

}  // namespace exchange
