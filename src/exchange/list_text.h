#pragma once
// Player lists as text: decoding a list file, cutting it into lines and lines into cells,
// and reading the membership number and rating a cell holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The first control character (code below 32, or 127) of a line that is not one of
// `allowed`, described for a message ("a NUL character at position 4"); nothing when the
// line holds none.
std::optional<std::string> control_character_in(std::string_view line, std::string_view allowed);

// A line cut at every `separator`: the text before the first one is cell 1, and so on;
// the text after the last one (the whole line when there is none) is the last cell. No
// cell is trimmed.
std::vector<std::string> split_cells(std::string_view line, char separator);

// The cell at a 1-based position, or nothing when the line does not reach it.
std::optional<std::string> cell_at(const std::vector<std::string>& cells, int position);

// A membership number read from a cell: the whole number the text begins with (blanks
// skipped, a sign and any decimals dropped), exactly. Nothing when it has more digits
// than a membership number field holds (8, leading zeros not counted).
inline constexpr int membership_digits = 8;
std::optional<std::int64_t> membership_number(std::string_view cell);

// A rating read from a cell: the number the text begins with (0 when none), rounded to a
// whole number. Nothing when the table's 16-bit field cannot hold it.
std::optional<int> rating_number(std::string_view cell);

// Whether a date cell of a list reads as a date: a blank cell, "LIFE" (any case) and a
// month/day/year date (text::parse_date_lenient) do; "13/45/1990" and "31/12/2027" do not.
bool cell_reads_as_date(std::string_view cell);

// The lines of a QELM player file: its bytes from the line after the heading line, each
// line without its ending (CR LF, CR or LF) and with every form feed removed, decoded as
// list_lines decodes. A file without a line after its heading gives none.
std::vector<std::string> qelm_line_reader(std::string_view bytes);

// The ten cells of a QELM line: quoted values separated by commas rewritten into cells
// separated by backslashes (stages A, B and C of the file's reading), each empty cell a
// single blank. `present`, when given, receives how many of the cells the line itself
// holds (the others are the blanks that fill it up to ten).
std::vector<std::string> qelm_cell_split(std::string_view line, int* present = nullptr);

}  // namespace exchange
