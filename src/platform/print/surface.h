#pragma once
// The print surface: one set of drawing operations for paper, PDF files and windows.
//
// A report sets a font and a scale, moves the print position and prints texts, lines
// and boxes; the surface keeps the print position the way a line printer does:
//   - text() prints at the current position and leaves the position just after the text;
//   - line_text() prints and then ends the line: x goes back to 0 and y down by one line
//     of the current font; new_line() ends the line without printing (an empty line);
//   - a line break inside a text ("\n", "\r\n" or "\r") continues at x 0 on the next line;
//   - line() and box() leave the position at their end point.
// Positions are measured from the top left corner of the printable area, in the current
// scale (twips, 1440 to the inch, until inches() is chosen).
//
// On paper a text line that would run past the foot of the page begins a new page by
// itself: the text is printed at the top of the next page (y 0) and the page count goes
// up. Empty lines never start a page on their own; the next printed text does.
//
// Everything drawn is also kept as a recording (texts with page, position and font,
// lines and boxes), which is what the window view repaints from and what tests read.
#include "platform/failure/failure.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace print {

// A printer, file or drawing failure, in words that name what failed.
class print_error : public failure::error {
public:
    using failure::error::error;
};

enum class scale_mode { twips, inches };

inline constexpr double twips_per_inch = 1440.0;

// The page of PDF printouts and of the recording surface: US letter (8.5 x 11 inches)
// with margins of a quarter inch, so a printable area of 8 x 10.5 inches.
inline constexpr double letter_margin_in = 0.25;
inline constexpr double letter_printable_width_in = 8.0;
inline constexpr double letter_printable_height_in = 10.5;

// The smallest size cell_text() shrinks a text to before it cuts it.
inline constexpr double smallest_cell_points = 6;
// As cell_text()'s least size: the text is made as small as it must be to print whole.
inline constexpr double whole_at_any_size = 0;

struct color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const color&, const color&) = default;
};

// A rectangle of a page, in inches.
struct area {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// One text as printed. x, y, width and height are in the scale that was in force when it
// was printed (`scale`); left, top and the *_in values are the same in inches.
struct text_item {
    int page = 1;
    double x = 0, y = 0;
    scale_mode scale = scale_mode::twips;
    double left_in = 0, top_in = 0, width_in = 0, height_in = 0;
    double blank_width_in = 0;  // width of one blank in this font, for rebuilding lines
    std::string text;           // UTF-8; empty for an empty line
    std::string whole;          // where a cell cut the text (cell_text): the whole of it
    // Where a cell broke a line of its text in two (wrapped_text): that whole line, on both
    // of its parts; the second part is printed right after the first.
    std::string broken;
    std::string font_name;      // as the program named it ("Courier New")
    double font_size = 0;       // points
    bool bold = false, italic = false, underline = false;
    color fore;
    std::size_t order = 0;      // place in the drawing order of the whole recording
};

enum class shape { line, box, filled_box };

// One line or box. Coordinates as for text_item.
struct line_item {
    int page = 1;
    shape kind = shape::line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    scale_mode scale = scale_mode::twips;
    double x1_in = 0, y1_in = 0, x2_in = 0, y2_in = 0;
    int width = 1;  // pen width in dots of the surface (1 is the narrowest pen)
    color fore;
    std::size_t order = 0;
};

// A picture (a window's image) drawn into a rectangle. Coordinates as for line_item;
// the pixels are 0xAARRGGBB, row by row from the top.
struct picture_item {
    int page = 1;
    double left_in = 0, top_in = 0, width_in = 0, height_in = 0;
    int pixel_width = 0, pixel_height = 0;
    std::vector<std::uint32_t> pixels;
    std::size_t order = 0;
};

// What a surface has drawn, page by page.
class recording {
public:
    explicit recording(std::string job_name = {});

    const std::string& job_name() const { return job_name_; }
    int page_count() const { return page_count_; }
    bool ended() const { return ended_; }

    const std::vector<text_item>& texts() const { return texts_; }
    std::vector<text_item> texts_on_page(int page) const;
    const std::vector<line_item>& lines() const { return lines_; }  // lines and boxes
    std::vector<line_item> lines_on_page(int page) const;
    const std::vector<picture_item>& pictures() const { return pictures_; }

    // The printed lines of a page from top to bottom: the texts that share a top edge,
    // left to right, with the space between them written as blanks of the font (exact
    // for fixed-pitch fonts, close for others). Texts printed from column 30 begin with
    // 29 blanks; an empty line reads "".
    std::vector<std::string> page_lines(int page) const;
    // page_lines of every page, one after another.
    std::vector<std::string> all_lines() const;
    // The first text that contains `part`, or nullptr.
    const text_item* find(std::string_view part) const;
    // Every line of every page, each followed by "\n", with a "--- page n ---" before
    // each page: for messages of failed tests.
    std::string dump() const;

    bool empty() const { return texts_.empty() && lines_.empty() && pictures_.empty(); }

private:
    friend class surface;
    std::string job_name_;
    int page_count_ = 1;
    bool ended_ = false;
    std::size_t next_order_ = 0;
    std::vector<text_item> texts_;
    std::vector<line_item> lines_;
    std::vector<picture_item> pictures_;
};

// The drawing operations. Backends: paper (printer or PDF, from begin_job), the window
// view, and the recording surface for tests.
class surface {
public:
    virtual ~surface();
    surface(const surface&) = delete;
    surface& operator=(const surface&) = delete;

    // Font. font() sets name and size together and leaves the style as it is.
    void font(std::string_view name, double points);
    void font_name(std::string_view name);
    const std::string& font_name() const { return font_name_; }
    void font_size(double points);
    double font_size() const { return font_size_; }
    void bold(bool on);
    bool bold() const { return bold_; }
    void italic(bool on);
    bool italic() const { return italic_; }
    void underline(bool on);
    bool underline() const { return underline_; }
    void plain();  // bold, italic and underline off
    void fore_color(color c) { fore_ = c; }
    color fore_color() const { return fore_; }

    // Scale of every position, size and length the surface takes and gives.
    void scale(scale_mode mode) { scale_ = mode; }
    scale_mode scale() const { return scale_; }
    void inches() { scale_ = scale_mode::inches; }
    void twips() { scale_ = scale_mode::twips; }

    // The print position.
    double x() const;
    double y() const;
    void x(double value);
    void y(double value);
    void at(double x_value, double y_value);
    // Moves to character column n of the current font (column 1 is the left edge, so
    // column 30 starts after the width of 29 characters). A position already past the
    // column goes on to the next line first.
    void column(int n);

    // Printing.
    void text(std::string_view s);       // print, stay on the line
    void line_text(std::string_view s);  // print, end the line
    void new_line();                     // end the line (an empty line when nothing is on it)
    // Prints `s` as text() does, kept inside a cell whose right edge is `right` (in the
    // current scale), so that no line of it runs over the next cell: a text too wide
    // is printed in a smaller size of its font, down to `least` points (a printout whose
    // cells are narrow for their names may go below smallest_cell_points), and a line
    // still too wide is cut after its last character that fits; with `least`
    // whole_at_any_size it is made as small as the cell asks and never cut. The font size
    // is the set one again afterwards. Every printout prints names into cells this way.
    void cell_text(std::string_view s, double right, double least = smallest_cell_points);
    // Prints `s` whole and readable inside a cell: the cell reaches from the print position
    // to `right` and up to `top`, and its foot is where the text's lines end at the set
    // size (so a text stands on the line it was placed over). A text that fits prints as
    // text() prints it. Otherwise each too wide line takes a second line, broken at a blank
    // between words where it can, else after a hyphen or a slash, never between two letters
    // of a word, and the text takes the largest size, down to `least` points, at which its
    // lines fit the cell's width and height together, standing on the cell's foot; at equal
    // size one line goes before two. A text that fits at no size down to `least` is cut
    // there after its last character that fits (`whole` holds the whole line), or with
    // `least` whole_at_any_size goes smaller still and is never cut. The font size is the set one
    // again afterwards; the position ends after the last line printed.
    void wrapped_text(std::string_view s, double right, double top, double least = smallest_cell_points);
    // The same for a cell whose right edge depends on the height of each line:
    // `right_for(top, bottom)` gives it for a line from `top` down to `bottom` (as
    // room_right does).
    void wrapped_text(std::string_view s, const std::function<double(double, double)>& right_for, double top,
                      double least = smallest_cell_points);
    // Where a cell of one line printed at the print position in the current font ends when
    // it takes the room the page leaves it: before the first thing to its right that the
    // line's box would meet (a line, a box, a text already printed, or one of the `kept`
    // areas, kept for texts still to come), or at the page's right edge; `gap` before
    // it, and never left of the print position. Lines and texts that start at or left of
    // the position and reach past it end the room there. With `top` and `bottom`, the room
    // of a line standing between them instead (a line of a cell of several lines). In the
    // current scale.
    double room_right(double gap, const std::vector<area>& kept = {}, std::optional<double> top = {},
                      std::optional<double> bottom = {}) const;
    // How high a cell whose last line is printed at the print position may reach: `gap`
    // below the lowest line, box, text or `kept` area that stands over the place of its
    // first character, or the page's top; never lower than the print position. In the
    // current scale.
    double room_above(double gap, const std::vector<area>& kept = {}) const;

    // Measures in the current font and scale. A text of several lines is as wide as its
    // widest line and as high as its lines together; an empty text is one line high.
    double text_width(std::string_view s) const;
    double text_height(std::string_view s = {}) const;

    // Lines and boxes, from (x1, y1) to (x2, y2); the position ends at (x2, y2).
    void line_width(int dots);
    int line_width() const { return line_width_; }
    void line(double x1, double y1, double x2, double y2);
    void line_to(double x2, double y2);  // from the current position
    void box(double x1, double y1, double x2, double y2);
    void filled_box(double x1, double y1, double x2, double y2);

    // A picture of pixel_width x pixel_height pixels (0xAARRGGBB, row by row) stretched
    // over the rectangle from (x1, y1) to (x2, y2); the position ends at (x2, y2).
    void picture(double x1, double y1, double x2, double y2, int pixel_width, int pixel_height,
                 std::vector<std::uint32_t> pixels);

    // Pages. new_page() starts the next page with the position at its top left.
    void new_page();
    // Whether text running past the foot starts a new page by itself (on paper it does
    // until a sheet that must stay on one page turns it off).
    void page_breaks(bool on) { breaks_pages_ = on; }
    int page() const { return rec_->page_count_; }
    double page_width() const;   // of the printable area, in the current scale
    double page_height() const;
    // Ends the document: a paper job goes to its printer or file, and nothing more can
    // be drawn on it. Errors of the printer or the file are thrown from here.
    void end_doc();
    bool ended() const { return rec_->ended_; }

    // Where the output goes, for messages: the printer's name, the file, or the window.
    virtual std::string destination() const = 0;

    const recording& drawing() const { return *rec_; }
    std::shared_ptr<const recording> shared_drawing() const { return rec_; }

protected:
    surface(std::string job_name, bool breaks_pages);
    // Printable area in inches; a window returns its current size.
    virtual double page_width_in() const = 0;
    virtual double page_height_in() const = 0;
    // Called after anything was drawn or cleared (a window repaints).
    virtual void changed() {}
    // Called once by end_doc() (a paper job renders its pages here).
    virtual void finish() {}
    // Forgets everything drawn and puts the position at the top left (a window's clear).
    void clear_drawing();

private:
    double to_in(double v) const;
    double from_in(double v) const;
    void check_open() const;
    void print_segment(std::string_view s);
    void end_line();
    void move_to_y(double y_in);
    void add_line(shape kind, double x1, double y1, double x2, double y2);
    text_item make_item(std::string_view s) const;

    std::shared_ptr<recording> rec_;
    bool breaks_pages_;
    std::string font_name_ = "Arial";
    double font_size_ = 10;
    bool bold_ = false, italic_ = false, underline_ = false;
    color fore_;
    scale_mode scale_ = scale_mode::twips;
    int line_width_ = 1;
    double x_in_ = 0, y_in_ = 0;
    bool line_has_text_ = false;
};

// The surface for tests: records everything and prints nothing. Its page is the one the
// PDF files use (letter paper less quarter-inch margins), so pages break where they do
// there.
class recording_surface : public surface {
public:
    explicit recording_surface(std::string job_name = {});
    std::string destination() const override { return "recording"; }

protected:
    double page_width_in() const override;
    double page_height_in() const override;
};

}  // namespace print
