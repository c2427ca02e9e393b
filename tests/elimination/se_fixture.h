/*
 * Lays down five empty tables before a test body runs, then lets the test fill them a row at a
 * time and look into the scores table. The three add helpers follow one path: fill a row struct,
 * open the table, then add_new, the row's write function and update. A player and an entry are
 * separate rows tied by the player number, so a test that wants somebody in an event adds both.
 */
#pragma once
// A fresh tournament's tables on a temporary drive, with helpers to add players, entries,
// events and saved results.
#include "../data/data_fixture.h"
#include "data/create.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/score_row.h"

#include <string>

class se_test : public data_test {
protected:
    void SetUp() override
    {
        // This override hides the base set-up, so it has to be called by name, and before any
        // table is made.
        data_test::SetUp();
        make_players_table();
        make_events_table();
        make_tourny_table();
        make_scores_table();
        make_rrgroups_table();
    }

    static void add_player(long num, int rating, const std::string& fname, const std::string& lname,
                           const std::string& club = "CLUB", std::optional<int> team = std::nullopt)
    {
        player_row p;
        p.playernum = num;
        p.fname = fname;
        p.lname = lname;
        p.rating = rating;
        p.club = club;
        p.city = "Town";
        p.state = "ST";
        p.team = team;
        // Last name and first name are run together with no separator: "Smith" and "John" give
        // "SmithJohn".
        p.fullname = lname + fname;
        auto players = open_players();
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    static void add_entry(long num, const std::string& events)
    {
        entry_row e;
        e.playernum = num;
        e.events = events;
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    static void add_event(int num, const std::string& name, int typ, int pty, int pmg = 5,
                          int dbl = 0, int tem = 0, int adv = 2)
    {
        event_row e;
        e.eventnum = num;
        e.name = name;
        e.time = "9:00A";
        e.typ = typ;
        e.pty = pty;
        e.pmg = pmg;
        // The group matches stay at best of 5 and games at 11 points; the caller can choose the
        // elimination best-of alone, through pmg.
        e.emg = 5;
        e.tyg = 11;
        e.dbl = dbl;
        e.tem = tem;
        e.adv = adv;
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
    static std::optional<score_row> stored(const std::string& key)
    {
        auto scores = open_scores();
        // The row goes back by value, so it stays usable after the local from open_scores is gone.
        return find_score_row(scores_rs, key);
    }
    static long score_rows()
    {
        auto scores = open_scores();
        return scores_rs.record_count();
    }
};
