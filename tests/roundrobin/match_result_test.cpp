#include "roundrobin/match_result.h"

#include <gtest/gtest.h>

namespace {

match_games games(std::initializer_list<int> v)
{
    match_games g;
    int i = 0;
    for (int x : v) g[i++] = x;
    return g;
}

TEST(match_key, round_robin_and_elimination_keys_at_their_lengths)
{
    struct row {
        std::string key;
        std::size_t len;
    } rows[] = {
        {rr_match_key(3, 2, 1234, 987), 20},
        {rr_match_key(3, 2, 1234, 0), 19},
        {rr_match_key(3, 2, 0, 0), 18},
        {rr_match_key(12, 105, 999999, 1), 20},
        {se_match_key(3, 1, 2, 1234, -1), 21},
        {se_match_key(3, 9, 999, 1, 2), 20},
        {se_match_key(3, 10, 1, -1, -2), 23},
        {se_match_key(1000, 1, 1, 1, 1), 21},
    };
    EXPECT_EQ(rows[0].key, "003R1002001234000987");
    EXPECT_EQ(rows[1].key, "003R100200123400000");
    EXPECT_EQ(rows[2].key, "003R10020000000000");
    EXPECT_EQ(rows[3].key, "012R1105999999000001");
    EXPECT_EQ(rows[4].key, "003S1002001234-000001");
    EXPECT_EQ(rows[5].key, "003S9999000001000002");
    EXPECT_EQ(rows[6].key, "003S10001-000001-000002");
    EXPECT_EQ(rows[7].key, "1000S1001000001000001");
    for (const auto& r : rows) EXPECT_EQ(r.key.size(), r.len) << r.key;
    EXPECT_NE(rr_match_key(3, 2, 1234, 0), "003R1002001234000000");
    EXPECT_EQ(rr_event_prefix(7), "007R");
    EXPECT_EQ(se_event_prefix(7), "007S");
}

TEST(match_key, games_needed_for_each_best_of)
{
    EXPECT_EQ(games_needed(3), 2);
    EXPECT_EQ(games_needed(5), 3);
    EXPECT_EQ(games_needed(7), 4);
    EXPECT_EQ(games_needed(9), 5);
}

TEST(game_cells, values_and_texts)
{
    EXPECT_EQ(game_cell_value(""), std::nullopt);
    EXPECT_EQ(game_cell_value(" "), std::nullopt);
    EXPECT_EQ(game_cell_value("-"), 0);
    EXPECT_EQ(game_cell_value("-0"), 0);
    EXPECT_EQ(game_cell_value(" 7"), 7);
    EXPECT_EQ(game_cell_value("-11"), -11);
    EXPECT_EQ(game_cell_value("5-3"), 5);
    EXPECT_TRUE(game_fits(32767));
    EXPECT_TRUE(game_fits(-32768));
    EXPECT_FALSE(game_fits(32768));
    EXPECT_FALSE(game_fits(-32769));
    EXPECT_FALSE(game_fits(*game_cell_value("99999999999999999999")));
    EXPECT_EQ(game_cell_text(0), " 0");
    EXPECT_EQ(game_cell_text(7), " 7");
    EXPECT_EQ(game_cell_text(-7), "-7");
}

TEST(decide_match, the_rule_on_games_retirements_and_defaults)
{
    using S = std::optional<match_states>;
    const S w1 = match_states{"W", "L"}, w2 = match_states{"L", "W"};
    struct row {
        match_games g;
        int best_of, ret, def;
        S want;
    } rows[] = {
        {games({5, -7, 9, 3}), 5, 0, 0, w1},          // three games though game 5 is empty
        {games({5, -7}), 5, 0, 0, std::nullopt},      // undecided
        {games({0, 0, 0}), 5, 0, 0, w2},              // a game to nil counts for side 2
        {games({-3, 4, -5, -6}), 5, 0, 0, w2},
        {games({5, 5}), 3, 0, 0, w1},                 // best of 3 needs two
        {games({5, 5, 5}), 7, 0, 0, std::nullopt},    // best of 7 needs four
        {games({5, 5, 5, -1, -1, -1, 5, 5, 5}), 5, 0, 0, w1},  // games past best_of not counted
        {games({-5, -5}), 5, 2, 0, match_states{"W", "R"}},  // ret overrides the games
        {games({5, 5, 5}), 5, 0, 1, match_states{"D", "W"}},  // def overrides a win
        {games({}), 5, 1, 2, match_states{"W", "D"}},         // def after ret
        {games({}), 5, 3, 0, std::nullopt},                   // other values change nothing
        {games({}), 5, 0, 0, std::nullopt},
    };
    for (const auto& r : rows) EXPECT_EQ(decide_match(r.g, r.best_of, r.ret, r.def), r.want);
}

TEST(decide_match, games_after_the_deciding_one_are_emptied)
{
    struct row {
        match_games g;
        int best_of;
        int deciding;
        match_games want;
    } rows[] = {
        {games({5, 5, 5, 5, 5}), 5, 3, games({5, 5, 5})},
        {games({0, -3, 4, -2}), 5, 4, games({0, -3, 4, -2})},
        {games({0, -3, -4, 2}), 5, 3, games({0, -3, -4})},
        {games({5, -7}), 5, 0, games({5, -7})},
        {games({5, 5, 5, 5, 5, 5, 5, 5, 5}), 3, 2, games({5, 5})},
    };
    for (auto r : rows) {
        EXPECT_EQ(deciding_game(r.g, r.best_of), r.deciding);
        trim_after_deciding(r.g, r.best_of);
        EXPECT_EQ(r.g, r.want);
    }
}

// Games are played in order. A match is over at its deciding game: a game typed after
// it is refused, naming the match and each such game; a match decided exactly in its last
// typed game is not. A game typed after an empty one is refused the same way, naming the
// empty games and those typed after them; the first slip in the order of play is named.
TEST(decide_match, games_out_of_the_order_of_play_are_refused)
{
    const std::optional<int> _;  // an empty game
    struct row {
        match_games g;
        int best_of;
        std::string want;  // empty: accepted
    } rows[] = {
        {games({5, -8, -9, 11, -12}), 5, ""},  // decided in its last game
        {games({5, 5, 5, 11, -12}), 5,
         "Match A-C is decided in game 3, but game 4 (11) and game 5 (-12) are typed after it.  Empty them or "
         "correct the games before.  Nothing was saved."},
        {games({5, 5, 5, 11}), 5,
         "Match A-C is decided in game 3, but game 4 (11) is typed after it.  Empty it or correct the games "
         "before.  Nothing was saved."},
        {games({5, 5, 5}), 5, ""},
        {games({5, 5, 1}), 3, "Match A-C is decided in game 2, but game 3 (1) is typed after it.  Empty it or "
                              "correct the games before.  Nothing was saved."},
        {games({5, -7}), 5, ""},                         // undecided
        {games({0, 0, 0, 0}), 7, ""},                    // four to side 2 decide a best of 7 in game 4
        {games({5, 5, 5, 5, 5, 5, 5, 5, 5}), 9,
         "Match A-C is decided in game 5, but game 6 (5), game 7 (5), game 8 (5) and game 9 (5) are typed after "
         "it.  Empty them or correct the games before.  Nothing was saved."},
        // The first two games empty, the match typed from the third column.
        {match_games{_, _, -9, -9, -9}, 5,
         "Match A-C has game 1 and game 2 empty, but game 3 (-9), game 4 (-9) and game 5 (-9) are typed after "
         "them.  Games are played in order: type them from game 1 on.  Nothing was saved."},
        {match_games{_, _, 12, -10, 11}, 5,
         "Match A-C has game 1 and game 2 empty, but game 3 (12), game 4 (-10) and game 5 (11) are typed after "
         "them.  Games are played in order: type them from game 1 on.  Nothing was saved."},
        {match_games{_, _, _, 5, 5}, 5,
         "Match A-C has game 1, game 2 and game 3 empty, but game 4 (5) and game 5 (5) are typed after them.  "
         "Games are played in order: type them from game 1 on.  Nothing was saved."},
        {match_games{_, 7}, 5, "Match A-C has game 1 empty, but game 2 (7) is typed after it.  Games are played "
                               "in order: type them from game 1 on.  Nothing was saved."},
        // Boundaries: the last game after one empty game; an empty game after the last one typed.
        {match_games{5, -5, 5, -5, 5, -5, 5, _, -5}, 9,
         "Match A-C has game 8 empty, but game 9 (-5) is typed after it.  Games are played in order: type them "
         "from game 1 on.  Nothing was saved."},
        {match_games{5, -5, 5, -5, 5, -5, 5, -5}, 9, ""},  // undecided, game 9 to come
        {match_games{}, 5, ""},                             // nothing typed
        // A column skipped: the empty games up to the last one typed are named.
        {match_games{5, _, 5, _, 3}, 5,
         "Match A-C has game 2 and game 4 empty, but game 3 (5) and game 5 (3) are typed after them.  Games are "
         "played in order: type them from game 1 on.  Nothing was saved."},
        // An empty game before the deciding one comes first in the order of play ...
        {match_games{5, _, 5, 5, _, 3}, 5,
         "Match A-C has game 2 and game 5 empty, but game 3 (5), game 4 (5) and game 6 (3) are typed after "
         "them.  Games are played in order: type them from game 1 on.  Nothing was saved."},
        // ... and an empty game after the deciding one comes after it.
        {match_games{5, 5, 5, _, 3}, 5, "Match A-C is decided in game 3, but game 5 (3) is typed after it.  Empty "
                                        "it or correct the games before.  Nothing was saved."},
    };
    for (const auto& r : rows) EXPECT_EQ(games_order_refusal("Match A-C", r.g, r.best_of), r.want);
}

// A game the best-of count cannot hold is named, past the count or after the game that
// decides the match within it, on each boundary; the refusal names what the match holds,
// stored or typed, and the game that decides it. The elimination rounds refuse by the
// same text.
TEST(games_past_count_refusal, names_every_game_the_count_cannot_hold)
{
    const std::optional<int> _;
    const struct {
        match_games g;
        int best_of;
        std::string want;
    } rows[] = {
        {match_games{5, -5, 5, -5, 5}, 5, ""},  // decided in game 5, the last of the count
        {match_games{5, 5, -5, 5, 5}, 5,
         "Match B-C holds game 5 (5), which the best of 5 the event plays now cannot hold (the match is decided in "
         "game 4).  Empty it or correct the match to best of 5.  Nothing was saved."},
        {match_games{5, -5, 5, -5, 5, -5, 5}, 5,
         "Match B-C holds game 6 (-5) and game 7 (5), which the best of 5 the event plays now cannot hold (the match "
         "is decided in game 5).  Empty them or correct the match to best of 5.  Nothing was saved."},
        {match_games{5, 5, 5, 0}, 3,
         "Match B-C holds game 3 (5) and game 4 (0), which the best of 3 the event plays now cannot hold (the match "
         "is decided in game 2).  Empty them or correct the match to best of 3.  Nothing was saved."},
        {match_games{5, 5, _, _, _, _, _, _, -3}, 7,
         "Match B-C holds game 9 (-3), which the best of 7 the event plays now cannot hold.  Empty it or correct the "
         "match to best of 7.  Nothing was saved."},
        {match_games{5, -5, 5, -5, 5, -5, 5, -5, 5}, 9, ""},
        {match_games{}, 3, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(games_past_count_refusal("Match B-C", r.g, r.best_of), r.want);

    // A round checked at once names each match that holds such games, in order, and
    // passes over those that fit; one such match reads as above.
    const named_match_games fits{"Match 2 (round 1)", {5, 5}}, one{"Match 1 (round 1)", {5, 5, -5}},
        two{"Match 4 (round 1)", {-5, 5, 5, -5, 5}};
    EXPECT_EQ(games_past_count_refusal({fits}, 3), "");
    EXPECT_EQ(games_past_count_refusal({fits, one}, 3), games_past_count_refusal("Match 1 (round 1)", one.games, 3));
    EXPECT_EQ(games_past_count_refusal({one, fits, two}, 3),
              "Match 1 (round 1) holds game 3 (-5), which the best of 3 the event plays now cannot hold (the match is "
              "decided in game 2).\nMatch 4 (round 1) holds game 4 (-5) and game 5 (5), which the best of 3 the "
              "event plays now cannot hold (the match is decided in game 3).\nEmpty those games or correct each of "
              "these matches to best of 3.  Nothing was saved.");
}

}  // namespace
