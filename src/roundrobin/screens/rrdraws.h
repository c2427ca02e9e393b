#pragma once
// Create Round Robin Draws: counts an event's entrants, offers the largest group sizes
// from 3 to 10 with the number of full and short groups each makes, and draws the event
// straight or snake.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class rrdraws : public ui::screen {
public:
    rrdraws();

    // Shows the screen for the event, loading it for that event (also when it was open for
    // another one). Returns the entrant count the load found (list_count).
    static int show_for_event(int eventnum);

    // The load for an event: label, grid headings, list_count, then fill_group_sizes or
    // the message that the entrants are too few.
    void load(int eventnum);
    void fill_group_sizes();
    void step_group_size(bool up);
    void create_rr_draw();

    int loaded_event() const { return event_; }
    int entrants() const { return entrants_; }

    void activated() override;

    ui::label *Label5, *Label4, *Label3, *plygrps, *Label1;
    ui::up_down* UpDown1;
    ui::grid* MSFlexGrid1;
    ui::frame* Frame1;
    ui::option_group method;
    ui::command_button* createdraw;

private:
    int chosen_size() const;
    void show_size(int size);

    int event_ = 0;
    int entrants_ = 0;   // left after the seed-out, as the grid shows them
    int list_count_ = 0; // counted by the load
    ui::busy_flag create_busy_;
};
