#pragma once
// The All Events Report: every event on one fixed-width line with all its settings.
// A double click on a line opens that event on the event screen.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class eventsrpt : public ui::screen, public ui::stored_view {
public:
    eventsrpt();

    // Rebuilds the title, heading and list from the settings and the Events table. A
    // table that cannot be read leaves the list empty and is told to the user.
    void fill_events_report();
    // Prints the report and says "Report printed".
    void print_report();
    // Opens the event screen on the event of the selected line.
    void open_selected_event();

    void activated() override;

    // The events, and the tournament's name and first day of the settings.
    ui::stored_parts shown_parts() const override { return {stored::events(), stored::settings()}; }
    // The report built again from what is stored, the selected line and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;

    ui::command_button* start;
    ui::command_button* Exit;
    ui::command_button* Print;
    ui::label* Label2;
    ui::label* Label1;
    ui::list_box* List1;

private:
    void fill(bool tell_failure);
    ui::busy_flag opening_;
    bool last_fill_failed_ = false;
};
