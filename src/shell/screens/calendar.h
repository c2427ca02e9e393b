#pragma once
// The date picker screen: a month calendar on which the director clicks a day.
// It exchanges its date with the caller through calendar_date (see date_picker.h).
#include "platform/text/dates.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

namespace ui {
class combo_box;
class grid;
class label;
}  // namespace ui

// (No Q_OBJECT: it has no signals of its own, and the date header is not for moc.)
class Calendar : public ui::screen, public ui::stored_view {
public:
    Calendar();

    // A month and the date chosen: nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }

    // Draws the month of the date shown and makes its day the current cell.
    void fill_month_grid();

    // What the director's actions do (the controls' handlers call them).
    void month_chosen();
    void year_chosen();
    void day_picked(int row, int col);

    // The date the calendar shows (today while the caller's text is no date and nothing
    // has been chosen).
    const text::date& shown() const { return shown_; }

private:
    ui::combo_box* month_box_;
    ui::combo_box* year_box_;
    ui::grid* grid_;
    text::date shown_;
};
