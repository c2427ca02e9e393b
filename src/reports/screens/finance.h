#pragma once
// Financial Report: the entrant money list of the chosen events with the count, the
// money totals, the entries per event, the memberships and fee buttons sold and the
// rating-fee count below it; printed on request; a double click opens the player.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "players/list_screens/event_filter.h"

#include <memory>

class finance : public ui::screen, public ui::stored_view {
public:
    finance();

    // Each time the screen becomes active: every event selected, the report rebuilt.
    void activated() override;
    void rebuild();

    // The entries with their players and money, the events, the membership types and the
    // fees of the tournament settings in the totals.
    ui::stored_parts shown_parts() const override
    {
        return {stored::entries(), stored::players(), stored::events(), stored::memberships(), stored::settings()};
    }
    // The report built again from what is stored, the filter and the row kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_report();

    event_filter& filter() { return *filter_; }

    ui::command_button *Print, *Command1, *Command2, *Exit;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows
    ui::list_box* List2;  // the totals lines
    ui::list_box* List3;  // the event filter

private:
    std::unique_ptr<event_filter> filter_;
    ui::busy_flag busy_;
};
