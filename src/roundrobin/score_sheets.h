#pragma once
// The two grids of a group's score screen as sheets, laid out, filled and read by plain
// rules. The match entry sheet has a row a match: its label, the two sides, games 1 to 9,
// "Ret" and "Def". The cross table has a row a place: its name, a column a place, then
// "Points", "Place" and "Adv.". The round-robin and the team tie score screens share both.
#include "platform/sheet/sheet.h"
#include "roundrobin/group_results.h"
#include "roundrobin/score_places.h"
#include "roundrobin/standings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Columns of the match entry sheet: game k (1 to 9) at entry_game_col + k - 1.
inline constexpr int entry_game_col = 3;
inline constexpr int entry_ret_col = 12;
inline constexpr int entry_def_col = 13;
inline constexpr int entry_cols = 14;

// The back colour of a match row whose Def names a side, in the games, Ret and Def.
inline constexpr ui::colour_number defaulted_row = 0x8080FF;

// ---- The match entry sheet ------------------------------------------------------------

struct entry_sheet_row {
    std::string label;  // "A-C", "  B-X"
    std::string side1, side2;
};

// One heading row and three fixed columns (the label and the two sides): headings
// "Match", the two side headings, " 1" to " 9", "Ret" and "Def"; widths 750, 1900, 1900,
// 350 a game and 450 for Ret and Def; rows at least 400 high, word wrap on. The label
// column is left-aligned in font size 8, the sides left-aligned, every other cell centred.
// The games past the best-of count are closed (close_games_past).
ui::sheet match_entry_sheet(std::string_view side1_heading, std::string_view side2_heading,
                            const std::vector<entry_sheet_row>& rows, int best_of);

// The matches of a group in letter order (A-B, A-C, ..., B-C, ...), each side named by
// its place's name (names[0] is A) or "Bye" where the place shows no player.
std::vector<entry_sheet_row> group_entry_rows(const std::vector<std::string>& names);

// Every match row as a save reads it: the label, games, Ret and Def; the players 0.
std::vector<match_entry> entry_rows(const ui::sheet& entry);

// The match rows of a group's sheet with their players: each side's letter in the label
// ("A-C": A and C) names a place, players[0] being A's player (0 for a bye or an empty
// place, and for a letter past the list).
std::vector<match_entry> group_entries(const ui::sheet& entry, const std::vector<long>& players);

// The stored row of each match (the same order), looked up by its key.
std::vector<std::optional<score_row>> read_stored_entries(int eventnum, int groupnum,
                                                          const std::vector<match_entry>& rows);

// Shows the stored results in the match rows. A match against a bye or an empty place
// shows the bye's default and no game or Ret, whatever is stored. A stored match shows
// its games 1 to 9 as they are stored (one after the deciding game, or past the best-of
// count, included: a save refuses the match until the director corrects it), its stored
// retirement or default (Ret and Def not set by a state keep what they hold), and no
// game when Def names a side. A match without a stored row keeps what it shows. Every
// row whose Def names a side then takes the defaulted back colour in its games, Ret and
// Def.
void show_stored_games(ui::sheet& entry, const std::vector<match_entry>& rows,
                       const std::vector<std::optional<score_row>>& stored, int best_of);

// The match entry sheet as a fresh load shows the stored results: every match row's
// games, Ret and Def emptied in the window's colour, the stored results shown over them
// (show_stored_games), and the games past the count closed where they hold nothing
// (close_empty_games_past).
ui::sheet stored_entry_view(const ui::sheet& entry, const std::vector<match_entry>& rows,
                            const std::vector<std::optional<score_row>>& stored, int best_of);

// After a save of part of the screen: each match row the director has not typed on
// (its cells, typed_rows from the first game, as `saved` holds them) shows the stored
// results as a fresh load would; a typed row keeps what is typed. `saved` then holds
// every row as the stored results show it, so a typed row counts as typed against what
// is stored now.
void show_stored_untyped(ui::sheet& entry, std::vector<std::string>& saved, const std::vector<match_entry>& rows,
                         const std::vector<std::optional<score_row>>& stored, int best_of);

// The game boxes of one pair: the stored games as the match rows show them, empty for a
// game not played: a box each game of the best-of count, and on up to the last stored
// game where the pair holds games past the count; all empty when the pair has no stored
// row.
std::vector<std::string> stored_box_texts(int eventnum, int groupnum, int best_of, long player1, long player2);

// ---- The cross table ------------------------------------------------------------------

// n + 1 rows and n + 4 columns, one heading row and no fixed column: headings
// name_heading, the letters, "Points", "Place", "Adv."; name cells (from `names`, empty
// past its end) green, left-aligned, font size 8; the diagonal "X" dark red, centred,
// font size 10; the cells below it yellow; Points, Place and Adv. centred. Column 0 3000
// wide, the others 650, Points `points_width`; rows at least 400 high; cell (1, 1) current.
ui::sheet cross_table_sheet(int n, std::string_view name_heading, const std::vector<std::string>& names,
                            int points_width);

// The Adv. column (the last), row 1 first.
std::vector<std::string> advancer_column(const ui::sheet& cross);

// The name cell of the two places of a pair (rows p and q), as the game boxes' caption.
std::string pair_caption(const ui::sheet& cross, int p, int q);

// Fills a group's cross table: each place's name and colour (a bye light red; a place
// of no row or a skipped player keeps its cell), each pair's result from its stored row
// from both sides with its colour, and the stored advance positions (0 where none) in
// Adv. Then ranks the group on what the two sheets show (rank_group_places, the typed
// games read from the entry sheet) and, when it ranks, writes Points and Place, and
// Adv. where no place has a stored advance position. Returns the ranking, if any.
std::optional<group_ranking> fill_group_standings(ui::sheet& cross, const ui::sheet& entry,
                                                  const std::vector<score_place>& places,
                                                  const std::vector<std::vector<std::optional<stored_result>>>& results,
                                                  int best_of, int tyg);
