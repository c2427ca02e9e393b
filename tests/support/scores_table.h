#pragma once
// The whole Scores table as one text, a line a row in key order: the record id, the two
// match states and the eight games ("." for a game not stored). Tests compare it before
// and after an action to see that nothing (or exactly what they expect) was written.
#include "data/open.h"
#include "data/score_row.h"

#include <string>
#include <vector>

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

// Every field of a Scores row, each as "name=value" ("." for Null): two rows compared as
// these lists show which field differs.
inline std::vector<std::string> score_row_fields(const score_row& r)
{
    const auto opt = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("."); };
    std::vector<std::string> f{"recordid=" + r.recordid,
                               "eventnum=" + std::to_string(r.eventnum),
                               "numgames=" + std::to_string(r.numgames),
                               "typegames=" + std::to_string(r.typegames),
                               "groupnum=" + std::to_string(r.groupnum),
                               "player1=" + std::to_string(r.player1),
                               "player2=" + std::to_string(r.player2),
                               "matchstatep1=" + r.matchstatep1,
                               "matchstatep2=" + r.matchstatep2,
                               "typematch=" + r.typematch,
                               "round=" + std::to_string(r.round)};
    for (int g = 0; g < max_games; ++g) f.push_back("game" + std::to_string(g + 1) + "=" + opt(r.games[g]));
    f.push_back("Advance=" + opt(r.advance));
    return f;
}

// Every row of the Scores table, field by field, in key order.
inline std::vector<std::vector<std::string>> scores_table_rows()
{
    std::vector<std::vector<std::string>> rows;
    auto scores = open_scores();
    for (; !scores_rs.eof(); scores_rs.move_next()) rows.push_back(score_row_fields(read_score_row(scores_rs)));
    return rows;
}
