#pragma once
// The mouse on a screen's controls, as a user works it: real press and release events
// on the widget, so whatever the control does with them (selection first, then the
// handlers) happens as it does for the user.
#include "platform/ui/controls.h"

#include <QPoint>
#include <QTest>
#include <gtest/gtest.h>

// The middle of row `row` of a list, scrolled into view first as a user would.
inline QPoint row_point(ui::list_box* list, int row)
{
    QListWidgetItem* item = list->item(row);
    if (!item) {
        ADD_FAILURE() << "the list has no row " << row;
        return {};
    }
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// A click on row `row`.
inline void click_row(ui::list_box* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row_point(list, row));
}

// A double click on row `row`.
inline void double_click_row(ui::list_box* list, int row)
{
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row_point(list, row));
}
