#pragma once
// Import Tarnwell Data: the data files of the older Tarnwell programs taken into the
// tables, one button a file. The screen has no Exit; its close box closes it.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

class import_tarnwell : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    // Shows the imports to start, nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }
    import_tarnwell();

    void import_events();   // Command2
    void import_master();   // Command4
    void import_tourney();  // Command6

    ui::command_button *Command2, *Command4, *Command6;

private:
    ui::busy_flag busy_;
};
