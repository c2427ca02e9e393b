/*
 * Lists entrants according to whether their entry passes the membership test chosen by the check
 * box, with a count line below. Activation, a click on the box and a stored change all lead to
 * build_membership_list(), which refills the three lists from the stored entries. Printing copies
 * those lists as they stand.
 */
#include "reports/screens/membershp.h"

#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/entrant_money.h"

MEMBERSHP::MEMBERSHP()
    : ui::screen("MEMBERSHP")
{
    set_caption("Memberships Report");
    set_client_size_twips(9735, 8400);
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_list(); }));

    checked = add<ui::check_box>("checked", 480, 120, 2190, 285);
    checked->set_caption("Membership Checked");
    ui::set_fore_color(checked, Qt::red);
    // Set before the click handler is attached, so this first tick cannot start a build while the
    // list pointers below are still unset.
    checked->set_value(1);
    checked->on_click([this] { build_membership_list(); });

    Print = add<ui::command_button>("Print", 5520, 0, 1215, 495);
    Print->set_caption("Print");
    Exit = add<ui::command_button>("Exit", 7080, 0, 1215, 495);
    Exit->set_caption("Exit");

    List1 = add_header_list(*this, 240, 600, 9375, 240);
    List = add_rows_list(*this, 240, 840, 9375, 7170, true);
    List2 = add<ui::list_box>("List2", 240, 8040, 9375, 270);
    List2->setFont(desk_list_font(9.75));

    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Exit->on_click([this] { close_screen(); });
    set_state(ui::window_state::maximised);
}

void MEMBERSHP::activated() { build_membership_list(); }

bool MEMBERSHP::show_as_stored(const ui::stored_change&, bool made)
{
    // A list not built yet (no header line) is built on activation.
    if (made && List1->count() > 0) {
        // Made before the rebuild empties List and kept in scope until it is done.
        const ui::kept_list_view kept(List);
        build_membership_list();
    }
    return true;
}

void MEMBERSHP::build_membership_list()
{
    List->clear_items();
    List1->clear_items();
    List2->clear_items();
    List1->add_item(money_list_header(money_row_layout::memberships));
    // Read once and captured by value, so the whole build uses one setting; a value other than 1
    // counts as cleared.
    const bool ticked = checked->value() == 1;
    try {
        const money_list list = entrant_money_list(
            {money_row_layout::memberships, std::nullopt,
             [ticked](const money_entrant& e) { return membership_checked_admits(e, ticked); }});
        add_player_rows(List, list.rows);
    } catch (...) {
        List->clear_items();
        ui::report_failure("The Memberships Report cannot be built.\n", {}, ui::icon::exclamation);
    }
    // Outside the try on purpose of order: after a failure List has been emptied, so the line is
    // made for a count of 0.
    List2->add_item(players_count_line(List->count()));
}

void MEMBERSHP::print_list()
{
    list_report r;
    r.title = " - Membership Report";
    r.font_size = 12;
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_lines = List2->items();
    r.closing_message = "Report printed";
    r.job_name = "Membership Report";
    print_list_report(r);
}
