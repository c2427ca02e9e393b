/*
 * Builds the desk's list of entered players with their money and prints it from the screen.
 * build_desk_copy runs on activation and again after a stored change; it fills the header, the
 * rows and the count, and print_list copies these controls into the report without reading the
 * data again.
 */
#include "reports/screens/pstatus5.h"

#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/entrant_money.h"
#include "reports/player_list.h"

pstatus5::pstatus5()
    : ui::screen("pstatus5")
{
    set_caption("Player List Desk Copy");
    set_client_size_twips(9615, 8370);
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_list(); }));

    Print = add<ui::command_button>("Print", 840, 240, 1215, 495);
    Print->set_caption("Print");
    Label2 = add<ui::label>("Label2", 2880, 360, 3255, 375);
    Exit = add<ui::command_button>("Exit", 6960, 240, 1215, 495);
    Exit->set_caption("Exit");
    List1 = add_header_list(*this, 120, 840, 9375, 240);
    List = add_rows_list(*this, 120, 1080, 9375, 7170, true);

    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Exit->on_click([this] { close_screen(); });
    set_state(ui::window_state::maximised);
}

void pstatus5::activated() { build_desk_copy(); }

bool pstatus5::show_as_stored(const ui::stored_change&, bool made)
{
    // A list not built yet (no header line) is built on activation.
    if (made && List1->count() > 0) {
        // Has to exist before the rebuild clears the rows, and goes out of scope after the new
        // rows are in place.
        const ui::kept_list_view kept(List);
        build_desk_copy();
    }
    return true;
}

void pstatus5::build_desk_copy()
{
    List->clear_items();
    List1->clear_items();
    // Header and rows are requested with the same layout value so that their columns match; change
    // both together.
    List1->add_item(money_list_header(money_row_layout::desk_copy));
    try {
        add_player_rows(List, entrant_money_list({money_row_layout::desk_copy, {}, {}}).rows);
    } catch (...) {
        // Removes rows that were added before the failure, so a partial list is not shown and the
        // caption below reports 0.
        List->clear_items();
        ui::report_failure("The desk copy cannot be built.\n", {}, ui::icon::exclamation);
    }
    Label2->set_caption(player_count_caption(List->count()));
}

void pstatus5::print_list()
{
    list_report r;
    r.title = " - Player List ";
    r.font_size = 10;
    // Row 0 exists only after a build has added the header.
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_lines = {Label2->caption()};
    r.closing_message = "Report printed.";
    r.job_name = "Player List Desk Copy";
    print_list_report(r);
}
