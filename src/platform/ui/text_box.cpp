#include "platform/ui/controls.h"

#include "platform/files/field_notes.h"
#include "platform/ui/control_keys.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace ui {

using namespace detail;

std::string one_line_paste(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return files::one_line(text);
}

// ---- Text box --------------------------------------------------------------------------

text_box::text_box(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (on_change_)
            on_change_.from(this);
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

std::optional<QString> text_box::outside_text(const QString& t, qsizetype replaced) const
{
    QString landing = qstr(one_line_paste(str(t)));
    if (const auto& keys = paste_gate_ ? paste_gate_ : on_key_press_) {
        // Each character as the keys type it: taken, replaced, or the whole refused.
        QString typed;
        for (const char32_t c : landing.toUcs4()) {
            int code = static_cast<int>(c);
            keys(code);
            if (code == 0)
                return std::nullopt;
            const char32_t landed = static_cast<char32_t>(code);
            typed += QString::fromUcs4(&landed, 1);
        }
        landing = typed;
    }
    if (max_length_ > 0) {
        const qsizetype room = max_length_ - (QLineEdit::text().size() - replaced);
        landing = landing.left(std::max<qsizetype>(0, room));
    }
    return landing;
}

void text_box::paste_from(QClipboard::Mode mode)
{
    if (const auto landing = outside_text(QApplication::clipboard()->text(mode), selectedText().size()))
        insert(*landing);
}

void text_box::keyPressEvent(QKeyEvent* e)
{
    // A paste's characters, not its keys, are what the key handler judges.
    if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
        paste_from(QClipboard::Clipboard);
        e->accept();
        return;
    }
    if (apply_key_handler(on_key_press_, e, [this](QKeyEvent* r) { keyPressEvent(r); }))
        return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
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
    // The focus coming back with its window (a message box closed, another window left)
    // or after a popup is no entering of the box: the text and cursor stay as they were,
    // so that the keys typed next go on after those typed before.
    const bool entered = e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    if (select_all_on_focus_ && entered) {
        selectAll();
        // The press that brought the focus would place the cursor and drop the selection.
        select_after_press_ = e->reason() == Qt::MouseFocusReason;
    }
    if (on_got_focus_ && entered)
        on_got_focus_.from(this);
}

void text_box::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    if (select_after_press_) {
        select_after_press_ = false;
        selectAll();
    }
}

void text_box::mouseReleaseEvent(QMouseEvent* e)
{
    // Where the window system keeps a selection, the middle button pastes it.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QApplication::clipboard()->supportsSelection()) {
        deselect();
        paste_from(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void text_box::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste (its caption as the line edit words it, the shortcut after a tab)
    // pastes as the keys do.
    for (QAction* a : menu->actions())
        if (a->text().section(QChar('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            a->disconnect(this);
            connect(a, &QAction::triggered, this, [this] { paste_from(QClipboard::Clipboard); });
        }
    menu->popup(e->globalPos());
}

void text_box::dropEvent(QDropEvent* e)
{
    // Text dragged here from elsewhere lands as a paste does; the box's own text moved
    // within it is left to the line edit.
    if (isReadOnly() || e->source() == this || !e->mimeData() || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const auto text = outside_text(e->mimeData()->text(), 0);
    if (!text) {
        e->ignore();
        return;
    }
    QMimeData landing;
    landing.setText(*text);
    QDropEvent dropped(e->position(), e->possibleActions(), &landing, e->buttons(), e->modifiers());
    dropped.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&dropped);
    e->setDropAction(dropped.dropAction());
    e->setAccepted(dropped.isAccepted());
}

void text_box::focusOutEvent(QFocusEvent* e)
{
    select_after_press_ = false;
    QLineEdit::focusOutEvent(e);
    if (on_lost_focus_ && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        on_lost_focus_.from(this);
}

}  // namespace ui
