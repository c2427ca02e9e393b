/*
 * Lays the groups out as columns of a grid, writes the places into its cells and exchanges two of
 * them in the table and on the screen. Row 0 holds the headers, so position p of group g stands at
 * row p + 1, column g - 1, and filling and swapping both rest on this mapping. The layout has to
 * come first: it clears the grid and sets the bounds the other functions check against.
 */
#include "roundrobin/screens/group_grid.h"

#include "platform/ui/dialogs.h"
#include "roundrobin/draw_rules.h"

namespace {

constexpr ui::colour_number green = ui::rgb(0, 255, 0);
constexpr ui::colour_number white = ui::rgb(255, 255, 255);
constexpr ui::colour_number red = ui::rgb(255, 0, 0);
constexpr ui::colour_number black = ui::rgb(0, 0, 0);

}  // namespace

ui::colour_number group_column_colour(int col) { return col % 2 == 0 ? green : white; }

void lay_out_group_grid(ui::grid& g, int largest_size, int groups, int row_height_min)
{
    g.clear();
    g.set_rows(largest_size + 1);
    g.set_cols(groups);
    g.set_fixed_rows(0);
    g.set_fixed_cols(0);
    g.set_row_height_min(row_height_min);
    for (int c = 0; c < groups; ++c) g.set_col_width(c, 2500);
    for (int r = 0; r <= largest_size; ++r)
        for (int c = 0; c < groups; ++c) {
            g.set_cell_back_color(r, c, group_column_colour(c));
            if (r == 0) {
                g.set_cell_alignment(r, c, ui::cell_alignment::centre_centre);
                g.set_text_matrix(r, c, group_header_text(c + 1));
            } else {
                g.set_cell_alignment(r, c, ui::cell_alignment::left_centre);
            }
        }
}

void fill_group_places(ui::grid& g, const std::vector<shown_place>& places)
{
    for (const shown_place& p : places) {
        const int r = p.position + 1, c = p.group - 1;
        // After a layout for 4 places and 3 groups, positions 0 to 3 of groups 1 to 3 have a cell.
        if (r < 1 || r >= g.rows() || c < 0 || c >= g.cols()) continue;
        g.set_text_matrix(r, c, p.text);
        if (p.bye) {
            g.set_cell_fore_color(r, c, white);
            g.set_cell_back_color(r, c, red);
        }
    }
}

bool is_group_place_cell(const ui::grid& g, int row, int col)
{
    // The bounds are tested before the text, so a row or column outside the grid never reaches
    // text_matrix.
    return row > 0 && row < g.rows() && col >= 0 && col < g.cols() && !g.text_matrix(row, col).empty();
}

void colour_group_cell(ui::grid& g, int row, int col)
{
    // The colour follows from the text in the cell, so a new text must be written before this is
    // called.
    if (is_bye_cell(g.text_matrix(row, col))) {
        g.set_cell_back_color(row, col, red);
    } else {
        g.set_cell_back_color(row, col, group_column_colour(col));
        g.set_cell_fore_color(row, col, black);
    }
}

bool swap_group_places(ui::grid& g, int eventnum, int mark_row, int mark_col, int row, int col)
{
    if (!is_group_place_cell(g, mark_row, mark_col) || !is_group_place_cell(g, row, col)) return false;
    const std::string marked_text = g.text_matrix(mark_row, mark_col);
    const std::string key_text = g.text_matrix(row, col);
    if (ui::msgbox(swap_question(marked_text, key_text), ui::buttons::yes_no) != ui::answer::yes) return false;
    // The table goes first: when the exchange is refused there, the grid keeps its old texts. Row
    // 3 of column 0 is passed as group 1, position 2.
    if (!swap_group_slots(eventnum, {mark_col + 1, mark_row - 1}, {col + 1, row - 1})) return false;
    g.set_text_matrix(mark_row, mark_col, key_text);
    g.set_text_matrix(row, col, marked_text);
    colour_group_cell(g, row, col);
    colour_group_cell(g, mark_row, mark_col);
    ui::msgbox("Players Swapped.");
    return true;
}
