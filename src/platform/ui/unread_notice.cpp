/*
 * Turns a caught failure into a bold warning label that starts hidden: show_unread gets the file
 * name from failed_file, builds the caption and raises the label above its sibling widgets, and
 * show_read hides it and empties the caption.
 */
#include "platform/ui/unread_notice.h"

#include "platform/files/files.h"
#include "platform/store/store.h"

#include <QFont>

namespace ui {

std::string failed_file(const std::exception_ptr& failure)
{
    try {
        // A null pointer must not reach std::rethrow_exception, so without a failure nothing is
        // thrown and the name stays empty.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const store::error& e) {
        return e.file();
    } catch (const files::error& e) {
        return e.path();
    } catch (...) {
    }
    return {};
}

unread_notice::unread_notice(QWidget* parent) : label(parent)
{
    setWordWrap(true);
    set_boxed(true);
    setMargin(6);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    set_back_color(this, QColor(255, 236, 160));
    set_fore_color(this, QColor(150, 0, 0));
    hide();
}

void unread_notice::show_unread(const std::exception_ptr& failure, std::string_view shown, std::string_view again)
{
    const std::string file = failed_file(failure);
    std::string t = "Results not read: ";
    t += file.empty() ? std::string("the stored results could not be read.") : file + " could not be read.";
    if (!shown.empty()) t += " " + std::string(shown);
    if (!again.empty()) t += " " + std::string(again);
    set_caption(t);
    show();
    raise();
}

void unread_notice::show_read()
{
    hide();
    set_caption("");
}

}  // namespace ui
