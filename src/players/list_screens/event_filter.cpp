/*
 * Lets a screen narrow its report through a list that trades places with the report's widgets.
 * Filling the list selects every item; activation, closing and a refresh then run the rebuild
 * callback, while opening the list only swaps the widgets. The selection lives in the list box
 * itself and is read from there as flags. A failed read of the events is reported and leaves the
 * list empty, and control carries on.
 */
#include "players/list_screens/event_filter.h"

#include "data/keys.h"
#include "data/open.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/kept_view.h"
#include "platform/ui/screen.h"

#include <QFont>

#include <memory>

namespace {

constexpr int filter_left = 3000;
constexpr int filter_top = 1000;
constexpr int filter_size = 3000;

}  // namespace

std::string team_filter_item(const event_row& event)
{
    return event_list_item(event.eventnum, event.name, event_item_style::dash);
}

std::vector<std::string> event_filter_items(const event_item_text& item_text)
{
    std::vector<std::string> items;
    for (const event_row& ev : read_all_events()) items.push_back(item_text(ev));
    return items;
}

event_flags selected_events(const ui::list_box& filter, filter_numbering numbering)
{
    event_flags flags{};
    for (int i = 0; i < filter.count(); ++i) {
        // By position holds only while the list's order matches event numbers without gaps. By
        // code, an item with no readable number becomes 0, which the range test below drops.
        const long n = numbering == filter_numbering::by_position
                           ? i + 1
                           : event_item_number(filter.item_text(i)).value_or(0);
        if (n >= 1 && n < static_cast<long>(flags.size()))
            flags[static_cast<std::size_t>(n)] = filter.selected(i);
    }
    return flags;
}

ui::list_box* make_event_filter_list(ui::screen& s)
{
    auto* list = s.add<ui::list_box>("List3", filter_left, filter_top, filter_size, filter_size);
    // Items are ordered by their text, so two-digit numbers at the front keep event order: "02"
    // comes before "10".
    list->set_sorted(true);
    list->set_selection(ui::list_box::selection::extended);
    list->setFont(ui::screen_font("Courier New", 9.75, true));
    list->hide();
    return list;
}

event_filter::event_filter(controls c, event_item_text item_text, std::function<void()> rebuild)
    : c_(std::move(c)), item_text_(std::move(item_text)), rebuild_(std::move(rebuild))
{
}

void event_filter::fill(const event_item_text& item_text)
{
    c_.list->clear_items();
    ui::screen::place(c_.list, filter_left, filter_top, filter_size, filter_size);
    std::vector<std::string> items;
    try {
        items = event_filter_items(item_text);
    } catch (...) {
        ui::report_failure();
    }
    for (const auto& item : items) c_.list->add_item(item);
    // Selecting waits until all items are in, because a sorted list can place a new item ahead of
    // earlier ones and shift their positions.
    for (int i = 0; i < c_.list->count(); ++i) c_.list->set_selected(i, true);
    filled_ = true;
    // Keeps the address, not a copy, so the argument must outlive its use in show_as_stored; the
    // callers here pass members.
    shown_text_ = &item_text;
}

void event_filter::activated(std::initializer_list<ui::list_box*> kept)
{
    fill(item_text_);
    rebuild_keeping(kept);
}

void event_filter::specify()
{
    // Both choices are members of the same type, so fill gets the member itself and not a
    // temporary. Refilling also drops any earlier narrowing.
    fill(specify_text_ ? specify_text_ : item_text_);
    for (QWidget* w : c_.report) w->hide();
    c_.list->show();
    c_.list->raise();
    c_.specify->hide();
    c_.close->show();
}

void event_filter::close_list()
{
    c_.specify->show();
    c_.close->hide();
    c_.list->hide();
    for (QWidget* w : c_.report) w->show();
    // Runs last, with the list already hidden and the report's widgets shown again.
    if (rebuild_) rebuild_();
}

void event_filter::show_as_stored(std::initializer_list<ui::list_box*> kept)
{
    if (!filled_) return;
    // Taken before the list is cleared, which would lose the answer. An empty list counts as fully
    // selected, so the first events to appear in it are selected.
    const bool every_event = c_.list->selected_count() == c_.list->count();
    {
        // Rows are matched by their first two characters, so a renamed event stays selected. The
        // enclosing block ends this object's life once the list is refilled, before the step that
        // selects everything.
        const ui::kept_list_view kept_filter(c_.list, [](const ui::list_box& list, int i) {
            return text::left(list.item_text(i), 2);
        });
        std::vector<std::string> items;
        try {
            items = event_filter_items(*shown_text_);
        } catch (...) {
            ui::report_failure();
        }
        c_.list->clear_items();
        for (const auto& item : items) c_.list->add_item(item);
    }
    // With 12 of 12 selected, a new thirteenth event is selected too; with 11 of 12 it is not.
    if (every_event)
        for (int i = 0; i < c_.list->count(); ++i) c_.list->set_selected(i, true);
    rebuild_keeping(kept);
}

void event_filter::rebuild_keeping(std::initializer_list<ui::list_box*> kept)
{
    // These objects must outlive the rebuild, so that the rows' selection and scroll are put back
    // after the lists are built anew.
    std::vector<std::unique_ptr<ui::kept_list_view>> kept_rows;
    for (ui::list_box* list : kept) kept_rows.push_back(std::make_unique<ui::kept_list_view>(list));
    if (rebuild_) rebuild_();
}

bool event_filter::showing() const { return ui::is_shown(c_.list); }

event_flags event_filter::selection(filter_numbering numbering) const
{
    return selected_events(*c_.list, numbering);
}
