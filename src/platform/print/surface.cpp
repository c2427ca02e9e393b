#include "platform/print/surface.h"

#include "platform/print/metrics.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// Positions closer than this (in inches) are the same position.
constexpr double same_place_in = 1e-4;

// Splits a text at its line breaks: "\r\n", "\n" and "\r" each end a line.
std::vector<std::string_view> split_lines(std::string_view s)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' || s[i] == '\r') {
            parts.push_back(s.substr(start, i - start));
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    parts.push_back(s.substr(start));
    return parts;
}

// A line of a text printed into a cell: where its ink starts and the ink. Each line starts
// where text() would print it (the first at x, the others at 0); the blanks that indent a
// line keep their width at the set size, so a smaller line stays where it stood.
struct cell_part {
    double left_in;
    std::string_view ink;
};

std::vector<cell_part> cell_parts(std::string_view s, double x_in, const font_spec& set)
{
    std::vector<cell_part> parts;
    const auto lines = split_lines(s);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lead = std::min(lines[i].find_first_not_of(' '), lines[i].size());
        parts.push_back({(i == 0 ? x_in : 0.0) + text_width_in(set, lines[i].substr(0, lead)), lines[i].substr(lead)});
    }
    return parts;
}

// The longest beginning of `ink`, in whole characters, no wider than `room`.
std::string cut_to(std::string_view ink, double room, const font_spec& spec)
{
    std::size_t end = 0;
    for (std::size_t at = 0; at < ink.size();) {
        const std::size_t next = at + text::decode_utf8(ink, at).size;
        if (text_width_in(spec, ink.substr(0, next)) > room) break;
        end = at = next;
    }
    return text::rtrim(ink.substr(0, end));
}

// Puts a font size back when it goes out of scope.
struct size_back {
    double& size;
    double value;
    ~size_back() { size = value; }
};

}  // namespace

// ---- recording ------------------------------------------------------------------

recording::recording(std::string job_name) : job_name_(std::move(job_name)) {}

std::vector<text_item> recording::texts_on_page(int page) const
{
    std::vector<text_item> r;
    for (const auto& t : texts_)
        if (t.page == page)
            r.push_back(t);
    return r;
}

std::vector<line_item> recording::lines_on_page(int page) const
{
    std::vector<line_item> r;
    for (const auto& l : lines_)
        if (l.page == page)
            r.push_back(l);
    return r;
}

std::vector<std::string> recording::page_lines(int page) const
{
    std::vector<text_item> items = texts_on_page(page);
    std::stable_sort(items.begin(), items.end(),
                     [](const text_item& a, const text_item& b) { return a.top_in < b.top_in - same_place_in; });

    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < items.size()) {
        std::size_t j = i;
        while (j < items.size() && std::abs(items[j].top_in - items[i].top_in) < same_place_in)
            ++j;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(i), items.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const text_item& a, const text_item& b) { return a.left_in < b.left_in; });
        std::string line;
        double reached = 0;
        for (std::size_t k = i; k < j; ++k) {
            const text_item& t = items[k];
            if (t.text.empty())
                continue;
            const double gap = t.left_in - reached;
            if (gap > 0 && t.blank_width_in > 0)
                line.append(static_cast<std::size_t>(std::lround(gap / t.blank_width_in)), ' ');
            line += t.text;
            reached = t.left_in + t.width_in;
        }
        out.push_back(std::move(line));
        i = j;
    }
    return out;
}

std::vector<std::string> recording::all_lines() const
{
    std::vector<std::string> out;
    for (int p = 1; p <= page_count_; ++p) {
        auto lines = page_lines(p);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

const text_item* recording::find(std::string_view part) const
{
    for (const auto& t : texts_)
        if (t.text.find(part) != std::string::npos)
            return &t;
    return nullptr;
}

std::string recording::dump() const
{
    std::string out;
    for (int p = 1; p <= page_count_; ++p) {
        out += "--- page " + std::to_string(p) + " ---\n";
        for (const auto& line : page_lines(p))
            out += line + "\n";
    }
    return out;
}

// ---- surface --------------------------------------------------------------------

surface::surface(std::string job_name, bool breaks_pages)
    : rec_(std::make_shared<recording>(std::move(job_name))), breaks_pages_(breaks_pages)
{
}

surface::~surface() = default;

double surface::to_in(double v) const
{
    return scale_ == scale_mode::inches ? v : v / twips_per_inch;
}

double surface::from_in(double v) const
{
    return scale_ == scale_mode::inches ? v : v * twips_per_inch;
}

void surface::check_open() const
{
    if (rec_->ended_)
        throw print_error("The print job \"" + rec_->job_name_ + "\" has already ended.");
}

void surface::font(std::string_view name, double points)
{
    font_name(name);
    font_size(points);
}

void surface::font_name(std::string_view name)
{
    font_name_ = std::string(name);
}

void surface::font_size(double points)
{
    if (!(points > 0) || !std::isfinite(points))
        throw print_error("A font size must be above 0 points.");
    font_size_ = points;
}

void surface::bold(bool on)
{
    bold_ = on;
}

void surface::italic(bool on)
{
    italic_ = on;
}

void surface::underline(bool on)
{
    underline_ = on;
}

void surface::plain()
{
    bold_ = italic_ = underline_ = false;
}

double surface::x() const
{
    return from_in(x_in_);
}

double surface::y() const
{
    return from_in(y_in_);
}

void surface::x(double value)
{
    x_in_ = to_in(value);
}

void surface::y(double value)
{
    move_to_y(to_in(value));
}

void surface::at(double x_value, double y_value)
{
    x_in_ = to_in(x_value);
    move_to_y(to_in(y_value));
}

void surface::move_to_y(double y_in)
{
    // Another height is another line, with nothing printed on it yet.
    if (std::abs(y_in - y_in_) > same_place_in)
        line_has_text_ = false;
    y_in_ = y_in;
}

void surface::column(int n)
{
    const font_measures m = measures({font_name_, font_size_, bold_, italic_, underline_});
    const double target = std::max(0, n - 1) * m.char_width_in;
    if (x_in_ > target + same_place_in)
        end_line();
    x_in_ = target;
}

text_item surface::make_item(std::string_view s) const
{
    const font_spec spec{font_name_, font_size_, bold_, italic_, underline_};
    const font_measures m = measures(spec);
    text_item t;
    t.page = rec_->page_count_;
    t.scale = scale_;
    t.x = from_in(x_in_);
    t.y = from_in(y_in_);
    t.left_in = x_in_;
    t.top_in = y_in_;
    t.width_in = text_width_in(spec, s);
    t.height_in = m.line_height_in;
    t.blank_width_in = m.blank_width_in;
    t.text = std::string(s);
    t.font_name = font_name_;
    t.font_size = font_size_;
    t.bold = bold_;
    t.italic = italic_;
    t.underline = underline_;
    t.fore = fore_;
    t.order = rec_->next_order_++;
    return t;
}

void surface::print_segment(std::string_view s)
{
    if (s.empty())
        return;
    const double h = measures({font_name_, font_size_, bold_, italic_, underline_}).line_height_in;
    // A line that would run past the foot of the page goes to the top of the next one.
    if (breaks_pages_ && y_in_ > same_place_in && y_in_ + h > page_height_in() + same_place_in) {
        ++rec_->page_count_;
        y_in_ = 0;
    }
    text_item t = make_item(s);
    x_in_ += t.width_in;
    rec_->texts_.push_back(std::move(t));
    line_has_text_ = true;
    changed();
}

void surface::end_line()
{
    y_in_ += measures({font_name_, font_size_, bold_, italic_, underline_}).line_height_in;
    x_in_ = 0;
    line_has_text_ = false;
}

void surface::text(std::string_view s)
{
    check_open();
    const auto parts = split_lines(s);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        print_segment(parts[i]);
        if (i + 1 < parts.size())
            new_line();
    }
}

void surface::cell_text(std::string_view s, double right, double least)
{
    check_open();
    const double set_size = font_size_;
    const double right_in = to_in(right);
    const std::vector<cell_part> parts = cell_parts(s, x_in_, {font_name_, set_size, bold_, italic_, underline_});
    const auto fits = [&](double points) {
        const font_spec spec{font_name_, points, bold_, italic_, underline_};
        return std::all_of(parts.begin(), parts.end(), [&](const cell_part& p) {
            return p.left_in + text_width_in(spec, p.ink) <= right_in + same_place_in;
        });
    };
    if (fits(set_size)) {
        text(s);
        return;
    }
    double points = set_size;
    if (least > 0) {
        while (!fits(points) && points > least)
            points = std::max(least, points - 0.5);
    } else {
        // Whole at any size: the size the widest line asks for (widths grow with the size),
        // then a little less while rounding keeps it over. A cell without room at all is
        // cut at the least size a font is drawn in.
        constexpr double tiniest = 0.25;
        const font_spec set{font_name_, set_size, bold_, italic_, underline_};
        double ratio = 1;
        for (const cell_part& p : parts) {
            const double width = text_width_in(set, p.ink);
            if (width > 0)
                ratio = std::min(ratio, (right_in - p.left_in) / width);
        }
        points = std::max(tiniest, set_size * ratio);
        while (!fits(points) && points > tiniest)
            points = std::max(tiniest, points * 0.99);
    }
    const size_back back{font_size_, set_size};
    font_size_ = points;
    const font_spec spec{font_name_, points, bold_, italic_, underline_};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            new_line();
        std::string_view ink = parts[i].ink;
        const double room = right_in - parts[i].left_in + same_place_in;
        const std::string shown = text_width_in(spec, ink) > room ? cut_to(ink, room, spec) : std::string(ink);
        x_in_ = parts[i].left_in;
        const std::size_t before = rec_->texts_.size();
        print_segment(shown);
        if (shown.size() < ink.size() && rec_->texts_.size() > before)
            rec_->texts_.back().whole = std::string(ink);
    }
}

double surface::room_right(double gap, const std::vector<area>& kept, std::optional<double> top_edge,
                           std::optional<double> bottom_edge) const
{
    // Closer than this counts as touching, not meeting.
    constexpr double touch_in = 1e-3;
    const double left = x_in_, top = top_edge ? to_in(*top_edge) : y_in_;
    const double bottom = bottom_edge ? to_in(*bottom_edge)
                                      : y_in_ + measures({font_name_, font_size_, bold_, italic_, underline_}).line_height_in;
    const int page = rec_->page_count_;
    double end = page_width_in();
    const auto across = [&](double y1, double y2) { return y1 < bottom - touch_in && y2 > top + touch_in; };
    // Something reaching from x1 to x2 over the cell's height ends the room where it begins,
    // or at the cell's left end when it begins there or before.
    const auto meet = [&](double x1, double x2) {
        if (x2 > left + touch_in)
            end = std::min(end, std::max(left, x1));
    };
    const auto meet_area = [&](const area& a) {
        if (across(a.top, a.bottom))
            meet(a.left, a.right);
    };
    for (const line_item& l : rec_->lines_) {
        if (l.page != page)
            continue;
        const double x1 = std::min(l.x1_in, l.x2_in), x2 = std::max(l.x1_in, l.x2_in);
        const double y1 = std::min(l.y1_in, l.y2_in), y2 = std::max(l.y1_in, l.y2_in);
        if (l.kind == shape::line && x1 == x2) {
            if (x1 > left + touch_in && across(y1, y2))
                end = std::min(end, x1);
        } else if (l.kind == shape::line) {
            if (y1 > top + touch_in && y1 < bottom - touch_in)
                meet(x1, x2);
        } else {
            meet_area({x1, y1, x2, y2});
        }
    }
    for (const text_item& t : rec_->texts_) {
        if (t.page != page || t.text.empty())
            continue;
        // What is inked: the blanks at either end print nothing.
        const std::size_t first = t.text.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const std::size_t last = t.text.find_last_not_of(' ');
        const font_spec spec{t.font_name, t.font_size, t.bold, t.italic, t.underline};
        meet_area({t.left_in + text_width_in(spec, std::string_view(t.text).substr(0, first)), t.top_in,
                   t.left_in + text_width_in(spec, std::string_view(t.text).substr(0, last + 1)),
                   t.top_in + t.height_in});
    }
    for (const area& a : kept)
        meet_area(a);
    return from_in(std::max(left, end - gap));
}

double surface::room_above(double gap, const std::vector<area>& kept) const
{
    constexpr double touch_in = 1e-3;
    const font_spec spec{font_name_, font_size_, bold_, italic_, underline_};
    // The place of the first character: what stands over it stands over the cell.
    const double left = x_in_, right = x_in_ + measures(spec).blank_width_in;
    const int page = rec_->page_count_;
    double lowest = 0;
    const auto over = [&](const area& a) {
        if (a.left < right - touch_in && a.right > left + touch_in && a.top < y_in_ - touch_in)
            lowest = std::max(lowest, std::min(a.bottom, y_in_));
    };
    for (const line_item& l : rec_->lines_) {
        if (l.page != page) continue;
        over({std::min(l.x1_in, l.x2_in), std::min(l.y1_in, l.y2_in), std::max(l.x1_in, l.x2_in),
              std::max(l.y1_in, l.y2_in)});
    }
    for (const text_item& t : rec_->texts_) {
        if (t.page != page || t.text.empty()) continue;
        const std::size_t first = t.text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const std::size_t last = t.text.find_last_not_of(' ');
        const font_spec ts{t.font_name, t.font_size, t.bold, t.italic, t.underline};
        over({t.left_in + text_width_in(ts, std::string_view(t.text).substr(0, first)), t.top_in,
              t.left_in + text_width_in(ts, std::string_view(t.text).substr(0, last + 1)), t.top_in + t.height_in});
    }
    for (const area& a : kept) over({to_in(a.left), to_in(a.top), to_in(a.right), to_in(a.bottom)});
    return from_in(std::min(y_in_, lowest + gap));
}

namespace {

// Where a line may be broken in two, from the most to the least wished for. A word is
// never broken between two of its letters: only at a blank, or after a hyphen or a slash
// (a pair's two names).
enum class break_kind { none, blank, hyphen };

// A line laid into a cell: where it starts, what it prints, and the whole line it is a
// part of where the cell broke or cut it.
struct laid_line {
    double left_in = 0;
    std::string text;
    std::string broken, whole;
};

// The places `ink` may be broken at: the end of the first part and the start of the second.
std::vector<std::pair<std::size_t, std::size_t>> break_places(std::string_view ink, break_kind allowed)
{
    std::vector<std::pair<std::size_t, std::size_t>> places;
    for (std::size_t at = 0; at < ink.size();) {
        const std::size_t next = at + text::decode_utf8(ink, at).size;
        const char c = ink[at];
        if (c == ' ') {
            places.push_back({at, next});
        } else if (next < ink.size() && ink[next] != ' ') {
            if (allowed >= break_kind::hyphen && (c == '-' || c == '/'))
                places.push_back({next, next});
        }
        at = next;
    }
    return places;
}

// The first part ink[0, end) and the second from `from`, blanks at the break dropped.
std::pair<std::string_view, std::string_view> parts_at(std::string_view ink, std::pair<std::size_t, std::size_t> at)
{
    return {text::rtrim_view(ink.substr(0, at.first)), text::ltrim_view(ink.substr(at.second))};
}

// `ink` in one line no wider than `room` (`allowed` none), or in two broken at the latest
// allowed place whose first part fits `room` (so the second is as short as it can be),
// when the second fits `second_room`.
std::optional<std::vector<std::string_view>> in_two_lines(std::string_view ink, double room, double second_room,
                                                          const font_spec& spec, break_kind allowed)
{
    if (allowed == break_kind::none) {
        if (text_width_in(spec, ink) <= room) return std::vector<std::string_view>{ink};
        return std::nullopt;
    }
    const auto places = break_places(ink, allowed);
    // Widths grow with the first part: the latest place that fits, by halving.
    std::size_t lo = 0, hi = places.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        const auto [first, second] = parts_at(ink, places[mid]);
        if (!first.empty() && text_width_in(spec, first) <= room) lo = mid + 1;
        else hi = mid;
    }
    for (std::size_t k = lo; k-- > 0;) {
        const auto [first, second] = parts_at(ink, places[k]);
        if (first.empty() || second.empty()) continue;
        if (text_width_in(spec, second) > second_room) return std::nullopt;
        return std::vector<std::string_view>{first, second};
    }
    return std::nullopt;
}

}  // namespace

void surface::wrapped_text(std::string_view s, double right, double top, double least)
{
    wrapped_text(s, [right](double, double) { return right; }, top, least);
}

void surface::wrapped_text(std::string_view s, const std::function<double(double, double)>& right_for, double top,
                           double least)
{
    check_open();
    const double set_size = font_size_;
    const font_spec set{font_name_, set_size, bold_, italic_, underline_};
    const std::vector<cell_part> parts = cell_parts(s, x_in_, set);
    const double set_height = measures(set).line_height_in;
    const double foot = y_in_ + set_height * static_cast<double>(parts.size());
    const double top_in = std::min(to_in(top), y_in_);
    // The cell's right edge for a line from `line_top` to `line_bottom` (inches).
    const auto right_at = [&](double line_top, double line_bottom) {
        return to_in(right_for(from_in(line_top), from_in(line_bottom))) + same_place_in;
    };
    {
        bool fits = true;
        for (std::size_t i = 0; i < parts.size() && fits; ++i) {
            const double line_top = y_in_ + set_height * static_cast<double>(i);
            fits = parts[i].left_in + text_width_in(set, parts[i].ink) <= right_at(line_top, line_top + set_height);
        }
        if (fits) {
            text(s);
            return;
        }
    }
    const auto line_height = [&](double points) {
        return measures({font_name_, points, bold_, italic_, underline_}).line_height_in;
    };
    // The text's lines at a size, each broken as `allowed` lets it, when they fit: each
    // line has the right edge of its own place in the block, so the lines are laid for a
    // plan of how many each part takes until the plan holds.
    const auto lay_out = [&](double points, break_kind allowed) -> std::optional<std::vector<laid_line>> {
        const font_spec spec{font_name_, points, bold_, italic_, underline_};
        const double h = line_height(points);
        std::vector<std::size_t> plan(parts.size(), 1);
        for (int round = 0; round <= 2 * static_cast<int>(parts.size()) + 1; ++round) {
            std::size_t count = 0;
            for (std::size_t n : plan) count += n;
            const double block_top = foot - h * static_cast<double>(count);
            if (block_top < top_in - same_place_in) return std::nullopt;
            std::vector<laid_line> out;
            std::vector<std::size_t> took;
            double line_top = block_top;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const double room1 = right_at(line_top, line_top + h) - parts[i].left_in;
                const double room2 = plan[i] > 1 ? right_at(line_top + h, line_top + 2 * h) - parts[i].left_in : 0;
                // A part planned for one line that does not fit it is planned for two.
                const auto in_lines = in_two_lines(parts[i].ink, room1, room2, spec, plan[i] > 1 ? allowed : break_kind::none);
                if (!in_lines) {
                    if (plan[i] > 1) return std::nullopt;
                    took.push_back(2);
                } else {
                    took.push_back(in_lines->size());
                    for (std::string_view l : *in_lines)
                        out.push_back({parts[i].left_in, std::string(l),
                                       in_lines->size() > 1 ? std::string(parts[i].ink) : std::string(), {}});
                }
                line_top += h * static_cast<double>(plan[i]);
            }
            if (took == plan) return out;
            plan = took;
        }
        return std::nullopt;
    };
    double points = set_size;
    std::optional<std::vector<laid_line>> laid;
    const double floor_size = std::min(least > 0 ? least : smallest_cell_points, set_size);
    for (break_kind allowed : {break_kind::blank, break_kind::hyphen}) {
        for (points = set_size;; points = std::max(floor_size, points - 0.5)) {
            if ((laid = lay_out(points, allowed)) || points <= floor_size) break;
        }
        if (laid) break;
    }
    if (!laid && least <= 0) {
        // Whole at any size: smaller still, until it fits.
        constexpr double tiniest = 0.25;
        for (points = floor_size * 0.95; points > tiniest; points *= 0.95)
            if ((laid = lay_out(points, break_kind::hyphen))) break;
        if (!laid) points = tiniest;
    }
    if (!laid) {
        // Cut: each line in as many lines as the cell's height holds (two at the most,
        // broken where a line may be), the last one cut after its last character that fits.
        const font_spec spec{font_name_, points, bold_, italic_, underline_};
        const double h = line_height(points);
        const bool two = foot - h * 2.0 * static_cast<double>(parts.size()) >= top_in - same_place_in;
        const double block_top = foot - h * static_cast<double>(parts.size() * (two ? 2 : 1));
        // The narrowest of the block's lines.
        double right_in = right_at(block_top, block_top + h);
        for (double t = block_top + h; t < foot - same_place_in; t += h) right_in = std::min(right_in, right_at(t, t + h));
        laid.emplace();
        for (const cell_part& p : parts) {
            const double room = right_in - p.left_in;
            std::string_view rest = p.ink;
            std::vector<laid_line> mine;
            if (two && text_width_in(spec, rest) > room) {
                const auto places = break_places(rest, break_kind::hyphen);
                for (std::size_t k = places.size(); k-- > 0;) {
                    const auto [first, second] = parts_at(rest, places[k]);
                    if (!first.empty() && text_width_in(spec, first) <= room) {
                        mine.push_back({p.left_in, std::string(first), {}, {}});
                        rest = second;
                        break;
                    }
                }
            }
            const std::string last = cut_to(rest, room, spec);
            const bool cut = last.size() < rest.size();
            mine.push_back({p.left_in, last, {}, {}});
            for (laid_line& l : mine) {
                if (mine.size() > 1) l.broken = std::string(p.ink);
                if (cut) l.whole = std::string(p.ink);
            }
            laid->insert(laid->end(), mine.begin(), mine.end());
        }
    }
    const size_back back{font_size_, set_size};
    font_size_ = points;
    // The lines stand on the cell's foot.
    const double h = line_height(points);
    double y = foot - h * static_cast<double>(laid->size());
    for (const laid_line& l : *laid) {
        x_in_ = l.left_in;
        move_to_y(y);
        const std::size_t before = rec_->texts_.size();
        print_segment(l.text);
        if (rec_->texts_.size() > before) {
            rec_->texts_.back().broken = l.broken;
            rec_->texts_.back().whole = l.whole;
        }
        y += h;
    }
}

void surface::line_text(std::string_view s)
{
    text(s);
    new_line();
}

void surface::new_line()
{
    check_open();
    if (!line_has_text_) {
        // An empty line is kept too, so that a recording reads line for line.
        rec_->texts_.push_back(make_item({}));
        changed();
    }
    end_line();
}

double surface::text_width(std::string_view s) const
{
    const font_spec spec{font_name_, font_size_, bold_, italic_, underline_};
    double widest = 0;
    for (auto part : split_lines(s))
        widest = std::max(widest, text_width_in(spec, part));
    return from_in(widest);
}

double surface::text_height(std::string_view s) const
{
    const double h = measures({font_name_, font_size_, bold_, italic_, underline_}).line_height_in;
    return from_in(h * static_cast<double>(split_lines(s).size()));
}

void surface::line_width(int dots)
{
    line_width_ = std::max(1, dots);
}

void surface::add_line(shape kind, double x1, double y1, double x2, double y2)
{
    check_open();
    line_item l;
    l.page = rec_->page_count_;
    l.kind = kind;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.scale = scale_;
    l.x1_in = to_in(x1);
    l.y1_in = to_in(y1);
    l.x2_in = to_in(x2);
    l.y2_in = to_in(y2);
    l.width = line_width_;
    l.fore = fore_;
    l.order = rec_->next_order_++;
    rec_->lines_.push_back(l);
    x_in_ = l.x2_in;
    move_to_y(l.y2_in);
    changed();
}

void surface::picture(double x1, double y1, double x2, double y2, int pixel_width, int pixel_height,
                      std::vector<std::uint32_t> pixels)
{
    check_open();
    if (pixel_width < 0 || pixel_height < 0 ||
        pixels.size() != static_cast<std::size_t>(pixel_width) * static_cast<std::size_t>(pixel_height))
        throw print_error("A picture of " + std::to_string(pixel_width) + " by " + std::to_string(pixel_height) +
                          " pixels was given " + std::to_string(pixels.size()) + " pixels.");
    picture_item p;
    p.page = rec_->page_count_;
    p.left_in = to_in(std::min(x1, x2));
    p.top_in = to_in(std::min(y1, y2));
    p.width_in = to_in(std::max(x1, x2)) - p.left_in;
    p.height_in = to_in(std::max(y1, y2)) - p.top_in;
    p.pixel_width = pixel_width;
    p.pixel_height = pixel_height;
    p.pixels = std::move(pixels);
    p.order = rec_->next_order_++;
    rec_->pictures_.push_back(std::move(p));
    x_in_ = to_in(x2);
    move_to_y(to_in(y2));
    changed();
}

void surface::line(double x1, double y1, double x2, double y2)
{
    add_line(shape::line, x1, y1, x2, y2);
}

void surface::line_to(double x2, double y2)
{
    add_line(shape::line, x(), y(), x2, y2);
}

void surface::box(double x1, double y1, double x2, double y2)
{
    add_line(shape::box, x1, y1, x2, y2);
}

void surface::filled_box(double x1, double y1, double x2, double y2)
{
    add_line(shape::filled_box, x1, y1, x2, y2);
}

void surface::new_page()
{
    check_open();
    ++rec_->page_count_;
    x_in_ = y_in_ = 0;
    line_has_text_ = false;
    changed();
}

double surface::page_width() const
{
    return from_in(page_width_in());
}

double surface::page_height() const
{
    return from_in(page_height_in());
}

void surface::end_doc()
{
    if (rec_->ended_)
        return;
    rec_->ended_ = true;
    finish();
}

void surface::clear_drawing()
{
    rec_->texts_.clear();
    rec_->lines_.clear();
    rec_->pictures_.clear();
    rec_->page_count_ = 1;
    rec_->next_order_ = 0;
    rec_->ended_ = false;
    x_in_ = y_in_ = 0;
    line_has_text_ = false;
    changed();
}

// ---- recording surface ----------------------------------------------------------

recording_surface::recording_surface(std::string job_name) : surface(std::move(job_name), true) {}

double recording_surface::page_width_in() const
{
    return letter_printable_width_in;
}

double recording_surface::page_height_in() const
{
    return letter_printable_height_in;
}

}  // namespace print
