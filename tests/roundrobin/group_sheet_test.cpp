// The groups of a drawn event on a plain sheet: how they are laid out and filled, which
// cells the keys act on, and what the edits leave in the cells.
#include "roundrobin/draw_rules.h"
#include "roundrobin/group_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr ui::colour_number green = ui::rgb(0, 255, 0);
constexpr ui::colour_number white = ui::rgb(255, 255, 255);
constexpr ui::colour_number red = ui::rgb(255, 0, 0);
constexpr ui::colour_number black = ui::rgb(0, 0, 0);

// Two groups of at most three: group 1 holds A, B and a bye at C; group 2 holds A and
// an empty place at B (a hidden player), nothing at C; one place lies beyond the sheet.
shown_groups two_groups()
{
    shown_groups g;
    g.largest_size = 3;
    g.groups = 2;
    g.places = {
        {1, 0, false, "1900  Ann Smith"},
        {1, 1, false, "1800  Bo Jones"},
        {1, 2, true, bye_cell_text()},
        {2, 0, false, "1700  Cy Brown"},
        {2, 1, false, ""},
        {3, 0, false, "beyond the groups"},
        {1, 3, false, "below the largest size"},
    };
    return g;
}

}  // namespace

TEST(group_sheet, the_groups_laid_out_and_filled_cell_by_cell)
{
    // A sheet that showed something else before: a larger grid with headings and texts.
    ui::sheet s(6, 5, 1, 1);
    s.set(2, 3, "old");
    s.set_back_colour(1, 1, red);
    s.set_current(2, 1);
    show_groups_on_sheet(s, two_groups(), 650);

    ASSERT_EQ(s.rows(), 4);
    ASSERT_EQ(s.cols(), 2);
    EXPECT_EQ(s.fixed_rows(), 0);
    EXPECT_EQ(s.fixed_cols(), 0);
    EXPECT_EQ(s.row_height_min(), 650);
    EXPECT_EQ(s.col_width(0), 2500);
    EXPECT_EQ(s.col_width(1), 2500);
    EXPECT_EQ(s.row(), 2);  // the current cell stays where the new shape has it
    EXPECT_EQ(s.col(), 1);
    const std::vector<std::vector<std::string>> texts{
        {"Group   1", "Group   2"},
        {"1900  Ann Smith", "1700  Cy Brown"},
        {"1800  Bo Jones", ""},
        {bye_cell_text(), ""},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(s.cell(r, c), texts[r][c]) << r << "," << c;
            const bool bye = r == 3 && c == 0;
            EXPECT_EQ(s.back_colour(r, c), bye ? red : c == 0 ? green : white) << r << "," << c;
            EXPECT_EQ(s.fore_colour(r, c), bye ? white : ui::window_text) << r << "," << c;
            EXPECT_EQ(s.alignment(r, c), r == 0 ? ui::cell_alignment::centre_centre : ui::cell_alignment::left_centre);
        }

    // Shown again with fewer places, the current cell outside the new shape comes inside.
    s.set_current(3, 1);
    shown_groups one = two_groups();
    one.largest_size = 1;
    one.groups = 1;
    show_groups_on_sheet(s, one, 1250);
    ASSERT_EQ(s.rows(), 2);
    ASSERT_EQ(s.cols(), 1);
    EXPECT_TRUE(s.contains(s.row(), s.col()));
    EXPECT_EQ(s.cell(1, 0), "1900  Ann Smith");
    EXPECT_EQ(s.row_height_min(), 1250);
}

TEST(group_sheet, which_cells_are_headers_and_places)
{
    ui::sheet s(2, 1, 0, 0);
    show_groups_on_sheet(s, two_groups(), 650);
    struct c {
        int row, col;
        int group;  // header_group
        bool place;
    };
    const std::vector<c> cases{
        {0, 0, 1, false}, {0, 1, 2, false},  // headers
        {1, 0, 0, true},  {3, 0, 0, true},   // a player, a bye
        {2, 1, 0, false}, {3, 1, 0, false},  // empty places
        {4, 0, 0, false}, {0, 2, 0, false}, {-1, 0, 0, false}, {1, -1, 0, false},  // outside
    };
    for (const c& k : cases) {
        EXPECT_EQ(header_group(s, k.row, k.col), k.group) << k.row << "," << k.col;
        EXPECT_EQ(is_group_place_cell(s, k.row, k.col), k.place) << k.row << "," << k.col;
    }

    shown_groups many;
    many.largest_size = 3;
    many.groups = 100;
    show_groups_on_sheet(s, many, 650);
    EXPECT_EQ(header_group(s, 0, 99), 100);
    EXPECT_EQ(header_group(s, 0, 100), 0);
}

TEST(group_sheet, edits_leave_texts_and_colours_as_the_cells_now_show)
{
    ui::sheet s;
    show_groups_on_sheet(s, two_groups(), 650);

    // The bye of group 1 exchanged with a player of the same group: the cell now showing
    // the bye turns red and keeps its text colour, the player's is black on green.
    exchange_group_cells(s, 3, 0, 2, 0);
    EXPECT_EQ(s.cell(3, 0), "1800  Bo Jones");
    EXPECT_EQ(s.cell(2, 0), bye_cell_text());
    EXPECT_EQ(s.back_colour(3, 0), green);
    EXPECT_EQ(s.fore_colour(3, 0), black);
    EXPECT_EQ(s.back_colour(2, 0), red);
    EXPECT_EQ(s.fore_colour(2, 0), ui::window_text);
    // Across groups, into the white column.
    exchange_group_cells(s, 2, 0, 1, 1);
    EXPECT_EQ(s.cell(1, 1), bye_cell_text());
    EXPECT_EQ(s.back_colour(1, 1), red);
    EXPECT_EQ(s.cell(2, 0), "1700  Cy Brown");
    EXPECT_EQ(s.back_colour(2, 0), green);
    // A cell with itself: its text and background as they were, its text black.
    exchange_group_cells(s, 1, 0, 1, 0);
    EXPECT_EQ(s.cell(1, 0), "1900  Ann Smith");
    EXPECT_EQ(s.back_colour(1, 0), green);
    EXPECT_EQ(s.fore_colour(1, 0), black);

    // A place made a bye turns red and keeps its text colour; an entrant put into the bye
    // of group 2 (white text on red) is black on the column's white.
    show_bye_in_cell(s, 1, 0);
    EXPECT_EQ(s.cell(1, 0), bye_cell_text());
    EXPECT_EQ(s.back_colour(1, 0), red);
    EXPECT_EQ(s.fore_colour(1, 0), black);
    s.set_fore_colour(1, 1, white);
    show_entrant_in_cell(s, 1, 1, "1234  New Comer");
    EXPECT_EQ(s.cell(1, 1), "1234  New Comer");
    EXPECT_EQ(s.back_colour(1, 1), white);
    EXPECT_EQ(s.fore_colour(1, 1), black);
}

TEST(group_sheet, a_groups_places_as_printouts_read_them)
{
    ui::sheet s;
    show_groups_on_sheet(s, two_groups(), 650);
    EXPECT_EQ(group_column_texts(s, 1, 3),
              (std::vector<std::string>{"1900  Ann Smith", "1800  Bo Jones", bye_cell_text()}));
    // Places beyond the sheet, and groups it does not have, read empty.
    EXPECT_EQ(group_column_texts(s, 2, 4), (std::vector<std::string>{"1700  Cy Brown", "", "", ""}));
    EXPECT_EQ(group_column_texts(s, 3, 2), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(group_column_texts(s, 0, 1), (std::vector<std::string>{""}));
}
