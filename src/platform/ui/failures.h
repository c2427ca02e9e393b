#pragma once
// The one way a failure reaches the user: a message box with the failure's own words.
//
// A handler that can fail either lets the failure go (the control that ran it reports
// it, and the program goes on) or catches it to add what was not done:
//     try {
//         ...
//     } catch (...) {
//         ui::report_failure("The event was not added: ");
//         return;
//     }
// Nothing is swallowed: every exception caught here is shown.
#include "platform/ui/dialogs.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class QObject;

namespace ui {

// The words of a failure: what() of a std::exception (for a failure::error, a message
// that names the file, table, field or value), a fixed text for anything else.
std::string failure_text(const std::exception_ptr& failure);

// Shows the exception being handled (call it inside a catch block) in a message box:
// `before`, its words, then `after`. A failure that offers a repair (failure::repair)
// asks its question after them, No by default; a Yes runs the repair, and a failure of
// the repair is shown in its turn.
void report_failure(std::string_view before = {}, std::string_view after = {},
                    icon i = icon::none);

// Runs `action`; a failure it throws is reported as above. True when it ran through.
template <class F>
bool attempt(F&& action, std::string_view before = {}, std::string_view after = {},
             icon i = icon::none)
{
    try {
        std::forward<F>(action)();
        return true;
    } catch (...) {
        report_failure(before, after, i);
        return false;
    }
}

// Every handler of a control runs inside a scope. The screen of the control is the one
// acting for what the handler writes, and when the outermost scope ends, the other open
// screens follow what was written meanwhile (stored_change.h). A scope without a control
// acts for the screen of the scope around it, if any.
class handler_scope {
public:
    explicit handler_scope(const QObject* control = nullptr);
    ~handler_scope();
    handler_scope(const handler_scope&) = delete;
    handler_scope& operator=(const handler_scope&) = delete;
};

// Runs `f` as a handler of `control` (inside its scope).
template <class F>
void run_for(const QObject* control, F&& f)
{
    const handler_scope scope(control);
    std::forward<F>(f)();
}

// A handler as a control keeps it: calling it runs the callable, and a failure it
// throws is reported instead of leaving the control (and Qt's event dispatch).
template <class Signature>
class handler;

template <class... Args>
class handler<void(Args...)> {
public:
    handler() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, handler>>>
    handler(F f) : f_(std::move(f))
    {
    }

    explicit operator bool() const { return static_cast<bool>(f_); }

    void operator()(Args... args) const { from(nullptr, std::forward<Args>(args)...); }
    // The same, for the control `control` (its screen acts).
    void from(const QObject* control, Args... args) const
    {
        if (!f_)
            return;
        const handler_scope scope(control);
        try {
            f_(std::forward<Args>(args)...);
        } catch (...) {
            report_failure();
        }
    }

private:
    std::function<void(Args...)> f_;
};

}  // namespace ui
