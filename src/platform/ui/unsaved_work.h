#pragma once
// The question a screen asks before typed work that is not saved is left behind.
#include "platform/ui/dialogs.h"
#include "platform/ui/stored_change.h"

#include <cstdint>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Asks `question` with Yes, No and Cancel: Yes runs `save` (true when it saved), No runs
// `drop` (the typed work is let go), Cancel stays. True when the screen may go on.
// While the whole program is being left (leaving_program), No drops nothing yet: the
// work goes with its screen, and a Cancel on a screen asked later keeps every screen
// with the work it holds. While an action that changes what the screen shows asks it
// (change_stored), the question begins with what the action does.
// `saved_to`: the parts a Yes writes the typed work to. Where an action that erases some
// of them asks (erasing_saved_work), the question says that what is saved is erased and
// has No as its default. `no_by_default`: No is the default however it is asked, where a
// Yes by Enter would store what may not be meant as work at all.
bool settle_unsaved_work(std::string_view question, const std::function<bool()>& save,
                         const std::function<void()>& drop, icon i = icon::question,
                         const stored_parts& saved_to = {}, bool no_by_default = false);

// Marks, for its lifetime, that the action asking the screens about their typed work
// erases `erased` (Create Tables making a table again): work a Yes would save there goes
// with it, and the question adds `words` ("What is saved now is erased by Create Tables.").
class erasing_saved_work {
public:
    erasing_saved_work(stored_parts erased, std::string words);
    ~erasing_saved_work();
    erasing_saved_work(const erasing_saved_work&) = delete;
    erasing_saved_work& operator=(const erasing_saved_work&) = delete;

private:
    const erasing_saved_work* was_;
    stored_parts erased_;
    std::string words_;
    friend bool settle_unsaved_work(std::string_view, const std::function<bool()>&, const std::function<void()>&,
                                    icon, const stored_parts&, bool);
};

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
// loaded again. Nor is anything written over a record that is no longer what the screen
// read: one an action has since changed (change_stored) or the screen finds otherwise.
class loaded_record {
public:
    // `owner`: the screen that shows the record; what it writes itself does not change what
    // it read.
    explicit loaded_record(const screen* owner = nullptr) : owner_(owner) {}

    // The record is read, or the screen shows none (so there is nothing to write over):
    // nothing of a record read before stays to refuse a later save.
    void read()
    {
        unread_.clear();
        name_.clear();
        parts_.clear();
        read_at_ = stored_changes_made();
    }
    // The record named `name` ("The draw of event 02") is read, and stands on `parts` of
    // what is stored: once an action changes one of them, the record is no longer what the
    // screen read. Every load takes it again.
    void read(stored_parts parts, std::string name);
    // The load of the record named `name` ("The entry of Ada Okafor") failed; `again`
    // tells the user how to load it again ("Load the player again.").
    void not_read(std::string name, std::string again);
    bool is_read() const { return unread_.empty(); }
    // Before the screen writes the record: true when it was read and is still what was
    // read (`as_read`: what the screen compared of it with what is stored now); otherwise
    // tells the user that nothing was written, naming the record, and gives false.
    bool may_write(bool as_read = true) const;

private:
    std::string unread_, again_;
    std::string name_;
    stored_parts parts_;
    std::uint64_t read_at_ = 0;
    const screen* owner_ = nullptr;
};

// A record a screen shows and saves over, with the row it read of it: whether it was read,
// and the row a save compares what is stored against. Both are set and cleared by the same
// call, so no road (a load, a save, a blank screen, a record just added, a failed load)
// leaves one of them standing for another record.
template <class Row>
class read_record {
public:
    explicit read_record(const screen* owner = nullptr) : loaded_(owner) {}

    // The screen shows no stored record: a blank screen, or one just added that has none.
    void none()
    {
        loaded_.read();
        row_.reset();
    }
    // `row` (none: nothing is stored) read, standing on `parts` (loaded_record::read).
    void read(std::optional<Row> row, stored_parts parts, std::string name)
    {
        loaded_.read(std::move(parts), std::move(name));
        row_ = std::move(row);
    }
    // What this screen's own save stored: the record stands on what it stood on before.
    void saved(std::optional<Row> row) { row_ = std::move(row); }
    void not_read(std::string name, std::string again)
    {
        loaded_.not_read(std::move(name), std::move(again));
        row_.reset();
    }
    bool is_read() const { return loaded_.is_read(); }
    const std::optional<Row>& row() const { return row_; }
    bool may_write(bool as_read = true) const { return loaded_.may_write(as_read); }

private:
    loaded_record loaded_;
    std::optional<Row> row_;
};

}  // namespace ui
