#pragma once
// The saved results of an elimination event as every part of the program reads them: the
// elimination screen's later rounds, the bracket, the slips (through the rounds) and the
// results export. A result stands only while the bracket can hold it: a player is never
// shown past a match that he lost, nor past one whose result has gone.
#include "data/score_row.h"

#include <string>
#include <vector>

// The player a saved row marks "W" (side 1 first); 0 when neither side is marked "W".
long row_winner(const score_row& row);

// Every elimination row of the event, in key order, as stored. Opens and closes the score
// table.
std::vector<score_row> read_elimination_rows(int eventnum);

// Of an event's elimination rows (key order), those that stand: one row per round and
// match (a match saved twice keeps its later key), and a row of a later round only while
// each of its sides is empty (0) or the winner of the standing row that feeds that place
// (a side whose feeding match has no row at all is taken as it was saved).
std::vector<score_row> standing_results(const std::vector<score_row>& rows);

// The one reader of an event's elimination results: its rows that stand, in key order.
// Opens and closes the score table.
std::vector<score_row> read_elimination_results(int eventnum);

// A saved row that a save of an earlier round undoes: it lies on the path of a match whose
// winner changes, and the player on that path no longer wins the match that fed him there.
struct undone_result {
    std::string key;
    int round = 0;
    int number = 0;          // the match's running number (round 2 of 32 begins at 17)
    long player = 0;         // who played it from that path
    int feeding_number = 0;  // the running number of the match he no longer wins
    bool holds_result = false;
};

// The rows that saving round r of a draw of n places undoes. stored: the event's rows as
// stored (key order); winners: for each match of round r (from match 1) the winner the save
// gives it, 0 while undecided. A match whose stored winner the save keeps undoes nothing.
// Each undone row ends the path of its winner, so the rows after it on that path go too.
std::vector<undone_result> results_undone(const std::vector<score_row>& stored, int n, int r,
                                          const std::vector<long>& winners);
