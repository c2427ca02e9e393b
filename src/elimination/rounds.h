#pragma once
// The rounds of an elimination draw as the elimination screen shows them: the texts of the
// places, the first round laid out from the draw, a later round built from the saved
// winners of the round before, the saved results read back into a round's cells, and a
// round's results saved. Plain functions over the tables; no widgets.
#include "data/player_row.h"
#include "data/score_row.h"
#include "roundrobin/match_result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Columns of the round grid.
inline constexpr int col_round = 0, col_match = 1, col_player1 = 2, col_player2 = 3,
                     col_game1 = 4, col_ret = 13, col_def = 14, round_cols = 15;

// Cell colours (red + 256 x green + 65536 x blue; the top bit names a desktop colour).
inline constexpr std::uint32_t se_black = 0, se_white = 0xFFFFFF, se_red = 0x0000FF,
                               se_green = 0x00FF00, se_yellow = 0x00FFFF, se_button_face = 0x8000000F;

// A player's rating as a place shows it: below 1 is 0, four digits.
std::string rating_text(int rating);

// A place of the first round: "(" seed ") " rating " " player " - " first last, then the
// club line and the home-town line; a bye (or a number without a player) is
// "(" seed ") 0000 " value " - Bye" and two line feeds. Seeds from 1000 take four digits.
std::string draw_cell_text(int seed, long value, const player_row* player);
// A place of a later round: rating " " player " - " first last, the club line, the
// home-town line.
std::string advanced_cell_text(const player_row& player);
// The entrant's lines without the seed, as the insert puts them after the seed.
std::string entrant_cell_text(const player_row& player);
// Whether a place shows a bye.
bool is_bye_place(std::string_view cell);

// A place whose player is no longer in the master list (a pair cleared, a player deleted):
// no bye, for his stored results stand. It keeps his number where a place has it and says
// he is missing: "(" seed ") 0000 " number " - " missing_place_name and two line feeds in
// round 1, the same without the seed part in later rounds.
inline constexpr std::string_view missing_place_name = "Missing from the player list";
std::string missing_cell_text(int seed, long value);
std::string missing_advanced_cell_text(long value);
// A missing player as the bracket names him: his six-digit number, " - " and
// missing_place_name.
std::string missing_player_label(long value);
// Whether a place shows a player missing from the master list.
bool is_missing_place(std::string_view cell);

// What a place's text shows, read back: the one reader of a place for the screen, the
// draw edits and the match slips. A first-round place begins with its seed between "("
// and ")" (three digits, four from seed 1000) and a blank; after it (from the start in
// later rounds) come four rating digits, a blank, the six-digit number (a bye's five
// digits and its sign), " - " and the name up to the first line feed. An empty place
// reads as number 0 with no name.
struct place_text {
    int seed = 0;         // 0 when the place has no seed prefix
    std::string rating;   // the four rating digits as shown
    long number = 0;      // player number, a negative bye, or 0
    std::string name;     // "First Last", or "Bye"
};
place_text read_place(std::string_view cell, int round);
// The seed a first-round place starts with; 0 when it has none.
int place_seed(std::string_view cell);
// The player number (or bye) a place shows; 0 for an empty place.
long place_number(std::string_view cell, int round);

// One match row of a round: its two places, and in round 1 the side of a bye place
// (1 or 2; 2 when both are byes; 0 for none).
struct match_places {
    std::string player1, player2;
    int bye_side = 0;
    bool operator==(const match_places&) const = default;
};

// The first round of a draw (seed k on line k - 1) in bracket order. Opens and closes the
// player table.
std::vector<match_places> first_round(const std::vector<long>& draw);

// Round r (from 2) of a draw of n places: every standing result of round r - 1 of the
// event (read_elimination_results) whose row marks a side "W" puts that player (when the
// master list holds him) into his place. no_scores is set when the Scores table holds no key at or after the round's
// prefix at all. Opens and closes the player and score tables.
struct later_round {
    std::vector<match_places> rows;
    bool no_scores = false;
};
later_round build_later_round(int eventnum, int n, int r);

// The cells of one match row that hold a result.
struct result_cells {
    std::array<std::string, 9> games;
    std::string ret, def;
    bool operator==(const result_cells&) const = default;
};

// Puts a saved row into a match row's cells: every stored game (a Null game empties its
// cell), those the best-of count cannot hold included, so that nothing stored passes for
// not played; Ret and Def where the row holds a retirement or a default (else they stay),
// then every game emptied when Def holds 1 or 2.
void show_saved_result(result_cells& cells, const score_row& row);

// The saved rows of the matches of round r of the event, matched by the key each row
// would be saved under; nothing where there is none. Opens and closes the score table.
std::vector<std::optional<score_row>> read_round_results(
    int eventnum, int r, const std::vector<std::pair<long, long>>& players);

// One match row of a round as Update Scores reads it: the two places' player numbers (a
// bye's negative number, 0 for an empty place) and its result cells.
struct round_match {
    long player1 = 0, player2 = 0;
    result_cells cells;
    // Whether the director typed on the row since it was shown, read or saved. A stored
    // result is rewritten only when he did.
    bool typed_on = true;
};

// What a save of round r of a draw of n places would do, worked out before anything is
// written.
struct round_save_plan {
    // Why nothing may be saved: a game cell that is not a whole number with an optional
    // "-" (or that does not fit a game field), a match whose games do not stand in the
    // order of play (games_order_refusal), a result typed on a match with an empty place,
    // or a match, typed or stored, that holds games its best-of count cannot hold
    // (games_past_count). Names the match by its running number and round. Empty when the
    // save may go on.
    std::string refusal;
    // The saved rows of later rounds that the save undoes (a match's winner changes, and
    // what he played after it is no longer a result); deleted with the save.
    std::vector<std::string> undone_keys;
    // Asked first when not empty (Yes and No; No saves nothing): names every undone row
    // that holds a result and the player who no longer wins the match before it, and every
    // stored result of the round that a row saved under other players replaces.
    std::string question;
};
// Reads the event's rows and the players named; opens and closes the tables it needs.
round_save_plan plan_round_save(int eventnum, int n, int r, int best_of, const std::vector<round_match>& rows);

// The winner a save gives a match row: the side the decision rule marks "W" from its typed
// games, Ret and Def; 0 while nothing decides it.
long saved_winner(const round_match& row, int best_of);

// Saves every match of round r but one that holds a stored result the director did not
// type on (typed_on false), which stays as stored: one row per match, keyed by event,
// round, match and the two players; games 1 to 9 as the cells hold them (an empty cell is
// Null; the check has refused a game the count cannot hold), the states by the decision
// rule (Null while undecided). A row of the same match saved under other players is
// deleted, and so is every row of `undone`.
// Opens and closes the score table; the writes land together.
void save_round(int eventnum, int r, int best_of, int points_per_game, const std::vector<round_match>& rows,
                const std::vector<std::string>& undone = {});

// Whether the event has any saved elimination row.
bool event_has_elimination_results(int eventnum);
// Deletes the event's elimination results (its round-robin results stay).
void delete_elimination_results(int eventnum);
