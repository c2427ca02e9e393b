#pragma once
// Exporting Data: writes the results file for the governing body, giving temporary
// membership numbers to the entrants who have none.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

class exports : public ui::screen, public ui::stored_view {
public:
    exports();

    // A note and a button: nothing stored (its list is filled by its own export, and hidden).
    ui::stored_parts shown_parts() const override { return {}; }

    // Continue: the whole export, a message that names the file written, its players and
    // matches and the temporary numbers stored, then the screen closes. A failure is
    // shown and nothing is stored or written.
    void export_results();

    ui::label* Label1;
    ui::command_button* Command1;
    ui::list_box* List1;  // the players section, sorted, not shown

private:
    ui::busy_flag busy_;
};

// The small note screens of the text exports: Data Base Export (master.txt) and Export
// Tournament Data (tourney.txt). OK writes the file, says "Export Complete." and closes.
class dbexp : public ui::screen, public ui::stored_view {
public:
    dbexp();
    // A note and a button: nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }
    void export_master();

    ui::label* Label1;
    ui::command_button* Command1;

private:
    ui::busy_flag busy_;
};

class dbexp2 : public ui::screen, public ui::stored_view {
public:
    dbexp2();
    // A note and a button: nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }
    void export_tournament();

    ui::label* label1;
    ui::command_button* Command1;

private:
    ui::busy_flag busy_;
};
