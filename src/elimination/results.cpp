#include "elimination/results.h"

#include "data/open.h"
#include "elimination/bracket.h"
#include "platform/text/strings.h"
#include "roundrobin/match_result.h"

#include <map>
#include <utility>

namespace {

using match_at = std::pair<int, int>;  // round, match within the round

// The rows of each match, in key order.
std::map<match_at, std::vector<const score_row*>> rows_by_match(const std::vector<score_row>& rows)
{
    std::map<match_at, std::vector<const score_row*>> out;
    for (const score_row& row : rows) out[{row.round, row.groupnum}].push_back(&row);
    return out;
}

}  // namespace

long row_winner(const score_row& row)
{
    if (row.matchstatep1 == "W") return row.player1;
    if (row.matchstatep2 == "W") return row.player2;
    return 0;
}

bool holds_result(const score_row& row)
{
    if (!row.matchstatep1.empty() || !row.matchstatep2.empty()) return true;
    for (const auto& g : row.games)
        if (g) return true;
    return false;
}

std::vector<score_row> read_elimination_rows(int eventnum)
{
    std::vector<score_row> out;
    const std::string prefix = se_event_prefix(eventnum);
    auto scores = open_scores();
    scores_rs.seek(">=", prefix);
    if (scores_rs.no_match()) return out;
    for (; !scores_rs.eof(); scores_rs.move_next()) {
        score_row row = read_score_row(scores_rs);
        if (text::upper(row.recordid).compare(0, prefix.size(), prefix) != 0) break;
        if (row.eventnum == eventnum) out.push_back(std::move(row));
    }
    return out;
}

std::vector<score_row> standing_results(const std::vector<score_row>& rows)
{
    // The row each match keeps: its last in key order.
    std::map<match_at, const score_row*> kept;
    for (const score_row& row : rows) kept[{row.round, row.groupnum}] = &row;
    // Round by round (the map's order): a later round's row stands while each side is
    // empty or the winner of the standing row that feeds the place.
    std::map<match_at, const score_row*> standing;
    for (const auto& [at, row] : kept) {
        const auto [round, match] = at;
        bool stands = round >= 1 && match >= 1;
        if (stands && round > 1) {
            for (int side = 1; side <= 2 && stands; ++side) {
                const long player = side == 1 ? row->player1 : row->player2;
                if (player == 0) continue;
                const match_at fed_by{round - 1, 2 * match - 2 + side};
                if (!kept.count(fed_by)) continue;  // a result saved without the match before it
                const auto feeder = standing.find(fed_by);
                stands = feeder != standing.end() && row_winner(*feeder->second) == player;
            }
        }
        if (stands) standing[at] = row;
    }
    std::vector<score_row> out;
    for (const score_row& row : rows) {
        const auto s = standing.find({row.round, row.groupnum});
        if (s != standing.end() && s->second == &row) out.push_back(row);
    }
    return out;
}

std::vector<score_row> read_elimination_results(int eventnum)
{
    return standing_results(read_elimination_rows(eventnum));
}

std::vector<undone_result> results_undone(const std::vector<score_row>& stored, int n, int r,
                                          const std::vector<long>& winners)
{
    std::vector<undone_result> out;
    const auto by_match = rows_by_match(stored);
    const int rounds = round_count(n);
    for (int i = 1; i <= static_cast<int>(winners.size()); ++i) {
        const auto here = by_match.find({r, i});
        if (here == by_match.end()) continue;
        const long old_winner = row_winner(*here->second.back());
        long path_winner = winners[i - 1];
        if (old_winner == 0 || old_winner == path_winner) continue;
        int match = i;
        int feeding_number = matches_before_round(n, r) + i;
        for (int k = r + 1; k <= rounds; ++k) {
            const int side = match % 2 == 1 ? 1 : 2;
            match = (match + 1) / 2;
            const int number = matches_before_round(n, k) + match;
            const auto at = by_match.find({k, match});
            if (at == by_match.end()) {
                path_winner = 0;
                feeding_number = number;
                continue;
            }
            bool undone_here = false;
            long next_winner = 0;
            for (const score_row* row : at->second) {
                const long player = side == 1 ? row->player1 : row->player2;
                if (player != 0 && player != path_winner) {
                    out.push_back({row->recordid, k, number, player, feeding_number, holds_result(*row)});
                    undone_here = true;
                } else {
                    next_winner = row_winner(*row);
                }
            }
            if (!undone_here) break;  // from here on the path holds what the save leaves
            path_winner = next_winner;
            feeding_number = number;
        }
    }
    return out;
}
