#pragma once
// The advance order of a group: the "Adv." column of the standings, edited by typed keys
// and stored in the group's rows.
#include <optional>
#include <string>
#include <vector>

// A key typed on the standings grid's Adv. column. adv holds the column's texts, row 1
// first; current is the index of the current row. Esc empties the current cell; "/" and
// "0" to "9" go into it, and every row whose text has the same numeric value as the key
// ("", "/" and "0" all read 0) takes the current cell's old text first, so typing a
// position another place holds moves or swaps it. Any other key changes nothing.
// Returns whether the key was taken (Esc included).
bool advancer_key(std::vector<std::string>& adv, int current, char key);

// The same key on a standings grid's sheet: acts only when the current cell is in the
// last column ("Adv.") below the heading, on that column's rows 1 to the last. Backspace
// and Delete there act on the cell alone, as in every grid box (ui::typed_text).
namespace ui {
class sheet;
}
bool advancer_grid_key(ui::sheet& g, char key);

// What Update Advancers stores for each row of the column: the position, or nothing
// (Null) for a cell that is empty or reads as 0.
struct advancer_positions {
    std::vector<std::optional<int>> positions;  // row 1 first
    std::optional<int> repeated;                // a position given to two places: refused
};
advancer_positions advancers_to_store(const std::vector<std::string>& adv);
