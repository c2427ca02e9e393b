// The places a group's score screen shows when a tie-break meets places with more match
// points, and the group results printout beside it.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "platform/print/jobs.h"
#include "platform/store/store.h"
#include "platform/ui/openers.h"
#include "roundrobin/match_result.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/register_results.h"
#include "roundrobin/screens/rrscores.h"
#include "platform/ui/keys.h"
#include "support/qt/tournament_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class ranking_screen : public tournament_test {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_events_table();
        make_scores_table();
        make_rrgroups_table();
        register_roundrobin_results();
        {
            auto events = open_events();
            events_rs.add_new();
            events_rs.set("EventNum", 5);
            events_rs.set("EventName", "OPEN SINGLES");
            events_rs.set("typ", 0);
            events_rs.set("pty", 0);
            events_rs.set("emg", 3);
            events_rs.set("tyg", 11);
            events_rs.update();
        }
    }

    // One group of n places, players 21 on.
    static void make_group(int n)
    {
        const char* names[] = {"ADAMS", "BAKER", "CLARK", "DAVIS", "EVANS"};
        {
            auto groups = open_rrgroups();
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, rrgroups_row{rrgroups_header_key(5), 5, n, 1, 0, 0, {}});
            rrgroups_rs.update();
        }
        for (int p = 0; p < n; ++p) {
            {
                auto players = open_players();
                players_rs.add_new();
                players_rs.set("playernum", 21 + p);
                players_rs.set("lname", names[p]);
                players_rs.set("fname", "Pat");
                players_rs.set("rating", 1900 - 100 * p);
                players_rs.update();
            }
            auto groups = open_rrgroups();
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs,
                                  rrgroups_row{rrgroups_row_key(5, 1, p, 0, 21 + p), 5, p, 1, 0, 21 + p, {}});
            rrgroups_rs.update();
        }
    }

    // The Points and Place columns of the cross table of a group of n.
    static std::pair<std::vector<std::string>, std::vector<std::string>> points_and_places(const rrscores& s, int n)
    {
        const ui::grid& cross = *s.MSFlexGrid2;
        std::vector<std::string> points, places;
        for (int r = 1; r <= n; ++r) {
            points.push_back(cross.text_matrix(r, n + 1));
            places.push_back(cross.text_matrix(r, n + 2));
        }
        return {points, places};
    }

    // Stores a match of places a < b won 2-0 at 11-5 by a (a_won) or by b.
    static void store_match(int a, int b, bool a_won)
    {
        store::action act;
        auto scores = open_scores();
        score_row r;
        r.recordid = rr_match_key(5, 1, 21 + a, 21 + b);
        r.eventnum = 5, r.numgames = 3, r.typegames = 11, r.groupnum = 1, r.player1 = 21 + a, r.player2 = 21 + b;
        r.typematch = "R";
        r.matchstatep1 = a_won ? "W" : "L";
        r.matchstatep2 = a_won ? "L" : "W";
        r.games = a_won ? match_games{5, 5} : match_games{-5, -5};
        store_result(scores_rs, r);
    }
};

TEST_F(ranking_screen, a_tie_break_never_lifts_a_place_past_more_match_points)
{
    // A beats B and C; B beats C and D; C beats D and E; D beats A; E beats A, B and D.
    // E has 7 match points; A, B and C 6, ordered among themselves (A lost no game to
    // them, B beat C); D 5.
    make_group(5);
    store_match(0, 1, true);
    store_match(0, 2, true);
    store_match(1, 2, true);
    store_match(1, 3, true);
    store_match(2, 3, true);
    store_match(2, 4, true);
    store_match(0, 3, false);
    store_match(0, 4, false);
    store_match(1, 4, false);
    store_match(3, 4, false);

    open_group_scores({5, 1, 5, 3});
    rrscores& s = *ui::find_screen<rrscores>();
    const ui::grid& cross = *s.MSFlexGrid2;
    // Points at column 6, Place at 7, Adv. at 8 for a group of five.
    std::vector<std::string> places, points;
    for (int r = 1; r <= 5; ++r) {
        points.push_back(cross.text_matrix(r, 6));
        places.push_back(cross.text_matrix(r, 7));
    }
    EXPECT_EQ(places, (std::vector<std::string>{" 2", " 3", " 4", " 5", " 1"}));
    EXPECT_EQ(points[4], "7.000");
    for (int r : {0, 1, 2}) EXPECT_LT(points[r], points[4]) << "place " << r;
    // A's games ratio has no divisor and shows as the most a tie-break gives; B's games
    // and points are even (6 + 0.1 + 0.01); C won no game (6 + 20 / 44 / 100).
    EXPECT_EQ(points, (std::vector<std::string>{"6.999", "6.110", "6.00455", "5.000", "7.000"}));
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(cross.text_matrix(r, 8), places[r - 1]) << "Adv. of place " << r;
    screenshot(&s, "rrscores_tie_break_below_more_match_points");

    // The group results printout counts the same matches: E 3-1 and D 1-3 around the three
    // at 2-2.
    ASSERT_TRUE(run_group_printout("print_group_results", {5, 1, 5, 3}, {}));
    ASSERT_EQ(printed().count(), 1u);
    const auto& job = printed().job(0);
    for (const char* record : {"A (2-2)", "B (2-2)", "C (2-2)", "D (1-3)", "E (3-1)"})
        EXPECT_TRUE(job.find(record)) << record;
}

TEST_F(ranking_screen, a_circle_of_three_shows_the_half_point_that_parts_two_left_level)
{
    // Best of 3, 11-point games, typed in the match entry grid as the loser's points (A
    // first). Each place wins one match and loses one; the tie-break of three leaves two
    // level, and their own match parts them by a half point. (Each case types over the
    // games the one before saved, never fewer of them.)
    struct row {
        const char* name;
        std::vector<std::pair<std::string, std::vector<std::string>>> games;
        std::vector<std::string> points, places;
    } rows[] = {
        // Games even for all; A scores 36 to 40, B and C 42 to 40 each: B beat C.
        {"B beat C", {{"A-B", {"8", "8"}}, {"A-C", {"-11", "-3"}}, {"B-C", {"13", "5"}}},
         {"3.109", "3.6105", "3.1105"}, {" 3", " 1", " 2"}},
        // The same with the sides turned: C beat B.
        {"C beat B", {{"A-B", {"-11", "-3"}}, {"A-C", {"8", "8"}}, {"B-C", {"-13", "-5"}}},
         {"3.109", "3.1105", "3.6105"}, {" 3", " 2", " 1"}},
        // Games even for all; A scores 69 to 63, B and C 63 to 66 each: A, above the two
        // left level, keeps its lead by the half point too.
        {"A above the two left level",
         {{"A-B", {"3", "-5", "3"}}, {"A-C", {"-3", "3", "-5"}}, {"B-C", {"3", "-3", "3"}}},
         {"3.61095", "3.60955", "3.10955"}, {" 1", " 2", " 3"}},
    };
    make_group(3);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        open_group_scores({5, 1, 3, 3});
        rrscores& s = *ui::find_screen<rrscores>();
        ui::grid& entry = *s.MSFlexGrid1;
        for (const auto& [pair, games] : r.games) {
            int row = 1;
            while (row < entry.rows() && entry.text_matrix(row, 0) != pair) ++row;
            ASSERT_LT(row, entry.rows()) << pair;
            for (std::size_t g = 0; g < games.size(); ++g) {
                entry.set_current_cell(row, 3 + static_cast<int>(g));
                ui::send_keys(&entry, games[g]);
            }
        }
        expect_message("All scores updated.");
        s.Command1->click();
        const auto [points, places] = points_and_places(s, 3);
        EXPECT_EQ(points, r.points);
        EXPECT_EQ(places, r.places);
        s.close_screen();
        QCoreApplication::processEvents();
    }
}

}  // namespace
