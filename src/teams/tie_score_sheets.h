#pragma once
// The two grids of the team tie score screen as sheets: the nine singles of a tie in the
// match entry sheet (the A-B-C player, the X-Y-Z player, games, Ret, Def) and the teams
// of the group in the cross table, filled and read by plain rules.
#include "platform/sheet/sheet.h"
#include "roundrobin/group_results.h"
#include "teams/tie_results.h"

#include <array>
#include <string>
#include <vector>

// The match entry sheet of a tie: headings "Player A-B-C" and "Player X-Y-Z", the nine
// singles labelled in tie order, every other cell empty; the games past the best-of count
// closed.
ui::sheet tie_entry_sheet(int best_of);

// A stored tie in the nine rows: both players, the games, Ret and Def of each singles;
// Ret and Def take typing (the games as the best-of count leaves them).
void show_restored_tie(ui::sheet& entry, const restored_tie& tie);

// No tie in the nine rows: their players, games, Ret and Def empty, and every cell a
// director types into closed.
void close_tie_entries(ui::sheet& entry);

// One side's line-up in its player column (side 0 A-B-C, column 1; side 1 X-Y-Z, column
// 2): each singles takes the pick of its letter, picks[0] being A (or X).
void show_lineup(ui::sheet& entry, int side, const std::array<std::string, 3>& picks);

// The nine rows as Update Scores saves them: the trimmed label, the players from the
// numbers their items end with, the games, Ret and Def.
std::vector<match_entry> tie_entries(const ui::sheet& entry);

// The cross table of a team group laid out for n places: a row a team of the group's
// list ("Team Name"), and in Adv. each team's stored advance position, so that a press of
// Update Advancers keeps it.
ui::sheet tie_cross_table(int n, const tie_group& group);

// The team of each row of the cross table (the number its name cell ends with; 0 for none).
std::vector<long> cross_table_teams(const ui::sheet& cross);

// The singles won between the teams of rows i + 1 and j + 1 (wins[i][j]) in both cells of
// every pair, centred, as "5-4" from the row team's side.
void show_tie_wins(ui::sheet& cross, const std::vector<std::vector<int>>& wins);
