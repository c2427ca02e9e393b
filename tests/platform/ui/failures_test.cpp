// A failure thrown inside a handler ends in a message box with the failure's words,
// whichever way the handler was reached, and the program goes on.
#include "data/create.h"
#include "demo_screen.h"
#include "platform/files/files.h"
#include "platform/print/surface.h"
#include "platform/store/store.h"
#include "platform/ui/failures.h"
#include "platform/ui/openers.h"
#include "support/qt/fixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Checked while compiling: a failure type that stops deriving from failure::error breaks the build
// here, before a test runs.
static_assert(std::is_base_of_v<failure::error, store::error>);
static_assert(std::is_base_of_v<failure::error, files::error>);
static_assert(std::is_base_of_v<failure::error, print::print_error>);
static_assert(std::is_base_of_v<failure::error, creation_error>);

class failures : public screen_test {};

// One kind of failure: raise throws it from inside the handler under test, and shown is the exact
// text the message box must then hold.
struct thrown {
    const char* name;
    std::function<void()> raise;
    std::string shown;
};

// The last two kinds do not derive from failure::error: the out_of_range is still shown by its own
// words, while the int carries no words and gets a fixed sentence.
std::vector<thrown> every_kind()
{
    // The lambdas copy these locals because they run after this function has returned; the
    // expected text comes from what() of the same object.
    const store::error missing(store::error_kind::file_missing, "c:\\quorvex\\events.mdb");
    const files::error unreadable("cannot read c:\\quorvex\\utils.dat", "c:\\quorvex\\utils.dat");
    return {
        {"store", [=] { throw missing; }, missing.what()},
        {"files", [=] { throw unreadable; }, unreadable.what()},
        {"print", [] { throw print::print_error("There is no printer."); }, "There is no printer."},
        {"program", [] { throw std::out_of_range("screen demo has no control Text9"); },
         "screen demo has no control Text9"},
        {"anything", [] { throw 42; }, "An unexpected error stopped this action."},
    };
}

TEST_F(failures, a_failure_in_a_button_handler_ends_in_a_message_and_the_screen_goes_on)
{
    auto& s = ui::show_screen<demo>();
    for (const auto& t : every_kind()) {
        SCOPED_TRACE(t.name);
        int runs = 0;
        // The handler refers to this pass's runs and t, so it must not run after the pass; the
        // test counts on the next on_click taking its place.
        s.update->on_click([&] {
            ++runs;
            t.raise();
        });
        // As the code clicks it, and as the user does, through the event dispatch.
        expect_message(t.shown);
        s.update->click();
        expect_message(t.shown);
        QTest::mouseClick(s.update, Qt::LeftButton);
        // Two clicks, one run each; nothing pending means both expected messages were shown.
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(dialogs().pending(), 0u);
    }
    // The screen still works: its other handlers run as before.
    s.name2->set_text("ADAMS");
    s.update->on_click([&] { ui::msgbox("Saved " + s.name2->text() + "."); });
    expect_message("Saved ADAMS.");
    QTest::mouseClick(s.update, Qt::LeftButton);
    EXPECT_EQ(ui::find_screen("demo"), &s);
}

TEST_F(failures, a_failure_in_a_slot_or_a_timer_is_reported_by_the_event_dispatch)
{
    auto& s = ui::show_screen<demo>();
    auto* plain = s.add<QPushButton>("plain", 120, 3000, 1215, 375);
    // Connected straight to Qt, not through on_click. The click below must be a mouse event, since
    // plain->click() would run the slot in the test's own call and the throw would not pass
    // through the event dispatch.
    QObject::connect(plain, &QPushButton::clicked,
                     [] { throw store::error(store::error_kind::file_in_use, "c:\\quorvex\\tourny.mdb"); });
    expect_message(store::error(store::error_kind::file_in_use, "c:\\quorvex\\tourny.mdb").what());
    QTest::mouseClick(plain, Qt::LeftButton);

    expect_message("There is no printer.");
    // The timer fires only when do_events runs the event loop, so the throw happens there and not
    // on this line.
    QTimer::singleShot(0, &s, [] { throw print::print_error("There is no printer."); });
    ui::do_events();
    EXPECT_EQ(dialogs().pending(), 0u);
}

TEST_F(failures, a_report_says_what_was_not_done_around_the_failure)
{
    // Prefix, failure text and suffix are joined as given; the two spaces before "Nothing" belong
    // to the suffix.
    expect_message("The event was not added: There is no printer.  Nothing was saved.");
    EXPECT_FALSE(ui::attempt([] { throw print::print_error("There is no printer."); },
                             "The event was not added: ", "  Nothing was saved."));
    int runs = 0;
    EXPECT_TRUE(ui::attempt([&] { ++runs; }, "never shown"));
    EXPECT_EQ(runs, 1);
    // Still one text, from the failure above: the attempt that succeeded showed nothing.
    EXPECT_EQ(dialog_texts().size(), 1u);
}

TEST_F(failures, a_screen_is_opened_for_a_value_through_the_registry)
{
    // Registered in lower case and asked for as "DEMO" and "Demo": the lookup ignores case.
    ui::register_screen_opener("demo", [](int value) {
        ui::show_screen<demo>().name2->set_text(std::to_string(value));
    });
    EXPECT_TRUE(ui::is_screen_opener_registered("DEMO"));
    EXPECT_TRUE(ui::open_screen("Demo", 12));
    // Kept to compare after the second opening: the same pointer shows that the open screen was
    // reused, not replaced.
    auto* s = ui::find_screen<demo>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name2->text(), "12");
    EXPECT_TRUE(ui::open_screen("demo", 7));  // an open screen takes the new value
    EXPECT_EQ(ui::find_screen<demo>(), s);
    EXPECT_EQ(s->name2->text(), "7");
    EXPECT_FALSE(ui::open_screen("no_such_screen", 1));
}

TEST_F(failures, a_screen_taken_back_from_the_registry_is_not_loaded)
{
    ui::register_screen_type<demo>("demo");
    // The load must succeed first, or the null after unregistering would prove nothing.
    ASSERT_NE(ui::load_registered_screen("Demo"), nullptr);
    ui::unregister_screen("DEMO");
    EXPECT_FALSE(ui::is_screen_registered("demo"));
    EXPECT_EQ(ui::load_registered_screen("demo"), nullptr);
    ui::unregister_screen("demo");  // twice: nothing
}

}  // namespace
