#pragma once
// What keys Q and T of the team groups grid start for a group: the tie score entry of the
// group, and its tie sheets (one per tie, in order of play).
#include "roundrobin/group_ref.h"

namespace ui {
class grid;
}

// A tie screen open on this group comes to the front; one open on another group goes
// first, after asking about the scores typed there.
void open_tie_scores(const group_ref& g);
void print_group_tie_sheets(const ui::grid& groups, int eventnum, int group, int group_size);
