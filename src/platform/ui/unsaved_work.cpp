#include "platform/ui/unsaved_work.h"

namespace ui {

namespace {

bool leaving = false;

}  // namespace

bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i)
{
    switch (msgbox(question, buttons::yes_no_cancel, i)) {
    case answer::yes: return save();
    case answer::no:
        if (!leaving)
            drop();
        return true;
    default: return false;
    }
}

leaving_program::leaving_program() : was_(leaving) { leaving = true; }

leaving_program::~leaving_program() { leaving = was_; }

}  // namespace ui
