/*
 * Writes and reads single rows for tests of players and their entries. Player rows start from a
 * full set of defaults that a test overrides by field name, while entry rows hold just what the
 * test gives. Each helper opens its table itself and works through the shared recordset, so calls
 * need no set-up between them.
 */
#pragma once
// A fresh tournament on the test's drive c: (both data directories c:\quorvex\), with
// helpers that put players, events and entries straight into the tables.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "support/qt/tournament_fixture.h"

#include <map>
#include <string>

class players_test : public tournament_test {
protected:
    // A player row: every field given in `fields` (by name) over sound defaults.
    static void add_player_row(long number, const std::string& lname, const std::string& fname,
                               std::map<std::string, store::value> fields = {})
    {
        // The defaults depend on the arguments: number 7 gets `korbanum` "1007". `fullname` comes
        // from the arguments too, so overriding `lname` in `fields` does not change it.
        std::map<std::string, store::value> row{
            {"playernum", number}, {"lname", lname},  {"fname", fname},
            {"address1", "1 Main St"}, {"city", "Springfield"}, {"state", "IL"},
            {"zip", "62701"}, {"korbanum", std::to_string(1000 + number)},
            {"rating", 1500}, {"tourn", 0}, {"sex", "M"}, {"ittf", 0},
            {"dblstm", 0}, {"team", 0}, {"bday", "04/12/1980"}, {"edate", "12/31/2030"},
            {"fullname", lname + " " + fname}};
        for (auto& [k, v] : fields)
            row[k] = v;
        auto players = open_players();
        players_rs.add_new();
        for (auto& [k, v] : row)
            if (!v.is_null())
                players_rs.set(k, v);
        players_rs.update();
    }

    static store::value player_field(long number, const std::string& field)
    {
        auto players = open_players();
        players_rs.seek("=", number);
        if (players_rs.no_match())
            return {};
        return players_rs.get(field);
    }

    static void add_event(int number, const std::string& name)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", number);
        events_rs.set("EventName", name);
        events_rs.update();
    }

    static void add_entry_row(long number, std::map<std::string, store::value> fields)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", number);
        // Unlike the player rows, null values are passed on to `set` here.
        for (auto& [k, v] : fields)
            tourny_rs.set(k, v);
        tourny_rs.update();
    }

    // The entry row of a player, field by field; empty when there is none.
    static std::map<std::string, store::value> entry_row(long number)
    {
        std::map<std::string, store::value> out;
        auto tourny = open_tourny();
        tourny_rs.seek("=", number);
        if (tourny_rs.no_match())
            return out;
        // Fields outside this list, `Playernum` among them, are not returned; a test that checks
        // another one needs it added here.
        for (const char* f : {"Events", "signature", "membership", "partner", "notes",
                              "totaldue", "totalpaid", "chin", "adj", "playnum", "late",
                              "misc_but", "misc_qty"})
            out[f] = tourny_rs.get(f);
        return out;
    }
};
