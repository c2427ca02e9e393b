#pragma once
// The grid of text cells that the draw, scoring, schedule and calendar screens
// work on.
//
// A grid shows and edits a ui::sheet (platform/sheet/sheet.h), which it owns:
// its shape, texts, formats, sizes and current cell are the sheet's. The first
// fixed_rows rows and the first fixed_cols columns are headings: they are painted
// grey, they stay in place while the rest scrolls, and the user can neither click
// nor arrow into them (code may still make one of them the current cell).
//
// The cell texts are the truth: printouts, saves and handlers read them from
// sheet() (or text_matrix); rules that fill a whole grid build a sheet and the
// screen shows it with set_sheet. The grid never edits a cell by itself. A character typed on the grid
// is handed to the screen through on_key_typed, with the code of the character as
// typed (either case; Enter 13, Backspace 8, Escape 27, Delete 127: ui::key_enter ...);
// arrows, Home, End and the page keys move the current cell, a click makes the
// clicked cell current.
//
// A cell entered (made current, clicked, double-clicked, or chosen by Enter or
// Ctrl+A) has its text selected and drawn so (sheet::selected): the screen's key rule
// asks ui::typed_text what the text becomes, so that typing replaces a selected text,
// and writes it with ui::set_typed.
//
// A closed cell (sheet::closed) takes no typing: it is drawn greyed and hatched in the
// scheme's colours of a closed box, a key that would type into it (ui::typing_key) or a
// paste is answered with a beep and never reaches the screen, and a double click there
// makes it current and nothing more. Arrows, clicks and Enter move and act as elsewhere.
//
// Sizes are in twips, 15 twips to a pixel. A row is as high as its own height or
// the grid's least row height, whichever is more.
//
// A column that shows names is fitted to its texts (fit_columns_to_text): whatever the
// screen writes, it stays at least as wide as the widest line of its cells, so a long
// name shows whole; the screen learns of the new width (on_columns_fitted) and grows the
// grid to full_width() as far as its layout allows, the grid scrolling sideways beyond.
//
// A new grid has 2 rows and 2 columns, one of each fixed, and cell (1, 1) current;
// screens set the shape they need before filling it.
#include "platform/sheet/sheet.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The colour a number stands for; scheme colours come from the application palette.
QColor to_qcolor(colour_number colour);

class grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit grid(QWidget* parent = nullptr);
    ~grid() override;

    // ---- The sheet shown ---------------------------------------------------------
    const ui::sheet& sheet() const { return sheet_; }
    // Shows `s` in place of the sheet shown; runs the current-cell handler when its
    // current cell is another.
    void set_sheet(ui::sheet s);
    // Runs `change` on the sheet shown, then redraws; for filling many cells at once.
    template <class F>
    void edit(F&& change)
    {
        const int row = sheet_.row(), col = sheet_.col();
        change(sheet_);
        sheet_changed(row, col);
    }

    // ---- Shape ---------------------------------------------------------------
    // Growing keeps every text and format; shrinking drops the cells cut off.
    // The fixed counts are cut to the shape; the current cell stays inside it.
    // A negative count throws std::invalid_argument.
    int rows() const { return sheet_.rows(); }
    int cols() const { return sheet_.cols(); }
    void set_rows(int rows);
    void set_cols(int cols);
    int fixed_rows() const { return sheet_.fixed_rows(); }
    int fixed_cols() const { return sheet_.fixed_cols(); }
    void set_fixed_rows(int count);  // a current cell now inside the headings moves below them
    void set_fixed_cols(int count);  // ... or to their right

    // ---- Sizes, in twips -----------------------------------------------------
    // A width or height below 0 returns the column or row to the default size.
    int col_width(int col) const { return sheet_.col_width(col); }
    void set_col_width(int col, int twips);
    int row_height(int row) const { return sheet_.row_height(row); }  // at least row_height_min()
    void set_row_height(int row, int twips);
    int row_height_min() const { return sheet_.row_height_min(); }
    void set_row_height_min(int twips);
    // With word wrap a line too long for its cell continues on the next line;
    // without it the line is cut at the cell's edge. Line feeds always break lines.
    bool word_wrap() const { return sheet_.word_wrap(); }
    void set_word_wrap(bool on);

    // ---- Columns fitted to their texts ------------------------------------------------
    // From now on the columns `cols` (every column for all_columns) are kept at least as
    // wide as the widest line of their cells, with the room the grid keeps around a text,
    // whatever sheet or text is shown after; the width the screen gives a column is the
    // least it takes. alike: each of them as wide as the widest of them.
    static inline const std::vector<int> all_columns{};
    void fit_columns_to_text(std::vector<int> cols, bool alike = false);
    // The width in twips that shows every line of column `col` whole (0 without a text).
    int text_width(int col) const;
    // The width in twips that shows every column without scrolling sideways: the
    // columns, the frame and the room of a vertical scroll bar.
    int full_width() const;
    // The height in twips that shows every row without scrolling: the rows, the frame and
    // the room of a horizontal scroll bar.
    int full_height() const;

    // ---- Columns sized for every text they may show ------------------------------------
    // The columns `cols` (name columns) take one width, alike, whatever sheet or text is
    // shown after: as wide as the widest line of `texts` needs (every name the screen can
    // show there, on any round or group of the event shown), at least `least` twips, and
    // no wider than fit_sized_columns_in allows. So the columns after them stand at the
    // same place on every round and group. A text cut for room shows whole under the
    // pointer. An empty `cols` ends the sizing (the sheets' own widths hold again).
    void size_columns_for(std::vector<int> cols, const std::vector<std::string>& texts, int least);
    // The sized columns share what a grid `grid_twips` wide leaves beside the other
    // columns, the frame and the room of a vertical scroll bar (never less than `least`);
    // 0: no limit. True when their width changed.
    bool fit_sized_columns_in(int grid_twips);
    // The width the sized columns have now (0 when none are sized).
    int sized_col_width() const;

    static constexpr int default_col_width = ui::sheet::default_col_width;
    static constexpr int default_row_height = ui::sheet::default_row_height;

    // ---- Texts -----------------------------------------------------------------
    // A row or column outside the grid throws std::out_of_range.
    const std::string& text_matrix(int row, int col) const;
    void set_text_matrix(int row, int col, std::string_view text);
    const std::string& text() const { return sheet_.current_text(); }
    void set_text(std::string_view text);

    // ---- Formats of one cell ---------------------------------------------------
    // A cell not given a colour has the grid's: button_face / button_text on
    // headings, window_background / window_text elsewhere.
    colour_number cell_back_color(int row, int col) const;
    void set_cell_back_color(int row, int col, colour_number colour);
    colour_number cell_fore_color(int row, int col) const;
    void set_cell_fore_color(int row, int col, colour_number colour);
    cell_alignment cell_align(int row, int col) const;
    void set_cell_alignment(int row, int col, cell_alignment alignment);
    double cell_font_size(int row, int col) const;  // points; the grid's font when not set
    void set_cell_font_size(int row, int col, double points);

    // ---- Clearing --------------------------------------------------------------
    // clear: every text and every cell format; shape, sizes and the current cell stay.
    void clear();
    void clear_texts();

    // ---- The current cell ------------------------------------------------------
    int row() const { return sheet_.row(); }
    int col() const { return sheet_.col(); }
    void set_row(int row);  // std::out_of_range outside the grid
    void set_col(int col);
    void set_current_cell(int row, int col);
    // Scrolls so that the cell is in view (headings never scroll).
    void show_cell(int row, int col);
    // Where the user stands on the grid: the current cell and the scroll (pixels). A
    // screen that shows its sheet afresh puts it back with stand_at, the cell kept inside
    // the new shape and out of the headings, the scroll inside its new range.
    struct standing {
        int row = 1, col = 1;
        int scroll_x = 0, scroll_y = 0;
        bool operator==(const standing&) const = default;
    };
    standing standing_now() const;
    void stand_at(const standing& at);

    // Where a cell is drawn, in the coordinates of viewport() (where the mouse
    // events of the cells arrive). Empty when the cell is out of view or has no size.
    QRect cell_rect(int row, int col) const;
    // The cell under a point of viewport(), or false when there is none.
    bool cell_at(QPoint point, int& row, int& col) const;

    // ---- Handlers -----------------------------------------------------------------
    // A character typed while the grid has the focus (none typed into a closed cell); the
    // screen reads row() and col().
    void on_key_typed(std::function<void(int key)> h) { on_key_typed_ = std::move(h); }
    // A click on a cell that is not a heading, after the cell became current.
    void on_cell_click(std::function<void(int row, int col)> h) { on_cell_click_ = std::move(h); }
    // A double click on a cell that is neither a heading nor closed.
    void on_cell_double_click(std::function<void(int row, int col)> h) { on_cell_double_click_ = std::move(h); }
    // The current cell moved, by the user or by code.
    void on_current_cell_change(std::function<void(int row, int col)> h) { on_current_cell_change_ = std::move(h); }
    // A column fitted to its texts changed its width (full_width() is the new need).
    void on_columns_fitted(std::function<void()> h) { on_columns_fitted_ = std::move(h); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void check_cell(int row, int col) const;
    bool is_fixed(int row, int col) const { return sheet_.is_fixed(row, col); }
    void sheet_changed(int old_row, int old_col);
    void move_current(int row, int col, bool by_user);
    void select_current();
    void layout_changed();
    void ensure_offsets() const;
    void update_scroll_bars();
    int col_px(int col) const;
    int row_px(int row) const;
    void paint_cell(QPainter& painter, const QRect& rect, int row, int col) const;
    bool is_fitted(int col) const;
    int cell_text_px(int row, int col) const;
    // Widens the fitted columns to their texts (only_col: just that column's one cell
    // at only_row changed); runs on_columns_fitted when a width changed.
    void fit_texts(int only_row = -1, int only_col = -1);
    // Gives the sized columns their width; true when a width changed.
    bool apply_sized_width();
    int text_lines_px(const std::string& text, double points) const;

    ui::sheet sheet_;
    std::function<void(int)> on_key_typed_;
    std::function<void(int, int)> on_cell_click_, on_cell_double_click_, on_current_cell_change_;
    std::function<void()> on_columns_fitted_;
    bool fit_all_ = false;
    bool fit_alike_ = false;
    std::vector<int> fitted_cols_;
    std::vector<int> sized_cols_;
    int sized_need_ = 0, sized_least_ = 0, sized_room_ = 0;  // twips; room 0: no limit

    // Pixel offsets of each column's left and each row's top edge (one more entry
    // than columns / rows), rebuilt when a size changes.
    mutable std::vector<int> col_x_;
    mutable std::vector<int> row_y_;
    mutable bool offsets_valid_ = false;

    int pressed_row_ = -1;
    int pressed_col_ = -1;
};

}  // namespace ui
