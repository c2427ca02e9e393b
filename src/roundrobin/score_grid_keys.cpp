#include "roundrobin/score_grid_keys.h"

#include <string>

namespace {
constexpr int ret_col = 12, def_col = 13;
}

bool is_bye_row(const ui::sheet& g, int row)
{
    return row >= 1 && row < g.rows() && g.cols() > 2 && (g.cell(row, 1) == "Bye" || g.cell(row, 2) == "Bye");
}

std::string typed_cells(const ui::sheet& g, int first_col)
{
    std::string s;
    for (int r = 1; r < g.rows(); ++r)
        for (int c = first_col; c < g.cols(); ++c) s += g.cell(r, c) + '\x1f';
    return s;
}

bool score_grid_keys(ui::sheet& g, int key, int best_of)
{
    const int r = g.row(), c = g.col();
    if (c >= 3 && c <= 11 && c - 2 > best_of) return false;
    if (r < 1 || c < 3 || c > def_col) return false;
    if (is_bye_row(g, r)) return false;
    std::string cell = g.cell(r, c);
    if (key == 8) {
        if (!cell.empty()) cell.pop_back();
        g.set(r, c, cell);
        return true;
    }
    if (key == 27) {
        g.set(r, c, "");
        return true;
    }
    if (c <= 11) {
        if (key >= '0' && key <= '9') g.set(r, c, cell + static_cast<char>(key));
        else if (key == '-' && cell.find('-') == std::string::npos) g.set(r, c, cell + "-");
        return true;
    }
    if (key == '1' || key == '2') {
        g.set(r, c, std::string(1, static_cast<char>(key)));
        g.set(r, c == ret_col ? def_col : ret_col, "");
    }
    return true;
}
