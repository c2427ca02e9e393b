#pragma once
// Memberships Report: every entrant whose entry carries a membership type (or, with the
// box cleared, carries none), with his money, membership type, "NS" where a signature is
// still needed and his events; printed on request; a double click opens the player.
#include "data/stored_parts.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

class MEMBERSHP : public ui::screen, public ui::stored_view {
public:
    MEMBERSHP();

    // Each time the screen becomes active the list is rebuilt; the box stays as it is.
    void activated() override;
    void build_membership_list();

    // The entries with their players, money and membership bought.
    ui::stored_parts shown_parts() const override { return {stored::entries(), stored::players()}; }
    // The list built again from what is stored, the box, the row and the scroll kept.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    void print_list();

    ui::check_box* checked;  // "Membership Checked"
    ui::command_button *Print, *Exit;
    ui::list_box* List1;  // the header line
    ui::list_box* List;   // the rows
    ui::list_box* List2;  // the count line

private:
    ui::busy_flag busy_;
};
