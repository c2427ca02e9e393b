/*
 * Prints a team group's two sheets from the groups grid and turns the table of singles wins into
 * the figures on the results page. Both prints first build the sheet's facts and begin a job only
 * when there are any. In wins, wins[a][b] is what team a won against team b, with places in sheet
 * order.
 */
#include "teams/screens/team_sheets.h"

#include "data/keys.h"
#include "platform/print/jobs.h"
#include "roundrobin/group_sheet.h"
#include "roundrobin/screens/group_prints.h"
#include "teams/team_groups.h"
#include "teams/tie_wins.h"

namespace {

// The sheet's facts with each place's first line (a team's rating and name).
std::optional<group_sheet_info> team_sheet_info(const ui::sheet& groups, int eventnum, int group, int size)
{
    std::vector<std::string> texts = group_column_texts(groups, group, size);
    for (std::string& t : texts) t = cell_first_line(t);
    return read_group_sheet_info(event_code(eventnum), group, size, std::move(texts));
}

}  // namespace

void print_team_match_sheet(const ui::sheet& groups, int eventnum, int group, int size)
{
    const auto info = team_sheet_info(groups, eventnum, group, size);
    if (!info) return;
    auto job = print::begin_job("Team Round Robin Match Sheet");
    print_match_sheet_front(*job, *info);
    job->end_doc();
}

// Walks each pair once, as (0,1), (0,2), (1,2) for three teams. With wins[0][1] = 5 and wins[1][0]
// = 4 the pair reads "5-4" for the first team and "4-5" for the second.
std::vector<sheet_pair_result> tie_pair_results(const std::vector<std::vector<int>>& wins)
{
    std::vector<sheet_pair_result> pairs;
    const std::size_t n = wins.size();
    // Written as a + 1 < n because n is unsigned: n - 1 would wrap round for an empty group.
    for (std::size_t a = 0; a + 1 < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            sheet_pair_result r;
            r.count1 = std::to_string(wins[a][b]) + "-" + std::to_string(wins[b][a]);
            r.count2 = std::to_string(wins[b][a]) + "-" + std::to_string(wins[a][b]);
            r.game_list = r.count1;
            pairs.push_back(std::move(r));
        }
    return pairs;
}

// Sums a team's row as won and its column as lost, so wins must be square.
std::vector<won_lost> tie_records(const std::vector<std::vector<int>>& wins)
{
    std::vector<won_lost> records(wins.size());
    for (std::size_t a = 0; a < wins.size(); ++a)
        for (std::size_t b = 0; b < wins.size(); ++b) {
            if (a == b) continue;
            records[a].won += wins[a][b];
            records[a].lost += wins[b][a];
        }
    return records;
}

void print_team_group_results(const ui::sheet& groups, int eventnum, int group, int size)
{
    const auto info = team_sheet_info(groups, eventnum, group, size);
    if (!info) return;
    const auto wins = count_tie_wins(eventnum, group, group_place_teams(eventnum, group, size));
    auto job = print::begin_job("Team Round Robin Group Results");
    print_group_results(*job, *info, tie_pair_results(wins), tie_records(wins));
    job->end_doc();
}
