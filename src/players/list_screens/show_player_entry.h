#pragma once
// Opening the Player Entry Screen on a player from another screen (a report row's
// double click): the name is typed into the screen's name boxes and Enter is sent to
// its look-up list, which loads the first match. The screen is the one registered as
// "master"; nothing opens when none is registered.
#include <string_view>

class QWidget;

// `name` is "Last, First" (the first name starts two characters after the first comma;
// a name without a comma is all last name). Opens the screen when it is not open.
// `opened_from`, a control of the screen that opens it, keeps the Player Entry Screen
// above that screen (ui::keep_above).
void show_player_entry(std::string_view name, const QWidget* opened_from = nullptr);

// Opens the screen on the player of number `playernum` and loads his record and entry,
// as a line of the look-up list would, whatever other players share his name.
void show_player_entry(long playernum, const QWidget* opened_from = nullptr);
