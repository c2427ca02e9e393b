#include "platform/ui/unsaved_work.h"

namespace ui {

namespace {

bool leaving = false;

}  // namespace

bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i)
{
    if (drop_answered_typing()) {
        drop();
        return true;
    }
    const std::string& note = change_note();
    switch (msgbox(note.empty() ? std::string(question) : note + "\n\n" + std::string(question),
                   buttons::yes_no_cancel, i)) {
    case answer::yes: return save();
    case answer::no:
        if (!leaving && !drop_waits_for_change())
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

void loaded_record::read(stored_parts parts, std::string name)
{
    unread_.clear();
    name_ = std::move(name);
    parts_ = std::move(parts);
    read_at_ = stored_changes_made();
}

bool loaded_record::may_write(bool as_read) const
{
    if (is_read() && as_read && !changed_since(read_at_, parts_, owner_))
        return true;
    if (is_read()) {
        msgbox((name_.empty() ? std::string("The record") : name_) +
                   " has changed since this screen read it, so nothing is saved: what is stored stays as it is."
                   "\n\nShow it again to work on what is stored now.",
               buttons::ok, icon::exclamation);
        return false;
    }
    msgbox(unread_ + " could not be loaded, so nothing of it is saved: what is stored stays as it is." +
               (again_.empty() ? std::string() : "\n\n" + again_),
           buttons::ok, icon::exclamation);
    return false;
}

leaving_program::leaving_program() : was_(leaving) { leaving = true; }

leaving_program::~leaving_program() { leaving = was_; }

}  // namespace ui
