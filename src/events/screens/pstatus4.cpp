/*
 * Shows the events whose typ is 0 in a two-column list and prints the entrants of the selected
 * ones, one job per event. The constructor fills the list; the button and a double click both lead
 * to print_selected, which passes the first two characters of each selected row to
 * print_event_entrants. Those characters are the only link from a row back to its event, so the
 * row text has to begin with the event code.
 */
#include "events/screens/pstatus4.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/entrants.h"
#include "data/settings.h"
#include "data/event_row.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"

#include <QFont>

namespace {

// The entrants of the event listed on its printout, each as often as his entry names
// the event.
std::vector<printout_entrant> collect_entrants(const event_row& ev, bool individuals)
{
    std::vector<printout_entrant> listed;
    for (const entrant& who : entrants_of(ev.eventnum)) {
        if (!printout_lists(individuals, ev.dbl, ev.tem, who.dblstm, who.team)) continue;
        printout_entrant e;
        // Copies the stored entrant into the base part; the sort key is the printout's own
        // addition.
        static_cast<entrant&>(e) = who;
        e.sort_key = printout_sort_key(e.rating, e.lname, e.fname, e.playernum);
        for (int k = 0; k < who.times; ++k) listed.push_back(e);
    }
    return listed;
}

}  // namespace

pstatus4::pstatus4() : ui::screen("pstatus4")
{
    set_caption("Event Printout");
    setFont(ui::screen_font("MS Sans Serif", 8.25, true));
    move_twips(left_twips(), top_twips(), 7815, 3765);

    eventl = add<ui::list_box>("eventl", 285, 150, 7335, 2760);
    eventl->set_sorted(true);
    eventl->set_selection(ui::list_box::selection::simple);
    // Two columns side by side, filled top to bottom.
    eventl->setFlow(QListView::TopToBottom);
    eventl->setWrapping(true);
    eventl->setResizeMode(QListView::Adjust);
    // Half the list's width less 4 pixels, so two cells fit side by side. The 7335 repeats the
    // width given to eventl above and has to change with it.
    eventl->setGridSize(QSize(ui::to_pixels(7335) / 2 - 4, eventl->fontMetrics().height() + 2));
    Command1 = add<ui::command_button>("Command1", 2880, 3120, 1935, 495);
    Command1->set_caption("OK");
    Command1->on_click([this] { print_selected(); });
    // Prints the whole selection, not just the row clicked.
    eventl->on_double_click([this] { print_selected(); });
    fill_list();
}

void pstatus4::fill_list()
{
    eventl->clear_items();
    try {
        for (const event_row& ev : read_all_events())
            if (ev.typ == 0)
                eventl->add_item(event_list_item(ev.eventnum, ev.name, event_item_style::blank));
    } catch (...) {
        // The constructor calls this too, so a failure is told here and the screen still opens.
        ui::report_failure("The events could not be listed: ");
    }
}

bool pstatus4::show_as_stored(const ui::stored_change&, bool made)
{
    if (made) {
        // An event is found again by its number.
        const ui::kept_list_view kept(eventl, ui::kept_list_view::leading(2));
        // Has to run while kept is in scope, since kept was made from the rows that are cleared
        // here.
        fill_list();
    }
    return true;
}

void pstatus4::print_selected()
{
    for (int i = 0; i < eventl->count(); ++i) {
        if (!eventl->selected(i)) continue;
        // Failures are reported inside the call and do not come out of it, so the remaining
        // selected events still get their turn.
        print_event_entrants(text::left(eventl->item_text(i), 2));
        eventl->set_selected(i, false);
    }
}

void pstatus4::print_event_entrants(std::string_view code)
{
    const auto eventnum = parse_event_code(code);
    if (!eventnum) return;
    std::vector<printout_entrant> entrants;
    event_row ev;
    try {
        // A number without an event prints an empty list under no name.
        ev = read_event(*eventnum).value_or(event_row{});
        // Set again for the empty row, so that the entrants are looked up under the number asked
        // for.
        ev.eventnum = *eventnum;
        const std::string shown = text::rtrim(ev.name);
        // One flag serves both questions: a yes to either lists the individual players.
        bool individuals = false;
        if (ev.dbl == 1 &&
            ui::msgbox(shown + " is a doubles event.\nDo you want individual players, as well as doubles pairs to print?",
                       ui::buttons::yes_no, ui::icon::stop, "Doubles Event", 2) == ui::answer::yes)
            individuals = true;
        if (ev.tem == 1 &&
            ui::msgbox(shown + " is a team event.\nDo you want individual players, as well as teams to print?",
                       ui::buttons::yes_no, ui::icon::stop, "Doubles Event", 2) == ui::answer::yes)
            individuals = true;
        entrants = collect_entrants(ev, individuals);
    } catch (...) {
        ui::report_failure("The event printout was not printed: ");
        return;
    }
    order_for_printout(entrants);
    try {
        // The job begins only after the reading, the questions and the ordering, so a failed read
        // leaves no job begun.
        auto job = print::begin_job("Event Printout " + std::string(code));
        print_event_entrants_to(*job, settings_text(settings_in_use().tournament_name), ev.name,
                                entrants);
    } catch (...) {
        ui::report_failure("The event printout was not printed: ");
    }
}
