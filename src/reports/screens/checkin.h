#pragma once
// Checked In List: the entrants of the chosen events who have (or have not) checked in,
// optionally only those who owe a dollar or more (or less), with their money, the
// membership bought and "NS" where a signature is still needed.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "players/list_screens/event_filter.h"

#include <memory>

class checkin : public ui::screen, public ui::stored_view {
public:
    checkin();

    // Each time the screen becomes active: every event selected, the list rebuilt; the
    // check boxes stay as they are.
    void activated() override;
    void build_checkin_list();

    // The entries with their players and money, the events in the filter.
    ui::stored_parts shown_parts() const override { return {stored::entries(), stored::players(), stored::events()}; }
    // The list built again from what is stored, the boxes, the filter and the row kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_list();

    event_filter& filter() { return *filter_; }

    ui::check_box* checked;  // "Checked In"
    ui::check_box* Check2;   // "Player Balances"
    ui::check_box* Check1;   // "Players who owe"
    ui::command_button *Command1, *Command2, *Print, *Exit;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows
    ui::list_box* List2;  // the count line
    ui::list_box* List3;  // the event filter

private:
    std::unique_ptr<event_filter> filter_;
    ui::busy_flag busy_;
};
