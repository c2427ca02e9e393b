// Every open screen stands on what is stored: an action that draws again or makes a table
// again reaches every screen that shows what it changes, of whatever kind, and a save
// refuses to write over what is no longer what its screen read.
#include "data/keys.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "data/settings.h"
#include "data/stored_parts.h"
#include "data/timesch_table.h"
#include "elimination/draw_file.h"
#include "elimination/rounds.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/sescores.h"
#include "exchange/screens/imports.h"
#include "events/screens/eventscr2.h"
#include "platform/files/files.h"
#include "platform/print/view.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/parts_read.h"
#include "platform/ui/stored_change.h"
#include "players/screens/doubles.h"
#include "players/screens/master.h"
#include "players/team_records.h"
#include "register_all.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/drawn_groups_screen.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/screens/rrscores.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/screens/score_screen.h"
#include "schedule/grid_view.h"
#include "schedule/schedule_settings.h"
#include "schedule/screens/tsgrid.h"
#include "platform/ui/failures.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/grid.h"
#include "players/pairs_rules.h"
#include "shell/screens/create_tables.h"
#include "shell/screens/masterpath.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/screens/tie_keys.h"
#include "teams/tie_order.h"
#include "teams/tie_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include <map>
#include <set>

namespace {

class stored_screens : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_tournament_tables();
        register_all_screens();
        // Event 02 plays groups, then an elimination drawn from the groups' advancers.
        add_event(2, "OPEN SINGLES", 0, 0, 0, 0, 2);
        {
            auto events = open_events();
            events_rs.seek("=", 2);
            events_rs.edit();
            events_rs.set("pmg", 5);
            events_rs.set("emg", 5);
            events_rs.set("tyg", 11);
            events_rs.update();
        }
        add_ten_entrants("02");
    }

    static void draw_groups()
    {
        const draw_plan plan = plan_draw(2, 4);
        write_draw(2, 4, draw_kind::snake, plan.list,
                   place_groups(draw_kind::snake, plan.entrants, 4, plan.counts.full, plan.counts.short_groups));
    }

    // Every group of event 02 has its two advancers: the first two players of its places.
    static void finish_groups()
    {
        std::map<int, int> advanced;
        auto groups = open_rrgroups();
        for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
            const rrgroups_row r = read_rrgroups_row(rrgroups_rs);
            if (r.eventnum != 2 || r.player == bye_player || r.recordid == rrgroups_header_key(2)) continue;
            if (advanced[r.groupnum] == 2) continue;
            rrgroups_rs.edit();
            rrgroups_rs.set("advanceposition", ++advanced[r.groupnum]);
            rrgroups_rs.update();
        }
    }

    // Event 04 plays teams: one group of Bravo, a bye, Alpha and Charlie. Alpha's members are
    // players 131 to 133, Bravo's 134 to 136, Charlie's 137 and 138.
    struct team_event {
        long alpha, bravo, charlie;
    };
    static team_event add_team_event()
    {
        add_event(4, "TEAM EVENT", 0, 0, 1);
        tie_table_helpers::set_event_games(4, 5, 11);
        const char* members[] = {"ALPHA1", "ALPHA2", "ALPHA3", "BRAVO1", "BRAVO2", "BRAVO3", "CHARLIE1", "CHARLIE2"};
        for (int i = 0; i < 8; ++i) add_entrant(131 + i, members[i], "Pat", 1500, "04");
        const team_event t{team_table_helpers::add_team(4, "Alpha", 4500, {131, 132, 133, 0, 0}),
                           team_table_helpers::add_team(4, "Bravo", 4400, {134, 135, 136, 0, 0}),
                           team_table_helpers::add_team(4, "Charlie", 3000, {137, 138, 0, 0, 0})};
        tie_table_helpers::add_place(4, 0, 0, 0);
        tie_table_helpers::add_place(4, 1, 0, t.bravo);
        tie_table_helpers::add_place(4, 1, 1, 0);
        tie_table_helpers::add_place(4, 1, 2, t.alpha);
        tie_table_helpers::add_place(4, 1, 3, t.charlie);
        return t;
    }

    static long score_rows()
    {
        auto scores = open_scores();
        return scores_rs.record_count();
    }

    // Single Elimination Draws on event 02, its draw made from the groups' seedings.
    sescores& open_round()
    {
        finish_groups();
        auto* s = dynamic_cast<sescores*>(ui::load_registered_screen("sescores"));
        EXPECT_NE(s, nullptr);
        s->show_modeless();
        expect_message("Are you sure you want to import round robins for Event #02 - OPEN SINGLES.\n"
                       "This will initialize this event.",
                       ui::answer::yes);
        double_click_row(s->eventl, 0);
        EXPECT_TRUE(draw_file_exists(2));
        return *s;
    }

    static void type_games(sescores& s, int row)
    {
        for (int c = col_game1; c < col_game1 + 3; ++c) {
            s.MSFlexGrid1->set_current_cell(row, c);
            ui::send_keys(s.MSFlexGrid1, "5");
        }
    }

    rrgroups& open_groups()
    {
        rrgroups& g = ui::show_screen<rrgroups>();
        int row = -1;
        for (int i = 0; i < g.eventl->count(); ++i)
            if (event_item_number(g.eventl->item_text(i)) == 2) row = i;
        double_click_row(g.eventl, row);
        return g;
    }

    Create_tables& create_tables()
    {
        Create_tables& c = ui::show_screen<Create_tables>();
        return c;
    }

    static constexpr const char* round_question = "The scores typed for round 1 are not saved. Save them now?";
    static constexpr const char* new_draw_note = "The new draw replaces every group of event 02.";
    // What the elimination drawn from the groups is told of a new draw of them.
    static constexpr const char* elimination_note =
        "The new draw of the groups of event 02 deletes the elimination draw made from them, and the results "
        "stored on it.";
};

// The round screen open across a new draw of the groups is asked first, then shows what is
// stored: its draw is gone, so nothing is stored for it, and the new groups take a swap.
TEST_F(stored_screens, a_round_open_across_a_new_group_draw_stores_nothing_for_the_deleted_draw)
{
    draw_groups();
    sescores& round = open_round();
    QPointer<sescores> alive(&round);
    const std::vector<long> old_draw = round.draw();
    type_games(round, 1);

    rrgroups& g = open_groups();
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    // Cancel on the round's question: no draw, the typing stays.
    const auto groups_before = group_rows();
    expect_message(std::string(elimination_note) + "\n\n" + round_question, ui::answer::cancel);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    EXPECT_EQ(group_rows(), groups_before);
    EXPECT_TRUE(draw_file_exists(2));
    EXPECT_TRUE(round.has_unsaved_scores());

    // No drops the typing; Yes to the draw deletes the elimination draw made from the groups.
    expect_message(std::string(elimination_note) + "\n\n" + round_question, ui::answer::no);
    expect_message_containing("A new draw deletes it. Make the new draw?", ui::answer::yes);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_NE(group_rows(), groups_before);
    EXPECT_FALSE(draw_file_exists(2));
    // The round screen no longer shows the draw that is gone: it lists the events again.
    ASSERT_TRUE(alive);
    EXPECT_TRUE(round.eventl->isVisible());
    EXPECT_FALSE(round.has_unsaved_scores());
    EXPECT_FALSE(round.update_scores());
    EXPECT_EQ(score_rows(), 0);

    // The new groups take a swap: no stored result locks them.
    rrgroups* groups = ui::find_screen<rrgroups>();
    ASSERT_TRUE(groups);
    ui::activate(groups);
    const auto drawn = group_rows();
    groups->MSFlexGrid1->set_current_cell(1, 0);
    ui::send_keys(groups->MSFlexGrid1, "s");
    groups->MSFlexGrid1->set_current_cell(1, 1);
    expect_message_containing("Swap Player", ui::answer::yes);
    expect_message("Players Swapped.");
    ui::send_keys(groups->MSFlexGrid1, "x");
    EXPECT_NE(group_rows(), drawn);
    (void)old_draw;
}

// A round whose draw file is replaced behind it (another program, a copy put back) is not
// saved over: Update Scores names the draw and stores nothing.
TEST_F(stored_screens, a_round_whose_draw_file_changed_is_not_saved)
{
    draw_groups();
    sescores& round = open_round();
    std::vector<long> other = round.draw();
    std::swap(other[0], other[1]);
    write_draw_file(2, other, bye_form::six_digits);
    type_games(round, 1);
    expect_message("The draw of event 02 has changed since this screen read it, so nothing is saved: what is "
                   "stored stays as it is.\n\nShow it again to work on what is stored now.");
    QTest::mouseClick(round.updatescores, Qt::LeftButton);
    EXPECT_EQ(score_rows(), 0);

    delete_draw_file(2);
    expect_message_containing("The draw of event 02 has changed since this screen read it");
    QTest::mouseClick(round.updatescores, Qt::LeftButton);
    EXPECT_EQ(score_rows(), 0);
}

// Create Tables > Players with a player's record typed on Player Entry asks its own question,
// then about the typing: Cancel keeps the typing and the table; Yes saves it and No drops
// it, and the table is made. What a Yes saves goes with the table: the question says so and
// has No as its default.
TEST_F(stored_screens, create_tables_asks_about_the_typing_on_player_entry)
{
    const std::string question = "Create Tables makes the Players table again: every row of it is erased.\n\n"
                                 "The player information of First Last101 has changes that are not saved.\n\n"
                                 "Save them first? What is saved now is erased by Create Tables.";
    for (ui::answer reply : {ui::answer::cancel, ui::answer::yes, ui::answer::no}) {
        SCOPED_TRACE(static_cast<int>(reply));
        master& m = ui::show_screen<master>();
        QPointer<master> alive(&m);
        QTest::mouseClick(m.name2, Qt::LeftButton);
        QTest::keyClicks(m.name2, "Last101");
        ASSERT_TRUE(ui::is_shown(m.List1));
        QTest::keyClick(m.List1, Qt::Key_Return);
        ASSERT_EQ(current_playernum, 101);
        QTest::mouseClick(m.city, Qt::LeftButton);
        QTest::keyClick(m.city, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(m.city, "Ibadan");

        Create_tables& c = create_tables();
        // The question of Create Tables itself first, then the typing.
        expect_message_containing("The Players table holds", ui::answer::yes);
        expect_message(question, reply);
        if (reply == ui::answer::yes) expect_message("Player Information Saved.");
        if (reply != ui::answer::cancel) expect_message("Table created");
        QTest::mouseClick(c.control<QWidget>("Command3"), Qt::LeftButton);
        ui::do_events();
        {
            const auto& history = dialogs().history();
            const auto asked = std::find_if(history.rbegin(), history.rend(),
                                            [&](const auto& d) { return d.text == question; });
            ASSERT_NE(asked, history.rend());
            EXPECT_EQ(asked->default_button, 2);  // No
        }
        auto players = open_players();
        if (reply == ui::answer::cancel) {
            EXPECT_EQ(players_rs.record_count(), 10);
            ASSERT_TRUE(alive);
            EXPECT_EQ(m.city->text(), "Ibadan");
            // The typing is still asked about on the way out; the next round starts afresh.
            expect_message_containing("has changes that are not saved", ui::answer::no);
            m.close_screen();
            ui::do_events();
            continue;
        }
        EXPECT_EQ(players_rs.record_count(), 0);
        // Player Entry showed players that are gone: it closed.
        EXPECT_TRUE(!alive || alive->is_closing());
        ui::do_events();
        // The next round has its players again (their entries stayed).
        players.close();
        for (long n = 101; n <= 110; ++n) add_player(n, "Last" + std::to_string(n), "First", 1500);
    }
}

// Create Tables > Events erases no table Player Entry saves to: its question about the
// typing is its own, Yes by default.
TEST_F(stored_screens, create_tables_of_another_table_asks_about_the_typing_as_ever)
{
    master& m = ui::show_screen<master>();
    QTest::mouseClick(m.name2, Qt::LeftButton);
    QTest::keyClicks(m.name2, "Last101");
    ASSERT_TRUE(ui::is_shown(m.List1));
    QTest::keyClick(m.List1, Qt::Key_Return);
    QTest::mouseClick(m.city, Qt::LeftButton);
    QTest::keyClick(m.city, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(m.city, "Ibadan");
    Create_tables& c = create_tables();
    const std::string question = "Create Tables makes the Events table again: every row of it is erased.\n\n"
                                 "The player information of First Last101 has changes that are not saved.\n\n"
                                 "Save them first?";
    expect_message_containing("The Events table holds", ui::answer::yes);
    expect_message(question, ui::answer::cancel);
    QTest::mouseClick(c.control<QWidget>("Command1"), Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(dialogs().history().back().text, question);
    EXPECT_EQ(dialogs().history().back().default_button, 1);  // Yes
    EXPECT_EQ(m.city->text(), "Ibadan");
    expect_message_containing("has changes that are not saved", ui::answer::no);
    m.close_screen();
    ui::do_events();
}

// The groups screen open across Create Tables > RRGroupings shows no erased group.
TEST_F(stored_screens, the_groups_screen_shows_no_erased_groups_after_create_tables)
{
    draw_groups();
    rrgroups& g = open_groups();
    QPointer<rrgroups> alive(&g);
    ASSERT_GT(g.MSFlexGrid1->cols(), 0);
    expect_message_containing("The RRGroups table holds", ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(create_tables().control<QWidget>("Command8"), Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(group_rows().size(), 0u);
    // Its event has no draw now: the screen closed.
    EXPECT_TRUE(!alive || alive->is_closing());
}

// Every kind of screen the program registers, open on a drawn event, across one action that
// makes every table again: each is read again or closed, unless it shows nothing stored.
TEST_F(stored_screens, every_screen_kind_is_reached_by_a_change_to_what_it_shows)
{
    draw_groups();
    finish_groups();
    write_seedings_file(2, {1, 2, 3, 4, 5, 6, 7, 8});
    // The kinds that show nothing stored: the buttons of Create Tables,
    // of the imports and of the exports (their notes, the label choices, Player Numbers'
    // box), the date picker, the drawn forms, and the screens blank until they are given
    // what to show: the team tie screen (a tie of a team event), the bracket view (an event
    // from the round screen) and the schedule grids (a day drawn).
    const std::set<std::string> show_nothing = {
        "Create_tables", "CreateTourny", "imports",   "import_tarnwell", "teamsrrscores", "exports",
        "dbexp",         "dbexp2",       "lab",        "playnum", "Calendar",        "vform",         "matchcards",
        "prtsedraw",     "tsgrid",       "temptsgrid"};
    // What a kind says as it opens on this tournament.
    const std::map<std::string, std::string> says_on_opening = {
        {"masterpath", "c:\\quorvex\\utils.dat is missing, so the tournament settings shown are blank.\n\n"
                       "Update Tournament Data stores what the screen shows as this tournament's settings."},
    };
    current_eventnum = 2;
    rr_eventnum = 2;
    const std::vector<std::string> kinds = ui::registered_screens();
    ASSERT_GT(kinds.size(), 30u);
    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        if (const auto said = says_on_opening.find(kind); said != says_on_opening.end())
            expect_message(said->second);
        ui::screen* s = nullptr;
        if (ui::is_screen_opener_registered(kind)) {
            ui::open_screen(kind, 2);
            s = ui::find_screen(kind);
        } else {
            s = ui::load_registered_screen(kind);
        }
        if (!s || s->is_closing()) continue;  // it shows nothing for this event
        // A score screen shows a group (a team event's tie) once one is picked for it.
        if (auto* scores = dynamic_cast<score_screen*>(s); scores && kind == "rrscores")
            scores->show_group({2, 1, 4, 5});
        QPointer<ui::screen> alive(s);
        auto* view = dynamic_cast<ui::stored_view*>(s);
        const bool says_nothing = view && view->shown_parts().empty();
        EXPECT_EQ(says_nothing, show_nothing.count(kind) == 1) << "say what the screen shows";

        bool made = false;
        // What a new tournament replaces: every table, and the draw files.
        const ui::stored_change every{stored::everything(), {}};
        EXPECT_TRUE(ui::change_stored(every, [&] { return made = true; }));
        EXPECT_TRUE(made);
        // Closed, or read again (a screen that says what it shows, and shows a part of the
        // change, stays open only once it has shown what is stored), or showing nothing stored.
        const bool closed = !alive || alive->is_closing();
        EXPECT_TRUE(closed || says_nothing || (view && ui::parts_meet(view->shown_parts(), every.parts)))
            << "neither reached nor closed";
        if (alive && !alive->is_closing()) alive->close_screen();
        ui::do_events();
    }
}

}  // namespace

namespace {

// On the pair screen: player 121 picked in the first list and 122 in the second by a
// click on their lines, and Create Team pressed.
void pair_121_with_122(doubles& d)
{
    for (int list = 0; list < 2; ++list) {
        auto* l = d.player_lst[static_cast<std::size_t>(list)];
        for (int i = 0; i < l->count(); ++i)
            if (row_playernum(l->item_text(i)) == 121 + list) click_row(l, i);
    }
    QTest::mouseClick(d.Command1, Qt::LeftButton);
}

// The pair screen open across Create Tables > Doubles/Team index lists what the table now
// holds: no pair, and its members free again.
TEST_F(stored_screens, the_pair_screen_is_read_again_after_create_tables)
{
    add_event(3, "MEN'S DOUBLES", 0, 1);
    add_entrant(121, "Able", "Ann", 900, "03");
    add_entrant(122, "Baker", "Bob", 800, "03");
    open_pair_screen(3);
    doubles* d = ui::find_screen<doubles>();
    ASSERT_TRUE(d);
    const auto free_before = d->player_lst[0]->items();
    pair_121_with_122(*d);
    ASSERT_EQ(d->List1->count(), 1);

    expect_message_containing("The teams table holds", ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(create_tables().control<QWidget>("Command2"), Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(ui::find_screen<doubles>(), d);
    EXPECT_EQ(d->List1->count(), 0);
    EXPECT_EQ(d->player_lst[0]->items(), free_before);
}

}  // namespace

namespace {

// Replaces what a box holds by `text`, as the user types it.
void type_over(QWidget* box, const std::string& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, ui::qstr(text));
}

// Player Entry on the player whose last name is `last` (number `number`), looked up by keys.
master& player_entry_on(const std::string& last, long number)
{
    master& m = ui::show_screen<master>();
    QTest::mouseClick(m.name2, Qt::LeftButton);
    QTest::keyClicks(m.name2, ui::qstr(last));
    EXPECT_TRUE(ui::is_shown(m.List1));
    QTest::keyClick(m.List1, Qt::Key_Return);
    EXPECT_EQ(current_playernum, number);
    return m;
}

// Player Entry on player 101, with `paid` typed as his payment.
master& player_entry_typing(const std::string& paid)
{
    master& m = player_entry_on("Last101", 101);
    type_over(m.totalpd, paid);
    return m;
}

std::string stored_payment(const std::string& directory, long playernum)
{
    const std::string kept = tournament_path;
    tournament_path = directory;
    std::string paid = "(none)";
    {
        auto tourny = open_tourny();
        tourny_rs.set_index("PrimaryKey");
        tourny_rs.seek("=", playernum);
        if (!tourny_rs.no_match()) paid = tourny_rs.get("totalpaid").as_text();
    }
    tournament_path = kept;
    return paid;
}

constexpr const char* entry_question = "The entry of First Last101 has changes that are not saved.\n\nSave the entry first?";

// Save Tournament Data Path with a payment typed on Player Entry: the typing is settled in
// the tournament it was typed for (Yes saves it there, said with the switch in one box; No
// drops it, Cancel keeps it and the tournament), and nothing of it reaches the other
// tournament.
TEST_F(stored_screens, a_path_save_settles_the_typing_where_it_was_read)
{
    // Another tournament, a copy of this one, in c:\other.
    const auto from = files::host_path("c:\\quorvex");
    const auto other = files::host_path("c:\\other");
    std::filesystem::create_directories(other);
    for (const char* f : {"events.mdb", "tourny.mdb", "players.mdb", "scores.mdb", "rrgroups.mdb", "teams.mdb",
                          "membshp.mdb"})
        if (std::filesystem::exists(from / f)) std::filesystem::copy_file(from / f, other / f);
    const std::string question = "Save Tournament Data Path switches the program to the tournament in c:\\other.\n\n" +
                                 std::string(entry_question);

    for (ui::answer reply : {ui::answer::cancel, ui::answer::no, ui::answer::yes}) {
        SCOPED_TRACE(static_cast<int>(reply));
        tournament_path = "c:\\quorvex\\";
        store_settings_record(empty_settings_record());
        master& m = player_entry_typing("50");
        QPointer<master> alive(&m);
        auto& setup = ui::show_screen<masterpath>();
        setup.control<ui::directory_box>("Dir2")->set_path("c:\\other");
        expect_message(question, reply);
        // What Yes saved is said with the switch, in one box.
        if (reply == ui::answer::yes) expect_message("Player Events Saved.\nTournament Data Path Saved");
        if (reply == ui::answer::no) expect_message("Tournament Data Path Saved");
        QTest::mouseClick(setup.control<QWidget>("save_tournament"), Qt::LeftButton);
        ui::do_events();
        EXPECT_NE(stored_payment("c:\\other\\", 101), "50");
        EXPECT_EQ(stored_payment("c:\\quorvex\\", 101), reply == ui::answer::yes ? "50" : "");
        if (reply == ui::answer::cancel) {
            EXPECT_EQ(tournament_path, "c:\\quorvex\\");
            ASSERT_TRUE(alive);
            EXPECT_EQ(m.totalpd->text(), "50");
        } else {
            EXPECT_EQ(tournament_path, "c:\\other\\");
            // Player Entry shows the other tournament's entry, or closed.
            EXPECT_TRUE(!alive || alive->is_closing() || alive->totalpd->text() != "50");
            // Its save stores nothing typed for the tournament it left.
            if (alive && !alive->is_closing()) {
                expect_message("Player Events Saved.");
                QTest::mouseClick(alive->Command3, Qt::LeftButton);
                EXPECT_NE(stored_payment("c:\\other\\", 101), "50");
            }
        }
        for (ui::screen* s : ui::open_screens()) s->close_settled();
        ui::do_events();
    }
}

// No to "Save first?" and No to the action's own question: nothing changed, and the typing
// stays, both on Player Entry across Create Tables and on the elimination round across a new
// draw of its groups.
TEST_F(stored_screens, no_to_save_first_and_no_to_the_action_keep_the_typing)
{
    {
        // Create Tables asks its own question first: its No asks Player Entry nothing.
        master& m = player_entry_typing("50");
        expect_message_containing("The tourny table holds", ui::answer::no);
        QTest::mouseClick(create_tables().control<QWidget>("Command5"), Qt::LeftButton);
        ui::do_events();
        EXPECT_EQ(m.totalpd->text(), "50");
        EXPECT_TRUE(m.has_unsaved_entry_work());
        expect_message(entry_question, ui::answer::no);
        m.close_screen();
        ui::do_events();
    }
    draw_groups();
    sescores& round = open_round();
    type_games(round, 1);
    rrgroups& g = open_groups();
    QTest::mouseClick(g.Command1, Qt::LeftButton);
    auto* draws = ui::find_screen<rrdraws>();
    ASSERT_TRUE(draws);
    const auto groups_before = group_rows();
    expect_message(std::string(elimination_note) + "\n\n" + round_question, ui::answer::no);
    expect_message_containing("A new draw deletes it. Make the new draw?", ui::answer::no);
    QTest::mouseClick(draws->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(group_rows(), groups_before);
    EXPECT_TRUE(draw_file_exists(2));
    EXPECT_TRUE(round.has_unsaved_scores());
}

// A pair made on the open pair screen after Change Player on Player Entry takes the member's
// name and rating as stored at the save, and the event's rating limit is checked against it.
TEST_F(stored_screens, a_pair_made_after_change_player_takes_the_stored_name_and_rating)
{
    add_event(3, "MEN'S DOUBLES", 0, 1);
    add_entrant(121, "Irwin", "Ian", 1100, "03");
    add_entrant(122, "Jones", "Jack", 1500, "03");
    open_pair_screen(3);
    doubles* d = ui::find_screen<doubles>();
    ASSERT_TRUE(d);

    master& m = player_entry_on("Irwin", 121);
    ASSERT_EQ(current_playernum, 121);
    type_over(m.name2, "Irvine");
    type_over(m.rating, "2600");
    expect_message_containing("Player Information Saved");
    QTest::mouseClick(m.chg, Qt::LeftButton);
    ui::do_events();

    ui::activate(d);
    pair_121_with_122(*d);
    ASSERT_EQ(d->List1->count(), 1);
    auto teams = open_teams();
    ASSERT_EQ(teams_rs.record_count(), 1);
    EXPECT_EQ(teams_rs.get("teamrating").as_int(), 4100);
    EXPECT_NE(teams_rs.get("teamname").as_text().find("Irvine"), std::string::npos) << teams_rs.get("teamname").as_text();
}

// Player Entry read again after an import tells the director nothing he was told on loading
// the player (his rating 0), and shows what is stored.
TEST_F(stored_screens, player_entry_read_again_tells_nothing_it_told_on_loading)
{
    add_entrant(121, "Unrated", "Ulla", 0, "01");
    expect_message("Invalid rating... Please correct");
    master& m = player_entry_on("Unrated", 121);
    ASSERT_EQ(current_playernum, 121);

    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt",
                       "Member ID\tLast Name\tFirst Name\tRating\r\n123\tSmith\tJohn\t1500\r\n");
    auto& im = ui::show_screen<imports>();
    expect_input("c:\\temp\\ratings.txt", "Please enter drive, directory and name of import file.");
    expect_message(" 1 players have been imported to master list sucessfully.");
    im.Command4->click();
    ui::do_events();
    EXPECT_EQ(current_playernum, 121);
    EXPECT_EQ(m.name2->text(), "Unrated");
    EXPECT_EQ(m.rating->text(), "0");
}

// A screen that shows every stored part and notes each write it is shown, for the writes of
// the actions.
class write_probe : public ui::screen, public ui::stored_view {
public:
    write_probe() : ui::screen("write_probe") { set_caption("Probe"); }
    ui::stored_parts shown_parts() const override { return stored::everything(); }
    bool show_as_stored(const ui::stored_change& c, bool) override
    {
        seen.insert(seen.end(), c.parts.begin(), c.parts.end());
        return true;
    }
    bool saw(const ui::stored_part& p) const
    {
        return std::any_of(seen.begin(), seen.end(), [&](const ui::stored_part& q) { return q.meets(p); });
    }
    ui::stored_parts seen;
};

// Writes through the store, as another screen's action would, declaring nothing.
void edit_row(store::table& rs, const char* index, const store::value& key, const char* field,
              const store::value& v)
{
    rs.set_index(index);
    rs.seek("=", key);
    ASSERT_FALSE(rs.no_match());
    rs.edit();
    rs.set(field, v);
    rs.update();
}

// What a screen shows: the texts of its boxes, labels, lists, grids, buttons and drawings,
// by control.
std::vector<std::string> shown_texts(const ui::screen& s)
{
    std::vector<std::string> out;
    for (const QWidget* w : s.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&s)) continue;
        const std::string name = ui::str(w->objectName()) + ": ";
        if (const auto* b = qobject_cast<const QLineEdit*>(w)) out.push_back(name + ui::str(b->text()));
        else if (const auto* l = qobject_cast<const QLabel*>(w)) out.push_back(name + ui::str(l->text()));
        else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) out.push_back(name + ui::str(list->item(i)->text()));
        } else if (const auto* g = qobject_cast<const ui::grid*>(w)) {
            const ui::sheet& sh = g->sheet();
            for (int r = 0; r < sh.rows(); ++r)
                for (int c = 0; c < sh.cols(); ++c) out.push_back(name + sh.cell(r, c));
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < box->count(); ++i) out.push_back(name + ui::str(box->itemText(i)));
            out.push_back(name + "shown " + ui::str(box->currentText()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            out.push_back(name + ui::str(button->text()) + (button->isChecked() ? " (checked)" : ""));
        } else if (const auto* drawing = qobject_cast<const print::view*>(w)) {
            for (const std::string& line : drawing->drawing().all_lines()) out.push_back(name + line);
        }
    }
    return out;
}

// Every write reaches the open screens that show it, whatever its road, and a screen shows
// only what it read: under every kind of screen the program registers, open on a tournament
// that holds every kind of stored part, a write of each kind of part (a row of each table,
// each file kept beside them), written with no change declared as another window's action
// would, leaves the screen open and showing exactly what a fresh opening of it shows.
TEST_F(stored_screens, a_write_of_every_part_kind_under_every_screen_kind_shows_as_stored)
{
    store_tournament_days({2026, 12, 17}, {2026, 12, 19}, "SPRING OPEN");
    add_event(3, "MEN'S DOUBLES", 0, 1);
    add_entrant(121, "Able", "Ann", 900, "03");
    add_entrant(122, "Baker", "Bob", 800, "03");
    ASSERT_EQ(store_pair_or_team({3, creation_mode::doubles, {121, 122, 0, 0, 0}, "Able/Baker", 1700}).outcome,
              store_outcome::stored);
    const team_event teams = add_team_event();
    const long alpha = teams.alpha, charlie = teams.charlie;
    draw_groups();
    finish_groups();
    write_seedings_file(2, {101, 102, 103, 104, 105, 106, 107, 108});
    write_new_draw(2, {101, 108, 105, 104, 103, 106, 107, 102}, bye_form::six_digits, true);
    schedule_settings timsch = default_schedule_settings({"9", "0", "Am"});
    timsch[setting::start_month] = "Dec";
    timsch[setting::start_day] = "17";
    timsch[setting::start_year] = "2026";
    timsch[setting::end_month] = "Dec";
    timsch[setting::end_day] = "19";
    timsch[setting::end_year] = "2026";
    timsch[setting::carpet_tables] = "4";
    write_timsch_file(timsch);
    const auto schedule_row = [](int slot, int table, long match) {
        timesch_row r;
        r.recordid = timesch_key(timesch_kind::group, slot, table, 0, 2, match);
        r.timeslot = slot;
        r.time = slot_time(9 * 60, slot);
        r.table = table;
        r.event = 2;
        r.match = match;
        r.player1 = -1;
        r.player2 = -1;
        return r;
    };
    replace_timesch_file(timesch_file, {schedule_row(1, 1, 1), schedule_row(1, 2, 2)});

    current_eventnum = 2;
    rr_eventnum = 2;
    int round = 0;
    const auto next = [&round] { return std::to_string(++round); };
    const std::vector<std::pair<ui::stored_part, std::function<void()>>> writes = {
        {stored::players(101), [&] {
             auto players = open_players();
             edit_row(players_rs, "PrimaryKey", 101, "city", "Town" + next());
         }},
        {stored::players(121), [&] {
             auto players = open_players();
             edit_row(players_rs, "PrimaryKey", 121, "fname", "Ann" + next());
         }},
        {stored::entries(101), [&] {
             auto tourny = open_tourny();
             edit_row(tourny_rs, "PrimaryKey", 101, "notes", "Note" + next());
         }},
        {stored::events(2), [&] {
             auto events = open_events();
             edit_row(events_rs, "PrimaryKey", 2, "EventName", "OPEN SINGLES " + next());
         }},
        {stored::events(3), [&] {
             auto events = open_events();
             edit_row(events_rs, "PrimaryKey", 3, "EventName", "MEN'S DOUBLES " + next());
         }},
        {stored::groups(2, 1), [&] {
             auto groups = open_rrgroups();
             for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
                 const rrgroups_row r = read_rrgroups_row(rrgroups_rs);
                 if (r.eventnum != 2 || r.groupnum != 1 || r.player == bye_player) continue;
                 rrgroups_rs.edit();
                 rrgroups_rs.set("rating", r.rating + 1);
                 rrgroups_rs.update();
                 break;
             }
         }},
        {stored::results(2, 1), [&] {
             auto scores = open_scores();
             scores_rs.add_new();
             scores_rs.set("recordid", "probe" + next());
             scores_rs.set("eventnum", 2);
             scores_rs.set("groupnum", 1);
             scores_rs.set("typematch", "R");
             scores_rs.update();
         }},
        {stored::elimination_results(2), [&] {
             auto scores = open_scores();
             scores_rs.add_new();
             scores_rs.set("recordid", "probe" + next());
             scores_rs.set("eventnum", 2);
             scores_rs.set("typematch", "S");
             scores_rs.update();
         }},
        {stored::elimination_draw(2), [&] {
             const bool swapped = ++round % 2 == 1;
             write_new_draw(2,
                            swapped ? std::vector<long>{108, 101, 105, 104, 103, 106, 107, 102}
                                    : std::vector<long>{101, 108, 105, 104, 103, 106, 107, 102},
                            bye_form::six_digits, true);
         }},
        {stored::players(131), [&] {
             auto players = open_players();
             edit_row(players_rs, "PrimaryKey", 131, "lname", "ALPHAONE" + next());
         }},
        {stored::pairs(4), [&] {
             auto teams = open_teams();
             edit_row(teams_rs, "PrimaryKey", alpha, "teamname", "Alpha " + next());
         }},
        {stored::groups(4, 1), [&] {
             auto groups = open_rrgroups();
             for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
                 const rrgroups_row r = read_rrgroups_row(rrgroups_rs);
                 if (r.eventnum != 4 || r.groupnum != 1 || r.player != charlie) continue;
                 rrgroups_rs.edit();
                 rrgroups_rs.set("rating", r.rating + 1);
                 rrgroups_rs.update();
                 break;
             }
         }},
        {stored::results(4, 1), [&] {
             // The singles of Alpha's first against Bravo's first, stored and taken away in turn.
             {
                 auto scores = open_scores();
                 scores_rs.set_index("PrimaryKey");
                 scores_rs.seek("=", team_table_helpers::rr_key(4, 1, 131, 134));
                 if (!scores_rs.no_match()) {
                     scores_rs.remove();
                     return;
                 }
             }
             team_table_helpers::add_singles(4, 1, 131, 134, "W", "L");
         }},
        {stored::pairs(3), [&] {
             auto teams = open_teams();
             teams_rs.move_first();
             teams_rs.edit();
             teams_rs.set("teamrating", 1700 + ++round);
             teams_rs.update();
         }},
        {stored::memberships(), [&] {
             auto member = open_membership_types();
             edit_row(member_rs, "PrimaryKey", "01", "Description", "Adult " + next());
         }},
        {stored::settings(), [&] {
             // As Tournament Setup saves: the file, then the settings in memory.
             settings_record r = tournament_settings;
             r.tournament_name = "SPRING OPEN " + next();
             r.end_date = r.end_date == text::serial_of({2026, 12, 19}) ? text::serial_of({2026, 12, 18})
                                                                       : text::serial_of({2026, 12, 19});
             r.registration_fee = static_cast<float>(round);
             store_settings_record(r);
             tournament_settings = r;
         }},
        {stored::seedings(2), [&] {
             const bool swapped = ++round % 2 == 1;
             write_seedings_file(2, swapped ? std::vector<long>{102, 101, 103, 104, 105, 106, 107, 108}
                                            : std::vector<long>{101, 102, 103, 104, 105, 106, 107, 108});
         }},
        {stored::schedule(), [&] {
             const bool moved = ++round % 2 == 1;
             replace_timesch_file(timesch_file, {schedule_row(moved ? 2 : 1, 1, 1), schedule_row(1, 2, 2)});
         }},
        {stored::schedule_settings(), [&] {
             timsch[setting::carpet_tables] = timsch[setting::carpet_tables] == "4" ? "5" : "4";
             write_timsch_file(timsch);
         }},
    };
    // Each kind opened as the desk opens it, and brought to show what it shows of the
    // tournament: the event's groups, round, bracket or schedule day, the pairs of event 03.
    auto open_kind = [&](const std::string& kind) -> ui::screen* {
        ui::screen* s = nullptr;
        if (ui::is_screen_opener_registered(kind)) {
            ui::open_screen(kind, kind == "doubles" ? 3 : kind == "teamsrrdraws" ? 4 : 2);
            s = ui::find_screen(kind);
        } else {
            s = ui::load_registered_screen(kind);
        }
        if (!s || s->is_closing()) return nullptr;
        if (auto* scores = dynamic_cast<score_screen*>(s); scores && kind == "rrscores") scores->show_group({2, 1, 4, 5});
        if (auto* ties = dynamic_cast<teamsrrscores*>(s)) {
            ties->show_group({4, 1, 5, 5});
            ties->select_tie(2, 1);
        }
        if (auto* groups = dynamic_cast<drawn_groups_screen*>(s)) {
            const int event = kind == "teamsrrgroups" ? 4 : 2;
            for (int i = 0; i < groups->eventl->count(); ++i)
                if (event_item_number(groups->eventl->item_text(i)) == event) double_click_row(groups->eventl, i);
        }
        if (auto* round = dynamic_cast<sescores*>(s)) {
            for (int i = 0; i < round->eventl->count(); ++i)
                if (event_item_number(round->eventl->item_text(i)) == 2) double_click_row(round->eventl, i);
        }
        if (auto* bracket = dynamic_cast<prtsedraw*>(s)) bracket->load_event(2, 8);
        if (auto* grid = dynamic_cast<tsgrid*>(s)) {
            const auto stored = read_timsch_file();
            if (stored) grid->draw(0, *stored);
        }
        return s;
    };
    std::set<std::string> followed_parts;
    for (const std::string& kind : ui::registered_screens()) {
        for (const auto& [part, write] : writes) {
            SCOPED_TRACE(kind + " " + part.table + " " + std::to_string(part.key.empty() ? 0 : part.key.back()));
            ui::screen* s = open_kind(kind);
            if (!s) break;
            QPointer<ui::screen> alive(s);
            {
                // Written by a handler of no screen shown here (another window's).
                const ui::handler_scope elsewhere;
                write();
            }
            ui::do_events();
            // None of the writes takes away what a screen shows: each screen stays open.
            if (!alive || alive->is_closing()) {
                ADD_FAILURE() << "closed by a write that left what it shows there";
                continue;
            }
            auto* view = dynamic_cast<ui::stored_view*>(alive.data());
            if (view && ui::parts_meet(ui::parts_shown(*view), {part})) followed_parts.insert(part.table);
            const std::vector<std::string> followed = shown_texts(*alive);
            alive->close_screen();
            ui::do_events();
            ui::screen* fresh = open_kind(kind);
            ASSERT_TRUE(fresh);
            EXPECT_EQ(followed, shown_texts(*fresh)) << "shows what was stored before the write";
            fresh->close_screen();
            ui::do_events();
        }
    }
    // Each kind of part is shown by some screen, so each write above was followed.
    for (const auto& [part, write] : writes) EXPECT_EQ(followed_parts.count(part.table), 1u) << part.table;
}

// Each action that writes stored data, done through its screen's controls, reaches an open
// screen that shows what it writes, with the part it wrote, though none of them names it.
TEST_F(stored_screens, every_action_that_writes_reaches_a_screen_showing_it)
{
    add_event(3, "MEN'S DOUBLES", 0, 1);
    add_entrant(121, "Able", "Ann", 900, "03");
    add_entrant(122, "Baker", "Bob", 800, "03");
    draw_groups();
    struct action {
        const char* name;
        ui::stored_part wrote;
        std::function<void()> act;
    };
    const std::vector<action> actions = {
        {"Save Event Information", stored::entries(101),
         [this] {
             master& m = player_entry_typing("7");
             expect_message("Player Events Saved.");
             QTest::mouseClick(m.Command3, Qt::LeftButton);
         }},
        {"Change Player", stored::players(101),
         [this] {
             master& m = player_entry_on("Last101", 101);
             type_over(m.city, "Ibadan");
             expect_message_containing("Player Information Saved");
             QTest::mouseClick(m.chg, Qt::LeftButton);
         }},
        {"Create Team", stored::pairs(3),
         [] {
             open_pair_screen(3);
             doubles* d = ui::find_screen<doubles>();
             pair_121_with_122(*d);
         }},
        {"Import (TAB list)", stored::players(),
         [this] {
             files::make_directory("c:\\temp");
             files::write_bytes("c:\\temp\\ratings.txt",
                                "Member ID\tLast Name\tFirst Name\tRating\r\n123\tSmith\tJohn\t1500\r\n");
             auto& im = ui::show_screen<imports>();
             expect_input("c:\\temp\\ratings.txt", "Please enter drive, directory and name of import file.");
             expect_message(" 1 players have been imported to master list sucessfully.");
             im.Command4->click();
         }},
        {"Swap on the groups screen", stored::groups(2),
         [this] {
             rrgroups& g = open_groups();
             g.MSFlexGrid1->set_current_cell(1, 0);
             ui::send_keys(g.MSFlexGrid1, "s");
             g.MSFlexGrid1->set_current_cell(1, 1);
             expect_message_containing("Swap Player", ui::answer::yes);
             expect_message("Players Swapped.");
             ui::send_keys(g.MSFlexGrid1, "x");
         }},
        {"Update Scores on an elimination round", stored::elimination_results(2),
         [this] {
             sescores& round = open_round();
             type_games(round, 1);
             expect_message("All scores updated.");
             QTest::mouseClick(round.updatescores, Qt::LeftButton);
         }},
        {"Add on the event screen", stored::events(),
         [] {
             // The event screen adds only on a day of the tournament.
             store_tournament_days({2025, 3, 7}, {2025, 3, 9});
             auto& e = ui::show_screen<eventscr2>();
             ui::activate(&e);
             type_over(e.name2, "MIXED DOUBLES");
             QTest::mouseClick(e.addbut, Qt::LeftButton);
         }},
        {"Update Tournament Data", stored::settings(),
         [this] {
             store_tournament_days({2025, 3, 7}, {2025, 3, 9});
             auto& setup = ui::show_screen<masterpath>();
             ui::activate(&setup);
             type_over(setup.control<ui::combo_box>(ui::indexed("Combo1", 1))->lineEdit(), "12");
             expect_message("Tournament data saved.");
             QTest::mouseClick(setup.control<QWidget>("Command1"), Qt::LeftButton);
         }},
        {"Create Tables > Tourny", stored::entries(),
         [this] {
             expect_message_containing("The tourny table holds", ui::answer::yes);
             expect_message("Table created");
             QTest::mouseClick(create_tables().control<QWidget>("Command5"), Qt::LeftButton);
         }},
    };
    for (const action& a : actions) {
        SCOPED_TRACE(a.name);
        auto* probe = new write_probe;
        probe->show_modeless();
        QPointer<write_probe> alive(probe);
        a.act();
        ui::do_events();
        ASSERT_TRUE(alive);
        std::string seen;
        for (const ui::stored_part& p : probe->seen) seen += p.table + " ";
        EXPECT_TRUE(probe->saw(a.wrote)) << "the probe was not told of the write; it saw " << seen;
        for (ui::screen* s : ui::open_screens()) s->close_settled();
        ui::do_events();
    }
}

// Player Entry holding a typed payment is not read again under a write elsewhere to its
// player: its caption says what changed under the typing, which stays; a write to another
// player leaves the caption as it was.
TEST_F(stored_screens, player_entry_holding_typing_says_a_write_to_its_player_in_its_caption)
{
    master& m = player_entry_typing("50");
    const std::string caption = m.caption();
    const auto city_of = [](long playernum) {
        return [playernum] {
            auto players = open_players();
            edit_row(players_rs, "PrimaryKey", playernum, "city", "Ibadan");
        };
    };
    const struct {
        const char* what;
        std::function<void()> write;
        bool reaches;
    } cases[] = {
        {"another player's entry removed",
         [] {
             auto tourny = open_tourny();
             tourny_rs.set_index("PrimaryKey");
             tourny_rs.seek("=", 110);
             ASSERT_FALSE(tourny_rs.no_match());
             tourny_rs.remove();
         },
         false},
        {"another player's record", city_of(102), false},
        {"its own player's record", city_of(101), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Written by a handler of another window.
            const ui::handler_scope elsewhere;
            c.write();
        }
        ui::do_events();
        ASSERT_EQ(ui::find_screen<master>(), &m);
        EXPECT_EQ(m.caption(), c.reaches ? caption + " - changed elsewhere since it was read" : caption);
        EXPECT_EQ(m.totalpd->text(), "50");
        EXPECT_TRUE(m.has_unsaved_entry_work());
    }
}

// A write elsewhere to nothing Player Entry's save writes over (another player's entry
// removed) leaves the save of its typing free.
TEST_F(stored_screens, another_entry_removed_elsewhere_leaves_player_entrys_save_free)
{
    master& m = player_entry_typing("50");
    {
        const ui::handler_scope elsewhere;
        auto tourny = open_tourny();
        tourny_rs.set_index("PrimaryKey");
        tourny_rs.seek("=", 110);
        ASSERT_FALSE(tourny_rs.no_match());
        tourny_rs.remove();
    }
    ui::do_events();
    expect_message("Player Events Saved.");
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    EXPECT_EQ(stored_payment("c:\\quorvex\\", 101), "50");
}

// After its own save every score screen shows what is stored, by one rule: a player renamed
// by another window while the screen holds typed scores marks its caption and keeps his old
// name on it; Update Scores saves the typing, and then the caption is unmarked and every box
// and cell names him as stored, as a fresh opening of the screen on the same scores shows
// them (on the tie screen, the Player A box as well as the singles).
TEST_F(stored_screens, every_score_screen_after_its_own_save_shows_what_is_stored_unmarked)
{
    draw_groups();
    finish_groups();
    add_team_event();
    const auto place_player = [](int event, int group, int position) {
        for (const rrgroups_row& r : group_rows())
            if (r.eventnum == event && r.groupnum == group && r.position == position &&
                r.recordid != rrgroups_header_key(event))
                return r.player;
        return 0L;
    };
    const auto win = [](ui::grid* g, int row, int first_game) {
        for (int c = first_game; c < first_game + 3; ++c) {
            click_cell(g, row, c);
            ui::send_keys(g, "5");
        }
    };
    struct score_kind {
        const char* name;
        const char* caption;
        // Opened on its scores as the desk opens it.
        std::function<ui::screen*()> open;
        // Types a match won; the player it names who is renamed.
        std::function<long(ui::screen&)> type;
        std::function<QWidget*(ui::screen&)> update_scores;
    };
    const std::vector<score_kind> kinds = {
        {"group scores", "Scores (Round Robin)",
         [] {
             open_group_scores({2, 1, 4, 5});
             return ui::find_screen<rrscores>();
         },
         [&](ui::screen& s) {
             win(dynamic_cast<rrscores&>(s).MSFlexGrid1, 1, entry_game_col);  // A against B
             return place_player(2, 1, 0);
         },
         [](ui::screen& s) { return dynamic_cast<rrscores&>(s).Command1; }},
        {"tie scores", "Team Scores (Round Robin)",
         [] {
             open_tie_scores({4, 1, 5, 5});
             auto* s = ui::find_screen<teamsrrscores>();
             // Alpha (the cross table's second team) against Bravo, Alpha on A-B-C.
             QTest::mouseDClick(s->MSFlexGrid2->viewport(), Qt::LeftButton, {}, s->MSFlexGrid2->cell_rect(2, 1).center());
             return s;
         },
         [&](ui::screen& screen) {
             auto& s = dynamic_cast<teamsrrscores&>(screen);
             for (int i = 0; i < 6; ++i) pick_from_list(s.Combo1[i], i % 3);
             QTest::mouseClick(s.Command4[0], Qt::LeftButton);
             QTest::mouseClick(s.Command4[1], Qt::LeftButton);
             win(s.MSFlexGrid1, 1, entry_game_col);  // A against X
             EXPECT_EQ(tie_item_number(s.Combo1[0]->text()), 131);
             return 131L;
         },
         [](ui::screen& s) { return dynamic_cast<teamsrrscores&>(s).Command1; }},
        {"elimination round", "Single Elimination Draws",
         [this] {
             auto* s = dynamic_cast<sescores*>(ui::load_registered_screen("sescores"));
             s->show_modeless();
             if (!draw_file_exists(2))
                 expect_message("Are you sure you want to import round robins for Event #02 - OPEN SINGLES.\n"
                                "This will initialize this event.",
                                ui::answer::yes);
             for (int i = 0; i < s->eventl->count(); ++i)
                 if (event_item_number(s->eventl->item_text(i)) == 2) double_click_row(s->eventl, i);
             return s;
         },
         [&](ui::screen& screen) {
             auto& s = dynamic_cast<sescores&>(screen);
             win(s.MSFlexGrid1, 1, col_game1);
             return place_number(s.MSFlexGrid1->text_matrix(1, col_player1), 1);
         },
         [](ui::screen& s) { return dynamic_cast<sescores&>(s).updatescores; }},
    };
    int round = 0;
    for (const score_kind& k : kinds) {
        SCOPED_TRACE(k.name);
        QPointer<ui::screen> s = k.open();
        ASSERT_TRUE(s);
        const long renamed = k.type(*s);
        ASSERT_GT(renamed, 0);
        const std::string new_name = "RENAMED" + std::to_string(++round);
        {
            // Written by a handler of another window.
            const ui::handler_scope elsewhere;
            auto players = open_players();
            edit_row(players_rs, "PrimaryKey", renamed, "lname", new_name);
        }
        ui::do_events();
        ASSERT_TRUE(s && !s->is_closing());
        ASSERT_EQ(s->caption(), std::string(k.caption) + " - changed elsewhere since it was read");
        const auto names_him = [&](const ui::screen& on) {
            const std::vector<std::string> texts = shown_texts(on);
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(new_name) != std::string::npos; });
        };
        ASSERT_FALSE(names_him(*s)) << "the typing held is drawn again";

        expect_message("All scores updated.");
        QTest::mouseClick(k.update_scores(*s), Qt::LeftButton);
        ui::do_events();
        ASSERT_TRUE(s && !s->is_closing());
        EXPECT_EQ(s->caption(), k.caption);
        EXPECT_TRUE(names_him(*s));
        if (auto* ties = dynamic_cast<teamsrrscores*>(s.data())) {
            EXPECT_EQ(ties->Combo1[0]->text(), new_name + ", Pat - 000131");
            EXPECT_EQ(ties->MSFlexGrid1->text_matrix(1, 1), new_name + ", Pat - 000131");
        }
        const std::vector<std::string> saved = shown_texts(*s);
        s->close_screen();
        ui::do_events();
        QPointer<ui::screen> fresh = k.open();
        ASSERT_TRUE(fresh);
        EXPECT_EQ(saved, shown_texts(*fresh));
        fresh->close_screen();
        ui::do_events();
    }
}

}  // namespace
