#pragma once
// How often pending events run while an action goes on.
//
// An event_runs posts an event to itself; each time the event is delivered it counts and
// posts itself again. Pending events only run when something lets them (ui::do_events,
// an event loop), and each time they do the event is delivered once or twice, as the
// loop drains its queue; so the count taken around an action, set beside the count of a
// single ui::do_events(), says how often the action let pending events run.
#include "platform/ui/keys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

class event_runs : public QObject {
public:
    event_runs() { post(); }
    int count() const { return count_; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != kind())
            return QObject::event(e);
        ++count_;
        post();
        return true;
    }

private:
    static QEvent::Type kind()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void post() { QCoreApplication::postEvent(this, new QEvent(kind())); }

    int count_ = 0;
};

// The count while `action` runs.
template <class F>
int event_runs_during(F&& action)
{
    event_runs runs;
    action();
    return runs.count();
}

// The count of one ui::do_events(): what an action that lets pending events run once gives.
inline int event_runs_of_one_do_events()
{
    return event_runs_during([] { ui::do_events(); });
}
