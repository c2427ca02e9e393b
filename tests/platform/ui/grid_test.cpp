#include "platform/ui/grid.h"

#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::cell_alignment;
using ui::grid;

// A grid of 5 rows and 6 columns with one heading row and one heading column,
// the shape of the score and schedule grids, shown at a known size.
class grid_fixture : public testing::Test {
protected:
    void SetUp() override
    {
        g.resize(600, 300);
        g.set_rows(5);
        g.set_cols(6);
        g.set_fixed_rows(1);
        g.set_fixed_cols(1);
        g.show();
    }
    void click(int row, int col)
    {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.cell_rect(row, col).center());
    }
    grid g;
};

TEST_F(grid_fixture, texts_survive_reshaping_and_cells_outside_are_refused)
{
    const std::string bye = "0000  Bye\n          (N/A)\n          , ";
    g.set_text_matrix(0, 0, "Time/\nTable");
    g.set_text_matrix(2, 3, bye);
    g.set_text_matrix(4, 5, "last");
    EXPECT_EQ(g.text_matrix(2, 3), bye);

    g.set_rows(8);
    g.set_cols(9);
    EXPECT_EQ(g.text_matrix(0, 0), "Time/\nTable");
    EXPECT_EQ(g.text_matrix(2, 3), bye);
    EXPECT_EQ(g.text_matrix(4, 5), "last");
    EXPECT_EQ(g.text_matrix(7, 8), "");

    // Shrinking drops what is cut off and keeps the rest in place.
    g.set_current_cell(6, 7);
    g.set_rows(3);
    g.set_cols(4);
    EXPECT_EQ(g.text_matrix(2, 3), bye);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 3);
    g.set_rows(5);
    g.set_cols(6);
    EXPECT_EQ(g.text_matrix(4, 5), "");

    // The current cell's text is the same cell's text_matrix.
    g.set_current_cell(3, 2);
    g.set_text("7-");
    EXPECT_EQ(g.text_matrix(3, 2), "7-");
    EXPECT_EQ(g.text(), "7-");

    struct place { int row, col; };
    for (const place p : {place{-1, 0}, place{0, -1}, place{5, 0}, place{0, 6}, place{5, 6}}) {
        SCOPED_TRACE(std::to_string(p.row) + "," + std::to_string(p.col));
        EXPECT_THROW(g.text_matrix(p.row, p.col), std::out_of_range);
        EXPECT_THROW(g.set_text_matrix(p.row, p.col, "x"), std::out_of_range);
        EXPECT_THROW(g.set_cell_back_color(p.row, p.col, ui::rgb(255, 0, 0)), std::out_of_range);
        EXPECT_THROW(g.set_current_cell(p.row, p.col), std::out_of_range);
    }
    EXPECT_EQ(g.row(), 3);
    EXPECT_THROW(g.set_rows(-1), std::invalid_argument);
    EXPECT_THROW(g.set_fixed_rows(6), std::out_of_range);
    EXPECT_THROW(g.set_col_width(6, 500), std::out_of_range);
}

TEST_F(grid_fixture, formats_default_by_kind_of_cell_and_clear_resets_them)
{
    EXPECT_EQ(g.cell_back_color(0, 3), ui::button_face);
    EXPECT_EQ(g.cell_back_color(3, 0), ui::button_face);
    EXPECT_EQ(g.cell_fore_color(0, 0), ui::button_text);
    EXPECT_EQ(g.cell_back_color(1, 1), ui::window_background);
    EXPECT_EQ(g.cell_fore_color(1, 1), ui::window_text);
    EXPECT_EQ(g.cell_align(2, 2), cell_alignment::general);

    g.set_col_width(2, 3500);
    g.set_row_height_min(600);
    g.set_current_cell(2, 4);
    for (int c = 0; c < g.cols(); ++c) {
        g.set_text_matrix(1, c, "x");
        g.set_cell_back_color(1, c, ui::rgb(255, 0, 0));
        g.set_cell_fore_color(1, c, 0xFFFFFF);
        g.set_cell_alignment(1, c, cell_alignment::centre_centre);
        g.set_cell_font_size(1, c, 8);
    }
    EXPECT_EQ(g.cell_back_color(1, 3), 0x0000FFu);
    EXPECT_EQ(g.cell_fore_color(1, 3), 0xFFFFFFu);
    EXPECT_EQ(g.cell_align(1, 3), cell_alignment::centre_centre);
    EXPECT_DOUBLE_EQ(g.cell_font_size(1, 3), 8.0);

    g.clear_texts();
    EXPECT_EQ(g.text_matrix(1, 3), "");
    EXPECT_EQ(g.cell_back_color(1, 3), 0x0000FFu);

    g.set_text_matrix(1, 3, "x");
    g.clear();
    EXPECT_EQ(g.text_matrix(1, 3), "");
    EXPECT_EQ(g.cell_back_color(1, 3), ui::window_background);
    EXPECT_EQ(g.cell_back_color(1, 0), ui::button_face);
    EXPECT_EQ(g.cell_fore_color(1, 3), ui::window_text);
    EXPECT_EQ(g.cell_align(1, 3), cell_alignment::general);
    EXPECT_DOUBLE_EQ(g.cell_font_size(1, 3), g.font().pointSizeF());
    // Shape, sizes and the current cell are not formats.
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.fixed_cols(), 1);
    EXPECT_EQ(g.col_width(2), 3500);
    EXPECT_EQ(g.row_height(3), 600);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 4);
}

TEST_F(grid_fixture, sizes_in_twips_place_the_cells_and_headings_stay_while_scrolling)
{
    g.set_rows(60);
    g.set_cols(20);
    g.set_col_width(0, 750);   // 50 pixels
    g.set_col_width(1, 3000);  // 200 pixels
    g.set_row_height(0, 300);  // below the least height
    g.set_row_height(1, 900);
    g.set_row_height_min(600);
    EXPECT_EQ(g.row_height(0), 600);
    EXPECT_EQ(g.row_height(1), 900);
    EXPECT_EQ(g.row_height(2), 600);

    EXPECT_EQ(g.cell_rect(0, 0), QRect(0, 0, 50, 40));
    EXPECT_EQ(g.cell_rect(1, 1), QRect(50, 40, 200, 60));
    EXPECT_EQ(g.cell_rect(2, 2), QRect(250, 100, 64, 40));

    g.set_col_width(1, -1);
    EXPECT_EQ(g.col_width(1), grid::default_col_width);
    g.set_col_width(1, 3000);

    // Scrolled down by two rows: the heading row stays on top, the rows below move up,
    // and a row passing under the heading no longer shows.
    g.verticalScrollBar()->setValue(100);
    EXPECT_EQ(g.cell_rect(0, 1), QRect(50, 0, 200, 40));
    EXPECT_EQ(g.cell_rect(3, 0), QRect(0, 40, 50, 40));
    EXPECT_EQ(g.cell_rect(3, 1), QRect(50, 40, 200, 40));
    EXPECT_TRUE(g.cell_rect(1, 1).isEmpty());
    g.horizontalScrollBar()->setValue(200);
    EXPECT_EQ(g.cell_rect(3, 0), QRect(0, 40, 50, 40));
    EXPECT_EQ(g.cell_rect(3, 2), QRect(50, 40, 64, 40));

    int row = -1, col = -1;
    ASSERT_TRUE(g.cell_at(QPoint(60, 45), row, col));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    ASSERT_TRUE(g.cell_at(QPoint(10, 10), row, col));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
}

TEST_F(grid_fixture, arrows_move_the_current_cell_and_never_into_the_headings)
{
    struct step {
        int row, col;  // current cell before the key
        int key;
        Qt::KeyboardModifiers mods;
        int want_row, want_col;
    };
    const step steps[] = {
        {1, 1, Qt::Key_Up, {}, 1, 1},
        {1, 1, Qt::Key_Left, {}, 1, 1},
        {1, 1, Qt::Key_Down, {}, 2, 1},
        {1, 1, Qt::Key_Right, {}, 1, 2},
        {4, 5, Qt::Key_Down, {}, 4, 5},
        {4, 5, Qt::Key_Right, {}, 4, 5},
        {2, 3, Qt::Key_Home, {}, 2, 1},
        {2, 3, Qt::Key_End, {}, 2, 5},
        {2, 3, Qt::Key_End, Qt::ControlModifier, 4, 5},
        {3, 4, Qt::Key_Home, Qt::ControlModifier, 1, 1},
        {0, 0, Qt::Key_Down, {}, 1, 1},  // from a heading made current in code
    };
    for (const step& s : steps) {
        SCOPED_TRACE(std::to_string(s.row) + "," + std::to_string(s.col) + " key " + std::to_string(s.key));
        g.set_current_cell(s.row, s.col);
        QTest::keyClick(&g, static_cast<Qt::Key>(s.key), s.mods);
        EXPECT_EQ(g.row(), s.want_row);
        EXPECT_EQ(g.col(), s.want_col);
    }

    // A grid that is all headings, or has no rows at all, has no cell to move to.
    g.set_fixed_rows(5);
    g.set_current_cell(0, 0);
    for (int rows : {5, 0}) {
        g.set_rows(rows);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End}) {
            QTest::keyClick(&g, key, Qt::ControlModifier);
            EXPECT_EQ(g.row(), 0);
            EXPECT_EQ(g.col(), 0);
        }
    }
}

TEST_F(grid_fixture, far_cells_reached_by_keys_are_scrolled_into_view)
{
    g.set_rows(97);
    g.set_cols(30);
    g.set_current_cell(1, 1);
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.row(), 96);
    EXPECT_EQ(g.col(), 29);
    const QRect shown = g.cell_rect(96, 29);
    EXPECT_EQ(shown.size(), QSize(64, 16));
    EXPECT_TRUE(g.viewport()->rect().contains(shown));
    EXPECT_EQ(g.cell_rect(0, 0).topLeft(), QPoint(0, 0));
    QTest::keyClick(&g, Qt::Key_PageUp);
    EXPECT_LT(g.row(), 96);
    EXPECT_FALSE(g.cell_rect(g.row(), 29).isEmpty());
}

TEST_F(grid_fixture, page_keys_move_by_the_rows_shown_below_the_headings)
{
    // Two tall heading rows over 80 rows of the usual height.
    g.set_rows(82);
    g.set_fixed_rows(2);
    g.set_row_height(0, 600);
    g.set_row_height(1, 450);
    g.set_current_cell(2, 3);
    g.show_cell(2, 3);

    // The body rows wholly in view under the headings, counted from where they are drawn
    // (cell_rect clips a row cut off at the bottom).
    int shown = 0;
    for (int r = 2; r < g.rows(); ++r)
        if (g.cell_rect(r, 3).height() * 15 == g.row_height(r))
            ++shown;
    ASSERT_GE(shown, 5);
    ASSERT_LT(2 + 3 * shown, 81);  // three pages down stay inside the grid

    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.row(), 2 + shown);
    EXPECT_EQ(g.col(), 3);
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.row(), 2 + 2 * shown);
    QTest::keyClick(&g, Qt::Key_PageUp);
    EXPECT_EQ(g.row(), 2 + shown);
    g.set_current_cell(2 + 3 * shown, 3);
    QTest::keyClick(&g, Qt::Key_PageUp);
    EXPECT_EQ(g.row(), 2 + 2 * shown);

    // At the ends a page key stops at the first or last body row.
    g.set_current_cell(3, 3);
    QTest::keyClick(&g, Qt::Key_PageUp);
    EXPECT_EQ(g.row(), 2);
    g.set_current_cell(80, 3);
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.row(), 81);
}

TEST_F(grid_fixture, typed_characters_go_to_the_screen_and_leave_the_cell_alone)
{
    std::vector<int> typed;
    g.on_key_typed([&](int key) { typed.push_back(key); });
    g.set_current_cell(2, 3);
    g.set_text_matrix(2, 3, "(001) 1800");

    struct stroke {
        std::function<void()> type;
        int want;
    };
    const stroke strokes[] = {
        {[&] { QTest::keyClick(&g, 'q'); }, 'q'},
        {[&] { QTest::keyClick(&g, 'Q'); }, 'Q'},
        {[&] { QTest::keyClick(&g, 'x'); }, 'x'},
        {[&] { QTest::keyClick(&g, '5'); }, '5'},
        {[&] { QTest::keyClick(&g, '-'); }, '-'},
        {[&] { QTest::keyClick(&g, Qt::Key_Return); }, 13},
        {[&] { QTest::keyClick(&g, Qt::Key_Escape); }, 27},
        {[&] { QTest::keyClick(&g, Qt::Key_Backspace); }, 8},
        // A key event that carries no text still delivers Enter.
        {[&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
             QApplication::sendEvent(&g, &press);
         },
         13},
    };
    for (const stroke& s : strokes) {
        typed.clear();
        s.type();
        ASSERT_EQ(typed.size(), 1u) << s.want;
        EXPECT_EQ(typed.front(), s.want);
    }
    EXPECT_EQ(g.text_matrix(2, 3), "(001) 1800");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 3);

    // Delete reaches the screen too, as ui::key_delete.
    typed.clear();
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(typed, std::vector<int>{ui::key_delete});
}

// A screen's key rule as the score screens write theirs: the text the key makes, written back.
void type_as_a_screen_does(grid& g, int key)
{
    g.edit([&](ui::sheet& s) {
        if (key != ui::key_enter) ui::set_typed(s, ui::typed_text(s, key));
    });
}

TEST_F(grid_fixture, a_cell_entered_has_its_text_selected_so_typing_replaces_it)
{
    g.on_key_typed([&](int key) { type_as_a_screen_does(g, key); });
    g.set_text_matrix(2, 2, "6");
    g.set_text_matrix(3, 2, "7");
    g.set_text_matrix(3, 3, "11");
    g.setFocus();

    // Entered by a click: "-6" over "6" is "-6", and the keys after the first add to it.
    click(2, 2);
    QTest::keyClicks(&g, "-6");
    EXPECT_EQ(g.text_matrix(2, 2), "-6");

    // Entered by an arrow.
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClicks(&g, "8");
    EXPECT_EQ(g.text_matrix(3, 2), "8");

    // Backspace takes the last character of a text typed, a selected text whole.
    QTest::keyClicks(&g, "12");
    QTest::keyClick(&g, Qt::Key_Backspace);
    EXPECT_EQ(g.text_matrix(3, 2), "81");
    QTest::keyClick(&g, Qt::Key_Right);
    QTest::keyClick(&g, Qt::Key_Backspace);
    EXPECT_EQ(g.text_matrix(3, 3), "");
    QTest::keyClick(&g, Qt::Key_Left);

    // Enter, Ctrl+A and a double click select the text again; Delete empties the cell.
    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClicks(&g, "5");
    EXPECT_EQ(g.text_matrix(3, 2), "5");
    QTest::keyClicks(&g, "4");
    QTest::keyClick(&g, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&g, "3");
    EXPECT_EQ(g.text_matrix(3, 2), "3");
    QTest::keyClicks(&g, "3");
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.cell_rect(3, 2).center());
    QTest::keyClicks(&g, "9");
    EXPECT_EQ(g.text_matrix(3, 2), "9");
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.text_matrix(3, 2), "");

    // Home and End still move along the row.
    QTest::keyClick(&g, Qt::Key_End);
    EXPECT_EQ(g.col(), 5);
    QTest::keyClick(&g, Qt::Key_Home);
    EXPECT_EQ(g.col(), 1);

    // A screen that shows its sheet afresh after each key keeps the cell being typed into.
    g.on_key_typed([&](int key) {
        ui::sheet s = g.sheet();
        ui::set_typed(s, ui::typed_text(s, key));
        g.set_sheet(s);
    });
    click(4, 4);
    QTest::keyClicks(&g, "21");
    EXPECT_EQ(g.text_matrix(4, 4), "21");
}

TEST(grid_focus, tab_moves_the_focus_on_instead_of_reaching_the_screen)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* g = new grid;
    auto* next = new QLineEdit;
    layout->addWidget(g);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    g->setFocus();
    ASSERT_TRUE(g->hasFocus());
    std::vector<int> typed;
    g->on_key_typed([&](int key) { typed.push_back(key); });
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_TRUE(next->hasFocus());
    EXPECT_EQ(typed.size(), 0u);
}

TEST_F(grid_fixture, clicks_make_a_cell_current_and_headings_take_no_click)
{
    using cell = std::pair<int, int>;
    std::vector<cell> clicked, double_clicked, moved;
    g.on_cell_click([&](int r, int c) { clicked.emplace_back(r, c); });
    g.on_cell_double_click([&](int r, int c) { double_clicked.emplace_back(r, c); });
    g.on_current_cell_change([&](int r, int c) { moved.emplace_back(r, c); });

    click(3, 2);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked.front(), cell(3, 2));
    EXPECT_EQ(moved.size(), 1u);

    // Headings are not selectable.
    clicked.clear();
    for (const QPoint p : {g.cell_rect(0, 3).center(), g.cell_rect(2, 0).center(), g.cell_rect(0, 0).center()}) {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
    }
    EXPECT_EQ(clicked.size(), 0u);
    EXPECT_EQ(double_clicked.size(), 0u);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);

    // Below the last row there is no cell.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(10, g.viewport()->height() - 2));
    EXPECT_EQ(clicked.size(), 0u);

    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.cell_rect(4, 5).center());
    ASSERT_EQ(double_clicked.size(), 1u);
    EXPECT_EQ(double_clicked.front(), cell(4, 5));
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), 5);

    // Code moving the current cell tells the screen too, once per change.
    moved.clear();
    g.set_current_cell(1, 1);
    g.set_current_cell(1, 1);
    EXPECT_EQ(moved.size(), 1u);
    EXPECT_EQ(clicked.size(), 0u);
}

// A closed cell takes no typing by any way a user has: every key that types, a paste,
// Delete and Backspace give a beep and never reach the screen, a double click makes it
// current and nothing more; the cell beside it, open, takes them all. Arrows and Enter
// still work there.
TEST_F(grid_fixture, a_closed_cell_takes_no_typing_and_gives_a_sign)
{
    int beeps = 0;
    struct counting : ui::dialogs {
        int& beeps;
        explicit counting(int& b) : beeps(b) {}
        ui::answer message_box(const ui::message&) override { ADD_FAILURE() << "no message"; return ui::answer::ok; }
        std::optional<std::string> input_box(const ui::input_request&) override { return std::nullopt; }
        void beep() override { ++beeps; }
    };
    auto before = ui::set_dialogs(std::make_unique<counting>(beeps));
    struct restore {
        std::unique_ptr<ui::dialogs>& d;
        ~restore() { ui::set_dialogs(std::move(d)); }
    } restored{before};

    std::vector<int> typed;
    std::vector<std::pair<int, int>> double_clicked;
    g.on_key_typed([&](int key) {
        typed.push_back(key);
        type_as_a_screen_does(g, key);
    });
    g.on_cell_double_click([&](int r, int c) { double_clicked.emplace_back(r, c); });
    g.edit([](ui::sheet& s) {
        for (int r = 1; r < s.rows(); ++r) s.set_closed(r, 3, true);
        s.set(2, 3, "7");
        s.set(2, 2, "6");
    });
    QApplication::clipboard()->setText("11");
    g.setFocus();

    struct stroke {
        const char* what;
        std::function<void()> type;
        int beeps;          // on the closed cell
        int reaches_open;   // keys the open cell hands the screen; -1: any
    };
    const stroke strokes[] = {
        {"a digit", [&] { QTest::keyClick(&g, '5'); }, 1, 1},
        {"a minus", [&] { QTest::keyClick(&g, '-'); }, 1, 1},
        {"a letter", [&] { QTest::keyClick(&g, 'x'); }, 1, 1},
        {"Backspace", [&] { QTest::keyClick(&g, Qt::Key_Backspace); }, 1, 1},
        {"Delete", [&] { QTest::keyClick(&g, Qt::Key_Delete); }, 1, 1},
        {"Escape", [&] { QTest::keyClick(&g, Qt::Key_Escape); }, 1, 1},
        {"a paste", [&] { QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier); }, 1, -1},
        {"F2", [&] { QTest::keyClick(&g, Qt::Key_F2); }, 0, 0},
    };
    for (const stroke& k : strokes) {
        SCOPED_TRACE(k.what);
        // The closed cell, entered by a click: nothing reaches the screen, each key that
        // types (and the paste) gives one beep, the text stays.
        click(2, 3);
        ASSERT_EQ(g.col(), 3);
        typed.clear();
        const int beeps_before = beeps;
        k.type();
        EXPECT_TRUE(typed.empty());
        EXPECT_EQ(beeps - beeps_before, k.beeps);
        EXPECT_EQ(g.text_matrix(2, 3), "7");
        // The open cell beside it takes the key and no beep comes.
        click(2, 2);
        typed.clear();
        const int open_beeps = beeps;
        k.type();
        if (k.reaches_open >= 0) EXPECT_EQ(static_cast<int>(typed.size()), k.reaches_open);
        EXPECT_EQ(beeps, open_beeps);
        g.set_text_matrix(2, 2, "6");
    }

    // A double click on the closed cell makes it current and no more; typed on, nothing.
    click(4, 2);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.cell_rect(3, 3).center());
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 3);
    EXPECT_TRUE(double_clicked.empty());
    typed.clear();
    QTest::keyClicks(&g, "12");
    EXPECT_EQ(g.text_matrix(3, 3), "");
    EXPECT_TRUE(typed.empty());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.cell_rect(3, 2).center());
    EXPECT_EQ(double_clicked, (std::vector<std::pair<int, int>>{{3, 2}}));

    // Arrows leave a closed cell and Enter still reaches the screen from it.
    click(2, 3);
    typed.clear();
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(typed, std::vector<int>{ui::key_enter});
    QTest::keyClick(&g, Qt::Key_Right);
    EXPECT_EQ(g.col(), 4);
    QTest::keyClicks(&g, "9");
    EXPECT_EQ(g.text_matrix(2, 4), "9");

    // Code still writes a closed cell.
    g.set_text_matrix(2, 3, "8");
    EXPECT_EQ(g.text_matrix(2, 3), "8");
}

// A closed cell looks closed, whatever colours it was given: the scheme's colours of a
// closed box, hatched, never the white of a cell that takes typing; clear() opens it.
TEST_F(grid_fixture, a_closed_cell_looks_closed)
{
    g.set_col_width(3, 1500);
    g.set_row_height_min(600);
    g.edit([](ui::sheet& s) {
        for (int c = 2; c <= 3; ++c) {
            s.set_back_colour(2, c, ui::white);
            s.set_fore_colour(2, c, ui::black);
        }
        s.set_closed(2, 3, true);
    });
    EXPECT_EQ(g.cell_back_color(2, 3), ui::closed_face);
    EXPECT_EQ(g.cell_fore_color(2, 3), ui::closed_text);
    EXPECT_EQ(g.cell_back_color(2, 2), ui::white);
    EXPECT_EQ(g.cell_fore_color(2, 2), ui::black);
    ASSERT_NE(ui::to_qcolor(ui::closed_face), QColor(Qt::white));
    EXPECT_EQ(ui::to_qcolor(ui::closed_face), g.palette().color(QPalette::Window));
    EXPECT_EQ(ui::to_qcolor(ui::closed_text), g.palette().color(QPalette::Disabled, QPalette::Text));

    const QImage image = g.viewport()->grab().toImage();
    // Every pixel inside the cell (its grid lines left out) is the closed face or the hatch.
    const auto colours_in = [&](int row, int col) {
        std::map<QRgb, int> count;
        const QRect inside = g.cell_rect(row, col).adjusted(1, 1, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) ++count[image.pixel(x, y)];
        return count;
    };
    const auto closed = colours_in(2, 3);
    const QRgb face = ui::to_qcolor(ui::closed_face).rgb(), hatch = g.palette().color(QPalette::Mid).rgb();
    EXPECT_EQ(closed.size(), 2u);
    EXPECT_GT(closed.count(face) ? closed.at(face) : 0, 0);
    EXPECT_GT(closed.count(hatch) ? closed.at(hatch) : 0, 0);
    EXPECT_EQ(closed.count(QColor(Qt::white).rgb()), 0u);
    const auto open = colours_in(2, 2);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open.begin()->first, QColor(Qt::white).rgb());

    g.clear();
    EXPECT_FALSE(g.sheet().closed(2, 3));
    EXPECT_EQ(g.cell_back_color(2, 3), ui::window_background);
}

// The painted cells show the colours the screens give them.
TEST_F(grid_fixture, cells_are_painted_in_their_colours)
{
    g.set_col_width(2, 1500);
    g.set_row_height_min(600);
    g.set_cell_back_color(2, 2, ui::rgb(255, 0, 0));
    g.set_cell_back_color(3, 2, 0x00FF00);
    g.set_cell_back_color(1, 1, 0x000040);
    const QImage image = g.viewport()->grab().toImage();
    auto colour_at = [&](int row, int col) { return image.pixelColor(g.cell_rect(row, col).topLeft() + QPoint(3, 3)); };
    EXPECT_EQ(colour_at(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(colour_at(3, 2), QColor(0, 255, 0));
    EXPECT_EQ(colour_at(1, 1), QColor(64, 0, 0));
    EXPECT_EQ(colour_at(0, 3), ui::to_qcolor(ui::button_face));
    EXPECT_EQ(colour_at(4, 4), ui::to_qcolor(ui::window_background));
}

// Line feeds in a cell's text start new lines; the lines stay inside the cell.
TEST_F(grid_fixture, a_text_with_line_feeds_is_drawn_on_several_lines)
{
    g.set_col_width(2, 3000);
    g.set_row_height_min(900);
    g.set_cell_alignment(1, 2, cell_alignment::left_top);
    g.set_cell_alignment(2, 2, cell_alignment::left_top);
    g.set_text_matrix(1, 2, "0000  Bye");
    g.set_text_matrix(2, 2, "0000  Bye\n          (N/A)\n          , ");
    const QImage image = g.viewport()->grab().toImage();
    auto inked_lines = [&](int row) {
        const QRect r = g.cell_rect(row, 2).adjusted(1, 1, -2, -2);
        std::set<int> lines;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 128) lines.insert(y);
        return lines;
    };
    const std::set<int> one = inked_lines(1), three = inked_lines(2);
    if (one.empty()) GTEST_SKIP() << "no font to draw text with";
    EXPECT_GT(*three.rbegin() - *three.begin(), 2 * (*one.rbegin() - *one.begin()));
    EXPECT_LE(*three.rbegin(), g.cell_rect(2, 2).bottom());
}

// A rule's sheet shown whole: the grid draws and edits that sheet, and what the
// screen writes through the grid is what sheet() gives a printout.
TEST_F(grid_fixture, a_sheet_shown_is_the_sheet_drawn_edited_and_read_back)
{
    ui::sheet s(4, 3, 1, 1);
    s.set_col_width(1, 3000);  // 200 pixels
    s.set(2, 1, "11-7");
    s.set_back_colour(3, 1, ui::rgb(255, 0, 0));
    s.set_current(3, 2);
    int moved = 0;
    g.on_current_cell_change([&](int, int) { ++moved; });
    g.set_sheet(s);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);
    ASSERT_EQ(moved, 1);
    EXPECT_EQ(g.cell_rect(2, 1).width(), 200);
    const QImage image = g.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(g.cell_rect(3, 1).topLeft() + QPoint(3, 3)), QColor(255, 0, 0));

    g.set_text_matrix(1, 1, "7-11");
    g.edit([](ui::sheet& sh) {
        sh.set(1, 2, "3-0");
        sh.set_current(1, 2);
    });
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(g.sheet().cell(1, 1), "7-11");
    EXPECT_EQ(g.text(), "3-0");
    s.set(1, 1, "7-11");
    s.set(1, 2, "3-0");
    s.set_current(1, 2);
    EXPECT_EQ(g.sheet(), s);
}

// Name columns sized for every text they may show keep one width, alike, whatever sheet
// is shown after: the widest text's need (the same measure a fitted column takes), at
// least the least width, and no more than the room a grid of a given width leaves beside
// its other columns; exactly that room shows the text whole, a twip less cuts it.
TEST_F(grid_fixture, columns_sized_for_their_texts_keep_one_width_on_every_sheet)
{
    const std::string long_text = "(005) 1992 000008 - Maximiliana-Josephine Vanderbergh-Oostenbrugge\n          (N/A)";
    grid measure;
    measure.set_text_matrix(1, 1, long_text);
    const int need = measure.text_width(1);
    ASSERT_GT(need, 3000);
    g.resize(1600, 300);  // every column in view
    const auto shape = [](ui::sheet& s) {
        s.set_rows(3);
        s.set_cols(6);
        s.set_col_width(0, 750);
        for (int c : {1, 2}) s.set_col_width(c, 1000);
        for (int c = 3; c < 6; ++c) s.set_col_width(c, 500);
    };
    g.edit(shape);
    g.set_text_matrix(1, 1, "Short");
    g.size_columns_for({1, 2}, {"Short", long_text, "Other"}, 1000);
    EXPECT_EQ(g.col_width(1), need);
    EXPECT_EQ(g.col_width(2), need);
    const int others = 750 + 3 * 500;
    const int frame = g.full_width() - others - 2 * need;
    struct room_case {
        const char* name;
        int grid_twips;
        int width;
    };
    const std::vector<room_case> cases = {
        {"no limit", 0, need},
        {"room for more", others + frame + 2 * need + 900, need},
        {"exactly the room", others + frame + 2 * need, need},
        {"a twip less each", others + frame + 2 * need - 2, need - 1},
        {"room for the least", others + frame + 2 * 1000, 1000},
        {"less than the least", others + frame + 2 * 1000 - 600, 1000},
    };
    for (const room_case& c : cases) {
        SCOPED_TRACE(c.name);
        g.fit_sized_columns_in(c.grid_twips);
        EXPECT_EQ(g.sized_col_width(), c.width);
        EXPECT_EQ(g.col_width(1), c.width);
        EXPECT_EQ(g.col_width(2), c.width);
        // Another sheet of other widths and texts: the sized columns keep their width,
        // so the column after them stands where it stood.
        const int x = g.cell_rect(1, 3).x();
        ui::sheet next;
        shape(next);
        next.set_col_width(1, 3500);
        next.set(1, 2, "A name");
        g.set_sheet(next);
        EXPECT_EQ(g.col_width(1), c.width);
        EXPECT_EQ(g.cell_rect(1, 3).x(), x);
    }
    // A text typed or written later does not widen a sized column.
    g.fit_sized_columns_in(0);
    g.set_text_matrix(1, 2, long_text + " and more and more");
    EXPECT_EQ(g.col_width(2), need);
    // Sizing ended: the sheets' own widths hold again.
    g.size_columns_for({}, {}, 0);
    ui::sheet own;
    shape(own);
    g.set_sheet(own);
    EXPECT_EQ(g.col_width(1), 1000);
}

TEST(grid_colours, colour_numbers_are_red_green_blue_from_the_low_byte)
{
    EXPECT_EQ(ui::rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(ui::rgb(255, 128, 128), 0x8080FFu);
    EXPECT_EQ(ui::to_qcolor(0x8080FF), QColor(255, 128, 128));
    EXPECT_EQ(ui::to_qcolor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ui::to_qcolor(ui::button_face), QApplication::palette().color(QPalette::Button));
}

}  // namespace
