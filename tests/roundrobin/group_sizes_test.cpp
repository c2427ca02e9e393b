/*
 * Checks how an entry of n players splits into groups of a largest size m and groups one smaller.
 * One helper collects the counts for each usable m, which are compared with worked tables; the
 * proposed size and the stepping between sizes are checked beside them.
 */
#include "roundrobin/group_sizes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

// The cells the draw screen fills for n entrants: (largest size, group size) -> count.
std::map<std::pair<int, int>, int> size_cells(int n)
{
    std::map<std::pair<int, int>, int> cells;
    for (int m = smallest_group_size; m <= largest_group_size; ++m) {
        if (!group_size_usable(n, m)) continue;
        const group_counts c = count_groups(n, m);
        EXPECT_EQ(m * c.full + (m - 1) * c.short_groups, n) << "m " << m;
        cells[{m, m}] = c.full;
        // A zero count gets no cell, since the map comparison would take it for an extra entry.
        if (c.short_groups > 0) cells[{m, m - 1}] = c.short_groups;
    }
    return cells;
}

}  // namespace

TEST(group_sizes, counts_of_every_largest_size)
{
    using cells = std::map<std::pair<int, int>, int>;
    // Ten players at largest size 4 make one group of 4 and two of 3; four players cannot use 3,
    // as two groups of 2 leave none full.
    struct {
        int n;
        cells expected;
        int proposed;
    } cases[] = {
        {10, {{{3, 2}, 2}, {{3, 3}, 2}, {{4, 3}, 2}, {{4, 4}, 1}, {{5, 5}, 2}, {{10, 10}, 1}}, 4},
        {3, {{{3, 3}, 1}}, 3},
        {4, {{{4, 4}, 1}}, 4},
        {5, {{{3, 2}, 1}, {{3, 3}, 1}, {{5, 5}, 1}}, 3},
        {2, {}, 0},
        {0, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(size_cells(c.n), c.expected) << "n " << c.n;
        EXPECT_EQ(proposed_group_size(c.n), c.proposed) << "n " << c.n;
    }
}

TEST(group_sizes, arrows_cycle_through_the_usable_sizes)
{
    // For 10 the usable sizes are 3, 4, 5 and 10, and stepping past either end wraps round.
    struct {
        int n, from;
        bool up;
        int to;
    } cases[] = {
        {10, 4, true, 5}, {10, 5, true, 10}, {10, 10, true, 3},
        {10, 3, false, 10}, {10, 10, false, 5}, {10, 5, false, 4}, {10, 4, false, 3},
        {3, 3, true, 3}, {3, 3, false, 3},
        {2, 0, true, 0},  // nothing usable: the size stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(step_group_size(c.n, c.from, c.up), c.to) << c.n << " from " << c.from << (c.up ? " up" : " down");
}
