// The groups screen and the score screen open on one event: an edit of the places (S and
// X, D, I, a new draw) asks about the scores typed on a score screen of a group it
// changes, and the score screen then shows its group as it now stands; no typed score is
// stored under players it was not typed for.
#include "data/keys.h"
#include "data/open.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/ui/keys.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/register_results.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/screens/rrscores.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "support/scores_table.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using rows = std::vector<std::vector<std::string>>;

class edited_groups : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        register_roundrobin_results();
        open_main_window();
        add_event(5, "MEN'S SINGLES");
        {
            auto events = open_events();
            events_rs.seek("=", 5);
            events_rs.edit();
            events_rs.set("emg", 5);
            events_rs.set("tyg", 11);
            events_rs.update();
        }
        add_ten_entrants();
    }

    static void draw(int event, int m, draw_kind kind)
    {
        const draw_plan plan = plan_draw(event, m);
        write_draw(event, m, kind, plan.list,
                   place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups));
    }

    rrgroups& open_groups()
    {
        rrgroups& s = ui::show_screen<rrgroups>();
        int row = -1;
        for (int i = 0; i < s.eventl->count(); ++i)
            if (event_item_number(s.eventl->item_text(i)) == 5) row = i;
        double_click_row(s.eventl, row);
        return s;
    }

    static void type_on(ui::grid* g, int row, int col, const char* keys)
    {
        g->set_current_cell(row, col);
        ui::send_keys(g, keys);
    }

    // Q on the header of the group: its score screen.
    static rrscores& scores_of(rrgroups& g, int group)
    {
        type_on(g.MSFlexGrid1, 0, group - 1, "q");
        auto* s = ui::find_screen<rrscores>();
        EXPECT_TRUE(s);
        EXPECT_EQ(s->groupnum(), group);
        return *s;
    }

    // The player of each place of the group, A first (0 for a bye).
    static std::vector<long> players_of(int group)
    {
        std::vector<long> players;
        for (const rrgroups_row& r : group_rows())
            if (r.eventnum == 5 && r.groupnum == group && r.recordid.substr(3, 3) != "000") players.push_back(r.player);
        return players;
    }

    // The places of a group as its score screen takes them: the letters of the event's
    // largest group size, a place the group does not have empty.
    static std::vector<long> places_of(int group, int largest)
    {
        std::vector<long> places = players_of(group);
        places.resize(static_cast<std::size_t>(largest), 0);
        return places;
    }

    static rows sorted(rows t)
    {
        std::sort(t.begin(), t.end());
        return t;
    }

    static std::string name(long player)
    {
        if (player == 0) return "Bye";
        return player == 200 ? "New Comer" : "First Last" + std::to_string(player);
    }

    // The pair text, the two names and the game, Ret and Def cells of every match row.
    static rows entry_rows(const rrscores& s)
    {
        rows t;
        for (int r = 1; r < s.MSFlexGrid1->rows(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < s.MSFlexGrid1->cols(); ++c) row.push_back(s.MSFlexGrid1->text_matrix(r, c));
            t.push_back(row);
        }
        return t;
    }

    // What a group's grid shows before anything is typed or stored: the pairs of its
    // places in letter order with their names, a match against a bye its default.
    static rows fresh_entry_rows(const std::vector<long>& places)
    {
        rows t;
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                std::vector<std::string> row{std::string(1, static_cast<char>('A' + i)) + "-" +
                                                 static_cast<char>('A' + j),
                                             name(places[i]), name(places[j])};
                row.resize(14);
                if (places[j] == 0) row[13] = "2";
                else if (places[i] == 0) row[13] = "1";
                t.push_back(row);
            }
        return t;
    }

    // The Scores rows Update Scores writes for group `group` of the places `places` (A
    // first), with A-B typed 5 5 5 and nothing else typed: every field of each row.
    static rows saved_group(int group, const std::vector<long>& places)
    {
        rows t;
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                score_row r;
                r.recordid = rr_match_key(5, group, places[i], places[j]);
                r.eventnum = 5;
                r.numgames = 5;
                r.typegames = 11;
                r.groupnum = group;
                r.player1 = places[i];
                r.player2 = places[j];
                r.typematch = "R";
                r.round = 1;
                if (i == 0 && j == 1) {
                    r.games = {5, 5, 5};
                    r.matchstatep1 = "W";
                    r.matchstatep2 = "L";
                } else if (places[j] == 0) {
                    r.matchstatep1 = "W";
                    r.matchstatep2 = "D";
                }
                t.push_back(score_row_fields(r));
            }
        std::sort(t.begin(), t.end());
        return t;
    }

    static std::vector<std::string> typed_question(const std::string& note, int group)
    {
        return {note, "Group " + std::to_string(group) + " of event 05 has typed scores that are not saved.",
                "Save them first?"};
    }

    // The note of a place edit asked about typed scores while the event has none saved:
    // saving them would lock the draw.
    static std::string locking(const std::string& note, const std::string& edit)
    {
        return note + " Saving its typed scores locks the draw: once any score of this event is saved, its places "
                      "can not be changed. Yes saves them and the " +
               edit + " will not be made; No drops them and the " + edit + " is made.";
    }

    static std::string joined(const std::vector<std::string>& parts)
    {
        std::string t;
        for (const std::string& p : parts) t += (t.empty() ? "" : "\n\n") + p;
        return t;
    }
};

}  // namespace

// Group 1 open on its score screen with A-B typed 5 5 5; S on its place A and X on place A
// of group 2. Cancel keeps both; No drops the typed scores, the swap is made and the score
// screen shows the group's new places; Yes stores them under the players they were typed
// for, and the swap is then refused as after any saved score. A swap of two other groups
// asks nothing and leaves the typed scores.
TEST_F(edited_groups, a_swap_asks_about_the_typed_scores_of_a_changed_group_and_the_score_screen_follows)
{
    draw(5, 4, draw_kind::snake);
    rrgroups& g = open_groups();
    rrscores& s = scores_of(g, 1);
    const std::vector<long> one = players_of(1), two = players_of(2), three = players_of(3);
    ASSERT_EQ(one.size(), 4u);
    ASSERT_NE(one[0], 0);
    ASSERT_NE(two[0], 0);
    EXPECT_EQ(entry_rows(s), fresh_entry_rows(one));
    const auto type_a_b = [&] {
        for (int c : {3, 4, 5}) type_on(s.MSFlexGrid1, 1, c, "5");
    };
    type_a_b();
    const rows typed = entry_rows(s);
    const auto draw_rows = group_rows();
    const std::string swap = "Swap Player  " + name(one[0]) + " with  " + name(two[0]) + "?";
    const std::string question =
        joined(typed_question(locking("The swap changes the places of Group 1 of event 05.", "swap"), 1));
    const auto s_then_x = [&](int row, int col, int row2, int col2) {
        type_on(g.MSFlexGrid1, row, col, "s");
        type_on(g.MSFlexGrid1, row2, col2, "x");
    };

    // Cancel: no swap, and the typed scores stay.
    expect_message(swap, ui::answer::yes);
    expect_message(question, ui::answer::cancel);
    s_then_x(1, 0, 1, 1);
    EXPECT_EQ(group_rows(), draw_rows);
    EXPECT_EQ(entry_rows(s), typed);

    // A swap within groups 2 and 3 changes nothing of group 1: nothing asked, nothing lost.
    expect_message("Swap Player  " + name(two[1]) + " with  " + name(three[1]) + "?", ui::answer::yes);
    expect_message("Players Swapped.");
    s_then_x(2, 1, 2, 2);
    EXPECT_EQ(entry_rows(s), typed);
    EXPECT_EQ(players_of(2)[1], three[1]);

    // No: the typed scores go, the swap is made, the score screen shows group 1 as it now
    // stands (the game boxes of A-B, open on the old players, closed), and nothing is stored.
    s.MSFlexGrid2->show_cell(1, 2);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(1, 2).center());
    ASSERT_TRUE(ui::is_shown(s.change));
    s.set_state(ui::window_state::normal);  // the director made room for the groups screen
    expect_message(swap, ui::answer::yes);
    expect_message(question, ui::answer::no);
    expect_message("Players Swapped.");
    s_then_x(1, 0, 1, 1);
    std::vector<long> now = one;
    now[0] = two[0];
    EXPECT_EQ(players_of(1), now);
    EXPECT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_EQ(entry_rows(s), fresh_entry_rows(now));
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 0).find(name(two[0])) != std::string::npos, true)
        << s.MSFlexGrid2->text_matrix(1, 0);
    EXPECT_EQ(scores_table_rows(), rows{});
    EXPECT_FALSE(s.has_unsaved_scores());
    EXPECT_FALSE(ui::is_shown(s.change));
    EXPECT_FALSE(ui::is_shown(s.Text5[0]));
    EXPECT_EQ(s.state(), ui::window_state::normal);  // and it stays at the size he gave it

    // Yes: the scores typed on the new places are stored under them, whole; the swap back
    // is then refused, and the screen shows what is stored.
    type_a_b();
    const auto swapped_rows = group_rows();
    expect_message("Swap Player  " + name(two[0]) + " with  " + name(one[0]) + "?", ui::answer::yes);
    expect_message(question, ui::answer::yes);
    expect_message("All scores updated.");
    expect_message("Players can not be changed once any scores for this event have been saved!");
    s_then_x(1, 0, 1, 1);
    EXPECT_EQ(group_rows(), swapped_rows);
    EXPECT_EQ(sorted(scores_table_rows()), saved_group(1, now));
    rows shown = fresh_entry_rows(now);
    for (int c : {3, 4, 5}) shown[0][static_cast<std::size_t>(c)] = " 5";
    EXPECT_EQ(entry_rows(s), shown);
    s.close_screen();  // nothing typed: nothing asked
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
}

// D on a place of the group shown asks about its typed scores; No makes the place a bye
// on the score screen too. D on another group asks nothing. Then Recreate Draw: Create
// Draw asks first (Cancel draws nothing); Yes stores the typed scores under their
// players and the question before the new draw counts them; a draw made shows the group
// as drawn anew, and a draw without the group closes its score screen.
TEST_F(edited_groups, a_removal_and_a_new_draw_ask_first_and_the_score_screen_shows_the_draw_made)
{
    draw(5, 4, draw_kind::snake);
    rrgroups& g = open_groups();
    rrscores& s = scores_of(g, 2);
    const std::vector<long> two = players_of(2), three = players_of(3);
    type_on(s.MSFlexGrid1, 1, 3, "7");

    expect_message("Remove  " + name(two[1]) + " from this draw?", ui::answer::yes);
    expect_message(
        joined(typed_question(locking("Removing a player changes the places of Group 2 of event 05.", "removal"), 2)),
                   ui::answer::no);
    expect_message("Player Removed.");
    type_on(g.MSFlexGrid1, 2, 1, "d");
    std::vector<long> now = two;
    now[1] = 0;
    EXPECT_EQ(players_of(2), now);
    EXPECT_EQ(entry_rows(s), fresh_entry_rows(now));

    for (int game : {3, 4, 5}) type_on(s.MSFlexGrid1, 2, game, "7");  // A-C, won by A in three
    const rows typed = entry_rows(s);
    expect_message("Remove  " + name(three[0]) + " from this draw?", ui::answer::yes);
    expect_message("Player Removed.");
    type_on(g.MSFlexGrid1, 1, 2, "D");
    EXPECT_EQ(entry_rows(s), typed);
    EXPECT_EQ(scores_table_rows(), rows{});

    // Recreate Draw, straight this time.
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    draws->method.select(0);
    const auto drawn = group_rows();
    const std::string note = "The new draw replaces every group of event 05.";
    expect_message(joined(typed_question(note, 2)), ui::answer::cancel);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    EXPECT_EQ(group_rows(), drawn);
    EXPECT_EQ(entry_rows(s), typed);
    ASSERT_EQ(ui::find_screen<rrdraws>(), draws);

    // Yes stores the typed scores under the places they were typed for; No to the draw.
    expect_message(joined(typed_question(note, 2)), ui::answer::yes);
    expect_message("All scores updated.");
    // The byes' defaults are no match played: one is.
    expect_message("Event 05 MEN'S SINGLES has 1 match played. A new draw deletes its result. Make the new draw?",
                   ui::answer::no);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    EXPECT_EQ(group_rows(), drawn);
    EXPECT_EQ(dialogs().history().back().default_button, 2);
    rows stored;
    for (const auto& r : scores_table_rows()) stored.push_back({r[0], r[5], r[6], r[7], r[8], r[11]});
    std::sort(stored.begin(), stored.end());
    // A pair against a bye is its default; A-B and A-D (each A against a bye) are one
    // match, stored once.
    rows expected;
    for (std::size_t i = 0; i < now.size(); ++i)
        for (std::size_t j = i + 1; j < now.size(); ++j) {
            const bool a_c = i == 0 && j == 2;  // typed and won by A
            const char* p1 = now[j] == 0 ? "W" : now[i] == 0 ? "D" : a_c ? "W" : "";
            const char* p2 = now[j] == 0 ? "D" : now[i] == 0 ? "W" : a_c ? "L" : "";
            expected.push_back({"recordid=" + rr_match_key(5, 2, now[i], now[j]),
                                "player1=" + std::to_string(now[i]), "player2=" + std::to_string(now[j]),
                                std::string("matchstatep1=") + p1, std::string("matchstatep2=") + p2,
                                std::string("game1=") + (i == 0 && j == 2 ? "7" : ".")});  // A-C typed
        }
    expected = sorted(expected);
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    ASSERT_EQ(expected.size(), 5u);
    EXPECT_EQ(stored, expected);

    // Yes to the draw: nothing typed is left to ask about; the group shows as drawn anew.
    expect_message("Event 05 MEN'S SINGLES has 1 match played. A new draw deletes its result. Make the new draw?",
                   ui::answer::yes);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrdraws>(), nullptr);
    EXPECT_NE(group_rows(), drawn);
    EXPECT_EQ(scores_table_rows(), rows{});
    ASSERT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_EQ(entry_rows(s), fresh_entry_rows(places_of(2, 4)));

    // A draw of one group of ten: group 2 is gone, and so is its score screen.
    rrgroups* again = ui::find_screen<rrgroups>();
    ASSERT_TRUE(again);
    activate(again);
    QTest::mouseClick(again->Command1, Qt::LeftButton);
    draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    for (int i = 0; i < 8 && draws->plygrps->caption() != " 10"; ++i)
        QTest::mouseClick(draws->UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(draws->plygrps->caption(), " 10");
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(players_of(2), std::vector<long>{});
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
}

// I on a place of the group shown: the pick's question, then the one about the typed
// scores; No puts the entrant in, and the score screen shows him.
TEST_F(edited_groups, an_insert_asks_about_the_typed_scores_and_the_score_screen_shows_the_entrant)
{
    add_player(200, "Comer", "New", 1234);
    draw(5, 4, draw_kind::snake);
    add_entry(200, "05");
    rrgroups& g = open_groups();
    rrscores& s = scores_of(g, 1);
    type_on(s.MSFlexGrid1, 1, 3, "9");
    type_on(g.MSFlexGrid1, 2, 0, "i");
    ASSERT_TRUE(ui::is_shown(g.List));
    for (int i = 0; i < g.List->count(); ++i)
        if (entrant_line_number(g.List->item_text(i)) == 200) click_row(g.List, i);
    expect_message("Insert New Comer into group 1, place B, in place of First Last" +
                       std::to_string(players_of(1)[1]) + "?",
                   ui::answer::yes);
    expect_message(
        joined(typed_question(locking("The insert changes the places of Group 1 of event 05.", "insert"), 1)),
                   ui::answer::no);
    expect_message("Player Inserted.");
    ui::send_keys(g.List, "{ENTER}");
    EXPECT_EQ(players_of(1)[1], 200);
    EXPECT_EQ(entry_rows(s), fresh_entry_rows(players_of(1)));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 2), "New Comer");
    EXPECT_EQ(scores_table_rows(), rows{});
}
