#pragma once
// The Event Printout: prints the entrants of the chosen round-robin events by rating.
#include "events/screens/event_printout.h"
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <string_view>

class pstatus4 : public ui::screen, public ui::stored_view {
public:
    pstatus4();

    // Prints the entrant list of the event with this two-digit code as one job.
    void print_event_entrants(std::string_view code);
    // Prints every selected event, first to last, deselecting each once printed.
    void print_selected();
    // Lists the round-robin events as stored.
    void fill_list();

    // The events.
    ui::stored_parts shown_parts() const override { return {stored::events()}; }
    // The events listed again as stored, the ticked events and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;

    ui::list_box* eventl;
    ui::command_button* Command1;
};
