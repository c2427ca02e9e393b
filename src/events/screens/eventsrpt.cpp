#include "events/screens/eventsrpt.h"

#include "data/settings.h"
#include "data/event_row.h"
#include "events/screens/events_report.h"
#include "events/screens/eventscr2.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/openers.h"

#include <QFont>
#include <QMenuBar>

namespace {

QFont courier(double points)
{
    return ui::screen_font("Courier New", points);
}

}  // namespace

eventsrpt::eventsrpt() : ui::screen("eventsrpt")
{
    set_caption("All Events Report");
    ui::menu_item file;
    file.name = "file_menu";
    file.caption = "&File";
    file.items = {
        {"start_report", "&Start Report", {}, [this] { fill_events_report(); }, "Ctrl+S"},
        {"print_menu", "&Print", {}, [this] { print_report(); }, "Ctrl+P"},
        {"exit_menu", "E&xit", {}, [this] { close_screen(); }, "Ctrl+X"},
    };
    ui::build_menus(menu_bar(), {file});
    move_twips(100, 200, 13305, 8490);

    start = add<ui::command_button>("start", 120, 0, 735, 375);
    start->set_caption("Start");
    Exit = add<ui::command_button>("Exit", 1440, 0, 855, 375);
    Exit->set_caption("Exit");
    Print = add<ui::command_button>("Print", 2880, 0, 855, 375);
    Print->set_caption("Print");
    Label2 = add<ui::label>("Label2", 120, 480, 12735, 495);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = add<ui::label>("Label1", 480, 1080, 12255, 495);
    List1 = add<ui::list_box>("List1", 480, 1560, 12255, 6360);

    start->on_click([this] { fill_events_report(); });
    Exit->on_click([this] { close_screen(); });
    Print->on_click([this] { print_report(); });
    List1->on_double_click([this] { open_selected_event(); });

    List1->clear_items();
    fill_events_report();
}

void eventsrpt::activated()
{
    // The report stands at its own place and shows the events as they are now, also
    // after they were changed on the event screen.
    set_top_twips(200);
    set_left_twips(100);
    List1->clear_items();
    // A failure already told is not told again at every activation.
    fill(!last_fill_failed_);
}

void eventsrpt::fill_events_report() { fill(true); }

bool eventsrpt::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) {
        // A line is found again by its event number.
        const ui::kept_list_view kept(List1, ui::kept_list_view::leading(3));
        fill(true);
    }
    return true;
}

void eventsrpt::fill(bool tell_failure)
{
    List1->clear_items();
    List1->setFont(courier(8));
    Label1->setFont(courier(8));
    Label2->setFont(courier(10));
    Label2->set_caption(events_report_title(settings_text(settings_in_use().tournament_name)));
    Label1->set_caption(events_report_heading1() + "\r\n" + events_report_heading2());

    std::vector<std::string> lines;
    try {
        for (const auto& e : read_all_events())
            lines.push_back(events_report_line(e, settings_in_use().start_date));
    } catch (...) {
        last_fill_failed_ = true;
        if (tell_failure) ui::report_failure("The events could not be listed: ");
        return;
    }
    last_fill_failed_ = false;
    for (const auto& line : lines)
        List1->add_item(line);
}

void eventsrpt::print_report()
{
    try {
        auto job = print::begin_job("All Events Report");
        print_events_report(*job, settings_text(settings_in_use().tournament_name),
                            text::format_date(sys::clock::today(), "MM-DD-YYYY"),
                            List1->items());
    } catch (...) {
        ui::report_failure("The report was not printed: ");
        return;
    }
    ui::msgbox("Report printed");
}

void eventsrpt::open_selected_event()
{
    ui::reentry_guard guard(opening_);
    if (!guard) return;
    if (List1->list_index() < 0) return;
    const auto eventnum = report_line_eventnum(List1->text());
    if (!eventnum) return;
    ui::do_events();
    // The event screen loads exactly this event's line of its list: the event number is
    // matched whole, so event 7 can never land on event 1, nor 12 on 10.
    ui::open_screen("eventscr2", *eventnum);
    // The event screen lives inside the main window: the report steps aside for it.
    if (ui::screen* event_screen = ui::find_screen("eventscr2"))
        ui::keep_above(*event_screen, this);
}
