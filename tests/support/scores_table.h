#pragma once
// The whole Scores table as one text, a line a row in key order: the record id, the two
// match states and the eight games ("." for a game not stored). Tests compare it before
// and after an action to see that nothing (or exactly what they expect) was written.
#include "data/open.h"
#include "data/score_row.h"

#include <string>

inline std::string scores_table_text()
{
    std::string t;
    auto scores = open_scores();
    for (; !scores_rs.eof(); scores_rs.move_next()) {
        const score_row r = read_score_row(scores_rs);
        t += r.recordid + " " + r.matchstatep1 + "/" + r.matchstatep2;
        for (const auto& g : r.games) t += g ? " " + std::to_string(*g) : std::string(" .");
        t += "\n";
    }
    return t;
}
