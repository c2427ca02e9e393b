/*
 * Blocks user input during a long action with one event filter on the application, and shows the
 * wait cursor. The scope count and the filter pointer are shared: the outermost busy_scope
 * installs filter and cursor, and the last to end removes them. busy_until_idle blocks nothing; it
 * only sets a cursor that a zero timer takes back.
 */
#include "platform/ui/busy.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace ui {

namespace {

class input_dropper : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            // Only a close from the window system is dropped; one the program asks for itself goes
            // through.
            return e->spontaneous();
        default:
            return QObject::eventFilter(watched, e);
        }
    }
};

int depth = 0;
input_dropper* dropper = nullptr;

}  // namespace

busy_scope::busy_scope()
{
    if (depth++ > 0 || !qApp)
        return;
    dropper = new input_dropper;
    qApp->installEventFilter(dropper);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

busy_scope::~busy_scope()
{
    // dropper is null when the outermost scope began without an application, so there is nothing
    // to undo.
    if (--depth > 0 || !dropper)
        return;
    qApp->removeEventFilter(dropper);
    delete dropper;
    dropper = nullptr;
    QApplication::restoreOverrideCursor();
}

bool input_blocked() { return depth > 0; }

void busy_until_idle()
{
    static bool shown = false;
    if (shown || !qApp)
        return;
    shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, qApp, [] {
        shown = false;
        QApplication::restoreOverrideCursor();
    });
}

}  // namespace ui
