#pragma once
// "Print Round Robin Final Posting": the ROUND ROBIN SCORE SHEET of the chosen events from
// the earlier system's posting and record files, printed or drawn on the screen page by
// page.
#include "platform/print/view.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

class rrfinal : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    rrfinal();

    // The list of the round-robin events: after a write to the events it is listed again,
    // the chosen events and the scroll kept. A sheet drawn on the screen stays as drawn
    // (its pages were shown one after another); OK draws it again.
    ui::stored_parts shown_parts() const override;
    bool show_as_stored(const ui::stored_change& c, bool made) override;

    ui::list_box* eventl = nullptr;
    ui::check_box* prnter = nullptr;
    ui::command_button* Command1 = nullptr;  // "OK"
    ui::command_button* Command2 = nullptr;  // "Print"
    ui::command_button* Command3 = nullptr;  // "Exit"
    print::view* Picture1 = nullptr;

    void ok();
    void print_final_posting();
    void show_final_posting();
    void exit_view();

private:
    void list_events();
    bool drawn_ = false;  // something of this OK is on the picture
};
