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

void loaded_record::not_read(std::string name, std::string again)
{
    unread_ = name.empty() ? std::string("The record") : std::move(name);
    again_ = std::move(again);
}

bool loaded_record::may_write() const
{
    if (is_read())
        return true;
    msgbox(unread_ + " could not be loaded, so nothing of it is saved: what is stored stays as it is." +
               (again_.empty() ? std::string() : "\n\n" + again_),
           buttons::ok, icon::exclamation);
    return false;
}

leaving_program::leaving_program() : was_(leaving) { leaving = true; }

leaving_program::~leaving_program() { leaving = was_; }

}  // namespace ui
