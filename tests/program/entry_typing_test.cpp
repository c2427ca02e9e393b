// Player Entry keeps what the director typed or picked through writes made elsewhere: a
// walk-in's names typed on the blank screen, a line picked in the events listing, and the
// look-up list, which shows the master list as it is stored now.
#include "data/event_row.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "events/screens/eventscr2.h"
#include "exchange/screens/imports.h"
#include "platform/files/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/openers.h"
#include "platform/ui/stored_change.h"
#include "players/lookup.h"
#include "players/screens/master.h"
#include "register_all.h"
#include "shell/screens/masterpath.h"
#include "support/qt/mouse.h"
#include "events/screens/events_fixture.h"
#include "roundrobin/rr_fixture.h"

#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

class entry_typing : public events_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        events_test::SetUp();
        make_events_table();
        make_tourny_table();
        make_scores_table();
        make_membership_table();
        register_all_screens();
        tournament_settings.registration_fee = 10;
        store_settings_record(tournament_settings);

        event_row open = sample_event(1, "OPEN SINGLES");
        open.price = store::currency::from_text("25");
        std::vector<event_row> events{open};
        // Enough events that the listing scrolls.
        for (int n = 2; n <= 30; ++n) events.push_back(sample_event(n, "EVENT " + std::to_string(n)));
        store_events(events);
        // Ada Okafor, entered in OPEN SINGLES.
        add_entrant(101, "Okafor", "Ada", 1700, "01");
        set(open_players, players_rs, 101, "tourn", -1);
        set(open_tourny, tourny_rs, 101, "totaldue", "35");
        set(open_tourny, tourny_rs, 101, "totalpaid", "0");
    }

    // Sets one field of the row found by `key` on the table's primary index.
    template <class Open>
    static void set(Open open, store::table& rs, const store::value& key, const char* field, const store::value& v)
    {
        auto files = open();
        rs.set_index("PrimaryKey");
        rs.seek("=", key);
        ASSERT_FALSE(rs.no_match()) << field;
        rs.edit();
        rs.set(field, v);
        rs.update();
    }

    static void type_over(QWidget* box, const std::string& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, ui::qstr(text));
    }

    static master& open_master()
    {
        master& m = ui::show_screen<master>();
        ui::activate(&m);
        return m;
    }

    // Ada looked up by keys and loaded with Enter.
    static master& okafor()
    {
        master& m = open_master();
        type_over(m.name2, "Okafor");
        EXPECT_TRUE(ui::is_shown(m.List1));
        QTest::keyClick(m.List1, Qt::Key_Return);
        EXPECT_EQ(current_playernum, 101);
        return m;
    }

    // The event screen's Change of OPEN SINGLES's price.
    static void change_open_price(const std::string& price)
    {
        auto& e = ui::show_screen<eventscr2>();
        ui::activate(&e);
        double_click_row(e.list, 0);
        ASSERT_EQ(e.number2->text(), "1");
        type_over(e.Combo4->lineEdit(), price);
        QTest::mouseClick(e.chg, Qt::LeftButton);
    }

    // Tournament Setup's Update Tournament Data with the registration fee typed.
    void save_setup(const std::string& fee)
    {
        auto& setup = ui::show_screen<masterpath>();
        ui::activate(&setup);
        type_over(setup.control<ui::combo_box>(ui::indexed("Combo1", 1))->lineEdit(), fee);
        expect_message("Tournament data saved.");
        QTest::mouseClick(setup.control<QWidget>("Command1"), Qt::LeftButton);
    }

    static std::vector<std::string> picked(const ui::list_box* l)
    {
        std::vector<std::string> out;
        for (int i : l->selected_indexes()) out.push_back(l->item_text(i));
        return out;
    }
};

}  // namespace

// A walk-in's last and first names typed on the blank screen (no one in the master list bears
// them), with the look-up list put away by a click into Address 1 or still showing: an event
// added and a price changed on the event screen, and Update Tournament Data, leave both
// names where they were, ask nothing, and show what they changed (the new event listed, the
// registration fee). Leaving then asks whether to add the player.
TEST_F(entry_typing, a_walk_ins_names_stay_through_writes_elsewhere_and_leaving_asks)
{
    struct road {
        const char* what;
        std::function<void(int round)> make;
        std::function<void(const master&, int round)> shown;
    };
    const std::vector<road> roads = {
        {"an event added on the event screen",
         [](int round) {
             auto& e = ui::show_screen<eventscr2>();
             ui::activate(&e);
             type_over(e.name2, "JUNIORS " + std::to_string(round));
             QTest::mouseClick(e.addbut, Qt::LeftButton);
         },
         [](const master& m, int round) {
             const std::vector<std::string> listed = m.all_events->items();
             EXPECT_EQ(listed.back(), std::to_string(30 + round) + " - JUNIORS " + std::to_string(round));
         }},
        {"a price changed on the event screen",
         [](int round) { change_open_price(std::to_string(26 + round)); },
         [](const master& m, int) { EXPECT_EQ(m.all_events->item_text(0), "01 - OPEN SINGLES"); }},
        {"Update Tournament Data on Tournament Setup",
         [this](int round) { save_setup(std::to_string(11 + round)); },
         [](const master& m, int round) { EXPECT_EQ(m.regist->caption(), std::to_string(11 + round) + ".00"); }},
    };
    int round = 0;
    for (const road& r : roads) {
        for (bool list_away : {true, false}) {
            ++round;
            SCOPED_TRACE(std::string(r.what) + (list_away ? ", Address 1 clicked" : ", the look-up list showing"));
            master& m = open_master();
            QPointer<master> alive(&m);
            QTest::mouseClick(m.name2, Qt::LeftButton);
            QTest::keyClicks(m.name2, "Walker");
            QTest::mouseClick(m.name3, Qt::LeftButton);
            QTest::keyClicks(m.name3, "Zed");
            ASSERT_TRUE(ui::is_shown(m.List1));
            ASSERT_EQ(m.List1->count(), 0);
            if (list_away) {
                QTest::mouseClick(m.address1, Qt::LeftButton);
                ASSERT_FALSE(ui::is_shown(m.List1));
            }

            r.make(round);
            ui::do_events();
            ASSERT_TRUE(alive && !alive->is_closing());
            EXPECT_EQ(m.caption(), "Player Entry Screen");
            EXPECT_EQ(m.name2->text(), "Walker");
            EXPECT_EQ(m.name3->text(), "Zed");
            EXPECT_EQ(ui::is_shown(m.List1), !list_away);
            EXPECT_EQ(current_playernum, 0);
            r.shown(m, round);

            ui::activate(&m);
            expect_message("The new player Zed Walker is not added.\n\nAdd the player first?", ui::answer::cancel);
            QTest::mouseClick(m.Exit, Qt::LeftButton);
            ui::do_events();
            ASSERT_TRUE(alive && !alive->is_closing());
            EXPECT_EQ(m.name2->text(), "Walker");
            expect_message("The new player Zed Walker is not added.\n\nAdd the player first?", ui::answer::no);
            QTest::mouseClick(m.Exit, Qt::LeftButton);
            ui::do_events();
            EXPECT_FALSE(alive && !alive->is_closing());
            for (ui::screen* s : ui::open_screens()) s->close_settled();
            ui::do_events();
        }
    }
}

// Ada's entered events read after a write elsewhere as a fresh load shows them, and the
// events listing keeps where the director scrolled it; a line picked in it (not yet added)
// stays picked through a price changed and a Tournament Setup save, and Add Events enters it.
TEST_F(entry_typing, a_pick_in_the_events_listing_stays_and_the_events_read_as_a_fresh_load)
{
    std::vector<std::string> fresh_entered, fresh_listing;
    {
        master& m = okafor();
        fresh_entered = m.play_events->items();
        fresh_listing = m.all_events->items();
        m.close_settled();
        ui::do_events();
    }
    ASSERT_EQ(fresh_entered, std::vector<std::string>{"01 - OPEN SINGLES"});

    // Nothing typed: the screen shows the player again as stored.
    master& m = okafor();
    m.all_events->setFocus();
    QTest::keyClick(m.all_events, Qt::Key_End);
    const int scrolled = m.all_events->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_FALSE(m.holds_typed_work());
    change_open_price("30");
    ui::do_events();
    EXPECT_EQ(current_playernum, 101);
    EXPECT_EQ(m.play_events->items(), fresh_entered);
    EXPECT_EQ(m.all_events->items(), fresh_listing);
    EXPECT_EQ(m.all_events->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(m.feetotal->caption(), "30.00");

    // A line picked: the picks are typed work, kept through both writes.
    ui::activate(&m);
    click_row(m.all_events, 27);  // "29 - EVENT 29"
    ASSERT_EQ(picked(m.all_events), std::vector<std::string>{"29 - EVENT 29"});
    EXPECT_EQ(m.typed_controls(), std::vector<std::string>{"all_events"});
    change_open_price("32");
    ui::do_events();
    save_setup("12");
    ui::do_events();
    EXPECT_EQ(m.caption(), "Player Entry Screen");
    EXPECT_EQ(picked(m.all_events), std::vector<std::string>{"29 - EVENT 29"});
    EXPECT_EQ(m.play_events->items(), fresh_entered);
    EXPECT_EQ(m.feetotal->caption(), "32.00");
    EXPECT_EQ(m.regist->caption(), "12.00");

    ui::activate(&m);
    QTest::mouseClick(m.add_events, Qt::LeftButton);
    EXPECT_EQ(m.play_events->items(), (std::vector<std::string>{"01 - OPEN SINGLES", "29 - EVENT 29"}));
    expect_message("Player Events Saved.");
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    auto tourny = open_tourny();
    tourny_rs.seek("=", 101L);
    EXPECT_EQ(tourny_rs.get("Events").as_text(), "0129");
}

// The look-up list open over names typed on the blank screen follows writes to the master
// list made elsewhere: an import that changes a listed player's address and adds a player
// the names match, and a rename in another window's handler. The list shows the lines the
// look-up reads from what is stored now, the line picked stays picked, the names stay typed.
TEST_F(entry_typing, the_look_up_list_follows_the_master_list_while_it_shows)
{
    add_player(102, "Baker", "Bob", 1500);
    add_player(103, "Banks", "Di", 1500);
    add_player(104, "Bates", "Cy", 1500);
    set(open_players, players_rs, 102, "korbanum", "5102");
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt", "Member ID\tLast Name\tFirst Name\tAddress1\tRating\r\n"
                                                "5102\tBaker\tBob\t9 New Road\t1600\r\n"
                                                "7001\tBazely\tBo\t1 Old Lane\t1400\r\n");
    master& m = open_master();
    QTest::mouseClick(m.name2, Qt::LeftButton);
    QTest::keyClicks(m.name2, "Ba");
    ASSERT_EQ(m.List1->count(), 3);
    click_row(m.List1, 2);
    ASSERT_EQ(lookup_line_playernum(m.List1->text()), 104);

    const auto as_stored = [&] {
        SCOPED_TRACE("as stored");
        EXPECT_EQ(m.List1->items(), lookup_players("Ba"));
        EXPECT_EQ(lookup_line_playernum(m.List1->text()), 104);
        EXPECT_EQ(m.List1->selected_count(), 1);
        EXPECT_TRUE(ui::is_shown(m.List1));
        EXPECT_EQ(m.name2->text(), "Ba");
        EXPECT_EQ(m.caption(), "Player Entry Screen");
    };
    {
        auto& s = ui::show_screen<imports>();
        ui::activate(&s);
        expect_input("c:\\temp\\ratings.txt", "Please enter drive, directory and name of import file.");
        expect_message_containing("imported to master list");
        s.Command4->click();
    }
    ui::do_events();
    ASSERT_EQ(m.List1->count(), 4);
    EXPECT_NE(m.List1->item_text(0).find("9 New Road"), std::string::npos) << m.List1->item_text(0);
    as_stored();

    {
        const ui::handler_scope elsewhere;  // another window's handler
        set(open_players, players_rs, 103, "lname", "Bane");
        set(open_players, players_rs, 103, "fullname", "Bane Di");
    }
    ui::do_events();
    ASSERT_EQ(m.List1->count(), 4);
    EXPECT_EQ(m.List1->item_text(1).substr(0, 7), "Bane Di");
    as_stored();
}
