#include "platform/ui/progress.h"

#include "platform/sys/clock.h"

namespace ui {

progress_pace::progress_pace() : last_(sys::clock::steady_ms()) {}

bool progress_pace::due() const
{
    return sys::clock::steady_ms() - last_ >= progress_interval_ms;
}

void progress_pace::let_events_run()
{
    do_events();
    // The next interval starts once the events have run, so a slow redraw is not
    // followed at once by another.
    last_ = sys::clock::steady_ms();
}

}  // namespace ui
