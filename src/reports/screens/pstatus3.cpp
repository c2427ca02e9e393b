/*
 * Lists the entrants of the selected events, sorted by rating or by name, and prints the list as
 * it stands on screen. The event filter holds the selection and calls build_player_list when it
 * needs a rebuild; both check boxes call it directly. That method reads the filter and the boxes,
 * refills the header and the rows and sets the count, and print_list then copies those controls
 * into a report.
 */
#include "reports/screens/pstatus3.h"

#include "platform/ui/failures.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/player_list.h"

pstatus3::pstatus3()
    : ui::screen("pstatus3")
{
    set_caption("Player List");
    set_client_size_twips(9495, 8655);
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_list(); }), "Exit_menu");

    checked = add<ui::check_box>("checked", 1200, 240, 1590, 285);
    checked->set_caption("Sort by rating");
    Command1 = add<ui::command_button>("Command1", 3120, 0, 1455, 495);
    Command1->set_caption("Specify Events");
    Command2 = add<ui::command_button>("Command2", 4920, 0, 1575, 495);
    Command2->set_caption("Close Events List");
    Command2->hide();
    Check1 = add<ui::check_box>("Check1", 6840, 120, 2055, 405);
    Check1->set_caption("Include Event Names");
    for (ui::check_box* c : {checked, Check1}) {
        ui::set_fore_color(c, Qt::red);
        // The value is set before the handler is attached, so the initial tick cannot start a
        // build while filter_, List and Label2 do not exist yet.
        c->set_value(1);
        c->on_click([this] { build_player_list(); });
    }

    List1 = add_header_list(*this, 360, 600, 8775, 240);
    List = add_rows_list(*this, 360, 840, 8775, 7170, false);
    List3 = make_event_filter_list(*this);
    Print = add<ui::command_button>("Print", 1080, 8160, 1215, 375);
    Print->set_caption("Print");
    Label2 = add<ui::label>("Label2", 3120, 8160, 3255, 375);
    Exit = add<ui::command_button>("Exit", 7320, 8160, 1215, 375);
    Exit->set_caption("Exit");

    // Created after the list and the buttons because it is handed their pointers, and before the
    // handlers below that call it.
    filter_ = std::make_unique<event_filter>(event_filter::controls{List3, Command1, Command2, {}},
                                             team_filter_item, [this] { build_player_list(); });
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });
    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Exit->on_click([this] { close_screen(); });
    set_state(ui::window_state::maximised);
}

// The rebuild is left to the filter, which received build_player_list as its callback.
void pstatus3::activated() { filter_->activated({List}); }

bool pstatus3::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) filter_->show_as_stored({List});
    return true;
}

void pstatus3::build_player_list()
{
    List->clear_items();
    List1->clear_items();
    const event_flags selected = filter_->selection(filter_numbering::by_code);
    // The event names become ordinary rows above the players, so they are printed too. They get no
    // player number as item data.
    if (Check1->value() == 1)
        for (int i : List3->selected_indexes()) List->add_item(event_name_line(List3->item_text(i)));
    const player_list_order order =
        checked->value() == 1 ? player_list_order::by_rating : player_list_order::by_name;
    List1->add_item(player_list_header(order));
    // Counted separately because List also holds the event names: two names and ten players make
    // 12 rows but a count of 10.
    long count = 0;
    try {
        for (const player_list_line& line : player_list_lines(selected, order)) {
            List->set_item_data(List->add_item(line.text), static_cast<int>(line.playernum));
            ++count;
        }
    } catch (...) {
        // Rows added before the failure stay, and so do the event names; the caption below counts
        // just the players that were added.
        ui::report_failure("The Player List cannot be built.\n", {}, ui::icon::exclamation);
    }
    Label2->set_caption(player_count_caption(count));
}

void pstatus3::print_list()
{
    list_report r;
    r.title = " - Player List ";
    r.font_size = 12;
    // The header list is empty until the first build, so its row 0 may be read only after this
    // check.
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_lines = {Label2->caption()};
    r.closing_message = "Report printed.";
    r.job_name = "Player List";
    print_list_report(r);
}
