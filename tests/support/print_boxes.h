#pragma once
// Where printed texts stand on their page, to check that a name keeps to its cell: each
// text's box is measured again from its position, its font and the surface's own text
// width, and compared with the other texts and with the lines of the same page.
#include "platform/print/surface.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace print_boxes {

struct box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

inline box box_of(const print::text_item& t)
{
    print::recording_surface measure("measure");
    measure.inches();
    measure.font(t.font_name, t.font_size);
    measure.bold(t.bold);
    measure.italic(t.italic);
    measure.underline(t.underline);
    // Blanks at either end print nothing: the box holds what is inked.
    const std::size_t first = t.text.find_first_not_of(' ');
    const std::size_t last = t.text.find_last_not_of(' ');
    const double left = t.left_in + measure.text_width(t.text.substr(0, first == std::string::npos ? 0 : first));
    const double right = t.left_in + measure.text_width(t.text.substr(0, last == std::string::npos ? 0 : last + 1));
    return {left, t.top_in, right, t.top_in + measure.text_height()};
}

// Closer than this (inches) counts as touching, not overlapping.
inline constexpr double touch = 1e-3;

inline bool overlap(const box& a, const box& b)
{
    return a.left < b.right - touch && b.left < a.right - touch && a.top < b.bottom - touch &&
           b.top < a.bottom - touch;
}

// Every fault of the texts that contain `part`: a box overlapping another text's box, or a
// vertical line of the page (a cell's edge) running through it. Each fault in words.
inline std::vector<std::string> faults_of(const print::recording& r, std::string_view part)
{
    std::vector<std::string> faults;
    for (const print::text_item& t : r.texts()) {
        if (t.text.empty() || t.text.find(part) == std::string::npos) continue;
        const box b = box_of(t);
        for (const print::text_item& o : r.texts()) {
            if (&o == &t || o.page != t.page || o.text.empty()) continue;
            if (overlap(b, box_of(o)))
                faults.push_back("\"" + t.text + "\" runs over \"" + o.text + "\"");
        }
        for (const print::line_item& l : r.lines()) {
            if (l.page != t.page || l.kind != print::shape::line || l.x1_in != l.x2_in) continue;
            const double y1 = std::min(l.y1_in, l.y2_in), y2 = std::max(l.y1_in, l.y2_in);
            if (l.x1_in > b.left + touch && l.x1_in < b.right - touch && y1 < b.bottom - touch && y2 > b.top + touch)
                faults.push_back("\"" + t.text + "\" runs over the line at x " + std::to_string(l.x1_in));
        }
    }
    return faults;
}

// Every text that contains `part` and that a level line of the page (a rule) runs through,
// or that reaches past the page's right edge `page_right` (inches). Each fault in words.
inline std::vector<std::string> rule_faults_of(const print::recording& r, std::string_view part, double page_right)
{
    std::vector<std::string> faults;
    for (const print::text_item& t : r.texts()) {
        if (t.text.empty() || t.text.find(part) == std::string::npos) continue;
        const box b = box_of(t);
        if (b.right > page_right + touch)
            faults.push_back("\"" + t.text + "\" runs past the page's edge to x " + std::to_string(b.right));
        for (const print::line_item& l : r.lines()) {
            if (l.page != t.page || l.kind != print::shape::line || l.y1_in != l.y2_in) continue;
            const double x1 = std::min(l.x1_in, l.x2_in), x2 = std::max(l.x1_in, l.x2_in);
            if (l.y1_in > b.top + touch && l.y1_in < b.bottom - touch && x1 < b.right - touch && x2 > b.left + touch)
                faults.push_back("\"" + t.text + "\" runs over the line at y " + std::to_string(l.y1_in));
        }
    }
    return faults;
}

// A text as a reader takes it in: a line that its cell broke in two (wrapped_text) reads
// as the whole line when its two parts, printed one after the other, hold every character
// of it but the blanks at the break; otherwise it reads as the parts joined by " | ".
struct read_text {
    std::string text;
    std::vector<const print::text_item*> parts;
    double smallest = 0;  // points, the smallest of its parts
};

inline std::vector<read_text> read_texts(const print::recording& r)
{
    std::vector<read_text> out;
    const auto& texts = r.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const print::text_item& t = texts[i];
        if (t.text.empty()) continue;
        read_text rt{t.text, {&t}, t.font_size};
        if (!t.broken.empty() && i + 1 < texts.size() && texts[i + 1].broken == t.broken && texts[i + 1].page == t.page) {
            const print::text_item& second = texts[++i];
            rt.parts.push_back(&second);
            rt.smallest = std::min(rt.smallest, second.font_size);
            const auto ink = [](std::string x) {
                x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
                return x;
            };
            const bool whole = ink(t.text + second.text) == ink(t.broken);
            rt.text = whole ? t.broken : t.text + " | " + second.text;
        }
        out.push_back(std::move(rt));
    }
    return out;
}

}  // namespace print_boxes
