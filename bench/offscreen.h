#pragma once
// A screen's own button, clicked as the user clicks it: the screens on Qt's offscreen
// platform, their dialogs answered from a script.
//
// A benchmark of a screen measures what the user waits for: the handler of the button,
// with its progress display and its closing message, from the click to the return.
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace bench {

class offscreen_screens {
public:
    offscreen_screens()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<QApplication>(argc_, argv_);
        auto scripted = std::make_unique<ui::scripted_dialogs>([this](const std::string& problem) {
            if (failure_.empty()) failure_ = problem;
        });
        dialogs_ = scripted.get();
        ui::set_dialogs(std::move(scripted));
        current() = this;
    }
    // Closes the screens, then the application: before main returns, while Qt's own
    // globals still stand.
    ~offscreen_screens()
    {
        ui::close_all_screens();
        ui::set_dialogs(nullptr);
        app_.reset();
        current() = nullptr;
    }
    offscreen_screens(const offscreen_screens&) = delete;
    offscreen_screens& operator=(const offscreen_screens&) = delete;

    static offscreen_screens*& current()
    {
        static offscreen_screens* s = nullptr;
        return s;
    }

    ui::scripted_dialogs& dialogs() { return *dialogs_; }
    // The first dialog that did not come as the script said ("" when all did); cleared.
    std::string take_failure()
    {
        std::string f;
        f.swap(failure_);
        return f;
    }

private:
    int argc_ = 1;
    char name_[6] = "bench";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    ui::scripted_dialogs* dialogs_ = nullptr;
    std::string failure_;
};

// The one set of offscreen screens of a benchmark program: main makes it, before the
// benchmarks run (so its start is timed by none of them), and it ends with main.
inline offscreen_screens& screens() { return *offscreen_screens::current(); }

}  // namespace bench
