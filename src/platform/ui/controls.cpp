#include "platform/ui/controls.h"

#include "platform/ui/control_keys.h"
#include "platform/ui/dialogs.h"

#include <QKeyEvent>

// What every control shares: reading typed keys, key filters, colours.

namespace ui {

namespace detail {

int typed_code(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (e->modifiers() & Qt::AltModifier)
        return 0;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    return t[0].unicode();
}

int key_for(int code)
{
    switch (code) {
    case 13: return Qt::Key_Return;
    case 8: return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QChar c(code);
    if (c.isLetter() && code < 128)
        return c.toUpper().unicode();
    return code;
}

// Backspace, select-all, copy and cut: editing the text, not typing a character.
bool is_editing_key(int code, const QKeyEvent* e)
{
    if (code == 8)
        return true;
    return e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy) ||
           e->matches(QKeySequence::Cut);
}

bool apply_key_handler(const key_press_handler& handler, QKeyEvent* e,
                       const std::function<void(QKeyEvent*)>& deliver)
{
    const int code = typed_code(e);
    if (!code || !handler)
        return false;
    int changed = code;
    handler(changed);
    if (changed == code)
        return false;
    // A handler filters what is typed; editing the text stays possible whatever it
    // says: Backspace, select-all, copy and cut (Delete, the arrows, Home and End never
    // reach it).
    if (changed == 0 && is_editing_key(code, e))
        return false;
    e->accept();
    if (changed != 0) {
        QKeyEvent replacement(QEvent::KeyPress, key_for(changed),
                              e->modifiers() & ~Qt::ControlModifier, QString(QChar(changed)));
        deliver(&replacement);
    }
    return true;
}

}  // namespace detail

// ---- Key filters ------------------------------------------------------------------------

key_filter key_filter::digits()
{
    return {"0123456789"};
}

key_filter key_filter::digits_and_point()
{
    return {"0123456789."};
}

key_filter key_filter::nothing()
{
    return {""};
}

bool key_filter::accepts(int key_ascii) const
{
    if (key_ascii == 13 || key_ascii == 27 || key_ascii == 8)
        return true;
    return key_ascii > 0 && key_ascii < 128 &&
           accepted.find(static_cast<char>(key_ascii)) != std::string::npos;
}

key_press_handler key_filter::handler() const
{
    key_filter f = *this;
    return [f](int& key_ascii) {
        if (f.accepts(key_ascii))
            return;
        // A character the box cannot take (typed or pasted) gives the platform's sign
        // instead of vanishing; the control keys are editing keys (select-all, copy,
        // cut) or shortcuts.
        if (key_ascii >= 32)
            beep();
        key_ascii = 0;
    };
}

bool is_shown(const QWidget* w)
{
    return w && !w->isHidden();
}

void set_back_color(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void set_fore_color(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(w->foregroundRole(), c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

}  // namespace ui
