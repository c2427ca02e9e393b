#pragma once
// The Event Printout: prints the entrants of the chosen round-robin events by rating.
#include "events/screens/event_printout.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

#include <string_view>

class pstatus4 : public ui::screen {
public:
    pstatus4();

    // Prints the entrant list of the event with this two-digit code as one job.
    void print_event_entrants(std::string_view code);
    // Prints every selected event, first to last, deselecting each once printed.
    void print_selected();

    ui::list_box* eventl;
    ui::command_button* Command1;
};
