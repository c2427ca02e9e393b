// The team groups screen and the tie screen open on one group: a swap of a place of the
// group asks about the tie typed there, and the tie screen then shows the group as it now
// stands; no typed singles is stored under teams it was not typed for.
#include "data/keys.h"
#include "data/open.h"
#include "data/score_row.h"
#include "platform/ui/keys.h"
#include "roundrobin/draw_tables.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "support/scores_table.h"
#include "teams/screens/teamsrrgroups.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/team_draw.h"
#include "teams/team_fixture.h"
#include "teams/tie_order.h"
#include "teams/ties_register.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

using rows = std::vector<std::vector<std::string>>;

class edited_team_groups : public tournament_test, protected team_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        register_team_ties_screens();
        open_main_window();
        add_event(5, "TEAMS", 0, 0, 1);
        {
            auto events = open_events();
            events_rs.seek("=", 5);
            events_rs.edit();
            events_rs.set("emg", 5);
            events_rs.set("tyg", 11);
            events_rs.update();
        }
        // Six teams T1 to T6 of three members each (T1 the best); a snake draw of groups of
        // three makes two groups.
        for (int t = 1; t <= 6; ++t) {
            team_members members{};
            for (int m = 0; m < 3; ++m) {
                const long p = 100 + 10 * t + m;
                add_player(p, "P" + std::to_string(p), "Pat", 1500);
                members[static_cast<std::size_t>(m)] = p;
            }
            names_[add_team(5, "T" + std::to_string(t), 1000 - 100 * t, members)] = "T" + std::to_string(t);
        }
        const draw_plan plan = plan_team_draw(5, 3);
        write_draw(5, 3, draw_kind::snake, plan.list,
                   place_groups(draw_kind::snake, plan.entrants, 3, plan.counts.full, plan.counts.short_groups),
                   place_key::number_only);
    }

    teamsrrgroups& open_groups()
    {
        teamsrrgroups& s = ui::show_screen<teamsrrgroups>();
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

    static std::vector<long> teams_of(int group)
    {
        std::vector<long> teams;
        for (const rrgroups_row& r : group_rows())
            if (r.eventnum == 5 && r.groupnum == group && r.recordid.substr(3, 3) != "000") teams.push_back(r.player);
        return teams;
    }

    std::vector<std::string> team_items(const std::vector<long>& teams) const
    {
        std::vector<std::string> items;
        for (long t : teams) items.push_back(tie_team_item(names_.at(t), t));
        return items;
    }

    static std::vector<std::string> items(const ui::combo_box* c)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < c->count(); ++i) texts.push_back(c->item_text(i));
        return texts;
    }

    static rows match_rows(const teamsrrscores& s)
    {
        rows t;
        for (int r = 1; r < s.MSFlexGrid1->rows(); ++r) {
            std::vector<std::string> row;
            for (int c = 1; c < s.MSFlexGrid1->cols(); ++c) row.push_back(s.MSFlexGrid1->text_matrix(r, c));
            t.push_back(row);
        }
        return t;
    }

    // The tie of places A and B picked by a double click on the cross table, each side's
    // players in roster order put into the singles, and A-X typed 5 5 5.
    static void type_a_tie(teamsrrscores& s)
    {
        QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(1, 2).center());
        for (int i = 0; i < 6; ++i) s.Combo1[i]->choose_item(i % 3);
        QTest::mouseClick(s.Command4[0], Qt::LeftButton);
        QTest::mouseClick(s.Command4[1], Qt::LeftButton);
        for (int c : {3, 4, 5}) type_on(s.MSFlexGrid1, 1, c, "5");
    }

    std::map<long, std::string> names_;
};

}  // namespace

// Group 1's tie screen with the tie of places A and B typed; S on group 1 place A, X on
// group 2 place A. Cancel keeps both; No drops the tie, the swap is made and the tie
// screen lists the group's new teams with no tie on it; Yes stores the tie's nine singles
// under the players it was typed for, and the swap is then refused.
TEST_F(edited_team_groups, a_swap_asks_about_the_typed_tie_and_the_tie_screen_follows)
{
    teamsrrgroups& g = open_groups();
    type_on(g.MSFlexGrid1, 0, 0, "q");
    auto* found = ui::find_screen<teamsrrscores>();
    ASSERT_TRUE(found);
    teamsrrscores& s = *found;
    const std::vector<long> one = teams_of(1), two = teams_of(2);
    ASSERT_EQ(items(s.Combo1[6]), team_items(one));
    type_a_tie(s);
    const rows typed = match_rows(s);
    const auto draw_rows = group_rows();
    const std::string swap = "Swap Team  " + names_[one[0]] + " with  " + names_[two[0]] + "?";
    const auto question = [&](long abc, long xyz) {
        // No score of the event is saved yet: saving the tie's would lock the draw.
        return "The swap changes the places of Group 1 of event 05. Saving its typed scores locks the draw: once any "
               "score of this event is saved, its places can not be changed. Yes saves them and the swap will not "
               "be made; No drops them and the swap is made.\n\nThe tie " +
               names_[abc] + " against " +
               names_[xyz] + " has typed scores that are not saved.\n\nSave them first?";
    };
    const auto s_then_x = [&] {
        type_on(g.MSFlexGrid1, 1, 0, "s");
        type_on(g.MSFlexGrid1, 1, 1, "x");
    };

    expect_message(swap, ui::answer::yes);
    expect_message(question(one[0], one[1]), ui::answer::cancel);
    s_then_x();
    EXPECT_EQ(group_rows(), draw_rows);
    EXPECT_EQ(match_rows(s), typed);

    expect_message(swap, ui::answer::yes);
    expect_message(question(one[0], one[1]), ui::answer::no);
    expect_message("Teams Swapped.");
    s_then_x();
    std::vector<long> now = one;
    now[0] = two[0];
    EXPECT_EQ(teams_of(1), now);
    ASSERT_EQ(ui::find_screen<teamsrrscores>(), &s);
    EXPECT_EQ(items(s.Combo1[6]), team_items(now));
    EXPECT_EQ(items(s.Combo1[7]), team_items(now));
    EXPECT_EQ(s.Combo1[6]->text(), "");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Combo1[i]->count(), 0) << i;
    EXPECT_EQ(match_rows(s), rows(9, std::vector<std::string>(13)));
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.MSFlexGrid2->text_matrix(r, 0), team_items(now)[static_cast<std::size_t>(r - 1)]);
    EXPECT_EQ(scores_table_rows(), rows{});

    // Yes: the tie typed on the new teams is stored, its nine singles whole.
    type_a_tie(s);
    std::array<long, 6> picked{};
    for (int i = 0; i < 6; ++i) picked[static_cast<std::size_t>(i)] = tie_item_number(s.Combo1[i]->text());
    const auto swapped_rows = group_rows();
    expect_message("Swap Team  " + names_[two[0]] + " with  " + names_[one[0]] + "?", ui::answer::yes);
    expect_message(question(now[0], now[1]), ui::answer::yes);
    expect_message("All scores updated.");
    expect_message("Teams can not be changed once any scores for this event have been saved!");
    s_then_x();
    EXPECT_EQ(group_rows(), swapped_rows);
    rows expected;
    for (int k = 1; k <= tie_singles; ++k) {
        const tie_singles_pair p = tie_match_order()[static_cast<std::size_t>(k - 1)];
        score_row r;
        r.player1 = picked[static_cast<std::size_t>(p.abc - 'A')];
        r.player2 = picked[static_cast<std::size_t>(3 + p.xyz - 'X')];
        r.recordid = rr_key(5, 1, r.player1, r.player2);
        r.eventnum = 5;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = 1;
        r.typematch = "R";
        r.round = 1;
        r.advance = lineup_code(k);
        if (k == 1) {
            r.games = {5, 5, 5};
            r.matchstatep1 = "W";
            r.matchstatep2 = "L";
        }
        expected.push_back(score_row_fields(r));
    }
    std::sort(expected.begin(), expected.end());
    rows stored = scores_table_rows();
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
    // The picks are those of the teams the tie was typed for: the new team of place A.
    const long t = std::stol(names_[now[0]].substr(1));  // its members are 100 + 10 t + 0, 1, 2
    for (int i = 0; i < 3; ++i) EXPECT_EQ(picked[static_cast<std::size_t>(i)] / 10, 10 + t) << i;
    s.close_screen();  // the tie is stored: nothing asked
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
}
