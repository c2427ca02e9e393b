#pragma once
// The groups screen of the events that begin with round-robin groups, for players and for
// teams alike: the list of the events and, for the event picked, its groups as a grid (one
// column a group, one row a place) with the commands that print them, draw them anew and
// go back to the list, and the letters typed on the grid: a group's scores and printouts
// from its header cell, and the exchange of two places (S marks, X exchanges), refused
// once a score of the event is saved. What tells the two apart (the wording, the events
// listed, how the places read, the draw screen, what the other letters do) is handed in
// as a drawn_groups_screen::setup and by the virtual functions below.
#include "platform/ui/controls.h"
#include "platform/ui/stored_change.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/group_ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class group_draw_screen;

class drawn_groups_screen : public ui::screen, public ui::stored_view {
public:
    struct setup {
        const char* name;
        const char* caption;
        const char* entrant_kind;  // what a place holds, as the swap names it: "Player", "Team"
        int height;             // twips
        const char* help;       // the key help
        const char* match_sheets_caption;  // Command7
        int match_sheets_left, match_sheets_width;
        int list_left, list_top, list_width, list_height;  // the entrant list, as loaded
        int row_height;         // the least height of a grid row, twips
        int grid_base_height;   // the grid is this + row_height x (largest size - 1) high
        const char* header_keys;  // the letters that act on a group's header cell
        const char* edit_keys;    // the letters refused once a score is saved
        const char* refusal;      // their refusal
        draw_event_choice (*event_items)();
        std::optional<shown_groups> (*read_groups)(int eventnum);
        // Shows the draw screen for the event; the count its load found.
        int (*show_draw_screen)(int eventnum);
        group_draw_screen* (*open_draw_screen)();
    };

    void activated() override;

    // The events listed, or the shown event's groups, results, entrants and pairs or teams.
    // After a change to them the list or the grid is read again; a grid whose event has no
    // draw any more closes.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    // The list view: every event this screen lists.
    void load_event_list();
    // The event of the highlighted line of eventl (nothing without one).
    void pick_event();
    // The grid view of the shown event, or the hand-over to the draw screen when it has
    // no draw.
    void load_group_grid();
    // The groups of the event picked on the grid; when they cannot be read, the failure is
    // told, naming the event, and the list of events shows again.
    void show_event_groups();
    // A letter typed on the grid (either case).
    void grid_key(int key);

    void select_event();
    void recreate_draw();
    void print_all();
    void print_all_group_results();
    void print_all_match_sheets();
    // The pick from the entrant list (double click or Enter).
    virtual void pick_entrant() = 0;

    int shown_event() const { return event_; }
    int group_size() const { return group_size_; }
    int group_count() const { return group_count_; }

    ui::list_box* eventl;
    // Under the list: the events it leaves out for want of a format.
    ui::label* no_format;
    ui::grid* MSFlexGrid1;
    ui::label* Label3;
    ui::command_button *Command1, *Command2, *Command3, *Command4, *Command7;
    ui::list_box* List;

    struct cell_mark {
        int row = 0, col = 0;
        std::string text;
    };
    const cell_mark& swap_mark() const { return mark_; }

protected:
    explicit drawn_groups_screen(const setup& s);

    // A letter of setup.header_keys on the header of `group`.
    virtual void header_key(char letter, int group) = 0;
    // A letter of setup.edit_keys other than S and X, once no score is saved.
    virtual void edit_key(char) {}
    // Prints one group: its results ('P') or its match sheet ('M').
    virtual void print_group(char letter, int group) = 0;
    // Whether the print-all button of that printout can print.
    virtual bool prints(char) const { return true; }

    // The group `group` of the shown event, as the score screens take it.
    group_ref shown_group(int group) const;
    // Hands the shown event on through the shared text.
    void hand_over_event() const;
    // Shows the commands of the grid view (and a subclass's own with them).
    void add_command(ui::command_button* b) { commands_.push_back(b); }
    void place_list();
    void clear_mark() { mark_ = {}; }
    // Once a score of the shown event is saved its places are not changed: says so (true).
    bool refused_for_results() const;
    // Makes the edit `e` of the places: every other screen on them is asked first
    // (edit_drawn_groups); then, unless a score of the event is saved by then, `edit` writes
    // it and shows it, true when made. A failure on the way (a file another program holds)
    // is shown after `not_made` ("The player was not removed."): nothing is written, and
    // the screens asked keep what they hold. True when the edit was made.
    bool edit_places(const group_edit& e, const std::string& not_made, const std::function<bool()>& edit);

    int key_row_ = 0, key_col_ = 0;

    // The grid follows the screen's size (maximised, restored, dragged).
    void resizeEvent(QResizeEvent* e) override;

private:
    bool grid_view() const;
    void place_grid();
    void hide_commands();
    void show_commands();
    void swap_with_mark();
    void print_each_group(char letter);

    const setup& setup_;
    std::vector<ui::command_button*> commands_;
    int event_ = 0;
    int group_size_ = 0;
    int group_count_ = 0;
    cell_mark mark_;
    int mark_event_ = 0;
    ui::busy_flag grid_busy_;
    ui::busy_flag load_busy_;
};
