#pragma once
// The grid of text cells that the draw, scoring, schedule and calendar screens
// work on.
//
// A grid has rows and columns set in code. The first fixed_rows rows and the
// first fixed_cols columns are headings: they are painted grey, they stay in place
// while the rest scrolls, and the user can neither click nor arrow into them
// (code may still make one of them the current cell). Every cell holds a text,
// which may have several lines separated by line feeds, and a format: back
// colour, text colour, alignment and font size.
//
// The cell texts are the truth: printouts and handlers read them back with
// text_matrix. The grid never edits a cell by itself. A character typed on the grid
// is handed to the screen through key_typed, with the code of the character as
// typed (either case; Enter 13, Backspace 8, Escape 27); arrows, Home, End and the
// page keys move the current cell, a click makes the clicked cell current.
//
// Sizes are in twips, 15 twips to a pixel. A row is as high as its own height or
// the grid's least row height, whichever is more.
//
// A new grid has 2 rows and 2 columns, one of each fixed, and cell (1, 1) current;
// screens set the shape they need before filling it.
#include <QAbstractScrollArea>
#include <QColor>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Colours as the screens write them: red + 256 x green + 65536 x blue
// (0x0000FF red, 0x00FF00 green, 0x8080FF light red). A number with the top bit set
// names a colour of the desktop scheme by its index instead.
using colour_number = std::uint32_t;

constexpr colour_number rgb(int red, int green, int blue)
{
    return static_cast<colour_number>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

inline constexpr colour_number button_face = 0x8000000F;        // face of buttons, headings
inline constexpr colour_number window_background = 0x80000005;  // background of a window
inline constexpr colour_number window_text = 0x80000008;        // text in a window
inline constexpr colour_number button_text = 0x80000012;        // text on buttons, headings

// The colour a number stands for; scheme colours come from the application palette.
QColor to_qcolor(colour_number colour);

// Where a cell's text stands. The numbers are those the screens use
// (4 = centred both ways). `general` puts a number on the right and any other
// text on the left, both centred vertically.
enum class cell_alignment : int {
    left_top = 0,
    left_centre = 1,
    left_bottom = 2,
    centre_top = 3,
    centre_centre = 4,
    centre_bottom = 5,
    right_top = 6,
    right_centre = 7,
    right_bottom = 8,
    general = 9,
};

class grid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit grid(QWidget* parent = nullptr);
    ~grid() override;

    // ---- Shape ---------------------------------------------------------------
    // Growing keeps every text and format; shrinking drops the cells cut off.
    // The fixed counts are cut to the shape; the current cell stays inside it.
    // A negative count throws std::invalid_argument.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void set_rows(int rows);
    void set_cols(int cols);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed_rows(int count);  // a current cell now inside the headings moves below them
    void set_fixed_cols(int count);  // ... or to their right

    // ---- Sizes, in twips -----------------------------------------------------
    // A width or height below 0 returns the column or row to the default size.
    int col_width(int col) const;
    void set_col_width(int col, int twips);
    int row_height(int row) const;  // as drawn: at least row_height_min()
    void set_row_height(int row, int twips);
    int row_height_min() const { return row_height_min_; }
    void set_row_height_min(int twips);
    // With word wrap a line too long for its cell continues on the next line;
    // without it the line is cut at the cell's edge. Line feeds always break lines.
    bool word_wrap() const { return word_wrap_; }
    void set_word_wrap(bool on);

    static constexpr int default_col_width = 960;
    static constexpr int default_row_height = 240;

    // ---- Texts -----------------------------------------------------------------
    // A row or column outside the grid throws std::out_of_range.
    const std::string& text_matrix(int row, int col) const;
    void set_text_matrix(int row, int col, std::string_view text);
    const std::string& text() const;  // of the current cell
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
    int row() const { return row_; }
    int col() const { return col_; }
    void set_row(int row);  // std::out_of_range outside the grid
    void set_col(int col);
    void set_current_cell(int row, int col);
    // Scrolls so that the cell is in view (headings never scroll).
    void show_cell(int row, int col);

    // Where a cell is drawn, in the coordinates of viewport() (where the mouse
    // events of the cells arrive). Empty when the cell is out of view or has no size.
    QRect cell_rect(int row, int col) const;
    // The cell under a point of viewport(), or false when there is none.
    bool cell_at(QPoint point, int& row, int& col) const;

signals:
    // A character typed while the grid has the focus; the screen reads row() and col().
    void key_typed(int key);
    // A click on a cell that is not a heading, after the cell became current.
    void cell_clicked(int row, int col);
    void cell_double_clicked(int row, int col);
    // The current cell moved, by the user or by code.
    void current_cell_changed(int row, int col);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct cell {
        std::string text;
        colour_number back = unset_colour;
        colour_number fore = unset_colour;
        float font_size = 0;
        std::int8_t alignment = -1;
    };
    static constexpr colour_number unset_colour = 0xFFFFFFFF;

    void check_cell(int row, int col) const;
    cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    const cell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    bool is_fixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }
    void reshape(int rows, int cols);
    void move_current(int row, int col, bool by_user);
    void layout_changed();
    void ensure_offsets() const;
    void update_scroll_bars();
    int col_px(int col) const;
    int row_px(int row) const;
    void paint_cell(QPainter& painter, const QRect& rect, int row, int col) const;

    int rows_ = 0;
    int cols_ = 0;
    int fixed_rows_ = 0;
    int fixed_cols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int row_height_min_ = 0;
    bool word_wrap_ = false;
    std::vector<cell> cells_;
    std::vector<int> col_widths_;   // twips; -1 = default
    std::vector<int> row_heights_;  // twips; -1 = default

    // Pixel offsets of each column's left and each row's top edge (one more entry
    // than columns / rows), rebuilt when a size changes.
    mutable std::vector<int> col_x_;
    mutable std::vector<int> row_y_;
    mutable bool offsets_valid_ = false;

    int pressed_row_ = -1;
    int pressed_col_ = -1;
};

}  // namespace ui
