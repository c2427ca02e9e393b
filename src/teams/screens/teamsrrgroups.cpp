#include "teams/screens/teamsrrgroups.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "roundrobin/draw_rules.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/screens/group_grid.h"
#include "roundrobin/screens/print_all_groups.h"
#include "teams/screens/team_sheets.h"
#include "teams/screens/teamsrrdraws.h"
#include "teams/screens/tie_keys.h"
#include "teams/team_draw.h"
#include "teams/team_groups.h"

namespace {

// A team cell is 1250 twips high at least; the grid shows m - 1 of them.
constexpr int team_row_height = 1250;

}  // namespace

bool teamsrrgroups::grid_view() const { return !ui::is_shown(eventl); }

void teamsrrgroups::hide_commands()
{
    for (auto* b : {Command1, Command2, Command3, Command4, Command7}) b->hide();
}

void teamsrrgroups::activated()
{
    hide_commands();
    if (event_ == 0) return;
    eventl->hide();
    ui::do_events();
    ui::attempt([this] { load_team_groups(); });
}

void teamsrrgroups::list_team_events()
{
    hide_commands();
    MSFlexGrid1->hide();
    eventl->clear_items();
    eventl->show();
    event_ = 0;
    group_size_ = group_count_ = 0;
    rr_groupnum = rr_group_size = rr_group_count = rr_eventnum = 0;
    for (const std::string& item : team_round_robin_event_items()) eventl->add_item(item);
}

void teamsrrgroups::pick_event()
{
    const int i = eventl->list_index();
    if (i < 0) return;
    event_ = event_item_number(eventl->item_text(i)).value_or(0);
    if (event_ == 0) return;
    rr_eventnum = event_;
    eventl->hide();
    load_team_groups();
}

void teamsrrgroups::load_team_groups()
{
    // A mark belongs to the event it was made on.
    if (mark_event_ != event_) mark_ = {};
    rr_eventnum = event_;
    team_rr_eventnum_text = event_code(event_);
    const auto groups = read_team_groups(event_);
    if (!groups) {
        // No draw yet: the draw screen takes the event over. This screen closes last,
        // with nothing after it: pending events run while the draw screen loads would
        // delete a screen closed before, under its own double click.
        MSFlexGrid1->clear();
        const int event = event_;
        if (teamsrrdraws::show_for_event(event) < 3)
            if (auto* draws = ui::find_screen<teamsrrdraws>()) draws->close_screen();
        close_screen();
        return;
    }
    group_size_ = groups->largest_size;
    group_count_ = groups->groups;
    rr_group_size = group_size_;
    rr_group_count = group_count_;
    Command1->show();

    ui::grid& g = *MSFlexGrid1;
    lay_out_group_grid(g, group_size_, group_count_, team_row_height);
    ui::screen::place(&g, 100, 1500, 15000, team_row_height * std::max(group_size_ - 1, 1));
    g.show();
    fill_group_places(g, groups->places);
    for (auto* b : {Command2, Command3, Command4, Command7}) b->show();
    Label3->show();
    g.setFocus();
}

void teamsrrgroups::hand_over(int group)
{
    team_rr_eventnum_text = event_code(event_);
    rr_eventnum = event_;
    rr_groupnum = group;
    rr_group_size = group_size_;
    rr_group_count = group_count_;
}

group_ref teamsrrgroups::shown_group(int group) const
{
    const auto event = read_event(event_);
    return {event_, group, group_size_, event ? event->emg : 0};
}

void teamsrrgroups::grid_key(int key)
{
    ui::reentry_guard guard(grid_busy_);
    if (!guard) return;
    key_row_ = MSFlexGrid1->row();
    key_col_ = MSFlexGrid1->col();
    const char letter = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
    ui::attempt([&] {
        switch (letter) {
        case 'Q':
        case 'M':
        case 'T':
        case 'P': {
            // A group's header cell only; its group is its column + 1.
            if (key_row_ != 0 || group_of_header(MSFlexGrid1->text_matrix(key_row_, key_col_)) == 0) return;
            const int group = key_col_ + 1;
            hand_over(group);
            if (letter == 'Q') open_tie_scores(shown_group(group));
            else if (letter == 'M') print_team_match_sheet(*MSFlexGrid1, event_, group, group_size_);
            else if (letter == 'T') print_group_tie_sheets(*MSFlexGrid1, event_, group, group_size_);
            else print_team_group_results(*MSFlexGrid1, event_, group, group_size_);
            return;
        }
        case 'I':
        case 'D':
        case 'S':
        case 'X':
        case 'E':
            break;
        default:
            return;
        }
        if (event_has_results(event_)) {
            ui::msgbox("Teams can not be changed once any scores for this event have been saved!");
            return;
        }
        switch (letter) {
        case 'E':
            mark_ = {};
            ui::msgbox(MSFlexGrid1->text_matrix(key_row_, key_col_));
            show_entrant_list();
            ui::do_events();
            break;
        case 'S':
            if (!is_group_place_cell(*MSFlexGrid1, key_row_, key_col_)) return;
            mark_ = {key_row_, key_col_, MSFlexGrid1->text_matrix(key_row_, key_col_)};
            mark_event_ = event_;
            break;
        case 'X':
            if (!is_group_place_cell(*MSFlexGrid1, key_row_, key_col_)) return;
            if (!mark_.text.empty())
                swap_group_places(*MSFlexGrid1, event_, mark_.row, mark_.col, key_row_, key_col_);
            mark_ = {};
            break;
        default:  // D and I change nothing on team groups
            break;
        }
    });
}

void teamsrrgroups::show_entrant_list()
{
    ui::screen::place(List, 5000, 2500, 3000, 5000);
    List->clear_items();
    for (const std::string& line : entrant_list_lines(true)) List->add_item(line);
    List->show();
    List->raise();
    List->setFocus();
}

void teamsrrgroups::pick_entrant()
{
    const int i = List->list_index();
    const long playernum = i < 0 ? 0 : entrant_line_number(List->item_text(i));
    List->hide();
    const auto name = entrant_pick_name(playernum);
    List->clear_items();
    if (!name) return;
    // The question and the box are asked; a team place takes no single player, so
    // nothing of the answers is stored.
    const std::string question = "Insert " + *name + " into this group?";
    ui::msgbox(question, ui::buttons::yes_no);
    ui::inputbox(question);
}

void teamsrrgroups::select_event()
{
    team_rr_eventnum_text.clear();
    Label3->hide();
    mark_ = {};
    list_team_events();
}

void teamsrrgroups::recreate_draw()
{
    team_rr_eventnum_text = event_code(event_);
    teamsrrdraws::show_for_event(event_);
    ui::step_aside_for(*this, ui::find_screen<teamsrrdraws>());
}

void teamsrrgroups::print_all() { print_all_groups(event_, *MSFlexGrid1); }

void teamsrrgroups::each_group(void (*print)(const ui::grid&, int, int, int))
{
    for (int g = 1; g <= MSFlexGrid1->cols(); ++g) {
        hand_over(g);
        print(*MSFlexGrid1, event_, g, group_size_);
        ui::do_events();
    }
}

void teamsrrgroups::print_all_group_results() { each_group(&print_team_group_results); }
void teamsrrgroups::print_all_match_sheets() { each_group(&print_team_match_sheet); }
