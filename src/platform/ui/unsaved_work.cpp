#include "platform/ui/unsaved_work.h"

namespace ui {

bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i)
{
    switch (msgbox(question, buttons::yes_no_cancel, i)) {
    case answer::yes: return save();
    case answer::no:
        drop();
        return true;
    default: return false;
    }
}

}  // namespace ui
