// The screen base: geometry in twips, single instances, the registry, the main window's
// work area, activation, centring, modal showing and the default button.
#include "demo_screen.h"
#include "support/qt/fixture.h"

#include "platform/ui/unsaved_work.h"

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class screens : public screen_test {
protected:
    // A main window of 24000 by 15000 twips with a File menu, laid out: where its work area
    // and its menus stand on the desktop.
    struct main_layout {
        QRect work, menus;
    };
    main_layout open_main_window_with_menus()
    {
        demo_main& main = open_main_window<demo_main>();
        main.menuBar()->addMenu("&File");
        main.move_twips(0, 0, 24000, 15000);
        ui::do_events();
        return {QRect(main.work_area()->mapToGlobal(QPoint(0, 0)), main.work_area()->size()),
                QRect(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size())};
    }
};

TEST_F(screens, places_controls_and_frames_in_twips)
{
    demo& d = ui::load_screen<demo>();
    // 120, 840, 2055 x 285 twips is 8, 56, 137 x 19 pixels.
    EXPECT_EQ(d.name2->geometry(), QRect(8, 56, 137, 19));
    EXPECT_EQ(d.client_width_twips(), 6000);
    EXPECT_EQ(d.client_height_twips(), 4000);

    d.show_modeless();
    d.move_twips(1500, 700, 7500, 4500);
    EXPECT_EQ(d.left_twips(), 1500);
    EXPECT_EQ(d.top_twips(), 700);
    EXPECT_EQ(d.width_twips(), 7500);
    EXPECT_EQ(d.height_twips(), 4500);
    d.set_top_twips(6500);
    EXPECT_EQ(d.top_twips(), 6500);
    EXPECT_EQ(d.left_twips(), 1500);

    // A menu bar takes its room above the client area, where controls are placed.
    d.menu_bar()->addMenu("&File");
    d.set_client_size_twips(6000, 4000);
    EXPECT_EQ(d.client_height_twips(), 4000);
    EXPECT_GT(d.client()->y(), 0);
}

TEST_F(screens, each_screen_is_one_instance_and_closing_unloads_it)
{
    demo& first = ui::show_screen<demo>();
    first.name2->set_text("SMITH");
    demo& again = ui::show_screen<demo>();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.name2->text(), "SMITH");
    EXPECT_EQ(ui::open_screens().size(), 1u);

    first.close_screen();
    EXPECT_EQ(ui::find_screen("demo"), nullptr);
    ui::do_events();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The next showing loads the screen afresh.
    demo& fresh = ui::show_screen<demo>();
    EXPECT_EQ(fresh.name2->text(), "");
    EXPECT_EQ(ui::open_screens().size(), 1u);
}

TEST_F(screens, registry_finds_screens_and_controls_by_name)
{
    demo& d = ui::load_screen<demo>();
    EXPECT_EQ(ui::find_screen("demo"), &d);
    EXPECT_EQ(ui::find_screen("DEMO"), &d);
    EXPECT_EQ(ui::find_screen<demo>(), &d);
    EXPECT_EQ(ui::find_screen<demo_child>(), nullptr);

    // One screen fills another's box; the box's change runs as typing would.
    int changes = 0;
    d.name2->on_change([&] { ++changes; });
    ui::find_control<ui::text_box>("demo", "name2")->set_text("JONES");
    EXPECT_EQ(d.name2->text(), "JONES");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(d.control<ui::list_box>("List1"), d.list);
    EXPECT_EQ(ui::indexed("Combo1", 0), "Combo1(0)");

    try {
        ui::find_control("demo", "nosuch");
        ADD_FAILURE() << "a missing control was found";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "screen demo has no control nosuch");
    }
    EXPECT_THROW(ui::find_control("master", "name2"), std::out_of_range);
    // A control of another kind under that name is not the one asked for.
    EXPECT_THROW(d.control<ui::list_box>("name2"), std::out_of_range);
}

TEST_F(screens, child_screens_live_in_the_work_area_and_others_above_it)
{
    demo_main& main = open_main_window<demo_main>();
    demo_child& child = ui::show_screen<demo_child>();
    demo& top = ui::show_screen<demo>();

    ASSERT_NE(child.sub_window(), nullptr);
    EXPECT_EQ(main.work_area()->subWindowList().size(), 1);
    EXPECT_EQ(main.work_area()->subWindowList().front()->widget(), &child);
    EXPECT_EQ(top.sub_window(), nullptr);
    EXPECT_TRUE(top.isWindow());
    EXPECT_EQ(top.parentWidget(), &main);  // owned by the main window

    // Geometry of a child is its frame's inside the work area.
    child.move_twips(300, 450, 6000, 3000);
    EXPECT_EQ(child.sub_window()->geometry(), QRect(20, 30, 400, 200));

    // Closing a child closes its frame in the work area too.
    child.close_screen();
    ui::do_events();
    EXPECT_TRUE(main.work_area()->subWindowList().isEmpty());
    EXPECT_EQ(ui::find_screen("demo_child"), nullptr);

    // A child cannot wait modally.
    EXPECT_THROW(ui::load_screen<demo_child>().show_modal(), std::logic_error);

    // Closing the main window closes every screen with it, asking nothing.
    ui::show_screen<demo_child>();
    main.close();
    EXPECT_TRUE(ui::open_screens().empty());
}

// A screen that asks before it closes.
class keeps_open : public ui::screen {
public:
    keeps_open() : ui::screen("keeps_open") {}
    bool query_close() override { return allow; }
    bool allow = false;
};

TEST_F(screens, a_screen_may_refuse_to_close)
{
    keeps_open& s = ui::show_screen<keeps_open>();
    s.close_screen();
    EXPECT_EQ(ui::find_screen("keeps_open"), &s);
    EXPECT_TRUE(s.isVisible());
    s.allow = true;
    s.close_screen();
    EXPECT_EQ(ui::find_screen("keeps_open"), nullptr);
}

TEST_F(screens, activation_runs_each_time_a_screen_becomes_the_active_window)
{
    demo_main& main = open_main_window<demo_main>();
    EXPECT_EQ(main.activations, 1);

    // Showing a screen activates it before the showing returns.
    demo& top = ui::show_screen<demo>();
    EXPECT_EQ(top.activations, 1);
    ui::show_screen<demo>();  // already the active one: nothing runs again
    ui::do_events();
    EXPECT_EQ(top.activations, 1);
    ui::activate(&top);  // the user comes back to it
    EXPECT_EQ(top.activations, 2);

    demo_child& c1 = ui::show_screen<demo_child>();
    EXPECT_EQ(c1.activations, 1);
    EXPECT_EQ(main.activations, 2);  // the main window comes forward with its child
    demo_child2& c2 = ui::show_screen<demo_child2>();
    ui::do_events();
    EXPECT_EQ(c1.activations, 1);
    EXPECT_EQ(c2.activations, 1);

    ui::activate(&c1);
    EXPECT_EQ(c1.activations, 2);
    ui::activate(&c2);
    EXPECT_EQ(c2.activations, 2);

    // Away to the top-level screen and back: the main window and its active child run.
    const int main_before = main.activations;
    ui::activate(&top);
    EXPECT_EQ(top.activations, 3);
    ui::activate(&main);
    EXPECT_EQ(main.activations, main_before + 1);
    EXPECT_EQ(c2.activations, 3);
    EXPECT_EQ(c1.activations, 2);

    // The window system gives the activation back after a message box (or another
    // program): that is no new activation.
    expect_message("Hello");
    ui::msgbox("Hello");
    QEvent back(QEvent::WindowActivate);
    QApplication::sendEvent(&main, &back);
    EXPECT_EQ(main.activations, main_before + 1);
    EXPECT_EQ(c2.activations, 3);
    // Activation moving between two top-level windows runs each time.
    QApplication::sendEvent(&top, &back);
    QApplication::sendEvent(&main, &back);
    EXPECT_EQ(top.activations, 4);
    EXPECT_EQ(main.activations, main_before + 2);
}

TEST_F(screens, center_form_centres_a_normal_screen_across_the_main_window)
{
    struct row {
        ui::window_state state;
        int width;
        int left, top;  // expected
    };
    const row rows[] = {
        {ui::window_state::normal, 6000, 3000, 10},
        {ui::window_state::normal, 12000, 0, 10},
        {ui::window_state::maximised, 6000, 450, 900},  // stays where it was
    };
    demo_main& main = open_main_window<demo_main>();
    main.move_twips(0, 0, 12000, 9000);
    ASSERT_EQ(main.width_twips(), 12000);
    for (const row& r : rows) {
        demo_child& c = ui::show_screen<demo_child>();
        c.move_twips(450, 900, r.width, 3000);
        c.set_state(r.state);
        const int left_before = c.left_twips();
        const int top_before = c.top_twips();
        ui::center_form(c);
        if (r.state == ui::window_state::normal) {
            EXPECT_EQ(c.left_twips(), r.left) << r.width;
            EXPECT_EQ(c.top_twips(), r.top) << r.width;
        } else {
            EXPECT_EQ(c.left_twips(), left_before);
            EXPECT_EQ(c.top_twips(), top_before);
        }
        c.close_screen();
        ui::do_events();
    }
}

TEST_F(screens, modal_screen_waits_until_closed_and_modeless_returns_at_once)
{
    demo_main& main = open_main_window<demo_main>();
    bool shown_while_waiting = false;
    expect_modal<demo_modal>([&](demo_modal& m) {
        shown_while_waiting = m.isVisible() && m.is_modal();
        m.ok->click();
    });
    ui::show_screen_modal<demo_modal>();
    EXPECT_TRUE(shown_while_waiting);
    // Back from the modal screen, the main window is activated again when it becomes
    // the active window.
    const int before = main.activations;
    ui::activate(&main);
    EXPECT_EQ(main.activations, before + 1);
    EXPECT_EQ(ui::find_screen("demo_modal"), nullptr);

    // Hiding a modal screen also ends the wait; the screen stays loaded.
    expect_modal<demo_modal>([](demo_modal& m) { m.hide(); });
    ui::show_screen_modal<demo_modal>();
    ASSERT_NE(ui::find_screen<demo_modal>(), nullptr);
    EXPECT_FALSE(ui::find_screen<demo_modal>()->is_modal());

    demo& d = ui::show_screen<demo>();
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.is_modal());
}

// Whether the window system keeps `s` above `owner` (nullptr: above nothing).
bool kept_above(const ui::screen& s, const QWidget* owner)
{
    const QWindow* above = owner ? owner->windowHandle() : nullptr;
    return s.windowHandle() && s.windowHandle()->transientParent() == above &&
           s.windowType() == (owner ? Qt::Dialog : Qt::Window);
}

bool becomes_active(const QWidget* w)
{
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
}

// A screen the user opens comes to the front, whatever else is open. A screen of its own
// stays above the main window while no child screen is open; a child screen opened
// meanwhile comes to the front with the main window (the screens of their own become
// ordinary windows, which a click brings back), and once the child closes they stay
// above the main window again. A screen opened from another stays above its opener
// throughout, and a modal screen above the main window.
TEST_F(screens, a_screen_the_user_opens_comes_to_the_front_over_every_other)
{
    demo_main& main = open_main_window<demo_main>();
    demo& top = ui::show_screen<demo>();
    top.move_twips(1500, 3000, 6000, 4500);
    EXPECT_TRUE(becomes_active(&top));
    EXPECT_TRUE(kept_above(top, &main));
    const QRect stood = top.frameGeometry();

    demo_child& child = ui::show_screen<demo_child>();
    EXPECT_TRUE(becomes_active(&main));
    EXPECT_EQ(main.work_area()->activeSubWindow(), child.sub_window());
    EXPECT_TRUE(top.isVisible());
    EXPECT_TRUE(kept_above(top, nullptr));
    // shown again as an ordinary window, where it stood
    EXPECT_TRUE(QTest::qWaitFor([&] { return top.frameGeometry() == stood; }, 1000));
    EXPECT_EQ(top.parentWidget(), &main);  // still closes with the main window

    // Shown again, the screen comes back to the front, and does not cover the child
    // screen for good.
    top.bring_forward();
    EXPECT_TRUE(becomes_active(&top));
    EXPECT_TRUE(kept_above(top, nullptr));

    // Opened from that screen: above it, even while the child screen is open.
    demo_modal& opened = ui::show_screen<demo_modal>();
    ui::keep_above(opened, top.update);
    EXPECT_TRUE(kept_above(opened, &top));
    EXPECT_TRUE(becomes_active(&opened));

    // The last child screen closes: the screens of their own stay above the main window
    // again; a second child first keeps them ordinary.
    ui::show_screen<demo_child2>();
    child.close_screen();
    ui::do_events();
    EXPECT_TRUE(kept_above(top, nullptr));
    ui::find_screen<demo_child2>()->close_screen();
    ui::do_events();
    EXPECT_TRUE(kept_above(top, &main));
    EXPECT_TRUE(kept_above(opened, &top));
    EXPECT_TRUE(QTest::qWaitFor([&] { return top.frameGeometry() == stood; }, 1000));
    EXPECT_TRUE(top.isVisible());
    EXPECT_TRUE(opened.isVisible());

    // Its opener closed, the screen goes back to the main window.
    top.close_screen();
    ui::do_events();
    EXPECT_TRUE(kept_above(opened, &main));
    opened.close_screen();
    ui::do_events();

    // A modal screen stays above the main window while a child screen is open.
    ui::show_screen<demo_child>();
    bool above_main = false;
    expect_modal<demo_modal>([&](demo_modal& m) {
        above_main = kept_above(m, &main) && m.isVisible();
        m.ok->click();
    });
    ui::show_screen_modal<demo_modal>();
    EXPECT_TRUE(above_main);
}

// The screens of their own that stand above the main window, lowest first, are the ones it
// keeps above itself and the ones brought forward after it: what opening a child screen
// leaves in front of the main window.
TEST_F(screens, the_screens_above_the_main_window_are_those_brought_forward_after_it)
{
    demo_main& main = open_main_window<demo_main>();
    const auto above = [] {
        std::vector<ui::screen*> out;
        for (const QPointer<ui::screen>& s : ui::screens_above_main_window()) out.push_back(s.data());
        return out;
    };
    demo& first = ui::show_screen<demo>();
    first.move_twips(1500, 3000, 3000, 2000);
    demo_modal& second = ui::show_screen<demo_modal>();
    second.move_twips(6000, 3000, 3000, 2000);
    ui::do_events();
    EXPECT_EQ(above(), (std::vector<ui::screen*>{&first, &second}));

    // A child screen opened: the two stay in front of the main window, as they stood.
    ui::show_screen<demo_child>();
    ui::do_events();
    EXPECT_EQ(above(), (std::vector<ui::screen*>{&first, &second}));

    // A click on the main window brings it forward over them; the one brought forward after
    // it is above it.
    QTest::mouseClick(main.work_area()->viewport(), Qt::LeftButton, {}, main.work_area()->viewport()->rect().bottomRight() - QPoint(5, 5));
    EXPECT_TRUE(above().empty());
    first.bring_forward();
    EXPECT_EQ(above(), std::vector<ui::screen*>{&first});
    second.bring_forward();
    EXPECT_EQ(above(), (std::vector<ui::screen*>{&first, &second}));
    first.showMinimized();
    ui::do_events();
    EXPECT_EQ(above(), std::vector<ui::screen*>{&second});
}

// Screens of their own standing in front of the main window beside demo.
class standing : public ui::screen {
public:
    standing() : ui::screen("standing") { set_client_size_twips(3000, 2000); }
};
class covering : public ui::screen {
public:
    covering() : ui::screen("covering") { set_client_size_twips(3000, 2000); }
};

// The screens of their own the program raises, in the order it raises them.
class raises_seen : public QObject {
public:
    raises_seen() { QApplication::instance()->installEventFilter(this); }
    ~raises_seen() override { QApplication::instance()->removeEventFilter(this); }
    std::vector<std::string> take() { return std::exchange(names_, {}); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            if (auto* s = qobject_cast<ui::screen*>(o); s && s->isWindow()) names_.push_back(s->name());
        return false;
    }

private:
    std::vector<std::string> names_;
};

// The main window comes forward without a click on it when a child screen opens inside it,
// when its menus are used (the window system raises it with the click on them, and as the
// menu closes) and with a modal screen or message box kept above it. Each time the program
// raises back in front of it the screens that stood there, lowest first, once control is
// back in the event loop; while a modal window waits they are raised below it, the modal
// window raised again over them. A child screen opened leaves behind the main window one
// that would hide it, and there it stays. A click on the main window itself puts them
// behind it, and a use of its menus leaves them there.
TEST_F(screens, the_screens_in_front_of_the_main_window_are_raised_back_when_it_comes_forward_unclicked)
{
    const main_layout at = open_main_window_with_menus();
    auto& main = *static_cast<demo_main*>(ui::main_window());
    const auto above = [] {
        std::set<std::string> out;
        for (const QPointer<ui::screen>& s : ui::screens_above_main_window()) out.insert(s->name());
        return out;
    };
    const std::set<std::string> in_front{"demo", "standing"};
    const std::vector<std::string> beside_the_child{"demo", "standing"};
    const auto click_the_menus = [&main] {
        QMenuBar* bar = main.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
        ui::do_events();
    };
    const auto close_the_menu = [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        ui::do_events();
    };
    ui::show_screen<demo>().move_twips(12000, 3000, 3000, 2000);
    ui::show_screen<standing>().move_twips(17000, 3000, 3000, 2000);
    covering& over = ui::show_screen<covering>();
    over.move(at.work.topLeft());  // over the child to come, whole
    over.resize(ui::to_pixels(9000), ui::to_pixels(5000));
    ui::do_events();
    raises_seen raised;

    ui::show_screen<demo_child>();
    ui::do_events();
    EXPECT_EQ(raised.take(), beside_the_child);
    EXPECT_EQ(above(), in_front);

    click_the_menus();
    EXPECT_EQ(raised.take(), beside_the_child);
    EXPECT_EQ(above(), in_front);
    close_the_menu();  // with no item chosen
    EXPECT_EQ(raised.take(), beside_the_child);
    EXPECT_EQ(above(), in_front);

    // A modal screen is kept above the highest screen in front of the main window, which
    // the window system brings forward with it in place of the main window: nothing is
    // raised but the modal screen, then or once it is gone.
    std::vector<std::string> raised_while_waiting;
    bool above_the_highest = false;
    expect_modal<demo_modal>([&](demo_modal& m) {
        ui::do_events();
        raised_while_waiting = raised.take();
        above_the_highest = kept_above(m, ui::find_screen<standing>());
        m.ok->click();
    });
    ui::show_screen_modal<demo_modal>();
    ui::do_events();
    EXPECT_EQ(raised_while_waiting, std::vector<std::string>{"demo_modal"});
    EXPECT_TRUE(above_the_highest);
    EXPECT_EQ(raised.take(), std::vector<std::string>{});
    EXPECT_EQ(above(), in_front);
    {
        QDialog box(&main);  // a message box of the main window
        box.setModal(true);
        box.show();
        ui::do_events();
        EXPECT_EQ(raised.take(), beside_the_child);
        box.hide();
        ui::do_events();
        EXPECT_EQ(raised.take(), beside_the_child);
    }

    QTest::mouseClick(main.work_area()->viewport(), Qt::LeftButton, {},
                      main.work_area()->viewport()->rect().bottomRight() - QPoint(5, 5));
    EXPECT_TRUE(above().empty());
    click_the_menus();
    close_the_menu();
    EXPECT_TRUE(raised.take().empty());
    EXPECT_TRUE(above().empty());
}

// A screen brought in front of the child screen after it opened stays where it stood, in
// front of the main window, through a use of the main window's menus, a modal screen and
// a modal window of the main window.
TEST_F(screens, a_screen_brought_over_the_child_stays_in_front_through_menus_and_modal_screens)
{
    const main_layout at = open_main_window_with_menus();
    auto& main = *static_cast<demo_main*>(ui::main_window());
    covering& over = ui::show_screen<covering>();
    over.move(at.work.topLeft());
    over.resize(ui::to_pixels(9000), ui::to_pixels(5000));
    ui::show_screen<demo_child>();
    ui::do_events();
    ASSERT_TRUE(ui::screens_above_main_window().empty());  // it would hide the child
    over.bring_forward();
    ui::do_events();
    raises_seen raised;
    QMenuBar* bar = main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
    ui::do_events();
    EXPECT_EQ(raised.take(), std::vector<std::string>{"covering"});
    ASSERT_TRUE(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ui::do_events();
    EXPECT_EQ(raised.take(), std::vector<std::string>{"covering"});

    // A modal screen: kept above it, so that the window system brings it forward with the
    // modal screen rather than the main window over it.
    bool kept_above_it = false;
    expect_modal<demo_modal>([&](demo_modal& m) {
        ui::do_events();
        kept_above_it = kept_above(m, &over);
        m.ok->click();
    });
    ui::show_screen_modal<demo_modal>();
    ui::do_events();
    EXPECT_TRUE(kept_above_it);
    // A modal window of the main window (a message box): the main window comes forward
    // with it, and the screen is put back below it while it waits, and again once it goes.
    {
        QDialog box(&main);
        box.setModal(true);
        raised.take();
        box.show();
        ui::do_events();
        EXPECT_EQ(raised.take(), std::vector<std::string>{"covering"});
        box.hide();
        ui::do_events();
        EXPECT_EQ(raised.take(), std::vector<std::string>{"covering"});
    }
    ASSERT_EQ(ui::screens_above_main_window().size(), 1u);
    EXPECT_EQ(ui::screens_above_main_window().front(), &over);
}

// A screen put back in front of the main window after a use of its menus (closed with no
// item chosen) or a modal window of the main window takes the keys back when it had them:
// the next keys go on into the box typed in. A click on the main window keeps them there.
TEST_F(screens, a_screen_put_back_takes_the_keys_back_when_it_had_them)
{
    open_main_window_with_menus();
    auto& main = *static_cast<demo_main*>(ui::main_window());
    demo& entry = ui::show_screen<demo>();
    entry.move_twips(12000, 3000, 6000, 4000);
    ASSERT_TRUE(becomes_active(&entry));
    ui::text_box* box = entry.name2;
    box->setFocus();
    ui::send_keys(box, "12 Main");
    // The window system gives the main window the keys with the click on its menus.
    const auto use_the_menus = [&main] {
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(becomes_active(&main));
        QMenuBar* bar = main.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
        ui::do_events();
        ASSERT_TRUE(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        ui::do_events();
    };
    use_the_menus();
    EXPECT_TRUE(becomes_active(&entry));
    ui::send_keys(QApplication::focusWidget(), " St");
    EXPECT_EQ(box->text(), "12 Main St");

    // A modal window of the main window, opened from the screen: gone, the keys come back.
    {
        QDialog message(&main);
        message.setModal(true);
        message.show();
        ui::do_events();
        QApplication::setActiveWindow(&message);
        message.hide();
        QApplication::setActiveWindow(&main);  // as the window system does
        ui::do_events();
    }
    EXPECT_TRUE(becomes_active(&entry));
    ui::send_keys(QApplication::focusWidget(), ".");
    EXPECT_EQ(box->text(), "12 Main St.");

    // Clicked first (the window system gives it the keys with the click), the main window
    // keeps them through a use of its menus.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(becomes_active(&main));
    QTest::mouseClick(main.work_area()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    use_the_menus();
    ui::do_events();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

// Which screens stay in front of a screen opened inside the main window: from the highest
// down, each that leaves at least half of it in sight with those kept above it.
TEST(screens_in_front, each_stays_while_half_of_the_opened_screen_shows)
{
    const QRect opened(0, 0, 100, 100);  // 10000 pixels: 5000 may be covered
    const struct {
        const char* what;
        std::vector<QRect> above;  // lowest first
        std::vector<bool> kept;
    } cases[] = {
        {"none", {}, {}},
        {"one apart", {QRect(200, 0, 50, 50)}, {true}},
        {"one covering exactly half", {QRect(0, 0, 100, 50)}, {true}},
        {"one covering one row more than half", {QRect(0, 0, 100, 51)}, {false}},
        {"one covering it whole", {QRect(-10, -10, 200, 200)}, {false}},
        {"two halves: the higher stays", {QRect(0, 50, 100, 50), QRect(0, 0, 100, 50)}, {false, true}},
        {"two on the same half both stay", {QRect(0, 0, 100, 50), QRect(0, 0, 60, 50)}, {true, true}},
        {"a lower one fits beside a higher one buried",
         {QRect(0, 0, 20, 20), QRect(0, 0, 100, 90)},
         {true, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::kept_in_front_of(opened, c.above), c.kept) << c.what;
    // Nothing opened in sight: every one stays.
    EXPECT_EQ(ui::kept_in_front_of(QRect(), {QRect(0, 0, 10, 10)}), std::vector<bool>{true});
}

TEST_F(screens, screen_keeps_its_state_maximised_or_normal)
{
    demo_main& main = open_main_window<demo_main>();
    (void)main;
    demo_child& c = ui::load_screen<demo_child>();
    c.set_state(ui::window_state::maximised);
    c.show_modeless();
    EXPECT_EQ(c.state(), ui::window_state::maximised);
    c.set_state(ui::window_state::normal);
    EXPECT_EQ(c.state(), ui::window_state::normal);

    demo& d = ui::load_screen<demo>();
    d.set_state(ui::window_state::maximised);
    d.show_modeless();
    EXPECT_EQ(d.state(), ui::window_state::maximised);
}

// A screen of its own maximised over the main window fills the main window's work area,
// below its menus, whether the program maximises it or the director does by its title
// bar; restored, it stands where it stood; the main window moved or sized, it follows.
TEST_F(screens, a_screen_maximised_leaves_the_main_menus_within_reach)
{
    demo_main& main = open_main_window<demo_main>();
    main.menuBar()->addMenu("&File");
    main.move_twips(0, 0, 24000, 15000);
    ui::do_events();
    const auto work_area = [&main] {
        return QRect(main.work_area()->mapToGlobal(QPoint(0, 0)), main.work_area()->size());
    };
    const QRect menus(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    ASSERT_FALSE(menus.isEmpty());

    const std::function<void(demo&)> ways[] = {
        [](demo& d) { d.set_state(ui::window_state::maximised); },
        // The title bar's button: the window system maximises the window and reports it.
        [](demo& d) { d.windowHandle()->setWindowStates(Qt::WindowMaximized); },
    };
    for (const auto& maximise : ways) {
        demo& d = ui::show_screen<demo>();
        d.move_twips(1500, 700, 7500, 4500);
        const QRect normal = d.frameGeometry();
        maximise(d);
        ui::do_events();
        EXPECT_EQ(d.state(), ui::window_state::maximised);
        EXPECT_EQ(d.frameGeometry(), work_area());
        EXPECT_FALSE(d.frameGeometry().intersects(menus));
        EXPECT_EQ(d.client()->width(), d.width());

        main.move_twips(0, 0, 21000, 12000);
        ui::do_events();
        EXPECT_EQ(d.frameGeometry(), work_area());
        main.move_twips(0, 0, 24000, 15000);
        ui::do_events();

        d.set_state(ui::window_state::normal);
        ui::do_events();
        EXPECT_EQ(d.state(), ui::window_state::normal);
        EXPECT_EQ(d.frameGeometry(), normal);
        d.close_screen();
        ui::do_events();
    }

    // Maximised and maximised again by its title bar: the button restores it.
    demo& d = ui::show_screen<demo>();
    d.move_twips(1500, 700, 7500, 4500);
    const QRect normal = d.frameGeometry();
    d.windowHandle()->setWindowStates(Qt::WindowMaximized);
    ui::do_events();
    ASSERT_EQ(d.frameGeometry(), work_area());
    d.windowHandle()->setWindowStates(Qt::WindowMaximized);
    ui::do_events();
    EXPECT_EQ(d.state(), ui::window_state::normal);
    EXPECT_EQ(d.frameGeometry(), normal);
}

// Maximised by the program before the window system told the frame's edges, a screen is
// pushed up by the window system to keep its frame on the desktop, over the main menus: it
// goes back to the work area below them.
TEST_F(screens, a_maximised_screen_the_window_system_moves_goes_back_below_the_main_menus)
{
    const auto [work, menus] = open_main_window_with_menus();

    demo& d = ui::show_screen<demo>();
    d.set_state(ui::window_state::maximised);
    ui::do_events();
    ASSERT_EQ(d.frameGeometry(), work);
    d.move(d.x(), menus.top());  // the window system's move
    ui::do_events();
    EXPECT_EQ(d.state(), ui::window_state::maximised);
    EXPECT_EQ(d.frameGeometry(), work);
    EXPECT_FALSE(d.frameGeometry().intersects(menus));

    // Sized by the window system (as when it adds the frame's edges), it is sized back.
    d.resize(d.width(), d.height() + 40);
    ui::do_events();
    EXPECT_EQ(d.frameGeometry(), work);

    // Restored, it stays where it is moved.
    d.set_state(ui::window_state::normal);
    ui::do_events();
    d.move(d.x() + 30, d.y() + 20);
    const QPoint moved = d.pos();
    ui::do_events();
    EXPECT_EQ(d.pos(), moved);
}

// A screen of its own never covers the main window's menus: placed over them before it is
// shown (as a screen that gives itself a place near the top of the desktop), restored to a
// place over them, shown again there, or moved there by the window system or a drag, its
// frame stands at the top of the work area, across where it was. One placed below them
// stays where it was placed.
TEST_F(screens, a_screen_of_its_own_never_covers_the_main_menus)
{
    const auto [work, menus] = open_main_window_with_menus();
    ASSERT_FALSE(menus.isEmpty());
    ASSERT_GT(work.top(), menus.top());
    const int left = ui::to_pixels(1500);

    const struct {
        const char* what;
        std::function<void(demo&)> place;
        int top;  // where the frame stands after, in pixels
    } ways[] = {
        {"placed at the top of the desktop, then shown",
         [](demo& d) {
             d.set_top_twips(100);
             d.show_modeless();
         },
         work.top()},
        {"shown, then moved over the menus",
         [&menus](demo& d) {
             d.show_modeless();
             ui::do_events();
             d.move(d.x(), menus.top());
         },
         work.top()},
        {"restored to a place over the menus",
         [](demo& d) {
             d.set_top_twips(0);
             d.set_state(ui::window_state::maximised);
             d.show_modeless();
             ui::do_events();
             d.set_state(ui::window_state::normal);
         },
         work.top()},
        {"shown again where it was hidden over the menus",
         [&menus](demo& d) {
             d.show_modeless();
             ui::do_events();
             d.hide();
             d.move(d.x(), menus.top());
             d.show_modeless();
         },
         work.top()},
        {"placed below the menus", [](demo& d) { d.set_top_twips(3000); d.show_modeless(); }, ui::to_pixels(3000)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        demo& d = ui::load_screen<demo>();
        d.set_left_twips(1500);
        way.place(d);
        ui::do_events();
        EXPECT_EQ(d.state(), ui::window_state::normal);
        EXPECT_EQ(d.frameGeometry().top(), way.top);
        EXPECT_EQ(d.frameGeometry().left(), left);
        EXPECT_FALSE(d.frameGeometry().intersects(menus));
        d.close_screen();
        ui::do_events();
    }
}

// A screen placed over the main menus is shown below them, modeless or modal: where the
// window system first shows its frame, not moved there after it was shown over them.
TEST_F(screens, a_screen_placed_over_the_main_menus_is_first_shown_below_them)
{
    const auto [work, menus] = open_main_window_with_menus();
    ASSERT_FALSE(menus.isEmpty());

    // The frame as the screen is shown: its top left and its size.
    class frame_on_showing : public QObject {
    public:
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show) {
                const auto* w = static_cast<QWidget*>(o);
                at = QRect(w->pos(), w->frameGeometry().size());
            }
            return false;
        }
        QRect at;
    };
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "modal" : "modeless");
        frame_on_showing shown;
        demo& d = ui::load_screen<demo>();
        d.set_left_twips(1500);
        d.set_top_twips(100);
        d.installEventFilter(&shown);
        if (modal) {
            QTimer::singleShot(0, &d, [&d] { d.close_screen(); });
            d.show_modal();
        } else {
            d.show_modeless();
            d.removeEventFilter(&shown);
            d.close_screen();
        }
        ui::do_events();
        ASSERT_FALSE(shown.at.isNull());
        EXPECT_EQ(shown.at.top(), work.top());
        EXPECT_FALSE(shown.at.intersects(menus));
    }
}

TEST_F(screens, enter_presses_the_default_button_unless_a_button_has_the_focus)
{
    demo& d = ui::show_screen<demo>();
    ui::activate(&d);
    d.name2->setFocus();
    expect_message("Saved ADAMS.");
    ui::send_keys(d.name2, "ADAMS{ENTER}");
    EXPECT_EQ(d.updates, 1);

    // Enter on a focused button presses that button, not the default one.
    d.slow->setFocus();
    ui::send_keys(d.slow, "{ENTER}");
    EXPECT_EQ(d.slow_runs, 1);
    EXPECT_EQ(d.updates, 1);

    // A hidden default button is not pressed.
    d.update->hide();
    ui::send_keys(d.name2, "{ENTER}");
    EXPECT_EQ(d.updates, 1);
}

}  // namespace

namespace {

// Every screen that names the sans serif face gets the same face, whichever name it
// uses; the monospaced face is one face too.
TEST(screen_fonts, one_resolution_for_every_screen)
{
    const QFontInfo sans(ui::screen_font("MS Sans Serif", 8.25, true));
    EXPECT_EQ(QFontInfo(ui::screen_font("Arial", 8.25, true)).family(), sans.family());
    EXPECT_EQ(QFontInfo(ui::screen_font("ms sans serif", 8)).family(), sans.family());
    EXPECT_TRUE(QFontInfo(ui::screen_font("MS Sans Serif", 8.25, true)).bold());
    const QFontInfo mono(ui::screen_font("Courier New", 9.75));
    EXPECT_TRUE(mono.fixedPitch());
    EXPECT_NE(mono.family(), sans.family());
}

}  // namespace

namespace {

// A screen that holds typed work: its box counts as unsaved until Save stores it.
template <int N>
class typed_work : public ui::screen {
public:
    typed_work() : ui::screen("typed_work" + std::to_string(N))
    {
        box = add<ui::text_box>("box", 120, 120, 2055, 285);
    }
    bool query_close() override
    {
        if (box->text() == stored)
            return true;
        return ui::settle_unsaved_work(
            "Screen " + std::to_string(N) + " holds work.", [this] { stored = box->text(); return true; },
            [this] { box->set_text(stored); });
    }
    ui::text_box* box;
    std::string stored;
};

}  // namespace

// Closing the program with work on two screens: No to the first and Cancel to the
// second keeps every window, and the first screen's work still counts as unsaved: it is
// asked about again (by the program's close and by its own), until it is stored or the
// program really ends.
TEST_F(screens, work_answered_no_stays_unsaved_while_the_program_goes_on)
{
    ui::main_frame& w = open_main_window();
    auto& one = ui::show_screen<typed_work<1>>();
    auto& two = ui::show_screen<typed_work<2>>();
    QTest::keyClicks(one.box, "first");
    QTest::keyClicks(two.box, "second");

    expect_message("Screen 1 holds work.", ui::answer::no);
    expect_message("Screen 2 holds work.", ui::answer::cancel);
    EXPECT_FALSE(w.close());
    ui::do_events();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(ui::find_screen("typed_work1"), &one);
    ASSERT_EQ(ui::find_screen("typed_work2"), &two);
    EXPECT_EQ(one.box->text(), "first");
    EXPECT_EQ(two.box->text(), "second");

    // The same again through close_every_screen (File > Exit), then the first on its own.
    expect_message("Screen 1 holds work.", ui::answer::no);
    expect_message("Screen 2 holds work.", ui::answer::cancel);
    EXPECT_FALSE(ui::close_every_screen());
    expect_message("Screen 1 holds work.", ui::answer::cancel);
    one.close_screen();
    ASSERT_EQ(ui::find_screen("typed_work1"), &one);
    EXPECT_EQ(one.box->text(), "first");

    // Yes to the first stores it; No to the second then lets every window go.
    expect_message("Screen 1 holds work.", ui::answer::yes);
    expect_message("Screen 2 holds work.", ui::answer::no);
    EXPECT_TRUE(w.close());
    ui::do_events();
    EXPECT_EQ(ui::open_screens(), std::vector<ui::screen*>{});
}

// A screen maximised before it was given a place or a size of its own is restored to
// three quarters of the work area, in its middle, and maximised again by its title bar it
// fills the area again: never the small window a screen is before it is laid out.
TEST_F(screens, a_screen_maximised_before_it_had_a_size_is_restored_within_the_work_area)
{
    demo_main& main = open_main_window<demo_main>();
    main.menuBar()->addMenu("&File");
    main.move_twips(0, 0, 24000, 15000);
    ui::do_events();
    const QRect work(main.work_area()->mapToGlobal(QPoint(0, 0)), main.work_area()->size());
    auto* bare = new ui::screen("bare");
    bare->set_state(ui::window_state::maximised);
    bare->show_modeless();
    ui::do_events();
    EXPECT_EQ(bare->frameGeometry(), work);

    bare->windowHandle()->setWindowStates(Qt::WindowMaximized);  // the title bar's button
    ui::do_events();
    EXPECT_EQ(bare->state(), ui::window_state::normal);
    const QSize three_quarters(work.width() * 3 / 4, work.height() * 3 / 4);
    EXPECT_EQ(bare->frameGeometry(),
              QRect(work.topLeft() + QPoint((work.width() - three_quarters.width()) / 2,
                                            (work.height() - three_quarters.height()) / 2),
                    three_quarters));
    bare->windowHandle()->setWindowStates(Qt::WindowMaximized);
    ui::do_events();
    EXPECT_EQ(bare->state(), ui::window_state::maximised);
    EXPECT_EQ(bare->frameGeometry(), work);
    bare->close_screen();
    ui::do_events();
}

// A screen given its size (by its own layout, or with a place as well) and maximised
// before it is shown fills the work area, and restored, by the program or by its title
// bar's button, it takes that size and place again: not three quarters of the work area,
// which only a screen that never had a size of its own is given.
TEST_F(screens, a_screen_sized_and_maximised_before_it_is_shown_is_restored_to_its_own_size)
{
    demo_main& main = open_main_window<demo_main>();
    main.menuBar()->addMenu("&File");
    main.move_twips(0, 0, 24000, 15000);
    ui::do_events();
    const QRect work(main.work_area()->mapToGlobal(QPoint(0, 0)), main.work_area()->size());
    const QSize three_quarters(work.width() * 3 / 4, work.height() * 3 / 4);
    struct restoring {
        const char* how;
        bool placed;  // given a place as well as a size before it is shown
        std::function<void(demo&)> restore;
    };
    const restoring cases[] = {
        {"sized by its layout, restored by the program", false, [](demo& d) { d.set_state(ui::window_state::normal); }},
        {"sized and placed, restored by the program", true, [](demo& d) { d.set_state(ui::window_state::normal); }},
        {"sized and placed, restored by its title bar", true,
         [](demo& d) { d.windowHandle()->setWindowStates(Qt::WindowMaximized); }},
    };
    for (const restoring& c : cases) {
        SCOPED_TRACE(c.how);
        demo& d = ui::load_screen<demo>();
        if (c.placed) d.move_twips(1500, 700, 7500, 4500);
        const QRect own(d.pos(), d.size());
        ASSERT_NE(own.size(), three_quarters);
        d.set_state(ui::window_state::maximised);
        d.show_modeless();
        ui::do_events();
        ASSERT_EQ(d.state(), ui::window_state::maximised);
        ASSERT_EQ(d.frameGeometry(), work);
        c.restore(d);
        ui::do_events();
        EXPECT_EQ(d.state(), ui::window_state::normal);
        EXPECT_EQ(d.size(), own.size());
        if (c.placed) {
            EXPECT_EQ(d.pos(), own.topLeft());
        }
        d.close_screen();
        ui::do_events();
    }
}
