/*
 * Gathers an event's play from its group header row, its draw file and one pass over its results,
 * which sorts the played matches into group and elimination counts.
 */
#include "data/event_play.h"

#include "data/elimination_draw_file.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"

#include <set>

// The counts of groups and rounds are not asked: read_event_play sets them only beside a flag or
// match count tested here.
bool event_play::any() const
{
    return group_draw || elimination_draw || group_matches_played > 0 || elimination_matches_played > 0;
}

event_play read_event_play(int eventnum)
{
    event_play play;
    if (const auto header = read_rrgroups_header(eventnum)) {
        play.group_draw = true;
        play.groups = header->groupnum;
    }
    play.elimination_draw = elimination_draw_file_exists(eventnum);
    // A set, so that three matches in round 1 and one in round 2 make two rounds.
    std::set<int> rounds;
    for_each_event_result(eventnum, [&](const score_row& row) {
        if (!is_match_played(row)) return;
        if (row.typematch == "S") {
            ++play.elimination_matches_played;
            rounds.insert(row.round);
        } else {
            ++play.group_matches_played;
        }
    });
    play.elimination_rounds = static_cast<int>(rounds.size());
    return play;
}
