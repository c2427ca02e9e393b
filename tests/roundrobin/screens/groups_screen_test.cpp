#include "data/keys.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/seedings.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "support/held_file.h"
#include "support/qt/tournament_fixture.h"
#include "support/qt/mouse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QMenuBar>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QTimer>

#include <functional>

namespace {

constexpr ui::colour_number green = ui::rgb(0, 255, 0);
constexpr ui::colour_number white = ui::rgb(255, 255, 255);
constexpr ui::colour_number red = ui::rgb(255, 0, 0);
constexpr ui::colour_number black = ui::rgb(0, 0, 0);

}  // namespace

class groups_screen : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        // The results printouts are registered by the program's start, or by another
        // test run before this one; each test here starts without them.
        forget_printouts();
        open_main_window();
        add_event(5, "MEN'S SINGLES");
        add_ten_entrants();
    }

    void TearDown() override
    {
        tournament_test::TearDown();
        forget_printouts();
    }

    static void forget_printouts()
    {
        for (const char* command : {"print_match_sheet", "print_group_results"})
            unregister_group_printout(command);
    }

    static void draw(int event, int m, draw_kind kind)
    {
        const draw_plan plan = plan_draw(event, m);
        write_draw(event, m, kind, plan.list,
                   place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups));
    }

    // Opens the groups screen and picks the event.
    rrgroups& open_on(int event)
    {
        rrgroups& s = ui::show_screen<rrgroups>();
        int row = -1;
        for (int i = 0; i < s.eventl->count(); ++i)
            if (event_item_number(s.eventl->item_text(i)) == event) row = i;
        double_click_row(s.eventl, row);
        return s;
    }

    static void type_on(rrgroups& s, int row, int col, const char* keys)
    {
        s.MSFlexGrid1->set_current_cell(row, col);
        ui::send_keys(s.MSFlexGrid1, keys);
    }

    static std::string cell(rrgroups& s, int row, int col) { return s.MSFlexGrid1->text_matrix(row, col); }

    static rrgroups_row place_row(int event, int group, int position)
    {
        for (const auto& r : group_rows())
            if (r.eventnum == event && r.groupnum == group && r.position == position && r.recordid.substr(3, 3) != "000")
                return r;
        return {};
    }
};

// An event whose stored format is none of the three is not listed, and the list says so
// under it, naming the event; the note goes with the list when an event is picked.
TEST_F(groups_screen, the_list_names_the_events_it_leaves_out_for_want_of_a_format)
{
    add_event(7, "OLD FILE");
    add_event(8, "EDITED");
    add_event(9, "TEAM ODD", 0, 0, 1);
    {
        auto events = open_events();
        events_rs.seek("=", 7);
        events_rs.edit();
        events_rs.set("typ", store::value());  // neither field holds a value
        events_rs.set("pty", store::value());
        events_rs.update();
        events_rs.seek("=", 8);
        events_rs.edit();
        events_rs.set("typ", 2);
        events_rs.update();
        events_rs.seek("=", 9);
        events_rs.edit();
        events_rs.set("pty", store::value());
        events_rs.update();
    }
    draw(5, 4, draw_kind::snake);
    rrgroups& s = ui::show_screen<rrgroups>();
    EXPECT_EQ(s.eventl->items(), std::vector<std::string>{event_list_item(5, "MEN'S SINGLES", event_item_style::dot)});
    EXPECT_TRUE(ui::is_shown(s.no_format));
    EXPECT_EQ(s.no_format->caption(), "Not listed, for want of a format: 07 - OLD FILE and 08 - EDITED. Choose each "
                                      "one's Event Format on the event screen (Databases > Event).");
    screenshot(&s, "rrgroups_no_format");
    open_on(5);
    EXPECT_FALSE(ui::is_shown(s.no_format));
    ASSERT_TRUE(ui::is_shown(s.Command2));
    QTest::mouseClick(s.Command2, Qt::LeftButton);  // Select Event: the list, and its note, again
    EXPECT_TRUE(ui::is_shown(s.eventl));
    EXPECT_TRUE(ui::is_shown(s.no_format));
}

TEST_F(groups_screen, event_list_and_snake_grid)
{
    add_event(7, "MIXED DOUBLES", 0, 1);
    add_event(8, "TEAMS", 0, 0, 1);
    add_event(9, "ELIMINATION", 0, 0, 0, 1);
    draw(5, 4, draw_kind::snake);
    {
        auto players = open_players();
        players_rs.seek("=", 107L);
        players_rs.edit();
        players_rs.set("lname", "-Last107");  // hidden: an empty cell
        players_rs.set("club", "TTC");
        players_rs.update();
        players_rs.seek("=", 101L);
        players_rs.edit();
        players_rs.set("rating", 2150);  // the present rating shows
        players_rs.set("city", "Boston");
        players_rs.set("state", "MA");
        players_rs.update();
    }
    rrgroups& s = ui::show_screen<rrgroups>();
    EXPECT_EQ(s.caption(), "Round Robin Groups");
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{event_list_item(5, "MEN'S SINGLES", event_item_style::dot),
                                                          event_list_item(7, "MIXED DOUBLES", event_item_style::dot)}));
    EXPECT_FALSE(ui::is_shown(s.MSFlexGrid1));
    EXPECT_FALSE(ui::is_shown(s.Command1));

    open_on(5);
    EXPECT_FALSE(ui::is_shown(s.eventl));
    EXPECT_TRUE(ui::is_shown(s.MSFlexGrid1));
    for (auto* b : {s.Command1, s.Command2, s.Command3, s.Command5, s.Command6, s.Command7})
        EXPECT_TRUE(ui::is_shown(b));
    EXPECT_FALSE(s.Command4->isEnabled());  // no results printout yet
    EXPECT_FALSE(s.Command7->isEnabled());
    EXPECT_EQ(rr_eventnum, 5);
    ASSERT_EQ(s.MSFlexGrid1->rows(), 5);
    ASSERT_EQ(s.MSFlexGrid1->cols(), 3);
    EXPECT_EQ(s.MSFlexGrid1->row_height_min(), 650);
    EXPECT_EQ(s.MSFlexGrid1->height(), ui::to_pixels(1900 + 650 * 3));
    EXPECT_EQ(cell(s, 0, 0), "Group   1");
    EXPECT_EQ(cell(s, 0, 2), "Group   3");
    EXPECT_EQ(cell(s, 1, 0), "2150  First Last101\n          (N/A)\n          Boston, MA");
    EXPECT_EQ(cell(s, 3, 0), "");  // hidden player 107
    EXPECT_EQ(cell(s, 4, 0), "0000  Bye\n          (N/A)\n          , ");
    EXPECT_EQ(cell(s, 4, 2), "0000  First Last109\n          (N/A)\n          , ");
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r) {
            const bool bye = r == 4 && c < 2;
            EXPECT_EQ(s.MSFlexGrid1->cell_back_color(r, c), bye ? red : c % 2 == 0 ? green : white) << r << "," << c;
            if (bye) {
                EXPECT_EQ(s.MSFlexGrid1->cell_fore_color(r, c), white);
            }
        }
    EXPECT_EQ(s.focusWidget(), s.MSFlexGrid1);
    screenshot(&s, "snake_draw");

    // back to the list; the menu items act only in the grid view
    s.Command2->click();
    EXPECT_TRUE(ui::is_shown(s.eventl));
    EXPECT_EQ(rr_eventnum, 0);
    EXPECT_TRUE(ui::choose_menu_item(&s, "printallgroups"));
    EXPECT_EQ(printed().count(), 0u);
}

// In the grid view every control shows whole: the key help's lines to their letters, and
// the buttons' captions.
TEST_F(groups_screen, every_control_shows_whole)
{
    draw(5, 4, draw_kind::snake);
    rrgroups& s = open_on(5);
    ui::do_events();
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
}

// A long name shows whole on the groups grid: each group's column is as wide as its
// widest line, and stays so when a place takes a longer name; the grid stays inside the
// screen and scrolls to the groups beyond it.
TEST_F(groups_screen, a_long_name_shows_whole_in_its_group)
{
    const std::string name = "Maximiliana-Josephine Vanderbergh-Oostenbrugge";
    ASSERT_EQ(name.size(), 46u);
    {
        auto players = open_players();
        players_rs.seek("=", 104L);
        players_rs.edit();
        players_rs.set("fname", "Maximiliana-Josephine");
        players_rs.set("lname", "Vanderbergh-Oostenbrugge");
        players_rs.set("club", "TTV Oostbrug");
        players_rs.update();
    }
    draw(5, 4, draw_kind::snake);
    rrgroups& s = open_on(5);
    ui::do_events();
    int shown = 0;
    for (int r = 1; r < s.MSFlexGrid1->rows(); ++r)
        for (int c = 0; c < s.MSFlexGrid1->cols(); ++c)
            if (cell(s, r, c).find(name) != std::string::npos) ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid1), std::vector<std::string>{});
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    // the other groups keep their width
    int narrow = 0;
    for (int c = 0; c < s.MSFlexGrid1->cols(); ++c) narrow += s.MSFlexGrid1->col_width(c) == 2500;
    EXPECT_EQ(narrow, 2);
    screenshot(&s, "groups_long_name");

    // A place exchanged into another group takes its width along.
    int long_col = -1, long_row = -1;
    for (int c = 0; c < s.MSFlexGrid1->cols(); ++c)
        for (int r = 1; r < s.MSFlexGrid1->rows(); ++r)
            if (cell(s, r, c).find(name) != std::string::npos) long_row = r, long_col = c;
    const int other = long_col == 0 ? 1 : 0;
    expect_message_containing("Swap Player", ui::answer::yes);
    expect_message("Players Swapped.");
    type_on(s, long_row, long_col, "S");
    type_on(s, 1, other, "X");
    ASSERT_NE(cell(s, 1, other).find(name), std::string::npos);
    EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid1), std::vector<std::string>{});

    // Key I's list of entrants names a long name whole, in the list or where the director
    // points (a namesake entered once the groups were drawn).
    add_entrant(130, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 1000, "05");
    type_on(s, 1, 0, "I");
    ASSERT_TRUE(ui::is_shown(s.List));
    const std::string listed = "Vanderbergh-Oostenbrugge, Maximiliana-Josephine";
    int row = -1;
    for (int i = 0; i < s.List->count(); ++i)
        if (entrant_line_number(s.List->item_text(i)) == 130) row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(s.List->item_text(row).rfind(listed, 0), 0u) << s.List->item_text(row);
    if (!s.List->shows_whole(row)) {
        const QRect place = s.List->visualRect(s.List->model()->index(row, 0));
        QHelpEvent pointed(QEvent::ToolTip, place.center(), s.List->viewport()->mapToGlobal(place.center()));
        QApplication::sendEvent(s.List->viewport(), &pointed);
        EXPECT_EQ(ui::str(QToolTip::text()).rfind(listed, 0), 0u) << ui::str(QToolTip::text());
        QToolTip::hideText();
    }
    ui::send_keys(s.List, "{ESC}");
}

// Maximised, the screen leaves the main window's menus within reach (Single Elimination
// Draws among them) and its grid takes the screen's width: the seven groups of a draw show
// without a scroll bar, and restored the grid scrolls to them again.
TEST_F(groups_screen, maximised_it_leaves_the_main_menus_within_reach_and_its_grid_takes_its_width)
{
    for (long p = 111; p <= 121; ++p) add_entrant(p, "Last" + std::to_string(p), "First", 1000, "05");
    draw(5, 3, draw_kind::snake);  // seven groups of three
    ui::main_frame& main = *ui::main_window();
    main.menuBar()->addMenu("&Single Elimination Draws");
    main.move_twips(0, 0, 24000, 15000);
    ui::do_events();
    const QRect menus(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    rrgroups& s = open_on(5);
    ui::do_events();
    ASSERT_EQ(s.MSFlexGrid1->cols(), 7);
    ui::grid& g = *s.MSFlexGrid1;
    const auto grid_right = [&] { return g.geometry().right(); };
    ASSERT_GT(g.full_width(), s.client_width_twips());
    EXPECT_TRUE(g.horizontalScrollBar()->isVisible());

    const std::function<void()> ways[] = {
        [&] { s.set_state(ui::window_state::maximised); },
        // The title bar's button: the window system maximises the window and reports it.
        [&] { s.windowHandle()->setWindowStates(Qt::WindowMaximized); },
    };
    for (const auto& maximise : ways) {
        maximise();
        ui::do_events();
        // The window system's report of its maximising is handled in the first pass, the
        // grid's scroll bars in the next.
        ui::do_events();
        EXPECT_EQ(s.state(), ui::window_state::maximised);
        EXPECT_FALSE(s.frameGeometry().intersects(menus));
        EXPECT_EQ(s.frameGeometry(), QRect(main.work_area()->mapToGlobal(QPoint(0, 0)), main.work_area()->size()));
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible());
        EXPECT_GE(ui::to_twips(g.width()), g.full_width() - ui::twips_per_pixel);
        for (int c = 0; c < g.cols(); ++c) EXPECT_LE(g.cell_rect(1, c).right(), g.viewport()->width()) << c;
        screenshot(&s, "groups_maximised");

        s.set_state(ui::window_state::normal);
        ui::do_events();
        EXPECT_EQ(s.state(), ui::window_state::normal);
        EXPECT_LT(grid_right(), s.client()->width());
        EXPECT_TRUE(g.horizontalScrollBar()->isVisible());
    }
}

TEST_F(groups_screen, activation_rebuilds_the_grid_from_the_tables)
{
    draw(5, 4, draw_kind::straight);
    rrgroups& s = open_on(5);
    EXPECT_EQ(cell(s, 4, 1), "");  // the short group's missing place
    ASSERT_TRUE(remove_to_bye(5, {2, 0}));
    activate(&s);
    EXPECT_EQ(cell(s, 1, 1), bye_cell_text());
}

// Groups held by another program when an event is picked, or when the screen is come back
// to: the failure names the event and the file, and the list of events shows again, not an
// empty screen; once the file is given back, the event's groups show.
TEST_F(groups_screen, groups_held_by_another_program_leave_the_event_list_to_pick_from)
{
    draw(5, 4, draw_kind::straight);
    const std::string told = "The groups of event 05 cannot be shown.\nThe file " + tournament_path +
                             "rrgroups.mdb is in use by another program.";
    {
        held_file held(tournament_path + "rrgroups.mdb", file_hold::locked);
        expect_message_containing(told);
        rrgroups& s = open_on(5);
        EXPECT_TRUE(ui::is_shown(s.eventl));
        EXPECT_EQ(s.eventl->count(), 1);
        EXPECT_FALSE(ui::is_shown(s.MSFlexGrid1));
    }
    rrgroups& s = open_on(5);
    ASSERT_TRUE(ui::is_shown(s.MSFlexGrid1));
    {
        held_file held(tournament_path + "rrgroups.mdb", file_hold::locked);
        expect_message_containing(told);
        activate(&s);
        EXPECT_TRUE(ui::is_shown(s.eventl));
        EXPECT_FALSE(ui::is_shown(s.MSFlexGrid1));
    }
    double_click_row(s.eventl, 0);
    EXPECT_TRUE(ui::is_shown(s.MSFlexGrid1));
    EXPECT_EQ(cell(s, 1, 1).empty(), false);
}

TEST_F(groups_screen, an_undrawn_event_goes_to_the_draw_screen)
{
    add_event(6, "FEW");
    add_entrant(120, "Only", "One", 100, "06");
    rrgroups& s = open_on(5);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrgroups>(), nullptr);
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    EXPECT_EQ(draws->loaded_event(), 5);
    (void)s;
    draws->close_screen();
    ui::do_events();

    // On a desktop the groups screen is activated again while the draw screen loads (it
    // runs pending events): the hand-over still happens once, and both screens close.
    expect_message("There aren't enough teams for a round robin. Please exit the create round robin teams screen.");
    rrgroups& again = ui::show_screen<rrgroups>();
    QTimer::singleShot(0, &again, [&] { activate(&again); });
    open_on(6);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrgroups>(), nullptr);
    EXPECT_EQ(ui::find_screen<rrdraws>(), nullptr);
}

TEST_F(groups_screen, recreate_draw_then_create_draw_frees_no_screen_under_its_click)
{
    draw(5, 4, draw_kind::straight);
    const auto straight = group_rows();
    rrgroups& s = open_on(5);
    QTest::mouseClick(s.Command1, Qt::LeftButton);  // Recreate Draw
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    ASSERT_TRUE(draws->createdraw->isEnabled());
    draws->method.select(1);
    // A window manager activates the main window again while the click's handler runs
    // pending events; the groups screen is activated with it and runs them once more.
    QTimer::singleShot(0, ui::main_window(), [] { ui::activate(ui::main_window()); });
    const QPointer<rrdraws> closed(draws);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrdraws>(), nullptr);
    EXPECT_FALSE(closed) << "the closed draw screen is deleted once its click has been handled";
    rrgroups* again = ui::find_screen<rrgroups>();
    ASSERT_TRUE(again);
    // The snake draw replaced the straight one, and the groups screen shows it.
    EXPECT_NE(group_rows(), straight);
    activate(again);
    ASSERT_TRUE(ui::is_shown(again->MSFlexGrid1));
    for (const rrgroups_row& r : group_rows()) {
        if (r.eventnum == 5 && r.player != bye_player && r.recordid.substr(3, 3) != "000") {
            EXPECT_NE(cell(*again, r.position + 1, r.groupnum - 1).find(std::to_string(r.player)), std::string::npos)
                << r.recordid;
        }
    }
}

TEST_F(groups_screen, bye_insert_and_swap_through_the_keys)
{
    add_player(200, "Comer", "New", 1234, "Club", "Town", "ST");
    draw(5, 4, draw_kind::snake);
    add_entry(200, "05");  // entered once the groups were drawn
    rrgroups& s = open_on(5);
    const std::string b1 = cell(s, 2, 1);  // group 2 place B: 105

    // d on group 2 place B; No first, then Yes
    expect_message("Remove  First Last105 from this draw?", ui::answer::no);
    type_on(s, 2, 1, "d");
    EXPECT_EQ(cell(s, 2, 1), b1);
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No, as for every destructive question
    expect_message("Remove  First Last105 from this draw?", ui::answer::yes);
    expect_message("Player Removed.");
    type_on(s, 2, 1, "D");
    EXPECT_EQ(cell(s, 2, 1), bye_cell_text());
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(2, 1), red);
    EXPECT_EQ(place_row(5, 2, 1), (rrgroups_row{"005002001          ", 5, 1, 2, 0, 0, std::nullopt}));

    // I on the bye of group 1: the list offers the event's entrants without a place (the
    // one just removed and the late entry); the late entry picked with Enter
    type_on(s, 4, 0, "i");
    ASSERT_TRUE(ui::is_shown(s.List));
    ASSERT_EQ(s.List->count(), 2);
    EXPECT_EQ(entrant_line_number(s.List->item_text(0)), 200);
    EXPECT_EQ(entrant_line_number(s.List->item_text(1)), 105);
    click_row(s.List, 0);
    expect_message("Insert New Comer into group 1, place D, in place of the bye?", ui::answer::yes);
    expect_message("Player Inserted.");
    ui::send_keys(s.List, "{ENTER}");
    EXPECT_EQ(dialogs().history()[dialogs().history().size() - 2].default_button, 1);  // only a bye goes
    EXPECT_FALSE(ui::is_shown(s.List));
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(cell(s, 4, 0), "1234  New Comer\n          (Club)\n          Town, ST");
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(4, 0), green);
    EXPECT_EQ(s.MSFlexGrid1->cell_fore_color(4, 0), black);
    EXPECT_EQ(place_row(5, 1, 3), (rrgroups_row{"0050010031234000200", 5, 3, 1, 1234, 200, std::nullopt}));

    // I then Escape changes nothing
    type_on(s, 1, 0, "I");
    ui::send_keys(s.List, "{ESC}");
    EXPECT_FALSE(ui::is_shown(s.List));
    EXPECT_EQ(s.List->count(), 0);

    // S on the bye of group 2, X on group 3 place A
    const std::string a3 = cell(s, 1, 2);
    type_on(s, 2, 1, "s");
    EXPECT_EQ(s.swap_mark().row, 2);
    expect_message("Swap Player  Bye with  First Last102?", ui::answer::yes);
    expect_message("Players Swapped.");
    type_on(s, 1, 2, "x");
    EXPECT_EQ(cell(s, 2, 1), a3);
    EXPECT_EQ(cell(s, 1, 2), bye_cell_text());
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(2, 1), white);
    EXPECT_EQ(s.MSFlexGrid1->cell_fore_color(2, 1), black);
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(1, 2), red);
    EXPECT_EQ(place_row(5, 2, 1), (rrgroups_row{"0050020011950000102", 5, 1, 2, 1950, 102, std::nullopt}));
    EXPECT_EQ(place_row(5, 3, 0), (rrgroups_row{"0050030000000000000", 5, 0, 3, 0, 0, std::nullopt}));
    EXPECT_TRUE(s.swap_mark().text.empty());

    // X without a mark, S and X on a header: nothing
    const auto rows = group_rows();
    type_on(s, 1, 0, "x");
    type_on(s, 0, 0, "s");
    EXPECT_TRUE(s.swap_mark().text.empty());
    type_on(s, 1, 0, "s");
    type_on(s, 0, 1, "x");  // a header: the mark stays
    EXPECT_EQ(s.swap_mark().row, 1);
    type_on(s, 1, 1, "q");  // Q on a place: nothing
    ui::unregister_screen("rrscores");  // another test of this program may have registered it
    type_on(s, 0, 1, "q");  // no score screen: nothing
    EXPECT_EQ(ui::find_screen("rrscores"), nullptr);
    EXPECT_EQ(group_rows(), rows);
}

// A swap, a removal or an insert stopped by the groups file held by another program says
// that it was not made before it names the file, and changes no row and no cell; once the
// file is back the same keys make the swap.
TEST_F(groups_screen, an_edit_stopped_by_a_held_groups_file_says_it_was_not_made)
{
    add_player(200, "Comer", "New", 1234, "Club", "Town", "ST");
    draw(5, 4, draw_kind::snake);
    add_entry(200, "05");
    rrgroups& s = open_on(5);
    const std::string held =
        "\nThe file " + tournament_path + "rrgroups.mdb is in use by another program. (database is locked)";
    struct edit {
        const char* name;
        std::function<void()> before_hold;  // keys typed while the file is free
        std::function<void()> under_hold;   // keys typed and questions answered while it is held
    };
    const std::vector<edit> edits = {
        {"swap", [&] { type_on(s, 1, 0, "s"); },
         [&] {
             expect_message(swap_question("Player", cell(s, 1, 0), cell(s, 1, 1)), ui::answer::yes);
             expect_message("The players were not swapped." + held);
             type_on(s, 1, 1, "x");
         }},
        {"removal", {},
         [&] {
             expect_message(remove_question(cell(s, 2, 1)), ui::answer::yes);
             expect_message("The player was not removed." + held);
             type_on(s, 2, 1, "d");
         }},
        {"insert list", {},
         [&] {
             expect_message("The player was not inserted." + held);
             type_on(s, 4, 0, "i");
             EXPECT_FALSE(ui::is_shown(s.List));
         }},
        {"insert pick", [&] { type_on(s, 4, 0, "i"); },
         [&] {
             expect_message("The player was not inserted." + held);
             click_row(s.List, 0);
             ui::send_keys(s.List, "{ENTER}");
         }},
    };
    const auto cells = [&] {
        std::vector<std::string> texts;
        for (int r = 0; r < s.MSFlexGrid1->rows(); ++r)
            for (int c = 0; c < s.MSFlexGrid1->cols(); ++c) texts.push_back(cell(s, r, c));
        return texts;
    };
    const auto rows = group_rows();
    const auto shown = cells();
    for (const edit& e : edits) {
        SCOPED_TRACE(e.name);
        if (e.before_hold) e.before_hold();
        {
            held_file hold(tournament_path + "rrgroups.mdb", file_hold::locked);
            e.under_hold();
        }
        EXPECT_EQ(group_rows(), rows);
        EXPECT_EQ(cells(), shown);
    }
    type_on(s, 1, 0, "s");
    expect_message(swap_question("Player", cell(s, 1, 0), cell(s, 1, 1)), ui::answer::yes);
    expect_message("Players Swapped.");
    type_on(s, 1, 1, "x");
    EXPECT_EQ(cell(s, 1, 0), shown[static_cast<std::size_t>(s.MSFlexGrid1->cols() + 1)]);
}

// Key I offers only the entrants of the event shown who hold no place of it yet: no
// player, pair or team of another event, none of this event already drawn, no hidden
// player. A pick is checked against what is stored when it is made: one placed or no
// longer entered meanwhile is refused, naming him, and nothing changes. On a player the
// question names the place and who stands there.
TEST_F(groups_screen, the_insert_list_offers_the_event_s_entrants_without_a_place)
{
    add_event(6, "MIXED DOUBLES", 0, 1);
    add_event(7, "TEAMS", 0, 0, 1);
    add_entrant(300, "Pair/Other", " ", 1500, "06");
    add_entrant(301, "Blue Team", " ", 1500, "07");
    add_entrant(302, "Elsewhere", "Only", 1500, "06");
    draw(5, 4, draw_kind::snake);
    add_entrant(200, "Comer", "New", 1234, "05");
    add_entrant(201, "Late", "Ada", 900, "0506");
    add_entrant(202, "-Hidden", "Hal", 900, "05");
    rrgroups& s = open_on(5);
    const auto rows = group_rows();
    const auto listed = [&] {
        std::vector<long> v;
        for (int i = 0; i < s.List->count(); ++i) v.push_back(entrant_line_number(s.List->item_text(i)));
        return v;
    };
    // Ada Late's entry changed by another screen: the events she is entered in.
    const auto enter_ada_in = [](const char* events) {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 201);
        tourny_rs.edit();
        tourny_rs.set("Events", events);
        tourny_rs.update();
    };
    type_on(s, 1, 0, "i");
    ASSERT_TRUE(ui::is_shown(s.List));
    EXPECT_EQ(listed(), (std::vector<long>{200, 201}));

    // New Comer placed in group 2 by another screen, Ada Late's entry in event 5 dropped,
    // while the list is open: each pick is refused, naming him, and nothing is written.
    {
        auto groups = open_rrgroups();
        seek_group_place(rrgroups_rs, 5, 2, 1);
        rrgroups_row r = read_rrgroups_row(rrgroups_rs);
        r.recordid = rrgroups_row_key(5, 2, 1, 1234, 200);
        r.rating = 1234;
        r.player = 200;
        rrgroups_rs.edit();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
    const auto placed = group_rows();
    const std::string a1 = cell(s, 1, 0);
    expect_message("New Comer already stands at place B of Group 2 of event 05.  Nothing was inserted.");
    click_row(s.List, 0);
    ui::send_keys(s.List, "{ENTER}");
    EXPECT_EQ(group_rows(), placed);
    EXPECT_EQ(cell(s, 1, 0), a1);
    enter_ada_in("06");
    // New Comer took the place of Last105, who now holds none.
    type_on(s, 1, 0, "i");
    EXPECT_EQ(listed(), std::vector<long>{105});
    ui::send_keys(s.List, "{ESC}");
    // The pick made from a list filled before the entry changed.
    enter_ada_in("05");
    type_on(s, 1, 0, "i");
    ASSERT_EQ(listed(), (std::vector<long>{105, 201}));
    enter_ada_in("06");
    expect_message("Ada Late is not entered in event 05.  Nothing was inserted.");
    click_row(s.List, 1);
    ui::send_keys(s.List, "{ENTER}");
    EXPECT_EQ(group_rows(), placed);

    // Entered again: the question names the place and its player; No changes nothing,
    // Yes puts him in.
    enter_ada_in("05");
    const long a1_player = place_row(5, 1, 0).player;
    const std::string a1_name = cell_name(a1).substr(1);
    for (const ui::answer a : {ui::answer::no, ui::answer::yes}) {
        type_on(s, 1, 0, "i");
        ASSERT_EQ(listed(), (std::vector<long>{105, 201}));
        expect_message("Insert Ada Late into group 1, place A, in place of " + a1_name + "?", a);
        if (a == ui::answer::yes) expect_message("Player Inserted.");
        click_row(s.List, 1);
        ui::send_keys(s.List, "{ENTER}");
        if (a == ui::answer::no) {
            EXPECT_EQ(dialogs().history().back().default_button, 2);  // a player goes
        }
    }
    EXPECT_EQ(place_row(5, 1, 0).player, 201);
    EXPECT_NE(a1_player, 201);
    (void)rows;
}

// Key I on a place when every entrant of the event stands in its groups already: a word
// says there is nobody to insert, and no empty list opens; the groups stay as stored.
// With a place freed (D), I offers the list again.
TEST_F(groups_screen, key_i_with_nobody_left_to_insert_says_so_and_opens_no_list)
{
    add_entrant(202, "-Hidden", "Hal", 900, "05");  // hidden players are never offered
    draw(5, 4, draw_kind::snake);
    rrgroups& s = open_on(5);
    const auto rows = group_rows();
    const std::string a1 = cell(s, 1, 0);
    const long a1_player = place_row(5, 1, 0).player;
    ASSERT_GT(a1_player, 0);
    // "i" and "I" alike.
    for (const Qt::KeyboardModifiers shift : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        expect_message("There is nobody left to insert: every entrant of event 05 already stands in a place of "
                       "its groups.");
        click_cell(s.MSFlexGrid1, 1, 0);
        QTest::keyClick(s.MSFlexGrid1, Qt::Key_I, shift);
        EXPECT_FALSE(ui::is_shown(s.List));
        EXPECT_EQ(s.List->count(), 0);
        EXPECT_EQ(cell(s, 1, 0), a1);
        EXPECT_EQ(group_rows(), rows);
    }
    // A place made a bye frees its player: I offers him.
    expect_message("Remove " + a1.substr(5, a1.find('\n') - 5) + " from this draw?", ui::answer::yes);
    expect_message("Player Removed.");
    click_cell(s.MSFlexGrid1, 1, 0);
    QTest::keyClick(s.MSFlexGrid1, Qt::Key_D);
    QTest::keyClick(s.MSFlexGrid1, Qt::Key_I);
    ASSERT_TRUE(ui::is_shown(s.List));
    ASSERT_EQ(s.List->count(), 1);
    EXPECT_EQ(entrant_line_number(s.List->item_text(0)), a1_player);
}

// A place marked with S on one event is no mark on another: X there swaps nothing.
TEST_F(groups_screen, a_mark_belongs_to_the_event_it_was_made_on)
{
    add_event(6, "WOMEN'S SINGLES");
    for (int i = 0; i < 6; ++i) add_entrant(200 + i, "W" + std::to_string(i), "X", 1000 + i, "06");
    draw(5, 4, draw_kind::snake);
    draw(6, 3, draw_kind::snake);
    rrgroups& s = open_on(5);
    type_on(s, 1, 0, "s");
    EXPECT_FALSE(s.swap_mark().text.empty());
    s.Command2->click();
    open_on(6);
    const auto rows = group_rows();
    const std::string a1 = cell(s, 1, 0), b2 = cell(s, 2, 1);
    type_on(s, 2, 1, "x");  // no question: nothing is marked on event 6
    EXPECT_EQ(group_rows(), rows);
    EXPECT_EQ(cell(s, 1, 0), a1);
    EXPECT_EQ(cell(s, 2, 1), b2);
}

TEST_F(groups_screen, saved_scores_refuse_every_edit_key)
{
    draw(5, 4, draw_kind::snake);
    add_result("005S001000101000102", 5);  // an elimination result counts too
    rrgroups& s = open_on(5);
    const auto rows = group_rows();
    const std::string refusal = "Players can not be changed once any scores for this event have been saved!";
    for (const char* key : {"d", "I", "s", "X"}) {
        expect_message(refusal);
        type_on(s, 1, 0, key);
        expect_message(refusal);
        type_on(s, 0, 0, key);
    }
    EXPECT_EQ(group_rows(), rows);
    EXPECT_FALSE(ui::is_shown(s.List));
}

TEST_F(groups_screen, a_group_numbered_100_opens_from_its_header)
{
    bool printed_group = false;
    register_group_printout("print_match_sheet",
                            [&](const group_ref& g, const std::vector<std::string>&) { printed_group = g.group == 100; });
    // 300 entrants in groups of 3 make 100 groups
    for (int i = 0; i < 290; ++i) add_entrant(1000 + i, "P" + std::to_string(i), "X", 1000, "05");
    draw(5, 3, draw_kind::snake);
    rrgroups& s = open_on(5);
    ASSERT_EQ(s.MSFlexGrid1->cols(), 100);
    EXPECT_EQ(cell(s, 0, 99), "Group   100");
    type_on(s, 0, 99, "m");
    EXPECT_TRUE(printed_group);
}

// Create SE Seedings Draw draws a new lot each time: from the same state of the generator
// (as at a fresh start of the program) two Creates a minute apart give two orders, the
// same moment the same order; a pinned seed gives the same order at any moment.
TEST_F(groups_screen, every_seedings_draw_is_a_new_lot_unless_the_seed_is_pinned)
{
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("adv", 2);
        events_rs.update();
    }
    ui::register_screen_opener("sescoresRR", [](int) {});
    draw(5, 3, draw_kind::snake);  // 4 groups, 2 advancers: a draw of 16
    rrgroups& s = open_on(5);
    const auto create_at = [&](const sys::moment& when, bool pinned) {
        set_clock(when);
        if (pinned) {
            sys::set_fixed_random_seed(fixed_seed);
        } else {
            sys::clear_fixed_random_seed();
            sys::set_random_seed(327680);
        }
        expect_message("SE Group seedings initialized.");
        s.Command5->click();
        return files::read_bytes(tournament_path + "RRevent05.sdg");
    };
    const sys::moment first = fixed_now();
    const sys::moment minute_later = sys::add_milliseconds(first, 60'000);
    const std::string a = create_at(first, false);
    EXPECT_NE(create_at(minute_later, false), a);
    EXPECT_EQ(create_at(first, false), a);
    const std::string pinned = create_at(first, true);
    EXPECT_EQ(create_at(minute_later, true), pinned);
}

TEST_F(groups_screen, seedings_file)
{
    add_event(6, "BIG", 0, 0, 0, 0, 11);
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("adv", 2);
        events_rs.update();
    }
    // The seedings screen is opened for the event shown, handed over as a value.
    static std::vector<int> opened_for;
    opened_for.clear();
    ui::register_screen_opener("sescoresRR", [](int event) { opened_for.push_back(event); });
    draw(5, 3, draw_kind::snake);  // 4 groups, 2 advancers: a draw of 16
    rrgroups& s = open_on(5);
    expect_message("Seedings for Draw not created. Please Create first.");
    s.Command6->click();
    EXPECT_TRUE(opened_for.empty());

    expect_message("SE Group seedings initialized.");
    s.Command5->click();
    EXPECT_EQ(opened_for, std::vector<int>{5});
    const auto lines = files::read_lines(tournament_path + "rrevent05.SDG");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "000001");
    EXPECT_EQ(lines[1], "000002");
    std::vector<long> order;
    for (const auto& l : lines) order.push_back(std::stol(l));
    sys::set_fixed_random_seed(fixed_seed);
    EXPECT_EQ(order, tier_shuffle(16, [] { return sys::random(); }));
    EXPECT_EQ(files::read_bytes(tournament_path + "RRevent05.sdg").substr(0, 16), "000001\r\n000002\r\n");
    s.Command6->click();  // the file is there: no message
    EXPECT_EQ(opened_for, (std::vector<int>{5, 5}));

    // 93 groups of 11 advancers are 1023: a draw of 1024; 94 groups make 1034
    for (int i = 0; i < 282; ++i) add_entrant(2000 + i, "P" + std::to_string(i), "X", 1000, "06");
    draw(6, 3, draw_kind::straight);
    s.Command2->click();
    open_on(6);
    ASSERT_EQ(s.MSFlexGrid1->cols(), 94);
    expect_message("The groups have 1034 advancers; an elimination draw holds at most 1024 players. The seedings were not created.");
    s.Command5->click();
    EXPECT_FALSE(seedings_file_exists(6));
    EXPECT_EQ(opened_for.size(), 2u);
}

TEST_F(groups_screen, print_all_groups)
{
    tournament_settings.tournament_name = "SPRING OPEN" + std::string(24, ' ');
    for (int i = 0; i < 5; ++i) add_entrant(300 + i, "Extra" + std::to_string(i), "X", 900 - i, "05");
    {
        auto players = open_players();
        players_rs.seek("=", 101L);
        players_rs.edit();
        players_rs.set("fname", "Al (Big)");
        players_rs.update();
    }
    draw(5, 4, draw_kind::straight);  // 15 entrants: 5 groups, the last two short
    rrgroups& s = open_on(5);
    ASSERT_EQ(s.MSFlexGrid1->cols(), 4);
    s.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const auto lines = printed().last().all_lines();
    const auto f = [](const std::string& t) { return t + std::string(50 - t.size(), ' ') + "   "; };
    const std::string pad(29, ' ');
    std::vector<std::string> expected{pad + "SPRING OPEN",
                                      pad + "Event # 05  MEN'S SINGLES" + std::string(17, ' '),
                                      pad + "03-05-2025  10:00:00", ""};
    const std::vector<std::string> bands{
        f("Group   1") + f("Group   2"),
        f("2100  Al") + f("1950  First Last103 "),
        f("1720  First Last105 ") + f("1600  First Last106 "),
        f("0900  X Extra0 ") + f("0899  X Extra1 "),
        f("0896  X Extra4 ") + f("0000  First Last110 "),
        "", "",
        f("Group   3") + f("Group   4"),
        f("1950  First Last102 ") + f("1800  First Last104 "),
        f("1500  First Last107 ") + f("1400  First Last108 "),
        f("0898  X Extra2 ") + f("0897  X Extra3 "),
        f("0000  First Last109 ") + std::string(53, ' '),
        "", "",
    };
    expected.insert(expected.end(), bands.begin(), bands.end());
    EXPECT_EQ(lines, expected) << printed().last().dump();

    // A tournament name never written (NUL bytes in the settings) prints as nothing.
    tournament_settings.tournament_name = std::string(35, '\0');
    s.Command3->click();
    ASSERT_EQ(printed().count(), 2u);
    const auto again = printed().last().all_lines();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), "");
    EXPECT_EQ(printed().last().dump().find('\0'), std::string::npos);
}
