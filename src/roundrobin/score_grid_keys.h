#pragma once
// A key typed on a score screen's match entry grid (columns: 0 the match label, 1 and 2
// the players, 3 to 11 games 1 to 9, 12 "Ret", 13 "Def"). The round-robin and the team
// tie score screens share it.
#include "platform/sheet/sheet.h"

#include <string>
#include <vector>

// A match row against a bye or an empty place: its "Player 1" or "Player 2" cell reads
// "Bye". Such a row takes no game, no Ret and no Def change: its Def names the bye.
bool is_bye_row(const ui::sheet& g, int row);

// The game cells (game k, 1 to 9, in column first_game_col + k - 1) of every match row
// (row 1 on) past the best-of count are no games the match can have: they are closed
// (ui::sheet::closed), the grid shows them so and takes no typing there; the games up to
// the count are open. The sheets of the round-robin, team tie and elimination score grids
// are built with it.
void close_games_past(ui::sheet& g, int first_game_col, int best_of);
// The same, but a cell past the count that holds a game stays open: a stored game the
// match can no longer have shows as it is stored, and the director can empty it.
void close_empty_games_past(ui::sheet& g, int first_game_col, int best_of);

// The words a score screen puts before the failure that stopped a save of typed scores (a
// file another program holds, one that cannot be written): the scores typed `where`
// ("for round 2", "for group 1 of event 05", "in the game boxes of A-C") were not saved,
// and the screen keeps them as typed. Every score screen says it so.
std::string typed_scores_not_saved(const std::string& where);

// What a key typed on a match entry grid came to.
enum class score_key {
    ignored,  // the cell takes no such key
    taken,    // the key changed or could have changed the cell
};

// Acts on the sheet's current cell. Nothing changes on the heading row, in the first three
// columns, in a closed cell (close_games_past) or on a bye row. Elsewhere Backspace,
// Escape and Delete act as in every grid box (ui::typed_text); a game column takes digits
// and one "-", typed over a selected text or added at the end; "Ret" and "Def" take "1" or
// "2", which empties the row's other cell of the two.
score_key score_grid_keys(ui::sheet& g, int key);

// The cells a director types into (column first_col to the last, every match row) as one
// text, to tell whether the grid still shows what was loaded or saved.
std::string typed_cells(const ui::sheet& g, int first_col);
// The same a match row: element 0 is row 1.
std::vector<std::string> typed_rows(const ui::sheet& g, int first_col);
