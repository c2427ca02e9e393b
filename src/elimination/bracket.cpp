/*
 * Computes seed positions, round sizes and the way from match to match by plain arithmetic on the
 * draw size, with no stored state.
 */
#include "elimination/bracket.h"

bool is_draw_size(long n)
{
    return n >= 2 && (n & (n - 1)) == 0;
}

// For 8 places the order grows from 1,2 through 1,4,3,2 to 1,8,5,4,3,6,7,2.
std::vector<int> bracket_order(int n)
{
    std::vector<int> order{1, 2};
    while (static_cast<int>(order.size()) < n) {
        const int m = static_cast<int>(order.size()) * 2;
        std::vector<int> next(static_cast<std::size_t>(m));
        for (int j = 1; j <= m / 2; ++j) {
            const int s = order[j - 1];
            const int t = m + 1 - s;
            next[2 * j - 2] = (j % 2 == 1) ? s : t;
            next[2 * j - 1] = (j % 2 == 1) ? t : s;
        }
        order = std::move(next);
    }
    return order;
}

int round_count(int n)
{
    int r = 0;
    for (long x = n; x > 1; x /= 2) ++r;
    return r;
}

int matches_in_round(int n, int r)
{
    // The bound keeps the shift below the width of int.
    return r < 1 || r > 30 ? 0 : n >> r;
}

int matches_before_round(int n, int r)
{
    int m = 0;
    for (int k = 1; k < r; ++k) m += matches_in_round(n, k);
    return m;
}

next_place feeds_into(int match)
{
    return {(match - 1) / 2 + 1, match % 2 == 1 ? 1 : 2};
}
