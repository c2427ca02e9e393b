#pragma once
// An edit of the places of a drawn event (on a groups screen, or a new draw on a draw
// screen) and the screens open on what it changes, for players and teams alike: a score
// screen never keeps scores typed for players its group no longer has.
#include "platform/ui/stored_change.h"
#include "roundrobin/draw_rules.h"

#include <functional>

// What the edit `e` changes of what is stored: the places and results of the groups it
// changes; a new draw all of the event's, and the elimination draw made from its groups.
// The question about a score screen's typed work begins with group_edit_note.
ui::stored_change drawn_groups_change(const group_edit& e);

// Makes the edit `e` (change_stored): `edit` runs its checks, its question and its writes,
// and returns true when it made the edit. Before it, every screen open on what `e` changes
// (`acting`, the screen making it, aside) asks about the typed work it holds, naming the
// edit: Yes saves that work (a score screen's under the players it was typed for), No
// drops it; a Cancel (or a save that is refused) keeps the work and the edit is not made.
// After it, made or not, each of those screens shows what is stored, read again (a score
// screen its group as it now stands), or closes (a score screen whose group the draw no
// longer has). True when the edit was made.
bool edit_drawn_groups(const group_edit& e, const std::function<bool()>& edit, const ui::screen* acting = nullptr);
