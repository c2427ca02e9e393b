/*
 * Builds and reads back the stored tables that pair and team tests work on. Each writer opens a
 * table, adds one row through that table's shared recordset (`events_rs`, `players_rs`,
 * `tourny_rs`) and commits it with `update()`. The readers open the table afresh and copy values
 * out, so a test can keep a result, let a screen change the store, and compare it with a later
 * reading.
 */
#pragma once
// A fresh tournament on the test's drive c: with helpers that put events, players and
// entries into it and read the pair and team rows back.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "players/register.h"
#include "support/qt/tournament_fixture.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

class pairs_test : public tournament_test {
protected:
    pairs_test() : tournament_test(true) {}

    void SetUp() override
    {
        // The base sets up first, so the screens are registered on top of a ready tournament; a
        // derived fixture that overrides this has to call it before adding its own rows.
        tournament_test::SetUp();
        register_players_screens();  // the picker opens the pair screen through the registry
    }

    static void add_event(int num, const std::string& name, int dbl, int tem, int ety = 0,
                          int rcr = 0)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", num);
        events_rs.set("EventName", name);
        events_rs.set("dbl", dbl);
        events_rs.set("tem", tem);
        events_rs.set("ety", ety);
        events_rs.set("rcr", rcr);
        events_rs.update();
    }

    // A row needs no entry to go with it. `fullname` is built from the two names: "SMITH" and
    // "JOHN" give "SMITH JOHN".
    static void add_player(long num, const std::string& lname, const std::string& fname,
                           int rating, const std::string& country = "",
                           const std::string& address1 = " ")
    {
        auto players = open_players();
        players_rs.add_new();
        players_rs.set("playernum", num);
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.set("rating", rating);
        players_rs.set("address1", address1);
        // An empty country leaves the field unset, while a single blank is not empty and is
        // written, so tests can store both cases.
        if (!country.empty()) players_rs.set("country", country);
        players_rs.set("fullname", lname + " " + fname);
        players_rs.update();
    }

    // `events` is stored as given, such as "05", and `num` is not looked up in the master list, so
    // an entry without a player can be made.
    static void add_entry(long num, const std::string& events)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", num);
        tourny_rs.set("Events", events);
        tourny_rs.update();
    }

    // A player entered in the events.
    static void add_entrant(long num, const std::string& lname, const std::string& fname,
                            int rating, const std::string& events)
    {
        add_player(num, lname, fname, rating);
        add_entry(num, events);
    }

    // Inside the fixture this name hides the global `::team_row`, which tests must qualify to
    // reach.
    struct team_row {
        long recordnum = 0;
        std::string recordid;
        long eventnum = 0;
        std::array<long, 5> members{};
        std::string teamname;
        long teamrating = 0;
    };
    static std::vector<team_row> team_rows()
    {
        std::vector<team_row> rows;
        auto teams = open_teams();
        // Rows come in the order the opened table gives them, with no sorting here.
        for (; !teams_rs.eof(); teams_rs.move_next()) {
            team_row r;
            r.recordnum = teams_rs.get("recordnum").as_int();
            r.recordid = teams_rs.get("recordid").as_text();
            r.eventnum = teams_rs.get("eventnum").as_int();
            // Fields count from 1 and the array from 0: `player1` goes to `members[0]`, `player5`
            // to `members[4]`.
            for (int i = 0; i < 5; ++i)
                r.members[static_cast<std::size_t>(i)] =
                    teams_rs.get("player" + std::to_string(i + 1)).as_int();
            r.teamname = teams_rs.get("teamname").as_text();
            r.teamrating = teams_rs.get("teamrating").as_int();
            rows.push_back(r);
        }
        return rows;
    }

    // Every field of a row, by name, as text ("<null>" for Null).
    using row_fields = std::map<std::string, std::string>;
    static row_fields fields_of(const store::table& t, const store::table_def& def)
    {
        row_fields out;
        for (const auto& f : def.fields) {
            const store::value v = t.get(f.name);
            // The marker keeps Null apart from empty text when two whole rows are compared.
            out[f.name] = v.is_null() ? "<null>" : v.as_text();
        }
        return out;
    }
    static std::optional<row_fields> player_row(long num)
    {
        auto players = open_players();
        players_rs.seek("=", num);
        if (players_rs.no_match()) return std::nullopt;
        return fields_of(players_rs, players_table_def());
    }
    static std::optional<row_fields> entry_row(long num)
    {
        auto tourny = open_tourny();
        // An empty table answers "no row" before any seek is tried.
        if (tourny_rs.record_count() == 0) return std::nullopt;
        tourny_rs.seek("=", num);
        if (tourny_rs.no_match()) return std::nullopt;
        return fields_of(tourny_rs, tourny_table_def());
    }
    // `open` and `rs` must belong to the same table; the opened pair `t` lives until the count has
    // been taken.
    static long count_rows(table_pair (*open)(), store::table& rs)
    {
        auto t = open();
        return rs.record_count();
    }
    static long player_count() { return count_rows(open_players, players_rs); }
    static long entry_count() { return count_rows(open_tourny, tourny_rs); }
    static long team_count() { return count_rows(open_teams, teams_rs); }
};
