#pragma once
// Marks a row of the master player list carries in its own fields.
#include <string_view>

// A player whose last name begins with "-" is hidden: no look-up, list, draw or report
// shows him. Nothing marks a row this way on its own; a last name typed or imported
// with a leading "-" hides the row.
bool is_hidden_player(std::string_view lname);
