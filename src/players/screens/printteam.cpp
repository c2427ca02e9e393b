/*
 * Shows the team list with its header, and prints it or writes it to a file. The event filter
 * drives the content: activation, the filter buttons and stored changes go through filter_, which
 * was given build_team_list as its rebuild callback. Printing and file output take their rows from
 * List instead of reading the tables again, so they deliver what the last build put there. The
 * notes gathered by that build are kept for the message after file output.
 */
#include "players/screens/printteam.h"

#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "players/list_screens/list_report.h"
#include "players/team_list.h"

#include <QFont>

namespace {

QFont list_font()
{
    // Courier New gives each character the same width, so the padded columns of List line up under
    // the header in List1.
    return ui::screen_font("Courier New", 8.25, true);
}

}  // namespace

printteam::printteam()
    : ui::screen("printteam")
{
    set_caption("Print Teams");
    set_client_size_twips(13200, 8400);

    Command1 = add<ui::command_button>("Command1", 120, 120, 1455, 495);
    Command1->set_caption("Specify Events");
    Command2 = add<ui::command_button>("Command2", 1695, 120, 1575, 495);
    Command2->set_caption("Close Events List");
    Command2->hide();

    List1 = add<ui::list_box>("List1", 120, 735, 12960, 285);
    List1->setFont(list_font());
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setFocusPolicy(Qt::NoFocus);
    List = add<ui::list_box>("List", 120, 1020, 12960, 6600);
    List->setFont(list_font());
    List->set_sorted(true);

    Print = add<ui::command_button>("Print", 120, 7800, 1215, 495);
    Print->set_caption("Print");
    Print->on_click(ui::guarded(busy_, [this] { print_list(); }));
    Label2 = add<ui::label>("Label2", 1560, 7890, 4200, 285);
    Exit = add<ui::command_button>("Exit", 6000, 7800, 1215, 495);
    Exit->set_caption("Exit");
    Exit->on_click([this] { close_screen(); });
    Command3 = add<ui::command_button>("Command3", 11400, 7800, 1680, 495);
    Command3->set_caption("Output to File");
    Command3->on_click(ui::guarded(busy_, [this] { output_to_file(); }));

    List3 = make_event_filter_list(*this);
    // Created after the lists and buttons because it receives their pointers; the click handlers
    // below go through filter_.
    filter_ = std::make_unique<event_filter>(
        event_filter::controls{List3, Command1, Command2, {List, List1}}, team_filter_item,
        [this] { build_team_list(); });
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });

    set_state(ui::window_state::maximised);
}

void printteam::resizeEvent(QResizeEvent* e)
{
    ui::screen::resizeEvent(e);
    lay_out();
}

void printteam::lay_out()
{
    // The lists fill the width and the height between the buttons at the top and the
    // row of buttons at the foot.
    const int w = std::max(ui::to_twips(client()->width()), 9000);
    const int h = std::max(ui::to_twips(client()->height()), 4000);
    // The button row starts 600 twips above the bottom. For a height of 8400 that is 7800, the
    // position the constructor uses.
    const int foot = h - 600;
    ui::screen::place(List1, 120, 735, w - 240, 285);
    // The list starts at 1020 and ends 120 twips above the buttons: with foot at 7800 it is 6660
    // high and ends at 7680.
    ui::screen::place(List, 120, 1020, w - 240, foot - 1140);
    ui::screen::place(Print, 120, foot, 1215, 495);
    ui::screen::place(Label2, 1560, foot + 90, 4200, 285);
    ui::screen::place(Exit, 6000, foot, 1215, 495);
    ui::screen::place(Command3, w - 1800, foot, 1680, 495);
}

void printteam::activated() { filter_->activated({List}); }

void printteam::build_team_list()
{
    // Set before the read, so a build that fails still counts and show_as_stored will try again
    // after the next change.
    built_ = true;
    List->clear_items();
    List1->clear_items();
    const event_flags selected = filter_->selection(filter_numbering::by_position);
    List1->add_item(team_list_header());
    std::vector<team_list_line> rows;
    // Starts the notes afresh, so those of an earlier selection don't reach the closing message of
    // output_to_file.
    list_notes_ = {};
    try {
        // The leading :: is required: inside the class the plain name finds this member, which
        // takes no arguments.
        rows = ::build_team_list(selected, &list_notes_);
    } catch (...) {
        ui::report_failure();
    }
    // Each line knows its pair or team: a line whose names change elsewhere stays selected.
    for (const auto& row : rows) List->set_item_data(List->add_item(row.text), static_cast<int>(row.recordnum));
    // Counts the list itself, so after a failed read, which leaves rows empty, the caption reports
    // zero.
    Label2->set_caption(team_count_caption(List->count()));
}

void printteam::print_list()
{
    list_report r;
    r.title = " - Team List ";
    r.font_size = 10;
    // build_team_list puts the header line in List1 as its only item.
    r.header = List1->item_text(0);
    r.rows = List->items();
    r.closing_lines = {Label2->caption()};
    r.closing_message = "Report printed.";
    r.job_name = "Team List";
    print_list_report(r);
}

void printteam::output_to_file()
{
    try {
        write_team_list_file(List->items());
    } catch (...) {
        ui::report_failure();
        return;
    }
    ui::msgbox("Report printed." + list_notes_.closing_note(team_list_file_path()));
}
