/*
 * Draws an event's teams into groups in the tournament tables, then checks the stored rows, the
 * text shown for teams and the singles won between them. A draw takes two steps: plan_team_draw
 * picks the entrants and group counts or gives a reason for refusing, and write_draw stores the
 * places worked out by place_groups. The event and its teams must be in the tables before
 * planning. The team numbers returned by add_team tie the stored places back to their teams.
 */
#include "teams/team_draw.h"

#include "data/keys.h"
#include "data/score_row.h"
#include "data/paths.h"
#include "platform/files/files.h"
#include "roundrobin/draw_tables.h"
#include "team_fixture.h"
#include "teams/team_groups.h"
#include "teams/tie_wins.h"

#include <gtest/gtest.h>

namespace {

// Builds an expected row of event 5. The arguments run group then position, the reverse of the
// row's own layout. In the header row these two hold the number of groups and the group size.
rrgroups_row row(const std::string& key, int group, int position, int rating, long player,
                 std::optional<int> adv = std::nullopt)
{
    return {key, 5, position, group, rating, player, adv};
}

// Plans a draw and stores it. A refused plan ends this helper before anything is written, but the
// calling test runs on, since a failed ASSERT leaves just the function it stands in.
void team_draw(int event, int m, draw_kind kind)
{
    const draw_plan plan = plan_team_draw(event, m);
    ASSERT_EQ(plan.refused, draw_plan::refusal::none);
    write_draw(event, m, kind, plan.list,
               place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups),
               place_key::number_only);
}

}  // namespace

class team_draw_tables : public rr_tables_test, protected team_table_helpers {};

// Ten teams at four to a group need three groups. The straight draw deals 1-2-3, 1-2-3, so group 1
// gets teams 1, 4, 7, 10; the snake turns back after a pass, giving it 1, 6, 7.
TEST_F(team_draw_tables, ten_teams_of_four_straight_and_snake)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);  // T1 (rank 1) is team 1, T10 team 10
    team_draw(5, 4, draw_kind::straight);
    // A key joins event, group and zero-based place, three digits each, with a six-digit team
    // number: 005 001 002 000007 is team 7 in the third place of group 1. Places left open get no
    // row here.
    EXPECT_EQ(group_rows(), (std::vector<rrgroups_row>{
                                row("0050000000000000000", 3, 4, 0, 0, 0),
                                row("005001000000001", 1, 0, 1000, 1),
                                row("005001001000004", 1, 1, 700, 4),
                                row("005001002000007", 1, 2, 400, 7),
                                row("005001003000010", 1, 3, 100, 10),
                                row("005002000000002", 2, 0, 900, 2),
                                row("005002001000005", 2, 1, 600, 5),
                                row("005002002000008", 2, 2, 300, 8),
                                row("005003000000003", 3, 0, 800, 3),
                                row("005003001000006", 3, 1, 500, 6),
                                row("005003002000009", 3, 2, 200, 9)}));

    team_draw(5, 4, draw_kind::snake);
    // Comparing the full list also proves that no row of the first draw is left. The snake stores
    // an open place as a bye, with no team number in the key and player 0.
    EXPECT_EQ(group_rows(), (std::vector<rrgroups_row>{
                                row("0050000000000000000", 3, 4, 0, 0, 1),
                                row("005001000000001", 1, 0, 1000, 1),
                                row("005001001000006", 1, 1, 500, 6),
                                row("005001002000007", 1, 2, 400, 7),
                                row("005001003", 1, 3, 0, 0),
                                row("005002000000002", 2, 0, 900, 2),
                                row("005002001000005", 2, 1, 600, 5),
                                row("005002002000008", 2, 2, 300, 8),
                                row("005002003", 2, 3, 0, 0),
                                row("005003000000003", 3, 0, 800, 3),
                                row("005003001000004", 3, 1, 700, 4),
                                row("005003002000009", 3, 2, 200, 9),
                                row("005003003000010", 3, 3, 100, 10)}));
}

TEST_F(team_draw_tables, list_order_seed_out_and_ratings)
{
    add_event(5, "TEAMS", 2, 0, 1);
    const long a = add_team(5, "A", 1500);
    const long b = add_team(5, "B", 1500);  // same rating, higher number: the stronger
    const long c = add_team(5, "C", -20);   // counts 0
    const long d = add_team(5, "D", 800);
    // The highest rating of all sits in event 6, so a list that ignored the event would end with
    // this team.
    add_team(6, "OTHER", 3000);
    const long e = add_team(5, "E", 2000);
    const auto list = list_draw_teams(5);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ((std::vector<long>{list[0].playernum, list[1].playernum, list[2].playernum, list[3].playernum,
                                 list[4].playernum}),
              (std::vector<long>{c, d, a, b, e}));
    EXPECT_EQ(list[0].rating, 0);
    EXPECT_EQ(team_draw_item(list[0].rating, c), "00000 " + key6(c));
    EXPECT_EQ(team_draw_item(1500, 12), "01500 000012");
    // sdo 2 takes out E and then B, the stronger of the two rated 1500
    const draw_plan plan = plan_team_draw(5, 3);
    EXPECT_EQ(plan.refused, draw_plan::refusal::none);
    ASSERT_EQ(plan.entrants, 3);
    EXPECT_EQ(plan.list.back().playernum, a);
    // Five teams less two seeded out leave three, which do not fill a group of four.
    EXPECT_EQ(plan_team_draw(5, 4).refused, draw_plan::refusal::size_no_longer_fits);
    add_event(7, "FEW", 3, 0, 1);
    add_team(7, "X", 1);
    EXPECT_EQ(plan_team_draw(7, 3).refused, draw_plan::refusal::too_few);
}

TEST_F(team_draw_tables, a_new_draw_replaces_only_its_event_and_a_failed_one_keeps_the_old)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_event(50, "TEAMS 50", 0, 0, 1);
    add_ten_teams(5);
    for (int i = 0; i < 3; ++i) add_team(50, "U" + std::to_string(i), 100 * i);
    team_draw(50, 3, draw_kind::straight);
    team_draw(5, 3, draw_kind::snake);
    // The results go in after the first draws, because storing a draw also removes the results of
    // its event.
    add_singles(5, 1, 11, 12, "W", "L");
    add_result("005S1001000011000012", 5);
    add_singles(50, 1, 11, 12, "W", "L");
    const auto before_50 = read_event_groups(50);

    team_draw(5, 4, draw_kind::straight);
    EXPECT_EQ(result_keys(), (std::vector<std::string>{rr_key(50, 1, 11, 12)}));
    EXPECT_EQ(read_event_groups(50), before_50);
    EXPECT_EQ(read_rrgroups_header(5)->position, 4);

    // the score table gone: the draw fails and the old draw stays
    const auto before_5 = read_event_groups(5);
    files::remove_file(tournament_path + "scores.mdb");
    const draw_plan plan = plan_team_draw(5, 3);
    // The plan asks for groups of 3 while the stored draw has groups of 4, so any group row
    // changed before the failure would show in the comparison below.
    EXPECT_ANY_THROW(write_draw(5, 3, draw_kind::snake, plan.list,
                                place_groups(draw_kind::snake, plan.entrants, 3, plan.counts.full,
                                             plan.counts.short_groups),
                                place_key::number_only));
    EXPECT_EQ(read_event_groups(5), before_5);
}

TEST(team_cells, cell_text_by_member_places)
{
    const std::array<std::string, team_places> lines{"Smith Ann", "Jones Bob", "Lee Cy", "Wu Di", "Oh Ed"};
    struct c {
        team_members members;
        long rating;
        std::string text;
    };
    // A cell has a rating of at least five digits, with negatives shown as 0, then five member
    // lines. A member number of 0 gives a blank line even though a name is supplied for that
    // place.
    const std::vector<c> cases{
        {{11, 12, 0, 0, 0}, 1850, "01850 Reds\nSmith Ann\nJones Bob\n \n \n"},
        {{11, 12, 13, 0, 0}, 30, "00030 Reds\nSmith Ann\nJones Bob\nLee Cy\n \n"},
        {{11, 12, 13, 14, 15}, 12345, "12345 Reds\nSmith Ann\nJones Bob\nLee Cy\nWu Di\nOh Ed\n"},
        {{0, 0, 0, 0, 15}, -4, "00000 Reds\n \n \n \n \nOh Ed\n"},
    };
    for (const c& k : cases) EXPECT_EQ(team_cell_text(k.rating, "Reds", k.members, lines), k.text);
    EXPECT_EQ(team_member_line(42, std::string("Smith   "), std::string("Ann  ")), "Smith Ann");
    EXPECT_EQ(team_member_line(42, std::nullopt, std::nullopt), "000042");
    EXPECT_EQ(cell_first_line("01850 Reds\nSmith Ann\n"), "01850 Reds");
    EXPECT_EQ(cell_first_line(bye_cell_text()), "0000  Bye");
    EXPECT_EQ(too_few_teams_message(2), "There is only 2 teams");
    // The name is padded to 30 characters, here 5 letters and 25 spaces, and the seeded part is
    // left out when the count is 0.
    EXPECT_EQ(team_event_line(5, "TEAMS", 7, 2), "05 - TEAMS" + std::string(25, ' ') + " teams =   7 seeded = 2");
    EXPECT_EQ(team_event_line(5, "TEAMS", 0, 0), "05 - TEAMS" + std::string(25, ' ') + " teams =   0");
    EXPECT_EQ(team_draw_file_name(5), "TMRRevent05.sdg");
}

TEST_F(team_draw_tables, groups_read_with_members_byes_and_missing_teams)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_player(11, "Smith", "Ann", 1800);
    add_player(12, "Jones", "Bob", 1700);
    const long reds = add_team(5, "Reds", 1850, {11, 12, 77, 0, 0});  // 77 has no player row
    const long blues = add_team(5, "Blues", 1500);
    const long greens = add_team(5, "Greens", 1200);
    const long gone = add_team(5, "Gone", 1000);
    team_draw(5, 4, draw_kind::snake);  // one group of four: Reds, Blues, Greens, Gone
    {
        // Gone was added last, so it is the row removed. Its place in the draw was stored earlier
        // and still holds its number.
        auto teams = open_teams();
        teams_rs.move_last();
        teams_rs.remove();
    }
    const auto g = read_team_groups(5);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->largest_size, 4);
    EXPECT_EQ(g->groups, 1);
    ASSERT_EQ(g->places.size(), 4u);
    EXPECT_EQ(g->places[0].text, "01850 Reds\nSmith Ann\nJones Bob\n000077\n \n");
    EXPECT_EQ(g->places[1].text, "01500 Blues\n \n \n \n \n");
    // A team missing from the table gives an empty text but is not a bye, and group_place_teams
    // still returns its stored number.
    EXPECT_EQ(g->places[3].text, "");
    EXPECT_FALSE(g->places[3].bye);
    EXPECT_EQ(group_place_teams(5, 1, 4), (std::vector<long>{reds, blues, greens, gone}));
    EXPECT_FALSE(read_team_groups(6));
}

TEST_F(team_draw_tables, singles_won_between_teams)
{
    add_event(5, "TEAMS", 0, 0, 1);
    for (long p : {11, 12, 13, 21, 22, 23, 31}) add_player(p, "P" + std::to_string(p), "F", 1000);
    const long a = add_team(5, "A", 1, {11, 12, 13, 0, 0});
    const long b = add_team(5, "B", 1, {21, 22, 23, 0, 0});
    const long c = add_team(5, "C", 1, {31, 99, 0, 0, 0});  // 99: no player row
    add_singles(5, 2, 11, 21, "W", "L");
    add_singles(5, 2, 22, 12, "W", "L");   // stored with B's member first
    add_singles(5, 2, 13, 23, "R", "W");   // a retirement counts for the winner
    add_singles(5, 2, 12, 23, "", "");     // undecided: nobody
    add_singles(5, 2, 11, 22, "D", "W");
    add_singles(5, 1, 11, 23, "W", "L");   // another group
    add_singles(5, 2, 31, 11, "W", "L");
    add_singles(5, 2, 99, 12, "W", "L");   // not a member in the master list
    // Entry [i][j] counts the singles team i won against team j. B gets 3 against A from 22-12,
    // 23-13 and 22-11, and A gets 1 from 11-21. The number 0 is an empty place, whose row and
    // column stay 0.
    const auto w = count_tie_wins(5, 2, {a, b, c, 0});
    EXPECT_EQ(w, (std::vector<std::vector<int>>{{0, 1, 0, 0}, {3, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}}));
}
