#include "players/screens/doubles.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"

#include "data/shared_state.h"
#include "pairs_fixture.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "players/screens/predbl.h"
#include "platform/ui/failures.h"

#include <QScrollBar>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHelpEvent>
#include <QToolTip>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class pair_screen : public pairs_test {
protected:
    void SetUp() override
    {
        pairs_test::SetUp();
        current_eventnum = 0;
        active_eventnum = 0;
        add_event(7, "MIXED DOUBLES", 1, 0, 1, 3000);
        add_event(12, "TEAMS", 0, 1);
        add_entrant(1234, "Smith", "John", 1600, "0712");
        add_entrant(87, "Jones", "Bob", 1400, "0712");
        add_entrant(5, "Lee", "Ann", 1399, "0712");
        add_entrant(6, "Park", "Kim", 0, "0712");
        add_entrant(8, "Vanderberghe-Smith", "Alexander", 900, "07");
    }

    static void set_rating_limit(int eventnum, int ety, int rcr)
    {
        auto events = open_events();
        events_rs.seek("=", eventnum);
        events_rs.edit();
        events_rs.set("ety", ety);
        events_rs.set("rcr", rcr);
        events_rs.update();
    }

    static doubles& open_on(int eventnum)
    {
        open_pair_screen(eventnum);
        doubles* s = ui::find_screen<doubles>();
        if (!s) throw std::runtime_error("the pair and team screen did not open");
        return *s;
    }

    // The row of player `num` in a list (the empty place for 0); -1 when not there.
    static int row_of(const ui::list_box& list, long num)
    {
        for (int i = 0; i < list.count(); ++i)
            if (row_playernum(list.item_text(i)) == num) return i;
        return -1;
    }
    static void choose(doubles& s, int list, long num)
    {
        const int row = row_of(*s.player_lst[static_cast<std::size_t>(list)], num);
        ASSERT_GE(row, 0) << "player " << num << " not in list " << list;
        click_row(s.player_lst[static_cast<std::size_t>(list)], row);
    }
    static void choose_pair(doubles& s, long a, long b)
    {
        choose(s, 0, a);
        choose(s, 1, b);
    }
    static void press_delete_on(doubles& s, std::string_view line_start)
    {
        for (int i = 0; i < s.List1->count(); ++i)
            if (s.List1->item_text(i).starts_with(line_start)) {
                click_row(s.List1, i);
                ui::send_keys(s.List1, "{DELETE}");
                return;
            }
        ADD_FAILURE() << "no line " << line_start;
    }
};

TEST_F(pair_screen, doubles_pairs_are_created_refused_and_removed_with_their_rows)
{
    doubles& s = open_on(7);
    EXPECT_EQ(s.mode(), creation_mode::doubles);
    EXPECT_EQ(s.caption(), "Team Creation - Please select team members.  5 players entered");
    EXPECT_EQ(s.event_lbl->caption(), "MIXED DOUBLES");
    EXPECT_EQ(active_eventnum, 7);
    EXPECT_FALSE(ui::is_shown(s.player_lst[2]));
    EXPECT_FALSE(ui::is_shown(s.Label4[4]));
    EXPECT_EQ(s.List1->width(), ui::to_pixels(5400));
    EXPECT_EQ(s.player_lst[0]->items(),
              (std::vector<std::string>{empty_place_row(), member_row(0, "Park", "Kim", 6),
                                        member_row(900, "Vanderberghe-Smith", "Alexander", 8),
                                        member_row(1399, "Lee", "Ann", 5),
                                        member_row(1400, "Jones", "Bob", 87),
                                        member_row(1600, "Smith", "John", 1234)}));
    EXPECT_EQ(s.player_lst[1]->items(), s.player_lst[0]->items());

    // Refusals store nothing and change no list.
    const auto lists_before = s.player_lst[0]->items();
    choose_pair(s, 1234, 1234);
    expect_message("There cannot be the same person selected in more than one list.");
    s.Command1->click();
    choose_pair(s, 1234, 87);
    expect_message("Players combined rating is too high.");
    s.Command1->click();
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.player_lst[0]->items(), lists_before);

    // 1600 + 1399 stays under the limit of 3000.
    choose_pair(s, 1234, 5);
    s.Command1->click();
    choose_pair(s, 87, 0);
    s.Command1->click();
    choose_pair(s, 8, 6);
    s.Command1->click();
    EXPECT_EQ(s.List1->items(),
              (std::vector<std::string>{"00900 Vanderberghe-Sm/Park Kim", "01400 Jones Bob/A Missing Playe",
                                        "02999 Smith John/Lee Ann"}));
    for (auto* list : s.player_lst) EXPECT_EQ(list->items(), std::vector<std::string>{empty_place_row()});
    const auto rows = team_rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].members, (std::array<long, 5>{1234, 5, 0, 0, 0}));
    EXPECT_EQ(rows[0].teamrating, 2999);
    EXPECT_EQ(rows[1].teamname, "Jones Bob/A Missing Playe");
    EXPECT_EQ(rows[1].members, (std::array<long, 5>{87, 0, 0, 0, 0}));
    EXPECT_EQ(rows[1].teamrating, 1400);
    EXPECT_EQ(player_count(), 5 + 3);
    EXPECT_EQ(entry_count(), 5 + 3);

    // Delete without a highlighted line does nothing.
    ui::send_keys(s.List1, "{DELETE}");
    EXPECT_EQ(team_count(), 3);

    expect_message("Smith John/Lee Ann removed");
    press_delete_on(s, "02999");
    EXPECT_EQ(team_count(), 2);
    EXPECT_EQ(player_count(), 5 + 2);
    EXPECT_EQ(entry_count(), 5 + 2);
    EXPECT_EQ(s.List1->count(), 2);
    for (auto* list : s.player_lst)
        EXPECT_EQ(list->items(), (std::vector<std::string>{
                                     empty_place_row(), returned_member_row(1399, "Lee", "Ann", 5),
                                     returned_member_row(1600, "Smith", "John", 1234)}));
    EXPECT_EQ(current_playernum, 0);

    // A line whose pair has gone meanwhile: told, and the screen shows what is stored.
    ::clear_event_pairs(7);
    expect_message("Jones Bob/A Missing Playe was not found.  Nothing was removed.");
    press_delete_on(s, "01400");
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.player_lst[0]->count(), 6);
}

// Create Team while another program holds the pairs file: the message says the pair was not
// created and names the file, nothing is stored and the picks stay; with the file back, the
// same picks make the pair.
TEST_F(pair_screen, a_pair_refused_for_a_held_file_is_made_once_the_file_is_back)
{
    doubles& s = open_on(7);
    choose_pair(s, 1234, 5);
    {
        held_file held(tournament_path + "dblsteam.mdb", file_hold::locked);
        expect_message_containing("The pair was not created.\nThe file " + tournament_path +
                                  "dblsteam.mdb is in use by another program.");
        QTest::mouseClick(s.Command1, Qt::LeftButton);
    }
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.player_lst[0]->item_text(s.player_lst[0]->list_index()), member_row(1600, "Smith", "John", 1234));
    EXPECT_EQ(s.player_lst[1]->item_text(s.player_lst[1]->list_index()), member_row(1399, "Lee", "Ann", 5));
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(team_count(), 1);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{"02999 Smith John/Lee Ann"});
}

TEST_F(pair_screen, a_reloaded_screen_shows_stored_pairs_and_offers_only_free_entrants)
{
    {
        doubles& s = open_on(7);
        choose_pair(s, 87, 0);
        s.Command1->click();
        s.close_screen();
        ui::do_events();
    }
    // Entered in both events, Jones is on a pair of event 7 only.
    doubles& s = open_on(7);
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{"01400 Jones Bob/A Missing Playe"});
    EXPECT_EQ(row_of(*s.player_lst[0], 87), -1);
    EXPECT_EQ(s.caption(), "Team Creation - Please select team members.  5 players entered");

    // The same pair again (two empty places and Jones): the store refuses the key, and the
    // screen keeps no phantom line and takes no one off the lists.
    choose_pair(s, 0, 0);
    s.Command1->click();
    ASSERT_EQ(s.List1->count(), 2);
    const auto lists_before = s.player_lst[0]->items();
    choose_pair(s, 0, 0);
    expect_message("A team of these same players is already stored for this event.");
    s.Command1->click();
    EXPECT_EQ(s.List1->count(), 2);
    EXPECT_EQ(s.player_lst[0]->items(), lists_before);
    EXPECT_EQ(team_count(), 2);

    // Removing the line of the new pair puts no one back: its places were empty.
    expect_message("A Missing Playe/A Missing Playe removed");
    press_delete_on(s, "00000");
    EXPECT_EQ(s.player_lst[0]->items(), lists_before);

    // The line read from the table removes its own rows too and gives Jones back.
    expect_message("Jones Bob/A Missing Playe removed");
    press_delete_on(s, "01400");
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_NE(row_of(*s.player_lst[0], 87), -1);
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(player_count(), 5);
    EXPECT_EQ(entry_count(), 5);
}

// A player or an entry saved elsewhere while members are picked: the lists are read again,
// and the members picked, the pair line picked and each list's scroll stay.
TEST_F(pair_screen, the_members_picked_the_line_picked_and_the_scroll_stay_across_a_write_elsewhere)
{
    for (long n = 20; n < 60; ++n) add_entrant(n, "Player" + std::to_string(n), "P", 1000, "07");
    for (long n = 100; n < 140; ++n) add_entrant(n, "Paired" + std::to_string(n), "P", 1000, "07");
    doubles& s = open_on(7);
    ui::do_events();
    // Twenty pairs, more than the pair list shows at once.
    for (long n = 100; n < 140; n += 2) {
        choose_pair(s, n, n + 1);
        QTest::mouseClick(s.Command1, Qt::LeftButton);
    }
    ASSERT_EQ(s.List1->count(), 20);
    click_row(s.List1, 2);
    const std::string line = s.List1->text();
    s.List1->scrollToBottom();  // the line picked out of sight
    const int lines_scrolled = s.List1->verticalScrollBar()->value();
    ASSERT_GT(lines_scrolled, 0);

    ui::list_box* first = s.player_lst[0];
    ui::list_box* second = s.player_lst[1];
    first->scrollToBottom();
    choose(s, 0, 55);
    choose(s, 1, 21);
    const int scrolled = first->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    {
        const ui::handler_scope elsewhere;  // another window saves an entry and a player
        add_entrant(200, "Newcomer", "N", 1200, "07");
    }
    ui::do_events();
    ASSERT_NE(row_of(*first, 200), -1);  // read again
    EXPECT_EQ(first->list_index(), row_of(*first, 55));
    EXPECT_TRUE(first->selected(row_of(*first, 55)));
    EXPECT_EQ(second->list_index(), row_of(*second, 21));
    EXPECT_EQ(first->verticalScrollBar()->value(), scrolled);
    ASSERT_EQ(s.List1->count(), 20);
    EXPECT_EQ(s.List1->text(), line);
    EXPECT_TRUE(s.List1->selected(s.List1->list_index()));
    EXPECT_EQ(s.List1->verticalScrollBar()->value(), lines_scrolled);

    // The pair is made of the members picked before the write.
    s.Command1->click();
    ASSERT_EQ(s.List1->count(), 21);
    EXPECT_EQ(row_of(*first, 55), -1);
    EXPECT_EQ(row_of(*first, 21), -1);
}

TEST_F(pair_screen, teams_take_a_typed_name_and_a_summed_rating)
{
    doubles& s = open_on(12);
    EXPECT_EQ(s.mode(), creation_mode::team);
    EXPECT_TRUE(ui::is_shown(s.player_lst[4]));
    EXPECT_EQ(s.List1->width(), ui::to_pixels(13770));
    EXPECT_EQ(s.caption(), "Team Creation - Please select team members.  4 players entered");

    choose(s, 0, 1234);
    choose(s, 1, 87);
    choose(s, 2, 6);  // several highlighted: the one nearest the end counts
    choose(s, 2, 5);
    choose(s, 4, 0);

    // The event's limit is read at each creation and weighs every member of the team:
    // 1600 + 1400 + 1399 reaches 4399.
    set_rating_limit(12, 3, 4399);
    const auto lists_before = s.player_lst[0]->items();
    expect_input("RIVERSIDE A", "Enter Team Name");
    expect_message("Players combined rating is too high.");
    s.Command1->click();
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.player_lst[0]->items(), lists_before);
    set_rating_limit(12, 0, 4399);

    expect_input("", "Enter Team Name");
    expect_input("  RIVERSIDE A  ", "Enter Team Name");
    s.Command1->click();
    // The new team's line names its members as a stored team's line does, empty places
    // as "A Missing Player-" whole.
    EXPECT_EQ(s.List1->items(),
              std::vector<std::string>{"04399 RIVERSIDE A\\ Smith John/Jones Bob/Lee Ann/A Missing Player-/A Missing Player-"});
    const auto rows = team_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].teamname, "RIVERSIDE A");
    EXPECT_EQ(rows[0].members, (std::array<long, 5>{1234, 87, 5, 0, 0}));
    EXPECT_EQ(rows[0].teamrating, 4399);
    EXPECT_NE(row_of(*s.player_lst[3], 6), -1);  // Park was not taken
    EXPECT_EQ(row_of(*s.player_lst[3], 5), -1);

    // A name the event has already is refused, whatever its case; Cancel abandons.
    choose(s, 2, 6);  // Park is no longer highlighted in list 3 ...
    choose(s, 0, 6);  // ... but in list 1
    expect_input("riverside a", "Enter Team Name");
    expect_message("There is already a team named riverside a in this event.");
    s.Command1->click();
    expect_input_cancelled("Enter Team Name");
    s.Command1->click();
    EXPECT_EQ(team_count(), 1);
    EXPECT_EQ(s.List1->count(), 1);

    // The reloaded line names the members from the master list. Park, still picked for
    // the team refused, is asked about on leaving, and let go.
    expect_message("The team picked is not created.\n\nCreate it first?", ui::answer::no);
    s.close_screen();
    ui::do_events();
    doubles& again = open_on(12);
    EXPECT_EQ(again.List1->items(),
              std::vector<std::string>{"04399 RIVERSIDE A\\ Smith John/Jones Bob/Lee Ann/"
                                       "A Missing Player-/A Missing Player-"});
    // The players count, the team's own row does not.
    EXPECT_EQ(again.caption(), "Team Creation - Please select team members.  4 players entered");
    screenshot(&again, "doubles_with_team");

    again.Command4->click();  // Clear Event
    EXPECT_EQ(team_count(), 0);
    EXPECT_EQ(player_count(), 5);
    EXPECT_EQ(entry_count(), 5);
    EXPECT_EQ(again.List1->count(), 0);
    EXPECT_EQ(again.player_lst[0]->count(), 5);
}

// In team mode every control shows whole, and the member lists show their rows from the
// start, never scrolled sideways, also once a long row is the current one; a team's line
// with a long name and empty places shows whole in the list of teams.
TEST_F(pair_screen, team_lists_show_their_rows_from_the_start_and_whole)
{
    add_entrant(9, "Vanderbilt-Montgomery", "Alexandrina", 1200, "12");
    doubles& s = open_on(12);
    ui::do_events();
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    for (auto* list : s.player_lst) {
        list->setFocus();
        ui::send_keys(list, "{END}");
        // a turn of a sideways wheel (or a touchpad's swipe) over the list
        const QPointF at(5, 5);
        QWheelEvent sideways(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(-360, 0), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &sideways);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0) << ui::str(list->objectName());
        const QString empty_place = ui::qstr(empty_place_row()).left(22);  // "0000 A Missing Player-"
        EXPECT_LE(list->fontMetrics().horizontalAdvance(empty_place), list->viewport()->width());
    }
    for (int i = 0; i < team_places; ++i) choose(s, i, 0);
    expect_input("SPRINGFIELD TABLE TENNIS CLUB", "Enter Team Name");
    s.Command1->click();
    ASSERT_EQ(s.List1->count(), 1);
    const QString line = ui::qstr(s.List1->item_text(0));
    EXPECT_TRUE(line.endsWith("A Missing Player-/A Missing Player-")) << ui::str(line);
    EXPECT_LE(s.List1->fontMetrics().horizontalAdvance(line), s.List1->viewport()->width());
    screenshot(&s, "doubles_team_lists");
}

// The title counts the players entered, on a team or not: twelve players in four teams
// of three are twelve, before the teams are made, as they are made and once reloaded.
TEST_F(pair_screen, the_title_counts_the_players_that_stand_in_teams)
{
    for (long num = 20; num < 28; ++num) add_entrant(num, "Player", "No" + std::to_string(num), 1000, "12");
    const std::string twelve = "Team Creation - Please select team members.  12 players entered";
    doubles* s = &open_on(12);
    EXPECT_EQ(s->caption(), twelve);
    const std::array<std::array<long, 3>, 4> teams{{{1234, 87, 5}, {6, 20, 21}, {22, 23, 24}, {25, 26, 27}}};
    for (std::size_t t = 0; t < teams.size(); ++t) {
        for (int i = 0; i < 3; ++i) choose(*s, i, teams[t][static_cast<std::size_t>(i)]);
        expect_input("TEAM " + std::to_string(t + 1), "Enter Team Name");
        s->Command1->click();
        ASSERT_EQ(s->List1->count(), static_cast<int>(t + 1));
        s->close_screen();
        ui::do_events();
        s = &open_on(12);
        EXPECT_EQ(s->caption(), twelve) << t + 1 << " teams";
    }
    EXPECT_EQ(s->player_lst[0]->count(), 1);  // the empty place alone is left
}

TEST_F(pair_screen, the_picker_lists_pair_events_and_hands_the_pick_over)
{
    add_event(1, "SINGLES", 0, 0);
    add_event(3, "MIXED TEAMS", 1, 1);
    add_event(20, "A VERY LONG EVENT NAME OF MORE", 1, 0);

    auto* picker = &ui::show_screen<predbl>();
    EXPECT_EQ(picker->caption(), "Doubles / Team Creation");
    EXPECT_EQ(picker->eventl->items(),
              (std::vector<std::string>{"03. MIXED TEAMS" + text::space(19),
                                        "07. MIXED DOUBLES" + text::space(17),
                                        "12. TEAMS" + text::space(25),
                                        "20. A VERY LONG EVENT NAME OF MORE"}));

    // OK with no event chosen does nothing.
    picker->Command1->click();
    EXPECT_EQ(ui::find_screen("predbl"), picker);
    EXPECT_EQ(current_eventnum, 0);
    EXPECT_EQ(ui::find_screen("doubles"), nullptr);

    // A click picks at once.
    click_row(picker->eventl, 2);
    EXPECT_EQ(current_eventnum, 12);
    EXPECT_EQ(ui::find_screen("predbl"), nullptr);
    doubles* pairs = ui::find_screen<doubles>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->eventnum(), 12);
    EXPECT_EQ(pairs->mode(), creation_mode::team);

    // "Select Event" goes back to the picker, whose pick opens the screen anew.
    pairs->Command2->click();
    EXPECT_EQ(ui::find_screen("doubles"), nullptr);
    picker = ui::find_screen<predbl>();
    ASSERT_NE(picker, nullptr);
    click_row(picker->eventl, 1);
    pairs = ui::find_screen<doubles>();
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->eventnum(), 7);
    EXPECT_EQ(pairs->mode(), creation_mode::doubles);

    // Picked from the main window's picker while the screen is open, another event is
    // set up in the open screen; others changing the current event change nothing.
    current_eventnum = 1;
    choose_pair(*pairs, 87, 0);
    pairs->Command1->click();
    EXPECT_EQ(team_rows().back().eventnum, 7);
    picker = &ui::show_screen<predbl>();
    click_row(picker->eventl, 0);
    EXPECT_EQ(ui::find_screen<doubles>(), pairs);
    EXPECT_EQ(pairs->eventnum(), 3);
    EXPECT_EQ(pairs->mode(), creation_mode::team);
    EXPECT_EQ(pairs->event_lbl->caption(), "MIXED TEAMS");
    EXPECT_EQ(pairs->List1->count(), 0);
    EXPECT_EQ(pairs->player_lst[0]->count(), 1);  // no one is entered in event 3

    // An event that is not a pair event never shows the screen.
    pairs->close_screen();
    ui::do_events();
    open_pair_screen(1);
    EXPECT_EQ(ui::find_screen("doubles"), nullptr);
}

// A long name reads whole in the lists: a member list paints a row's rating and name
// (never its number), and the two lists of a doubles event are as wide as their widest;
// a team event's five lists share the room the desktop gives, and there, as in the list
// of teams, a row cut at the list's edge shows whole in the tip that shows where the
// pointer rests on it.
TEST_F(pair_screen, a_long_name_shows_whole_in_the_member_lists)
{
    const std::string name = "Vanderbergh-Oostenbrugge Maximiliana-Josephine";
    ASSERT_EQ(name.size(), 46u);
    add_entrant(9, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 1555, "0712");
    doubles& s = open_on(7);
    ui::do_events();
    for (int i = 0; i < 2; ++i) {
        ui::list_box* list = s.player_lst[static_cast<std::size_t>(i)];
        const int row = row_of(*list, 9);
        ASSERT_GE(row, 0);
        EXPECT_EQ(list->shown_part(row), "1555 " + name);
        EXPECT_EQ(list_items_cut(*list), std::vector<std::string>{}) << i;
        for (int k = 0; k < list->count(); ++k) EXPECT_TRUE(painted_whole(list, k)) << list->item_text(k);
    }
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    screenshot(&s, "doubles_long_name");

    // A pair made with him gives his row back whole when it is removed.
    choose_pair(s, 9, 5);
    s.Command1->click();
    ASSERT_EQ(row_of(*s.player_lst[0], 9), -1);
    expect_message_containing("removed");
    press_delete_on(s, "");
    const int back = row_of(*s.player_lst[0], 9);
    ASSERT_GE(back, 0);
    EXPECT_EQ(s.player_lst[0]->shown_part(back), "1555 " + name);
    EXPECT_EQ(list_items_cut(*s.player_lst[0]), std::vector<std::string>{});
    EXPECT_TRUE(painted_whole(s.player_lst[0], back));

    // Five lists, and a team of him and four empty places: each row reads whole, in its
    // list or where the pointer rests on it.
    s.close_screen();
    ui::do_events();
    doubles& t = open_on(12);
    ui::do_events();
    EXPECT_EQ(controls_cut_off(t), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(t), std::vector<std::string>{});
    int tips = 0;
    const auto reads_whole = [&](ui::list_box* list, int row, const std::string& whole) {
        SCOPED_TRACE(ui::str(list->objectName()));
        if (painted_whole(list, row)) return;
        EXPECT_EQ(tip_where_pointer_rests(list, row), whole);
        ++tips;
    };
    for (auto* list : t.player_lst) {
        const int row = row_of(*list, 9);
        ASSERT_GE(row, 0);
        reads_whole(list, row, "1555 " + name);
    }
    screenshot(&t, "doubles_team_long_name");
    choose(t, 0, 9);
    for (int i = 1; i < team_places; ++i) choose(t, i, 0);
    expect_input("OOSTBRUGGE TABLE TENNIS VERENIGING", "Enter Team Name");
    t.Command1->click();
    ASSERT_EQ(t.List1->count(), 1);
    const std::string line = "01555 OOSTBRUGGE TABLE TENNIS VERENIGING\\ " + name +
                             "/A Missing Player-/A Missing Player-/A Missing Player-/A Missing Player-";
    EXPECT_EQ(t.List1->item_text(0), line);
    reads_whole(t.List1, 0, line);
    // Five lists of a 46-character name do not fit side by side on this desktop.
    const QScreen* desk = QGuiApplication::primaryScreen();
    if (desk && desk->availableGeometry().width() < 1800) EXPECT_GT(tips, 0);
}

}  // namespace

namespace {

// Each member list in use, a member picked in it alone, holds typed work: a write elsewhere
// lists the entrants again with the pick kept, and leaving asks (Cancel stays with the
// pick, No lets it go). A line picked in the list of pairs or teams is no typed work, and
// with nothing picked leaving asks nothing.
TEST_F(pair_screen, each_member_list_picked_alone_is_typed_work_a_write_elsewhere_keeps)
{
    add_entrant(9, "Ito", "Yuki", 1300, "0712");
    long newcomer = 300;
    const auto write_elsewhere = [&newcomer] {
        {
            const ui::handler_scope elsewhere;  // another window enters a player
            add_entrant(++newcomer, "Newcomer", "N", 1200, "0712");
        }
        ui::do_events();
    };
    const struct {
        int eventnum;
        int lists;
        const char* question;
    } events[] = {
        {7, 2, "The pair picked is not created.\n\nCreate it first?"},
        {12, 5, "The team picked is not created.\n\nCreate it first?"},
    };
    for (const auto& ev : events) {
        for (int i = 0; i < ev.lists; ++i) {
            SCOPED_TRACE("event " + std::to_string(ev.eventnum) + ", list " + std::to_string(i + 1));
            doubles& s = open_on(ev.eventnum);
            ASSERT_FALSE(s.holds_typed_work());
            ui::list_box* list = s.player_lst[static_cast<std::size_t>(i)];
            choose(s, i, 9);
            EXPECT_TRUE(s.holds_typed_work());
            EXPECT_EQ(s.typed_controls(), std::vector<std::string>{list->objectName().toStdString()});

            write_elsewhere();
            ASSERT_NE(row_of(*list, newcomer), -1);  // read again
            EXPECT_TRUE(list->selected(row_of(*list, 9)));
            EXPECT_TRUE(s.holds_typed_work());

            expect_message(ev.question, ui::answer::cancel);
            QTest::mouseClick(s.Command2, Qt::LeftButton);  // Select Event
            ui::do_events();
            ASSERT_EQ(ui::find_screen<doubles>(), &s);
            EXPECT_TRUE(list->selected(row_of(*list, 9)));
            expect_message(ev.question, ui::answer::no);
            QTest::mouseClick(s.Command2, Qt::LeftButton);
            ui::do_events();
            EXPECT_EQ(ui::find_screen<doubles>(), nullptr);
            ASSERT_NE(ui::find_screen<predbl>(), nullptr);
            ui::find_screen<predbl>()->close_screen();
            ui::do_events();
        }
    }
    EXPECT_EQ(team_count(), 0);

    // A pair made, its line picked, a write elsewhere: nothing is asked.
    doubles& s = open_on(7);
    choose_pair(s, 9, 5);
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_EQ(s.List1->count(), 1);
    EXPECT_FALSE(s.holds_typed_work());
    click_row(s.List1, 0);
    write_elsewhere();
    EXPECT_FALSE(s.holds_typed_work());
    QTest::mouseClick(s.Command2, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<doubles>(), nullptr);
}

}  // namespace
