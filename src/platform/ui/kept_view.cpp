/*
 * Carries a list's selection, current row and scroll position across a refill. The constructor
 * records rows by key, not index, and the destructor restores them on the rows then present, so
 * the object must outlive the refill.
 */
#include "platform/ui/kept_view.h"

#include "platform/text/strings.h"
#include "platform/ui/controls.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace ui {

std::string kept_list_view::data_or_text(const list_box& list, int index)
{
    const int data = list.item_data(index);
    // Data 0 counts as none and falls back to the text; data 7 gives "#7".
    return data != 0 ? "#" + std::to_string(data) : list.item_text(index);
}

kept_list_view::row_key kept_list_view::leading(long n)
{
    return [n](const list_box& list, int index) { return text::left(list.item_text(index), n); };
}

kept_list_view::kept_list_view(list_box* list, row_key key)
    : list_(list), key_(key ? std::move(key) : row_key(&kept_list_view::data_or_text))
{
    if (!list_) return;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->selected(i)) selected_.insert(key_(*list_, i));
    const int current = list_->currentRow();
    if (current >= 0 && current < list_->count()) {
        has_current_ = true;
        current_ = key_(*list_, current);
    }
    vertical_ = list_->verticalScrollBar()->value();
    horizontal_ = list_->horizontalScrollBar()->value();
}

kept_list_view::~kept_list_view()
{
    if (!list_) return;
    list_box& list = *list_;
    const QSignalBlocker quiet(&list);
    int current = -1;
    list.clearSelection();
    for (int i = 0; i < list.count(); ++i) {
        const std::string key = key_(list, i);
        // Among rows sharing a key the first becomes current, though all are selected; a vanished
        // key leaves -1, no current row.
        if (has_current_ && current < 0 && key == current_) current = i;
        if (selected_.count(key)) list.item(i)->setSelected(true);
    }
    // NoUpdate keeps the selection just restored.
    list.setCurrentRow(current, QItemSelectionModel::NoUpdate);
    // The rows are laid out now, so that the scroll bars reach as far as before.
    list.doItemsLayout();
    // setValue clamps to the new range if the list got shorter.
    list.verticalScrollBar()->setValue(vertical_);
    list.horizontalScrollBar()->setValue(horizontal_);
    list.viewport()->update();
}

}  // namespace ui
