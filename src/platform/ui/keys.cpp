/*
 * Turns a string of key notation into Qt key events and delivers them synchronously to a widget.
 * send_keys reads prefixes and braces, gets a key_stroke from named_key or character_key, and
 * passes it to deliver, which offers it to shortcuts before sending press and release. Handlers
 * run inside these calls and may destroy the widget, so QPointers are checked between steps. The
 * rest runs pending events, marks a handler as running through a shared flag, and redirects typing
 * with an application-wide event filter.
 */
#include "platform/ui/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <cctype>
#include <stdexcept>
#include <string>

// Lets a key typed on a widget reach the shortcuts of its window first, as keys from
// the window system do (exported by Qt's GUI module for its own key simulation).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep,
                                               ushort count);

namespace ui {

namespace {

// A Qt key code and the text the key types; the text stays empty for keys such as the arrows.
struct key_stroke {
    int key = 0;
    QString text;
};

// Names match in any case, so {enter} and {Enter} are the same key.
key_stroke named_key(const std::string& name)
{
    std::string upper;
    for (char c : name)
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "ENTER" || upper == "~") return {Qt::Key_Return, "\r"};
    if (upper == "TAB") return {Qt::Key_Tab, "\t"};
    if (upper == "ESC" || upper == "ESCAPE") return {Qt::Key_Escape, QString(QChar(27))};
    if (upper == "BACKSPACE" || upper == "BS" || upper == "BKSP")
        return {Qt::Key_Backspace, QString(QChar(8))};
    if (upper == "DELETE" || upper == "DEL") return {Qt::Key_Delete, QString(QChar(127))};
    if (upper == "UP") return {Qt::Key_Up, {}};
    if (upper == "DOWN") return {Qt::Key_Down, {}};
    if (upper == "LEFT") return {Qt::Key_Left, {}};
    if (upper == "RIGHT") return {Qt::Key_Right, {}};
    if (upper == "HOME") return {Qt::Key_Home, {}};
    if (upper == "END") return {Qt::Key_End, {}};
    if (upper == "PGUP") return {Qt::Key_PageUp, {}};
    if (upper == "PGDN") return {Qt::Key_PageDown, {}};
    if (upper == "INSERT" || upper == "INS") return {Qt::Key_Insert, {}};
    // "F5" gives n = 5 and Key_F1 + 4, which is Key_F5. "F13" and "FX" fall through to the throw.
    if (upper.size() >= 2 && upper[0] == 'F') {
        bool ok = false;
        const int n = QString::fromStdString(upper.substr(1)).toInt(&ok);
        if (ok && n >= 1 && n <= 12)
            return {Qt::Key_F1 + n - 1, {}};
    }
    // Qt's key codes for these signs equal their character codes, so "+" gives 43, Key_Plus.
    if (name.size() == 1 && std::string("+^%{}~()").find(name[0]) != std::string::npos)
        return {QChar(name[0]).unicode(), QString(QChar(name[0]))};
    throw std::invalid_argument("send_keys: unknown key {" + name + "}");
}

key_stroke character_key(QChar c)
{
    key_stroke k;
    k.text = QString(c);
    // Both cases give one key code: "p" and "P" are Key_A + 15, Key_P, and only the text keeps the
    // case. Letters outside ASCII take the last branch.
    if (c.isLetter() && c.unicode() < 128)
        k.key = Qt::Key_A + (c.toUpper().unicode() - 'A');
    else if (c == QChar('\n') || c == QChar('\r'))
        k = {Qt::Key_Return, "\r"};
    else if (c == QChar('\t'))
        k = {Qt::Key_Tab, "\t"};
    else
        k.key = c.toUpper().unicode();
    return k;
}

void deliver(QWidget* target, key_stroke k, Qt::KeyboardModifiers mods)
{
    if (mods & Qt::ShiftModifier) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab.
        if (k.key == Qt::Key_Tab)
            k.key = Qt::Key_Backtab;
        if (k.text.size() == 1 && k.text[0].isLetter())
            k.text = k.text.toUpper();
    }
    // Ctrl+C types character 3 (Key_C - Key_A + 1); with Alt held too, the text is empty.
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) {
        // Control and Alt combinations type no character, except the control codes
        // of Ctrl+letter.
        if ((mods & Qt::ControlModifier) && k.key >= Qt::Key_A && k.key <= Qt::Key_Z &&
            !(mods & Qt::AltModifier))
            k.text = QString(QChar(k.key - Qt::Key_A + 1));
        else
            k.text.clear();
    }
    // A shortcut or the press itself may close and delete the target; the next event would then go
    // to a destroyed widget.
    QPointer<QWidget> guard(target);
    // True means a shortcut took the key, so the widget gets neither press nor release.
    if (qt_sendShortcutOverrideEvent(target, 0, k.key, mods, k.text, false, 1))
        return;
    if (!guard)
        return;
    QKeyEvent press(QEvent::KeyPress, k.key, mods, k.text);
    QApplication::sendEvent(target, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, k.key, mods, k.text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

// Keys are parsed and delivered one at a time, so a bad brace throws only when reached: "a{NOPE}"
// has already sent the "a". If the target is destroyed midway, the remaining keys are dropped.
void send_keys(QWidget* target, std::string_view keys)
{
    if (!target)
        return;
    QPointer<QWidget> alive(target);
    // Keys come after what is already waiting, as typed keys do (a menu built just
    // now has its shortcuts in place once its pending events have run).
    QApplication::sendPostedEvents();
    if (!alive)
        return;
    const QString all = QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size()));
    // Prefixes add up until a key is delivered: "^+p" is Ctrl+Shift+P.
    Qt::KeyboardModifiers mods;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!alive)
            return;
        const QChar c = all[i];
        if (c == QChar('+')) { mods |= Qt::ShiftModifier; continue; }
        if (c == QChar('^')) { mods |= Qt::ControlModifier; continue; }
        if (c == QChar('%')) { mods |= Qt::AltModifier; continue; }
        key_stroke k;
        if (c == QChar('{')) {
            // "{}}" names the closing brace itself.
            qsizetype close = all.indexOf(QChar('}'), i + 2);
            // In "{}}" the name is the middle brace and the last one closes it; "{}" alone counts
            // as unclosed.
            if (i + 1 < all.size() && all[i + 1] == QChar('}'))
                close = i + 2 < all.size() && all[i + 2] == QChar('}') ? i + 2 : -1;
            if (close < 0)
                throw std::invalid_argument("send_keys: unclosed brace in \"" +
                                            std::string(keys) + "\"");
            k = named_key(all.mid(i + 1, close - i - 1).toStdString());
            // The loop's own increment then steps past the closing brace.
            i = close;
        } else {
            k = character_key(c);
        }
        deliver(target, k, mods);
        mods = {};
    }
}

void send_keys(std::string_view keys)
{
    send_keys(QApplication::focusWidget(), keys);
}

void do_events()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

// owner_ reads the flag before the body sets it, so a nested guard on the same flag gets false.
// The flag must outlive the guard.
reentry_guard::reentry_guard(busy_flag& flag)
    : flag_(flag), owner_(!flag.busy_)
{
    flag_.busy_ = true;
}

reentry_guard::~reentry_guard()
{
    // A nested guard ends first and must leave the flag set for the outer handler still running.
    if (owner_)
        flag_.busy_ = false;
}

namespace {

// Hands the characters typed into another window on to one box.
class typed_into : public QObject {
public:
    explicit typed_into(QWidget* box) : box_(box) {}

    // Returning true keeps the key from the other window; false lets it go its normal way.
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* w = qobject_cast<QWidget*>(receiver);
        // The copy sent below passes through this filter again; its receiver shares the box's
        // window, so it is let through instead of being redirected endlessly.
        if (!box_ || !w || w->window() == box_->window()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Shift is not tested, so capitals are handed on.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = k->text();
        // Enter, Esc and Tab carry control characters and arrows no text, so they stay with their
        // window.
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), text, k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(box_, &copy);
        return true;
    }

private:
    // Becomes null when the box is destroyed; typing then stays where it was.
    QPointer<QWidget> box_;
};

}  // namespace

typing_goes_on::typing_goes_on(QWidget* box)
{
    if (!box || !qApp) return;
    filter_ = std::make_unique<typed_into>(box);
    qApp->installEventFilter(filter_.get());
}

typing_goes_on::~typing_goes_on() = default;  // deleting the filter removes it

}  // namespace ui
