#pragma once
// What the desk report screens share: the fixed-width list font, rows that carry their
// player's number, the double click that opens the player and the File menu.
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "reports/entrant_money.h"

#include <QFont>

#include <functional>
#include <string>
#include <vector>

// "Courier New" bold at `points`.
QFont desk_list_font(double points);

// A one-line list that holds a header line.
ui::list_box* add_header_list(ui::screen& s, int left, int top, int width, int height);
// A list of report rows in "Courier New" 8.25 bold.
ui::list_box* add_rows_list(ui::screen& s, int left, int top, int width, int height, bool sorted);

// Adds each row to `list`, carrying its player's number as the item's data.
void add_player_rows(ui::list_box* list, const std::vector<money_row_item>& rows);

// The double click on a row: the Player Entry Screen on the row's player. A line that
// stands for no player, or no selection, opens nothing.
void open_row_player(const ui::list_box* list);

// The File menu of a report: "&Print" (print_menu) and "&Exit" (exit_menu, or the name
// given).
void add_report_file_menu(ui::screen& s, std::function<void()> print,
                          const char* exit_name = "exit_menu");
