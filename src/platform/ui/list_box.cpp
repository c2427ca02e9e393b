#include "platform/ui/controls.h"

#include "platform/ui/control_keys.h"
#include "platform/ui/screen.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace ui {

using namespace detail;

// ---- List box -------------------------------------------------------------------------

list_box::list_box(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The click handler runs once the click's selection is made (a mouse press makes
    // the row current before it selects it), so it reads the row the user picked.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (on_click_)
            on_click_.from(this);
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (on_double_click_)
            on_double_click_.from(this);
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
            on_click_.from(this);
        return;
    }
    const int before = currentRow();
    {
        const QSignalBlocker quiet(this);
        setCurrentRow(index, QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
    if (before != currentRow() && on_click_)
        on_click_.from(this);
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
        on_double_click_.from(this);
}

void list_box::mouseDoubleClickEvent(QMouseEvent* e)
{
    // In a simple multiple list a double click leaves its item selected, as
    // double_click_item does: the first press toggled it, the second does not toggle
    // it back off.
    if (selection_ == selection::simple)
        if (QListWidgetItem* it = itemAt(e->position().toPoint()); it && !it->isSelected())
            it->setSelected(true);
    QListWidget::mouseDoubleClickEvent(e);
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
    // A new search starts after the current item, and so does one letter typed again and
    // again ("sss"), each time moving on to the next item beginning with it; a longer text
    // is looked for from the current one.
    const bool one_letter = search_.count(search_.front()) == search_.size();
    const QString sought = one_letter ? search_.left(1) : search_;
    const int current = std::max(currentRow(), -1);
    const int start = one_letter ? current + 1 : std::max(current, 0);
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (item(i)->text().startsWith(sought, Qt::CaseInsensitive)) {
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
            on_enter_.from(this);
        if (on_enter_ || on_key_press_)
            e->accept();
        else
            e->ignore();  // on to the screen's default button
        return;
    }
    if (e->key() == Qt::Key_Delete && on_delete_key_) {
        search_.clear();
        on_delete_key_.from(this);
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

// ---- Items read whole ------------------------------------------------------------------

namespace {

// The room an item view keeps on either side of an item's text.
constexpr int item_margin_px = 8;

// Paints an item's shown part in place of its whole text: what follows it (padding, a
// key) is the program's, and is neither drawn nor cut at the list's edge.
class shown_part_delegate : public QStyledItemDelegate {
public:
    explicit shown_part_delegate(list_box* list) : QStyledItemDelegate(list), list_(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = qstr(list_->shown_part(index.row()));
    }

private:
    list_box* list_;
};

}  // namespace

void list_box::set_shown_part(std::function<std::string(std::string_view item)> part)
{
    shown_part_ = std::move(part);
    if (shown_part_ && !dynamic_cast<shown_part_delegate*>(itemDelegate()))
        setItemDelegate(new shown_part_delegate(this));
}

std::string list_box::shown_part(int index) const
{
    const std::string text = item_text(index);
    return shown_part_ ? shown_part_(text) : text;
}

int list_box::item_text_px(int index) const
{
    const QFontMetricsF metrics(font());
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(ui::qstr(shown_part(index)))));
}

// The pixels an item's text has: the viewport less the item's margins.
int list_box::room_px() const { return viewport()->width() - item_margin_px; }

int list_box::text_width() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, item_text_px(i));
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return to_twips(widest + item_margin_px + 2 * frameWidth() + scroll_bar);
}

bool list_box::shows_whole(int index) const { return item_text_px(index) <= room_px(); }

bool list_box::viewportEvent(QEvent* e)
{
    if (e->type() != QEvent::ToolTip) return QListWidget::viewportEvent(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex at = indexAt(help->pos());
    if (at.isValid() && !shows_whole(at.row())) {
        QToolTip::showText(help->globalPos(), ui::qstr(shown_part(at.row())), viewport(), visualRect(at));
        return true;
    }
    QToolTip::hideText();
    e->ignore();
    return true;
}

}  // namespace ui
