#pragma once
// Marks a row of the master player list carries in its own fields.
#include <string_view>

// A player whose last name begins with "-" is hidden: no look-up, list, draw or report
// shows him. Nothing marks a row this way on its own; a last name typed or imported
// with a leading "-" hides the row.
bool is_hidden_player(std::string_view lname);

// A pair or team stands in the master list as one combined player, whose first name is a
// single blank. A row whose first name begins with a blank is taken for one: it is no
// person to count or to offer as a member.
bool is_combined_player(std::string_view fname);
