#include "data/keys.h"
#include "data/paths.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "teams/screens/teamsrrdraws.h"
#include "teams/screens/teamsrrgroups.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/team_draw.h"
#include "teams/team_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr ui::colour_number green = ui::rgb(0, 255, 0);
constexpr ui::colour_number white = ui::rgb(255, 255, 255);
constexpr ui::colour_number red = ui::rgb(255, 0, 0);

}  // namespace

class team_screens : public tournament_test, protected team_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        open_main_window();
    }

    // The grid's count cells: (largest size, group size) -> text.
    static std::map<std::pair<int, int>, std::string> counts(const teamsrrdraws& s)
    {
        std::map<std::pair<int, int>, std::string> cells;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 9; ++c)
                if (!s.MSFlexGrid1->text_matrix(r, c).empty()) cells[{r + 2, c + 1}] = s.MSFlexGrid1->text_matrix(r, c);
        return cells;
    }

    static void team_draw(int event, int m, draw_kind kind)
    {
        const draw_plan plan = plan_team_draw(event, m);
        write_draw(event, m, kind, plan.list,
                   place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups),
                   place_key::number_only);
    }

    teamsrrgroups& open_on(int event)
    {
        teamsrrgroups& s = ui::show_screen<teamsrrgroups>();
        int row = -1;
        for (int i = 0; i < s.eventl->count(); ++i)
            if (event_item_number(s.eventl->item_text(i)) == event) row = i;
        double_click_row(s.eventl, row);
        return s;
    }

    static void type_on(teamsrrgroups& s, int row, int col, const char* keys)
    {
        s.MSFlexGrid1->set_current_cell(row, col);
        ui::send_keys(s.MSFlexGrid1, keys);
    }

    static std::string cell(teamsrrgroups& s, int row, int col) { return s.MSFlexGrid1->text_matrix(row, col); }

    static rrgroups_row place_row(int event, int group, int position)
    {
        for (const auto& r : group_rows())
            if (r.eventnum == event && r.groupnum == group && r.position == position && r.recordid.substr(3, 3) != "000")
                return r;
        return {};
    }
};

TEST_F(team_screens, draw_screen_counts_and_proposals)
{
    // teams, sdo -> the count cells and the proposed size
    struct c {
        int teams, sdo;
        std::map<std::pair<int, int>, std::string> cells;
        std::string size;
    };
    const std::vector<c> cases{
        {10, 0, {{{3, 2}, " 2"}, {{3, 3}, " 2"}, {{4, 3}, " 2"}, {{4, 4}, " 1"}, {{5, 5}, " 2"}, {{10, 10}, " 1"}}, " 4"},
        {4, 0, {{{4, 4}, " 1"}}, " 4"},
        {3, 0, {{{3, 3}, " 1"}}, " 3"},
        {5, 0, {{{3, 2}, " 1"}, {{3, 3}, " 1"}, {{5, 5}, " 1"}}, " 3"},
        {7, 2, {{{3, 2}, " 1"}, {{3, 3}, " 1"}, {{5, 5}, " 1"}}, " 3"},
    };
    int event = 10;
    for (const c& k : cases) {
        ++event;
        add_event(event, "TEAMS " + std::to_string(event), k.sdo, 0, 1);
        for (int i = 0; i < k.teams; ++i) add_team(event, "T" + std::to_string(i), 100 * i);
        EXPECT_EQ(teamsrrdraws::show_for_event(event), k.teams);
        auto* s = ui::find_screen<teamsrrdraws>();
        ASSERT_TRUE(s);
        EXPECT_EQ(s->loaded_event(), event);
        EXPECT_EQ(list_count, k.teams);
        EXPECT_EQ(counts(*s), k.cells) << k.teams;
        EXPECT_EQ(s->plygrps->caption(), k.size) << k.teams;
        EXPECT_EQ(s->List->count(), k.teams - k.sdo);
        EXPECT_TRUE(s->createdraw->isEnabled());
    }
    auto* s = ui::find_screen<teamsrrdraws>();
    EXPECT_EQ(s->caption(), "Create Round Robin Team Draws");
    EXPECT_EQ(s->Label4->caption(), "15 - TEAMS 15" + std::string(22, ' ') + " teams =   7 seeded = 2");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(0, 1), " 2 team");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(0, 9), "10 team");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(8, 0), " 10 grp max");
    // the two best (rated 600 and 500) are out; the list's last team is rated 400
    EXPECT_EQ(s->List->item_text(s->List->count() - 1).substr(0, 5), "00400");
    EXPECT_EQ(current_eventnum, 15);

    // the arrows with ten teams: up from 5 to 10, on to 3; down from 3 to 10
    teamsrrdraws::show_for_event(11);
    s->plygrps->set_caption(" 5");
    s->UpDown1->click_up();
    EXPECT_EQ(s->plygrps->caption(), " 10");
    s->UpDown1->click_up();
    EXPECT_EQ(s->plygrps->caption(), " 3");
    s->UpDown1->click_down();
    EXPECT_EQ(s->plygrps->caption(), " 10");
}

TEST_F(team_screens, draw_screen_messages)
{
    add_event(5, "TWO", 0, 0, 1);
    add_team(5, "A", 1);
    add_team(5, "B", 2);
    expect_message("There aren't enough teams for a round robin. Please exit the create team round robins screen.");
    EXPECT_EQ(teamsrrdraws::show_for_event(5), 2);
    auto* s = ui::find_screen<teamsrrdraws>();
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_FALSE(s->UpDown1->isEnabled());
    EXPECT_EQ(s->plygrps->caption(), "");

    add_event(6, "SEEDED", 2, 0, 1);
    for (int i = 0; i < 4; ++i) add_team(6, "S" + std::to_string(i), i);
    expect_message("There is only 2 teams");
    EXPECT_EQ(teamsrrdraws::show_for_event(6), 4);
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_TRUE(counts(*s).empty());

    add_event(7, "NONE", 0, 0, 1);
    expect_message("There aren't enough teams for a round robin. Please exit the create team round robins screen.");
    EXPECT_EQ(teamsrrdraws::show_for_event(7), 0);
    EXPECT_EQ(s->Label4->caption(), "07 - NONE" + std::string(26, ' ') + " teams =   0");

    expect_message("Event 09 is not in the events table. No draw can be made.");
    EXPECT_EQ(teamsrrdraws::show_for_event(9), 0);
    EXPECT_EQ(s->Label4->caption(), "");
}

// A team table that cannot be read is reported in the failure's own words, as on the
// players' draw screen; the screen offers no draw.
TEST_F(team_screens, draw_screen_reports_a_team_table_it_cannot_read)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    files::remove_file(tournament_path + "dblsteam.mdb");
    expect_message_containing("dblsteam.mdb");
    EXPECT_EQ(teamsrrdraws::show_for_event(5), 0);
    auto* s = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_EQ(s->List->count(), 0);
}

// The draw screen and the groups screen show every control whole.
TEST_F(team_screens, every_control_shows_whole)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    teamsrrdraws::show_for_event(5);
    auto* draws = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(draws);
    ui::do_events();
    EXPECT_EQ(controls_cut_off(*draws), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(*draws), std::vector<std::string>{});
    EXPECT_TRUE(draws->MSFlexGrid1->viewport()->rect().contains(draws->MSFlexGrid1->cell_rect(8, 9)));
    EXPECT_FALSE(draws->MSFlexGrid1->verticalScrollBar()->isVisible());
    draws->close_screen();
    team_draw(5, 4, draw_kind::snake);
    teamsrrgroups& s = open_on(5);
    ui::do_events();
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
}

// The team draw screen, opened from the team groups screen for an event without a draw,
// comes to the front over the players' Round Robin Groups window and stays there when it
// is clicked: the main window it lives in is the active window, and Round Robin Groups is
// an ordinary window meanwhile (kept above the main window again once the draw closes).
TEST_F(team_screens, draw_screen_comes_to_the_front_over_the_round_robin_groups)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    rrgroups& players_groups = ui::show_screen<rrgroups>();
    const auto kept_above_main_window = [&] {
        return players_groups.windowHandle() &&
               players_groups.windowHandle()->transientParent() == ui::main_window()->windowHandle() &&
               players_groups.windowType() == Qt::Dialog;
    };
    const auto active = [](const QWidget* w) {
        return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
    };
    ASSERT_TRUE(active(&players_groups));
    EXPECT_TRUE(kept_above_main_window());

    open_on(5);
    ui::do_events();
    auto* draws = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(draws);
    EXPECT_TRUE(active(ui::main_window()));
    EXPECT_EQ(ui::main_window()->work_area()->activeSubWindow(), draws->sub_window());
    EXPECT_FALSE(kept_above_main_window());
    EXPECT_TRUE(players_groups.isVisible());

    QTest::mouseClick(draws->List, Qt::LeftButton, {}, QPoint(5, 5));
    ui::do_events();
    EXPECT_TRUE(active(ui::main_window()));
    EXPECT_EQ(ui::main_window()->work_area()->activeSubWindow(), draws->sub_window());

    draws->close_screen();
    ui::do_events();
    EXPECT_TRUE(kept_above_main_window());
}

TEST_F(team_screens, create_draw_writes_the_loaded_event_and_asks_before_deleting_results)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    files::write_lines(tournament_path + "tmrrEVENT05.sdg", {"000001"});
    teamsrrdraws::show_for_event(5);
    auto* s = ui::find_screen<teamsrrdraws>();
    s->createdraw->click();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrdraws>(), nullptr);
    auto* groups = ui::find_screen<teamsrrgroups>();
    ASSERT_TRUE(groups);
    EXPECT_TRUE(ui::is_shown(groups->eventl));
    EXPECT_FALSE(files::exists(tournament_path + "TMRRevent05.sdg"));
    EXPECT_EQ(read_rrgroups_header(5)->advanceposition, 1);
    EXPECT_EQ(place_row(5, 1, 3).recordid, "005001003");
    EXPECT_EQ(place_row(5, 3, 3).recordid, "005003003000010");

    // an old draw file the draw could not delete (a directory in its place): nothing is
    // changed, and the screen says so
    const std::string old_file = tournament_path + "TMRRevent05.sdg";
    files::make_directory(old_file);
    const auto drawn = group_rows();
    teamsrrdraws::show_for_event(5);
    s = ui::find_screen<teamsrrdraws>();
    s->method.select(0);
    expect_message("Cannot write " + old_file + ": it is a directory\n\nNothing was changed: the new draw of event 05 "
                   "was not made.");
    QTest::mouseClick(s->createdraw, Qt::LeftButton);
    EXPECT_EQ(group_rows(), drawn);
    EXPECT_EQ(ui::find_screen<teamsrrdraws>(), s);
    std::filesystem::remove(files::host_path(old_file));

    // with a saved result: the question; No changes nothing
    add_singles(5, 1, 11, 12, "W", "L");
    const auto before = group_rows();
    teamsrrdraws::show_for_event(5);
    s = ui::find_screen<teamsrrdraws>();
    s->method.select(0);
    const std::string question = "Event 05 TEAMS has 1 match played. A new draw deletes its result. Make the new draw?";
    expect_message(question, ui::answer::no);
    s->createdraw->click();
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(group_rows(), before);
    EXPECT_EQ(result_keys().size(), 1u);
    expect_message(question, ui::answer::yes);
    s->createdraw->click();
    ui::do_events();
    EXPECT_EQ(read_rrgroups_header(5)->advanceposition, 0);
    EXPECT_TRUE(result_keys().empty());
}

// A team event whose stored format is none of the three is named under the list, not
// listed; an individual event without one is not this screen's to name.
TEST_F(team_screens, groups_screen_names_the_team_events_left_out_for_want_of_a_format)
{
    add_event(3, "SINGLES");
    add_event(5, "TEAMS", 0, 0, 1);
    add_event(6, "OLD TEAMS", 0, 0, 1);
    add_event(7, "OLD SINGLES");
    for (int n : {6, 7}) {
        auto events = open_events();
        events_rs.seek("=", n);
        events_rs.edit();
        events_rs.set("typ", 1);
        events_rs.set("pty", 0);
        events_rs.update();
    }
    teamsrrgroups& s = ui::show_screen<teamsrrgroups>();
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{"05. TEAMS" + std::string(25, ' ')}));
    EXPECT_TRUE(ui::is_shown(s.no_format));
    EXPECT_EQ(s.no_format->caption(), "Not listed, for want of a format: 06 - OLD TEAMS. Choose its Event Format on "
                                      "the event screen (Databases > Event).");
}

TEST_F(team_screens, groups_screen_list_and_snake_grid)
{
    add_event(3, "SINGLES");
    add_event(4, "TEAM ELIMINATION", 0, 0, 1, 1);
    add_event(5, "TEAMS", 0, 0, 1);
    add_player(11, "Smith", "Ann", 1800);
    add_player(12, "Jones", "Bob", 1700);
    add_team(5, "Reds", 1850, {11, 12, 0, 0, 0});
    for (int i = 2; i <= 10; ++i) add_team(5, "T" + std::to_string(i), 1100 - 100 * i);
    team_draw(5, 4, draw_kind::snake);
    {
        auto teams = open_teams();
        teams_rs.move_last();  // T10 leaves the team table
        teams_rs.remove();
    }
    teamsrrgroups& s = ui::show_screen<teamsrrgroups>();
    EXPECT_EQ(s.caption(), "Teams Round Robin Groups");
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{"05. TEAMS" + std::string(25, ' ')}));
    open_on(5);
    EXPECT_FALSE(ui::is_shown(s.eventl));
    for (auto* b : {s.Command1, s.Command2, s.Command3, s.Command4, s.Command7}) EXPECT_TRUE(ui::is_shown(b));
    EXPECT_TRUE(ui::is_shown(s.Label3));
    EXPECT_EQ(rr_eventnum, 5);
    ASSERT_EQ(s.MSFlexGrid1->rows(), 5);
    ASSERT_EQ(s.MSFlexGrid1->cols(), 3);
    EXPECT_EQ(s.MSFlexGrid1->row_height_min(), 1250);
    // Every place shows whole: the grid is as high as its five rows of 1250 want.
    EXPECT_GE(ui::to_twips(s.MSFlexGrid1->height()), 5 * 1250);
    ui::do_events();
    EXPECT_FALSE(s.MSFlexGrid1->verticalScrollBar()->isVisible());
    EXPECT_EQ(cell(s, 0, 0), "Group   1");
    EXPECT_EQ(cell(s, 1, 0), "01850 Reds\nSmith Ann\nJones Bob\n \n \n");
    EXPECT_EQ(cell(s, 4, 2), "");  // T10 is gone
    EXPECT_EQ(cell(s, 4, 0), bye_cell_text());
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r) {
            const bool bye = r == 4 && c < 2;
            EXPECT_EQ(s.MSFlexGrid1->cell_back_color(r, c), bye ? red : c % 2 == 0 ? green : white) << r << "," << c;
            if (bye) {
                EXPECT_EQ(s.MSFlexGrid1->cell_fore_color(r, c), white);
            }
        }
    screenshot(&s, "team_snake_draw");
    s.MSFlexGrid1->show_cell(4, 0);
    screenshot(&s, "team_snake_draw_byes");

    // the menus act only in the grid view
    s.Command2->click();
    EXPECT_TRUE(ui::is_shown(s.eventl));
    EXPECT_EQ(rr_eventnum, 0);
    EXPECT_TRUE(ui::choose_menu_item(&s, "printallgroups"));
    EXPECT_EQ(printed().count(), 0u);
    open_on(5);
    EXPECT_TRUE(ui::choose_menu_item(&s, "printallgroups"));
    ASSERT_EQ(printed().count(), 1u);
    EXPECT_TRUE(printed().job(0).find("01850 Reds Smith Ann Jones Bob"));
    EXPECT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrgroups>(), nullptr);
}

TEST_F(team_screens, an_undrawn_event_goes_to_the_draw_screen)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    add_event(6, "FEW", 0, 0, 1);
    add_team(6, "Only", 1);
    add_team(6, "Two", 2);
    open_on(5);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrgroups>(), nullptr);
    auto* draws = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(draws);
    EXPECT_EQ(draws->loaded_event(), 5);
    draws->close_screen();
    ui::do_events();

    expect_message("There aren't enough teams for a round robin. Please exit the create team round robins screen.");
    open_on(6);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrgroups>(), nullptr);
    EXPECT_EQ(ui::find_screen<teamsrrdraws>(), nullptr);
}

TEST_F(team_screens, recreate_draw_shows_the_new_draw_on_activation)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    team_draw(5, 4, draw_kind::straight);
    teamsrrgroups& s = open_on(5);
    EXPECT_EQ(cell(s, 4, 1), "");  // a short group's missing place
    // The groups screen, above the main window, steps aside while the draw screen inside
    // it is worked, and comes back when it closes: left by Exit, then by Create Draw.
    s.Command1->click();
    EXPECT_FALSE(s.isVisible());
    ASSERT_TRUE(ui::find_screen<teamsrrdraws>());
    ui::find_screen<teamsrrdraws>()->close_screen();
    ui::do_events();
    EXPECT_TRUE(s.isVisible());
    s.Command1->click();
    EXPECT_FALSE(s.isVisible());
    auto* draws = ui::find_screen<teamsrrdraws>();
    ASSERT_TRUE(draws);
    EXPECT_EQ(draws->loaded_event(), 5);
    draws->plygrps->set_caption(" 5");
    draws->createdraw->click();
    ui::do_events();
    EXPECT_TRUE(s.isVisible());
    activate(&s);
    EXPECT_EQ(s.MSFlexGrid1->rows(), 6);
    EXPECT_EQ(s.MSFlexGrid1->cols(), 2);
}

TEST_F(team_screens, header_keys_and_the_guard)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    team_draw(5, 3, draw_kind::snake);  // four groups
    teamsrrgroups& s = open_on(5);
    const int groups = s.MSFlexGrid1->cols();

    // Q opens the group's tie scores and T prints its tie sheets, on a header only, in
    // either case
    type_on(s, 0, 1, "q");
    EXPECT_EQ(rr_eventnum, 5);
    auto* ties = dynamic_cast<teamsrrscores*>(ui::find_screen("teamsrrscores"));
    ASSERT_TRUE(ties);
    EXPECT_EQ(ties->groupnum(), 2);
    expect_message("Done.");
    type_on(s, 0, 0, "T");
    const std::size_t sheets = printed().count();  // one a tie of group 1
    EXPECT_EQ(sheets, 3u);
    for (std::size_t i = 0; i < sheets; ++i) {
        const auto lines = printed().job(i).all_lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("Group # 1") != std::string::npos; }))
            << printed().job(i).dump();
    }
    type_on(s, 1, 0, "QTMP");  // on a team: nothing
    EXPECT_EQ(printed().count(), sheets);
    type_on(s, 0, 1, "Q");  // the open tie screen comes forward on its own group
    EXPECT_EQ(ui::find_screen("teamsrrscores"), ties);
    type_on(s, 0, 0, "Q");  // another group: the screen makes way for it (nothing typed)
    auto* group1 = ui::find_screen<teamsrrscores>();
    ASSERT_TRUE(group1);
    EXPECT_EQ(group1->groupnum(), 1);

    // M and P print that group; the buttons one job per group
    type_on(s, 0, 1, "m");
    ASSERT_EQ(printed().count(), sheets + 1u);
    EXPECT_TRUE(printed().job(sheets).find("ROUND ROBIN MATCH SHEET"));
    type_on(s, 0, 1, "p");
    ASSERT_EQ(printed().count(), sheets + 2u);
    EXPECT_TRUE(printed().job(sheets + 1).find("ROUND ROBIN GROUP MATCH RESULTS"));
    s.Command7->click();
    s.Command4->click();
    ASSERT_EQ(printed().count(), sheets + 2u + 2u * static_cast<std::size_t>(groups));
    for (int g = 1; g <= groups; ++g) {
        EXPECT_EQ(printed().job(sheets + 1 + g).find("Group #")->text, "Group #");
        EXPECT_TRUE(printed().job(sheets + 1 + g).find("ROUND ROBIN MATCH SHEET"));
        EXPECT_TRUE(printed().job(sheets + 1 + groups + g).find("Group # " + text::str(g)));
    }

    // D and I do nothing; with a saved singles every editing key is refused
    type_on(s, 1, 0, "dDiI");
    add_singles(5, 1, 11, 12, "W", "L");
    for (const char* k : {"s", "X", "e", "D", "i"}) {
        expect_message("Teams can not be changed once any scores for this event have been saved!");
        type_on(s, 1, 0, k);
    }
    EXPECT_TRUE(s.swap_mark().text.empty());
}

TEST_F(team_screens, swaps_within_and_across_groups_and_with_a_bye)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    team_draw(5, 4, draw_kind::snake);
    teamsrrgroups& s = open_on(5);
    const std::string t1 = cell(s, 1, 0), t6 = cell(s, 2, 0), t2 = cell(s, 1, 1);

    // across groups: group 1 place A (T1) with group 2 place A (T2); No, then Yes
    type_on(s, 1, 0, "s");
    EXPECT_EQ(s.swap_mark().text, t1);
    expect_message("Swap Team  T1 with  T2?", ui::answer::no);
    type_on(s, 1, 1, "x");
    EXPECT_EQ(cell(s, 1, 0), t1);
    type_on(s, 1, 1, "x");  // the mark went with the first X
    type_on(s, 1, 0, "S");
    expect_message("Swap Team  T1 with  T2?", ui::answer::yes);
    expect_message("Teams Swapped.");
    type_on(s, 1, 1, "X");
    EXPECT_EQ(cell(s, 1, 0), t2);
    EXPECT_EQ(cell(s, 1, 1), t1);
    EXPECT_EQ(place_row(5, 1, 0), (rrgroups_row{"0050010000900000002", 5, 0, 1, 900, 2, std::nullopt}));
    EXPECT_EQ(place_row(5, 2, 0), (rrgroups_row{"0050020001000000001", 5, 0, 2, 1000, 1, std::nullopt}));

    // within a group, with the bye of group 1 (place D): the team's place becomes the bye
    type_on(s, 2, 0, "s");
    expect_message("Swap Team  T6 with  Bye?", ui::answer::yes);
    expect_message("Teams Swapped.");
    type_on(s, 4, 0, "x");
    EXPECT_EQ(cell(s, 2, 0), bye_cell_text());
    EXPECT_EQ(cell(s, 4, 0), t6);
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(2, 0), red);
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(4, 0), green);
    EXPECT_EQ(place_row(5, 1, 1), (rrgroups_row{"0050010010000000000", 5, 1, 1, 0, 0, std::nullopt}));
    EXPECT_EQ(place_row(5, 1, 3), (rrgroups_row{"0050010030500000006", 5, 3, 1, 500, 6, std::nullopt}));
    // the rows still read in group and place order, and the grid rebuilt shows the same
    activate(&s);
    EXPECT_EQ(cell(s, 4, 0), t6);
    EXPECT_EQ(cell(s, 1, 1), t1);

    // S and X on a header do nothing; a mark goes with another event
    type_on(s, 0, 0, "s");
    EXPECT_TRUE(s.swap_mark().text.empty());
    type_on(s, 1, 0, "s");
    add_event(6, "OTHER TEAMS", 0, 0, 1);
    add_ten_teams(6);
    team_draw(6, 4, draw_kind::snake);
    s.Command2->click();
    open_on(6);
    EXPECT_TRUE(s.swap_mark().text.empty());
}

TEST_F(team_screens, the_entrant_pick_stores_nothing)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    add_entrant(11, "Smith", "Ann", 1800, "01");
    add_entrant(12, "Adams", "Zed", 1700, "01");
    add_entrant(13, "-Hidden", "X", 1700, "01");
    add_entrant(14, "Reds", " ", 0, "05");  // a team's combined player
    team_draw(5, 4, draw_kind::snake);
    teamsrrgroups& s = open_on(5);
    const auto before = group_rows();
    type_on(s, 1, 0, "s");
    expect_message(cell(s, 1, 0));
    type_on(s, 1, 0, "e");
    EXPECT_TRUE(s.swap_mark().text.empty());
    ASSERT_TRUE(ui::is_shown(s.List));
    EXPECT_EQ(s.List->items(), (std::vector<std::string>{entrant_line("Adams", "Zed", 12), entrant_line("Smith", "Ann", 11)}));
    EXPECT_EQ(s.List->item_text(0).size(), 37u);
    s.List->set_list_index(1);
    expect_message("Insert Ann Smith into this group?", ui::answer::yes);
    expect_input("anything", "Insert Ann Smith into this group?");
    ui::send_keys(s.List, "{ENTER}");
    EXPECT_FALSE(ui::is_shown(s.List));
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(group_rows(), before);
    EXPECT_EQ(cell(s, 1, 0), "01000 T1\n \n \n \n \n");

    expect_message(cell(s, 1, 0));
    type_on(s, 1, 0, "E");
    ui::send_keys(s.List, "{ESC}");
    EXPECT_FALSE(ui::is_shown(s.List));
    EXPECT_EQ(group_rows(), before);
}

TEST_F(team_screens, the_results_page_counts_singles_and_the_draw_sheet_prints_first_lines)
{
    add_event(5, "TEAMS", 0, 0, 1);
    for (long p : {11, 12, 21, 22, 31}) add_player(p, "P" + std::to_string(p), "F", 1000);
    add_team(5, "A", 300, {11, 12, 0, 0, 0});
    add_team(5, "B", 200, {21, 22, 0, 0, 0});
    add_team(5, "C", 100, {31, 0, 0, 0, 0});
    team_draw(5, 3, draw_kind::straight);  // one group: A, B, C
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("emg", 5);
        events_rs.update();
    }
    add_singles(5, 1, 11, 21, "W", "L");
    add_singles(5, 1, 12, 22, "W", "L");
    add_singles(5, 1, 21, 12, "W", "L");
    add_singles(5, 1, 31, 11, "W", "L");
    teamsrrgroups& s = open_on(5);
    type_on(s, 0, 0, "P");
    ASSERT_EQ(printed().count(), 1u);
    const auto& r = printed().job(0);
    EXPECT_TRUE(r.find("A-B 2-1")) << r.dump();
    EXPECT_TRUE(r.find("A-C 0-1"));
    EXPECT_TRUE(r.find("B-C 0-0"));
    EXPECT_TRUE(r.find("A (2-2)"));
    EXPECT_TRUE(r.find("B (1-2)"));
    EXPECT_TRUE(r.find("C (1-0)"));
    // a place prints its first line only
    EXPECT_TRUE(r.find("00300 A"));
    EXPECT_FALSE(r.find("P11 F"));

    type_on(s, 0, 0, "M");
    ASSERT_EQ(printed().count(), 2u);
    const auto& m = printed().job(1);
    EXPECT_TRUE(m.find("00300 A"));
    EXPECT_FALSE(m.find("P11 F"));
    EXPECT_TRUE(m.find("Order of Play:"));
    EXPECT_FALSE(m.find("Circle Winner's Letter"));
    EXPECT_EQ(m.page_count(), 1);

    // the event's row gone: the message and no page
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.remove();
    }
    expect_message("event not found,  cannot enter or update match scores.");
    type_on(s, 0, 0, "m");
    expect_message("event not found,  cannot enter or update match scores.");
    type_on(s, 0, 0, "p");
    EXPECT_EQ(printed().count(), 2u);
}

TEST_F(team_screens, the_results_page_of_every_group_of_a_several_group_event_counts_its_own_ties)
{
    // Nine teams of two in three groups of three. Each group's ties are stored with their
    // own counts, so a page that counted another group's teams, or another group's
    // singles, reads differently from the ties stored for its own.
    add_event(5, "TEAMS", 0, 0, 1);
    std::map<long, std::array<long, 2>> members;  // team -> its two players
    for (int t = 1; t <= 9; ++t) {
        const long p = 100 * t;
        add_player(p + 1, "P" + std::to_string(p + 1), "F", 1000);
        add_player(p + 2, "P" + std::to_string(p + 2), "F", 1000);
        const long team = add_team(5, "T" + std::to_string(t), 1000 - 10 * t, {p + 1, p + 2, 0, 0, 0});
        members[team] = {p + 1, p + 2};
    }
    team_draw(5, 3, draw_kind::straight);
    std::map<int, std::array<long, 3>> teams;  // group -> the team at places A, B, C
    for (const rrgroups_row& r : group_rows())
        if (r.recordid.substr(3, 3) != "000" && r.position >= 0 && r.position < 3)
            teams[r.groupnum][static_cast<std::size_t>(r.position)] = r.player;
    ASSERT_EQ(teams.size(), 3u);

    // The singles of each tie, stored under either member first: in group g, place a's
    // k-th member beats place b's k-th member unless ((g + a) (b + 1) + k) is a multiple
    // of 3.
    struct singles {
        int group;
        int a, b;  // places, 0-based
        bool a_won;
    };
    std::vector<singles> stored;
    for (const auto& [g, places] : teams)
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                for (int k = 0; k < 2; ++k) {
                    if (g == 3 && a == 0 && b == 1 && k == 1) continue;  // not played yet
                    const long pa = members[places[a]][k], pb = members[places[b]][k];
                    const bool a_won = ((g + a) * (b + 1) + k) % 3 != 0;
                    if (k == 0) add_singles(5, g, pa, pb, a_won ? "W" : "L", a_won ? "L" : "W");
                    else add_singles(5, g, pb, pa, a_won ? "L" : "W", a_won ? "W" : "L");
                    stored.push_back({g, a, b, a_won});
                }

    teamsrrgroups& s = open_on(5);
    s.Command4->click();  // Print All Group Results
    ASSERT_EQ(printed().count(), 3u);
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        int wins[3][3] = {};
        for (const singles& x : stored)
            if (x.group == g) ++(x.a_won ? wins[x.a][x.b] : wins[x.b][x.a]);
        const auto& job = printed().job(static_cast<std::size_t>(g - 1));
        EXPECT_TRUE(job.find("Group # " + text::str(g))) << job.dump();
        const char letters[] = "ABC";
        for (int a = 0; a < 3; ++a) {
            int won = 0, lost = 0;
            for (int b = 0; b < 3; ++b) {
                if (b == a) continue;
                won += wins[a][b];
                lost += wins[b][a];
                if (b < a) continue;
                const std::string line = std::string{letters[a], '-', letters[b], ' '} + std::to_string(wins[a][b]) +
                                         "-" + std::to_string(wins[b][a]);
                EXPECT_TRUE(job.find(line)) << line << "\n" << job.dump();
            }
            const std::string record =
                std::string{letters[a], ' ', '('} + std::to_string(won) + "-" + std::to_string(lost) + ")";
            EXPECT_TRUE(job.find(record)) << record << "\n" << job.dump();
        }
        // Each place prints its own team's first line.
        for (int a = 0; a < 3; ++a) {
            const long team = teams[g][static_cast<std::size_t>(a)];
            const int t = static_cast<int>(members[team][0] / 100);
            EXPECT_TRUE(job.find("00" + std::to_string(1000 - 10 * t) + " T" + std::to_string(t))) << t;
        }
    }
}

// The grid takes the screen's size on every resize: a draw of two groups of five teams
// (six rows of 1250 twips) scrolls in the screen as loaded, shows every place whole once
// the screen is maximised over a large main window, and scrolls again when restored.
TEST_F(team_screens, maximised_its_grid_shows_every_team_of_a_group)
{
    add_event(5, "TEAMS", 0, 0, 1);
    add_ten_teams(5);
    team_draw(5, 5, draw_kind::snake);
    ui::main_frame& main = *ui::main_window();
    main.move_twips(0, 0, 24000, 15000);
    ui::do_events();
    teamsrrgroups& s = open_on(5);
    ui::do_events();
    ui::grid& g = *s.MSFlexGrid1;
    ASSERT_EQ(g.rows(), 6);
    const auto rows_whole = [&] {
        for (int r = 0; r < g.rows(); ++r)
            if (g.cell_rect(r, 0).bottom() > g.viewport()->height()) return false;
        return true;
    };
    const auto within_screen = [&] { return g.geometry().bottom() < s.client()->height(); };
    ASSERT_GT(g.full_height(), s.client_height_twips() - 1500);
    EXPECT_TRUE(within_screen());
    EXPECT_TRUE(g.verticalScrollBar()->isVisible());

    // The title bar's button: the window system maximises the window and reports it.
    s.windowHandle()->setWindowStates(Qt::WindowMaximized);
    ui::do_events();
    // The report is handled in the first pass, the grid laid out in the next.
    ui::do_events();
    ASSERT_EQ(s.state(), ui::window_state::maximised);
    EXPECT_TRUE(within_screen());
    EXPECT_GE(ui::to_twips(g.height()), g.full_height() - ui::twips_per_pixel);
    EXPECT_FALSE(g.verticalScrollBar()->isVisible());
    EXPECT_TRUE(rows_whole());
    screenshot(&s, "team_groups_maximised");

    s.set_state(ui::window_state::normal);
    ui::do_events();
    EXPECT_TRUE(within_screen());
    EXPECT_TRUE(g.verticalScrollBar()->isVisible());
}
