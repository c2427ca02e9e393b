/*
 * Lays out the Checked In List screen and keeps its three lists in step: header, rows and count. A
 * click on a check box or a change reported by the event filter leads to build_checkin_list, which
 * empties the lists and fills them again from the store. Printing reads nothing afresh; it takes
 * the text the lists hold at that moment.
 */
#include "reports/screens/checkin.h"

#include "platform/ui/failures.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/entrant_money.h"

checkin::checkin()
    : ui::screen("checkin")
{
    set_caption("Checked In List");
    set_client_size_twips(9735, 8400);
    // The menu item and the Print button are guarded by the same busy flag, so the guard treats
    // them as one command.
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_list(); }));

    auto box = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* c = add<ui::check_box>(name, left, top, width, 285);
        c->set_caption(caption);
        ui::set_fore_color(c, Qt::red);
        // The rebuild goes through filter_, which is created further down, so this handler must
        // not run before the constructor has reached that point.
        c->on_click([this] { build_checkin_list(); });
        return c;
    };
    checked = box("checked", "Checked In", 480, 240, 1590);
    Check2 = box("Check2", "Player Balances", 2160, 0, 1815);
    Check1 = box("Check1", "Players who owe", 2160, 240, 1815);

    auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = add<ui::command_button>(name, left, 0, width, 495);
        b->set_caption(caption);
        return b;
    };
    Command1 = button("Command1", "Specify Events", 4200, 1455);
    Command2 = button("Command2", "Close Events List", 5760, 1575);
    Command2->hide();
    Print = button("Print", "Print", 7560, 855);
    Exit = button("Exit", "Exit", 8520, 735);

    List1 = add_header_list(*this, 240, 600, 9375, 240);
    List = add_rows_list(*this, 240, 840, 9375, 7170, true);
    List2 = add<ui::list_box>("List2", 240, 8040, 9375, 270);
    List2->setFont(desk_list_font(9.75));
    List2->set_sorted(true);
    List3 = make_event_filter_list(*this);

    filter_ = std::make_unique<event_filter>(event_filter::controls{List3, Command1, Command2, {}},
                                             team_filter_item, [this] { build_checkin_list(); });
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });
    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Exit->on_click([this] { close_screen(); });
    set_state(ui::window_state::maximised);
}

void checkin::activated() { filter_->activated({List}); }

bool checkin::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) filter_->show_as_stored({List});
    return true;
}

void checkin::build_checkin_list()
{
    List->clear_items();
    List1->clear_items();
    List2->clear_items();
    List1->add_item(money_list_header(money_row_layout::checked_in));
    // The order of the values matters: Check2, the balances box, comes before Check1, the owing
    // box. Any value other than 1 counts as unticked.
    const checkin_filter tests{checked->value() == 1, Check2->value() == 1, Check1->value() == 1};
    try {
        const money_list list = entrant_money_list(
            {money_row_layout::checked_in, filter_->selection(filter_numbering::by_code),
             [tests](const money_entrant& e) { return tests.admits(e); }});
        add_player_rows(List, list.rows);
    } catch (...) {
        // Rows may already have been added when the failure came, so they are cleared rather than
        // left to pass for a full list. The count line below is still added and then counts 0
        // rows.
        List->clear_items();
        ui::report_failure("The Checked In List cannot be built.\n", {}, ui::icon::exclamation);
    }
    List2->add_item(players_count_line(List->count()));
}

void checkin::print_list()
{
    list_report r;
    r.title = " - Check-In Report";
    r.font_size = 12;
    // The header list is empty until the first build, so its first item is read only when there is
    // one.
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_lines = List2->items();
    r.closing_message = "Report printed";
    r.job_name = "Check-In Report";
    print_list_report(r);
}
