#pragma once
// Teams Round Robin Groups: the groups screen of the team events, each place a team with
// its members or a bye; from a group's header the letter T prints its tie sheets, and E
// shows a place and the list of the tournament's players (nothing is stored from it).
#include "roundrobin/screens/drawn_groups_screen.h"

class teamsrrgroups : public drawn_groups_screen {
public:
    teamsrrgroups();

    void list_team_events() { load_event_list(); }
    void load_team_groups() { load_group_grid(); }
    // The entrant list of key E, and its pick (double click or Enter).
    void show_entrant_list();
    void pick_entrant() override;

protected:
    void header_key(char letter, int group) override;
    void edit_key(char letter) override;
    void print_group(char letter, int group) override;
};
