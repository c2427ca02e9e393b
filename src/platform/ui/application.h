#pragma once
// The program's QApplication: an exception that leaves an event handler or a slot is
// reported in a message box (ui::report_failure) where Qt delivers the event, and the
// program goes on with its next event.
#include <QApplication>

namespace ui {

class application : public QApplication {
    Q_OBJECT
public:
    application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* e) override;
};

}  // namespace ui
