#pragma once
// The standings of a round-robin group: how each pair's stored result reads in the cross
// table, the match points of each place, the tie-break between places with equal points,
// and the places that follow. Plain values in, plain values out: the score screen reads
// its grids into these and writes the answers back.
#include "roundrobin/match_result.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int max_group_size = 10;

// Cell colours of the cross table (&HBBGGRR).
inline constexpr unsigned cross_green = 0x00FF00;     // a place's name
inline constexpr unsigned cross_bye = 0x8080FF;       // a bye's name; fewer games
inline constexpr unsigned cross_diagonal = 0x000040;  // a place against itself
inline constexpr unsigned cross_yellow = 0x00FFFF;    // more games; below the diagonal at first
inline constexpr unsigned cross_white = 0xFFFFFF;     // equal games; undecided

// A stored Scores row as the standings read it.
struct stored_result {
    match_states states;  // empty texts for Null
    match_games games;
};

// One pair of places as the cross table shows it, from each side.
struct pair_result {
    std::string prefix1, prefix2;  // "W ", "L " or empty (undecided)
    int games1 = 0, games2 = 0;
    bool decided() const { return !prefix1.empty() || !prefix2.empty(); }
};

// The pair's result from its stored row (nothing stored: undecided, 0-0). Games count
// up to best_of while both sides are below games_needed; a retirement gives the other
// side the match and games_needed games; a default gives the other side the match with
// games_needed games to none. A match stored decided keeps the winner its states name
// (stored_winner_side) when its games under best_of do not give it him (the count was
// raised or lowered since): every game it holds is counted then.
pair_result cross_pair_result(const std::optional<stored_result>& row, int best_of);

// The cell text from one side: prefix, "(", own games, "-", other's games, ")", each
// count as its last digit: "W (3-1)", "(0-0)".
std::string pair_result_text(const std::string& prefix, int own, int other);
// The cell colour from one side: yellow for more games, light red for fewer, white for
// equal; above the diagonal an undecided pair is white whatever the games.
unsigned pair_result_colour(int own, int other, bool decided, bool above_diagonal);

// The match points of each place (0-based positions, n of them): 2 for each "W", 1 for
// each "L"; a retired, defaulted or undecided side gets nothing. results[a][b], a < b,
// is the stored row of the pair (a as side 1), if any.
std::vector<double> group_match_points(int n, const std::vector<std::vector<std::optional<stored_result>>>& results);

// What the tie-break reads: the cross table's pair cells, cells[r][c] the text of place r
// against place c (0-based), and the typed games of each pair from the match entry grid.
struct entry_pair_games {
    std::string label;               // "A-C"
    std::vector<std::string> games;  // games 1 to 9 as typed
};
struct ranking_input {
    std::vector<double> match_points;  // from group_match_points
    std::vector<std::vector<std::string>> cells;
    std::vector<entry_pair_games> entry_games;
    int best_of = 5;
    int tyg = 11;  // points that win a game
};

struct group_ranking {
    std::vector<double> points;  // after the tie-break
    std::vector<int> places;     // 1 = first
};

// Ranks a group. Nothing when no match is decided by "W" and "L" (the points add up to
// 0): the screen then leaves Points, Place and Adv. as they are. No tie-break runs while
// any pair cell reads "(0-0)". A tie-break orders the places of one set of equal match
// points among themselves and never lifts one past a place with other match points:
// - two places are parted by their match ("W" in the first one's cell gives it 0.5, "L"
//   gives the other 0.5); undecided, they fall to position;
// - three or more by a bonus of their games ratio / 10 plus their points ratio / 100 over
//   their matches among themselves; a games ratio over a zero divisor ranks above every
//   finite one. Two of them left level are parted by their own match, whose winner gets
//   0.5 more (as do the places of the set above it); more than two left level fall to
//   position.
// Places follow the match points, then the tie-break, equal places falling to the higher
// position. The points hold the match points plus the bonus as the Points column shows
// it: in the order of the places, and always below the next match point.
std::optional<group_ranking> rank_group_places(const ranking_input& in);

// The points each side scored in a game, from its signed loser's points v (above 0: side
// 1 won): the loser has |v|, the winner tyg, or |v| + 2 once the loser passed tyg - 2
// (deuce), for 11- and 21-point games alike.
std::pair<int, int> game_points(double v, int tyg);

// The points as the Points column shows them: "0.000##" (5 -> "5.000", 5.1374658 ->
// "5.13747").
std::string points_text(double points);

// The sort key of a place: Int(points x 1000000) as "000000000#" and the position as
// "000#".
std::string ranking_key(double points, int position);
