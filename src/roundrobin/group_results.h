#pragma once
// Saving and reading the results of one round-robin group: the match entry grid's rows
// stored as Scores rows (every game checked before anything is written), a pair's games
// corrected on their own, and the stored rows of every pair read back for the standings
// and the results sheet.
#include "roundrobin/standings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The games a best-of count has room for: 3 always, then two at a time up to 9 (best of
// 5: games 1 to 5).
int handled_games(int best_of);

// One row of the match entry grid as the save reads it.
struct match_entry {
    std::string label;  // "A-C"
    long player1 = 0, player2 = 0;
    std::array<std::string, max_games> games;  // game cells as typed or shown
    std::string ret, def;                      // "1", "2" or empty
    // Whether the director typed on the row since it was loaded or last saved. A stored
    // match not typed on is left as it is stored: no save rewrites it.
    bool typed = true;
};

// Why a save wrote nothing: a message naming the match and the game.
using save_refusal = std::optional<std::string>;

// The check of a save: every game cell (1 to 9) is empty (or blank) or holds a whole
// number with an optional leading "-" that fits a game field, as a game box must
// (game_box_value); "3-3", "5-" or "-" alone name no game. A match typed on whose games
// within the count do not stand in the order of play (a game after an empty one, or
// after the deciding one: games_order_refusal) is refused; so is a match, typed on or
// not, holding a game its best-of count cannot hold (past the count, or after the game
// that decides it: games_past_count_refusal), for the grid shows a stored match as it is
// stored.
save_refusal check_entries(const std::vector<match_entry>& rows, int best_of);

// The row a save stores for one entry, over what is stored for it (if anything): games 1
// to 9 from the cells (Null for an empty cell or a single blank), and the states by the
// decision rule (Null when nothing decides).
score_row entry_result(int eventnum, int groupnum, int best_of, int tyg, const match_entry& row,
                       const std::optional<score_row>& stored);

// The side (1 or 2) of a match that is a bye or an empty place; 2 when both are; 0 for a
// match of two players.
int bye_side(long player1, long player2);

// Update Scores: checks every row, then stores them as one action: every row typed on,
// and every match not stored yet; a stored match the director did not type on is left
// as it is. Nothing is written when the check refuses. A match against a bye is stored
// as the bye's default whatever its cells hold: a bye never takes a game, and never wins.
save_refusal save_group_entries(int eventnum, int groupnum, int best_of, int tyg,
                                const std::vector<match_entry>& rows);

// A game box's text: empty (after trimming) is a game not played; otherwise a whole number
// with an optional leading "-". `ok` is false when the text is neither or does not fit a
// game field.
struct game_box {
    bool ok = false;
    std::optional<int> game;
};
game_box game_box_value(const std::string& box);

// What the game boxes' save did.
enum class pair_games_saved { stored, no_row, refused };
struct pair_games_outcome {
    pair_games_saved result = pair_games_saved::no_row;
    std::string message;  // for refused: names the match and the box
};
// Saves the boxes of one pair (box k is game k + 1): each box checked first, and the
// boxes as shown checked as a typed match; then, when the pair has a stored row, the games
// of the boxes typed in (typed[k]) replace what is stored, and every other game keeps what
// is stored, a box not typed in being no newer than the row (a game past the boxes keeps
// what is stored too); the match is checked as Update Scores checks a typed match (games
// in the order of play, none its best-of count cannot hold) and, when a box was typed in,
// its states derived again as Update Scores does, a stored retirement or default kept (a
// save with no box typed in keeps the stored states).
pair_games_outcome save_pair_games(int eventnum, int groupnum, int best_of, const std::string& label,
                                   long player1, long player2, const std::vector<std::string>& boxes,
                                   const std::vector<bool>& typed);

// The stored rows of every pair of a group (results[a][b], a < b, positions 0-based),
// players by position (0 for an empty place). Read through the second Scores handle.
std::vector<std::vector<std::optional<stored_result>>> read_group_results(int eventnum, int groupnum,
                                                                           const std::vector<long>& players);
// The same rows in sheet order: A-B, A-C, ..., B-C, ...
std::vector<std::optional<stored_result>> pairs_in_sheet_order(
    const std::vector<std::vector<std::optional<stored_result>>>& results);
