/*
 * Builds the tables a test reads, one record at a time. SetUp runs first, then each helper opens
 * its table, adds one record through the shared recordset and saves it with update(). Players and
 * entries start from default fields that the caller can replace, and are tied together only by the
 * player number.
 */
#pragma once
// A fresh tournament on a temporary drive c: (both data directories c:\quorvex\) with
// every table made, and helpers that put players, events and entries straight into them.
#include "data/create.h"
#include "data/data_fixture.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/store/store.h"

#include <map>
#include <string>

class desk_test : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        // Copied after the base set-up, so it takes the path in force once that has run.
        player_path = tournament_path;
        tournament_settings = empty_settings_record();
        make_players_table();
    }

    static void add_player(long number, const std::string& lname, const std::string& fname,
                           std::map<std::string, store::value> fields = {})
    {
        std::map<std::string, store::value> row{
            {"playernum", number}, {"lname", lname}, {"fname", fname},
            {"city", "Springfield"}, {"state", "IL"}, {"korbanum", std::to_string(1000 + number)},
            {"rating", 1500}, {"edate", "12/31/2030"}, {"club", "Hilltop"},
            {"fullname", lname + " " + fname}};
        // Keys match by exact spelling: "edate" replaces the default, while "Edate" would become a
        // second key beside it.
        for (auto& [k, v] : fields) row[k] = v;
        auto players = open_players();
        players_rs.add_new();
        // A null value leaves its column unset, so {"edate", store::value()} drops the default
        // date.
        for (auto& [k, v] : row)
            if (!v.is_null()) players_rs.set(k, v);
        players_rs.update();
    }

    static void add_event(int number, const std::string& name, int dbl = 0)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", number);
        events_rs.set("EventName", name);
        events_rs.set("dbl", dbl);
        events_rs.update();
    }

    // An entry as the Player Entry Screen saves one, with the fields given over it.
    static void add_entry(long number, const std::string& events, const std::string& due,
                          const std::string& paid, std::map<std::string, store::value> fields = {})
    {
        std::map<std::string, store::value> row{
            {"Events", events}, {"totaldue", due}, {"totalpaid", paid}, {"signature", 0},
            {"membership", 0}, {"chin", 0}};
        for (auto& [k, v] : fields) row[k] = v;
        auto tourny = open_tourny();
        tourny_rs.add_new();
        // The number is not looked up among the players, so an entry without a player row can be
        // made.
        tourny_rs.set("Playernum", number);
        // Nulls are skipped here too: a null "totaldue" in fields overrides the due argument and
        // leaves the column unset.
        for (auto& [k, v] : row)
            if (!v.is_null()) tourny_rs.set(k, v);
        tourny_rs.update();
    }
};
