#include "platform/ui/dialogs.h"

#include "platform/ui/controls.h"

#include "platform/files/field_notes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>
#include <utility>
#include <stdexcept>

namespace ui {

namespace {

std::string& title_store()
{
    static std::string title = "Quorvex";
    return title;
}

std::unique_ptr<dialogs>& backend()
{
    static std::unique_ptr<dialogs> current = std::make_unique<qt_dialogs>();
    return current;
}

std::string title_or_default(std::string_view title)
{
    return title.empty() ? application_title() : std::string(title);
}

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

answer default_answer(const message& m)
{
    const auto offered = answers_of(m.buttons);
    const int i = std::clamp(m.default_button, 1, static_cast<int>(offered.size())) - 1;
    return offered[static_cast<std::size_t>(i)];
}

// The widest a dialog is made for its title: the screen it opens on.
int screen_width()
{
    const QScreen* s = QApplication::primaryScreen();
    return s ? s->availableGeometry().width() : 1024;
}

}  // namespace

int title_bar_width(std::string_view title)
{
    // Window managers draw titles bold, often in a wider face than the program's own;
    // the wider of the two is measured, and a tenth more kept for their padding.
    int text = 0;
    for (QFont f : {QApplication::font(), QFont("Sans", QApplication::font().pointSize())}) {
        f.setBold(true);
        text = std::max(text, QFontMetrics(f).horizontalAdvance(q(title)));
    }
    // The icon and the three buttons are square, as high as the title bar (about one and a
    // half lines of the title's face); the gaps and borders around them take two more.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int button = QFontMetrics(bold).height() * 3 / 2 + 4;
    return std::min(text + text / 10 + 6 * button, screen_width());
}

std::vector<answer> answers_of(buttons b)
{
    switch (b) {
    case buttons::ok: return {answer::ok};
    case buttons::ok_cancel: return {answer::ok, answer::cancel};
    case buttons::yes_no: return {answer::yes, answer::no};
    case buttons::yes_no_cancel: return {answer::yes, answer::no, answer::cancel};
    }
    return {answer::ok};
}

const char* answer_name(answer a)
{
    switch (a) {
    case answer::ok: return "OK";
    case answer::cancel: return "Cancel";
    case answer::yes: return "Yes";
    case answer::no: return "No";
    }
    return "?";
}

const std::string& application_title()
{
    return title_store();
}

void set_application_title(std::string title)
{
    title_store() = std::move(title);
}

dialogs& current_dialogs()
{
    return *backend();
}

std::unique_ptr<dialogs> set_dialogs(std::unique_ptr<dialogs> replacement)
{
    if (!replacement)
        replacement = std::make_unique<qt_dialogs>();
    std::swap(backend(), replacement);
    return replacement;
}

answer msgbox(std::string_view text, buttons b, icon i, std::string_view title, int default_button)
{
    message m;
    m.text = std::string(text);
    m.title = title_or_default(title);
    m.buttons = b;
    m.icon = i;
    m.default_button = default_button;
    return current_dialogs().message_box(m);
}

namespace {
std::vector<std::string>* gathering = nullptr;
}

void tell_done(std::string_view text)
{
    if (gathering)
        gathering->emplace_back(text);
    else
        msgbox(text);
}

gathered_messages::gathered_messages() : outer_(std::exchange(gathering, &lines_)) {}

gathered_messages::~gathered_messages()
{
    gathering = outer_;
    if (outer_) {
        // Said with what the outer action gathers.
        outer_->insert(outer_->end(), lines_.begin(), lines_.end());
        return;
    }
    try {
        show();
    } catch (...) {
        // A box that cannot be shown as the action ends is not worth a second failure.
    }
}

void gathered_messages::show()
{
    if (lines_.empty()) return;
    std::string text;
    for (const std::string& line : lines_) text += (text.empty() ? "" : "\n") + line;
    lines_.clear();
    // Shown outside the gathering, to the user.
    std::vector<std::string>* const was = std::exchange(gathering, nullptr);
    try {
        msgbox(text);
    } catch (...) {
        gathering = was;
        throw;
    }
    gathering = was;
}

std::string inputbox(std::string_view prompt, std::string_view title, std::string_view default_text)
{
    input_request r{std::string(prompt), title_or_default(title), std::string(default_text)};
    return current_dialogs().input_box(r).value_or(std::string());
}

void beep()
{
    current_dialogs().beep();
}

// ---- Qt backend -----------------------------------------------------------------

namespace {

// The message boxes showing now, the innermost last.
std::vector<QPointer<QMessageBox>>& boxes_showing()
{
    static std::vector<QPointer<QMessageBox>> showing;
    return showing;
}

}  // namespace

void withdraw_message(std::string_view text)
{
    for (const QPointer<QMessageBox>& box : std::vector<QPointer<QMessageBox>>(boxes_showing()))
        if (box && box->text().toStdString().starts_with(text)) box->reject();
}

answer qt_dialogs::message_box(const message& m)
{
    QMessageBox box(QApplication::activeWindow());
    boxes_showing().emplace_back(&box);
    struct shown {
        ~shown() { boxes_showing().pop_back(); }
    } showing;
    box.setWindowTitle(q(m.title));
    box.setText(q(m.text));
    box.setTextFormat(Qt::PlainText);
    switch (m.icon) {
    case icon::none: box.setIcon(QMessageBox::NoIcon); break;
    case icon::question: box.setIcon(QMessageBox::Question); break;
    case icon::exclamation: box.setIcon(QMessageBox::Warning); break;
    case icon::stop: box.setIcon(QMessageBox::Critical); break;
    case icon::information: box.setIcon(QMessageBox::Information); break;
    }
    const auto offered = answers_of(m.buttons);
    std::vector<QPushButton*> pushed;
    for (answer a : offered) {
        QMessageBox::StandardButton sb = QMessageBox::Ok;
        switch (a) {
        case answer::ok: sb = QMessageBox::Ok; break;
        case answer::cancel: sb = QMessageBox::Cancel; break;
        case answer::yes: sb = QMessageBox::Yes; break;
        case answer::no: sb = QMessageBox::No; break;
        }
        pushed.push_back(box.addButton(sb));
    }
    const int d = std::clamp(m.default_button, 1, static_cast<int>(pushed.size())) - 1;
    box.setDefaultButton(pushed[static_cast<std::size_t>(d)]);
    // The box sizes itself to its text and buttons when it is shown; a spacer across its
    // layout keeps it wide enough for its title as well.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(title_bar_width(m.title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // Esc answers Cancel where there is one, otherwise the only or the last button
    // (No), as the system's message boxes do.
    if (m.buttons == buttons::ok)
        box.setEscapeButton(pushed.front());
    else if (m.buttons != buttons::yes_no)
        box.setEscapeButton(pushed.back());
    box.exec();
    for (std::size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i])
            return offered[i];
    return offered.size() > 1 ? offered.back() : offered.front();
}

std::optional<std::string> qt_dialogs::input_box(const input_request& r)
{
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(q(r.title));
    box.setLabelText(q(r.prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(q(r.default_text));
    // The box's layout holds it to its own minimum size; a spacer in it keeps the title.
    // (The layout is built on the first look at a button.)
    box.setOkButtonText(box.okButtonText());
    if (box.layout())
        box.layout()->addItem(new QSpacerItem(title_bar_width(r.title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    // Text from outside (a paste, a drop) lands on one line, as in every text box of the
    // program (one_line_paste). Keys type no tab or line break, so an edit that brings one
    // in is such text: what it brought lands so, the text around it as it was.
    auto* edit = box.findChild<QLineEdit*>();
    if (edit) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
            if (q(files::one_line(t.toStdString())) == t)
                return;
            // The text after the cursor was there before the edit and holds no break; the
            // text before it ends with what came in, so its line breaks at the end are
            // those that end the pasted text.
            const qsizetype after = t.size() - edit->cursorPosition();
            const QString one = q(one_line_paste(t.left(edit->cursorPosition()).toStdString())) + t.right(after);
            edit->setText(one);
            edit->setCursorPosition(static_cast<int>(one.size() - after));
        });
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    // What the box answers is the line it shows.
    return (edit ? edit->text() : box.textValue()).toStdString();
}

void qt_dialogs::beep()
{
    QApplication::beep();
}

// ---- Scripted backend --------------------------------------------------------------

scripted_dialogs::scripted_dialogs(failure_handler on_failure)
    : on_failure_(std::move(on_failure))
{
}

void scripted_dialogs::expect_message(std::string text, answer reply, match how)
{
    expectation e;
    e.what = kind::message;
    e.text = std::move(text);
    e.how = how;
    e.reply = reply;
    script_.push_back(std::move(e));
}

void scripted_dialogs::expect_input(std::string reply, std::string prompt)
{
    expectation e;
    e.what = kind::input;
    e.text = std::move(prompt);
    e.how = match::contains;
    e.typed = std::move(reply);
    script_.push_back(std::move(e));
}

void scripted_dialogs::expect_input_cancelled(std::string prompt)
{
    expectation e;
    e.what = kind::input;
    e.text = std::move(prompt);
    e.how = match::contains;
    script_.push_back(std::move(e));
}

std::string scripted_dialogs::describe(const expectation& e)
{
    if (e.what == kind::message)
        return std::string("message box ") + (e.how == match::exact ? "\"" : "containing \"") +
               e.text + "\" answered " + answer_name(e.reply);
    return "input box" + (e.text.empty() ? std::string() : " asking \"" + e.text + "\"") +
           (e.typed ? " answered \"" + *e.typed + "\"" : std::string(" cancelled"));
}

void scripted_dialogs::fail(const std::string& what)
{
    if (on_failure_)
        on_failure_(what);
    else
        throw std::logic_error(what);
}

answer scripted_dialogs::message_box(const message& m)
{
    shown s;
    s.what = kind::message;
    s.text = m.text;
    s.title = m.title;
    s.buttons = m.buttons;
    s.icon = m.icon;
    s.default_button = m.default_button;
    s.chosen = default_answer(m);

    const bool matches = !script_.empty() && script_.front().what == kind::message &&
                         (script_.front().how == match::exact
                              ? m.text == script_.front().text
                              : m.text.find(script_.front().text) != std::string::npos);
    if (!matches) {
        fail("unexpected message box \"" + m.text + "\" (title \"" + m.title + "\")" +
             (script_.empty() ? std::string(", none was expected")
                              : ", expected " + describe(script_.front())));
    } else {
        const answer reply = script_.front().reply;
        script_.pop_front();
        const auto offered = answers_of(m.buttons);
        if (std::find(offered.begin(), offered.end(), reply) == offered.end())
            fail("message box \"" + m.text + "\" has no " + answer_name(reply) + " button");
        else
            s.chosen = reply;
    }
    history_.push_back(s);
    return s.chosen;
}

std::optional<std::string> scripted_dialogs::input_box(const input_request& r)
{
    shown s;
    s.what = kind::input;
    s.text = r.prompt;
    s.title = r.title;
    s.default_text = r.default_text;

    const bool matches = !script_.empty() && script_.front().what == kind::input &&
                         r.prompt.find(script_.front().text) != std::string::npos;
    if (!matches) {
        fail("unexpected input box \"" + r.prompt + "\" (title \"" + r.title + "\")" +
             (script_.empty() ? std::string(", none was expected")
                              : ", expected " + describe(script_.front())));
    } else {
        s.typed = script_.front().typed;
        script_.pop_front();
    }
    history_.push_back(s);
    return s.typed;
}

void scripted_dialogs::beep()
{
    ++beeps_;
}

std::vector<std::string> scripted_dialogs::texts() const
{
    std::vector<std::string> out;
    for (const auto& s : history_)
        out.push_back(s.text);
    return out;
}

void scripted_dialogs::verify()
{
    while (!script_.empty()) {
        const expectation e = script_.front();
        script_.pop_front();
        fail("expected dialog never shown: " + describe(e));
    }
}

}  // namespace ui
