#pragma once
// Drawing a bracket's frame (round captions, lines, joins, match numbers and the closing
// line) on a window or on paper, each in its own geometry, and writing winners onto it.
// The bracket view, its printed pages and the group seedings bracket all draw through it.
#include "elimination/bracket_view.h"
#include "platform/print/surface.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The least size a name of a bracket on the window is made, taking a second line first,
// before it is cut (a name cut shows whole under the pointer).
inline constexpr double bracket_least_points = print::smallest_cell_points;
// On paper a name and a result line print whole: they take a second line and a smaller
// size down to the least readable one, and only a name no such size holds goes smaller.
inline constexpr double bracket_paper_least_points = print::whole_at_any_size;

// Where a bracket's columns stand, in inches.
struct bracket_geometry {
    std::array<double, 5> left{}, length{}, first_line{};
    double spacing = 0.22;        // of the first column; doubles column by column
    bool captions = true;
    double caption_top = 0.05;    // of the column captions
    double closing_caption_top = 0.05;
    bool winner_caption = true;   // a closing caption reading "Winner" is printed
    double number_left = 1.25;    // match number, from the column's left end
    double number_drop = -0.04;   // below line i + spacing / 3
    // Where set (0 or more), the first column's match numbers stand this far under the
    // match's upper line instead, clear of the lower entry standing on its line: that entry
    // then has its line's whole length as the upper one has (paper).
    double first_number_below = -1;
    // A first-round entry stands with its top this far above its line; or, where
    // `entries_on_line`, with its foot at the set size just over its line (paper).
    double entry_rise = 0.16;
    bool entries_on_line = false;
    double closing_length = 1.5;
    // The closing line's height by the column count (1 to 5).
    std::array<double, 5> closing_height{};
};

// The page view on the window, the finals view on the window, a printed page (pages and
// finals sheet alike), the seedings bracket on the window and on paper.
const bracket_geometry& screen_page_geometry();
const bracket_geometry& screen_finals_geometry();
const bracket_geometry& paper_geometry();
const bracket_geometry& seedings_screen_geometry();
const bracket_geometry& seedings_paper_geometry();

// Where the match numbers of column `c` (from 0) begin: a name written on the column
// ends before them, so it runs over neither the number nor the next column.
double match_number_left(const bracket_geometry& g, int c);
// The right edge of the first column's names, a little before its match numbers.
double first_names_right(const bracket_geometry& g);

// Draws the columns, each captioned by the round caption rule, and the closing line
// captioned `closing_caption`. Leaves the surface at 8 points, plain.
void draw_bracket_frame(print::surface& p, const bracket_geometry& g, const std::vector<bracket_column>& columns,
                        int rounds, const std::string& closing_caption);

// Where the text of the j-th first-round place of a page (from 0) begins, over its line,
// at the surface's set font: the top of its box, in inches (the scale of the bracket).
double bracket_entry_top(const print::surface& p, const bracket_geometry& g, int j);

// Prints the text of the j-th first-round place of a page (from 0) from `left` at its
// place over its line (bracket_entry_top): whole and readable in its line's space, from
// just under the line above down to its own line, and before what stands beside it (a
// match number) and the column's end. A text that fits prints on one line at the set
// size; a longer one breaks only between words, at a blank or after a hyphen.
void print_bracket_entry(print::surface& p, const bracket_geometry& g, int j, double left, std::string_view text,
                         double least);

// Where the winners of each result column are written (name at left, top + step x
// (line), the result line 0.2 lower): one row for each result column from 1.
struct result_positions {
    std::vector<double> left, top, step;
};
const result_positions& screen_page_results();
const result_positions& screen_finals_results();
const result_positions& paper_page_results();
const result_positions& paper_finals_results();

// Writes the winners; `names` gives each winner's shown name. Each name and result line
// has the room the bracket leaves it, to its right up to the next line, text, `kept`
// area (a control standing over the drawing) or the page's edge, and above it up to what
// stands over its line; where it needs more it takes a second line there and a smaller
// size, down to `least` points (cut there).
void draw_bracket_results(print::surface& p, const result_positions& at, const std::vector<bracket_result>& results,
                          const std::vector<std::string>& names, double least = bracket_least_points,
                          const std::vector<print::area>& kept = {});

// A drawing's "busy" flag, set for the mark's lifetime and cleared on every path.
struct busy_mark {
    bool& flag;
    explicit busy_mark(bool& f) : flag(f) { flag = true; }
    ~busy_mark() { flag = false; }
    busy_mark(const busy_mark&) = delete;
    busy_mark& operator=(const busy_mark&) = delete;
};
