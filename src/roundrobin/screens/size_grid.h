#pragma once
// The group-size grid of the draw screens, individual and team alike: row r (1 to 8) for
// the largest group size r + 2, column c (1 to 9) for groups of c + 1; for each usable
// largest size m its full groups in column m - 1 and its short groups in column m - 2.
#include "platform/ui/grid.h"

#include <string_view>

// Clears the grid and lays it out, 9 rows by 10 columns, every cell centred: column
// headings the size in two characters and `size_word` (" man", " team"), row headings
// the largest size with a leading blank and `largest_word` (" max", " grp max").
void lay_out_size_grid(ui::grid& g, std::string_view size_word, std::string_view largest_word);

// Writes the counts of every usable largest size for `entrants` (a count with one
// leading blank; an unusable size's cells empty).
void fill_size_grid(ui::grid& g, int entrants);
