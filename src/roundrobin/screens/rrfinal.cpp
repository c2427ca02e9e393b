/*
 * Lists the round-robin events and turns each chosen one into a score sheet, printed or drawn on
 * Picture1. ok() walks the selected rows, puts each event into the shared current_eventnum and
 * current_eventname, and then runs the print or the screen path. Both paths get their data from
 * read_sheet(), which reads those shared values, so they must be set first. drawn_ ties the sheets
 * of one OK together, so that a prompt comes between them. exit_view() leads from the drawn sheet
 * back to the list.
 */
#include "roundrobin/screens/rrfinal.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "roundrobin/screens/reporting.h"
#include "roundrobin/screens/posting.h"

#include <QFont>
#include <QScrollBar>

#include <optional>
#include <set>

namespace {

const char* next_page_message = "Press enter to display next page-  Move this box to view screen";

// What the sheet of the current event shows; nothing (after a message naming the posting
// file) when that file cannot be taken in, so nothing is drawn or printed for it.
struct posting_sheet {
    posting_sheet_info info;
    std::vector<posting_group> groups;
    posting_records records;
};

std::optional<posting_sheet> read_sheet()
{
    posting_sheet sheet;
    // Only a posting_file_error becomes a message here; any other exception passes through to the
    // reporting() call that the button handlers make.
    try {
        sheet.groups = read_posting_file(tournament_path, current_eventnum);
    } catch (const posting_file_error& e) {
        ui::msgbox(e.what());
        return std::nullopt;
    }
    sheet.info.tournament_name = settings_in_use().tournament_name;
    sheet.info.event_name = current_eventname;
    sheet.info.date = text::format_date(sys::clock::today(), "MM-DD-YY");
    // An event without a stored row leaves games_per_match at its initial value, and the sheet is
    // still made.
    if (const auto event = read_event(current_eventnum)) sheet.info.games_per_match = event->emg;
    sheet.records = read_posting_records(tournament_path);
    return sheet;
}

// Prints the current event's sheet as one job; false when its file cannot be read.
bool print_sheet()
{
    const auto sheet = read_sheet();
    if (!sheet) return false;
    // The job begins only after the sheet has been read, so an unreadable posting file starts no
    // print job.
    auto job = print::begin_job("Round Robin Final Posting");
    print_posting_sheet(*job, sheet->info, sheet->groups, sheet->records, false);
    job->end_doc();
    return true;
}

}  // namespace

rrfinal::rrfinal() : ui::screen("rrfinal")
{
    set_caption("Print Round Robin Final Posting");
    set_client_size_twips(7815, 3930);
    setFont(ui::screen_font("MS Sans Serif", 8.25, true));

    eventl = add<ui::list_box>("eventl", 255, 225, 7335, 2760);
    eventl->set_sorted(true);
    eventl->set_selection(ui::list_box::selection::extended);
    prnter = add<ui::check_box>("prnter", 600, 3240, 2190, 285);
    prnter->set_caption("Send Report to Printer");
    ui::set_fore_color(prnter, Qt::red);
    Command1 = add<ui::command_button>("Command1", 3015, 3270, 1935, 495);
    Command1->set_caption("OK");
    Command2 = add<ui::command_button>("Command2", 0, 360, 1215, 495);
    Command2->set_caption("Print");
    Command2->hide();
    Command3 = add<ui::command_button>("Command3", 0, 960, 1215, 495);
    Command3->set_caption("Exit");
    Command3->hide();
    Picture1 = add<print::view>("Picture1", 5400, 3960, 1215, 495);
    Picture1->hide();

    eventl->on_double_click([this] { ok(); });
    Command1->on_click([this] { ok(); });
    Command2->on_click([this] { print_final_posting(); });
    Command3->on_click([this] { exit_view(); });

    reporting([this] { list_events(); });
}

void rrfinal::list_events()
{
    // Rows are appended without clearing, so a caller that lists again must empty eventl first. An
    // event with no stored type counts as type 0 and is listed.
    for (const event_row& e : read_all_events())
        if (e.typ.value_or(0) == 0 && e.eventnum >= 1 && e.eventnum <= max_events)
            eventl->add_item(event_list_item(e.eventnum, e.name, event_item_style::blank));
}

ui::stored_parts rrfinal::shown_parts() const { return {stored::events()}; }

// Selection is carried over by event number, not by row, because a changed event list can shift
// the rows. A chosen event that is no longer listed simply drops out of the selection.
bool rrfinal::show_as_stored(const ui::stored_change&, bool made)
{
    if (!made) return true;
    std::set<int> chosen;
    for (int i : eventl->selected_indexes())
        if (const auto n = event_item_number(eventl->item_text(i))) chosen.insert(*n);
    const int current = event_item_number(eventl->text()).value_or(0);
    const int scrolled = eventl->verticalScrollBar()->value();
    eventl->clear_items();
    list_events();
    for (int i = 0; i < eventl->count(); ++i) {
        const int n = event_item_number(eventl->item_text(i)).value_or(0);
        if (n == current) eventl->set_list_index(i);
        eventl->set_selected(i, chosen.count(n) > 0);
    }
    // Set after the rows are back, because a Qt scroll bar limits a value to its present range and
    // an emptied list has none to hold the old one.
    eventl->verticalScrollBar()->setValue(scrolled);
    return true;
}

void rrfinal::ok()
{
    const bool to_printer = prnter->value() == 1;
    bool any = false;
    // Starts a new run of sheets: the first one drawn by this OK comes up without the next-page
    // prompt.
    drawn_ = false;
    for (int i = 0; i < eventl->count(); ++i) {
        if (!eventl->selected(i)) continue;
        any = true;
        const std::string item = eventl->item_text(i);
        current_eventnum = event_item_number(item).value_or(0);
        // Skips the first three characters and keeps at most 30 of the rest: "12 Open Singles"
        // gives "Open Singles". An item of three characters or fewer gives an empty name.
        current_eventname = item.size() > 3 ? item.substr(3, 30) : std::string();
        if (to_printer) {
            bool printed = false;
            reporting([&] { printed = print_sheet(); });
            if (printed) ui::msgbox("Report Printed");
        } else {
            reporting([this] { show_final_posting(); });
        }
        // The row is deselected even when its sheet failed, so the next OK takes only what is
        // chosen after this one.
        eventl->set_selected(i, false);
    }
    // After drawing, the screen has to stay open to show the picture; it closes after a print run
    // or when nothing was chosen.
    if (to_printer || !any) close_screen();
}

// Prints the event that current_eventnum holds. After an OK that drew several events, that is the
// last one handled.
void rrfinal::print_final_posting()
{
    reporting([] { print_sheet(); });
}

void rrfinal::show_final_posting()
{
    // The picture and its buttons come up whether or not the file can be read, so after a failure
    // Exit still leads back to the list.
    set_state(ui::window_state::maximised);
    prnter->hide();
    ui::screen::place(Picture1, 100, 100, 12000, 10000);
    Picture1->show();
    Picture1->raise();
    const auto sheet = read_sheet();
    if (sheet) {
        const auto next_page = [this] {
            ui::msgbox(next_page_message);
            Picture1->cls();
        };
        // The events of one OK follow one another like pages.
        if (drawn_) next_page();
        print_posting_sheet(Picture1->surface(), sheet->info, sheet->groups, sheet->records, true, next_page);
        drawn_ = true;
    }
    Command2->show();
    Command3->show();
    // The picture was raised above and overlaps both buttons: it starts at 100 twips from the
    // left, while they span 0 to 1215. Without this raise they would be partly covered.
    Command2->raise();
    Command3->raise();
}

void rrfinal::exit_view()
{
    Command2->hide();
    Command3->hide();
    Picture1->cls();
    Picture1->hide();
    set_state(ui::window_state::normal);
    prnter->show();
}
