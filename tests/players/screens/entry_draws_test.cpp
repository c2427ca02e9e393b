// Events taken off the entry of a player who stands in their draws: the Player Entry
// Screen asks first, naming the draws and his matches played; No keeps the events and
// their fees.
#include "players/screens/master.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"
#include "players_fixture.h"

#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"

#include <QTest>

namespace {

// Fixture for taking events off an entry. SetUp stores three priced events, two players with their
// entries, and draws that differ by event: Dan is in a group with a played match in event 1, in
// the elimination draw without one in event 2, and nowhere in event 3. A test loads a player with
// open_on, announces the message it expects, then calls remove_events and compares the lists and
// fee totals on the screen.
class entry_draws : public players_test {
protected:
    void SetUp() override
    {
        players_test::SetUp();
        // The prices differ so that the total tells which event went: from 30, losing event 1
        // leaves 20, event 2 leaves 15 and event 3 leaves 25.
        add_priced_event(1, "MENS SINGLES", "10");
        add_priced_event(2, "OPEN", "15");
        add_priced_event(3, "JUNIORS", "5");
        add_player_row(1, "Drawn", "Dan", {{"tourn", -1}});
        add_player_row(2, "Other", "Otto", {{"tourn", -1}});
        // Events are packed as two digits each, so "010203" enters Dan in events 1, 2 and 3.
        add_entry(1, "010203");
        add_entry(2, "0102");

        // Dan stands in group 2 of event 1 and has played Otto there; he is seed 1 of the
        // elimination draw of event 2, whose first match is not played.
        {
            auto rrgroups = open_rrgroups();
            // Otto (player 2) takes position 0 and Dan (player 1) position 1. The position is also
            // part of the record key, so the two rows get different keys.
            for (auto [pos, player] : {std::pair<int, long>{0, 2}, {1, 1}}) {
                rrgroups_row r;
                r.recordid = rrgroups_row_key(1, 2, pos, 1500, player);
                r.eventnum = 1;
                r.groupnum = 2;
                r.position = pos;
                r.rating = 1500;
                r.player = player;
                rrgroups_rs.add_new();
                write_rrgroups_fields(rrgroups_rs, r);
                rrgroups_rs.update();
            }
        }
        {
            score_row r;
            r.recordid = "001R1002000002000001";
            r.eventnum = 1;
            r.numgames = 5;
            r.typegames = 11;
            r.groupnum = 2;
            // Otto is player1 with "L" and Dan player2 with "W". This single row is the "1 match
            // played" of the question.
            r.player1 = 2;
            r.player2 = 1;
            r.matchstatep1 = "L";
            r.matchstatep2 = "W";
            r.typematch = "R";
            r.games = {-5, -6, -7};
            auto scores = open_scores();
            store_result(scores_rs, r);
        }
        // Each line is a player number padded to six digits, Dan's first. No score row is stored
        // for event 2, so its part of the question names no match.
        files::write_lines(tournament_path + "SEevent02.idx", {"000001", "000002"});
    }

    static void add_entry(long number, const std::string& events)
    {
        add_entry_row(number, {{"Events", events}, {"totaldue", "30"}, {"totalpaid", "0"}, {"adj", "0"},
                               {"misc_but", std::string(40, ' ')}, {"misc_qty", std::string(40, ' ')}});
    }
    static void add_priced_event(int number, const std::string& name, const char* price)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", number);
        events_rs.set("EventName", name);
        events_rs.set("price", store::currency::from_text(price));
        events_rs.update();
    }

    master& open_on(const std::string& last)
    {
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        // The first name is emptied so that only the last name narrows the look-up.
        s.name3->set_text("");
        s.name2->set_text(last);
        ui::send_keys(s.List1, "{ENTER}");
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_NE(current_playernum, 0) << last;
        return s;
    }
    // Highlights the entered events of these numbers (and no other) and clicks "<< Remove Events".
    static void remove_events(master& s, std::initializer_list<int> numbers)
    {
        for (int i = 0; i < s.play_events->count(); ++i) {
            // An item without a readable number counts as 0, which matches none of the event
            // numbers the tests pass.
            const auto n = event_item_number(s.play_events->item_text(i));
            const bool wanted = std::find(numbers.begin(), numbers.end(), n.value_or(0)) != numbers.end();
            // Only rows whose state differs from the wanted one are clicked. Rows still
            // highlighted from an earlier call are thereby cleared: after a No to {1, 2, 3}, a
            // call with {3} must not take 1 and 2 along.
            if (s.play_events->selected(i) != wanted)
                click_row(s.play_events, i);
        }
        QTest::mouseClick(s.rem_events, Qt::LeftButton);
    }
    static std::vector<std::string> listing(const ui::list_box* l) { return l->items(); }
};

TEST_F(entry_draws, removing_a_drawn_players_events_asks_and_no_keeps_events_and_fees)
{
    master& s = open_on("Drawn");
    const std::vector<std::string> entered{"01 - MENS SINGLES", "02 - OPEN", "03 - JUNIORS"};
    ASSERT_EQ(listing(s.play_events), entered);
    EXPECT_EQ(s.feetotal->caption(), "30.00");
    // Taken before the click, as the baseline that a No must leave unchanged.
    const auto listed = listing(s.all_events);
    const auto total = s.totalowe->caption();

    // Event 3 is being removed too but isn't named, since Dan is in none of its draws. With two
    // drawn events the closing sentences are in the plural.
    const std::string question =
        "Event 01 MENS SINGLES: Dan Drawn stands in group 2, and has 1 match played. Event 02 OPEN: Dan Drawn "
        "stands in the elimination draw. Removing the events from the entry leaves the draws and 1 match played "
        "with a player who is not entered in them. Remove the events?";
    // The answer has to be lined up before the click, because the question comes up while the
    // click is being handled.
    expect_message(question, ui::answer::no);
    remove_events(s, {1, 2, 3});
    const auto& asked = dialogs().history().back();
    EXPECT_EQ(asked.buttons, ui::buttons::yes_no);
    // The second of the Yes and No buttons is the default, so a stray Enter keeps the events.
    EXPECT_EQ(asked.default_button, 2);
    EXPECT_EQ(listing(s.play_events), entered);
    EXPECT_EQ(listing(s.all_events), listed);
    EXPECT_EQ(s.feetotal->caption(), "30.00");
    EXPECT_EQ(s.totalowe->caption(), total);

    // An event he stands nowhere in goes without a word.
    remove_events(s, {3});
    EXPECT_EQ(listing(s.play_events), (std::vector<std::string>{"01 - MENS SINGLES", "02 - OPEN"}));
    // 30 less the 5 of event 3.
    EXPECT_EQ(s.feetotal->caption(), "25.00");

    // One drawn event: the question speaks of it alone.
    expect_message("Event 02 OPEN: Dan Drawn stands in the elimination draw. Removing the event from the entry "
                   "leaves the draw with a player who is not entered in it. Remove the event?",
                   ui::answer::yes);
    remove_events(s, {2});
    EXPECT_EQ(listing(s.play_events), std::vector<std::string>{"01 - MENS SINGLES"});
    // 25 less the 15 of event 2, leaving the price of event 1.
    EXPECT_EQ(s.feetotal->caption(), "10.00");
}

TEST_F(entry_draws, draws_that_cannot_be_read_remove_no_event)
{
    master& s = open_on("Drawn");
    const auto entered = listing(s.play_events);
    {
        // The hold lasts to the end of this block, so it covers the whole removal.
        held_file hold(tournament_path + "rrgroups.mdb", file_hold::locked);
        expect_message_containing("rrgroups.mdb");
        // Event 3 would go without a question if the draws could be read. Using it here shows that
        // the failed read alone stops the removal.
        remove_events(s, {3});
        // The expectation above matched only the file name, so the rest of the message is looked
        // for in the dialog history.
        EXPECT_NE(dialogs().history().back().text.find(
                      "The draws and results of the events cannot be read, so no event was removed."),
                  std::string::npos);
    }
    EXPECT_EQ(listing(s.play_events), entered);
    EXPECT_EQ(s.feetotal->caption(), "30.00");
}

}  // namespace
