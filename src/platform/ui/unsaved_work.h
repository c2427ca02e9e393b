#pragma once
// The question a screen asks before typed work that is not saved is left behind.
#include "platform/ui/dialogs.h"

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// Asks `question` with Yes, No and Cancel: Yes runs `save` (true when it saved), No runs
// `drop` (the typed work is let go), Cancel stays. True when the screen may go on.
// While the whole program is being left (leaving_program), No drops nothing yet: the
// work goes with its screen, and a Cancel on a screen asked later keeps every screen
// with the work it holds.
bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i = icon::question);

// Marks, for its lifetime, that every screen is asked before the program ends.
class leaving_program {
public:
    leaving_program();
    ~leaving_program();
    leaving_program(const leaving_program&) = delete;
    leaving_program& operator=(const leaving_program&) = delete;

private:
    bool was_;
};

// What a screen holds of a stored record it loads and later writes back. A load that
// failed leaves the screen without the record: nothing of it is written over the stored
// record (which may hold what the screen could not show, a payment say) until it is
// loaded again.
class loaded_record {
public:
    // The record is read, or the screen shows none (so there is nothing to write over).
    void read() { unread_.clear(); }
    // The load of the record named `name` ("The entry of Ada Okafor") failed; `again`
    // tells the user how to load it again ("Load the player again.").
    void not_read(std::string name, std::string again);
    bool is_read() const { return unread_.empty(); }
    // Before the screen writes the record: true when it was read; otherwise tells the
    // user that nothing was written, naming the record, and gives false.
    bool may_write() const;

private:
    std::string unread_, again_;
};

}  // namespace ui
