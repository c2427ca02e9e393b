#pragma once
// The doubles and team event picker: lists every event marked as a doubles or a team
// event; picking one makes it the current event and opens the pair and team screen on it.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

class predbl : public ui::screen, public ui::stored_view {
public:
    predbl();

    ui::list_box* eventl;
    ui::command_button* Command1;  // "OK"

    // Fills the event list afresh (done when the screen loads).
    void fill_list();

    // The events (those that take pairs or teams).
    ui::stored_parts shown_parts() const override { return {stored::events()}; }
    // The events listed again as stored, the highlighted event and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    // Picks the highlighted event: sets current_eventnum, closes the picker and opens the
    // pair and team screen. Does nothing while no event is highlighted.
    void pick();
};
