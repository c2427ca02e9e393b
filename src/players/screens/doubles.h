#pragma once
// The pair and team screen: forms the doubles pairs of a doubles event (two member
// lists) or the teams of a team event (five) out of the event's entrants, lists them,
// removes one (Delete key on the list) or all of them ("Clear Event").
#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"
#include "players/team_records.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class doubles : public ui::screen, public ui::stored_view {
public:
    // Works on the event in current_eventnum; closes at once, unshown, when that event is
    // neither a doubles nor a team event.
    doubles();

    std::array<ui::list_box*, team_places> player_lst;
    std::array<ui::label*, team_places> Label4;
    ui::label* Label3;
    ui::label* Label1;
    ui::label* event_lbl;
    ui::command_button* Command1;  // "Create Team"
    ui::command_button* Command2;  // "Select Event"
    ui::command_button* Command4;  // "Clear Event"
    ui::list_box* List1;           // the event's pairs or teams

    int eventnum() const { return event_.eventnum; }
    creation_mode mode() const { return event_.mode; }

    // Sets the screen up for another event (the picker's choice while the screen is
    // open); closes the screen when that event is neither a doubles nor a team event.
    void load_event(int eventnum);

    // True when the pair or team was stored.
    bool create_pair_or_team();
    void remove_pair_or_team();   // the highlighted line of List1
    void clear_event_pairs();
    void select_event();

    // The event's pairs or teams and the entrants they are made of: read again after a
    // change to them (Create Tables, another screen's removal); closed when the event is
    // no longer a doubles or team event.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;
    // The members picked and not yet made a pair or team: every pick changed in a member
    // list since the lists were read. A write elsewhere lists the entrants again with the
    // picks kept (one whose player is no longer free goes), and leaving asks first.
    bool holds_typed_work() const override { return typed_.changed(); }
    void changed_under_typing(const ui::stored_change& c) override;
    // Asks about the members picked: Yes creates the pair or team, No lets the picks go,
    // Cancel stays.
    bool query_close() override;
    // What holds the picks, by control name: for tests.
    std::vector<std::string> typed_controls() const { return typed_.changed_names(); }

private:
    // A removal of pairs or teams that every other screen showing them hears of
    // (`note` begins their questions about typed work): true when `write` ran through.
    bool change_pairs(const std::string& note, const std::function<void()>& write);
    bool set_up_mode(int eventnum);
    void load_pair_lists();
    // The lists read again from what is stored, the members picked, the line picked and
    // each list's scroll kept.
    // False (nothing changed) when the event is no longer a doubles or team event.
    bool relist_keeping_picks();
    int lists_in_use() const;
    void lay_out_lists();

    // The line's pair or team as it was read or made; a line's item data is its index here.
    int add_line(const std::string& line, pair_identity shown);

    pair_event event_;
    std::vector<pair_identity> shown_;
    ui::busy_flag busy_;
    // Every member list's picks as they were when the lists were read or a pair was made.
    ui::controls_as_read typed_{this};
};

// Opens the pair and team screen on event `eventnum` (which becomes current_eventnum),
// as the picker does: an open screen of another event is set up for this one, an open
// screen of the same event is brought forward. The registry's opener of "doubles".
void open_pair_screen(int eventnum);
