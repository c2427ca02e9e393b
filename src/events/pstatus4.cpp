/*
 * Shows a list of the events that start with groups and prints the entrants of each selected one.
 * The OK button and a double click both run print_selected, which passes the two-character code at
 * the start of each selected item to print_event_entrants. That reads the event, asks whether
 * individual players are wanted, collects and orders the entrants, and only then opens a print
 * job. Store errors and print errors are caught separately and shown as messages.
 */
#include "events/pstatus4.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "data/settings.h"
#include "data/event_row.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"

#include <QFont>

namespace {

// Keeps a field without a value apart from a stored 0, so that printout_lists can tell the two
// apart.
std::optional<int> optional_int(const store::value& v)
{
    if (v.is_null()) return std::nullopt;
    return static_cast<int>(v.as_int());
}

// What one event's printout needs, read before anything is printed.
struct printout_event {
    std::string name;
    int dbl = 0;
    int tem = 0;
};

printout_event read_printout_event(int eventnum)
{
    printout_event ev;
    auto events = open_events();
    events_rs.seek("=", eventnum);
    // When the number is not found, the name stays empty and both marks stay 0, so neither the
    // doubles nor the team question is asked.
    if (!events_rs.no_match()) {
        ev.name = events_rs["EventName"].as_text();
        ev.dbl = static_cast<int>(events_rs["dbl"].as_int());
        ev.tem = static_cast<int>(events_rs["tem"].as_int());
    }
    return ev;
}

// Goes through the tournament entries and looks up each one's player by number, dropping an entry
// at the first test it fails. The result is in table order; order_for_printout sorts it later.
std::vector<printout_entrant> collect_entrants(std::string_view code, bool individuals,
                                               const printout_event& ev)
{
    std::vector<printout_entrant> listed;
    auto tourny = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const long playernum = static_cast<long>(tourny_rs["Playernum"].as_int());
        players_rs.seek("=", playernum);
        // An entry whose player record is missing is passed over, since the name and rating come
        // from that record.
        if (players_rs.no_match()) continue;
        const std::string lname = players_rs["lname"].as_text();
        if (is_hidden_player(lname)) continue;
        // The number of times the event's code occurs in the entry's Events text. Zero means the
        // player is not in this event.
        const int times = event_code_count(tourny_rs["Events"].as_text(), code);
        if (times == 0) continue;
        if (!printout_lists(individuals, ev.dbl, ev.tem, optional_int(players_rs["dblstm"]),
                            optional_int(players_rs["team"])))
            continue;
        printout_entrant e;
        e.playernum = playernum;
        e.korbanum = players_rs["korbanum"].as_text();
        e.lname = lname;
        e.fname = players_rs["fname"].as_text();
        e.rating = static_cast<int>(players_rs["rating"].as_int());
        e.state = players_rs["state"].as_text();
        // Built from the fields filled above, so it has to come after them.
        e.sort_key = printout_sort_key(e.rating, e.lname, e.fname, e.playernum);
        // A player whose entry holds the code twice is listed twice, one line for each occurrence.
        for (int k = 0; k < times; ++k) listed.push_back(e);
    }
    return listed;
}

}  // namespace

pstatus4::pstatus4() : ui::screen("pstatus4")
{
    set_caption("Event Printout");
    QFont f("MS Sans Serif");
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    move_twips(left_twips(), top_twips(), 7815, 3765);

    eventl = add<ui::list_box>("eventl", 285, 150, 7335, 2760);
    // Items begin with the event code, so sorting their texts puts the list in code order.
    eventl->set_sorted(true);
    eventl->set_selection(ui::list_box::selection::simple);
    // Two columns side by side, filled top to bottom.
    eventl->setFlow(QListView::TopToBottom);
    eventl->setWrapping(true);
    eventl->setResizeMode(QListView::Adjust);
    // Half the list's width for each column, less 4 pixels so that both fit. The 7335 is the width
    // given to the list above and must change with it.
    eventl->setGridSize(QSize(ui::to_pixels(7335) / 2 - 4, eventl->fontMetrics().height() + 2));
    Command1 = add<ui::command_button>("Command1", 2880, 3120, 1935, 495);
    Command1->set_caption("OK");
    Command1->on_click([this] { print_selected(); });
    eventl->on_double_click([this] { print_selected(); });

    try {
        auto events = open_events();
        // The null test keeps an event without a stored typ out of the list even if its value
        // reads as 0.
        for (; !events_rs.eof(); events_rs.move_next())
            if (events_rs["typ"].as_int() == 0 && !events_rs["typ"].is_null())
                eventl->add_item(printout_event_item(static_cast<int>(events_rs["EventNum"].as_int()),
                                                     events_rs["EventName"].as_text()));
    } catch (const store::error& e) {
        // Caught inside the constructor, so the screen still opens, with whatever items were added
        // before the error.
        ui::msgbox(std::string("The events could not be listed: ") + e.what());
    }
}

void pstatus4::print_selected()
{
    for (int i = 0; i < eventl->count(); ++i) {
        if (!eventl->selected(i)) continue;
        // Relies on printout_event_item starting its text with the code in two characters; a
        // change of that layout must be followed here.
        print_event_entrants(text::left(eventl->item_text(i), 2));
        // Cleared after each event, whether or not it printed, so pressing OK again does not
        // repeat it.
        eventl->set_selected(i, false);
    }
}

void pstatus4::print_event_entrants(std::string_view code)
{
    const auto eventnum = parse_event_code(code);
    // An item whose first two characters are no event code is skipped without a message.
    if (!eventnum) return;
    std::vector<printout_entrant> entrants;
    printout_event ev;
    try {
        ev = read_printout_event(*eventnum);
        // Trimmed only for the questions; the printout gets the name as stored.
        const std::string shown = text::rtrim(ev.name);
        bool individuals = false;
        if (ev.dbl == 1 &&
            ui::msgbox(shown + " is a doubles event.\nDo you want individual players, as well as doubles pairs to print?",
                       ui::buttons::yes_no, ui::icon::stop, "Doubles Event", 2) == ui::answer::yes)
            individuals = true;
        // Asked separately from the doubles question, so an event with both marks gets both, and a
        // Yes to either one includes the individual players.
        if (ev.tem == 1 &&
            ui::msgbox(shown + " is a team event.\nDo you want individual players, as well as teams to print?",
                       ui::buttons::yes_no, ui::icon::stop, "Doubles Event", 2) == ui::answer::yes)
            individuals = true;
        entrants = collect_entrants(code, individuals, ev);
    } catch (const store::error& e) {
        ui::msgbox(std::string("The event printout was not printed: ") + e.what());
        // Leaves before a print job is begun, so a failed read never produces a partial printout.
        return;
    }
    order_for_printout(entrants);
    // All the data is in memory by now, so the job is not held open while the player tables are
    // read or a question waits for its answer.
    try {
        auto job = print::begin_job("Event Printout " + std::string(code));
        print_event_entrants_to(*job, settings_text(tournament_settings.tournament_name), ev.name,
                                entrants);
    } catch (const print::print_error& e) {
        ui::msgbox(std::string("The event printout was not printed: ") + e.what());
    }
}
