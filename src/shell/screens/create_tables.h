#pragma once
// Create Tables: recreates one database table at a time, one button per table.
#include "data/tables.h"
#include "platform/ui/screen.h"
#include "platform/ui/stored_change.h"

#include <string>
#include <string_view>
#include <vector>

// The membership types the "Membership Types" button starts a new table with (an
// earlier list than the creation chain's).
const std::vector<membership_type_row>& earlier_membership_types();

// Makes membshp.mdb in `directory` (ending in "\") with the earlier membership types,
// unless a file of that name is there already. Returns whether it made the file; a file
// that cannot be made throws creation_error naming it.
bool make_earlier_membership_file(std::string_view directory);

class Create_tables : public ui::screen, public ui::stored_view {
public:
    Create_tables();

    enum class table { events, players, tourny, scores, rrgroups, membership, teams };
    // What the table's button does. A table that holds rows is erased only after a
    // question naming it, their count and what the other tables and files hold under
    // their numbers (erase_question), No by default; a file that could not be read only
    // after a question that says so (erase_unreadable_question). A file another program
    // holds stops the button, naming it. The master list made again keeps the mark of the
    // numbers the old one gave, raised to its highest number (player_numbers_to_keep), so
    // it gives none of them a second time. Every open screen that shows the
    // table is asked about its typed work before (Cancel stops the button) and shows what
    // is stored after, or closes.
    void recreate(table t);

    // Shows nothing stored.
    ui::stored_parts shown_parts() const override { return {}; }

private:
    bool confirm_erasing(table t);
    // Asks the question of the table's button (what its rows and the numbers they carry
    // reach): true on Yes. A file that cannot be read is named, and false given. A mark of
    // the master list that stops it is named with its own question: a Yes sets the mark
    // and the button goes on to its question.
    bool confirmed(table t);
    // Makes the table again, once confirmed.
    bool make(table t);
};
