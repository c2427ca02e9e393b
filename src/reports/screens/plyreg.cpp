/*
 * Lists the entrants of the chosen events and draws a registration sheet for the row that is
 * double-clicked. The filter is given build_registration_list() as its callback; that method fills
 * List for display and rows_ with the full row data under the player number. open_sheet() goes
 * from the selected line to its player number, then through rows_ to the sheet, so List and rows_
 * must be filled and emptied together. The settings are read again before the filter is refreshed
 * and after each build.
 */
#include "reports/screens/plyreg.h"

#include "data/settings.h"
#include "platform/ui/failures.h"
#include "platform/ui/openers.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/finance_totals.h"
#include "reports/registration.h"
#include "shell/screens/view_forms.h"

void show_registration_sheet(const money_row_item& row)
{
    std::vector<sheet_line> lines;
    try {
        // All the lines are made before the view form is touched, so a failure here leaves an
        // earlier sheet as it was.
        lines = registration_sheet_lines(row, settings_in_use(), report_date_time());
    } catch (...) {
        ui::report_failure("The registration sheet cannot be drawn.\n", {}, ui::icon::exclamation);
        return;
    }
    vform& v = ui::load_screen<vform>();
    // Cleared before the form is shown, so that an earlier sheet does not appear first.
    v.surface().cls();
    v.show_modeless();
    auto& p = v.surface();
    p.font("Courier New", 10);
    for (const sheet_line& line : lines) {
        if (line.at_title_column)
            p.column(sheet_title_column);
        p.line_text(line.text);
    }
}

plyreg::plyreg()
    : ui::screen("plyreg")
{
    set_caption("Player Registration Report");
    set_client_size_twips(11400, 8655);

    Print = add<ui::command_button>("Print", 240, 60, 1215, 435);
    Print->set_caption("Print");
    Exit = add<ui::command_button>("Exit", 1680, 60, 1215, 435);
    Exit->set_caption("Exit");
    Command1 = add<ui::command_button>("Command1", 3240, 60, 1455, 435);
    Command1->set_caption("Specify Events");
    Command1->hide();
    Command2 = add<ui::command_button>("Command2", 4920, 60, 1575, 435);
    Command2->set_caption("Close Events List");
    Command2->hide();

    List1 = add_header_list(*this, 120, 600, 11160, 240);
    List = add_rows_list(*this, 120, 840, 11160, 7695, true);
    List->on_double_click([this] { open_sheet(); });
    List3 = make_event_filter_list(*this);

    filter_ = std::make_unique<event_filter>(event_filter::controls{List3, Command1, Command2, {}},
                                             [](const event_row& ev) {
                                                 // The start date is looked up on each call, not
                                                 // captured, so items written after a settings reload
                                                 // use the new date.
                                                 return registration_event_item(ev, settings_in_use().start_date);
                                             },
                                             [this] { build_registration_list(); });
    filter_->set_specify_item_text(registration_specify_item);
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });
    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Exit->on_click([this] { close_screen(); });
    set_state(ui::window_state::maximised);
}

void plyreg::read_settings_again()
{
    try {
        reload_settings_if_present();
    } catch (...) {
        // The failure is reported and not passed on, so the activation or rebuild that asked for
        // the reload still continues.
        ui::report_failure("The tournament settings cannot be read again.\n", {}, ui::icon::exclamation);
    }
}

void plyreg::activated()
{
    // The filter names the events' days from the start date as stored now.
    read_settings_again();
    filter_->activated({List});
}

bool plyreg::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made) return true;
    // Must come before the filter is refreshed, since its items are written with the start date.
    read_settings_again();
    filter_->show_as_stored({List});
    return true;
}

void plyreg::build_registration_list()
{
    List->clear_items();
    List1->clear_items();
    rows_.clear();
    List1->add_item(money_list_header(money_row_layout::registration));
    try {
        const money_list list = entrant_money_list(
            {money_row_layout::registration, filter_->selection(filter_numbering::by_code), {}});
        add_player_rows(List, list.rows);
        // emplace keeps the first row if a player number comes twice.
        for (const money_row_item& r : list.rows) rows_.emplace(r.playernum, r);
    } catch (...) {
        List->clear_items();
        // Emptied along with List, so no sheet can be opened from a build that failed halfway.
        rows_.clear();
        ui::report_failure("The Player Registration Report cannot be built.\n", {}, ui::icon::exclamation);
    }
    // The sheet's fees come from the settings as stored now.
    read_settings_again();
}

void plyreg::open_sheet()
{
    const int i = List->list_index();
    // With 5 rows, only 0 to 4 pass; an index of -1 or 5 does nothing.
    if (i < 0 || i >= List->count())
        return;
    // Relies on add_player_rows() having stored the player number as the item's data; a number not
    // found in rows_ opens nothing.
    const auto row = rows_.find(List->item_data(i));
    if (row != rows_.end())
        show_registration_sheet(row->second);
}

void plyreg::print_list()
{
    list_report r;
    r.title = " - Finance Report";
    r.font_size = 10;
    // Before the first build there is no header line to read, so an empty one is passed.
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_message = "Report printed";
    r.job_name = "Player Registration Report";
    print_list_report(r);
}
