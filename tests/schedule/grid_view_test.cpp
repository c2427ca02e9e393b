/*
 * Checks how timesch rows turn into grids and text dumps, how the player lists for searching are
 * built, and how entry counts become an estimated schedule. The ScheduleGrid tests build a
 * grid_data by hand, draw it to a ui::sheet and compare texts, widths and colours, sharing the
 * helpers below. The ScheduleTables tests store players and entries through the fixture first,
 * because the functions they call take them from the tables. In rows without known players,
 * player1 and player2 hold markers: 0 for an estimate, -1 for a group and -3 for round 3.
 */
#include "schedule/schedule_fixture.h"

#include "platform/text/text.h"
#include "schedule/estimate.h"
#include "schedule/grid_view.h"
#include "schedule/player_search.h"

#include <gtest/gtest.h>

namespace {

// Two tables and 96 slots from minute 540, which is 9:00 Am. At 15 minutes a slot the last one
// starts at 540 + 95 * 15 = 1965, past midnight, and so reads 8:45 Am.
grid_settings two_tables() { return grid_settings{2, 540, 96, 0, 2}; }

timesch_row row(timesch_kind kind, int slot, int table, int event, long match, long p1, long p2, int day = 0)
{
    timesch_row r;
    // Markers of zero or less go into the key as 0, while the fields below keep them: a round 3
    // row has -3 in player1 and 0 in its key.
    r.recordid = timesch_key(kind, slot, table, day, event, match, p1 > 0 ? p1 : 0, p2 > 0 ? p2 : 0);
    r.timeslot = slot;
    r.table = table;
    r.day = day;
    r.event = event;
    r.match = match;
    r.player1 = p1;
    r.player2 = p2;
    return r;
}

// Each entry brings in a case of its own: names with trailing blanks, a last name with a leading
// hyphen, a rating of 0, a row for event 99 that has no event, and a row on table 3, which a
// two-table grid can't hold.
grid_data sample()
{
    grid_data d;
    d.events[5] = {"MENS SINGLES OPEN DIVISION", 1, 1};
    d.events[12] = {"WOMENS", 0, 0};
    d.players[11] = {"Ann  ", "Alpha ", 1500};
    d.players[12] = {"Bea", "Beta", 980};
    d.players[13] = {"Cy", "-Hidden", 10};
    d.players[14] = {"Di", "Delta", 0};
    d.rows = {row(timesch_kind::first_round, 1, 1, 5, 3, 11, 12), row(timesch_kind::group, 1, 2, 12, 2, -1, -1),
              row(timesch_kind::later_round, 2, 1, 12, 1, -3, -3), row(timesch_kind::group, 3, 2, 99, 1, -1, -1),
              row(timesch_kind::group, 4, 3, 12, 1, -1, -1)};
    rrgroups_row place;
    place.eventnum = 12;
    place.groupnum = 2;
    // Only 11 and 14 end up in the group's cell: place 0 has no player, 13 has the hyphen name and
    // 77 is not among the players.
    for (long p : {11L, 0L, 13L, 14L, 77L}) {
        place.player = p;
        d.groups[12].push_back(place);
    }
    return d;
}

}  // namespace

TEST(ScheduleGrid, DetailedAndSummaryTextsAndColours)
{
    const auto drawn = draw_schedule_grid(two_tables(), 0, grid_view_kind::schedule, sample());
    const ui::sheet& s = drawn.sheet;
    EXPECT_EQ(drawn.outside, 1);  // table 3 of a two-table grid
    EXPECT_EQ(s.rows(), 97);
    EXPECT_EQ(s.cols(), 3);
    EXPECT_EQ(s.cell(0, 0), "Time/\nTable");
    EXPECT_EQ(s.cell(0, 2), " 2");
    EXPECT_EQ(s.cell(1, 0), "9:00 Am");
    EXPECT_EQ(s.cell(96, 0), "8:45 Am");
    EXPECT_EQ(s.col_width(1), 2900);
    // The event name is cut to 20 characters. First and last names are trimmed before they are
    // joined, and only then padded to 30.
    EXPECT_EQ(s.cell(1, 1), "005 MENS SINGLES OPEN DI\nMatch  3\n" + text::pad_right("Ann Alpha", 30) + "\n" +
                                text::pad_right("Bea Beta", 30));
    // Names close up, so player 14 from the fourth place stands on the second name line. Five line
    // breaks follow the group line however many names there are, as the cell of event 99 shows
    // with none.
    EXPECT_EQ(s.cell(1, 2), "012 WOMENS\nGroup  2\n1500  Ann Alpha\n0000  Di Delta\n\n\n");
    // The round number comes from the marker -3 in player1, and the two player lines stay blank.
    EXPECT_EQ(s.cell(2, 1), "012 WOMENS\nRound 3\nMatch  1\n\n");
    EXPECT_EQ(s.cell(3, 2), "099 Not Found\nGroup  1\n\n\n\n\n");
    EXPECT_EQ(s.alignment(1, 1), ui::cell_alignment::left_top);
    // Colours depend on the kind of play and on whether the event number is odd or even. A later
    // round counts as elimination even in round robin event 12, hence bright green there and blue
    // for its group.
    const std::tuple<int, int, ui::colour_number, ui::colour_number> colours[] = {
        {1, 1, ui::yellow, ui::black},  // odd, elimination
        {1, 2, ui::blue, ui::white},    // even, round robin
        {2, 1, ui::bright_green, ui::black},   // even, a later round
        {3, 2, ui::red, ui::white},     // missing event: round robin, odd
    };
    for (auto [r, c, back, fore] : colours) {
        EXPECT_EQ(s.back_colour(r, c), back) << r << "," << c;
        EXPECT_EQ(s.fore_colour(r, c), fore) << r << "," << c;
    }

    // With 1 as the second argument a cell shrinks to event and round. Groups and first rounds
    // both count as round 1, so only the later round shows its marker's 3.
    const auto summary = draw_schedule_grid(two_tables(), 1, grid_view_kind::schedule, sample()).sheet;
    EXPECT_EQ(summary.cell(0, 0), "Time/Tbl");
    EXPECT_EQ(summary.cell(1, 1), " 5-1");
    EXPECT_EQ(summary.cell(1, 2), " 12-1");
    EXPECT_EQ(summary.cell(2, 1), " 12-3");
    EXPECT_EQ(summary.col_width(2), 550);
    EXPECT_EQ(summary.alignment(1, 1), ui::cell_alignment::centre_centre);
}

TEST(ScheduleGrid, InitialViewTextsAndAlternatingColours)
{
    grid_data d;
    d.events[1] = {"ELIM", 1, 1};
    d.events[2] = {"RR", 0, 0};
    // The order of these rows matters: the colour changes when the match number differs from that
    // of the row before. The last two rows share group 6 and so share blue, though they lie on
    // different tables.
    d.rows = {row(timesch_kind::estimate, 1, 1, 1, 1, 0, 0), row(timesch_kind::estimate, 2, 1, 1, 1, 0, 0),
              row(timesch_kind::estimate, 1, 2, 1, 2, 0, 0), row(timesch_kind::group, 3, 1, 2, 5, -1, -1),
              row(timesch_kind::group, 3, 2, 2, 6, -1, -1), row(timesch_kind::group, 4, 1, 2, 6, -1, -1)};
    grid_settings g{2, 540, 46, 0, 1};
    const auto s = draw_schedule_grid(g, 0, grid_view_kind::initial, d).sheet;
    EXPECT_EQ(s.rows(), 47);
    EXPECT_EQ(s.cell(1, 1), "001 ELIM\nMatch  1\n" + text::pad_right("Player 1", 30) + "\n" + text::pad_right("Player 2", 30));
    EXPECT_EQ(s.col_width(1), 2200);
    EXPECT_EQ(s.back_colour(1, 1), ui::bright_green);
    EXPECT_EQ(s.back_colour(2, 1), ui::bright_green);   // same match
    EXPECT_EQ(s.back_colour(1, 2), ui::yellow);  // next match
    EXPECT_EQ(s.back_colour(3, 1), ui::red);     // round robin after yellow
    EXPECT_EQ(s.back_colour(3, 2), ui::blue);
    EXPECT_EQ(s.fore_colour(3, 2), ui::white);
    EXPECT_EQ(s.back_colour(4, 1), ui::blue);  // same group number as the cell before
    // The summary of this view gives the event number alone, without the round.
    EXPECT_EQ(draw_schedule_grid(g, 1, grid_view_kind::initial, d).sheet.cell(3, 1), "2");
}

// The grid a run leaves: the run's layout, and each first-round match of any day in its
// slot and table, the later row in key order over an earlier day's (whatever order the rows
// come in); groups, later rounds and rows outside the grid leave their cells empty. The
// estimate's grid stays empty.
TEST(ScheduleGrid, TheGridARunLeaves)
{
    grid_data d = sample();
    // Shares slot 1 and table 1 with match 3 of day 0. It is put in front so that drawing the rows
    // simply as they come would leave match 3 in the cell; match 4 must win by its key.
    d.rows.insert(d.rows.begin(), row(timesch_kind::first_round, 1, 1, 5, 4, 14, 12, 1));
    // Player 77 is unknown, so the second player line of this cell is expected to be empty.
    d.rows.push_back(row(timesch_kind::first_round, 2, 2, 12, 1, 11, 77));
    d.rows.push_back(row(timesch_kind::first_round, 2, 3, 12, 2, 11, 12));
    const grid_settings g = two_tables();

    // Sheets are compared whole, so the expected one must repeat the widths and the row height
    // too. No colours are set on its cells, and the columns are 2200 wide where draw_schedule_grid
    // gives 2900.
    ui::sheet expected = empty_schedule_grid(g, 0, grid_view_kind::schedule);
    expected.set_col_width(0, 1400);
    expected.set_col_width(1, 2200);
    expected.set_col_width(2, 2200);
    expected.set_row_height_min(800);
    const std::string ann = text::pad_right("Ann Alpha", 30), bea = text::pad_right("Bea Beta", 30);
    const struct {
        int slot, table;
        std::string text;
    } cells[] = {
        {1, 1, "05 MENS SINGLES OPEN DI\nMatch  4\n" + text::pad_right("Di Delta", 30) + "\n" + bea},
        {2, 2, "12 WOMENS              \nMatch  1\n" + ann + "\n"},
    };
    for (const auto& c : cells) {
        expected.set(c.slot, c.table, c.text);
        expected.set_alignment(c.slot, c.table, ui::cell_alignment::left_top);
    }
    EXPECT_EQ(run_schedule_grid(g, grid_view_kind::schedule, d), expected);

    ui::sheet empty = empty_schedule_grid(g, 0, grid_view_kind::initial);
    empty.set_row_height_min(800);
    EXPECT_EQ(run_schedule_grid(g, grid_view_kind::initial, d), empty);
}

TEST(ScheduleGrid, DayLabelAndTextDump)
{
    // 5 March 2025 is a Wednesday; ten days from a Saturday name day 9 Sunday.
    EXPECT_EQ(day_label(text::day_number(2025, 3, 5), "3/5/25"), "Schedule for Wednesday 3/5/25");
    EXPECT_EQ(day_label(text::day_number(2025, 3, 1) + 8, "x"), "Schedule for Sunday x");

    grid_settings g{2, 540, 2, 0, 1};
    ui::sheet s = empty_schedule_grid(g, 1, grid_view_kind::initial);
    s.set(1, 1, "a\nb");
    // A tab follows each cell, the last one included, and a row ends in CR LF. A line feed inside
    // a cell is a bare LF, which keeps it apart from the end of a row.
    EXPECT_EQ(grid_text_dump(s), "Time/Tbl\t 1\t 2\t\r\n9:00 Am\ta\nb\t\t\r\n9:15 Am\t\t\t\r\n");

    // A tab inside a cell would start a new column for a spreadsheet: it is written as a
    // blank and named, the cell's own line feeds kept.
    s.set(1, 2, "001 OPEN\tA\nNowak\tPawe\u0142");
    files::field_notes notes;
    EXPECT_EQ(grid_text_dump(s, &notes),
              "Time/Tbl\t 1\t 2\t\r\n9:00 Am\ta\nb\t001 OPEN A\nNowak Pawe\u0142\t\r\n9:15 Am\t\t\t\r\n");
    // Each changed line of a cell gets its own note, headed by the cell's first line with its tab
    // already replaced. The letter outside the narrow character set is only reported here: the
    // returned text still holds it.
    EXPECT_EQ(notes.lines(), (std::vector<std::string>{
                                 "001 OPEN A: 001 OPEN A (a tab written as \" \")",
                                 "001 OPEN A: Nowak Pawe\u0142 (a tab written as \" \", \"\u0142\" written as \"?\")"}));
}

class ScheduleTables : public se_test {};

TEST_F(ScheduleTables, SearchListRows)
{
    add_player(1, 1500, "Ann", "Smith");
    add_player(2, 1400, "Bob", "smythe");
    add_player(3, 1300, " ", "Team Red");
    add_player(4, 1300, " ", "Smith/Jones");
    add_player(5, 1300, "Hid", "-Smith");
    add_player(6, 1300, "Cy", "  Small");
    // The second argument is the player's event list. Player 2 has a blank one and is missing from
    // schedule_player_rows, yet a search by name still finds him.
    add_entry(1, "01");
    add_entry(2, " ");
    add_entry(3, "02");
    add_entry(4, "02");
    add_entry(5, "01");
    add_entry(6, "01");
    add_entry(7, "01");  // no player row
    // Rows follow the player numbers, not the alphabet. The name with a slash, the hyphen name and
    // entry 7 without a player are left out, while a blank first name is kept, leaving the comma
    // at the end.
    EXPECT_EQ(schedule_player_rows(), (std::vector<std::string>{text::pad_right("Smith, Ann", 30) + " - 000001",
                                                                 text::pad_right("Team Red, ", 30) + " - 000003",
                                                                 text::pad_right("  Small, Cy", 30) + " - 000006"}));
    // The match ignores case and leading blanks, so "sm" finds "smythe" and "  Small", but the
    // blanks stay in the row. The name is padded to 40 here, with no dash before the number.
    EXPECT_EQ(schedule_search_rows("sm"), (std::vector<std::string>{text::pad_right("Smith, Ann", 40) + "000001",
                                                                     text::pad_right("smythe, Bob", 40) + "000002",
                                                                     text::pad_right("  Small, Cy", 40) + "000006"}));
    EXPECT_EQ(schedule_search_rows("").size(), 3u);
    EXPECT_TRUE(schedule_search_rows("x").empty());
}

TEST_F(ScheduleTables, EstimateCountsEntriesAndLaysOutBlocks)
{
    add_player(1, 1500, "Ann", "Smith");
    add_player(2, 1500, "Hid", "-Den");
    for (long p = 3; p <= 12; ++p) add_player(p, 1000, "P", "Q");
    // An entry strings two-digit event numbers together, so player 1 counts once in event 1 and
    // once in event 2.
    add_entry(1, "0102");
    add_entry(2, "01");
    for (long p = 3; p <= 12; ++p) add_entry(p, p <= 6 ? "01" : "02");
    add_entry(99, "01");
    const auto counts = event_entry_counts();
    // Player 1 and players 3 to 6 make five; event 2 has player 1 and players 7 to 12, which makes
    // seven.
    EXPECT_EQ(counts.at(1), 5);  // hidden and missing players left out
    EXPECT_EQ(counts.at(2), 7);

    schedule_settings s = plain_settings(2);
    std::vector<event_row> events = {event_of(1, "9:00A", 1, 1), event_of(2, "9:00A", 0, 0)};
    // Event 1: five matches of 2 slots on two tables: slots 1, 1, 3, 3, 5.
    auto run = create_temp_schedule_rows(s, {events[0]}, counts);
    std::vector<std::tuple<long, int, int>> firsts;
    // Takes a row when its match number differs from the last one taken, which gives first rows
    // only because the rows of a match follow one another.
    for (const auto& r : run.rows)
        if (r.player1 == 0 && (firsts.empty() || std::get<0>(firsts.back()) != r.match))
            firsts.emplace_back(r.match, r.timeslot, r.table);
    EXPECT_EQ(run.rows.size(), 10u);
    EXPECT_EQ(firsts, (std::vector<std::tuple<long, int, int>>{{1, 1, 1}, {2, 1, 2}, {3, 3, 1}, {4, 3, 2}, {5, 5, 1}}));
    EXPECT_EQ(run.rows[0].recordid, timesch_key(timesch_kind::estimate, 1, 1, 0, 1, 1));

    // Event 2 on four tables: 7 entrants give 2 groups of 2 tables, 6 slots each.
    s[setting::other_tables] = "4";
    // The count is given directly as 8 instead of the 7 found above. Three groups on 2 tables for
    // 6 slots make 3 * 2 * 6 = 36 rows; two fit side by side on four tables, and the third takes
    // tables 1 and 2 in slots 7 to 12.
    run = create_temp_schedule_rows(s, {events[1]}, {{2, 8}});
    EXPECT_EQ(run.rows.size(), 36u);  // 8 entrants: 3 groups
    EXPECT_EQ(run.rows.back().timeslot, 12);
    EXPECT_EQ(run.rows.back().table, 2);
    for (const auto& r : run.rows) EXPECT_EQ(r.player1, -1);

    // "End Time" not after "Start Time", no tables, no events.
    s[setting::end_hour] = " 9";
    s[setting::end_minute] = "00";
    s[setting::end_half] = "Am";
    // An end equal to the start is refused as well, not just an earlier one.
    EXPECT_EQ(create_temp_schedule_rows(s, events, counts).problem, change_times_message);
    // An empty event list is reported through its own flag.
    EXPECT_TRUE(create_temp_schedule_rows(plain_settings(2), {}, counts).no_events);
    EXPECT_EQ(grid_settings_of(plain_settings(2), grid_view_kind::initial).settings->slot_count, 46);
}
