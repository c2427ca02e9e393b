#pragma once
// The order of play of a round-robin group: for each group size from 2 to 10, the rounds
// in which every pair of places meets once, and for an odd size the place that sits out
// each round. Places are letters: place 1 is "A", place 10 is "J". The same table serves
// the individual and the team match sheets.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr int max_rounds = 9;

struct order_of_play {
    int round_count = 0;                            // 0 for a size outside 2 to 10
    std::array<std::string, max_rounds> round_pairs;  // "A-C,B-D": earlier letter first
    std::array<int, max_rounds> round_bye{};          // the place (1 to n) sitting out, 0 for none
};

// The table for a group size; every round past round_count is empty with bye 0.
order_of_play order_of_play_table(int group_size);

// The letter of a place (1 -> 'A').
inline char place_letter(int place) { return static_cast<char>('@' + place); }

// The pairs of a round's text, each as its two places (1-based): "A-C,B-D" -> (1,3), (2,4).
std::vector<std::pair<int, int>> round_matches(std::string_view round_pairs);

// The line of the order of play printed for round r (1-based):
// "Round 1 - A-C Bye - B" for size 3; no bye part for an even size.
std::string order_of_play_line(const order_of_play& table, int round);
