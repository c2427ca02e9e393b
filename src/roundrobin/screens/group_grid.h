#pragma once
// The group grid of the groups screens, individual and team alike: one column a group
// (green and white in turn), a header row of "Group" cells, one row a place, byes white
// on red; and the exchange of two of its places, on the table and on the grid at once.
#include "platform/ui/grid.h"
#include "roundrobin/draw_tables.h"

#include <vector>

// The background of group column `col`: green for groups 1, 3, 5, ..., white otherwise.
ui::colour_number group_column_colour(int col);

// Clears the grid and lays it out for `groups` columns of `largest_size` places: header
// texts and colours, every column 2500 twips wide, rows at least `row_height_min` high.
void lay_out_group_grid(ui::grid& g, int largest_size, int groups, int row_height_min);

// Writes each place's text into its cell (row position + 1, column group - 1); a bye's
// cell white on red. Places outside the grid are passed over.
void fill_group_places(ui::grid& g, const std::vector<shown_place>& places);

// A place cell: below the header row, inside the grid, and not empty.
bool is_group_place_cell(const ui::grid& g, int row, int col);

// Colours a cell after its text changed: red when it shows a bye (its first line is
// "0000  Bye"), otherwise its column's colour with black text.
void colour_group_cell(ui::grid& g, int row, int col);

// Exchanges the marked place and the place at (row, col) of the event's groups: asks
// "Swap Player ... with ...?", exchanges the two rows (nothing when either place has no
// row), the two cells' texts and their colours, and confirms "Players Swapped.". Both
// must be place cells (else nothing happens). True when the places were exchanged.
bool swap_group_places(ui::grid& g, int eventnum, int mark_row, int mark_col, int row, int col);
