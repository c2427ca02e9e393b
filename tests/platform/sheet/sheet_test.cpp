// The sheet behind every grid, used without any window.
#include "platform/sheet/sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using ui::cell_alignment;
using ui::sheet;

TEST(sheet, a_new_sheet_has_the_shape_and_current_cell_of_a_new_grid)
{
    // Two rows and columns with one of each fixed leave a single cell outside the headings, (1,
    // 1), and that is the current cell.
    const sheet s;
    EXPECT_EQ(s.rows(), 2);
    EXPECT_EQ(s.cols(), 2);
    EXPECT_EQ(s.fixed_rows(), 1);
    EXPECT_EQ(s.fixed_cols(), 1);
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.col(), 1);

    // Current cell at the first cell below and right of the headings, where there is one.
    const sheet score(5, 6, 1, 2);
    EXPECT_EQ(score.row(), 1);
    EXPECT_EQ(score.col(), 2);
    // The only row is a heading, so there is no row below it, and the current row is 0, still
    // inside the sheet.
    const sheet headings_only(1, 3, 1, 0);
    EXPECT_EQ(headings_only.row(), 0);
    const sheet calendar(6, 7, 0, 0);
    EXPECT_EQ(calendar.row(), 0);
    EXPECT_EQ(calendar.col(), 0);
    // The constructor refuses more fixed rows than rows, while set_rows later cuts the fixed count
    // instead. A negative count throws a different type, invalid_argument.
    EXPECT_THROW(sheet(3, 3, 4, 0), std::out_of_range);
    EXPECT_THROW(sheet(-1, 3), std::invalid_argument);
}

TEST(sheet, reshaping_keeps_what_stays_inside_and_cells_outside_are_refused)
{
    sheet s(5, 6);
    s.set(0, 0, "Time/\nTable");
    s.set(4, 5, "last");
    s.set_back_colour(2, 3, ui::rgb(255, 0, 0));
    s.set_current(4, 5);
    // Three rows and four columns leave (2, 3) as the last cell. It keeps its colour, and the
    // current cell is pulled in to it from (4, 5).
    s.resize(3, 4);
    EXPECT_EQ(s.cell(0, 0), "Time/\nTable");
    // Red sits in the lowest byte of a colour, so rgb(255, 0, 0) reads as 0x0000FF.
    EXPECT_EQ(s.back_colour(2, 3), 0x0000FFu);
    EXPECT_EQ(s.row(), 2);
    EXPECT_EQ(s.col(), 3);
    s.resize(5, 6);
    EXPECT_EQ(s.cell(4, 5), "");  // dropped, not hidden
    EXPECT_EQ(s.current_text(), "");

    struct place { int row, col; };
    // Each place lies one step past a different edge of the 5 by 6 sheet. Indexes start at 0, so
    // the counts 5 and 6 are themselves already outside.
    for (const place p : {place{-1, 0}, place{0, -1}, place{5, 0}, place{0, 6}}) {
        SCOPED_TRACE(std::to_string(p.row) + "," + std::to_string(p.col));
        EXPECT_FALSE(s.contains(p.row, p.col));
        EXPECT_THROW(s.cell(p.row, p.col), std::out_of_range);
        EXPECT_THROW(s.set(p.row, p.col, "x"), std::out_of_range);
        EXPECT_THROW(s.alignment(p.row, p.col), std::out_of_range);
        EXPECT_THROW(s.set_current(p.row, p.col), std::out_of_range);
    }
    EXPECT_THROW(s.set_col_width(6, 500), std::out_of_range);
    EXPECT_THROW(s.row_height(5), std::out_of_range);

    // Headings grown over the current cell push it below and right of them.
    s.set_current(1, 1);
    s.set_fixed_rows(2);
    s.set_fixed_cols(3);
    EXPECT_EQ(s.row(), 2);
    EXPECT_EQ(s.col(), 3);
    s.set_rows(1);  // the fixed count is cut to the shape
    EXPECT_EQ(s.fixed_rows(), 1);
}

TEST(sheet, formats_default_by_kind_of_cell_and_sizes_fall_back_to_the_defaults)
{
    sheet s(4, 4, 1, 1);
    // (0, 2) is in the heading row, (2, 0) in the heading column and (2, 2) in neither.
    EXPECT_EQ(s.back_colour(0, 2), ui::button_face);
    EXPECT_EQ(s.fore_colour(2, 0), ui::button_text);
    EXPECT_EQ(s.back_colour(2, 2), ui::window_background);
    EXPECT_EQ(s.fore_colour(2, 2), ui::window_text);
    EXPECT_EQ(s.alignment(2, 2), cell_alignment::general);
    EXPECT_DOUBLE_EQ(s.font_size(2, 2), sheet::default_font_size);

    s.set(2, 2, "7-");
    s.set_fore_colour(2, 2, 0xFFFFFF);
    s.set_alignment(2, 2, cell_alignment::centre_centre);
    s.set_font_size(2, 2, 10);
    // The cast makes a value the setter refuses. The alignment read further down is still
    // centre_centre, so a refused call leaves the old one in place.
    EXPECT_THROW(s.set_alignment(2, 2, static_cast<cell_alignment>(10)), std::invalid_argument);
    // Clearing the texts leaves the formats alone; clear() below resets those too.
    s.clear_texts();
    EXPECT_EQ(s.cell(2, 2), "");
    EXPECT_EQ(s.alignment(2, 2), cell_alignment::centre_centre);
    s.clear();
    EXPECT_EQ(s.fore_colour(2, 2), ui::window_text);
    EXPECT_DOUBLE_EQ(s.font_size(2, 2), sheet::default_font_size);

    EXPECT_EQ(s.col_width(1), sheet::default_col_width);
    s.set_col_width(1, 3500);
    EXPECT_EQ(s.col_width(1), 3500);
    // A width of -1 is not stored as a size but brings the default back.
    s.set_col_width(1, -1);
    EXPECT_EQ(s.col_width(1), sheet::default_col_width);
    s.set_row_height(1, 900);
    s.set_row_height(2, 300);
    // The minimum also holds for heights set before it: 300 now reads as 600, while 900 is above
    // it and stays.
    s.set_row_height_min(600);
    EXPECT_EQ(s.row_height(0), 600);
    EXPECT_EQ(s.row_height(1), 900);
    EXPECT_EQ(s.row_height(2), 600);
}

TEST(sheet, a_copy_is_a_value_of_its_own)
{
    sheet a(3, 3);
    a.set(1, 1, "11-7");
    sheet b = a;
    EXPECT_EQ(a, b);
    b.set(1, 1, "7-11");
    EXPECT_EQ(a.cell(1, 1), "11-7");
    EXPECT_NE(a, b);
}

TEST(sheet, numbers_are_texts_of_digits_with_a_sign_and_one_point)
{
    // Blanks around the number are allowed, and digits on one side of the point are enough.
    for (const char* yes : {"0", "  12 ", "-3", "+4.5", ".5", "7."})
        EXPECT_TRUE(ui::reads_as_number(yes)) << yes;
    for (const char* no : {"", " ", "-", ".", "1.2.3", "1 2", "12a", "1,000"})
        EXPECT_FALSE(ui::reads_as_number(no)) << no;
}

TEST(sheet, typing_replaces_a_selected_text_and_adds_to_one_being_typed)
{
    struct case_ {
        const char* text;
        bool selected;
        int key;
        const char* want;
    };
    // Pairs with the same text and key show what the selection changes: '-' on "6" gives "-" when
    // selected and "6-" when not. Delete empties the text even when unselected, where backspace
    // takes one character, and enter keeps even a selected text.
    const case_ cases[] = {
        {"6", true, '-', "-"},
        {"6", false, '-', "6-"},
        {"7", true, '7', "7"},
        {"7", false, '7', "77"},
        {"", true, 'a', "a"},
        {"11", true, ui::key_backspace, ""},
        {"11", false, ui::key_backspace, "1"},
        {"M\xc3\xbc", false, ui::key_backspace, "M"},  // a character of two bytes goes whole
        {"", false, ui::key_backspace, ""},
        {"11", false, ui::key_delete, ""},
        {"11", true, ui::key_escape, ""},
        {"11", true, ui::key_enter, "11"},
        {"11", false, 1, "11"},                           // a control character types nothing
        {"M", false, 0xFC, "M\xc3\xbc"},                // typed as UTF-8
    };
    for (const case_& c : cases) {
        sheet s(3, 3);
        s.set_current(1, 2);
        s.set(1, 2, c.text);
        // Set last, because entering a cell with set_current can itself select it and would
        // override the case's value.
        s.set_selected(c.selected);
        EXPECT_EQ(ui::typed_text(s, c.key), c.want) << c.text << " " << c.key;
        EXPECT_EQ(s.cell(1, 2), c.text);  // asking changes nothing
    }

    // Entering another cell selects it; writing what was typed ends the selection.
    sheet s(3, 3);
    s.set_current(1, 1);
    ui::set_typed(s, "1");
    EXPECT_FALSE(s.selected());
    // Were the text still selected, the key would replace it and give "2".
    EXPECT_EQ(ui::typed_text(s, '2'), "12");
    // If this selected the cell again, the next key would wipe out what was typed so far.
    s.set_current(1, 1);
    EXPECT_FALSE(s.selected());  // the same cell again is no new entry
    s.set_current(2, 1);
    EXPECT_TRUE(s.selected());
    // The selection is no part of what the sheet holds.
    sheet t = s;
    // The move to (2, 1) left s selected, so the two sheets differ in this flag when compared.
    t.set_selected(false);
    EXPECT_EQ(s, t);
}

}  // namespace
