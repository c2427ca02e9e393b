// The date picker screen, driven through its boxes and its grid.
#include "shell/screens/calendar.h"
#include "shell/calendar_rules.h"
#include "shell/screens/date_picker.h"
#include "support/qt/fixture.h"

#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"

#include <QTest>

namespace {

// Checks the date picker from its caller's side: a text goes in through the shared calendar_date,
// the screen is worked while it is open, and calendar_date is read back once it has closed. pick()
// makes that round trip, and the lambda passed to it acts on the open screen through the control
// and cell helpers. Cells are numbered from 1 to 42, row by row with seven to a row, which matches
// the numbers cell_of_day gives. The expected values take today to be 5 March 2025.
class date_picker : public screen_test {
protected:
    // Opens the picker on `opening`, lets `drive` work it, and returns calendar_date as
    // the caller reads it back.
    std::string pick(std::string opening, std::function<void(Calendar&)> drive)
    {
        calendar_date = std::move(opening);
        // The driver must be in place before pick_date(), which returns only after the screen has
        // closed.
        expect_modal<Calendar>(std::move(drive));
        pick_date();
        // Copied out before calendar_date is emptied, so no date stays behind in the shared
        // variable.
        std::string result = calendar_date;
        calendar_date.clear();
        return result;
    }

    static ui::grid* grid_of(Calendar& c) { return c.control<ui::grid>("MSFlexGrid1"); }
    static ui::combo_box* month_box(Calendar& c) { return c.control<ui::combo_box>("Combo1"); }
    static ui::combo_box* year_box(Calendar& c) { return c.control<ui::combo_box>("Combo2"); }

    // The text of cell n (1 to 42).
    static std::string cell(Calendar& c, int n)
    {
        // Grid rows and columns count from 0: cell 37 gives 36 / 7 = row 5 and 36 % 7 = column 1.
        return grid_of(c)->text_matrix((n - 1) / 7, (n - 1) % 7);
    }
    // The number of the current cell.
    static int current_cell(Calendar& c)
    {
        // Reverses the split made in cell(): row 1, column 3 is 1 * 7 + 3 + 1 = cell 11.
        return grid_of(c)->row() * 7 + grid_of(c)->col() + 1;
    }
    // Clicks cell n with the mouse.
    static void click_cell(Calendar& c, int n)
    {
        ui::grid* g = grid_of(c);
        const QRect r = g->cell_rect((n - 1) / 7, (n - 1) % 7);
        // A failed ASSERT returns from click_cell only: the click is skipped, but the calling test
        // goes on.
        ASSERT_FALSE(r.isEmpty()) << "cell " << n << " not in view";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(date_picker, opens_on_today_when_empty_and_returns_today_when_closed)
{
    const std::string result = pick("", [](Calendar& c) {
        EXPECT_EQ(c.caption(), "Calendar    (Select Date)");
        EXPECT_EQ(month_box(c)->text(), "March");
        EXPECT_EQ(year_box(c)->text(), "2025");
        EXPECT_EQ(month_box(c)->count(), 12);
        // One item a year from 1901 to 2099, so a year's index is year - 1901.
        EXPECT_EQ(year_box(c)->count(), 199);
        EXPECT_EQ(year_box(c)->item_text(0), "1901");
        EXPECT_EQ(year_box(c)->item_text(198), "2099");
        // 5 March 2025 is a Wednesday in the first row; March 2025 starts on Saturday.
        EXPECT_EQ(current_cell(c), 11);
        // Day d of this month is in cell d + 6: day 5 in cell 11, day 31 in cell 37. Day numbers
        // are padded to three characters, while a cell without a day holds a single blank.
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
        // 1 December 2024 is a Sunday and takes cell 1, so day 15 is cell 15: row 2, column 0.
        click_cell(c, cell_of_day(layout_of_month(2024, 12), 15));
        EXPECT_TRUE(c.is_closing());
    });
    EXPECT_EQ(result, "12-15-2024");

    EXPECT_EQ(pick("12-13-2024",
                   [](Calendar& c) { click_cell(c, cell_of_day(layout_of_month(2024, 12), 7)); }),
              "12-07-2024");
}

TEST_F(date_picker, a_slash_date_comes_back_in_the_calendars_form)
{
    EXPECT_EQ(pick("1/5/2024", [](Calendar& c) { c.close_screen(); }), "01-05-2024");
}

TEST_F(date_picker, choosing_a_month_starts_it_at_day_one)
{
    const std::string result = pick("03-15-2024", [](Calendar& c) {
        // Items count from 0. The choice reaches calendar_date at once, while the screen is still
        // open, and the 15th gives way to day 1.
        month_box(c)->choose_item(5);  // June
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
        // 2023 has no 29 February, so the day drops to the month's last one instead of running
        // into March.
        EXPECT_EQ(calendar_date, "02-28-2023");
        EXPECT_EQ(cell(c, current_cell(c)), " 28");
        EXPECT_EQ(cell(c, cell_of_day(layout_of_month(2023, 2), 29)), " ");
        click_cell(c, cell_of_day(layout_of_month(2023, 2), 10));
    });
    EXPECT_EQ(result, "02-10-2023");
}

TEST_F(date_picker, enter_in_a_box_applies_its_choice_and_nothing_can_be_typed)
{
    const std::string result = pick("03-15-2024", [](Calendar& c) {
        {
            // With signals blocked the box shows 2030 without the choice being applied, which
            // leaves Enter as the only thing that can apply it. The block ends before any key is
            // sent.
            const QSignalBlocker quiet(year_box(c));
            year_box(c)->setCurrentIndex(2030 - 1901);
        }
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
        // Day 31 is in cell 37, so cells 38 to 42 are blank as well; this tries Enter on a blank
        // cell after the mouse.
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
    // Besides plain words, these cover a year before the list's first, a two-digit year and a day
    // February lacks.
    for (const char* opening : {"LIFE", "1/1/1900", "1/5/24", "02-30-2024"}) {
        SCOPED_TRACE(opening);
        const std::string result = pick(opening, [](Calendar& c) {
            EXPECT_EQ(month_box(c)->text(), "March");
            EXPECT_EQ(year_box(c)->text(), "2025");
            EXPECT_EQ(cell(c, current_cell(c)), "  5");
            c.close_screen();
        });
        // Closing without a choice leaves the caller's text alone, unlike an empty text, which
        // comes back as today.
        EXPECT_EQ(result, opening);
    }
    // A choice or a pick then writes a whole date.
    EXPECT_EQ(pick("LIFE",
                   [](Calendar& c) {
                       year_box(c)->choose_item(2026 - 1901);
                       c.close_screen();
                   }),
              "03-05-2026");
    // Cell 16 is day 16 - 6 = 10 of March 2025.
    EXPECT_EQ(pick("LIFE", [](Calendar& c) { click_cell(c, 16); }), "03-10-2025");
}

}  // namespace
