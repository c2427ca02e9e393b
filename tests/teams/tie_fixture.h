#pragma once
// A team event with one group of the largest size 5 for the tie tests: place A Bravo,
// B a bye, C Alpha, D a team no longer in the team table, E Charlie. Alpha has three
// members, Bravo four with an empty second place, Charlie two.
#include "data/rrgroups_row.h"
#include "team_fixture.h"

#include <string>

struct tie_table_helpers : team_table_helpers {
    long alpha = 0, bravo = 0, charlie = 0;

    // A group place; group 0 stands for the event's header row (size 5, one group).
    static void add_place(int event, int group, int position, long team)
    {
        auto groups = open_rrgroups();
        rrgroups_rs.add_new();
        rrgroups_row r{group == 0 ? rrgroups_header_key(event) : rrgroups_place_prefix(event, group, position) +
                                                                   (team > 0 ? "000" + std::to_string(team) : ""),
                       event, group == 0 ? 5 : position, group == 0 ? 1 : group, 0, team, {}};
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }

    static void set_event_games(int event, int emg, int tyg)
    {
        auto events = open_events();
        events_rs.seek("=", event);
        events_rs.edit();
        events_rs.set("emg", emg);
        events_rs.set("tyg", tyg);
        events_rs.update();
    }

    void make_tie_group()
    {
        add_event(5, "TEAM EVENT", 0, 0, 1);
        set_event_games(5, 5, 11);
        const char* names[] = {"ALPHA1", "ALPHA2", "ALPHA3", "BRAVO1", "BRAVO3", "BRAVO4", "CHARLIE1", "CHARLIE2"};
        for (int i = 0; i < 8; ++i) add_player(101 + i, names[i], "Pat", 1500);
        alpha = add_team(5, "Alpha", 4500, {101, 102, 103, 0, 0});
        bravo = add_team(5, "Bravo", 4400, {104, 0, 105, 106, 0});
        charlie = add_team(5, "Charlie", 3000, {107, 108, 0, 0, 0});
        add_place(5, 0, 0, 0);
        add_place(5, 1, 0, bravo);
        add_place(5, 1, 1, 0);
        add_place(5, 1, 2, alpha);
        add_place(5, 1, 3, 999);
        add_place(5, 1, 4, charlie);
    }
};
