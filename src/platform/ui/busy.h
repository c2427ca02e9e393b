#pragma once
// A long action that lets the window redraw but takes no input meanwhile.
//
// While a busy_scope lives the hourglass shows, and every click, key, wheel turn and
// close-box press the user sends to any window of the program is dropped (not queued
// for later), so ui::do_events() inside the action repaints the windows and nothing
// else: no second start, no Exit, no other screen that would open the action's tables.
// Scopes nest.
namespace ui {

class busy_scope {
public:
    busy_scope();
    ~busy_scope();
    busy_scope(const busy_scope&) = delete;
    busy_scope& operator=(const busy_scope&) = delete;
};

// True while a busy_scope lives.
bool input_blocked();

// The busy pointer from now until the program is back in its event loop (or lets
// pending events run): what the program shows while the table store waits for a file
// another program holds. The application fills the store's wait hook with it.
void busy_until_idle();

}  // namespace ui
