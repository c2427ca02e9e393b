/*
 * Tests just the first character of a field, so an empty name carries neither mark.
 */
#include "data/player_marks.h"

bool is_hidden_player(std::string_view lname)
{
    return lname.starts_with('-');
}

bool is_combined_player(std::string_view fname) { return fname.starts_with(' '); }
