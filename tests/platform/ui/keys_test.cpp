// Keys sent to controls as if typed, and letting pending events run under a guard.
#include "demo_screen.h"
#include "support/qt/fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

namespace {

class keys : public screen_test {};

TEST_F(keys, typed_keys_reach_the_control_synchronously)
{
    struct row {
        const char* keys;
        const char* text;  // the box's text afterwards
    };
    const row rows[] = {
        {"abc", "abc"},
        {"12.5", "12.5"},
        {"ab{BACKSPACE}c", "ac"},
        {"ab{BS}{BS}x", "x"},
        {"abc{HOME}{DEL}", "bc"},
        {"abc{LEFT}{LEFT}X", "aXbc"},
        {"+a+b", "AB"},
        {"{{}x{}}", "{x}"},
        {"{+}{^}{%}", "+^%"},
        {"a{ENTER}", "a"},  // Enter types nothing into a box
    };
    demo& d = ui::show_screen<demo>();
    d.update->hide();  // no default button to press
    for (const row& r : rows) {
        d.name2->set_text("");
        ui::send_keys(d.name2, r.keys);
        EXPECT_EQ(d.name2->text(), r.text) << r.keys;
    }
    EXPECT_THROW(ui::send_keys(d.name2, "{NOSUCH}"), std::invalid_argument);
    EXPECT_THROW(ui::send_keys(d.name2, "{ENTER"), std::invalid_argument);
}

TEST_F(keys, tab_moves_the_focus_and_enter_reaches_a_list)
{
    demo& d = ui::show_screen<demo>();
    ui::activate(&d);
    d.name2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d.name2);
    ui::send_keys(d.name2, "{TAB}");
    EXPECT_NE(QApplication::focusWidget(), d.name2);

    // Digits and Enter to the list: the line typed is found and Enter handed over, as
    // the all-events report drives the event screen's list.
    for (const char* line : {"01 - OPEN", "05 - U1800", "12 - DOUBLES", "07 - JUNIORS"})
        d.list->add_item(line);
    d.list->setFocus();
    ui::send_keys(d.list, "05{ENTER}");
    ui::send_keys(d.list, "12{ENTER}");
    ui::send_keys("07{ENTER}");  // to the focused control
    EXPECT_EQ(d.entered, (std::vector<std::string>{"05 - U1800", "12 - DOUBLES", "07 - JUNIORS"}));
}

TEST_F(keys, shortcut_keys_choose_visible_menu_items_only)
{
    demo_main& main = open_main_window<demo_main>();
    int shown = 0;
    int hidden = 0;
    ui::build_menus(main.menuBar(),
                    {{"dbs", "&Databases", {
                          {"player_entry", "&Player Entry", {}, [&] { ++shown; }, "Ctrl+P"},
                          {"master1", "&Master", {}, [&] { ++hidden; }, "Ctrl+M", false},
                      }}});
    ui::send_keys(&main, "^p");
    ui::send_keys(&main, "^m");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

TEST_F(keys, a_handler_that_lets_events_run_is_not_run_again_meanwhile)
{
    demo& d = ui::show_screen<demo>();
    // A second click arrives while the first one's handler lets pending events run.
    QTimer::singleShot(0, d.slow, [&] { d.slow->click(); });
    d.slow->click();
    EXPECT_EQ(d.slow_runs, 1);
    EXPECT_FALSE(d.slow_busy.busy());
    // Once the handler has ended it runs again.
    d.slow->click();
    EXPECT_EQ(d.slow_runs, 2);

    // The guard itself: only the outermost holder owns the mark.
    ui::busy_flag flag;
    {
        ui::reentry_guard outer(flag);
        EXPECT_TRUE(outer);
        ui::reentry_guard inner(flag);
        EXPECT_FALSE(inner);
    }
    EXPECT_FALSE(flag.busy());
}

}  // namespace
