#pragma once
// Where a number still stands in the draws and results of an event: the places of its
// round-robin groups (RRGroups), the lines of its elimination draw (SEevent<NN>.idx) and
// the sides of the matches played (Scores).
//
// A removal that would leave a draw or a result without its player, pair or team asks
// first from what these say (which numbers they still hold is held_numbers.h). Reading
// never guesses: a table or draw file that cannot be read
// throws (store::error or files::error naming it), so an unreadable draw is never taken
// for no draw.
#include <set>
#include <string>
#include <vector>

// The numbers that stand for one entrant of an event.
struct entrant_numbers {
    // The player number: a person, or the combined player of a pair or team (0: none).
    // Individual groups, elimination draws and elimination results hold it.
    long player = 0;
    // A team of a team event (its teams row's recordnum, 0 for none): the groups of a
    // team event hold team numbers, never player numbers.
    long team = 0;
    // The team's members, who play its ties: the results of the team's groups that name
    // one of them as a side are the team's (an empty place, 0, names no one).
    std::vector<long> members;
};

// Where an entrant stands in one event.
struct draw_presence {
    int eventnum = 0;
    std::vector<int> groups;        // the groups whose places hold it, ascending, each once
    bool elimination_draw = false;  // a line of the elimination draw file holds it
    // The matches played naming it as a side (is_match_played: a bye's default or a match
    // stored undecided is none), and their keys: a match of two entrants counts once for both.
    long matches_played = 0;
    std::set<std::string> played_keys;
    bool drawn() const { return !groups.empty() || elimination_draw; }
    bool any() const { return drawn() || matches_played > 0; }
};

// Where `who` stands in event `eventnum`. A team event (tem 1) matches group places by
// the team number alone and its tie results by the members within the team's groups;
// any other event matches places, draw lines and result sides by the player number.
// Opens and closes Events, RRGroups and Scores, and reads the draw file when there is one.
draw_presence find_draw_presence(int eventnum, const entrant_numbers& who);

// The numbers of a draw file's lines (a bye is a negative number); each line a whole
// number, blanks around it allowed, and empty lines ignored. Throws files::error naming
// `path` and the line when a line is anything else.
std::vector<long> draw_file_numbers(const std::vector<std::string>& lines, const std::string& path);
