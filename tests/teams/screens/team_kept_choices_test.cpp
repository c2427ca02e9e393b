// The team screens across the writes made elsewhere: the team draw screen drawn again with
// its group size and method kept, and the tie screen showing a team renamed elsewhere.
#include "data/keys.h"
#include "data/open.h"
#include "data/team_row.h"
#include "platform/ui/stored_change.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "teams/screens/teamsrrdraws.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/screens/tie_keys.h"
#include "teams/tie_fixture.h"
#include "teams/tie_order.h"
#include "teams/ties_register.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

class team_kept_choices : public tournament_test, protected tie_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        open_main_window();
    }

    // Made by the handler of another screen, through the store.
    static void elsewhere(const std::function<void()>& write)
    {
        {
            const ui::handler_scope other_screen;
            write();
        }
        ui::do_events();
    }

    static void rename_team(long recordnum, const std::string& name)
    {
        auto teams = open_teams();
        for (; !teams_rs.eof(); teams_rs.move_next()) {
            team_row t = read_team_row(teams_rs);
            if (t.recordnum != recordnum) continue;
            t.teamname = name;
            teams_rs.edit();
            write_team_row(teams_rs, t);
            teams_rs.update();
            return;
        }
        ADD_FAILURE() << "no team " << recordnum;
    }
};

// Seven teams, groups of 3 drawn straight: a team entered elsewhere and a team renamed
// elsewhere draw the screen again (the count, the team list) with both choices kept.
TEST_F(team_kept_choices, the_team_draw_screen_keeps_its_size_and_method_across_writes_elsewhere)
{
    add_event(5, "TEAMS", 0, 0, 1);
    std::vector<long> teams;
    for (int i = 1; i <= 7; ++i) teams.push_back(add_team(5, "T" + std::to_string(i), 100 * i));
    ASSERT_EQ(teamsrrdraws::show_for_event(5), 7);
    QPointer<teamsrrdraws> s = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->plygrps->caption(), " 4");
    QTest::mouseClick(s->UpDown1->down_arrow(), Qt::LeftButton);
    ASSERT_EQ(s->plygrps->caption(), " 3");
    QTest::mouseClick(s->method[0], Qt::LeftButton);

    const auto kept = [&](int count) {
        ASSERT_TRUE(s && !s->is_closing());
        EXPECT_EQ(ui::find_screen<teamsrrdraws>(), s);
        EXPECT_EQ(s->plygrps->caption(), " 3");
        EXPECT_EQ(s->method.selected(), 0);
        EXPECT_EQ(s->entrants(), count);
        EXPECT_EQ(s->List->count(), count);
        EXPECT_TRUE(s->createdraw->isEnabled());
    };
    elsewhere([] { add_team(5, "T8", 50); });
    ASSERT_NO_FATAL_FAILURE(kept(8));
    EXPECT_EQ(s->Label4->caption(), "05 - TEAMS" + std::string(25, ' ') + " teams =   8");

    elsewhere([&] { rename_team(teams[0], "RENAMED"); });
    ASSERT_NO_FATAL_FAILURE(kept(8));
}

// The tie screen names the event's teams among what it shows: a team renamed elsewhere
// shows under its new name in both pickers and on the cross table; renamed while the screen
// holds typing, the typing stays and the caption is marked.
TEST_F(team_kept_choices, the_tie_screen_shows_a_team_renamed_elsewhere)
{
    register_team_ties_screens();
    make_tie_group();
    open_tie_scores({5, 1, 5, 5});
    QPointer<teamsrrscores> s = ui::find_screen<teamsrrscores>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->tie_screen_ready());

    elsewhere([&] { rename_team(alpha, "Apex"); });
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(ui::find_screen<teamsrrscores>(), s);
    const std::vector<std::string> items{tie_team_item("Bravo", bravo), tie_team_item("Apex", alpha),
                                         tie_team_item("Charlie", charlie)};
    for (int picker : {6, 7}) {
        std::vector<std::string> shown;
        for (int i = 0; i < s->Combo1[picker]->count(); ++i) shown.push_back(s->Combo1[picker]->item_text(i));
        EXPECT_EQ(shown, items) << picker;
    }
    bool on_cross_table = false;
    for (int r = 0; r < s->MSFlexGrid2->rows(); ++r)
        for (int c = 0; c < s->MSFlexGrid2->cols(); ++c)
            if (s->MSFlexGrid2->text_matrix(r, c).find("Apex") != std::string::npos) on_cross_table = true;
    EXPECT_TRUE(on_cross_table);

    // A player picked and not yet put into the singles is typing: a team renamed meanwhile
    // keeps it, and the caption says what it shows has changed.
    QTest::mouseDClick(s->MSFlexGrid2->viewport(), Qt::LeftButton, {}, s->MSFlexGrid2->cell_rect(1, 2).center());
    s->Combo1[0]->choose_item(1);
    const std::string picked = s->Combo1[0]->text();
    ASSERT_TRUE(s->holds_typed_work());
    elsewhere([&] { rename_team(charlie, "Comet"); });
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(s->Combo1[0]->text(), picked);
    EXPECT_TRUE(s->holds_typed_work());
    EXPECT_EQ(s->caption(), "Team Scores (Round Robin) - changed elsewhere since it was read");
}

}  // namespace
