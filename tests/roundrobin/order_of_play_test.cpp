/*
 * Checks the round-robin schedule for groups of 2 to 10 places. Each table's rounds are parsed
 * back into pairs of place numbers and tested as a whole, then a few sizes are compared with their
 * exact texts and sizes outside the range with an empty table.
 */
#include "roundrobin/order_of_play.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(order_of_play, every_size_meets_every_pair_once)
{
    for (int n = 2; n <= 10; ++n) {
        const order_of_play t = order_of_play_table(n);
        EXPECT_EQ(t.round_count, n % 2 == 0 ? n - 1 : n) << n;
        std::set<std::pair<int, int>> seen;
        for (int r = 0; r < max_rounds; ++r) {
            // Rounds beyond the size's own count must stay blank, with 0 for no bye.
            if (r >= t.round_count) {
                EXPECT_EQ(t.round_pairs[r], "");
                EXPECT_EQ(t.round_bye[r], 0);
                continue;
            }
            std::set<int> in_round;
            for (auto [a, b] : round_matches(t.round_pairs[r])) {
                // With the lower place first, a pair has just one form, so the set also catches a
                // repeat with sides swapped.
                EXPECT_LT(a, b) << n;
                EXPECT_TRUE(seen.insert({a, b}).second) << n << " round " << r + 1;
                EXPECT_TRUE(in_round.insert(a).second);
                EXPECT_TRUE(in_round.insert(b).second);
            }
            if (n % 2 == 0) {
                EXPECT_EQ(static_cast<int>(in_round.size()), n);
                EXPECT_EQ(t.round_bye[r], 0);
            } else {
                // An odd size rests one place a round, and that place must not appear among the
                // round's players.
                EXPECT_EQ(static_cast<int>(in_round.size()), n - 1);
                EXPECT_EQ(in_round.count(t.round_bye[r]), 0u);
                EXPECT_GE(t.round_bye[r], 1);
            }
        }
        // No repeats and this total together prove full coverage: 5 places give 10 pairs.
        EXPECT_EQ(static_cast<int>(seen.size()), n * (n - 1) / 2) << n;
        if (n >= 3) {
            const std::string& last = t.round_pairs[t.round_count - 1];
            EXPECT_EQ(last.substr(last.size() - 3), "A-B") << n;
        }
    }
}

TEST(order_of_play, sizes_two_three_and_outside)
{
    const order_of_play two = order_of_play_table(2);
    EXPECT_EQ(two.round_count, 1);
    EXPECT_EQ(two.round_pairs[0], "A-B");
    const order_of_play three = order_of_play_table(3);
    EXPECT_EQ(order_of_play_line(three, 1), "Round 1 - A-C Bye - B");
    EXPECT_EQ(order_of_play_line(three, 2), "Round 2 - B-C Bye - A");
    EXPECT_EQ(order_of_play_line(three, 3), "Round 3 - A-B Bye - C");
    EXPECT_EQ(order_of_play_line(order_of_play_table(4), 1), "Round 1 - A-C B-D");
    // Rounds are indexed from 0 but places count from 1, so this is round 4.
    EXPECT_EQ(order_of_play_table(9).round_bye[3], 8);  // "bye H"
    EXPECT_EQ(order_of_play_table(1).round_count, 0);
    EXPECT_EQ(order_of_play_table(11).round_count, 0);
}

}  // namespace
