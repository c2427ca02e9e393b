#pragma once
// "Print Round Robin Final Posting": the ROUND ROBIN SCORE SHEET of the chosen events from
// the earlier system's posting and record files, printed or drawn on the screen page by
// page.
#include "platform/print/view.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"

class rrfinal : public ui::screen {
    Q_OBJECT
public:
    rrfinal();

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
    bool drawn_ = false;  // something of this OK is on the picture
};
