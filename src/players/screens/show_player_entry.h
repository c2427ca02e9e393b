#pragma once
// Opening the Player Entry Screen on a player from another screen (a report row's
// double click): the name is typed into the screen's name boxes and Enter is sent to
// its look-up list, which loads the first match.
#include <string_view>

// `name` is "Last, First" (the first name starts two characters after the first comma;
// a name without a comma is all last name). Opens the screen when it is not open.
void show_player_entry(std::string_view name);
