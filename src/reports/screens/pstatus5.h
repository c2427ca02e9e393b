#pragma once
// Player List Desk Copy: every entered player with the tournament player number, rating,
// money, membership bought and events, and the count; printed as the desk's paper copy.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class pstatus5 : public ui::screen {
public:
    pstatus5();

    // Each time the screen becomes active the list is built afresh.
    void activated() override;
    void build_desk_copy();
    void print_list();

    ui::command_button *Print, *Exit;
    ui::label* Label2;    // the count line
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows

private:
    ui::busy_flag busy_;
};
