#pragma once
// The question a screen asks before typed work that is not saved is left behind.
#include "platform/ui/dialogs.h"

#include <functional>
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

}  // namespace ui
