/*
 * Decides what becomes of typed work before a screen moves on, and refuses writes over stored
 * records that were not read or have changed since. Two file-wide markers, set and put back by
 * scoped objects, alter how settle_unsaved_work asks and what its No does. A loaded_record notes
 * the count of stored changes when it is read, and may_write checks against that count.
 */
#include "platform/ui/unsaved_work.h"

namespace ui {

namespace {

bool leaving = false;
const erasing_saved_work* erasing = nullptr;

}  // namespace

// The marker that stood before is kept in was_ and put back by the destructor, so these objects
// may nest as long as they end in reverse order.
erasing_saved_work::erasing_saved_work(stored_parts erased, std::string words)
    : was_(erasing), erased_(std::move(erased)), words_(std::move(words))
{
    erasing = this;
}

erasing_saved_work::~erasing_saved_work() { erasing = was_; }

bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i, const stored_parts& saved_to, bool no_by_default)
{
    if (drop_answered_typing()) {
        drop();
        return true;
    }
    const std::string& note = change_note();
    std::string text = note.empty() ? std::string(question) : note + "\n\n" + std::string(question);
    // Work saved where the action erases is erased with it: No is the answer that loses
    // nothing more.
    const bool erased = erasing && parts_meet(saved_to, erasing->erased_);
    if (erased) text += " " + erasing->words_;
    switch (msgbox(text, buttons::yes_no_cancel, i, {}, erased || no_by_default ? 2 : 1)) {
    case answer::yes: return save();
    case answer::no:
        // No gives true even when the drop is held back, so the caller goes on with the typed work
        // still in place.
        if (!leaving && !drop_waits_for_change())
            drop();
        return true;
    default: return false;
    }
}

void loaded_record::not_read(std::string name, std::string again)
{
    // is_read tests whether unread_ is empty, so an empty name has to be replaced here or the
    // failed load would count as read.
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
