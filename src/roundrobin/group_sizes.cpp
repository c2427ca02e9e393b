/*
 * Works out how entrants split into groups of m and m - 1 places, and proposes or steps through
 * the sizes for which that split works.
 */
#include "roundrobin/group_sizes.h"

#include <initializer_list>

// 14 entrants at size 4 give 4 groups, 2 of them short and 2 full.
group_counts count_groups(int entrants, int m)
{
    group_counts c;
    if (m <= 0 || entrants <= 0) return c;
    c.groups = entrants / m + (entrants % m != 0 ? 1 : 0);
    c.short_groups = c.groups * m - entrants;
    c.full = c.groups - c.short_groups;
    return c;
}

// 5 entrants at size 4 would need 3 short groups out of 2, so `full` is -1 and the size is
// refused.
bool group_size_usable(int entrants, int m)
{
    if (m < smallest_group_size || m > largest_group_size) return false;
    return entrants >= m && count_groups(entrants, m).full > 0;
}

int proposed_group_size(int entrants)
{
    for (int m : {4, 3, 10, 9, 8, 7, 6, 5})
        if (group_size_usable(entrants, m)) return m;
    return 0;
}

// With 7 entrants, stepping up from 4 passes 5 and 6 and lands on 7.
int step_group_size(int entrants, int size, bool up)
{
    int p = size;
    // Eight steps visit every size once; with none usable the size stays.
    for (int i = 0; i < largest_group_size - smallest_group_size + 1; ++i) {
        p += up ? 1 : -1;
        if (p > largest_group_size) p = smallest_group_size;
        if (p < smallest_group_size) p = largest_group_size;
        if (group_size_usable(entrants, p)) return p;
    }
    return size;
}
