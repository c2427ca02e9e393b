#pragma once
// Create Round Robin Team Draws: the draw screen of a team event, with the list of its
// teams by team rating.
#include "roundrobin/screens/group_draw_screen.h"

class teamsrrdraws : public group_draw_screen {
public:
    teamsrrdraws();

    // Shows the screen for the event, loading it for that event (also when it was open
    // for another one). Returns the number of teams the load counted (0 when the event
    // has no row).
    static int show_for_event(int eventnum) { return show_for<teamsrrdraws>(eventnum); }
};
