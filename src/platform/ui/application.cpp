#include "platform/ui/application.h"

#include "platform/ui/failures.h"

namespace ui {

application::application(int& argc, char** argv) : QApplication(argc, argv) {}

bool application::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (...) {
        report_failure();
        return true;
    }
}

}  // namespace ui
