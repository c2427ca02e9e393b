/*
 * Checks the layout of a single elimination draw: which seed stands on which line, how many
 * matches a round has, how matches are numbered through the draw and where a winner goes next.
 * Small draws are compared with full tables, while sizes up to 1024 are tested by properties that
 * the order must keep.
 */
#include "elimination/bracket.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(bracket_order, the_small_draws_stand_as_listed)
{
    const std::vector<std::vector<int>> table = {
        {1, 2},
        {1, 4, 3, 2},
        {1, 8, 5, 4, 3, 6, 7, 2},
        {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2},
        {1, 32, 17, 16, 9, 24, 25, 8, 5, 28, 21, 12, 13, 20, 29, 4,
         3, 30, 19, 14, 11, 22, 27, 6, 7, 26, 23, 10, 15, 18, 31, 2},
    };
    for (const auto& expected : table)
        EXPECT_EQ(bracket_order(static_cast<int>(expected.size())), expected) << expected.size();
}

TEST(bracket_order, every_draw_up_to_1024_keeps_the_seeds_apart)
{
    for (int n = 2; n <= 1024; n *= 2) {
        const std::vector<int> order = bracket_order(n);
        // A wrong length stops the test here, because the loops below index the order up to n - 1.
        ASSERT_EQ(static_cast<int>(order.size()), n);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], i + 1) << n;  // every seed once
        EXPECT_EQ(order.front(), 1);
        EXPECT_EQ(order.back(), 2);
        // Neighbours meet in round 1 and their seeds add up to n + 1: in a draw of 8, 1+8, 5+4,
        // 3+6 and 7+2 all give 9.
        for (int m = 0; m < n / 2; ++m) EXPECT_EQ(order[2 * m] + order[2 * m + 1], n + 1) << n;
        // Seeds 1 to 2^t stand in different blocks of n / 2^t positions.
        for (int top = 2; top <= n; top *= 2) {
            // For n = 8 and top = 4 a block is 2 positions, so seeds 1 to 4 each have a
            // first-round match of their own.
            const int block = n / top;
            std::vector<int> seen(static_cast<std::size_t>(top), 0);
            for (int p = 0; p < n; ++p)
                if (order[p] <= top) ++seen[p / block];
            for (int b = 0; b < top; ++b) EXPECT_EQ(seen[b], 1) << n << " top " << top;
        }
    }
    const std::vector<int> big = bracket_order(1024);
    EXPECT_EQ(std::vector<int>(big.begin(), big.begin() + 8),
              (std::vector<int>{1, 1024, 513, 512, 257, 768, 769, 256}));
    EXPECT_EQ(std::vector<int>(big.end() - 8, big.end()),
              (std::vector<int>{255, 770, 767, 258, 511, 514, 1023, 2}));
    EXPECT_EQ(big[1022], 1023);  // match 512: seed 1023 against seed 2
}

TEST(bracket_rounds, rounds_matches_and_where_winners_go)
{
    EXPECT_EQ(round_count(2), 1);
    EXPECT_EQ(round_count(8), 3);
    EXPECT_EQ(round_count(1024), 10);
    EXPECT_EQ(matches_in_round(8, 2), 2);
    EXPECT_EQ(matches_before_round(8, 2), 4);   // round 2 of 8 holds matches 5 and 6
    EXPECT_EQ(matches_before_round(8, 3) + 1, 7);  // the final is match n - 1
    EXPECT_EQ(matches_before_round(1024, 10) + 1, 1023);
    // Matches count within their round here: 5 and 6 both lead to match 3, the odd one to side 1
    // and the even one to side 2.
    EXPECT_EQ(feeds_into(5), (next_place{3, 1}));
    EXPECT_EQ(feeds_into(6), (next_place{3, 2}));
    EXPECT_EQ(feeds_into(1), (next_place{1, 1}));
    // 1 is a power of two but leaves no match to play; 12 is no power of two.
    EXPECT_FALSE(is_draw_size(1));
    EXPECT_FALSE(is_draw_size(12));
    EXPECT_TRUE(is_draw_size(1024));
}
