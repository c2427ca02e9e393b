#include "platform/ui/controls.h"

#include "platform/text/collation.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

// The character a key press types, as the screens' key handlers see it; 0 for keys
// that type nothing (arrows, Tab, Delete, function keys, Alt combinations).
int typed_code(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return 0;
    default: break;
    }
    if (e->modifiers() & Qt::AltModifier)
        return 0;
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    return t[0].unicode();
}

int key_for(int code)
{
    switch (code) {
    case 13: return Qt::Key_Return;
    case 8: return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QChar c(code);
    if (c.isLetter() && code < 128)
        return c.toUpper().unicode();
    return code;
}

// Runs a key-press handler on `e`. Returns true when the key was discarded or replaced
// (the replacement has then been delivered through `deliver`).
bool apply_key_handler(const key_press_handler& handler, QKeyEvent* e,
                       const std::function<void(QKeyEvent*)>& deliver)
{
    const int code = typed_code(e);
    if (!code || !handler)
        return false;
    int changed = code;
    handler(changed);
    if (changed == code)
        return false;
    e->accept();
    if (changed != 0) {
        QKeyEvent replacement(QEvent::KeyPress, key_for(changed),
                              e->modifiers() & ~Qt::ControlModifier, QString(QChar(changed)));
        deliver(&replacement);
    }
    return true;
}

bool is_printable(int code)
{
    return code >= 32 && code != 127;
}

// Where a sorted list or combo box places a new item: after every item that orders
// before or equal to it in the program's text order.
template <class TextAt>
int sorted_place(const std::string& key, int count, TextAt text_at)
{
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (text::collate(key, text_at(mid)) < 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

// ---- Key filters ------------------------------------------------------------------------

key_filter key_filter::digits(bool backspace)
{
    return {"0123456789", backspace};
}

key_filter key_filter::digits_and_point(bool backspace)
{
    return {"0123456789.", backspace};
}

key_filter key_filter::nothing()
{
    return {"", false};
}

bool key_filter::accepts(int key_ascii) const
{
    if (key_ascii == 13 || key_ascii == 27)
        return true;
    if (key_ascii == 8)
        return backspace;
    return key_ascii > 0 && key_ascii < 128 &&
           accepted.find(static_cast<char>(key_ascii)) != std::string::npos;
}

key_press_handler key_filter::handler() const
{
    key_filter f = *this;
    return [f](int& key_ascii) {
        if (!f.accepts(key_ascii))
            key_ascii = 0;
    };
}

bool is_shown(const QWidget* w)
{
    return w && !w->isHidden();
}

void set_back_color(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void set_fore_color(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(w->foregroundRole(), c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// ---- Text box --------------------------------------------------------------------------

text_box::text_box(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (on_change_)
            on_change_();
    });
}

std::string text_box::text() const
{
    return str(QLineEdit::text());
}

void text_box::set_text(std::string_view t)
{
    setText(qstr(t));
}

bool text_box::room_for(int characters) const
{
    if (max_length_ <= 0)
        return true;
    return QLineEdit::text().size() - selectedText().size() + characters <= max_length_;
}

void text_box::keyPressEvent(QKeyEvent* e)
{
    if (apply_key_handler(on_key_press_, e, [this](QKeyEvent* r) { keyPressEvent(r); }))
        return;
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste) && max_length_ > 0) {
        QString pasted = QApplication::clipboard()->text();
        pasted.remove(QChar('\n')).remove(QChar('\r'));
        const qsizetype room = max_length_ - (QLineEdit::text().size() - selectedText().size());
        insert(pasted.left(std::max<qsizetype>(0, room)));
        e->accept();
        return;
    }
    const int code = typed_code(e);
    if (is_printable(code) && !(e->modifiers() & Qt::ControlModifier) && !room_for(1)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void text_box::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (select_all_on_focus_)
        selectAll();
    if (on_got_focus_ && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        on_got_focus_();
}

void text_box::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (on_lost_focus_ && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        on_lost_focus_();
}

// ---- Label, frame, button -------------------------------------------------------------

label::label(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

std::string label::caption() const
{
    return str(QLabel::text());
}

void label::set_caption(std::string_view c)
{
    setText(qstr(c));
}

void label::set_boxed(bool boxed)
{
    setFrameShape(boxed ? QFrame::Box : QFrame::NoFrame);
}

void label::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (on_click_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        on_click_();
}

frame::frame(QWidget* parent)
    : QGroupBox(parent)
{
}

std::string frame::caption() const
{
    return str(title());
}

void frame::set_caption(std::string_view c)
{
    setTitle(qstr(c));
}

command_button::command_button(QWidget* parent)
    : QPushButton(parent)
{
    // Enter on a button that has the focus presses it.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (on_click_)
            on_click_();
    });
}

std::string command_button::caption() const
{
    return str(QPushButton::text());
}

void command_button::set_caption(std::string_view c)
{
    setText(qstr(c));
}

// ---- Check box, option buttons -----------------------------------------------------------

check_box::check_box(QWidget* parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (on_click_)
            on_click_();
    });
}

std::string check_box::caption() const
{
    return str(QCheckBox::text());
}

void check_box::set_caption(std::string_view c)
{
    setText(qstr(c));
}

int check_box::value() const
{
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void check_box::set_value(int v)
{
    setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void check_box::nextCheckState()
{
    // A click checks a cleared or greyed box and clears a checked one.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

option_button::option_button(QWidget* parent)
    : QRadioButton(parent)
{
    // The group is the buttons placed directly on the same container; Qt's own
    // grouping would also take in the buttons of frames inside that container.
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        if (QWidget* container = parentWidget())
            for (auto* other : container->findChildren<option_button*>(Qt::FindDirectChildrenOnly))
                if (other != this && other->isChecked())
                    other->setChecked(false);
        if (on_click_)
            on_click_();
    });
}

std::string option_button::caption() const
{
    return str(QRadioButton::text());
}

void option_button::set_caption(std::string_view c)
{
    setText(qstr(c));
}

void option_button::set_value(bool on)
{
    // Code may also clear the chosen button, leaving none of its group chosen.
    setChecked(on);
}

void option_button::nextCheckState()
{
    // A click chooses the button; clicking the chosen one keeps it chosen.
    if (!isChecked())
        setChecked(true);
}

int option_group::selected() const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void option_group::select(int index)
{
    (*this)[index]->set_value(true);
}

// ---- List box -------------------------------------------------------------------------

list_box::list_box(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (selection_ == selection::single && on_click_ && !signalsBlocked())
            on_click_();
    });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (selection_ != selection::single && on_click_)
            on_click_();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (on_double_click_)
            on_double_click_();
    });
}

void list_box::set_selection(selection s)
{
    selection_ = s;
    switch (s) {
    case selection::single: setSelectionMode(QAbstractItemView::SingleSelection); break;
    case selection::simple: setSelectionMode(QAbstractItemView::MultiSelection); break;
    case selection::extended: setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    }
}

int list_box::add_item(std::string_view t)
{
    const int place = sorted_ ? sorted_place(std::string(t), count(), [this](int i) { return item_text(i); })
                              : count();
    return add_item(t, place);
}

int list_box::add_item(std::string_view t, int index)
{
    index = std::clamp(index, 0, count());
    // Adding an item moves no one's choice and is no click.
    const QSignalBlocker quiet(this);
    insertItem(index, new QListWidgetItem(qstr(t)));
    new_index_ = index;
    return index;
}

void list_box::remove_item(int index)
{
    if (index < 0 || index >= count())
        return;
    const bool was_current = currentRow() == index;
    const QSignalBlocker quiet(this);
    delete takeItem(index);
    if (was_current) {
        // The removed item was the current one: none is current now.
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        if (selection_ == selection::single)
            clearSelection();
    }
}

void list_box::clear_items()
{
    const QSignalBlocker quiet(this);
    clear();
    new_index_ = -1;
}

std::string list_box::item_text(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? str(it->text()) : std::string();
}

void list_box::set_item_text(int index, std::string_view text)
{
    if (QListWidgetItem* it = item(index))
        it->setText(qstr(text));
}

int list_box::item_data(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void list_box::set_item_data(int index, int data)
{
    if (QListWidgetItem* it = item(index))
        it->setData(Qt::UserRole, data);
}

std::vector<std::string> list_box::items() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i)
        out.push_back(item_text(i));
    return out;
}

int list_box::list_index() const
{
    const int row = currentRow();
    if (row < 0)
        return -1;
    if (selection_ == selection::single && !item(row)->isSelected())
        return -1;
    return row;
}

void list_box::set_list_index(int index)
{
    if (index >= count())
        index = -1;
    if (selection_ == selection::single) {
        const int before = list_index();
        {
            const QSignalBlocker quiet(this);
            if (index < 0) {
                setCurrentRow(-1, QItemSelectionModel::Clear);
                clearSelection();
            } else {
                setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
            }
        }
        viewport()->update();
        if (before != list_index() && on_click_)
            on_click_();
        return;
    }
    const int before = currentRow();
    {
        const QSignalBlocker quiet(this);
        setCurrentRow(index, QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
    if (before != currentRow() && on_click_)
        on_click_();
}

std::string list_box::text() const
{
    return item_text(list_index());
}

bool list_box::selected(int index) const
{
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void list_box::set_selected(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    if (selection_ == selection::single) {
        if (on)
            set_list_index(index);
        else if (list_index() == index)
            set_list_index(-1);
        return;
    }
    item(index)->setSelected(on);
}

int list_box::selected_count() const
{
    return static_cast<int>(selectedItems().size());
}

std::vector<int> list_box::selected_indexes() const
{
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            out.push_back(i);
    return out;
}

void list_box::click_item(int index)
{
    if (index < 0 || index >= count())
        return;
    switch (selection_) {
    case selection::single:
        set_list_index(index);
        break;
    case selection::simple: {
        {
            const QSignalBlocker quiet(this);
            setCurrentRow(index, QItemSelectionModel::NoUpdate);
        }
        item(index)->setSelected(!item(index)->isSelected());
        break;
    }
    case selection::extended: {
        {
            const QSignalBlocker quiet(this);
            setCurrentRow(index, QItemSelectionModel::NoUpdate);
            clearSelection();
        }
        item(index)->setSelected(true);
        break;
    }
    }
}

void list_box::double_click_item(int index)
{
    if (index < 0 || index >= count())
        return;
    // The first click of a double click selects; the second does not toggle it back.
    if (selection_ != selection::simple || !selected(index))
        click_item(index);
    if (on_double_click_)
        on_double_click_();
}

void list_box::search_typed(const QString& typed)
{
    if (!search_clock_.isValid() || search_clock_.elapsed() > 1000)
        search_.clear();
    search_ += typed;
    search_clock_.restart();
    const int n = count();
    if (n == 0)
        return;
    // A new search starts after the current item, so the same letter again moves on to
    // the next item beginning with it; a longer text is looked for from the current one.
    const int current = std::max(currentRow(), -1);
    const int start = search_.size() == 1 ? current + 1 : std::max(current, 0);
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (item(i)->text().startsWith(search_, Qt::CaseInsensitive)) {
            set_list_index(i);
            scrollToItem(item(i));
            return;
        }
    }
}

void list_box::keyPressEvent(QKeyEvent* e)
{
    if (apply_key_handler(on_key_press_, e, [this](QKeyEvent* r) { keyPressEvent(r); }))
        return;
    const int code = typed_code(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        search_.clear();
        if (on_enter_)
            on_enter_();
        if (on_enter_ || on_key_press_)
            e->accept();
        else
            e->ignore();  // on to the screen's default button
        return;
    }
    if (e->key() == Qt::Key_Delete && on_delete_key_) {
        search_.clear();
        on_delete_key_();
        e->accept();
        return;
    }
    const bool space_toggles = code == ' ' && selection_ != selection::single;
    if (is_printable(code) && !space_toggles && !(e->modifiers() & Qt::ControlModifier)) {
        search_typed(QString(QChar(code)));
        e->accept();
        return;
    }
    search_.clear();
    QListWidget::keyPressEvent(e);
}

void list_box::focusOutEvent(QFocusEvent* e)
{
    search_.clear();
    QListWidget::focusOutEvent(e);
}

// ---- Combo box ---------------------------------------------------------------------------

combo_box::combo_box(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { run_click(); });
}

void combo_box::set_style(style s)
{
    // The text box of an editable style is set up once; doing it again would run the
    // change handler twice for every key.
    if (s == style_)
        return;
    style_ = s;
    if (s == style::editable) {
        setEditable(true);
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
        lineEdit()->installEventFilter(this);
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (on_change_)
                on_change_();
        });
    } else {
        setEditable(false);
    }
}

int combo_box::add_item(std::string_view t)
{
    const QString text = qstr(t);
    const int index =
        sorted_ ? sorted_place(std::string(t), count(), [this](int i) { return item_text(i); }) : count();
    // Adding an item chooses nothing and leaves the text as it was.
    const QSignalBlocker quiet(this);
    const int chosen = currentIndex();
    const QString shown = currentText();
    insertItem(index, text);
    if (chosen < 0) {
        setCurrentIndex(-1);
        if (style_ == style::editable)
            setEditText(shown);
    }
    return index;
}

void combo_box::remove_item(int index)
{
    const QSignalBlocker quiet(this);
    const QString shown = currentText();
    removeItem(index);
    if (style_ == style::editable)
        setEditText(shown);
}

void combo_box::clear_items()
{
    const QSignalBlocker quiet(this);
    clear();
    if (style_ == style::editable)
        setEditText(QString());
}

std::string combo_box::item_text(int index) const
{
    return index >= 0 && index < count() ? str(itemText(index)) : std::string();
}

int combo_box::item_data(int index) const
{
    return itemData(index, Qt::UserRole).toInt();
}

void combo_box::set_item_data(int index, int data)
{
    setItemData(index, data, Qt::UserRole);
}

int combo_box::list_index() const
{
    const int i = currentIndex();
    if (i < 0)
        return -1;
    if (style_ == style::editable && itemText(i) != currentText())
        return -1;
    return i;
}

void combo_box::set_list_index(int index)
{
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index < count() ? index : -1);
    }
    run_click();
}

std::string combo_box::text() const
{
    return str(currentText());
}

void combo_box::set_text(std::string_view t)
{
    const QString text = qstr(t);
    const QSignalBlocker quiet(this);
    if (style_ == style::editable) {
        const int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (match >= 0)
            setCurrentIndex(match);
        setEditText(text);
        if (on_change_)
            on_change_();
        return;
    }
    int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match < 0)
        match = findText(text, Qt::MatchFixedString);
    if (match >= 0)
        setCurrentIndex(match);
}

void combo_box::choose_item(int index)
{
    if (index < 0 || index >= count())
        return;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    run_click();
}

void combo_box::run_click()
{
    if (on_click_)
        on_click_();
}

bool combo_box::filter_key(QObject* target, QKeyEvent* e)
{
    return apply_key_handler(on_key_press_, e, [this, target](QKeyEvent* r) {
        replaying_ = true;
        QApplication::sendEvent(target, r);
        replaying_ = false;
    });
}

bool combo_box::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && !replaying_ && watched == lineEdit()) {
        if (filter_key(watched, static_cast<QKeyEvent*>(e)))
            return true;
    }
    return QComboBox::eventFilter(watched, e);
}

void combo_box::keyPressEvent(QKeyEvent* e)
{
    if (!replaying_ && filter_key(this, e))
        return;
    const bool was = replaying_;
    replaying_ = true;  // the box passes keys on to its text; they are filtered already
    QComboBox::keyPressEvent(e);
    replaying_ = was;
}

// ---- Up-down --------------------------------------------------------------------------

up_down::up_down(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setObjectName("up");
    down_->setObjectName("down");
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAutoRepeat(true);
    down_->setAutoRepeat(true);
    connect(up_, &QToolButton::clicked, this, [this] {
        if (on_up_)
            on_up_();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (on_down_)
            on_down_();
    });
}

void up_down::click_up()
{
    up_->click();
}

void up_down::click_down()
{
    down_->click();
}

void up_down::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---- Menus --------------------------------------------------------------------------

namespace {

void set_common(QAction* a, const menu_item& item)
{
    a->setObjectName(qstr(item.name));
    a->setVisible(item.visible);
    a->setEnabled(item.enabled);
}

void add_items(QWidget* container, const std::vector<menu_item>& items)
{
    for (const menu_item& item : items) {
        auto* bar = qobject_cast<QMenuBar*>(container);
        auto* menu = qobject_cast<QMenu*>(container);
        if (!item.items.empty()) {
            QMenu* sub = bar ? bar->addMenu(qstr(item.caption)) : menu->addMenu(qstr(item.caption));
            sub->setObjectName(qstr(item.name));
            set_common(sub->menuAction(), item);
            add_items(sub, item.items);
            continue;
        }
        QAction* a = bar ? bar->addAction(qstr(item.caption)) : menu->addAction(qstr(item.caption));
        set_common(a, item);
        if (!item.shortcut.empty())
            a->setShortcut(QKeySequence(qstr(item.shortcut)));
        if (item.action)
            QObject::connect(a, &QAction::triggered, a, [f = handler<void()>(item.action)] { f(); });
    }
}

}  // namespace

void build_menus(QMenuBar* bar, const std::vector<menu_item>& items)
{
    add_items(bar, items);
}

bool choose_menu_item(QWidget* window, std::string_view name)
{
    if (!window)
        return false;
    QAction* a = nullptr;
    for (QAction* candidate : window->findChildren<QAction*>(qstr(name))) {
        // A submenu's own action carries its name too; the command is the one wanted.
        a = candidate;
        if (!candidate->menu())
            break;
    }
    if (!a || !a->isVisible() || !a->isEnabled())
        return false;
    // Every menu on the way to the item must be shown and usable too.
    for (QObject* p = a->parent(); p; p = p->parent()) {
        if (auto* m = qobject_cast<QMenu*>(p)) {
            if (!m->menuAction()->isVisible() || !m->menuAction()->isEnabled())
                return false;
        }
    }
    a->trigger();
    return true;
}

}  // namespace ui
