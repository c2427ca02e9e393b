// Every kind of screen says what it shows: a write to nothing it shows leaves it exactly as
// it is, and a write to what it shows draws it again from what is stored, the director's
// choices (ticks, the events picked, the letter chosen, the selected row, the scroll) kept.
#include "data/event_row.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "events/screens/eventscr2.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/file_boxes.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/stored_change.h"
#include "players/screens/master.h"
#include "register_all.h"
#include "reports/screens/checkin.h"
#include "reports/screens/finance.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/screens/rrscores.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <set>
#include <string>
#include <vector>

namespace {

// The entrants: enough to fill more than a list's height. Player 140 is the one the writes
// touch; every entrant has checked in, every second one entered event 02 too, two in three
// bought membership type 1.
constexpr long first_player = 101;
constexpr int entrant_count = 120;
constexpr long touched_player = 140;

// A write the test makes, as another screen or the store makes it.
enum class a_write {
    result,       // a group's result stored (what Update Scores writes)
    price,        // event 01's price
    payment,      // player 140's payment on his entry
    name,         // player 140's last name
    event_name,   // event 03's name
    membership,   // membership type 01's amount
};

const std::vector<a_write> every_write{a_write::result, a_write::price, a_write::payment,
                                      a_write::name, a_write::event_name, a_write::membership};

const char* write_name(a_write w)
{
    switch (w) {
    case a_write::result: return "a result";
    case a_write::price: return "an event's price";
    case a_write::payment: return "a payment";
    case a_write::name: return "a player's name";
    case a_write::event_name: return "an event's name";
    case a_write::membership: return "a membership amount";
    }
    return "";
}

// What a screen shows, control by control, and which items stand in its lists.
struct screen_state {
    std::map<std::string, std::vector<std::string>> items;
    std::map<std::string, std::vector<const QListWidgetItem*>> identity;
    std::map<std::string, std::vector<int>> selected;
    std::map<std::string, int> current, scroll;
    std::map<std::string, bool> ticked;
    std::map<std::string, std::string> captions, boxes;

    static screen_state of(const ui::screen& s)
    {
        screen_state st;
        for (const ui::list_box* l : s.findChildren<ui::list_box*>()) {
            const std::string n = ui::str(l->objectName());
            st.items[n] = l->items();
            for (int i = 0; i < l->count(); ++i) st.identity[n].push_back(l->item(i));
            st.selected[n] = l->selected_indexes();
            st.current[n] = l->currentRow();
            st.scroll[n] = l->verticalScrollBar()->value();
        }
        for (const QCheckBox* c : s.findChildren<QCheckBox*>()) st.ticked[ui::str(c->objectName())] = c->isChecked();
        for (const QLabel* l : s.findChildren<QLabel*>()) st.captions[ui::str(l->objectName())] = ui::str(l->text());
        for (const QLineEdit* b : s.findChildren<QLineEdit*>()) st.boxes[ui::str(b->objectName())] = ui::str(b->text());
        return st;
    }
    bool operator==(const screen_state&) const = default;
};

// The data of the selected rows of a list (the players or events they stand for), with
// their texts where they carry none.
std::vector<std::string> selected_keys(const ui::list_box& l, int width = 0)
{
    std::vector<std::string> keys;
    for (int i : l.selected_indexes())
        keys.push_back(width ? text::left(l.item_text(i), width) : std::to_string(l.item_data(i)));
    return keys;
}

class screen_kinds : public tournament_test, protected rr_table_helpers {
public:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_tournament_tables();
        register_all_screens();
        store_tournament_days({2025, 3, 7}, {2025, 3, 9}, "SPRING OPEN");
        add_event(1, "OPEN SINGLES");
        add_event(2, "U2000 SINGLES");
        add_event(3, "OPEN DOUBLES", 0, 1);
        add_event(4, "OPEN TEAMS", 0, 0, 1);
        {
            auto events = open_events();
            for (int n : {1, 2, 3, 4}) {
                events_rs.seek("=", n);
                events_rs.edit();
                events_rs.set("typ", 0);
                events_rs.set("pty", 0);
                events_rs.set("emg", 5);
                events_rs.set("pmg", 5);
                events_rs.set("tyg", 11);
                events_rs.set("Time", " 9:00A");
                events_rs.set(event_fields::price, store::currency{200000});
                events_rs.update();
            }
        }
        {
            // The default membership types are there; type 01 costs 40.
            auto member = open_membership_types();
            member_rs.seek("=", "01");
            member_rs.edit();
            member_rs.set("amount", "40");
            member_rs.update();
        }
        for (int i = 0; i < entrant_count; ++i) {
            const long n = first_player + i;
            add_player(n, "Last" + std::to_string(n), "First", 1000 + i, " ", "Town", "NJ");
            {
                // Entered in the tournament: Player Entry shows his entry.
                auto players = open_players();
                players_rs.seek("=", n);
                players_rs.edit();
                players_rs.set("tourn", -1);
                players_rs.update();
            }
            auto tourny = open_tourny();
            tourny_rs.add_new();
            tourny_rs.set("Playernum", n);
            tourny_rs.set("Events", i % 2 ? "0102" : "01");
            tourny_rs.set("totaldue", "40");
            tourny_rs.set("totalpaid", "0");
            tourny_rs.set("chin", 1);
            tourny_rs.set("membership", i % 3 ? 1 : 0);
            tourny_rs.update();
        }
        files::write_bytes("c:\\quorvex\\letter.odt", "a letter");
        // Event 01 drawn in groups of four: its results are stored as Update Scores stores them.
        const draw_plan plan = plan_draw(1, 4);
        write_draw(1, 4, draw_kind::snake, plan.list,
                   place_groups(draw_kind::snake, plan.entrants, 4, plan.counts.full, plan.counts.short_groups));
    }

    // Makes the write `w` through the store, as the handler of no screen; `back` puts the
    // value as the tournament was set up.
    static void make(a_write w, bool back = false)
    {
        {
            const ui::handler_scope elsewhere;
            switch (w) {
            case a_write::result: {
                if (back) break;
                // Each a match of its own in group 1.
                static long made = 0;
                ++made;
                add_result(rr_match_key(1, 1, 9000 + 2 * made, 9001 + 2 * made), 1);
                break;
            }
            case a_write::price:
            case a_write::event_name: {
                auto events = open_events();
                events_rs.seek("=", w == a_write::price ? 1 : 3);
                events_rs.edit();
                if (w == a_write::price)
                    events_rs.set(event_fields::price, store::currency{back ? 200000 : 250000});
                else
                    events_rs.set(event_fields::name, back ? "OPEN DOUBLES" : "MIXED DOUBLES");
                events_rs.update();
                break;
            }
            case a_write::payment: {
                auto tourny = open_tourny();
                tourny_rs.seek("=", touched_player);
                tourny_rs.edit();
                tourny_rs.set("totalpaid", back ? "0" : "35");
                tourny_rs.update();
                break;
            }
            case a_write::name: {
                auto players = open_players();
                players_rs.seek("=", touched_player);
                players_rs.edit();
                players_rs.set("lname", back ? "Last140" : "Renamed");
                players_rs.set("fullname", back ? "Last140 First" : "Renamed First");
                players_rs.update();
                break;
            }
            case a_write::membership: {
                auto member = open_membership_types();
                member_rs.seek("=", "01");
                member_rs.edit();
                member_rs.set("amount", back ? "40" : "45");
                member_rs.update();
                break;
            }
            }
        }
        ui::do_events();
    }

    // The screen of the registered kind `name`, loaded and shown as the menus show it, and
    // made the active screen (what builds the report screens).
    ui::screen& open_kind(const std::string& name)
    {
        ui::screen* s = ui::load_registered_screen(name);
        EXPECT_NE(s, nullptr) << name;
        if (!s) throw std::runtime_error("not registered: " + name);
        s->show_modeless();
        activate(s);
        ui::do_events();
        return *s;
    }

    // "Specify Events", a click on the item of event `code` alone, "Close Events List".
    static void pick_event(ui::screen& s, const std::string& code)
    {
        QTest::mouseClick(s.control<ui::command_button>("Command1"), Qt::LeftButton);
        auto* filter = s.control<ui::list_box>("List3");
        int row = -1;
        for (int i = 0; i < filter->count(); ++i)
            if (filter->item_text(i).starts_with(code)) row = i;
        ASSERT_GE(row, 0) << code;
        click_row(filter, row);
        QTest::mouseClick(s.control<ui::command_button>("Command2"), Qt::LeftButton);
    }

    // A click on the row of player `playernum` (by the data its row carries).
    static void select_player_row(ui::list_box* list, long playernum)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item_data(i) == playernum) return click_row(list, i);
        ADD_FAILURE() << "no row of player " << playernum;
    }

    // A click in the scroll bar's trough below its handle: a page down.
    static void page_down(ui::list_box* list)
    {
        QScrollBar* bar = list->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << ui::str(list->objectName()) << " does not scroll";
        const int before = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
        EXPECT_GT(bar->value(), before);
    }

    static std::string row_of(const ui::list_box& l, long playernum)
    {
        for (int i = 0; i < l.count(); ++i)
            if (l.item_data(i) == playernum) return l.item_text(i);
        return {};
    }
};

// One screen kind: how its choices are made, the list that holds its rows, the writes to
// nothing it shows, the write to what it shows and what that shows on it.
struct kind_case {
    std::string name;
    std::function<void(ui::screen&)> choose;
    std::string rows;   // the list of its rows; empty for none
    int key_width = 0;  // a row is its first characters, or (0) the player it carries
    std::vector<a_write> unshown;
    std::optional<a_write> shown;
    std::function<bool(const ui::screen&)> shows_it;  // what the shown write stored is on the screen
};

std::vector<kind_case> kinds();

}  // namespace

// For every kind: a write to nothing it shows leaves it the same object, its lists' very
// items, a row changed by hand and every choice as they were; the write to what it shows
// draws it again (the row changed by hand is gone) from what is stored, with the choices
// kept.
TEST_F(screen_kinds, each_kind_stays_as_it_is_across_writes_elsewhere_and_draws_what_it_shows_again)
{
    for (const kind_case& k : kinds()) {
        SCOPED_TRACE(k.name);
        ui::screen& s = open_kind(k.name);
        QPointer<ui::screen> alive(&s);
        if (k.choose) k.choose(s);
        ui::list_box* rows = k.rows.empty() ? nullptr : s.control<ui::list_box>(k.rows);
        std::vector<std::string> chosen_rows;
        if (rows) {
            ASSERT_GT(rows->count(), 1);
            chosen_rows = selected_keys(*rows, k.key_width);
            // A row changed by hand (one the director has not chosen), which only a drawing
            // again puts back.
            int mark = rows->count() - 1;
            while (mark > 0 && (rows->selected(mark) || rows->currentRow() == mark)) --mark;
            rows->set_item_text(mark, "changed by hand");
        }
        const screen_state before = screen_state::of(s);
        for (a_write w : k.unshown) {
            SCOPED_TRACE(write_name(w));
            make(w);
            ASSERT_TRUE(alive && !alive->is_closing());
            EXPECT_EQ(ui::find_screen(k.name), &s);
            EXPECT_TRUE(screen_state::of(s) == before) << "drawn again or changed";
        }
        if (k.shown) {
            SCOPED_TRACE(write_name(*k.shown));
            EXPECT_FALSE(k.shows_it(s)) << "shown before the write\n" << ::testing::PrintToString(rows ? rows->items() : std::vector<std::string>{});
            make(*k.shown);
            ASSERT_TRUE(alive && !alive->is_closing());
            EXPECT_EQ(ui::find_screen(k.name), &s);
            EXPECT_TRUE(k.shows_it(s)) << "not drawn from what is stored\n" << ::testing::PrintToString(rows ? rows->items() : std::vector<std::string>{});
            const screen_state after = screen_state::of(s);
            EXPECT_EQ(after.ticked, before.ticked);
            EXPECT_EQ(after.boxes, before.boxes);
            EXPECT_EQ(after.captions, before.captions) << "the letter chosen";
            EXPECT_EQ(after.selected.count("List3") ? after.selected.at("List3") : std::vector<int>{},
                      before.selected.count("List3") ? before.selected.at("List3") : std::vector<int>{})
                << "the events picked";
            if (rows) {
                EXPECT_NE(after.identity.at(k.rows), before.identity.at(k.rows));
                const auto& items = after.items.at(k.rows);
                EXPECT_EQ(std::count(items.begin(), items.end(), "changed by hand"), 0);
                EXPECT_EQ(after.scroll.at(k.rows), before.scroll.at(k.rows)) << "the scroll";
                EXPECT_EQ(selected_keys(*rows, k.key_width), chosen_rows) << "the selected rows";
                EXPECT_EQ(after.current.at(k.rows) >= 0, before.current.at(k.rows) >= 0);
            }
        }
        s.close_screen();
        ui::do_events();
        for (a_write w : every_write) make(w, true);
    }
}

namespace {

std::vector<kind_case> kinds()
{
    using fixture = screen_kinds;
    const auto click = [](ui::screen& s, const char* control) {
        QTest::mouseClick(s.control<QWidget>(control), Qt::LeftButton);
    };
    // A report's rows: player 140's chosen, the list paged down.
    const auto row_and_scroll = [](ui::screen& s) {
        auto* list = s.control<ui::list_box>("List");
        fixture::select_player_row(list, touched_player);
        fixture::page_down(list);
    };
    const auto paid = [](const ui::screen& s) {
        return fixture::row_of(*s.control<ui::list_box>("List"), touched_player).find("$35.00") != std::string::npos;
    };
    const auto listed = [](const char* list, std::string text) {
        return [list, text](const ui::screen& s) {
            const auto items = s.control<ui::list_box>(list)->items();
            return std::any_of(items.begin(), items.end(),
                               [&](const std::string& i) { return i.find(text) != std::string::npos; });
        };
    };
    return {
        {"checkin",
         [=](ui::screen& s) {
             click(s, "checked");
             fixture::pick_event(s, "02");
             row_and_scroll(s);
         },
         "List", 0, {a_write::result, a_write::membership}, a_write::payment, paid},
        {"finance",
         [=](ui::screen& s) {
             fixture::pick_event(s, "02");
             row_and_scroll(s);
         },
         "List", 0, {a_write::result}, a_write::payment, paid},
        {"pstatus3",
         [=](ui::screen& s) {
             click(s, "checked");
             fixture::pick_event(s, "02");
             row_and_scroll(s);
         },
         "List", 0, {a_write::result, a_write::membership}, a_write::name, listed("List", "Renamed")},
        {"pstatus5", row_and_scroll, "List", 0, {a_write::result},
         a_write::payment, paid},
        {"MEMBERSHP",
         [=](ui::screen& s) {
             click(s, "checked");
             row_and_scroll(s);
         },
         "List", 0, {a_write::result}, a_write::payment, paid},
        {"plyreg", row_and_scroll, "List", 0, {a_write::result}, a_write::payment, paid},
        {"Letters",
         [=](ui::screen& s) {
             fixture::pick_event(s, "02");
             row_and_scroll(s);
             auto* files = s.control<ui::file_box>("File1");
             ASSERT_EQ(files->count(), 1);
             double_click_row(files, 0);
             ASSERT_EQ(s.control<ui::label>("Label1")->caption(), "c:\\quorvex\\letter.odt");
         },
         "List", 0, {a_write::result}, a_write::payment, paid},
        // The Master List's second page, a player on it chosen.
        {"pstatus2",
         [=](ui::screen& s) {
             click(s, "next");
             auto* list = s.control<ui::list_box>("List");
             ASSERT_TRUE(listed("List", "Last140")(s));
             click_row(list, 2);
         },
         "List", 20, {a_write::result, a_write::price, a_write::payment, a_write::event_name, a_write::membership}, a_write::name,
         [=](const ui::screen& s) { return !listed("List", "Last140")(s); }},
        {"memb2", [](ui::screen& s) { click_row(s.control<ui::list_box>("List1"), 0); }, "List1", 2,
         {a_write::result, a_write::price, a_write::payment, a_write::name, a_write::event_name}, a_write::membership,
         [](const ui::screen& s) { return text::rtrim(s.control<ui::list_box>("List1")->item_text(0)).ends_with("45"); }},
        {"eventsrpt", [](ui::screen& s) { click_row(s.control<ui::list_box>("List1"), 1); }, "List1", 3,
         {a_write::result, a_write::payment, a_write::name, a_write::membership}, a_write::price, listed("List1", "$25.00")},
        {"pstatus4",
         [](ui::screen& s) {
             auto* events = s.control<ui::list_box>("eventl");
             click_row(events, 0);
             click_row(events, 2);
         },
         "eventl", 2, {a_write::result, a_write::payment, a_write::name, a_write::membership}, a_write::event_name,
         listed("eventl", "MIXED DOUBLES")},
        // A click on an event picks it: the list holds no choice.
        {"predbl", {}, "eventl", 2, {a_write::result, a_write::payment, a_write::name, a_write::membership}, a_write::event_name,
         listed("eventl", "MIXED DOUBLES")},
        {"playnum", [=](ui::screen& s) { click(s, "checked"); }, "", 0, every_write, std::nullopt, {}},
        {"lab",
         [](ui::screen& s) {
             auto* states = s.control<ui::text_box>("Text2");
             QTest::mouseClick(states, Qt::LeftButton);
             QTest::keyClicks(states, "NJ");
         },
         "", 0, every_write, std::nullopt, {}},
        {"exports", {}, "", 0, every_write, std::nullopt, {}},
        {"dbexp", {}, "", 0, every_write, std::nullopt, {}},
        {"dbexp2", {}, "", 0, every_write, std::nullopt, {}},
    };
}

}  // namespace

// A Check in List and a Financial Report, each with its choices made, open across a payment
// saved on Player Entry, a price changed on the event screen and an Update Scores on a
// group: both stay open with their choices, and show the payment.
TEST_F(screen_kinds, the_check_in_list_and_the_financial_report_stay_open_with_their_choices_across_the_desk_s_writes)
{
    struct open_report {
        QPointer<ui::screen> s;
        std::vector<int> events;
        std::string row;
        int scroll = 0;
        bool ticked = false;
    };
    std::vector<open_report> reports;
    for (const char* name : {"checkin", "finance"}) {
        ui::screen& s = open_kind(name);
        if (s.has_control("checked")) QTest::mouseClick(s.control<ui::check_box>("checked"), Qt::LeftButton);
        pick_event(s, "02");
        auto* list = s.control<ui::list_box>("List");
        select_player_row(list, touched_player);
        page_down(list);
        reports.push_back({&s, s.control<ui::list_box>("List3")->selected_indexes(), list->text(),
                           list->verticalScrollBar()->value(),
                           s.has_control("checked") && s.control<ui::check_box>("checked")->value() == 1});
    }
    const auto still_as_chosen = [&](const char* after) {
        SCOPED_TRACE(after);
        for (const open_report& r : reports) {
            ASSERT_TRUE(r.s && !r.s->is_closing());
            SCOPED_TRACE(r.s->caption());
            auto* list = r.s->control<ui::list_box>("List");
            EXPECT_EQ(r.s->control<ui::list_box>("List3")->selected_indexes(), r.events);
            EXPECT_EQ(list->item_data(list->list_index()), touched_player);
            EXPECT_EQ(list->verticalScrollBar()->value(), r.scroll);
            EXPECT_EQ(r.s->has_control("checked") && r.s->control<ui::check_box>("checked")->value() == 1, r.ticked);
        }
    };

    // Player Entry: player 140 pays 35.
    master& m = ui::show_screen<master>();
    QTest::mouseClick(m.name2, Qt::LeftButton);
    QTest::keyClicks(m.name2, "Last140");
    ASSERT_TRUE(ui::is_shown(m.List1));
    QTest::keyClick(m.List1, Qt::Key_Return);
    ASSERT_EQ(current_playernum, touched_player);
    m.totalpd->setFocus();
    ui::send_keys(m.totalpd, "^a35");
    expect_message("Player Events Saved.");
    QTest::mouseClick(m.Command3, Qt::LeftButton);
    ui::do_events();
    still_as_chosen("a payment saved");
    for (const open_report& r : reports)
        EXPECT_NE(r.s->control<ui::list_box>("List")->text().find("$35.00"), std::string::npos) << r.s->caption();
    m.close_screen();

    // The event screen: event 01 at 12.
    eventscr2& e = ui::show_screen<eventscr2>();
    ASSERT_TRUE(e.show_event(1));
    e.day2->choose_item(0);  // made here without a day
    e.Combo4->setFocus();
    ui::send_keys(e.Combo4->lineEdit(), "^a12");
    QTest::mouseClick(e.chg, Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(read_event(1)->price.units, 12 * 10000);
    still_as_chosen("an event's price changed");
    e.close_screen();

    // Update Scores on group 1 of event 01.
    const auto results_before = result_keys().size();
    open_group_scores({1, 1, 4, 5});
    rrscores* g = ui::find_screen<rrscores>();
    ASSERT_TRUE(g);
    click_cell(g->MSFlexGrid1, 1, entry_game_col);
    ui::send_keys(g->MSFlexGrid1, "4");
    expect_message("All scores updated.");
    QTest::mouseClick(g->Command1, Qt::LeftButton);
    ui::do_events();
    EXPECT_GT(result_keys().size(), results_before);
    still_as_chosen("Update Scores");
    g->close_screen();
    ui::do_events();

    // Coming back to a report picks every event again, as it always has, and keeps the
    // selected row.
    for (const open_report& r : reports) {
        SCOPED_TRACE(r.s->caption());
        ui::activate(r.s);
        ui::do_events();
        const auto* filter = r.s->control<ui::list_box>("List3");
        EXPECT_EQ(filter->selected_count(), filter->count());
        auto* list = r.s->control<ui::list_box>("List");
        EXPECT_EQ(list->item_data(list->list_index()), touched_player);
    }
}

// Every kind of screen the program registers says what it shows: a kind that says nothing
// would be closed by every write anywhere.
TEST_F(screen_kinds, every_registered_kind_says_what_it_shows)
{
    std::vector<std::string> not_views;
    for (const std::string& name : ui::registered_screens()) {
        ui::screen* s = ui::load_registered_screen(name);
        if (!s) continue;  // opened only for a value, by a kind that is loaded here too
        if (!dynamic_cast<ui::stored_view*>(s)) not_views.push_back(name);
        s->close_screen();
        ui::do_events();
    }
    EXPECT_EQ(not_views, std::vector<std::string>{});
}

// The events picked in a report's filter stay picked by their number when the events are
// written: a renamed event shows its new name and keeps its pick; an event added is picked
// when every event was (the filter's "every event"), and not when the director picked some.
TEST_F(screen_kinds, the_events_picked_stay_picked_by_number_across_writes_to_the_events)
{
    const auto picked = [](const ui::list_box* filter) {
        std::vector<std::string> items;
        for (int i : filter->selected_indexes()) items.push_back(text::rtrim(filter->item_text(i)));
        return items;
    };
    finance& every = dynamic_cast<finance&>(open_kind("finance"));
    ASSERT_EQ(every.List3->selected_count(), 4);
    checkin& some = dynamic_cast<checkin&>(open_kind("checkin"));
    pick_event(some, "03");
    ASSERT_EQ(picked(some.List3), std::vector<std::string>{"03 - OPEN DOUBLES"});

    make(a_write::event_name);
    EXPECT_EQ(picked(some.List3), std::vector<std::string>{"03 - MIXED DOUBLES"});
    EXPECT_EQ(every.List3->selected_count(), 4);
    EXPECT_EQ(every.List3->item_text(2).substr(0, 15), "03MIXED DOUBLES");

    {
        const ui::handler_scope elsewhere;
        add_event(5, "SENIORS");
    }
    ui::do_events();
    EXPECT_EQ(picked(some.List3), std::vector<std::string>{"03 - MIXED DOUBLES"});
    EXPECT_EQ(some.List3->count(), 5);
    EXPECT_EQ(every.List3->selected_count(), 5);
    EXPECT_EQ(every.List3->count(), 5);
}
