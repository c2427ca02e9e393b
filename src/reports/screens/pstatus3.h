#pragma once
// Player List: the entrants of the chosen events, numbered, by name or by rating with
// the highest first, optionally headed by the names of the chosen events.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "players/list_screens/event_filter.h"

#include <memory>

class pstatus3 : public ui::screen, public ui::stored_view {
public:
    pstatus3();

    // Each time the screen becomes active: every event selected, the list rebuilt.
    void activated() override;
    void build_player_list();

    // The entrants with their names and ratings, the events in the filter and the list.
    ui::stored_parts shown_parts() const override { return {stored::entries(), stored::players(), stored::events()}; }
    // The list built again from what is stored, the boxes, the filter and the row kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_list();

    event_filter& filter() { return *filter_; }

    ui::check_box* checked;  // "Sort by rating"
    ui::check_box* Check1;   // "Include Event Names"
    ui::command_button *Command1, *Command2, *Print, *Exit;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the lines
    ui::list_box* List3;  // the event filter
    ui::label* Label2;    // the count

private:
    std::unique_ptr<event_filter> filter_;
    ui::busy_flag busy_;
};
