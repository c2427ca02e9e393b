#pragma once
// The two lists that show the membership types, on the Membership Types screen and in
// the picker: a one-line header list over a sorted list of the types.
#include "platform/ui/controls.h"

#include <QFont>

// "Courier New" 9.75 bold, so that the columns of the rows line up.
QFont membership_list_font();

// Empties both lists, puts the heading line into `header` and one row per membership
// type into `rows`. A table that cannot be read leaves `rows` empty and is reported
// (false).
bool list_membership_types(ui::list_box* header, ui::list_box* rows);
