#include "schedule/schedule_fixture.h"
#include "platform/text/text.h"

#include "data/rrgroups_row.h"
#include "elimination/draw_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using cells = std::vector<std::tuple<int, int, int>>;

draw_read draw_of(std::vector<long> lines)
{
    draw_read d;
    d.state = draw_read::state::read;
    d.lines = std::move(lines);
    return d;
}

std::map<long, draw_player> players_1_to(long n)
{
    std::map<long, draw_player> p;
    for (long i = 1; i <= n; ++i) p[i] = {1000 + static_cast<int>(i), "First" + std::to_string(i), "Last" + std::to_string(i)};
    return p;
}

}  // namespace

TEST(ScheduleWorkList, OrderedByDayStartAndEvent)
{
    std::vector<event_row> events = {event_of(1, "8:00A", 0, 0, 1), event_of(2, "1:00P", 0, 0, 0),
                                     event_of(7, "9:00A", 0, 0, 0), event_of(3, "1:00P", 0, 0, 0)};
    std::vector<int> order;
    for (const auto& e : event_work_list(events)) order.push_back(e.eventnum);
    EXPECT_EQ(order, (std::vector<int>{7, 2, 3, 1}));
}

TEST(FirstRound, PairsInBracketOrderAndPassesOverByes)
{
    schedule_settings s = plain_settings(4);
    schedule_state st(s, 4, 1);
    // Lines 7 and 8 are byes: pairs 1-8 and 7-2 are passed over.
    const auto e = work_item(5, 0, 900, 1, 1);
    ASSERT_TRUE(place_first_round(st, e, draw_of({1, 2, 3, 4, 5, 6, -1, -1}), players_1_to(6)));
    const auto& rows = st.out.rows;
    ASSERT_EQ(rows.size(), 4u);  // two matches of 2 slots
    EXPECT_EQ(cells_of(rows_of(rows, 5, 2)), (cells{{1, 1, 0}, {2, 1, 0}}));
    EXPECT_EQ(cells_of(rows_of(rows, 5, 3)), (cells{{1, 2, 0}, {2, 2, 0}}));
    EXPECT_EQ(rows[0].player1, 5);
    EXPECT_EQ(rows[0].player2, 4);
    EXPECT_EQ(rows[0].recordid, timesch_key(timesch_kind::first_round, 1, 1, 0, 5, 2, 5, 4));
    EXPECT_EQ(rows[1].time, "09:15");
    EXPECT_EQ(rows[2].player1, 3);
    EXPECT_EQ(rows[2].player2, 6);
}

TEST(FirstRound, BlocksOfTablesAndTheScan)
{
    schedule_settings s = plain_settings(4, 2);
    std::vector<long> draw;
    for (long i = 1; i <= 32; ++i) draw.push_back(i <= 10 || i >= 23 ? i : -1);  // 10 matches, 6 with a bye
    // With 4 tables: matches on tables 1-4 at slot 1, then at slot 3, the last two at slot 5.
    {
        schedule_state st(s, 4, 2);
        place_first_round(st, work_item(1, 0, 900, 1, 1), draw_of(draw), players_1_to(32));
        std::vector<std::pair<int, int>> firsts;
        for (std::size_t i = 0; i < st.out.rows.size(); i += 2)
            firsts.emplace_back(st.out.rows[i].timeslot, st.out.rows[i].table);
        EXPECT_EQ(st.out.rows.size(), 20u);
        EXPECT_EQ(firsts, (std::vector<std::pair<int, int>>{
                              {1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {5, 1}, {5, 2}}));
    }
    // Tables 1 and 2 taken at the start slot: the first match goes to table 3.
    {
        schedule_state st(s, 4, 2);
        st.take(1, 1, 0);
        st.take(1, 2, 0);
        place_first_round(st, work_item(1, 0, 900, 1, 1), draw_of({1, 2}), players_1_to(2));
        EXPECT_EQ(cells_of(st.out.rows), (cells{{1, 3, 0}, {2, 3, 0}}));
    }
    // Every table of the day's last slots taken: on to slot 1 of the next day.
    {
        schedule_state st(s, 2, 2);
        for (int t = 1; t <= 2; ++t)
            for (int slot = 55; slot <= 96; ++slot) st.take(slot, t, 0);
        place_first_round(st, work_item(1, 0, 2230, 1, 1), draw_of({1, 2}), players_1_to(2));  // 10:30 Pm
        EXPECT_EQ(cells_of(st.out.rows), (cells{{1, 1, 1}, {2, 1, 1}}));
    }
    // A block passes over a table whose later slots are taken (not only its first).
    {
        schedule_state st(s, 2, 1);
        st.take(2, 1, 0);
        place_first_round(st, work_item(1, 0, 900, 1, 1), draw_of({1, 2}), players_1_to(2));
        EXPECT_EQ(cells_of(st.out.rows), (cells{{1, 2, 0}, {2, 2, 0}}));
    }
}

TEST(FirstRound, StartBeforeTheScheduleAndPastTheLastDay)
{
    schedule_settings s = plain_settings(2);
    {
        schedule_state st(s, 2, 1);
        EXPECT_FALSE(place_first_round(st, work_item(5, 0, 859, 1, 1), draw_of({1, 2}), players_1_to(2)));
        EXPECT_TRUE(st.out.rows.empty());
        EXPECT_EQ(st.out.messages, (std::vector<std::string>{start_time_message("05")}));
    }
    {
        // The last match would pass slot 96 of the last day: it is not placed, the run stops.
        schedule_state st(s, 1, 1);
        for (int slot = 1; slot <= 94; ++slot) st.take(slot, 1, 0);
        place_first_round(st, work_item(5, 0, 900, 1, 1), draw_of({1, 2, 3, 4}), players_1_to(4));
        EXPECT_EQ(cells_of(st.out.rows), (cells{{95, 1, 0}, {96, 1, 0}}));
        EXPECT_TRUE(st.stopped);
        EXPECT_EQ(st.out.messages, (std::vector<std::string>{incomplete_message}));
    }
}

TEST(Groups, BlocksOfTablesAndLength)
{
    schedule_settings s = plain_settings(8);
    set_pair(s, duration::group_of(6), "2", "30");  // 10 slots
    s[setting::group_tables + 2] = "3";
    schedule_state st(s, 8, 1);
    ASSERT_TRUE(place_rr_groups(st, work_item(12, 0, 900, 0, 0), std::pair(3, 6)));
    // Group 3 ends the block on tables 7-8 and goes on on table 1, ten slots later.
    std::vector<std::tuple<int, int, int>> firsts;
    for (const auto& r : st.out.rows)
        if (r.timeslot == 1 || r.timeslot == 11) firsts.emplace_back(r.match, r.table, r.timeslot);
    EXPECT_EQ(firsts, (std::vector<std::tuple<int, int, int>>{
                          {1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {2, 4, 1}, {2, 5, 1}, {2, 6, 1}, {3, 7, 1}, {3, 8, 1}, {3, 1, 11}}));
    EXPECT_EQ(st.out.rows.size(), 90u);
    for (const auto& r : st.out.rows) {
        EXPECT_EQ(r.player1, -1);
        EXPECT_EQ(r.player2, -1);
    }
    EXPECT_EQ(st.out.rows[0].recordid, timesch_key(timesch_kind::group, 1, 1, 0, 12, 1));

    // Groups of 3: one table each, "Avg. Len. of 3 Player RR" long; a start 40 minutes
    // after the schedule's on slot 3; 15 minutes early on slot 1, 16 early not at all.
    const std::tuple<int, int, int> starts[] = {{940, 3, 6}, {845, 1, 6}};
    for (auto [hhmm, slot, length] : starts) {
        schedule_state st3(s, 8, 1);
        place_rr_groups(st3, work_item(1, 0, hhmm, 0, 0), std::pair(2, 3));
        ASSERT_EQ(st3.out.rows.size(), 2u * length);
        EXPECT_EQ(st3.out.rows[0].timeslot, slot);
        EXPECT_EQ(st3.out.rows[static_cast<std::size_t>(length)].table, 2);
    }
    schedule_state early(s, 8, 1);
    EXPECT_FALSE(place_rr_groups(early, work_item(1, 0, 844, 0, 0), std::pair(2, 3)));
    EXPECT_EQ(early.out.messages, (std::vector<std::string>{start_time_message("01")}));

    // Sizes beyond the rows: 2 the teams length, over 10 the 10-player length and tables.
    EXPECT_EQ(group_slots(s, 2), 12);
    EXPECT_EQ(group_slots(s, 12), group_slots(s, 10));
    EXPECT_EQ(group_tables(s, 12), 5);
    EXPECT_EQ(group_tables(s, 3), 1);
    s[setting::group_tables] = "0";
    EXPECT_EQ(group_tables(s, 4), 1);
    // No header, or an empty one: nothing placed, no message.
    schedule_state none(s, 8, 1);
    EXPECT_TRUE(place_rr_groups(none, work_item(1, 0, 900, 0, 0), std::nullopt));
    EXPECT_TRUE(place_rr_groups(none, work_item(1, 0, 900, 0, 0), std::pair(0, 4)));
    EXPECT_TRUE(none.out.rows.empty());
}

TEST(LaterRounds, RoundsPassByPassAfterTheBreak)
{
    schedule_settings s = plain_settings(8);
    schedule_input in;
    in.events = {event_of(1, "9:00A", 1, 1), event_of(2, "9:00A", 0, 0)};
    in.draws[1] = draw_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    in.players = players_1_to(16);
    in.group_headers[2] = {2, 4};  // two groups of 4, 2 advancers each: 4 entrants
    const auto run = create_schedule_rows(s, in);
    ASSERT_FALSE(run.problem);
    const auto& rows = run.outcome.rows;
    // Event 1: round 1 eight matches of 2 slots on 8 tables at slot 1; event 2's groups
    // (2 tables each, 6 slots) after them at slot 3.
    const auto round = [&](int event, long r) {
        std::vector<std::tuple<long, int, int>> out;  // match, slot, table of first rows
        std::map<long, bool> seen;
        for (const auto& x : rows_of(rows, event))
            if (x.player1 == r && !seen[x.match]) {
                seen[x.match] = true;
                out.emplace_back(x.match, x.timeslot, x.table);
            }
        return out;
    };
    EXPECT_EQ(rows_of(rows, 1).size(), 8u * 2 + 4 * 2 + 2 * 2 + 1 * 2);
    // Round 2 of event 1 after its last slot 2 and the 2-slot break: slot 5.
    // Tables 1-4 hold event 2's groups until slot 8: round 2 of event 1 goes to 5-8.
    EXPECT_EQ(round(1, -2), (std::vector<std::tuple<long, int, int>>{{1, 5, 5}, {2, 5, 6}, {3, 5, 7}, {4, 5, 8}}));
    // Event 2's groups end on slot 8; its round 2 (4 entrants, 2 matches) from slot 11.
    EXPECT_EQ(round(2, -2), (std::vector<std::tuple<long, int, int>>{{1, 11, 1}, {2, 11, 2}}));
    EXPECT_EQ(round(1, -3), (std::vector<std::tuple<long, int, int>>{{1, 9, 1}, {2, 9, 2}}));
    EXPECT_EQ(round(2, -3), (std::vector<std::tuple<long, int, int>>{{1, 15, 1}}));
    EXPECT_EQ(round(1, -4), (std::vector<std::tuple<long, int, int>>{{1, 13, 1}}));
    EXPECT_EQ(round(1, -5), (std::vector<std::tuple<long, int, int>>{}));
    const auto later = rows_of(rows, 1, 1);
    EXPECT_EQ(later.back().recordid, timesch_key(timesch_kind::later_round, 14, 1, 0, 1, 1));
    EXPECT_EQ(run.outcome.messages, std::vector<std::string>{});

    // Entrants: groups 3 x adv 2 = 6; 4 groups x 1 + sdo 2 = 6; a draw of 8: 4 after round 1.
    std::vector<schedule_event_item> list = {work_item(1, 0, 900, 0, 0), work_item(2, 0, 900, 0, 0),
                                             work_item(3, 0, 900, 1, 1), work_item(4, 0, 900, 0, 1)};
    list[1].adv = 1;
    list[1].sdo = 2;
    schedule_input counts;
    counts.group_headers = {{1, {3, 4}}, {2, {4, 4}}, {4, {3, 4}}};
    counts.draws[3] = draw_of({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(later_round_entrants(list, counts, std::vector<bool>(4, false)), (std::vector<int>{6, 6, 4, 0}));
    EXPECT_EQ(later_round_entrants(list, counts, {true, false, false, false})[0], 0);
}

TEST(LaterRounds, NextDayAndOutOfDays)
{
    schedule_settings s = plain_settings(1, 2);
    auto e = work_item(5, 0, 900, 1, 1);
    // The latest row on slot 93 with a 2-slot break: slot 96, and 96 + 2 passes the day.
    schedule_state st(s, 1, 2);
    st.add_row(timesch_kind::first_round, 93, 1, 0, 5, 1, 1, 2);
    int remaining = 2;
    place_elimination_round(st, e, remaining, -2);
    EXPECT_EQ(remaining, 1);
    EXPECT_EQ(cells_of(rows_of(st.out.rows, 5, 1)), (cells{{93, 1, 0}, {1, 1, 1}, {2, 1, 1}}));
    EXPECT_FALSE(st.stopped);

    // A match moved by the test onto the day's last slot goes on on slot 1 of the next day.
    schedule_state moved(s, 1, 2);
    moved.add_row(timesch_kind::first_round, 90, 1, 0, 5, 1, 1, 2);
    moved.take(93, 1, 0);
    moved.take(94, 1, 0);
    moved.take(95, 1, 0);
    int two = 2;
    place_elimination_round(moved, e, two, -2);  // from slot 93: 93 + 2 is not above 96
    EXPECT_EQ(cells_of(rows_of(moved.out.rows, 5)), (cells{{90, 1, 0}, {96, 1, 0}, {1, 1, 1}}));

    // On the last day: the round runs out of days, its rows there are not written.
    schedule_state last(s, 1, 1);
    last.add_row(timesch_kind::first_round, 95, 1, 0, 5, 1, 1, 2);
    int four = 4;
    place_elimination_round(last, e, four, -2);
    EXPECT_EQ(rows_of(last.out.rows, 5).size(), 1u);
    EXPECT_TRUE(last.stopped);
    EXPECT_EQ(last.out.messages, (std::vector<std::string>{incomplete_message}));
}

TEST(ScheduleRun, FaultsLeaveOutTheEventAndTheRunGoesOn)
{
    schedule_settings s = plain_settings(4);
    schedule_input in;
    in.events = {event_of(1, "9:00A", 1, 1), event_of(2, "9:00A", 1, 1), event_of(3, "9:00A", 0, 1),
                 event_of(4, "9:00A", 0, 0, 3), event_of(6, "9:00A", 1, 1)};
    in.events[4].pmg = 4;
    in.draws[1].state = draw_read::state::refused;
    in.draws[1].problem = "The draw file SEevent01.idx has fewer than two lines.";
    in.draws[2] = draw_of({1, 2});
    in.draws[6] = draw_of({3, 4});
    in.players = players_1_to(4);
    in.group_headers[3] = {2, 4};
    in.group_headers[4] = {1, 4};
    const auto run = create_schedule_rows(s, in);
    const auto& out = run.outcome;
    EXPECT_TRUE(rows_of(out.rows, 1).empty());
    EXPECT_EQ(rows_of(out.rows, 2).size(), 2u);
    // Round robin only: the groups, no elimination rounds.
    for (const auto& r : rows_of(out.rows, 3)) EXPECT_EQ(r.player1, -1);
    EXPECT_EQ(rows_of(out.rows, 3).size(), 2u * 2 * 6);
    EXPECT_TRUE(rows_of(out.rows, 4).empty());  // day 3 of a one-day schedule
    // Best of 4: the best-of-5 length.
    EXPECT_EQ(rows_of(out.rows, 6).size(), 2u);
    ASSERT_EQ(out.messages.size(), 3u);
    EXPECT_EQ(out.messages[0], "The draw file SEevent01.idx has fewer than two lines.\nEvent # 01 and its "
                               "later rounds are left out of the time schedule.");
    EXPECT_EQ(out.messages[1], "Event # 06 is played best of 4: its matches are scheduled with the length of best of 5.");
    EXPECT_EQ(out.messages[2], "Event # 04 is set for a day that is not a day of the time schedule.  It is left "
                               "out of the time schedule.");

    // The run is the same twice over.
    EXPECT_EQ(create_schedule_rows(s, in).outcome.rows, out.rows);

    // Settings that give no schedule and a tournament without events.
    s[setting::other_tables] = "0";
    EXPECT_EQ(create_schedule_rows(s, in).problem, "Please enter the number of other tables for the tournament");
    EXPECT_TRUE(create_schedule_rows(plain_settings(2), schedule_input{}).no_events);
}

class ScheduleFiles : public se_test {};

TEST_F(ScheduleFiles, ReadsTheTablesAndDrawFilesAndReplacesTheSchedule)
{
    add_player(11, 1500, "Ann", "Alpha");
    add_player(12, 0, "Bea", "Beta");
    add_event(1, "SINGLES", 1, 1);
    add_event(2, "GROUPS", 0, 0);
    add_event(3, "BAD DRAW", 1, 1);
    write_draw_file(1, {11, 12}, bye_form::five_digits);
    files::write_lines(tournament_path + draw_file_name(3), {"11"});
    {
        auto rr = open_rrgroups();
        rrgroups_rs.add_new();
        rrgroups_row h;
        h.recordid = rrgroups_header_key(2);
        h.eventnum = 2;
        h.groupnum = 3;
        h.position = 5;
        write_rrgroups_fields(rrgroups_rs, h);
        rrgroups_rs.update();
    }
    const schedule_input in = read_schedule_input();
    EXPECT_EQ(in.events.size(), 3u);
    EXPECT_EQ(in.draws.at(1).lines, (std::vector<long>{11, 12}));
    EXPECT_EQ(in.draws.at(3).state, draw_read::state::refused);
    EXPECT_NE(in.draws.at(3).problem.find("SEevent03.idx"), std::string::npos);
    EXPECT_EQ(in.group_headers.at(2), std::pair(3, 5));
    EXPECT_EQ(in.players.at(11).lname, "Alpha");

    const auto run = create_schedule_rows(plain_settings(4), in);
    replace_timesch_file(timesch_file, run.outcome.rows);
    auto sorted = run.outcome.rows;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.recordid < b.recordid; });
    EXPECT_EQ(read_timesch_file(timesch_file), sorted);
    // A second run leaves only its own rows.
    const std::vector<timesch_row> one(run.outcome.rows.begin(), run.outcome.rows.begin() + 1);
    replace_timesch_file(timesch_file, one);
    EXPECT_EQ(read_timesch_file(timesch_file), one);
    // A write that fails keeps the last schedule: two rows of one key.
    EXPECT_THROW(replace_timesch_file(timesch_file, {one[0], one[0]}), failure::error);
    EXPECT_EQ(read_timesch_file(timesch_file), one);
    EXPECT_FALSE(file_exists(tournament_path + "~timesch.mdb"));
    EXPECT_FALSE(read_timesch_file(temp_timesch_file));
}

namespace {

// The first column of a query read with plain SQLite (read-only, nothing of the program's).
std::vector<std::string> plain_column(const std::string& program_path, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    const std::string file = files::host_path(program_path).string();
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.emplace_back(t ? t : "<null>");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

timesch_row slot_row(int slot, int table, int day, int event, long match)
{
    timesch_row r;
    r.recordid = timesch_key(timesch_kind::later_round, slot, table, day, event, match);
    r.timeslot = slot;
    r.time = "09:00";
    r.table = table;
    r.day = day;
    r.event = event;
    r.match = match;
    r.player1 = 100 + match;
    r.player2 = 200 + match;
    return r;
}

}  // namespace

TEST_F(ScheduleFiles, ADaysRowsComeInKeyOrderFromTheDayIndexOrFromAFileWithoutIt)
{
    // Written out of key order, over three days.
    const std::vector<timesch_row> rows = {slot_row(5, 2, 1, 3, 7), slot_row(1, 1, 0, 1, 1), slot_row(3, 10, 1, 2, 4),
                                           slot_row(3, 9, 1, 2, 5),  slot_row(2, 1, 2, 1, 2), slot_row(1, 3, 1, 4, 8)};
    auto day_of = [&](int day) {
        std::vector<timesch_row> want;
        for (const auto& r : rows)
            if (r.day == day) want.push_back(timesch_row{r.recordid, 0, {}, 0, 0, 0, 0, r.player1, r.player2, 0});
        std::sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a.recordid < b.recordid; });
        return want;
    };
    replace_timesch_file(timesch_file, rows);
    // A file of the same table made before the day index.
    {
        store::table_def old = timesch_table_def();
        old.indexes.resize(1);
        auto db = store::create_database(files::host_path(tournament_path + temp_timesch_file).string());
        db.create_table(old);
        auto t = db.open_table("timesch");
        for (const auto& r : rows) {
            t.add_new();
            t.set("Recordid", r.recordid);
            t.set("Day", r.day);
            t.set("player1", r.player1);
            t.set("player2", r.player2);
            t.update();
        }
        db.close();
    }
    for (const char* file : {timesch_file, temp_timesch_file}) {
        SCOPED_TRACE(file);
        for (int day = 0; day <= 3; ++day) {
            SCOPED_TRACE(day);
            EXPECT_EQ(read_timesch_day(file, day), day_of(day));
        }
    }
    // Any SQLite tool queries the schedule's text fields.
    EXPECT_EQ(plain_column(tournament_path + timesch_file,
                           "SELECT count(*) FROM timesch WHERE time = '09:00' AND Recordid >= '03' GROUP BY time"),
              std::vector<std::string>{"3"});
    EXPECT_EQ(plain_column(tournament_path + timesch_file, "SELECT Recordid FROM timesch ORDER BY Recordid DESC LIMIT 1"),
              std::vector<std::string>{rows[0].recordid});
}

// The schedule file as any SQLite tool reads it: every field of every row the run made, as
// the run made it (won 0, never left without a value).
TEST_F(ScheduleFiles, EveryFieldOfEveryRowIsWrittenAsTheRunMadeIt)
{
    add_player(11, 1500, "Ann", "Alpha");
    add_player(12, 1400, "Bea", "Beta");
    add_event(1, "SINGLES", 1, 1);
    write_draw_file(1, {11, 12}, bye_form::five_digits);
    auto rows = create_schedule_rows(plain_settings(2), read_schedule_input()).outcome.rows;
    ASSERT_FALSE(rows.empty());
    replace_timesch_file(timesch_file, rows);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.recordid < b.recordid; });
    std::vector<std::string> want;
    for (const timesch_row& r : rows)
        want.push_back(r.recordid + "|" + std::to_string(r.timeslot) + "|" + r.time + "|" + std::to_string(r.table) +
                       "|" + std::to_string(r.day) + "|" + std::to_string(r.event) + "|" + std::to_string(r.match) +
                       "|" + std::to_string(r.player1) + "|" + std::to_string(r.player2) + "|" +
                       std::to_string(r.won));
    EXPECT_EQ(plain_column(tournament_path + timesch_file,
                           "SELECT Recordid || '|' || Timeslot || '|' || time || '|' || \"Table\" || '|' || Day || "
                           "'|' || Event || '|' || match || '|' || player1 || '|' || player2 || '|' || "
                           "coalesce(won, 'NULL') FROM timesch ORDER BY Recordid"),
              want);
}

namespace {

// A tournament as a run reads it: event 02 (groups, three of three), event 05 (elimination,
// players 1 to 4) and event 06 (groups, three of three).
schedule_input read_of_three_events()
{
    schedule_input in;
    in.events = {event_of(2, "9:00A", 0, 0), event_of(5, "10:00A", 1, 1), event_of(6, "1:00P", 0, 0)};
    in.group_headers[2] = {3, 3};
    in.group_headers[6] = {3, 3};
    in.draws[5] = draw_of({1, 2, 3, 4});
    in.players = players_1_to(4);
    return in;
}

event_row& event_in(schedule_input& in, int num)
{
    for (auto& e : in.events)
        if (e.eventnum == num) return e;
    throw std::out_of_range("no event");
}

}  // namespace

// Every input a run reads counts: what changed since the record is named, input by input;
// what the run does not place by (an event's name, a player's name) is not.
TEST(ScheduleRecord, NamesEveryInputThatChangedSinceTheRun)
{
    using what = schedule_input_change::what;
    const schedule_settings settings = plain_settings(4, 2);
    const schedule_days days = *days_of(settings);
    const schedule_inputs_read made = inputs_read(settings, days, read_of_three_events());
    const struct {
        const char* name;
        std::function<void(schedule_settings&, schedule_days&, schedule_input&)> change;
        std::vector<schedule_input_change> changed;
    } cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {}},
        {"an event renamed", [](auto&, auto&, auto& in) { event_in(in, 5).name = "OPEN"; }, {}},
        {"a draw's player renamed", [](auto&, auto&, auto& in) { in.players[3].lname = "Other"; }, {}},
        {"the settings' start written alike", [](auto& s, auto&, auto&) { s[setting::start_hour] = "9"; }, {}},
        {"the days", [](auto&, auto& d, auto&) { ++d.count; }, {{what::days, 0}}},
        {"the first day", [](auto&, auto& d, auto&) { ++d.first_day; }, {{what::days, 0}}},
        {"the tables", [](auto& s, auto&, auto&) { s[setting::other_tables] = "5"; }, {{what::settings, 0}}},
        {"the start", [](auto& s, auto&, auto&) { s[setting::start_minute] = "15"; }, {{what::settings, 0}}},
        {"a match length", [](auto& s, auto&, auto&) { set_pair(s, 1, "0", "45"); }, {{what::settings, 0}}},
        {"a group's tables", [](auto& s, auto&, auto&) { s[setting::group_tables + 5] = "1"; }, {{what::settings, 0}}},
        {"event 02's start", [](auto&, auto&, auto& in) { event_in(in, 2).time = "9:30A"; }, {{what::start_time, 2}}},
        {"event 02's day", [](auto&, auto&, auto& in) { event_in(in, 2).day = 1; }, {{what::day, 2}}},
        {"event 05's best of", [](auto&, auto&, auto& in) { event_in(in, 5).pmg = 7; }, {{what::format, 5}}},
        {"event 06's advancers", [](auto&, auto&, auto& in) { event_in(in, 6).adv = 1; }, {{what::format, 6}}},
        {"event 06 groups only", [](auto&, auto&, auto& in) { event_in(in, 6).pty = 1; }, {{what::format, 6}}},
        // What the run does not place an event by.
        {"event 05's advancers (elimination only)", [](auto&, auto&, auto& in) { event_in(in, 5).adv = 4; }, {}},
        {"event 05's group best of", [](auto&, auto&, auto& in) { event_in(in, 5).emg = 3; }, {}},
        {"event 06's elimination best of", [](auto&, auto&, auto& in) { event_in(in, 6).pmg = 3; }, {}},
        {"event 02's team games", [](auto&, auto&, auto& in) { event_in(in, 2).tyg = 21; }, {}},
        {"event 06 regrouped", [](auto&, auto&, auto& in) { in.group_headers[6] = {1, 9}; }, {{what::draw, 6}}},
        {"event 06's draw gone", [](auto&, auto&, auto& in) { in.group_headers.erase(6); }, {{what::draw, 6}}},
        {"event 05 drawn again", [](auto&, auto&, auto& in) { in.draws[5] = draw_of({4, 3, 2, 1}); }, {{what::draw, 5}}},
        {"event 05's draw refused",
         [](auto&, auto&, auto& in) {
             in.draws[5].state = draw_read::state::refused;
             in.draws[5].lines.clear();
         },
         {{what::draw, 5}}},
        {"a draw's player gone from the list", [](auto&, auto&, auto& in) { in.players.erase(3); }, {{what::draw, 5}}},
        {"an event added, drawn",
         [](auto&, auto&, auto& in) {
             in.events.push_back(event_of(7, "9:00A", 0, 0));
             in.group_headers[7] = {1, 4};
         },
         {{what::added, 7}}},
        {"an event added, not drawn", [](auto&, auto&, auto& in) { in.events.push_back(event_of(7, "9:00A", 0, 0)); },
         {}},
        {"an event added, not drawn, with seeds for its later rounds",
         [](auto&, auto&, auto& in) {
             in.events.push_back(event_of(7, "9:00A", 0, 0));
             in.events.back().sdo = 2;
         },
         {{what::added, 7}}},
        {"event 06's draw gone, then its start moved",
         [](auto&, auto&, auto& in) {
             in.group_headers.erase(6);
             event_in(in, 6).time = "2:00P";
         },
         {{what::draw, 6}}},
        {"the days, event 02's start and event 06's draw",
         [](auto&, auto& d, auto& in) {
             ++d.count;
             event_in(in, 2).time = "10:00A";
             in.group_headers[6] = {1, 9};
         },
         {{what::days, 0}, {what::start_time, 2}, {what::draw, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        schedule_settings s = settings;
        schedule_days d = days;
        schedule_input in = read_of_three_events();
        c.change(s, d, in);
        EXPECT_EQ(inputs_changed(made, inputs_read(s, d, in)), c.changed);
    }
    EXPECT_EQ(inputs_changed_note({}), "");
    EXPECT_EQ(inputs_changed_note({{what::days, 0}, {what::start_time, 2}, {what::draw, 6}}),
              "This time schedule was made before the tournament's days, event 02's start time and event 06's draw "
              "changed: create it again to follow the events.");
    EXPECT_EQ(inputs_changed_note({{what::settings, 0}, {what::added, 7}, {what::day, 2}, {what::format, 5}}),
              "This time schedule was made before the time schedule settings, event 07 (added since), event 02's "
              "day and event 05's format changed: create it again to follow the events.");
}

// The record kept beside a schedule reads back as written; a text that is no record is none.
TEST(ScheduleRecord, ReadsBackAsWrittenAndRefusesOtherText)
{
    const schedule_settings s = plain_settings(4, 2);
    const schedule_input in = read_of_three_events();
    const schedule_run run = create_schedule_rows(s, in);
    const schedule_record r{inputs_read(s, *days_of(s), in), schedule_rows_print(run.outcome.rows)};
    EXPECT_EQ(parse_schedule_record(schedule_record_lines(r)), r);
    auto other_rows = run.outcome.rows;
    std::reverse(other_rows.begin(), other_rows.end());  // as a file may hand them back
    EXPECT_EQ(schedule_rows_print(other_rows), r.rows);
    other_rows.back().player2 = 9;
    EXPECT_NE(schedule_rows_print(other_rows), r.rows);
    ASSERT_TRUE(parse_schedule_record({"version 1", "days 1 2", "settings 1", "rows 2", "event 1 0 900 a 1"}));
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{}, {"version 1", "days 1 2", "settings 1"},
          {"version 1", "days 1 2", "settings 1", "rows 2", "event 1 0 900 x 1"},
          {"version 1", "days 1 2", "settings 1", "rows 2", "anything"},
          {"days 1 2", "settings 1", "rows 2", "event 1 0 900 a 1"},
          {"version 2", "days 1 2", "settings 1", "rows 2", "event 1 0 900 a 1"}})
        EXPECT_EQ(parse_schedule_record(lines), std::nullopt);
}
