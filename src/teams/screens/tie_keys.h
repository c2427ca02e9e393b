#pragma once
// What keys Q and T of the team groups grid start for a group: the tie score entry of the
// group, and its tie sheets (one per tie, in order of play). The caller has set the
// shared values (team_rr_eventnum_text, rr_eventnum, rr_groupnum, rr_group_size) from
// the same event, group and size.
namespace ui {
class grid;
}

void open_tie_scores(int eventnum, int group, int group_size);
void print_group_tie_sheets(const ui::grid& groups, int eventnum, int group, int group_size);
