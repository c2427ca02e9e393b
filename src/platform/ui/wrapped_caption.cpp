/*
 * Measures a button's caption once and, when it is too wide, makes it transparent under a child
 * label that wraps the same text.
 */
#include "platform/ui/wrapped_caption.h"

#include "platform/ui/controls.h"

#include <QLabel>

namespace ui {

void wrap_caption(command_button* b)
{
    if (b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width())
        return;
    b->setStyleSheet("QPushButton { color: transparent; }");
    auto* shown = new QLabel(b->text(), b);
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignCenter);
    // Clicks have to pass through the label to reach the button beneath it.
    shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    shown->setGeometry(b->rect().adjusted(3, 2, -3, -2));
}

}  // namespace ui
