// Which numbers a tournament still holds, and what it holds under some of them: entries
// (one whose player row has gone among them), a pair and a team, the groups of a singles
// event (3) and a team event (12), the elimination draw of a doubles event (7) and
// stored results, one saved with nothing in it.
#include "data/create.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"
#include "data_fixture.h"
#include "platform/store/store.h"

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
        result(key3(7) + "S1001000050000051", 7, "S", 1, 50, 51, "W", "L");
        result(key3(12) + "R1001000003000060", 12, "R", 1, 3, 60, "W", "L");  // a tie of group 1
        result(key3(12) + "R1002000004000061", 12, "R", 2, 4, 61, "L", "W");  // a tie of group 2
        files::write_lines(tournament_path + "SEevent07.idx", {"000050", "-00001", "000051", "000052"});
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
    static void add_entry(long num)
    {
        entry_row e;
        e.playernum = num;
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
                       const std::string& s1, const std::string& s2)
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
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
};

TEST_F(held_numbers, every_entry_member_place_draw_line_and_result_side_holds_its_number)
{
    const number_holders h = read_number_holders();
    // Entries 1-6 and 30, members 1-6, places 1, 2 and 40 of event 3, draw lines 50-52,
    // result sides 40, 50, 51, 60 and 61; the team places of event 12 are team numbers.
    EXPECT_EQ(held_player_numbers(h), (std::set<long>{1, 2, 3, 4, 5, 6, 30, 40, 50, 51, 52, 60, 61}));
    EXPECT_EQ(held_team_numbers(h), (std::set<long>{2, 9}));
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

TEST_F(held_numbers, what_is_held_under_some_numbers_is_counted_by_kind)
{
    const number_holders h = read_number_holders();
    struct tc {
        const char* what;
        std::set<long> numbers;
        bool teams;
        held_under expected;  // entries, pairs, places, results, draw lines
    } cases[] = {
        {"a player entered, on the pair, placed in a group, with one result", {1}, false, {1, 1, 1, 1, 0}},
        {"a result saved with nothing in it is no result", {2}, false, {1, 1, 1, 0, 0}},
        {"a team member who played a tie", {3}, false, {1, 1, 0, 1, 0}},
        {"a number only the groups and results hold", {40}, false, {0, 0, 1, 1, 0}},
        {"the draw and its played match", {50, 51, 52}, false, {0, 0, 0, 1, 3}},
        {"an entry whose player row has gone", {30}, false, {1, 0, 0, 0, 0}},
        {"a team number of a player's place is no player's", {9}, false, {0, 0, 0, 0, 0}},
        {"nothing", {99}, false, {}},
        {"a team in two groups: its row, its places and the ties of both groups", {2}, true, {0, 1, 2, 2, 0}},
        {"a team whose row has gone: its place and the tie of its group", {9}, true, {0, 0, 1, 1, 0}},
        {"a team in no group", {3}, true, {0, 1, 0, 0, 0}},
        {"a player's place number is no team's", {40}, true, {}},
    };
    for (const auto& c : cases) {
        const held_under u = c.teams ? held_under_team_numbers(h, c.numbers) : held_under_player_numbers(h, c.numbers);
        EXPECT_EQ(u, c.expected) << c.what << ": " << u.entries << " " << u.pairs << " " << u.places << " "
                                 << u.results << " " << u.draw_lines;
        EXPECT_EQ(u.any(), c.expected.entries + c.expected.pairs + c.expected.places + c.expected.results +
                               c.expected.draw_lines > 0)
            << c.what;
    }
}

}  // namespace
