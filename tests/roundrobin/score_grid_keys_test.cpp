// The key rules of the match entry grid and of the Adv. column, on plain sheets.
#include "roundrobin/advancers.h"
#include "roundrobin/score_grid_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A match entry sheet of two rows: A-B between two players, A-C against a bye; the games
// past the best-of count closed.
ui::sheet entry_sheet(int best_of = 5)
{
    ui::sheet g(3, 14, 1, 3);
    g.set(1, 0, "A-B");
    g.set(1, 1, "Ann SMITH");
    g.set(1, 2, "Bo JONES");
    g.set(2, 0, "A-C");
    g.set(2, 1, "Ann SMITH");
    g.set(2, 2, "Bye");
    g.set(2, 13, "2");
    close_games_past(g, 3, best_of);
    return g;
}

// Types `keys` on cell (row, col), entered afresh (its text selected).
std::string typed(ui::sheet& g, int row, int col, const std::string& keys)
{
    g.set_current(row, col);
    for (char k : keys) score_grid_keys(g, static_cast<unsigned char>(k));
    return g.cell(row, col);
}

const char* answer_name(score_key k)
{
    switch (k) {
    case score_key::ignored: return "ignored";
    case score_key::taken: return "taken";
    }
    return "?";
}

}  // namespace

TEST(score_grid_keys, typing_replaces_an_entered_cell_and_keeps_one_minus)
{
    struct key_case {
        const char* shown;
        int col;
        std::string keys;
        const char* after;
    };
    const key_case cases[] = {
        {"6", 3, "-6", "-6"},          // not "6-6"
        {"7", 3, "7", "7"},            // not "77"
        {" 7", 3, "\b", ""},           // Backspace on an entered cell empties it
        {"12", 3, "3\b4", "4"},        // typed on: one character at a time
        {"5", 3, "--9", "-9"},         // one "-" only
        {"5", 3, "5-", "5-"},          // typeable; Update refuses it
        {"8", 3, "\x7f", ""},          // Delete
        {"8", 3, "\x1b", ""},          // Escape
        {"8", 3, "x", "8"},            // a letter changes nothing
        {"", 8, "4", ""},              // game 6 in a best of 5 is no game
        {"", 12, "1", "1"},            // Ret
        {"", 13, "3", ""},             // Def takes 1 or 2 only
    };
    for (const key_case& c : cases) {
        ui::sheet g = entry_sheet();
        g.set(1, c.col, c.shown);
        const std::string after = typed(g, 1, c.col, c.keys);
        EXPECT_EQ(after, c.after) << c.shown << " + " << c.keys;
    }
    // Def empties Ret and the other way round.
    ui::sheet g = entry_sheet();
    typed(g, 1, 12, "2");
    typed(g, 1, 13, "1");
    EXPECT_EQ(g.cell(1, 12), "");
    EXPECT_EQ(g.cell(1, 13), "1");
}

TEST(score_grid_keys, a_bye_row_takes_nothing)
{
    ui::sheet g = entry_sheet();
    EXPECT_FALSE(is_bye_row(g, 1));
    EXPECT_TRUE(is_bye_row(g, 2));
    const ui::sheet before = g;
    for (int col : {3, 4, 12, 13})
        for (const std::string keys : {"5", "1", "\b", "\x7f", "\x1b"}) typed(g, 2, col, keys);
    g.set_current(before.row(), before.col());
    EXPECT_EQ(g, before);
}

// A game past the best-of count is closed (the grid gives the sign for a key typed there)
// and the sheet's rule takes no key in it; no other cell is closed. The last game of each
// best-of count takes the key; the game after it is closed.
TEST(score_grid_keys, a_game_past_the_best_of_count_is_closed_and_takes_no_key)
{
    // What the cell is and what the key came to: a closed cell ignores every key.
    enum class want { taken, ignored, closed };
    struct key_case {
        int best_of;
        int row;
        int col;
        int key;
        want answer;
        const char* after;
    };
    const key_case cases[] = {
        {5, 1, 7, '7', want::taken, "7"},              // game 5 of a best of 5
        {5, 1, 8, '7', want::closed, ""},              // game 6
        {5, 1, 8, '-', want::closed, ""},
        {5, 1, 8, ui::key_backspace, want::closed, ""},
        {5, 1, 8, ui::key_delete, want::closed, ""},
        {5, 1, 8, ui::key_escape, want::closed, ""},
        {5, 1, 8, 'x', want::closed, ""},              // any key that types, there
        {5, 1, 8, ui::key_enter, want::closed, ""},    // Enter types nothing
        {5, 1, 8, 22, want::closed, ""},               // nor does a control character
        {5, 1, 11, '7', want::closed, ""},             // game 9
        {3, 1, 5, '7', want::taken, "7"},              // game 3 of a best of 3
        {3, 1, 6, '7', want::closed, ""},              // game 4
        {7, 1, 9, '7', want::taken, "7"},
        {7, 1, 10, '7', want::closed, ""},
        {9, 1, 11, '7', want::taken, "7"},             // the last game column
        {5, 2, 8, '7', want::closed, ""},              // a bye row's game past the count
        {5, 2, 3, '7', want::ignored, ""},             // a bye row's game 1
        {5, 1, 12, '3', want::taken, ""},              // Ret takes 1 or 2 only, and is open
        {5, 1, 1, '7', want::ignored, "Ann SMITH"},    // a player
    };
    for (const key_case& c : cases) {
        ui::sheet g = entry_sheet(c.best_of);
        g.set_current(c.row, c.col);
        const score_key expected = c.answer == want::taken ? score_key::taken : score_key::ignored;
        EXPECT_STREQ(answer_name(score_grid_keys(g, c.key)), answer_name(expected))
            << "best of " << c.best_of << ", row " << c.row << ", column " << c.col << ", key " << c.key;
        EXPECT_EQ(g.closed(c.row, c.col), c.answer == want::closed)
            << "best of " << c.best_of << ", row " << c.row << ", column " << c.col;
        EXPECT_EQ(g.cell(c.row, c.col), c.after) << "best of " << c.best_of << ", column " << c.col;
    }
}

TEST(score_grid_keys, typed_cells_tell_what_was_typed)
{
    ui::sheet g = entry_sheet();
    const std::string loaded = typed_cells(g, 3);
    typed(g, 1, 3, "7");
    EXPECT_NE(typed_cells(g, 3), loaded);
    typed(g, 1, 3, "\b");
    EXPECT_EQ(typed_cells(g, 3), loaded);
}

TEST(score_grid_keys, typed_rows_tell_which_row_was_typed)
{
    ui::sheet g = entry_sheet();
    const auto loaded = typed_rows(g, 3);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], typed_cells(g, 3).substr(0, loaded[0].size()));
    typed(g, 1, 12, "1");
    const auto now = typed_rows(g, 3);
    EXPECT_NE(now[0], loaded[0]);
    EXPECT_EQ(now[1], loaded[1]);
}

// A game past the count stays open while it holds a game, so that it can be emptied;
// once empty it closes with the next call. The last game of the count is always open.
TEST(score_grid_keys, a_game_past_the_count_holding_a_game_stays_open_until_emptied)
{
    ui::sheet g = entry_sheet(7);
    for (int k = 1; k <= 7; ++k) g.set(1, 2 + k, k % 2 ? "5" : "-5");
    close_empty_games_past(g, 3, 5);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.closed(1, 2 + k), k > 7) << "game " << k;
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.closed(2, 2 + k), k > 5) << "bye row, game " << k;
    EXPECT_EQ(typed(g, 1, 9, "\x7f"), "");  // game 7 emptied by Delete
    close_empty_games_past(g, 3, 5);
    EXPECT_TRUE(g.closed(1, 9));
    EXPECT_FALSE(g.closed(1, 8));
    EXPECT_FALSE(g.closed(1, 7));  // game 5, the last of the count
}

TEST(advancer_grid_key, delete_and_backspace_act_on_the_cell_alone)
{
    ui::sheet g(4, 5, 1, 0);
    g.set(1, 4, "1");
    g.set(2, 4, "2");
    g.set(3, 4, "");
    g.set_current(1, 4);
    EXPECT_TRUE(advancer_grid_key(g, 127));
    EXPECT_EQ(g.cell(1, 4), "");
    EXPECT_EQ(g.cell(3, 4), "");  // no swap with the empty cell
    g.set_current(2, 4);
    EXPECT_TRUE(advancer_grid_key(g, 8));
    EXPECT_EQ(g.cell(2, 4), "");
    g.set_current(1, 4);
    EXPECT_TRUE(advancer_grid_key(g, '2'));
    EXPECT_EQ(g.cell(1, 4), "2");
    g.set_current(1, 3);  // not the Adv. column
    EXPECT_FALSE(advancer_grid_key(g, 127));
}
