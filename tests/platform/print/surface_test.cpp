// The print position, measures, automatic page breaks and what a recording reads back.
#include "platform/print/metrics.h"
#include "platform/print/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr double eps = 1e-6;

struct inches_surface : print::recording_surface {
    inches_surface() : print::recording_surface("test")
    {
        inches();
        font("Courier New", 10);
    }
};

TEST(print_surface, text_keeps_the_line_and_line_text_ends_it)
{
    inches_surface p;
    const double h = p.text_height();
    p.at(1.0, 2.0);
    p.text("ab");
    EXPECT_NEAR(p.x(), 1.0 + p.text_width("ab"), eps);
    EXPECT_NEAR(p.y(), 2.0, eps);
    p.line_text("cd");
    EXPECT_NEAR(p.x(), 0.0, eps);
    EXPECT_NEAR(p.y(), 2.0 + h, eps);
    p.new_line();
    EXPECT_NEAR(p.y(), 2.0 + 2 * h, eps);

    // A line break inside a text continues at the left edge of the next line.
    p.at(3.0, 5.0);
    p.text("one\r\ntwo\nthree");
    const auto& t = p.drawing().texts();
    ASSERT_GE(t.size(), 3u);
    const auto& three = t.back();
    EXPECT_EQ(three.text, "three");
    EXPECT_NEAR(three.x, 0.0, eps);
    EXPECT_NEAR(three.y, 5.0 + 2 * h, eps);
    EXPECT_NEAR(t[t.size() - 2].x, 0.0, eps);  // "two"
    EXPECT_NEAR(t[t.size() - 3].x, 3.0, eps);  // "one"

    // Read back line by line, the blanks before a text standing for its left edge.
    const auto blanks = [&](double inches) { return std::string(std::lround(inches / p.text_width(" ")), ' '); };
    EXPECT_EQ(p.drawing().page_lines(1),
              (std::vector<std::string>{blanks(1.0) + "abcd", "", blanks(3.0) + "one", "two", "three"}));
}

TEST(print_surface, positions_follow_the_scale)
{
    print::recording_surface p;
    EXPECT_EQ(p.scale(), print::scale_mode::twips);  // the scale until inches are chosen
    p.at(1440, 720);
    p.text("x");
    p.inches();
    EXPECT_NEAR(p.y(), 0.5, eps);
    EXPECT_NEAR(p.page_width(), print::letter_printable_width_in, eps);
    p.x(2.0);
    p.twips();
    EXPECT_NEAR(p.x(), 2880, 1e-3);
    EXPECT_NEAR(p.page_height(), print::letter_printable_height_in * 1440, 1e-3);

    const auto& t = p.drawing().texts().front();
    EXPECT_EQ(t.scale, print::scale_mode::twips);
    EXPECT_NEAR(t.x, 1440, 1e-3);
    EXPECT_NEAR(t.y, 720, 1e-3);
    EXPECT_NEAR(t.left_in, 1.0, eps);
}

TEST(print_surface, lines_and_boxes_leave_the_position_at_their_end)
{
    inches_surface p;
    p.line_width(2);
    p.line(0.3, 1.5, 2.25, 1.5);
    EXPECT_NEAR(p.x(), 2.25, eps);
    EXPECT_NEAR(p.y(), 1.5, eps);
    p.box(1, 1, 2, 2);
    p.filled_box(3, 3, 4, 4.5);
    EXPECT_NEAR(p.y(), 4.5, eps);
    p.line_to(5, 5);

    const auto& l = p.drawing().lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].kind, print::shape::line);
    EXPECT_EQ(l[0].width, 2);
    EXPECT_EQ(l[1].kind, print::shape::box);
    EXPECT_EQ(l[2].kind, print::shape::filled_box);
    EXPECT_NEAR(l[3].x1, 4, eps);
    EXPECT_NEAR(l[3].y1, 4.5, eps);
}

TEST(print_surface, courier_new_is_fixed_pitch)
{
    inches_surface p;
    const double one = p.text_width("W");
    // Courier New at 10 points is 6 points (1/12 inch) a character.
    EXPECT_NEAR(one, 10.0 * 0.6 / 72.0, 0.001);
    for (const std::string s : {"i", "iiiii", "WWWWW", "Smith, John                   000417", "é ü"}) {
        const auto chars = QString::fromStdString(s).size();
        EXPECT_NEAR(p.text_width(s), one * static_cast<double>(chars), 0.001) << s;
    }
    // Text widths and heights of several lines.
    EXPECT_NEAR(p.text_width("ab\nabcd"), 4 * one, 0.001);
    EXPECT_NEAR(p.text_height("a\nb\nc"), 3 * p.text_height(), eps);

    // Times New Roman is proportional, and larger type is taller.
    p.font("Times New Roman", 12);
    EXPECT_LT(p.text_width("iiii"), p.text_width("WWWW"));
    const double h12 = p.text_height();
    p.font_size(14);
    EXPECT_GT(p.text_height(), h12);
}

TEST(print_surface, character_columns)
{
    inches_surface p;
    const double w = p.text_width("0");
    p.column(30);
    EXPECT_NEAR(p.x(), 29 * w, 0.001);
    p.text("Title");
    p.column(10);  // already past column 10: the next line
    EXPECT_NEAR(p.x(), 9 * w, 0.001);
    EXPECT_NEAR(p.y(), p.text_height(), eps);
    p.text("x");
    EXPECT_EQ(p.drawing().page_lines(1),
              (std::vector<std::string>{std::string(29, ' ') + "Title", std::string(9, ' ') + "x"}));
}

TEST(print_surface, font_and_style_are_recorded_and_fonts_resolve_to_liberation)
{
    print::recording_surface p;
    p.font("Times New Roman", 14);
    p.bold(true);
    p.italic(true);
    p.underline(true);
    p.text("ROUND ROBIN MATCH SHEET");
    p.plain();
    p.font_size(12);
    p.text("Tournament: ");

    const auto& t = p.drawing().texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].font_name, "Times New Roman");
    EXPECT_EQ(t[0].font_size, 14);
    EXPECT_TRUE(t[0].bold && t[0].italic && t[0].underline);
    EXPECT_FALSE(t[1].bold || t[1].italic || t[1].underline);
    EXPECT_EQ(t[1].font_size, 12);
    EXPECT_EQ(p.drawing().find("Tournament")->text, "Tournament: ");
    EXPECT_EQ(p.drawing().find("absent"), nullptr);

    EXPECT_EQ(print::resolve_font_family("Courier New"), "Liberation Mono");
    EXPECT_EQ(print::resolve_font_family("times new roman"), "Liberation Serif");
    EXPECT_EQ(print::resolve_font_family("Arial"), "Arial");
    EXPECT_THROW(p.font_size(0), print::print_error);
}

TEST(print_surface, a_line_past_the_foot_of_the_page_begins_the_next_page)
{
    inches_surface p;
    const double h = p.text_height();
    const int fit = static_cast<int>(p.page_height() / h);  // whole lines on a page
    for (int i = 0; i < fit; ++i)
        p.line_text("row " + std::to_string(i));
    EXPECT_EQ(p.page(), 1);  // the last line that fits stays on page 1

    // An empty line does not start a page on its own; the next text does, at the top.
    p.new_line();
    EXPECT_EQ(p.page(), 1);
    p.at(2.0, p.y());
    p.text("next");
    EXPECT_EQ(p.page(), 2);
    EXPECT_NEAR(p.y(), 0.0, eps);
    const auto& moved = p.drawing().texts().back();
    EXPECT_EQ(moved.page, 2);
    EXPECT_NEAR(moved.y, 0.0, eps);
    EXPECT_NEAR(moved.x, 2.0, eps);  // the line keeps its left edge
    EXPECT_EQ(p.drawing().page_lines(1).size(), static_cast<std::size_t>(fit + 1));
    EXPECT_EQ(p.drawing().texts_on_page(1).front().text, "row 0");

    // An explicit new page puts the position at the top left of the next page.
    p.at(3, 3);
    p.new_page();
    EXPECT_EQ(p.page(), 3);
    EXPECT_NEAR(p.x(), 0, eps);
    EXPECT_NEAR(p.y(), 0, eps);
}

// The foot of the page is exact: a line whose bottom reaches the foot stays; one whose
// bottom passes it, by however little, begins the next page.
TEST(print_surface, a_line_passing_the_foot_by_less_than_a_line_begins_the_next_page)
{
    inches_surface probe;
    const double h = probe.text_height();
    const double foot = probe.page_height();
    ASSERT_NEAR(foot, print::letter_printable_height_in, eps);

    struct place {
        double past_foot;  // how far the line's bottom would pass the foot
        int page;
    };
    const place places[] = {
        {-h / 2, 1}, {0.0, 1}, {0.001, 2}, {h / 10, 2}, {h / 2, 2}, {h * 0.9, 2}, {h, 2},
    };
    for (const place& c : places) {
        SCOPED_TRACE("past the foot by " + std::to_string(c.past_foot));
        inches_surface p;
        p.at(1.0, foot - h + c.past_foot);
        p.text("line");
        EXPECT_EQ(p.page(), c.page);
        const auto& t = p.drawing().texts().back();
        EXPECT_EQ(t.page, c.page);
        EXPECT_NEAR(t.top_in, c.page == 1 ? foot - h + c.past_foot : 0.0, eps);
    }

    // Lines printed one after another, in a font whose line height does not divide the
    // page: none ends below the printable height, and each page is filled before the next.
    inches_surface p;
    p.font("Times New Roman", 13);
    const double lh = p.text_height();
    for (int i = 0; i < 200; ++i)
        p.line_text("line " + std::to_string(i));
    ASSERT_GT(p.page(), 2);
    for (const auto& t : p.drawing().texts()) {
        if (t.text.empty())
            continue;
        EXPECT_LE(t.top_in + t.height_in, foot + 1e-4) << t.text << " on page " << t.page;
        if (t.page > 1 && t.top_in < eps) {
            // The line before a page's first line could not have fitted where this one now is.
            const auto& texts = p.drawing().texts();
            const auto before = std::find_if(texts.begin(), texts.end(), [&](const auto& u) {
                return u.order + 1 == t.order;
            });
            ASSERT_NE(before, texts.end());
            EXPECT_GT(before->top_in + 2 * lh, foot + 1e-4) << t.text;
        }
    }
}

TEST(print_surface, nothing_can_be_drawn_after_the_end_of_the_document)
{
    inches_surface p;
    p.line_text("last");
    p.end_doc();
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(p.drawing().ended());
    p.end_doc();  // ending again changes nothing
    EXPECT_THROW(p.text("more"), print::print_error);
    EXPECT_THROW(p.line(0, 0, 1, 1), print::print_error);
    EXPECT_THROW(p.new_page(), print::print_error);
    EXPECT_EQ(p.drawing().texts().size(), 1u);
}

}  // namespace

namespace {

// A name printed into a cell never runs past the cell's right edge: it keeps its size when
// it fits, is made smaller (down to the smallest cell size) when that is enough, and is
// cut after its last whole character otherwise; the set size is kept for what follows.
TEST(print_surface, a_text_in_a_cell_is_made_smaller_or_cut_at_the_cells_edge)
{
    const std::string long_name = "1555 Maximiliana-Josephine Vanderbergh-Oosterhout";
    const double wide = [&] {
        print::recording_surface p("measure");
        p.inches();
        p.font("Times New Roman", 9);
        return p.text_width(long_name);
    }();
    struct fit_case {
        std::string text;
        double left, right;
        bool same_size, whole;
    };
    const fit_case cases[] = {
        {"Ann Lee", 1.0, 2.0, true, true},
        {long_name, 1.0, 1.0 + 0.9 * wide, false, true},  // a little too wide: smaller, whole
        {long_name, 1.0, 2.0, false, false},             // far too wide: smallest, cut
        {long_name + "\n          (Club)", 0.35, 1.5, false, false},
        {"Wörth-Ćosić Ærenlund-Þórsdóttir Éloïse", 0.5, 1.2, false, false},
        {"", 1.0, 2.0, true, true},
    };
    for (const fit_case& c : cases) {
        print::recording_surface p("cells");
        p.inches();
        p.font("Times New Roman", 9);
        p.at(c.left, 1.0);
        p.cell_text(c.text, c.right);
        EXPECT_EQ(p.font_size(), 9) << c.text;
        std::string printed;
        for (const auto& t : p.drawing().texts()) {
            if (t.text.empty()) continue;
            EXPECT_LE(t.left_in + t.width_in, c.right + eps) << t.text;
            EXPECT_GE(t.font_size, print::smallest_cell_points) << t.text;
            EXPECT_EQ(t.font_size == 9, c.same_size) << t.text;
            // What is printed is the text's own beginning, in whole characters.
            printed += (printed.empty() ? "" : "\n") + t.text;
        }
        if (c.whole) {
            EXPECT_EQ(printed, c.text);
        } else {
            EXPECT_NE(printed, c.text);
            const std::string first = printed.substr(0, printed.find('\n'));
            EXPECT_EQ(c.text.rfind(first, 0), 0u) << first;
            EXPECT_GT(first.size(), 3u);
            for (const auto& t : p.drawing().texts())
                if (!t.text.empty()) EXPECT_EQ(t.font_size, print::smallest_cell_points) << t.text;
        }
    }
}

TEST(print_surface, a_text_fitting_only_at_the_least_size_prints_whole_there_and_a_wider_one_is_cut)
{
    const std::string name = "Maximilian Fitzgerald-Kowalski";
    const double at_least = [&] {
        print::recording_surface p("measure");
        p.inches();
        p.font("Times New Roman", 5);
        return p.text_width(name);
    }();
    struct least_case {
        double right;  // from the left edge at 1.0
        bool whole;
    };
    // Exactly the width at the least size, and a hair less.
    for (const least_case& c : {least_case{1.0 + at_least, true}, least_case{1.0 + at_least - 0.01, false}}) {
        print::recording_surface p("cells");
        p.inches();
        p.font("Times New Roman", 9);
        p.at(1.0, 1.0);
        p.cell_text(name, c.right, 5);
        ASSERT_EQ(p.drawing().texts().size(), 1u);
        const print::text_item& t = p.drawing().texts()[0];
        EXPECT_EQ(t.font_size, 5);
        EXPECT_EQ(t.text == name, c.whole) << t.text;
        EXPECT_EQ(t.whole.empty(), c.whole) << t.whole;
        EXPECT_LE(t.left_in + t.width_in, c.right + eps);
        EXPECT_EQ(p.font_size(), 9);
    }
}

// A text at (1.0, 1.0), 10 points of Times New Roman (its line ends at 1.0 + h), has the
// room up to the first line, box, text or kept area that its line meets to its right.
TEST(print_surface, a_cells_room_runs_to_the_first_thing_its_line_meets_or_the_pages_edge)
{
    print::recording_surface measure("measure");
    measure.inches();
    measure.font("Times New Roman", 10);
    const double h = measure.text_height();
    const double blanks = measure.text_width("   ");
    const double page = print::letter_printable_width_in;
    struct room_case {
        const char* what;
        std::function<void(print::surface&)> draw;
        std::vector<print::area> kept;
        double right;
    };
    const auto line = [](double x1, double y1, double x2, double y2) {
        return [=](print::surface& p) { p.line(x1, y1, x2, y2); };
    };
    const room_case cases[] = {
        {"nothing", [](print::surface&) {}, {}, page - 0.05},
        {"an upright line across", line(3, 0.5, 3, 2), {}, 2.95},
        {"an upright line ending on the top edge", line(3, 0.5, 3, 1.0), {}, page - 0.05},
        {"an upright line starting on the foot", [=](print::surface& p) { p.line(3, 1.0 + h, 3, 3); }, {}, page - 0.05},
        {"an upright line just inside the foot", [=](print::surface& p) { p.line(3, 1.0 + h - 0.01, 3, 3); }, {}, 2.95},
        {"an upright line at the left end", line(1.0, 0.5, 1.0, 2), {}, page - 0.05},
        {"an upright line left of it", line(0.5, 0.5, 0.5, 2), {}, page - 0.05},
        {"a level line starting to the right inside the line", [=](print::surface& p) { p.line(4, 1.0 + h / 2, 5, 1.0 + h / 2); }, {}, 3.95},
        {"a level line under the line's foot", [=](print::surface& p) { p.line(0, 1.0 + h, 5, 1.0 + h); }, {}, page - 0.05},
        {"a level line passing under its start", [=](print::surface& p) { p.line(0.5, 1.0 + h / 2, 5, 1.0 + h / 2); }, {}, 1.0},
        {"a box to the right", [](print::surface& p) { p.box(5, 0.9, 6, 1.1); }, {}, 4.95},
        {"a text to the right", [](print::surface& p) { p.at(6, 1.05); p.text("   Bye"); }, {}, 6.0 + blanks - 0.05},
        {"a text above the line", [=](print::surface& p) { p.at(2, 1.0 - h); p.text("Ann"); }, {}, page - 0.05},
        {"a kept area", [](print::surface&) {}, {{2.5, 1.05, 2.6, 1.1}}, 2.45},
        {"a kept area below", [](print::surface&) {}, {{2.5, 1.0 + h, 2.6, 2}}, page - 0.05},
        {"the nearest of several", [](print::surface& p) { p.line(5, 0, 5, 3); p.line(3, 0, 3, 3); }, {{4, 1, 4.1, 1.1}}, 2.95},
    };
    for (const room_case& c : cases) {
        print::recording_surface p("room");
        p.inches();
        p.font("Times New Roman", 10);
        c.draw(p);
        p.at(1.0, 1.0);
        EXPECT_NEAR(p.room_right(0.05, c.kept), c.right, 1e-9) << c.what;
    }
}

double width_at(double points, const std::string& s)
{
    print::recording_surface p("measure");
    p.inches();
    p.font("Times New Roman", points);
    return p.text_width(s);
}

double height_at(double points)
{
    print::recording_surface p("measure");
    p.inches();
    p.font("Times New Roman", points);
    return p.text_height();
}

// A text at (1.0, 1.0) in 9 points of Times New Roman, in a cell from there to `right` and
// up to `top`: printed as it stands when it fits, else on a second line (at a blank before
// a hyphen, never between the letters of a word) and smaller where it must, standing on the
// foot of its one line at 9 points; cut at the least size, or whole below it.
TEST(print_surface, a_wrapped_text_takes_a_second_line_before_a_smaller_size_and_stands_on_its_foot)
{
    const double h9 = height_at(9);
    const double foot = 1.0 + h9;
    const std::string name = "Maximilian Vanderbergh-Oosterhuizen";
    struct wrap_case {
        const char* what;
        std::string text;
        double right, top, least;
        std::vector<std::string> lines;  // as printed, top to bottom
        double points;
        bool cut;
        std::size_t cut_lines = 0;  // of a cut text
    };
    const wrap_case cases[] = {
        {"fits", name, 1.0 + width_at(9, name) + 0.001, 0.5, 6, {name}, 9, false},
        {"a second line at the set size", name, 1.0 + width_at(9, "Vanderbergh-Oosterhuizen") + 0.001, foot - 2 * h9,
         6, {"Maximilian", "Vanderbergh-Oosterhuizen"}, 9, false},
        {"two lines only at 7 points", name, 1.0 + width_at(9, "Vanderbergh-Oosterhuizen") + 0.001,
         foot - 2 * height_at(7) - 0.001, 6, {"Maximilian", "Vanderbergh-Oosterhuizen"}, 7, false},
        {"one line at 7.5 points when two do not fit the height", name, 1.0 + width_at(7.5, name) + 0.001,
         foot - 2 * height_at(6) + 0.01, 6, {name}, 7.5, false},
        {"a word broken after its hyphen", "Vanderbergh-Oosterhuizen",
         1.0 + std::max(width_at(9, "Vanderbergh-"), width_at(9, "Oosterhuizen")) + 0.001,
         foot - 2 * h9, 6, {"Vanderbergh-", "Oosterhuizen"}, 9, false},
        {"a pair's two names broken after the slash", "Vanderbergh/Oosterhuizen",
         1.0 + std::max(width_at(9, "Vanderbergh/"), width_at(9, "Oosterhuizen")) + 0.001,
         foot - 2 * h9, 6, {"Vanderbergh/", "Oosterhuizen"}, 9, false},
        {"a blank at a smaller size before a hyphen", "Ann Vanderbergh-Oosterhuizen",
         1.0 + width_at(7, "Vanderbergh-Oosterhuizen") + 0.001, foot - 2 * h9, 6, {"Ann", "Vanderbergh-Oosterhuizen"}, 7,
         false},
        {"a word without a blank or hyphen smaller on one line, not broken between letters", "WWWWWWWWWW",
         1.0 + width_at(7, "WWWWWWWWWW") + 0.001, foot - 2 * h9, 6, {"WWWWWWWWWW"}, 7, false},
        {"cut at the least size, its word whole on one line", std::string(40, 'W'), 2.0, foot - 2 * h9, 6, {}, 6, true,
         1},
        {"cut at the least size, broken at its blank", "WWWWW " + std::string(40, 'W'), 2.0, foot - 2 * h9, 6, {}, 6,
         true, 2},
        {"whole below the least size", std::string(40, 'W'), 2.0, foot - 2 * h9, print::whole_at_any_size, {}, 0, false},
    };
    for (const wrap_case& c : cases) {
        SCOPED_TRACE(c.what);
        print::recording_surface p("cells");
        p.inches();
        p.font("Times New Roman", 9);
        p.at(1.0, 1.0);
        p.wrapped_text(c.text, c.right, c.top, c.least);
        EXPECT_EQ(p.font_size(), 9);
        const auto& texts = p.drawing().texts();
        ASSERT_FALSE(texts.empty());
        std::vector<std::string> printed;
        std::string letters;
        for (const print::text_item& t : texts) {
            printed.push_back(t.text);
            letters += t.text;
            EXPECT_LE(t.left_in + t.width_in, c.right + eps) << t.text;
            EXPECT_GE(t.top_in, std::min(c.top, 1.0) - eps) << t.text;
            EXPECT_EQ(t.font_size, texts[0].font_size);
            EXPECT_EQ(!t.whole.empty(), c.cut) << t.text;
            EXPECT_EQ(t.broken, texts.size() > 1 ? c.text : "") << t.text;
        }
        EXPECT_NEAR(texts.back().top_in + texts.back().height_in, foot, 1e-6);
        if (!c.lines.empty()) EXPECT_EQ(printed, c.lines);
        if (c.points > 0) EXPECT_EQ(texts[0].font_size, c.points);
        if (c.cut) {
            EXPECT_LT(letters.size(), c.text.size());
            EXPECT_EQ(texts.size(), c.cut_lines);
            if (texts.size() == 2) EXPECT_EQ(texts[0].text, "WWWWW");
        } else {
            std::string ink = c.text;
            ink.erase(std::remove(ink.begin(), ink.end(), ' '), ink.end());
            letters.erase(std::remove(letters.begin(), letters.end(), ' '), letters.end());
            EXPECT_EQ(letters, ink);
        }
        if (c.least == print::whole_at_any_size) EXPECT_LT(texts[0].font_size, print::smallest_cell_points);
    }
}

// A text of several lines keeps its lines' indents and stands on the foot of all of them;
// a line whose room is narrower beside something over it breaks there, and the line
// under it has the room that its own height leaves.
TEST(print_surface, a_wrapped_text_of_several_lines_and_a_cell_narrower_above)
{
    const double h9 = height_at(9);
    {
        print::recording_surface p("cells");
        p.inches();
        p.font("Times New Roman", 9);
        p.at(0.35, 1.55);
        const std::string name = "1555  Anneliese-Wilhelmina-Konstanze Oosterhuizen-Vanderbergh-Smits";
        p.wrapped_text(name + "\n          (Club)", 2.2, 1.52);
        const auto& texts = p.drawing().texts();
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text + " " + texts[1].text, name);
        EXPECT_EQ(texts[2].text, "(Club)");
        // A further line starts at the left edge, as text() starts it, indented by its
        // blanks at the set size.
        EXPECT_NEAR(texts[2].left_in, width_at(9, std::string(10, ' ')), 1e-9);
        EXPECT_NEAR(texts[2].top_in + texts[2].height_in, 1.55 + 2 * h9, 1e-6);
        EXPECT_GE(texts[0].top_in, 1.52 - eps);
        EXPECT_GE(texts[0].font_size, print::smallest_cell_points);
    }
    {
        // A box beside the upper line from 2.0: the upper line ends before it, the lower
        // one runs on past it, to a little less than the name's one line.
        print::recording_surface p("cells");
        p.inches();
        p.font("Times New Roman", 9);
        p.box(2.0, 1.0 - h9 + 0.01, 2.2, 1.0 - 0.01);
        p.at(1.0, 1.0);
        const std::string name = "Maximilian Vanderbergh-Oosterhuizen-Smits";
        const double cap = 1.0 + width_at(9, name) - 0.05;
        p.wrapped_text(
            name, [&](double top, double bottom) { return std::min(cap, p.room_right(0.05, {}, top, bottom)); },
            1.0 - h9);
        const auto& texts = p.drawing().texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].font_size, 9);
        EXPECT_LE(texts[0].left_in + texts[0].width_in, 1.95 + eps);
        EXPECT_GT(texts[1].left_in + texts[1].width_in, 2.2);
        EXPECT_EQ(texts[0].text + " " + texts[1].text, name);
    }
}

// How high a cell whose last line is at (1.0, 1.0) may reach: up to what stands over its
// first character, or the page's top; and the room to the right of a line of it.
TEST(print_surface, a_cells_room_above_and_the_room_of_its_upper_line)
{
    print::recording_surface measure("measure");
    measure.inches();
    measure.font("Times New Roman", 10);
    const double h = measure.text_height();
    struct above_case {
        const char* what;
        std::function<void(print::surface&)> draw;
        std::vector<print::area> kept;
        double top;
    };
    const above_case cases[] = {
        {"nothing", [](print::surface&) {}, {}, 0.01},
        {"a level line over it", [](print::surface& p) { p.line(0.5, 0.6, 3, 0.6); }, {}, 0.61},
        {"a level line starting right of it", [](print::surface& p) { p.line(1.5, 0.6, 3, 0.6); }, {}, 0.01},
        {"the lowest of two", [](print::surface& p) { p.line(0.5, 0.6, 3, 0.6); p.line(0.5, 0.3, 3, 0.3); }, {}, 0.61},
        {"an upright line ending over it", [](print::surface& p) { p.line(1.02, 0.2, 1.02, 0.7); }, {}, 0.71},
        {"a text over it", [](print::surface& p) { p.at(0.9, 0.5); p.text("Ann"); }, {}, 0.5 + h + 0.01},
        {"a kept area over it", [](print::surface&) {}, {{0.95, 0.2, 1.1, 0.4}}, 0.41},
        {"something just over it", [](print::surface& p) { p.line(0.5, 0.995, 3, 0.995); }, {}, 1.0},
        {"a line under it", [=](print::surface& p) { p.line(0.5, 1.0 + h, 3, 1.0 + h); }, {}, 0.01},
    };
    for (const above_case& c : cases) {
        print::recording_surface p("room");
        p.inches();
        p.font("Times New Roman", 10);
        c.draw(p);
        p.at(1.0, 1.0);
        EXPECT_NEAR(p.room_above(0.01, c.kept), c.top, 1e-9) << c.what;
    }
    // A box over the line: no bar to the line itself, a bar to a line reaching up past it.
    print::recording_surface p("room");
    p.inches();
    p.font("Times New Roman", 10);
    p.box(3, 0.7, 3.2, 0.8);
    p.at(1.0, 1.0);
    EXPECT_NEAR(p.room_right(0.05), print::letter_printable_width_in - 0.05, 1e-9);
    EXPECT_NEAR(p.room_right(0.05, {}, 0.6, 1.0 + h), 2.95, 1e-9);
    EXPECT_NEAR(p.room_right(0.05, {}, 0.85, 1.0 + h), print::letter_printable_width_in - 0.05, 1e-9);
}

}  // namespace
