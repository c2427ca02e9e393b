#pragma once
// A tournament in play, made through the pair and team screen as a director makes it:
// players 1 to 6 entered, the pairs of a doubles event (7) and the teams of a team event
// (12), the elimination draw of the doubles event with its first match played, and the
// team event's group with a tie played.
#include "pair_screen_fixture.h"

#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "players/screens/doubles.h"
#include "platform/ui/keys.h"

#include <QTest>

#include <map>

class in_play_test : public pair_screen_test {
protected:
    void SetUp() override
    {
        pair_screen_test::SetUp();
        add_event(7, "MIXED DOUBLES", 1, 0);
        add_event(12, "TEAMS", 0, 1);
        add_entrant(1, "Smith", "John", 1600, "0712");
        add_entrant(2, "Jones", "Bob", 1400, "0712");
        add_entrant(3, "Lee", "Ann", 1399, "0712");
        add_entrant(4, "Park", "Kim", 1000, "0712");
        add_entrant(5, "Ortiz", "Eva", 900, "12");
        add_entrant(6, "Moss", "Ray", 800, "12");
    }

    // Group 1 of event 12 holds the two teams; a singles of their tie is played.
    static void play_tie(long team_a, long team_b, long player_a, long player_b)
    {
        {
            auto rrgroups = open_rrgroups();
            rrgroups_row h;
            h.recordid = rrgroups_header_key(12);
            h.eventnum = 12;
            h.position = 2;
            h.groupnum = 1;
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, h);
            rrgroups_rs.update();
            int pos = 0;
            for (long team : {team_a, team_b}) {
                rrgroups_row r;
                r.recordid = rrgroups_row_key(12, 1, pos, 4000, team);
                r.eventnum = 12;
                r.groupnum = 1;
                r.position = pos++;
                r.rating = 4000;
                r.player = team;
                rrgroups_rs.add_new();
                write_rrgroups_fields(rrgroups_rs, r);
                rrgroups_rs.update();
            }
        }
        score_row r;
        r.recordid = key3(12) + "R1" + key3(1) + key6(player_a) + key6(player_b);
        r.eventnum = 12;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = 1;
        r.player1 = player_a;
        r.player2 = player_b;
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        r.typematch = "R";
        r.games = {3, 4, 5};
        r.advance = 11;
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // The whole tournament made: pairs 7 (Smith John/Lee Ann) and 8 (Jones Bob/Park Kim),
    // teams RIVERSIDE and HILLTOP (combined players 9 and 10), the final of event 7
    // between 8 and 7 played, the tie of RIVERSIDE and HILLTOP played by 1 and 3.
    void make_play()
    {
        doubles& pairs = open_on(7);
        create_pair(pairs, 1, 3);
        create_pair(pairs, 2, 4);
        doubles& teams = open_on(12);
        create_team(teams, "RIVERSIDE", 1, 2, 5);
        create_team(teams, "HILLTOP", 3, 4, 6);
        play_final(8, 7);
        play_tie(team_number("RIVERSIDE"), team_number("HILLTOP"), 1, 3);
    }

    // Pairs 7 (Smith John/Lee Ann) and 8 (Jones Bob/Park Kim) of event 7; the final
    // between them played; pair 8, the highest number, removed.
    void remove_played_pair()
    {
        doubles& s = open_on(7);
        create_pair(s, 1, 3);
        create_pair(s, 2, 4);
        ASSERT_EQ(combined_number("Jones Bob/Park Kim"), 8);
        play_final(8, 7);
        expect_message_containing("Remove Jones Bob/Park Kim?", ui::answer::yes);
        expect_message("Jones Bob/Park Kim removed");
        press_delete_on(s, "02400");
        ASSERT_FALSE(player_row(8));
    }

    // The bytes of every file of the tournament and of the master list.
    static std::map<std::string, std::string> files_now()
    {
        std::map<std::string, std::string> out;
        for (const std::string& dir : {tournament_path, player_path})
            for (const std::string& name : files::list_files(dir))
                out[dir + name] = files::read_bytes(dir + name);
        return out;
    }

    // The player numbers the tournament holds now.
    static std::set<long> held_now() { return held_player_numbers(read_number_holders()); }
};
