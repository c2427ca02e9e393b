#pragma once
// The groups of a drawn event as the groups screens show them, individual and team
// alike, on a plain sheet: one column a group (green and white in turn), a header row of
// "Group" cells, one row a place (row position + 1), byes white on red. The screens show
// this sheet in their grid; the edits, the keys and the printouts read it back from there.
#include "platform/sheet/sheet.h"
#include "roundrobin/draw_tables.h"

#include <string>
#include <vector>

// The background of group column `col`: green for groups 1, 3, 5, ..., white otherwise.
ui::colour_number group_column_colour(int col);

// Lays `s` out afresh for the groups: every text and format cleared, `groups.groups`
// columns 2500 twips wide, `groups.largest_size` + 1 rows at least `row_height_min` high,
// no headings; the header texts, the column colours, and each place's text in its cell (a
// place outside the sheet is passed over). The current cell stays where it was when the
// new shape still has it.
void show_groups_on_sheet(ui::sheet& s, const shown_groups& groups, int row_height_min);

// The group whose header cell (row, col) is: 0 for any other cell.
int header_group(const ui::sheet& s, int row, int col);

// A place cell: below the header row, inside the sheet, and not empty.
bool is_group_place_cell(const ui::sheet& s, int row, int col);

// Colours a cell after its text changed: red when it shows a bye (its first line is
// "0000  Bye"), its text colour kept; otherwise its column's colour with black text.
void colour_group_cell(ui::sheet& s, int row, int col);

// A place made a bye: the bye text on red, the text colour kept.
void show_bye_in_cell(ui::sheet& s, int row, int col);
// A place given an entrant: his text in black on the column's colour.
void show_entrant_in_cell(ui::sheet& s, int row, int col, const std::string& text);
// Two places exchanged: each cell takes the other's text, then (row, col) and the
// marked cell are coloured for what they now show.
void exchange_group_cells(ui::sheet& s, int mark_row, int mark_col, int row, int col);

// The texts of places 1 to `size` of a group (column group - 1, rows 1 to size; empty
// beyond the sheet).
std::vector<std::string> group_column_texts(const ui::sheet& s, int group, int size);
