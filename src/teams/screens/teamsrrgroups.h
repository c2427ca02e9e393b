#pragma once
// Teams Round Robin Groups: the list of team round-robin events and, for the event
// picked, its groups as a grid (one column a group, one row a place, each place a team
// with its members or a bye), with the commands that print them and draw them anew, and
// the letters typed on the grid: tie scores, sheets and results of a group from its
// header, and the exchange of two places.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "roundrobin/group_ref.h"

#include <string>

class teamsrrgroups : public ui::screen {
public:
    teamsrrgroups();

    void activated() override;

    // The list view: every team event that begins with groups.
    void list_team_events();
    // The event of the highlighted line of eventl (nothing without one).
    void pick_event();
    // The grid view of the shown event, or the hand-over to the draw screen when it has
    // no draw.
    void load_team_groups();
    // A letter typed on the grid (either case).
    void grid_key(int key);

    void select_event();
    void recreate_draw();
    void print_all();
    void print_all_group_results();
    void print_all_match_sheets();
    // The entrant list of key E, and its pick (double click or Enter).
    void show_entrant_list();
    void pick_entrant();

    int shown_event() const { return event_; }
    int group_size() const { return group_size_; }
    int group_count() const { return group_count_; }

    ui::list_box* eventl;
    ui::grid* MSFlexGrid1;
    ui::label* Label3;
    ui::command_button *Command1, *Command2, *Command3, *Command4, *Command7;
    ui::list_box* List;

    struct cell_mark {
        int row = 0, col = 0;
        std::string text;
    };
    const cell_mark& swap_mark() const { return mark_; }

private:
    bool grid_view() const;
    void hide_commands();
    // Sets the shared values the screens and printouts started for `group` read.
    void hand_over(int group);
    // The group `group` of the shown event, as the tie screen takes it.
    group_ref shown_group(int group) const;
    void each_group(void (*print)(const ui::grid&, int, int, int));

    int event_ = 0;
    int group_size_ = 0;
    int group_count_ = 0;
    int key_row_ = 0, key_col_ = 0;
    cell_mark mark_;
    int mark_event_ = 0;
    ui::busy_flag grid_busy_;
};
