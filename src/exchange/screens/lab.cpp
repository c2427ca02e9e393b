/*
 * Writes a text file of players chosen by the boxes on the screen, or a list of clubs that uses
 * none of them. The buttons and the Start menu item go through one busy flag, so one export cannot
 * start inside another. label_export checks the boxes, packs them into a label_choice and passes
 * it to the export code, which reports back through progress_line. Both exports end in a message
 * with the count and the notes on fields, or in a failure message.
 */
#include "exchange/screens/lab.h"

#include "data/paths.h"
#include "exchange/label_export.h"
#include "platform/text/text.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"

namespace {

const char* const instructions =
    "This program will produce a text file based on the criteria selected. Leaving fields blank "
    "will select all by defualt and will save the list of players in a text file called "
    "labels.txt into your tournament directory";

std::string records_printed(long count) { return text::str(static_cast<double>(count)) + " Records Printed. "; }

// The progress line under the boxes: the count so far and the name of the last line
// written, brought up to date at the pace of every long action and once at the end.
class progress_line {
public:
    // The label is borrowed and must outlive this object.
    explicit progress_line(ui::label* label) : label_(label) {}

    // Moves the pace on for a row without changing what is shown. The function holds a pointer to
    // this object, so the object must stay alive until the export returns; the same goes for
    // written().
    exchange::row_progress each_row()
    {
        return [this] { pace_.row([this] { show(); }); };
    }
    exchange::label_progress written()
    {
        // Shares one pace with each_row(), so the label is refreshed at a single rate whichever of
        // the two is called.
        return [this](long count, const std::string& name) {
            count_ = count;
            name_ = name;
            pace_.row([this] { show(); });
        };
    }
    // Shows the last count whatever the pace held back; without it the label could stop short of
    // the total.
    void finish()
    {
        pace_.finish([this] { show(); });
    }

private:
    void show()
    {
        // Until the first line is written the label keeps its text, so a run that writes nothing
        // leaves the former one standing.
        if (count_ > 0)
            label_->set_caption(text::str(static_cast<double>(count_)) + " " + name_);
    }

    ui::label* label_;
    ui::progress_pace pace_;
    long count_ = 0;
    std::string name_;
};

}  // namespace

lab::lab() : ui::screen("lab")
{
    set_caption("Export Players for Labels");
    set_client_size_twips(6120, 4440);

    auto caption = [this](const char* name, const char* text, int left, int top, int width) {
        auto* l = add<ui::label>(name, left, top, width, 255);
        l->set_caption(text);
        return l;
    };
    auto box = [this](const char* name, int left, int top, int width) {
        return add<ui::text_box>(name, left, top, width, 315);
    };
    auto button = [this](const char* name, const char* text, int left) {
        auto* b = add<ui::command_button>(name, left, 3720, 1215, 435);
        b->set_caption(text);
        return b;
    };

    Label7 = add<ui::label>("Label7", 240, 120, 5640, 735);
    Label7->setWordWrap(true);
    Label1 = caption("Label1", "Path and File Name", 240, 1020, 2055);
    Text1 = box("Text1", 2400, 990, 3480);
    Label2 = caption("Label2", "States  (NJ,NY,PA)", 240, 1500, 2055);
    Text2 = box("Text2", 2400, 1470, 1815);
    Label5 = caption("Label5", "Include Life Members", 240, 1980, 2055);
    Text4 = box("Text4", 2400, 1950, 375);
    Label3 = caption("Label3", " Expiration Date (MM/DD/YYYY)", 240, 2460, 2535);
    Text3 = box("Text3", 2880, 2430, 1215);
    Label6 = caption("Label6", "To", 4200, 2460, 315);
    Text5 = box("Text5", 4560, 2430, 1320);
    Label4 = caption("Label4", "", 240, 3060, 5640);
    Command1 = button("Command1", "Start", 240);
    Command3 = button("Command3", "Clubs only", 1680);
    Command2 = button("Command2", "Exit", 3120);
    Command4 = button("Command4", "flag records", 4560);
    Command4->hide();

    ui::menu_item file{"file_menu", "&file"};
    file.items = {
        {"start_menu", "&Start", {}, ui::guarded(busy_, [this] { start_labels(); })},
        {"exit_menu", "E&xit", {}, [this] { close_screen(); }},
    };
    ui::build_menus(menu_bar(), {file});

    // The same flag guards the menu's Start, so menu and button cannot run at once.
    Command1->on_click(ui::guarded(busy_, [this] { start_labels(); }));
    Command4->on_click(ui::guarded(busy_, [this] { flag_records(); }));
    Command3->on_click(ui::guarded(busy_, [this] { clubs_only(); }));
    Command2->on_click([this] { close_screen(); });

    Text4->set_text("N");
    // Only a starting value: the user may type another path, and label_export takes what the box
    // holds.
    Text1->set_text(tournament_path + "labels.txt");
    Label7->set_caption(instructions);
}

void lab::start_labels() { label_export(true); }

void lab::flag_records() { label_export(false); }

void lab::label_export(bool city_rule)
{
    if (Text1->text().empty()) {
        ui::msgbox("File Name not entered");
        return;
    }
    // Anything but Y or y becomes N, also on the screen, so the user sees which choice was used.
    // This must come before the choice is built from the boxes.
    if (text::upper(Text4->text()) != "Y")
        Text4->set_text("N");
    const exchange::label_choice choice{Text1->text(), Text2->text(), Text4->text(),
                                        Text3->text(), Text5->text(), city_rule};
    // The dates are compared as key values and not as typed text. Equal limits pass, so a range of
    // a single day is allowed.
    if (exchange::key_value(exchange::upper_key(choice)) < exchange::key_value(exchange::lower_key(choice))) {
        ui::msgbox("Invalid Date Range");
        return;
    }
    long count = 0;
    files::field_notes notes;
    try {
        // The busy state ends with the try block, before either message is shown.
        ui::busy_scope busy;
        progress_line progress(Label4);
        count = exchange::write_labels(choice, progress.each_row(), progress.written(), &notes);
        progress.finish();
    } catch (...) {
        ui::report_failure("No label was written.\n");
        return;
    }
    ui::msgbox(records_printed(count) + notes.closing_note(choice.file));
}

// Takes no choices and no file name from the screen; the file goes to the fixed club_list_path.
void lab::clubs_only()
{
    long count = 0;
    files::field_notes notes;
    try {
        ui::busy_scope busy;
        progress_line progress(Label4);
        count = exchange::write_club_list(progress.each_row(), progress.written(), &notes);
        progress.finish();
    } catch (...) {
        ui::report_failure("The club list was not written.\n");
        return;
    }
    ui::msgbox(records_printed(count) + notes.closing_note(exchange::club_list_path));
}
