/*
 * Turns the match entry grid and a pair's game boxes into stored Scores rows, and reads a group's
 * rows back pair by pair. Both saves refuse before their first store_result call: on a cell's
 * text, then on the order of play, then on games the best-of count cannot hold. What passes goes
 * into a score_row, with its states set through decide_match. Saving and reading find a row by the
 * key rr_match_key builds from event, group and the two players in order, so both must name the
 * players in the same order.
 */
#include "roundrobin/group_results.h"

#include "data/open.h"
#include "platform/text/text.h"

#include <algorithm>

// An even count gets room for one game more: best of 4 gives 5, best of 6 gives 7. A count of 3 or
// less gives 3, and one above 7 gives 9.
int handled_games(int best_of)
{
    if (best_of > 7) return 9;
    if (best_of > 5) return 7;
    if (best_of > 3) return 5;
    return 3;
}

namespace {

std::string game_refusal(const std::string& label, int game, const std::string& cell)
{
    return "Match " + label + ": game " + std::to_string(game) + " (" + text::trim(cell) +
           ") is not a whole number from -32768 to 32767.  Nothing was saved.";
}

// A number other than 1 or 2 becomes 0, which decide_match takes as no retirement or default.
int side_of(const std::string& cell)
{
    const double v = text::val(cell);
    return v == 1 ? 1 : v == 2 ? 2 : 0;
}

// Answers in decide_match's own numbering, so a stored "R" or "D" can be passed straight back into
// it.
int stored_side(const score_row& row, char state)
{
    if (row.matchstatep1.find(state) != std::string::npos) return 1;
    if (row.matchstatep2.find(state) != std::string::npos) return 2;
    return 0;
}

void set_states(score_row& row, const std::optional<match_states>& s)
{
    row.matchstatep1 = s ? s->side1 : std::string();
    row.matchstatep2 = s ? s->side2 : std::string();
}

}  // namespace

// The games of a match as a save would store them. Typed on, the games its count holds
// stand in the order of play (games_order_refusal names a slip as typed); typed or stored,
// it holds no game its count cannot hold (games_past_count_refusal names what it holds).
static std::string match_games_refusal(const std::string& match, const match_games& games, int best_of, bool typed)
{
    // Games beyond the count's room are left out here, so they are named as past the count and not
    // as an order slip: in a best of 3 holding 5, 7, empty, 4 the first two games decide, and game
    // 4 is refused by the check below.
    if (typed) {
        match_games inside;
        for (int g = 0; g < handled_games(best_of) && g < max_games; ++g) inside[g] = games[g];
        if (std::string slip = games_order_refusal(match, inside, best_of); !slip.empty()) return slip;
    }
    return games_past_count_refusal(match, games, best_of);
}

// Stops at the first refusal, in row order. Rows not typed on go through it too, so one stored
// match that no longer fits the count holds up the save of the whole group.
save_refusal check_entries(const std::vector<match_entry>& rows, int best_of)
{
    for (const match_entry& row : rows) {
        match_games typed;
        for (int g = 0; g < max_games; ++g) {
            const game_box v = game_box_value(row.games[g]);
            if (!v.ok) return game_refusal(row.label, g + 1, row.games[g]);
            typed[g] = v.game;
        }
        if (std::string bad = match_games_refusal("Match " + text::trim(row.label), typed, best_of, row.typed);
            !bad.empty())
            return bad;
    }
    return std::nullopt;
}

// A stored row is copied whole first, so the columns not set below keep their values; a new row
// takes its key and match columns from the arguments. Games and states are replaced in both cases.
score_row entry_result(int eventnum, int groupnum, int best_of, int tyg, const match_entry& entry,
                       const std::optional<score_row>& stored)
{
    score_row row;
    if (stored) {
        row = *stored;
    } else {
        row.recordid = rr_match_key(eventnum, groupnum, entry.player1, entry.player2);
        row.eventnum = eventnum;
        row.numgames = best_of;
        row.typegames = tyg;
        row.groupnum = groupnum;
        row.typematch = "R";
        row.round = 1;
        row.player1 = entry.player1;
        row.player2 = entry.player2;
    }
    for (int g = 0; g < max_games; ++g) {
        // The narrowing to int relies on check_entries having passed the cells: game_cell_value
        // alone can return values far outside a game field.
        const auto v = game_cell_value(entry.games[g]);
        row.games[g] = v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
    }
    // The states come from the new games and the two cells, not from the stored states, so
    // emptying Ret and Def on a typed match takes its retirement or default away.
    set_states(row, decide_match(row.games, best_of, side_of(entry.ret), side_of(entry.def)));
    return row;
}

// Player 2 is tested first, which is what makes two empty places give 2. The save puts this number
// into Def, so a bye as player 2 is stored as "W" and "D".
int bye_side(long player1, long player2)
{
    if (player2 == 0) return 2;
    if (player1 == 0) return 1;
    return 0;
}

// Works on a copy, since the bye rows are rewritten before the check. The whole list is checked
// before the action and the table are opened, so a refusal returns with no row written.
save_refusal save_group_entries(int eventnum, int groupnum, int best_of, int tyg,
                                const std::vector<match_entry>& typed)
{
    std::vector<match_entry> rows = typed;
    for (match_entry& e : rows)
        if (const int bye = bye_side(e.player1, e.player2)) {
            e.games.fill({});
            e.ret.clear();
            e.def = std::to_string(bye);
        }
    if (auto refusal = check_entries(rows, best_of)) return refusal;
    store::action act;
    auto scores = open_scores();
    for (const match_entry& entry : rows) {
        const std::string key = rr_match_key(eventnum, groupnum, entry.player1, entry.player2);
        const auto stored = find_score_row(scores_rs, key);
        // A bye goes on even when it is stored and not typed on, so its row is made a default
        // again. A match not typed on but without a row is stored as well.
        if (stored && !entry.typed && !bye_side(entry.player1, entry.player2)) continue;
        store_result(scores_rs, entry_result(eventnum, groupnum, best_of, tyg, entry, stored));
    }
    return std::nullopt;
}

game_box game_box_value(const std::string& box)
{
    const std::string t = text::trim(box);
    if (t.empty()) return {true, std::nullopt};
    const std::size_t i = t[0] == '-' ? 1 : 0;
    // At most six digits get through, leading zeros included, which keeps std::stoll below from
    // overflowing. A lone "-" ends here too.
    if (i == t.size() || t.size() - i > 6) return {};
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return {};
    const long long v = std::stoll(t);
    if (!game_fits(v)) return {};
    return {true, static_cast<int>(v)};
}

pair_games_outcome save_pair_games(int eventnum, int groupnum, int best_of, const std::string& label,
                                   long player1, long player2, const std::vector<std::string>& boxes,
                                   const std::vector<bool>& typed)
{
    // Boxes past max_games are ignored, and a box without a flag in `typed` counts as not typed
    // in.
    const int given = std::min(static_cast<int>(boxes.size()), max_games);
    const auto is_typed = [&](int g) { return g < static_cast<int>(typed.size()) && typed[static_cast<std::size_t>(g)]; };
    match_games shown;
    for (int g = 0; g < given; ++g) {
        const game_box v = game_box_value(boxes[g]);
        if (!v.ok) return {pair_games_saved::refused, game_refusal(label, g + 1, boxes[g])};
        shown[g] = v.game;
    }
    // The boxes alone first: a slip in them is named whether or not the pair is stored.
    if (std::string bad = match_games_refusal("Match " + label, shown, best_of, true); !bad.empty())
        return {pair_games_saved::refused, bad};
    store::action act;
    auto scores = open_scores();
    auto row = find_score_row(scores_rs, rr_match_key(eventnum, groupnum, player1, player2));
    if (!row) return {pair_games_saved::no_row, {}};
    // A box not typed in keeps the stored game: it may be newer than the box.
    bool typed_on = false;
    for (int g = 0; g < given; ++g)
        if (is_typed(g)) {
            row->games[g] = shown[g];
            typed_on = true;
        }
    // Checked again because the merged games can differ from the boxes: with 7, -3, 5 shown and
    // just game 3 typed in, a stored game 2 since changed to 4 gives 7, 4, 5, which a best of 3
    // decides in game 2.
    if (std::string bad = match_games_refusal("Match " + label, row->games, best_of, true); !bad.empty())
        return {pair_games_saved::refused, bad};
    // A match the boxes did not type on keeps its stored states, and so its winner under a
    // count raised since it was decided.
    if (typed_on)
        set_states(*row, decide_match(row->games, best_of, stored_side(*row, 'R'), stored_side(*row, 'D')));
    store_result(scores_rs, *row);
    return {pair_games_saved::stored, {}};
}

// Looks each pair up once, with the player at the lower position as player 1. Cells on and below
// the diagonal stay empty, as do pairs with no stored row.
std::vector<std::vector<std::optional<stored_result>>> read_group_results(int eventnum, int groupnum,
                                                                           const std::vector<long>& players)
{
    const int n = static_cast<int>(players.size());
    std::vector<std::vector<std::optional<stored_result>>> results(n, std::vector<std::optional<stored_result>>(n));
    auto scores = open_scores_second();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (auto row = find_score_row(scores2_rs, rr_match_key(eventnum, groupnum, players[a], players[b])))
                results[a][b] = stored_result{{row->matchstatep1, row->matchstatep2}, row->games};
    return results;
}

// Expects a square table and takes the cells above its diagonal: four players give 0-1, 0-2, 0-3,
// 1-2, 1-3, 2-3. A pair without a row keeps its place as an empty entry, so an index still tells
// the pair.
std::vector<std::optional<stored_result>> pairs_in_sheet_order(
    const std::vector<std::vector<std::optional<stored_result>>>& results)
{
    std::vector<std::optional<stored_result>> pairs;
    const std::size_t n = results.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) pairs.push_back(results[a][b]);
    return pairs;
}
