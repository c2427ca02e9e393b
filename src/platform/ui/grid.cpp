#include "platform/ui/grid.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

constexpr int twips_per_pixel = 15;

int twips_to_px(int twips) { return (twips + twips_per_pixel / 2) / twips_per_pixel; }

QColor scheme_colour(unsigned index)
{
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

// A text that reads as a number: blanks, an optional sign, digits with at most
// one decimal point, blanks.
bool reads_as_number(const std::string& s)
{
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && s[i] == ' ') ++i;
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9') digits = true;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    while (i < n && s[i] == ' ') ++i;
    return digits && i == n;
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
    case cell_alignment::general: break;
    }
    return (reads_as_number(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// First and last index (inclusive) of the scrolling rows or columns that show in
// a view of `view` pixels, given their edges, the fixed count and the scroll offset.
// last < first when none shows.
std::pair<int, int> visible_range(const std::vector<int>& edge, int fixed, int count, int scroll, int view)
{
    const int fixed_extent = edge[fixed];
    // The first scrolling index whose far edge lies past the fixed part.
    auto it = std::upper_bound(edge.begin() + fixed + 1, edge.begin() + count + 1, fixed_extent + scroll);
    int first = static_cast<int>(it - edge.begin()) - 1;
    int last = first - 1;
    for (int i = first; i < count && edge[i] - scroll < view; ++i) last = i;
    return {first, last};
}

}  // namespace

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
    small.setPointSizeF(8.25);
    setFont(small);
    viewport()->setAutoFillBackground(false);
    reshape(2, 2);
    fixed_rows_ = 1;
    fixed_cols_ = 1;
    row_ = 1;
    col_ = 1;
    layout_changed();
}

grid::~grid() = default;

// ---- Shape ------------------------------------------------------------------------

void grid::reshape(int rows, int cols)
{
    if (rows < 0 || cols < 0) throw std::invalid_argument("grid: a negative number of rows or columns");
    if (rows == rows_ && cols == cols_) return;
    std::vector<cell> cells(static_cast<std::size_t>(rows) * cols);
    const int keep_rows = std::min(rows, rows_), keep_cols = std::min(cols, cols_);
    for (int r = 0; r < keep_rows; ++r)
        for (int c = 0; c < keep_cols; ++c)
            cells[static_cast<std::size_t>(r) * cols + c] = std::move(at(r, c));
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    col_widths_.resize(cols, -1);
    row_heights_.resize(rows, -1);
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    const int r = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    const int c = std::clamp(col_, 0, std::max(cols_ - 1, 0));
    layout_changed();
    if (r != row_ || c != col_) move_current(r, c, false);
}

void grid::set_rows(int rows) { reshape(rows, cols_); }
void grid::set_cols(int cols) { reshape(rows_, cols); }

void grid::set_fixed_rows(int count)
{
    if (count < 0 || count > rows_)
        throw std::out_of_range("grid: " + std::to_string(count) + " fixed rows in a grid of " +
                                std::to_string(rows_) + " rows");
    fixed_rows_ = count;
    layout_changed();
    if (row_ < fixed_rows_ && fixed_rows_ < rows_) move_current(fixed_rows_, col_, false);
}

void grid::set_fixed_cols(int count)
{
    if (count < 0 || count > cols_)
        throw std::out_of_range("grid: " + std::to_string(count) + " fixed columns in a grid of " +
                                std::to_string(cols_) + " columns");
    fixed_cols_ = count;
    layout_changed();
    if (col_ < fixed_cols_ && fixed_cols_ < cols_) move_current(row_, fixed_cols_, false);
}

// ---- Sizes --------------------------------------------------------------------------

int grid::col_width(int col) const
{
    if (col < 0 || col >= cols_) throw std::out_of_range("grid: no column " + std::to_string(col));
    return col_widths_[col] < 0 ? default_col_width : col_widths_[col];
}

void grid::set_col_width(int col, int twips)
{
    if (col < 0 || col >= cols_) throw std::out_of_range("grid: no column " + std::to_string(col));
    col_widths_[col] = twips < 0 ? -1 : twips;
    layout_changed();
}

int grid::row_height(int row) const
{
    if (row < 0 || row >= rows_) throw std::out_of_range("grid: no row " + std::to_string(row));
    const int own = row_heights_[row] < 0 ? default_row_height : row_heights_[row];
    return std::max(own, row_height_min_);
}

void grid::set_row_height(int row, int twips)
{
    if (row < 0 || row >= rows_) throw std::out_of_range("grid: no row " + std::to_string(row));
    row_heights_[row] = twips < 0 ? -1 : twips;
    layout_changed();
}

void grid::set_row_height_min(int twips)
{
    row_height_min_ = std::max(twips, 0);
    layout_changed();
}

void grid::set_word_wrap(bool on)
{
    word_wrap_ = on;
    viewport()->update();
}

int grid::col_px(int col) const
{
    return twips_to_px(col_widths_[col] < 0 ? default_col_width : col_widths_[col]);
}

int grid::row_px(int row) const
{
    const int own = row_heights_[row] < 0 ? default_row_height : row_heights_[row];
    return twips_to_px(std::max(own, row_height_min_));
}

// ---- Texts and formats ----------------------------------------------------------------

void grid::check_cell(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw std::out_of_range("grid" + (objectName().isEmpty() ? std::string() : " " + objectName().toStdString()) +
                                ": no cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                                " in " + std::to_string(rows_) + " rows and " + std::to_string(cols_) + " columns");
}

const std::string& grid::text_matrix(int row, int col) const
{
    check_cell(row, col);
    return at(row, col).text;
}

void grid::set_text_matrix(int row, int col, std::string_view text)
{
    check_cell(row, col);
    at(row, col).text.assign(text);
    viewport()->update();
}

const std::string& grid::text() const { return text_matrix(row_, col_); }
void grid::set_text(std::string_view text) { set_text_matrix(row_, col_, text); }

colour_number grid::cell_back_color(int row, int col) const
{
    check_cell(row, col);
    const colour_number c = at(row, col).back;
    if (c != unset_colour) return c;
    return is_fixed(row, col) ? button_face : window_background;
}

void grid::set_cell_back_color(int row, int col, colour_number colour)
{
    check_cell(row, col);
    at(row, col).back = colour;
    viewport()->update();
}

colour_number grid::cell_fore_color(int row, int col) const
{
    check_cell(row, col);
    const colour_number c = at(row, col).fore;
    if (c != unset_colour) return c;
    return is_fixed(row, col) ? button_text : window_text;
}

void grid::set_cell_fore_color(int row, int col, colour_number colour)
{
    check_cell(row, col);
    at(row, col).fore = colour;
    viewport()->update();
}

cell_alignment grid::cell_align(int row, int col) const
{
    check_cell(row, col);
    const int a = at(row, col).alignment;
    return a < 0 ? cell_alignment::general : static_cast<cell_alignment>(a);
}

void grid::set_cell_alignment(int row, int col, cell_alignment alignment)
{
    check_cell(row, col);
    const int a = static_cast<int>(alignment);
    if (a < 0 || a > static_cast<int>(cell_alignment::general))
        throw std::invalid_argument("grid: no cell alignment " + std::to_string(a));
    at(row, col).alignment = static_cast<std::int8_t>(a);
    viewport()->update();
}

double grid::cell_font_size(int row, int col) const
{
    check_cell(row, col);
    const float size = at(row, col).font_size;
    return size > 0 ? size : font().pointSizeF();
}

void grid::set_cell_font_size(int row, int col, double points)
{
    check_cell(row, col);
    at(row, col).font_size = points > 0 ? static_cast<float>(points) : 0.0f;
    viewport()->update();
}

void grid::clear()
{
    for (cell& c : cells_) c = cell{};
    viewport()->update();
}

void grid::clear_texts()
{
    for (cell& c : cells_) c.text.clear();
    viewport()->update();
}

// ---- The current cell -----------------------------------------------------------------

void grid::set_row(int row) { set_current_cell(row, col_); }
void grid::set_col(int col) { set_current_cell(row_, col); }

void grid::set_current_cell(int row, int col)
{
    check_cell(row, col);
    move_current(row, col, false);
}

void grid::move_current(int row, int col, bool by_user)
{
    if (by_user) show_cell(row, col);
    if (row == row_ && col == col_) return;
    row_ = row;
    col_ = col;
    viewport()->update();
    emit current_cell_changed(row_, col_);
}

void grid::show_cell(int row, int col)
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
    ensure_offsets();
    const QSize view = viewport()->size();
    if (row >= fixed_rows_) {
        const int fixed_h = row_y_[fixed_rows_];
        const int avail = std::max(view.height() - fixed_h, 0);
        const int top = row_y_[row] - fixed_h, bottom = row_y_[row + 1] - fixed_h;
        QScrollBar* bar = verticalScrollBar();
        if (top < bar->value()) bar->setValue(top);
        else if (bottom > bar->value() + avail) bar->setValue(std::min(top, bottom - avail));
    }
    if (col >= fixed_cols_) {
        const int fixed_w = col_x_[fixed_cols_];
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
    offsets_valid_ = false;
    update_scroll_bars();
    viewport()->update();
}

void grid::ensure_offsets() const
{
    if (offsets_valid_) return;
    col_x_.assign(cols_ + 1, 0);
    for (int c = 0; c < cols_; ++c) col_x_[c + 1] = col_x_[c] + col_px(c);
    row_y_.assign(rows_ + 1, 0);
    for (int r = 0; r < rows_; ++r) row_y_[r + 1] = row_y_[r] + row_px(r);
    offsets_valid_ = true;
}

void grid::update_scroll_bars()
{
    ensure_offsets();
    const QSize view = viewport()->size();
    const int fixed_w = col_x_[fixed_cols_], fixed_h = row_y_[fixed_rows_];
    horizontalScrollBar()->setRange(0, std::max(0, col_x_[cols_] - view.width()));
    horizontalScrollBar()->setPageStep(std::max(1, view.width() - fixed_w));
    horizontalScrollBar()->setSingleStep(std::max(1, twips_to_px(default_col_width) / 2));
    verticalScrollBar()->setRange(0, std::max(0, row_y_[rows_] - view.height()));
    verticalScrollBar()->setPageStep(std::max(1, view.height() - fixed_h));
    verticalScrollBar()->setSingleStep(std::max(1, twips_to_px(default_row_height)));
}

QRect grid::cell_rect(int row, int col) const
{
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols_], fixed_h = row_y_[fixed_rows_];
    int x = col_x_[col], y = row_y_[row];
    const int w = col_x_[col + 1] - x, h = row_y_[row + 1] - y;
    if (col >= fixed_cols_) x -= hs;
    if (row >= fixed_rows_) y -= vs;
    QRect rect(x, y, w, h);
    // A scrolling cell is hidden where it passes under the headings.
    QRect area = viewport()->rect();
    if (col >= fixed_cols_) area.setLeft(std::max(area.left(), fixed_w));
    if (row >= fixed_rows_) area.setTop(std::max(area.top(), fixed_h));
    return rect.intersected(area);
}

bool grid::cell_at(QPoint point, int& row, int& col) const
{
    if (!viewport()->rect().contains(point)) return false;
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols_], fixed_h = row_y_[fixed_rows_];
    const int cx = point.x() < fixed_w ? point.x() : point.x() + hs;
    const int cy = point.y() < fixed_h ? point.y() : point.y() + vs;
    if (cx >= col_x_[cols_] || cy >= row_y_[rows_]) return false;
    col = static_cast<int>(std::upper_bound(col_x_.begin(), col_x_.end(), cx) - col_x_.begin()) - 1;
    row = static_cast<int>(std::upper_bound(row_y_.begin(), row_y_.end(), cy) - row_y_.begin()) - 1;
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

void grid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_bars();
}

void grid::scrollContentsBy(int, int) { viewport()->update(); }

// ---- Painting ----------------------------------------------------------------------

void grid::paint_cell(QPainter& painter, const QRect& rect, int row, int col) const
{
    const cell& c = at(row, col);
    const bool fixed = is_fixed(row, col);
    const colour_number back = c.back != unset_colour ? c.back : (fixed ? button_face : window_background);
    painter.fillRect(rect, to_qcolor(back));
    if (!c.text.empty()) {
        const colour_number fore = c.fore != unset_colour ? c.fore : (fixed ? button_text : window_text);
        QFont f = font();
        if (c.font_size > 0) f.setPointSizeF(c.font_size);
        painter.setFont(f);
        painter.setPen(to_qcolor(fore));
        const cell_alignment a = c.alignment < 0 ? cell_alignment::general : static_cast<cell_alignment>(c.alignment);
        int flags = static_cast<int>(qt_alignment(a, c.text));
        if (word_wrap_) flags |= Qt::TextWordWrap;
        QString text = QString::fromUtf8(c.text.data(), static_cast<qsizetype>(c.text.size()));
        text.remove(QLatin1Char('\r'));
        painter.drawText(rect.adjusted(2, 1, -3, -2), flags, text);
    }
    painter.setPen(fixed ? palette().color(QPalette::Dark) : palette().color(QPalette::Midlight).darker(115));
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

void grid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect view = viewport()->rect();
    painter.fillRect(view, palette().color(QPalette::Mid));
    if (rows_ == 0 || cols_ == 0) return;
    ensure_offsets();
    const int hs = horizontalScrollBar()->value(), vs = verticalScrollBar()->value();
    const int fixed_w = col_x_[fixed_cols_], fixed_h = row_y_[fixed_rows_];

    const auto [first_col, last_col] = visible_range(col_x_, fixed_cols_, cols_, hs, view.width());
    const auto [first_row, last_row] = visible_range(row_y_, fixed_rows_, rows_, vs, view.height());

    auto paint_block = [&](int r0, int r1, int c0, int c1, const QRect& clip) {
        if (clip.isEmpty()) return;
        painter.setClipRect(clip);
        for (int r = r0; r <= r1; ++r) {
            const int y = r < fixed_rows_ ? row_y_[r] : row_y_[r] - vs;
            const int h = row_y_[r + 1] - row_y_[r];
            if (h <= 0) continue;
            for (int c = c0; c <= c1; ++c) {
                const int x = c < fixed_cols_ ? col_x_[c] : col_x_[c] - hs;
                const int w = col_x_[c + 1] - col_x_[c];
                if (w > 0) paint_cell(painter, QRect(x, y, w, h), r, c);
            }
        }
    };
    const QRect scrolling(QPoint(fixed_w, fixed_h), view.bottomRight());
    paint_block(first_row, last_row, first_col, last_col, scrolling);
    paint_block(first_row, last_row, 0, fixed_cols_ - 1, QRect(QPoint(0, fixed_h), QPoint(fixed_w - 1, view.bottom())));
    paint_block(0, fixed_rows_ - 1, first_col, last_col, QRect(QPoint(fixed_w, 0), QPoint(view.right(), fixed_h - 1)));
    paint_block(0, fixed_rows_ - 1, 0, fixed_cols_ - 1, QRect(0, 0, fixed_w, fixed_h));

    // The current cell is outlined; its colours stay visible.
    if (!is_fixed(row_, col_) && row_ < rows_ && col_ < cols_) {
        const QRect current = cell_rect(row_, col_);
        if (!current.isEmpty()) {
            painter.setClipRect(scrolling);
            QPen pen(palette().color(QPalette::Text));
            pen.setStyle(Qt::DotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            const int x = col_x_[col_] - hs, y = row_y_[row_] - vs;
            painter.drawRect(QRect(x, y, col_x_[col_ + 1] - col_x_[col_], row_y_[row_ + 1] - row_y_[row_]).adjusted(1, 1, -3, -3));
        }
    }
}

// ---- Keys and the mouse ----------------------------------------------------------------

void grid::keyPressEvent(QKeyEvent* event)
{
    const bool movable = rows_ > fixed_rows_ && cols_ > fixed_cols_;
    int r = row_, c = col_;
    bool navigation = true;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Home:
        c = fixed_cols_;
        if (ctrl) r = fixed_rows_;
        break;
    case Qt::Key_End:
        c = cols_ - 1;
        if (ctrl) r = rows_ - 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!movable) break;  // no rows to measure a page by
        ensure_offsets();
        const int avail = std::max(viewport()->height() - row_y_[fixed_rows_], 1);
        const int step = std::max(1, avail / std::max(1, row_px(row_)));
        r += event->key() == Qt::Key_PageUp ? -step : step;
        break;
    }
    default: navigation = false;
    }
    if (navigation) {
        if (movable && rows_ > 0 && cols_ > 0)
            move_current(std::clamp(r, fixed_rows_, rows_ - 1), std::clamp(c, fixed_cols_, cols_ - 1), true);
        event->accept();
        return;
    }

    int key = 0;
    const QList<uint> typed = event->text().toUcs4();
    if (!typed.isEmpty()) {
        key = static_cast<int>(typed.front());
    } else {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: key = 13; break;
        case Qt::Key_Escape: key = 27; break;
        case Qt::Key_Backspace: key = 8; break;
        default: break;
        }
    }
    if (key > 0 && key != 127) {
        event->accept();
        emit key_typed(key);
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
    pressed_row_ = pressed_col_ = -1;
    int r = 0, c = 0;
    if (cell_at(event->position().toPoint(), r, c) && !is_fixed(r, c)) {
        move_current(r, c, true);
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
    pressed_row_ = pressed_col_ = -1;
    emit cell_clicked(r, c);
}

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
        emit cell_double_clicked(r, c);
    }
}

}  // namespace ui
