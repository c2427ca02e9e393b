#pragma once
// An edit of the places of a drawn event (on a groups screen, or a new draw on a draw
// screen) and the score screens open on a group it changes, for players and teams alike:
// a score screen never keeps scores typed for players its group no longer has.
#include "roundrobin/draw_rules.h"

#include <functional>

// Makes the edit `e`: `edit` runs its checks, its question and its writes, and returns
// true when it made the edit. Before it, every score screen open on a group that `e`
// changes asks about the typed work it holds, naming the edit: Yes saves that work under
// the players it was typed for, No drops it; a Cancel (or a save that is refused) keeps
// the work and the edit is not made. After it, made or not, each of those screens shows
// its group as it now stands, read again; one whose group the draw no longer has closes.
// True when the edit was made.
bool edit_drawn_groups(const group_edit& e, const std::function<bool()>& edit);
