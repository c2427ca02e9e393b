#include "platform/ui/application.h"

#include "platform/store/store.h"
#include "platform/ui/busy.h"
#include "platform/ui/failures.h"
#include "platform/ui/screen.h"
#include "platform/ui/stacking.h"
#include "platform/ui/stored_change.h"

#include <QMdiSubWindow>
#include <QTimer>

#include <utility>

namespace ui {

namespace {

// A screen, or the frame of a child screen in the main window's work area (deleting the
// frame deletes the screen inside it).
bool holds_screen(QObject* o)
{
    if (qobject_cast<screen*>(o))
        return true;
    auto* sub = qobject_cast<QMdiSubWindow*>(o);
    return sub && qobject_cast<screen*>(sub->widget());
}

}  // namespace

application::application(int& argc, char** argv) : QApplication(argc, argv)
{
    // A still screen while a file another program holds is waited for shows the busy
    // pointer.
    store::set_wait_hook(busy_until_idle);
    // What the store commits is followed by the open screens.
    store::set_written_hook([](const store::written_tables& written) {
        stored_parts parts;
        for (const store::written_table& t : written) {
            if (t.whole) {
                parts.push_back({t.table, {}});
                continue;
            }
            for (const std::vector<long>& key : t.parts) parts.push_back({t.table, key});
        }
        try {
            stored_written(parts);
        } catch (...) {
            report_failure();
        }
    });
}

bool application::notify(QObject* receiver, QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete && depth_ > 0 && holds_screen(receiver)) {
        // Some handler is on the stack (this deletion came through pending events it let
        // run) and may be one of this screen's own.
        waiting_deletion_.emplace_back(receiver);
        return true;
    }
    // The window system brings a window it is clicked in to the front, and the window a
    // modal window is kept above with it.
    if (e->type() == QEvent::MouseButtonPress && receiver->isWidgetType())
        note_pressed(static_cast<QWidget*>(receiver));
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) && receiver->isWidgetType())
        note_input();
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && receiver->isWidgetType())
        note_window_shown(static_cast<QWidget*>(receiver), e->type() == QEvent::Show);
    ++depth_;
    bool handled = true;
    try {
        handled = QApplication::notify(receiver, e);
    } catch (...) {
        report_failure();
    }
    if (--depth_ == 0 && !waiting_deletion_.empty() && !deletion_scheduled_) {
        // Nothing of the program's is running now: the deletions are done from the event
        // loop once this event's delivery has unwound.
        deletion_scheduled_ = true;
        QTimer::singleShot(0, this, [this] { delete_waiting(); });
    }
    return handled;
}

void application::delete_waiting()
{
    deletion_scheduled_ = false;
    // The timer's own event is the only one being handled, unless a handler's pending
    // events ran it: then the deletions wait for the next return to the event loop.
    if (depth_ > 1)
        return;
    for (const QPointer<QObject>& o : std::exchange(waiting_deletion_, {}))
        delete o.data();  // nothing when already gone (a child screen goes with its frame)
}

}  // namespace ui
