#pragma once
// The shown controls of a screen that lie over one another, named in pairs: a control
// under another one takes no clicks where it is covered.
#include "platform/ui/screen.h"

#include <QWidget>
#include <string>
#include <vector>

inline std::vector<std::string> overlapping_controls(const ui::screen& s)
{
    std::vector<QWidget*> shown;
    for (QWidget* w : s.client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(s.client()) && !w->objectName().isEmpty()) shown.push_back(w);
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                pairs.push_back(ui::str(shown[i]->objectName()) + " / " + ui::str(shown[j]->objectName()));
    return pairs;
}
