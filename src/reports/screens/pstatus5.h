#pragma once
// Player List Desk Copy: every entered player with the tournament player number, rating,
// money, membership bought and events, and the count; printed as the desk's paper copy.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class pstatus5 : public ui::screen, public ui::stored_view {
public:
    pstatus5();

    // Each time the screen becomes active the list is built afresh.
    void activated() override;
    void build_desk_copy();

    // The entries with their players and money.
    ui::stored_parts shown_parts() const override { return {stored::entries(), stored::players()}; }
    // The list built again from what is stored, the selected row and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_list();

    ui::command_button *Print, *Exit;
    ui::label* Label2;    // the count line
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows

private:
    ui::busy_flag busy_;
};
