/*
 * Handles typing in a match entry grid and takes snapshots of what it holds. score_grid_keys first
 * turns away cells that take no typing, among them the cells closed by close_games_past and the
 * rows found by is_bye_row, then treats game columns and the Ret and Def pair differently.
 * typed_cells and typed_rows flatten the grid to text, so that a later snapshot can be compared
 * with an earlier one.
 */
#include "roundrobin/score_grid_keys.h"

#include "data/score_row.h"

#include <algorithm>
#include <string>

namespace {
constexpr int ret_col = 12, def_col = 13;
}

std::string typed_scores_not_saved(const std::string& where)
{
    return "The scores typed " + where + " were not saved; they stay on the screen.\n";
}

bool is_bye_row(const ui::sheet& g, int row)
{
    return row >= 1 && row < g.rows() && g.cols() > 2 && (g.cell(row, 1) == "Bye" || g.cell(row, 2) == "Bye");
}

std::string typed_cells(const ui::sheet& g, int first_col)
{
    std::string s;
    // The separator after each cell keeps different layouts apart: "5" then an empty cell does not
    // read the same as an empty cell then "5".
    for (int r = 1; r < g.rows(); ++r)
        for (int c = first_col; c < g.cols(); ++c) s += g.cell(r, c) + '\x1f';
    return s;
}

std::vector<std::string> typed_rows(const ui::sheet& g, int first_col)
{
    std::vector<std::string> rows;
    for (int r = 1; r < g.rows(); ++r) {
        std::string s;
        for (int c = first_col; c < g.cols(); ++c) s += g.cell(r, c) + '\x1f';
        rows.push_back(std::move(s));
    }
    return rows;
}

void close_empty_games_past(ui::sheet& g, int first_game_col, int best_of)
{
    // The order matters: close_games_past sets the closed state of each game cell afresh, so the
    // filled cells past the count can be reopened only afterwards.
    close_games_past(g, first_game_col, best_of);
    for (int r = 1; r < g.rows(); ++r)
        for (int k = best_of + 1; k <= max_games && first_game_col + k - 1 < g.cols(); ++k)
            if (k >= 1 && !g.cell(r, first_game_col + k - 1).empty()) g.set_closed(r, first_game_col + k - 1, false);
}

void close_games_past(ui::sheet& g, int first_game_col, int best_of)
{
    // With best_of 5 and first_game_col 3, games 6 to 9 in columns 8 to 11 are closed and columns
    // 3 to 7 are opened again.
    for (int r = 1; r < g.rows(); ++r)
        for (int k = 1; k <= max_games && first_game_col + k - 1 < g.cols(); ++k)
            g.set_closed(r, first_game_col + k - 1, k > best_of);
}

score_key score_grid_keys(ui::sheet& g, int key)
{
    const int r = g.row(), c = g.col();
    if (r < 1 || c < 3 || c > def_col) return score_key::ignored;
    // (The grid hands no key typed into a closed cell on; the sign is its own.)
    if (g.closed(r, c)) return score_key::ignored;
    if (is_bye_row(g, r)) return score_key::ignored;
    if (key == ui::key_backspace || key == ui::key_escape || key == ui::key_delete) {
        ui::set_typed(g, ui::typed_text(g, key));
        return score_key::taken;
    }
    if (c <= 11) {
        // A game: digits and one "-"; a whole text typed over a selected one replaces it.
        if ((key >= '0' && key <= '9') || key == '-') {
            const std::string text = ui::typed_text(g, key);
            // A text that would hold a second "-" is dropped and the cell keeps what it had, yet
            // the key still counts as taken.
            if (std::count(text.begin(), text.end(), '-') <= 1) ui::set_typed(g, text);
        }
        return score_key::taken;
    }
    if (key == '1' || key == '2') {
        ui::set_typed(g, std::string(1, static_cast<char>(key)));
        g.set(r, c == ret_col ? def_col : ret_col, "");
    }
    return score_key::taken;
}
