#pragma once
// Player lists as text: decoding a list file, cutting it into lines and lines into cells
// (a quoted cell running over a line end included), and reading the membership number and
// rating a cell holds.
#include "platform/files/field_notes.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace exchange {

// True when a list file's bytes are UTF-8: they start with the UTF-8 byte-order mark, or
// they are well-formed UTF-8 throughout and hold at least one character beyond ASCII.
// Any other file is Windows-1252 (a file of plain ASCII reads the same either way).
bool list_is_utf8(std::string_view bytes);

// A list file's bytes as lines of UTF-8 text, decoded as list_is_utf8 tells (the
// byte-order mark is dropped). A line ends at CR LF,
// CR or LF; a last line without an ending is a line, and an ending at the very end of
// the file starts no new one.
std::vector<std::string> list_lines(std::string_view bytes);

// The same lines handed out one at a time. A line that needs no decoding (plain ASCII) is
// a view into the bytes themselves; any other is decoded into a buffer the reader keeps.
// Either way a line holds until the next call of next() and no longer than the bytes.
class list_line_reader {
public:
    explicit list_line_reader(std::string_view bytes);
    // The next line, or nothing after the last one.
    std::optional<std::string_view> next();

private:
    // Where the line that starts at at_ ends (its CR or LF, or the end of the file).
    std::size_t line_end();
    // Finds the first LF at or after at_.
    void find_lf();

    std::string_view bytes_;
    bool utf8_ = false;
    std::size_t at_ = 0;       // the start of the next line
    std::size_t next_lf_ = 0;  // the first LF at or after at_ (or the end of the file)
    std::string decoded_;
};

// The first control character (code below 32, or 127) of a line that is not one of
// `allowed`, described for a message ("a NUL character at position 4"); nothing when the
// line holds none.
std::optional<std::string> control_character_in(std::string_view line, std::string_view allowed);

// A line cut at every `separator`: the text before the first one is cell 1, and so on;
// the text after the last one (the whole line when there is none) is the last cell. No
// cell is trimmed.
std::vector<std::string> split_cells(std::string_view line, char separator);
// The same cells as views into the line, put in `cells` (emptied first), so that one
// vector serves a whole list.
void split_cells(std::string_view line, char separator, std::vector<std::string_view>& cells);

// A line cut into cells as a spreadsheet writes them when it saves a TAB or ";" list: at
// every separator, except that a cell whose first character is a double quote, and whose
// closing quote ends it (the separator or the line end follows), is a quoted cell: it
// runs to that closing quote, separators included, its quotes are dropped and a doubled
// quote inside stands for one. Anywhere else a quote is a plain character of its cell:
// a cell that opens with a quote that nothing closes, or whose quote is followed by more
// text ("The Oaks" 5 Elm St), is cut at the separators and kept as typed. One splitter
// serves a whole list: the cells are views into the line, or into the splitter's own
// buffer for a line with quoted cells, and hold until the next split.
//
// A cell typed on two lines (an address) is saved as a quoted cell holding a line break:
// the quoted cell is still open at the end of the line, and the next line of the file
// may go on with it (go_on), as often as it takes to close it. Whether it does is the
// record reader's to judge (list_record_reader).
//
// A tab or line break inside a quoted cell would shift every column after it wherever the
// value is written out again: the cell holds a blank in its place, as the program's own
// files write it (list_cell_format), and the splitter keeps the cell as it stood. A line
// break is one blank whichever line end the file has (CR LF, CR or LF), since the lines
// reach the splitter without their ends.
inline constexpr files::field_format list_cell_format = files::one_line_format;
class quoted_cell_splitter {
public:
    // With `may_run_on`, false (the cells then undefined) when a quoted cell is still
    // open at the end of the line, for go_on; without it, such a cell is plain too and
    // the line's cells are always whole.
    bool split(std::string_view line, char separator, std::vector<std::string_view>& cells,
               bool may_run_on = true);
    // After a split (or go_on) that left a quoted cell open: the open cell takes a line
    // break and goes on with the next line of the file. False while the cell is still
    // open at the end of this line too, and when it is broken() there.
    bool go_on(std::string_view line, std::vector<std::string_view>& cells);
    // After a go_on that gave false: the cell carried over from the lines before met a
    // quote that neither closes it nor stands doubled, so it was never a quoted cell and
    // the lines are no record together.
    bool broken() const { return broken_; }
    // The position (from 1) of the quoted cell left open by the last split or go_on.
    int open_cell() const { return open_cell_; }

    // The cells of the last split (and the lines it went on with) that hold a blank in
    // place of a tab or line break: their position (from 1) and their text as it stood.
    struct blanked_cell {
        int position = 0;
        std::string text;
    };
    const std::vector<blanked_cell>& blanked() const { return blanked_; }

private:
    // Cuts the line on from wherever the last one left off (in a quoted cell or not). The
    // buffer holds room for the whole line, so that the views of its quoted cells hold.
    bool scan(std::string_view line, std::vector<std::string_view>& cells, bool may_run_on);
    // Ends the quoted cell that starts at open_start_ (a blank in place of each control
    // character) as the next of the cells.
    void close_quoted_cell(std::vector<std::string_view>& cells);
    // Keeps the cells of a line left with a quoted cell open, for the next line: those in
    // the line are copied into the buffer, ahead of the open cell, which stays last to
    // grow, and each cell is kept as its place in the buffer, which may move.
    void carry(const std::vector<std::string_view>& cells);

    char separator_ = '\t';
    bool open_ = false;
    bool broken_ = false;
    std::size_t open_start_ = 0;
    int open_cell_ = 0;
    std::string unquoted_;
    std::vector<std::pair<std::size_t, std::size_t>> carried_;  // start and size in the buffer
    std::vector<blanked_cell> blanked_;
};

// Why the reading of a list stopped at a line of the file: a control character the list
// does not allow there (described as control_character_in describes it).
struct list_stop {
    long line = 0;
    std::string control_character;
};

// How many cells a record of a list holds: the heading line's count, or what the list's
// layout gives its lines. A line that holds such a count by itself reads as a record.
struct record_cells {
    int fewest = 0;
    int most = 0;
    bool holds(std::size_t n) const
    {
        return static_cast<int>(n) >= fewest && static_cast<int>(n) <= most;
    }
};

// The records of a TAB or ";" list, cut into cells by a quoted_cell_splitter. A record is
// a line of the file, or, where a quoted cell runs over a line end, that line and the
// following ones up to the one where the cell closes; lines are joined so only where the
// record they make has the list's own number of cells (record_cells), and none of the
// lines after the first reads as a record by itself. Anywhere else the open quote is a
// plain character of its cell and the line is read alone, so that no line of a list is
// swallowed by another. Until the list's count is known (a heading line is read before
// it), every line is read alone.
//
// Each line of the file is checked for control characters other than `allowed` before it
// is cut, and lines are counted as the file has them, so a record that spans lines 7 and
// 8 starts at line 7 and the next one at line 9. A copy reads on from where the original
// stands, on its own.
class list_record_reader {
public:
    list_record_reader(std::string_view bytes, char separator, std::string_view allowed);
    // The list's own number of cells, from here on.
    void set_record_cells(record_cells cells) { record_cells_ = cells; }
    // The cells of the next record, which hold until the next call; false at the end of
    // the file and when a line stops the reading (stopped() then tells why).
    bool next(std::vector<std::string_view>& cells);
    // The file's line the last record starts on, from 1.
    long line() const { return first_line_; }
    // How many lines of the file the last record took after its first one.
    long joined() const { return joined_; }
    const std::optional<list_stop>& stopped() const { return stopped_; }
    // The last record's cells that hold a blank in place of a tab or line break.
    const std::vector<quoted_cell_splitter::blanked_cell>& blanked() const { return splitter_.blanked(); }

private:
    // The next line of the file, checked; nothing at the end of the file or when the
    // line stops the reading.
    std::optional<std::string_view> next_line();
    // Goes on with the lines after one whose quoted cell is open at its end; true when
    // they close it into a record of the list's own number of cells.
    bool run_on(std::vector<std::string_view>& cells);

    list_line_reader lines_;
    char separator_;
    std::string_view allowed_;
    record_cells record_cells_;
    quoted_cell_splitter splitter_;
    quoted_cell_splitter alone_;  // reads a line by itself, to see whether it is a record
    std::vector<std::string_view> alone_cells_;
    std::string held_;  // a line whose open cell may run on, kept to be read alone
    long line_ = 0;  // the lines read so far
    long first_line_ = 0;
    long joined_ = 0;
    std::optional<list_stop> stopped_;
};

// The cell at a 1-based position, or nothing when the line does not reach it.
template <class Cell>
std::optional<Cell> cell_at(const std::vector<Cell>& cells, int position)
{
    if (position < 1 || position > static_cast<int>(cells.size()))
        return std::nullopt;
    return cells[static_cast<std::size_t>(position - 1)];
}

// A membership number read from a cell: the whole number the text begins with (blanks
// skipped, a sign and any decimals dropped), exactly. Nothing when it has more digits
// than a membership number field holds (8, leading zeros not counted).
inline constexpr int membership_digits = 8;
std::optional<std::int64_t> membership_number(std::string_view cell);

// A rating read from a cell: the number the text begins with (0 when none), rounded to a
// whole number. Nothing when the table's 16-bit field cannot hold it.
std::optional<int> rating_number(std::string_view cell);

// The order in which a list writes the day and the month of its dates.
enum class date_order { month_first, day_first };

// The day a date cell names in a list of that order: month first as
// text::parse_date_lenient reads it, or the same with the day first. Nothing for a cell
// that is no date.
std::optional<text::date> date_in_cell(std::string_view cell, date_order order);

// Whether a date cell of a list reads as a date in the list's order: a blank cell, "LIFE"
// (any case) and a date (date_in_cell) do; "13/45/1990" does not, nor does "31/12/2027"
// in a month-first list.
bool cell_reads_as_date(std::string_view cell, date_order order = date_order::month_first);

// Finds the order of a list's dates from its date cells, seen one at a time: day first
// when some cell reads as a date only with the day first (its first part above 12) and no
// cell reads as one only with the month first (its second part above 12); month first,
// the program's own order, otherwise.
class date_order_finder {
public:
    void see(std::string_view cell, long line);
    // True once a cell has shown the month first: no later cell can change the order.
    bool settled() const { return month_first_seen_; }
    date_order order() const;
    // The first cell that showed the day first, and its line (for the closing message).
    const std::string& day_first_cell() const { return day_first_cell_; }
    long day_first_line() const { return day_first_line_; }

private:
    bool month_first_seen_ = false;
    long day_first_line_ = 0;
    std::string day_first_cell_;
};

// The player lines of a QELM player file: its bytes from the line after the heading line,
// each line without its ending (CR LF, CR or LF) and with every form feed removed, decoded
// as list_lines decodes. A file without a line after its heading gives none.
//
// A value typed on two lines reaches the file as a quoted value holding a line break: its
// line ends with a quote left open (an odd count of quotes), and the next line that holds
// a quote closes it (an odd count again). Those lines are one player's, joined by an LF
// (qelm_line_break) that the cells later hold as a blank. A line whose open quote the next
// line with a quote does not close (a stray quote, with a player of his own on that next
// line), or no later line closes, stays a line of its own.
struct qelm_line {
    std::string text;
    long line = 0;  // the file's line it starts on, from 1 (the heading is line 1)
    bool operator==(const qelm_line&) const = default;
};
inline constexpr char qelm_line_break = '\n';
std::vector<qelm_line> qelm_line_reader(std::string_view bytes);

// The ten cells of a QELM line: quoted values separated by commas rewritten into cells
// separated by backslashes (stages A, B and C of the file's reading), each empty cell a
// single blank. `present`, when given, receives how many of the cells the line itself
// holds (the others are the blanks that fill it up to ten).
std::vector<std::string> qelm_cell_split(std::string_view line, int* present = nullptr);

}  // namespace exchange
