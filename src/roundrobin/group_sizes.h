#pragma once
// How many groups of each size a number of entrants makes, which largest group size
// the draw screen proposes, and how its up/down arrow steps through the usable sizes.
// The individual and the team draw screens share these rules.

inline constexpr int smallest_group_size = 3;
inline constexpr int largest_group_size = 10;

// The groups of largest size m for n entrants: groups = n / m rounded up, of which
// `short_groups` have m - 1 places and `full` have m (m x full + (m - 1) x short = n).
struct group_counts {
    int groups = 0;
    int full = 0;
    int short_groups = 0;
};
group_counts count_groups(int entrants, int largest_size);

// Whether a largest size can be drawn: at least one full group, and no more places in a
// group than there are entrants. Sizes outside 3 to 10 are never usable.
bool group_size_usable(int entrants, int largest_size);

// The size proposed first: 4, then 3, 10, 9, 8, 7, 6, 5, the first usable one; 0 when
// none is (fewer than three entrants).
int proposed_group_size(int entrants);

// One click of the up (true) or down (false) arrow from size `size`: the next usable size
// in that direction, going round from 10 to 3 and from 3 to 10. With no usable size the
// size stays as it is.
int step_group_size(int entrants, int size, bool up);
