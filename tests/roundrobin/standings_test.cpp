#include "roundrobin/standings.h"

#include "roundrobin/order_of_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using results_t = std::vector<std::vector<std::optional<stored_result>>>;

match_games games(std::initializer_list<int> v)
{
    match_games g;
    int i = 0;
    for (int x : v) g[i++] = x;
    return g;
}

// A group of n places whose pairs are stored as given (a < b, a as side 1), with the
// states the decision rule gives, and the cross-table cells and entry grid the screen
// would show for them.
struct group {
    int n;
    int best_of = 5;
    results_t results;
    std::vector<entry_pair_games> entry;

    explicit group(int size) : n(size), results(size, std::vector<std::optional<stored_result>>(size)) {}

    void play(int a, int b, std::initializer_list<int> g, int ret = 0, int def = 0)
    {
        stored_result r{{}, games(g)};
        if (auto s = decide_match(r.games, best_of, ret, def)) r.states = *s;
        results[a][b] = r;
        entry_pair_games e{std::string{place_letter(a + 1), '-', place_letter(b + 1)}, {}};
        for (int x : g) e.games.push_back(game_cell_text(x));
        entry.push_back(e);
    }

    ranking_input input(int tyg = 11) const
    {
        ranking_input in;
        in.match_points = group_match_points(n, results);
        in.cells.assign(n, std::vector<std::string>(n, "X"));
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const pair_result p = cross_pair_result(results[a][b], best_of);
                in.cells[a][b] = pair_result_text(p.prefix1, p.games1, p.games2);
                in.cells[b][a] = pair_result_text(p.prefix2, p.games2, p.games1);
            }
        in.entry_games = entry;
        in.best_of = best_of;
        in.tyg = tyg;
        return in;
    }
};

TEST(standings, the_worked_example_of_three_tied_places)
{
    group g(4);
    g.play(0, 1, {7, -9, 5, 8});
    g.play(0, 2, {4, -9, -7, 3, -11});
    g.play(1, 2, {6, 9, 10});
    g.play(0, 3, {5, 5, 5});
    g.play(1, 3, {2, 2, 2});
    g.play(2, 3, {3, 3, 3});
    const ranking_input in = g.input();
    EXPECT_EQ(in.match_points, (std::vector<double>{5, 5, 5, 3}));
    EXPECT_EQ(in.cells[0][1], "W (3-1)");
    EXPECT_EQ(in.cells[0][2], "L (2-3)");
    EXPECT_EQ(in.cells[2][0], "W (3-2)");
    EXPECT_EQ(in.cells[3][1], "L (0-3)");

    const auto r = rank_group_places(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(points_text(r->points[0]), "5.13747");
    EXPECT_EQ(points_text(r->points[1]), "5.14303");
    EXPECT_EQ(points_text(r->points[2]), "5.06807");
    EXPECT_EQ(points_text(r->points[3]), "3.000");
    EXPECT_EQ(r->places, (std::vector<int>{2, 1, 3, 4}));
}

TEST(standings, two_way_ties_and_the_gate)
{
    // A beats B; A and B tie on points with C below: A gets 0.5 and the better place.
    group g(3);
    g.play(0, 1, {5, 5, 5});
    g.play(0, 2, {-5, -5, -5});
    g.play(1, 2, {5, 5, 5});
    auto r = rank_group_places(g.input());
    ASSERT_TRUE(r);
    // A three-way tie, each 1-1 with the same games and points among themselves: one
    // bonus each (ratios 1 and 1), left equal and not taken up again, ordered by position
    // with the higher position first.
    for (double p : r->points) EXPECT_EQ(points_text(p), "3.110");
    EXPECT_EQ(r->places, (std::vector<int>{3, 2, 1}));

    group h(3);
    h.play(0, 1, {5, 5, 5});
    h.play(0, 2, {5, 5, 5});
    h.play(1, 2, {-5, -5, -5});
    r = rank_group_places(h.input());
    ASSERT_TRUE(r);
    EXPECT_EQ(points_text(r->points[0]), "4.000");
    EXPECT_EQ(points_text(r->points[1]), "2.000");
    EXPECT_EQ(points_text(r->points[2]), "3.000");
    EXPECT_EQ(r->places, (std::vector<int>{1, 3, 2}));

    // A pair not yet played reads (0-0): no tie-break, equal points fall to the position.
    group open(3);
    open.play(0, 2, {5, 5, 5});
    open.play(1, 2, {5, 5, 5});
    r = rank_group_places(open.input());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->points, (std::vector<double>{2, 2, 2}));
    EXPECT_EQ(r->places, (std::vector<int>{3, 2, 1}));

    // Nothing decided: nothing to write.
    group none(3);
    none.play(0, 1, {5, -5});
    EXPECT_EQ(rank_group_places(none.input()), std::nullopt);
}

TEST(standings, a_two_way_tie_goes_to_the_winner_of_the_pair_whichever_place_it_holds)
{
    // Four places: A wins all three, D loses all three. B and C meet each other; the one
    // that loses to B-or-C also retired against A (no point for that match), so both end
    // on 4 and only their own match parts them.
    struct row {
        const char* name;
        int retired_against_a;  // place 1 (B) or 2 (C)
        bool b_beats_c;
        std::vector<std::string> points;
        std::vector<int> places;
    } rows[] = {
        {"the earlier place won", 1, true, {"6.000", "4.500", "4.000", "3.000"}, {1, 2, 3, 4}},
        {"the later place won", 2, false, {"6.000", "4.000", "4.500", "3.000"}, {1, 3, 2, 4}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        group g(4);
        if (r.retired_against_a == 1) {
            g.play(0, 1, {5, 5}, 2);  // B retires
            g.play(0, 2, {5, 5, 5});
        } else {
            g.play(0, 1, {5, 5, 5});
            g.play(0, 2, {5, 5}, 2);  // C retires
        }
        g.play(0, 3, {5, 5, 5});
        if (r.b_beats_c)
            g.play(1, 2, {7, 7, 7});
        else
            g.play(1, 2, {-7, -7, -7});
        g.play(1, 3, {5, 5, 5});
        g.play(2, 3, {5, 5, 5});
        const ranking_input in = g.input();
        ASSERT_EQ(in.match_points, (std::vector<double>{6, 4, 4, 3}));

        const auto ranked = rank_group_places(in);
        ASSERT_TRUE(ranked);
        std::vector<std::string> shown;
        for (double p : ranked->points) shown.push_back(points_text(p));
        EXPECT_EQ(shown, r.points);
        EXPECT_EQ(ranked->places, r.places);
    }
}

TEST(standings, an_undecided_head_to_head_does_not_stop_later_ties_breaking)
{
    // Five places. A and B tie on 6 with their match held as W/L but its games cut to
    // nothing decisive in the cell; C and D tie on 5 and C beat D.
    ranking_input in;
    in.match_points = {6, 6, 5, 5, 4};
    in.cells.assign(5, std::vector<std::string>(5, "X"));
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            if (a != b) in.cells[a][b] = "W (3-0)";
    in.cells[0][1] = "(2-1)";
    in.cells[2][3] = "W (3-1)";
    const auto r = rank_group_places(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->points, (std::vector<double>{6, 6, 5.5, 5, 4}));
    EXPECT_EQ(r->places, (std::vector<int>{2, 1, 3, 4, 5}));
}

TEST(standings, zero_divisors_stay_finite_and_order_the_tie)
{
    // Three tied places, each with one match won by default (no games typed): games
    // 3-0 and 0-3 against each other, no points at all.
    ranking_input in;
    in.match_points = {3, 3, 3};
    in.cells = {{"X", "W (3-0)", "L (0-3)"}, {"L (0-3)", "X", "W (3-0)"}, {"W (3-0)", "L (0-3)", "X"}};
    const auto r = rank_group_places(in);
    ASSERT_TRUE(r);
    for (double p : r->points) EXPECT_TRUE(std::isfinite(p));
    // Each 3 won and 3 lost: ratio 1; 0/0 points: ratio 1.
    EXPECT_EQ(points_text(r->points[0]), "3.110");
    EXPECT_EQ(r->places, (std::vector<int>{3, 2, 1}));

    ranking_input lopsided;
    lopsided.match_points = {3, 3, 3};
    lopsided.cells = {{"X", "W (3-0)", "W (3-0)"}, {"L (0-3)", "X", "W (3-1)"}, {"L (0-3)", "L (1-3)", "X"}};
    const auto s = rank_group_places(lopsided);
    ASSERT_TRUE(s);
    for (double p : s->points) EXPECT_TRUE(std::isfinite(p));
    EXPECT_EQ(s->places, (std::vector<int>{1, 2, 3}));
    // A lost no game to the others: its games ratio ranks above every finite one and shows
    // as the most a tie-break gives.
    EXPECT_EQ(points_text(s->points[0]), "3.999");
}

TEST(standings, tie_break_game_points_follow_the_game_length)
{
    // 21-point games: a loser's 19 or less gives the winner 21, 20 gives 22.
    group g(3);
    g.best_of = 3;
    g.play(0, 1, {19, 20});    // A wins 21-19, 22-20
    g.play(1, 2, {18, 18});    // B wins
    g.play(0, 2, {-15, -15});  // C wins
    const auto in = g.input(21);
    const auto r = rank_group_places(in);
    ASSERT_TRUE(r);
    // games 2/2 each (ratio 1): A for 21+22+15+15=73 against 19+20+21+21=81.
    EXPECT_DOUBLE_EQ(r->points[0], 3 + 0.1 + 73.0 / 81.0 / 100);
}

// The places never cross match points, and the Points column reads in their order.
void expect_places_follow_match_points(const ranking_input& in, const group_ranking& r)
{
    const auto n = in.match_points.size();
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t q = 0; q < n; ++q) {
            if (in.match_points[p] > in.match_points[q]) {
                EXPECT_LT(r.places[p], r.places[q]) << "place " << p << " has more match points than place " << q;
            }
            if (r.places[p] < r.places[q]) {
                EXPECT_GE(ranking_key(r.points[p], 0), ranking_key(r.points[q], 0))
                    << points_text(r.points[p]) << " above " << points_text(r.points[q]);
            }
            if (in.match_points[p] != in.match_points[q]) continue;
            EXPECT_GE(r.points[p], in.match_points[p]);
            EXPECT_LT(r.points[p], in.match_points[p] + 1);
        }
}

TEST(standings, a_tie_break_orders_its_own_set_and_never_crosses_match_points)
{
    struct row {
        const char* name;
        int size, best_of;
        std::vector<std::tuple<int, int, std::vector<int>, int>> matches;  // a, b, games, defaulted side
        std::vector<double> match_points;
        std::vector<int> places;
    } rows[] = {
        // Every match 2-0 at 11-5. A, B and C tie on 6 below E's 7; A lost no game to them
        // (a games ratio over a zero divisor), B beat C.
        {"a games ratio over a zero divisor", 5, 3,
         {{0, 1, {5, 5}, 0}, {0, 2, {5, 5}, 0}, {1, 2, {5, 5}, 0}, {1, 3, {5, 5}, 0}, {2, 3, {5, 5}, 0},
          {2, 4, {5, 5}, 0}, {0, 3, {-5, -5}, 0}, {0, 4, {-5, -5}, 0}, {1, 4, {-5, -5}, 0}, {3, 4, {-5, -5}, 0}},
         {6, 6, 6, 5, 7},
         {2, 3, 4, 5, 1}},
        // Best of 9: A beat B 5-0 and C 5-1 (a games ratio of 10), B beat C; all three on 6
        // below E's 7.
        {"a games ratio of 10", 5, 9,
         {{0, 1, {5, 5, 5, 5, 5}, 0}, {0, 2, {5, 5, -5, 5, 5, 5}, 0}, {1, 2, {5, 5, 5, 5, 5}, 0},
          {0, 3, {-5, -5, -5, -5, -5}, 0}, {0, 4, {-5, -5, -5, -5, -5}, 0}, {1, 3, {5, 5, 5, 5, 5}, 0},
          {1, 4, {-5, -5, -5, -5, -5}, 0}, {2, 3, {5, 5, 5, 5, 5}, 0}, {2, 4, {5, 5, 5, 5, 5}, 0},
          {3, 4, {-5, -5, -5, -5, -5}, 0}},
         {6, 6, 6, 5, 7},
         {2, 3, 4, 5, 1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        group g(r.size);
        g.best_of = r.best_of;
        for (const auto& [a, b, games_played, def] : r.matches) {
            stored_result res{{}, {}};
            int i = 0;
            for (int x : games_played) res.games[i++] = x;
            if (auto st = decide_match(res.games, g.best_of, 0, def)) res.states = *st;
            g.results[a][b] = res;
            entry_pair_games e{std::string{place_letter(a + 1), '-', place_letter(b + 1)}, {}};
            for (int x : games_played) e.games.push_back(game_cell_text(x));
            g.entry.push_back(e);
        }
        const ranking_input in = g.input();
        ASSERT_EQ(in.match_points, r.match_points);
        const auto ranked = rank_group_places(in);
        ASSERT_TRUE(ranked);
        EXPECT_EQ(ranked->places, r.places);
        expect_places_follow_match_points(in, *ranked);
    }
}

TEST(standings, two_left_level_after_a_tie_of_three_are_parted_by_their_match)
{
    // A circle, best of 3: A beat B 11-8 11-8, C beat A 13-11 11-3, B beat C 15-13 11-5.
    // Games are level; on points A is last and B and C stay level (42 for, 40 against),
    // so their own match puts B first, and B shows the half point it won.
    group g(3);
    g.best_of = 3;
    g.play(0, 1, {8, 8});
    g.play(0, 2, {-11, -3});
    g.play(1, 2, {13, 5});
    const ranking_input in = g.input();
    const auto r = rank_group_places(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->places, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(points_text(r->points[1]), "3.6105");
    EXPECT_EQ(points_text(r->points[2]), "3.1105");
    EXPECT_DOUBLE_EQ(r->points[2], 3 + 0.1 + 42.0 / 40.0 / 100);
    expect_places_follow_match_points(in, *r);

    // The event raised to best of 7 afterwards: each match keeps the winner it was stored
    // with, so the cells, the half point and the places stand as they were.
    group raised = g;
    raised.best_of = 7;
    const ranking_input raised_in = raised.input();
    EXPECT_EQ(raised_in.cells, in.cells);
    EXPECT_EQ(raised_in.cells[1][2], "W (2-0)");
    const auto after = rank_group_places(raised_in);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->places, r->places);
    EXPECT_EQ(after->points, r->points);

    // The same circle with C beating B instead: C first.
    group h(3);
    h.best_of = 3;
    h.play(0, 1, {-11, -3});
    h.play(0, 2, {8, 8});
    h.play(1, 2, {-13, -5});
    const auto s = rank_group_places(h.input());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->places, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(points_text(s->points[2]), "3.6105");

    // A circle where A leads the three on points (69 to 63) and B and C stay level (63 to
    // 66): B, who beat C, shows the half point, and A keeps its lead by it too.
    group k(3);
    k.best_of = 3;
    k.play(0, 1, {3, -5, 3});
    k.play(0, 2, {-3, 3, -5});
    k.play(1, 2, {3, -3, 3});
    const ranking_input kin = k.input();
    const auto t = rank_group_places(kin);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->places, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(points_text(t->points[0]), "3.61095");
    EXPECT_EQ(points_text(t->points[1]), "3.60955");
    EXPECT_EQ(points_text(t->points[2]), "3.10955");
    expect_places_follow_match_points(kin, *t);
}

TEST(standings, game_points_from_the_loser_s_points)
{
    // Deuce from tyg - 1 on for 11- and 21-point games alike: a 21-point game whose loser
    // scored 10 to 19 was won with 21, never with the loser's score plus 2.
    struct row {
        double typed;
        int tyg;
        std::pair<int, int> points;
    } rows[] = {
        {9, 11, {11, 9}},   {10, 11, {12, 10}}, {-9, 11, {9, 11}},  {-10, 11, {10, 12}}, {0, 11, {0, 11}},
        {10, 21, {21, 10}}, {19, 21, {21, 19}}, {20, 21, {22, 20}}, {-19, 21, {19, 21}}, {-20, 21, {20, 22}},
    };
    for (const auto& r : rows) EXPECT_EQ(game_points(r.typed, r.tyg), r.points) << r.typed << " of " << r.tyg;
}

TEST(cross_table, pair_cells_from_stored_results)
{
    struct row {
        std::optional<stored_result> stored;
        int best_of;
        std::string side1, side2;
        unsigned colour1, colour2;
    } rows[] = {
        {std::nullopt, 5, "(0-0)", "(0-0)", cross_white, cross_white},
        {stored_result{{"W", "D"}, {}}, 5, "W (3-0)", "L (0-3)", cross_yellow, cross_bye},
        {stored_result{{"D", "W"}, {}}, 5, "L (0-3)", "W (3-0)", cross_bye, cross_yellow},
        {stored_result{{"W", "R"}, games({5, -5, 5})}, 5, "W (3-1)", "L (1-3)", cross_yellow, cross_bye},
        {stored_result{{"W", "L"}, games({7, -9, 5, 8, 3})}, 5, "W (3-1)", "L (1-3)", cross_yellow, cross_bye},
        // A match stored decided keeps its winner when the count no longer gives it him:
        // raised since (two games of a best of 3 under a best of 7), lowered since (a
        // 3-2 of a best of 5 under a best of 3); every game it holds is counted.
        {stored_result{{"W", "L"}, games({7, -9})}, 5, "W (1-1)", "L (1-1)", cross_white, cross_white},
        {stored_result{{"L", "W"}, games({-11, -3})}, 7, "L (0-2)", "W (2-0)", cross_bye, cross_yellow},
        {stored_result{{"W", "L"}, games({-5, -5, 5, 5, 5})}, 3, "W (3-2)", "L (2-3)", cross_yellow, cross_bye},
        {stored_result{{"W", "L"}, games({5, 5, 5})}, 3, "W (2-0)", "L (0-2)", cross_yellow, cross_bye},
        {stored_result{{"", ""}, games({7, 0})}, 5, "(1-1)", "(1-1)", cross_white, cross_white},
        {stored_result{{"", ""}, games({7, 0, 0})}, 5, "(1-2)", "(2-1)", cross_white, cross_yellow},
    };
    for (const auto& r : rows) {
        const pair_result p = cross_pair_result(r.stored, r.best_of);
        EXPECT_EQ(pair_result_text(p.prefix1, p.games1, p.games2), r.side1);
        EXPECT_EQ(pair_result_text(p.prefix2, p.games2, p.games1), r.side2);
        EXPECT_EQ(pair_result_colour(p.games1, p.games2, p.decided(), true), r.colour1) << r.side1;
        EXPECT_EQ(pair_result_colour(p.games2, p.games1, p.decided(), false), r.colour2) << r.side2;
    }
}

TEST(standings, ranking_keys_and_points_text)
{
    EXPECT_EQ(ranking_key(5, 0), "0005000000000");
    EXPECT_EQ(ranking_key(5, 1), "00050000000001");
    EXPECT_EQ(ranking_key(0, 0), "000000000000");
    EXPECT_EQ(ranking_key(3, 12), "00030000000012");
    EXPECT_EQ(points_text(5), "5.000");
    EXPECT_EQ(points_text(5.5), "5.500");
    EXPECT_EQ(points_text(5.1374657), "5.13747");
}

}  // namespace
