#pragma once
// Keys sent to controls as if typed, and letting pending window events run.
#include <memory>
#include <string_view>

class QObject;
class QWidget;

namespace ui {

// Sends keys to `target`, one press and release each, synchronously: every key has
// been handled when the call returns. Characters stand for themselves; named keys are
// written in braces: {ENTER}, {TAB}, {ESC}, {BACKSPACE} (or {BS}), {DELETE} (or {DEL}),
// {UP}, {DOWN}, {LEFT}, {RIGHT}, {HOME}, {END}, {PGUP}, {PGDN}, {F1} to {F12}, and the
// literal characters {+}, {^}, {%}, {{}, {}}. A prefix + (Shift), ^ (Ctrl) or % (Alt)
// holds that key down for the next key, so "^p" is Ctrl+P. Menu shortcuts of the
// target's window act as they would for typed keys.
// Throws std::invalid_argument on a name in braces it does not know.
void send_keys(QWidget* target, std::string_view keys);
// The same, to the widget that has the keyboard focus (nothing when none has).
void send_keys(std::string_view keys);

// Lets pending window events run (repaints, queued clicks, keys typed meanwhile) and
// returns when none is left. A handler that calls it guards itself with a
// reentry_guard so that a click arriving meanwhile does not run it a second time.
void do_events();

// A handler's "running" mark.
class busy_flag {
public:
    bool busy() const { return busy_; }

private:
    friend class reentry_guard;
    bool busy_ = false;
};

// Marks a handler as running for its lifetime. Take one at the top of a handler that
// lets pending events run:
//     ui::reentry_guard guard(create_busy);
//     if (!guard) return;   // the handler is already running: do nothing
class reentry_guard {
public:
    explicit reentry_guard(busy_flag& flag);
    ~reentry_guard();
    reentry_guard(const reentry_guard&) = delete;
    reentry_guard& operator=(const reentry_guard&) = delete;
    // False when the handler was already running (this call must do nothing).
    explicit operator bool() const { return owner_; }

private:
    busy_flag& flag_;
    bool owner_;
};

// Wraps a handler so that a call arriving while it runs does nothing:
//     connect(button, &QPushButton::clicked, this, ui::guarded(busy, [this] { ... }));
template <class F>
auto guarded(busy_flag& flag, F handler)
{
    return [&flag, handler](auto&&... args) {
        reentry_guard guard(flag);
        if (!guard)
            return;
        handler(static_cast<decltype(args)&&>(args)...);
    };
}

// While one lives, what the user types into another window (a message box shown in the
// middle of his typing) goes on into `box`, as if that window were not there: letters,
// digits, blanks and signs, without Ctrl or Alt. Enter, Esc, Tab and the arrows still
// answer the window. A null `box` changes nothing.
class typing_goes_on {
public:
    explicit typing_goes_on(QWidget* box);
    ~typing_goes_on();
    typing_goes_on(const typing_goes_on&) = delete;
    typing_goes_on& operator=(const typing_goes_on&) = delete;

private:
    std::unique_ptr<QObject> filter_;
};

}  // namespace ui
