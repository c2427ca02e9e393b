#pragma once
// Create Round Robin Team Draws: counts a team event's teams, lists them by team rating,
// takes out those the event seeds out, offers the largest group sizes from 3 to 10 with
// the full and short groups each makes, and draws the teams straight or snake.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class teamsrrdraws : public ui::screen {
public:
    teamsrrdraws();

    // Shows the screen for the event, loading it for that event (also when it was open
    // for another one). Returns the number of teams the load counted (0 when the event
    // has no row).
    static int show_for_event(int eventnum);

    // The load for an event: event line, grid headings, list_count, then the draw list
    // and counts, or the message that the teams are too few.
    void load(int eventnum);
    void fill_group_sizes();
    void step_group_size(bool up);
    void create_draw();

    int loaded_event() const { return event_; }
    int team_count() const { return team_count_; }

    void activated() override;

    ui::label *Label5, *Label4, *Label3, *plygrps, *Label1;
    ui::up_down* UpDown1;
    ui::grid* MSFlexGrid1;
    ui::frame* Frame1;
    ui::option_group method;
    ui::command_button* createdraw;
    ui::list_box* List;

private:
    int chosen_size() const;
    void show_size(int size);

    int event_ = 0;
    bool event_found_ = false;
    int team_count_ = 0;  // counted by the load, before the seed-out
    int entrants_ = 0;    // left after the seed-out
    ui::busy_flag create_busy_;
};
