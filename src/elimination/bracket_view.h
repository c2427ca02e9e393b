#pragma once
// The words a drawn bracket is made of, for the bracket view, its paper pages and the
// group seedings bracket: pages of 32 first-round places, up to five round columns a
// page, the match numbers of a page's columns, the round captions, the closing line,
// and the finals view of the rounds from the sixth on. And the results written onto a
// bracket: which match's winner goes onto which line, under which result line.
#include "data/score_row.h"

#include <string>
#include <vector>

// First-round places on one page of a bracket.
inline constexpr int bracket_page_places = 32;
// Round columns on one page; the later rounds stand in the finals view.
inline constexpr int bracket_page_columns = 5;

// The pages of a draw of n places: 1 up to 32 places, else n / 32.
int bracket_page_count(int n);

// Round k of a draw of `rounds` rounds: "Round k" (the number with its leading blank)
// before the quarter-finals, "Quarters", "Semis", "Finals", and "Winner" after the final.
std::string round_caption(int k, int rounds);

// One round column of a page or of the finals view.
struct bracket_column {
    int round = 0;
    int lines = 0;         // from the top, two a match
    int first_match = 0;   // the number of its top match; the others run on by one
    bool operator==(const bracket_column&) const = default;
};

// The round columns of page p (from 1) of a draw of n places: rounds 1 to min(R, 5),
// each with the matches whose first-round places lie on the page.
std::vector<bracket_column> page_columns(int n, int page);
// The columns of the finals view of a draw of 64 places or more: rounds 6 to R, the
// first with one line for each page's section winner. Empty for smaller draws.
std::vector<bracket_column> finals_columns(int n);
// The caption over the closing line of a page (the round after the last column) and of
// the finals view ("Winner").
std::string page_closing_caption(int n);
// The bracket position (from 1, counted over the whole bracket) of line j (from 0) of
// page p's first column.
int page_position(int n, int page, int j);

// A winner written onto a bracket.
struct bracket_result {
    int column = 0;   // the result column (1 for the winners of the first column shown)
    int line = 0;     // the line of the column the winner goes to, from 0; 0 on the closing line
    bool closing = false;  // the winner goes onto the closing line
    long winner = 0;  // player number
    std::string result;   // "5,-9,7,8", "Default", "Bye", "Retire5,-7"
    bool show_result = true;  // the finals view's first column carries names only
};

// Winner and result line of one saved match: the side marked "W" (side 2 after side 1),
// "Default" or "Retire" after the other side's state, "Bye" when the other side holds no
// player; otherwise the games in order until the winner has won enough of them, each
// the loser's points seen from the winner (negative for a game the winner lost), a game
// without a value passed over. A stored 0 counts as side 1's game. Nothing (winner -1)
// for a match without a "W".
struct match_outcome {
    long winner = -1;
    int side = 0;
    std::string result;
};
match_outcome bracket_outcome(const score_row& row, int best_of);

// The winners that a page (finals = false, page from 1) or the finals view of a draw of n
// places shows, from the event's elimination rows. On a page round r's winner goes onto
// column r + 1 (or the closing line after the last column); in the finals view the
// winners of round 5 go onto finals column 1 without results, and so on to the final's
// winner on the closing line.
std::vector<bracket_result> bracket_results(int n, bool finals, int page, const std::vector<score_row>& rows,
                                            int best_of);
