#pragma once
// A sheet: the rows and columns of text cells that a grid shows, as a plain value.
//
// A sheet has a shape (rows and columns), fixed rows and columns (the first
// fixed_rows() rows and fixed_cols() columns are headings), a text per cell (several
// lines separated by line feeds), a format per cell (back colour, text colour,
// alignment, font size), column widths and row heights in twips (15 twips to a
// pixel), and a current cell. It needs no window: rules fill and read sheets, and
// printouts and saves take one by const reference, so they are tested without a
// QApplication.
//
// A screen and a rule share a sheet like this:
//
//     // a rule (no widgets): what the group's grid holds
//     ui::sheet group_sheet(const group& g)
//     {
//         ui::sheet s(g.size() + 1, g.size() + 1);   // one heading row and column
//         for (int r = 1; r < s.rows(); ++r) s.set(r, 0, g.player(r).name);
//         ...
//         return s;
//     }
//     void print_match_sheet(const ui::sheet& s, print::document& doc);  // reads s.cell(r, c)
//
//     // the screen: shows the rule's sheet, edits through the grid, prints what it shows
//     grid_->set_sheet(group_sheet(g));
//     grid_->set(r, c, "11-7");                  // or grid_->edit([&](ui::sheet& s) { ... });
//     print_match_sheet(grid_->sheet(), doc);
//
// A cell outside the sheet throws std::out_of_range; a negative count of rows or
// columns throws std::invalid_argument. A new sheet has 2 rows and 2 columns, one of
// each fixed, and cell (1, 1) current.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Colours as the screens write them: red + 256 x green + 65536 x blue
// (0x0000FF red, 0x00FF00 green, 0x8080FF light red). A number with the top bit set
// names a colour of the desktop scheme by its index instead.
using colour_number = std::uint32_t;

constexpr colour_number rgb(int red, int green, int blue)
{
    return static_cast<colour_number>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The plain colours the screens paint cells and controls with.
inline constexpr colour_number black = rgb(0, 0, 0);
inline constexpr colour_number white = rgb(255, 255, 255);
inline constexpr colour_number red = rgb(255, 0, 0);
inline constexpr colour_number bright_green = rgb(0, 255, 0);
inline constexpr colour_number blue = rgb(0, 0, 255);
inline constexpr colour_number yellow = rgb(255, 255, 0);

inline constexpr colour_number button_face = 0x8000000F;        // face of buttons, headings
inline constexpr colour_number window_background = 0x80000005;  // background of a window
inline constexpr colour_number window_text = 0x80000008;        // text in a window
inline constexpr colour_number button_text = 0x80000012;        // text on buttons, headings
inline constexpr colour_number closed_face = 0x80000004;        // face of a box that takes no typing
inline constexpr colour_number closed_text = 0x80000011;        // text of a box that takes no typing

// Where a cell's text stands. The numbers are those the screens use
// (4 = centred both ways). `general` puts a number on the right and any other
// text on the left, both centred vertically.
enum class cell_alignment : int {
    left_top = 0,
    left_centre = 1,
    left_bottom = 2,
    centre_top = 3,
    centre_centre = 4,
    centre_bottom = 5,
    right_top = 6,
    right_centre = 7,
    right_bottom = 8,
    general = 9,
};

// True for a text that `general` alignment puts on the right: blanks, an optional
// sign, digits with at most one decimal point, blanks.
bool reads_as_number(std::string_view text);

class sheet {
public:
    sheet();
    // rows x cols with the given headings; cell (fixed_rows, fixed_cols) current where
    // the sheet has it, else the nearest cell.
    sheet(int rows, int cols, int fixed_rows = 1, int fixed_cols = 1);

    // ---- Shape ---------------------------------------------------------------
    // Growing keeps every text and format; shrinking drops the cells cut off.
    // The fixed counts are cut to the shape; the current cell stays inside it.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void set_rows(int rows) { resize(rows, cols_); }
    void set_cols(int cols) { resize(rows_, cols); }
    void resize(int rows, int cols);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    // A count above the shape throws std::out_of_range. A current cell now inside the
    // headings moves below them (or to their right) where the sheet has such a cell.
    void set_fixed_rows(int count);
    void set_fixed_cols(int count);
    bool is_fixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }
    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    // ---- Texts -----------------------------------------------------------------
    const std::string& cell(int row, int col) const;
    void set(int row, int col, std::string_view text);

    // ---- Formats of one cell ---------------------------------------------------
    // A cell not given a colour has the sheet's: button_face / button_text on
    // headings, window_background / window_text elsewhere. A closed cell has
    // closed_face / closed_text whatever colours it was given.
    colour_number back_colour(int row, int col) const;
    void set_back_colour(int row, int col, colour_number colour);
    colour_number fore_colour(int row, int col) const;
    void set_fore_colour(int row, int col, colour_number colour);
    cell_alignment alignment(int row, int col) const;  // general when not set
    void set_alignment(int row, int col, cell_alignment alignment);
    // Points; default_font_size when not set. A size of 0 or less unsets it.
    double font_size(int row, int col) const;
    void set_font_size(int row, int col, double points);
    // A closed cell takes no typing (such as a game a match cannot have): a grid shows it
    // closed and hands no key typed there to its screen, and code may still write it.
    // Closing is a format of the cell: clear() opens every cell again.
    bool closed(int row, int col) const;
    void set_closed(int row, int col, bool closed);

    // clear: every text and every cell format; shape, sizes and the current cell stay.
    void clear();
    void clear_texts();

    // ---- Sizes, in twips -----------------------------------------------------
    // A width or height below 0 returns the column or row to the default size.
    int col_width(int col) const;
    void set_col_width(int col, int twips);
    int row_height(int row) const;  // as laid out: at least row_height_min()
    void set_row_height(int row, int twips);
    int row_height_min() const { return row_height_min_; }
    void set_row_height_min(int twips);  // below 0 counts as 0
    // With word wrap a line too long for its cell continues on the next line;
    // without it the line is cut at the cell's edge. Line feeds always break lines.
    bool word_wrap() const { return word_wrap_; }
    void set_word_wrap(bool on) { word_wrap_ = on; }

    static constexpr int default_col_width = 960;
    static constexpr int default_row_height = 240;
    static constexpr double default_font_size = 8.25;

    // ---- The current cell ------------------------------------------------------
    int row() const { return row_; }
    int col() const { return col_; }
    // Making another cell current selects its text.
    void set_current(int row, int col);  // std::out_of_range outside the sheet
    const std::string& current_text() const { return cell(row_, col_); }
    // The current cell's text is selected when the cell has just been entered (made
    // current, or chosen again by Enter, a click, a double click or Ctrl+A): the next
    // character typed replaces it, as in a spreadsheet. Typing into it ends the selection.
    bool selected() const { return selected_; }
    void set_selected(bool on) { selected_ = on; }

    // Two sheets are equal when they hold the same cells, formats, sizes and current
    // cell; how the current cell is being typed into is no part of what a sheet holds.
    bool operator==(const sheet& other) const;

private:
    struct format {
        std::string text;
        colour_number back = unset_colour;
        colour_number fore = unset_colour;
        float font_size = 0;
        std::int8_t alignment = -1;
        bool closed = false;
        bool operator==(const format&) const = default;
    };
    static constexpr colour_number unset_colour = 0xFFFFFFFF;

    void check(int row, int col) const;
    format& at(int row, int col) { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    const format& at(int row, int col) const { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }

    int rows_ = 0;
    int cols_ = 0;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int row_height_min_ = 0;
    bool word_wrap_ = false;
    bool selected_ = true;
    std::vector<format> cells_;
    std::vector<int> col_widths_;   // twips; -1 = default
    std::vector<int> row_heights_;  // twips; -1 = default
};

// ---- Typing into the current cell ----------------------------------------------------
// The keys a grid hands its screen besides the characters typed.
inline constexpr int key_backspace = 8;
inline constexpr int key_enter = 13;
inline constexpr int key_escape = 27;
inline constexpr int key_delete = 127;

// What the current cell's text becomes for a key, as in a spreadsheet box: a character
// replaces a selected text or is added at its end; Backspace removes a selected text
// or the last character; Delete and Escape empty the cell. Any other key (Enter, a
// control character) leaves the text as it is. The sheet is not changed: the screen's
// rule checks the text first, then writes it with set_typed.
std::string typed_text(const sheet& s, int key);
// True for a key that types into a cell, one typed_text acts on: a character (not a
// control character), Backspace, Delete or Escape.
bool typing_key(int key);
// Writes `text` to the current cell and ends its selection, so that the next character
// typed is added to it.
void set_typed(sheet& s, std::string_view text);

}  // namespace ui
