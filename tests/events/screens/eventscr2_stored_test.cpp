// The event screen stands on what is stored: a write made elsewhere to the events or to the
// tournament settings draws it again (the event loaded, the line chosen, the Day list as
// the tournament's days now are), and a write made while it holds typing keeps the typing:
// the list and the days follow what is stored, a write to the loaded event marks the
// caption and its Change refuses.
#include "data/keys.h"
#include "events/screens/eventscr2.h"
#include "events_fixture.h"
#include "platform/ui/keys.h"
#include "platform/ui/stored_change.h"
#include "shell/calendar_rules.h"
#include "shell/register.h"
#include "shell/screens/calendar.h"
#include "shell/screens/main_window.h"
#include "shell/screens/masterpath.h"
#include "support/qt/mouse.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* caption = "Access Event Information";
constexpr const char* marked_caption = "Access Event Information - changed elsewhere since it was read";

// Replaces what a box holds by `text`, as the user types it: a click, Ctrl+A, the keys.
void type_over(QWidget* box, const std::string& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    ui::send_keys(box, "^a" + text);
}

class event_screen_stored : public events_test {
protected:
    void SetUp() override
    {
        events_test::SetUp();
        register_shell_screens();
    }

    eventscr2& open_screen()
    {
        auto& s = ui::show_screen<eventscr2>();
        activate(&s);
        return s;
    }

    static std::vector<std::string> days(const eventscr2& s)
    {
        std::vector<std::string> names;
        for (int i = 0; i < s.day2->count(); ++i) names.push_back(s.day2->item_text(i));
        return names;
    }

    static int line_of(const eventscr2& s, int eventnum)
    {
        for (int i = 0; i < s.list->count(); ++i)
            if (event_item_number(s.list->item_text(i)) == eventnum) return i;
        return -1;
    }

    static event_row stored(int eventnum)
    {
        for (const auto& e : read_all_events())
            if (e.eventnum == eventnum) return e;
        ADD_FAILURE() << "no event " << eventnum;
        return {};
    }

    // Another screen's handler rewrites event `eventnum` through the store.
    static void write_elsewhere(int eventnum, const std::function<void(event_row&)>& change)
    {
        {
            const ui::handler_scope elsewhere;
            auto events = open_events();
            events_rs.seek("=", eventnum);
            event_row e = read_event_row(events_rs);
            change(e);
            events_rs.edit();
            write_event_row(events_rs, e);
            events_rs.update();
        }
        ui::do_events();
    }

    // File > Utilities > Tournament Setup: the end date picked on the calendar (a day of
    // March 2025), Update, Exit.
    void set_end_date(MDIForm1& w, int day)
    {
        expect_modal<masterpath>([&](masterpath& m) {
            expect_modal<Calendar>([day](Calendar& c) {
                auto* grid = c.control<ui::grid>("MSFlexGrid1");
                const text::date shown = c.shown();
                ASSERT_EQ(shown.month, 3);
                const int cell = cell_of_day(layout_of_month(shown.year, shown.month), day);
                const QRect r = grid->cell_rect((cell - 1) / calendar_cols, (cell - 1) % calendar_cols);
                ASSERT_FALSE(r.isEmpty()) << "day " << day << " not in view";
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
            });
            QTest::mouseClick(m.control<ui::command_button>("Command7"), Qt::LeftButton);
            ASSERT_EQ(m.control<ui::text_box>("enddate")->text(), "03-0" + std::to_string(day) + "-2025");
            expect_message("Tournament data saved.");
            QTest::mouseClick(m.control<ui::command_button>("Command1"), Qt::LeftButton);
            QTest::mouseClick(m.control<ui::command_button>("Exit"), Qt::LeftButton);
        });
        ASSERT_TRUE(ui::choose_menu_item(&w, "utilities"));
        ui::do_events();
    }
};

// Tournament Setup cuts the tournament from three days to one while the event screen is
// open: the Day list offers only the day left, both on a screen without typing and on one
// where a new event is typed on Saturday; Add refuses that event until a day of the
// tournament is chosen. Made longer again, the list offers the days again.
TEST_F(event_screen_stored, tournament_setup_cutting_the_days_redraws_the_day_list_and_add_takes_only_a_day_left)
{
    auto& w = open_main_window<MDIForm1>();
    ui::send_keys(&w, "^v");
    QPointer<eventscr2> s = ui::find_screen<eventscr2>();
    ASSERT_TRUE(s);
    ASSERT_EQ(days(*s), (std::vector<std::string>{"Fri.", "Sat.", "Sun."}));

    // Nothing typed: the list is the days stored, the first chosen.
    set_end_date(w, 7);
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(ui::find_screen<eventscr2>(), s);
    EXPECT_EQ(days(*s), std::vector<std::string>{"Fri."});
    EXPECT_EQ(s->day2->list_index(), 0);
    EXPECT_EQ(s->caption(), caption);
    EXPECT_FALSE(s->has_unsaved_work());

    set_end_date(w, 9);
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(days(*s), (std::vector<std::string>{"Fri.", "Sat.", "Sun."}));

    // A new event typed on Saturday: the typing stays, the day it is on is gone.
    ui::activate(s);
    type_over(s->name2, "open singles");
    s->list->setFocus();  // leaving the name box upper-cases it
    s->day2->choose_item(1);
    ASSERT_EQ(s->day2->text(), "Sat.");
    set_end_date(w, 7);
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(days(*s), std::vector<std::string>{"Fri."});
    EXPECT_EQ(s->day2->list_index(), -1);
    EXPECT_EQ(s->name2->text(), "OPEN SINGLES");
    EXPECT_TRUE(s->has_unsaved_work());
    ui::activate(s);
    expect_message("Event Day cannot be blank");
    QTest::mouseClick(s->addbut, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), s->day2);
    EXPECT_TRUE(stored_events().empty());

    s->day2->choose_item(0);
    QTest::mouseClick(s->addbut, Qt::LeftButton);
    ASSERT_EQ(stored_events().size(), 1u);
    EXPECT_EQ(stored(1).day, 0);
    EXPECT_EQ(s->list->items(), std::vector<std::string>{"01 - OPEN SINGLES"});

    // A day the typing still has stays chosen, found by its name.
    set_end_date(w, 8);
    ui::activate(s);
    type_over(s->name2, "u2000");
    s->list->setFocus();
    s->day2->choose_item(1);
    set_end_date(w, 9);
    ASSERT_TRUE(s && !s->is_closing());
    EXPECT_EQ(days(*s), (std::vector<std::string>{"Fri.", "Sat.", "Sun."}));
    EXPECT_EQ(s->day2->text(), "Sat.");
    EXPECT_EQ(s->name2->text(), "U2000");
}

// A loaded event's day that the tournament does not have shows as no day, whether it was
// stored beyond the tournament's days or the tournament lost it while the event was
// loaded: Add and Change both refuse it as a blank day, store nothing and give the Day list
// the focus. A day of the tournament chosen, Change stores it.
TEST_F(event_screen_stored, add_and_change_refuse_a_loaded_events_day_the_tournament_does_not_have)
{
    auto& w = open_main_window<MDIForm1>();
    auto odd = sample_event(1, "ODD");
    odd.day = 5;
    auto sunday = sample_event(2, "SUNDAY");
    sunday.day = 2;
    store_events({odd, sunday});
    ui::send_keys(&w, "^v");
    QPointer<eventscr2> s = ui::find_screen<eventscr2>();
    ASSERT_TRUE(s);
    const struct {
        const char* what;
        int eventnum;
        std::function<void()> after_loading;
    } roads[] = {
        {"stored beyond the days", 1, [] {}},
        {"the tournament cut to its first day", 2, [&] { set_end_date(w, 7); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        ui::activate(s);
        double_click_row(s->list, line_of(*s, road.eventnum));
        ASSERT_EQ(s->name2->text(), stored(road.eventnum).name);
        road.after_loading();
        ASSERT_TRUE(s && !s->is_closing());
        ASSERT_EQ(s->number2->text(), std::to_string(road.eventnum));
        ASSERT_EQ(s->day2->list_index(), -1);

        ui::activate(s);
        type_over(s->name2, "renamed");
        s->list->setFocus();  // leaving the name box upper-cases it
        const std::vector<event_row> before = stored_events();
        for (QPushButton* button : {static_cast<QPushButton*>(s->addbut), static_cast<QPushButton*>(s->chg)}) {
            s->list->setFocus();
            expect_message("Event Day cannot be blank");
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(QApplication::focusWidget(), s->day2) << button->text().toStdString();
            EXPECT_EQ(stored_events(), before) << button->text().toStdString();
        }
        EXPECT_EQ(s->name2->text(), "RENAMED");

        s->day2->choose_item(0);
        QTest::mouseClick(s->chg, Qt::LeftButton);
        event_row changed = before[static_cast<std::size_t>(road.eventnum - 1)];
        changed.name = "RENAMED";
        changed.day = 0;
        EXPECT_EQ(stored(road.eventnum), changed);
    }
}

// Without typing, a write elsewhere draws the screen again from what is stored: the event
// loaded shows as it now is, its line stays chosen and the list shows the new name; a
// write to nothing it shows leaves it as it was; the event removed leaves the boxes empty.
TEST_F(event_screen_stored, a_write_elsewhere_draws_the_loaded_event_again_with_its_line_kept)
{
    store_numbered_events(90);
    auto& s = open_screen();
    QPointer<eventscr2> alive(&s);
    s.list->scrollToItem(s.list->item(80));
    ui::do_events();
    double_click_row(s.list, line_of(s, 85));
    ASSERT_EQ(s.name2->text(), "EVENT 85");
    const int scroll = s.list->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);

    // An entry saved: nothing the screen shows.
    s.list->set_item_text(0, "(probe)");
    {
        const ui::handler_scope elsewhere;
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", 7);
        tourny_rs.set("Events", "85");
        tourny_rs.update();
    }
    ui::do_events();
    ASSERT_TRUE(alive);
    EXPECT_EQ(s.list->item_text(0), "(probe)");

    write_elsewhere(85, [](event_row& e) {
        e.name = "OPEN SINGLES";
        e.price.units = 25 * 10000;
        e.day = 2;
    });
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(ui::find_screen<eventscr2>(), &s);
    EXPECT_EQ(s.caption(), caption);
    EXPECT_EQ(s.name2->text(), "OPEN SINGLES");
    EXPECT_EQ(s.Combo4->text(), "25");
    EXPECT_EQ(s.day2->text(), "Sun.");
    EXPECT_EQ(s.list->item_text(0), "01 - EVENT 1");
    EXPECT_EQ(s.list->text(), "85 - OPEN SINGLES");
    EXPECT_EQ(s.list->verticalScrollBar()->value(), scroll);
    EXPECT_FALSE(s.has_unsaved_work());
    // What it shows is what Change writes over.
    type_over(s.name2, "OPEN SINGLES A");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored(85).name, "OPEN SINGLES A");

    // The event loaded removed: the screen shows none, and stays.
    double_click_row(s.list, line_of(s, 85));
    {
        const ui::handler_scope elsewhere;
        auto events = open_events();
        events_rs.seek("=", 85);
        events_rs.remove();
    }
    ui::do_events();
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(line_of(s, 85), -1);
    EXPECT_EQ(s.number2->text(), "");
    EXPECT_EQ(s.name2->text(), "");
    EXPECT_EQ(s.list->list_index(), -1);
}

// With typing on the loaded event: a write to another event lists it anew and leaves the
// typing and the caption; a write to the loaded event keeps the typing, marks the caption,
// and Change refuses, naming the event. Loaded again (the typing answered No), it shows
// as stored, the caption as it was, and Change stores.
TEST_F(event_screen_stored, a_write_under_typing_keeps_it_marks_the_caption_and_change_refuses)
{
    store_numbered_events(3);
    auto& s = open_screen();
    QPointer<eventscr2> alive(&s);
    double_click_row(s.list, line_of(s, 2));
    type_over(s.name2, "MIXED DOUBLES");
    ASSERT_TRUE(s.has_unsaved_work());

    write_elsewhere(3, [](event_row& e) { e.name = "JUNIORS"; });
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(s.list->items(), (std::vector<std::string>{"01 - EVENT 1", "02 - EVENT 2", "03 - JUNIORS"}));
    EXPECT_EQ(s.list->list_index(), line_of(s, 2));
    EXPECT_EQ(s.name2->text(), "MIXED DOUBLES");
    EXPECT_EQ(s.caption(), caption);

    write_elsewhere(2, [](event_row& e) { e.price.units = 30 * 10000; });
    ASSERT_TRUE(alive && !alive->is_closing());
    EXPECT_EQ(s.name2->text(), "MIXED DOUBLES");
    EXPECT_EQ(s.Combo4->text(), "10");
    EXPECT_EQ(s.caption(), marked_caption);
    ui::activate(&s);
    expect_message("Event 02 - EVENT 2 has changed since this screen read it, so nothing is saved: what is stored "
                   "stays as it is.\n\nShow it again to work on what is stored now.");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored(2).name, "EVENT 2");
    EXPECT_EQ(stored(2).price.units, 30 * 10000);

    expect_message("Event 02 - EVENT 2 has changes that are not saved.\n\nSave them first?", ui::answer::no);
    double_click_row(s.list, line_of(s, 2));
    EXPECT_EQ(s.caption(), caption);
    EXPECT_EQ(s.name2->text(), "EVENT 2");
    EXPECT_EQ(s.Combo4->text(), "30");
    type_over(s.name2, "MIXED DOUBLES");
    QTest::mouseClick(s.chg, Qt::LeftButton);
    EXPECT_EQ(stored(2).name, "MIXED DOUBLES");
    EXPECT_EQ(stored(2).price.units, 30 * 10000);
}

// The tournament's start moved a day earlier by another window while the loaded event's
// name is typed: a day the director did not touch shows the event's stored day as the
// tournament now names it (Change keeps it), and a day he chose stays chosen by its name.
TEST_F(event_screen_stored, a_moved_start_shows_the_untouched_day_as_stored_and_keeps_a_chosen_one)
{
    auto sat = sample_event(1, "SATURDAY");
    sat.day = 1;
    auto sat_too = sample_event(2, "SATURDAY TOO");
    sat_too.day = 1;
    store_events({sat, sat_too});
    const auto start_thursday = [this] {
        {
            const ui::handler_scope elsewhere;
            write_settings("SPRING OPEN", {2025, 3, 6}, {2025, 3, 9});
        }
        ui::do_events();
    };
    for (bool day_chosen : {false, true}) {
        SCOPED_TRACE(day_chosen ? "the day chosen" : "the day untouched");
        write_settings("SPRING OPEN", {2025, 3, 7}, {2025, 3, 9});
        const int eventnum = day_chosen ? 2 : 1;
        auto& s = open_screen();
        double_click_row(s.list, line_of(s, eventnum));
        ASSERT_EQ(s.day2->text(), "Sat.");
        type_over(s.name2, "SATURDAY OPEN");
        if (day_chosen) {
            s.day2->choose_item(2);  // Sun.
            ASSERT_EQ(s.day2->text(), "Sun.");
        }
        start_thursday();
        ASSERT_EQ(days(s), (std::vector<std::string>{"Thu.", "Fri.", "Sat.", "Sun."}));
        EXPECT_EQ(s.name2->text(), "SATURDAY OPEN");
        if (day_chosen) {
            EXPECT_EQ(s.day2->text(), "Sun.");
            EXPECT_EQ(s.typed_controls(), (std::vector<std::string>{"name2", "day2"}));
        } else {
            EXPECT_EQ(s.day2->list_index(), 1);  // the event's day 1, now a Friday
            EXPECT_EQ(s.typed_controls(), std::vector<std::string>{"name2"});
        }
        QTest::mouseClick(s.chg, Qt::LeftButton);
        EXPECT_EQ(stored(eventnum).name, "SATURDAY OPEN");
        EXPECT_EQ(stored(eventnum).day, day_chosen ? 3 : 1);
        EXPECT_FALSE(s.has_unsaved_work());
        s.close_screen();
        ui::do_events();
    }
}

}  // namespace
