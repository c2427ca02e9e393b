#pragma once
// The event filter of the list screens: a hidden list of every event, all selected when
// the screen becomes active, which "Specify Events" shows in place of the report so the
// director can narrow the report to some events, and "Close Events List" hides again,
// rebuilding the report from the selection.
//
// The screens differ in the text of an item and in how they read an event from it:
// the team list takes item i (from 0) as event i + 1, other screens read the number
// from the item's first two characters.
#include "data/event_row.h"
#include "players/team_list.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QWidget;
namespace ui {
class command_button;
class list_box;
class screen;
}  // namespace ui

// The text of an event's item.
using event_item_text = std::function<std::string(const event_row& event)>;

// The team list's item: the event number as two digits, " - " and the event name
// ("03 - WOMENS DOUBLES").
std::string team_filter_item(const event_row& event);

// One item per event, read in event-number order. Opens and closes the event table;
// throws store::error naming the file when it cannot be opened.
std::vector<std::string> event_filter_items(const event_item_text& item_text);

enum class filter_numbering {
    by_position,  // item i (from 0) is event i + 1
    by_code,      // the item's first two characters are the event's number
};

// The events selected in the filter, as flags by event number.
event_flags selected_events(const ui::list_box& filter, filter_numbering numbering);

// The filter list as the screens have it: "List3", sorted, extended multiple selection,
// "Courier New" 9.75 bold, hidden.
ui::list_box* make_event_filter_list(ui::screen& s);

class event_filter {
public:
    struct controls {
        ui::list_box* list = nullptr;            // List3
        ui::command_button* specify = nullptr;   // "Specify Events"
        ui::command_button* close = nullptr;     // "Close Events List"
        std::vector<QWidget*> report;            // hidden while the filter shows
    };

    // `rebuild` builds the report from the selection; it shows its own errors.
    event_filter(controls c, event_item_text item_text, std::function<void()> rebuild);

    // The item text "Specify Events" fills the list with, when it differs from the one
    // used on activation.
    void set_specify_item_text(event_item_text t) { specify_text_ = std::move(t); }

    // The screen became active: refill the list with every event selected, then rebuild;
    // the rows of `kept` (the report's own lists) keep their selection and scroll.
    void activated(std::initializer_list<ui::list_box*> kept = {});
    // "Specify Events": refill and show the list in place of the report.
    void specify();
    // "Close Events List": hide the list, show the report and rebuild it.
    void close_list();
    // What is stored changed: the list refilled with the events as stored now, the
    // director's selection kept by event number (a new event is selected when every event
    // was), the current item and the scroll kept, then the report rebuilt with the rows
    // of `kept` (the report's own lists) keeping their selection and scroll. Nothing
    // before the list was first filled: the screen then builds on activation.
    void show_as_stored(std::initializer_list<ui::list_box*> kept = {});

    bool showing() const;
    event_flags selection(filter_numbering numbering) const;

private:
    // Clears, places and refills the list and selects every item; a table that cannot be
    // read is shown in a message and leaves the list empty.
    void fill(const event_item_text& item_text);
    // Rebuilds the report, the rows of `kept` keeping their selection and scroll.
    void rebuild_keeping(std::initializer_list<ui::list_box*> kept);

    controls c_;
    bool filled_ = false;
    const event_item_text* shown_text_ = nullptr;  // what the items were filled with
    event_item_text item_text_;
    event_item_text specify_text_;
    std::function<void()> rebuild_;
};
