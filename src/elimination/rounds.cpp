/*
 * Turns draws and stored results into the place texts and result cells of a round, and turns typed
 * cells back into score rows. The place texts are laid out in fixed columns and read_place takes
 * them apart by position, so the writers and that reader have to change together. A save has two
 * steps: plan_round_save only reads and returns a refusal, a question and the keys to undo, then
 * save_round writes without repeating those checks. Both treat an untyped row with a stored result
 * as untouchable and judge the others through typed_states, so the plan foretells what the save
 * writes.
 */
#include "elimination/rounds.h"

#include "data/open.h"
#include "elimination/bracket.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "elimination/results.h"
#include "roundrobin/group_results.h"
#include "roundrobin/match_result.h"

#include <algorithm>

namespace {

std::string club_and_town(const player_row& p)
{
    std::string club = text::trim(p.club);
    if (club.empty()) club = "N/A";
    return "\n" + text::space(10) + "(" + club + ")\n" + text::space(10) + text::trim(p.city) +
           ", " + text::trim(p.state);
}

// The first line of a place without its seed: rating, player number and name.
std::string player_line(const player_row& p)
{
    // The widths here are what read_place counts on: four rating digits, a blank, six number
    // digits and " - " put the name at offset 14.
    return rating_text(p.rating) + " " + text::zero_pad(p.playernum, 6) + " - " +
           text::rtrim(p.fname) + " " + text::rtrim(p.lname);
}

bool starts_with(const std::string& s, const std::string& prefix)
{
    // A string shorter than the prefix compares unequal, so it needs no length check of its own.
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string rating_text(int rating) { return text::zero_pad(rating < 1 ? 0 : rating, 4); }

std::string draw_cell_text(int seed, long value, const player_row* player)
{
    // A null player makes the place a bye whatever the value is, so a caller with a real number
    // that is not found must use missing_cell_text instead, as first_round does. Seed 6 with value
    // -3 gives "(006) 0000 -00003 - Bye": sign and five digits fill the six columns of a player
    // number. The two line feeds keep the three lines a player's place has.
    const std::string prefix = "(" + text::zero_pad(seed, 3) + ") ";
    if (!player) return prefix + "0000 " + text::zero_pad(value, 5) + " - Bye\n\n";
    return prefix + entrant_cell_text(*player);
}

std::string advanced_cell_text(const player_row& player) { return entrant_cell_text(player); }

std::string entrant_cell_text(const player_row& player)
{
    return player_line(player) + club_and_town(player);
}

bool is_bye_place(std::string_view cell) { return cell.find("- Bye") != std::string_view::npos; }

std::string missing_cell_text(int seed, long value)
{
    return "(" + text::zero_pad(seed, 3) + ") " + missing_advanced_cell_text(value);
}

std::string missing_player_label(long value)
{
    return text::zero_pad(value, 6) + " - " + std::string(missing_place_name);
}

// Keeps the columns of a player's line, so read_place still gets the number back: 42 gives "0000
// 000042 - " and the missing text, with number 42.
std::string missing_advanced_cell_text(long value) { return "0000 " + missing_player_label(value) + "\n\n"; }

bool is_missing_place(std::string_view cell)
{
    const auto line = cell.substr(0, cell.find('\n'));
    // The 3 is the length of " - ". The size test has to come first: on a shorter line the
    // unsigned subtraction would wrap and substr would throw.
    return line.size() >= missing_place_name.size() + 3 &&
           line.substr(line.size() - missing_place_name.size() - 3) == " - " + std::string(missing_place_name);
}

place_text read_place(std::string_view cell, int round)
{
    place_text out;
    std::string_view rest = cell;
    // The seed is looked for only below round 2; later rounds have none and are read from their
    // first character.
    if (round < 2 && !cell.empty() && cell[0] == '(') {
        const auto close = cell.find(')');
        if (close == std::string_view::npos) return out;
        out.seed = static_cast<int>(text::val(cell.substr(1, close - 1)));
        // Skips the bracket and the blank after it, wherever the bracket stands, so seeds of three
        // and four digits both work. The min keeps a cell that ends at the bracket from making
        // substr throw; it then reads as an empty place with a seed.
        rest = cell.substr(std::min(cell.size(), close + 2));
    }
    if (rest.empty()) return out;
    const auto first_line = rest.substr(0, rest.find('\n'));
    out.rating = std::string(first_line.substr(0, 4));
    // mid counts from 1, so this takes offsets 5 to 10. "(012) 1850 000456 - First Last" has its
    // bracket at offset 4, leaves "1850 000456 - First Last" and gives seed 12, rating "1850",
    // number 456 and name "First Last".
    out.number = static_cast<long>(text::val(text::mid(first_line, 6, 6)));
    out.name = first_line.size() > 14 ? std::string(first_line.substr(14)) : std::string();
    return out;
}

int place_seed(std::string_view cell) { return read_place(cell, 1).seed; }

long place_number(std::string_view cell, int round) { return read_place(cell, round).number; }

std::vector<match_places> first_round(const std::vector<long>& draw)
{
    const int n = static_cast<int>(draw.size());
    const std::vector<int> order = bracket_order(n);
    std::vector<match_places> rows(static_cast<std::size_t>(n / 2));
    auto players = open_players();
    for (int m = 1; m <= n / 2; ++m) {
        match_places& row = rows[m - 1];
        for (int side = 1; side <= 2; ++side) {
            // The order holds two seeds per match, upper place first: match 3, side 2 reads index
            // 2 * 2 + 2 - 1 = 5. Seeds count from 1 and the draw from 0, hence seed - 1.
            const int seed = order[2 * (m - 1) + side - 1];
            const long v = draw[seed - 1];
            const auto p = v > 0 ? find_player_for_place(players_rs, v) : std::nullopt;
            std::string& place = side == 1 ? row.player1 : row.player2;
            if (!p && v > 0) {
                // Gone from the master list after the draw: still his place, no bye.
                place = missing_cell_text(seed, v);
                // Leaves the loop step before bye_side is set, so a missing player's row is not
                // treated as a bye.
                continue;
            }
            place = draw_cell_text(seed, v, p ? &*p : nullptr);
            // Side 2 is handled last, so it overwrites side 1 when both places are byes.
            if (!p) row.bye_side = side;
        }
    }
    return rows;
}

later_round build_later_round(int eventnum, int n, int r)
{
    later_round out;
    out.rows.resize(static_cast<std::size_t>(matches_in_round(n, r)));
    {
        auto scores = open_scores();
        // The seek takes the first key at or after the previous round's prefix, so even a row of
        // another event further on counts as a match. The flag therefore says less than "this
        // round has no results".
        scores_rs.seek(">=", se_event_prefix(eventnum) + std::to_string(r - 1));
        out.no_scores = scores_rs.no_match();
    }
    if (out.no_scores) return out;
    const std::vector<score_row> results = read_elimination_results(eventnum);
    auto players = open_players();
    for (const score_row& row : results) {
        if (row.round != r - 1) continue;
        const next_place to = feeds_into(row.groupnum);
        // A stored match number that leads outside this draw's rows is passed over; without the
        // test it would index past the vector.
        if (to.row < 1 || to.row > static_cast<int>(out.rows.size())) continue;
        std::string& place = to.side == 1 ? out.rows[to.row - 1].player1 : out.rows[to.row - 1].player2;
        // Emptied first, so a result without a winner leaves the place empty, and so does a
        // negative winner, which is a bye and has no text written here.
        place.clear();
        if (const long winner = row_winner(row); winner != 0) {
            const auto p = winner > 0 ? find_player_for_place(players_rs, winner) : std::nullopt;
            // A winner gone from the master list keeps his place, and his results with it.
            if (p)
                place = advanced_cell_text(*p);
            else if (winner > 0)
                place = missing_advanced_cell_text(winner);
        }
    }
    return out;
}

void show_saved_result(result_cells& cells, const score_row& row)
{
    for (int g = 0; g < max_games; ++g)
        cells.games[g] = row.games[g] ? game_cell_text(*row.games[g]) : std::string();
    // Side 2 is tested after side 1 and wins if both are marked. With neither marked the cell
    // keeps its text, which lets a bye's preset Def survive.
    if (row.matchstatep1 == "R") cells.ret = "1";
    if (row.matchstatep2 == "R") cells.ret = "2";
    if (row.matchstatep1 == "D") cells.def = "1";
    if (row.matchstatep2 == "D") cells.def = "2";
    // Read from the cell and not from the row, so a Def that was already there empties the games
    // just as a stored default does.
    const int def = static_cast<int>(text::val(cells.def));
    if (def == 1 || def == 2)
        for (auto& g : cells.games) g.clear();
}

std::vector<std::optional<score_row>> read_round_results(
    int eventnum, int r, const std::vector<std::pair<long, long>>& players)
{
    std::vector<std::optional<score_row>> out;
    out.reserve(players.size());
    auto scores = open_scores();
    int i = 0;
    // The position in the list is the match number, so the caller has to pass every match of the
    // round in order, undecided ones too. The players are part of the key: a row stored for the
    // same match under other players is not found.
    for (const auto& [p1, p2] : players)
        out.push_back(find_score_row(scores_rs, se_match_key(eventnum, r, ++i, p1, p2)));
    return out;
}

namespace {

// Rounds the count up to 3, 5, 7 or 9 cells: best of 1 reads 3 cells, best of 4 reads 5, best of 7
// reads 7.
int handled_game_cells(int best_of) { return best_of > 7 ? 9 : best_of > 5 ? 7 : best_of > 3 ? 5 : 3; }

// Games past the handled cells stay unset, so they cannot sway the decision; all_games is the one
// to use where they must be seen.
match_games typed_games(const result_cells& cells, int best_of)
{
    match_games typed;
    for (int g = 0; g < handled_game_cells(best_of); ++g) typed[g] = game_box_value(cells.games[g]).game;
    return typed;
}

// Every game cell of a row, those past the count included.
match_games all_games(const result_cells& cells)
{
    match_games games;
    for (int g = 0; g < max_games; ++g) games[g] = game_box_value(cells.games[g]).game;
    return games;
}

std::optional<match_states> typed_states(const round_match& e, int best_of)
{
    return decide_match(typed_games(e.cells, best_of), best_of, static_cast<int>(text::val(e.cells.ret)),
                        static_cast<int>(text::val(e.cells.def)));
}

std::string match_name(int number, int r)
{
    return "match " + std::to_string(number) + " (round " + std::to_string(r) + ")";
}

bool anything_typed(const result_cells& cells)
{
    // Cells of blanks only count as empty.
    for (const std::string& g : cells.games)
        if (!text::trim(g).empty()) return true;
    return !text::trim(cells.ret).empty() || !text::trim(cells.def).empty();
}

std::string player_name(long playernum)
{
    if (playernum == 0) return "an empty place";
    if (playernum < 0) return "a bye";
    auto players = open_players();
    if (const auto p = find_player_for_place(players_rs, playernum))
        return text::rtrim(p->fname) + " " + text::rtrim(p->lname);
    return "player " + std::to_string(playernum) + " (not in the player list)";
}

}  // namespace

long saved_winner(const round_match& row, int best_of)
{
    const auto states = typed_states(row, best_of);
    if (!states) return 0;
    if (states->side1 == "W") return row.player1;
    if (states->side2 == "W") return row.player2;
    return 0;
}

round_save_plan plan_round_save(int eventnum, int n, int r, int best_of, const std::vector<round_match>& rows)
{
    round_save_plan plan;
    const std::vector<score_row> stored = read_elimination_rows(eventnum);
    // Points into `stored`, which stays unchanged while the plan is made; the pointers in `kept`
    // depend on that.
    const auto stored_row = [&](const std::string& key) -> const score_row* {
        for (const score_row& row : stored)
            if (row.recordid == key) return &row;
        return nullptr;
    };
    // Turns a row index into the running match number: in a draw of 8, four matches come before
    // round 2, so its row 0 is match 5.
    const int first = matches_before_round(n, r);
    // Whether a row is saved: a stored result the director did not type on stays as it is.
    std::vector<const score_row*> kept(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = first + static_cast<int>(i) + 1;
        const std::string match = "Match " + std::to_string(number) + " (round " + std::to_string(r) + ")";
        const score_row* at_key = stored_row(se_match_key(eventnum, r, static_cast<int>(i) + 1, rows[i].player1,
                                                          rows[i].player2));
        // An untyped row with nothing stored under its key is not kept: its cells are checked and
        // saved like typed ones.
        if (!rows[i].typed_on && at_key) kept[i] = at_key;
        // Covers kept rows and cells past the count too. The later steps use a cell's game without
        // looking at ok, so unreadable text has to stop the save here.
        for (int g = 0; g < max_games; ++g) {
            const std::string& cell = rows[i].cells.games[g];
            if (!game_box_value(cell).ok) {
                plan.refusal = "Game " + std::to_string(g + 1) + " of " + match_name(number, r) + " holds " +
                               text::trim(cell) + ", which is not a game score. Nothing was saved.";
                return plan;
            }
        }
        if (!kept[i]) {
            plan.refusal = games_order_refusal(match, typed_games(rows[i].cells, best_of), best_of);
            if (!plan.refusal.empty()) return plan;
        }
        // Typed or stored, a match the count cannot hold is not saved, nor is the round
        // saved over it: the director corrects it first, and every such match of the
        // round is named at once (a lowered count leaves them all to correct).
        if (!games_past_count(all_games(rows[i].cells), best_of).empty()) {
            std::vector<named_match_games> named;
            // Starts at i because the rows before it have already passed this test.
            for (std::size_t j = i; j < rows.size(); ++j)
                named.push_back({"Match " + std::to_string(first + static_cast<int>(j) + 1) + " (round " +
                                     std::to_string(r) + ")",
                                 all_games(rows[j].cells)});
            plan.refusal = games_past_count_refusal(named, best_of);
            return plan;
        }
        // Only 0 is an empty place. A bye is negative, so its row with the preset Def passes.
        if (!kept[i] && (rows[i].player1 == 0 || rows[i].player2 == 0) && anything_typed(rows[i].cells)) {
            plan.refusal = match + " has no player in one of its places yet, so it takes no games, Ret or Def. "
                                   "Nothing was saved.";
            return plan;
        }
    }
    std::vector<long> winners;
    // One entry per match in row order, 0 where undecided. A kept row gives its stored winner,
    // since the save will leave that row alone whatever its cells show.
    for (std::size_t i = 0; i < rows.size(); ++i)
        winners.push_back(kept[i] ? row_winner(*kept[i]) : saved_winner(rows[i], best_of));
    int named = 0;
    // A stored result of a match of this round under other players goes with the save.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (kept[i]) continue;
        const int match = static_cast<int>(i) + 1;
        const std::string key = se_match_key(eventnum, r, match, rows[i].player1, rows[i].player2);
        for (const score_row& row : stored) {
            // A row under the same key is rewritten, not replaced, so it is not asked about. One
            // without a result is left out of the question too, though save_round still removes
            // it.
            if (row.round != r || row.groupnum != match || row.recordid == key || !holds_result(row)) continue;
            ++named;
            plan.question += "Match " + std::to_string(first + match) + " (round " + std::to_string(r) +
                             ") is stored between " + player_name(row.player1) + " and " + player_name(row.player2) +
                             "; the save puts " + player_name(rows[i].player1) + " and " +
                             player_name(rows[i].player2) + " in its place.\n";
        }
    }
    const std::vector<undone_result> undone = results_undone(stored, n, r, winners);
    for (const undone_result& u : undone) {
        plan.undone_keys.push_back(u.key);
        // The key is already on the list, so a row without a result is deleted with the others but
        // raises no question.
        if (!u.holds_result) continue;
        ++named;
        plan.question += "Match " + std::to_string(u.number) + " (round " + std::to_string(u.round) +
                         ") was played by " + player_name(u.player) + ", who no longer wins match " +
                         std::to_string(u.feeding_number) + ".\n";
    }
    if (named > 0) plan.question += named == 1 ? "Delete that result?" : "Delete these results?";
    return plan;
}

void save_round(int eventnum, int r, int best_of, int points_per_game, const std::vector<round_match>& rows,
                const std::vector<std::string>& undone)
{
    auto scores = open_scores();
    // Keys that are no longer in the table are passed over, so a list that is partly out of date
    // does no harm.
    for (const std::string& key : undone)
        if (find_score_row(scores_rs, key)) scores_rs.remove();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const round_match& e = rows[i];
        const int match = static_cast<int>(i) + 1;
        const std::string key = se_match_key(eventnum, r, match, e.player1, e.player2);
        const std::optional<score_row> stored = find_score_row(scores_rs, key);
        // A stored result the director did not type on stays exactly as stored.
        if (stored && !e.typed_on) continue;
        // One row per match: a row of this match saved under other players goes.
        const std::string match_prefix = se_event_prefix(eventnum) + std::to_string(r) + key_00h(match);
        scores_rs.seek(">=", match_prefix);
        // Keys are read in order from the prefix on, so the first one that does not begin with it
        // ends the scan. The prefix only bounds the search: a row is removed only if its own
        // event, round and match numbers agree as well, and the row under the current key is
        // spared.
        while (!scores_rs.no_match() && !scores_rs.eof()) {
            const score_outcome o = read_score_outcome(scores_rs);
            if (!starts_with(text::upper(o.recordid), match_prefix)) break;
            if (o.recordid != key && o.round == r && o.groupnum == match && o.eventnum == eventnum)
                scores_rs.remove();
            scores_rs.move_next();
        }
        score_row row;
        // Starts from the stored row so that fields not set below keep their values when a result
        // is saved again.
        if (stored) row = *stored;
        row.recordid = key;
        row.eventnum = eventnum;
        row.numgames = best_of;
        row.typegames = points_per_game;
        row.groupnum = match;
        row.player1 = e.player1;
        row.player2 = e.player2;
        row.typematch = "S";
        row.round = r;
        // Every game as the row shows it: the check has refused a game the count cannot
        // hold, so a game past it is one the director emptied.
        row.games = all_games(e.cells);
        const auto states = typed_states(e, best_of);
        // Both states are emptied while nothing decides the match, so a result whose games were
        // cleared does not keep its old winner.
        row.matchstatep1 = states ? states->side1 : std::string();
        row.matchstatep2 = states ? states->side2 : std::string();
        store_result(scores_rs, row);
    }
}

bool event_has_elimination_results(int eventnum)
{
    auto scores = open_scores();
    scores_rs.seek(">=", se_event_prefix(eventnum));
    // Looks only at the row the seek lands on. That may belong to a later event, so its event
    // number is compared.
    return !scores_rs.no_match() && !scores_rs.eof() && read_score_outcome(scores_rs).eventnum == eventnum;
}

void delete_elimination_results(int eventnum)
{
    const std::string prefix = se_event_prefix(eventnum);
    auto scores = open_scores();
    scores_rs.seek(">=", prefix);
    if (scores_rs.no_match()) return;
    while (!scores_rs.eof()) {
        const score_outcome o = read_score_outcome(scores_rs);
        if (!starts_with(text::upper(o.recordid), prefix)) break;
        // The prefix ends the loop, but the event number decides the deletion, so a row of another
        // event that shares the prefix stays.
        if (o.eventnum == eventnum) scores_rs.remove();
        scores_rs.move_next();
    }
}
