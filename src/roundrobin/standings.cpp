#include "roundrobin/standings.h"

#include "roundrobin/order_of_play.h"

#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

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
        if (r.games1 >= need || r.games2 >= need) {
            const bool first = r.games1 > r.games2;
            r.prefix1 = first ? "W " : "L ";
            r.prefix2 = first ? "L " : "W ";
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

// A ratio that stays finite: a zero divisor counts as a hundredth (n/0 is 100 n), and
// 0/0 is 1.
double finite_ratio(double num, double den)
{
    if (den != 0) return num / den;
    return num == 0 ? 1.0 : num * 100.0;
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

// The points each side scored in a game, from its signed loser's points: the loser has
// |v|, the winner tyg, or |v| + 2 once the loser passed tyg - 2 (deuce).
std::pair<int, int> game_points(long long v, int tyg)
{
    const int loser = static_cast<int>(std::llabs(v));
    const int winner = loser > tyg - 2 ? loser + 2 : tyg;
    return v > 0 ? std::pair{winner, loser} : std::pair{loser, winner};
}

}  // namespace

std::optional<group_ranking> rank_group_places(const ranking_input& in)
{
    const int n = static_cast<int>(in.match_points.size());
    std::vector<double> mp = in.match_points;
    double sum = 0;
    for (double p : mp) sum += p;
    if (sum == 0) return std::nullopt;

    bool gate_open = true;
    for (const auto& row : in.cells)
        for (const auto& c : row)
            if (c == "(0-0)") gate_open = false;

    std::vector<double> won(n, 0), lost(n, 0), pts_for(n, 0), pts_against(n, 0);
    std::set<double> treated;
    // A tie the pass left equal is not taken up again: its value counts as treated.
    const auto mark_left_equal = [&](const std::vector<int>& tied) {
        for (std::size_t a = 0; a < tied.size(); ++a)
            for (std::size_t b = a + 1; b < tied.size(); ++b)
                if (mp[tied[a]] == mp[tied[b]]) treated.insert(mp[tied[a]]);
    };
    for (int pass = 0; gate_open && pass < 1000; ++pass) {
        // The first value above 0 that a later position shares and no pass has treated.
        std::vector<int> tied;
        for (int p = 0; p < n && tied.empty(); ++p) {
            if (mp[p] <= 0 || treated.count(mp[p])) continue;
            for (int q = p + 1; q < n; ++q)
                if (mp[q] == mp[p]) tied.push_back(q);
            if (!tied.empty()) tied.insert(tied.begin(), p);
        }
        if (tied.empty()) break;
        treated.insert(mp[tied.front()]);

        if (tied.size() == 2) {
            const std::string& head = cell(in, tied[0], tied[1]);
            if (head.find('W') != std::string::npos) mp[tied[0]] += 0.5;
            else if (head.find('L') != std::string::npos) mp[tied[1]] += 0.5;
            mark_left_equal(tied);
            continue;
        }
        for (std::size_t a = 0; a < tied.size(); ++a) {
            const int i = tied[a];
            for (std::size_t b = a + 1; b < tied.size(); ++b) {
                const int j = tied[b];
                const auto [gi, gj] = cell_games(cell(in, i, j));
                won[i] += gi;
                lost[i] += gj;
                won[j] += gj;
                lost[j] += gi;
                std::string label;
                label += place_letter(i + 1);
                label += '-';
                label += place_letter(j + 1);
                const auto entry = std::find_if(in.entry_games.begin(), in.entry_games.end(),
                                                [&](const entry_pair_games& e) { return e.label == label; });
                if (entry == in.entry_games.end()) continue;
                for (int g = 0; g < in.best_of && g < static_cast<int>(entry->games.size()); ++g) {
                    if (entry->games[g].empty()) continue;
                    const auto [pi, pj] = game_points(static_cast<long long>(text::val(entry->games[g])), in.tyg);
                    pts_for[i] += pi;
                    pts_against[j] += pi;
                    pts_for[j] += pj;
                    pts_against[i] += pj;
                }
            }
            mp[i] += finite_ratio(won[i], lost[i]) / 10 + finite_ratio(pts_for[i], pts_against[i]) / 100;
        }
        mark_left_equal(tied);
    }

    std::vector<std::pair<std::string, int>> keys;
    for (int p = 0; p < n; ++p) keys.emplace_back(ranking_key(mp[p], p), p);
    std::sort(keys.begin(), keys.end());
    group_ranking out{mp, std::vector<int>(n, 0)};
    for (int k = 0; k < n; ++k) out.places[keys[k].second] = n - k;
    return out;
}

std::string points_text(double points) { return text::format_number(points, "0.000##"); }

std::string ranking_key(double points, int position)
{
    return text::format_number(std::floor(points * 1000000.0), "000000000#") +
           text::format_number(position, "000#");
}
