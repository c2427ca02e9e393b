// The pair and team screen before a removal that would leave a draw or matches played
// without their pair or team: the Delete key and Clear Event ask first, No by default,
// and No keeps every row; a new pair never takes a number a draw or a result holds.
#include "players/screens/doubles.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"
#include "support/scores_table.h"

#include "data/create.h"
#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "data/shared_state.h"
#include "pair_screen_fixture.h"
#include "platform/ui/keys.h"

#include <QTest>

#include <tuple>

namespace {

class pair_draws : public pair_screen_test {
protected:
    void SetUp() override
    {
        pair_screen_test::SetUp();
        add_event(7, "MIXED DOUBLES", 1, 0);
        add_event(12, "TEAMS", 0, 1);
        add_entrant(1234, "Smith", "John", 1600, "0712");
        add_entrant(87, "Jones", "Bob", 1400, "0712");
        add_entrant(5, "Lee", "Ann", 1399, "0712");
        add_entrant(6, "Park", "Kim", 1000, "0712");
        add_entrant(8, "Ortiz", "Eva", 900, "0712");
        add_entrant(9, "Moss", "Ray", 800, "12");
    }

    // Every row of a table, every field of each, in the table's order.
    static std::vector<row_fields> rows_of(table_pair (*open)(), store::table& rs, const store::table_def& def)
    {
        std::vector<row_fields> out;
        auto t = open();
        for (; !rs.eof(); rs.move_next()) out.push_back(fields_of(rs, def));
        return out;
    }
    struct stored_state {
        std::vector<row_fields> players, entries, teams, groups;
        std::vector<std::vector<std::string>> scores;
        std::vector<std::string> draw;
        bool operator==(const stored_state&) const = default;
    };
    static stored_state stored()
    {
        stored_state s;
        s.players = rows_of(open_players, players_rs, players_table_def());
        s.entries = rows_of(open_tourny, tourny_rs, tourny_table_def());
        s.teams = rows_of(open_teams, teams_rs, teams_table_def());
        s.groups = rows_of(open_rrgroups, rrgroups_rs, rrgroups_table_def());
        s.scores = scores_table_rows();
        if (files::exists(tournament_path + "SEevent07.idx")) s.draw = files::read_lines(tournament_path + "SEevent07.idx");
        return s;
    }


    void expect_question(const std::string& text, ui::answer reply)
    {
        expect_message(text, reply);
        asked_ = dialogs().history().size() + 1;
    }
    // The question asked last: Yes and No, No the default.
    void expect_no_by_default()
    {
        ASSERT_GE(dialogs().history().size(), asked_);
        const auto& q = dialogs().history()[asked_ - 1];
        EXPECT_EQ(q.buttons, ui::buttons::yes_no);
        EXPECT_EQ(q.default_button, 2);
    }

private:
    std::size_t asked_ = 0;
};

TEST_F(pair_draws, the_delete_key_on_a_pair_of_a_played_draw_asks_and_no_keeps_every_row)
{
    doubles& s = open_on(7);
    create_pair(s, 1234, 5);
    create_pair(s, 87, 6);
    const long smith = combined_number("Smith John/Lee Ann");
    const long jones = combined_number("Jones Bob/Park Kim");
    // Six rows in the master list: the first pair counts up from 7, the second from 8 and
    // steps over 8 and 9.
    EXPECT_EQ(smith, 7);
    EXPECT_EQ(jones, 10);
    const std::string key = play_final(jones, smith);
    EXPECT_EQ(key, "007S1001000010000007");

    const stored_state before = stored();
    const auto lines = s.List1->items();
    const std::string question =
        "Event 07 MIXED DOUBLES: Jones Bob/Park Kim stands in the elimination draw, and has 1 match played. "
        "Removing the pair leaves the draw and 1 match played without their pair. Remove Jones Bob/Park Kim?";
    expect_question(question, ui::answer::no);
    press_delete_on(s, "02400");
    expect_no_by_default();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.List1->items(), lines);

    expect_question(question, ui::answer::yes);
    expect_message("Jones Bob/Park Kim removed");
    press_delete_on(s, "02400");
    EXPECT_FALSE(player_row(jones));
    EXPECT_FALSE(entry_row(jones));
    EXPECT_EQ(team_count(), 1);

    // A new pair: counting up from the seven rows plus one, 8 and 9 are players and 10 is
    // held by the draw and the result of the removed pair, so 11.
    create_pair(s, 87, 8);
    EXPECT_EQ(combined_number("Jones Bob/Ortiz Eva"), 11);
    EXPECT_EQ(stored().scores, before.scores);
    EXPECT_EQ(stored().draw, before.draw);
}

TEST_F(pair_draws, clear_event_names_the_pairs_in_the_draw_and_no_keeps_every_row)
{
    doubles& s = open_on(7);
    create_pair(s, 1234, 5);
    create_pair(s, 87, 6);
    create_pair(s, 8, 0);  // a pair outside the draw
    const long smith = combined_number("Smith John/Lee Ann");
    const long jones = combined_number("Jones Bob/Park Kim");
    play_final(smith, jones);
    // Jones and Park also stand in group 2 of the event's round robin.
    {
        auto rrgroups = open_rrgroups();
        rrgroups_row r;
        r.recordid = rrgroups_row_key(7, 2, 0, 2400, jones);
        r.eventnum = 7;
        r.groupnum = 2;
        r.rating = 2400;
        r.player = jones;
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }

    const stored_state before = stored();
    // Each pair has the one result of their match; it is left behind once.
    const std::string question =
        "Event 07 MIXED DOUBLES: Smith John/Lee Ann stands in the elimination draw, and has 1 match played. "
        "Jones Bob/Park Kim stands in group 2 and the elimination draw, and has 1 match played. Clear Event "
        "removes all 3 pairs of the event and leaves the draw and 1 match played without their pairs. Clear the event?";
    expect_question(question, ui::answer::no);
    click(s.Command4);
    expect_no_by_default();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.List1->count(), 3);

    expect_question(question, ui::answer::yes);
    click(s.Command4);
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(player_count(), 6);
    EXPECT_EQ(s.List1->count(), 0);

    // Counting up from the six rows plus one: 7 and 10 are held by the draw, 8 and 9 are
    // players, and 11, the removed pair outside the draw, was given by the master list.
    create_pair(s, 1234, 5);
    EXPECT_EQ(combined_number("Smith John/Lee Ann"), 12);
}

// Pairs or teams that no draw holds and no result names: Clear Event asks how many go,
// No by default, and No keeps every pair, combined player and entry and the screen's lists;
// Yes removes them. A single pair goes without a question, as the Delete key removes it.
TEST_F(pair_draws, clear_event_of_undrawn_pairs_asks_how_many_go_and_no_keeps_every_row)
{
    doubles& s = open_on(7);
    create_pair(s, 1234, 5);
    create_pair(s, 87, 6);
    create_pair(s, 8, 0);
    ASSERT_EQ(team_count(), 3);
    ASSERT_EQ(player_count(), 9);
    ASSERT_EQ(entry_count(), 9);

    const stored_state before = stored();
    const auto lines = s.List1->items();
    std::vector<std::vector<std::string>> members;
    for (auto* l : s.player_lst) members.push_back(l->items());
    const std::string question =
        "Event 07 MIXED DOUBLES: Clear Event removes all 3 pairs of the event, and with them their rows in the "
        "master list and their entries. No pair stands in a draw or has played a match; the players stay "
        "entered. Clear the event?";
    expect_question(question, ui::answer::no);
    click(s.Command4);
    expect_no_by_default();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.List1->items(), lines);
    for (std::size_t i = 0; i < s.player_lst.size(); ++i) EXPECT_EQ(s.player_lst[i]->items(), members[i]) << i;

    expect_question(question, ui::answer::yes);
    click(s.Command4);
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(player_count(), 6);
    EXPECT_EQ(entry_count(), 6);
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.player_lst[0]->count(), 6);  // the empty place and the five entrants

    // One pair: removed at once, as by the Delete key.
    create_pair(s, 1234, 5);
    const std::size_t shown = dialogs().history().size();
    click(s.Command4);
    EXPECT_EQ(dialogs().history().size(), shown);
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(player_count(), 6);

    // Teams are named as teams.
    doubles& t = open_on(12);
    for (auto [a, b, name] : {std::tuple<long, long, const char*>{1234, 87, "RIVERSIDE"}, {6, 9, "HILLTOP"}}) {
        choose(t, 0, a);
        choose(t, 1, b);
        expect_input(name, "Enter Team Name");
        click(t.Command1);
    }
    ASSERT_EQ(team_count(), 2);
    const stored_state teams_before = stored();
    expect_question("Event 12 TEAMS: Clear Event removes all 2 teams of the event, and with them their rows in the "
                    "master list and their entries. No team stands in a draw or has played a match; the players "
                    "stay entered. Clear the event?",
                    ui::answer::no);
    click(t.Command4);
    expect_no_by_default();
    EXPECT_EQ(stored(), teams_before);
    EXPECT_EQ(t.List1->count(), 2);
}

TEST_F(pair_draws, a_team_removed_after_its_ties_asks_naming_its_group)
{
    doubles& s = open_on(12);
    choose(s, 0, 1234);
    choose(s, 1, 87);
    choose(s, 2, 5);
    expect_input("RIVERSIDE", "Enter Team Name");
    click(s.Command1);
    choose(s, 0, 6);
    choose(s, 1, 8);
    choose(s, 2, 9);
    expect_input("HILLTOP", "Enter Team Name");
    click(s.Command1);
    const auto teams = team_rows();
    ASSERT_EQ(teams.size(), 2u);

    // Group 1 of the team draw holds both teams; their tie is played: two singles stored.
    {
        auto rrgroups = open_rrgroups();
        for (int pos = 0; pos < 2; ++pos) {
            rrgroups_row r;
            r.recordid = rrgroups_place_prefix(12, 1, pos) + key6(teams[static_cast<std::size_t>(pos)].recordnum);
            r.eventnum = 12;
            r.groupnum = 1;
            r.position = pos;
            r.rating = static_cast<int>(teams[static_cast<std::size_t>(pos)].teamrating);
            r.player = teams[static_cast<std::size_t>(pos)].recordnum;
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, r);
            rrgroups_rs.update();
        }
    }
    {
        auto scores = open_scores();
        for (auto [a, b] : {std::pair<long, long>{1234, 6}, {87, 8}}) {
            score_row r;
            r.recordid = key3(12) + "R1" + key3(1) + key6(a) + key6(b);
            r.eventnum = 12;
            r.numgames = 5;
            r.typegames = 11;
            r.groupnum = 1;
            r.player1 = a;
            r.player2 = b;
            r.matchstatep1 = "W";
            r.matchstatep2 = "L";
            r.typematch = "R";
            r.games = {3, 4, 5};
            r.advance = 11;
            store_result(scores_rs, r);
        }
    }

    const stored_state before = stored();
    const std::string question =
        "Event 12 TEAMS: RIVERSIDE stands in group 1, and has 2 matches played in its ties. Removing the team "
        "leaves the draw and 2 matches played without their team. Remove RIVERSIDE?";
    expect_question(question, ui::answer::no);
    press_delete_on(s, "04399");
    expect_no_by_default();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.List1->count(), 2);

    expect_question(question, ui::answer::yes);
    expect_message("RIVERSIDE removed");
    press_delete_on(s, "04399");
    EXPECT_EQ(team_count(), 1);
    EXPECT_EQ(stored().groups, before.groups);
    EXPECT_EQ(stored().scores, before.scores);
}

TEST_F(pair_draws, a_removal_whose_results_cannot_be_read_removes_nothing_and_names_the_file)
{
    doubles& s = open_on(7);
    create_pair(s, 1234, 5);
    const stored_state before = stored();
    {
        held_file hold(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("scores.mdb");
        press_delete_on(s, "02999");
        expect_message_containing("scores.mdb");
        click(s.Command4);
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(s.List1->count(), 1);

    // A draw file that is not a draw is named as well.
    files::write_lines(tournament_path + "SEevent07.idx", {"000007", "seven"});
    expect_message_containing("SEevent07.idx (\"seven\") is not a player number or a bye");
    press_delete_on(s, "02999");
    EXPECT_EQ(team_count(), 1);
    EXPECT_EQ(s.List1->count(), 1);
}

}  // namespace
