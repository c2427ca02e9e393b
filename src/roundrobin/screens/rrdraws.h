#pragma once
// Create Round Robin Draws: the draw screen of an event of players (or pairs).
#include "roundrobin/screens/group_draw_screen.h"

class rrdraws : public group_draw_screen {
public:
    rrdraws();

    // Shows the screen for the event, loading it for that event (also when it was open for
    // another one). Returns the entrant count the load found (list_count).
    static int show_for_event(int eventnum) { return show_for<rrdraws>(eventnum); }
};
