#pragma once
// Actions that re-draw, initialise, remove or make again what is stored, and the open
// screens that show it. Every open screen stands on what is stored: before such an action
// writes, each screen that shows what it changes settles its typed work (its own question,
// Cancel stops the action with nothing written); after it, each shows what is now stored,
// read again, or closes. A screen says what it shows (stored_view); one that says nothing
// is taken to show everything and to know no way of reading it again, so it is closed
// once the action is made.
//
// What is stored is named in parts: a table (or a kind of file) by name, compared without
// regard to case, and a key path inside it (an event, a group of the event). The names and
// keys are the subsystems' own; the screen platform only compares them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class screen;

struct stored_part {
    std::string table;
    // The key path, outermost first; a shorter path is every row under it, none the whole
    // table.
    std::vector<long> key;

    // Whether the two parts share rows: the same table, and one key path begins the other.
    bool meets(const stored_part& other) const;
};
using stored_parts = std::vector<stored_part>;

bool parts_meet(const stored_parts& a, const stored_parts& b);

// An action that changes stored parts.
struct stored_change {
    stored_parts parts;
    // What the change does, in the words the question about a screen's typed work begins
    // with ("Create Tables makes the Players table again."), for the part of it the screen
    // shows. Empty: the screen's own question as it is.
    std::function<std::string(const stored_part& shown)> note;

    std::string note_on(const stored_part& shown) const { return note ? note(shown) : std::string(); }
};

// What a screen that shows stored records tells the actions that change them.
class stored_view {
public:
    virtual ~stored_view() = default;
    // What the screen shows now; empty when it shows nothing stored.
    virtual stored_parts shown_parts() const = 0;
    // Whether the screen holds typed work that is not saved (none by default).
    virtual bool holds_typed_work() const { return false; }
    // Another screen wrote `c` while this one holds typed work on it: the screen keeps the
    // typing and says that what it shows has changed; its save then refuses to write over
    // it (loaded_record). By default a message naming the screen.
    virtual void changed_under_typing(const stored_change& c);
    // Before `c` writes: asks about the screen's typed work, the question beginning with
    // `note`. Yes saves it, No drops it; false (Cancel, a refused save) stops the change.
    // By default the screen's own question on leaving (query_close).
    virtual bool settle_before_change(const stored_change& c, const std::string& note);
    // After `c`, made or not: shows what is stored now, read again (`made` false: nothing
    // changed, but typed work may have been dropped). False when the screen cannot; it is
    // then closed (its typed work was settled before: closing asks nothing). A failure it
    // throws is shown, and the screen closes.
    virtual bool show_as_stored(const stored_change& c, bool made)
    {
        (void)c;
        (void)made;
        return false;
    }
};

// Said by a screen that closes after a write because what it shows is gone (its event, its
// draw): its caption, that it closes, and `why`.
void say_shown_gone(const screen& s, const std::string& why);

// The screen shows what is stored again, read since another screen wrote under its typing:
// its caption no longer says that what it shows changed elsewhere (changed_under_typing).
void drop_changed_mark(screen& s);

// Makes the change `c`: `act` runs its checks, its question and its writes and returns
// true when it made the change. `acting`, the screen whose handler runs it, is neither
// asked nor read again nor closed: it shows the result itself. Before `act`, every other
// open screen showing a part of `c` settles its typed work, in the order they were
// loaded: Yes saves it at once; No lets it go only once the change is made (a No to the
// action's own question, a refusal or a failure keeps the typing). A Cancel there stops
// the change and gives false. When the change is made, each screen asked shows what is
// stored or, when it cannot, closes (one that says nothing of what it shows closes).
// True when the change was made.
bool change_stored(const stored_change& c, const std::function<bool()>& act, const screen* acting = nullptr);

// What the store wrote is followed by the open screens, whatever road wrote it: after the
// outermost handler that wrote ends (or, for a write outside any handler, once the program
// waits for the user again), each open screen other than the one that wrote, that shows a
// part written, shows what is stored now, read again, or closes; one that holds typed work
// keeps it and is told (changed_under_typing). A screen that says nothing of what it shows
// closes. Writes that change_stored settled are not followed again. The screen that wrote
// (its own save), told meanwhile of writes under its typing and holding none now, shows
// what is stored the same way, its changed mark dropped: what it saved, and what it held
// off while it was typed on.
//
// Called by the store after a commit (and for the files written beside it) with the parts
// written, the table names as the parts name them.
void stored_written(const stored_parts& parts);
// Follows every write not yet followed (what a handler scope does as it ends).
void follow_stored_writes();
// A screen is loading (from its construction until it is first shown): what is written
// outside any handler meanwhile is its own.
void screen_loading(screen* s);
void screen_shown(const screen* s);

// A count of the changes made (through the store or change_stored), and whether one made
// after the count `since` changed a part of `parts`: what a screen read at `since` may be
// gone. The changes `reader` wrote itself do not count.
std::uint64_t stored_changes_made();
bool changed_since(std::uint64_t since, const stored_parts& parts, const void* reader = nullptr);

// While a change settles the typed work of a screen that asks its own question on leaving,
// the note the question begins with (empty otherwise); settle_unsaved_work puts it first.
const std::string& change_note();
// While a change settles the screens' typed work: the typing answered No stays on the
// screen until the change is made (the screen then shows what is stored).
bool drop_waits_for_change();
// Once the change is made, while the screens asked show what is stored: the typing they
// still hold was answered No, and a question about it lets it go unasked.
bool drop_answered_typing();

}  // namespace ui
