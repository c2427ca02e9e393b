#pragma once
// The match slips of an elimination round: one page, one print job, for every match of
// the round shown (or one match) whose sides are both players or still open.
#include <string>
#include <utility>
#include <vector>

struct slip_round {
    int eventnum = 0;
    int draw_size = 0;
    int round = 1;
    // The two places of each match of the round, as the grid shows them, top match first.
    std::vector<std::pair<std::string, std::string>> matches;
    int print_row = 0;  // 0: every match; else that match alone
};

// The round label of a slip by the rounds left after it ("THIS IS A SEMI FINAL MATCH").
std::string slip_round_label(int rounds_left);

// Prints the slips and ends with "Matchcard(s) printed."; a round beyond the last shows
// "Maximum Rounds = " and R, an event missing from the event table its message, and
// nothing is printed then.
void print_match_slips(const slip_round& request);

// Header facts of a printed sheet: the tournament's name and the date and time of
// printing, as "mm-dd-yy" and "hh:mm".
struct sheet_stamp {
    std::string tournament, date, time;
};
sheet_stamp sheet_stamp_now();
