// The month calendar's rules: where the days stand, the month's sheet, and the texts
// read as dates.
#include "shell/calendar_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Cells are numbered from 1, with Sunday as column 1, so a month starting on a Monday has first =
// 2.
TEST(calendar_rules, months_are_laid_out_by_weekday)
{
    struct row {
        int year, month, first, length;
    };
    const row cases[] = {
        {2024, 1, 2, 31},   // Monday the 1st
        {2024, 2, 5, 29},   // leap year
        {2000, 2, 3, 29},   // a century divisible by 400
        {2023, 2, 4, 28},
        {2025, 3, 7, 31},   // Saturday the 1st: day 31 in cell 37
        {2026, 12, 3, 31},  // Tuesday the 1st
        {1901, 1, 3, 31},
        {2099, 12, 3, 31},
    };
    for (const row& c : cases) {
        const month_layout m = layout_of_month(c.year, c.month);
        EXPECT_EQ(m.first, c.first) << c.month << "/" << c.year;
        EXPECT_EQ(m.length, c.length) << c.month << "/" << c.year;
    }
    const month_layout march = layout_of_month(2025, 3);
    // A day's cell is first + day - 1, here 7 + 31 - 1 = 37, which is why the sheet needs a sixth
    // row.
    EXPECT_EQ(cell_of_day(march, 31), 37);
    // Cells before the 1st and after the last day hold one blank, while day numbers are set right
    // in three places.
    EXPECT_EQ(calendar_cell_text(march, 6), " ");
    EXPECT_EQ(calendar_cell_text(march, 7), "  1");
    EXPECT_EQ(calendar_cell_text(march, 37), " 31");
    EXPECT_EQ(calendar_cell_text(march, 38), " ");
}

// The month's sheet, cell by cell: March 2025 starts on a Saturday (cell 7).
TEST(calendar_rules, a_month_sheet_holds_every_day_in_its_cell_and_the_day_current)
{
    const ui::sheet s = month_sheet({2025, 3, 31});
    ASSERT_EQ(s.rows(), 6);
    ASSERT_EQ(s.cols(), 7);
    EXPECT_EQ(s.fixed_rows(), 0);
    EXPECT_EQ(s.fixed_cols(), 0);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(s.row_height(r), 500);
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            // The cell is r * 7 + c + 1, and the 1st stands in cell 7, so row 0, column 6 gives
            // day 1 and row 5, column 1 gives day 31.
            const int day = r * 7 + c - 5;
            std::string want = " ";
            if (day >= 1 && day <= 31)
                want = (day < 10 ? "  " : " ") + std::to_string(day);
            EXPECT_EQ(s.cell(r, c), want);
            EXPECT_EQ(s.col_width(c), 500);
            EXPECT_EQ(s.alignment(r, c), ui::cell_alignment::centre_centre);
        }
    }
    EXPECT_EQ(s.row(), 5);  // 31 March: cell 37
    EXPECT_EQ(s.col(), 1);
    // A day the month lacks stands on its last day; day 0 on its first.
    const ui::sheet feb = month_sheet({2023, 2, 30});  // 28 days from a Wednesday (cell 4)
    // Day 30 is held to 28, which stands in cell 4 + 28 - 1 = 31. Adding 1 turns the zero-based
    // row and column back into a cell number.
    EXPECT_EQ(feb.row() * 7 + feb.col() + 1, 31);
    const ui::sheet first = month_sheet({2023, 2, 0});
    EXPECT_EQ(first.row() * 7 + first.col() + 1, 4);
}

TEST(calendar_rules, reads_month_first_dates_with_four_digit_years_in_range)
{
    struct row {
        const char* text;
        bool is_date;
        text::date d;
    };
    // Either dashes or slashes part the fields, and outer blanks are ignored. Month and day take
    // one or two digits, the year exactly four from 1901 to 2099, and the day must exist in that
    // month.
    const row cases[] = {
        {"12-13-2024", true, {2024, 12, 13}},
        {"1/5/2024", true, {2024, 1, 5}},
        {" 01-05-2024 ", true, {2024, 1, 5}},
        {"02-29-2024", true, {2024, 2, 29}},
        {"01-01-1901", true, {1901, 1, 1}},
        {"12/31/2099", true, {2099, 12, 31}},
        {"", false, {}},
        {"LIFE", false, {}},
        {"1/1/1900", false, {}},
        {"01-01-2100", false, {}},
        {"1/5/24", false, {}},
        {"02-29-2023", false, {}},
        {"13-01-2024", false, {}},
        {"00-10-2024", false, {}},
        {"01-00-2024", false, {}},
        {"01-05-20245", false, {}},
        {"010-5-2024", false, {}},
        {"01.05.2024", false, {}},
    };
    for (const row& c : cases) {
        const auto d = read_calendar_date(c.text);
        EXPECT_EQ(d.has_value(), c.is_date) << c.text;
        // A failed EXPECT does not stop the loop, so this guard keeps an empty result from being
        // dereferenced.
        if (d && c.is_date) {
            EXPECT_EQ(*d, c.d) << c.text;
        }
    }
    // The text is padded to two digits and uses dashes, a form that read_calendar_date accepts.
    EXPECT_EQ(calendar_text({2024, 1, 5}), "01-05-2024");
}

TEST(calendar_rules, a_new_year_keeps_the_day_only_where_the_month_has_it)
{
    EXPECT_EQ(with_year({2024, 2, 29}, 2023), (text::date{2023, 2, 28}));
    // The last day of February does not move to the 29th in a leap year; a day changes only when
    // the month lacks it.
    EXPECT_EQ(with_year({2023, 2, 28}, 2024), (text::date{2024, 2, 28}));
    EXPECT_EQ(with_year({2024, 3, 31}, 2023), (text::date{2023, 3, 31}));
    // A new month, unlike a new year, drops the day and goes to the 1st.
    EXPECT_EQ(with_month({2024, 3, 15}, 6), (text::date{2024, 6, 1}));
}

}  // namespace
