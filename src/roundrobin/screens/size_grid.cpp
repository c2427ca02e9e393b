/*
 * Builds a table of group counts by largest group size; the layout has to run before the fill,
 * which writes count cells only and relies on the rows, columns and headings being there.
 */
#include "roundrobin/screens/size_grid.h"

#include "platform/text/text.h"
#include "roundrobin/group_sizes.h"

#include <string>

namespace {

constexpr int size_rows = largest_group_size - smallest_group_size + 1;  // rows 1 to 8

std::string with_blank(int n) { return " " + std::to_string(n); }

}  // namespace

void lay_out_size_grid(ui::grid& g, std::string_view size_word, std::string_view largest_word)
{
    g.clear();
    g.set_rows(size_rows + 1);
    g.set_cols(largest_group_size);
    g.set_fixed_rows(0);
    g.set_fixed_cols(0);
    g.set_row_height_min(400);
    g.set_col_width(0, 1000);
    for (int r = 0; r <= size_rows; ++r)
        for (int c = 0; c < largest_group_size; ++c) g.set_cell_alignment(r, c, ui::cell_alignment::centre_centre);
    for (int c = 1; c < largest_group_size; ++c)
        g.set_text_matrix(0, c, text::pad_left(std::to_string(c + 1), 2) + std::string(size_word));
    for (int r = 1; r <= size_rows; ++r) g.set_text_matrix(r, 0, with_blank(r + 2) + std::string(largest_word));
}

void fill_size_grid(ui::grid& g, int entrants)
{
    for (int m = smallest_group_size; m <= largest_group_size; ++m) {
        // For m = 4 this is row 2: full groups go in column 3, headed 4, and short ones in column
        // 2, headed 3.
        const int r = m - 2;
        // Both cells are emptied before the check, so counts from an earlier fill don't linger
        // when the size is unusable or has no short groups.
        g.set_text_matrix(r, m - 1, "");
        g.set_text_matrix(r, m - 2, "");
        if (!group_size_usable(entrants, m)) continue;
        const group_counts c = count_groups(entrants, m);
        g.set_text_matrix(r, m - 1, with_blank(c.full));
        if (c.short_groups > 0) g.set_text_matrix(r, m - 2, with_blank(c.short_groups));
    }
}
