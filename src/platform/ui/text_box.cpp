#include "platform/ui/controls.h"

#include "platform/ui/control_keys.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

namespace ui {

using namespace detail;

// ---- Text box --------------------------------------------------------------------------

text_box::text_box(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (on_change_)
            on_change_();
    });
}

std::string text_box::text() const
{
    return str(QLineEdit::text());
}

void text_box::set_text(std::string_view t)
{
    setText(qstr(t));
}

bool text_box::room_for(int characters) const
{
    if (max_length_ <= 0)
        return true;
    return QLineEdit::text().size() - selectedText().size() + characters <= max_length_;
}

void text_box::keyPressEvent(QKeyEvent* e)
{
    if (apply_key_handler(on_key_press_, e, [this](QKeyEvent* r) { keyPressEvent(r); }))
        return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste) && max_length_ > 0) {
        QString pasted = QApplication::clipboard()->text();
        pasted.remove(QChar('\n')).remove(QChar('\r'));
        const qsizetype room = max_length_ - (QLineEdit::text().size() - selectedText().size());
        insert(pasted.left(std::max<qsizetype>(0, room)));
        e->accept();
        return;
    }
    const int code = typed_code(e);
    if (is_printable(code) && !(e->modifiers() & Qt::ControlModifier) && !room_for(1)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void text_box::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (select_all_on_focus_) {
        selectAll();
        // The press that brought the focus would place the cursor and drop the selection.
        select_after_press_ = e->reason() == Qt::MouseFocusReason;
    }
    if (on_got_focus_ && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        on_got_focus_();
}

void text_box::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (select_after_press_) {
        select_after_press_ = false;
        selectAll();
    }
}

void text_box::focusOutEvent(QFocusEvent* e)
{
    select_after_press_ = false;
    QLineEdit::focusOutEvent(e);
    if (on_lost_focus_ && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        on_lost_focus_();
}

}  // namespace ui
