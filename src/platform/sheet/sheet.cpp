/*
 * Keeps a grid of texts and formats in one array, row by row, with column widths, row heights, a
 * fixed area and a current cell beside it. Formats and sizes that were not set are stored as
 * markers and replaced by defaults when they are read. For typing, typed_text() works out the new
 * text of the current cell without changing the sheet, and set_typed() stores it; the selected
 * flag they share decides whether a key replaces the text or adds to it.
 */
#include "platform/sheet/sheet.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

// Takes blanks around the number, one sign and one decimal point, and needs at least one digit: "
// -1.5 " passes, while "", ".", "1.2.3", "1,000" and "1e5" do not.
bool reads_as_number(std::string_view s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9') digits = true;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    while (i < n && s[i] == ' ') ++i;
    return digits && i == n;
}

sheet::sheet() : sheet(2, 2, 1, 1) {}

sheet::sheet(int rows, int cols, int fixed_rows, int fixed_cols)
{
    // The size comes first because the fixed counts are checked against it. The current cell then
    // starts at the first cell that is not fixed, or in the last row or column when all are fixed.
    resize(rows, cols);
    set_fixed_rows(fixed_rows);
    set_fixed_cols(fixed_cols);
    row_ = std::min(fixed_rows_, std::max(rows_ - 1, 0));
    col_ = std::min(fixed_cols_, std::max(cols_ - 1, 0));
}

// ---- Shape ------------------------------------------------------------------------

void sheet::resize(int rows, int cols)
{
    if (rows < 0 || cols < 0) throw std::invalid_argument("sheet: a negative number of rows or columns");
    if (rows == rows_ && cols == cols_) return;
    // A new number of columns changes where cells lie, so they are moved one by one: with 2
    // columns the cell at row 1, column 0 has index 2, with 3 columns index 3. The old array and
    // counts stay in place until the loop is done, since at() still reads from them.
    std::vector<format> cells(static_cast<std::size_t>(rows) * cols);
    const int keep_rows = std::min(rows, rows_), keep_cols = std::min(cols, cols_);
    for (int r = 0; r < keep_rows; ++r)
        for (int c = 0; c < keep_cols; ++c)
            cells[static_cast<std::size_t>(r) * cols + c] = std::move(at(r, c));
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    // Rows and columns that remain keep their sizes; added ones get -1, which stands for the
    // default size.
    col_widths_.resize(cols, -1);
    row_heights_.resize(rows, -1);
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

void sheet::set_fixed_rows(int count)
{
    if (count < 0 || count > rows_)
        throw std::out_of_range("sheet: " + std::to_string(count) + " fixed rows in a sheet of " +
                                std::to_string(rows_) + " rows");
    fixed_rows_ = count;
    // The current cell is pushed out of the fixed rows only if some row is left outside them.
    // Lowering the count later does not move it back.
    if (row_ < fixed_rows_ && fixed_rows_ < rows_) row_ = fixed_rows_;
}

void sheet::set_fixed_cols(int count)
{
    if (count < 0 || count > cols_)
        throw std::out_of_range("sheet: " + std::to_string(count) + " fixed columns in a sheet of " +
                                std::to_string(cols_) + " columns");
    fixed_cols_ = count;
    if (col_ < fixed_cols_ && fixed_cols_ < cols_) col_ = fixed_cols_;
}

// ---- Texts and formats ----------------------------------------------------------------

void sheet::check(int row, int col) const
{
    if (!contains(row, col))
        throw std::out_of_range("sheet: no cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " in " + std::to_string(rows_) + " rows and " + std::to_string(cols_) + " columns");
}

const std::string& sheet::cell(int row, int col) const
{
    check(row, col);
    return at(row, col).text;
}

void sheet::set(int row, int col, std::string_view text)
{
    check(row, col);
    at(row, col).text.assign(text);
}

colour_number sheet::back_colour(int row, int col) const
{
    check(row, col);
    // A closed cell shows the closed colours whatever was set for it; its own colour stays stored
    // and shows again once it is reopened. Without an own colour the answer depends on whether the
    // cell is fixed now, so it follows later changes of the fixed area.
    if (at(row, col).closed) return closed_face;
    const colour_number c = at(row, col).back;
    if (c != unset_colour) return c;
    return is_fixed(row, col) ? button_face : window_background;
}

void sheet::set_back_colour(int row, int col, colour_number colour)
{
    check(row, col);
    at(row, col).back = colour;
}

colour_number sheet::fore_colour(int row, int col) const
{
    check(row, col);
    if (at(row, col).closed) return closed_text;
    const colour_number c = at(row, col).fore;
    if (c != unset_colour) return c;
    return is_fixed(row, col) ? button_text : window_text;
}

void sheet::set_fore_colour(int row, int col, colour_number colour)
{
    check(row, col);
    at(row, col).fore = colour;
}

cell_alignment sheet::alignment(int row, int col) const
{
    check(row, col);
    const int a = at(row, col).alignment;
    return a < 0 ? cell_alignment::general : static_cast<cell_alignment>(a);
}

void sheet::set_alignment(int row, int col, cell_alignment alignment)
{
    check(row, col);
    const int a = static_cast<int>(alignment);
    if (a < 0 || a > static_cast<int>(cell_alignment::general))
        throw std::invalid_argument("sheet: no cell alignment " + std::to_string(a));
    at(row, col).alignment = static_cast<std::int8_t>(a);
}

double sheet::font_size(int row, int col) const
{
    check(row, col);
    // Zero stands for the default size, so setting zero or less takes a cell back to it.
    const float size = at(row, col).font_size;
    return size > 0 ? size : default_font_size;
}

void sheet::set_font_size(int row, int col, double points)
{
    check(row, col);
    at(row, col).font_size = points > 0 ? static_cast<float>(points) : 0.0f;
}

bool sheet::closed(int row, int col) const
{
    check(row, col);
    return at(row, col).closed;
}

void sheet::set_closed(int row, int col, bool closed)
{
    check(row, col);
    at(row, col).closed = closed;
}

void sheet::clear()
{
    // Formats and closed marks go along with the texts; the sheet's shape, its row and column
    // sizes and the current cell stay.
    for (format& c : cells_) c = format{};
}

void sheet::clear_texts()
{
    for (format& c : cells_) c.text.clear();
}

// ---- Sizes --------------------------------------------------------------------------

int sheet::col_width(int col) const
{
    if (col < 0 || col >= cols_) throw std::out_of_range("sheet: no column " + std::to_string(col));
    return col_widths_[col] < 0 ? default_col_width : col_widths_[col];
}

void sheet::set_col_width(int col, int twips)
{
    if (col < 0 || col >= cols_) throw std::out_of_range("sheet: no column " + std::to_string(col));
    // Any negative width goes back to the default and is stored as -1, so that sheets compare
    // equal whichever negative number was given. Zero is kept as a real width.
    col_widths_[col] = twips < 0 ? -1 : twips;
}

int sheet::row_height(int row) const
{
    if (row < 0 || row >= rows_) throw std::out_of_range("sheet: no row " + std::to_string(row));
    const int own = row_heights_[row] < 0 ? default_row_height : row_heights_[row];
    // The minimum is applied on reading and leaves the stored height alone: a row of 200 reads 300
    // under a minimum of 300, and 200 again when the minimum is lowered to 0.
    return std::max(own, row_height_min_);
}

void sheet::set_row_height(int row, int twips)
{
    if (row < 0 || row >= rows_) throw std::out_of_range("sheet: no row " + std::to_string(row));
    row_heights_[row] = twips < 0 ? -1 : twips;
}

void sheet::set_row_height_min(int twips) { row_height_min_ = std::max(twips, 0); }

// ---- The current cell -----------------------------------------------------------------

void sheet::set_current(int row, int col)
{
    check(row, col);
    // Only a real move selects the text; naming the current cell again leaves typing in progress
    // as it is.
    if (row != row_ || col != col_) selected_ = true;
    row_ = row;
    col_ = col;
}

bool sheet::operator==(const sheet& o) const
{
    // The selected flag is not compared. A width set to the same value as the default still
    // differs from one never set, because the stored values are compared.
    return rows_ == o.rows_ && cols_ == o.cols_ && fixed_rows_ == o.fixed_rows_ && fixed_cols_ == o.fixed_cols_ &&
           row_ == o.row_ && col_ == o.col_ && row_height_min_ == o.row_height_min_ && word_wrap_ == o.word_wrap_ &&
           cells_ == o.cells_ && col_widths_ == o.col_widths_ && row_heights_ == o.row_heights_;
}

// ---- Typing into the current cell ------------------------------------------------------

std::string typed_text(const sheet& s, int key)
{
    const std::string& now = s.current_text();
    switch (key) {
    case key_delete:
    case key_escape: return {};
    case key_backspace: {
        if (s.selected() || now.empty()) return {};
        std::string out = now;
        // A character of several bytes goes whole.
        std::size_t end = out.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80) --end;
        // The loop has stepped back over UTF-8 continuation bytes (binary 10xxxxxx) to the first
        // byte of the last character: for "é", bytes C3 A9, it stops at C3 and both are erased.
        out.erase(end);
        return out;
    }
    default: break;
    }
    if (!typing_key(key)) return now;
    std::string typed;
    text::append_utf8(typed, static_cast<char32_t>(key));
    // With "abc" in the cell, the key x gives "x" while the text is selected and "abcx" after
    // typing has begun.
    return s.selected() ? typed : now + typed;
}

bool typing_key(int key)
{
    if (key == key_backspace || key == key_delete || key == key_escape) return true;
    // Control characters, below 32 and from 127 to 159, are refused; the upper limit is the last
    // Unicode code point.
    return key >= 32 && !(key >= 127 && key < 160) && key <= 0x10FFFF;
}

void set_typed(sheet& s, std::string_view text)
{
    s.set(s.row(), s.col(), text);
    // Ends the selection so that the next key adds to this text; otherwise typing 1 and then 2
    // would leave "2" instead of "12".
    s.set_selected(false);
}

}  // namespace ui
