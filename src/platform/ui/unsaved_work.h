#pragma once
// The question a screen asks before typed work that is not saved is left behind.
#include "platform/ui/dialogs.h"

#include <functional>
#include <string_view>

namespace ui {

// Asks `question` with Yes, No and Cancel: Yes runs `save` (true when it saved), No runs
// `drop` (the typed work is let go), Cancel stays. True when the screen may go on.
bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i = icon::question);

}  // namespace ui
