// Message boxes and input boxes: the scripted backend of the tests, and the Qt backend.
#include "platform/ui/dialogs.h"
#include "support/qt/fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

class message_boxes : public screen_test {};

// A scripted backend of its own, whose complaints the test collects.
struct collected {
    std::vector<std::string> problems;
    ui::scripted_dialogs script{[this](const std::string& p) { problems.push_back(p); }};
};

TEST_F(message_boxes, scripted_answers_in_order_and_records_texts_and_titles)
{
    expect_message("Are you sure?", ui::answer::yes);
    expect_message_containing("not found", ui::answer::ok);
    expect_input("Y", "Change Tournament Data Path also?");
    expect_input_cancelled();

    EXPECT_EQ(ui::msgbox("Are you sure?", ui::buttons::yes_no, ui::icon::question, "Exiting"),
              ui::answer::yes);
    EXPECT_EQ(ui::msgbox("Player 17 not found"), ui::answer::ok);
    EXPECT_EQ(ui::inputbox("Change Tournament Data Path also? (Y/N)", "", "Y"), "Y");
    EXPECT_EQ(ui::inputbox("Group size?"), "");  // Cancel gives the empty text
    ui::beep();

    const auto& h = dialogs().history();
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].title, "Exiting");
    EXPECT_EQ(h[0].icon, ui::icon::question);
    EXPECT_EQ(h[0].buttons, ui::buttons::yes_no);
    EXPECT_EQ(h[1].title, "Quorvex");  // no title given: the application's
    EXPECT_EQ(h[2].default_text, "Y");
    EXPECT_FALSE(h[3].typed.has_value());
    EXPECT_EQ(dialogs().beeps(), 1);
    EXPECT_EQ(dialog_texts(), (std::vector<std::string>{"Are you sure?", "Player 17 not found",
                                                        "Change Tournament Data Path also? (Y/N)",
                                                        "Group size?"}));
}

TEST_F(message_boxes, scripted_backend_reports_what_was_not_expected)
{
    struct row {
        const char* what;
        std::function<void(ui::scripted_dialogs&)> script;
        std::function<void(ui::scripted_dialogs&)> act;
        const char* problem;  // the start of the complaint
    };
    const row rows[] = {
        {"unexpected message", [](auto&) {},
         [](auto& d) {
             ui::message m{"Boom", "Quorvex", ui::buttons::yes_no_cancel, ui::icon::stop, 2};
             // Answered with its default button.
             EXPECT_EQ(d.message_box(m), ui::answer::no);
         },
         "unexpected message box \"Boom\" (title \"Quorvex\"), none was expected"},
        {"other text", [](auto& d) { d.expect_message("Saved"); },
         [](auto& d) { d.message_box({"Not saved", "Quorvex"}); },
         "unexpected message box \"Not saved\""},
        {"input where a message was expected", [](auto& d) { d.expect_message("Saved"); },
         [](auto& d) { EXPECT_FALSE(d.input_box({"Name?", "Quorvex", ""}).has_value()); },
         "unexpected input box \"Name?\""},
        {"answer the box does not offer", [](auto& d) { d.expect_message("Saved", ui::answer::yes); },
         [](auto& d) { EXPECT_EQ(d.message_box({"Saved", "Quorvex"}), ui::answer::ok); },
         "message box \"Saved\" has no Yes button"},
        {"answer left unused", [](auto& d) { d.expect_input("7", "Group"); }, [](auto&) {},
         "expected dialog never shown: input box asking \"Group\" answered \"7\""},
    };
    for (const row& r : rows) {
        collected c;
        r.script(c.script);
        r.act(c.script);
        c.script.verify();
        // (A dialog that did not match leaves its expectation queued: that is reported too.)
        ASSERT_FALSE(c.problems.empty()) << r.what;
        EXPECT_EQ(c.problems[0].rfind(r.problem, 0), 0u) << r.what << ": " << c.problems[0];
    }
}

// Answers the next real dialog once it is up: the Qt backend waits in it.
void answer_real_dialog(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

TEST_F(message_boxes, qt_backend_shows_real_boxes_with_buttons_title_and_default)
{
    auto previous = ui::set_dialogs(nullptr);  // the Qt backend for this test
    struct row {
        ui::buttons buttons;
        ui::icon icon;
        int default_button;
        QMessageBox::StandardButton click;  // 0: press Enter (the default button)
        ui::answer expected;
    };
    const row rows[] = {
        {ui::buttons::ok, ui::icon::none, 1, QMessageBox::NoButton, ui::answer::ok},
        {ui::buttons::yes_no, ui::icon::question, 1, QMessageBox::No, ui::answer::no},
        {ui::buttons::yes_no, ui::icon::question, 2, QMessageBox::NoButton, ui::answer::no},
        {ui::buttons::yes_no_cancel, ui::icon::exclamation, 1, QMessageBox::Cancel, ui::answer::cancel},
        {ui::buttons::ok_cancel, ui::icon::stop, 1, QMessageBox::NoButton, ui::answer::ok},
        {ui::buttons::ok, ui::icon::information, 1, QMessageBox::Ok, ui::answer::ok},
    };
    for (const row& r : rows) {
        QString title, text;
        QMessageBox::Icon shown_icon = QMessageBox::NoIcon;
        answer_real_dialog([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            shown_icon = box->icon();
            if (r.click == QMessageBox::NoButton)
                box->defaultButton()->click();
            else
                box->button(r.click)->click();
        });
        EXPECT_EQ(ui::msgbox("Are you sure?", r.buttons, r.icon, "", r.default_button), r.expected);
        EXPECT_EQ(title, "Quorvex");
        EXPECT_EQ(text, "Are you sure?");
        const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Critical,
                                           QMessageBox::Information};
        EXPECT_EQ(shown_icon, icons[static_cast<int>(r.icon)]);
    }

    // Input box: the default text is offered; OK gives the text, Cancel "".
    QString offered;
    answer_real_dialog([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        if (!box)
            return;
        offered = box->textValue();
        box->setTextValue("Yes");
        box->accept();
    });
    EXPECT_EQ(ui::inputbox("Change? (Y/N)", "Paths", "Y"), "Yes");
    EXPECT_EQ(offered, "Y");
    answer_real_dialog([](QWidget* w) {
        if (auto* box = qobject_cast<QInputDialog*>(w))
            box->reject();
    });
    EXPECT_EQ(ui::inputbox("Change? (Y/N)", "Paths", "Y"), "");

    ui::set_dialogs(std::move(previous));
}

// A team name or a path pasted into an input box from another program lands on one
// line, as in every text box: each tab and line break a blank (a CR LF one), and the
// cursor after the pasted text.
TEST_F(message_boxes, a_real_input_box_takes_a_paste_on_one_line)
{
    auto previous = ui::set_dialogs(nullptr);
    answer_real_dialog([&](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        auto* edit = box ? box->findChild<QLineEdit*>() : nullptr;
        if (!edit)
            return;
        QApplication::clipboard()->setText("Red\r\nDragons\tA ");
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(edit, "X");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(ui::inputbox("Enter Team Name", "", "Team"), "Red Dragons A XTeam");
    ui::set_dialogs(std::move(previous));
}

TEST_F(message_boxes, real_boxes_are_wide_enough_for_their_whole_title)
{
    auto previous = ui::set_dialogs(nullptr);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    // A short text under the application's title, a title far longer than its text, and a
    // title longer than the screen is wide (the box then takes the screen's width).
    const std::pair<std::string, std::string> cases[] = {
        {"Done.", ""},
        {"Done.", "Recreate Draw of the Event and its Elimination Draw"},
        {"Sure?", std::string(300, 'W')},
    };
    for (const auto& [text, title] : cases) {
        const QString shown_title = QString::fromStdString(title.empty() ? ui::application_title() : title);
        // Room for the title in bold, the window's icon and its three buttons, each at
        // least a line high.
        const int needed = std::min(fm.horizontalAdvance(shown_title) + 4 * fm.height(), screen);
        EXPECT_GE(ui::title_bar_width(shown_title.toStdString()), needed) << title;
        EXPECT_LE(ui::title_bar_width(shown_title.toStdString()), screen) << title;

        int box_width = 0;
        answer_real_dialog([&](QWidget* w) {
            box_width = w->width();
            QTest::keyClick(w, Qt::Key_Return);
        });
        EXPECT_EQ(ui::msgbox(text, ui::buttons::yes_no, ui::icon::question, title), ui::answer::yes);
        // The toolkit keeps a message box within 1000 pixels on a screen wider than 1024
        // (the whole screen on a smaller one), whatever its contents ask for.
        const int box_limit = screen <= 1024 ? screen : std::min(screen - 480, 1000);
        EXPECT_GE(box_width, std::min(ui::title_bar_width(shown_title.toStdString()), box_limit)) << title;

        box_width = 0;
        answer_real_dialog([&](QWidget* w) {
            box_width = w->width();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(ui::inputbox(text, title), "");
        EXPECT_GE(box_width, ui::title_bar_width(shown_title.toStdString())) << title;
    }
    ui::set_dialogs(std::move(previous));
}

}  // namespace

// What an input box answers is the line it shows: a path copied with its line end, or a
// team name copied over a tab and a line break, pasted in place of the offered text by
// Ctrl+V or Shift+Insert, answers as it stands in the box.
TEST_F(message_boxes, a_real_input_box_answers_the_line_it_shows)
{
    auto previous = ui::set_dialogs(nullptr);
    const struct {
        const char* clipboard;
        const char* answer;
    } cases[] = {
        {"C:\\temp\\list.txt\n", "C:\\temp\\list.txt"},
        {"C:\\temp\\list.txt\r\n", "C:\\temp\\list.txt"},
        {"Bears\tOne\nTwo", "Bears One Two"},
        {"Bears\tOne\r\nTwo\r\n\r\n", "Bears One Two"},
    };
    for (const auto& c : cases)
        for (const bool shift_insert : {false, true}) {
            SCOPED_TRACE(std::string(c.clipboard) + (shift_insert ? ", Shift+Insert" : ", Ctrl+V"));
            QString shown;
            answer_real_dialog([&](QWidget* w) {
                auto* box = qobject_cast<QInputDialog*>(w);
                auto* edit = box ? box->findChild<QLineEdit*>() : nullptr;
                if (!edit)
                    return;
                QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                if (shift_insert)
                    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
                else
                    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                shown = edit->text();
                QTest::keyClick(edit, Qt::Key_Return);
            });
            EXPECT_EQ(ui::inputbox("Please enter drive, directory and name of import file.", "Import Path",
                                   "C:\\temp\\ratings.txt"),
                      c.answer);
            EXPECT_EQ(shown.toStdString(), c.answer);
        }
    ui::set_dialogs(std::move(previous));
}
