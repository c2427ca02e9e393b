#pragma once
// The two sheets of a round-robin group: the match sheet the umpire fills in (the group's
// places, its order of play and a score block for every match) and the results sheet
// (each decided match in its cells, every place's won-lost record and a line for every
// pair). Both print in inches on a surface handed in, so the screen decides whether the
// job goes to paper and tests read the recording.
#include "platform/print/surface.h"
#include "roundrobin/standings.h"

#include <optional>
#include <string>
#include <vector>

// What both sheets print above and beside the group.
struct group_sheet_info {
    std::string tournament_name;  // printed trimmed
    std::string event_name;       // printed without trailing blanks
    std::string event_code;       // "05"
    int groupnum = 0;
    std::string date;  // "mm-dd-yy"
    std::string time;  // "hh:mm"
    int group_size = 0;  // the event's largest group: rows of the sheet and its table
    int best_of = 5;     // Events.emg
    // The group grid's text of each place, place 1 first (empty for none).
    std::vector<std::string> place_texts;
};

// The match sheet of one group.
void print_match_sheet(print::surface& s, const group_sheet_info& info);
// Its first page up to the order of play: title, header, the group's cross table with
// each place's text, and the rounds (the team draw sheet is this and nothing more).
void print_match_sheet_front(print::surface& s, const group_sheet_info& info);

// One pair of the results sheet, from player 1's side (the earlier letter).
struct sheet_pair_result {
    std::string letter1, letter2;  // "W", "L" or empty
    std::string count1, count2;    // "3-1" or empty
    std::string game_list;         // "(W)  5,-7, 9, 8", "W Default", " 5,-7" or empty
};
// The pair's line on the results sheet and its two cells, from its stored row (nothing
// stored: all empty). Games after the deciding one are neither counted nor listed; a
// retirement is counted as the cross table counts it, and its list ends " ret.".
sheet_pair_result results_sheet_pair(const std::optional<stored_result>& row, int best_of);

// A place's matches won and lost, as the results sheet's record line prints them.
struct won_lost {
    int won = 0;
    int lost = 0;
    bool operator==(const won_lost&) const = default;
};
// Each place's record from the pairs in sheet order: a "W" or "L" of the first side
// counts a match won and a match lost.
std::vector<won_lost> tally_results(const std::vector<sheet_pair_result>& pairs, int n);

// The results sheet of one group. pairs holds the stored row of every pair in sheet order
// (A-B, A-C, ..., B-C, ...), n(n-1)/2 of them for the group size n. The sheet has one
// page whatever the group's size.
void print_group_results(print::surface& s, const group_sheet_info& info,
                         const std::vector<std::optional<stored_result>>& pairs);
// The same sheet from what each pair shows (sheet order) and each place's record (place
// A first); the team groups print their ties' singles this way.
void print_group_results(print::surface& s, const group_sheet_info& info,
                         const std::vector<sheet_pair_result>& pairs, const std::vector<won_lost>& records);
