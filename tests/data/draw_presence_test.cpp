// Where a number stands in an event's groups, elimination draw and matches played, and
// which numbers any draw or result still holds: a small tournament with a singles event
// (3), a doubles event (7) and a team event (12).
#include "data/create.h"
#include "data/draw_presence.h"
#include "data/held_numbers.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data_fixture.h"
#include "platform/store/store.h"

namespace {

// Builds the small tournament afresh for each test. The numbers overlap on purpose across events,
// and between players and teams, so that a lookup in the wrong event or of the wrong kind gives a
// wrong answer.
class draw_presence_rows : public data_test {
protected:
    void SetUp() override
    {
        // The base part has to run first: it sets tournament_path and the temporary drive that the
        // tables and draw files below are written to.
        data_test::SetUp();
        make_events_table();
        make_rrgroups_table();
        make_scores_table();
        add_event(3, 0, 0);
        add_event(7, 1, 0);
        add_event(12, 0, 1);

        // Event 3: player 10 in groups 2 and 1, 11 and 12 in group 1, 13 in group 2.
        place(3, 0, 0, 0);  // the header
        // Player 10's row in group 2 is stored before the one in group 1, yet the test expects {1,
        // 2}, so the groups must come out in number order and not in stored order.
        place(3, 2, 0, 10);
        place(3, 1, 0, 10);
        place(3, 1, 1, 11);
        place(3, 1, 2, 12);
        place(3, 2, 1, 13);
        place(3, 2, 2, bye_player);
        // Event 12, a team event: its places hold team numbers 10, 41 and 42.
        place(12, 0, 0, 0);
        // Team 10 shares its number with player 10 of event 3; asking event 12 for the person 10
        // must find nothing.
        place(12, 1, 0, 10);
        place(12, 1, 1, 41);
        place(12, 2, 0, 42);

        // The key runs event 003, type R, 1001 for group 1, then the two players in six digits
        // each: 000010 and 000011.
        result("003R1001000010000011", 3, "R", 1, 10, 11, "W", "L", 5);
        result("003R1001000010000012", 3, "R", 1, 10, 12, "", "", {});  // saved with nothing in it
        // A game score without a "W" or "L" does not make a match played, so player 12 has none
        // and player 11 has only the loss to player 10.
        result("003R1001000011000012", 3, "R", 1, 11, 12, "", "", 4);   // undecided: a game typed
        // A win over a bye is stored like a result but not counted, which leaves player 10 with
        // one match played. The side -1 must not be found when player 1 is asked for.
        result("003S1001000010-000001", 3, "S", 1, 10, -1, "W", "D", {});
        result("007S1001000082000077", 7, "S", 1, 82, 77, "W", "L", 5);
        // Event 12: a tie of group 1 (player 100 of team 10 against 200 of team 41) and a
        // singles of group 2 that names player 100 too.
        result("012R1001000100000200", 12, "R", 1, 100, 200, "W", "L", 3);
        // Asked for as a person, player 100 has two matches, this one included. Asked for through
        // team 10, which stands in group 1, only the tie of group 1 counts.
        result("012R1002000100000300", 12, "R", 2, 100, 300, "L", "W", -4);

        // Both spellings of a bye, five and six digits after the minus sign, stand among the
        // players, so reading this draw has to accept each of them.
        files::write_lines(tournament_path + "SEevent03.idx", {"000010", "-00001", "000013", "-000002"});
        files::write_lines(tournament_path + "SEevent07.idx", {"000082", "000077"});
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
    static void place(int eventnum, int group, int position, long player)
    {
        rrgroups_row r;
        // Group 0 stands for the event's header, which has a key of its own without position,
        // rating or player.
        r.recordid = group == 0 ? rrgroups_header_key(eventnum) : rrgroups_row_key(eventnum, group, position, 1000, player);
        r.eventnum = eventnum;
        r.groupnum = group;
        r.position = position;
        r.rating = player ? 1000 : 0;
        r.player = player;
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
    static void result(const std::string& key, int eventnum, const std::string& type, int group, long p1, long p2,
                       const std::string& s1, const std::string& s2, std::optional<int> game1)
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
        // An empty game1 leaves the first game without a value, which differs from a stored score
        // of 0.
        r.games[0] = game1;
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
};

TEST_F(draw_presence_rows, a_number_is_found_in_its_groups_draw_and_results)
{
    struct tc {
        const char* what;
        int eventnum;
        entrant_numbers who;
        std::vector<int> groups;
        bool elimination_draw;
        long played;
    } cases[] = {
        {"in two groups and the draw, a group match played and a bye's default", 3, {10, 0, {}}, {1, 2}, true, 1},
        {"a match saved blank or stored undecided is no match played", 3, {12, 0, {}}, {1}, false, 0},
        {"a match played and one stored undecided", 3, {11, 0, {}}, {1}, false, 1},
        {"a group and the draw without results", 3, {13, 0, {}}, {2}, true, 0},
        {"a bye side is no one", 3, {1, 0, {}}, {}, false, 0},
        {"nowhere", 3, {99, 0, {}}, {}, false, 0},
        {"side 1 of an elimination match", 7, {82, 0, {}}, {}, true, 1},
        {"side 2 of an elimination match", 7, {77, 0, {}}, {}, true, 1},
        {"another event's draw is not this event's", 7, {10, 0, {}}, {}, false, 0},
        {"a person whose number a team's place holds", 12, {10, 0, {}}, {}, false, 0},
        {"a team: its place, and the ties of its group its members played", 12, {555, 10, {100, 101}}, {1}, false, 1},
        {"a person of a team event: every singles he played", 12, {100, 0, {}}, {}, false, 2},
        {"a team without results", 12, {0, 42, {}}, {2}, false, 0},
        {"a team whose members played only outside its groups", 12, {0, 41, {300}}, {1}, false, 0},
    };
    // In each case the braces of who give a person's number, a team's number and the numbers of
    // the team's members. With a team number given, the person's number finds nothing of its own,
    // as 555 shows.
    for (const auto& c : cases) {
        const draw_presence p = find_draw_presence(c.eventnum, c.who);
        EXPECT_EQ(p.eventnum, c.eventnum) << c.what;
        EXPECT_EQ(p.groups, c.groups) << c.what;
        EXPECT_EQ(p.elimination_draw, c.elimination_draw) << c.what;
        EXPECT_EQ(p.matches_played, c.played) << c.what;
        EXPECT_EQ(p.any(), !c.groups.empty() || c.elimination_draw || c.played > 0) << c.what;
        // Every match counted has its own key, so the set of keys and the count must agree in
        // size.
        EXPECT_EQ(static_cast<long>(p.played_keys.size()), c.played) << c.what;
    }
    // Of player 10's three stored rows only the group match with player 11 remains; the blank one
    // and the bye's default are left out.
    EXPECT_EQ(find_draw_presence(3, {10, 0, {}}).played_keys, (std::set<std::string>{"003R1001000010000011"}));
}

TEST_F(draw_presence_rows, the_numbers_held_are_those_of_every_draw_and_result_but_team_places)
{
    const number_holders h = read_number_holders();
    // Player 12 is held although no result of his is decided, and 300 is held by a result alone.
    // Byes are not numbers of anyone, and 41 and 42 appear only among the teams.
    EXPECT_EQ(held_player_numbers(h), (std::set<long>{10, 11, 12, 13, 77, 82, 100, 200, 300}));
    EXPECT_EQ(held_team_numbers(h), (std::set<long>{10, 41, 42}));
}

TEST_F(draw_presence_rows, a_draw_file_that_cannot_be_read_is_never_taken_for_no_draw)
{
    files::write_lines(tournament_path + "SEevent03.idx", {"000010", "0000x1"});
    // One call asks about event 3 alone and the other reads every draw; both must stop with the
    // same message.
    for (const auto& act : std::vector<std::function<void()>>{[] { find_draw_presence(3, {10, 0, {}}); },
                                                              [] { read_number_holders(); }}) {
        try {
            act();
            // Reached only when the call returns without throwing; the failure is recorded and the
            // loop goes on to the other call.
            ADD_FAILURE() << "a bad draw line was read";
        } catch (const files::error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Line 2 of the draw file c:\\quorvex\\SEevent03.idx (\"0000x1\") is not a player number or a "
                      "bye, so the draw cannot be read.");
        }
    }
    // A draw file another event's question does not read stands in its way only there.
    EXPECT_EQ(find_draw_presence(7, {82, 0, {}}).matches_played, 1);

    // The same question for event 7 has just succeeded, so the missing scores table is what makes
    // it throw now.
    std::filesystem::remove(host(tournament_path + "scores.mdb"));
    EXPECT_THROW(find_draw_presence(7, {82, 0, {}}), store::error);
    // The bad draw line of event 3 is still in place, so either it or the missing table may stop
    // this call; the check therefore accepts any standard exception.
    EXPECT_THROW(read_number_holders(), std::exception);
}

TEST_F(draw_presence_rows, draw_lines_are_read_in_both_bye_forms)
{
    // Five lines give four numbers: outer blanks and leading zeros fall away, the empty line is
    // skipped and the order is kept.
    EXPECT_EQ(draw_file_numbers({" 000123 ", "-00001", "-000002", "", "000007"}, "f"),
              (std::vector<long>{123, -1, -2, 7}));
    // A blank between digits is refused, not joined into 123, and a line with two signs is refused
    // as well.
    EXPECT_THROW(draw_file_numbers({"12 3"}, "f"), files::error);
    EXPECT_THROW(draw_file_numbers({"+-1"}, "f"), files::error);
}

}  // namespace
