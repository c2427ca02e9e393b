/*
 * Shows one month as a grid of days and leaves the chosen date as text in calendar_date. The
 * constructor reads that text into shown_, fills the boxes and the grid, and connects the
 * handlers. A choice of month or year writes calendar_date at once and redraws the grid; a click
 * on a day writes it and closes the screen. A changed month or year therefore reaches the caller
 * even when no day is clicked.
 */
#include "shell/screens/date_picker.h"

#include "shell/screens/calendar.h"
#include "shell/calendar_rules.h"

#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"

#include <array>

void pick_date()
{
    ui::show_screen_modal<Calendar>();
}

namespace {

constexpr std::array<const char*, 12> month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Paired by index with the positions below: Label2 stands at 840, Label9 at 1320 and Label4 at
// 3840. Both arrays must keep the same order.
constexpr std::array<const char*, 7> day_heading_names = {"Label2", "Label9", "Label8", "Label7",
                                                          "Label6", "Label5", "Label4"};
constexpr std::array<int, 7> day_heading_lefts = {840, 1320, 1800, 2280, 2785, 3360, 3840};

// Enter in a box applies its current choice; nothing can be typed into either box.
ui::key_press_handler enter_applies(std::function<void()> apply)
{
    return [apply](int& key) {
        if (key == 13)
            apply();
        // Runs after Enter too, so no key reaches the box as typed text.
        key = 0;
    };
}

}  // namespace

Calendar::Calendar() : ui::screen("Calendar")
{
    set_caption("Calendar    (Select Date)");
    move_twips(3060, 2340, 5070, 4575);

    month_box_ = add<ui::combo_box>("Combo1", 720, 240, 1815, 315);
    year_box_ = add<ui::combo_box>("Combo2", 3000, 240, 1215, 315);
    // Years with the same number of digits sort as text in number order, which the index set below
    // (year less calendar_first_year) depends on.
    year_box_->set_sorted(true);
    for (std::size_t i = 0; i < day_heading_names.size(); ++i) {
        auto* heading = add<ui::label>(day_heading_names[i], day_heading_lefts[i], 840, 450, 240);
        heading->set_caption(text::weekday_letters(static_cast<int>(i) + 1));
    }
    grid_ = add<ui::grid>("MSFlexGrid1", 720, 1080, 3495, 3060);

    // Load: the date, the lists, the boxes' choices, the month.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Today is written at once, so an empty box comes back with today's date even when the
    // calendar is closed without a choice.
    if (calendar_date.empty())
        calendar_date = calendar_text(sys::clock::today());
    // A caller's text that is no date the calendar can show (a "LIFE" membership, a
    // two-digit year) opens on today and stays as it was unless a choice is made.
    if (auto d = read_calendar_date(calendar_date)) {
        shown_ = *d;
        calendar_date = calendar_text(shown_);
    } else {
        shown_ = sys::clock::today();
    }

    for (const char* name : month_names)
        month_box_->add_item(name);
    for (int y = calendar_first_year; y <= calendar_last_year; ++y)
        year_box_->add_item(std::to_string(y));
    {
        // Showing the opening date is no choice of the director's.
        const QSignalBlocker quiet_month(month_box_);
        const QSignalBlocker quiet_year(year_box_);
        month_box_->setCurrentIndex(shown_.month - 1);
        year_box_->setCurrentIndex(shown_.year - calendar_first_year);
    }

    month_box_->on_click([this] { month_chosen(); });
    year_box_->on_click([this] { year_chosen(); });
    month_box_->on_key_press(enter_applies([this] { month_chosen(); }));
    year_box_->on_key_press(enter_applies([this] { year_chosen(); }));
    grid_->on_cell_click([this](int r, int c) { day_picked(r, c); });
    grid_->on_key_typed([this](int key) {
        if (key == 13)
            day_picked(grid_->row(), grid_->col());
    });

    fill_month_grid();
}

void Calendar::fill_month_grid()
{
    grid_->set_sheet(month_sheet(shown_));
}

void Calendar::month_chosen()
{
    const int index = month_box_->list_index();
    if (index < 0)
        return;
    // List indexes start at 0 and months at 1: May is index 4 and becomes month 5.
    shown_ = with_month(shown_, index + 1);
    calendar_date = calendar_text(shown_);
    fill_month_grid();
}

void Calendar::year_chosen()
{
    const int index = year_box_->list_index();
    if (index < 0)
        return;
    shown_ = with_year(shown_, static_cast<int>(text::val(year_box_->item_text(index))));
    calendar_date = calendar_text(shown_);
    fill_month_grid();
}

void Calendar::day_picked(int row, int col)
{
    // A cell that reads as 0 is no day: the calendar stays open and the date is unchanged.
    const int day = static_cast<int>(text::val(grid_->sheet().cell(row, col)));
    if (day == 0)
        return;
    // The day is joined with what the boxes show: March (index 2), 2024 and a cell of 15 give
    // month 3, year 2024, day 15.
    if (const int index = month_box_->list_index(); index >= 0)
        shown_.month = index + 1;
    if (const int index = year_box_->list_index(); index >= 0)
        shown_.year = static_cast<int>(text::val(year_box_->item_text(index)));
    shown_.day = day;
    calendar_date = calendar_text(shown_);
    close_screen();
}
