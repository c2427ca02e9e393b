// The pair and team screen acts on what is stored, not on what its lists showed when they
// were read: a line's Delete removes only the row the line shows, and a new pair or team
// is checked against the master list, the entries and the event's pairs at the save.
#include "in_play_fixture.h"

#include "data/create.h"
#include "data/tables.h"

namespace {

class pairs_as_stored : public in_play_test {
protected:
    // The row of player `num` in member list 1; -1 when it is not offered.
    static int offered(doubles& s, long num)
    {
        const ui::list_box& list = *s.player_lst[0];
        for (int i = 0; i < list.count(); ++i)
            if (row_playernum(list.item_text(i)) == num) return i;
        return -1;
    }
    struct counts {
        long teams, players, entries;
        bool operator==(const counts&) const = default;
    };
    static counts counts_now() { return {team_count(), player_count(), entry_count()}; }
};

// The pair and team table made again while the screen shows its old lines: the new pair
// takes the old pair's number, and the old line's Delete leaves the new pair, its combined
// player and its entry alone, says so, and shows what is stored.
TEST_F(pairs_as_stored, a_stale_lines_delete_keeps_the_pair_now_under_its_number)
{
    doubles& s = open_on(7);
    create_pair(s, 1, 3);
    const long old_pair = team_number("Smith John/Lee Ann");
    const long old_combined = combined_number("Smith John/Lee Ann");
    make_table_file(table_file_of(teams_table_def()), tournament_path);

    create_pair(s, 2, 4);
    ASSERT_EQ(team_number("Jones Bob/Park Kim"), old_pair);
    const long new_combined = combined_number("Jones Bob/Park Kim");
    const auto new_player = player_row(new_combined);
    const auto new_entry = entry_row(new_combined);
    const auto rows = team_rows();
    const counts before = counts_now();

    expect_message("Smith John/Lee Ann is no longer stored as this line shows it: another pair stands under its "
                   "number now.  Nothing was removed.");
    press_delete_on(s, "02999");
    ASSERT_FALSE(dialogs().history().empty());
    EXPECT_EQ(dialogs().history().back().icon, ui::icon::exclamation);
    EXPECT_EQ(counts_now(), before);
    ASSERT_EQ(team_rows().size(), 1u);
    EXPECT_EQ(team_rows()[0].members, rows.at(0).members);
    EXPECT_EQ(player_row(new_combined), new_player);
    EXPECT_EQ(entry_row(new_combined), new_entry);
    EXPECT_TRUE(player_row(old_combined));
    // The screen shows the stored pair alone, and the old pair's players free again.
    EXPECT_EQ(s.List1->items(), std::vector<std::string>{"02400 Jones Bob/Park Kim"});
    EXPECT_GE(offered(s, 1), 0);
    EXPECT_GE(offered(s, 3), 0);
    EXPECT_EQ(offered(s, 2), -1);

    // The old pair made again takes its combined player back; each line then removes its
    // own pair.
    create_pair(s, 1, 3);
    EXPECT_EQ(combined_number("Smith John/Lee Ann"), old_combined);
    EXPECT_EQ(counts_now(), (counts{2, before.players, before.entries}));
    expect_message("Jones Bob/Park Kim removed");
    press_delete_on(s, "02400");
    expect_message("Smith John/Lee Ann removed");
    press_delete_on(s, "02999");
    EXPECT_EQ(counts_now(), (counts{0, 6, 6}));
}

// A member the lists still offer but who is no longer in the master list, no longer
// entered in the event, or on another pair or team of it by now: the new pair or team is
// refused naming him, nothing is written, and the lists show what is stored.
TEST_F(pairs_as_stored, a_new_pair_with_a_member_no_longer_free_is_refused_naming_him)
{
    struct tc {
        const char* what;
        int eventnum;
        long member;
        void (*change)(long member);
        std::string message;
    };
    const tc cases[] = {
        {"taken out of the event", 7, 3,
         [](long m) {
             auto tourny = open_tourny();
             tourny_rs.seek("=", m);
             tourny_rs.edit();
             tourny_rs.set("Events", "12");
             tourny_rs.update();
         },
         "Lee Ann is no longer entered in this event.  The pair was not created."},
        {"entry gone", 7, 4,
         [](long m) {
             auto tourny = open_tourny();
             tourny_rs.seek("=", m);
             tourny_rs.remove();
         },
         "Park Kim is no longer entered in this event.  The pair was not created."},
        {"gone from the master list", 7, 2,
         [](long m) {
             auto players = open_players();
             players_rs.seek("=", m);
             players_rs.remove();
         },
         "Jones Bob is no longer in the master list.  The pair was not created."},
        {"on another team", 12, 5,
         [](long m) {
             ASSERT_EQ(store_pair_or_team({12, creation_mode::team, {m, 0, 0, 0, 0}, "LAKESIDE", 900}).outcome,
                       store_outcome::stored);
         },
         "Ortiz Eva is already on LAKESIDE in this event.  The team was not created."},
    };
    for (const tc& c : cases) {
        SCOPED_TRACE(c.what);
        doubles& s = open_on(c.eventnum);
        ASSERT_GE(offered(s, c.member), 0);
        c.change(c.member);
        const counts before = counts_now();
        choose(s, 0, 1);
        choose(s, 1, c.member);
        if (c.eventnum == 12) {
            choose(s, 2, 0);
            expect_input("HILLTOP", "Enter Team Name");
        }
        expect_message(c.message);
        click(s.Command1);
        ASSERT_FALSE(dialogs().history().empty());
        EXPECT_EQ(dialogs().history().back().icon, ui::icon::exclamation);
        EXPECT_EQ(counts_now(), before);
        std::vector<std::string> stored;
        for (const auto& p : read_pair_lists(*read_pair_event(c.eventnum)).pairs) stored.push_back(p.line);
        EXPECT_EQ(s.List1->items(), stored);
        EXPECT_EQ(offered(s, c.member), -1);
        EXPECT_GE(offered(s, 1), 0);
    }
}

// A member renamed and re-rated since the lists were read: the new pair takes his name and
// rating as stored at the save, not as his line in the list still shows them.
TEST_F(pairs_as_stored, a_new_pair_takes_its_members_as_stored_not_as_listed)
{
    doubles& s = open_on(7);
    const std::string listed = s.player_lst[0]->item_text(offered(s, 3));
    {
        auto players = open_players();
        players_rs.seek("=", 3L);
        players_rs.edit();
        players_rs.set("lname", "Leigh");
        players_rs.set("rating", 1450);
        players_rs.update();
    }
    ASSERT_EQ(s.player_lst[0]->item_text(offered(s, 3)), listed);  // the line still shows Lee, 1399
    create_pair(s, 1, 3);
    ASSERT_EQ(team_rows().size(), 1u);
    EXPECT_EQ(team_rows()[0].teamname, "Smith John/Leigh Ann");
    EXPECT_EQ(team_rows()[0].teamrating, 1600 + 1450);
}

}  // namespace
