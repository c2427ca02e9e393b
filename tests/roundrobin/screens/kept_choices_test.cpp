// The draw screen and the groups screen stay open across the writes made elsewhere, drawn
// again from what is stored with the director's choices kept: the group size and the
// method of the draw screen, the swap mark, the current cell and the scroll of the groups.
#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/stored_change.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrgroups.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>

namespace {

class kept_choices : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        open_main_window();
        add_event(5, "MEN'S SINGLES");
        add_event(6, "WOMEN'S SINGLES");
        add_ten_entrants();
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

    static void set_rating(long playernum, int rating)
    {
        auto players = open_players();
        players_rs.seek("=", playernum);
        players_rs.edit();
        players_rs.set("rating", rating);
        players_rs.update();
    }

    static void remove_entry(long playernum)
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", playernum);
        tourny_rs.remove();
    }

    static void rename_event(int eventnum, const std::string& name)
    {
        auto events = open_events();
        events_rs.seek("=", eventnum);
        events_rs.edit();
        events_rs.set("EventName", name);
        events_rs.update();
    }
};

// The director chooses groups of 3, drawn straight: an entry saved elsewhere (a late
// entrant) and a rating saved elsewhere draw the screen again with the count as stored and
// both choices kept; Create Draw then draws in groups of 3, straight. A size the entrants
// no longer fill goes back to the size proposed; the method stays.
TEST_F(kept_choices, the_draw_screen_keeps_its_size_and_method_across_writes_elsewhere)
{
    ASSERT_EQ(rrdraws::show_for_event(5), 10);
    QPointer<rrdraws> s = ui::find_screen<rrdraws>();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->plygrps->caption(), " 4");
    QTest::mouseClick(s->UpDown1->down_arrow(), Qt::LeftButton);
    ASSERT_EQ(s->plygrps->caption(), " 3");
    QTest::mouseClick(s->method[0], Qt::LeftButton);
    ASSERT_EQ(s->method.selected(), 0);

    std::string name = "MEN'S SINGLES";
    const auto kept = [&](const std::string& size, int players) {
        ASSERT_TRUE(s && !s->is_closing());
        EXPECT_EQ(ui::find_screen<rrdraws>(), s);
        EXPECT_EQ(s->plygrps->caption(), size);
        EXPECT_EQ(s->method.selected(), 0);
        EXPECT_EQ(s->entrants(), players);
        EXPECT_EQ(s->Label4->caption(), "05 - " + text::pad_right(name, 30) + " players =  " + std::to_string(players));
        EXPECT_TRUE(s->createdraw->isEnabled());
    };

    elsewhere([] { add_entrant(111, "Late", "Comer", 1000, "05"); });
    ASSERT_NO_FATAL_FAILURE(kept(" 3", 11));
    // 11 players in groups of at most 3: three full groups and one of 2.
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(1, 1), " 1");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(1, 2), " 3");
    elsewhere([] { set_rating(101, 2200); });
    ASSERT_NO_FATAL_FAILURE(kept(" 3", 11));

    // Groups of 6 fit 11 players (one of 6, one of 5), not 10: the size proposed comes back.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(s->UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(s->plygrps->caption(), " 6");
    elsewhere([] { remove_entry(111); });
    ASSERT_NO_FATAL_FAILURE(kept(" 4", 10));

    QTest::mouseClick(s->UpDown1->down_arrow(), Qt::LeftButton);
    ASSERT_EQ(s->plygrps->caption(), " 3");
    elsewhere([] { rename_event(5, "MEN'S OPEN"); });
    name = "MEN'S OPEN";
    ASSERT_NO_FATAL_FAILURE(kept(" 3", 10));
    QTest::mouseClick(s->createdraw, Qt::LeftButton);
    ui::do_events();
    const auto header = read_rrgroups_header(5);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->position, 3);  // the largest size
    EXPECT_EQ(header->groupnum, 4);  // groups
    // Straight: the four best head groups 1 to 4 and the fifth goes to group 1 again.
    const auto place = [](int group, int position) {
        for (const rrgroups_row& r : group_rows())
            if (r.eventnum == 5 && r.groupnum == group && r.position == position &&
                r.recordid.substr(3, 3) != "000")
                return r.player;
        return 0L;
    };
    EXPECT_EQ(place(1, 1), 105);
}

// Entrants leaving below three: the draw screen stays, says so in its instructions and
// offers no draw; one more entrant offers it again.
TEST_F(kept_choices, the_draw_screen_follows_an_entrant_leaving_below_three)
{
    add_event(7, "JUNIORS");
    for (int i = 0; i < 3; ++i) add_entrant(201 + i, "Junior" + std::to_string(i), "Kid", 900, "07");
    ASSERT_EQ(rrdraws::show_for_event(7), 3);
    QPointer<rrdraws> s = ui::find_screen<rrdraws>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->createdraw->isEnabled());
    elsewhere([] { remove_entry(203); });
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_EQ(s->Label3->caption(),
              "There aren't enough teams for a round robin. Please exit the create round robin teams screen.");
    elsewhere([] { add_entrant(204, "Junior4", "Kid", 900, "07"); });
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_TRUE(s->createdraw->isEnabled());
    EXPECT_EQ(s->plygrps->caption(), " 3");
    EXPECT_EQ(s->Label3->caption().substr(0, 40), "To select the maximum number of players ");
}

// The groups screen, made small and scrolled, with a swap mark: a rating saved elsewhere
// draws the groups again from what is stored with the mark, the current cell and the scroll
// kept; X on that cell then swaps with the place marked before the write.
TEST_F(kept_choices, the_groups_screen_keeps_its_swap_mark_cell_and_scroll_across_writes_elsewhere)
{
    const draw_plan plan = plan_draw(5, 3);
    write_draw(5, 3, draw_kind::snake, plan.list,
               place_groups(draw_kind::snake, plan.entrants, 3, plan.counts.full, plan.counts.short_groups));
    rrgroups& s = ui::show_screen<rrgroups>();
    QPointer<rrgroups> alive(&s);
    for (int i = 0; i < s.eventl->count(); ++i)
        if (event_item_number(s.eventl->item_text(i)) == 5) double_click_row(s.eventl, i);
    ui::grid* g = s.MSFlexGrid1;
    ASSERT_TRUE(ui::is_shown(g));
    s.set_state(ui::window_state::normal);
    s.move_twips(0, 0, 6000, 5200);
    activate(&s);
    ui::do_events();

    click_cell(g, 1, 0);
    ui::send_keys(g, "s");
    const std::string marked = g->text_matrix(1, 0);
    ASSERT_EQ(s.swap_mark().text, marked);
    click_cell(g, 2, 1);
    for (int i = 0; i < 2; ++i) QTest::keyClick(g, Qt::Key_Right);
    const ui::grid::standing at = g->standing_now();
    ASSERT_EQ(at.col, 3);
    ASSERT_GT(at.scroll_x, 0);

    // Player 110, rated -5, at group 1's place C.
    ASSERT_NE(g->text_matrix(3, 0).find("Last110"), std::string::npos);
    elsewhere([] { set_rating(110, 1234); });
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(ui::find_screen<rrgroups>(), &s);
    EXPECT_EQ(g->text_matrix(3, 0).substr(0, 4), "1234");
    EXPECT_EQ(s.swap_mark().text, marked);
    EXPECT_EQ(s.swap_mark().row, 1);
    EXPECT_EQ(s.swap_mark().col, 0);
    EXPECT_EQ(g->standing_now(), at);

    // X swaps the place marked before the write with the cell kept.
    const std::string current = g->text_matrix(2, 3);
    expect_message_containing("Swap Player", ui::answer::yes);
    expect_message("Players Swapped.");
    ui::send_keys(g, "x");
    EXPECT_EQ(g->text_matrix(2, 3), marked);
    EXPECT_EQ(g->text_matrix(1, 0), current);
}

}  // namespace
