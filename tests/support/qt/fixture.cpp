/*
 * Gives each screen test a private world: a temporary directory as its drive, recorded printing,
 * scripted dialogs, and a fixed clock and random seed. SetUp installs these as process-wide hooks
 * and TearDown takes them out again, so that one test's state does not reach the next. A test
 * queues the messages, inputs and modal screens it expects; a modal screen that opens comes to
 * on_modal, which hands it to the next queued step, and TearDown fails the test for modal steps
 * left over.
 */
#include "support/qt/fixture.h"

#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/sys/clock.h"
#include "platform/ui/keys.h"
#include "platform/ui/screenshot.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler earlier_handler = nullptr;

// The headless platform says for every window that it cannot raise it or pass on size
// hints; those notes would bury the test output.
void quiet_platform_notes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith("This plugin does not support"))
        return;
    if (earlier_handler)
        earlier_handler(type, context, text);
    else
        fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

screen_test::screen_test()
{
    static const bool installed = [] {
        // Installed once per process, however many tests run: a second installation would get this
        // handler back as the earlier one, and it would then call itself without end.
        earlier_handler = qInstallMessageHandler(quiet_platform_notes);
        return true;
    }();
    (void)installed;
}
screen_test::~screen_test() = default;

sys::moment screen_test::fixed_now()
{
    return sys::moment{{2025, 3, 5}, 10, 0, 0, 0};
}

void screen_test::SetUp()
{
    reset_shared_state();
    home_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(home_->isValid()) << "no temporary directory for the test's drive c:";
    files::set_drive_root(home());
    print::set_output_directory(home());
    printing_ = std::make_unique<print::recording_scope>();

    auto scripted = std::make_unique<ui::scripted_dialogs>(
        [](const std::string& problem) { ADD_FAILURE() << problem; });
    // The dialogs are handed over to ui on the next line; this plain pointer owns nothing and
    // serves only until TearDown passes null to set_dialogs.
    dialogs_ = scripted.get();
    ui::set_dialogs(std::move(scripted));
    ui::set_application_title("Quorvex");

    sys::set_fixed_clock(fixed_now());
    sys::set_steady_clock([] { return 0LL; });
    sys::set_fixed_random_seed(fixed_seed);
    ui::set_modal_hook([this](ui::screen& s) { on_modal(s); });
}

void screen_test::TearDown()
{
    // Runs before the screens are closed, as only visible ones are pictured.
    if (const char* dir = std::getenv("QUORVEX_SCREENSHOTS"); dir && *dir) {
        for (ui::screen* s : ui::open_screens())
            if (s->isVisible())
                screenshot(s, s->name());
        if (main_frame_ && main_frame_->isVisible())
            screenshot(main_frame_, main_frame_->name());
    }

    ui::close_all_screens();
    delete main_frame_.data();
    ui::do_events();
    reset_shared_state();

    // Checked while the dialogs are still installed, and after the screens are closed, so that a
    // message shown on closing counts too.
    dialogs_->verify();
    for (const auto& m : modal_script_)
        ADD_FAILURE() << "expected modal screen never shown: " << m.type;
    modal_script_.clear();

    ui::set_modal_hook({});
    ui::set_dialogs(nullptr);
    dialogs_ = nullptr;
    sys::clear_fixed_clock();
    sys::clear_steady_clock();
    sys::clear_fixed_random_seed();
    printing_.reset();
    // The drive root is dropped first, because destroying the QTemporaryDir deletes the directory.
    files::set_drive_root({});
    home_.reset();
}

std::filesystem::path screen_test::home() const
{
    return std::filesystem::path(home_->path().toStdString());
}

void screen_test::expect_message(std::string text, ui::answer reply)
{
    dialogs_->expect_message(std::move(text), reply, ui::scripted_dialogs::match::exact);
}

void screen_test::expect_message_containing(std::string part, ui::answer reply)
{
    dialogs_->expect_message(std::move(part), reply, ui::scripted_dialogs::match::contains);
}

void screen_test::expect_input(std::string reply, std::string prompt)
{
    dialogs_->expect_input(std::move(reply), std::move(prompt));
}

void screen_test::expect_input_cancelled(std::string prompt)
{
    dialogs_->expect_input_cancelled(std::move(prompt));
}

void screen_test::set_clock(const sys::moment& when)
{
    sys::set_fixed_clock(when);
}

std::filesystem::path screen_test::screenshot(QWidget* window, const std::string& name)
{
    std::filesystem::path dir = home();
    if (const char* env = std::getenv("QUORVEX_SCREENSHOTS"); env && *env)
        dir = env;
    std::filesystem::create_directories(dir);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = name + ".png";
    if (info)
        file = std::string(info->test_suite_name()) + "." + info->name() + "." + file;
    // Parameterized tests have a slash in their suite and test names, which would otherwise be
    // read as directories.
    for (char& c : file)
        if (c == '/' || c == '\\')
            c = '_';
    const std::filesystem::path path = dir / file;
    EXPECT_TRUE(ui::save_screenshot(window, path.string())) << "screenshot " << path;
    return path;
}

void screen_test::on_modal(ui::screen& s)
{
    // The step may destroy the screen; the QPointer then turns null, so the checks below do not
    // touch a dead object.
    QPointer<ui::screen> alive(&s);
    if (modal_script_.empty()) {
        ADD_FAILURE() << "unexpected modal screen " << s.name();
    } else {
        modal_expectation next = std::move(modal_script_.front());
        // Taken off the queue before it runs, so that a modal screen opened from within the step
        // meets the one after it.
        modal_script_.pop_front();
        try {
            if (!next.drive(s))
                ADD_FAILURE() << "modal screen " << s.name() << " shown where a " << next.type
                              << " was expected";
        } catch (const std::exception& e) {
            ADD_FAILURE() << "modal screen " << s.name() << ": " << e.what();
        }
        if (alive && alive->is_modal() && !alive->is_closing())
            ADD_FAILURE() << "modal screen " << s.name() << " was left open";
    }
    // Closes what a failed or unexpected step left open, since the test could otherwise stay in
    // the modal wait for good.
    if (alive && alive->is_modal() && !alive->is_closing())
        alive->close_screen();
    if (alive && alive->is_modal())
        alive->hide();  // a screen that refuses to close still ends its modal wait
}
