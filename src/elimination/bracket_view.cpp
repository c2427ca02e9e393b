/*
 * Works out what a drawn bracket shows, as plain values without any drawing. A draw is cut into
 * pages that carry its first rounds, and a finals view carries on from the winners of those pages.
 * The column functions give the lines and match numbers of each round, and bracket_results places
 * saved matches on the same layout, taking winner and result text from bracket_outcome. Both sides
 * use the same page constants and round_count, so a change to one must be matched in the other.
 */
#include "elimination/bracket_view.h"

#include "data/open.h"
#include "elimination/bracket.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "roundrobin/match_result.h"

#include <algorithm>

int bracket_page_count(int n) { return (n - 1) / bracket_page_places + 1; }

std::string round_caption(int k, int rounds)
{
    if (k == rounds + 1) return "Winner";
    if (k == rounds) return "Finals";
    if (k == rounds - 1) return "Semis";
    if (k == rounds - 2) return "Quarters";
    return "Round" + text::str(k);
}

// Each column has half the lines of the one before, and earlier pages' matches are skipped in the
// numbering. Page 2 of a 64 draw starts round 1 at match 0 + 16 + 1 = 17 and round 2 at 32 + 8 + 1
// = 41.
std::vector<bracket_column> page_columns(int n, int page)
{
    const int rounds = round_count(n);
    const int first_lines = std::min(n, bracket_page_places);
    std::vector<bracket_column> out;
    for (int r = 1; r <= std::min(rounds, bracket_page_columns); ++r) {
        const int lines = first_lines >> (r - 1);
        const int on_page = lines / 2;
        out.push_back({r, lines, matches_before_round(n, r) + (page - 1) * on_page + 1});
    }
    return out;
}

// A draw of 128 has 4 pages, so round 6 gets 4 lines from match 125 and round 7 gets 2 lines from
// match 127.
std::vector<bracket_column> finals_columns(int n)
{
    const int rounds = round_count(n);
    std::vector<bracket_column> out;
    const int pages = bracket_page_count(n);
    for (int r = bracket_page_columns + 1; r <= rounds; ++r)
        out.push_back({r, pages >> (r - bracket_page_columns - 1), matches_before_round(n, r) + 1});
    return out;
}

std::string page_closing_caption(int n)
{
    const int rounds = round_count(n);
    return round_caption(std::min(rounds, bracket_page_columns) + 1, rounds);
}

int page_position(int n, int page, int j)
{
    return n <= bracket_page_places ? j + 1 : bracket_page_places * (page - 1) + j + 1;
}

match_outcome bracket_outcome(const score_row& row, int best_of)
{
    match_outcome out;
    // Each call overwrites the whole outcome, so side 2 wins when both are marked. The bye test
    // comes last and replaces a "Default" or "Retire".
    const auto take = [&out](long winner, int side, const std::string& other_state, long other) {
        out.winner = winner;
        out.side = side;
        out.result.clear();
        if (other_state == "D") out.result = "Default";
        if (other_state == "R") out.result = "Retire";
        if (other == 0) out.result = "Bye";
    };
    if (row.matchstatep1 == "W") take(row.player1, 1, row.matchstatep2, row.player2);
    if (row.matchstatep2 == "W") take(row.player2, 2, row.matchstatep1, row.player1);
    // A retirement goes on, so its games are appended straight after the word "Retire".
    if (out.side == 0 || out.result == "Bye" || out.result == "Default") return out;
    const int needed = games_needed(best_of);
    int won = 0;
    std::string games;
    for (int g = 0; g < std::min(best_of, max_games) && won < needed; ++g) {
        if (!row.games[g]) continue;  // a game not played is passed over
        const int v = *row.games[g];
        if ((v >= 0 ? 1 : 2) == out.side) ++won;
        // Stored values are positive for side 1's games. When side 2 won, -5, 9, -7 turn into
        // "5,-9,7".
        games += std::to_string(out.side == 2 ? -v : v) + ",";
    }
    if (!games.empty()) games.pop_back();
    out.result += games;
    return out;
}

std::vector<bracket_result> bracket_results(int n, bool finals, int page, const std::vector<score_row>& rows,
                                            int best_of)
{
    const int rounds = round_count(n);
    const int last_page_round = std::min(rounds, bracket_page_columns);
    std::vector<bracket_result> out;
    if (finals && rounds <= bracket_page_columns) return out;
    for (const score_row& row : rows) {
        const int r = row.round, m = row.groupnum;
        bracket_result res;
        if (finals) {
            // Every match of round 5 to the final: a page window would leave out the
            // lower half of the later rounds of the largest draws.
            if (r < bracket_page_columns || r > rounds || m < 1 || m > matches_in_round(n, r)) continue;
            // Round 5 fills column 1 here, although on a page it is the closing round.
            res.column = r - bracket_page_columns + 1;
            res.line = m - 1;
            res.closing = r == rounds;
            res.show_result = res.column > 1;
        } else {
            if (r < 1 || r > last_page_round) continue;
            const int w = (std::min(n, bracket_page_places) / 2) >> (r - 1);
            if (m <= w * (page - 1) || m > w * page) continue;
            res.column = r;
            res.line = m - w * (page - 1) - 1;
            res.closing = r == last_page_round;
        }
        const match_outcome o = bracket_outcome(row, best_of);
        if (o.side == 0) continue;
        if (res.closing) res.line = 0;
        res.winner = o.winner;
        res.result = o.result;
        out.push_back(std::move(res));
    }
    return out;
}
