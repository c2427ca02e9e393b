/*
 * Cuts, pads, trims and changes the case of UTF-8 text, counting in characters where a length or
 * position is given. length, left, right and mid turn character counts into byte positions, and
 * the padding functions build on left and length. Case changes go through map_case with upper_char
 * or lower_char, which cover ASCII and a fixed set of accented Latin letters. Texts of pure ASCII
 * take shorter paths with the same result.
 */
#include "platform/text/strings.h"

#include "platform/text/utf8.h"

namespace text {
namespace {

// Negative counts become 0 before the conversion to an unsigned type, where they would turn into
// huge numbers.
std::size_t count(long n) { return n < 0 ? 0 : static_cast<std::size_t>(n); }

bool is_ascii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string map_case(std::string_view s, char32_t (*f)(char32_t))
{
    std::string out;
    if (is_ascii(s)) {
        // Each byte is a character of its own, mapped where it stands.
        out.resize(s.size());
        // Storing the result in one byte relies on f mapping ASCII to ASCII, as upper_char and
        // lower_char do.
        for (std::size_t i = 0; i < s.size(); ++i)
            out[i] = static_cast<char>(f(static_cast<unsigned char>(s[i])));
        return out;
    }
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const utf8_char c = decode_utf8(s, pos);
        if (c.valid)
            append_utf8(out, f(c.code));
        else
            out += s[pos];  // a stray byte passes through untouched
        pos += c.size;
    }
    return out;
}

}  // namespace

// Characters, not bytes: "é" stored as two bytes counts as 1. ASCII bytes are stepped over without
// decoding.
long length(std::string_view s)
{
    long n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n)
        pos += static_cast<unsigned char>(s[pos]) < 0x80 ? 1 : decode_utf8(s, pos).size;
    return n;
}

std::string left(std::string_view s, long n)
{
    // No text has more characters than bytes: one no longer than n bytes stays whole.
    if (s.size() <= count(n)) return std::string(s);
    return std::string(s.substr(0, byte_offset(s, count(n))));
}

std::string right(std::string_view s, long n)
{
    const std::size_t len = static_cast<std::size_t>(length(s));
    // This test also keeps the subtraction below from going under zero.
    if (count(n) >= len) return std::string(s);
    return std::string(s.substr(byte_offset(s, len - count(n))));
}

// Positions start at 1, and a start below 1 is taken as 1. The second offset is measured from the
// start of the cut: mid("abcdef", 3, 2) skips two characters, then takes "cd".
std::string mid(std::string_view s, long start, long n)
{
    const std::size_t from = byte_offset(s, start < 1 ? 0 : static_cast<std::size_t>(start - 1));
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, byte_offset(rest, count(n))));
}

std::string mid(std::string_view s, long start)
{
    return std::string(s.substr(byte_offset(s, start < 1 ? 0 : static_cast<std::size_t>(start - 1))));
}

// Gives exactly n characters, so longer texts are cut. The blanks are counted from characters,
// which keeps columns with accented letters aligned.
std::string pad_right(std::string_view s, long n)
{
    std::string out = left(s, n);
    const long len = length(out);
    if (len < n) out.append(static_cast<std::size_t>(n - len), ' ');
    return out;
}

// A text that is too long loses its end, not its beginning: pad_left("abcdef", 4) is "abcd".
std::string pad_left(std::string_view s, long n)
{
    std::string cut = left(s, n);
    const long len = length(cut);
    if (len >= n) return cut;
    return std::string(static_cast<std::size_t>(n - len), ' ') + cut;
}

std::string space(long n) { return std::string(count(n), ' '); }

// Only the blank itself is trimmed; tabs and line breaks stay. The view points into the caller's
// text and must not outlive it.
std::string_view ltrim_view(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view rtrim_view(std::string_view s)
{
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string ltrim(std::string_view s) { return std::string(ltrim_view(s)); }
std::string rtrim(std::string_view s) { return std::string(rtrim_view(s)); }
std::string_view trim_view(std::string_view s) { return rtrim_view(ltrim_view(s)); }
std::string trim(std::string_view s) { return std::string(trim_view(s)); }

// Letters outside these ranges and cases come back unchanged, among them ß (0xDF), which has no
// single capital here.
char32_t upper_char(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ except ÷
    switch (c) {
    case 0xFF: return 0x178;   // ÿ -> Ÿ
    case 0x161: return 0x160;  // š -> Š
    case 0x153: return 0x152;  // œ -> Œ
    case 0x17E: return 0x17D;  // ž -> Ž
    default: return c;
    }
}

char32_t lower_char(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À..Þ except ×
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

std::string upper(std::string_view s) { return map_case(s, upper_char); }
std::string lower(std::string_view s) { return map_case(s, lower_char); }

// Two ASCII texts are compared in place, without building upper-case copies.
bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (is_ascii(a) && is_ascii(b)) {
        // Only a-z change case here, and a character's upper case is as long as it is.
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
        return true;
    }
    return upper(a) == upper(b);
}

std::string listed(const std::vector<std::string>& items)
{
    std::string list;
    // Testing for the first item before the last keeps a single item free of " and ". Three items
    // give "a, b and c".
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return list;
}

// Only exactly 1 takes the singular; 0 and negative numbers take `many`.
std::string counted(long n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace text
