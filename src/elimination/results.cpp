#include "elimination/results.h"

#include "data/open.h"
#include "elimination/bracket.h"
#include "platform/text/strings.h"
#include "roundrobin/match_result.h"

#include <algorithm>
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
    switch (stored_winner_side({row.matchstatep1, row.matchstatep2})) {
    case 1: return row.player1;
    case 2: return row.player2;
    default: return 0;
    }
}


namespace {

// Whether `key` in capitals begins with `prefix` (itself in capitals). Plain ASCII is
// compared where it stands; other text is put in capitals first.
bool key_begins_with(std::string_view key, std::string_view prefix)
{
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (i == key.size()) return false;
        auto c = static_cast<unsigned char>(key[i]);
        if (c & 0x80) return text::upper(key).compare(0, prefix.size(), prefix) == 0;
        if (c >= 'a' && c <= 'z') c -= 0x20;
        if (c != static_cast<unsigned char>(prefix[i])) return false;
    }
    return true;
}

}  // namespace

std::vector<score_row> read_elimination_rows(int eventnum)
{
    std::vector<score_row> out;
    const std::string prefix = se_event_prefix(eventnum);
    auto scores = open_scores();
    scores_rs.seek(">=", prefix);
    if (scores_rs.no_match()) return out;
    for (; !scores_rs.eof(); scores_rs.move_next()) {
        score_row row = read_score_row(scores_rs);
        if (!key_begins_with(row.recordid, prefix)) break;
        if (row.eventnum == eventnum) out.push_back(std::move(row));
    }
    return out;
}

std::vector<score_row> standing_results(const std::vector<score_row>& rows)
{
    // The row each match keeps: its last in key order. In match order, one entry a match.
    struct kept_row {
        match_at at;
        std::size_t row;     // in `rows`
        bool stands = false;
    };
    std::vector<kept_row> kept;
    kept.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) kept.push_back({{rows[i].round, rows[i].groupnum}, i});
    std::stable_sort(kept.begin(), kept.end(), [](const kept_row& a, const kept_row& b) { return a.at < b.at; });
    std::size_t n = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (n > 0 && kept[n - 1].at == kept[i].at)
            kept[n - 1] = kept[i];  // a later row of the same match
        else
            kept[n++] = kept[i];
    }
    kept.resize(n);
    const auto find = [&](const match_at& at) {
        const auto it = std::lower_bound(kept.begin(), kept.end(), at,
                                         [](const kept_row& k, const match_at& a) { return k.at < a; });
        return it != kept.end() && it->at == at ? &*it : nullptr;
    };
    // Round by round (match order): a later round's row stands while each side is empty
    // or the winner of the standing row that feeds the place.
    std::vector<bool> standing(rows.size(), false);
    for (kept_row& k : kept) {
        const auto [round, match] = k.at;
        const score_row& row = rows[k.row];
        bool stands = round >= 1 && match >= 1;
        if (stands && round > 1) {
            for (int side = 1; side <= 2 && stands; ++side) {
                const long player = side == 1 ? row.player1 : row.player2;
                if (player == 0) continue;
                const kept_row* feeder = find({round - 1, 2 * match - 2 + side});
                if (!feeder) continue;  // a result saved without the match before it
                stands = feeder->stands && row_winner(rows[feeder->row]) == player;
            }
        }
        k.stands = stands;
        standing[k.row] = stands;
    }
    std::vector<score_row> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (standing[i]) out.push_back(rows[i]);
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
