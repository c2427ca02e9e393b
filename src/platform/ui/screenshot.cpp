#include "platform/ui/screenshot.h"

#include "platform/ui/screen.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

namespace ui {

bool save_screenshot(QWidget* window, const std::string& host_path)
{
    if (!window)
        return false;
    QWidget* target = window;
    if (auto* s = qobject_cast<screen*>(window))
        target = s->frame_widget();
    // Pending layout and paint work first, so the picture shows what a user would see.
    QApplication::sendPostedEvents();
    const QPixmap picture = target->grab();
    if (picture.isNull())
        return false;
    return picture.save(qstr(host_path), "PNG");
}

}  // namespace ui
