// Which numbers a tournament still holds, and what it holds under some of them: entries
// (one whose player row has gone among them), a pair and a team, the groups of a singles
// event (3) and a team event (12), the elimination draw of a doubles event (7), stored
// results, one saved with nothing in it, and the cells of the schedule. Each event number
// from 21 up is held by one kind of holder alone, of an event no longer in the table; and
// the master list keeps the highest number it has given.
#include "data/create.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/tables.h"
#include "data/team_row.h"
#include "data/timesch_table.h"
#include "data_fixture.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "support/plain_sql.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

class held_numbers : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_players_table();
        add_event(3, 0, 0);
        add_event(7, 1, 0);
        add_event(12, 0, 1);
        for (long n : {1L, 2L, 3L, 4L, 5L, 6L, 30L}) add_entry(n);  // 30: a removed pair's entry left behind
        add_team(7, {1, 2, 0, 0, 0});   // team number 1, a pair
        add_team(12, {3, 4, 5, 0, 0});  // team number 2
        add_team(12, {6, 0, 0, 0, 0});  // team number 3, in no group
        // Event 3: players 1, 2 and 40 (no entry, no row) and a bye in group 1.
        place(3, 0, 0, 0);
        place(3, 1, 0, 1);
        place(3, 1, 1, 2);
        place(3, 1, 2, 40);
        place(3, 1, 3, bye_player);
        // Event 12: teams 2 and 9 (a team whose row has gone) in group 1, team 2 alone in group 2.
        place(12, 0, 0, 0);
        place(12, 1, 0, 2);
        place(12, 1, 1, 9);
        place(12, 2, 0, 2);
        result(key3(3) + "R1001000001000040", 3, "R", 1, 1, 40, "W", "");
        result(key3(3) + "R1001000002000040", 3, "R", 1, 2, 40, "", "");  // saved with nothing in it
        result(key3(3) + "R1001000002000000", 3, "R", 1, 2, bye_player, "W", "D");  // the bye's default
        result(key3(3) + "R1001000001000002", 3, "R", 1, 1, 2, "", "", {5});      // a game, undecided
        result(key3(7) + "S1001000050000051", 7, "S", 1, 50, 51, "W", "L");
        result(key3(12) + "R1001000003000060", 12, "R", 1, 3, 60, "W", "L");  // a tie of group 1
        result(key3(12) + "R1002000004000061", 12, "R", 2, 4, 61, "L", "W");  // a tie of group 2
        files::write_lines(tournament_path + "SEevent07.idx", {"000050", "-00001", "000051", "000052"});

        // Events no longer in the table, each held by one kind alone: an entry's list (21),
        // a pair whose members have no entry of their own (22), a group header (23), a
        // result saved with nothing in it (24), the files of events (25 to 27) and the
        // cells of the schedule (29) and of its estimate (30); nothing holds 28.
        add_entry(31, "21");
        add_team(22, {80, 81, 0, 0, 0});
        place(23, 0, 0, 0);
        result(key3(24) + "R1001000095000096", 24, "R", 1, 95, 96, "", "");
        for (const char* name : {"RRevent25.sdg", "SEevent26.txt", "TMRRevent27.sdg"})
            files::write_lines(tournament_path + name, {"000001"});
        replace_timesch_file(timesch_file, {cell(timesch_kind::first_round, 29, 1, 90, 91),
                                            cell(timesch_kind::group, 3, 1, -1, 0)});
        replace_timesch_file(temp_timesch_file, {cell(timesch_kind::estimate, 30, 1, -1, 0)});
    }

    static timesch_row cell(timesch_kind kind, int eventnum, long match, long player1, long player2)
    {
        timesch_row r;
        r.recordid = timesch_key(kind, 1, 1, 0, eventnum, match, std::max(player1, 0L), std::max(player2, 0L));
        r.timeslot = 1;
        r.time = "09:00";
        r.table = 1;
        r.event = eventnum;
        r.match = match;
        r.player1 = player1;
        r.player2 = player2;
        return r;
    }

    static void add_event(int num, int dbl, int tem)
    {
        event_row e;
        e.eventnum = num;
        e.name = "EVENT " + std::to_string(num);
        e.dbl = dbl;
        e.tem = tem;
        e.time = "9:00";
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
    static void add_entry(long num, const std::string& events = " ")
    {
        entry_row e;
        e.playernum = num;
        e.events = events;
        e.misc_but = e.misc_qty = std::string(40, '0');
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    static void add_team(int eventnum, const team_members& members)
    {
        team_row t;
        t.recordid = key3(eventnum);
        for (long m : members) t.recordid += key6(m);
        t.eventnum = eventnum;
        t.members = members;
        t.teamname = "T" + t.recordid;
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
    static void place(int eventnum, int group, int position, long number)
    {
        rrgroups_row r;
        r.recordid = group == 0 ? rrgroups_header_key(eventnum)
                                : rrgroups_row_key(eventnum, group, position, 1000, number);
        r.eventnum = eventnum;
        r.groupnum = group;
        r.position = position;
        r.player = number;
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
    static void result(const std::string& key, int eventnum, const std::string& type, int group, long p1, long p2,
                       const std::string& s1, const std::string& s2, match_games games = {})
    {
        score_row r;
        r.recordid = key;
        r.eventnum = eventnum;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = group;
        r.player1 = p1;
        r.player2 = p2;
        r.typematch = type;
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        r.games = games;
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
};

TEST_F(held_numbers, every_entry_member_place_draw_line_and_result_side_holds_its_number)
{
    const number_holders h = read_number_holders();
    // Entries 1-6, 30 and 31, members 1-6 and 80-81 (who have no entry), places 1, 2 and
    // 40 of event 3, draw lines 50-52, result sides 40, 50, 51, 60, 61, 95 and 96, the
    // players of a schedule cell 90 and 91; the team places of event 12 are team numbers.
    EXPECT_EQ(held_player_numbers(h),
              (std::set<long>{1, 2, 3, 4, 5, 6, 30, 31, 40, 50, 51, 52, 60, 61, 80, 81, 90, 91, 95, 96}));
    EXPECT_EQ(held_team_numbers(h), (std::set<long>{2, 9}));
    // Events 3, 7 and 12 by what they hold, and 21 to 30 but 28 each by one holder alone.
    EXPECT_EQ(held_event_numbers(h), (std::set<long>{3, 7, 12, 21, 22, 23, 24, 25, 26, 27, 29, 30}));
}

TEST_F(held_numbers, a_new_number_steps_over_the_held_ones_and_the_rows)
{
    const std::set<long> held{3, 4, 5, 9};
    struct tc {
        long from, unheld;
    } steps[] = {{1, 1}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {9, 10}, {10, 10}};
    for (const auto& c : steps) EXPECT_EQ(first_unheld(c.from, held), c.unheld) << c.from;
    EXPECT_EQ(first_unheld(7, {}), 7);

    // Rows 1, 6 and 7: from 1 the row, from 3 the held run and rows 6 and 7, then 8.
    for (long n : {1L, 6L, 7L}) {
        player_row p;
        p.playernum = n;
        p.lname = p.fname = p.fullname = "P" + std::to_string(n);
        auto players = open_players();
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    auto players = open_players();
    struct rc {
        long from, free;
    } rows[] = {{1, 2}, {2, 2}, {3, 8}, {6, 8}, {8, 8}, {9, 10}};
    for (const auto& c : rows) EXPECT_EQ(free_player_number(players_rs, c.from, held), c.free) << c.from;
}

// What is held under some numbers, as a director counts it: entries, pairs and teams,
// groups, matches played in groups and in elimination rounds, draw lines, cells of the
// schedule and files.
held_under counts(long entries, long pairs, long groups, long group_matches, long elimination_matches,
                  long draw_lines = 0, long cells = 0, std::vector<std::string> files = {})
{
    held_under u;
    u.entries = entries;
    u.pairs = pairs;
    u.groups = groups;
    u.group_matches = group_matches;
    u.elimination_matches = elimination_matches;
    u.draw_lines = draw_lines;
    u.schedule_cells = cells;
    u.files = std::move(files);
    return u;
}

std::string shown(const held_under& u)
{
    return std::to_string(u.entries) + " " + std::to_string(u.pairs) + " " + std::to_string(u.groups) + " " +
           std::to_string(u.group_matches) + " " + std::to_string(u.elimination_matches) + " " +
           std::to_string(u.draw_lines) + " " + std::to_string(u.schedule_cells) + " " +
           std::to_string(u.files.size());
}

TEST_F(held_numbers, what_is_held_under_some_numbers_is_counted_by_kind)
{
    const number_holders h = read_number_holders();
    struct tc {
        const char* what;
        std::set<long> numbers;
        bool teams;
        held_under expected;
    } cases[] = {
        {"a player entered, on the pair, placed in a group, with one match played", {1}, false, counts(1, 1, 1, 1, 0)},
        {"a bye's default, a row saved blank and one undecided are no match played", {2}, false,
         counts(1, 1, 1, 0, 0)},
        {"a team member who played a tie", {3}, false, counts(1, 1, 0, 1, 0)},
        {"a number only the groups and results hold", {40}, false, counts(0, 0, 1, 1, 0)},
        {"two places of one group: one group", {1, 40}, false, counts(1, 1, 1, 1, 0)},
        {"the draw and its played match", {50, 51, 52}, false, counts(0, 0, 0, 0, 1, 3)},
        {"an entry whose player row has gone", {30}, false, counts(1, 0, 0, 0, 0)},
        {"a team number of a player's place is no player's", {9}, false, {}},
        {"nothing", {99}, false, {}},
        {"members who have no entry of their own", {80, 81}, false, counts(0, 1, 0, 0, 0)},
        {"a team in two groups: its row, both groups and the ties of both", {2}, true, counts(0, 1, 2, 2, 0)},
        {"a team whose row has gone: its group and the tie of its group", {9}, true, counts(0, 0, 1, 1, 0)},
        {"two teams of one group: the group and its tie once", {2, 9}, true, counts(0, 1, 2, 2, 0)},
        {"a team in no group", {3}, true, counts(0, 1, 0, 0, 0)},
        {"a player's place number is no team's", {40}, true, {}},
    };
    for (const auto& c : cases) {
        const held_under u = c.teams ? held_under_team_numbers(h, c.numbers) : held_under_player_numbers(h, c.numbers);
        EXPECT_EQ(u, c.expected) << c.what << ": " << shown(u);
        EXPECT_EQ(u.any(), !(c.expected == held_under{})) << c.what;
    }
    // Both players of one cell of the schedule: one cell.
    const held_under cell = held_under_player_numbers(h, {90, 91});
    EXPECT_EQ(cell.schedule_cells, 1);
    EXPECT_TRUE(cell.any());
}

TEST_F(held_numbers, what_is_held_under_event_numbers_is_counted_by_kind)
{
    const number_holders h = read_number_holders();
    const auto under = [](long entries, long pairs, long groups, long group_matches, long elimination_matches,
                          long cells, std::vector<std::string> files) {
        return counts(entries, pairs, groups, group_matches, elimination_matches, 0, cells, std::move(files));
    };
    struct tc {
        const char* what;
        std::set<long> events;
        held_under expected;
    } cases[] = {
        {"one group of three places and a bye; one match played, a bye's default, one saved with nothing, one "
         "undecided; a group's cell",
         {3}, under(0, 0, 1, 1, 0, 1, {})},
        {"a pair, the final and the draw", {7}, under(0, 1, 0, 0, 1, 0, {"SEevent07.idx"})},
        {"three teams, two groups and their ties", {12}, under(0, 2, 2, 2, 0, 0, {})},
        {"an entry's list", {21}, under(1, 0, 0, 0, 0, 0, {})},
        {"a pair whose members have no entry", {22}, under(0, 1, 0, 0, 0, 0, {})},
        {"a header alone is no group", {23}, {}},
        {"a result saved with nothing in it is no match played", {24}, {}},
        {"every other file of an event, by kind", {25, 26, 27, 28},
         under(0, 0, 0, 0, 0, 0, {"SEevent26.txt", "RRevent25.sdg", "TMRRevent27.sdg"})},
        {"a cell of the schedule and one of the estimate", {29, 30}, under(0, 0, 0, 0, 0, 2, {})},
        {"nothing", {99}, {}},
    };
    for (const auto& c : cases) {
        const held_under u = held_under_event_numbers(h, c.events);
        EXPECT_EQ(u, c.expected) << c.what << ": " << shown(u);
        EXPECT_EQ(u.any(), !(c.expected == held_under{})) << c.what;
    }
    // One event's results read alone count its matches played as the whole tournament's
    // holders count them.
    for (int e : {3, 7, 12, 24}) {
        const held_under all = held_under_event_numbers(h, {e});
        const held_under one = read_event_held(e);
        EXPECT_EQ(std::make_pair(one.group_matches, one.elimination_matches),
                  std::make_pair(all.group_matches, all.elimination_matches))
            << e;
    }
}

// An entered number that is a pair's or team's combined player (a blank first name in the
// master list) is no entry a director counts; a person's is, and so is one whose player
// row has gone.
TEST_F(held_numbers, the_entries_of_pairs_and_teams_are_not_counted_as_entries)
{
    for (long n : {1L, 30L}) {
        player_row p;
        p.playernum = n;
        p.lname = p.fullname = "P" + std::to_string(n);
        p.fname = n == 30 ? " " : "Ann";
        auto players = open_players();
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    number_holders h = read_number_holders();
    EXPECT_TRUE(h.combined.empty());
    read_combined_entries(h);
    EXPECT_EQ(h.combined, std::set<long>{30});
    EXPECT_EQ(held_under_player_numbers(h, {1, 2, 30}).entries, 2);
    EXPECT_EQ(count_held(h, held_reach::all()).entries, 7);  // 1-6 and 31
}

TEST_F(held_numbers, a_new_event_steps_over_the_held_event_numbers_and_the_rows)
{
    add_event(1, 0, 0);  // rows 1, 3, 7 and 12
    const std::set<long> held = held_event_numbers(read_number_holders());
    auto events = open_events();
    struct tc {
        long from, free;
    } steps[] = {{1, 2}, {2, 2}, {3, 4}, {7, 8}, {12, 13}, {21, 28}, {29, 31}, {31, 31}};
    for (const auto& c : steps) EXPECT_EQ(free_event_number(events_rs, c.from, held), c.free) << c.from;
}

// The mark as any SQLite tool finds it in players.mdb: the rows of NumbersGiven.
std::vector<store::value> stored_mark()
{
    store::database db = open_database(player_path + "players.mdb");
    store::table t = db.open_table("NumbersGiven");
    std::vector<store::value> rows;
    for (; !t.eof(); t.move_next()) rows.push_back(t.get("highest"));
    t.close();
    db.close();
    return rows;
}

TEST_F(held_numbers, the_master_list_keeps_the_highest_number_it_has_given_in_its_own_file)
{
    EXPECT_EQ(stored_mark(), std::vector<store::value>{0});
    EXPECT_EQ(player_numbers_given(), 0);
    mark_player_number_given(12);
    EXPECT_EQ(stored_mark(), std::vector<store::value>{12});
    mark_player_number_given(5);  // never lowered
    EXPECT_EQ(player_numbers_given(), 12);
    EXPECT_FALSE(files::exists(player_path + "playnum.txt"));
    {
        // An empty list: from 1 up, above what was given and over the held numbers.
        auto players = open_players();
        EXPECT_EQ(free_player_number(players_rs, 1, {}), 13);
        EXPECT_EQ(free_player_number(players_rs, 20, {}), 20);
        EXPECT_EQ(free_player_number(players_rs, 1, {13, 14}), 15);
    }
    // The mark lands with the action that gives the number, or not at all.
    try {
        store::action act;
        auto players = open_players();
        mark_player_number_given(40);
        throw std::runtime_error("the action fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(player_numbers_given(), 12);
}

// The mark as a plain SQLite tool finds it: each row's type and value, or no table.
std::vector<std::string> plain_mark()
{
    const std::string list = player_path + "players.mdb";
    if (plain_sql(list, "SELECT name FROM sqlite_master WHERE name = 'NumbersGiven'").empty()) return {"no table"};
    return plain_sql(list, "SELECT highest FROM NumbersGiven");
}

// The largest player number, 9999999, is given and marked; the next is none: refused in
// words, and no mark is stored past it. A row another program wrote past it leaves the
// numbers below it free.
TEST_F(held_numbers, the_largest_player_number_is_given_and_none_past_it)
{
    const long largest = max_player_number;
    set_player_numbers_given(largest - 1);
    {
        auto players = open_players();
        EXPECT_EQ(free_player_number(players_rs, 1, {}), largest);
    }
    mark_player_number_given(largest);
    EXPECT_EQ(plain_mark(), std::vector<std::string>{"integer:9999999"});
    {
        auto players = open_players();
        try {
            free_player_number(players_rs, 1, {});
            ADD_FAILURE() << "a number past the largest was given";
        } catch (const player_numbers_spent& e) {
            EXPECT_EQ(std::string(e.what()), "No player number is left to give: the next would be 10000000, past "
                                             "9999999, the largest player number the program gives and shows.");
        }
    }
    for (const auto& road : std::vector<std::function<void()>>{[&] { mark_player_number_given(largest + 1); },
                                                                [&] { set_player_numbers_given(largest + 1); }})
        EXPECT_THROW(road(), player_numbers_spent);
    EXPECT_EQ(plain_mark(), std::vector<std::string>{"integer:9999999"});

    // Rows at 5, at the largest and past it: the highest at or below the largest counts.
    set_player_numbers_given(0);
    for (const auto& [rows, highest] : std::vector<std::pair<std::vector<long>, long>>{
             {{}, 0}, {{5, largest + 1, 2147483647}, 5}, {{largest}, largest}}) {
        plain_sql(player_path + "players.mdb", "DELETE FROM Players");
        for (long n : rows) {
            auto players = open_players();
            player_row p;
            p.playernum = n;
            p.lname = p.fname = p.fullname = "P";
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
        auto players = open_players();
        EXPECT_EQ(highest_player_number(players_rs), highest) << rows.size();
    }
}

// Every state of the mark but one row holding one whole number from 0 up, stored as a
// number, is refused by every road that gives or keeps numbers, in words that say what the
// program can set it to: never below what the list (110), the tournament (96, a result of
// a pair of event 24), the earlier versions' playnum.txt and the damaged table itself hold;
// Yes sets it, and the next number is above it.
TEST_F(held_numbers, a_damaged_or_missing_mark_is_refused_with_the_number_it_can_be_set_to)
{
    {
        auto players = open_players();
        player_row p;
        p.playernum = 110;
        p.lname = "LISTED";
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    const std::string list = player_path + "players.mdb";
    const std::string gone = mark_states::gone(list);
    const auto holds = [&](const std::string& what) { return mark_states::holds(list, what); };
    const std::string list_holds = "the master list holds", table_holds = "the mark's own table holds";
    struct tc {
        std::string sql;      // what a plain SQLite tool made of the mark
        std::string playnum;  // playnum.txt, when there is one
        std::string what;     // what the message says of the mark
        long proposed;
        std::string proposal;  // the proposal's words, where its figure comes from
    } cases[] = {
        {"DELETE FROM NumbersGiven", "", holds("no number"), 110, mark_states::highest(110, list_holds)},
        {"UPDATE NumbersGiven SET highest = NULL", "", holds("no number"), 110, mark_states::highest(110, list_holds)},
        {"UPDATE NumbersGiven SET highest = 4; INSERT INTO NumbersGiven(highest) VALUES(5)", "", holds("2 numbers"),
         110, mark_states::highest(110, list_holds)},
        // Never lowered to the first of two rows: the higher one holds.
        {"UPDATE NumbersGiven SET highest = 12; INSERT INTO NumbersGiven(highest) VALUES(140)", "",
         holds("2 numbers"), 140, mark_states::highest(140, table_holds)},
        {"UPDATE NumbersGiven SET highest = 140; INSERT INTO NumbersGiven(highest) VALUES('150')", "",
         holds("2 numbers"), 150, mark_states::highest(150, table_holds)},
        {"UPDATE NumbersGiven SET highest = 'abc'", "", holds("the text \"abc\""), 110,
         mark_states::highest(110, list_holds)},
        {"UPDATE NumbersGiven SET highest = 136.5", "", holds("136.5"), 137, mark_states::highest(137, table_holds)},
        {mark_states::untyped("'136'"), "", holds("the text \"136\""), 136, mark_states::highest(136, table_holds)},
        {mark_states::untyped("136.0"), "", holds("136.0"), 136, mark_states::highest(136, table_holds)},
        {mark_states::untyped("'136.2'"), "", holds("the text \"136.2\""), 137,
         mark_states::highest(137, table_holds)},
        {mark_states::untyped("X'313336'"), "", holds("binary data"), 110, mark_states::highest(110, list_holds)},
        {"UPDATE NumbersGiven SET highest = -3", "", holds("-3"), 110, mark_states::highest(110, list_holds)},
        // Past the largest player number: a figure no player can have says nothing of the
        // numbers given; it is named and left out, and the highest number really held is
        // proposed, so the list goes on giving numbers.
        {"UPDATE NumbersGiven SET highest = 3000000000", "", holds("3000000000"), 110,
         mark_states::past(mark_states::highest(110, list_holds), 3000000000, "the mark's own table")},
        {mark_states::untyped("'1e9'"), "", holds("the text \"1e9\""), 110,
         mark_states::past(mark_states::highest(110, list_holds), 1000000000, "the mark's own table")},
        {"UPDATE NumbersGiven SET highest = 10000000", "",
         holds("10000000, past 9999999, the largest player number the program gives"), 110,
         mark_states::past(mark_states::highest(110, list_holds), 10000000, "the mark's own table")},
        {"UPDATE NumbersGiven SET highest = 9999999.5", "", holds("9999999.5"), 110,
         mark_states::past(mark_states::highest(110, list_holds), 10000000, "the mark's own table")},
        // One past the largest beside a real figure above the list's: that figure proposed.
        {"UPDATE NumbersGiven SET highest = 10000000; INSERT INTO NumbersGiven(highest) VALUES(9999999)", "",
         holds("2 numbers"), 9999999, mark_states::highest(9999999, table_holds) +
                                          " (the 10000000 that the mark's own table holds is past 9999999, the "
                                          "largest player number a player can have, and is left out)"},
        {"UPDATE NumbersGiven SET highest = -1", "12345678", holds("-1"), 110,
         mark_states::past(mark_states::highest(110, list_holds), 12345678, "playnum.txt")},
        {"UPDATE NumbersGiven SET highest = 9999999", "", holds("9999999"), 0, ""},  // the largest: a mark
        {"UPDATE NumbersGiven SET highest = -1", "130", holds("-1"), 130,
         mark_states::highest(130, "playnum.txt holds")},  // playnum.txt knows more
        {"UPDATE NumbersGiven SET highest = -1", " 17 ", holds("-1"), 110,
         mark_states::highest(110, list_holds)},  // and less
        {"UPDATE NumbersGiven SET highest = -1", "x", holds("-1"), 110,
         mark_states::highest(110, list_holds)},  // and nothing
        // The table gone from a list the program made: no list of an earlier version.
        {"DROP TABLE NumbersGiven", "", gone, 110, mark_states::highest(110, list_holds)},
        {"DROP TABLE NumbersGiven; DELETE FROM store_fields WHERE table_seq = "
         "(SELECT seq FROM store_tables WHERE name = 'NumbersGiven'); "
         "DELETE FROM store_tables WHERE name = 'NumbersGiven'",
         "", gone, 110, mark_states::highest(110, list_holds)},
    };
    for (const auto& c : cases) {
        set_player_numbers_given(0);
        plain_sql(list, c.sql);
        if (!c.playnum.empty()) files::write_lines(player_path + "playnum.txt", {c.playnum});
        const std::vector<std::string> made = plain_mark();
        if (c.proposal.empty()) {
            // A sound mark at the largest number: read as it is, and no number is left to give.
            EXPECT_EQ(player_numbers_given(), max_player_number);
            auto players = open_players();
            EXPECT_THROW(free_player_number(players_rs, 1, {}), failure::error);
            continue;
        }
        const std::string n = std::to_string(c.proposed);
        const std::string words = mark_states::refused(c.what, c.proposal);
        std::optional<failure::repair> offered;
        for (const auto& give : std::vector<std::function<void()>>{
                 [] { player_numbers_given(); }, [] { mark_player_number_given(200); },
                 [] {
                     auto players = open_players();
                     free_player_number(players_rs, 1, {});
                 },
                 [] { player_numbers_to_keep(); }}) {
            try {
                give();
                ADD_FAILURE() << c.sql << ": a number was given";
            } catch (const player_numbers_mark_error& e) {
                EXPECT_EQ(e.what(), words) << c.sql;
                ASSERT_NE(e.offered(), nullptr);
                EXPECT_EQ(e.offered()->question, "Set the mark to " + n + "?");
                offered = *e.offered();
            }
        }
        EXPECT_EQ(plain_mark(), made) << c.sql;  // nothing written
        // Yes sets it, as a number, and numbers are given from there on.
        ASSERT_TRUE(offered);
        offered->run();
        EXPECT_EQ(plain_mark(), std::vector<std::string>{"integer:" + n}) << c.sql;
        EXPECT_EQ(player_numbers_given(), c.proposed) << c.sql;
        {
        auto players = open_players();
        if (c.proposed < max_player_number) {
            EXPECT_EQ(free_player_number(players_rs, 1, {}), c.proposed + 1) << c.sql;
        } else {
            try {
                free_player_number(players_rs, 1, {});
                ADD_FAILURE() << c.sql << ": a number past the largest was given";
            } catch (const player_numbers_mark_error&) {
                ADD_FAILURE() << c.sql << ": the mark set is refused";
            } catch (const failure::error& e) {
                EXPECT_EQ(std::string(e.what()), "No player number is left to give: the next would be 10000000, past "
                                                 "9999999, the largest player number the program gives and shows.");
            }
        }
        }
        if (files::exists(player_path + "playnum.txt")) files::remove_file(player_path + "playnum.txt");
    }
}

// A list an earlier version made keeps no mark: it is refused the same way, in words that
// say so, and a Yes gives it its mark table. Made again before that, it keeps what
// playnum.txt held. Once it has its mark, the list is the program's own: a loss of the
// table is then a mark gone, no list of an earlier version.
TEST_F(held_numbers, a_list_an_earlier_version_made_is_given_its_mark_on_a_yes)
{
    // The program has never made nor taken up a list in this directory.
    std::filesystem::create_directories(root_ / "old");
    player_path = "c:\\old\\";
    const std::string list = player_path + "players.mdb";
    {
        store::database db = store::create_database(files::host_path(list).string());
        db.create_table(players_table_def());
        db.close();
    }
    files::write_lines(player_path + "playnum.txt", {"97"});
    EXPECT_EQ(player_numbers_to_keep(), 97);
    try {
        player_numbers_given();
        ADD_FAILURE() << "a list without a mark gave numbers";
    } catch (const player_numbers_mark_error& e) {
        EXPECT_EQ(e.what(), mark_states::refused("The master list " + list +
                                                     " was made by an earlier version of the program and keeps no "
                                                     "mark of the player numbers it has given.",
                                                 mark_states::highest(97, "playnum.txt holds")));
        ASSERT_NE(e.offered(), nullptr);
        e.offered()->run();
    }
    EXPECT_EQ(stored_mark(), std::vector<store::value>{97});
    EXPECT_EQ(player_numbers_given(), 97);
    EXPECT_EQ(player_numbers_to_keep(), 97);

    // Its table dropped now, the mark is gone: refused, also where the list is made again,
    // which no longer falls back on playnum.txt.
    files::write_lines(player_path + "playnum.txt", {"12"});
    plain_sql(list, "DROP TABLE NumbersGiven");
    std::optional<failure::repair> offered;
    for (const auto& road : std::vector<std::function<void()>>{[] { player_numbers_given(); },
                                                                [] { player_numbers_to_keep(); },
                                                                [] { make_players_table(); }}) {
        try {
            road();
            ADD_FAILURE() << "a list whose mark is gone gave or kept numbers";
        } catch (const player_numbers_mark_error& e) {
            EXPECT_EQ(e.what(), mark_states::refused(mark_states::gone(list),
                                                     mark_states::highest(96, "this tournament holds")));
            ASSERT_NE(e.offered(), nullptr);
            offered = *e.offered();
        }
    }
    EXPECT_EQ(plain_mark(), std::vector<std::string>{"no table"});
    ASSERT_TRUE(offered);
    offered->run();
    // Made again, the list keeps it (and a list whose mark is behind its rows is raised).
    make_players_table();
    EXPECT_EQ(stored_mark(), std::vector<store::value>{96});
}

// The mark is read apart from the list's rows and kept wherever it can be read: a list whose
// Players table another tool dropped keeps its mark when it is made again; a list whose
// mark's table (its definition too) was dropped while the program was closed is still one
// the program took up, its mark gone; a file that is no list at all keeps nothing without a
// word, and a Yes keeps what is proposed.
TEST_F(held_numbers, the_mark_is_kept_wherever_it_can_be_read)
{
    const std::string list = player_path + "players.mdb";
    const std::string drop_mark = "DROP TABLE NumbersGiven; DELETE FROM store_fields WHERE table_seq = "
                                  "(SELECT seq FROM store_tables WHERE name = 'NumbersGiven'); "
                                  "DELETE FROM store_tables WHERE name = 'NumbersGiven'";
    // A list made (as SetUp made this one) is the program's own in every later run.
    master_lists_taken_up.clear();
    plain_sql(list, drop_mark);
    try {
        player_numbers_given();
        ADD_FAILURE() << "a list the program made, its mark dropped, was taken for an earlier version's";
    } catch (const player_numbers_mark_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(mark_states::gone(list), 0), 0u) << e.what();
    }

    set_player_numbers_given(140);
    plain_sql(list, "DROP TABLE Players");
    EXPECT_EQ(player_numbers_to_keep(), 140);

    // The program starts again: it has taken up no list in this run.
    set_player_numbers_given(150);
    master_lists_taken_up.clear();
    plain_sql(list, drop_mark);
    files::write_lines(player_path + "playnum.txt", {"12"});
    for (const auto& road : std::vector<std::function<void()>>{[] { player_numbers_given(); },
                                                                [] { player_numbers_to_keep(); }}) {
        try {
            road();
            ADD_FAILURE() << "a list whose mark is gone gave or kept numbers";
        } catch (const player_numbers_mark_error& e) {
            EXPECT_EQ(e.what(), mark_states::refused(mark_states::gone(list),
                                                     mark_states::highest(96, "this tournament holds")));
        }
    }
    files::remove_file(player_path + "playnum.txt");

    // Not a list at all: asked about, and a Yes keeps the proposal for the list made again.
    store::release_file(files::host_path(list).string());
    files::write_bytes(list, std::string(4096, 'x'));
    std::optional<failure::repair> offered;
    try {
        player_numbers_to_keep();
        ADD_FAILURE() << "a file that is no list kept nothing without a word";
    } catch (const player_numbers_mark_error& e) {
        const std::string words = e.what();
        EXPECT_EQ(words.rfind("The master list " + list + " cannot be read, nor the mark of the player numbers it "
                              "has given: ", 0), 0u) << words;
        EXPECT_NE(words.find(mark_states::highest(96, "this tournament holds")), std::string::npos) << words;
        ASSERT_NE(e.offered(), nullptr);
        offered = *e.offered();
    }
    ASSERT_TRUE(offered);
    offered->run();
    EXPECT_EQ(player_numbers_to_keep(), 96);
}

// The program keeps its note of having taken a list up in a table of its own name. A table
// or view named store_notes (the last version's name) that another program made, with a
// row of its own, is left as it is, never blocks the mark, and is never taken for a note
// the list does not hold: after a restart, the list whose mark is gone is asked about, as
// the program's own, and never taken for an earlier version's. The last version's own
// table of that name is read for its note.
TEST_F(held_numbers, a_note_table_another_program_made_is_left_alone_and_never_blocks_the_mark)
{
    const std::string list = player_path + "players.mdb";
    const std::string drop_mark = "DROP TABLE NumbersGiven; DELETE FROM store_fields WHERE table_seq = "
                                  "(SELECT seq FROM store_tables WHERE name = 'NumbersGiven'); "
                                  "DELETE FROM store_tables WHERE name = 'NumbersGiven'";
    struct row {
        const char* what;
        std::string made;  // store_notes as it is found
        std::vector<std::string> kept;
        std::string dropped;
    };
    const row rows[] = {
        {"other columns, a row of its own",
         "CREATE TABLE store_notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO store_notes VALUES(7, 'theirs')",
         {"integer:7|text:theirs"}, "DROP TABLE store_notes"},
        {"one more column",
         "CREATE TABLE store_notes(name TEXT PRIMARY KEY, value TEXT, kept TEXT NOT NULL); "
         "INSERT INTO store_notes VALUES('numbers_given_kept', 'theirs', 'x')",
         {"text:numbers_given_kept|text:theirs|text:x"}, "DROP TABLE store_notes"},
        {"a view", "CREATE VIEW store_notes AS SELECT 'numbers_given_kept' AS name, 'theirs' AS value",
         {"text:numbers_given_kept|text:theirs"}, "DROP VIEW store_notes"},
        {"the last version's own",
         "CREATE TABLE store_notes(name TEXT PRIMARY KEY, value TEXT); "
         "INSERT INTO store_notes VALUES('numbers_given_kept', '1')",
         {"text:numbers_given_kept|text:1"}, "DROP TABLE store_notes"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        set_player_numbers_given(5);
        // The list's own note table is gone (as in a file of the last version), store_notes
        // is what another program made, and the mark's table is dropped; the program starts.
        plain_sql(list, "DROP TABLE quorvex_store_notes; " + r.made + "; " + drop_mark);
        master_lists_taken_up.clear();
        for (int start = 0; start < 2; ++start) {
            std::optional<failure::repair> offered;
            try {
                player_numbers_given();
                ADD_FAILURE() << "a list whose mark is gone gave numbers";
            } catch (const player_numbers_mark_error& e) {
                EXPECT_EQ(e.what(), mark_states::refused(mark_states::gone(list),
                                                         mark_states::highest(96, "this tournament holds")));
                ASSERT_NE(e.offered(), nullptr);
                offered = *e.offered();
            }
            ASSERT_TRUE(offered);
            EXPECT_NO_THROW(offered->run());
            EXPECT_EQ(player_numbers_given(), 96);
            EXPECT_EQ(plain_sql(list, "SELECT * FROM store_notes"), r.kept);
            EXPECT_EQ(plain_sql(list, "SELECT name, value FROM quorvex_store_notes"),
                      std::vector<std::string>{"text:numbers_given_kept|text:1"});
            // The program starts again and the mark's table is dropped once more: still gone.
            master_lists_taken_up.clear();
            plain_sql(list, drop_mark);
        }
        master_lists_taken_up.insert(list);
        plain_sql(list, r.dropped);
    }
}

// A list made again in this run (Create Tables > Players) whose file then loses both the
// table of its mark and its own note of being taken up (a tool that drops every table it does
// not know) is still the program's own within the run: its mark is gone and asked about, and
// no number is given from the list alone.
TEST_F(held_numbers, a_list_made_in_this_run_that_loses_its_mark_and_its_note_is_asked_about)
{
    const std::string list = player_path + "players.mdb";
    master_lists_taken_up.clear();
    make_table_file(table_file_of(players_table_def()), player_path);
    plain_sql(list, "DROP TABLE NumbersGiven; DELETE FROM store_fields WHERE table_seq = "
                    "(SELECT seq FROM store_tables WHERE name = 'NumbersGiven'); "
                    "DELETE FROM store_tables WHERE name = 'NumbersGiven'; DROP TABLE quorvex_store_notes");
    try {
        player_numbers_given();
        ADD_FAILURE() << "a list made in this run, its mark and note dropped, was taken for an earlier version's";
    } catch (const player_numbers_mark_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(mark_states::gone(list), 0), 0u) << e.what();
    }
}

// A list without its mark made again (Create Tables > Players) keeps what playnum.txt
// says was given when that is above the list's rows: the next player is numbered above it,
// whether the mark is kept at once or refused until a Yes sets it.
TEST_F(held_numbers, a_list_without_its_mark_made_again_keeps_the_higher_number_of_playnum_txt)
{
    const std::string list = player_path + "players.mdb";
    store::release_file(files::host_path(list).string());
    files::remove_file(list);
    {
        store::database db = store::create_database(files::host_path(list).string());
        db.create_table(players_table_def());
        store::table t = db.open_table(players_table_def().name);
        for (long n : {3L, 9L}) {
            t.add_new();
            t.set(player_fields::playernum, n);
            t.update();
        }
        t.close();
        db.close();
    }
    files::write_lines(player_path + "playnum.txt", {"97"});
    // Each step once more after a Yes to the mark it refuses with.
    const auto with_yes = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const player_numbers_mark_error& e) {
            ASSERT_NE(e.offered(), nullptr);
            e.offered()->run();
            step();
        }
    };
    with_yes([] { make_players_table(); });
    long given = -1;
    with_yes([&] { given = player_numbers_given(); });
    EXPECT_EQ(given, 97);
    auto players = open_players();
    EXPECT_EQ(free_player_number(players_rs, 1, {}), 98);
}

}  // namespace
