#pragma once
// Membership Types: lists the membership types the desk sells, adds and changes them,
// and prints the list.
#include "platform/ui/controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

#include <string>

class membtype : public ui::screen {
    Q_OBJECT
public:
    membtype();

    void add_type();           // "Add": a new type under the next free code
    void edit_row(int index);  // double click on a row: change that type
    void save_type();          // "Save"
    void print_types();        // "Print"

    ui::command_button *Print, *ad, *Exit, *sve;
    ui::list_box* List1;  // the types, sorted by code
    ui::list_box* List2;  // the header line
    ui::text_box *Text2, *Text3;  // description, amount
    ui::label *Label1, *Label2;

    // The code Save writes under, set by Add or by a double click.
    const std::string& current_code() const { return current_code_; }

private:
    void fill_lists();
    void show_edit_fields(bool on);

    std::string current_code_;
    ui::busy_flag busy_;
};
