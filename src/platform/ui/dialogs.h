#pragma once
// Message boxes, input boxes and the beep, behind one interface.
//
// Screens call msgbox(), inputbox() and beep(); they go to the current backend:
// real Qt dialogs in the program, a scripted backend in tests that answers from a
// queue and records every dialog shown.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class buttons { ok, ok_cancel, yes_no, yes_no_cancel };
enum class icon { none, question, exclamation, stop, information };
enum class answer { ok, cancel, yes, no };

// The answers a set of buttons offers, in the order the buttons stand.
std::vector<answer> answers_of(buttons b);
const char* answer_name(answer a);

struct message {
    std::string text;
    std::string title;          // never empty: the application's title stands in
    ui::buttons buttons = ui::buttons::ok;
    ui::icon icon = ui::icon::none;
    int default_button = 1;     // 1 = the first button, 2 the second, 3 the third
};

struct input_request {
    std::string prompt;
    std::string title;          // never empty: the application's title stands in
    std::string default_text;
};

class dialogs {
public:
    virtual ~dialogs() = default;
    virtual answer message_box(const message& m) = 0;
    // The text typed, or nullopt when the user cancelled.
    virtual std::optional<std::string> input_box(const input_request& r) = 0;
    virtual void beep() = 0;
};

// The title dialogs take when the caller gives none ("Quorvex" by default).
const std::string& application_title();
void set_application_title(std::string title);

// The backend in use (the Qt backend unless one was installed).
dialogs& current_dialogs();
// Installs a backend and returns the one it replaces; nullptr restores the Qt one.
std::unique_ptr<dialogs> set_dialogs(std::unique_ptr<dialogs> backend);

// A message box; returns the button chosen. An empty title means the application's.
answer msgbox(std::string_view text, buttons b = buttons::ok, icon i = icon::none,
              std::string_view title = {}, int default_button = 1);
// What an action says when it is done ("Player Events Saved."): shown at once, or, while a
// gathered_messages stands, kept to be said with the others in one box.
void tell_done(std::string_view text);
// Gathers what the actions inside its lifetime say when they are done (tell_done), so that
// one user action that runs several (a path switch that first saves the typed work of the
// open screens) says what was done in one box: show() shows them, a line each; what is
// gathered and not shown when it ends is shown then.
class gathered_messages {
public:
    gathered_messages();
    ~gathered_messages();
    gathered_messages(const gathered_messages&) = delete;
    gathered_messages& operator=(const gathered_messages&) = delete;
    void show();

private:
    std::vector<std::string>* outer_;
    std::vector<std::string> lines_;
};

// A one-line input box; returns the text typed, or "" when the user cancelled.
std::string inputbox(std::string_view prompt, std::string_view title = {},
                     std::string_view default_text = {});
void beep();
// Closes each message box showing now whose text begins with `text`, as its Escape
// button would: a notice that no longer holds goes by itself. (Scripted dialogs are
// answered as they come, so none of theirs is ever showing.)
void withdraw_message(std::string_view text);

// The width a dialog needs for the window manager to show `title` whole in its title bar:
// the title in the bold face title bars use, with room for the window's icon and its
// minimise, maximise and close buttons.
int title_bar_width(std::string_view title);

// Real dialogs on the screen; each at least title_bar_width() wide.
class qt_dialogs : public dialogs {
public:
    answer message_box(const message& m) override;
    std::optional<std::string> input_box(const input_request& r) override;
    void beep() override;
};

// Dialogs answered from a script, for tests.
//
// Every dialog must have been announced with an expectation, in the order the dialogs
// come; a dialog that does not match the next expectation is reported through the
// failure handler and answered with its default button (an input box with Cancel).
// Answers still queued when verify() runs are reported too.
class scripted_dialogs : public dialogs {
public:
    enum class match { exact, contains };
    enum class kind { message, input };

    struct shown {
        kind what = kind::message;
        std::string text;       // message text or input prompt
        std::string title;
        ui::buttons buttons = ui::buttons::ok;
        ui::icon icon = ui::icon::none;
        int default_button = 1;
        std::string default_text;
        answer chosen = answer::ok;          // message boxes
        std::optional<std::string> typed;    // input boxes; nullopt for Cancel
    };

    using failure_handler = std::function<void(const std::string&)>;
    explicit scripted_dialogs(failure_handler on_failure);

    // The next dialog is a message box whose text is (or, with match::contains,
    // contains) `text`; it is answered with `reply`, which must be one of its buttons.
    void expect_message(std::string text, answer reply = answer::ok, match how = match::exact);
    // The next dialog is an input box (its prompt containing `prompt`, when given),
    // answered by typing `reply`.
    void expect_input(std::string reply, std::string prompt = {});
    // The next dialog is an input box, answered with Cancel.
    void expect_input_cancelled(std::string prompt = {});

    answer message_box(const message& m) override;
    std::optional<std::string> input_box(const input_request& r) override;
    void beep() override;

    const std::vector<shown>& history() const { return history_; }
    std::vector<std::string> texts() const;  // the text of every dialog, in order
    int beeps() const { return beeps_; }
    std::size_t pending() const { return script_.size(); }
    // Reports every answer left unused, then forgets them.
    void verify();

private:
    struct expectation {
        kind what = kind::message;
        std::string text;
        match how = match::exact;
        answer reply = answer::ok;
        std::optional<std::string> typed;
    };
    static std::string describe(const expectation& e);
    void fail(const std::string& what);

    failure_handler on_failure_;
    std::deque<expectation> script_;
    std::vector<shown> history_;
    int beeps_ = 0;
};

}  // namespace ui
