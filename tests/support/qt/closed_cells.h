#pragma once
// A score grid's closed cells as the director meets them: how a cell is painted, and every
// way a user has of typing into one.
#include "data/score_row.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// The colours painted inside a cell (its grid lines left out), each with its count of pixels.
inline std::map<QRgb, int> painted_colours(ui::grid* g, int row, int col)
{
    g->show_cell(row, col);
    const QImage image = g->viewport()->grab().toImage();
    std::map<QRgb, int> count;
    const QRect inside = g->cell_rect(row, col).adjusted(1, 1, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++count[image.pixel(x, y)];
    return count;
}

// A cell is closed as the grid reports it and paints it, or open: a closed one in the
// scheme's colours of a closed box, hatched, and nowhere in the white of an open game.
inline void expect_closed(ui::grid* g, int row, int col, bool closed)
{
    SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
    EXPECT_EQ(g->sheet().closed(row, col), closed);
    const QRgb face = ui::to_qcolor(ui::closed_face).rgb(), white = QColor(Qt::white).rgb();
    const std::map<QRgb, int> colours = painted_colours(g, row, col);
    ASSERT_FALSE(colours.empty());
    if (closed) {
        EXPECT_EQ(g->cell_back_color(row, col), ui::closed_face);
        EXPECT_EQ(g->cell_fore_color(row, col), ui::closed_text);
        EXPECT_EQ(colours.count(white), 0u);
        EXPECT_GT(colours.count(face) ? colours.at(face) : 0, 0);
        EXPECT_GT(colours.count(g->palette().color(QPalette::Mid).rgb()), 0u) << "no hatch";
    } else {
        EXPECT_NE(g->cell_back_color(row, col), ui::closed_face);
        EXPECT_EQ(colours.count(face), 0u);
    }
}

// Every way of typing into cell (row, col): a click and keys that type, Backspace,
// Delete, Escape, a paste (the clipboard holding a game) and F2, then a double click and
// more keys. Returns the keys among them that type (each gives a beep in a closed cell).
inline int try_typing_into(ui::grid* g, int row, int col)
{
    QApplication::clipboard()->setText("9");
    g->show_cell(row, col);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cell_rect(row, col).center());
    ui::send_keys(g, "7-x{BS}{DEL}{ESC}^v{F2}");
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cell_rect(row, col).center());
    ui::send_keys(g, "11");
    return 9;  // 7 - x Backspace Delete Escape Ctrl+V 1 1
}

// The width of every column of a grid, in twips.
inline std::vector<int> column_widths(const ui::grid* g)
{
    std::vector<int> w;
    for (int c = 0; c < g->cols(); ++c) w.push_back(g->col_width(c));
    return w;
}

// Games 1 to 9 (game k in column first_game_col + k - 1) of every match row: closed past
// the best-of count, open up to it.
inline void expect_games_closed_past(ui::grid* g, int first_game_col, int best_of)
{
    for (int r = 1; r < g->rows(); ++r)
        for (int k = 1; k <= 9; ++k) expect_closed(g, r, first_game_col + k - 1, k > best_of);
}

// The games of a match won by side 1 in its fewest games (5 each), as stored.
inline match_games fewest_games_won(int best_of)
{
    match_games want{};
    for (int k = 0; k < best_of / 2 + 1; ++k) want[static_cast<std::size_t>(k)] = 5;
    return want;
}

// On match row `row`: the last game inside the best-of count takes a key; then the match
// is won by side 1 in its fewest games, typed as a director types them (a click, the
// keys), and every way of typing is tried on the first game past the count, each key
// that types giving one beep and none changing a cell. The row then shows the games won
// and nothing else.
inline void win_and_type_past_the_best_of(ui::grid* g, int row, int first_game_col, int best_of,
                                          const ui::scripted_dialogs& dialogs)
{
    const auto click = [g](int r, int c) {
        g->show_cell(r, c);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cell_rect(r, c).center());
    };
    click(row, first_game_col + best_of - 1);
    ui::send_keys(g, "8");
    EXPECT_EQ(g->text_matrix(row, first_game_col + best_of - 1), "8") << "the last game of the best of " << best_of;
    ui::send_keys(g, "{DEL}");
    const int need = best_of / 2 + 1;
    for (int k = 0; k < need; ++k) {
        click(row, first_game_col + k);
        ui::send_keys(g, "5");
    }
    const int beeps = dialogs.beeps();
    if (best_of < 9) {
        const int keys = try_typing_into(g, row, first_game_col + best_of);
        EXPECT_EQ(dialogs.beeps(), beeps + keys);
        EXPECT_EQ(g->row(), row);
        EXPECT_EQ(g->col(), first_game_col + best_of);
    }
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(g->text_matrix(row, first_game_col + k), k < need ? "5" : "") << "game " << k + 1;
}
