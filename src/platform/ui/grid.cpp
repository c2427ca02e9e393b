/*
 * Draws a sheet in a scrolling viewport with fixed heading rows and columns, and turns keys and
 * mouse into moves of the current cell and handler calls. The sheet holds texts, formats, the
 * current cell and sizes in twips; from these the grid derives pixel edges in col_x_ and row_y_,
 * which painting, hit testing and scrolling share. A change of size or shape has to reach
 * layout_changed, which drops those edges, while a change of colour needs a repaint alone. Widths
 * can also be set by the grid: fitted columns grow with their texts, and sized columns take one
 * width computed from a list of texts and the room given.
 */
#include "platform/ui/grid.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ui {

namespace {

constexpr int twips_per_pixel = 15;

// Rounds to the nearest pixel by adding 7 before dividing: 600 twips give 40 pixels, 22 give 1 and
// 23 give 2.
int twips_to_px(int twips) { return (twips + twips_per_pixel / 2) / twips_per_pixel; }

// A cell's text is drawn inside its rectangle less 2 pixels on the left and 3 on the
// right (paint_cell), the grid line on its last pixel.
constexpr int text_margin_px = 6;

// Cell texts are UTF-8. Carriage returns are taken out so that "a\r\nb" breaks at the newline
// alone, in measuring as in drawing.
QString cell_qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).remove(QLatin1Char('\r'));
}

QColor scheme_colour(unsigned index)
{
    // Read at each call, so a changed palette shows at the next repaint. An index not listed gets
    // the window colour.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1: case 16: return palette.color(QPalette::Dark);
    case 2: case 13: return palette.color(QPalette::Highlight);
    case 3: case 12: return palette.color(QPalette::Mid);
    case 4: return palette.color(QPalette::Window);
    case 5: return palette.color(QPalette::Base);
    case 6: case 21: return palette.color(QPalette::Shadow);
    case 7: return palette.color(QPalette::WindowText);
    case 8: case 19: return palette.color(QPalette::Text);
    case 9: case 14: return palette.color(QPalette::HighlightedText);
    case 0: case 10: case 11: case 15: return palette.color(QPalette::Button);
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
}

Qt::Alignment qt_alignment(cell_alignment a, const std::string& text)
{
    switch (a) {
    case cell_alignment::left_top: return Qt::AlignLeft | Qt::AlignTop;
    case cell_alignment::left_centre: return Qt::AlignLeft | Qt::AlignVCenter;
    case cell_alignment::left_bottom: return Qt::AlignLeft | Qt::AlignBottom;
    case cell_alignment::centre_top: return Qt::AlignHCenter | Qt::AlignTop;
    case cell_alignment::centre_centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case cell_alignment::centre_bottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case cell_alignment::right_top: return Qt::AlignRight | Qt::AlignTop;
    case cell_alignment::right_centre: return Qt::AlignRight | Qt::AlignVCenter;
    case cell_alignment::right_bottom: return Qt::AlignRight | Qt::AlignBottom;
    // General alignment depends on the content and is settled below the switch: what reads as a
    // number goes right, other text left.
    case cell_alignment::general: break;
    }
    return (reads_as_number(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// First and last index (inclusive) of the scrolling rows or columns that show in
// a view of `view` pixels, given their edges, the fixed count and the scroll offset.
// last < first when none shows.
std::pair<int, int> visible_range(const std::vector<int>& edge, int fixed, int count, int scroll, int view)
{
    // With edges {0, 20, 50, 80, 110}, one fixed of four, scroll 35 and view 100, the first edge
    // past 20 + 35 is 80, so index 2 comes first; index 3 starts at 80 - 35 = 45, inside the view,
    // so the result is {2, 3}.
    const int fixed_extent = edge[fixed];
    // The first scrolling index whose far edge lies past the fixed part.
    auto it = std::upper_bound(edge.begin() + fixed + 1, edge.begin() + count + 1, fixed_extent + scroll);
    // edge[i + 1] is the far edge of index i, hence the minus one. When all are fixed the search
    // range is empty, and first becomes `count` with last one below it.
    int first = static_cast<int>(it - edge.begin()) - 1;
    int last = first - 1;
    for (int i = first; i < count && edge[i] - scroll < view; ++i) last = i;
    return {first, last};
}

}  // namespace

// A set top bit marks a scheme colour with its index in the low byte. Otherwise red is the lowest
// byte: 0x0000FF is pure red, 0xFF0000 pure blue.
QColor to_qcolor(colour_number colour)
{
    if (colour & 0x80000000u) return scheme_colour(colour & 0xFFu);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

grid::grid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The screens' row heights are made for three lines of 8-point text in 600 twips.
    QFont small = font();
    small.setPointSizeF(ui::sheet::default_font_size);
    setFont(small);
    // paintEvent fills the whole viewport itself, so Qt need not erase it first.
    viewport()->setAutoFillBackground(false);
    layout_changed();
}

grid::~grid() = default;

// ---- The sheet shown -----------------------------------------------------------------

void grid::set_sheet(ui::sheet s)
{
    // Noted before the sheet is replaced, so that sheet_changed can tell whether the current cell
    // moved.
    const int row = sheet_.row(), col = sheet_.col();
    // The cell being typed into stays so when the screen shows its sheet afresh.
    if (s.row() == row && s.col() == col) s.set_selected(s.selected() && sheet_.selected());
    sheet_ = std::move(s);
    sheet_changed(row, col);
}

void grid::sheet_changed(int old_row, int old_col)
{
    // Widths are settled first, then the edges, and the handler runs last, so it finds the
    // geometry in step with the new sheet.
    apply_sized_width();
    fit_texts();
    layout_changed();
    if ((sheet_.row() != old_row || sheet_.col() != old_col) && on_current_cell_change_)
        on_current_cell_change_(sheet_.row(), sheet_.col());
}

// ---- Shape ------------------------------------------------------------------------

void grid::set_rows(int rows) { edit([&](ui::sheet& s) { s.set_rows(rows); }); }
void grid::set_cols(int cols) { edit([&](ui::sheet& s) { s.set_cols(cols); }); }
void grid::set_fixed_rows(int count) { edit([&](ui::sheet& s) { s.set_fixed_rows(count); }); }
void grid::set_fixed_cols(int count) { edit([&](ui::sheet& s) { s.set_fixed_cols(count); }); }

// ---- Sizes --------------------------------------------------------------------------

void grid::set_col_width(int col, int twips)
{
    // The automatic widths are applied again afterwards: a sized column returns to its computed
    // width, and a fitted one is widened if its text needs more than `twips`.
    sheet_.set_col_width(col, twips);
    apply_sized_width();
    fit_texts();
    layout_changed();
}

void grid::set_row_height(int row, int twips)
{
    sheet_.set_row_height(row, twips);
    layout_changed();
}

void grid::set_row_height_min(int twips)
{
    sheet_.set_row_height_min(twips);
    layout_changed();
}

void grid::set_word_wrap(bool on)
{
    // Wrapping alters how text is drawn inside a cell, not the cell's size, so the edges stay
    // valid and a repaint is enough.
    sheet_.set_word_wrap(on);
    viewport()->update();
}

// ---- Columns fitted to their texts -----------------------------------------------------

void grid::fit_columns_to_text(std::vector<int> cols, bool alike)
{
    // An empty list stands for all columns; this must be read before `cols` is moved away.
    fit_all_ = cols.empty();
    fitted_cols_ = std::move(cols);
    fit_alike_ = alike;
    fit_texts();
    layout_changed();
}

// Sizing wins over fitting: a column named in sized_cols_ does not count as fitted, even when all
// columns are.
bool grid::is_fitted(int col) const
{
    if (std::find(sized_cols_.begin(), sized_cols_.end(), col) != sized_cols_.end()) return false;
    return fit_all_ || std::find(fitted_cols_.begin(), fitted_cols_.end(), col) != fitted_cols_.end();
}

// The pixels the widest line of a cell's text takes, in the cell's font size, with the
// margins paint_cell keeps; 0 for an empty cell.
int grid::cell_text_px(int row, int col) const { return text_lines_px(sheet_.cell(row, col), sheet_.font_size(row, col)); }

// Lines are measured unwrapped, whatever the sheet's word wrap says. A widest line of 40.2 pixels
// is rounded up to 41 and, with the margin of 6, gives 47 pixels, or 705 twips.
int grid::text_lines_px(const std::string& text, double points) const
{
    if (text.empty()) return 0;
    QFont f = font();
    f.setPointSizeF(points);
    const QFontMetricsF metrics(f);
    qreal widest = 0;
    for (const QString& line : cell_qtext(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<int>(std::ceil(widest)) + text_margin_px;
}

// ---- Columns sized for every text they may show -------------------------------------------

void grid::size_columns_for(std::vector<int> cols, const std::vector<std::string>& texts, int least)
{
    // Replaces the earlier set of sized columns. The need is kept in twips and covers the texts
    // handed in, not those now in the cells, so the width does not jump as cells are filled.
    sized_cols_ = std::move(cols);
    sized_least_ = least;
    sized_need_ = 0;
    // A place's text is drawn in the sheet's font size unless a cell sets its own.
    for (const std::string& t : texts)
        sized_need_ = std::max(sized_need_, text_lines_px(t, ui::sheet::default_font_size) * twips_per_pixel);
    if (apply_sized_width()) layout_changed();
}

// Shares what the other columns, the frame and a scroll bar leave over. In a grid of 9000 twips
// with 3000 for the others and 300 for frame and bar, two sized columns get 2850 each. A
// `grid_twips` of 0 or less lifts the limit.
bool grid::fit_sized_columns_in(int grid_twips)
{
    sized_room_ = 0;
    if (grid_twips > 0 && !sized_cols_.empty()) {
        int others = 0;
        for (int c = 0; c < cols(); ++c)
            if (std::find(sized_cols_.begin(), sized_cols_.end(), c) == sized_cols_.end()) others += sheet_.col_width(c);
        const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int frame = (2 * frameWidth() + scroll_bar + 1) * twips_per_pixel;
        // Held at 1 or more, because sized_room_ of 0 means no limit. Without this, a grid too
        // narrow for its other columns would let the sized ones grow to their full need.
        sized_room_ = std::max(1, (grid_twips - others - frame) / static_cast<int>(sized_cols_.size()));
    }
    const bool changed = apply_sized_width();
    if (changed) layout_changed();
    return changed;
}

// The least width wins over the room: with least 600 and need 2000, a room of 1500 gives 1500 and
// a room of 400 gives 600.
int grid::sized_col_width() const
{
    if (sized_cols_.empty()) return 0;
    int w = std::max(sized_least_, sized_need_);
    if (sized_room_ > 0) w = std::max(sized_least_, std::min(w, sized_room_));
    return w;
}

// Column numbers the sheet does not have are passed over. The result tells the caller whether the
// edges must be worked out again.
bool grid::apply_sized_width()
{
    const int w = sized_col_width();
    bool changed = false;
    for (int c : sized_cols_)
        if (c >= 0 && c < cols() && sheet_.col_width(c) != w) {
            sheet_.set_col_width(c, w);
            changed = true;
        }
    return changed;
}

// Measures the column's cells in each row, headings included, and returns twips; 0 for a column
// outside the sheet.
int grid::text_width(int col) const
{
    if (col < 0 || col >= cols()) return 0;
    int widest = 0;
    for (int r = 0; r < rows(); ++r) widest = std::max(widest, cell_text_px(r, col));
    return widest * twips_per_pixel;
}

// Widens fitted columns to their texts and does not narrow them. Given a cell, it measures that
// cell alone and counts the other columns as needing 0, which saves measuring the whole sheet at
// each text set; with a negative column it measures all fitted columns.
void grid::fit_texts(int only_row, int only_col)
{
    if (!fit_all_ && fitted_cols_.empty()) return;
    std::vector<int> cols;
    for (int c = 0; c < this->cols(); ++c)
        if (is_fitted(c)) cols.push_back(c);
    if (cols.empty()) return;
    // A text set in a column that is not fitted changes no width.
    if (only_col >= 0 && !is_fitted(only_col)) return;
    std::vector<int> needed;
    for (int c : cols)
        needed.push_back(only_col >= 0 ? (c == only_col ? cell_text_px(only_row, c) * twips_per_pixel : 0)
                                       : text_width(c));
    // Columns kept alike take the widest of all needs and present widths: widths of 900 and 1200
    // with a new need of 1500 in the first make both 1500.
    if (fit_alike_) {
        int widest = 0;
        for (std::size_t i = 0; i < cols.size(); ++i) widest = std::max({widest, needed[i], sheet_.col_width(cols[i])});
        std::fill(needed.begin(), needed.end(), widest);
    }
    bool changed = false;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (needed[i] > sheet_.col_width(cols[i])) {
            sheet_.set_col_width(cols[i], needed[i]);
            changed = true;
        }
    if (!changed) return;
    // The edges are renewed before the handler is told, and without a widened column neither
    // happens.
    layout_changed();
    if (on_columns_fitted_) on_columns_fitted_();
}

// The width that shows all columns without sideways scrolling, with room for the frame, a vertical
// scroll bar and one spare pixel.
int grid::full_width() const
{
    int twips = 0;
    for (int c = 0; c < cols(); ++c) twips += sheet_.col_width(c);
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return twips + (2 * frameWidth() + scroll_bar + 1) * twips_per_pixel;
}

int grid::full_height() const
{
    // The rows as drawn: each takes whole pixels.
    int px = 0;
    // Summing rounded pixels matters: three rows of 250 twips take 17 pixels each, so 51 pixels or
    // 765 twips, not 750.
    for (int r = 0; r < rows(); ++r) px += row_px(r);
    const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return (px + 2 * frameWidth() + scroll_bar + 1) * twips_per_pixel;
}

int grid::col_px(int col) const { return twips_to_px(sheet_.col_width(col)); }
int grid::row_px(int row) const { return twips_to_px(sheet_.row_height(row)); }

// ---- Texts and formats ----------------------------------------------------------------

// The sheet's own check, with the grid's name in the message.
void grid::check_cell(int row, int col) const
{
    if (!sheet_.contains(row, col))
        throw std::out_of_range("grid" + (objectName().isEmpty() ? std::string() : " " + objectName().toStdString()) +
                                ": no cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " in " + std::to_string(rows()) + " rows and " + std::to_string(cols()) + " columns");
}

const std::string& grid::text_matrix(int row, int col) const
{
    check_cell(row, col);
    return sheet_.cell(row, col);
}

void grid::set_text_matrix(int row, int col, std::string_view text)
{
    check_cell(row, col);
    sheet_.set(row, col, text);
    // Limited to the cell just set. A shorter text leaves a fitted column at the width it has.
    fit_texts(row, col);
    viewport()->update();
}

void grid::set_text(std::string_view text) { set_text_matrix(row(), col(), text); }

colour_number grid::cell_back_color(int row, int col) const
{
    check_cell(row, col);
    return sheet_.back_colour(row, col);
}

void grid::set_cell_back_color(int row, int col, colour_number colour)
{
    check_cell(row, col);
    sheet_.set_back_colour(row, col, colour);
    viewport()->update();
}

colour_number grid::cell_fore_color(int row, int col) const
{
    check_cell(row, col);
    return sheet_.fore_colour(row, col);
}

void grid::set_cell_fore_color(int row, int col, colour_number colour)
{
    check_cell(row, col);
    sheet_.set_fore_colour(row, col, colour);
    viewport()->update();
}

cell_alignment grid::cell_align(int row, int col) const
{
    check_cell(row, col);
    return sheet_.alignment(row, col);
}

void grid::set_cell_alignment(int row, int col, cell_alignment alignment)
{
    check_cell(row, col);
    sheet_.set_alignment(row, col, alignment);
    viewport()->update();
}

double grid::cell_font_size(int row, int col) const
{
    check_cell(row, col);
    return sheet_.font_size(row, col);
}

void grid::set_cell_font_size(int row, int col, double points)
{
    check_cell(row, col);
    sheet_.set_font_size(row, col, points);
    // A larger font can need a wider column even though the text is the same.
    fit_texts(row, col);
    viewport()->update();
}

void grid::clear()
{
    sheet_.clear();
    viewport()->update();
}

// Empty texts need no width and fitted columns do not shrink, so no fitting follows.
void grid::clear_texts()
{
    sheet_.clear_texts();
    viewport()->update();
}

// ---- The current cell -----------------------------------------------------------------

void grid::set_row(int row) { set_current_cell(row, this->col()); }
void grid::set_col(int col) { set_current_cell(this->row(), col); }

void grid::set_current_cell(int row, int col)
{
    // Throws for a cell outside the sheet. The move that follows does not scroll to the cell,
    // unlike one made by the user.
    check_cell(row, col);
    move_current(row, col, false);
}

grid::standing grid::standing_now() const
{
    return {row(), col(), horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// Goes back to a noted position in a sheet that may have shrunk: row 9 in a sheet of 6 rows, one
// of them fixed, becomes row 5.
void grid::stand_at(const standing& at)
{
    // std::clamp needs its lower bound no higher than its upper, hence the min: with one row that
    // is also fixed, both bounds are 0. An empty sheet gives -1, and no move is made.
    const int row = std::clamp(at.row, std::min(fixed_rows(), rows() - 1), rows() - 1);
    const int col = std::clamp(at.col, std::min(fixed_cols(), cols() - 1), cols() - 1);
    if (row >= 0 && col >= 0) move_current(row, col, false);
    // A QScrollBar cuts a value to its range, so the range must be up to date before the offsets
    // are set.
    update_scroll_bars();
    horizontalScrollBar()->setValue(at.scroll_x);
    verticalScrollBar()->setValue(at.scroll_y);
}

void grid::select_current()
{
    if (sheet_.selected()) return;
    sheet_.set_selected(true);
    viewport()->update();
}

void grid::move_current(int row, int col, bool by_user)
{
    // Done even when the cell is already current, so that a key or click brings a half-hidden cell
    // into view.
    if (by_user) show_cell(row, col);
    // Staying on the same cell runs no handler.
    if (row == this->row() && col == this->col()) return;
    sheet_.set_current(row, col);
    viewport()->update();
    const handler_scope scope(this);
    if (on_current_cell_change_) on_current_cell_change_(row, col);
}

void grid::show_cell(int row, int col)
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return;
    ensure_offsets();
    const QSize view = viewport()->size();
    // Scrolls just as far as needed; fixed rows need none. With 100 pixels below the headings and
    // the bar at 0, a row from 130 to 160 sets the bar to 60. For a row taller than the view, min
    // picks its top, so its beginning shows.
    if (row >= fixed_rows()) {
        const int fixed_h = row_y_[fixed_rows()];
        const int avail = std::max(view.height() - fixed_h, 0);
        const int top = row_y_[row] - fixed_h, bottom = row_y_[row + 1] - fixed_h;
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value()) bar->setValue(top);
        else if (bottom > bar->value() + avail) bar->setValue(std::min(top, bottom - avail));
    }
    // The same for columns, sideways.
    if (col >= fixed_cols()) {
        const int fixed_w = col_x_[fixed_cols()];
        const int avail = std::max(view.width() - fixed_w, 0);
        const int left = col_x_[col] - fixed_w, right = col_x_[col + 1] - fixed_w;
        QScrollBar* bar = horizontalScrollBar();
        if (left < bar->value()) bar->setValue(left);
        else if (right > bar->value() + avail) bar->setValue(std::min(left, right - avail));
    }
}

// ---- Geometry ----------------------------------------------------------------------

void grid::layout_changed()
{
    // Must be cleared first: update_scroll_bars asks for the edges at once and would otherwise
    // keep the old ones.
    offsets_valid_ = false;
    update_scroll_bars();
    viewport()->update();
}

// Each array has one entry more than there are columns or rows: widths of 40 and 60 pixels give
// {0, 40, 100}, so index i spans edges i to i + 1 and the last entry is the full extent.
void grid::ensure_offsets() const
{
    if (offsets_valid_) return;
    col_x_.assign(cols() + 1, 0);
    for (int c = 0; c < cols(); ++c) col_x_[c + 1] = col_x_[c] + col_px(c);
    row_y_.assign(rows() + 1, 0);
    for (int r = 0; r < rows(); ++r) row_y_[r + 1] = row_y_[r] + row_px(r);
    offsets_valid_ = true;
}

void grid::update_scroll_bars()
{
    ensure_offsets();
    const QSize view = viewport()->size();
    const int fixed_w = col_x_[fixed_cols()], fixed_h = row_y_[fixed_rows()];
    // The bar's value is the number of pixels scrolled off: 500 pixels of columns in a view of 300
    // give a range of 0 to 200.
    horizontalScrollBar()->setRange(0, std::max(0, col_x_[cols()] - view.width()));
    // A page is the view less the headings, since these do not scroll.
    horizontalScrollBar()->setPageStep(std::max(1, view.width() - fixed_w));
    horizontalScrollBar()->setSingleStep(std::max(1, twips_to_px(default_col_width) / 2));
    verticalScrollBar()->setRange(0, std::max(0, row_y_[rows()] - view.height()));
    verticalScrollBar()->setPageStep(std::max(1, view.height() - fixed_h));
    verticalScrollBar()->setSingleStep(std::max(1, twips_to_px(default_row_height)));
}

// Gives the part of a cell that shows, and an empty rectangle for one that does not exist or is
// scrolled away. A row at 30, 20 pixels high and scrolled by 15, starts at 15; under headings 20
// pixels high its top 5 pixels are cut off.
QRect grid::cell_rect(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols()) return {};
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols()], fixed_h = row_y_[fixed_rows()];
    int x = col_x_[col], y = row_y_[row];
    const int w = col_x_[col + 1] - x, h = row_y_[row + 1] - y;
    if (col >= fixed_cols()) x -= hs;
    if (row >= fixed_rows()) y -= vs;
    QRect rect(x, y, w, h);
    // A scrolling cell is hidden where it passes under the headings.
    QRect area = viewport()->rect();
    if (col >= fixed_cols()) area.setLeft(std::max(area.left(), fixed_w));
    if (row >= fixed_rows()) area.setTop(std::max(area.top(), fixed_h));
    return rect.intersected(area);
}

// The reverse of cell_rect: a point past the headings has the scroll offset added before the edges
// are searched. Returns false, with `row` and `col` left alone, outside the viewport or beyond the
// last cell.
bool grid::cell_at(QPoint point, int& row, int& col) const
{
    if (!viewport()->rect().contains(point)) return false;
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols()], fixed_h = row_y_[fixed_rows()];
    const int cx = point.x() < fixed_w ? point.x() : point.x() + hs;
    const int cy = point.y() < fixed_h ? point.y() : point.y() + vs;
    if (cx >= col_x_[cols()] || cy >= row_y_[rows()]) return false;
    // The last edge not beyond the point wins: with {0, 40, 100}, 39 falls in column 0 and 40 in
    // column 1. With {0, 40, 40, 100}, 40 falls in column 2, so a column of no width is passed
    // over.
    col = static_cast<int>(std::upper_bound(col_x_.begin(), col_x_.end(), cx) - col_x_.begin()) - 1;
    row = static_cast<int>(std::upper_bound(row_y_.begin(), row_y_.end(), cy) - row_y_.begin()) - 1;
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

void grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The cells keep their sizes; what changes is how much of them the view holds.
    update_scroll_bars();
}

// The view is repainted whole and not shifted, because the headings stay in place while the other
// cells move.
void grid::scrollContentsBy(int, int) { viewport()->update(); }

// A selected text shows as selected only while the grid has the keys.
void grid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void grid::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// ---- Painting ----------------------------------------------------------------------

void grid::paint_cell(QPainter& painter, const QRect& rect, int row, int col) const
{
    const ui::sheet& s = sheet_;
    const bool fixed = is_fixed(row, col);
    const bool closed = s.closed(row, col);
    painter.fillRect(rect, to_qcolor(s.back_colour(row, col)));
    // A closed cell is hatched as well as greyed, so that it never reads as a heading or
    // as a cell merely coloured grey.
    if (closed) painter.fillRect(rect, QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
    const std::string& cell_text = s.cell(row, col);
    if (!cell_text.empty()) {
        QFont f = font();
        f.setPointSizeF(s.font_size(row, col));
        painter.setFont(f);
        painter.setPen(to_qcolor(s.fore_colour(row, col)));
        int flags = static_cast<int>(qt_alignment(s.alignment(row, col), cell_text));
        if (s.word_wrap()) flags |= Qt::TextWordWrap;
        const QString text = cell_qtext(cell_text);
        const QRect inner = rect.adjusted(2, 1, -3, -2);
        // The highlight needs the keyboard focus as well as the sheet's selected flag, and is not
        // drawn in headings or closed cells.
        if (row == this->row() && col == this->col() && s.selected() && hasFocus() && !fixed && !closed) {
            // A selected text is drawn as selected: the next key typed replaces it.
            const QRect used = painter.boundingRect(inner, flags, text).intersected(inner);
            painter.fillRect(used, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::HighlightedText));
        }
        painter.drawText(inner, flags, text);
    }
    painter.setPen(fixed ? palette().color(QPalette::Dark) : palette().color(QPalette::Midlight).darker(115));
    // Drawn last, over background and text. Each cell draws its right and bottom line alone, on
    // its own last pixels; the left and top lines are those of its neighbours.
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

// Where the director points at a cell whose text does not show whole (a column no screen
// fitted, a grid too small for it), the whole text shows beside the pointer.
bool grid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int r = 0, c = 0;
    if (cell_at(help->pos(), r, c) && !sheet_.cell(r, c).empty()) {
        const QRect inner = cell_rect(r, c).adjusted(2, 1, -3, -2);
        QFont f = font();
        f.setPointSizeF(sheet_.font_size(r, c));
        const QString text = cell_qtext(sheet_.cell(r, c));
        // Measured at the cell's inner width, so wrapping falls as it does in the cell, with a
        // height large enough not to limit the result.
        const QRect needed = QFontMetrics(f).boundingRect(QRect(inner.topLeft(), QSize(inner.width(), 100000)),
                                                          Qt::AlignLeft | Qt::AlignTop |
                                                              (sheet_.word_wrap() ? Qt::TextWordWrap : 0),
                                                          text);
        if (needed.width() > inner.width() || needed.height() > inner.height()) {
            // The cell's rectangle is handed over so that Qt hides the tip once the pointer leaves
            // the cell.
            QToolTip::showText(help->globalPos(), text, viewport(), cell_rect(r, c));
            return true;
        }
    }
    // Heading here for an empty cell, a place without a cell or a text that shows whole: a tip
    // still open from another cell is taken down.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void grid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect view = viewport()->rect();
    painter.fillRect(view, palette().color(QPalette::Mid));
    // The background is filled by now, so an empty sheet shows as a plain area.
    if (rows() == 0 || cols() == 0) return;
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols()], fixed_h = row_y_[fixed_rows()];

    const auto [first_col, last_col] = visible_range(col_x_, fixed_cols(), cols(), hs, view.width());
    const auto [first_row, last_row] = visible_range(row_y_, fixed_rows(), rows(), vs, view.height());

    // Paints a range of cells inside a clip, which keeps a partly scrolled cell from covering the
    // headings. An empty clip, as with no fixed rows or columns, paints nothing.
    auto paint_block = [&](int r0, int r1, int c0, int c1, const QRect& clip) {
        if (clip.isEmpty()) return;
        painter.setClipRect(clip);
        for (int r = r0; r <= r1; ++r) {
            const int y = r < fixed_rows() ? row_y_[r] : row_y_[r] - vs;
            const int h = row_y_[r + 1] - row_y_[r];
            // Rows of no height are skipped, as are columns of no width below.
            if (h <= 0) continue;
            for (int c = c0; c <= c1; ++c) {
                const int x = c < fixed_cols() ? col_x_[c] : col_x_[c] - hs;
                const int w = col_x_[c + 1] - col_x_[c];
                if (w > 0) paint_cell(painter, QRect(x, y, w, h), r, c);
            }
        }
    };
    const QRect scrolling(QPoint(fixed_w, fixed_h), view.bottomRight());
    paint_block(first_row, last_row, first_col, last_col, scrolling);
    // A QRect made from two points includes both, hence the minus one: headings 40 pixels wide
    // cover pixels 0 to 39. With no fixed columns the right end is -1 and the rectangle is empty.
    paint_block(first_row, last_row, 0, fixed_cols() - 1, QRect(QPoint(0, fixed_h), QPoint(fixed_w - 1, view.bottom())));
    paint_block(0, fixed_rows() - 1, first_col, last_col, QRect(QPoint(fixed_w, 0), QPoint(view.right(), fixed_h - 1)));
    paint_block(0, fixed_rows() - 1, 0, fixed_cols() - 1, QRect(0, 0, fixed_w, fixed_h));

    // The current cell is outlined; its colours stay visible.
    if (!is_fixed(row(), col()) && row() < rows() && col() < cols()) {
        const QRect current = cell_rect(row(), col());
        if (!current.isEmpty()) {
            // The outline uses the cell's full rectangle and is clipped, so a cell half under the
            // headings shows an open side there and not a line along their border.
            painter.setClipRect(scrolling);
            QPen pen(palette().color(QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const int x = col_x_[col()] - hs, y = row_y_[row()] - vs;
            // drawRect reaches one pixel beyond the rectangle's size. A cell 40 pixels wide at 0
            // is outlined from pixel 1 to 37, clear of the grid line on 39.
            painter.drawRect(QRect(x, y, col_x_[col() + 1] - col_x_[col()], row_y_[row() + 1] - row_y_[row()]).adjusted(1, 1, -3, -3));
        }
    }
}

// ---- Keys and the mouse ----------------------------------------------------------------

void grid::keyPressEvent(QKeyEvent* event)
{
    // Needs at least one scrolling row and column, which is also what makes the bounds of the
    // clamps below valid.
    const bool movable = rows() > fixed_rows() && cols() > fixed_cols();
    int r = row(), c = col();
    bool navigation = true;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // The cases set the wished-for cell without checking it; the clamp below holds it among the
    // scrolling cells, so Up in the first of them stays there.
    switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Home:
        c = fixed_cols();
        if (ctrl) r = fixed_rows();
        break;
    case Qt::Key_End:
        c = cols() - 1;
        if (ctrl) r = rows() - 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!movable) break;  // no rows to measure a page by
        ensure_offsets();
        const int avail = std::max(viewport()->height() - row_y_[fixed_rows()], 1);
        // A page is counted in rows as high as the current one: 200 pixels with rows of 40 give 5.
        // The inner max guards against dividing by a row of no height, the outer one makes each
        // press move.
        const int step = std::max(1, avail / std::max(1, row_px(row())));
        r += event->key() == Qt::Key_PageUp ? -step : step;
        break;
    }
    case Qt::Key_A:
        // A plain "a" is typing and must go on to the key handler; with Ctrl it selects the
        // current cell's text.
        if (!ctrl) {
            navigation = false;
            break;
        }
        select_current();
        event->accept();
        return;
    default: navigation = false;
    }
    if (navigation) {
        if (movable && rows() > 0 && cols() > 0)
            move_current(std::clamp(r, fixed_rows(), rows() - 1), std::clamp(c, fixed_cols(), cols() - 1), true);
        // Taken even when there is no cell to move to, so the key does not pass on to the parent
        // widget.
        event->accept();
        return;
    }

    // A closed cell takes no typing and no paste; the key gives a sign instead, so that
    // keys typed a column too far are not lost unseen.
    const bool closed = sheet_.contains(row(), col()) && sheet_.closed(row(), col());
    if (closed && event->matches(QKeySequence::Paste)) {
        event->accept();
        ui::beep();
        return;
    }
    int key = 0;
    // Split into whole code points, so a character that takes two UTF-16 units still arrives as
    // one key number. The first one alone is passed on.
    const QList<uint> typed = event->text().toUcs4();
    if (!typed.isEmpty()) {
        key = static_cast<int>(typed.front());
    } else {
        // Keys that come without text get their numbers here; the rest stay 0 and are left to the
        // parent.
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key = 13; break;
        case Qt::Key_Escape: key = 27; break;
        case Qt::Key_Backspace: key = key_backspace; break;
        case Qt::Key_Delete: key = key_delete; break;
        default: break;
        }
    }
    if (event->key() == Qt::Key_Delete) key = key_delete;  // whatever text the platform gives it
    if (key > 0) {
        event->accept();
        // Other keys still reach the handler from a closed cell.
        if (closed && typing_key(key)) {
            ui::beep();
            return;
        }
        // Selected before the handler runs, so the handler finds the cell in that state.
        if (key == key_enter && !closed) select_current();
        const handler_scope scope(this);
        if (on_key_typed_) on_key_typed_(key);
        return;
    }
    event->ignore();
}

void grid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Forgets an earlier press, so that a press on a heading or outside the cells leads to no
    // click on release.
    pressed_row_ = pressed_col_ = -1;
    int r = 0, c = 0;
    if (cell_at(event->position().toPoint(), r, c) && !is_fixed(r, c)) {
        move_current(r, c, true);
        select_current();
        // Remembered for mouseReleaseEvent, which reports the click for the cell pressed, wherever
        // the button comes up.
        pressed_row_ = r;
        pressed_col_ = c;
    }
    event->accept();
}

void grid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (pressed_row_ < 0) return;
    const int r = pressed_row_, c = pressed_col_;
    // Cleared before the handler runs, so that a release arriving while it is at work does not
    // report the same click again.
    pressed_row_ = pressed_col_ = -1;
    const handler_scope scope(this);
    if (on_cell_click_) on_cell_click_(r, c);
}

// Qt sends press, release, double click, release, so the first click has been reported by the time
// this runs.
void grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_row_ = pressed_col_ = -1;  // the release that follows is no click
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    int r = 0, c = 0;
    if (cell_at(event->position().toPoint(), r, c) && !is_fixed(r, c)) {
        move_current(r, c, true);
        event->accept();
        // The current cell has moved here all the same; just the selection and the handler are
        // left out.
        if (sheet_.closed(r, c)) return;  // nothing to edit there
        select_current();
        const handler_scope scope(this);
        if (on_cell_double_click_) on_cell_double_click_(r, c);
    }
}

}  // namespace ui
