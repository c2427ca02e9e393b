#pragma once
// The mouse on a screen's controls, as a user works it: real press and release events
// on the widget, so whatever the control does with them (selection first, then the
// handlers) happens as it does for the user.
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QDeadlineTimer>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

// The middle of row `row` of a list, scrolled into view first as a user would; for a
// row the list does not have, a point of its empty area.
inline QPoint row_point(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item)
        return {4, list->count() == 0 ? 4 : list->viewport()->height() - 4};
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// A click on row `row`.
inline void click_row(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_point(list, row));
}

// A double click on row `row`: a click, then the second press the window system reports
// as a double click, and its release.
inline void double_click_row(QListWidget* list, int row)
{
    const QPoint p = row_point(list, row);
    QWidget* view = list->viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, p);
    const QPointF global = view->mapToGlobal(p);
    QMouseEvent second(QEvent::MouseButtonDblClick, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QPointer<QWidget> alive(view);
    QApplication::sendEvent(view, &second);
    // The double click may close the screen; a release then reaches nothing.
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
}

// Item `index` picked from a picker's drop-down list: a click opens the list, a click on
// the item picks it.
inline void pick_from_list(ui::combo_box* box, int index)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(view->isVisible()) << "the list of " << box->objectName().toStdString() << " did not open";
    view->scrollTo(box->model()->index(index, 0));
    const QPoint at = view->visualRect(box->model()->index(index, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A click into cell (row, col) of a grid, scrolled into view first as a user would.
inline void click_cell(ui::grid* grid, int row, int col)
{
    grid->show_cell(row, col);
    const QRect cell = grid->cell_rect(row, col);
    EXPECT_FALSE(cell.isEmpty()) << "cell " << row << ", " << col << " is out of view";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Where a grid's cell stands within `window` (a screen), in pixels, as the director sees
// it: what a click where the cell stood before lands on.
inline QRect cell_in_window(ui::grid* g, int row, int col, QWidget* window)
{
    return g->cell_rect(row, col).translated(g->viewport()->mapTo(window, QPoint(0, 0)));
}

// What shows when the pointer rests on a grid's cell: the tip's text, empty for none.
inline std::string text_under_pointer(ui::grid* g, int row, int col)
{
    g->show_cell(row, col);
    const QPoint p = g->cell_rect(row, col).center();
    QToolTip::hideText();
    QHelpEvent pointed(QEvent::ToolTip, p, g->viewport()->mapToGlobal(p));
    QApplication::sendEvent(g->viewport(), &pointed);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip.toStdString();
}

// What shows where the pointer rests on row `row` of a list: the pointer is moved there
// as the user moves it (the window system's own move, in the active window) and left
// there; the text of the tip the toolkit then shows by itself, "" when none shows
// within `wait_ms`.
inline std::string tip_where_pointer_rests(ui::list_box* list, int row, int wait_ms = 3000)
{
    QToolTip::hideText();
    QWidget* window = list->window();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 2000);
    const QPoint at = row_point(list, row);
    QTest::mouseMove(list->viewport(), at + QPoint(1, 0));  // from beside, so the rest is a move
    QTest::mouseMove(list->viewport(), at);
    QDeadlineTimer deadline(wait_ms);
    while (!QToolTip::isVisible() && !deadline.hasExpired()) QTest::qWait(20);
    const std::string tip = QToolTip::isVisible() ? ui::str(QToolTip::text()) : std::string();
    QToolTip::hideText();
    return tip;
}

// Whether row `row` shows whole in its list: the text the list paints for it (its
// delegate's own measure, margins included) fits the list's viewport.
inline bool painted_whole(const ui::list_box* list, int row)
{
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.font = list->font();
    const QModelIndex at = list->model()->index(row, 0);
    return list->itemDelegate()->sizeHint(option, at).width() <= list->viewport()->width();
}
