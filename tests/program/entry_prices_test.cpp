// Player Entry open with a typed entry across writes made elsewhere: a price, fee or
// membership amount changed on its own screen shows at once with the typing kept, and the
// save stores the totals the stored prices make; a save is refused only when what it writes
// over changed since the screen read it.
#include "data/event_row.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "events/screens/eventscr2.h"
#include "platform/text/dates.h"
#include "platform/ui/controls.h"
#include "platform/ui/openers.h"
#include "platform/ui/stored_change.h"
#include "players/screens/master.h"
#include "players/screens/playnum.h"
#include "register_all.h"
#include "reports/screens/membtype.h"
#include "shell/screens/masterpath.h"
#include "support/qt/mouse.h"
#include "events/screens/events_fixture.h"
#include "roundrobin/rr_fixture.h"

#include <QPointer>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

constexpr const char* changed_mark = " - changed elsewhere since it was read";

class entry_prices : public events_test, protected rr_table_helpers {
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

        // OPEN at 25 dollars; U1800 (rated below 1800) at 15.
        event_row open = sample_event(1, "OPEN");
        open.price = store::currency::from_text("25");
        event_row under = sample_event(2, "U1800");
        under.price = store::currency::from_text("15");
        under.ety = 1;
        under.rcr = 1800;
        store_events({open, under});
        // Ada Okafor (1700), entered in OPEN with a One-Year Adult membership (40): 75 owed;
        // Bob Baker in OPEN too.
        for (const auto& [number, last, first, membership, due] :
             {std::tuple{101L, "Okafor", "Ada", 1, "75"}, std::tuple{102L, "Baker", "Bob", 0, "35"}}) {
            add_entrant(number, last, first, 1700, "01");
            edit(open_players, players_rs, number, "tourn", -1);
            edit(open_tourny, tourny_rs, number, "membership", membership);
            edit(open_tourny, tourny_rs, number, "totaldue", due);
            edit(open_tourny, tourny_rs, number, "totalpaid", "0");
        }
    }

    // Sets one field of the row found by `key` on the table's primary index.
    template <class Open>
    static void edit(Open open, store::table& rs, const store::value& key, const char* field, const store::value& v)
    {
        auto files = open();
        rs.set_index("PrimaryKey");
        rs.seek("=", key);
        ASSERT_FALSE(rs.no_match()) << field;
        rs.edit();
        rs.set(field, v);
        rs.update();
    }

    // The prices and the entry of Ada Okafor as SetUp made them.
    static void restore_prices()
    {
        edit(open_events, events_rs, 1, "price", store::currency::from_text("25"));
        {
            auto member = open_membership_types();
            for (; !member_rs.eof(); member_rs.move_next()) {
                if (member_rs.get("MemberType").as_text() != "01") continue;
                member_rs.edit();
                member_rs.set("amount", "40");
                member_rs.update();
            }
        }
        tournament_settings.registration_fee = 10;
        store_settings_record(tournament_settings);
        edit(open_tourny, tourny_rs, 101, "totaldue", "75");
        edit(open_tourny, tourny_rs, 101, "totalpaid", "0");
    }

    static std::string entry_field(long number, const char* field)
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", number);
        return tourny_rs.no_match() ? "(none)" : tourny_rs.get(field).as_text();
    }

    // Replaces what a box holds by `text`, as the user types it.
    static void type_over(QWidget* box, const std::string& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, ui::qstr(text));
    }

    // Player Entry on Ada Okafor, looked up by keys, with `paid` typed as her payment.
    static master& okafor_paying(const std::string& paid)
    {
        master& m = ui::show_screen<master>();
        QTest::mouseClick(m.name2, Qt::LeftButton);
        QTest::keyClicks(m.name2, "Okafor");
        EXPECT_TRUE(ui::is_shown(m.List1));
        QTest::keyClick(m.List1, Qt::Key_Return);
        EXPECT_EQ(current_playernum, 101);
        EXPECT_EQ(m.totalowe->caption(), "75.00");
        type_over(m.totalpd, paid);
        return m;
    }

    static void close_all()
    {
        for (ui::screen* s : ui::open_screens()) s->close_settled();
        ui::do_events();
    }
};

// A price, a membership amount or a fee changed on its own screen while Player Entry holds a
// typed payment: Player Entry stays open with the payment typed, shows the new figure and
// the Total Owed it makes at once, and its save stores that total with the payment.
TEST_F(entry_prices, a_price_changed_elsewhere_shows_at_once_and_the_save_stores_its_total)
{
    struct change {
        const char* where;
        std::function<void()> make;
        std::function<std::string(const master&)> figure;
        const char* shown;
    };
    const std::vector<change> changes = {
        {"the event screen's Change of OPEN's price",
         [] {
             auto& e = ui::show_screen<eventscr2>();
             ui::activate(&e);
             double_click_row(e.list, 0);
             ASSERT_EQ(e.number2->text(), "1");
             type_over(e.Combo4->lineEdit(), "30");
             QTest::mouseClick(e.chg, Qt::LeftButton);
         },
         [](const master& m) { return m.feetotal->caption(); }, "30.00"},
        {"the membership types screen's One-Year Adult amount",
         [this] {
             auto& t = ui::show_screen<membtype>();
             ui::activate(&t);
             double_click_row(t.List1, 0);
             type_over(t.Text3, "45");
             expect_message("Information Saved");
             QTest::mouseClick(t.sve, Qt::LeftButton);
         },
         [](const master& m) { return m.Memberfee->caption(); }, "45.00"},
        {"the tournament setup's registration fee",
         [this] {
             auto& setup = ui::show_screen<masterpath>();
             ui::activate(&setup);
             type_over(setup.control<ui::combo_box>(ui::indexed("Combo1", 1))->lineEdit(), "15");
             expect_message("Tournament data saved.");
             QTest::mouseClick(setup.control<QWidget>("Command1"), Qt::LeftButton);
         },
         [](const master& m) { return m.regist->caption(); }, "15.00"},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.where);
        master& m = okafor_paying("20");
        QPointer<master> alive(&m);
        c.make();
        ui::do_events();
        ASSERT_TRUE(alive && !alive->is_closing());
        EXPECT_EQ(m.caption(), "Player Entry Screen");
        EXPECT_EQ(m.totalpd->text(), "20");
        EXPECT_TRUE(m.has_unsaved_entry_work());
        EXPECT_EQ(c.figure(m), c.shown);
        EXPECT_EQ(m.totalowe->caption(), "80.00");
        EXPECT_EQ(m.amtdue->caption(), "60.00");

        ui::activate(&m);
        expect_message("Player Events Saved.");
        QTest::mouseClick(m.Command3, Qt::LeftButton);
        EXPECT_EQ(entry_field(101, "totaldue"), "80");
        EXPECT_EQ(entry_field(101, "totalpaid"), "20");
        close_all();
        restore_prices();
    }
}

// An event added and another renamed elsewhere while Player Entry holds a typed payment:
// the listing shows the new event and the new name, the entered event its new name, with the
// payment, the entered events and the picked line kept; the save stores them.
TEST_F(entry_prices, an_event_added_or_renamed_elsewhere_is_listed_with_the_typing_kept)
{
    master& m = okafor_paying("20");
    ASSERT_EQ(m.play_events->items(), std::vector<std::string>{"01 - OPEN"});
    ASSERT_EQ(m.all_events->items(), std::vector<std::string>{"02 - U1800"});
    click_row(m.all_events, 0);  // picked, not yet added
    {
        const ui::handler_scope elsewhere;  // another window's handler
        store_events({sample_event(3, "MIXED")});
        edit(open_events, events_rs, 1, "EventName", "OPEN SINGLES");
        edit(open_events, events_rs, 2, "EventName", "U1900");
    }
    ui::do_events();
    EXPECT_EQ(m.caption(), "Player Entry Screen");
    EXPECT_EQ(m.totalpd->text(), "20");
    EXPECT_EQ(m.play_events->items(), std::vector<std::string>{"01 - OPEN SINGLES"});
    EXPECT_EQ(m.all_events->items(), (std::vector<std::string>{"02 - U1900", "03 - MIXED"}));
    EXPECT_TRUE(m.all_events->selected(0));
    EXPECT_FALSE(m.all_events->selected(1));

    m.add_events->click();
    EXPECT_EQ(m.play_events->items(), (std::vector<std::string>{"01 - OPEN SINGLES", "02 - U1900"}));
    expect_message("Player Events Saved.");
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    EXPECT_EQ(entry_field(101, "Events"), "0102");
    EXPECT_EQ(entry_field(101, "totalpaid"), "20");
}

// A price changed by another program while Player Entry is open (the program is told of no
// write): the save works the totals out from the price stored now, shows them and stores them.
TEST_F(entry_prices, the_save_stores_the_totals_of_the_prices_stored_at_the_save)
{
    master& m = okafor_paying("20");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(files::host_path("c:\\quorvex\\events.mdb").string().c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE Events SET price = 350000 WHERE EventNum = 1", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_EQ(m.totalowe->caption(), "75.00");
    expect_message("Player Events Saved.");
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    EXPECT_EQ(entry_field(101, "totaldue"), "85");
    EXPECT_EQ(entry_field(101, "totalpaid"), "20");
}

// A write elsewhere while a payment is typed refuses the save only when it changed what the
// save writes over: Player Numbers gives the number the player plays under, which the save
// keeps; a changed note of the same entry, or the same player's record, refuses.
TEST_F(entry_prices, a_save_is_refused_only_by_a_change_to_what_it_writes_over)
{
    struct write {
        const char* what;
        std::function<void()> make;
        bool refused;
    };
    const std::vector<write> writes = {
        {"Player Numbers",
         [this] {
             auto& p = ui::show_screen<playnum>();
             ui::activate(&p);
             expect_message("All tournament players have been assigned player numbers.");
             QTest::mouseClick(p.Command1, Qt::LeftButton);
         },
         false},
        // Written by a handler of no screen shown here (another window's).
        {"a note of the same entry",
         [] {
             const ui::handler_scope elsewhere;
             edit(open_tourny, tourny_rs, 101, "notes", "Paid by cheque");
         },
         true},
        {"the same player's city",
         [] {
             const ui::handler_scope elsewhere;
             edit(open_players, players_rs, 101, "city", "Ibadan");
         },
         true},
    };
    int round = 0;
    for (const write& w : writes) {
        SCOPED_TRACE(w.what);
        const std::string paid = std::to_string(20 + ++round);
        const std::string paid_before = entry_field(101, "totalpaid");
        master& m = okafor_paying(paid);
        w.make();
        ui::do_events();
        const std::string stored_notes = entry_field(101, "notes");
        const std::string playnum = entry_field(101, "playnum");
        ui::activate(&m);
        EXPECT_EQ(m.caption(), w.refused ? std::string("Player Entry Screen") + changed_mark : "Player Entry Screen");
        if (w.refused)
            expect_message("The entry of Ada Okafor has changed since this screen read it, so nothing is saved: what "
                           "is stored stays as it is.\n\nShow it again to work on what is stored now.");
        else
            expect_message("Player Events Saved.");
        QTest::mouseClick(m.Command3, Qt::LeftButton);
        EXPECT_EQ(entry_field(101, "totalpaid"), w.refused ? paid_before : paid);
        if (w.refused) EXPECT_EQ(entry_field(101, "notes"), stored_notes);
        // The number Player Numbers gave stays with the entry saved.
        EXPECT_EQ(entry_field(101, "playnum"), playnum);
        if (!w.refused) EXPECT_NE(playnum, "0");
        close_all();
    }
}

}  // namespace
