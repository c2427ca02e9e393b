#pragma once
// What each open screen read while it drew itself, noted by the store (store::read_log):
// its load (while load_screen makes it), a draw again after a write
// (show_as_stored) and its activation. What a screen read is what it shows, together with
// the parts it names itself (stored_view::shown_parts) for what it keeps outside the store,
// so that a part it reads cannot be left out of what it follows.
#include "platform/ui/stored_change.h"

#include <functional>

namespace ui {

class screen;

// Runs `draw` for the screen `s`, noting what it reads as what `s` shows.
void reading_for(screen* s, const std::function<void()>& draw);
// The screen is gone: what it read goes with it.
void forget_parts_read(const screen* s);
// What the screen shows: the parts it names, and, where it names any and holds no typed work,
// every part it read. A screen that names none shows nothing stored, whatever it read on its
// way; one that holds typed work is asked and marked only for the parts it names.
stored_parts parts_shown(const stored_view& v);

}  // namespace ui
