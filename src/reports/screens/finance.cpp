/*
 * Shows the entrants' money for the chosen events in three stacked list boxes and prints what they
 * hold. Activation and stored changes go to filter_, which is given rebuild() as its callback;
 * rebuild() asks the filter for its selection, fetches the money list, works out the totals and
 * only then fills the rows and totals. Printing reads the lists back and computes nothing anew, so
 * the paper matches the last rebuild.
 */
#include "reports/screens/finance.h"

#include "data/keys.h"
#include "data/settings.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"
#include "players/list_screens/list_report.h"
#include "reports/screens/desk_screens.h"
#include "reports/entrant_money.h"
#include "reports/finance_totals.h"

namespace {

// The filter item written on activation: the code and the name in 30 characters.
std::string finance_filter_item(const event_row& event)
{
    return event_code(event.eventnum) + text::pad_right(event.name, 30);
}

}  // namespace

finance::finance()
    : ui::screen("finance")
{
    set_caption("Financial Report");
    set_client_size_twips(10695, 8550);
    add_report_file_menu(*this, ui::guarded(busy_, [this] { print_report(); }));

    auto button = [this](const char* name, const char* caption, int left, int width) {
        auto* b = add<ui::command_button>(name, left, 120, width, 495);
        b->set_caption(caption);
        return b;
    };
    Print = button("Print", "Print", 1080, 1215);
    Command1 = button("Command1", "Specify Events", 2880, 1455);
    Command2 = button("Command2", "Close Events List", 4440, 1575);
    Command2->hide();
    Exit = button("Exit", "Exit", 6360, 1215);

    // The three lists stack without a gap: 720 + 240 = 960 starts the rows and 960 + 5280 = 6240
    // starts the totals, so a changed height means moving the lists below it.
    List1 = add_header_list(*this, 120, 720, 10455, 240);
    List = add_rows_list(*this, 120, 960, 10455, 5280, true);
    List2 = add<ui::list_box>("List2", 120, 6240, 9375, 2190);
    List2->setFont(desk_list_font(9.75));
    List3 = make_event_filter_list(*this);

    // Built after the buttons and List3, because it is handed their pointers.
    filter_ = std::make_unique<event_filter>(event_filter::controls{List3, Command1, Command2, {}},
                                             finance_filter_item, [this] { rebuild(); });
    filter_->set_specify_item_text(team_filter_item);
    Print->on_click(ui::guarded(busy_, [this] { print_report(); }));
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });
    Exit->on_click([this] { close_screen(); });

    set_state(ui::window_state::maximised);
}

void finance::activated() { filter_->activated({List}); }

bool finance::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) filter_->show_as_stored({List});
    return true;
}

void finance::rebuild()
{
    List->clear_items();
    List1->clear_items();
    List2->clear_items();
    // Taken once and used for both the rows and the totals, so the two cover the same events.
    const event_flags selected = filter_->selection(filter_numbering::by_code);
    List1->add_item(money_list_header(money_row_layout::financial));
    try {
        const money_list list = entrant_money_list({money_row_layout::financial, selected, {}});
        try {
            // A failed reload is reported on its own and the report still goes on, with whatever
            // settings_in_use() then returns.
            reload_settings_if_present();
        } catch (...) {
            ui::report_failure("The tournament settings cannot be read again.\n", {}, ui::icon::exclamation);
        }
        // Worked out before any row is added, so if this throws, the rows and the totals are both
        // still empty.
        const std::vector<std::string> totals = finance_totals_lines(list, selected, settings_in_use());
        add_player_rows(List, list.rows);
        for (const std::string& line : totals) List2->add_item(line);
    } catch (...) {
        List->clear_items();
        ui::report_failure("The Financial Report cannot be built.\n", {}, ui::icon::exclamation);
    }
}

void finance::print_report()
{
    list_report r;
    r.title = " - Finance Report";
    r.font_size = 10;
    r.header = List1->count() > 0 ? List1->item_text(0) : std::string();
    r.rows = List->items();
    r.closing_lines = List2->items();
    r.closing_message = "Report printed";
    r.job_name = "Finance Report";
    print_list_report(r);
}
