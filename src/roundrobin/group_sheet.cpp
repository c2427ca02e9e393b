/*
 * Draws the groups onto a sheet and reads them back from its cells. Row 0 holds the headers,
 * column c holds group c + 1, and the functions here share that mapping. No separate model is
 * kept: the text in a cell is the state, and after an exchange the colours are worked out again
 * from it.
 */
#include "roundrobin/group_sheet.h"

#include "roundrobin/draw_rules.h"

ui::colour_number group_column_colour(int col) { return col % 2 == 0 ? ui::bright_green : ui::white; }

void show_groups_on_sheet(ui::sheet& s, const shown_groups& groups, int row_height_min)
{
    const int rows = groups.largest_size + 1, cols = groups.groups;
    s.clear();
    s.set_fixed_rows(0);
    s.set_fixed_cols(0);
    s.resize(rows, cols);
    s.set_row_height_min(row_height_min);
    for (int c = 0; c < cols; ++c) s.set_col_width(c, 2500);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            s.set_back_colour(r, c, group_column_colour(c));
            if (r == 0) {
                s.set_alignment(r, c, ui::cell_alignment::centre_centre);
                s.set(r, c, group_header_text(c + 1));
            } else {
                s.set_alignment(r, c, ui::cell_alignment::left_centre);
            }
        }
    // Position 0 of group 2 goes to row 1, column 1. A negative position is passed over, so no
    // place can overwrite a header.
    for (const shown_place& p : groups.places) {
        const int r = p.position + 1, c = p.group - 1;
        if (r < 1 || !s.contains(r, c)) continue;
        s.set(r, c, p.text);
        if (p.bye) {
            s.set_fore_colour(r, c, ui::white);
            s.set_back_colour(r, c, ui::red);
        }
    }
}

int header_group(const ui::sheet& s, int row, int col)
{
    return row == 0 && s.contains(row, col) ? group_of_header(s.cell(row, col)) : 0;
}

// A bye counts as a place here, since its cell holds text.
bool is_group_place_cell(const ui::sheet& s, int row, int col)
{
    return row > 0 && s.contains(row, col) && !s.cell(row, col).empty();
}

void colour_group_cell(ui::sheet& s, int row, int col)
{
    if (is_bye_cell(s.cell(row, col))) {
        s.set_back_colour(row, col, ui::red);
    } else {
        s.set_back_colour(row, col, group_column_colour(col));
        s.set_fore_colour(row, col, ui::black);
    }
}

void show_bye_in_cell(ui::sheet& s, int row, int col)
{
    s.set(row, col, bye_cell_text());
    s.set_back_colour(row, col, ui::red);
}

void show_entrant_in_cell(ui::sheet& s, int row, int col, const std::string& text)
{
    s.set(row, col, text);
    s.set_back_colour(row, col, group_column_colour(col));
    s.set_fore_colour(row, col, ui::black);
}

// The marked text is saved first because the first set overwrites it. Colouring waits until both
// texts are in place, as colour_group_cell judges a cell by its text.
void exchange_group_cells(ui::sheet& s, int mark_row, int mark_col, int row, int col)
{
    const std::string marked_text = s.cell(mark_row, mark_col);
    s.set(mark_row, mark_col, s.cell(row, col));
    s.set(row, col, marked_text);
    colour_group_cell(s, row, col);
    colour_group_cell(s, mark_row, mark_col);
}

// Place p ends up at index p - 1. A cell missing from the sheet adds an empty string, so the later
// places keep their index.
std::vector<std::string> group_column_texts(const ui::sheet& s, int group, int size)
{
    std::vector<std::string> texts;
    for (int p = 1; p <= size; ++p) texts.push_back(s.contains(p, group - 1) ? s.cell(p, group - 1) : std::string());
    return texts;
}
