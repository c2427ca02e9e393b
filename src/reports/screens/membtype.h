#pragma once
// Membership Types: lists the membership types the desk sells, adds and changes them,
// and prints the list.
#include "platform/ui/controls.h"
#include "platform/ui/controls_as_read.h"
#include "platform/ui/keys.h"
#include "data/stored_parts.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <string>

class membtype : public ui::screen, public ui::stored_view {
    Q_OBJECT
public:
    // The membership types: a change to them asks about the typed type, then lists them
    // again, the selected type and the scroll kept.
    ui::stored_parts shown_parts() const override { return {stored::memberships()}; }
    bool holds_typed_work() const override { return has_unsaved_type(); }
    // The types listed again; a type opened with nothing typed shows as stored now (closed
    // when it is gone), and a new one with nothing typed takes the next free code.
    bool show_as_stored(const ui::stored_change&, bool made) override;
    // A write under the typed type: the types are listed again as stored (the line selected
    // and the scroll kept), the boxes keep the typing, and the caption says what changed.
    void changed_under_typing(const ui::stored_change& c) override;
    membtype();

    // "Add": a new type under the next free code. Without the types listed (their last
    // reading failed) they are read again first, and nothing is added while they cannot be.
    void add_type();
    // Double click on a row: change that type, once the type being typed is settled.
    void edit_row(int index);
    bool save_type();          // "Save"; true when the type was stored
    void print_types();        // "Print"

    // A new type typed and not added, or a type's changes not saved, is asked about
    // before the screen closes.
    bool query_close() override;
    // Whether any box shows other than it did when the type was opened, added or saved.
    bool has_unsaved_type() const { return typed_.changed(); }

    ui::command_button *Print, *ad, *Exit, *sve;
    ui::list_box* List1;  // the types, sorted by code
    ui::list_box* List2;  // the header line
    ui::text_box *Text2, *Text3;  // description, amount
    ui::label *Label1, *Label2;

    // The code Save writes under, set by Add or by a double click.
    const std::string& current_code() const { return current_code_; }

private:
    bool fill_lists();
    // The types listed again, the line selected and the scroll kept.
    void list_types_again();
    void show_edit_fields(bool on);
    // The edit fields hidden and emptied, with nothing typed in them.
    void close_edit_fields();
    // The code after the last listed type's (the first for an empty list).
    std::string next_listed_code() const;
    // What the edit fields hold now is the type as opened (or none), so that what was typed
    // shows.
    void remember_edit_fields();

    std::string current_code_;
    // The listed type opened, as it was read: a Save writes over it only while it is stored so.
    std::string read_description_, read_amount_;
    bool adding_ = false;       // the edit fields hold a new type (Add), not a listed one
    bool types_listed_ = false; // the list holds the types as last read
    // Every control as it was when a type was opened, added, saved or closed.
    ui::controls_as_read typed_{this};
    ui::busy_flag busy_;
};
