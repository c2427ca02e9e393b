#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/settings.h"
#include "elimination/draw_file.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "schedule/register.h"
#include "schedule/screens/timeschedule.h"
#include "schedule/screens/tsgrid.h"
#include "data/timesch_table.h"
#include "shell/screens/main_window.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "roundrobin/screens/rrdraws.h"
#include "schedule/schedule_settings.h"
#include "support/qt/tournament_fixture.h"
#include "support/qt/ways_out.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"
#include "events/screens/eventscr2.h"
#include "data/keys.h"
#include "register_all.h"
#include "shell/calendar_rules.h"
#include "shell/screens/calendar.h"
#include "shell/screens/masterpath.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <set>

namespace {

class timeschedule_screen : public tournament_test {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_events_table();
        make_tourny_table();
        make_rrgroups_table();
        register_schedule_screens();
    }
    static void add_event(int num, const std::string& name, const std::string& time, int typ, int pty, int day = 0)
    {
        event_row e;
        e.eventnum = num;
        e.name = name;
        e.time = time;
        e.day = day;
        e.typ = typ;
        e.pty = pty;
        e.pmg = 5;
        e.emg = 5;
        e.tyg = 11;
        e.adv = 2;
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
    static void add_player(long num, const std::string& fname, const std::string& lname, const std::string& events,
                           int rating = 1500)
    {
        player_row p;
        p.playernum = num;
        p.fname = fname;
        p.lname = lname;
        p.rating = rating;
        p.fullname = lname + fname;
        {
            auto players = open_players();
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
        entry_row e;
        e.playernum = num;
        e.events = events;
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    static void add_groups(int event, int groups, int size, const std::vector<long>& members)
    {
        auto rr = open_rrgroups();
        rrgroups_row h;
        h.recordid = rrgroups_header_key(event);
        h.eventnum = event;
        h.groupnum = groups;
        h.position = size;
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, h);
        rrgroups_rs.update();
        for (std::size_t i = 0; i < members.size(); ++i) {
            rrgroups_row p;
            p.eventnum = event;
            p.groupnum = static_cast<int>(i) / size + 1;
            p.position = static_cast<int>(i) % size;
            p.player = members[i];
            p.recordid = rrgroups_row_key(event, p.groupnum, p.position, 1500, p.player);
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, p);
            rrgroups_rs.update();
        }
    }
    // The tournament of 5 to 6 March 2025 (a Wednesday and a Thursday).
    static void set_dates()
    {
        settings_record r = empty_settings_record();
        r.start_date = text::serial_of({2025, 3, 5});
        r.end_date = text::serial_of({2025, 3, 6});
        store_settings_record(r);
    }
    // A small tournament: an elimination event of 4 players at 9:00 and a group event.
    void small_tournament()
    {
        set_dates();
        add_event(1, "MENS SINGLES", "9:00A", 1, 1);
        add_event(2, "WOMENS GROUPS", "10:00A", 0, 0);
        add_player(1, "Ann", "Alpha", "01");
        add_player(2, "Bea", "Beta", "01");
        add_player(3, "Cy", "Gamma", "0102");
        add_player(4, "Di", "Delta", "0102");
        add_player(5, "Ed", "Eps", "02");
        add_player(6, "Flo", "Zeta", "02");
        write_draw_file(1, {1, 2, 3, 4}, bye_form::five_digits);
        add_groups(2, 1, 4, {3, 4, 5, 6});
    }
    static std::string cell(const schedule_grid_screen& g, int r, int c) { return g.MSHFlexGrid1->text_matrix(r, c); }
    // The closing message of Create Time Schedule when it saved the settings.
    static std::string finished()
    {
        return "Time schedule routine finished.\nThe settings it was made with were saved in " + tournament_path +
               "timsch.txt.";
    }
    // Clicks a top-level item of the screen's menu bar, as the mouse does.
    static void click_menu_bar(ui::screen& s, const char* item)
    {
        QMenuBar* bar = s.menu_bar();
        QAction* action = bar->findChild<QAction*>(item);
        ASSERT_NE(action, nullptr) << item;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        ui::do_events();
    }
};

TEST_F(timeschedule_screen, LoadsItsDefaultsAndTheSettingsFile)
{
    set_dates();
    add_event(1, "MENS SINGLES", "9:00A", 1, 1);
    add_event(2, "WOMENS, OVER 40", "8:30A", 0, 0);
    add_player(7, "Ann", "Smith", "01");
    add_player(8, " ", "Smith/Jones", "02");

    auto& s = ui::show_screen<timeschedule>();
    EXPECT_EQ(s.caption(), "Time Scheduling");
    EXPECT_EQ(s.Combo7->text(), "8");
    EXPECT_EQ(s.Combo8->text(), "30");
    EXPECT_EQ(s.Combo9->text(), "Am");
    EXPECT_EQ(s.Combo2->text(), "8");
    EXPECT_EQ(s.Combo10->text(), " 8");
    EXPECT_EQ(s.Combo12->text(), "Pm");
    EXPECT_EQ(s.Combo14->text(), "5");
    EXPECT_EQ(s.Text1[2]->text(), "0");
    EXPECT_EQ(s.Combo15->text(), "Mar");
    EXPECT_EQ(s.Combo16->text(), "5");
    EXPECT_EQ(s.Combo17->text(), "2025");
    EXPECT_EQ(s.Combo19->text(), "6");
    EXPECT_EQ(s.Combo21->text(), "05");  // today
    EXPECT_EQ(s.Combo23[0]->text(), " 0");
    EXPECT_EQ(s.Combo23[1]->text(), "15");
    EXPECT_EQ(s.Combo23[2 * 14]->text(), "4");
    EXPECT_EQ(s.Combo23[2 * 14 + 1]->text(), "30");
    EXPECT_EQ(s.Combo24[6]->text(), "5");
    EXPECT_EQ(s.Combo24[6]->count(), 5);
    EXPECT_EQ(s.Combo23[0]->count(), 100);
    EXPECT_EQ(s.Combo16->item_text(0), " 1");
    EXPECT_EQ(s.Combo17->item_text(9), " 2011");
    EXPECT_EQ(s.Combo7->item_text(0), " 1");
    EXPECT_EQ(s.Combo6->count(), 3);
    EXPECT_EQ(s.Combo6->item_text(0), "   ");
    EXPECT_EQ(s.Combo6->item_text(2), "02. " + text::pad_right("WOMENS, OVER 40", 30));
    EXPECT_EQ(s.Combo5->count(), 2);  // the elimination event is no round-robin event
    EXPECT_EQ(s.List2->items(), (std::vector<std::string>{text::pad_right("Smith, Ann", 30) + " - 000007"}));

    // Key filters: the picked boxes take no typing; the table counts digits and Backspace.
    ui::send_keys(s.Combo7, "1");
    ui::send_keys(s.Combo23[3], "5");
    EXPECT_EQ(s.Combo7->text(), "8");
    EXPECT_EQ(s.Combo23[3]->text(), "30");
    ui::send_keys(s.Text1[2], "{END}{BS}1a2");
    EXPECT_EQ(s.Text1[2]->text(), "12");

    // Saved, changed and read back: the days come from the settings, block-out lines add up.
    s.Combo14->set_text("7");
    s.List1->add_item(" 3/ 5/ 2025   9:00 Am from table   1 to table   4");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    s.Combo16->set_text("9");
    s.Text1[2]->set_text("3");
    expect_message("The time schedule settings have changes that are not saved.\n\nSave them first?", ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&s, "readsettings_menu"));
    EXPECT_EQ(s.Text1[2]->text(), "12");
    EXPECT_EQ(s.Combo14->text(), "7");
    EXPECT_EQ(s.Combo16->text(), "9");  // lines 14 to 19 are not read
    EXPECT_EQ(s.Combo10->text(), "8");  // its leading blank lost
    EXPECT_EQ(s.List1->count(), 2);
    EXPECT_EQ(s.List1->item_text(1), "3/ 5/ 2025   9:00 Am from table   1 to table   4");

    // Recalculate takes the lengths from best of 7 (0:45).
    ASSERT_TRUE(ui::choose_menu_item(&s, "recalculate_time"));
    EXPECT_EQ(s.Combo23[2 * 14]->text(), "6");
    EXPECT_EQ(s.Combo23[2 * 14 + 1]->text(), "45");

    // Clear empties both lists and brings the defaults back, once the changes since the
    // save are settled (Cancel keeps them).
    const std::string question = "The time schedule settings have changes that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&s, "clearsettings_menu"));
    EXPECT_EQ(s.List1->count(), 2);
    expect_message(question, ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&s, "clearsettings_menu"));
    EXPECT_EQ(s.List1->count(), 0);
    EXPECT_EQ(s.List2->count(), 0);
    EXPECT_EQ(s.Text1[2]->text(), "0");
    EXPECT_EQ(s.Combo16->text(), "5");

    // The hidden menus and the commands without an action.
    EXPECT_FALSE(ui::choose_menu_item(&s, "create_temp_schedule"));
    EXPECT_FALSE(ui::choose_menu_item(&s, "view_temp_menu"));
    EXPECT_TRUE(ui::choose_menu_item(&s, "printsettings_menu"));
    expect_message_containing("The dates of the tournament have to be entered in the tournament setup screen\n"
                              "All events");
    ASSERT_TRUE(ui::choose_menu_item(&s, "help_menu"));
    ui::send_keys(s.text3, "sm");
    EXPECT_EQ(s.List2->items(), (std::vector<std::string>{text::pad_right("Smith, Ann", 40) + "000007"}));

    s.Combo17->set_text(" 2025");
    s.Text1[0]->set_text("0");
    ui::send_keys(s.text3, "{BS}{BS}");
    screenshot(&s, "timeschedule");
}

// Every control shows whole, inside its frame too: the days' boxes show the month's name
// whole in every month, and the screen keeps its whole height below its menu bar.
TEST_F(timeschedule_screen, a_settings_file_number_out_of_range_is_named_and_read_as_empty)
{
    set_dates();
    add_event(1, "MENS SINGLES", "9:00A", 1, 1);
    schedule_settings file = default_schedule_settings({" 9", "00", "Am"});
    file[setting::start_hour] = "99999999";
    file[setting::durations] = "99999999";
    write_timsch_file(file);

    expect_message("Line 6 of c:\\quorvex\\timsch.txt holds \"99999999\", which is not from 1 to 12: it is read as "
                   "empty.\n"
                   "Line 20 of c:\\quorvex\\timsch.txt holds \"99999999\", which is not from 0 to 99: it is read as "
                   "empty.\n");
    auto& s = ui::show_screen<timeschedule>();
    EXPECT_EQ(s.Combo7->text(), "");
    EXPECT_EQ(s.Combo23[0]->text(), "");
    EXPECT_EQ(s.Combo23[1]->text(), "15");
}

TEST_F(timeschedule_screen, EveryControlShowsWhole)
{
    add_event(1, "MENS SINGLES", "9:00A", 1, 1);
    add_player(7, "Ann", "Smith", "01");
    for (int month : {12, 5, 11, 3}) {
        SCOPED_TRACE(month);
        settings_record r = empty_settings_record();
        r.start_date = text::serial_of({2025, month, 28});
        r.end_date = text::serial_of({2025, month, 30});
        store_settings_record(r);
        auto& s = ui::show_screen<timeschedule>();
        ui::do_events();
        EXPECT_EQ(s.Combo15->text(), std::string(month_names.substr(3 * (month - 1), 3)));
        EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});
        EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
        EXPECT_EQ(s.client_height_twips(), 9000);
        screenshot(&s, "timeschedule_whole");
        s.close_screen();
        ui::do_events();
    }
}

TEST_F(timeschedule_screen, WithoutEventsTheScreenClosesAndTheMenuShowsNothing)
{
    auto& frame = open_main_window<MDIForm1>();
    expect_message("Events have not been set up. Please set up events and draws before creating the time schedule.");
    ASSERT_TRUE(ui::choose_menu_item(&frame, "timescheduling_menu"));
    ui::do_events();
    EXPECT_EQ(ui::find_screen("timeschedule"), nullptr);
    EXPECT_TRUE(frame.work_area()->subWindowList().isEmpty());
}

TEST_F(timeschedule_screen, CreatesTheScheduleAndShowsItInBothViews)
{
    small_tournament();
    auto& s = ui::show_screen<timeschedule>();
    expect_message("Please enter the number of other tables for the tournament");
    ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule"));
    EXPECT_FALSE(file_exists(tournament_path + "timesch.mdb"));

    s.Text1[2]->set_text("4");
    expect_message(finished());
    ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule"));
    const auto rows = read_timesch_file(timesch_file);
    ASSERT_TRUE(rows);
    // Two first-round matches (2 slots), one group on 2 tables (6 slots), each event's final.
    EXPECT_EQ(rows->size(), 2u * 2 + 2 * 6 + 2 + 2);
    auto* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(cell(*grid, 1, 1), "01 MENS SINGLES        \nMatch  1\n" + text::pad_right("Ann Alpha", 30) + "\n" +
                                     text::pad_right("Di Delta", 30));
    EXPECT_EQ(cell(*grid, 2, 2).substr(0, 32), "01 MENS SINGLES        \nMatch  2");
    EXPECT_EQ(cell(*grid, 3, 0), "9:30 Am");

    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->caption(), "Time Schedule Grid  (Detailed View)");
    EXPECT_EQ(grid->Command1->caption(), "Summary");
    EXPECT_EQ(grid->Label1->caption().substr(0, 23), "Schedule for Wednesday ");
    EXPECT_EQ(cell(*grid, 1, 1), "001 MENS SINGLES\nMatch  1\n" + text::pad_right("Ann Alpha", 30) + "\n" +
                                     text::pad_right("Di Delta", 30));
    EXPECT_EQ(cell(*grid, 5, 1), "002 WOMENS GROUPS\nGroup  1\n1500  Cy Gamma\n1500  Di Delta\n1500  Ed Eps\n1500  Flo Zeta\n");
    EXPECT_EQ(grid->MSHFlexGrid1->cell_back_color(5, 2), 16711680u);
    // The final follows the break on the first table the group leaves free.
    EXPECT_EQ(cell(*grid, 5, 3), "001 MENS SINGLES\nRound 2\nMatch  1\n\n");
    EXPECT_EQ(grid->MSHFlexGrid1->cell_back_color(5, 3), 65535u);  // event 1: odd
    screenshot(grid, "tsgrid_detailed");

    // The toggle, then the day buttons at both ends.
    grid->Command1->click();
    EXPECT_EQ(grid->caption(), "Time Schedule Grid  (Summary View)");
    EXPECT_EQ(cell(*grid, 5, 3), " 1-2");
    EXPECT_EQ(cell(*grid, 5, 2), " 2-1");
    screenshot(grid, "tsgrid_summary");
    grid->UpDown1->click_down();
    EXPECT_EQ(grid_day, 1);
    grid->UpDown1->click_up();
    EXPECT_EQ(grid_day, 2);
    EXPECT_EQ(grid->Label1->caption().substr(0, 22), "Schedule for Thursday ");
    EXPECT_EQ(cell(*grid, 1, 1), "");
    EXPECT_EQ(grid->Command1->caption(), "Detailed");
    grid->UpDown1->click_up();
    EXPECT_EQ(grid_day, 2);
    grid->UpDown1->click_down();

    // The text dump of the summary view: 97 lines of 5 cells, each followed by a TAB.
    expect_message("done");
    grid->Command2->click();
    const std::string dump = files::read_bytes(player_path + "penhaletest.xls");
    EXPECT_EQ(dump.substr(0, 24), "Time/Tbl\t 1\t 2\t 3\t 4\t\r\n9");
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = dump.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 97u);
    EXPECT_NE(dump.find("9:00 Am\t 1-1\t 1-1\t\t\t\r\n"), std::string::npos);

    // The grid keeps its settings when the Time Scheduling screen closes; fewer tables
    // than the schedule's, saved, leave rows out, counted in one message.
    s.Text1[2]->set_text("1");
    expect_message("Settings Saved");
    expect_message_containing("rows of the schedule lie outside the grid");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    EXPECT_EQ(grid->MSHFlexGrid1->cols(), 2);
    s.close_screen();
    ui::do_events();
    expect_message_containing("rows of the schedule lie outside the grid");
    grid->Command1->click();
    EXPECT_EQ(grid->Command1->caption(), "Summary");
}

TEST_F(timeschedule_screen, AFailedRunKeepsTheLastScheduleAndTheEstimateHasItsOwnFile)
{
    small_tournament();
    auto& s = ui::show_screen<timeschedule>();
    s.Text1[2]->set_text("4");
    expect_message(finished());
    s.create_schedule();
    const auto before = read_timesch_file(timesch_file);
    // The estimate counts entries: 4 for event 1 (four matches), 4 for event 2 (two groups).
    expect_message("Initial Time Schedule Created.");
    s.create_temp_schedule();
    const auto temp = read_timesch_file(temp_timesch_file);
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->size(), 4u * 2 + 2 * 2 * 6);
    // The player table cannot be read: the run fails before it writes.
    files::remove_file(player_path + "players.mdb");
    files::write_bytes(player_path + "players.mdb", "no table here");
    expect_message_containing("players.mdb");
    // The screen shows the players too: it reads them again after the file was written, says
    // that it could not, and stays with its settings.
    expect_message_containing("players.mdb is damaged or is not a table file of this program. (file is not a "
                              "database)\nThe list of player schedules shows no players.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule"));
    EXPECT_EQ(read_timesch_file(timesch_file), before);
    EXPECT_EQ(ui::find_screen<timeschedule>(), &s);
    EXPECT_EQ(s.List2->count(), 0);
    EXPECT_EQ(s.Text1[2]->text(), "4");

}

}  // namespace

namespace {

// A schedule file another program holds (a second connection inside BEGIN EXCLUSIVE) is
// not replaced from under it: Create Time Schedule and the initial estimate stop, naming
// the file, and both schedule files stay byte for byte as they were. Let go, the run
// saves its schedule.
TEST_F(timeschedule_screen, a_schedule_file_another_program_holds_is_named_and_left_as_it_was)
{
    small_tournament();
    auto& s = ui::show_screen<timeschedule>();
    s.Text1[2]->setFocus();
    ui::send_keys(s.Text1[2], "^a4");
    expect_message(finished());
    ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule"));
    expect_message("Initial Time Schedule Created.");
    ui::run_for(s.Text1[2], [&] { s.create_temp_schedule(); });
    const std::string schedule = tournament_path + timesch_file, estimate = tournament_path + temp_timesch_file;
    const std::string schedule_bytes = files::read_bytes(schedule), estimate_bytes = files::read_bytes(estimate);
    const auto rows = read_timesch_file(timesch_file);
    struct held_case {
        std::string file;
        std::string told;
        std::function<void()> run;
    };
    // The schedule goes with the record of what it was made from and its settings, all or none.
    const held_case cases[] = {
        {schedule,
         "The schedule and its settings were not saved; " + schedule + ", " + tournament_path + "timesch.inputs and " +
             tournament_path + "timsch.txt are as they were.",
         [&] { ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule")); }},
        {estimate, "The estimate was not saved; " + estimate + " is as it was.", [&] { s.create_temp_schedule(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        held_file held(c.file, file_hold::locked);
        expect_message("The file " + c.file + " is in use by another program.\n" + c.told);
        c.run();
        held.release();
        EXPECT_EQ(files::read_bytes(schedule), schedule_bytes);
        EXPECT_EQ(files::read_bytes(estimate), estimate_bytes);
        EXPECT_FALSE(file_exists(tournament_path + "~" + timesch_file));
        EXPECT_FALSE(file_exists(tournament_path + "~" + temp_timesch_file));
    }
    expect_message(finished());
    ASSERT_TRUE(ui::choose_menu_item(&s, "create_schedule"));
    EXPECT_EQ(read_timesch_file(timesch_file), rows);
}

TEST_F(timeschedule_screen, TheInitialScheduleGridAndItsPicture)
{
    small_tournament();
    auto& s = ui::show_screen<timeschedule>();
    s.Text1[2]->set_text("2");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    expect_message("Initial Time Schedule Created.");
    s.create_temp_schedule();
    s.view_initial_grid(0);
    auto* grid = ui::find_screen<temptsgrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->caption(), "Initial Time Schedule Grid  (Detailed View)");
    EXPECT_EQ(grid->MSHFlexGrid1->rows(), 47);  // 9:00 Am to 8:15 Pm
    EXPECT_EQ(cell(*grid, 1, 1), "001 MENS SINGLES\nMatch  1\n" + text::pad_right("Player 1", 30) + "\n" +
                                     text::pad_right("Player 2", 30));
    EXPECT_EQ(grid->MSHFlexGrid1->cell_back_color(1, 1), 65280u);
    EXPECT_EQ(grid->MSHFlexGrid1->cell_back_color(1, 2), 65535u);
    grid->Command1->click();
    EXPECT_EQ(cell(*grid, 1, 1), "1");
    grid->Command2->click();
    ASSERT_EQ(printed().count(), 1u);
    const auto& drawing = printed().last();
    ASSERT_EQ(drawing.pictures().size(), 1u);
    EXPECT_EQ(drawing.pictures()[0].pixel_width, grid->width());
    EXPECT_DOUBLE_EQ(drawing.pictures()[0].width_in, 8.0);
    EXPECT_TRUE(drawing.ended());
    EXPECT_FALSE(file_exists(player_path + "penhaletest.xls"));

    // End Time not after Start Time, saved: the grid open stays as it was drawn; drawn again,
    // it says why nothing is drawn.
    const ui::sheet drawn = grid->MSHFlexGrid1->sheet();
    s.Combo10->set_text(" 9");
    s.Combo11->set_text("00");
    s.Combo12->set_text("Am");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    EXPECT_EQ(ui::find_screen<temptsgrid>(), grid);
    EXPECT_EQ(grid->MSHFlexGrid1->sheet(), drawn);
    expect_message(change_times_message);
    s.view_initial_grid(1);
    EXPECT_EQ(grid->MSHFlexGrid1->sheet(), drawn);
}

}  // namespace

namespace {

TEST_F(timeschedule_screen, BeforeAnyScheduleTheGridShowsItsLabelsOnly)
{
    small_tournament();
    auto& s = ui::show_screen<timeschedule>();
    // Drawn with the settings as the screen holds them, the typing not saved included.
    expect_message("Please enter the number of other tables for the tournament");
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    for (int i : {0, 1}) {
        QTest::mouseClick(s.Text1[i], Qt::LeftButton);
        ui::send_keys(s.Text1[i], "^a1");
    }
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    QTest::mouseClick(s.Text1[2], Qt::LeftButton);
    ui::send_keys(s.Text1[2], "^a5");
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    auto* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->MSHFlexGrid1->rows(), 97);
    EXPECT_EQ(grid->MSHFlexGrid1->cols(), 8);
    EXPECT_EQ(cell(*grid, 0, 0), "Time/\nTable");
    EXPECT_EQ(cell(*grid, 96, 0), "8:45 Am");
    EXPECT_EQ(cell(*grid, 1, 1), "");
    EXPECT_EQ(grid->Label1->caption().substr(0, 23), "Schedule for Wednesday ");
    EXPECT_FALSE(file_exists(tournament_path + "timesch.mdb"));
}

// The settings typed on the screen are kept by Settings > Save alone (the next opening
// reads them from timsch.txt), so every way out asks about settings that differ from
// what was read or saved: Cancel keeps every window with them, No lets them go, Yes is
// Settings > Save.
TEST_F(timeschedule_screen, typed_settings_are_asked_about_on_every_way_out)
{
    small_tournament();
    MDIForm1& w = open_main_window<MDIForm1>();
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    const std::string question = "The time schedule settings have changes that are not saved.\n\nSave them first?";
    const auto answer = [this](const std::string& text, ui::answer reply) { expect_message(text, reply); };
    const auto type_tables = [](timeschedule& s) {
        s.Text1[2]->setFocus();
        ui::send_keys(s.Text1[2], "^a12");
        s.Combo24[6]->setFocus();
        ui::send_keys(s.Combo24[6], "^a4");
    };
    const std::filesystem::path file = files::host_path(tournament_path + "timsch.txt");
    for (const way_out& way : ways_out(w)) {
        SCOPED_TRACE(way.name);
        auto& s = ui::show_screen<timeschedule>();
        EXPECT_EQ(s.Text1[2]->text(), "0");
        type_tables(s);
        cancel_then_no(way, w, s, question, answer, [&s] {
            EXPECT_EQ(s.Text1[2]->text(), "12");
            EXPECT_EQ(s.Combo24[6]->text(), "4");
        });
        EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(ends, way.asks_are_you_sure ? 1 : 0);
        ends = 0;
        w.show();
    }
    set_program_end({});

    // Yes saves them as Settings > Save does, and the next opening shows them.
    auto& s = ui::show_screen<timeschedule>();
    type_tables(s);
    expect_message(question, ui::answer::yes);
    expect_message("Settings Saved");
    s.frame_widget()->close();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
    auto& again = ui::show_screen<timeschedule>();
    EXPECT_EQ(again.Text1[2]->text(), "12");
    EXPECT_EQ(again.Combo24[6]->text(), "4");
    // Settings > Read asks first too: Cancel keeps what was typed, No shows the file's.
    again.Combo24[6]->setFocus();
    ui::send_keys(again.Combo24[6], "^a2");
    expect_message(question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&again, "readsettings_menu"));
    EXPECT_EQ(again.Combo24[6]->text(), "2");
    expect_message(question, ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&again, "readsettings_menu"));
    EXPECT_EQ(again.Combo24[6]->text(), "4");
    EXPECT_FALSE(again.has_unsaved_settings());
    // Read as saved, or saved after a change: nothing is asked.
    again.frame_widget()->close();
    ui::do_events();
    auto& third = ui::show_screen<timeschedule>();
    ASSERT_TRUE(ui::choose_menu_item(&third, "clearsettings_menu"));  // the defaults
    EXPECT_EQ(third.Combo23[0]->text(), " 0");
    third.Text1[0]->setFocus();
    ui::send_keys(third.Text1[0], "^a2");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&third, "savesettings_menu"));
    // Read back after the save, the file's values (their leading blanks lost) are saved ones.
    ASSERT_TRUE(ui::choose_menu_item(&third, "readsettings_menu"));
    EXPECT_EQ(third.Combo23[0]->text(), "0");
    EXPECT_FALSE(third.has_unsaved_settings());
    EXPECT_TRUE(w.close());
    ui::do_events();
    EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
}

// Every box, pick and line of the screen the director changed since it read the settings is
// asked about on leaving, the block-out boxes of a block-out not yet added included; the
// player look-up, its list and a block-out line picked hold no one's work. The block-out
// frame takes no keys, so its boxes are set as the program sets them; the rest is typed and
// clicked.
TEST_F(timeschedule_screen, every_box_changed_alone_is_asked_about_on_leaving_and_nothing_else)
{
    small_tournament();
    const std::string question = "The time schedule settings have changes that are not saved.\n\nSave them first?";
    // A saved block-out, so that the list holds a line to pick.
    {
        auto& s = ui::show_screen<timeschedule>();
        s.Text5->set_text("1");
        s.Text6->set_text("4");
        s.add_block_out();
        expect_message("Settings Saved");
        ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
        s.frame_widget()->close();
        ui::do_events();
        ASSERT_EQ(ui::find_screen<timeschedule>(), nullptr);
    }
    // The next choice of a combo box, whatever it shows now.
    const auto next = [](ui::combo_box* b) { b->choose_item((b->list_index() + 1) % b->count()); };
    struct change {
        const char* what;
        std::function<void(timeschedule&)> make;
        std::vector<std::string> named;  // empty: nothing is asked
    };
    const std::vector<change> changes = {
        {"nothing changed", [](timeschedule&) {}, {}},
        {"the block-out month", [&](timeschedule& s) { next(s.Combo1); }, {"Combo1"}},
        {"the block-out day", [&](timeschedule& s) { next(s.Combo21); }, {"Combo21"}},
        {"the block-out year", [&](timeschedule& s) { next(s.Combo22); }, {"Combo22"}},
        {"the block-out hour", [&](timeschedule& s) { next(s.Combo2); }, {"Combo2"}},
        {"the block-out minute", [&](timeschedule& s) { next(s.Combo3); }, {"Combo3"}},
        {"the block-out half of day", [&](timeschedule& s) { next(s.Combo4); }, {"Combo4"}},
        {"the first table of a block-out", [](timeschedule& s) { s.Text5->set_text("2"); }, {"Text5"}},
        {"the last table of a block-out", [](timeschedule& s) { s.Text6->set_text("6"); }, {"Text6"}},
        {"a block-out line picked", [](timeschedule& s) { s.List1->set_list_index(0); }, {}},
        {"a player looked up",
         [](timeschedule& s) {
             QTest::mouseClick(s.text3, Qt::LeftButton);
             QTest::keyClicks(s.text3, "Al");
             if (s.List2->count() > 0) click_row(s.List2, 0);
         },
         {}},
        {"a table count typed",
         [](timeschedule& s) {
             QTest::mouseClick(s.Text1[0], Qt::LeftButton);
             QTest::keyClick(s.Text1[0], Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(s.Text1[0], "3");
         },
         {"Text1(0)"}},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.what);
        auto& s = ui::show_screen<timeschedule>();
        ui::activate(&s);
        ASSERT_EQ(s.List1->count(), 1);
        ASSERT_FALSE(s.has_unsaved_settings());
        c.make(s);
        EXPECT_EQ(s.typed_controls(), c.named);
        EXPECT_EQ(s.has_unsaved_settings(), !c.named.empty());
        if (!c.named.empty()) {
            // Cancel stays with the change as made; No drops it.
            expect_message(question, ui::answer::cancel);
            s.frame_widget()->close();
            ui::do_events();
            ASSERT_EQ(ui::find_screen<timeschedule>(), &s);
            EXPECT_TRUE(s.has_unsaved_settings());
            expect_message(question, ui::answer::no);
        }
        s.frame_widget()->close();
        ui::do_events();
        EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
    }
}

// Settings the screen could not read when it opened (the events held by another program
// stop the load before timsch.txt is read) are never saved over: Save is refused, naming
// the file, until Settings > Read has read it; every value saved before stays.
TEST_F(timeschedule_screen, settings_it_could_not_read_are_never_saved_over)
{
    small_tournament();
    {
        auto& s = ui::show_screen<timeschedule>();
        s.Text1[2]->setFocus();
        ui::send_keys(s.Text1[2], "^a12");
        s.Combo24[6]->setFocus();
        ui::send_keys(s.Combo24[6], "^a4");
        expect_message("Settings Saved");
        ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
        s.close_screen();
        ui::do_events();
    }
    const std::string before = files::read_bytes(tournament_path + "timsch.txt");
    const auto saved = read_timsch_file();
    ASSERT_TRUE(saved);

    held_file held(tournament_path + "events.mdb", file_hold::locked);
    expect_message_containing("events.mdb");
    auto& s = ui::show_screen<timeschedule>();
    s.Text1[0]->setFocus();
    ui::send_keys(s.Text1[0], "^a3");
    const std::string refused = "The settings in " + tournament_path +
                                "timsch.txt could not be read, so they are not saved over. Read them with "
                                "Settings > Read first.";
    expect_message(refused);
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    EXPECT_EQ(files::read_bytes(tournament_path + "timsch.txt"), before);
    // Yes on the way out is the same Save: refused, and the screen stays.
    const std::string question = "The time schedule settings have changes that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::yes);
    expect_message(refused);
    s.frame_widget()->close();
    ui::do_events();
    ASSERT_EQ(ui::find_screen<timeschedule>(), &s);
    EXPECT_EQ(files::read_bytes(tournament_path + "timsch.txt"), before);

    held.release();
    expect_message(question, ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&s, "readsettings_menu"));
    EXPECT_EQ(s.Text1[2]->text(), "12");
    EXPECT_FALSE(s.has_unsaved_settings());  // what shows now is the file
    s.Text1[0]->setFocus();
    ui::send_keys(s.Text1[0], "^a3");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    const auto now = read_timsch_file();
    ASSERT_TRUE(now);
    for (int i = 0; i < setting::count; ++i) {
        if (i != setting::carpet_tables && (i < setting::start_month || i > setting::end_year)) {
            EXPECT_EQ((*now)[i], (*saved)[i]) << "setting " << i;
        }
    }
    EXPECT_EQ((*now)[setting::carpet_tables], "3");
    EXPECT_EQ(now->block_outs, saved->block_outs);

    // timsch.txt away for a moment when the screen opens: the defaults show. Back before
    // Save, it is not saved over until Settings > Read has read it.
    s.frame_widget()->close();
    ui::do_events();
    ASSERT_EQ(ui::find_screen<timeschedule>(), nullptr);
    const std::filesystem::path file = files::host_path(tournament_path + "timsch.txt");
    const std::filesystem::path away = file.string() + ".away";
    std::filesystem::rename(file, away);
    auto& t = ui::show_screen<timeschedule>();
    EXPECT_EQ(t.Text1[2]->text(), "0");
    std::filesystem::rename(away, file);
    const std::string kept = files::read_bytes(tournament_path + "timsch.txt");
    t.Text1[0]->setFocus();
    ui::send_keys(t.Text1[0], "^a5");
    expect_message("The settings file " + tournament_path +
                   "timsch.txt was not there when the settings were read and holds settings now, so they "
                   "are not saved over. Read them with Settings > Read first.");
    ASSERT_TRUE(ui::choose_menu_item(&t, "savesettings_menu"));
    EXPECT_EQ(files::read_bytes(tournament_path + "timsch.txt"), kept);
    expect_message(question, ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&t, "readsettings_menu"));
    EXPECT_EQ(t.Text1[2]->text(), "12");
    EXPECT_EQ(t.Text1[0]->text(), "3");
    t.Text1[0]->setFocus();
    ui::send_keys(t.Text1[0], "^a5");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&t, "savesettings_menu"));
    EXPECT_EQ((*read_timsch_file())[setting::carpet_tables], "5");
    EXPECT_EQ((*read_timsch_file())[setting::durations], (*saved)[setting::durations]);
}

// Create Time Schedule saves the settings it was made with, so File > Exit right after it
// asks nothing and the next opening shows them; where Save would be refused (the settings
// file came after the load), nothing is written, the schedule, what it was made from and the
// settings file stay byte for byte as they were, the message says why, and leaving still asks.
TEST_F(timeschedule_screen, create_time_schedule_saves_its_settings_so_leaving_asks_nothing)
{
    small_tournament();
    MDIForm1& w = open_main_window<MDIForm1>();
    int ends = 0;
    set_program_end([&ends] { ++ends; });
    auto& s = ui::show_screen<timeschedule>();
    QTest::mouseClick(s.Text1[2], Qt::LeftButton);
    ui::send_keys(s.Text1[2], "^a4");
    QTest::mouseClick(s.Combo24[6], Qt::LeftButton);
    ui::send_keys(s.Combo24[6], "^a3");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    ASSERT_TRUE(read_timesch_file(timesch_file));
    // The file holds every setting as the screen shows it, as Save writes them.
    std::string lines;
    for (const std::string& line : timsch_lines(s.settings())) lines += line + "\r\n";
    EXPECT_EQ(files::read_bytes(tournament_path + "timsch.txt"), lines);
    EXPECT_EQ((*read_timsch_file())[setting::other_tables], "4");
    expect_message("Are you sure?", ui::answer::yes);
    ASSERT_TRUE(ui::choose_menu_item(&w, "exit1"));
    ui::do_events();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
    set_program_end({});
    w.show();

    auto& again = ui::show_screen<timeschedule>();
    EXPECT_EQ(again.Text1[2]->text(), "4");
    EXPECT_EQ(again.Combo24[6]->text(), "3");
    EXPECT_FALSE(again.has_unsaved_settings());

    // A folder where what the schedule is made from is kept: checked before the first write,
    // it is named and nothing is written.
    const std::string inputs = tournament_path + "timesch.inputs";
    const std::string inputs_bytes = files::read_bytes(inputs);
    files::remove_file(inputs);
    std::filesystem::create_directory(files::host_path(inputs));
    std::map<std::string, std::string> before;
    for (const char* name : {"timsch.txt", "timesch.mdb"}) before[name] = files::read_bytes(tournament_path + name);
    QTest::mouseClick(again.Text1[2], Qt::LeftButton);
    ui::send_keys(again.Text1[2], "^a6");
    expect_message_containing("The schedule and its settings were not saved; " + tournament_path +
                              "timesch.mdb, " + inputs + " and " + tournament_path + "timsch.txt are as they were.");
    click_menu_bar(again, "create_schedule");
    EXPECT_NE(dialogs().history().back().text.find(inputs), std::string::npos) << dialogs().history().back().text;
    for (const auto& [name, bytes] : before) EXPECT_EQ(files::read_bytes(tournament_path + name), bytes) << name;
    std::filesystem::remove(files::host_path(inputs));
    files::write_bytes(inputs, inputs_bytes);
    expect_message("The time schedule settings have changes that are not saved.\n\nSave them first?",
                   ui::answer::no);
    again.frame_widget()->close();
    ui::do_events();

    // timsch.txt away when the screen opens and back before Create Time Schedule.
    const std::filesystem::path file = files::host_path(tournament_path + "timsch.txt");
    const std::filesystem::path away = file.string() + ".away";
    std::filesystem::rename(file, away);
    auto& t = ui::show_screen<timeschedule>();
    std::filesystem::rename(away, file);
    std::map<std::string, std::string> kept;
    for (const char* name : {"timsch.txt", "timesch.mdb", "timesch.inputs"})
        kept[name] = files::read_bytes(tournament_path + name);
    QTest::mouseClick(t.Text1[2], Qt::LeftButton);
    ui::send_keys(t.Text1[2], "^a5");
    expect_message("The time schedule was not made: nothing is written.\nThe settings file " + tournament_path +
                   "timsch.txt was not there when the settings were read and holds settings now, so they are not "
                   "saved over. Read them with Settings > Read first.");
    click_menu_bar(t, "create_schedule");
    for (const auto& [name, bytes] : kept) EXPECT_EQ(files::read_bytes(tournament_path + name), bytes) << name;
    EXPECT_TRUE(t.has_unsaved_settings());
    expect_message("The time schedule settings have changes that are not saved.\n\nSave them first?",
                   ui::answer::no);
    t.frame_widget()->close();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<timeschedule>(), nullptr);
}

}  // namespace

namespace {

// Types over a box's text as the director does: a click into it, Ctrl+A, the text.
void type_over(QWidget* box, const std::string& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    ui::send_keys(box, "^a" + text);
}

// A one-day tournament on 18 December 2025 whose events 02 and 03 are set for its second
// and third days: event 01 (elimination, 4 players) on day 1, event 02 (elimination, 4
// players) on day 2, event 03 (one group of 4) on day 3.
class schedule_days_test : public timeschedule_screen {
protected:
    void SetUp() override
    {
        timeschedule_screen::SetUp();
        register_all_screens();
        settings_record r = empty_settings_record();
        r.tournament_name = "WINTER OPEN";
        r.start_date = text::serial_of({2025, 12, 18});
        r.end_date = text::serial_of({2025, 12, 18});
        store_settings_record(r);
        add_event(1, "MENS SINGLES", "9:00A", 1, 1, 0);
        add_event(2, "WOMENS SINGLES", "9:00A", 1, 1, 1);
        add_event(3, "JUNIOR GROUPS", "10:00A", 0, 0, 2);
        add_player(1, "Ann", "Alpha", "010203");
        add_player(2, "Bea", "Beta", "010203");
        add_player(3, "Cy", "Gamma", "010203");
        add_player(4, "Di", "Delta", "010203");
        write_draw_file(1, {1, 2, 3, 4}, bye_form::five_digits);
        write_draw_file(2, {1, 2, 3, 4}, bye_form::five_digits);
        add_groups(3, 1, 4, {1, 2, 3, 4});
    }
    // Tournament Setup: the last day (and, when given, the first) picked on the calendar of
    // its month, Update Tournament Data, Exit.
    void move_last_day(int day, int first_day = 0)
    {
        auto& setup = ui::show_screen<masterpath>();
        ui::activate(&setup);
        const auto pick = [this, &setup](const char* cal_button, int day) {
            expect_modal<Calendar>([day](Calendar& c) {
                auto* grid = c.control<ui::grid>("MSFlexGrid1");
                const text::date shown = c.shown();
                const int cell = cell_of_day(layout_of_month(shown.year, shown.month), day);
                const QRect r = grid->cell_rect((cell - 1) / calendar_cols, (cell - 1) % calendar_cols);
                ASSERT_FALSE(r.isEmpty()) << "day " << day << " not in view";
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
            });
            QTest::mouseClick(setup.control<QWidget>(cal_button), Qt::LeftButton);
        };
        pick("Command7", day);
        if (first_day > 0) pick("Command2", first_day);
        expect_message("Tournament data saved.");
        QTest::mouseClick(setup.control<QWidget>("Command1"), Qt::LeftButton);
        QTest::mouseClick(setup.control<QWidget>("Exit"), Qt::LeftButton);
        ui::do_events();
    }
    // The event screen with event `event` double-clicked into its boxes.
    static eventscr2& event_on_screen(int event)
    {
        eventscr2& e = ui::show_screen<eventscr2>();
        ui::activate(&e);
        int row = -1;
        for (int i = 0; i < e.list->count(); ++i)
            if (event_item_number(e.list->item_text(i)) == event) row = i;
        if (row < 0)
            ADD_FAILURE() << "event " << event << " is not listed";
        else
            double_click_row(e.list, row);
        return e;
    }
    // Event `name` added on the event screen.
    static void add_event_on_screen(const std::string& name)
    {
        eventscr2& e = ui::show_screen<eventscr2>();
        ui::activate(&e);
        type_over(e.name2, name);
        QTest::mouseClick(e.addbut, Qt::LeftButton);
        e.close_screen();
        ui::do_events();
    }
    // Create Time Schedule on four tables typed on `s`: events 02 and 03 are left out of the
    // one day.
    void create_on_four_tables(timeschedule& s)
    {
        type_over(s.Text1[2], "4");
        for (const char* event : {"02", "03"})
            expect_message("Event # " + std::string(event) +
                           " is set for a day that is not a day of the time schedule.  It is left out of the time "
                           "schedule.");
        expect_message(finished());
        click_menu_bar(s, "create_schedule");
    }
    // The events and days the stored schedule has rows for.
    static std::pair<std::set<int>, std::set<int>> scheduled()
    {
        std::set<int> events, days;
        if (const auto rows = read_timesch_file(timesch_file))
            for (const timesch_row& r : *rows) {
                events.insert(r.event);
                days.insert(r.day);
            }
        return {events, days};
    }
};

// Tournament Setup moves the last day from 18 to 20 December while Time Scheduling is open:
// the screen stays and shows the 20th, whether its settings are saved or typed and kept;
// Create Time Schedule then places events 02 and 03 on their days and saves the new dates
// with the settings in timsch.txt.
TEST_F(schedule_days_test, time_scheduling_shows_the_days_tournament_setup_stores)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "the tables typed and kept" : "the tables saved");
        for (const char* file : {"timsch.txt", "timsch.mdb"})
            if (files::exists(tournament_path + file)) files::remove_file(tournament_path + file);
        settings_record r;
        load_settings_record(r);
        r.end_date = text::serial_of({2025, 12, 18});
        store_settings_record(r);

        auto& s = ui::show_screen<timeschedule>();
        QPointer<timeschedule> alive(&s);
        EXPECT_EQ(s.Combo19->text(), "18");
        const std::string tables = typed ? "3" : "4";
        type_over(s.Text1[2], tables);
        if (!typed) {
            expect_message("Settings Saved");
            ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
        }
        ASSERT_EQ(s.has_unsaved_settings(), typed);

        move_last_day(20);
        ASSERT_TRUE(alive && !alive->is_closing());
        EXPECT_EQ(s.caption(), "Time Scheduling");
        EXPECT_EQ(s.Combo15->text(), "Dec");
        EXPECT_EQ(s.Combo16->text(), "18");
        EXPECT_EQ(s.Combo18->text(), "Dec");
        EXPECT_EQ(s.Combo19->text(), "20");
        EXPECT_EQ(s.Combo20->text(), "2025");
        EXPECT_EQ(s.Text1[2]->text(), tables);
        // The days take no typing: only the tables typed are work not saved.
        EXPECT_EQ(s.has_unsaved_settings(), typed);

        // No event is left out for its day: the closing message is the only one.
        ui::activate(&s);
        expect_message(finished());
        click_menu_bar(s, "create_schedule");
        EXPECT_EQ(scheduled(), (std::pair<std::set<int>, std::set<int>>{{1, 2, 3}, {0, 1, 2}}));
        const auto saved = read_timsch_file();
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)[setting::start_day], "18");
        EXPECT_EQ((*saved)[setting::end_month], "Dec");
        EXPECT_EQ((*saved)[setting::end_day], "20");
        EXPECT_EQ((*saved)[setting::end_year], "2025");
        EXPECT_EQ((*saved)[setting::other_tables], tables);
        EXPECT_FALSE(s.has_unsaved_settings());
        s.close_screen();
        ui::do_events();
    }
}

// A write elsewhere to what Time Scheduling shows leaves it open, drawn again from what is
// stored: an event added on the event screen is offered in its event lists; with settings
// typed and not saved, the typing stays, the caption says what happened and neither Save
// nor Create Time Schedule writes the typed settings until Settings > Read has read what is
// stored. An event changed on the event screen asks about the typing first; No shows the
// settings as saved.
TEST_F(schedule_days_test, an_event_added_or_changed_elsewhere_is_shown_with_the_typing_kept)
{
    const auto event_listed = [](const timeschedule& s, const std::string& name) {
        for (int i = 0; i < s.Combo6->count(); ++i)
            if (s.Combo6->item_text(i).find(name) != std::string::npos) return true;
        return false;
    };
    auto& s = ui::show_screen<timeschedule>();
    QPointer<timeschedule> alive(&s);
    create_on_four_tables(s);
    // Nothing typed: drawn again.
    add_event_on_screen("MIXED DOUBLES");
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_TRUE(event_listed(s, "MIXED DOUBLES"));
    EXPECT_EQ(s.caption(), "Time Scheduling");
    EXPECT_EQ(s.Text1[2]->text(), "4");
    EXPECT_FALSE(s.has_unsaved_settings());

    // Typed: the typing stays, marked in the caption.
    ui::activate(&s);
    type_over(s.Text1[2], "6");
    add_event_on_screen("SENIOR SINGLES");
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_TRUE(event_listed(s, "SENIOR SINGLES"));
    EXPECT_EQ(s.caption(), "Time Scheduling - changed elsewhere since it was read");
    EXPECT_EQ(s.Text1[2]->text(), "6");
    const std::string refused =
        "What Time Scheduling read of the events, their draws and c:\\quorvex\\timsch.txt has changed since this "
        "screen read it, so nothing is saved: what is stored stays as it is.\n\nShow it again to work on what is "
        "stored now.";
    ui::activate(&s);
    expect_message(refused);
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    EXPECT_EQ((*read_timsch_file())[setting::other_tables], "4");
    // Create Time Schedule checks the save of its settings before it writes anything: refused,
    // it writes nothing, and says so.
    std::map<std::string, std::string> kept;
    for (const char* name : {"timsch.txt", "timesch.mdb", "timesch.inputs"})
        kept[name] = files::read_bytes(tournament_path + name);
    expect_message(refused);
    click_menu_bar(s, "create_schedule");
    for (const auto& [name, bytes] : kept) EXPECT_EQ(files::read_bytes(tournament_path + name), bytes) << name;
    EXPECT_TRUE(s.has_unsaved_settings());

    // Settings > Read lets the typing go and shows what is stored; Save then writes.
    expect_message("The time schedule settings have changes that are not saved.\n\nSave them first?",
                   ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&s, "readsettings_menu"));
    EXPECT_EQ(s.caption(), "Time Scheduling");
    EXPECT_EQ(s.Text1[2]->text(), "4");
    type_over(s.Text1[2], "5");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    EXPECT_EQ((*read_timsch_file())[setting::other_tables], "5");

    // An event changed on the event screen asks first; No: the settings as saved show.
    type_over(s.Text1[2], "7");
    eventscr2& e = event_on_screen(2);
    type_over(e.name2, "WOMENS OPEN");
    e.day2->choose_item(0);  // its second day is the tournament's no more
    expect_message("Event 02 - WOMENS SINGLES is changed on the event screen.\n\nThe time schedule settings have "
                   "changes that are not saved.\n\nSave them first?",
                   ui::answer::no);
    QTest::mouseClick(e.chg, Qt::LeftButton);
    e.close_screen();
    ui::do_events();
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_TRUE(event_listed(s, "WOMENS OPEN"));
    EXPECT_EQ(s.Text1[2]->text(), "5");
    EXPECT_EQ(s.caption(), "Time Scheduling");
    EXPECT_FALSE(s.has_unsaved_settings());
}

// The schedule's grid follows the settings saved in timsch.txt and the events: saved days
// and tables are drawn with at once; rows left outside the grid are told when their count
// changes, not at every write; an event whose start time changed after the schedule was made
// is named over the grid until the schedule is made again.
TEST_F(schedule_days_test, the_schedule_grid_follows_the_saved_settings_and_says_when_events_moved)
{
    auto& s = ui::show_screen<timeschedule>();
    create_on_four_tables(s);
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    auto* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    QPointer<tsgrid> alive(grid);
    EXPECT_EQ(grid->MSHFlexGrid1->cols(), 5);
    EXPECT_FALSE(grid->events_note->isVisible());
    grid->UpDown1->click_up();
    EXPECT_EQ(grid_day, 1);  // a one-day schedule

    // Two more days saved with the settings: the grid has them.
    move_last_day(20);
    ui::activate(&s);
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    ASSERT_TRUE(alive && !alive->is_closing());
    grid->UpDown1->click_up();
    EXPECT_EQ(grid_day, 2);
    EXPECT_EQ(grid->Label1->caption().substr(0, 20), "Schedule for Friday ");
    grid->UpDown1->click_down();
    EXPECT_EQ(grid_day, 1);

    // One table saved: the grid has one column, and the rows on table 2 are told once.
    type_over(s.Text1[2], "1");
    expect_message("Settings Saved");
    expect_message(outside_rows_message(2));
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(grid->MSHFlexGrid1->cols(), 2);

    // Event 01 starts at 10:00 now: the grid, drawn again, says so (and tells nothing of the
    // rows outside it, whose count stays).
    eventscr2& e = event_on_screen(1);
    e.Combo1->choose_item(9);  // "10"
    QTest::mouseClick(e.chg, Qt::LeftButton);
    e.close_screen();
    ui::do_events();
    ASSERT_EQ(read_event(1)->time, "10:00A");
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_TRUE(grid->events_note->isVisible());
    EXPECT_EQ(grid->events_note->caption(),
              "This time schedule was made before the tournament's days, the time schedule settings and event 01's "
              "start time changed: create it again to follow the events.");
    EXPECT_GE(grid->MSHFlexGrid1->y(), grid->events_note->geometry().bottom());
    screenshot(grid, "tsgrid_events_moved");

    // Made again, it follows the events: the note goes.
    ui::activate(&s);
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    EXPECT_FALSE(grid->events_note->isVisible());
    EXPECT_EQ(scheduled(), (std::pair<std::set<int>, std::set<int>>{{1, 2, 3}, {0, 1, 2}}));
}


// What a schedule grid shows, as a user sees it: its captions, its day label and note, where
// its grid lies and every cell with its look.
struct grid_seen {
    std::string caption, toggle, day, note;
    bool note_shown = false;
    QRect grid_place;
    ui::sheet sheet;
    bool operator==(const grid_seen&) const = default;
};
grid_seen seen(const tsgrid& g)
{
    return {g.caption(),   g.Command1->caption(),         g.Label1->caption(),
            g.events_note->caption(), g.events_note->isVisible(), g.MSHFlexGrid1->geometry(),
            g.MSHFlexGrid1->sheet()};
}
void PrintTo(const grid_seen& g, std::ostream* os)
{
    *os << "[" << g.caption << " | " << g.toggle << " | " << g.day << " | " << (g.note_shown ? g.note : "no note")
        << " | grid at " << g.grid_place.y() << ", " << g.sheet.rows() << " x " << g.sheet.cols() << "]";
}

class schedule_grid_test : public schedule_days_test {
protected:
    void SetUp() override
    {
        schedule_days_test::SetUp();
        // Three days, so that no event is left out; on the first, event 04's group of four
        // starts with event 01's first round.
        settings_record r;
        load_settings_record(r);
        r.end_date = text::serial_of({2025, 12, 20});
        store_settings_record(r);
        add_event(4, "OPEN GROUPS", "9:00A", 0, 0, 0);
        add_groups(4, 1, 4, {1, 2, 3, 4});
    }
    // Closes the grid and opens it again from View Schedules, in `menu`'s view.
    static tsgrid& open_again(timeschedule& s, const char* menu)
    {
        if (auto* g = ui::find_screen<tsgrid>()) {
            g->close_screen();
            ui::do_events();
        }
        ui::activate(&s);
        EXPECT_TRUE(ui::choose_menu_item(&s, menu));
        tsgrid* g = ui::find_screen<tsgrid>();
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // Event `event`'s start hour picked on the event screen, Change.
    void set_event_hour(int event, int hour_item)
    {
        eventscr2& e = event_on_screen(event);
        e.Combo1->choose_item(hour_item);
        QTest::mouseClick(e.chg, Qt::LeftButton);
        e.close_screen();
        ui::do_events();
    }
};

// A grid open while Create Time Schedule makes the schedule again shows the new schedule in
// its own view, below its day label and buttons, with a cell wherever the first day has a
// stored row and nowhere else, exactly as a fresh opening from View Schedules draws it. After
// a later write elsewhere (an event's start moved on the event screen) it is drawn again, in
// the same view, as a fresh opening shows it.
TEST_F(schedule_grid_test, a_grid_open_across_create_time_schedule_shows_the_new_schedule_in_its_view)
{
    const struct {
        const char* menu;
        const char* caption;
        int later_hour_item;  // event 01's start after the run: "10", then "11"
    } views[] = {
        {"view_summary_grid", "Time Schedule Grid  (Summary View)", 9},
        {"view_menu", "Time Schedule Grid  (Detailed View)", 10},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.caption);
        auto& s = ui::show_screen<timeschedule>();
        // A schedule on three tables, shown in the view.
        type_over(s.Text1[2], "3");
        expect_message(finished());
        click_menu_bar(s, "create_schedule");
        tsgrid* grid = &open_again(s, v.menu);
        ASSERT_EQ(grid->MSHFlexGrid1->cols(), 4);

        // Made again on four tables with the grid open.
        ui::activate(&s);
        type_over(s.Text1[2], "4");
        expect_message(finished());
        click_menu_bar(s, "create_schedule");
        ASSERT_EQ(ui::find_screen<tsgrid>(), grid);
        const grid_seen after_run = seen(*grid);
        EXPECT_EQ(after_run.caption, v.caption);
        EXPECT_GE(grid->MSHFlexGrid1->y(), grid->Label1->geometry().bottom());
        EXPECT_GE(grid->MSHFlexGrid1->y(), grid->Command1->geometry().bottom());
        EXPECT_GE(grid->MSHFlexGrid1->y(), grid->UpDown1->geometry().bottom());
        ASSERT_EQ(grid->MSHFlexGrid1->cols(), 5);
        std::set<std::pair<int, int>> stored;
        const auto rows = read_timesch_file(timesch_file);
        ASSERT_TRUE(rows);
        for (const timesch_row& r : *rows)
            if (r.day == 0) stored.insert({r.timeslot, r.table});
        ASSERT_FALSE(stored.empty());
        for (int slot = 1; slot <= 96; ++slot)
            for (int table = 1; table <= 4; ++table)
                EXPECT_EQ(cell(*grid, slot, table).empty(), !stored.count({slot, table}))
                    << "slot " << slot << ", table " << table;
        if (std::string(v.menu) == "view_summary_grid")
            screenshot(grid, "tsgrid_summary_after_create_time_schedule");
        EXPECT_EQ(seen(open_again(s, v.menu)), after_run);

        // A later write elsewhere: event 01 starts later.
        grid = ui::find_screen<tsgrid>();
        set_event_hour(1, v.later_hour_item);
        ASSERT_EQ(ui::find_screen<tsgrid>(), grid);
        const grid_seen after_write = seen(*grid);
        EXPECT_EQ(after_write.caption, v.caption);
        EXPECT_TRUE(after_write.note_shown);
        EXPECT_EQ(after_write.note,
                  "This time schedule was made before event 01's start time changed: create it again to follow the "
                  "events.");
        EXPECT_EQ(seen(open_again(s, v.menu)), after_write);

        ui::find_screen<tsgrid>()->close_screen();
        s.close_screen();
        ui::do_events();
    }
}

// The grid a run lays out when none is open takes the first-round matches where they were
// placed (the days on one another: event 02's first match of the second day over event 01's);
// a later write elsewhere (event 02 renamed) lays it out again from what is stored.
TEST_F(schedule_grid_test, the_grid_a_run_lays_out_follows_later_writes)
{
    auto& s = ui::show_screen<timeschedule>();
    type_over(s.Text1[2], "4");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    tsgrid* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->isVisible());
    const std::string sides = "\nMatch  1\n" + text::pad_right("Ann Alpha", 30) + "\n" + text::pad_right("Di Delta", 30);
    EXPECT_EQ(cell(*grid, 1, 1), "02 WOMENS SINGLES      " + sides);

    eventscr2& e = event_on_screen(2);
    type_over(e.name2, "WOMENS OPEN");
    QTest::mouseClick(e.chg, Qt::LeftButton);
    e.close_screen();
    ui::do_events();
    ASSERT_EQ(ui::find_screen<tsgrid>(), grid);
    EXPECT_EQ(cell(*grid, 1, 1), "02 WOMENS OPEN         " + sides);
    EXPECT_FALSE(grid->isVisible());

    // Brought forward, the cell the director stands on and the scroll stay across a write.
    grid->show_modeless();
    grid->set_state(ui::window_state::normal);
    grid->move_twips(0, 0, 6000, 5000);
    click_cell(grid->MSHFlexGrid1, 1, 1);
    QTest::keyClick(grid->MSHFlexGrid1, Qt::Key_PageDown);
    QTest::keyClick(grid->MSHFlexGrid1, Qt::Key_Right);
    const ui::grid::standing at = grid->MSHFlexGrid1->standing_now();
    ASSERT_GT(at.scroll_y, 0);
    ASSERT_EQ(at.col, 2);
    eventscr2& again = event_on_screen(2);
    type_over(again.name2, "WOMENS SINGLES");
    QTest::mouseClick(again.chg, Qt::LeftButton);
    again.close_screen();
    ui::do_events();
    ASSERT_EQ(ui::find_screen<tsgrid>(), grid);
    EXPECT_EQ(cell(*grid, 1, 1), "02 WOMENS SINGLES      " + sides);
    EXPECT_EQ(grid->MSHFlexGrid1->standing_now(), at);
}

// View Schedules draws with the settings the Time Scheduling screen holds, typed or saved: a
// schedule made on four tables typed over two saved shows its four tables and every row of
// the day in its cell, nothing left out; three typed after it (not saved) give three, the
// rows on the fourth told and the settings named as changed; the grid's toggle draws with
// what is typed then.
TEST_F(schedule_grid_test, view_schedules_draws_with_the_settings_typed_on_the_screen)
{
    auto& s = ui::show_screen<timeschedule>();
    type_over(s.Text1[2], "2");
    expect_message("Settings Saved");
    ASSERT_TRUE(ui::choose_menu_item(&s, "savesettings_menu"));
    type_over(s.Text1[2], "4");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    const auto rows = read_timesch_file(timesch_file);
    ASSERT_TRUE(rows);
    // The first day's cells on `tables` tables, and its rows beyond them.
    const auto day_cells = [&](int tables) {
        std::set<std::pair<int, int>> cells;
        int outside = 0;
        for (const timesch_row& r : *rows)
            if (r.day == 0) {
                if (r.table <= tables)
                    cells.insert({r.timeslot, r.table});
                else
                    ++outside;
            }
        return std::pair(cells, outside);
    };
    const auto check = [&](const tsgrid& g, int tables) {
        ASSERT_EQ(g.MSHFlexGrid1->cols(), tables + 1);
        const auto cells = day_cells(tables).first;
        ASSERT_FALSE(cells.empty());
        for (int slot = 1; slot <= 96; ++slot)
            for (int table = 1; table <= tables; ++table)
                EXPECT_EQ(cell(g, slot, table).empty(), !cells.count({slot, table}))
                    << "slot " << slot << ", table " << table;
    };
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    tsgrid* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(day_cells(4).second, 0);
    check(*grid, 4);
    EXPECT_FALSE(grid->events_note->isVisible());

    ui::activate(&s);
    type_over(s.Text1[2], "3");
    ASSERT_GT(day_cells(3).second, 0);
    expect_message(outside_rows_message(day_cells(3).second));
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_summary_grid"));
    check(*grid, 3);
    EXPECT_EQ(grid->events_note->caption(),
              "This time schedule was made before the time schedule settings changed: create it again to follow the "
              "events.");

    type_over(s.Text1[2], "2");
    expect_message(outside_rows_message(day_cells(2).second));
    QTest::mouseClick(grid->Command1, Qt::LeftButton);
    EXPECT_EQ(grid->caption(), "Time Schedule Grid  (Detailed View)");
    check(*grid, 2);
}

// The other view, from the grid's toggle or from View Schedules, shows the cell the director
// stands on, however far the last view was scrolled: the summary's short rows under the
// scroll of the detailed view would start hours past the day's first matches.
TEST_F(schedule_grid_test, the_other_view_shows_the_cell_the_director_stands_on)
{
    auto& s = ui::show_screen<timeschedule>();
    type_over(s.Text1[2], "4");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    tsgrid* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    grid->set_state(ui::window_state::normal);
    grid->move_twips(0, 0, 6000, 5000);
    ui::do_events();
    click_cell(grid->MSHFlexGrid1, 1, 1);
    // Scrolled with clicks on the scroll bar below its handle; the cell stays where it was.
    QScrollBar* bar = grid->MSHFlexGrid1->verticalScrollBar();
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    ASSERT_GT(bar->value(), 0);
    ASSERT_TRUE(grid->MSHFlexGrid1->cell_rect(1, 1).isEmpty());
    const struct {
        const char* how;
        std::function<void()> act;
        const char* caption;
    } ways[] = {
        {"the toggle", [&] { QTest::mouseClick(grid->Command1, Qt::LeftButton); }, "Time Schedule Grid  (Summary View)"},
        {"the toggle back", [&] { QTest::mouseClick(grid->Command1, Qt::LeftButton); }, "Time Schedule Grid  (Detailed View)"},
        {"View Summary Grid", [&] { ASSERT_TRUE(ui::choose_menu_item(&s, "view_summary_grid")); },
         "Time Schedule Grid  (Summary View)"},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        w.act();
        ui::do_events();
        ASSERT_EQ(ui::find_screen<tsgrid>(), grid);
        EXPECT_EQ(grid->caption(), w.caption);
        EXPECT_EQ(grid->MSHFlexGrid1->row(), 1);
        EXPECT_EQ(grid->MSHFlexGrid1->col(), 1);
        EXPECT_FALSE(grid->MSHFlexGrid1->cell_rect(1, 1).isEmpty());
        // Scrolled again before the next way.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
        ASSERT_TRUE(grid->MSHFlexGrid1->cell_rect(1, 1).isEmpty());
    }
    // The next day in the same view keeps the time of day in sight.
    const int scrolled = bar->value();
    const std::string day = grid->Label1->caption();
    QTest::mouseClick(grid->UpDown1->up_arrow(), Qt::LeftButton);
    ui::do_events();
    EXPECT_NE(grid->Label1->caption(), day);
    EXPECT_EQ(bar->value(), scrolled);
}

// A draw made again after the schedule was made is named like every input of the run: event
// 06 regrouped on the draw screen from three groups of three to one of nine, over the open
// grid and a fresh one; then event 01's elimination draw written again as well. Made again,
// the schedule places the one group and nothing is said.
TEST_F(schedule_grid_test, a_draw_made_again_is_named_over_the_open_grid_and_a_fresh_one)
{
    add_event(6, "GIRLS GROUPS", "1:00P", 0, 0, 0);
    std::vector<long> girls;
    for (long p = 11; p <= 19; ++p) {
        add_player(p, "Gia", "Girl" + std::to_string(p), "06", 1400 + static_cast<int>(p));
        girls.push_back(p);
    }
    add_groups(6, 3, 3, girls);
    auto& s = ui::show_screen<timeschedule>();
    type_over(s.Text1[2], "8");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    const auto groups_placed = [] {
        std::set<long> groups;
        const auto rows = read_timesch_file(timesch_file);
        for (const timesch_row& r : *rows)
            if (r.event == 6 && r.player1 == -1) groups.insert(r.match);
        return groups;
    };
    ASSERT_EQ(groups_placed(), (std::set<long>{1, 2, 3}));
    tsgrid* grid = &open_again(s, "view_menu");
    EXPECT_FALSE(grid->events_note->isVisible());
    QPointer<tsgrid> alive(grid);

    rrdraws::show_for_event(6);
    auto* draw = ui::find_screen<rrdraws>();
    ASSERT_NE(draw, nullptr);
    for (int i = 0; i < 10 && draw->plygrps->caption() != " 9"; ++i) draw->UpDown1->click_up();
    ASSERT_EQ(draw->plygrps->caption(), " 9");
    QTest::mouseClick(draw->createdraw, Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(read_rrgroups_header(6)->groupnum, 1);
    const std::string regrouped =
        "This time schedule was made before event 06's draw changed: create it again to follow the events.";
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_TRUE(grid->events_note->isVisible());
    EXPECT_EQ(grid->events_note->caption(), regrouped);
    screenshot(grid, "tsgrid_draw_made_again");
    EXPECT_EQ(open_again(s, "view_menu").events_note->caption(), regrouped);

    {
        const ui::handler_scope elsewhere;
        write_draw_file(1, {4, 3, 2, 1}, bye_form::five_digits);
    }
    ui::do_events();
    const std::string both = "This time schedule was made before event 01's draw and event 06's draw changed: create it "
                             "again to follow the events.";
    EXPECT_EQ(ui::find_screen<tsgrid>()->events_note->caption(), both);
    EXPECT_EQ(open_again(s, "view_menu").events_note->caption(), both);

    ui::activate(&s);
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    EXPECT_FALSE(ui::find_screen<tsgrid>()->events_note->isVisible());
    EXPECT_EQ(groups_placed(), (std::set<long>{1}));
}

// A grid drawn with days the tournament no longer has (Tournament Setup moved them) says so
// over the grid, and a fresh opening the same; it is drawn with the days the Time Scheduling
// screen shows (a first day moved to the 19th names the schedule's first day Friday); with the
// days moved back it says nothing, and a schedule made for the new days is drawn with them.
TEST_F(schedule_days_test, the_schedule_grid_says_when_the_tournaments_days_moved)
{
    auto& s = ui::show_screen<timeschedule>();
    create_on_four_tables(s);
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_summary_grid"));
    auto* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    QPointer<tsgrid> alive(grid);
    EXPECT_FALSE(grid->events_note->isVisible());
    const std::string thursday = grid->Label1->caption();
    EXPECT_EQ(thursday.substr(0, 22), "Schedule for Thursday ");
    const ui::sheet cells = grid->MSHFlexGrid1->sheet();

    const std::string moved =
        "This time schedule was made before the tournament's days changed: create it again to follow the events.";
    const struct {
        int first, last;
        bool note;
    } moves[] = {{19, 20, true}, {18, 18, false}, {18, 19, true}};
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.first) + " to " + std::to_string(m.last) + " December");
        move_last_day(m.last, m.first);
        ASSERT_TRUE(alive && !alive->is_closing());
        EXPECT_EQ(grid->events_note->isVisible(), m.note);
        EXPECT_EQ(grid->events_note->caption(), m.note ? moved : "");
        const std::string first_day = m.first == 19 ? "Schedule for Friday " : "Schedule for Thursday ";
        EXPECT_EQ(grid->caption(), "Time Schedule Grid  (Summary View)");
        EXPECT_EQ(grid->Label1->caption().substr(0, first_day.size()), first_day);
        EXPECT_EQ(grid->MSHFlexGrid1->sheet(), cells);
        if (m.note) {
            EXPECT_GE(grid->MSHFlexGrid1->y(), grid->events_note->geometry().bottom());
            if (m.first == 19) screenshot(grid, "tsgrid_days_moved");
        }
        grid->close_screen();
        ui::do_events();
        ui::activate(&s);
        ASSERT_TRUE(ui::choose_menu_item(&s, "view_summary_grid"));
        grid = ui::find_screen<tsgrid>();
        ASSERT_NE(grid, nullptr);
        alive = grid;
        EXPECT_EQ(grid->events_note->isVisible(), m.note);
        EXPECT_EQ(grid->Label1->caption().substr(0, first_day.size()), first_day);
    }

    // Made again for the 18th and 19th: drawn with them, nothing said.
    ui::activate(&s);
    expect_message("Event # 03 is set for a day that is not a day of the time schedule.  It is left out of the "
                   "time schedule.");
    expect_message(finished());
    click_menu_bar(s, "create_schedule");
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_FALSE(grid->events_note->isVisible());
    grid->UpDown1->click_up();
    EXPECT_EQ(grid->Label1->caption().substr(0, 20), "Schedule for Friday ");
}

// The player search typed on Time Scheduling, and the row picked in it, stay across a write
// to what the screen shows, whether its settings are saved or typed.
TEST_F(schedule_days_test, the_player_search_stays_across_a_write_elsewhere)
{
    auto& s = ui::show_screen<timeschedule>();
    QTest::mouseClick(s.text3, Qt::LeftButton);
    ui::send_keys(s.text3, "d");
    const std::vector<std::string> found{text::pad_right("Delta, Di", 40) + "000004"};
    ASSERT_EQ(s.List2->items(), found);
    click_row(s.List2, 0);
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "settings typed" : "settings saved");
        if (typed) type_over(s.Text1[2], "6");
        add_event_on_screen(typed ? "SENIOR SINGLES" : "MIXED DOUBLES");
        EXPECT_EQ(s.text3->text(), "d");
        EXPECT_EQ(s.List2->items(), found);
        EXPECT_EQ(s.List2->list_index(), 0);
        ui::activate(&s);
    }
}
}  // namespace

namespace {

// The grid draws with the days Time Scheduling shows, whichever of the two follows a write
// first: with the grid opened before the screen now open (closed and opened again), the first
// day moved to the 19th on Tournament Setup names the grid's first day Friday.
TEST_F(schedule_days_test, the_grid_follows_the_days_the_screen_shows_after_it)
{
    auto& s = ui::show_screen<timeschedule>();
    create_on_four_tables(s);
    ASSERT_TRUE(ui::choose_menu_item(&s, "view_menu"));
    tsgrid* grid = ui::find_screen<tsgrid>();
    ASSERT_NE(grid, nullptr);
    QPointer<tsgrid> alive(grid);
    EXPECT_EQ(grid->Label1->caption().substr(0, 22), "Schedule for Thursday ");
    s.close_screen();
    ui::do_events();
    auto& again = ui::show_screen<timeschedule>();
    ASSERT_NE(&again, nullptr);
    move_last_day(20, 19);
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(again.Combo16->text(), "19");
    EXPECT_EQ(grid->Label1->caption().substr(0, 20), "Schedule for Friday ");
    EXPECT_EQ(grid->events_note->caption(),
              "This time schedule was made before the tournament's days changed: create it again to follow the "
              "events.");
}

}  // namespace
