/*
 * Counts singles won by trying every member of one team against every member of another and
 * looking their match up in the stored scores. The rosters are read once per team before the pairs
 * are walked, and a team without members simply leaves zeros in its row and column.
 */
#include "teams/tie_wins.h"

#include "data/open.h"
#include "data/player_row.h"
#include "data/score_row.h"
#include "data/team_row.h"
#include "roundrobin/match_result.h"

namespace {

// The members of a team who are in the master list, in member order.
std::vector<long> team_players(long team)
{
    std::vector<long> members;
    if (team <= 0 || teams_rs.record_count() == 0) return members;
    teams_rs.seek("=", team);
    if (teams_rs.no_match()) return members;
    for (long p : read_team_row(teams_rs).members)
        if (p > 0 && find_player_for_place(players_rs, p)) members.push_back(p);
    return members;
}

}  // namespace

std::vector<std::vector<int>> count_tie_wins(int eventnum, int groupnum, const std::vector<long>& teams)
{
    const std::size_t n = teams.size();
    std::vector<std::vector<int>> wins(n, std::vector<int>(n, 0));
    // All three tables are opened before the first team_players call, which reads through teams_rs
    // and players_rs.
    auto scores = open_scores();
    auto players = open_players();
    auto team_table = open_teams();
    std::vector<std::vector<long>> members;
    for (long t : teams) members.push_back(team_players(t));
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (long p : members[i])
                for (long q : members[j]) {
                    if (const auto row = find_score_row(scores_rs, rr_match_key(eventnum, groupnum, p, q))) {
                        wins[i][j] += row->matchstatep1 == "W";
                        wins[j][i] += row->matchstatep2 == "W";
                    } else if (const auto rev = find_score_row(scores_rs, rr_match_key(eventnum, groupnum, q, p))) {
                        // Here the column team's member is player 1, so the states are credited
                        // the other way round: a "W" for player 1 counts for team j.
                        wins[j][i] += rev->matchstatep1 == "W";
                        wins[i][j] += rev->matchstatep2 == "W";
                    }
                }
    return wins;
}
