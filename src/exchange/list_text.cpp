#include "exchange/list_text.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

namespace exchange {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Where the run of ASCII bytes (below 128) that starts at `from` ends: the first byte
// beyond ASCII, or the end of the text. A list is nearly all ASCII, so its bytes are
// looked at eight at a time.
std::size_t ascii_end(std::string_view s, std::size_t from)
{
    constexpr std::uint64_t top_bits = 0x8080808080808080;
    std::size_t i = from;
    for (std::uint64_t eight; i + 8 <= s.size(); i += 8) {
        std::memcpy(&eight, s.data() + i, 8);
        if (eight & top_bits)
            break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// Every X replaced by Y, each search starting again from the start of the text. Text
// before a replacement held no X, so the next search may start where an X could overlap
// the replacement.
void replace_every(std::string& s, std::string_view x, std::string_view y)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = s.find(x, from);
        if (p == std::string::npos)
            return;
        s.replace(p, x.size(), y);
        from = p >= x.size() - 1 ? p - (x.size() - 1) : 0;
    }
}

}  // namespace

bool list_is_utf8(std::string_view bytes)
{
    if (bytes.starts_with(utf8_mark))
        return true;
    bool beyond_ascii = false;
    for (std::size_t i = ascii_end(bytes, 0); i < bytes.size(); i = ascii_end(bytes, i)) {
        const text::utf8_char c = text::decode_utf8(bytes, i);
        if (!c.valid)
            return false;
        beyond_ascii = true;
        i += c.size;
    }
    return beyond_ascii;
}

list_line_reader::list_line_reader(std::string_view bytes)
    : bytes_(bytes), utf8_(list_is_utf8(bytes))
{
    if (bytes_.starts_with(utf8_mark))
        at_ = utf8_mark.size();
    find_lf();
}

void list_line_reader::find_lf()
{
    next_lf_ = std::min(bytes_.find('\n', at_), bytes_.size());
}

std::size_t list_line_reader::line_end()
{
    // The next LF is kept until the reading passes it, so that a file whose lines end
    // in CR alone is not searched to its end for each line.
    if (next_lf_ < at_)
        find_lf();
    const std::size_t cr = bytes_.substr(at_, next_lf_ - at_).find('\r');
    return cr == std::string_view::npos ? next_lf_ : at_ + cr;
}

std::optional<std::string_view> list_line_reader::next()
{
    if (at_ >= bytes_.size())
        return std::nullopt;
    std::size_t end = line_end();
    const std::string_view line = bytes_.substr(at_, end - at_);
    if (end < bytes_.size())
        end += bytes_.substr(end, 2) == "\r\n" ? 2 : 1;
    at_ = end;
    if (ascii_end(line, 0) == line.size())
        return line;
    if (!utf8_) {
        decoded_ = files::from_cp1252(line);
        return decoded_;
    }
    // A byte that is not UTF-8 stands for the Windows-1252 character it would be.
    decoded_.clear();
    for (std::size_t i = 0; i < line.size();) {
        const text::utf8_char c = text::decode_utf8(line, i);
        if (c.valid)
            decoded_.append(line.substr(i, c.size));
        else
            decoded_ += files::from_cp1252(line.substr(i, 1));
        i += c.size;
    }
    return decoded_;
}

std::vector<std::string> list_lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    list_line_reader reader(bytes);
    while (const auto line = reader.next())
        lines.emplace_back(*line);
    return lines;
}

std::optional<std::string> control_character_in(std::string_view line, std::string_view allowed)
{
    // A control character is a byte of its own in UTF-8 (no byte of a longer character is
    // below 128), so the bytes are searched and only its position counts characters.
    const auto refused = [&](unsigned char c) {
        return (c < 32 || c == 127) && std::find(allowed.begin(), allowed.end(), static_cast<char>(c)) == allowed.end();
    };
    // Eight bytes at a time are passed over while none is a control character that is not
    // allowed; a block that holds one is looked at byte by byte. Each byte's test is exact
    // (no carry runs from one byte into the next).
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu, highs = 0x8080808080808080u, ones = 0x0101010101010101u;
    const auto zero_bytes = [](std::uint64_t x) { return ~(((x & low7) + low7) | x) & highs; };
    const auto plain_block = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, line.data() + at, 8);
        std::uint64_t control = ~(((w & low7) + ones * 0x60) | w) & highs;  // below 32
        control |= zero_bytes(w ^ (ones * 127));
        if (control == 0)
            return true;
        for (const char a : allowed)
            control &= ~zero_bytes(w ^ (ones * static_cast<unsigned char>(a)));
        return control == 0;
    };
    std::size_t at = 0;
    for (;;) {
        while (line.size() - at >= 8 && plain_block(at))
            at += 8;
        const std::size_t stop = std::min(line.size(), at + 8);
        while (at < stop && !refused(static_cast<unsigned char>(line[at])))
            ++at;
        if (at == line.size())
            return std::nullopt;
        if (at < stop)
            break;
    }
    const auto code = static_cast<unsigned char>(line[at]);
    std::string what;
    switch (code) {
    case 0: what = "a NUL character"; break;
    case 9: what = "a TAB character"; break;
    case 12: what = "a form feed"; break;
    default: what = "the control character of code " + std::to_string(code); break;
    }
    return what + " at position " + std::to_string(text::length(line.substr(0, at)) + 1);
}

void split_cells(std::string_view line, char separator, std::vector<std::string_view>& cells)
{
    cells.clear();
    for (;;) {
        const std::size_t p = line.find(separator);
        if (p == std::string_view::npos) {
            cells.push_back(line);
            return;
        }
        cells.push_back(line.substr(0, p));
        line.remove_prefix(p + 1);
    }
}

std::vector<std::string> split_cells(std::string_view line, char separator)
{
    std::vector<std::string_view> views;
    split_cells(line, separator, views);
    return {views.begin(), views.end()};
}

std::optional<std::int64_t> membership_number(std::string_view cell)
{
    std::size_t i = 0;
    while (i < cell.size() && is_blank(cell[i]))
        ++i;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
        ++i;
    std::int64_t n = 0;
    int digits = 0;
    for (; i < cell.size(); ++i) {
        if (is_blank(cell[i]))
            continue;
        if (cell[i] < '0' || cell[i] > '9')
            break;
        if (n == 0 && cell[i] == '0')
            continue;
        if (++digits > membership_digits)
            return std::nullopt;
        n = n * 10 + (cell[i] - '0');
    }
    return n;
}

std::optional<int> rating_number(std::string_view cell)
{
    const double v = std::nearbyint(text::val(cell));
    if (!std::isfinite(v) || v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<int>(v);
}

bool quoted_cell_splitter::split(std::string_view line, char separator,
                                 std::vector<std::string_view>& cells, bool may_run_on)
{
    blanked_.clear();
    open_ = false;
    broken_ = false;
    separator_ = separator;
    if (line.find('"') == std::string_view::npos) {
        split_cells(line, separator, cells);
        return true;
    }
    cells.clear();
    unquoted_.clear();
    unquoted_.reserve(line.size());
    return scan(line, cells, may_run_on);
}

bool quoted_cell_splitter::go_on(std::string_view line, std::vector<std::string_view>& cells)
{
    if (!open_)
        return split(line, separator_, cells);
    unquoted_.reserve(unquoted_.size() + 1 + line.size());
    unquoted_ += '\n';
    cells.clear();
    for (const auto& [start, size] : carried_)
        cells.emplace_back(unquoted_.data() + start, size);
    return scan(line, cells, true);
}

void quoted_cell_splitter::close_quoted_cell(std::vector<std::string_view>& cells)
{
    open_ = false;
    const std::string_view cell(unquoted_.data() + open_start_, unquoted_.size() - open_start_);
    if (control_character_in(cell, {})) {
        // A control character is one byte, so the blanked cell keeps its length.
        blanked_.push_back({open_cell_, std::string(cell)});
        unquoted_.replace(open_start_, cell.size(), files::safe_field(blanked_.back().text, list_cell_format));
    }
    cells.push_back(cell);
}

void quoted_cell_splitter::carry(const std::vector<std::string_view>& cells)
{
    // Where each cell stands before the buffer moves: a cell of the buffer by its start,
    // a cell of the line marked to be copied.
    constexpr std::size_t in_line = std::string::npos;
    const std::less<const char*> before;
    const char* const begin = unquoted_.data();
    carried_.clear();
    for (const std::string_view c : cells)
        carried_.emplace_back(!before(c.data(), begin) && before(c.data(), begin + unquoted_.size())
                                  ? static_cast<std::size_t>(c.data() - begin)
                                  : in_line,
                              c.size());
    for (std::size_t i = 0; i < carried_.size(); ++i)
        if (carried_[i].first == in_line) {
            unquoted_.insert(open_start_, cells[i]);
            carried_[i].first = open_start_;
            open_start_ += cells[i].size();
        }
}

bool quoted_cell_splitter::scan(std::string_view line, std::vector<std::string_view>& cells, bool may_run_on)
{
    auto separator_from = [&](std::size_t at) { return std::min(line.find(separator_, at), line.size()); };
    // Where the open cell's opening quote stands in this line; npos for a cell carried
    // over from the lines before.
    std::size_t opened_at = std::string_view::npos;
    std::size_t at = 0;
    for (;;) {
        if (!open_ && at < line.size() && line[at] == '"') {
            open_ = true;
            opened_at = at;
            open_start_ = unquoted_.size();
            open_cell_ = static_cast<int>(cells.size()) + 1;
            ++at;
        }
        if (open_) {
            // Up to the closing quote; a doubled quote stands for one. A quote followed
            // by anything but the separator or the line end closes nothing.
            enum { open_at_end, closed, broken } end = open_at_end;
            for (;;) {
                const std::size_t q = line.find('"', at);
                if (q == std::string_view::npos)
                    break;
                unquoted_.append(line.substr(at, q - at));
                at = q + 1;
                if (at < line.size() && line[at] == '"') {
                    unquoted_ += '"';
                    ++at;
                    continue;
                }
                end = at == line.size() || line[at] == separator_ ? closed : broken;
                break;
            }
            if (end == closed) {
                close_quoted_cell(cells);
            } else if (opened_at == std::string_view::npos) {
                // The cell carried over from the lines before.
                if (end == broken) {
                    broken_ = true;
                    return false;
                }
                unquoted_.append(line.substr(at));
                carry(cells);
                return false;
            } else if (end == open_at_end && may_run_on) {
                unquoted_.append(line.substr(at));
                carry(cells);
                return false;
            } else {
                // No quoted cell: its quote is a character of a plain cell.
                open_ = false;
                unquoted_.resize(open_start_);
                const std::size_t cell_end = separator_from(opened_at);
                cells.push_back(line.substr(opened_at, cell_end - opened_at));
                at = cell_end;
            }
            opened_at = std::string_view::npos;
        } else {
            const std::size_t end = separator_from(at);
            cells.push_back(line.substr(at, end - at));
            at = end;
        }
        if (at == line.size())
            return true;
        ++at;  // past the separator: a cell follows, empty at the end of the line
    }
}

list_record_reader::list_record_reader(std::string_view bytes, char separator, std::string_view allowed)
    : lines_(bytes), separator_(separator), allowed_(allowed)
{
}

std::optional<std::string_view> list_record_reader::next_line()
{
    auto line = lines_.next();
    if (!line)
        return std::nullopt;
    ++line_;
    if (auto what = control_character_in(*line, allowed_)) {
        stopped_ = list_stop{line_, std::move(*what)};
        return std::nullopt;
    }
    return line;
}

bool list_record_reader::next(std::vector<std::string_view>& cells)
{
    if (stopped_)
        return false;
    auto line = next_line();
    if (!line)
        return false;
    first_line_ = line_;
    joined_ = 0;
    const bool may_run_on = record_cells_.most > 0;
    if (splitter_.split(*line, separator_, cells, may_run_on))
        return true;
    // A quoted cell is open at the end of the line: the lines that follow may go on with
    // it. Where they do not, the line is read alone, from where it ends.
    held_.assign(*line);
    const list_line_reader after = lines_;
    if (run_on(cells))
        return true;
    lines_ = after;
    line_ = first_line_;
    splitter_.split(held_, separator_, cells, false);
    return true;
}

bool list_record_reader::run_on(std::vector<std::string_view>& cells)
{
    for (;;) {
        const auto line = lines_.next();
        // A line that would stop the reading is left for the reading to meet.
        if (!line || control_character_in(*line, allowed_))
            return false;
        ++line_;
        alone_.split(*line, separator_, alone_cells_, false);
        if (record_cells_.holds(alone_cells_.size()))
            return false;
        if (splitter_.go_on(*line, cells)) {
            if (!record_cells_.holds(cells.size()))
                return false;
            joined_ = line_ - first_line_;
            return true;
        }
        if (splitter_.broken())
            return false;
    }
}

std::optional<text::date> date_in_cell(std::string_view cell, date_order order)
{
    return order == date_order::day_first ? text::parse_date_day_first(cell)
                                          : text::parse_date_lenient(cell);
}

bool cell_reads_as_date(std::string_view cell, date_order order)
{
    const std::string_view t = text::trim_view(cell);
    return t.empty() || text::equal_ignoring_case(t, "LIFE") || date_in_cell(t, order).has_value();
}

void date_order_finder::see(std::string_view cell, long line)
{
    if (month_first_seen_)
        return;
    const auto month_first = text::parse_date_lenient(cell);
    const auto day_first = text::parse_date_day_first(cell);
    if (month_first && !day_first)
        month_first_seen_ = true;
    else if (day_first && !month_first && day_first_line_ == 0) {
        day_first_line_ = line;
        day_first_cell_ = text::trim(cell);
    }
}

date_order date_order_finder::order() const
{
    return day_first_line_ != 0 && !month_first_seen_ ? date_order::day_first : date_order::month_first;
}

std::vector<qelm_line> qelm_line_reader(std::string_view bytes)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\f')
            kept += c;
    std::vector<std::string> lines = list_lines(kept);
    auto quotes = [&](std::size_t i) { return std::count(lines[i].begin(), lines[i].end(), '"'); };
    std::vector<qelm_line> out;
    out.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool left_open = quotes(i) % 2 == 1;
        qelm_line l{std::move(lines[i]), static_cast<long>(i + 1)};
        if (left_open) {
            std::size_t closing = i + 1;
            while (closing < lines.size() && quotes(closing) == 0)
                ++closing;
            if (closing < lines.size() && quotes(closing) % 2 == 1)
                for (; i < closing; ++i)
                    (l.text += qelm_line_break) += lines[i + 1];
        }
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<std::string> qelm_cell_split(std::string_view line, int* present)
{
    std::string s(line);
    // Stage A: a line holding quote-comma-quote.
    if (s.find("\",\"") != std::string::npos) {
        replace_every(s, "\",\"", "\\");
        replace_every(s, "\",", "\\");
        replace_every(s, ",\"", "\\");
        if (!s.empty() && s.back() == '"')
            s.pop_back();
        replace_every(s, ",,,,", "\\\\\\\\");
        for (std::size_t p = s.find(",,"); p != std::string::npos; p = s.find(",,", p))
            s[p] = '\\';
    }
    // Stage B: a comma-quote opens a quoted value; the commas after its closing quote
    // separate values.
    for (std::size_t p = s.find(",\""); p != std::string::npos; p = s.find(",\"")) {
        s.replace(p, 2, "\\");
        const std::size_t q = s.find("\",");
        if (q == std::string::npos)
            continue;
        std::string after = s.substr(q + 2);
        for (char& c : after)
            if (c == ',')
                c = '\\';
        s = s.substr(0, q) + "\\" + after;
    }
    // Stage C: ten cells.
    if (present) {
        long separators = 0;
        for (char c : s)
            separators += c == '\\';
        *present = static_cast<int>(std::min<long>(separators + 1, 10));
    }
    s += std::string(10, '\\');
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (int n = 0; n < 10; ++n) {
        const std::size_t p = s.find('\\', start);
        std::string cell = s.substr(start, p - start);
        cells.push_back(cell.empty() ? std::string(" ") : cell);
        start = p + 1;
    }
    return cells;
}

}  // namespace exchange
