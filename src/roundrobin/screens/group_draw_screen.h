#pragma once
// The draw screen of an event that begins with round-robin groups, for players and for
// teams alike: counts the event's entrants, names the event and the count, offers the
// largest group sizes from 3 to 10 with the number of full and short groups each makes,
// and draws the event straight or snake. What tells the two apart (the wording, how the
// entrants are counted and listed, the team list, the files a new draw removes, the
// groups screen shown after it) is handed in as a group_draw_screen::setup.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "roundrobin/draw_tables.h"

#include <string>
#include <vector>

class group_draw_screen : public ui::screen, public ui::stored_view {
public:
    // The event, its entrants and their players, its pairs or teams and its groups: what the
    // sizes are worked out from. A change to them draws the screen again from what is
    // stored, the size chosen (while it can still be drawn) and the method kept; the
    // event gone from the events table closes it, saying so.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    struct setup {
        const char* name;
        const char* caption;
        const char* entrants_word;  // "players": the instructions and the grid's caption
        const char* count_word;     // " players = ": the event line
        const char* size_word;      // " man": the grid's column headings
        const char* largest_word;   // " max": its row headings
        // The message when fewer than three entrants are counted.
        const char* too_few_counted;
        const char* frame_style;
        int option_width;
        // Teams: an event without its row is refused, and the event line names a count of
        // 0 as well. Players: such an event counts 0 entrants, and the line stays empty.
        bool needs_event_row;
        // The entrants the event line counts (before the seed-out).
        int (*count)(int eventnum, const draw_event& e);
        // The entrants in the order of the draw's list, before the seed-out.
        std::vector<draw_entrant> (*list)(int eventnum, const draw_event& e);
        // The line of the shown draw list for an entrant; nullptr: no list is shown.
        std::string (*list_item)(const draw_entrant& entrant);
        draw_plan (*plan)(int eventnum, int largest_size);
        std::string (*too_few_left)(int entrants);
        std::string (*size_no_longer_fits)(int largest_size, int entrants);
        place_key key;
        // The name of the file made from the old groups, which the new draw deletes
        // (besides the elimination draw file) once it is stored.
        std::string (*old_draw_file)(int eventnum);
        // Shows the groups screen after a draw.
        void (*show_groups)();
    };

    // The load for an event: event line, grid headings, list_count, then fill_group_sizes
    // or the message that the entrants are too few.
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
    ui::list_box* List = nullptr;  // the draw list, shown by the teams' screen only

protected:
    explicit group_draw_screen(const setup& k);

    // Shows the one screen S for the event, loading it for that event (also when it was
    // open for another one). Returns the count the load found (list_count).
    template <class S>
    static int show_for(int eventnum)
    {
        const bool fresh = ui::find_screen<S>() == nullptr;
        S& s = ui::load_screen<S>();
        return static_cast<group_draw_screen&>(s).show_loaded(eventnum, fresh);
    }

private:
    int show_loaded(int eventnum, bool fresh);
    // The load (`again` false) or the screen drawn again after a write elsewhere (`again`):
    // then the shared texts stay as they are, and what a load says in a message (too few
    // entrants) is said in the instructions instead.
    void show_event(int eventnum, bool again);
    void fill_sizes(bool again);
    std::string instructions() const;
    void hold_every_control();
    int chosen_size() const;
    void show_size(int size);
    void hand_over() const;

    const setup& setup_;
    int event_ = 0;
    bool event_found_ = false;
    int entrants_ = 0;    // left after the seed-out, as the grid shows them
    int list_count_ = 0;  // counted by the load
    ui::busy_flag create_busy_;
};
