#include "elimination/rounds.h"

#include "data/open.h"
#include "elimination/bracket.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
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
    return rating_text(p.rating) + " " + text::zero_pad(p.playernum, 6) + " - " +
           text::rtrim(p.fname) + " " + text::rtrim(p.lname);
}

bool starts_with(const std::string& s, const std::string& prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::string rating_text(int rating) { return text::zero_pad(rating < 1 ? 0 : rating, 4); }

std::string draw_cell_text(int seed, long value, const player_row* player)
{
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

place_text read_place(std::string_view cell, int round)
{
    place_text out;
    std::string_view rest = cell;
    if (round < 2 && !cell.empty() && cell[0] == '(') {
        const auto close = cell.find(')');
        if (close == std::string_view::npos) return out;
        out.seed = static_cast<int>(text::val(cell.substr(1, close - 1)));
        rest = cell.substr(std::min(cell.size(), close + 2));
    }
    if (rest.empty()) return out;
    const auto first_line = rest.substr(0, rest.find('\n'));
    out.rating = std::string(first_line.substr(0, 4));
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
            const int seed = order[2 * (m - 1) + side - 1];
            const long v = draw[seed - 1];
            const auto p = v > 0 ? find_player_for_place(players_rs, v) : std::nullopt;
            (side == 1 ? row.player1 : row.player2) = draw_cell_text(seed, v, p ? &*p : nullptr);
            if (!p) row.bye_side = side;
        }
    }
    return rows;
}

later_round build_later_round(int eventnum, int n, int r)
{
    later_round out;
    out.rows.resize(static_cast<std::size_t>(matches_in_round(n, r)));
    auto players = open_players();
    auto scores = open_scores();
    const std::string prefix = se_event_prefix(eventnum) + std::to_string(r - 1);
    scores_rs.seek(">=", prefix);
    if (scores_rs.no_match()) {
        out.no_scores = true;
        return out;
    }
    // The event's elimination rows stand together; the walk ends after them.
    const std::string event_prefix = se_event_prefix(eventnum);
    for (; !scores_rs.eof(); scores_rs.move_next()) {
        const score_outcome row = read_score_outcome(scores_rs);
        if (!starts_with(text::upper(row.recordid), event_prefix)) break;
        if (row.round != r - 1 || row.eventnum != eventnum) continue;
        const next_place to = feeds_into(row.groupnum);
        if (to.row < 1 || to.row > static_cast<int>(out.rows.size())) continue;
        std::string& place = to.side == 1 ? out.rows[to.row - 1].player1 : out.rows[to.row - 1].player2;
        place.clear();
        for (auto [state, num] : {std::pair{row.matchstatep1, row.player1}, std::pair{row.matchstatep2, row.player2}}) {
            if (state != "W") continue;
            if (const auto p = find_player_for_place(players_rs, num)) place = advanced_cell_text(*p);
        }
    }
    return out;
}

void show_saved_result(result_cells& cells, const score_row& row, int best_of)
{
    const int shown = best_of > 7 ? 9 : best_of > 5 ? 7 : best_of > 3 ? 5 : 3;
    for (int g = 0; g < shown; ++g)
        cells.games[g] = row.games[g] ? game_cell_text(*row.games[g]) : std::string();
    if (row.matchstatep1 == "R") cells.ret = "1";
    if (row.matchstatep2 == "R") cells.ret = "2";
    if (row.matchstatep1 == "D") cells.def = "1";
    if (row.matchstatep2 == "D") cells.def = "2";
    const int def = static_cast<int>(text::val(cells.def));
    if (def == 1 || def == 2) {
        for (auto& g : cells.games) g.clear();
        return;
    }
    match_games games;
    for (int g = 0; g < max_games; ++g) {
        const auto v = game_cell_value(cells.games[g]);
        if (v) games[g] = static_cast<int>(*v);
    }
    const int deciding = deciding_game(games, best_of);
    if (deciding > 0)
        for (int g = deciding; g < max_games; ++g) cells.games[g].clear();
}

std::vector<std::optional<score_row>> read_round_results(
    int eventnum, int r, const std::vector<std::pair<long, long>>& players)
{
    std::vector<std::optional<score_row>> out;
    out.reserve(players.size());
    auto scores = open_scores();
    int i = 0;
    for (const auto& [p1, p2] : players)
        out.push_back(find_score_row(scores_rs, se_match_key(eventnum, r, ++i, p1, p2)));
    return out;
}

std::string game_range_message(const std::vector<match_entry>& rows, int best_of)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int g = 0; g < best_of && g < max_games; ++g) {
            const auto v = game_cell_value(rows[i].cells.games[g]);
            if (v && !game_fits(*v))
                return "Game " + std::to_string(g + 1) + " of match " + std::to_string(i + 1) +
                       " holds " + text::trim(rows[i].cells.games[g]) +
                       ", which is not a game score. Nothing was saved.";
        }
    return {};
}

void save_round(int eventnum, int r, int best_of, int points_per_game,
                const std::vector<match_entry>& rows)
{
    const int handled = best_of > 7 ? 9 : best_of > 5 ? 7 : best_of > 3 ? 5 : 3;
    auto scores = open_scores();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const match_entry& e = rows[i];
        const int match = static_cast<int>(i) + 1;
        const std::string key = se_match_key(eventnum, r, match, e.player1, e.player2);
        // One row per match: a row of this match saved under other players goes.
        const std::string match_prefix = se_event_prefix(eventnum) + std::to_string(r) + key_00h(match);
        scores_rs.seek(">=", match_prefix);
        while (!scores_rs.no_match() && !scores_rs.eof()) {
            const score_outcome o = read_score_outcome(scores_rs);
            if (!starts_with(text::upper(o.recordid), match_prefix)) break;
            if (o.recordid != key && o.round == r && o.groupnum == match && o.eventnum == eventnum)
                scores_rs.remove();
            scores_rs.move_next();
        }
        score_row row;
        if (auto stored = find_score_row(scores_rs, key)) row = *stored;
        row.recordid = key;
        row.eventnum = eventnum;
        row.numgames = best_of;
        row.typegames = points_per_game;
        row.groupnum = match;
        row.player1 = e.player1;
        row.player2 = e.player2;
        row.typematch = "S";
        row.round = r;
        match_games typed;
        for (int g = 0; g < handled; ++g) {
            const auto v = game_cell_value(e.cells.games[g]);
            row.games[g] = v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
            typed[g] = row.games[g];
        }
        const auto states = decide_match(typed, best_of, static_cast<int>(text::val(e.cells.ret)),
                                         static_cast<int>(text::val(e.cells.def)));
        row.matchstatep1 = states ? states->side1 : std::string();
        row.matchstatep2 = states ? states->side2 : std::string();
        store_result(scores_rs, row);
    }
}

bool event_has_elimination_results(int eventnum)
{
    auto scores = open_scores();
    scores_rs.seek(">=", se_event_prefix(eventnum));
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
        if (o.eventnum == eventnum) scores_rs.remove();
        scores_rs.move_next();
    }
}
