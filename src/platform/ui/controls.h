#pragma once
// The controls screens are built from, with the behaviour the screens rely on.
//
// Each is a thin layer over a Qt widget. Handlers are plain callbacks set with on_...;
// a change made by code runs the same handler as the user's action where the screens
// expect it (check boxes, option buttons, list positions). Typed characters pass
// through an optional key-press handler first, which may change them or discard them
// (set the code to 0), as the screens' key filters do. The grid and the file boxes
// take their handlers the same way; no control has signals for screens to connect.
//
// One file per family: text_box.cpp; buttons.cpp (labels, frames, command buttons,
// check boxes, option buttons, up-downs); list_box.cpp; combo_box.cpp; menus.cpp;
// controls.cpp holds what they share (typed keys, key filters, colours).
#include "platform/ui/failures.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;
class QToolButton;

namespace ui {

// Receives the code of a typed character (8 Backspace, 13 Enter, 27 Esc, otherwise the
// character's Unicode value); setting it to 0 discards the key, setting it to another
// character types that one instead. Backspace, select-all, copy and cut are seen but
// cannot be discarded.
using key_press_handler = std::function<void(int& key_ascii)>;

// A filter of typed characters: the characters in `accepted` pass; everything else typed
// (a paste too) is discarded with the beep. Editing keys are no typed characters and work
// (Backspace, Delete, the arrows, Home, End, select-all, copy, cut); Enter and Esc are not
// typed into a box and always pass on (to the screen's default and cancel buttons).
struct key_filter {
    std::string accepted;

    static key_filter digits();
    static key_filter digits_and_point();
    static key_filter nothing();  // no character can be typed
    bool accepts(int key_ascii) const;
    key_press_handler handler() const;
};

// Text from outside (a paste, a drop) as a one-line box takes it: the line breaks that end
// it (the end of the line copied) go, and every other line break (CR LF, CR or LF), tab or
// control character is a blank (files::one_line). Every one-line box of the program, an
// editable list's text and the input box included, takes outside text by this rule.
std::string one_line_paste(std::string_view text);

// True when a control is not hidden itself, whether or not its screen is showing
// (the Visible property the screens test).
bool is_shown(const QWidget* w);
void set_back_color(QWidget* w, const QColor& c);
void set_fore_color(QWidget* w, const QColor& c);

// ---- Text box --------------------------------------------------------------------------

class text_box : public QLineEdit {
    Q_OBJECT
public:
    explicit text_box(QWidget* parent = nullptr);

    std::string text() const;
    void set_text(std::string_view t);  // runs the change handler when the text changes

    // The most characters that can be typed or pasted (0: no limit). Text set by code
    // is not cut.
    //
    // Text that comes from outside the box (a paste by Ctrl+V, Shift+Insert or the context
    // menu, the selection a middle click pastes, a drop) lands on one line
    // (one_line_paste), and is then cut to the room the length leaves. Text set by code
    // stays as it is.
    void set_max_length(int n) { max_length_ = n; }
    int max_length() const { return max_length_; }
    // A paste by any way in lands as the box's keys would type it: each of its characters
    // is first shown to the key handler, as if typed. Where the handler takes them all
    // (a character it replaces lands replaced), the paste lands whole; where it discards
    // one, nothing of it lands and the handler's sign for that key is the refusal's (a
    // figure box's filter beeps), by whichever way the text came in.
    void set_key_filter(const key_filter& f) { on_key_press_ = f.handler(); }
    void on_key_press(key_press_handler h) { on_key_press_ = std::move(h); }
    // Where the box's keys are filtered by the control it stands in (an editable combo
    // box), that control's handler is the one a paste is shown to.
    void set_paste_gate(key_press_handler h) { paste_gate_ = std::move(h); }
    // Entering the box selects its whole text, also when a click brings the focus (the
    // click then places no cursor), so typing replaces it. The focus coming back with the
    // box's window selects nothing.
    void set_select_all_on_focus(bool on) { select_all_on_focus_ = on; }
    // The text is shown but cannot be typed into (it can still take the focus).
    void set_locked(bool locked) { setReadOnly(locked); }

    void on_change(std::function<void()> h) { on_change_ = std::move(h); }
    void on_got_focus(std::function<void()> h) { on_got_focus_ = std::move(h); }
    void on_lost_focus(std::function<void()> h) { on_lost_focus_ = std::move(h); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool room_for(int characters) const;
    // Text from outside as it lands in place of `replaced` characters of the box's text:
    // on one line, as the keys type it, cut to the room left; nothing when the key handler
    // refuses it (its sign given).
    std::optional<QString> outside_text(const QString& t, qsizetype replaced) const;
    void paste_from(QClipboard::Mode mode);
    int max_length_ = 0;
    bool select_all_on_focus_ = false;
    bool select_after_press_ = false;
    handler<void(int&)> on_key_press_;
    handler<void(int&)> paste_gate_;
    handler<void()> on_change_, on_got_focus_, on_lost_focus_;
};

// ---- Label, frame, button -------------------------------------------------------------

class label : public QLabel {
    Q_OBJECT
public:
    explicit label(QWidget* parent = nullptr);
    std::string caption() const;
    void set_caption(std::string_view c);  // shown as plain text, never as markup
    void set_boxed(bool boxed);
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    handler<void()> on_click_;
};

// A frame with a caption that groups controls (and makes option buttons one group).
class frame : public QGroupBox {
    Q_OBJECT
public:
    explicit frame(QWidget* parent = nullptr);
    std::string caption() const;
    void set_caption(std::string_view c);
};

class command_button : public QPushButton {
    Q_OBJECT
public:
    explicit command_button(QWidget* parent = nullptr);
    std::string caption() const;
    void set_caption(std::string_view c);
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }
    // A button hidden while it has the focus hands the focus to the first box of its
    // screen that can take it, not to the control after it.
    void setVisible(bool visible) override;

private:
    handler<void()> on_click_;
};

// Puts the focus in the first text box of `window` (in focus order) that is shown,
// enabled and takes the focus; false when there is none.
bool focus_first_box(QWidget* window);

// ---- Check box, option buttons -----------------------------------------------------------

// Values 0 unchecked, 1 checked, 2 greyed (set by code only; a click makes 1 or 0).
class check_box : public QCheckBox {
    Q_OBJECT
public:
    explicit check_box(QWidget* parent = nullptr);
    std::string caption() const;
    void set_caption(std::string_view c);
    int value() const;
    // Runs the click handler, as a click would, when the value changes.
    void set_value(int v);
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* e) override;

private:
    handler<void()> on_click_;
};

// Option buttons on the same container (screen or frame) form one group: choosing one
// clears the others.
class option_button : public QRadioButton {
    Q_OBJECT
public:
    explicit option_button(QWidget* parent = nullptr);
    std::string caption() const;
    void set_caption(std::string_view c);
    bool value() const { return isChecked(); }
    // Setting true chooses this button and runs its click handler, as a click would.
    void set_value(bool on);
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }

protected:
    void nextCheckState() override;

private:
    handler<void()> on_click_;
};

// An indexed array of option buttons (ev_fee(0), ev_fee(1)): which one is chosen.
class option_group {
public:
    option_group() = default;
    option_group(std::initializer_list<option_button*> buttons) : buttons_(buttons) {}
    void add(option_button* b) { buttons_.push_back(b); }
    int size() const { return static_cast<int>(buttons_.size()); }
    option_button* operator[](int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    int selected() const;  // -1 when none is chosen
    void select(int index);

private:
    std::vector<option_button*> buttons_;
};

// ---- List box -------------------------------------------------------------------------

// single: one item selected, which is the current item. simple: a click toggles an
// item's selection. extended: a click selects one item, Shift and Ctrl extend.
// In the two multiple modes the current item (list_index) is kept apart from the
// selection. A sorted list places each added item by text::collate (letter case
// ignored; blanks before digits before letters), after the items equal to it.
class list_box : public QListWidget {
    Q_OBJECT
public:
    enum class selection { single, simple, extended };
    explicit list_box(QWidget* parent = nullptr);

    void set_selection(selection s);
    selection selection_mode() const { return selection_; }
    void set_sorted(bool sorted) { sorted_ = sorted; }
    bool sorted() const { return sorted_; }

    // Adds an item (in its sorted place, or at the end) and returns its index.
    int add_item(std::string_view text);
    int add_item(std::string_view text, int index);
    void remove_item(int index);
    void clear_items();
    int count() const { return QListWidget::count(); }
    std::string item_text(int index) const;
    void set_item_text(int index, std::string_view text);  // stays where it is
    int item_data(int index) const;
    void set_item_data(int index, int data);
    int new_index() const { return new_index_; }  // where the last add put its item
    std::vector<std::string> items() const;

    // The current item, -1 when there is none. In a single list setting it selects
    // that item (and -1 clears the selection); in a multiple list it leaves the
    // selection as it is. The click handler runs when it changes.
    int list_index() const;
    void set_list_index(int index);
    std::string text() const;  // the current item's text, "" when none
    bool selected(int index) const;
    void set_selected(int index, bool on);
    int selected_count() const;
    std::vector<int> selected_indexes() const;

    // What a user's click and double click on an item do.
    void click_item(int index);
    void double_click_item(int index);

    void on_click(std::function<void()> h) { on_click_ = std::move(h); }
    void on_double_click(std::function<void()> h) { on_double_click_ = std::move(h); }
    void on_key_press(key_press_handler h) { on_key_press_ = std::move(h); }
    void on_enter(std::function<void()> h) { on_enter_ = std::move(h); }
    void on_delete_key(std::function<void()> h) { on_delete_key_ = std::move(h); }

    // ---- Items read whole ----------------------------------------------------------
    // The part of an item's text a reader reads (a name without the padding and the key
    // after it), and the part the list shows of it; the whole text when no screen says
    // otherwise.
    void set_shown_part(std::function<std::string(std::string_view item)> part);
    std::string shown_part(int index) const;
    // The width in twips that shows the shown part of every item whole: the widest, the
    // list's frame and margins and the room of a vertical scroll bar.
    int text_width() const;
    // Whether the shown part of an item shows whole at the list's width.
    bool shows_whole(int index) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Where the director points at an item cut at the list's edge, its shown part shows whole.
    bool viewportEvent(QEvent* e) override;

private:
    void search_typed(const QString& typed);
    int item_text_px(int index) const;
    int room_px() const;

    std::function<std::string(std::string_view)> shown_part_;

    selection selection_ = selection::single;
    bool sorted_ = false;
    int new_index_ = -1;
    QString search_;
    QElapsedTimer search_clock_;
    handler<void()> on_click_, on_double_click_, on_enter_, on_delete_key_;
    handler<void(int&)> on_key_press_;
};

// ---- Combo box ---------------------------------------------------------------------------

// editable: a text box with a drop-down list; its text may be anything (a year, "0"
// minutes). fixed: a drop-down list; its text is always one of its items or empty.
// How a text is shown in a field `width` pixels wide: in `font` when it fits; otherwise
// in a smaller size of that font, down to four fifths of it but not below 6 points,
// that fits; cut short with "…" only when even the smallest size does not fit.
struct fitted_text {
    QFont font;
    QString text;
};
fitted_text fit_text(const QString& text, const QFont& font, int width);

class combo_box : public QComboBox {
    Q_OBJECT
public:
    enum class style { editable, fixed };
    explicit combo_box(QWidget* parent = nullptr);

    void set_style(style s);
    style box_style() const { return style_; }
    void set_sorted(bool sorted) { sorted_ = sorted; }

    int add_item(std::string_view text);
    void remove_item(int index);
    // Empties the list (and the text of an editable box).
    void clear_items();
    int count() const { return QComboBox::count(); }
    std::string item_text(int index) const;
    int item_data(int index) const;
    void set_item_data(int index, int data);

    // The chosen item, -1 when the text is none of the items. Setting it shows that
    // item and runs the click handler, as a choice from the list would.
    int list_index() const;
    void set_list_index(int index);
    std::string text() const;
    // An editable box takes any text (the change handler runs); a fixed one chooses
    // the item with that text and keeps its choice when there is none.
    void set_text(std::string_view t);

    void set_key_filter(const key_filter& f) { on_key_press_ = f.handler(); }
    void on_key_press(key_press_handler h) { on_key_press_ = std::move(h); }
    // A choice from the list (or set_list_index).
    void on_click(std::function<void()> h) { on_click_ = std::move(h); }
    // Text typed into an editable box (or set_text).
    void on_change(std::function<void()> h) { on_change_ = std::move(h); }

    // What a user's choice of an item from the list does.
    void choose_item(int index);

    // What the user may no longer do to the box: keys: no key or wheel turn changes it,
    // only a choice from its list; all: not even that (the list does not open). Code
    // still sets it.
    enum class lock { none, keys, all };
    void set_lock(lock l) { lock_ = l; }
    lock locked() const { return lock_; }

    // The text as a fixed box shows it, and in which font (see fit_text()).
    fitted_text shown_text() const;

    // The drop-down list opens at least as wide as its widest item (up to the screen's
    // width), however narrow the box.
    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // A fixed box shows its text through fit_text() and has the whole text as its tip
    // when it had to be made smaller or cut.
    void paintEvent(QPaintEvent* e) override;

private:
    bool filter_key(QObject* target, QKeyEvent* e);
    void run_click();
    style style_ = style::fixed;
    bool sorted_ = false;
    bool replaying_ = false;
    lock lock_ = lock::none;
    handler<void(int&)> on_key_press_;
    handler<void()> on_click_, on_change_;
};

// ---- Up-down --------------------------------------------------------------------------

// Two arrows that report clicks only; the control keeps no value of its own. A click on
// an arrow takes no focus itself; it gives the focus to the buddy (the box whose number
// the arrows step), when one is set and can take it, so that what is typed next goes
// there and not to the box that had the focus before.
class up_down : public QWidget {
    Q_OBJECT
public:
    explicit up_down(QWidget* parent = nullptr);
    void on_up(std::function<void()> h) { on_up_ = std::move(h); }
    void on_down(std::function<void()> h) { on_down_ = std::move(h); }
    void set_buddy(QWidget* buddy) { buddy_ = buddy; }
    void click_up();
    void click_down();
    QToolButton* up_arrow() const { return up_; }
    QToolButton* down_arrow() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void focus_buddy();
    QToolButton* up_;
    QToolButton* down_;
    QPointer<QWidget> buddy_;
    handler<void()> on_up_, on_down_;
};

// ---- Menus --------------------------------------------------------------------------

// One item of a menu tree: a command (action set, no items) or a menu of items.
// Hidden items are not shown and their shortcuts do not act.
struct menu_item {
    menu_item(std::string name = {}, std::string caption = {}, std::vector<menu_item> items = {},
              std::function<void()> action = {}, std::string shortcut = {}, bool visible = true,
              bool enabled = true)
        : name(std::move(name)), caption(std::move(caption)), items(std::move(items)),
          action(std::move(action)), shortcut(std::move(shortcut)), visible(visible),
          enabled(enabled)
    {
    }

    std::string name;      // the action's object name ("exit_menu")
    std::string caption;   // "&File"; "&" marks the access key
    std::vector<menu_item> items;
    std::function<void()> action;
    std::string shortcut;  // "Ctrl+P"
    bool visible = true;
    bool enabled = true;
};

void build_menus(QMenuBar* bar, const std::vector<menu_item>& items);

// Chooses the menu item named `name` in `window` as a click would; false (and nothing
// done) when there is none or it is hidden or disabled.
bool choose_menu_item(QWidget* window, std::string_view name);

}  // namespace ui
