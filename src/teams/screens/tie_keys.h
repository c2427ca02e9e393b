#pragma once
// What key Q of the team groups grid starts for a group: the tie score entry of the group.
#include "roundrobin/group_ref.h"

// A tie screen open on this group comes to the front (reading the group again when its
// stored ties could not be read); one open on another group goes first, after asking
// about the scores typed there.
void open_tie_scores(const group_ref& g);
