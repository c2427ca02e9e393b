#pragma once
// The fixture of every screen test.
//
// Each test gets:
//   - every shared value of the program reset (reset_shared_state), at its start and end;
//   - a fresh temporary directory as drive c: (so "c:\quorvex" lies inside it) and as the
//     directory of PDF printouts;
//   - scripted dialogs: every message and input box must be announced with
//     expect_message / expect_input, in order; an unannounced dialog and an answer left
//     unused fail the test;
//   - recorded printing: print jobs go to recording surfaces (printed());
//   - the clock fixed at 5 March 2025, 10:00:00, the steady clock standing still (a long
//     action's progress shows once, at its end) and the random generator at a fixed seed;
//   - modal screens driven by expect_modal, in the order they open;
//   - at the end every screen closed and the main window (if made) destroyed.
// Set QUORVEX_SCREENSHOTS to a directory to get a PNG of every open screen at the end of
// each test (named after the test and the screen).
#include "platform/ui/dialogs.h"
#include "platform/sys/clock.h"
#include "platform/ui/screen.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace print {
class recording_scope;
}

class screen_test : public ::testing::Test {
public:
    // The moment the clock stands at during a test.
    static sys::moment fixed_now();
    static constexpr std::uint64_t fixed_seed = 20250305;

protected:
    screen_test();
    ~screen_test() override;
    void SetUp() override;
    void TearDown() override;

    // Host path of drive c: for this test.
    std::filesystem::path home() const;

    // ---- dialogs
    ui::scripted_dialogs& dialogs() { return *dialogs_; }
    // The next dialog is a message box with exactly this text, answered with `reply`.
    void expect_message(std::string text, ui::answer reply = ui::answer::ok);
    // The same, for a message box whose text contains `part`.
    void expect_message_containing(std::string part, ui::answer reply = ui::answer::ok);
    // The next dialog is an input box (its prompt containing `prompt`), answered `reply`.
    void expect_input(std::string reply, std::string prompt = {});
    void expect_input_cancelled(std::string prompt = {});
    // The text of every dialog shown so far, in order.
    std::vector<std::string> dialog_texts() const { return dialogs_->texts(); }

    // ---- modal screens
    // The next screen shown modally is a T; `drive` works it (and normally closes it).
    // A modal screen still open after `drive` fails the test and is closed.
    template <class T>
    void expect_modal(std::function<void(T&)> drive)
    {
        modal_script_.push_back({typeid(T).name(), [drive](ui::screen& s) -> bool {
                                     auto* t = dynamic_cast<T*>(&s);
                                     if (!t)
                                         return false;
                                     drive(*t);
                                     return true;
                                 }});
    }

    // ---- printing
    print::recording_scope& printed() { return *printing_; }

    // ---- clock
    void set_clock(const sys::moment& when);

    // ---- windows
    // Makes the main window (a T, which derives from ui::main_frame) and shows it; the
    // fixture destroys it at the end of the test.
    template <class T = ui::main_frame>
    T& open_main_window()
    {
        auto* frame = new T();
        main_frame_ = frame;
        frame->move_twips(0, 0, 12000, 9000);
        frame->show();
        ui::activate(frame);
        return *frame;
    }
    // Makes `window` the active window and runs its activation.
    void activate(QWidget* window) { ui::activate(window); }
    // Writes a PNG of `window` into the screenshot directory (QUORVEX_SCREENSHOTS, or the
    // test's home when unset) and returns its path.
    std::filesystem::path screenshot(QWidget* window, const std::string& name);

private:
    struct modal_expectation {
        std::string type;
        std::function<bool(ui::screen&)> drive;
    };
    void on_modal(ui::screen& s);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<print::recording_scope> printing_;
    ui::scripted_dialogs* dialogs_ = nullptr;
    std::deque<modal_expectation> modal_script_;
    QPointer<ui::main_frame> main_frame_;
};
