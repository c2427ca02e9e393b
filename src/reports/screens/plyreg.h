#pragma once
// Player Registration Report: every entrant of the chosen events as one row with his
// money, membership, membership number, events and player number; printed on request;
// a double click draws his registration sheet on the view form.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "players/list_screens/event_filter.h"
#include "reports/entrant_money.h"

#include <map>
#include <memory>

// Draws the registration sheet of a report row on the view form: clears it, shows it
// (not modally) and writes the sheet in "Courier New" 10. Changes no selection shared
// with other screens. A table that cannot be read is named in a message and nothing is
// drawn.
void show_registration_sheet(const money_row_item& row);

class plyreg : public ui::screen, public ui::stored_view {
public:
    plyreg();

    // Each time the screen becomes active: the event list refilled and wholly selected,
    // the list rebuilt.
    void activated() override;
    void build_registration_list();

    // The entries with their players and money, the events with their prices and days in
    // the filter, the tournament settings the days and the sheet's fees come from.
    ui::stored_parts shown_parts() const override
    {
        return {stored::entries(), stored::players(), stored::events(), stored::settings()};
    }
    // The filter and the list built again from what is stored, the selection and the row kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_list();
    // The double click: the sheet of the selected row; nothing without one.
    void open_sheet();

    event_filter& filter() { return *filter_; }

    ui::command_button *Print, *Exit, *Command1, *Command2;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows
    ui::list_box* List3;  // the event filter

private:
    // The tournament settings read again; a file that cannot be read is told.
    static void read_settings_again();

    std::unique_ptr<event_filter> filter_;
    std::map<long, money_row_item> rows_;  // the listed rows by player number
    ui::busy_flag busy_;
};
