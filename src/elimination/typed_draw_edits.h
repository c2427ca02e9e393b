#pragma once
// What a change of the draw (a removal, a swap, an insert) does to the results typed in
// round 1 and not yet saved. A typed row belongs to the two players it was typed for:
// when an edit changes who plays in its row, its typing either moves with the two players
// to the row they now play in (the sides exchanged when they changed sides) or is
// dropped; it never stays for other players. The edit's question names each of them
// before anything is written.
#include "elimination/rounds.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The player numbers of each first-round match of a draw (line k - 1 holds seed k), in
// bracket order; a bye is its negative number.
std::vector<std::pair<long, long>> first_round_players(const std::vector<long>& draw);

// The result cells of a match seen from its other side: every game's sign turned, Ret and
// Def naming the other side. Nothing when a game cannot be turned: a game of 0 (which
// counts for side 2 and has no form that counts for side 1) or a text that is no whole
// number.
std::optional<result_cells> cells_sides_exchanged(const result_cells& cells);

// Where the typing of one round-1 row goes with an edit.
struct typed_row_fate {
    int row = 0;     // the match row (from 1) that holds the typing
    int to_row = 0;  // the row it moves to with its two players; 0 when it is dropped
    bool sides_exchanged = false;
    bool operator==(const typed_row_fate&) const = default;
};

// The typed rows (typed[i] for match row i + 1, cells[i] what the row holds) whose
// players the edit from `before` to `after` changes, in row order: a row whose two
// players stand in it on the same sides after the edit is not listed (a bye counts as
// any bye: the edits number the byes again). The typing moves when its two players meet
// in one row after the edit, that row keeps no typing of its own, no other typing moves
// there, and, sides exchanged, its cells can be turned (cells_sides_exchanged);
// otherwise it is dropped. An edit that leaves no draw (`after` empty: Initialize Draw)
// changes the players of every row, in whatever round the rows were typed: each typed
// row is dropped.
std::vector<typed_row_fate> typed_rows_after_draw_edit(const std::vector<long>& before, const std::vector<long>& after,
                                                       const std::vector<result_cells>& cells,
                                                       const std::vector<bool>& typed);

// What the edit's question adds, a line for each fate: "Match 2, First5 Last5 against
// First4 Last4, has games 7 and -5 typed and not saved: the swap drops them." (or "...:
// they move with the two players to match 3, the sides exchanged."). `names` holds the
// two places' names of each row before the edit, `matches` the match number each row shows
// (a later round's rows go on from the rounds before: round 2 of a draw of 8 holds matches
// 5 and 6), `edit` names the edit ("the swap"). Empty when there is no fate.
std::string typed_rows_note(const std::vector<typed_row_fate>& fates, const std::vector<result_cells>& cells,
                            const std::vector<std::pair<std::string, std::string>>& names,
                            const std::vector<int>& matches, const std::string& edit);
