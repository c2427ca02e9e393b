#pragma once
// What a user cannot see whole on a screen: a shown control that reaches beyond the
// screen's client area, a label whose text is wider or taller than the label, and a
// button whose caption does not fit (a caption wrapped onto several lines is read from
// the label drawn over the button).
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

inline bool text_fits(const QWidget* w, const QString& text, bool wraps)
{
    const QFontMetrics m(w->font());
    const QRect room = w->contentsRect();
    const QRect needed = m.boundingRect(QRect(0, 0, room.width(), 100000),
                                        (wraps ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

inline std::vector<std::string> controls_cut_off(const ui::screen& s)
{
    std::vector<std::string> cut;
    const QRect client = s.client()->rect();
    for (QWidget* w : s.client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(s.client()) || w->objectName().isEmpty()) continue;
        const std::string name = ui::str(w->objectName());
        if (!client.contains(w->geometry())) cut.push_back(name + " beyond the screen");
        if (auto* l = qobject_cast<QLabel*>(w); l && !text_fits(l, l->text(), l->wordWrap()))
            cut.push_back(name + " text cut");
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const auto* shown = b->findChild<QLabel*>();
            const bool fits = shown ? text_fits(shown, shown->text(), true)
                                    : b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width();
            if (!fits) cut.push_back(name + " caption cut");
        }
    }
    return cut;
}
