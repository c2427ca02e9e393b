// The date picker: the month layout, the texts it reads as dates, and the screen driven
// through its boxes and its grid.
#include "shell/calendar.h"
#include "shell/calendar_rules.h"
#include "shell/date_picker.h"
#include "support/qt/fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"

#include <QTest>

namespace {

// Checks the month arithmetic and date reading on their own, then works the Calendar screen
// through pick(), which passes a date in and out by way of the shared calendar_date. Cells are
// numbered 1 to 42, seven to a row, and a layout's first is the cell of day 1, so day d stands in
// cell first + d - 1. The screen writes a month or year choice to calendar_date at once, so the
// callbacks can check it before the screen closes. The screen tests take today to be 5 March 2025.
TEST(calendar_rules, months_are_laid_out_by_weekday)
{
    struct row {
        // first runs from 1 for Sunday to 7 for Saturday, so a month that starts on a Monday has
        // 2.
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
    EXPECT_EQ(cell_of_day(march, 31), 37);
    // A cell without a day holds one space, not an empty text, and a day is padded to three
    // characters. Cells 6 and 38 are the neighbours of day 1 and day 31.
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
            // The cell number is r * 7 + c + 1, and day 1 stands in cell 7, so the day is that
            // number less 6. Row 0, column 6 gives 1; row 5, column 1 gives 31; results below 1 or
            // above 31 are blank cells.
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
    // Day 30 is taken back to 28, which stands in cell 4 + 28 - 1 = 31.
    EXPECT_EQ(feb.row() * 7 + feb.col() + 1, 31);
    const ui::sheet first = month_sheet({2023, 2, 0});
    EXPECT_EQ(first.row() * 7 + first.col() + 1, 4);
}

// Dashes and slashes both separate, outer spaces are ignored, and month and day may have one
// digit. A year needs exactly four digits and must lie in 1901 to 2099, so the cases stand on both
// sides of each end. "010-5-2024" fails for its three-digit month, although the number itself
// would fit.
TEST(calendar_rules, reads_month_first_dates_with_four_digit_years_in_range)
{
    struct row {
        const char* text;
        bool is_date;
        text::date d;
    };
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
        // A wrong has_value() is already reported above; the test here keeps an empty optional
        // from being dereferenced.
        if (d && c.is_date) {
            EXPECT_EQ(*d, c.d) << c.text;
        }
    }
    EXPECT_EQ(calendar_text({2024, 1, 5}), "01-05-2024");
}

// A new year cuts the day down to the month's length and never raises it again: 29 February 2024
// becomes the 28th in 2023, and going back to 2024 leaves it at the 28th. A new month drops the
// day altogether and starts at 1.
TEST(calendar_rules, a_new_year_keeps_the_day_only_where_the_month_has_it)
{
    // The expected date is in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(with_year({2024, 2, 29}, 2023), (text::date{2023, 2, 28}));
    EXPECT_EQ(with_year({2023, 2, 28}, 2024), (text::date{2024, 2, 28}));
    EXPECT_EQ(with_year({2024, 3, 31}, 2023), (text::date{2023, 3, 31}));
    EXPECT_EQ(with_month({2024, 3, 15}, 6), (text::date{2024, 6, 1}));
}

class date_picker : public screen_test {
protected:
    // Opens the picker on `opening`, lets `drive` work it, and returns calendar_date as
    // the caller reads it back.
    std::string pick(std::string opening, std::function<void(Calendar&)> drive)
    {
        calendar_date = std::move(opening);
        // The callback has to be registered before pick_date(), since the result is read as soon
        // as that call returns.
        expect_modal<Calendar>(std::move(drive));
        pick_date();
        std::string result = calendar_date;
        // Cleared so that no date is left in the shared text after a pick.
        calendar_date.clear();
        return result;
    }

    static ui::grid* grid_of(Calendar& c) { return c.control<ui::grid>("MSFlexGrid1"); }
    static ui::combo_box* month_box(Calendar& c) { return c.control<ui::combo_box>("Combo1"); }
    static ui::combo_box* year_box(Calendar& c) { return c.control<ui::combo_box>("Combo2"); }

    // The text of cell n (1 to 42).
    static std::string cell(Calendar& c, int n)
    {
        // Cell numbers start at 1 and grid positions at 0: cell 11 is row 1, column 3.
        return grid_of(c)->text_matrix((n - 1) / 7, (n - 1) % 7);
    }
    // The number of the current cell.
    static int current_cell(Calendar& c)
    {
        return grid_of(c)->row() * 7 + grid_of(c)->col() + 1;
    }
    // Clicks cell n with the mouse.
    static void click_cell(Calendar& c, int n)
    {
        ui::grid* g = grid_of(c);
        const QRect r = g->cell_rect((n - 1) / 7, (n - 1) % 7);
        // ASSERT_FALSE leaves only this helper, not the calling test, so a cell out of view is
        // reported and the callback goes on without a click.
        ASSERT_FALSE(r.isEmpty()) << "cell " << n << " not in view";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

// Closing without a choice still writes a date when the caller's text was empty.
TEST_F(date_picker, opens_on_today_when_empty_and_returns_today_when_closed)
{
    const std::string result = pick("", [](Calendar& c) {
        EXPECT_EQ(c.caption(), "Calendar    (Select Date)");
        EXPECT_EQ(month_box(c)->text(), "March");
        EXPECT_EQ(year_box(c)->text(), "2025");
        EXPECT_EQ(month_box(c)->count(), 12);
        // One entry for each year from 1901 to 2099, so a year's index is the year less 1901.
        EXPECT_EQ(year_box(c)->count(), 199);
        EXPECT_EQ(year_box(c)->item_text(0), "1901");
        EXPECT_EQ(year_box(c)->item_text(198), "2099");
        // 5 March 2025 is a Wednesday in the first row; March 2025 starts on Saturday.
        EXPECT_EQ(current_cell(c), 11);
        EXPECT_EQ(cell(c, 7), "  1");
        EXPECT_EQ(cell(c, 37), " 31");
        EXPECT_EQ(cell(c, 1), " ");
        c.close_screen();
    });
    EXPECT_EQ(result, "03-05-2025");
}

TEST_F(date_picker, shows_the_callers_date_and_returns_the_day_clicked)
{
    const std::string result = pick("12-13-2024", [this](Calendar& c) {
        screenshot(&c, "Calendar");
        EXPECT_EQ(month_box(c)->text(), "December");
        EXPECT_EQ(year_box(c)->text(), "2024");
        EXPECT_EQ(cell(c, current_cell(c)), " 13");
        // A click on a day closes the screen by itself, so close_screen() is not called here.
        click_cell(c, cell_of_day(layout_of_month(2024, 12), 15));
        EXPECT_TRUE(c.is_closing());
    });
    EXPECT_EQ(result, "12-15-2024");

    EXPECT_EQ(pick("12-13-2024",
                   [](Calendar& c) { click_cell(c, cell_of_day(layout_of_month(2024, 12), 7)); }),
              "12-07-2024");
}

// Closing without a choice rewrites a readable date with dashes and two-digit month and day.
TEST_F(date_picker, a_slash_date_comes_back_in_the_calendars_form)
{
    EXPECT_EQ(pick("1/5/2024", [](Calendar& c) { c.close_screen(); }), "01-05-2024");
}

TEST_F(date_picker, choosing_a_month_starts_it_at_day_one)
{
    const std::string result = pick("03-15-2024", [](Calendar& c) {
        month_box(c)->choose_item(5);  // June
        // The choice is in calendar_date while the screen is still open; closing is not what
        // applies it.
        EXPECT_EQ(calendar_date, "06-01-2024");
        EXPECT_EQ(current_cell(c), layout_of_month(2024, 6).first);
        EXPECT_EQ(cell(c, current_cell(c)), "  1");
        c.close_screen();
    });
    EXPECT_EQ(result, "06-01-2024");
}

TEST_F(date_picker, choosing_a_year_keeps_a_day_the_month_has)
{
    const std::string result = pick("02-29-2024", [](Calendar& c) {
        year_box(c)->choose_item(2023 - 1901);
        EXPECT_EQ(calendar_date, "02-28-2023");
        EXPECT_EQ(cell(c, current_cell(c)), " 28");
        // By the cell arithmetic day 29 would stand in cell 4 + 29 - 1 = 32, one past the 28th, so
        // that cell must be blank in 2023.
        EXPECT_EQ(cell(c, cell_of_day(layout_of_month(2023, 2), 29)), " ");
        click_cell(c, cell_of_day(layout_of_month(2023, 2), 10));
    });
    EXPECT_EQ(result, "02-10-2023");
}

TEST_F(date_picker, enter_in_a_box_applies_its_choice_and_nothing_can_be_typed)
{
    const std::string result = pick("03-15-2024", [](Calendar& c) {
        {
            // With its signals blocked the box moves to 2030 without announcing it, so
            // calendar_date stays at 2024 and only the Enter below can apply the choice.
            const QSignalBlocker quiet(year_box(c));
            year_box(c)->setCurrentIndex(2030 - 1901);
        }
        // Typed characters must neither change the date nor move the box off 2030, which the Enter
        // that follows still applies.
        ui::send_keys(year_box(c), "x7");
        EXPECT_EQ(calendar_date, "03-15-2024");
        ui::send_keys(year_box(c), "{ENTER}");
        EXPECT_EQ(calendar_date, "03-15-2030");
        EXPECT_EQ(year_box(c)->text(), "2030");
        c.close_screen();
    });
    EXPECT_EQ(result, "03-15-2030");
}

TEST_F(date_picker, a_blank_cell_neither_closes_nor_changes_the_date)
{
    const std::string result = pick("03-15-2025", [](Calendar& c) {
        click_cell(c, 1);  // March 2025 starts in cell 7
        EXPECT_FALSE(c.is_closing());
        EXPECT_EQ(calendar_date, "03-15-2025");
        // Moves the current cell without a click, so Enter is tried on a blank cell after the
        // month's end as the mouse was on one before its start.
        grid_of(c)->set_current_cell(5, 6);  // cell 42
        ui::send_keys(grid_of(c), "{ENTER}");
        EXPECT_FALSE(c.is_closing());
        EXPECT_EQ(calendar_date, "03-15-2025");
        // Enter on a day picks it.
        grid_of(c)->set_current_cell(3, 0);  // cell 22: day 16
        ui::send_keys(grid_of(c), "{ENTER}");
        EXPECT_TRUE(c.is_closing());
    });
    EXPECT_EQ(result, "03-16-2025");
}

TEST_F(date_picker, a_callers_text_that_is_no_date_opens_on_today_and_comes_back_unchanged)
{
    // Each text fails for its own reason: no date at all, a year before 1901, a two-digit year,
    // and a day February lacks.
    for (const char* opening : {"LIFE", "1/1/1900", "1/5/24", "02-30-2024"}) {
        SCOPED_TRACE(opening);
        const std::string result = pick(opening, [](Calendar& c) {
            EXPECT_EQ(month_box(c)->text(), "March");
            EXPECT_EQ(year_box(c)->text(), "2025");
            EXPECT_EQ(cell(c, current_cell(c)), "  5");
            c.close_screen();
        });
        // Unlike an empty text, an unreadable one is not replaced by today when the screen closes
        // without a choice.
        EXPECT_EQ(result, opening);
    }
    // A choice or a pick then writes a whole date.
    EXPECT_EQ(pick("LIFE",
                   [](Calendar& c) {
                       // The year applies to the day shown, 5 March 2025, since the caller's text
                       // gave none.
                       year_box(c)->choose_item(2026 - 1901);
                       c.close_screen();
                   }),
              "03-05-2026");
    // March 2025 starts in cell 7, so cell 16 is day 16 - 6 = 10.
    EXPECT_EQ(pick("LIFE", [](Calendar& c) { click_cell(c, 16); }), "03-10-2025");
}

}  // namespace
