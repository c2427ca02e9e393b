/*
 * Writes single rows into the events, players, tourny and scores tables and reads the scores and
 * group rows back as plain vectors. Each helper that touches a table first calls its open
 * function, keeps the returned object in a local until it ends, and works through the matching
 * record set. Writers go add_new, set, update, so a row is complete before the next helper runs.
 * The test class adds the set-up those helpers rely on.
 */
#pragma once
// Helpers that put events, players, entries and results into a tournament and read the
// group rows back, and a fresh tournament on a temporary drive c: for the table tests.
#include "data/create.h"
#include "data/data_fixture.h"
#include "data/open.h"
#include "data/rrgroups_row.h"

#include <string>
#include <vector>

struct rr_table_helpers {
    static void add_event(int num, const std::string& name, int sdo = 0, int dbl = 0, int tem = 0,
                          int typ = 0, int adv = 0)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", num);
        events_rs.set("EventName", name);
        events_rs.set("typ", typ);
        events_rs.set("pty", typ == 1 ? 1 : 0);  // single elimination only, or groups then elimination
        events_rs.set("sdo", sdo);
        events_rs.set("dbl", dbl);
        events_rs.set("tem", tem);
        events_rs.set("adv", adv);
        events_rs.update();
    }

    static void add_player(long num, const std::string& lname, const std::string& fname, int rating,
                           const std::string& club = " ", const std::string& city = " ",
                           const std::string& state = " ")
    {
        auto players = open_players();
        players_rs.add_new();
        players_rs.set("playernum", num);
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.set("rating", rating);
        players_rs.set("club", club);
        players_rs.set("city", city);
        players_rs.set("state", state);
        players_rs.set("fullname", lname + " " + fname);
        players_rs.update();
    }

    static void add_entry(long num, const std::string& events)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", num);
        tourny_rs.set("Events", events);
        tourny_rs.update();
    }

    // The same number goes into both tables, which is what ties the entry to the player; neither
    // step looks for a number already present.
    static void add_entrant(long num, const std::string& lname, const std::string& fname, int rating,
                            const std::string& events)
    {
        add_player(num, lname, fname, rating);
        add_entry(num, events);
    }

    static void add_result(const std::string& recordid, int eventnum)
    {
        auto scores = open_scores();
        scores_rs.add_new();
        scores_rs.set("recordid", recordid);
        scores_rs.set("eventnum", eventnum);
        scores_rs.set("matchstatep1", "W");  // a decided match between the key's two players: a match played
        scores_rs.set("matchstatep2", "L");
        // The last twelve characters are read as two six-digit player numbers: a key ending in
        // 000101000102 gives player1 101 and player2 102. A shorter key leaves both fields unset,
        // and std::stol throws if either part does not begin with a number.
        if (recordid.size() >= 12) {
            scores_rs.set("player1", std::stol(recordid.substr(recordid.size() - 12, 6)));
            scores_rs.set("player2", std::stol(recordid.substr(recordid.size() - 6)));
        }
        scores_rs.update();
    }

    static std::vector<std::string> result_keys()
    {
        std::vector<std::string> keys;
        auto scores = open_scores();
        // There is no move to the first row, so reading starts where open_scores leaves the record
        // set; an empty table gives an empty vector.
        for (; !scores_rs.eof(); scores_rs.move_next()) keys.push_back(scores_rs["recordid"].as_text());
        return keys;
    }

    static std::vector<rrgroups_row> group_rows()
    {
        std::vector<rrgroups_row> rows;
        auto groups = open_rrgroups();
        for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) rows.push_back(read_rrgroups_row(rrgroups_rs));
        return rows;
    }

    // The ten entrants of event 5 in the worked example: 101 rated 2100, 102 and 103 1950,
    // 104 1800, 105 1720, 106 1600, 107 1500, 108 1400, 109 0 and 110 -5.
    static void add_ten_entrants(const std::string& events = "05")
    {
        const int ratings[] = {2100, 1950, 1950, 1800, 1720, 1600, 1500, 1400, 0, -5};
        for (int i = 0; i < 10; ++i)
            add_entrant(101 + i, "Last" + std::to_string(101 + i), "First", ratings[i], events);
    }
};

class rr_tables_test : public data_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the players table is made in the tournament it
        // prepares.
        data_test::SetUp();
        make_players_table();
    }
};
