/*
 * A combo box that runs the program's own click, change and key handlers on top of Qt's. A user's
 * choice arrives through activated, a choice by code through set_list_index or choose_item, and
 * both end in run_click; the setters block Qt's signals while they move the index. Keys go through
 * filter_key, from keyPressEvent or from the event filter on an editable box's text box, and
 * replaying_ marks those already filtered. The list style paints its own label, shrunk or cut to
 * fit.
 */
#include "platform/ui/controls.h"

#include "platform/ui/control_keys.h"
#include "platform/ui/screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace ui {

using namespace detail;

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
        // Its text box is the program's own, so that a paste lands on one line as in
        // every other box.
        auto* box = new text_box(this);
        box->set_paste_gate([this](int& code) {
            if (on_key_press_)
                on_key_press_.from(this, code);
        });
        setLineEdit(box);
        setInsertPolicy(QComboBox::NoInsert);
        // Qt gives an editable combo box a completer by default, which would complete the user's
        // typing from the list.
        setCompleter(nullptr);
        lineEdit()->installEventFilter(this);
        // textEdited comes only from the user's edits, not from text set by code, so set_text runs
        // the change handler itself.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (on_change_)
                on_change_.from(this);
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
    // Qt chooses the first item put into an empty list-style box, so the index goes back to -1. In
    // an editable box that clears the text, which is why it is put back afterwards.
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
    // Removing the chosen item makes Qt choose a neighbour and show its text; an editable box gets
    // its earlier text back.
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
    // An item without a number, or an index outside the list, gives 0.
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
    // Qt keeps the index while the user types something else. With "Red" chosen and "Redd" typed,
    // the index still points at "Red", but the answer is -1.
    if (style_ == style::editable && itemText(i) != currentText())
        return -1;
    return i;
}

void combo_box::set_list_index(int index)
{
    {
        const QSignalBlocker quiet(this);
        // An index past the end clears the choice. The click handler runs afterwards even when the
        // index did not change.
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
        // The index is set before the text because setting it replaces the text. Without a match
        // the old index stays, and list_index gives -1 as long as the texts differ.
        if (match >= 0)
            setCurrentIndex(match);
        setEditText(text);
        if (on_change_)
            on_change_.from(this);
        return;
    }
    // A list box can only show one of its items: an exact match wins, then one that differs in
    // case. With neither, the choice stays as it was.
    int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match < 0)
        match = findText(text, Qt::MatchFixedString);
    if (match >= 0)
        setCurrentIndex(match);
}

void combo_box::choose_item(int index)
{
    if (index < 0 || index >= count() || lock_ == lock::all)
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
        on_click_.from(this);
}

bool combo_box::filter_key(QObject* target, QKeyEvent* e)
{
    return apply_key_handler(on_key_press_, e, [this, target](QKeyEvent* r) {
        // The key sent from here comes back through eventFilter or keyPressEvent; the flag keeps
        // the handler from seeing it twice.
        replaying_ = true;
        QApplication::sendEvent(target, r);
        replaying_ = false;
    });
}

bool combo_box::eventFilter(QObject* watched, QEvent* e)
{
    // A paste goes to the text box, which shows its characters to the key handler.
    if (e->type() == QEvent::KeyPress && !replaying_ && watched == lineEdit() &&
        !static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
        if (filter_key(watched, static_cast<QKeyEvent*>(e)))
            return true;
    }
    return QComboBox::eventFilter(watched, e);
}

fitted_text fit_text(const QString& text, const QFont& font, int width)
{
    const auto advance = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text); };
    if (advance(font) <= width)
        return {font, text};
    // A font sized in pixels reports -1 points, so 8 is used instead.
    const double full = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    // A 10 point font tries 9.75 down to 8 and is then cut with an ellipsis at 8. A 7 point font
    // stops at 6, and one of 6 or less is cut without shrinking.
    const double smallest = std::min(full, std::max(6.0, full * 0.8));
    QFont f = font;
    // Steps of a quarter point, from the largest size below the box's own.
    for (double size = full - 0.25; size >= smallest - 1e-9; size -= 0.25) {
        f.setPointSizeF(size);
        if (advance(f) <= width)
            return {f, text};
    }
    f.setPointSizeF(smallest);
    return {f, QFontMetrics(f).elidedText(text, Qt::ElideRight, width)};
}

void combo_box::showPopup()
{
    if (lock_ == lock::all)
        return;
    // The open list may be wider than the box, so that long items can be read whole, but not wider
    // than the screen.
    int widest = 0;
    const QFontMetrics fm(view()->font());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(itemText(i)));
    // The item's margins, the list's frame and a scroll bar for a long list.
    const int margins = 4 * QComboBox::style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view()) +
                        2 * view()->frameWidth() + fm.averageCharWidth() * 2;
    const int scroll = count() > maxVisibleItems() ? view()->verticalScrollBar()->sizeHint().width() : 0;
    int limit = 1 << 20;
    if (const QScreen* s = screen())
        limit = s->availableGeometry().width();
    view()->setMinimumWidth(std::min(widest + margins + scroll, limit));
    QComboBox::showPopup();
}

fitted_text combo_box::shown_text() const
{
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QRect field =
        QComboBox::style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The style draws the label a pixel in from either side of the field.
    return fit_text(opt.currentText, font(), field.width() - 2);
}

void combo_box::paintEvent(QPaintEvent* e)
{
    if (style_ == style::editable) {
        QComboBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const fitted_text shown = shown_text();
    // The full text becomes the tool tip only when the label was shrunk or cut. This has to be
    // worked out before opt.currentText is overwritten below.
    const QString tip = shown.text == opt.currentText && shown.font == font() ? QString() : opt.currentText;
    if (toolTip() != tip)
        setToolTip(tip);
    opt.currentText = shown.text;
    p.setFont(shown.font);
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void combo_box::wheelEvent(QWheelEvent* e)
{
    if (lock_ == lock::none)
        QComboBox::wheelEvent(e);
    else
        e->accept();
}

void combo_box::keyPressEvent(QKeyEvent* e)
{
    // A paste into an editable box skips the filter here, because the text box passes it to the
    // key handler through the paste gate.
    if (!replaying_ && !(style_ == style::editable && e->matches(QKeySequence::Paste)) && filter_key(this, e))
        return;
    // The key handler has already had its turn when a lock stops the key. Tab and Backtab pass, so
    // the focus can still leave a locked box.
    if (lock_ != lock::none && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        e->accept();
        return;
    }
    // The old value is put back rather than false, since a key sent by filter_key arrives with the
    // flag already set.
    const bool was = replaying_;
    replaying_ = true;  // the box passes keys on to its text; they are filtered already
    QComboBox::keyPressEvent(e);
    replaying_ = was;
}

}  // namespace ui
