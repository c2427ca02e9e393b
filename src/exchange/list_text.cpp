#include "exchange/list_text.h"

#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

namespace exchange {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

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
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const text::utf8_char c = text::decode_utf8(bytes, i);
        if (!c.valid)
            return false;
        beyond_ascii = true;
        i += c.size;
    }
    return beyond_ascii;
}

std::vector<std::string> list_lines(std::string_view bytes)
{
    const bool utf8 = list_is_utf8(bytes);
    if (bytes.starts_with(utf8_mark))
        bytes.remove_prefix(utf8_mark.size());
    auto decoded = [utf8](std::string_view line) {
        if (!utf8)
            return files::from_cp1252(line);
        // A byte that is not UTF-8 stands for the Windows-1252 character it would be.
        std::string out;
        for (std::size_t i = 0; i < line.size();) {
            const text::utf8_char c = text::decode_utf8(line, i);
            if (c.valid)
                out.append(line.substr(i, c.size));
            else
                out += files::from_cp1252(line.substr(i, 1));
            i += c.size;
        }
        return out;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(decoded(bytes.substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(decoded(bytes.substr(start)));
    return lines;
}

std::optional<std::string> control_character_in(std::string_view line, std::string_view allowed)
{
    long position = 0;
    for (std::size_t i = 0; i < line.size();) {
        const text::utf8_char c = text::decode_utf8(line, i);
        ++position;
        i += c.size;
        const bool control = c.code < 32 || c.code == 127;
        if (!control || allowed.find(static_cast<char>(c.code)) != std::string_view::npos)
            continue;
        std::string what;
        switch (c.code) {
        case 0: what = "a NUL character"; break;
        case 9: what = "a TAB character"; break;
        case 12: what = "a form feed"; break;
        default: what = "the control character of code " + std::to_string(c.code); break;
        }
        return what + " at position " + std::to_string(position);
    }
    return std::nullopt;
}

std::vector<std::string> split_cells(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    for (;;) {
        const std::size_t p = line.find(separator);
        if (p == std::string_view::npos) {
            cells.emplace_back(line);
            return cells;
        }
        cells.emplace_back(line.substr(0, p));
        line.remove_prefix(p + 1);
    }
}

std::optional<std::string> cell_at(const std::vector<std::string>& cells, int position)
{
    if (position < 1 || position > static_cast<int>(cells.size()))
        return std::nullopt;
    return cells[static_cast<std::size_t>(position - 1)];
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

bool cell_reads_as_date(std::string_view cell)
{
    const std::string t = text::trim(cell);
    return t.empty() || text::upper(t) == "LIFE" || text::parse_date_lenient(t).has_value();
}

std::vector<std::string> qelm_line_reader(std::string_view bytes)
{
    std::string kept;
    kept.reserve(bytes.size());
    for (char c : bytes)
        if (c != '\f')
            kept += c;
    std::vector<std::string> lines = list_lines(kept);
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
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
