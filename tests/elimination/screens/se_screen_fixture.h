/*
 * Gives tests a sequence to follow: SetUp makes the tables and registers the screens, the tests
 * add events and entrants as table rows, and open_screen then brings up the sescores screen. Input
 * goes in through the event list and the grid, as double clicks and keys. Results are read back
 * either from the scores table or from the grid's text, so a test can compare what is stored with
 * what is shown.
 */
#pragma once
// The elimination screen over a fresh tournament: events, entrants and the screen opened.
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/score_row.h"
#include "elimination/draw_file.h"
#include "elimination/register.h"
#include "elimination/rounds.h"
#include "elimination/screens/sescores.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "roundrobin/match_result.h"
#include "support/qt/tournament_fixture.h"
#include "support/qt/mouse.h"

// A player's names changed in the master list, as Change Player stores them.
inline void rename_player(long num, const std::string& fname, const std::string& lname)
{
    // Only the name fields of the players row are edited; tourny and score rows are not touched
    // here. The number must already be in the list, because the seek result is not checked.
    auto players = open_players();
    players_rs.seek("=", num);
    players_rs.edit();
    players_rs.set("fname", fname);
    players_rs.set("lname", lname);
    players_rs.update();
}

class sescores_screen : public tournament_test {
protected:
    void SetUp() override
    {
        // The base set-up runs before any table is made.
        tournament_test::SetUp();
        make_events_table();
        make_tourny_table();
        make_scores_table();
        make_rrgroups_table();
        // open_screen loads its screen by name, so registration has to come first.
        register_elimination_screens();
    }
    static void add_event(int num, const std::string& name, int typ, int pty, int tem = 0)
    {
        event_row e;
        e.eventnum = num;
        e.name = name;
        e.time = "9:00A";
        e.typ = typ;
        e.pty = pty;
        e.tem = tem;
        e.pmg = 5;
        e.emg = 5;
        e.tyg = 11;
        e.adv = 2;
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
    // Players 1 to n entered in `code`, player k rated 2000 - k.
    static void entrants(int n, const std::string& code)
    {
        auto players = open_players();
        auto tourny = open_tourny();
        for (int k = 1; k <= n; ++k) {
            player_row p;
            p.playernum = k;
            p.fname = "First" + std::to_string(k);
            p.lname = "Last" + std::to_string(k);
            // Ratings fall as numbers rise, so player 1 (1999) outranks player 2 (1998) and no two
            // entrants of one call tie.
            p.rating = 2000 - k;
            // Odd numbers get a club and even ones an empty string, so both cases occur once n is
            // 2 or more.
            p.club = k % 2 ? "Spin Club" : "";
            p.city = "Springfield";
            p.state = "IL";
            // Last name first with no separator: player 3 becomes "Last3First3".
            p.fullname = p.lname + p.fname;
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
            entry_row e;
            e.playernum = k;
            e.events = code;
            tourny_rs.add_new();
            write_entry_row(tourny_rs, e);
            tourny_rs.update();
        }
    }
    sescores& open_screen()
    {
        auto* s = ui::load_registered_screen("sescores");
        EXPECT_NE(s, nullptr);
        s->show_modeless();
        return *dynamic_cast<sescores*>(s);
    }
    static void pick(sescores& s, int index)
    {
        double_click_row(s.eventl, index);
    }
    static void type(sescores& s, int row, int col, const std::string& keys)
    {
        // The keys are sent to the grid, not to a cell, so the current cell must be set first.
        s.MSFlexGrid1->set_current_cell(row, col);
        ui::send_keys(s.MSFlexGrid1, keys);
    }
    static long score_rows()
    {
        auto scores = open_scores();
        return scores_rs.record_count();
    }
    static std::optional<score_row> stored_row(const std::string& key)
    {
        auto scores = open_scores();
        return find_score_row(scores_rs, key);
    }
    static long number_at(sescores& s, int row, int col, int round)
    {
        // The cell's text alone is not enough for place_number; the caller also passes the round.
        return place_number(s.MSFlexGrid1->text_matrix(row, col), round);
    }
};


