#include "platform/ui/application.h"

#include "platform/ui/failures.h"
#include "platform/ui/screen.h"

#include <QMdiSubWindow>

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

application::application(int& argc, char** argv) : QApplication(argc, argv) {}

bool application::notify(QObject* receiver, QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete && depth_ > 0 && holds_screen(receiver)) {
        // Some handler is on the stack (this deletion came through pending events it let
        // run) and may be one of this screen's own.
        waiting_deletion_.emplace_back(receiver);
        return true;
    }
    ++depth_;
    bool handled = true;
    try {
        handled = QApplication::notify(receiver, e);
    } catch (...) {
        report_failure();
    }
    if (--depth_ == 0 && !waiting_deletion_.empty()) {
        // Nothing of the program's is running now: the deletions go back to the event
        // loop, which runs them once this event's delivery has unwound.
        for (const QPointer<QObject>& o : std::exchange(waiting_deletion_, {}))
            if (o)
                o->deleteLater();
    }
    return handled;
}

}  // namespace ui
