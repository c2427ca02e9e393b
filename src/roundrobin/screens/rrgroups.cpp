/*
 * Adds to the shared groups screen what is special to events of players: single-place edits, group
 * printouts and the elimination seedings. Letters typed on the grid arrive in header_key() for a
 * group or edit_key() for a place. Removal and insertion ask first, then run inside edit_places(),
 * where the store is changed before the grid cell. An insertion takes two steps,
 * fill_entrant_list() and later pick_entrant(), joined by key_row_ and key_col_, which must still
 * name the cell where the letter was typed.
 */
#include "roundrobin/screens/rrgroups.h"

#include "data/keys.h"
#include "data/shared_state.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/wrapped_caption.h"
#include "platform/ui/openers.h"
#include "roundrobin/group_sheet.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/edited_groups.h"
#include "roundrobin/screens/report.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrscores.h"
#include "roundrobin/order_of_play.h"
#include "roundrobin/seedings.h"

namespace {

// The screens and printouts of group results, reached by name.
constexpr const char* seedings_screen = "sescoresRR";
constexpr const char* match_sheet_command = "print_match_sheet";
constexpr const char* group_results_command = "print_group_results";

// What an edit stopped by a failure (a file another program holds) says before its words.
constexpr const char* not_removed = "The player was not removed.";
constexpr const char* not_inserted = "The player was not inserted.";

// Every letter other than M maps to the group results, so a new printing letter needs its own case
// here.
const char* printout_of(char letter) { return letter == 'M' ? match_sheet_command : group_results_command; }

// The letters fall into two sets, as the help text tells the user: header_keys work on the cell
// with the group number, edit_keys on a player's cell.
const drawn_groups_screen::setup players{
    .name = "rrgroups",
    .caption = "Round Robin Groups",
    .entrant_kind = "Player",
    .height = 8715,
    .help = "To enter scores highlight the cell that has the group number and press Q.\n"
            "To print group results hightlight the cell that has the group number and press P.\n"
            "To print match score sheets hightlight the cell that has the group number and press M.\n"
            "To remove a player and make a bye highlight the player and type D.\n"
            "To replace a bye or a player highlight that player and type I.\n"
            "To swap two players highlight the first player and type S and then highlight the second "
            "player and type X.",
    .match_sheets_caption = "Print All Match Sheets",
    .match_sheets_left = 12600,
    .match_sheets_width = 1215,
    .list_left = 5000,
    .list_top = 2500,
    .list_width = 3000,
    .list_height = 5000,
    .row_height = 650,
    .grid_base_height = 1900,
    .header_keys = "QMP",
    .edit_keys = "DISX",
    .refusal = "Players can not be changed once any scores for this event have been saved!",
    .event_items = &round_robin_event_items,
    .read_groups = &read_shown_groups,
    .show_draw_screen = &rrdraws::show_for_event,
    .open_draw_screen = []() -> group_draw_screen* { return ui::find_screen<rrdraws>(); },
};

}  // namespace

rrgroups::rrgroups()
    : drawn_groups_screen(players)
{
    // Both buttons start hidden and are handed to add_command(); nothing in this class shows them
    // itself.
    const auto button = [this](const char* name, const char* caption, int left, int top) {
        auto* b = add<ui::command_button>(name, left, top, 1455, 495);
        b->set_caption(caption);
        ui::wrap_caption(b);  // the whole caption, on two lines where one is too short
        b->hide();
        add_command(b);
        return b;
    };
    Command5 = button("Command5", "Create SE Seedings Draw", 10920, 0);
    Command6 = button("Command6", "View/Change SE Seedings Draw", 10920, 720);
    Command5->on_click([this] { run_reporting([this] { create_seedings_file(); }); });
    Command6->on_click([this] { run_reporting([this] { open_se_seedings(); }); });
}

void rrgroups::header_key(char letter, int group)
{
    if (letter == 'Q') open_group_scores(shown_group(group));
    else print_group(letter, group);
}

bool rrgroups::prints(char letter) const { return is_group_printout_registered(printout_of(letter)); }

void rrgroups::print_group(char letter, int group)
{
    // The column texts come from the grid as it stands, so the printout is handed what the screen
    // shows for the group.
    run_group_printout(printout_of(letter), shown_group(group),
                       group_column_texts(MSFlexGrid1->sheet(), group, group_size()));
}

void rrgroups::edit_key(char letter)
{
    // A letter typed on any cell that is not a place does nothing, and the steps after this rely
    // on key_row_ and key_col_ naming a real place.
    if (!is_group_place_cell(MSFlexGrid1->sheet(), key_row_, key_col_)) return;
    clear_mark();
    if (letter == 'D') remove_to_bye();
    else fill_entrant_list();
    ui::do_events();
}

void rrgroups::remove_to_bye()
{
    // Copied before the question opens, so that the answer applies to the cell it named even if
    // the key members change meanwhile.
    const int row = key_row_, col = key_col_;
    // No is the default, as for every question that takes something away.
    if (ui::msgbox(remove_question(MSFlexGrid1->text_matrix(row, col)), ui::buttons::yes_no, ui::icon::none, {}, 2) !=
        ui::answer::yes)
        return;
    const bool removed =
        edit_places(place_edit(group_edit::kind::removal, shown_event(), col + 1), not_removed, [&] {
            // The leading :: picks the free function; without it the name would find this member,
            // which takes no arguments. Columns are groups counted from 1 and positions count from
            // 0 below the header row, so row 3, column 2 is group 3, position 2. A false return
            // leaves the grid cell as it was.
            if (!::remove_to_bye(shown_event(), {col + 1, row - 1})) return false;
            MSFlexGrid1->edit([&](ui::sheet& s) { show_bye_in_cell(s, row, col); });
            return true;
        });
    if (removed) ui::msgbox("Player Removed.");
}

void rrgroups::fill_entrant_list()
{
    std::vector<std::string> lines;
    // A failed read ends here with the not_inserted words first, before the list is touched.
    if (!ui::attempt([&] { lines = insert_list_lines(shown_event()); }, std::string(not_inserted) + "\n")) return;
    // An empty list would look like a list that failed to fill: say why there is none.
    if (lines.empty()) {
        ui::msgbox(nobody_to_insert_message(shown_event()));
        return;
    }
    insert_cell_text_ = MSFlexGrid1->text_matrix(key_row_, key_col_);
    place_list();
    List->clear_items();
    for (const std::string& line : lines) List->add_item(line);
    List->show();
    List->raise();
    List->setFocus();
}

void rrgroups::pick_entrant()
{
    const int i = List->list_index();
    // The number is read from the line before the list is cleared below. With no line picked it is
    // 0.
    const long playernum = i < 0 ? 0 : entrant_line_number(List->item_text(i));
    List->hide();
    List->clear_items();
    insert_cell_text_.clear();
    ui::attempt([&] { insert_entrant(playernum); }, std::string(not_inserted) + "\n");
}

void rrgroups::insert_entrant(long playernum)
{
    // No entrant for the number ends the insert without a message.
    const auto entrant = read_insert_entrant(playernum);
    if (!entrant) return;
    const int row = key_row_, col = key_col_;
    const place_ref place{col + 1, row - 1};
    // Only an entrant of the event who holds no place of it yet goes in: the list offers
    // no other, and what is stored is checked again when the insert is made.
    const auto refused = [&] {
        const std::string refusal = insert_refusal(shown_event(), entrant->playernum);
        if (!refusal.empty()) ui::msgbox(refusal, ui::buttons::ok, ui::icon::exclamation);
        return !refusal.empty();
    };
    if (refused()) return;
    // The occupant is read from the store rather than from the grid, so the question names who is
    // there now. An empty result means that the group no longer has this place.
    const auto now = read_place_occupant(shown_event(), place);
    if (!now) {
        ui::msgbox(group_title(shown_event(), place.group) + " has no place " +
                       std::string(1, place_letter(place.position + 1)) + " now.  Nothing was inserted.",
                   ui::buttons::ok, ui::icon::exclamation);
        return;
    }
    // Putting someone in a player's place takes that player out: No is the default then,
    // as for a removal.
    if (ui::msgbox(insert_question(entrant->name, place.group, place.position, *now), ui::buttons::yes_no,
                   ui::icon::none, {}, now->bye ? 1 : 2) != ui::answer::yes)
        return;
    const bool inserted = edit_places(place_edit(group_edit::kind::insert, shown_event(), col + 1), not_inserted, [&] {
        // Checked a second time because the store may have changed while the question stood open.
        // A refusal here gives its own message and writes nothing.
        if (refused()) return false;
        if (!put_in_place(shown_event(), place, entrant->rating, entrant->playernum)) return false;
        // The grid may have been filled again with fewer rows or columns during the question. The
        // stored insert stands either way; only the cell update is skipped.
        if (MSFlexGrid1->sheet().contains(row, col))
            MSFlexGrid1->edit([&](ui::sheet& s) { show_entrant_in_cell(s, row, col, entrant->cell); });
        return true;
    });
    if (inserted) ui::msgbox("Player Inserted.");
}

void rrgroups::create_seedings_file()
{
    // Each grid column is one group, so 8 columns with 2 advancers each give 16. The cast makes
    // the product a long before multiplying.
    const long advancers = static_cast<long>(MSFlexGrid1->cols()) * read_draw_event(shown_event()).adv;
    const long size = seedings_draw_size(advancers);
    // Tested before anything is written, so a draw that is too large leaves an existing seedings
    // file alone.
    if (size > max_elimination_draw) {
        ui::msgbox(too_many_advancers_message(advancers));
        return;
    }
    // The order is shuffled with a lot taken anew on each run, so creating the seedings again can
    // give a different order.
    write_seedings_file(shown_event(), tier_shuffle(size, sys::new_lot()));
    ui::msgbox("SE Group seedings initialized.");
    hand_over_event();
    ui::open_screen(seedings_screen, shown_event());
}

// Opens seedings that already exist and writes none itself, so the order made earlier is kept.
// Without a file it only tells the user to create one.
void rrgroups::open_se_seedings()
{
    if (!seedings_file_exists(shown_event())) {
        ui::msgbox("Seedings for Draw not created. Please Create first.");
        return;
    }
    hand_over_event();
    ui::open_screen(seedings_screen, shown_event());
}
