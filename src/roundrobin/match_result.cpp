/*
 * Holds the rules that turn a match's games into a result, and the refusals that name games a
 * match cannot have. A value above 0 is a game for side 1, any other for side 2, and an unset game
 * counts for neither. Both refusals and the trimming build on deciding_game; decide_match counts
 * for itself and lets a retirement or default override. A refusal is returned as text, empty when
 * there is no objection. Game numbers start at 1 and array indexes at 0, so a deciding game's
 * number is also the index of the game after it.
 */
#include "roundrobin/match_result.h"

#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

std::string key_00h(long n) { return text::format_number(static_cast<double>(n), "00#"); }

std::string key_00000h(long n) { return text::format_number(static_cast<double>(n), "00000#"); }

// Event 3, group 2, players 15 and 27 give "003R1002000015000027". Swapping the players gives
// another key, so callers must keep to one order.
std::string rr_match_key(int eventnum, int groupnum, long player1, long player2)
{
    return key_00h(eventnum) + "R1" + key_00h(groupnum) + key_00000h(player1) + key_00000h(player2);
}

std::string se_match_key(int eventnum, int round, int match, long player1, long player2)
{
    return key_00h(eventnum) + "S" + std::to_string(round) + key_00h(match) + key_00000h(player1) +
           key_00000h(player2);
}

// The letter also closes the event number: "100R" does not cover the rows of event 1001, which
// start with "1001".
std::string rr_event_prefix(int eventnum) { return key_00h(eventnum) + "R"; }

std::string se_event_prefix(int eventnum) { return key_00h(eventnum) + "S"; }

std::optional<long long> game_cell_value(std::string_view cell)
{
    if (cell.empty() || cell == " ") return std::nullopt;
    const double v = text::val(cell);
    // Values too large for the cast, and a NaN, become one of the two extremes, since converting
    // such a double to an integer is undefined. Neither extreme passes game_fits.
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
    if (v > 1e15) return std::numeric_limits<long long>::max();
    if (v < -1e15) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);  // a game is a whole number: any decimals are dropped
}

bool game_fits(long long v) { return v >= -32768 && v <= 32767; }

std::string game_cell_text(int v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

namespace {

struct game_counts {
    int side1 = 0;
    int side2 = 0;
};

game_counts count_games(const match_games& games, int last)
{
    game_counts c;
    for (int g = 0; g < last && g < max_games; ++g) {
        if (!games[g]) continue;
        (side1_won_game(*games[g]) ? c.side1 : c.side2) += 1;
    }
    return c;
}

}  // namespace

// In a best of 3, the games 5, -7, 0 count 1 to 2 and give "L" and "W". The later assignments
// replace the earlier ones: ret 1 together with def 2 ends as "W" and "D".
std::optional<match_states> decide_match(const match_games& games, int best_of, int ret, int def)
{
    std::optional<match_states> s;
    const game_counts c = count_games(games, best_of);
    const int need = games_needed(best_of);
    if (c.side1 >= need || c.side2 >= need)
        s = c.side1 > c.side2 ? match_states{"W", "L"} : match_states{"L", "W"};
    if (ret == 1) s = match_states{"R", "W"};
    if (ret == 2) s = match_states{"W", "R"};
    if (def == 1) s = match_states{"D", "W"};
    if (def == 2) s = match_states{"W", "D"};
    return s;
}

int stored_winner_side(const match_states& stored)
{
    if (stored.side1 == "W") return 1;
    if (stored.side2 == "W") return 2;
    return 0;
}

// Runs over all the games and uses best_of just for the number of wins needed. A caller that wants
// the games within the count alone must pass a copy cut to it, as games_past_count does.
int deciding_game(const match_games& games, int best_of)
{
    const int need = games_needed(best_of);
    game_counts c;
    for (int g = 0; g < max_games; ++g) {
        if (!games[g]) continue;
        (side1_won_game(*games[g]) ? c.side1 : c.side2) += 1;
        if (c.side1 >= need || c.side2 >= need) return g + 1;
    }
    return 0;
}

void trim_after_deciding(match_games& games, int best_of)
{
    const int last = deciding_game(games, best_of);
    if (last == 0) return;
    // With game 2 deciding, the emptying starts at index 2, which is game 3.
    for (int g = last; g < max_games; ++g) games[g].reset();
}

namespace {

// Takes a 0-based index, and the game there must be set, as its value is read without a test.
std::string game_named(const match_games& games, int g)
{
    return "game " + std::to_string(g + 1) + " (" + std::to_string(*games[g]) + ")";
}

}  // namespace

// Finds the last typed game and the first gap before it, then reports whichever slip comes first
// in play. Empty games after the last typed one are no gap, so an unfinished match passes.
std::string games_order_refusal(std::string_view match, const match_games& typed, int best_of)
{
    const int deciding = deciding_game(typed, best_of);
    int last_typed = -1;
    for (int g = 0; g < max_games; ++g)
        if (typed[g]) last_typed = g;
    int first_gap = -1;
    for (int g = 0; g < last_typed && first_gap < 0; ++g)
        if (!typed[g]) first_gap = g;
    // In the order of play: an empty game before the deciding one (or in a match not
    // decided) comes first; after the deciding one, the games typed after it.
    if (first_gap >= 0 && (deciding == 0 || first_gap < deciding)) {
        std::vector<std::string> gaps, after;
        // From the first gap on, empty and typed games are sorted into two lists: with games 1, 3
        // and 5 typed and nothing decided, games 2 and 4 are named as empty and games 3 and 5 as
        // typed after them.
        for (int g = first_gap; g <= last_typed; ++g) {
            if (typed[g])
                after.push_back(game_named(typed, g));
            else
                gaps.push_back("game " + std::to_string(g + 1));
        }
        return std::string(match) + " has " + text::listed(gaps) + " empty, but " + text::listed(after) +
               (after.size() == 1 ? " is" : " are") + " typed after " + (gaps.size() == 1 ? "it" : "them") +
               ".  Games are played in order: type them from game 1 on.  Nothing was saved.";
    }
    if (deciding == 0) return {};
    std::vector<std::string> after;
    for (int g = deciding; g < max_games; ++g)
        if (typed[g]) after.push_back(game_named(typed, g));
    if (after.empty()) return {};
    return std::string(match) + " is decided in game " + std::to_string(deciding) + ", but " + text::listed(after) +
           (after.size() == 1 ? " is typed after it.  Empty it" : " are typed after it.  Empty them") +
           " or correct the games before.  Nothing was saved.";
}

// In a best of 3, the games 5, -4, 6, 8 are decided in game 3, so game 4 is returned; with 5, 6,
// empty, -3 game 2 decides, and again game 4 is returned.
std::vector<int> games_past_count(const match_games& games, int best_of)
{
    // Cut to the count first, so that a game past it cannot become the deciding one.
    match_games inside;
    for (int g = 0; g < best_of && g < max_games; ++g) inside[g] = games[g];
    const int deciding = deciding_game(inside, best_of);
    // Undecided within the count, the match may fill it, so the search starts right after it. The
    // max keeps a negative count from becoming a negative index.
    const int last = deciding > 0 ? deciding : std::max(best_of, 0);
    std::vector<int> out;
    for (int g = last; g < max_games; ++g)
        if (games[g]) out.push_back(g + 1);
    return out;
}

namespace {

// "Match 3 (round 1) holds game 4 (5), which the best of 3 the event plays now cannot hold
// (the match is decided in game 2)"; empty for a match that fits its count.
std::string past_count_sentence(std::string_view match, const match_games& games, int best_of)
{
    const std::vector<int> past = games_past_count(games, best_of);
    if (past.empty()) return {};
    std::vector<std::string> named;
    // games_past_count gives game numbers, while game_named wants an index.
    for (int g : past) named.push_back(game_named(games, g - 1));
    match_games inside;
    for (int g = 0; g < best_of && g < max_games; ++g) inside[g] = games[g];
    const int deciding = deciding_game(inside, best_of);
    return std::string(match) + " holds " + text::listed(named) + ", which the best of " + std::to_string(best_of) +
           " the event plays now cannot hold" +
           (deciding > 0 ? " (the match is decided in game " + std::to_string(deciding) + ")" : std::string());
}

}  // namespace

std::string games_past_count_refusal(std::string_view match, const match_games& games, int best_of)
{
    return games_past_count_refusal(std::vector<named_match_games>{{std::string(match), games}}, best_of);
}

// A single faulty match gets a one-sentence message, where `games` chooses between "it" and
// "them"; several get a line each and a shared instruction. Matches that fit add nothing.
std::string games_past_count_refusal(const std::vector<named_match_games>& matches, int best_of)
{
    std::vector<std::string> sentences;
    std::size_t games = 0;
    for (const named_match_games& m : matches)
        if (std::string said = past_count_sentence(m.match, m.games, best_of); !said.empty()) {
            sentences.push_back(std::move(said));
            games += games_past_count(m.games, best_of).size();
        }
    if (sentences.empty()) return {};
    const std::string count = "best of " + std::to_string(best_of);
    if (sentences.size() == 1)
        return sentences.front() + ".  Empty " + (games == 1 ? "it" : "them") + " or correct the match to " + count +
               ".  Nothing was saved.";
    std::string all;
    for (const std::string& said : sentences) all += said + ".\n";
    return all + "Empty those games or correct each of these matches to " + count + ".  Nothing was saved.";
}

void show_stored_states(const match_states& stored, std::string& ret, std::string& def)
{
    // The other cell is emptied because decide_match lets a default override a retirement: a
    // leftover Def would win over the Ret shown here when the row is saved.
    const auto show = [&](std::string& cell, std::string& other, const char* side) {
        cell = side;
        other.clear();
    };
    if (stored.side1 == "R") show(ret, def, "1");
    if (stored.side2 == "R") show(ret, def, "2");
    if (stored.side1 == "D") show(def, ret, "1");
    if (stored.side2 == "D") show(def, ret, "2");
}
