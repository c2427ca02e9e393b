#pragma once
// Calculate Player Number: numbers every entrant of the tournament from 101, by country
// when asked, then by name.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

class playnum : public ui::screen, public ui::stored_view {
public:
    playnum();

    // Its boxes are the director's choices, nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }

    ui::label* Label1;
    ui::check_box* checked;        // "Number by Country"
    ui::command_button* Command1;  // "OK"

    // "OK": numbers the entrants, tells the director so and closes the screen. A table
    // that cannot be opened or written is shown in a message; every number then stays as
    // it was and the screen stays open.
    void assign_numbers();

private:
    ui::busy_flag busy_;
};
