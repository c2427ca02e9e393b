#pragma once
// What a user cannot see whole on a screen: a shown control that reaches beyond the
// screen's client area (or beyond the frame it sits in), a label whose text is wider or
// taller than the label, a button whose caption does not fit (a caption wrapped onto
// several lines is read from the label drawn over the button), and a combo box whose
// text does not fit its field (a fixed box may show it in a smaller size, not cut).
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

inline void collect_cut_off(QWidget* within, std::vector<std::string>& cut)
{
    const QRect room = within->rect();
    for (QWidget* w : within->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(within) || w->objectName().isEmpty()) continue;
        const std::string name = ui::str(w->objectName());
        if (!room.contains(w->geometry()))
            cut.push_back(name + (qobject_cast<QGroupBox*>(within) ? " beyond its frame" : " beyond the screen"));
        if (auto* l = qobject_cast<QLabel*>(w); l && !text_fits(l, l->text(), l->wordWrap()))
            cut.push_back(name + " text cut");
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const auto* shown = b->findChild<QLabel*>();
            const bool fits = shown ? text_fits(shown, shown->text(), true)
                                    : b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width();
            if (!fits) cut.push_back(name + " caption cut");
        }
        if (auto* c = qobject_cast<ui::combo_box*>(w)) {
            if (const QLineEdit* e = c->lineEdit()) {
                // A line edit keeps two pixels free on either side of its text.
                if (QFontMetrics(e->font()).horizontalAdvance(e->text()) > e->contentsRect().width() - 4)
                    cut.push_back(name + " text cut");
            } else if (c->shown_text().text != c->currentText()) {
                cut.push_back(name + " text cut");
            }
        }
        if (qobject_cast<QGroupBox*>(w)) collect_cut_off(w, cut);
    }
}

inline std::vector<std::string> controls_cut_off(const ui::screen& s)
{
    std::vector<std::string> cut;
    collect_cut_off(s.client(), cut);
    return cut;
}

// The lines of a grid's cells that do not show whole: wider, in the grid's font at the
// cell's size, than the cell's width less the 2 pixels left and 3 right the grid draws
// a text within. Each is named with its cell.
inline std::vector<std::string> grid_lines_cut(const ui::grid& g)
{
    std::vector<std::string> cut;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            QFont f = g.font();
            f.setPointSizeF(g.cell_font_size(r, c));
            const QFontMetrics m(f);
            const int room = ui::to_pixels(g.col_width(c)) - 5;
            for (const QString& line : ui::qstr(g.text_matrix(r, c)).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
                if (m.horizontalAdvance(line) > room)
                    cut.push_back("(" + std::to_string(r) + "," + std::to_string(c) + ") " + ui::str(line));
        }
    return cut;
}

// The items of a list whose text a reader reads (its shown part) is cut at the list's
// edge: wider in the list's font than the item's place less the item view's margins.
inline std::vector<std::string> list_items_cut(const ui::list_box& l)
{
    std::vector<std::string> cut;
    const QFontMetrics m(l.font());
    for (int i = 0; i < l.count(); ++i)
        if (m.horizontalAdvance(ui::qstr(l.shown_part(i))) > l.viewport()->width() - 8) cut.push_back(l.shown_part(i));
    return cut;
}
