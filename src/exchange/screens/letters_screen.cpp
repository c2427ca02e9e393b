/*
 * Lists the entrants of the chosen events with their money, lets the user pick a letter document
 * and merges the two into one file of letters. The event filter calls build_list to fill the
 * lists, and the rows in List are later what print_letters merges, so the screen list decides who
 * gets a letter. The chosen document is kept as the caption of Label1, set by choose_letter and
 * read by print_letters. The drive, directory and file boxes feed one another in that order.
 */
#include "exchange/screens/letters_screen.h"

#include "data/keys.h"
#include "data/paths.h"
#include "data/settings.h"
#include "exchange/letters.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_opener.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"
#include "platform/ui/wrapped_caption.h"
#include "reports/entrant_money.h"
#include "reports/finance_totals.h"
#include "reports/screens/desk_screens.h"

namespace {

constexpr const char* letter_pattern = "*.doc;*.docx;*.odt";

// The filter item written on activation: the code and the name in 30 characters.
std::string letters_filter_item(const event_row& event)
{
    return event_code(event.eventnum) + text::pad_right(event.name, 30);
}

// Shows nothing on success, so a box's result can be passed in directly.
void show_box_failure(const ui::box_result& r)
{
    if (!r)
        ui::msgbox(r.message, ui::buttons::ok, ui::icon::exclamation);
}

}  // namespace

Letters::Letters() : ui::screen("Letters")
{
    set_caption("Letters");
    set_client_size_twips(14760, 8700);

    auto button = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* b = add<ui::command_button>(name, left, top, width, 495);
        b->set_caption(caption);
        return b;
    };
    prtletters = button("prtletters", "Print Letters from Screen List", 840, 360, 1695);
    Command1 = button("Command1", "Specify Events", 3120, 360, 1455);
    Command2 = button("Command2", "Close Events List", 4680, 360, 1575);
    Command2->hide();
    Exit = button("Exit", "Exit", 9360, 360, 1215);
    Print = button("Print", "Print", 9720, 8040, 1215);
    Print->hide();
    ui::wrap_caption(prtletters);

    List1 = add_header_list(*this, 360, 1320, 9735, 240);
    List = add_rows_list(*this, 360, 1560, 9735, 4860, true);
    List2 = add<ui::list_box>("List2", 360, 6480, 9375, 2190);
    List2->setFont(desk_list_font(9.75));
    List3 = make_event_filter_list(*this);

    Drive1 = add<ui::drive_box>("Drive1", 10200, 1320, 855, 315);
    Dir1 = add<ui::directory_box>("Dir1", 10200, 1680, 1935, 4590);
    File1 = add<ui::file_box>("File1", 12240, 1680, 2295, 4575);
    Label9 = add<ui::label>("Label9", 11520, 1440, 1935, 255);
    Label9->set_caption("Double Click to Select");
    Label2 = add<ui::label>("Label2", 11520, 6480, 1455, 255);
    Label2->set_caption("Selected File");
    Label1 = add<ui::label>("Label1", 10320, 6840, 3495, 255);

    ui::menu_item file{"file_menu", "&File"};
    file.items = {{"exit_menu", "E&xit", {}, [this] { close_screen(); }}};
    ui::build_menus(menu_bar(), {file});

    // Built after the controls, since it is given their pointers. It calls build_list when the
    // rows are to be made anew.
    filter_ = std::make_unique<event_filter>(
        event_filter::controls{List3, Command1, Command2, {prtletters, List1, List2, List}},
        letters_filter_item, [this] { build_list(); });
    filter_->set_specify_item_text(team_filter_item);
    Command1->on_click([this] { filter_->specify(); });
    Command2->on_click([this] { filter_->close_list(); });
    Exit->on_click([this] { close_screen(); });
    prtletters->on_click(ui::guarded(busy_, [this] { print_letters(); }));

    ui::link(Drive1, Dir1);
    // Keeps the file box on the directory shown; one that cannot be read gives a message and the
    // screen stays open.
    Dir1->on_change([this] {
        show_box_failure(File1->set_path(Dir1->path()));
    });
    File1->on_double_click([this] { choose_letter(); });

    // The file boxes start in the tournament data directory; when it cannot be shown
    // they stay where they are.
    File1->set_pattern(letter_pattern);
    // Each step runs only if the one before it succeeded, and no message is shown. The first two
    // characters are the drive, as "C:" in "C:\data\".
    if (Drive1->set_drive(text::left(tournament_path, 2)))
        if (Dir1->set_path(tournament_path))
            File1->set_path(Dir1->path());
    Label1->set_caption(exchange::no_file_selected);

    set_state(ui::window_state::maximised);
}

void Letters::activated() { filter_->activated({List}); }

bool Letters::show_as_stored(const ui::stored_change&, bool made)
{
    // Nothing was stored when made is false, so the lists are left as they are.
    if (made) filter_->show_as_stored({List});
    return true;
}

// Makes the lists anew from the stored entries and the events selected in the filter. The header
// has a list of its own, so the rows hold nothing but entrants and print_letters can take them
// all.
void Letters::build_list()
{
    List->clear_items();
    List1->clear_items();
    List2->clear_items();
    const event_flags selected = filter_->selection(filter_numbering::by_code);
    List1->add_item(money_list_header(money_row_layout::letters));
    try {
        const money_list list = entrant_money_list({money_row_layout::letters, selected, {}});
        try {
            // A failure here is reported but does not stop the list; the totals then use the
            // settings already in use.
            reload_settings_if_present();
        } catch (...) {
            ui::report_failure("The tournament settings cannot be read again.\n", {}, ui::icon::exclamation);
        }
        // Worked out before either list is filled, so a failure here leaves no rows without their
        // totals.
        const std::vector<std::string> totals = finance_totals_lines(list, selected, settings_in_use());
        add_player_rows(List, list.rows);
        for (const std::string& line : totals) List2->add_item(line);
    } catch (...) {
        // Takes out rows already added, so that print_letters cannot merge half a list.
        List->clear_items();
        ui::report_failure("The letters list cannot be built.\n", {}, ui::icon::exclamation);
    }
}

void Letters::choose_letter()
{
    const std::string name = File1->file_name();
    if (name.empty())
        return;
    std::string dir = Dir1->path();
    // A root directory already ends in a backslash: "C:\" with a.doc gives "C:\a.doc", while
    // "C:\data" needs one added to give "C:\data\a.doc".
    if (dir.empty() || dir.back() != '\\')
        dir += "\\";
    Label1->set_caption(dir + name);
}

void Letters::print_letters()
{
    // The caption doubles as the record of the choice, so its starting text has to be exactly
    // no_file_selected for this test to work.
    const std::string letter = Label1->caption();
    if (letter == exchange::no_file_selected) {
        ui::msgbox(exchange::no_file_selected);
        return;
    }
    std::vector<exchange::letter_row> rows;
    // Both the text and the item data of a row go into the merge, so a change to how List is
    // filled reaches the letters too.
    for (int i = 0; i < List->count(); ++i)
        rows.push_back({List->item_text(i), List->item_data(i)});
    if (rows.empty()) {
        ui::msgbox("No letters to print.");
        return;
    }
    const std::string data_path = tournament_path + std::string(exchange::data_document_name);
    std::string merged_path;
    bool opened = false;
    files::field_notes notes;
    try {
        ui::busy_scope busy;
        ui::progress_pace pace;
        // Both documents are made in memory first, so a failure in the merge leaves the files of
        // an earlier run alone.
        const exchange::merge_documents docs =
            exchange::prepare_merge(letter, rows, &notes, [&pace] { pace.row(); });
        pace.finish();
        // The extension comes from the merge result, so the name is known only now.
        merged_path = tournament_path + std::string(exchange::merged_letters_name) + docs.merged_extension;
        files::write_bytes(data_path, docs.data_document);
        files::write_bytes(merged_path, docs.merged_letters);
        // A false result is no failure of the merge: the letters are already on disk, and the
        // message below tells the user where to find them.
        opened = ui::open_document(merged_path);
    } catch (...) {
        ui::report_failure("The letters were not merged.\n");
        return;
    }
    const std::string changed = notes.closing_note(data_path);
    if (opened)
        ui::msgbox("Mail Merge Complete.\n\nThe merged letters are in " + merged_path + "." + changed);
    else
        ui::msgbox("Mail Merge Complete.\n\nThe merged letters are in " + merged_path +
                       ", but no program opened them. Open that file with your office program." + changed,
                   ui::buttons::ok, ui::icon::exclamation);
}
