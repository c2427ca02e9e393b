#pragma once
// What an event holds of its play: the round-robin groups of its draw, its elimination
// draw file and the matches played in its groups and elimination rounds (is_match_played:
// a bye's default or a match stored undecided is none). Counts only, for the questions
// asked before an event's settings change under them.
#include <string>

struct event_play {
    bool group_draw = false;         // the event has a round-robin draw (its header row)
    int groups = 0;                  // the groups that draw counts
    bool elimination_draw = false;   // SEevent<NN>.idx is there
    long group_matches_played = 0;        // in groups and team ties
    long elimination_matches_played = 0;  // in elimination rounds
    int elimination_rounds = 0;           // the rounds those stand in
    // True when the event has a draw or a match played.
    bool any() const;
    bool operator==(const event_play&) const = default;
};

// Reads the event's play; opens and closes the group and score tables. Throws store::error
// naming the file when one cannot be opened.
event_play read_event_play(int eventnum);
