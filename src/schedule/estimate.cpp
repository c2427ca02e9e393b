/*
 * Lays out a rough time schedule from the entry counts alone, reading neither draws nor group
 * headers. The counts made first decide how many blocks each event asks for. All events then share
 * one occupancy grid and are placed in work-list order, so an earlier event takes its cells first
 * and later ones are laid around it. When the grid has no room left, the state's stopped flag ends
 * the loops, and the rows and messages gathered so far are still returned. Nothing is written to
 * disk here.
 */
#include "schedule/estimate.h"

#include "data/entry_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "schedule/grid_view.h"

std::map<int, int> event_entry_counts()
{
    std::map<int, int> counts;
    auto tourny = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row e = read_entry_row(tourny_rs);
        const auto p = find_player(players_rs, e.playernum);
        if (!p || p->lname.starts_with("-")) continue;
        for (const auto& code : entry_event_slices(e.events))
            if (const auto n = parse_event_code(code)) ++counts[*n];
    }
    return counts;
}

estimate_run create_temp_schedule_rows(const schedule_settings& s, const std::vector<event_row>& events,
                                       const std::map<int, int>& counts)
{
    estimate_run run;
    const auto g = grid_settings_of(s, grid_view_kind::initial);
    if (!g.settings) {
        run.problem = g.problem;
        return run;
    }
    if (events.empty()) {
        run.no_events = true;
        return run;
    }
    schedule_state st(s, g.settings->table_count, g.settings->day_count, g.settings->slot_count);
    for (const auto& e : event_work_list(events)) {
        if (st.stopped) break;
        const auto c = counts.find(e.eventnum);
        const int n = c == counts.end() ? 0 : c->second;
        // An event without entries is absent from the counts and reads as 0; with 0 or 1 entries
        // there is nobody to play, so it takes no cells.
        if (n <= 1) continue;
        if (e.day < 0 || e.day >= st.day_count) {
            st.out.messages.push_back("Event # " + e.code() +
                                      " is set for a day that is not a day of the time schedule.  It is left "
                                      "out of the time schedule.");
            continue;
        }
        // The table starts at 0 because take_block steps to the next table before it searches,
        // which makes table 1 the first one tried.
        int slot = start_slot(hhmm_minutes(e.hhmm), st.start), table = 0, day = e.day;
        if (e.elimination_only()) {
            if (slot < 1) continue;
            bool odd = false;
            const int length = match_slots(s, e.pmg, &odd);
            if (odd)
                st.out.messages.push_back("Event # " + e.code() + " is played best of " + std::to_string(e.pmg) +
                                          ": its matches are scheduled with the length of best of 5.");
            for (int m = 1; m <= n && !st.stopped; ++m)
                st.take_block(slot, table, day, length, [&](int sl, int) {
                    st.add_row(timesch_kind::estimate, sl, table, day, e.eventnum, m, 0, 0);
                });
        } else {
            if (slot == 0) slot = 1;
            if (slot < 0) {
                st.out.messages.push_back(start_time_message(e.code()));
                continue;
            }
            // Whole fours plus one: 7 entries give 7 / 4 + 1 = 2 groups, 8 give 3.
            const int groups = n / 4 + 1;
            const int length = group_slots(s, 4), tables = group_tables(s, 4);
            for (int grp = 1; grp <= groups && !st.stopped; ++grp)
                for (int t = 0; t < tables && !st.stopped; ++t)
                    st.take_block(slot, table, day, length, [&](int sl, int) {
                        st.add_row(timesch_kind::group, sl, table, day, e.eventnum, grp, -1, -1);
                    });
        }
    }
    run.rows = std::move(st.out.rows);
    run.messages = std::move(st.out.messages);
    return run;
}
