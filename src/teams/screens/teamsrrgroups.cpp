/*
 * Adapts the shared drawn groups screen to team events. A constant table supplies texts, measures,
 * key letters and readers, and the overrides send a typed letter on to tie scores, tie sheets,
 * match sheets or group results. Key E takes a path of its own: it shows the cell's text, opens
 * the player list, and the pick from that list ends in pick_entrant.
 */
#include "teams/screens/teamsrrgroups.h"

#include "data/shared_state.h"
#include "platform/ui/dialogs.h"
#include "roundrobin/group_sheet.h"
#include "teams/screens/team_sheets.h"
#include "teams/screens/teamsrrdraws.h"
#include "teams/screens/tie_keys.h"
#include "teams/screens/tie_prints.h"
#include "teams/team_draw.h"
#include "teams/team_groups.h"

namespace {

// The two draw screen entries differ: show_draw_screen loads the screen for an event and gives its
// team count, while open_draw_screen only looks for one already open and can give null.
const drawn_groups_screen::setup teams{
    .name = "teamsrrgroups",
    .caption = "Teams Round Robin Groups",
    .entrant_kind = "Team",
    .height = 9165,
    .help = "To enter scores highlight the cell that has the group number and press Q.\n"
            "To print group results hightlight the cell that has the group number and press P.\n"
            "To print round robin draw sheets hightlight the cell that has the group number and press M.\n"
            "To print round robin match tie sheets hightlight the cell that has the group number and press T.\n"
            "To swap two teams highlight the first team and type S and then highlight the second team and type X.",
    .match_sheets_caption = "Print All Match Round Robin Draw Sheets",
    .match_sheets_left = 10920,
    .match_sheets_width = 1935,
    .list_left = 7800,
    .list_top = 5280,
    .list_width = 1215,
    .list_height = 300,
    // A team cell is 1250 twips high at least; the grid shows m - 1 of them.
    .row_height = 1250,
    .grid_base_height = 0,
    .header_keys = "QMTP",
    .edit_keys = "IDSXE",
    .refusal = "Teams can not be changed once any scores for this event have been saved!",
    .event_items = &team_round_robin_event_items,
    .read_groups = &read_team_groups,
    .show_draw_screen = &teamsrrdraws::show_for_event,
    .open_draw_screen = []() -> group_draw_screen* { return ui::find_screen<teamsrrdraws>(); },
};

}  // namespace

teamsrrgroups::teamsrrgroups()
    : drawn_groups_screen(teams)
{
}

// Q and T are settled here and every other letter goes on to print_group, which treats whatever is
// not M as a request for results. A new header letter needs its own branch, or it prints group
// results.
void teamsrrgroups::header_key(char letter, int group)
{
    if (letter == 'Q') open_tie_scores(shown_group(group));
    else if (letter == 'T') print_tie_sheets_of_group(MSFlexGrid1->sheet(), shown_event(), group, group_size());
    else print_group(letter, group);
}

void teamsrrgroups::print_group(char letter, int group)
{
    if (letter == 'M') print_team_match_sheet(MSFlexGrid1->sheet(), shown_event(), group, group_size());
    else print_team_group_results(MSFlexGrid1->sheet(), shown_event(), group, group_size());
}

void teamsrrgroups::edit_key(char letter)
{
    // D and I change nothing on team groups.
    if (letter != 'E') return;
    clear_mark();
    ui::msgbox(MSFlexGrid1->text_matrix(key_row_, key_col_));
    show_entrant_list();
    ui::do_events();
}

void teamsrrgroups::show_entrant_list()
{
    place_list();
    // Emptied before filling, so that pressing E twice does not list the players twice.
    List->clear_items();
    for (const std::string& line : entrant_list_lines(true)) List->add_item(line);
    List->show();
    List->raise();
    // The list needs the focus for Enter and Escape to reach its own handlers.
    List->setFocus();
}

void teamsrrgroups::pick_entrant()
{
    const int i = List->list_index();
    // With no line selected the index is negative and the number becomes 0. The line's text has to
    // be read before the list is emptied below.
    const long playernum = i < 0 ? 0 : entrant_line_number(List->item_text(i));
    List->hide();
    const auto name = entrant_pick_name(playernum);
    List->clear_items();
    // Without a name the pick ends here, with the list already hidden and emptied.
    if (!name) return;
    // The question and the box are asked; a team place takes no single player, so
    // nothing of the answers is stored.
    const std::string question = "Insert " + *name + " into this group?";
    ui::msgbox(question, ui::buttons::yes_no);
    ui::inputbox(question);
}
