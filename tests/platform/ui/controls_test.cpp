// The controls' behaviour that screens rely on.
#include "demo_screen.h"
#include "support/qt/fixture.h"
#include "support/qt/mouse.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cctype>

namespace {

class controls : public screen_test {
protected:
    void SetUp() override
    {
        screen_test::SetUp();
        d = &ui::show_screen<demo>();
        d->update->hide();  // Enter presses no default button in these tests
        ui::activate(d);
    }
    demo* d = nullptr;
};

TEST_F(controls, text_box_keeps_to_its_length_and_key_filter)
{
    const auto upper = [](int& c) { c = std::toupper(c); };
    struct row {
        int max_length;
        ui::key_press_handler filter;
        const char* start;
        const char* keys;
        const char* text;
        int beeps;  // a character a filter discards gives the beep
    };
    const row rows[] = {
        {5, {}, "", "abcdefg", "abcde", 0},
        {5, {}, "abcdefgh", "x{BS}", "abcdefg", 0},  // text set by code is not cut
        // Typed characters are filtered; editing keys always work.
        {0, ui::key_filter::digits().handler(), "", "1a2.3{BS}-", "12", 3},
        {0, ui::key_filter::digits().handler(), "", "12{BS}3", "13", 0},
        {0, ui::key_filter::digits_and_point().handler(), "", "12.5x{BS}", "12.", 1},
        {0, ui::key_filter::digits_and_point().handler(), "", "12,5", "125", 1},
        {0, ui::key_filter::digits().handler(), "10", "^a30", "30", 0},  // select-all, then typing replaces
        {0, ui::key_filter::digits().handler(), "10", "^a^c^x", "", 0},  // select-all, copy and cut
        {0, ui::key_filter::digits().handler(), "1234", "{LEFT}{LEFT}{BS}9{HOME}{DEL}", "934", 0},
        {0, ui::key_filter::nothing().handler(), "7", "abc12", "7", 5},
        {0, ui::key_filter::nothing().handler(), "78", "{BS}", "7", 0},
        {0, ui::key_filter::nothing().handler(), "7", "{END}{DEL}{HOME}{DEL}", "", 0},
        {0, [](int& c) { c = 0; }, "abc", "^a{BS}", "", 0},  // a handler that discards every key
        {3, upper, "", "abcd", "ABC", 0},
    };
    ui::text_box* box = d->name2;
    for (const row& r : rows) {
        box->set_max_length(r.max_length);
        box->on_key_press(r.filter);
        box->set_text(r.start);
        box->end(false);
        const int beeps = dialogs().beeps();
        ui::send_keys(box, r.keys);
        EXPECT_EQ(box->text(), r.text) << r.keys;
        EXPECT_EQ(dialogs().beeps() - beeps, r.beeps) << r.keys;
    }

    // A paste into a filtered box is refused with the beep.
    box->on_key_press(ui::key_filter::digits().handler());
    box->set_max_length(0);
    box->set_text("12");
    box->end(false);
    QApplication::clipboard()->setText("abc");
    const int beeps = dialogs().beeps();
    ui::send_keys(box, "^v");
    EXPECT_EQ(box->text(), "12");
    EXPECT_EQ(dialogs().beeps(), beeps + 1);

    // Pasting is cut to the room left.
    box->on_key_press({});
    box->set_max_length(5);
    box->set_text("ab");
    box->end(false);
    QApplication::clipboard()->setText("123456789");
    ui::send_keys(box, "^v");
    EXPECT_EQ(box->text(), "ab123");
}

// The box's context menu opened by a right click, and its Paste clicked.
void paste_by_context_menu(ui::text_box* box)
{
    // On the window, as the window system reports the click: the window makes the
    // context menu event of it.
    QWidget* window = box->window();
    ASSERT_NE(window->windowHandle(), nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      box->mapTo(window, QPoint(box->width() / 2, box->height() / 2)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith("&Paste"))
            paste = a;
    ASSERT_NE(paste, nullptr) << "no Paste in the context menu";
    ASSERT_TRUE(paste->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Text dragged from another program and dropped on the box at `at`; `taken` says
// whether the box takes it.
void drop_text(ui::text_box* box, const QString& text, QPoint at, bool taken = true)
{
    QMimeData data;
    data.setText(text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &move);
    QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(drop.isAccepted(), taken);
}

// Text from outside lands on one line by every way it comes in: a line break (CR LF, CR or
// LF), a tab or another control character becomes a blank, and the box's length then cuts it.
TEST_F(controls, text_from_outside_lands_on_one_line)
{
    ui::text_box* box = d->name2;
    struct way {
        const char* name;
        std::function<void(const QString&)> bring;
    };
    std::vector<way> ways = {
        {"Ctrl+V",
         [&](const QString& t) {
             QApplication::clipboard()->setText(t);
             ui::send_keys(box, "^v");
         }},
        {"Shift+Insert",
         [&](const QString& t) {
             QApplication::clipboard()->setText(t);
             ui::send_keys(box, "+{INSERT}");
         }},
        {"context menu",
         [&](const QString& t) {
             QApplication::clipboard()->setText(t);
             paste_by_context_menu(box);
         }},
        // Dropped past the end of the text: it lands at the end.
        {"drop", [&](const QString& t) { drop_text(box, t, QPoint(box->width() - 4, box->height() / 2)); }},
    };
    if (QApplication::clipboard()->supportsSelection())
        ways.push_back({"middle click", [&](const QString& t) {
                            QApplication::clipboard()->setText(t, QClipboard::Selection);
                            QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
                        }});
    struct row {
        int max_length;
        const char* start;
        const char* outside;
        const char* text;
    };
    const row rows[] = {
        {0, "", "Line1\nLine2\tTabbed", "Line1 Line2 Tabbed"},
        {0, "", "a\r\nb\rc\n\nd", "a b c  d"},  // CR LF is one line break
        // The line breaks that end the text are the end of the line copied: they go.
        {0, "x", "\tS\u00fcd\x01" "1\r\n", "x S\u00fcd 1"},
        {0, "", "C:\\temp\\list.txt\n\r\n", "C:\\temp\\list.txt"},
        {0, "", "a\t\nb\n", "a  b"},
        // The blanks count in the length: filled exactly, and cut one short.
        {7, "ab", "1\r\n2\t3", "ab1 2 3"},
        {6, "ab", "1\r\n2\t3", "ab1 2 "},
        {2, "ab", "1\n2", "ab"},
    };
    for (const way& w : ways)
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(w.name) + ", " + std::to_string(r.max_length) + ": " + r.outside);
            box->set_max_length(r.max_length);
            box->set_text(r.start);
            box->setFocus();
            box->end(false);
            w.bring(QString::fromUtf8(r.outside));
            EXPECT_EQ(box->text(), r.text);
        }

    // A paste takes the place of the selected text, and the room it leaves.
    box->set_max_length(5);
    box->set_text("abcde");
    box->setFocus();
    ui::send_keys(box, "{HOME}+{RIGHT}+{RIGHT}");
    QApplication::clipboard()->setText("1\n23456");
    ui::send_keys(box, "^v");
    EXPECT_EQ(box->text(), "1 cde");

    // An editable combo box's text is such a box too, and a paste is a change of it.
    auto* minutes = d->add<ui::combo_box>("Combo1", 120, 3000, 900, 315);
    minutes->set_style(ui::combo_box::style::editable);
    minutes->show();
    int changes = 0;
    minutes->on_change([&] { ++changes; });
    QApplication::clipboard()->setText("10\r\n\t30");
    ui::send_keys(minutes, "^v");
    EXPECT_EQ(minutes->text(), "10  30");
    EXPECT_EQ(changes, 1);
}

// A box that takes only figures takes no pasted text by any way it could come in, and
// each refusal gives the sign a key it drops gives; so does an editable combo box with
// such a filter, whose keys its own text box hands on.
TEST_F(controls, a_figure_box_refuses_pasted_text_by_every_way_with_a_sign)
{
    d->name2->set_key_filter(ui::key_filter::digits());
    auto* minutes = d->add<ui::combo_box>("Combo1", 120, 3000, 900, 315);
    minutes->set_style(ui::combo_box::style::editable);
    minutes->set_key_filter(ui::key_filter::digits());
    minutes->show();
    auto* minutes_box = qobject_cast<ui::text_box*>(minutes->lineEdit());
    ASSERT_NE(minutes_box, nullptr);

    for (ui::text_box* box : {d->name2, minutes_box}) {
        std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"Ctrl+V", [&] { ui::send_keys(box, "^v"); }},
            {"Shift+Insert", [&] { ui::send_keys(box, "+{INSERT}"); }},
            {"context menu", [&] { paste_by_context_menu(box); }},
            {"drop", [&] { drop_text(box, "12ab", QPoint(box->width() - 4, box->height() / 2), false); }},
        };
        if (QApplication::clipboard()->supportsSelection())
            ways.emplace_back("middle click", [&] {
                QApplication::clipboard()->setText("12ab", QClipboard::Selection);
                QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(box->width() - 4, box->height() / 2));
            });
        for (const auto& [name, bring] : ways) {
            SCOPED_TRACE(std::string(box == d->name2 ? "text box, " : "combo box, ") + name);
            box->setText("45");
            box->setFocus();
            box->end(false);
            QApplication::clipboard()->setText("12ab");
            const int beeps = dialogs().beeps();
            bring();
            EXPECT_EQ(box->text(), "45");
            EXPECT_EQ(dialogs().beeps(), beeps + 1);
        }
    }
}

// A paste lands as the box's keys would type it: whole where its filter takes every
// character ("25" in a figure box, "20,50" in a money box), refused with the sign of a
// refused key where it takes one of them not, by every way in, in a text box and in an
// editable combo box alike; a key handler that replaces a character replaces it in a
// paste too.
TEST_F(controls, a_paste_lands_whole_where_the_boxs_keys_take_every_character)
{
    auto* combo = d->add<ui::combo_box>("Combo1", 120, 3000, 900, 315);
    combo->set_style(ui::combo_box::style::editable);
    combo->show();
    auto* combo_box = qobject_cast<ui::text_box*>(combo->lineEdit());
    ASSERT_NE(combo_box, nullptr);
    const ui::key_press_handler upper = [](int& c) {
        if (c >= 'a' && c <= 'z')
            c -= 32;
    };
    const ui::key_press_handler money = ui::key_filter{"0123456789.,"}.handler();
    const ui::key_press_handler digits = ui::key_filter::digits().handler();
    const struct {
        ui::key_press_handler keys;
        int max_length;
        const char* start;
        const char* clipboard;
        const char* text;
        int beeps;
    } rows[] = {
        {digits, 0, "", "25", "25", 0},
        {money, 0, "", "20,50", "20,50", 0},
        {money, 0, "1", "2.5", "12.5", 0},
        {digits, 0, "", "25\r\n", "25", 0},  // the copied line's end goes
        {digits, 3, "", "12345", "123", 0},    // cut to the room, as typing stops there
        {digits, 0, "7", "abc", "7", 1},
        {digits, 0, "7", "2 5", "7", 1},       // a blank is no digit
        {digits, 0, "7", "2\t5", "7", 1},      // nor is a tab, which lands as a blank
        {money, 0, "7", "20;50", "7", 1},
        {upper, 0, "x", "ab1", "xAB1", 0},
    };
    for (ui::text_box* box : {d->name2, combo_box}) {
        const bool in_combo = box == combo_box;
        std::vector<std::pair<const char*, std::function<void(const QString&)>>> ways = {
            {"Ctrl+V", [&](const QString& t) {
                 QApplication::clipboard()->setText(t);
                 ui::send_keys(in_combo ? static_cast<QWidget*>(combo) : box, "^v");
             }},
            {"Shift+Insert", [&](const QString& t) {
                 QApplication::clipboard()->setText(t);
                 ui::send_keys(box, "+{INSERT}");
             }},
            {"context menu", [&](const QString& t) {
                 QApplication::clipboard()->setText(t);
                 paste_by_context_menu(box);
             }},
        };
        for (const auto& [name, bring] : ways)
            for (const auto& r : rows) {
                SCOPED_TRACE(std::string(in_combo ? "combo box, " : "text box, ") + name + ": " + r.clipboard);
                if (in_combo)
                    combo->on_key_press(r.keys);
                else
                    box->on_key_press(r.keys);
                box->set_max_length(r.max_length);
                box->setText(r.start);
                box->setFocus();
                box->end(false);
                const int beeps = dialogs().beeps();
                bring(QString::fromUtf8(r.clipboard));
                EXPECT_EQ(box->text(), r.text);
                EXPECT_EQ(dialogs().beeps() - beeps, r.beeps);
            }
        // Dropped: taken or refused as pasted.
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(in_combo ? "combo box, drop: " : "text box, drop: ") + r.clipboard);
            if (in_combo)
                combo->on_key_press(r.keys);
            else
                box->on_key_press(r.keys);
            box->set_max_length(r.max_length);
            box->setText(r.start);
            const int beeps = dialogs().beeps();
            drop_text(box, QString::fromUtf8(r.clipboard), QPoint(box->width() - 4, box->height() / 2),
                      r.beeps == 0);
            EXPECT_EQ(box->text(), r.text);
            EXPECT_EQ(dialogs().beeps() - beeps, r.beeps);
        }
    }
}

TEST_F(controls, text_box_focus_selects_all_and_reports_change_and_leaving)
{
    auto* other = d->add<ui::text_box>("address1", 120, 2800, 2000, 285);
    other->show();
    std::vector<std::string> events;
    ui::text_box* box = d->name2;
    box->set_select_all_on_focus(true);
    box->on_change([&] { events.push_back("change " + box->text()); });
    box->on_got_focus([&] { events.push_back("got"); });
    box->on_lost_focus([&] {
        events.push_back("lost");
        // The screen sends the focus back while the text is not a number.
        if (box->text().find_first_not_of("0123456789") != std::string::npos)
            box->setFocus();
    });

    box->set_text("12x");
    other->setFocus();
    box->setFocus();
    EXPECT_EQ(box->selectedText(), "12x");
    ui::send_keys(box, "4");  // replaces the selected text
    EXPECT_EQ(box->text(), "4");
    other->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), other);
    box->setFocus();
    ui::send_keys(box, "{END}a");
    other->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), box);  // refused to leave

    EXPECT_EQ(events, (std::vector<std::string>{"change 12x", "lost", "got", "change 4", "lost", "got",
                                                "change 4a", "lost", "got"}));
}

// The focus coming back with the box's window (a message box closed, another window
// left) is no entering of the box: nothing is selected, the cursor stays where it was and
// the keys typed next go on after the text. Entered again, the box selects its text.
TEST_F(controls, text_box_keeps_its_cursor_when_its_window_comes_back)
{
    auto* next = d->add<ui::text_box>("address1", 120, 2800, 2000, 285);
    next->show();
    ui::text_box* box = d->name2;
    box->set_select_all_on_focus(true);
    int got = 0;
    box->on_got_focus([&] { ++got; });
    next->setFocus();
    box->setFocus();
    ASSERT_EQ(got, 1);
    QTest::keyClicks(box, "Ok");
    ASSERT_EQ(box->text(), "Ok");

    QWidget other;
    other.resize(200, 100);
    other.show();
    ui::activate(&other);
    ASSERT_NE(QApplication::focusWidget(), box);
    other.hide();
    ui::activate(d);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "");
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_EQ(got, 1);
    QTest::keyClicks(box, "afor");
    EXPECT_EQ(box->text(), "Okafor");

    // A click elsewhere and back enters the box: its whole text is selected.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->selectedText(), "Okafor");
    EXPECT_EQ(got, 2);
}

TEST_F(controls, check_box_changed_by_code_runs_the_click_handler)
{
    auto* box = d->add<ui::check_box>("rate0", 120, 3000, 1500, 255);
    box->show();
    int clicks = 0;
    box->on_click([&] { ++clicks; });

    struct step {
        std::function<void()> act;
        int value, clicks;
    };
    const step steps[] = {
        {[&] { box->set_value(1); }, 1, 1},
        {[&] { box->set_value(1); }, 1, 1},  // no change, no click
        {[&] { box->click(); }, 0, 2},
        {[&] { box->set_value(2); }, 2, 3},   // greyed, by code only
        {[&] { box->click(); }, 1, 4},        // a click on greyed checks
        {[&] { box->click(); }, 0, 5},        // and never makes it greyed again
        {[&] { ui::send_keys(box, " "); }, 1, 6},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(box->value(), steps[i].value) << "step " << i;
        EXPECT_EQ(clicks, steps[i].clicks) << "step " << i;
    }
}

TEST_F(controls, option_buttons_form_one_group_per_container)
{
    auto* criteria = d->add<ui::frame>("Frame1", 120, 3000, 3000, 900);
    criteria->set_caption("Event Fee?");
    auto* by_event = d->add_in<ui::option_button>(criteria, "ev_fee(0)", 120, 240, 1200, 255);
    auto* by_table = d->add_in<ui::option_button>(criteria, "ev_fee(1)", 1400, 240, 1200, 255);
    auto* over = d->add<ui::option_button>("age1(0)", 3300, 3000, 900, 255);
    auto* under = d->add<ui::option_button>("age1(1)", 4300, 3000, 900, 255);
    ui::option_group fee{by_event, by_table};
    int table_clicks = 0;
    by_table->on_click([&] { ++table_clicks; });

    EXPECT_EQ(fee.selected(), -1);
    fee.select(1);  // by code: the click handler runs
    EXPECT_EQ(table_clicks, 1);
    EXPECT_EQ(d->control<ui::option_button>("ev_fee(1)")->value(), true);
    over->set_value(true);
    EXPECT_TRUE(by_table->value());  // another container, another group
    by_event->click();
    EXPECT_EQ(fee.selected(), 0);
    EXPECT_FALSE(by_table->value());
    EXPECT_TRUE(over->value());
    under->click();
    EXPECT_FALSE(over->value());
    under->click();  // clicking the chosen one keeps it chosen
    EXPECT_TRUE(under->value());

    by_event->set_value(false);  // code may leave none chosen
    EXPECT_EQ(fee.selected(), -1);
    EXPECT_EQ(table_clicks, 1);
}

TEST_F(controls, sorted_list_orders_as_the_program_always_has)
{
    // Blanks before digits before letters, letter case ignored, equal items in the order
    // they came. The list need not be shown: it serves as a work list for sorting too.
    ui::list_box work;
    work.set_sorted(true);
    for (const char* s : {"smith", "Adams", "  blank", "10 - X", "9", "adams", "Zed", "McDonald", "mcadam"})
        work.add_item(s);
    EXPECT_EQ(work.items(), (std::vector<std::string>{"  blank", "10 - X", "9", "Adams", "adams",
                                                      "mcadam", "McDonald", "smith", "Zed"}));
    EXPECT_EQ(work.add_item("b"), 5);
    EXPECT_EQ(work.new_index(), 5);

    ui::list_box plain;
    for (const char* s : {"b", "a", "c"})
        plain.add_item(s);
    EXPECT_EQ(plain.items(), (std::vector<std::string>{"b", "a", "c"}));
    plain.add_item("first", 0);
    EXPECT_EQ(plain.item_text(0), "first");
    EXPECT_EQ(plain.item_text(7), "");
}

TEST_F(controls, list_current_item_and_selection_by_mode)
{
    using sel = ui::list_box::selection;
    struct row {
        sel mode;
        std::vector<int> clicks;
        std::vector<int> selected;  // afterwards
        int list_index;
    };
    const row rows[] = {
        {sel::single, {1, 3}, {3}, 3},  // (one click is one change of the index)
        {sel::simple, {1, 3, 1}, {3}, 1},       // a click toggles; current apart from selection
        {sel::simple, {0, 2, 4}, {0, 2, 4}, 4},
        {sel::extended, {1, 3}, {3}, 3},        // a plain click selects that one only
    };
    // The count outlives the loop: the list keeps the handler for the checks after it.
    int clicks = 0;
    for (const row& r : rows) {
        ui::list_box* list = d->list;
        list->clear_items();
        list->set_sorted(false);
        list->set_selection(r.mode);
        clicks = 0;
        list->on_click([&clicks] { ++clicks; });
        for (const char* s : {"a", "b", "c", "d", "e"})
            list->add_item(s);
        EXPECT_EQ(clicks, 0) << "adding is no click";
        for (int i : r.clicks)
            list->click_item(i);
        EXPECT_EQ(list->selected_indexes(), r.selected);
        EXPECT_EQ(list->list_index(), r.list_index);
        EXPECT_EQ(list->selected_count(), static_cast<int>(r.selected.size()));
        EXPECT_EQ(clicks, static_cast<int>(r.clicks.size()));
    }

    // Single: setting the index selects, -1 selects nothing; removing the current item
    // leaves none current.
    ui::list_box* list = d->list;
    list->set_selection(sel::single);
    list->set_list_index(2);
    EXPECT_TRUE(list->selected(2));
    EXPECT_EQ(list->text(), "c");
    list->set_list_index(-1);
    EXPECT_EQ(list->selected_count(), 0);
    EXPECT_EQ(list->text(), "");
    list->set_list_index(1);
    list->remove_item(1);
    EXPECT_EQ(list->list_index(), -1);
    EXPECT_EQ(list->count(), 4);
    list->set_list_index(3);
    list->add_item("0 first", 0);  // the same item stays current
    EXPECT_EQ(list->text(), "e");

    // Multiple: setting the index moves the current item and leaves the selection.
    list->set_list_index(-1);
    list->set_selection(sel::extended);
    list->set_selected(0, true);
    list->set_selected(2, true);
    list->set_list_index(1);
    EXPECT_EQ(list->selected_indexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(list->list_index(), 1);

    list->set_item_data(2, 1234);
    EXPECT_EQ(list->item_data(2), 1234);
    EXPECT_EQ(list->item_data(3), 0);
}

// The handler of a click with the mouse sees the row the click selected, in every mode.
TEST_F(controls, a_mouse_click_on_a_list_runs_its_handler_after_the_selection)
{
    using sel = ui::list_box::selection;
    for (sel mode : {sel::single, sel::simple, sel::extended}) {
        ui::list_box* list = d->list;
        list->clear_items();
        list->set_selection(mode);
        for (const char* s : {"a", "b", "c", "d", "e"})
            list->add_item(s);
        std::vector<std::pair<int, std::vector<int>>> seen;
        list->on_click([&] { seen.emplace_back(list->list_index(), list->selected_indexes()); });
        QApplication::processEvents();
        click_row(list, 3);
        click_row(list, 1);
        const std::vector<std::pair<int, std::vector<int>>> expected =
            mode == sel::simple ? decltype(seen){{3, {3}}, {1, {1, 3}}} : decltype(seen){{3, {3}}, {1, {1}}};
        EXPECT_EQ(seen, expected) << static_cast<int>(mode);
        // A click on the row already picked changes nothing and runs nothing.
        if (mode != sel::simple) {
            click_row(list, 1);
            EXPECT_EQ(seen.size(), 2u);
        }
    }
}

// An item removed while it is the current one leaves no item current, in every kind of
// list, as Player Entry's event lists move an event from one list to the other: Space in
// a multiple list then marks nothing, and the arrow keys start again from the first item,
// Space marking that one.
TEST_F(controls, removing_the_current_item_leaves_none_current_for_the_keys)
{
    using sel = ui::list_box::selection;
    for (sel mode : {sel::single, sel::simple, sel::extended}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ui::list_box* list = d->list;
        list->clear_items();
        list->set_selection(mode);
        for (const char* s : {"01", "02", "03", "04", "05"}) list->add_item(s);
        list->setFocus();
        QApplication::processEvents();
        ui::send_keys(list, "{HOME}{DOWN}{DOWN}");
        ASSERT_EQ(list->currentRow(), 2);
        list->remove_item(2);
        EXPECT_EQ(list->list_index(), -1);
        EXPECT_EQ(list->text(), "");
        ui::send_keys(list, " ");
        EXPECT_EQ(list->selected_indexes(), std::vector<int>{});
        ui::send_keys(list, "{DOWN} ");
        EXPECT_EQ(list->text(), "01");
        EXPECT_EQ(list->selected_indexes(), std::vector<int>{0});
    }
}

// Screens a button hides while it has the focus go on with the focus in their first
// box: Enter after the button's message then reaches no other button.
TEST_F(controls, a_button_that_hides_itself_hands_the_focus_to_the_first_box)
{
    ui::command_button* b = d->update;
    b->show();
    b->on_click([b] { b->hide(); });
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    ui::send_keys(b, " ");
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d->name2);
}

// Greyed is drawn as the disabled box's check mark, not as a partial state.
TEST_F(controls, a_greyed_check_box_shows_a_dimmed_check_mark)
{
    auto* greyed = new ui::check_box(d->client());
    auto* dimmed = new ui::check_box(d->client());
    auto* partial = new QCheckBox(d->client());
    for (QCheckBox* c : {static_cast<QCheckBox*>(greyed), static_cast<QCheckBox*>(dimmed), partial}) {
        c->setGeometry(0, 0, 20, 20);
        c->setTristate(true);
    }
    greyed->set_value(2);
    dimmed->set_value(1);
    dimmed->setEnabled(false);
    partial->setCheckState(Qt::PartiallyChecked);
    const QImage shown = greyed->grab().toImage();
    EXPECT_EQ(shown, dimmed->grab().toImage());
    EXPECT_NE(shown, partial->grab().toImage());
    EXPECT_EQ(greyed->value(), 2);
}

TEST_F(controls, list_double_click_enter_delete_and_typed_search)
{
    ui::list_box* list = d->list;
    for (const char* s : {"JONES, ANN", "SMITH, BOB", "SMYTHE, CY", "ADAMS, DI"})
        list->add_item(s);
    std::vector<std::string> events;
    list->on_double_click([&] { events.push_back("double " + list->text()); });
    list->on_delete_key([&] { events.push_back("delete " + list->text()); });
    list->on_enter([&] { events.push_back("enter " + list->text()); });

    list->double_click_item(2);
    // A real double click on the first line.
    list->show();
    QApplication::processEvents();
    const QRect r = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    ui::send_keys(list, "sm{DELETE}");
    ui::send_keys(list, "{ESC}j{ENTER}");
    ui::send_keys(list, "smy{ENTER}");

    EXPECT_EQ(events, (std::vector<std::string>{"double SMITH, BOB", "double ADAMS, DI",
                                                "delete SMITH, BOB", "enter JONES, ANN",
                                                "enter SMYTHE, CY"}));
}

// A letter typed again, at once or after a pause, moves on to the next line beginning with
// it, round to the first; typed on after another letter, the text typed so far is looked
// for from the line shown.
TEST_F(controls, a_letter_typed_again_in_a_list_moves_on_to_the_next_line_beginning_with_it)
{
    ui::list_box* list = d->list;
    for (const char* s : {"JONES, ANN", "SMITH, BOB", "STONE, ED", "ADAMS, DI", "SMYTHE, CY"})
        list->add_item(s);
    list->show();
    list->setFocus();
    const struct {
        const char* key;
        bool after_a_pause;
        const char* line;
    } typed[] = {
        {"s", false, "SMITH, BOB"}, {"s", false, "SMYTHE, CY"}, {"s", false, "STONE, ED"},
        {"s", false, "SMITH, BOB"}, {"s", true, "SMYTHE, CY"},  {"t", false, "STONE, ED"},
    };
    for (const auto& t : typed) {
        if (t.after_a_pause) QTest::qWait(1100);
        ui::send_keys(list, t.key);
        EXPECT_EQ(list->text(), t.line) << t.key << (t.after_a_pause ? " after a pause" : "");
    }
}

TEST_F(controls, combo_boxes_fixed_and_editable)
{
    auto* hour = d->add<ui::combo_box>("Combo1", 120, 3000, 900, 315);
    hour->set_style(ui::combo_box::style::editable);
    hour->set_text(" 9");
    for (int h = 1; h <= 12; ++h)
        hour->add_item(std::to_string(h));
    EXPECT_EQ(hour->text(), " 9");  // filling the list keeps the text
    EXPECT_EQ(hour->list_index(), -1);
    int clicks = 0, changes = 0;
    hour->on_click([&] { ++clicks; });
    hour->on_change([&] { ++changes; });
    hour->choose_item(8);
    EXPECT_EQ(hour->text(), "9");
    EXPECT_EQ(hour->list_index(), 8);
    EXPECT_EQ(clicks, 1);

    // Digits only: letters are discarded, Backspace edits; typed digits give any text.
    hour->set_style(ui::combo_box::style::editable);  // again: still one change per key
    hour->set_key_filter(ui::key_filter::digits());
    hour->lineEdit()->end(false);
    const int beeps = dialogs().beeps();
    ui::send_keys(hour, "a0{BS}5x");
    EXPECT_EQ(hour->text(), "95");
    EXPECT_EQ(dialogs().beeps(), beeps + 2);
    EXPECT_EQ(hour->list_index(), -1);
    EXPECT_EQ(changes, 3);
    hour->set_text("0");  // a value outside the list, set by code
    EXPECT_EQ(hour->text(), "0");
    EXPECT_EQ(changes, 4);
    hour->set_list_index(11);
    EXPECT_EQ(hour->text(), "12");
    EXPECT_EQ(clicks, 2);
    hour->clear_items();
    EXPECT_EQ(hour->count(), 0);
    EXPECT_EQ(hour->text(), "");

    // A fixed list shows one of its items or nothing.
    auto* sex = d->add<ui::combo_box>("sex", 120, 3400, 900, 315);
    for (const char* s : {"Any", "Male", "Female"})
        sex->add_item(s);
    EXPECT_EQ(sex->list_index(), -1);  // adding chooses nothing
    sex->set_text("male");
    EXPECT_EQ(sex->text(), "Male");
    sex->set_text("Other");
    EXPECT_EQ(sex->text(), "Male");
    sex->set_key_filter(ui::key_filter::nothing());
    ui::send_keys(sex, "f");
    EXPECT_EQ(sex->text(), "Male");

    // A sorted list (the year box) and Enter handed to the screen's key handler.
    auto* year = d->add<ui::combo_box>("Combo2", 120, 3800, 900, 315);
    year->set_sorted(true);
    for (const char* y : {"2001", "1999", "2000"})
        year->add_item(y);
    EXPECT_EQ(year->item_text(0), "1999");
    EXPECT_EQ(year->item_text(2), "2001");
    int enters = 0;
    year->on_key_press([&](int& c) {
        if (c == 13)
            ++enters;
        c = 0;
    });
    ui::send_keys(year, "2{ENTER}");
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(year->list_index(), -1);
}

TEST_F(controls, locked_combo_box_changes_only_as_its_lock_allows)
{
    auto* box = d->add<ui::combo_box>("Combo1", 120, 3000, 2000, 315);
    for (const char* s : {"One", "Two", "Three"})
        box->add_item(s);
    box->set_list_index(1);
    const auto wheel = [box](int delta) {
        QWheelEvent e(QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &e);
    };

    // Keys: no key or wheel turn changes it; a choice from the list does.
    box->set_lock(ui::combo_box::lock::keys);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_T);
    wheel(-120);
    EXPECT_EQ(box->text(), "Two");
    box->choose_item(2);
    EXPECT_EQ(box->text(), "Three");

    // All: not even the list; code still sets it.
    box->set_lock(ui::combo_box::lock::all);
    box->choose_item(0);
    box->showPopup();
    EXPECT_FALSE(box->view()->isVisible());
    QTest::keyClick(box, Qt::Key_Up);
    wheel(120);
    EXPECT_EQ(box->text(), "Three");
    box->set_text("One");
    EXPECT_EQ(box->text(), "One");

    // Unlocked, a key changes it as before.
    box->set_lock(ui::combo_box::lock::none);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), "Two");
}

TEST_F(controls, a_narrow_picker_opens_its_list_wide_enough_for_every_item)
{
    auto* box = d->add<ui::combo_box>("Combo1", 120, 3000, 2000, 315);
    const QString longest = "VANDERBILT-MORRISON, Christopher - 000120";
    for (const QString& s : {QString("ALPHA1, Pat - 000101"), longest, QString("B")})
        box->add_item(ui::str(s));
    // The list pops up in its own window in one style and over the box in another.
    for (const char* name : {"Fusion", "Windows"}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        ASSERT_TRUE(style) << name;
        box->setStyle(style.get());
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->view()->isVisible()) << name;
        const int needed = QFontMetrics(box->view()->font()).horizontalAdvance(longest);
        EXPECT_GE(box->view()->viewport()->width(), needed) << name;
        EXPECT_GE(box->view()->visualRect(box->model()->index(1, 0)).width(), needed) << name;
        QTest::keyClick(box->view(), Qt::Key_Escape);
        EXPECT_FALSE(box->view()->isVisible()) << name;
        box->setStyle(nullptr);
    }
}

TEST_F(controls, a_text_too_wide_for_its_box_is_made_smaller_and_cut_only_last)
{
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    const QString text = "BRAVO1, Pat - 000104";
    const auto advance = [&](const QFont& f, const QString& t) { return QFontMetrics(f).horizontalAdvance(t); };
    const int full = advance(font, text);
    QFont smallest = font;
    smallest.setPointSizeF(6.4);  // four fifths of 8 points
    const int small = advance(smallest, text);
    ASSERT_LT(small, full - 1);

    // Exactly wide enough: the box's own font. A pixel less: a smaller size, the whole text.
    auto shown = ui::fit_text(text, font, full);
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.font.pointSizeF(), 8);
    shown = ui::fit_text(text, font, full - 1);
    EXPECT_EQ(shown.text, text);
    EXPECT_LT(shown.font.pointSizeF(), 8);
    EXPECT_GE(shown.font.pointSizeF(), 6.4);
    EXPECT_LE(advance(shown.font, text), full - 1);
    // Exactly the smallest size's width: whole; a pixel less: the smallest size, cut with "…".
    shown = ui::fit_text(text, font, small);
    EXPECT_EQ(shown.text, text);
    EXPECT_LE(advance(shown.font, text), small);
    shown = ui::fit_text(text, font, small - 1);
    EXPECT_EQ(shown.font.pointSizeF(), 6.4);
    EXPECT_TRUE(shown.text.endsWith(QChar(0x2026))) << ui::str(shown.text);
    EXPECT_TRUE(text.startsWith(shown.text.chopped(1))) << ui::str(shown.text);
    EXPECT_LE(advance(shown.font, shown.text), small - 1);
    // A 6-point face is not made smaller at all.
    QFont tiny = font;
    tiny.setPointSizeF(6);
    shown = ui::fit_text(text, tiny, advance(tiny, text) - 1);
    EXPECT_EQ(shown.font.pointSizeF(), 6);
    EXPECT_TRUE(shown.text.endsWith(QChar(0x2026)));

    // On a box: the whole text is its tip once it is shown smaller or cut, and none when it fits.
    auto* box = d->add<ui::combo_box>("Combo1", 120, 3000, 1000, 315);
    box->add_item(ui::str(text));
    box->add_item("One");
    box->set_list_index(0);
    // The tip is settled when the box is drawn, which a window system does once it shows
    // the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d->window()));
    box->repaint();
    EXPECT_EQ(box->toolTip(), text);
    box->set_list_index(1);
    box->repaint();
    EXPECT_EQ(box->toolTip(), "");
}

TEST_F(controls, up_down_reports_clicks_only_and_labels_show_plain_text)
{
    auto* arrows = d->add<ui::up_down>("UpDown4", 3000, 3000, 255, 495);
    arrows->show();
    std::string clicks;
    arrows->on_up([&] { clicks += "U"; });
    arrows->on_down([&] { clicks += "D"; });
    arrows->click_up();
    arrows->click_down();
    QApplication::processEvents();
    QTest::mouseClick(arrows->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(clicks, "UDU");

    auto* caption = d->add<ui::label>("Label1", 120, 3000, 1500, 255);
    caption->set_caption("<<Chg>> & <b>");
    EXPECT_EQ(caption->caption(), "<<Chg>> & <b>");
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
}

TEST_F(controls, menu_items_choose_only_when_shown_and_enabled)
{
    std::string chosen;
    auto note = [&](const char* what) { return [&chosen, what] { chosen += what; }; };
    d->menu_bar();
    ui::build_menus(d->menu_bar(),
                    {{"file", "&File", {
                          {"save_menu", "&Save", {}, note("s")},
                          {"hidden_item", "&Hidden", {}, note("h"), "", false},
                          {"off_item", "&Off", {}, note("o"), "", true, false},
                          {"sub", "&More", {{"deep", "&Deep", {}, note("d")}}, {}, "", false},
                      }},
                     {"opdraw", "&Round Robin Draws", {}, note("r")}});
    EXPECT_TRUE(ui::choose_menu_item(d, "save_menu"));
    EXPECT_TRUE(ui::choose_menu_item(d, "opdraw"));  // a command on the bar itself
    EXPECT_FALSE(ui::choose_menu_item(d, "hidden_item"));
    EXPECT_FALSE(ui::choose_menu_item(d, "off_item"));
    EXPECT_FALSE(ui::choose_menu_item(d, "deep"));  // inside a hidden menu
    EXPECT_FALSE(ui::choose_menu_item(d, "nosuch"));
    EXPECT_EQ(chosen, "sr");
}

}  // namespace
