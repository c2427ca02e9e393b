#pragma once
// The pace of a long action's progress display.
//
// A long action (an import, an export, a repair, a numbering) tells its pace after each
// row. Only when progress_interval_ms have passed since the display was last brought up
// to date (or since the action began) does the pace bring it up to date and let pending
// events run, so the windows stay drawn a few times a second and a list of 50,000 rows
// costs no more in redrawing than a list of fifty. At the end the display is brought up
// to date once more, so the last count shows.
//
// The time is the steady clock of platform/sys, which a test pins. Pending events run
// through do_events(): the caller keeps its reentry guard (and its busy_scope) as for
// any handler that lets them run.
//
//     ui::progress_pace pace;
//     write_rows([&](long n, const std::string& name) {
//         shown = {n, name};
//         pace.row(show);
//     });
//     pace.finish(show);
#include "platform/ui/keys.h"

namespace ui {

// The least time between two updates of a progress display (milliseconds).
inline constexpr long long progress_interval_ms = 200;

class progress_pace {
public:
    progress_pace();  // the interval starts now

    // After a row: when the interval has passed, `show()` brings the display up to date,
    // pending events run, and the next interval starts.
    template <class F>
    void row(F&& show)
    {
        if (due()) {
            show();
            let_events_run();
        }
    }
    void row()
    {
        if (due())
            let_events_run();
    }

    // At the end: `show()` and pending events run once, whatever the time.
    template <class F>
    void finish(F&& show)
    {
        show();
        let_events_run();
    }
    void finish() { let_events_run(); }

    // True when the interval has passed since the last update.
    bool due() const;

private:
    void let_events_run();
    long long last_;
};

}  // namespace ui
