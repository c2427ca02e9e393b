#pragma once
// One group of a round-robin event as the screen that shows the groups hands it to the
// screen that takes its scores: the event, the group, the event's largest group size and
// the event's best-of count.
struct group_ref {
    int event = 0;
    int group = 0;
    int size = 0;
    int best_of = 0;

    bool operator==(const group_ref&) const = default;
};
