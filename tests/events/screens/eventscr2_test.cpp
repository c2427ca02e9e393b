#include "support/held_file.h"
#include "data/create.h"
#include "data/elimination_draw_file.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/entry_row.h"
#include "data/team_row.h"
#include "data/timesch_table.h"
#include "events/screens/eventscr2.h"
#include "shell/screens/create_tables.h"
#include "support/qt/mouse.h"
#include "events_fixture.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <functional>

namespace {

// While it lives, notes at every message box whether the events table is open then; the
// test's scripted dialogs answer as before.
class events_table_watch : public ui::dialogs {
public:
    events_table_watch() : inner_(ui::set_dialogs(nullptr)) {}
    ~events_table_watch() override = default;
    // Installs the watch; it takes itself out when the returned guard ends.
    static auto install(std::vector<bool>& open_at_message)
    {
        auto watch = std::make_unique<events_table_watch>();
        watch->seen_ = &open_at_message;
        ui::set_dialogs(std::move(watch));
        struct guard {
            ~guard()
            {
                auto mine = ui::set_dialogs(nullptr);
                auto* w = static_cast<events_table_watch*>(mine.get());
                ui::set_dialogs(std::move(w->inner_));
            }
        };
        return guard{};
    }
    ui::answer message_box(const ui::message& m) override
    {
        seen_->push_back(events_rs.is_open());
        return inner_->message_box(m);
    }
    std::optional<std::string> input_box(const ui::input_request& r) override { return inner_->input_box(r); }
    void beep() override { inner_->beep(); }

private:
    std::unique_ptr<ui::dialogs> inner_;
    std::vector<bool>* seen_ = nullptr;
};

class event_screen : public events_test {
protected:
    eventscr2& open_screen()
    {
        auto& s = ui::show_screen<eventscr2>();
        activate(&s);
        return s;
    }
    static event_row stored(int eventnum)
    {
        for (const auto& e : read_all_events())
            if (e.eventnum == eventnum) return e;
        ADD_FAILURE() << "no event " << eventnum;
        return {};
    }
    static std::vector<std::string> captions(eventscr2& s)
    {
        return {s.max_games[0]->caption(), s.max_games[1]->caption(), s.max_games[2]->caption(),
                s.advancers->caption(),    s.seedout->caption(),      s.max_entry->text()};
    }
    // Another program removes the row of an event.
    static void remove_stored_event(int eventnum)
    {
        auto events = open_events();
        events_rs.seek("=", eventnum);
        events_rs.remove();
    }
    static long long row_count()
    {
        auto events = open_events();
        return events_rs.record_count();
    }
};

TEST_F(event_screen, opens_with_the_tournament_days_and_the_first_texts)
{
    store_numbered_events(2);
    auto& main = open_main_window();
    main.move_twips(0, 0, 13500, 9500);
    auto& s = open_screen();
    EXPECT_TRUE(s.is_child());
    EXPECT_EQ(s.caption(), "Access Event Information");
    EXPECT_FALSE(s.number2->isEnabled());
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"01 - EVENT 1", "02 - EVENT 2"}));
    EXPECT_EQ(s.list->list_index(), -1);
    std::vector<std::string> days;
    for (int i = 0; i < s.day2->count(); ++i) days.push_back(s.day2->item_text(i));
    EXPECT_EQ(days, (std::vector<std::string>{"Fri.", "Sat.", "Sun."}));
    EXPECT_EQ(s.day2->list_index(), 0);
    EXPECT_EQ(s.Combo1->text(), " 9");
    EXPECT_EQ(s.Combo2->text(), "00");
    EXPECT_EQ(s.Combo3->text(), "Am");
    EXPECT_EQ(s.Combo4->text(), " 10");
    EXPECT_EQ(s.Combo5->text(), "Round Robin to Single Elim");
    EXPECT_EQ(s.Combo1->count(), 12);
    EXPECT_EQ(s.Combo4->count(), 999);
    EXPECT_EQ(s.sex->text(), "Any");
    EXPECT_EQ(captions(s), (std::vector<std::string>{"5", "5", "11", "1", "0", "64"}));
    EXPECT_FALSE(ui::is_shown(s.rate2));
    EXPECT_FALSE(ui::is_shown(s.age2));
    EXPECT_TRUE(s.age1[0]->value());
    screenshot(&s, "eventscr2");
}

TEST_F(event_screen, add_stores_every_field_as_the_controls_show_it)
{
    auto& s = open_screen();
    // Untouched controls: a blank before 9:00A, price 10, the first format.
    s.name2->setFocus();
    ui::send_keys(s.name2, "open singles");
    s.list->setFocus();  // leaving the name box upper-cases it
    EXPECT_EQ(s.name2->text(), "OPEN SINGLES");
    s.day2->choose_item(2);  // Sunday, day 2
    s.addbut->click();

    event_row first = sample_event(1, "OPEN SINGLES");
    first.day = 2;
    EXPECT_EQ(stored(1), first);
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"01 - OPEN SINGLES"}));
    EXPECT_EQ(events_added, 1);

    // Every control set.
    s.name2->set_text("U1800 DOUBLES");
    s.Combo1->choose_item(9);  // "10"
    s.Combo2->choose_item(2);  // "30"
    s.Combo3->choose_item(1);  // "Pm"
    s.Combo4->choose_item(24); // "25"
    s.Combo5->choose_item(2);  // "Single Elim Only"
    s.UpDown6->click_up();     // 21 points
    s.UpDown4->click_down();   // 3 round-robin games
    s.UpDown5->click_up();     // 7 elimination games
    s.UpDown2->click_up();     // 2 advancers
    s.UpDown1->click_up();     // 1 seed-out
    s.UpDown3->click_down();   // one below the proposal
    s.rate0->click();
    s.rate2->set_text("1800");
    s.rate4->set_text("1200");
    s.age0->click();
    s.age1[1]->click();
    s.age2->set_text("18");
    s.sex->choose_item(2);
    for (ui::check_box* b : {s.Check1, s.chk_disabled, s.team, s.dbls}) b->click();
    screenshot(&s, "eventscr2_filled");
    s.addbut->click();

    event_row second;
    second.eventnum = 2;
    second.name = "U1800 DOUBLES";
    second.day = 0;
    second.time = "10:30P";
    second.price.units = 25 * 10000;
    second.ety = 3;
    second.rcr = 1800;
    second.aty = 1;
    second.acr = 18;
    second.typ = 1;
    second.pty = 1;
    second.mxe = 34;  // proposal (16 - 1) / 2 * 5 = 35, less one
    second.irt = 1;
    second.adv = 2;
    second.sdo = 1;
    second.dbl = 1;
    second.emg = 3;
    second.pmg = 7;
    second.tem = 1;
    second.sex = 2;
    second.dis = 1;
    second.mnr = 1200;
    second.tyg = 21;
    EXPECT_EQ(stored(2), second);
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"01 - OPEN SINGLES", "02 - U1800 DOUBLES"}));

    // After Add: check boxes cleared, games, advancers, seed-outs and maximum back; the
    // points, time, price, format and criteria boxes keep what they show.
    EXPECT_EQ(s.number2->text(), "");
    EXPECT_EQ(s.name2->text(), "");
    EXPECT_EQ(s.day2->list_index(), 0);
    EXPECT_EQ(captions(s), (std::vector<std::string>{"5", "5", "21", "1", "0", "64"}));
    for (ui::check_box* b : {s.Check1, s.chk_disabled, s.team, s.dbls, s.rate0, s.age0}) EXPECT_EQ(b->value(), 0);
    EXPECT_FALSE(ui::is_shown(s.rate2));
    EXPECT_EQ(s.sex->text(), "Any");
    EXPECT_EQ(s.Combo1->text(), "10");
    EXPECT_EQ(s.Combo4->text(), "25");
    EXPECT_EQ(s.Combo5->text(), "Single Elim Only");
    EXPECT_EQ(s.rate2->text(), "1800");
    EXPECT_TRUE(s.age1[1]->value());
    EXPECT_EQ(events_added, 2);
}

TEST_F(event_screen, selecting_shows_the_stored_event_and_change_rewrites_it)
{
    auto three = sample_event(3, "JUNIORS");
    three.day = 1;
    three.time = "9:00";  // no letter
    three.emg = 0;
    three.pmg = 0;
    three.tyg = 0;
    three.ety = 2;
    three.acr = 14;
    three.aty = 1;
    three.typ = 0;
    three.pty = 1;
    three.price.units = 12 * 10000;
    store_events({sample_event(1, "A"), sample_event(2, "B"), three, sample_event(4, "D"),
                  sample_event(5, "E"), sample_event(6, "F"), sample_event(7, "G")});
    auto& s = open_screen();

    // Change with no event loaded.
    expect_message("Event Number can not be zero!");
    s.chg->click();

    double_click_row(s.list, 2);
    EXPECT_EQ(s.number2->text(), "3");
    EXPECT_EQ(s.name2->text(), "JUNIORS");
    EXPECT_EQ(s.day2->text(), "Sat.");
    EXPECT_EQ(s.Combo1->text(), "  ");
    EXPECT_EQ(s.Combo2->text(), "90");
    EXPECT_EQ(s.Combo3->text(), "Am");
    EXPECT_EQ(s.Combo4->text(), "12");
    EXPECT_EQ(s.Combo5->text(), "Round Robin Only");
    EXPECT_EQ(captions(s), (std::vector<std::string>{"5", "5", "11", "1", "0", "64"}));
    EXPECT_EQ(s.rate0->value(), 0);
    EXPECT_EQ(s.age0->value(), 1);
    EXPECT_TRUE(ui::is_shown(s.age2));
    EXPECT_FALSE(ui::is_shown(s.rate2));
    EXPECT_TRUE(s.age1[1]->value());
    EXPECT_EQ(s.age2->text(), "14");

    // A single click on event 7 does not load it; Change still changes event 3, once the
    // time its stored text shows as is mended.
    click_row(s.list, 6);
    s.name2->set_text("JUNIORS U14");
    s.Combo1->choose_item(8);  // "9"
    expect_message("Time (minutes): \"90\" is not two digits from 00 to 59.");
    s.chg->click();
    EXPECT_EQ(stored(3), three);
    s.Combo2->choose_item(0);  // "00"
    s.chg->click();
    auto changed = three;
    changed.name = "JUNIORS U14";
    changed.time = "9:00A";
    changed.emg = 5;
    changed.pmg = 5;
    changed.tyg = 11;
    EXPECT_EQ(stored(3), changed);
    EXPECT_EQ(stored(7), sample_event(7, "G"));
    EXPECT_EQ(s.list->item_text(2), "03 - JUNIORS U14");
    EXPECT_EQ(s.list->item_text(6), "07 - G");
    EXPECT_EQ(s.number2->text(), "");
    EXPECT_EQ(row_count(), 7);

    // Enter on the list loads the line as a double click does.
    s.list->setFocus();
    s.list->set_list_index(4);
    ui::send_keys(s.list, "{ENTER}");
    EXPECT_EQ(s.number2->text(), "5");

    // Right after a Change: nothing is loaded.
    s.chg->click();  // loaded event 5 is changed as shown
    expect_message("Event Number can not be zero!");
    s.chg->click();
}

TEST_F(event_screen, refusals_write_nothing)
{
    auto& s = open_screen();
    expect_message("Event Name cannot be blank");
    s.addbut->click();
    EXPECT_EQ(QApplication::focusWidget(), s.name2);

    s.name2->set_text("OPEN");
    struct row {
        void (*set)(eventscr2&);
        const char* message;
    };
    const row rows[] = {
        {[](eventscr2& e) { e.Combo1->set_text("123"); }, "Time (hour): \"123\" is not an hour from 1 to 12."},
        {[](eventscr2& e) { e.rate2->set_text(""); }, "The rating limit must be a whole number from -32768 to 32767"},
        {[](eventscr2& e) { e.rate4->set_text("40000"); }, "The minimum rating must be a whole number from -32768 to 32767"},
        {[](eventscr2& e) { e.age2->set_text("12.5"); }, "The age limit must be a whole number from -32768 to 32767"},
        {[](eventscr2& e) { e.Combo4->set_text("99999999999999999999"); },
         "Price: \"99999999999999999999\" is more than 9999.99, the largest amount the desk takes."},
        {[](eventscr2& e) { e.Combo4->set_text("10000"); },
         "Price: \"10000\" is more than 9999.99, the largest amount the desk takes."},
    };
    for (const auto& r : rows) {
        s.Combo1->set_text(" 9");
        s.rate2->set_text("0");
        s.rate4->set_text("0");
        s.age2->set_text("0");
        s.Combo4->set_text("10");
        r.set(s);
        expect_message(r.message);
        s.addbut->click();
    }
    EXPECT_EQ(row_count(), 0);
    EXPECT_EQ(events_added, 0);
}

// The director clicks into a time box and types over its text; "" empties it.
void type_over(ui::combo_box* box, const std::string& typed)
{
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    ui::send_keys(box->lineEdit(), "^a{DEL}" + typed);
    ASSERT_EQ(box->text(), typed);
}

bool has_focus_in(QWidget* box)
{
    QWidget* focus = QApplication::focusWidget();
    return focus == box || box->isAncestorOf(focus);
}

// Only a time of day is stored: an hour from 1 to 12 and two-digit minutes from 00 to 59.
// Anything else is refused on Add and on Change, naming the box, which takes the focus,
// and the events file stays as it was to the byte.
TEST_F(event_screen, a_start_time_that_is_no_time_of_day_is_refused_naming_its_box)
{
    store_events({sample_event(1, "OPEN")});
    auto& s = open_screen();
    const std::string file = "c:\\quorvex\\events.mdb";
    const std::string bytes_before = files::read_bytes(file);
    const std::vector<event_row> before = stored_events();

    const std::string blank_hour = "Time (hour) cannot be blank: type or choose an hour from 1 to 12.";
    const struct {
        const char* hour;
        const char* minutes;
        ui::combo_box* eventscr2::*box;
        std::string message;
    } refused[] = {
        {"7", "305", &eventscr2::Combo2, "Time (minutes): \"305\" is not two digits from 00 to 59."},
        {"", "", &eventscr2::Combo1, blank_hour},
        {"13", "00", &eventscr2::Combo1, "Time (hour): \"13\" is not an hour from 1 to 12."},
        {"9", "75", &eventscr2::Combo2, "Time (minutes): \"75\" is not two digits from 00 to 59."},
        {"", "30", &eventscr2::Combo1, blank_hour},
        {"0", "00", &eventscr2::Combo1, "Time (hour): \"0\" is not an hour from 1 to 12."},
        {"12", "60", &eventscr2::Combo2, "Time (minutes): \"60\" is not two digits from 00 to 59."},
        {"1", "5", &eventscr2::Combo2, "Time (minutes): \"5\" is not two digits from 00 to 59."},
        {"9", "", &eventscr2::Combo2,
         "Time (minutes) cannot be blank: type or choose two digits from 00 to 59."},
    };
    const auto try_each = [&](QPushButton* button) {
        for (const auto& r : refused) {
            SCOPED_TRACE(std::string(r.hour) + "/" + r.minutes);
            type_over(s.Combo1, r.hour);
            type_over(s.Combo2, r.minutes);
            const std::size_t shown = dialog_texts().size();
            expect_message(r.message);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(dialog_texts().size(), shown + 1);
            EXPECT_EQ(files::read_bytes(file), bytes_before);
            EXPECT_EQ(stored_events(), before);
            EXPECT_TRUE(has_focus_in(s.*r.box));
            EXPECT_EQ(s.Combo1->text(), r.hour);  // the typing is kept to be mended
            EXPECT_EQ(s.Combo2->text(), r.minutes);
        }
    };

    // Add, a new event.
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ui::send_keys(s.name2, "morning");
    try_each(s.addbut);
    // Change, the loaded event.
    expect_message("The new event MORNING is not added.\n\nAdd the event first?", ui::answer::no);
    double_click_row(s.list, 0);
    ASSERT_EQ(s.number2->text(), "1");
    try_each(s.chg);
    // The half of the day emptied (its box takes digits only).
    type_over(s.Combo1, "9");
    type_over(s.Combo2, "00");
    type_over(s.Combo3, "");
    expect_message("Time (Am or Pm) cannot be blank: choose Am or Pm.");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_TRUE(has_focus_in(s.Combo3));
    EXPECT_EQ(files::read_bytes(file), bytes_before);
    EXPECT_EQ(s.list->items(), std::vector<std::string>{"01 - OPEN"});
    EXPECT_EQ(events_added, 0);

    // The ends of the clock are stored, by Change and by Add, and load again as stored.
    s.Combo3->choose_item(1);  // "Pm"
    type_over(s.Combo1, "12");
    type_over(s.Combo2, "59");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    auto open = sample_event(1, "OPEN");
    open.time = "12:59P";
    const struct {
        const char* hour;
        const char* minutes;
        int half;  // 0 Am, 1 Pm
        const char* stored;
    } taken[] = {{"10", "30", 0, "10:30A"}, {"1", "00", 1, "1:00P"}, {"12", "00", 1, "12:00P"}};
    std::vector<event_row> want{open};
    const std::size_t shown = dialog_texts().size();
    for (const auto& t : taken) {
        QTest::mouseClick(s.name2, Qt::LeftButton);
        ui::send_keys(s.name2, "^anext");
        type_over(s.Combo1, t.hour);
        type_over(s.Combo2, t.minutes);
        s.Combo3->choose_item(t.half);
        QTest::mouseClick(s.addbut, Qt::LeftButton);
        auto next = sample_event(static_cast<int>(want.size()) + 1, "NEXT");
        next.time = t.stored;
        want.push_back(next);
    }
    EXPECT_EQ(stored_events(), want);
    EXPECT_EQ(dialog_texts().size(), shown);

    double_click_row(s.list, 0);
    EXPECT_EQ((std::vector<std::string>{s.Combo1->text(), s.Combo2->text(), s.Combo3->text()}),
              (std::vector<std::string>{"12", "59", "Pm"}));
    double_click_row(s.list, 2);
    EXPECT_EQ((std::vector<std::string>{s.Combo1->text(), s.Combo2->text(), s.Combo3->text()}),
              (std::vector<std::string>{" 1", "00", "Pm"}));
    // Loaded and changed as it shows, the time stays exactly as it was stored, though the
    // hour box shows a blank before its one digit.
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored_events(), want);
}

// An event stored before times were checked loads as it always did, and a Change of its
// other values keeps its time as stored (its boxes cannot show every such text as it
// stands: "10:5A" shows as 1 and 05). A time typed over it is checked; Add of a new event
// from its boxes is too.
TEST_F(event_screen, a_time_stored_before_times_were_checked_is_kept_through_a_change)
{
    const struct {
        const char* stored;
        std::vector<std::string> shown;
    } cases[] = {
        {"7:305A", {"73", "05", "Am"}}, {"10:5A", {" 1", "05", "Am"}}, {"13:00A", {"13", "00", "Am"}},
        {":A", {"  ", "  ", "Am"}},    {"9:75P", {" 9", "75", "Pm"}},
    };
    std::vector<event_row> want;
    for (const auto& c : cases) {
        want.push_back(sample_event(static_cast<int>(want.size()) + 1, "OLD"));
        want.back().time = c.stored;
    }
    store_events(want);
    auto& s = open_screen();
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(cases[i].stored);
        double_click_row(s.list, static_cast<int>(i));
        EXPECT_EQ((std::vector<std::string>{s.Combo1->text(), s.Combo2->text(), s.Combo3->text()}),
                  cases[i].shown);
        s.Combo4->setFocus();
        ui::send_keys(s.Combo4->lineEdit(), "^a12");
        QTest::mouseClick(s.chg, Qt::LeftButton);
        want[i].price.units = 12 * 10000;
        EXPECT_EQ(stored_events(), want);
    }

    // A time typed over it is checked as any time typed, and stored once it is one.
    double_click_row(s.list, 0);
    const std::string bytes_before = files::read_bytes("c:\\quorvex\\events.mdb");
    type_over(s.Combo1, "7");
    type_over(s.Combo2, "5");
    expect_message("Time (minutes): \"5\" is not two digits from 00 to 59.");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\events.mdb"), bytes_before);
    type_over(s.Combo2, "05");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    want[0].time = "7:05A";
    EXPECT_EQ(stored_events(), want);

    // Add from the boxes of a loaded odd time: a new event gets only a time of day.
    double_click_row(s.list, 2);
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ui::send_keys(s.name2, "^anext");
    expect_message("Time (hour): \"13\" is not an hour from 1 to 12.");
    QTest::mouseClick(s.addbut, Qt::LeftButton);
    EXPECT_EQ(stored_events(), want);
}

// Cents typed after a comma are cents: "20,50" is $20.50, never $2,050.00.
TEST_F(event_screen, a_price_typed_with_a_decimal_comma_is_stored_to_the_cent)
{
    auto& s = open_screen();
    s.name2->set_text("OPEN");
    s.Combo4->setFocus();
    ui::send_keys(s.Combo4->lineEdit(), "^a20,50");
    EXPECT_EQ(s.Combo4->text(), "20,50");
    s.addbut->click();
    auto want = sample_event(1, "OPEN");
    want.price.units = 205000;
    EXPECT_EQ(stored_events(), std::vector<event_row>{want});

    // Loaded again, the price shows its cents, and a Change stores it as it was; a whole
    // price still shows as whole dollars.
    double_click_row(s.list, 0);
    EXPECT_EQ(s.Combo4->text(), "20.50");
    s.chg->click();
    EXPECT_EQ(stored_events(), std::vector<event_row>{want});
    store_events({sample_event(2, "TEN")});
    s.close_screen();
    auto& again = open_screen();
    double_click_row(again.list, 1);
    EXPECT_EQ(again.Combo4->text(), "10");

    // A point, one decimal, and a comma on the boundary of the largest price.
    const struct {
        const char* typed;
        long long units;
    } taken[] = {{"12.75", 127500}, {"7,5", 75000}, {"9999,99", 99999900}, {",5", 5000}};
    int n = 2;
    for (const auto& t : taken) {
        again.name2->set_text("NEXT");
        again.Combo4->setFocus();
        ui::send_keys(again.Combo4->lineEdit(), std::string("^a") + t.typed);
        again.addbut->click();
        auto next = sample_event(++n, "NEXT");
        next.price.units = t.units;
        EXPECT_EQ(stored(n), next) << t.typed;
    }
}

TEST_F(event_screen, a_comma_that_may_not_be_the_decimal_mark_is_refused_naming_the_price)
{
    store_events({sample_event(1, "OPEN")});
    auto& s = open_screen();
    const std::vector<event_row> before = stored_events();
    const std::string comma = "\" has a comma that cannot be its decimal mark. Type the cents after one comma or "
                              "point, as 20,50 or 20.50, and no thousands separator.";
    const struct {
        const char* typed;
        std::string message;
    } refused[] = {
        {"1,234", "Price: \"1,234" + comma},
        {"1,2,3", "Price: \"1,2,3" + comma},
        {"1.234,5", "Price: \"1.234,5" + comma},
        {"20,", "Price: \"20," + comma},
        {"10000,00", "Price: \"10000.00\" is more than 9999.99, the largest amount the desk takes."},
    };
    bool typed = false;
    for (const auto& r : refused) {
        for (QPushButton* button : {static_cast<QPushButton*>(s.addbut), static_cast<QPushButton*>(s.chg)}) {
            if (typed)
                expect_message("Event 01 - OPEN has changes that are not saved.\n\nSave them first?", ui::answer::no);
            double_click_row(s.list, 0);
            s.name2->set_text("OPEN PLUS");
            s.Combo4->setFocus();
            ui::send_keys(s.Combo4->lineEdit(), std::string("^a") + r.typed);
            expect_message(r.message);
            button->click();
            typed = true;
            EXPECT_EQ(stored_events(), before) << r.typed;
            EXPECT_EQ(s.Combo4->text(), r.typed);  // the typing is kept
            EXPECT_EQ(s.name2->text(), "OPEN PLUS");
        }
    }
    EXPECT_EQ(events_added, 0);
}

// A box that holds a figure refuses a text that is none, naming the box; a key such a box
// cannot take gives the beep.
TEST_F(event_screen, a_figure_box_refuses_a_text_that_is_no_number)
{
    store_events({sample_event(1, "OPEN")});
    auto& s = open_screen();
    const std::vector<event_row> before = stored_events();

    // Keys the time, price and maximum boxes cannot take give the beep and leave them.
    const struct {
        QWidget* box;
        std::function<std::string()> text;
    } filtered[] = {
        {s.Combo1->lineEdit(), [&] { return s.Combo1->text(); }},
        {s.Combo2->lineEdit(), [&] { return s.Combo2->text(); }},
        {s.Combo4->lineEdit(), [&] { return s.Combo4->text(); }},
        {s.max_entry, [&] { return s.max_entry->text(); }},
    };
    for (const auto& f : filtered) {
        const std::string was = f.text();
        const int beeps = dialogs().beeps();
        f.box->setFocus();
        ui::send_keys(f.box, "{END}abc");
        EXPECT_EQ(f.text(), was) << f.box->objectName().toStdString();
        EXPECT_EQ(dialogs().beeps(), beeps + 3) << f.box->objectName().toStdString();
    }

    // What gets into a figure box by other ways is refused, on Add and on Change.
    s.rate0->click();
    s.age0->click();
    const struct {
        std::function<void()> enter;
        const char* message;
    } refused[] = {
        {[&] { s.Combo1->set_text("ab"); }, "Time (hour): \"ab\" is not an hour from 1 to 12."},
        {[&] { s.Combo2->set_text("x"); }, "Time (minutes): \"x\" is not two digits from 00 to 59."},
        {[&] { s.Combo2->set_text("20,5"); }, "Time (minutes): \"20,5\" is not two digits from 00 to 59."},
        {[&] { s.Combo4->set_text("abc"); }, "Price: \"abc\" is not a number."},
        {[&] { s.Combo4->set_text("12abc"); }, "Price: \"12abc\" is not a number."},
        {[&] { ui::send_keys(s.rate2, "^aabc"); }, "The rating limit must be a whole number from -32768 to 32767"},
        {[&] { ui::send_keys(s.rate4, "^aabc"); }, "The minimum rating must be a whole number from -32768 to 32767"},
        {[&] { ui::send_keys(s.age2, "^aabc"); }, "The age limit must be a whole number from -32768 to 32767"},
        {[&] { s.max_entry->set_text("abc"); }, "Max. Entrants must be a whole number from -32768 to 32767"},
    };
    // The criteria boxes checked are typed work, asked about before an event is loaded.
    std::string question = "The new event typed is not added.\n\nAdd the event first?";
    for (const auto& r : refused) {
        for (QPushButton* button : {static_cast<QPushButton*>(s.addbut), static_cast<QPushButton*>(s.chg)}) {
            expect_message(question, ui::answer::no);
            question = "Event 01 - OPEN has changes that are not saved.\n\nSave them first?";
            double_click_row(s.list, 0);
            s.rate0->set_value(1);
            s.age0->set_value(1);
            r.enter();
            expect_message(r.message);
            button->click();
            EXPECT_EQ(stored_events(), before) << r.message;
        }
    }
    EXPECT_EQ(events_added, 0);
}

TEST_F(event_screen, without_a_settings_file_no_day_can_be_chosen)
{
    files::remove_file("c:\\quorvex\\utils.dat");
    store_numbered_events(1);
    auto& s = open_screen();
    EXPECT_EQ(s.list->count(), 1);
    EXPECT_EQ(s.day2->count(), 0);
    EXPECT_EQ(s.sex->count(), 0);
    EXPECT_EQ(s.Combo1->text(), "");
    s.name2->set_text("OPEN");
    expect_message("Event Day cannot be blank");
    s.addbut->click();
    EXPECT_EQ(QApplication::focusWidget(), s.day2);
    EXPECT_EQ(row_count(), 1);
}

TEST_F(event_screen, an_end_date_before_the_start_date_offers_no_day)
{
    write_settings("SPRING OPEN", {2025, 3, 9}, {2025, 3, 7});
    auto& s = open_screen();
    EXPECT_EQ(s.day2->count(), 0);
    EXPECT_EQ(s.day2->list_index(), -1);
}

TEST_F(event_screen, the_hundredth_event_is_refused)
{
    store_numbered_events(99);
    auto& s = open_screen();
    s.name2->set_text("ONE TOO MANY");
    expect_message("A tournament can hold at most 99 events; the event was not added");
    s.addbut->click();
    EXPECT_EQ(row_count(), 99);
    EXPECT_EQ(s.list->count(), 99);
    EXPECT_EQ(events_added, 0);
    EXPECT_EQ(s.name2->text(), "ONE TOO MANY");  // nothing reset
}

// Add takes the next free number: one above the row count where no row has it, else the
// next one up; past 99, the lowest number left free; with none left, a word, given once
// the table is closed again.
TEST_F(event_screen, add_steps_over_a_number_a_row_has_and_takes_a_lower_one_left_free_at_the_end)
{
    struct tc {
        std::vector<int> stored;
        bool first_held = false;  // an entry of an erased event 01 holds 1
        int added;                // 0: refused
    } cases[] = {
        {{2}, false, 3},  // one above the row count is 2, which the row has
        {{}, false, 1},
        {{1, 2, 3}, false, 4},
    };
    std::vector<tc> all(std::begin(cases), std::end(cases));
    tc gap{{}, false, 51};  // 1-50 and 60-99: 91 up are taken
    for (int n = 1; n <= 99; ++n)
        if (n <= 50 || n >= 60) gap.stored.push_back(n);
    all.push_back(gap);
    tc full{{}, true, 0};  // 2-99, and 1 held
    for (int n = 2; n <= 99; ++n) full.stored.push_back(n);
    all.push_back(full);
    for (const tc& c : all) {
        SCOPED_TRACE(std::to_string(c.stored.size()) + " rows");
        make_table_file(table_file_of(events_table_def()), tournament_path);
        std::vector<event_row> rows;
        for (int n : c.stored) rows.push_back(sample_event(n, "EVENT " + std::to_string(n)));
        store_events(rows);
        if (c.first_held) {
            entry_row e;
            e.playernum = 5;
            e.events = "01";
            e.misc_but = e.misc_qty = std::string(40, '0');
            auto tourny = open_tourny();
            tourny_rs.add_new();
            write_entry_row(tourny_rs, e);
            tourny_rs.update();
        }
        auto& s = open_screen();
        s.name2->set_text("NEW");
        std::vector<bool> open_at_message;
        if (!c.added)
            expect_message("Every event number up to 99 is taken by an event or still held by the entries, pairs or "
                           "teams, groups, results or files of an event no longer in the Events table; the event was "
                           "not added");
        {
            const auto watch = events_table_watch::install(open_at_message);
            QTest::mouseClick(s.addbut, Qt::LeftButton);
        }
        const auto events = read_all_events();
        std::set<int> numbers;
        for (const event_row& ev : events) numbers.insert(ev.eventnum);
        std::set<int> want(c.stored.begin(), c.stored.end());
        if (c.added) {
            want.insert(c.added);
            EXPECT_EQ(open_at_message, std::vector<bool>{});
            const auto items = s.list->items();
            EXPECT_EQ(std::count(items.begin(), items.end(), event_code(c.added) + " - NEW"), 1);
        } else {
            EXPECT_EQ(open_at_message, std::vector<bool>{false});  // closed before the word
            EXPECT_EQ(s.name2->text(), "NEW");                       // kept for another try
            expect_message("The new event NEW is not added.\n\nAdd the event first?", ui::answer::no);
        }
        EXPECT_EQ(numbers, want);
        s.close_screen();
    }
}

// The first elimination match of event `eventnum`, player 5 beating 6: 11-5 11-5 11-5.
void store_won_match(int eventnum)
{
    score_row r;
    r.recordid = key3(eventnum) + "S1" + key3(1) + key6(5) + key6(6);
    r.eventnum = eventnum;
    r.numgames = 5;
    r.typegames = 11;
    r.groupnum = 1;
    r.player1 = 5;
    r.player2 = 6;
    r.typematch = "S";
    r.matchstatep1 = "W";
    r.matchstatep2 = "L";
    r.games = {5, 5, 5};
    auto scores = open_scores();
    store_result(scores_rs, r);
}

// Create Tables > Events on a tournament in play: the question names what the tournament
// holds under the event numbers it erases, No by default; after Yes a new event takes none
// of the numbers that entries, pairs, groups, results, the schedule or an event's files
// still hold, each kind holding one number alone.
TEST_F(event_screen, after_create_tables_a_new_event_takes_no_number_the_erased_events_left_held)
{
    auto doubles = sample_event(1, "MIXED DOUBLES");
    doubles.dbl = 1;
    store_events({doubles, sample_event(2, "OPEN SINGLES")});
    {
        entry_row e;  // entered in event 1
        e.playernum = 5;
        e.events = "01";
        e.misc_but = e.misc_qty = std::string(40, '0');
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    {
        team_row t;  // a pair of event 2
        t.recordid = key3(2) + key6(5) + key6(6);
        t.eventnum = 2;
        t.members = {5, 6, 0, 0, 0};
        t.teamname = "Pair";
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
    {
        rrgroups_row h;  // the groups of event 3
        h.recordid = rrgroups_header_key(3);
        h.eventnum = 3;
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, h);
        rrgroups_rs.update();
    }
    store_won_match(4);
    {
        timesch_row c;  // a group of event 5 on the schedule
        c.recordid = timesch_key(timesch_kind::group, 1, 1, 0, 5, 1);
        c.timeslot = 1;
        c.time = "09:00";
        c.table = 1;
        c.event = 5;
        c.match = 1;
        c.player1 = -1;
        replace_timesch_file(timesch_file, {c});
    }
    const char* const event_files[] = {"SEevent01.idx", "SEevent06.txt", "RRevent02.sdg", "TMRRevent07.sdg"};
    for (const char* name : event_files) files::write_lines(tournament_path + name, {"000005", "000006"});

    auto& tables = ui::show_screen<Create_tables>();
    const std::string question =
        "The Events table holds 2 rows. Under their numbers the tournament still holds 1 entry, 1 pair or team "
        "and the files SEevent01.idx and RRevent02.sdg: they stay as they are, and no new event is given one of "
        "those numbers. Creating the table again erases every row. Go on?";
    expect_message(question, ui::answer::no);
    QTest::mouseClick(tables.control<ui::command_button>("Command1"), Qt::LeftButton);
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(row_count(), 2);
    expect_message(question, ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(tables.control<ui::command_button>("Command1"), Qt::LeftButton);
    ASSERT_EQ(row_count(), 0);
    tables.close_screen();

    // Events 1 to 7 are held, each by one kind: the new events are 8 and 9.
    auto& s = open_screen();
    for (const char* name : {"boys singles", "girls singles"}) {
        QTest::mouseClick(s.name2, Qt::LeftButton);
        ui::send_keys(s.name2, name);
        QTest::mouseClick(s.addbut, Qt::LeftButton);
    }
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"08 - BOYS SINGLES", "09 - GIRLS SINGLES"}));
    const auto events = read_all_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventnum, 8);
    EXPECT_EQ(events[1].eventnum, 9);
    // Nothing the erased events left changed.
    for (const char* name : event_files)
        EXPECT_EQ(files::read_lines(tournament_path + name), (std::vector<std::string>{"000005", "000006"}));
}

// Events 01 and 02 erased by Create Tables, their entries, pair, draw file and result
// kept: two numbers are held, and the director goes on adding events one after another,
// more of them than numbers are held. Each takes the next free number; none is refused.
TEST_F(event_screen, after_create_tables_every_add_takes_the_next_free_number)
{
    auto doubles = sample_event(1, "MIXED DOUBLES");
    doubles.dbl = 1;
    store_events({doubles, sample_event(2, "OPEN SINGLES")});
    {
        auto tourny = open_tourny();
        for (long player : {5L, 6L}) {
            entry_row e;
            e.playernum = player;
            e.events = "0102";
            e.misc_but = e.misc_qty = std::string(40, '0');
            tourny_rs.add_new();
            write_entry_row(tourny_rs, e);
            tourny_rs.update();
        }
    }
    {
        team_row t;
        t.recordid = key3(1) + key6(5) + key6(6);
        t.eventnum = 1;
        t.members = {5, 6, 0, 0, 0};
        t.teamname = "Pair";
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
    files::write_lines(tournament_path + "SEevent01.idx", {"000005", "000006"});
    store_won_match(2);

    auto& tables = ui::show_screen<Create_tables>();
    expect_message_containing("The Events table holds 2 rows.", ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(tables.control<ui::command_button>("Command1"), Qt::LeftButton);
    ASSERT_EQ(row_count(), 0);
    tables.close_screen();

    auto& s = open_screen();
    const char* const names[] = {"boys singles", "girls singles", "over 40", "hardbat"};
    for (const char* name : names) {
        QTest::mouseClick(s.name2, Qt::LeftButton);
        ui::send_keys(s.name2, name);
        QTest::mouseClick(s.addbut, Qt::LeftButton);
    }
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"03 - BOYS SINGLES", "04 - GIRLS SINGLES", "05 - OVER 40",
                                                          "06 - HARDBAT"}));
    std::vector<int> numbers;
    for (const event_row& ev : read_all_events()) numbers.push_back(ev.eventnum);
    EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(events_added, 4);
    // What the erased events left stays theirs.
    EXPECT_EQ(held_event_numbers(read_number_holders()), (std::set<long>{1, 2}));
    EXPECT_EQ(files::read_lines(tournament_path + "SEevent01.idx"), (std::vector<std::string>{"000005", "000006"}));
}

TEST_F(event_screen, choices_a_loaded_event_does_not_match_show_nothing_and_are_kept)
{
    auto normal = sample_event(1, "NORMAL");
    normal.day = 1;
    normal.sex = 1;
    auto odd = sample_event(2, "ODD");
    odd.day = 5;  // beyond the three days of the tournament
    odd.sex = 7;
    odd.typ = 1;
    odd.pty = 0;
    auto blank = sample_event(3, "NO VALUES");
    blank.day.reset();
    blank.sex.reset();
    blank.typ.reset();
    blank.pty.reset();
    store_events({normal, odd, blank});
    auto& s = open_screen();

    // Load the normal event first, so its choices would otherwise stay on show.
    double_click_row(s.list, 0);
    EXPECT_EQ(s.day2->text(), "Sat.");
    EXPECT_EQ(s.sex->text(), "Male");
    double_click_row(s.list, 1);
    EXPECT_EQ(s.day2->list_index(), -1);
    EXPECT_EQ(s.day2->text(), "");
    EXPECT_EQ(s.sex->list_index(), -1);
    EXPECT_EQ(s.Combo5->text(), "");
    // Its day and its format are none of those offered: refused until one of each is
    // chosen; the sex the list does not have stays as stored.
    s.name2->set_text("ODDER");
    expect_message("Event Day cannot be blank");
    s.chg->click();
    EXPECT_EQ(stored(2), odd);
    s.day2->choose_item(1);
    expect_message(std::string(event_format_refusal));
    s.chg->click();
    EXPECT_EQ(stored(2), odd);
    s.Combo5->choose_item(1);
    s.chg->click();
    auto kept = odd;
    kept.name = "ODDER";
    kept.day = 1;
    kept.typ = 0;
    kept.pty = 0;
    EXPECT_EQ(stored(2), kept);

    // A choice the user picks is stored.
    double_click_row(s.list, 1);
    s.day2->choose_item(2);
    s.sex->choose_item(2);
    s.Combo5->choose_item(0);
    s.chg->click();
    auto picked = kept;
    picked.day = 2;
    picked.sex = 2;
    picked.typ = 0;
    picked.pty = 1;
    EXPECT_EQ(stored(2), picked);

    // A sex without a value stays without one; an event without a day or a format is
    // refused.
    double_click_row(s.list, 2);
    EXPECT_EQ(s.day2->list_index(), -1);
    EXPECT_EQ(s.Combo5->text(), "");
    expect_message("Event Day cannot be blank");
    s.chg->click();
    EXPECT_EQ(stored(3), blank);
    s.day2->choose_item(0);
    expect_message(std::string(event_format_refusal));
    s.chg->click();
    EXPECT_EQ(stored(3), blank);
    s.Combo5->choose_item(1);
    s.chg->click();
    blank.day = 0;
    blank.typ = 0;
    blank.pty = 0;
    EXPECT_EQ(stored(3), blank);

    // An event that is not found shows its number only, and Change says so.
    remove_stored_event(3);
    double_click_row(s.list, 2);
    EXPECT_EQ(s.number2->text(), "03");
    s.name2->set_text("X");
    expect_message("event not found.");
    std::vector<bool> open_at_message;
    {
        const auto watch = events_table_watch::install(open_at_message);
        s.chg->click();
    }
    EXPECT_EQ(open_at_message, std::vector<bool>{false});
}

// An event whose stored format is none of the three (an older file, a table edited with
// another tool) loads with an empty format box, and neither Change nor Add stores it: both
// say to choose a format, the stored row stays as it was, field by field, and no event is
// added. Once a format is chosen, each stores it.
TEST_F(event_screen, an_event_without_one_of_the_three_formats_is_refused_on_change_and_on_add)
{
    const struct {
        const char* what;
        std::optional<int> typ, pty;
    } formats[] = {
        {"elimination then nothing", 1, 0}, {"a number no format has", 2, 1}, {"pty out of range", 0, 7},
        {"no pty", 0, std::nullopt},        {"neither", std::nullopt, std::nullopt},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.what);
        for (int n = 1; n <= 3; ++n)
            if (row_count() > 0) remove_stored_event(n);
        auto odd = sample_event(1, "OLD FORMAT");
        odd.typ = f.typ;
        odd.pty = f.pty;
        odd.rcr = 1800;
        odd.ety = 1;
        store_events({odd, sample_event(2, "PLAIN")});
        auto& s = open_screen();
        double_click_row(s.list, 0);
        EXPECT_EQ(s.number2->text(), "1");
        EXPECT_EQ(s.Combo5->text(), "");
        EXPECT_EQ(s.rate2->text(), "1800");

        // Change, with and without a change of its own.
        expect_message(std::string(event_format_refusal));
        s.chg->click();
        EXPECT_EQ(stored(1), odd);
        s.name2->set_text("OLD FORMAT 2");
        expect_message(std::string(event_format_refusal));
        QTest::mouseClick(s.chg, Qt::LeftButton);
        EXPECT_EQ(stored(1), odd);
        // Add, which copies what the screen shows under a new number.
        expect_message(std::string(event_format_refusal));
        QTest::mouseClick(s.addbut, Qt::LeftButton);
        EXPECT_EQ(stored_events(), (std::vector<event_row>{odd, sample_event(2, "PLAIN")}));
        EXPECT_EQ(s.list->count(), 2);
        EXPECT_EQ(events_added, 0);

        // A format chosen: Add stores the copy with it, and Change the event itself.
        s.Combo5->choose_item(2);  // Single Elim Only
        QTest::mouseClick(s.addbut, Qt::LeftButton);
        auto copy = odd;
        copy.eventnum = 3;
        copy.name = "OLD FORMAT 2";
        copy.typ = 1;
        copy.pty = 1;
        EXPECT_EQ(stored(3), copy);
        double_click_row(s.list, 0);
        s.Combo5->choose_item(0);  // Round Robin Only
        QTest::mouseClick(s.chg, Qt::LeftButton);
        auto changed = odd;
        changed.typ = 0;
        changed.pty = 1;
        EXPECT_EQ(stored(1), changed);
        s.close_screen();
        ui::do_events();
        events_added = 0;
    }
}

TEST_F(event_screen, limits_step_and_propose_from_the_settings_in_memory)
{
    auto& s = open_screen();
    s.UpDown2->click_up();
    EXPECT_EQ(s.advancers->caption(), "2");
    EXPECT_EQ(s.max_entry->text(), "40");  // a cap base of 0 is no cap
    s.UpDown2->click_up();                      // at 2: nothing, and no proposal
    s.UpDown3->click_up();
    EXPECT_EQ(s.max_entry->text(), "41");
    s.UpDown1->click_up();
    EXPECT_EQ(s.max_entry->text(), "35");
    s.UpDown4->click_down();
    s.UpDown4->click_down();
    EXPECT_EQ(s.max_games[0]->caption(), "3");
    EXPECT_EQ(s.max_games[1]->caption(), "5");

    tournament_settings.entrant_cap_base = 5;
    s.UpDown1->click_down();
    EXPECT_EQ(s.max_entry->text(), "25");
    tournament_settings.entrant_cap_base = 538976288;  // the blank settings record
    s.UpDown1->click_up();
    EXPECT_EQ(s.max_entry->text(), "35");

    // An event stored with no advancers: a seed-out step proposes nothing.
    auto none = sample_event(1, "NONE");
    none.adv = 0;
    none.mxe = 48;
    store_events({none});
    s.list->add_item("01 - NONE");
    // The stepped limits are typed work, dropped here.
    expect_message("The new event typed is not added.\n\nAdd the event first?", ui::answer::no);
    double_click_row(s.list, 0);
    s.UpDown1->click_up();
    EXPECT_EQ(s.seedout->caption(), "1");
    EXPECT_EQ(s.max_entry->text(), "48");
}

TEST_F(event_screen, typing_and_the_tab_order)
{
    auto& s = open_screen();
    // Only digits go into the time, price and format boxes.
    s.Combo1->setFocus();
    s.Combo1->lineEdit()->end(false);
    ui::send_keys(s.Combo1, "a{BS}x91");  // Backspace edits
    EXPECT_EQ(s.Combo1->text(), " 91");

    // Tab goes from the name box to the day list and on to the visible hour box, never
    // into the price box beyond the screen's edge.
    s.name2->setFocus();
    ui::send_keys(s.name2, "{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), s.day2);
    ui::send_keys(QApplication::focusWidget(), "{TAB}");
    EXPECT_TRUE(s.Combo1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == s.Combo1);
    for (int i = 0; i < 60; ++i) {
        ui::send_keys(QApplication::focusWidget(), "{TAB}");
        ASSERT_NE(QApplication::focusWidget(), s.price2);
    }
    EXPECT_TRUE(dialog_texts().empty());
}

TEST_F(event_screen, show_event_loads_the_line_of_that_number)
{
    store_numbered_events(12);
    auto& s = open_screen();
    EXPECT_TRUE(s.show_event(12));
    EXPECT_EQ(s.number2->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), s.list);
    EXPECT_TRUE(s.show_event(1));
    EXPECT_EQ(s.name2->text(), "EVENT 1");
    EXPECT_FALSE(s.show_event(13));
    EXPECT_EQ(s.number2->text(), "1");
}

// Whatever is typed on the screen is asked about on every way out: OK, the close box and
// the main window's close; Cancel keeps the screen and the main window with what was
// typed, Yes adds or changes the event as the buttons do, No drops it.
TEST_F(event_screen, every_way_out_asks_about_an_event_typed_or_changed)
{
    store_numbered_events(2);
    auto& main = open_main_window();
    auto& s = open_screen();
    EXPECT_FALSE(s.has_unsaved_work());

    s.name2->setFocus();
    ui::send_keys(s.name2, "open singles");
    s.Combo4->setFocus();
    ui::send_keys(s.Combo4->lineEdit(), "^a25");
    const std::string new_question = "The new event OPEN SINGLES is not added.\n\nAdd the event first?";
    const std::function<void()> ways_out[] = {
        [&] { QTest::mouseClick(s.exit, Qt::LeftButton); },  // OK
        [&] { s.sub_window()->close(); },                     // the close box
        [&] { EXPECT_FALSE(main.close()); },                  // the main window's close
    };
    for (const auto& way_out : ways_out) {
        expect_message(new_question, ui::answer::cancel);
        way_out();
        ui::do_events();
        ASSERT_EQ(ui::find_screen<eventscr2>(), &s);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(s.isVisible());
        EXPECT_EQ(text::upper(s.name2->text()), "OPEN SINGLES");
        EXPECT_EQ(s.Combo4->text(), "25");
    }
    EXPECT_EQ(row_count(), 2);

    // Yes adds the event as Add does, with its checks.
    s.name2->setFocus();
    ui::send_keys(s.name2, "^a{BS}");
    expect_message("The new event typed is not added.\n\nAdd the event first?", ui::answer::yes);
    expect_message("Event Name cannot be blank");
    QTest::mouseClick(s.exit, Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(ui::find_screen<eventscr2>(), &s);
    ui::send_keys(s.name2, "open singles");
    expect_message(new_question, ui::answer::yes);
    QTest::mouseClick(s.exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
    auto added = sample_event(3, "OPEN SINGLES");
    added.price.units = 25 * 10000;
    EXPECT_EQ(stored_events(), (std::vector<event_row>{sample_event(1, "EVENT 1"), sample_event(2, "EVENT 2"), added}));

    // A loaded event changed: No drops the change.
    auto& again = open_screen();
    double_click_row(again.list, 1);
    QTest::mouseClick(again.dbls, Qt::LeftButton);
    const std::string change_question = "Event 02 - EVENT 2 has changes that are not saved.\n\nSave them first?";
    expect_message(change_question, ui::answer::no);
    QTest::mouseClick(again.exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
    EXPECT_EQ(stored(2), sample_event(2, "EVENT 2"));

    // Yes to the main window's close stores the change before everything closes.
    auto& third = open_screen();
    double_click_row(third.list, 1);
    QTest::mouseClick(third.dbls, Qt::LeftButton);
    expect_message(change_question, ui::answer::yes);
    EXPECT_TRUE(main.close());
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
    auto doubles = sample_event(2, "EVENT 2");
    doubles.dbl = 1;
    EXPECT_EQ(stored(2), doubles);
}

// A changed event asked about before Create Tables makes the Events table again: what a Yes
// saves there is erased with the table, so the question says so and has No as its default.
TEST_F(event_screen, create_tables_asks_about_a_changed_event_it_would_erase_with_no_by_default)
{
    store_events({sample_event(1, "EVENT 1"), sample_event(2, "EVENT 2")});
    auto& s = open_screen();
    double_click_row(s.list, 1);
    QTest::mouseClick(s.dbls, Qt::LeftButton);
    auto& tables = ui::show_screen<Create_tables>();
    const std::string changed = "Event 02 - EVENT 2 has changes that are not saved.\n\nSave them first?";
    expect_message_containing("The Events table holds 2 rows.", ui::answer::yes);
    expect_message("Create Tables makes the Events table again: every row of it is erased.\n\n" + changed +
                       " What is saved now is erased by Create Tables.",
                   ui::answer::cancel);
    QTest::mouseClick(tables.control<ui::command_button>("Command1"), Qt::LeftButton);
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(row_count(), 2);  // Cancel: nothing made
    EXPECT_EQ(ui::find_screen<eventscr2>(), &s);
    tables.close_screen();
    expect_message(changed, ui::answer::no);
    QTest::mouseClick(s.exit, Qt::LeftButton);
    ui::do_events();
}

// Every box, pick and limit the user can change counts as typed work, changed alone: a
// write elsewhere to the events the screen lists keeps it, and leaving and loading another
// event ask first.
TEST_F(event_screen, every_box_counts_as_typed_work)
{
    auto first = sample_event(1, "FIRST");
    first.ety = 3;  // the criteria boxes show
    store_events({first, sample_event(2, "SECOND")});
    auto& s = open_screen();
    struct change {
        const char* box;
        std::function<void(eventscr2&)> make;
        const char* holds = nullptr;  // the control that shows the change, when not `box`
    };
    const change changes[] = {
        {"name2", [](eventscr2& e) { ui::send_keys(e.name2, "X"); }},
        {"day2", [](eventscr2& e) { e.day2->choose_item(1); }},
        {"Combo1", [](eventscr2& e) { e.Combo1->choose_item(3); }},
        {"Combo2", [](eventscr2& e) { e.Combo2->choose_item(2); }},
        {"Combo3", [](eventscr2& e) { e.Combo3->choose_item(1); }},
        {"Combo4", [](eventscr2& e) { ui::send_keys(e.Combo4->lineEdit(), "5"); }},
        {"Combo5", [](eventscr2& e) { e.Combo5->choose_item(0); }},
        {"UpDown6", [](eventscr2& e) { QTest::mouseClick(e.UpDown6->up_arrow(), Qt::LeftButton); }, "max_games(2)"},
        {"UpDown4", [](eventscr2& e) { QTest::mouseClick(e.UpDown4->down_arrow(), Qt::LeftButton); }, "max_games(0)"},
        {"UpDown5", [](eventscr2& e) { QTest::mouseClick(e.UpDown5->up_arrow(), Qt::LeftButton); }, "max_games(1)"},
        {"UpDown2", [](eventscr2& e) { QTest::mouseClick(e.UpDown2->up_arrow(), Qt::LeftButton); }, "advancers"},
        {"UpDown1", [](eventscr2& e) { QTest::mouseClick(e.UpDown1->up_arrow(), Qt::LeftButton); }, "seedout"},
        {"max_entry", [](eventscr2& e) {
             QTest::mouseClick(e.max_entry, Qt::LeftButton);
             ui::send_keys(e.max_entry, "9");
         }},
        {"rate0", [](eventscr2& e) { QTest::mouseClick(e.rate0, Qt::LeftButton); }},
        {"rate2", [](eventscr2& e) { ui::send_keys(e.rate2, "1"); }},
        {"rate4", [](eventscr2& e) { ui::send_keys(e.rate4, "1"); }},
        {"age0", [](eventscr2& e) { QTest::mouseClick(e.age0, Qt::LeftButton); }},
        {"age1(1)", [](eventscr2& e) { QTest::mouseClick(e.age1[1], Qt::LeftButton); }},
        {"age2", [](eventscr2& e) { ui::send_keys(e.age2, "1"); }},
        {"sex", [](eventscr2& e) { e.sex->choose_item(2); }},
        {"Check1", [](eventscr2& e) { QTest::mouseClick(e.Check1, Qt::LeftButton); }},
        {"chk_disabled", [](eventscr2& e) { QTest::mouseClick(e.chk_disabled, Qt::LeftButton); }},
        {"team", [](eventscr2& e) { QTest::mouseClick(e.team, Qt::LeftButton); }},
        {"dbls", [](eventscr2& e) { QTest::mouseClick(e.dbls, Qt::LeftButton); }},
    };
    // Another screen renames event 2, which the list shows.
    const auto write_elsewhere = [](const std::string& name) {
        {
            const ui::handler_scope other_screen;
            auto events = open_events();
            events_rs.seek("=", 2);
            event_row e = read_event_row(events_rs);
            e.name = name;
            events_rs.edit();
            write_event_row(events_rs, e);
            events_rs.update();
        }
        ui::do_events();
    };
    const std::string leaving = "Event 01 - FIRST has changes that are not saved.\n\nSave them first?";
    double_click_row(s.list, 0);
    int renames = 0;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.box);
        ASSERT_FALSE(s.has_unsaved_work()) << c.box;
        c.make(s);
        EXPECT_TRUE(s.has_unsaved_work()) << c.box;
        const std::vector<std::string> typed = s.typed_controls();
        const std::string holds = c.holds ? c.holds : c.box;
        EXPECT_NE(std::find(typed.begin(), typed.end(), holds), typed.end());
        // A write elsewhere lists the event anew and leaves the typing as it was.
        const std::string renamed = "SECOND " + std::to_string(++renames);
        write_elsewhere(renamed);
        EXPECT_EQ(s.list->item_text(1), "02 - " + renamed);
        EXPECT_EQ(s.typed_controls(), typed);
        EXPECT_EQ(s.number2->text(), "1");
        // Leaving asks; Cancel stays with the typing.
        expect_message(leaving, ui::answer::cancel);
        QTest::mouseClick(s.exit, Qt::LeftButton);
        ui::do_events();
        ASSERT_EQ(ui::find_screen<eventscr2>(), &s);
        EXPECT_EQ(s.typed_controls(), typed);
        // Loading the event again asks first; No drops the change.
        expect_message("Event 01 - FIRST has changes that are not saved.\n\nSave them first?", ui::answer::no);
        double_click_row(s.list, 0);
        EXPECT_EQ(s.number2->text(), "1") << c.box;
    }
    EXPECT_EQ(stored(1), first);

    // Cancel keeps the typed work and the loaded event; Yes stores it, then loads the other.
    ui::send_keys(s.name2, "^aFIRST OPEN");
    const std::string question = "Event 01 - FIRST has changes that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    double_click_row(s.list, 1);
    EXPECT_EQ(s.number2->text(), "1");
    EXPECT_EQ(s.name2->text(), "FIRST OPEN");
    expect_message(question, ui::answer::yes);
    double_click_row(s.list, 1);
    EXPECT_EQ(s.number2->text(), "2");
    auto renamed = first;
    renamed.name = "FIRST OPEN";
    EXPECT_EQ(stored(1), renamed);
    EXPECT_EQ(s.list->item_text(0), "01 - FIRST OPEN");
}

// A load that fails (the file held by another program, or missing for a moment) leaves
// the screen with no event, and nothing written later goes over the stored row: the
// stored event is, field by field, the row read before.
TEST_F(event_screen, a_load_that_fails_leaves_nothing_to_write_over)
{
    auto paid = sample_event(2, "OPEN DOUBLES");
    paid.price.units = 50 * 10000;
    paid.dbl = 1;
    paid.typ = 1;
    paid.pty = 1;
    store_events({sample_event(1, "OPEN SINGLES"), paid});
    const event_row before = stored(2);
    auto& main = open_main_window();
    auto& s = open_screen();
    for (file_hold hold : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(hold));
        double_click_row(s.list, 0);  // an event loaded before
        ASSERT_EQ(s.number2->text(), "1");
        {
            const held_file held("c:\\quorvex\\events.mdb", hold);
            expect_message_containing("Event 2 cannot be loaded; the screen shows no event.\n");
            double_click_row(s.list, 1);
        }
        EXPECT_EQ(s.number2->text(), "");
        EXPECT_EQ(s.name2->text(), "");
        EXPECT_EQ(s.list->list_index(), -1);
        EXPECT_FALSE(s.has_unsaved_work());

        // The lock ends; what is typed now is a new event, never event 2.
        s.name2->setFocus();
        ui::send_keys(s.name2, "MIXED");
        expect_message("Event Number can not be zero!");
        QTest::mouseClick(s.chg, Qt::LeftButton);
        expect_message("The new event MIXED is not added.\n\nAdd the event first?", ui::answer::cancel);
        EXPECT_FALSE(main.close());
        EXPECT_EQ(stored(2), before);
        expect_message("The new event MIXED is not added.\n\nAdd the event first?", ui::answer::no);
        double_click_row(s.list, 0);
    }
    EXPECT_EQ(stored_events(), (std::vector<event_row>{sample_event(1, "OPEN SINGLES"), before}));

    // Yes on OK, and on the main window's close, adds what was typed as a new event; the
    // event that did not load stays, field by field, the row read before.
    std::vector<event_row> expected{sample_event(1, "OPEN SINGLES"), before};
    for (file_hold hold : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(hold));
        auto& t = ui::find_screen<eventscr2>() ? s : open_screen();
        {
            const held_file held("c:\\quorvex\\events.mdb", hold);
            expect_message_containing("Event 2 cannot be loaded; the screen shows no event.\n");
            double_click_row(t.list, 1);
        }
        const std::string name = hold == file_hold::locked ? "MIXED" : "JUNIORS";
        t.name2->setFocus();
        ui::send_keys(t.name2, name);
        expect_message("The new event " + name + " is not added.\n\nAdd the event first?", ui::answer::yes);
        if (hold == file_hold::locked)
            QTest::mouseClick(t.exit, Qt::LeftButton);
        else
            EXPECT_TRUE(main.close());
        ui::do_events();
        EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
        expected.push_back(sample_event(static_cast<int>(expected.size()) + 1, name));
        EXPECT_EQ(stored_events(), expected);
        main.show();
    }
}

// A stored event that is no longer the row the screen read (another program changed it,
// or it could not be read when it was loaded) is not written over: Change and a Yes on
// the way out refuse, naming the event, and the screen stays.
TEST_F(event_screen, a_change_never_writes_over_a_row_it_did_not_read)
{
    store_events({sample_event(1, "OPEN SINGLES"), sample_event(2, "JUNIORS")});
    auto& main = open_main_window();
    auto& s = open_screen();
    double_click_row(s.list, 1);
    event_row theirs = sample_event(2, "JUNIORS");
    theirs.price.units = 15 * 10000;
    {
        auto events = open_events();
        events_rs.seek("=", 2);
        events_rs.edit();
        write_event_row(events_rs, theirs);
        events_rs.update();
    }
    s.name2->setFocus();
    ui::send_keys(s.name2, "^aJUNIORS U14");
    const std::string refusal = "Event 02 - JUNIORS was changed by another program after it was loaded, so it "
                                "was not changed.\n\nLoad it again from the list, then make the change.";
    expect_message(refusal);
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored(2), theirs);
    expect_message("Event 02 - JUNIORS has changes that are not saved.\n\nSave them first?", ui::answer::yes);
    expect_message(refusal);
    EXPECT_FALSE(main.close());
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), &s);
    EXPECT_EQ(stored(2), theirs);

    // Loaded again, the change is made over what is stored now.
    expect_message("Event 02 - JUNIORS has changes that are not saved.\n\nSave them first?", ui::answer::no);
    double_click_row(s.list, 1);
    EXPECT_EQ(s.Combo4->text(), "15");
    ui::send_keys(s.name2, "^aJUNIORS U14");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    theirs.name = "JUNIORS U14";
    EXPECT_EQ(stored(2), theirs);

    // A row that was missing when it was loaded and stands there now was never read.
    remove_stored_event(2);
    double_click_row(s.list, 1);
    EXPECT_EQ(s.number2->text(), "02");
    store_events({sample_event(2, "ADDED ELSEWHERE")});
    ui::send_keys(s.name2, "^aMINE");
    expect_message("Event 02 - ADDED ELSEWHERE was not read when it was loaded, so it was not changed.\n\n"
                   "Load it again from the list, then make the change.");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored(2), sample_event(2, "ADDED ELSEWHERE"));
}

// The format is one of its three items, chosen and never typed; a click on any limit box
// or its arrows takes the focus, and the maximum of entrants takes typed digits.
TEST_F(event_screen, the_format_is_chosen_and_the_limit_boxes_take_the_focus)
{
    auto& s = open_screen();
    s.name2->setFocus();
    ui::send_keys(s.name2, "open");
    EXPECT_EQ(s.Combo5->box_style(), ui::combo_box::style::fixed);
    EXPECT_EQ(s.Combo5->lineEdit(), nullptr);
    QTest::mouseClick(s.Combo5, Qt::LeftButton);  // opens the list
    s.Combo5->hidePopup();
    EXPECT_EQ(QApplication::focusWidget(), s.Combo5);
    s.Combo5->choose_item(2);  // "Single Elim Only"
    ui::send_keys(QApplication::focusWidget(), "150");
    EXPECT_EQ(s.Combo5->text(), "Single Elim Only");

    // The arrows of the advancers take the focus off the format box.
    QTest::mouseClick(s.UpDown2->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), s.advancers);
    ui::send_keys(QApplication::focusWidget(), "2");
    EXPECT_EQ(s.advancers->caption(), "2");
    EXPECT_EQ(s.Combo5->text(), "Single Elim Only");

    // A click on Max. Entrants takes the focus; typed digits replace its number.
    QTest::mouseClick(s.max_entry, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), s.max_entry);
    ui::send_keys(QApplication::focusWidget(), "150");
    EXPECT_EQ(s.max_entry->text(), "150");
    EXPECT_EQ(s.Combo5->text(), "Single Elim Only");
    // Its arrows step what was typed and leave the number selected for typing over.
    QTest::mouseClick(s.name2, Qt::LeftButton);
    QTest::mouseClick(s.UpDown3->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), s.max_entry);
    EXPECT_EQ(s.max_entry->text(), "151");
    ui::send_keys(QApplication::focusWidget(), "1x2{BS}9");
    EXPECT_EQ(s.max_entry->text(), "19");
    // Each limit label takes the focus on a click.
    for (ui::label* l : {s.max_games[0], s.max_games[1], s.max_games[2], s.seedout}) {
        QTest::mouseClick(s.name2, Qt::LeftButton);
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), l) << l->objectName().toStdString();
    }

    s.addbut->click();
    event_row added = sample_event(1, "OPEN");
    added.typ = 1;
    added.pty = 1;
    added.adv = 2;
    added.mxe = 19;
    EXPECT_EQ(stored(1), added);

    // An empty maximum is refused, nothing stored.
    s.name2->set_text("NEXT");
    QTest::mouseClick(s.max_entry, Qt::LeftButton);
    ui::send_keys(s.max_entry, "{BS}");
    expect_message("Max. Entrants must be a whole number from -32768 to 32767");
    s.addbut->click();
    EXPECT_EQ(QApplication::focusWidget(), s.max_entry);
    EXPECT_EQ(row_count(), 1);
}

// ---- settings under stored play -----------------------------------------------------------

// Every field of an Events row as "name=value", so that two rows compared show the field
// that differs.
std::vector<std::string> event_fields(const event_row& e)
{
    const auto opt = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("."); };
    return {"EventNum=" + std::to_string(e.eventnum), "EventName=" + e.name,  "Day=" + opt(e.day),
            "Time=" + e.time,                         "price=" + std::to_string(e.price.units),
            "ety=" + std::to_string(e.ety),           "rcr=" + std::to_string(e.rcr),
            "aty=" + std::to_string(e.aty),           "acr=" + std::to_string(e.acr),
            "typ=" + opt(e.typ),                      "pty=" + opt(e.pty),
            "mxe=" + std::to_string(e.mxe),           "irt=" + std::to_string(e.irt),
            "adv=" + std::to_string(e.adv),           "sdo=" + std::to_string(e.sdo),
            "dbl=" + std::to_string(e.dbl),           "emg=" + std::to_string(e.emg),
            "pmg=" + std::to_string(e.pmg),           "tem=" + std::to_string(e.tem),
            "sex=" + opt(e.sex),                      "dis=" + std::to_string(e.dis),
            "mnr=" + std::to_string(e.mnr),           "tyg=" + std::to_string(e.tyg)};
}

// What a test writes of an event's play.
struct play_written {
    int groups = 0;               // a round-robin draw of that many groups (0: none)
    int group_results = 0;        // group matches with games
    int blank_rows = 0;           // group matches saved with nothing entered
    bool elimination_draw = false;
    int elimination_results = 0;  // elimination matches with games, two a round
};

void write_play(int eventnum, const play_written& p)
{
    if (p.groups > 0) {
        auto groups = open_rrgroups();
        rrgroups_row header;
        header.recordid = rrgroups_header_key(eventnum);
        header.eventnum = eventnum;
        header.position = 4;
        header.groupnum = p.groups;
        header.advanceposition = 0;
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, header);
        rrgroups_rs.update();
        for (int g = 1; g <= p.groups; ++g) {
            rrgroups_row place;
            place.eventnum = eventnum;
            place.groupnum = g;
            place.position = 0;
            place.rating = 1500;
            place.player = 10 + g;
            place.recordid = rrgroups_row_key(eventnum, g, 0, place.rating, place.player);
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, place);
            rrgroups_rs.update();
        }
    }
    if (p.elimination_draw)
        files::write_lines(tournament_path + elimination_draw_file_name(eventnum), {"000011", "000012", "000013", "-00001"});
    auto scores = open_scores();
    const auto add = [eventnum](const std::string& kind, int round, int match, bool played) {
        score_row r;
        r.eventnum = eventnum;
        r.numgames = 5;
        r.typegames = 11;
        r.groupnum = match;
        r.player1 = 10 + match;
        r.player2 = 20 + match;
        r.typematch = kind;
        r.round = round;
        r.recordid = key3(eventnum) + kind + std::to_string(round) + key3(match) + key6(r.player1) + key6(r.player2);
        if (played) {
            r.games = {7, 9, -5, 8, std::nullopt};
            r.matchstatep1 = "W";
            r.matchstatep2 = "L";
        }
        store_result(scores_rs, r);
    };
    for (int m = 1; m <= p.group_results; ++m) add("R", 1, m, true);
    for (int m = 1; m <= p.blank_rows; ++m) add("R", 1, 50 + m, false);
    for (int m = 1; m <= p.elimination_results; ++m) add("S", (m + 1) / 2, m, true);
}

const play_written full_play{3, 4, 1, true, 3};
// What the question says an event with full_play holds.
std::string full_play_holds(int eventnum)
{
    return "3 groups, the elimination draw " + elimination_draw_file_name(eventnum) +
           ", 4 group matches played and 3 elimination matches played in 2 rounds";
}

std::string play_question(int eventnum, const std::string& name, const std::string& holds, const std::string& change)
{
    return "Event " + event_list_item(eventnum, name, event_item_style::dash) + " has " + holds +
           ".\n\nThis change alters how they read:\n" + change + "\n\nStore the change?";
}

// An event with a draw and stored results: lowering a best-of, other points per game,
// other advancers, another format or the Team mark is asked about first, naming what the
// event holds; No (the default) keeps the stored row field by field and the screen as it
// was, Yes stores the change.
TEST_F(event_screen, a_change_that_reaches_stored_play_is_asked_about_first)
{
    struct setting_case {
        const char* what;
        std::function<void(eventscr2&)> change;
        std::function<void(event_row&)> stored_as;
        std::string line;
        std::function<void(event_row&)> stored_first = {};  // the event as stored before the change
    };
    const std::string advancers_line =
        "# of Advancers from 2 to 1: the stored advancers and the elimination draw imported from them no longer match.";
    const setting_case cases[] = {
        {"RR GAMES DOWN",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown4->down_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.emg = 3; },
         "Round Robin games from best of 5 to best of 3: a stored group match may hold more games than that."},
        {"SE GAMES DOWN",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown5->down_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.pmg = 5; },
         "Single Elimination games from best of 7 to best of 5: a stored elimination match may hold more games "
         "than that."},
        {"POINTS UP",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown6->up_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.tyg = 21; },
         "Minimum points to win a game from 11 to 21: the stored games are read again, and the group places and "
         "the next advancers may change."},
        {"ADVANCERS DOWN",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown2->down_arrow(), Qt::LeftButton); },
         [](event_row& r) {
             r.adv = 1;
             r.mxe = 75;  // the maximum the step proposes: (16 - 1) / 1 * 5
         },
         advancers_line},
        {"TO SE ONLY",
         [](eventscr2& e) { e.Combo5->choose_item(2); },
         [](event_row& r) { r.typ = 1, r.pty = 1; },
         "Event Format from \"Round Robin to Single Elim\" to \"Single Elim Only\": the stored groups and "
         "elimination rounds are shown only as the new format has them."},
        {"TO RR ONLY",
         [](eventscr2& e) { e.Combo5->choose_item(0); },
         [](event_row& r) { r.pty = 1; },
         "Event Format from \"Round Robin to Single Elim\" to \"Round Robin Only\": the stored groups and "
         "elimination rounds are shown only as the new format has them."},
        {"TEAM CHECKED",
         [](eventscr2& e) { QTest::mouseClick(e.team, Qt::LeftButton); },
         [](event_row& r) { r.tem = 1; },
         "Team from unchecked to checked: the stored player numbers are read as team numbers."},
        {"RR GAMES UP",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown4->up_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.emg = 7; },
         "Round Robin games from best of 5 to best of 7: the stored group matches keep their winners, but a match "
         "typed on again is undecided while its winner has fewer than 4 games."},
        {"RR GAMES UP FROM 3",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown4->up_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.emg = 5; },
         "Round Robin games from best of 3 to best of 5: the stored group matches keep their winners, but a match "
         "typed on again is undecided while its winner has fewer than 3 games.",
         [](event_row& r) { r.emg = 3; }},
        {"SE GAMES UP",
         [](eventscr2& e) { QTest::mouseClick(e.UpDown5->up_arrow(), Qt::LeftButton); },
         [](event_row& r) { r.pmg = 9; },
         "Single Elimination games from best of 7 to best of 9: the stored elimination matches keep their winners, "
         "but a match typed on again is undecided while its winner has fewer than 5 games."},
        {"DOUBLES UNCHECKED",
         [](eventscr2& e) { QTest::mouseClick(e.dbls, Qt::LeftButton); },
         [](event_row& r) { r.dbl = 0; },
         "Doubles from checked to unchecked: the results export sends the stored matches as singles, under the "
         "pairs' numbers, which hold no membership.",
         [](event_row& r) { r.dbl = 1; }},
        {"DOUBLES CHECKED",
         [](eventscr2& e) { QTest::mouseClick(e.dbls, Qt::LeftButton); },
         [](event_row& r) { r.dbl = 1; },
         "Doubles from unchecked to checked: the results export leaves the stored matches out, as it does every "
         "doubles match."},
    };
    std::vector<event_row> rows;
    for (const auto& c : cases) {
        event_row e = sample_event(static_cast<int>(rows.size()) + 1, c.what);
        e.adv = 2;
        e.sdo = 1;
        e.pmg = 7;
        if (c.stored_first) c.stored_first(e);
        rows.push_back(e);
    }
    store_events(rows);
    for (const auto& e : rows) write_play(e.eventnum, full_play);
    auto& s = open_screen();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        const int number = rows[i].eventnum;
        double_click_row(s.list, static_cast<int>(i));
        ASSERT_EQ(s.number2->text(), std::to_string(number));
        const auto shown_now = [&s] {
            std::string t;
            for (const auto& x : captions(s)) t += x + " ";
            return t + s.Combo5->text() + " " + std::to_string(s.team->value()) + " " + std::to_string(s.dbls->value());
        };
        const std::string as_stored = shown_now();
        c.change(s);
        const std::string shown = shown_now();
        ASSERT_NE(shown, as_stored);
        const std::string question = play_question(number, rows[i].name, full_play_holds(number), c.line);

        // No, the default: nothing stored; the event stays loaded and shows its stored
        // settings again, so nothing is left to ask about.
        expect_message(question, ui::answer::no);
        QTest::mouseClick(s.chg, Qt::LeftButton);
        const auto& asked = dialogs().history().back();
        EXPECT_EQ(asked.buttons, ui::buttons::yes_no);
        EXPECT_EQ(asked.default_button, 2);
        EXPECT_EQ(ui::answers_of(asked.buttons).at(1), ui::answer::no);
        EXPECT_EQ(event_fields(stored(number)), event_fields(rows[i]));
        EXPECT_EQ(s.number2->text(), std::to_string(number));
        EXPECT_EQ(s.list->item_text(static_cast<int>(i)), event_list_item(number, rows[i].name, event_item_style::dash));
        EXPECT_EQ(shown_now(), as_stored);
        EXPECT_FALSE(s.has_unsaved_work());

        // Yes stores the change as shown.
        c.change(s);
        ASSERT_EQ(shown_now(), shown);
        expect_message(question, ui::answer::yes);
        QTest::mouseClick(s.chg, Qt::LeftButton);
        event_row changed = rows[i];
        c.stored_as(changed);
        EXPECT_EQ(event_fields(stored(number)), event_fields(changed)) << shown;
        EXPECT_EQ(s.number2->text(), "");
    }
    // Every change went over its own row; none was added.
    EXPECT_EQ(static_cast<std::size_t>(row_count()), std::size(cases));

    // Several at once are named together, in the screen's order; the question comes from
    // the way out as well, and No there keeps the stored row.
    double_click_row(s.list, 0);  // round-robin games now 3
    QTest::mouseClick(s.team, Qt::LeftButton);
    QTest::mouseClick(s.UpDown2->down_arrow(), Qt::LeftButton);
    const event_row before = stored(1);
    expect_message("Event 01 - RR GAMES DOWN has changes that are not saved.\n\nSave them first?",
                   ui::answer::yes);
    expect_message(play_question(1, "RR GAMES DOWN", full_play_holds(1),
                                 advancers_line + "\nTeam from unchecked to checked: the stored player numbers are "
                                                  "read as team numbers."),
                   ui::answer::no);
    QTest::mouseClick(s.exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), &s);
    EXPECT_EQ(event_fields(stored(1)), event_fields(before));

    // The screen now shows the event as stored: Exit asks nothing and closes it.
    EXPECT_EQ(s.team->value(), 0);
    EXPECT_EQ(captions(s), (std::vector<std::string>{"3", "7", "11", "2", "1", std::to_string(before.mxe)}));
    QTest::mouseClick(s.exit, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<eventscr2>(), nullptr);
}

// No to the question keeps what else was typed: a new name stays shown, and a Change
// then stores it with the stored settings.
TEST_F(event_screen, no_to_the_play_question_keeps_the_other_typing)
{
    event_row e = sample_event(1, "SINGLES");
    e.adv = 2;
    store_events({e});
    write_play(1, full_play);
    auto& s = open_screen();
    double_click_row(s.list, 0);
    s.name2->set_text("");
    QTest::keyClicks(s.name2, "OPEN SINGLES");
    QTest::mouseClick(s.UpDown4->down_arrow(), Qt::LeftButton);
    expect_message_containing("Store the change?", ui::answer::no);
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(s.max_games[0]->caption(), "5");
    EXPECT_EQ(s.name2->text(), "OPEN SINGLES");
    EXPECT_TRUE(s.has_unsaved_work());
    QTest::mouseClick(s.chg, Qt::LeftButton);
    event_row renamed = e;
    renamed.name = "OPEN SINGLES";
    EXPECT_EQ(event_fields(stored(1)), event_fields(renamed));
}

// Whether the question comes depends on what the event holds: a draw of groups, an
// elimination draw or a stored result each bring it, a match saved with nothing entered
// does not. What cannot be read stops the change, naming the event.
TEST_F(event_screen, the_question_comes_only_for_an_event_with_a_draw_or_a_result)
{
    const struct {
        const char* what;
        play_written play;
        std::string holds;  // "": no question
    } cases[] = {
        {"nothing", {}, ""},
        {"blank matches only", {0, 0, 2, false, 0}, ""},
        {"groups only", {1, 0, 0, false, 0}, "1 group"},
        {"elimination draw only", {0, 0, 0, true, 0}, "the elimination draw SEevent04.idx"},
        {"one group result", {0, 1, 0, false, 0}, "1 group match played"},
        {"one elimination result", {0, 0, 0, false, 1}, "1 elimination match played in 1 round"},
    };
    std::vector<event_row> rows;
    for (const auto& c : cases) rows.push_back(sample_event(static_cast<int>(rows.size()) + 1, c.what));
    store_events(rows);
    for (std::size_t i = 0; i < std::size(cases); ++i) write_play(rows[i].eventnum, cases[i].play);
    auto& s = open_screen();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.what);
        double_click_row(s.list, static_cast<int>(i));
        QTest::mouseClick(s.UpDown4->down_arrow(), Qt::LeftButton);  // best of 3
        const std::size_t shown = dialog_texts().size();
        if (!c.holds.empty())
            expect_message(play_question(rows[i].eventnum, rows[i].name, c.holds,
                                         "Round Robin games from best of 5 to best of 3: a stored group match may "
                                         "hold more games than that."),
                           ui::answer::yes);
        QTest::mouseClick(s.chg, Qt::LeftButton);
        EXPECT_EQ(dialog_texts().size(), shown + (c.holds.empty() ? 0 : 1));
        event_row changed = rows[i];
        changed.emg = 3;
        EXPECT_EQ(event_fields(stored(rows[i].eventnum)), event_fields(changed));
    }

    // The scores file held by another program: the change is not stored, and the screen
    // keeps it.
    double_click_row(s.list, 4);  // one group result
    QTest::mouseClick(s.UpDown6->up_arrow(), Qt::LeftButton);
    const event_row before = stored(5);
    {
        held_file held("c:\\quorvex\\scores.mdb", file_hold::locked);
        expect_message_containing("Event 05 - one group result was not changed: its draw and results could not be "
                                  "read.\n");
        QTest::mouseClick(s.chg, Qt::LeftButton);
    }
    EXPECT_EQ(event_fields(stored(5)), event_fields(before));
    EXPECT_EQ(s.number2->text(), "5");
    EXPECT_EQ(s.max_games[2]->caption(), "21");
}

// The settings stored play does not read change on a played event as before: no question.
TEST_F(event_screen, other_fields_of_a_played_event_change_without_a_question)
{
    event_row e = sample_event(1, "PLAYED");
    e.adv = 2;
    e.emg = 3;
    e.pmg = 3;
    e.tem = 1;
    store_events({e});
    write_play(1, full_play);
    auto& s = open_screen();
    double_click_row(s.list, 0);
    ui::send_keys(s.name2, "^aPLAYED TEAMS");
    s.day2->choose_item(1);
    type_over(s.Combo1, "2");
    s.Combo3->choose_item(1);
    ui::send_keys(s.Combo4->lineEdit(), "^a15");
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);  // a seed-out, which proposes a maximum
    QTest::mouseClick(s.dbls, Qt::LeftButton);  // a team event reads as one either way
    QTest::mouseClick(s.chk_disabled, Qt::LeftButton);
    QTest::mouseClick(s.Check1, Qt::LeftButton);
    s.sex->choose_item(1);
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_TRUE(dialog_texts().empty());
    event_row changed = e;
    changed.name = "PLAYED TEAMS";
    changed.day = 1;
    changed.time = "2:00P";
    changed.price.units = 15 * 10000;
    changed.sdo = 1;
    changed.mxe = 35;  // (16 - 1) / 2 * 5
    changed.dbl = 1;
    changed.dis = 1;
    changed.irt = 1;
    changed.sex = 1;
    EXPECT_EQ(event_fields(stored(1)), event_fields(changed));
}

// ---- a stored time that is no time of day ------------------------------------------------

// The screen says beside the time boxes that the stored time is no time of day while they
// still show it as loaded; a Change of another field keeps it, a time typed replaces it.
TEST_F(event_screen, a_stored_time_that_is_no_time_of_day_is_named_and_kept)
{
    auto odd = sample_event(1, "OLD");
    odd.time = "10:5A";
    store_events({odd, sample_event(2, "NEW")});
    auto& s = open_screen();
    EXPECT_FALSE(ui::is_shown(s.time_note));

    double_click_row(s.list, 0);
    EXPECT_EQ((std::vector<std::string>{s.Combo1->text(), s.Combo2->text(), s.Combo3->text()}),
              (std::vector<std::string>{" 1", "05", "Am"}));
    const std::string note = "The stored time \"10:5A\" is no time of day; it is kept until a time is typed.";
    EXPECT_TRUE(ui::is_shown(s.time_note));
    EXPECT_EQ(s.time_note->caption(), note);
    // Another field changed: the time stays as stored, and the notice goes with the loaded event.
    ui::send_keys(s.Combo4->lineEdit(), "^a12");
    EXPECT_TRUE(ui::is_shown(s.time_note));
    QTest::mouseClick(s.chg, Qt::LeftButton);
    odd.price.units = 12 * 10000;
    EXPECT_EQ(event_fields(stored(1)), event_fields(odd));
    EXPECT_FALSE(ui::is_shown(s.time_note));

    // A time of day loaded shows no notice; the odd one loaded again does.
    double_click_row(s.list, 1);
    EXPECT_FALSE(ui::is_shown(s.time_note));
    double_click_row(s.list, 0);
    EXPECT_TRUE(ui::is_shown(s.time_note));
    // A box typed over: the notice goes, and comes back with the boxes as they loaded.
    type_over(s.Combo2, "30");
    EXPECT_FALSE(ui::is_shown(s.time_note));
    type_over(s.Combo2, "05");
    EXPECT_TRUE(ui::is_shown(s.time_note));
    s.Combo3->choose_item(1);
    EXPECT_FALSE(ui::is_shown(s.time_note));
    type_over(s.Combo1, "10");
    type_over(s.Combo2, "05");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    odd.time = "10:05P";
    EXPECT_EQ(event_fields(stored(1)), event_fields(odd));
    double_click_row(s.list, 0);
    EXPECT_FALSE(ui::is_shown(s.time_note));
    EXPECT_TRUE(dialog_texts().empty());
}

// A or P typed into the Am/Pm box chooses Am or Pm, in either case, as a key on its list
// does; other letters are not taken.
TEST_F(event_screen, the_am_pm_box_takes_a_typed_a_or_p)
{
    auto& s = open_screen();
    QTest::mouseClick(s.name2, Qt::LeftButton);
    ui::send_keys(s.name2, "evening");
    const struct {
        const char* typed;
        const char* shown;
    } keys[] = {{"p", "Pm"}, {"a", "Am"}, {"P", "Pm"}, {"x", "Pm"}, {"A", "Am"}, {"pP", "Pm"}, {"ap", "Pm"}};
    for (const auto& k : keys) {
        QTest::mouseClick(s.Combo3->lineEdit(), Qt::LeftButton);
        ui::send_keys(s.Combo3->lineEdit(), k.typed);
        EXPECT_EQ(s.Combo3->text(), k.shown) << k.typed;
        EXPECT_EQ(s.Combo3->list_index(), std::string(k.shown) == "Am" ? 0 : 1) << k.typed;
    }
    type_over(s.Combo1, "7");
    type_over(s.Combo2, "30");
    QTest::mouseClick(s.addbut, Qt::LeftButton);
    auto want = sample_event(1, "EVENING");
    want.time = "7:30P";
    EXPECT_EQ(event_fields(stored(1)), event_fields(want));
    EXPECT_TRUE(dialog_texts().empty());
}

}  // namespace
