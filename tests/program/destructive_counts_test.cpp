// Every question whose Yes destroys saved work counts what goes as its director counts
// it, one count for one thing and the same count in every question: entries of players
// (the pairs' and teams' own entries left out), pairs and teams, round-robin groups (not
// the rows of the groups table) and matches played (not byes, rows saved blank or matches
// stored undecided). One tournament, asked about by every such question through the
// buttons a director clicks, each answered No.
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"
#include "events/screens/eventscr2.h"
#include "platform/files/files.h"
#include "platform/ui/keys.h"
#include "players/screens/doubles.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_boxes.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/rrdraws.h"
#include "shell/screens/create_tables.h"
#include "shell/screens/create_tourny.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"

#include <QTest>
#include <QToolButton>

#include <map>

namespace {

// 25 players (101-125), every one entered in event 01; event 05, doubles, has the four
// pairs of 101-108 (combined players 126-129, entered) in its one group, and event 12 the
// team of 109-111 (combined player 130, entered). In the group one match is played; one
// is saved blank, one stored undecided (a game typed). The elimination draw made from the
// group holds two byes, whose defaults are stored, and one match stored undecided.
class destructive_counts : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        for (const store::table_def* def : {&events_table_def(), &tourny_table_def(), &scores_table_def(),
                                            &rrgroups_table_def(), &teams_table_def()})
            make_table_file(table_file_of(*def), tournament_path);
        store_tournament_days({2025, 3, 7}, {2025, 3, 9});
        add_event(1, "OPEN SINGLES");
        add_event(5, "MEN'S DOUBLES", 0, 1);
        add_event(12, "TEAMS", 0, 0, 1);
        {
            // Each event plays best of 5 to 11 points on the first day, as the event screen
            // adds them.
            auto events = open_events();
            for (; !events_rs.eof(); events_rs.move_next()) {
                events_rs.edit();
                events_rs.set(event_fields::day, 0);
                events_rs.set(event_fields::emg, 5);
                events_rs.set(event_fields::pmg, 5);
                events_rs.set(event_fields::tyg, 11);
                events_rs.update();
            }
        }
        for (long n = 101; n <= 125; ++n)
            add_entrant(n, "Last" + std::to_string(n), "First", 2000 - static_cast<int>(n),
                        n <= 108 ? "0105" : n <= 111 ? "0112" : "01");
        for (long k = 0; k < 4; ++k) combined(126 + k, 5, {101 + 2 * k, 102 + 2 * k, 0, 0, 0});
        combined(130, 12, {109, 110, 111, 0, 0});
        place(0, 0, 4);  // the header: size 4, one group
        for (int p = 0; p < 4; ++p) place(1, p, 126 + p);
        result("R", 1, 1, 126, 127, "W", "L", {});    // played
        result("R", 1, 1, 128, 129, "", "", {});      // saved blank
        result("R", 1, 1, 126, 128, "", "", {5, 7});  // undecided
        result("S", 1, 1, 126, -1, "W", "D", {});     // a bye's default
        result("S", 1, 2, 127, -2, "W", "D", {});     // a bye's default
        result("S", 2, 1, 126, 127, "", "", {4});     // undecided
        files::write_lines(tournament_path + "SEevent05.idx", {"000126", "-00001", "000127", "-00002"});
    }

    // A pair or team: its combined player (a blank first name), its entry in its event,
    // and its row in the pair and team table.
    static void combined(long number, int eventnum, const team_members& members)
    {
        player_row p;
        p.playernum = number;
        // A pair's name joins its members' names; the combined player stands in the master
        // list under it, its event in address1.
        p.lname = p.fullname = "Last" + std::to_string(members[0]) + "/Last" + std::to_string(members[1]);
        p.fname = " ";
        p.address1 = std::to_string(eventnum);
        {
            auto players = open_players();
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
        add_entry(number, event_code(eventnum));
        team_row t;
        t.recordid = key3(eventnum);
        for (long m : members) t.recordid += key6(m);
        t.eventnum = eventnum;
        t.members = members;
        t.teamname = p.lname;
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
    // A place of event 05's group 1 (group 0: the header, whose position is the size).
    static void place(int group, int position, long number)
    {
        rrgroups_row r;
        r.recordid = group == 0 ? rrgroups_header_key(5) : rrgroups_row_key(5, group, position, 1000, number);
        r.eventnum = 5;
        r.groupnum = group == 0 ? 1 : group;
        r.position = group == 0 ? static_cast<int>(number) : position;
        r.player = group == 0 ? 0 : number;
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
    static void result(const std::string& type, int round, int match, long p1, long p2, const std::string& s1,
                       const std::string& s2, match_games games)
    {
        score_row r;
        r.recordid = key3(5) + type + std::to_string(round) + key3(match) + key6(std::max(p1, 0L)) +
                     key6(std::max(p2, 0L)) + (p2 < 0 ? "b" : "");
        r.eventnum = 5;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = match;
        r.round = round;
        r.player1 = p1;
        r.player2 = p2;
        r.typematch = type;
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        r.games = games;
        auto scores = open_scores();
        store_result(scores_rs, r);
    }

    // The bytes of every file of the tournament.
    static std::map<std::string, std::string> files_now()
    {
        std::map<std::string, std::string> out;
        for (const std::string& name : files::list_files(tournament_path))
            out[name] = files::read_bytes(tournament_path + name);
        return out;
    }
    // Answers the question No; checks that it was asked with Yes and No, No the default.
    void asked(const std::string& question)
    {
        expect_message(question, ui::answer::no);
        asked_at_ = dialogs().history().size() + 1;
    }
    void no_by_default()
    {
        ASSERT_GE(dialogs().history().size(), asked_at_);
        const auto& q = dialogs().history()[asked_at_ - 1];
        EXPECT_EQ(q.buttons, ui::buttons::yes_no);
        EXPECT_EQ(q.default_button, 2);
    }

private:
    std::size_t asked_at_ = 0;
};

TEST_F(destructive_counts, every_question_counts_the_same_things_the_same_way)
{
    const auto before = files_now();
    const std::string stay = ": they stay as they are, and no new player, pair or team is given one of those numbers. ";
    const std::string erases = "Creating the table again erases every row. Go on?";

    auto& tables = ui::show_screen<Create_tables>();
    struct asked_case {
        const char* button;
        std::string question;
    } cases[] = {
        {"Command1", "The Events table holds 3 rows. Under their numbers the tournament still holds 25 entries, 5 "
                     "pairs and teams, 1 round-robin group, 1 match played and the file SEevent05.idx: they stay as "
                     "they are, and no new event is given one of those numbers. " + erases},
        {"Command3", "The Players table holds 30 rows. Under their numbers the tournament still holds 25 entries, 5 "
                     "pairs and teams, 1 round-robin group, 1 match played and 2 lines of the elimination draws" +
                         stay + "The master list has given the player numbers up to 130: none of them is given "
                         "again. " + erases},
        {"Command5", "The tourny table holds 30 rows. Under their numbers the tournament still holds 5 pairs and "
                     "teams, 1 round-robin group, 1 match played and 2 lines of the elimination draws" + stay + erases},
        {"Command8", "The RRGroups table holds 5 rows. Under their numbers the tournament still holds 1 match played "
                     "and 2 lines of the elimination draws" + stay + erases},
        {"Command2", "The teams table holds 5 rows. The pairs and teams stand in the master list as 5 combined "
                     "players, all entered: they stay, and a pair or team made again under its name in its event "
                     "takes its own back. " + erases},
        {"Command7", "The Scores table holds 6 rows. " + erases},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        asked(c.question);
        QTest::mouseClick(tables.control<ui::command_button>(c.button), Qt::LeftButton);
        no_by_default();
        EXPECT_EQ(files_now(), before);
    }
    tables.close_screen();

    // A new draw of event 05: its one match played, and the elimination draw made from its
    // group; the byes' defaults and the undecided rows are no match played.
    rrdraws::show_for_event(5);
    auto* draw = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draw);
    asked("Event 05 MEN'S DOUBLES has 1 group match played and the elimination draw SEevent05.idx made from its "
          "groups. A new draw deletes them all. Make the new draw?");
    QTest::mouseClick(draw->createdraw, Qt::LeftButton);
    no_by_default();
    EXPECT_EQ(files_now(), before);
    EXPECT_EQ(ui::find_screen<rrdraws>(), draw);
    draw->close_screen();

    // The pair and team screen of event 05: one pair's Delete, then Clear Event. The pairs
    // 126 and 127 played each other once; 126's undecided matches and both byes' defaults
    // are no match played.
    open_pair_screen(5);
    auto* pairs = ui::find_screen<doubles>();
    ASSERT_TRUE(pairs);
    int line = -1;
    for (int i = 0; i < pairs->List1->count(); ++i)
        if (pairs->List1->item_text(i).find("Last101/Last102") != std::string::npos) line = i;
    ASSERT_GE(line, 0);
    asked("Event 05 MEN'S DOUBLES: Last101/Last102 stands in group 1 and the elimination draw, and has 1 match "
          "played. Removing the pair leaves the draw and 1 match played without their pair. Remove Last101/Last102?");
    click_row(pairs->List1, line);
    ui::send_keys(pairs->List1, "{DELETE}");
    no_by_default();
    EXPECT_EQ(files_now(), before);
    asked("Event 05 MEN'S DOUBLES: Last101/Last102 stands in group 1 and the elimination draw, and has 1 match "
          "played. Last103/Last104 stands in group 1 and the elimination draw, and has 1 match played. "
          "Last105/Last106 stands in group 1. Last107/Last108 stands in group 1. Clear Event removes all 4 pairs of "
          "the event and leaves the draw and 1 match played without their pairs. Clear the event?");
    QTest::mouseClick(pairs->Command4, Qt::LeftButton);
    no_by_default();
    EXPECT_EQ(files_now(), before);
    pairs->close_screen();

    // The event screen: a lower best-of for event 05's groups.
    auto& events = ui::show_screen<eventscr2>();
    activate(&events);
    line = -1;
    for (int i = 0; i < events.list->count(); ++i)
        if (events.list->item_text(i).starts_with("05")) line = i;
    ASSERT_GE(line, 0);
    double_click_row(events.list, line);
    QTest::mouseClick(events.UpDown4->down_arrow(), Qt::LeftButton);
    asked("Event 05 - MEN'S DOUBLES has 1 group, the elimination draw SEevent05.idx and 1 group match played.\n\n"
          "This change alters how they read:\nRound Robin games from best of 5 to best of 3: a stored group match "
          "may hold more games than that.\n\nStore the change?");
    QTest::mouseClick(events.chg, Qt::LeftButton);
    no_by_default();
    EXPECT_EQ(files_now(), before);
    events.close_screen();

    // A new tournament in the same directory.
    auto& create = ui::show_screen<CreateTourny>();
    ASSERT_TRUE(create.directory()->set_path("c:\\quorvex"));
    ui::directory_box* box = create.directory();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->currentItem()).center());
    asked("The directory c:\\quorvex already holds a tournament: 25 players, 3 events, 25 entries, 5 pairs and "
          "teams, 1 round-robin group and 1 match played. All of this and its settings will be replaced. Its 1 elimination draw file "
          "goes with it, moved to c:\\quorvex\\replaced 2025-03-05. Go on?");
    QTest::mouseClick(create.control<ui::command_button>("Save"), Qt::LeftButton);
    no_by_default();
    EXPECT_EQ(files_now(), before);
}

}  // namespace
