/*
 * Reads a list of players from a text file the user names and writes it into the players table,
 * with two smaller jobs beside it, one of which writes a names file. The five list imports differ
 * in prompt, file check and reader, and hand these to run_list_import, which goes from prompt to
 * closing message. It checks the whole file before the first write, so a refused line leaves the
 * stored players as they were. The imports and both smaller jobs share one busy flag, so a second
 * one started meanwhile returns at once.
 */
#include "exchange/screens/imports.h"

#include "data/held_numbers.h"

#include "data/stored_parts.h"
#include "platform/ui/stored_change.h"

#include "data/paths.h"
#include "data/settings.h"
#include "data/open.h"
#include "exchange/list_imports.h"
#include "exchange/list_paths.h"
#include "exchange/repair_tools.h"
#include "platform/files/field_notes.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"
#include "platform/ui/wrapped_caption.h"

#include <algorithm>
#include <cstdint>

#include <exception>

namespace {

const char* const path_prompt =
    "Please enter drive, directory and name of import file. (ie.  c:\\temp\\ratings.txt) ";
const char* const spaced_path_prompt =
    "Please enter drive, directory and name of import file.                    "
    "(ie.  c:\\temp\\ratings.txt) ";
const char* const state_idle = "Press Start to begin";
const char* const state_running = "Please wait.";
const char* const state_finished = "Finished";

// Does nothing when there is no main window.
void set_main_caption(std::string_view caption)
{
    if (ui::main_frame* frame = ui::main_window())
        frame->set_caption(caption);
}

std::string refusal_message(const std::string& path, const exchange::line_refusal& r)
{
    return path + ", line " + std::to_string(r.line) + ": " + r.what +
           ". Nothing has been imported.";
}

}  // namespace

imports::imports() : ui::screen("imports")
{
    set_caption("Import Ratings from KORBA");
    set_client_size_twips(9840, 7200);
    set_back_color(this, Qt::white);
    client()->setFont(ui::screen_font("MS Sans Serif", 8.25, true));
    build_controls();
    set_state(ui::window_state::maximised);
}

// Positions and sizes are in twips. The three local helpers add a control and set its caption; the
// control's name string matches its member.
void imports::build_controls()
{
    auto button = [this](const char* name, const char* caption, int left, int top, int width,
                         int height) {
        auto* b = add<ui::command_button>(name, left, top, width, height);
        b->set_caption(caption);
        ui::wrap_caption(b);
        return b;
    };
    auto text_label = [this](const char* name, const char* caption, int left, int top, int width,
                             int height) {
        auto* l = add<ui::label>(name, left, top, width, height);
        l->set_caption(caption);
        return l;
    };

    Command4 = button("Command4",
                      "Start the Import from the tab delimited text file created from a KORBA "
                      "Spreadsheet",
                      4200, 240, 2700, 1140);
    Command1 = button("Command1", "Exit", 4680, 2160, 1275, 600);

    Label3 = text_label("Label3", "Now Processing......", 240, 240, 3615, 255);
    Label3->set_boxed(true);
    Label3->setAlignment(Qt::AlignCenter);
    Label4 = text_label("Label4", "ID Number", 240, 720, 1575, 255);
    Label5 = text_label("Label5", "Rating", 240, 1080, 1575, 255);
    Label6 = text_label("Label6", "Name", 240, 1440, 1575, 255);
    for (ui::label* l : {Label4, Label5, Label6}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::set_fore_color(l, Qt::red);
    }
    // The tops are those of Label5, Label4 and Label6, so each value stands beside its caption
    // although the array order differs from the order on screen.
    const int value_tops[3] = {1080, 720, 1440};  // Label1(0) rating, (1) number, (2) name
    for (int i = 0; i < 3; ++i)
        Label1[i] = text_label(ui::indexed("Label1", i).c_str(), "", 1920, value_tops[i], 2175, 255);
    Label2 = text_label("Label2", state_idle, 4080, 1680, 2175, 240);
    Label2->set_boxed(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label8 = text_label("Label8",
                        "Player records that exist will be updated by their KORBA id #,  new "
                        "players that do not exist in your master database will automatically "
                        "have all information from the KORBA list added to your master "
                        "database.  ",
                        360, 3000, 6135, 735);
    Label8->setWordWrap(true);
    // The stand-in face is wider than the first platform's: let the text keep its lines.
    Label8->resize(Label8->width(), std::max(Label8->height(), Label8->heightForWidth(Label8->width())));
    ui::set_fore_color(Label8, Qt::blue);

    Command2 = button("Command2", "Start Import for Tarnwell File Type", 2160, 6000, 1380, 660);
    Command7 = button("Command7", "Import from Ostrow ; text file", 7800, 2880, 1695, 1095);
    Command3 = button("Command3", "Start Import for QELM File Import", 7800, 4200, 1695, 1095);
    Check4 = add<ui::check_box>("Check4", 240, 5880, 2055, 255);
    Check4->set_caption("Update Address");
    Check14 = add<ui::check_box>("Check14", 120, 6360, 2055, 255);
    Check14->set_caption("Update Club");
    Command5 = button("Command5", "Penhale Import", 7800, 5400, 1215, 495);
    ascii = button("ascii", "ascii list", 5760, 6120, 1215, 495);
    Command6 = button("Command6", "fix mi - null", 7560, 6120, 1215, 375);
    // Hidden controls are still created and connected. The two check boxes must exist even so,
    // because tarnwell_type_import reads their values.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Check4, Check14, Command5, ascii, Command6})
        hidden->hide();

    Command4->on_click([this] { ratings_import(); });
    Command2->on_click([this] { tarnwell_type_import(); });
    Command7->on_click([this] { ostrow_list_import(); });
    Command3->on_click([this] { qelm_import(); });
    Command5->on_click([this] { fixed_position_tab_import(); });
    ascii->on_click([this] { write_names_list(); });
    Command6->on_click([this] { strip_null_first_names(); });
    Command1->on_click([this] { list_import_exit(); });
}

// The repaint is forced because the import keeps the window's thread busy, and an ordinary update
// would wait until control returns to the event loop.
void imports::show_state(const char* state)
{
    Label2->set_caption(state);
    Label2->repaint();
}

// Called by run_list_import when the players table is missing. The main window's caption tells of
// the work while it lasts, then is put back together from the tournament name in the settings,
// without its trailing blanks.
void imports::make_missing_players_table()
{
    set_main_caption("Tarnwell Table Tennis Program   -   recreating index for master file");
    exchange::create_missing_players_table();
    ui::msgbox("Players table created.");
    set_main_caption("Tarnwell Table Tennis Program   -   " +
                     text::rtrim(settings_in_use().tournament_name));
}

std::optional<std::string> imports::ask_path(const prompt& p)
{
    // A null title becomes the application's title and a null default an empty box; qelm_import
    // relies on both.
    ui::input_request request{p.text, p.title ? p.title : ui::application_title(),
                              p.default_answer ? p.default_answer : ""};
    for (;;) {
        std::optional<std::string> answer = ui::current_dialogs().input_box(request);
        if (!answer)
            return std::nullopt;
        // A blank counts as an answer here; it is the file check that turns it down.
        if (!answer->empty())
            return answer;
    }
}

// The first two checks look the name up in its directory, with or without regard to case. The
// third breaks out to file_exists, and so would a new file_check value left out of the switch.
bool imports::passes(file_check check, const std::string& path) const
{
    switch (check) {
    case file_check::directory_ignoring_case:
        return exchange::listed_in_directory(path, false);
    case file_check::directory_exact_case:
        return exchange::listed_in_directory(path, true);
    case file_check::exists:
        break;
    }
    return file_exists(path);
}

// The order of steps matters: table, path, file check, reading and checking, question to open
// screens, writing, then notes. Each return before change_stored leaves the stored players
// untouched. The reader passed in is called once, through check_list, and hands its lines to the
// sink it is given; the notes it gathers are used after the write for the closing message.
void imports::run_list_import(const prompt& p, file_check check, const list_reading_of& read)
{
    ui::reentry_guard guard(busy_);
    if (!guard)
        return;
    try {
        // This comes before the path is asked for, so a Cancel at the prompt still leaves the new
        // table in place.
        if (exchange::players_table_missing())
            make_missing_players_table();
        const std::optional<std::string> path = ask_path(p);
        if (!path)
            return;
        if (!passes(check, *path)) {
            ui::msgbox(*path + " does not exist.");
            return;
        }
        // The reader gets a view of this string, not a copy, so the string must stay alive while
        // the list is checked.
        const std::string bytes = files::read_bytes(*path);
        // Every line is checked before the first is written, and written as checked.
        exchange::list_notes notes;
        const exchange::checked_list list = exchange::check_list(
            [&](const exchange::line_sink& sink) { return read(bytes, sink, &notes); });
        // A refused list ends here with the line and the reason, before any screen is asked about
        // its typed work.
        if (list.refused) {
            ui::msgbox(refusal_message(*path, *list.refused), ui::buttons::ok, ui::icon::exclamation);
            return;
        }

        // Both are filled inside the lambda below and read after it for the closing message, so
        // they are declared outside it.
        long count = 0;
        std::vector<exchange::unread_field> unread;
        // The screens showing players are asked about their typed work before the first
        // write (Cancel imports nothing), and show what is stored after.
        const ui::stored_change c{{stored::players()}, [](const ui::stored_part&) {
                                      return std::string("The import writes players into the master list.");
                                  }};
        // The result is false when the user cancels. The running state is set inside the lambda,
        // so after a Cancel the label still says to press Start.
        if (!ui::change_stored(c, [&] {
            show_state(state_running);
            // Declared inside the lambda so that the busy state ends before the closing message is
            // shown.
            ui::busy_scope busy;
            ui::progress_pace pace;
            // What the labels show of the line last written, whenever the pace brings
            // them up to date (only these, copied per line: the lines are large).
            bool any = false;
            std::string rating, name;
            std::int64_t membership = 0;
            // Reads the three variables above at the moment it is called, so a late call shows the
            // newest line written and the lines between are skipped.
            auto show = [&] {
                Label1[0]->set_caption(rating);
                Label1[1]->set_caption(exchange::membership_key(membership));
                Label1[2]->set_caption(name);
            };
            try {
                count = exchange::write_checked_list(
                    list, [&](const exchange::player_line& line, bool added, long) {
                        // Told whether the player was added or updated, since this is known only
                        // as the line is written.
                        exchange::add_unread_fields(unread, line, added);
                        any = true;
                        rating = line.shown_rating;
                        membership = line.membership;
                        // A new player is shown under the name given for added players when the
                        // line has one; an updated player, or a line without it, shows the
                        // ordinary name.
                        name = added && line.shown_name_added ? *line.shown_name_added : line.shown_name;
                        pace.row(show);
                    });
            } catch (...) {
                // Takes the last player's details off the screen, as they would look like a
                // finished import. The exception goes on so that the handlers below can choose the
                // message.
                for (ui::label* l : Label1)
                    l->set_caption("");
                throw;
            }
            // With no line written the variables still hold their starting values, and showing
            // them would put the key of membership number 0 on the screen.
            if (any)
                pace.finish(show);
            else
                pace.finish();
            return true;
        }, this))
            return;
        // From here on the players are stored. The rest builds the message, so a failure below
        // does not mean that the import failed.
        show_state(state_finished);
        std::string message = text::str(static_cast<double>(count)) +
                              " players have been imported to master list sucessfully.";
        // An empty note means there is nothing to tell, and it adds no blank lines to the message.
        for (const std::string& note : {exchange::date_order_note(notes), exchange::joined_lines_note(notes)})
            if (!note.empty())
                message += "\n\n" + note;
        if (!notes.passed_over.empty()) {
            // The lines not read for want of a number are named, and listed beside the file.
            const std::string list_path = exchange::passed_over_path(*path);
            // The lines are written to the file first and the outcome is passed to the note, so
            // the message can tell what became of the list. The two blocks below work the same
            // way.
            message += "\n\n" + exchange::passed_over_note(notes, list_path,
                                                           files::write_list_told(list_path, notes.passed_over));
        }
        if (!unread.empty()) {
            // The players are in; the list of what did not read goes beside the file.
            const std::string list_path = exchange::unread_fields_path(*path);
            std::vector<std::string> lines;
            for (const exchange::unread_field& f : unread)
                lines.push_back(exchange::unread_field_text(f));
            message += "\n\n" + exchange::unread_fields_note(unread, list_path, files::write_list_told(list_path, lines));
        }
        // Kept in a variable because it decides both the extra note and the icon of the message.
        const bool blanked = notes.blanked_cells.changed() > 0;
        if (blanked) {
            // So are the cells whose tab or line break was stored as a blank.
            const std::string list_path = exchange::blanked_cells_path(*path);
            message += "\n\n" + exchange::blanked_cells_note(notes, list_path,
                                                             files::write_list_told(list_path, notes.blanked_cells.lines()));
        }
        // The exclamation icon appears when at least one of the three lists beside the file was
        // called for. A date order note or a joined lines note alone leaves the message without an
        // icon.
        ui::msgbox(message, ui::buttons::ok,
                   unread.empty() && !blanked && notes.passed_over.empty() ? ui::icon::none : ui::icon::exclamation);
        // Reached once the message is closed, so "Finished" stays on the screen while the user
        // reads it.
        show_state(state_idle);
    } catch (const player_numbers_mark_error&) {
        // Refused before its first write: the words say so before the mark's question.
        show_state(state_idle);
        // This handler and the next must stand before the general one, since handlers are tried in
        // order and that one would take these errors without saying that nothing was imported.
        ui::report_failure({}, "\nNothing was imported.", ui::icon::exclamation);
    } catch (const player_numbers_spent&) {
        // New players past the largest number: the list is refused whole.
        show_state(state_idle);
        ui::report_failure({}, "\nNothing was imported.", ui::icon::exclamation);
    } catch (...) {
        // No claim is made here about what was imported, because this handler also takes errors
        // thrown after the write, such as one from building the closing message.
        show_state(state_idle);
        ui::report_failure({}, {}, ui::icon::exclamation);
    }
}

// Finds the file without regard to case, so C:\TEMP\Ratings.TXT passes for a file listed as
// ratings.txt.
void imports::ratings_import()
{
    run_list_import({path_prompt, "Import Path", "C:\\temp\\ratings.txt"},
                    file_check::directory_ignoring_case,
                    [](std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes) {
                        return exchange::read_ratings_list(bytes, sink, notes);
                    });
}

void imports::tarnwell_type_import()
{
    // The check boxes are read once, before the prompt opens, and their values are copied into the
    // reader. A value of 1 means ticked.
    run_list_import({path_prompt, "Import Path", "C:\\temp\\ratings.txt"},
                    file_check::directory_exact_case,
                    [options = exchange::tarnwell_options{Check4->value() == 1, Check14->value() == 1}](
                        std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes) {
                        return exchange::read_tarnwell_type_list(bytes, options, sink, notes);
                    });
}

void imports::ostrow_list_import()
{
    run_list_import({path_prompt, "Import Path", "C:\\temp\\ratings.txt"},
                    file_check::directory_ignoring_case,
                    [](std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes) {
                        return exchange::read_ostrow_list(bytes, sink, notes);
                    });
}

// Gives no title and no default answer, so the box opens empty under the application's title, and
// the file needs only to exist.
void imports::qelm_import()
{
    run_list_import({spaced_path_prompt, nullptr, nullptr}, file_check::exists,
                    [](std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes) {
                        return exchange::read_qelm_file(bytes, sink, notes);
                    });
}

// Differs from tarnwell_type_import in its reader and in having no options; prompt and exact-case
// check are the same.
void imports::fixed_position_tab_import()
{
    run_list_import({path_prompt, "Import Path", "C:\\temp\\ratings.txt"},
                    file_check::directory_exact_case,
                    [](std::string_view bytes, const exchange::line_sink& sink, exchange::list_notes* notes) {
                        return exchange::read_fixed_position_list(bytes, sink, notes);
                    });
}

// Writes a names file and not the players table, so it goes past run_list_import and asks no
// screen about typed work. It shares ask_path and the refusal message with the list imports.
void imports::write_names_list()
{
    ui::reentry_guard guard(busy_);
    if (!guard)
        return;
    try {
        const std::optional<std::string> path = ask_path({spaced_path_prompt, nullptr, nullptr});
        if (!path)
            return;
        if (!file_exists(*path)) {
            ui::msgbox(*path + " does not exist.");
            return;
        }
        // The whole list is made in memory, so a refused line ends the job before the names file
        // is written.
        const exchange::names_list list = exchange::names_list_of(files::read_bytes(*path));
        if (list.refused) {
            ui::msgbox(refusal_message(*path, *list.refused), ui::buttons::ok, ui::icon::exclamation);
            return;
        }
        exchange::write_names_file(list.lines);
        // joined_lines_note takes a list_notes, so one is made to carry just the joined lines; its
        // other notes stay empty.
        exchange::list_notes joined;
        joined.joined_lines = list.joined_lines;
        std::string message = "finished2";
        if (const std::string note = exchange::joined_lines_note(joined); !note.empty())
            message += "\n\n" + note;
        ui::msgbox(message + list.notes.closing_note(exchange::names_file_path()));
    } catch (...) {
        ui::report_failure({}, {}, ui::icon::exclamation);
    }
}

void imports::strip_null_first_names()
{
    ui::reentry_guard guard(busy_);
    if (!guard)
        return;
    try {
        {
            // The inner block ends the busy state before the "Finished" message opens.
            ui::busy_scope busy;
            ui::progress_pace pace;
            exchange::strip_null_first_names([&pace] { pace.row(); });
            pace.finish();
        }
        ui::msgbox("Finished");
    } catch (...) {
        ui::report_failure({}, {}, ui::icon::exclamation);
    }
}

// Does not look at the busy flag, unlike the other buttons.
void imports::list_import_exit()
{
    close_screen();
}
