#include "roundrobin/standings.h"

#include "roundrobin/order_of_play.h"

#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

pair_result cross_pair_result(const std::optional<stored_result>& row, int best_of)
{
    pair_result r;
    if (!row) return r;
    const int need = games_needed(best_of);
    const auto has = [](const std::string& s, char c) { return s.find(c) != std::string::npos; };
    int code = 0;
    if (has(row->states.side1, 'R')) code = 1;
    if (has(row->states.side2, 'R')) code = 2;
    if (has(row->states.side1, 'D')) code = 3;
    if (has(row->states.side2, 'D')) code = 4;
    if (code <= 2) {
        for (int g = 0; g < best_of && g < max_games; ++g) {
            if (!row->games[g] || r.games1 >= need || r.games2 >= need) continue;
            (side1_won_game(*row->games[g]) ? r.games1 : r.games2) += 1;
        }
        int winner = 0;
        if (r.games1 >= need || r.games2 >= need) winner = r.games1 > r.games2 ? 1 : 2;
        // A stored, decided match keeps its winner when the count has changed since it was
        // saved: a raised count leaves its games short of a decision, a lowered one may
        // count them for the other side. Its cells then count every game it holds.
        if (const int stored = stored_winner_side(row->states); code == 0 && stored != 0 && stored != winner) {
            winner = stored;
            r.games1 = r.games2 = 0;
            for (const auto& game : row->games)
                if (game) (side1_won_game(*game) ? r.games1 : r.games2) += 1;
        }
        if (winner != 0) {
            r.prefix1 = winner == 1 ? "W " : "L ";
            r.prefix2 = winner == 1 ? "L " : "W ";
        }
    }
    if (code == 2) r = {"W ", "L ", need, r.games2};
    if (code == 1) r = {"L ", "W ", r.games1, need};
    if (code == 4) r = {"W ", "L ", need, 0};
    if (code == 3) r = {"L ", "W ", 0, need};
    return r;
}

std::string pair_result_text(const std::string& prefix, int own, int other)
{
    const auto last_digit = [](int n) { return std::string(1, static_cast<char>('0' + std::abs(n) % 10)); };
    return prefix + "(" + last_digit(own) + "-" + last_digit(other) + ")";
}

unsigned pair_result_colour(int own, int other, bool decided, bool above_diagonal)
{
    if (above_diagonal && !decided) return cross_white;
    if (own > other) return cross_yellow;
    if (own < other) return cross_bye;
    return cross_white;
}

std::vector<double> group_match_points(int n, const std::vector<std::vector<std::optional<stored_result>>>& results)
{
    std::vector<double> points(n, 0.0);
    const auto award = [](const std::string& state) { return state == "W" ? 2.0 : state == "L" ? 1.0 : 0.0; };
    for (int a = 0; a < n && a < static_cast<int>(results.size()); ++a)
        for (int b = a + 1; b < n && b < static_cast<int>(results[a].size()); ++b) {
            const auto& row = results[a][b];
            if (!row) continue;
            points[a] += award(row->states.side1);
            points[b] += award(row->states.side2);
        }
    return points;
}

namespace {

// A tie-break ratio: a zero divisor ranks above every finite ratio (n/0 is infinite);
// 0/0, a pair of places with nothing counted between them, is even (1).
double tie_ratio(double num, double den)
{
    if (den != 0) return num / den;
    return num == 0 ? 1.0 : std::numeric_limits<double>::infinity();
}

const std::string& cell(const ranking_input& in, int r, int c)
{
    static const std::string none;
    if (r < 0 || r >= static_cast<int>(in.cells.size())) return none;
    if (c < 0 || c >= static_cast<int>(in.cells[r].size())) return none;
    return in.cells[r][c];
}

// The games credited in a pair cell "W (3-1)": its first and last character between the
// brackets, each as a number.
std::pair<int, int> cell_games(const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos) return {0, 0};
    const auto close = text.find(')', open);
    const std::string inside = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (inside.empty()) return {0, 0};
    return {static_cast<int>(text::val(inside.substr(0, 1))), static_cast<int>(text::val(inside.substr(inside.size() - 1)))};
}

// The winner of a pair from the first place's cell: +1 the first, -1 the second, 0 when
// the cell shows no decision.
int head_to_head(const ranking_input& in, int first, int second)
{
    const std::string& head = cell(in, first, second);
    if (head.find('W') != std::string::npos) return 1;
    if (head.find('L') != std::string::npos) return -1;
    return 0;
}

// How a place of a tied set of three or more stands: its games ratio and its points ratio
// over the matches among the set. The bonus it earns is games / 10 + points / 100.
struct tie_standing {
    double games = 1, points = 1;
    // Order within the set: a games ratio over a zero divisor above every finite one,
    // then the bonus (which is infinite when only the points ratio had no divisor).
    std::pair<bool, double> order() const
    {
        if (std::isinf(games)) return {true, points};
        return {false, games / 10 + points / 100};
    }
};

bool level(const std::pair<bool, double>& a, const std::pair<bool, double>& b)
{
    if (a.first != b.first) return false;
    if (a.second == b.second) return true;  // infinities included
    if (std::isinf(a.second) || std::isinf(b.second)) return false;
    return std::abs(a.second - b.second) <= 1e-9 * std::max(1.0, std::abs(a.second));
}

// The bonus as the Points column shows it. It stays below the next match point, so the
// column reads in the order of the places: up to 0.9 it is the bonus itself; past it, it
// is drawn in towards 0.999 (an infinite bonus shows as 0.999).
double shown_bonus(double bonus)
{
    constexpr double knee = 0.9, room = 0.099;
    if (bonus <= knee) return bonus;
    if (std::isinf(bonus)) return knee + room;
    const double over = bonus - knee;
    return knee + room * over / (1 + over);
}

std::vector<tie_standing> tie_standings(const ranking_input& in, const std::vector<int>& tied)
{
    const std::size_t m = tied.size();
    std::vector<double> won(m, 0), lost(m, 0), pts_for(m, 0), pts_against(m, 0);
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = a + 1; b < m; ++b) {
            const int i = tied[a], j = tied[b];
            const auto [gi, gj] = cell_games(cell(in, i, j));
            won[a] += gi;
            lost[a] += gj;
            won[b] += gj;
            lost[b] += gi;
            const std::string label{place_letter(i + 1), '-', place_letter(j + 1)};
            const auto entry = std::find_if(in.entry_games.begin(), in.entry_games.end(),
                                            [&](const entry_pair_games& e) { return e.label == label; });
            if (entry == in.entry_games.end()) continue;
            for (int g = 0; g < in.best_of && g < static_cast<int>(entry->games.size()); ++g) {
                if (entry->games[g].empty()) continue;
                const auto [pi, pj] = game_points(text::val(entry->games[g]), in.tyg);
                pts_for[a] += pi;
                pts_against[b] += pi;
                pts_for[b] += pj;
                pts_against[a] += pj;
            }
        }
    std::vector<tie_standing> out(m);
    for (std::size_t a = 0; a < m; ++a) out[a] = {tie_ratio(won[a], lost[a]), tie_ratio(pts_for[a], pts_against[a])};
    return out;
}

}  // namespace

std::pair<int, int> game_points(double v, int tyg)
{
    const double a = std::fabs(v);
    const int loser = a > 1e6 ? 1000000 : static_cast<int>(a);
    const int winner = loser > tyg - 2 ? loser + 2 : tyg;
    return v > 0 ? std::pair{winner, loser} : std::pair{loser, winner};
}

std::optional<group_ranking> rank_group_places(const ranking_input& in)
{
    const int n = static_cast<int>(in.match_points.size());
    const std::vector<double>& base = in.match_points;
    double sum = 0;
    for (double p : base) sum += p;
    if (sum == 0) return std::nullopt;

    bool gate_open = true;
    for (const auto& row : in.cells)
        for (const auto& c : row)
            if (c == "(0-0)") gate_open = false;

    // Each set of places with equal match points is ordered among its own places only:
    // rank_within[p] counts up from the bottom of p's set (equal ranks fall to position).
    std::vector<double> points = base;
    std::vector<int> rank_within(n, 0);
    std::vector<bool> done(n, false);
    for (int p = 0; gate_open && p < n; ++p) {
        if (done[p] || base[p] <= 0) continue;
        std::vector<int> tied{p};
        for (int q = p + 1; q < n; ++q)
            if (base[q] == base[p]) tied.push_back(q);
        for (int t : tied) done[t] = true;
        if (tied.size() < 2) continue;

        if (tied.size() == 2) {
            const int w = head_to_head(in, tied[0], tied[1]);
            if (w == 0) continue;  // undecided: the pair falls to position
            const int winner = w > 0 ? tied[0] : tied[1];
            points[winner] += 0.5;
            rank_within[winner] = 1;
            continue;
        }

        const auto standings = tie_standings(in, tied);
        std::vector<std::size_t> order(tied.size());
        for (std::size_t a = 0; a < order.size(); ++a) order[a] = a;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const auto oa = standings[a].order(), ob = standings[b].order();
            return !level(oa, ob) && oa < ob;
        });
        // Rank from the bottom; places left level share a rank, and two left level are
        // parted by their own match. The winner of such a match shows the half point a
        // plain tie of two gives; the places ranked above it in the set show it too, so
        // the column keeps reading in the order of the places.
        std::vector<int> half_point_ranks;
        int rank = 0;
        for (std::size_t k = 0; k < order.size();) {
            std::size_t e = k + 1;
            while (e < order.size() && level(standings[order[k]].order(), standings[order[e]].order())) ++e;
            if (e - k == 2) {
                const int x = tied[order[k]], y = tied[order[k + 1]];
                const int first = std::min(x, y), second = std::max(x, y);
                const int w = head_to_head(in, first, second);
                rank_within[w > 0 ? second : first] = rank;
                rank_within[w > 0 ? first : second] = w == 0 ? rank : rank + 1;
                if (w != 0) half_point_ranks.push_back(rank + 1);
            } else {
                for (std::size_t t = k; t < e; ++t) rank_within[tied[order[t]]] = rank;
            }
            rank += static_cast<int>(e - k) + 1;
            k = e;
        }
        for (std::size_t a = 0; a < tied.size(); ++a) {
            const auto& s = standings[a];
            const double bonus = std::isinf(s.games) ? std::numeric_limits<double>::infinity()
                                                     : s.games / 10 + s.points / 100;
            const auto halves = std::count_if(half_point_ranks.begin(), half_point_ranks.end(),
                                              [&](int r) { return rank_within[tied[a]] >= r; });
            points[tied[a]] += shown_bonus(bonus + 0.5 * static_cast<double>(halves));
        }
    }

    // Places: match points first, then the rank within the tie, then the higher position.
    std::vector<int> by_place(n);
    for (int p = 0; p < n; ++p) by_place[p] = p;
    std::sort(by_place.begin(), by_place.end(), [&](int a, int b) {
        if (base[a] != base[b]) return base[a] > base[b];
        if (rank_within[a] != rank_within[b]) return rank_within[a] > rank_within[b];
        return a > b;
    });
    group_ranking out{points, std::vector<int>(n, 0)};
    for (int k = 0; k < n; ++k) out.places[by_place[k]] = k + 1;
    return out;
}

std::string points_text(double points) { return text::format_number(points, "0.000##"); }

std::string ranking_key(double points, int position)
{
    return text::format_number(std::floor(points * 1000000.0), "000000000#") +
           text::format_number(position, "000#");
}
