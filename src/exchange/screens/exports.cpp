/*
 * Builds three screens, each with a note and one button that runs an export and then reports how
 * it went. The two text exports share one path: ui::attempt reports a failure, paced supplies the
 * callback run for the rows, and the notes gathered on the way are added to the closing message.
 * The results export handles its own exceptions, because a failure after the membership numbers
 * were stored needs different words from one before. A screen closes itself only after success, so
 * a failed export can be started again from it.
 */
#include "exchange/screens/exports.h"

#include "data/paths.h"
#include "data/settings.h"
#include "exchange/results_export.h"
#include "exchange/text_exports.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"

#include <QColor>

namespace {

const char* const results_note =
    "NOTE:  This portion of the program will create a file named \"exptourn.txt\" on your hard "
    "drive.  This file can be sent to KORBA headquarters for processing.  No doubles events will "
    "be included.  The tournament should be complete at this point.  Hope you had a great "
    "tournament.";

std::string text_export_note(const char* file)
{
    return std::string("This portion of the program can be run at ANY time. It does not affect the "
                       "operations of your tournament.  It is a feature you can use to create "
                       "reports (ie. mailing labels) on the master data base.  It creates a tilde "
                       "(~) delimited file called \"") +
           file + "\" on your hard drive.";
}

// Runs `write` with the window redrawn at the pace of every long action, input held off.
template <class F>
void paced(F write)
{
    // Both objects live just as long as the write, so input is free again before the caller shows
    // a message. When `write` throws, finish() is skipped and the destructors do the clearing up.
    ui::busy_scope busy;
    ui::progress_pace pace;
    write([&pace] { pace.row(); });
    pace.finish();
}

// A note on a transparent label, centred.
ui::label* add_note(ui::screen& s, const char* name, const std::string& text, int width, int height)
{
    auto* l = s.add<ui::label>(name, 120, 120, width, height);
    l->set_caption(text);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setAutoFillBackground(false);
    return l;
}

}  // namespace

exports::exports() : ui::screen("exports")
{
    set_caption("Exporting Data");
    set_client_size_twips(3090, 2610);
    ui::set_back_color(this, QColor(255, 255, 0));
    Label1 = add_note(*this, "Label1", results_note, 2850, 1815);
    Command1 = add<ui::command_button>("Command1", 840, 2040, 1335, 435);
    Command1->set_caption("Continue");
    // Hidden from the start and sorted by the list box itself; export_results fills it with the
    // player lines once the file has been written.
    List1 = add<ui::list_box>("List1", 120, 120, 1, 1);
    List1->set_sorted(true);
    List1->hide();
    Command1->on_click(ui::guarded(busy_, [this] { export_results(); }));
}

void exports::export_results()
{
    exchange::results_export_summary summary;
    // The busy scope and the pace belong to the try block, so both are gone before a handler or
    // the closing message opens a box.
    try {
        ui::busy_scope busy;
        ui::progress_pace pace;
        summary = exchange::write_results_export([&pace] { pace.row(); });
        // results_file_error has to be caught ahead of the catch-all: it means the numbers were
        // committed and only the file failed. Whatever else is thrown comes from before the
        // commit, which is what lets the second message say that no number was stored.
        pace.finish();
    } catch (const exchange::results_file_error& e) {
        const long n = e.numbered();
        // The middle part depends on the count: 0 ends the sentence after "was not written", 1
        // gives "; the 1 temporary membership number was stored in the master list." and 2 gives
        // "2 temporary membership numbers were stored".
        ui::report_failure(
            "The results file " + tournament_path + std::string(exchange::results_file_name) +
                " was not written" +
                (n == 0 ? std::string(".\n")
                        : "; the " + std::to_string(n) + " temporary membership number" + (n == 1 ? " was" : "s were") +
                              " stored in the master list.\n"),
            {}, ui::icon::exclamation);
        return;
    } catch (...) {
        ui::report_failure("The results file was not written; no membership number was stored.\n");
        return;
    }
    List1->clear_items();
    for (const std::string& line : summary.player_lines) List1->add_item(line);
    const std::string written = tournament_path + std::string(exchange::results_file_name);
    ui::msgbox(exchange::results_export_done(summary, written) + summary.notes.closing_note(written));
    close_screen();
}

dbexp::dbexp() : ui::screen("dbexp")
{
    set_caption("Data Base Export");
    set_client_size_twips(3180, 2595);
    ui::set_back_color(this, QColor(0, 0, 255));
    Label1 = add_note(*this, "Label1", text_export_note("MASTER.TXT"), 2940, 1815);
    Command1 = add<ui::command_button>("Command1", 960, 2040, 1215, 435);
    Command1->set_caption("OK");
    Command1->on_click(ui::guarded(busy_, [this] { export_master(); }));
}

void dbexp::export_master()
{
    // Declared outside the attempt because the closing message still needs the notes after the
    // write has returned.
    files::field_notes notes;
    if (!ui::attempt(
            [&notes] {
                paced([&notes](const auto& each_row) { exchange::write_master_export(&notes, each_row); });
            },
            "master.txt was not written.\n"))
        return;
    ui::msgbox("Export Complete." +
               notes.closing_note(tournament_path + std::string(exchange::master_export_file_name)));
    close_screen();
}

dbexp2::dbexp2() : ui::screen("dbexp2")
{
    set_caption("Export Tournament Data");
    set_client_size_twips(3180, 2595);
    ui::set_back_color(this, QColor(0, 0, 255));
    label1 = add_note(*this, "label1", text_export_note("TOURNEY.TXT"), 2940, 1815);
    Command1 = add<ui::command_button>("Command1", 960, 2040, 1215, 435);
    Command1->set_caption("OK");
    Command1->on_click(ui::guarded(busy_, [this] { export_tournament(); }));
}

void dbexp2::export_tournament()
{
    files::field_notes notes;
    if (!ui::attempt(
            [&notes] {
                // settings_in_use() is called inside the attempt, at the time of the click, so the
                // export follows the settings of that moment and not those from when the screen
                // was built.
                paced([&notes](const auto& each_row) {
                    exchange::write_tourney_export(settings_in_use(), &notes, each_row);
                });
            },
            "tourney.txt was not written.\n"))
        return;
    ui::msgbox("Export Complete." +
               notes.closing_note(tournament_path + std::string(exchange::tourney_export_file_name)));
    close_screen();
}
