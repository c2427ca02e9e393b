#pragma once
// The program's QApplication: an exception that leaves an event handler or a slot is
// reported in a message box (ui::report_failure) where Qt delivers the event, and the
// program goes on with its next event.
//
// It also keeps every screen alive while a handler runs: a handler that lets pending
// events run (ui::do_events, a message box) may meet the deferred deletion of a screen
// closed meanwhile, its own among them. Such a deletion waits until the event being
// handled when it came has been handled whole; it is then done from the event loop, as
// soon as no handler is running.
#include <QApplication>
#include <QPointer>

#include <vector>

namespace ui {

class application : public QApplication {
    Q_OBJECT
public:
    application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* e) override;

private:
    void delete_waiting();

    int depth_ = 0;  // events being handled, one inside another
    std::vector<QPointer<QObject>> waiting_deletion_;
    bool deletion_scheduled_ = false;
};

}  // namespace ui
