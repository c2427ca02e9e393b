#include "elimination/screens/bracket_drawing.h"

#include "platform/text/numbers.h"

#include <algorithm>

namespace {

// The blank kept between a name and what stands to its right.
constexpr double name_gap = 0.05;
// The blank kept between a name's second line and what stands over it.
constexpr double line_gap = 0.01;
// On paper the blank between an entry's foot and its line, and between a match's upper
// line and the number under it: together with the entry's box (9 points) and the
// number's (8 points) they fill the first column's spacing, so neither stands beside the
// other.
constexpr double paper_entry_foot = 0.0015;
constexpr double paper_number_below = 0.002;

bracket_geometry make_screen(double left0, const std::array<double, 5>& closing)
{
    bracket_geometry g;
    for (int r = 0; r < 5; ++r) {
        g.left[r] = left0 + 1.5 * r;
        g.length[r] = 1.5;
    }
    g.first_line = {0.5, 0.6, 0.8, 1.25, 2.15};
    g.closing_height = closing;
    return g;
}

}  // namespace

const bracket_geometry& screen_page_geometry()
{
    static const bracket_geometry g = make_screen(0.7, {0.6, 0.8, 1.25, 2.15, 3.9});
    return g;
}

const bracket_geometry& screen_finals_geometry()
{
    static const bracket_geometry g = [] {
        bracket_geometry f = make_screen(0.5, {0.6, 0.8, 1.25, 2.15, 3.5});
        f.number_left = 1.2;
        return f;
    }();
    return g;
}

const bracket_geometry& paper_geometry()
{
    static const bracket_geometry g = [] {
        bracket_geometry p;
        p.left = {0.1, 1.6, 2.85, 4.1, 5.35};
        p.length = {1.5, 1.25, 1.25, 1.25, 1.25};
        p.first_line = {1.5, 1.6, 1.8, 2.25, 3.15};
        p.spacing = 0.275;
        p.caption_top = p.closing_caption_top = 0.95;
        p.number_left = -0.25;  // from the right end: see draw_bracket_frame
        p.number_drop = -0.07;
        p.first_number_below = paper_number_below;
        p.entries_on_line = true;
        p.closing_length = 1.25;
        p.closing_height = {1.65, 1.8, 2.25, 3.15, 4.9};
        return p;
    }();
    return g;
}

const bracket_geometry& seedings_screen_geometry()
{
    static const bracket_geometry g = [] {
        bracket_geometry s;
        for (int r = 0; r < 5; ++r) {
            s.left[r] = 3.0 + r;
            s.length[r] = 1.0;
        }
        s.first_line = {0.15, 0.25, 0.45, 0.9, 1.8};
        s.captions = false;
        s.number_left = 0.75;
        s.number_drop = 0;
        s.closing_length = 1.0;
        s.closing_height = {0.25, 0.45, 0.9, 1.8, 3.55};
        return s;
    }();
    return g;
}

const bracket_geometry& seedings_paper_geometry()
{
    static const bracket_geometry g = [] {
        bracket_geometry s = paper_geometry();
        s.number_drop = 0;
        s.first_number_below = -1;
        s.entries_on_line = false;
        s.closing_caption_top = 0.9;
        s.winner_caption = false;
        return s;
    }();
    return g;
}

double match_number_left(const bracket_geometry& g, int c)
{
    const auto i = static_cast<std::size_t>(c);
    // A negative offset counts from the column's right end.
    return g.number_left < 0 ? g.left[i] + g.length[i] + g.number_left : g.left[i] + g.number_left;
}

double first_names_right(const bracket_geometry& g) { return match_number_left(g, 0) - name_gap; }

double bracket_entry_top(const print::surface& p, const bracket_geometry& g, int j)
{
    const double line = g.first_line[0] + g.spacing * j;
    return g.entries_on_line ? line - paper_entry_foot - p.text_height() : line - g.entry_rise;
}

void print_bracket_entry(print::surface& p, const bracket_geometry& g, int j, double left, std::string_view text,
                         double least)
{
    p.at(left, bracket_entry_top(p, g, j));
    const double line_above = g.first_line[0] + g.spacing * (j - 1);
    // Each of its lines runs on to the column's match numbers where they stand beside it,
    // else to the join at the column's end.
    const double column_end = g.left[0] + g.length[0] - name_gap;
    p.wrapped_text(
        text,
        [&](double top, double bottom) { return std::min(column_end, p.room_right(name_gap, {}, top, bottom)); },
        line_above + line_gap, least);
}

void draw_bracket_frame(print::surface& p, const bracket_geometry& g, const std::vector<bracket_column>& columns,
                        int rounds, const std::string& closing_caption)
{
    p.inches();
    p.line_width(2);
    p.font_name("Times New Roman");
    const auto caption = [&p](double x, double y, const std::string& text) {
        p.font_size(12);
        p.bold(true);
        p.underline(true);
        p.at(x, y);
        p.text(text);
        p.plain();
        p.font_size(8);
    };
    p.font_size(8);
    p.plain();
    double closing_x = g.left[0];
    int c = 0;
    for (const bracket_column& col : columns) {
        const double x = g.left[c], w = g.length[c], d = g.spacing * (1 << c), y0 = g.first_line[c];
        if (g.captions) caption(x + 0.5, g.caption_top, round_caption(col.round, rounds));
        for (int i = 0; i < col.lines; ++i) p.line(x, y0 + d * i, x + w, y0 + d * i);
        int match = col.first_match;
        for (int i = 0; i + 1 < col.lines; i += 2) {
            p.line(x + w, y0 + d * i, x + w, y0 + d * (i + 1));
            const double below = c == 0 && g.first_number_below >= 0 ? g.first_number_below : d / 3 + g.number_drop;
            p.at(match_number_left(g, c), y0 + d * i + below);
            p.text(text::str(match++));
        }
        closing_x = x + w;
        ++c;
    }
    if (c == 0) return;
    if (g.captions && (g.winner_caption || closing_caption != "Winner"))
        caption(closing_x + 0.5, g.closing_caption_top, closing_caption);
    const double y = g.closing_height[c - 1];
    p.line(closing_x, y, closing_x + g.closing_length, y);
}

const result_positions& screen_page_results()
{
    static const result_positions r{{2.25, 3.75, 5.25, 6.75, 8.25},
                                    {0.43, 0.6, 1.1, 2.0, 3.73},
                                    {0.44, 0.88, 1.75, 3.5, 0}};
    return r;
}

const result_positions& screen_finals_results()
{
    // A sixth column carries the final of the largest draw onto its closing line.
    static const result_positions r{{0.75, 2.25, 3.75, 5.25, 6.75, 8.25},
                                    {0.32, 0.43, 0.6, 1.1, 2.0, 3.33},
                                    {0.22, 0.44, 0.88, 1.75, 3.5, 0}};
    return r;
}

namespace {

// On paper a winner is written from a little after the left end of the column he moves to
// (the closing line after the last column), so that a long name has the column's length.
constexpr double paper_name_indent = 0.1;

double paper_column_left(int c)
{
    const bracket_geometry& g = paper_geometry();
    return c < 5 ? g.left[static_cast<std::size_t>(c)] : g.left[4] + g.length[4];
}

}  // namespace

const result_positions& paper_page_results()
{
    // Result column c writes onto frame column c + 1 (from 0: c).
    static const result_positions r = [] {
        result_positions p{{}, {1.43, 1.67, 2.1, 3.0, 4.73}, {0.55, 1.095, 2.2, 4.4, 0}};
        for (int c = 1; c <= 5; ++c) p.left.push_back(paper_column_left(c) + paper_name_indent);
        return p;
    }();
    return r;
}

const result_positions& paper_finals_results()
{
    // Column 1 steps by its line spacing, 0.275; result column c writes onto finals
    // column c.
    static const result_positions r = [] {
        result_positions p{{}, {1.37, 1.43, 1.67, 2.1, 3.0, 4.73}, {0.275, 0.55, 1.095, 2.2, 4.4, 0}};
        p.left.push_back(0.15);
        for (int c = 1; c <= 5; ++c) p.left.push_back(paper_column_left(c) + paper_name_indent);
        return p;
    }();
    return r;
}

void draw_bracket_results(print::surface& p, const result_positions& at, const std::vector<bracket_result>& results,
                          const std::vector<std::string>& names, double least, const std::vector<print::area>& kept)
{
    p.inches();
    p.font("Times New Roman", 8);
    p.plain();
    // Each text written, name and result line, in turn; a cell runs on until it meets the
    // bracket, a text already written or the start of one still to come.
    struct cell {
        double left, top;
        std::string text;
    };
    std::vector<cell> cells;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const bracket_result& r = results[i];
        const auto c = static_cast<std::size_t>(r.column - 1);
        if (c >= at.left.size()) continue;
        const double y = at.top[c] + at.step[c] * r.line;
        cells.push_back({at.left[c], y, names[i]});
        if (r.show_result && !r.result.empty()) cells.push_back({at.left[c], y + 0.2, r.result});
    }
    const double height = p.text_height();
    const double blank = p.text_width(" ");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::vector<print::area> to_come = kept;
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            to_come.push_back({cells[j].left, cells[j].top, cells[j].left + blank, cells[j].top + height});
        // A line running under the cell's start (the closing line of the smallest draw
        // crosses its result line) leaves it no room: it goes a little lower.
        double top = cells[i].top, right = 0;
        for (int step = 0; step < 4; ++step, top += 0.05) {
            p.at(cells[i].left, top);
            right = p.room_right(name_gap, to_come);
            if (right > cells[i].left + name_gap) break;
        }
        p.at(cells[i].left, top);
        // A second line reaches up to what stands over the name, and has the room that
        // stays free to its right at that height.
        const double reach = p.room_above(line_gap, to_come);
        p.wrapped_text(
            cells[i].text, [&](double t, double b) { return p.room_right(name_gap, to_come, t, b); }, reach, least);
    }
}
