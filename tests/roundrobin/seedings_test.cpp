/*
 * Checks the seeding draw: its size, the index an advancer gets, the shuffled order, and the lines
 * and name of the seedings file. The shuffle takes its randomness as a callable, so the tests feed
 * it either a seeded engine or a fixed list of values. Seeded runs check what holds for each seed,
 * while the fixed list pins one exact order.
 */
#include "roundrobin/seedings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::function<double()> generator(unsigned seed)
{
    // Shared ownership keeps the lambda copyable for std::function, and its copies advance one
    // engine.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

TEST(seedings, draw_size_is_the_power_of_two_above_the_advancers)
{
    // The size is strictly above n, so 4 gives 8, not 4.
    const std::pair<long, long> cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 4}, {4, 8}, {6, 8},
                                           {7, 8}, {8, 16}, {10, 16}, {1023, 1024}, {1024, 2048}};
    for (auto [n, s] : cases) EXPECT_EQ(seedings_draw_size(n), s) << n;
    // 3 groups, 2 advancers: winners 1-3, runners-up 4-6
    EXPECT_EQ(advancer_index(1, 1, 3), 1);
    EXPECT_EQ(advancer_index(3, 1, 3), 3);
    EXPECT_EQ(advancer_index(1, 2, 3), 4);
    EXPECT_EQ(advancer_index(3, 2, 3), 6);
}

TEST(seedings, every_tier_is_a_permutation_of_itself)
{
    for (long size : {1L, 2L, 4L, 8L, 16L, 1024L}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const std::vector<long> order = tier_shuffle(size, generator(seed));
            ASSERT_EQ(static_cast<long>(order.size()), size);
            EXPECT_EQ(order[0], 1);
            if (size >= 2) {
                EXPECT_EQ(order[1], 2);
            }
            // Positions b+1 to 2b hold just those numbers: b = 4 covers indices 4 to 7, holding 5
            // to 8.
            for (long b = 2; b < size; b *= 2) {
                std::vector<long> tier(order.begin() + b, order.begin() + 2 * b);
                std::sort(tier.begin(), tier.end());
                for (long i = 0; i < b; ++i) EXPECT_EQ(tier[i], b + 1 + i) << "size " << size << " tier " << b;
            }
        }
    }
}

TEST(seedings, a_fixed_generator_draws_the_same_order_and_others_differ)
{
    EXPECT_EQ(tier_shuffle(64, generator(7)), tier_shuffle(64, generator(7)));
    EXPECT_NE(tier_shuffle(64, generator(7)), tier_shuffle(64, generator(8)));
    // A scripted generator: position 3 draws 3; position 4 draws 3 again (rejected), then
    // 4; positions 5 to 8 draw 8, 5, 6, 7. The file holds the inverse of that arrangement.
    const double values[] = {0.0, 0.0, 0.9, 0.8, 0.0, 0.3, 0.5};
    std::size_t i = 0;
    const auto scripted = [&] { return values[i++ % std::size(values)]; };
    // The arrangement is 1 2 3 4 8 5 6 7; 5 sits at position 6, so the fifth entry is 6.
    EXPECT_EQ(tier_shuffle(8, scripted), (std::vector<long>{1, 2, 3, 4, 6, 7, 8, 5}));
    // Seven draws: one, two with the rejection, then four.
    EXPECT_EQ(i, std::size(values));
    EXPECT_EQ(seedings_file_lines({1, 2, 4, 3}), (std::vector<std::string>{"000001", "000002", "000004", "000003"}));
    EXPECT_EQ(seedings_file_name(5), "RRevent05.sdg");
    EXPECT_EQ(seedings_file_name(12), "RRevent12.sdg");
}
