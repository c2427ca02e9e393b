/*
 * Edits the column of advancing positions and converts it for storage. advancer_grid_key copies
 * the column from the sheet, lets advancer_key apply the key, and writes the column back;
 * advancers_to_store later turns the texts into numbers.
 */
#include "roundrobin/advancers.h"

#include "platform/sheet/sheet.h"
#include "platform/text/text.h"

#include <set>

bool advancer_key(std::vector<std::string>& adv, int current, char key)
{
    if (current < 0 || current >= static_cast<int>(adv.size())) return false;
    if (key == 27) {
        adv[current].clear();
        return true;
    }
    // In character order "/" stands directly before "0", so this one range covers it and the
    // digits.
    if (key < '/' || key > '9') return false;
    const std::string old = adv[current];
    const double typed = text::val(std::string(1, key));
    // With "1", "2" and an empty cell, typing 1 in the second row swaps to "2", "1", while typing
    // it in the third row moves the 1 there and empties the first.
    for (auto& cell : adv)
        if (text::val(cell) == typed) cell = old;
    adv[current] = std::string(1, key);
    return true;
}

bool advancer_grid_key(ui::sheet& g, char key)
{
    const int adv_col = g.cols() - 1;
    if (g.col() != adv_col || g.row() < 1) return false;
    if (key == ui::key_backspace || key == ui::key_delete) {
        ui::set_typed(g, ui::typed_text(g, key));
        return true;
    }
    std::vector<std::string> adv;
    for (int r = 1; r < g.rows(); ++r) adv.push_back(g.cell(r, adv_col));
    if (!advancer_key(adv, g.row() - 1, key)) return false;
    // The whole column is written back because the key may have changed other rows as well.
    for (int r = 1; r < g.rows(); ++r) g.set(r, adv_col, adv[static_cast<std::size_t>(r - 1)]);
    g.set_selected(false);
    return true;
}

advancer_positions advancers_to_store(const std::vector<std::string>& adv)
{
    advancer_positions out;
    std::set<int> seen;
    for (const auto& cell : adv) {
        const double v = text::val(cell);
        if (v >= 1 && v <= 32767) {
            const int p = static_cast<int>(v);
            // Keeps the first repeated position only, while both places stay in the output: "2",
            // "", "2" gives 2, nothing, 2 with repeated set to 2.
            if (!seen.insert(p).second && !out.repeated) out.repeated = p;
            out.positions.push_back(p);
        } else {
            out.positions.push_back(std::nullopt);
        }
    }
    return out;
}
