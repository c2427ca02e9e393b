#pragma once
// Where each seed stands in an elimination bracket, and how the rounds of a draw are
// counted and numbered. The one bracket rule of the program: the elimination screen, the
// bracket view, the group seedings bracket and the time schedule all lay a first round
// out by it.
#include <vector>

// The largest draw the program makes and shows.
inline constexpr int max_draw_size = 1024;

// Whether n is a power of two from 2 up.
bool is_draw_size(long n);

// The seed standing at each bracket position of a draw of n places (a power of two, 2 or
// more): element p - 1 is the seed at position p. Match m of the first round is played
// between positions 2m - 1 and 2m. Starting from (1, 2), each doubling from length L to
// M = 2L puts seed s of old position j and its partner M + 1 - s at new positions 2j - 1
// and 2j, s first when j is odd and the partner first when j is even.
std::vector<int> bracket_order(int n);

// The rounds of a draw of n places: log2 n (8 gives 3, 1024 gives 10).
int round_count(int n);
// The matches of round r (from 1): n / 2^r.
int matches_in_round(int n, int r);
// The matches of the rounds before round r; round r's matches are numbered on from it.
int matches_before_round(int n, int r);

// Where the winner of match g (from 1) of a round goes in the next round: the row
// (g + 1) / 2, as player 1 when g is odd and as player 2 when it is even.
struct next_place {
    int row = 0;
    int side = 0;  // 1 or 2
    bool operator==(const next_place&) const = default;
};
next_place feeds_into(int match);
