#pragma once
// Round Robin Groups: the list of round-robin events and, for the event picked, its
// groups as a grid (one column a group, one row a place) with the commands that print
// them, draw them anew, make the elimination seedings, and edit single places by letters
// typed on the grid.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "roundrobin/group_ref.h"

#include <string>

class rrgroups : public ui::screen {
public:
    rrgroups();

    void activated() override;

    // The list view: every event that begins with groups and is no team event.
    void load_event_list();
    // The event of the highlighted line of eventl (nothing without one).
    void pick_event();
    // The grid view of the shown event, or the hand-over to the draw screen when it has
    // no draw.
    void load_group_grid();
    // A letter typed on the grid (either case).
    void grid_key(int key);

    void select_event();
    void recreate_draw();
    void print_all();
    void print_all_group_results();
    void print_all_match_sheets();
    void create_seedings_file();
    void open_se_seedings();
    // The pick from the entrant list (double click or Enter).
    void pick_entrant();

    int shown_event() const { return event_; }

    ui::list_box* eventl;
    ui::grid* MSFlexGrid1;
    ui::label* Label3;
    ui::command_button *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7;
    ui::list_box* List;

    struct cell_mark {
        int row = 0, col = 0;
        std::string text;
    };
    const cell_mark& swap_mark() const { return swap_mark_; }

private:
    bool grid_view() const;
    void hide_commands();
    void show_commands();
    bool is_place_cell(int row, int col) const;
    // The group `group` of the shown event, as the score screen takes it.
    group_ref shown_group(int group) const;
    void remove_to_bye();
    void fill_entrant_list();
    void swap_with_mark();
    void print_each_group(const char* command);
    // Prints the group `group` of the shown event with the registered group printout.
    void print_group(const char* printout, int group);

    int event_ = 0;
    int group_size_ = 0;
    int group_count_ = 0;
    int key_row_ = 0, key_col_ = 0;
    cell_mark swap_mark_;
    std::string insert_cell_text_;
    ui::busy_flag grid_busy_;
};
