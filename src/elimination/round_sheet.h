#pragma once
// The round sheet: what the elimination screen's grid shows of one round of a draw, as a
// plain value. A plain function makes it from the round's places, another puts the saved
// results into it, and another reads its match rows back for a save; the keys typed on
// it, the bye and empty-place locks and the draw edits' repaints work on it too.
//
// Row 0 holds the heads; match row i (from 1) is the round's match i: column 0 the round,
// 1 the running match number, 2 and 3 the places (round_places), 4 to 12 games 1 to 9,
// 13 Ret and 14 Def.
#include "elimination/rounds.h"
#include "elimination/typed_draw_edits.h"
#include "platform/sheet/sheet.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The sheet of round r of a draw of n places, its places as given (round 1: in bracket
// order, a bye's row with its side preset in Def), every row coloured, the games past the
// best-of count closed (close_round_games).
ui::sheet round_sheet(int n, int r, const std::vector<match_places>& rows, int best_of);

// The round a round sheet shows: the Round cell of its first match row (1 when it shows
// none or less).
int sheet_round(const ui::sheet& s);

// Whether a match row has a bye place.
bool is_bye_match_row(const ui::sheet& s, int row);

// Colours a match row: Round and Match button face; a place green, a bye's red, a player's
// missing from the master list yellow; the score cells red in a bye's row, else games
// white and Ret and Def button face.
void colour_round_row(ui::sheet& s, int row);

// The result cells of a match row, and writing them back.
result_cells row_cells(const ui::sheet& s, int row);
void put_row_cells(ui::sheet& s, int row, const result_cells& cells);

// The two places' player numbers of every match row (a bye's negative number, 0 for an
// empty place).
std::vector<std::pair<long, long>> sheet_players(const ui::sheet& s);
// Every match row read back for a save.
std::vector<round_match> sheet_matches(const ui::sheet& s);

// Closes the game cells past the best-of count (close_games_past) but those that hold a
// game: a stored game the count cannot hold shows, open to be emptied, until the director
// corrects its match (the save refuses it meanwhile, naming the match).
void close_round_games(ui::sheet& s, int best_of);

// Read Scores over a sheet: each match row with a saved row (by row, nothing where none)
// shows it as show_saved_result does; rows without keep what they hold. Every row is
// coloured again and its games past the best-of count closed (close_round_games).
void show_saved_results(ui::sheet& s, const std::vector<std::optional<score_row>>& saved, int best_of);

// Round 1's places written again from the draw (after a removal or a swap); a row whose
// bye side changed is coloured again and gets its Def preset (or none); typed games stay.
void set_first_round_places(ui::sheet& s, const std::vector<match_places>& rows);
// The typing of round 1 as a draw edit leaves it (typed_rows_after_draw_edit): each
// fate's row shows again what it showed before it was typed on (`untyped`, match row
// i + 1 at i), and a moving row's typing goes to the row it moves to, turned when the
// sides are exchanged. Call it before the places are written again.
void carry_typed_rows(ui::sheet& s, const std::vector<typed_row_fate>& fates, const std::vector<result_cells>& untyped);
// An entrant's place text put into a first-round place (the insert): the row is coloured
// by what its places now show and Def names the bye side that is left, or nothing.
void put_entrant(ui::sheet& s, int row, int col, const std::string& text);

// What a key typed on a round sheet asks of the screen once the sheet has taken it.
enum class round_command { none, print_slip, remove, insert, mark, exchange };

// A key typed on the sheet's current cell (either case for letters). A game column past
// the best-of count (closed: the grid gives the sign for a key typed there), a bye row's
// games, the heads and the Round column take nothing; the
// Match column takes only M. A score cell edits by the grid's typing rule (ui::typed_text:
// a character replaces a selected text or is added at the end; Backspace removes a
// selected text or the last character; Delete and Escape empty the cell): a game cell
// takes digits and one "-", Ret and Def "1" or "2" (which empties the other of the two);
// what a game cell holds is checked as a whole number when the round is saved. M on the
// Match column of a row without a bye asks for its slip; D, I, S and X on a place of round
// 1 ask for the draw edit. Places are never edited by typing.
round_command round_sheet_key(ui::sheet& s, int key);
