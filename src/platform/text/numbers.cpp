/*
 * Turns typed text into numbers and numbers into text. read_leading_number splits a text into a
 * sign and two digit strings; val makes a double of them, while val_units_if_fits builds an exact
 * integer straight from the digits and so never passes through floating point. In the other
 * direction format_number cuts its pattern into sections, parses the one that applies and lets
 * apply_section lay the digits from rounded_digits into its places. general_number and str choose
 * their own number of decimals instead of following a pattern. The functions keep no state between
 * calls.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace text {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The leading number of s as sign and plain digits with at most one point
// ("-12.5"); empty when the text does not begin with a number.
struct leading_number {
    bool negative = false;
    std::string int_digits;
    std::string frac_digits;
    bool any() const { return !int_digits.empty() || !frac_digits.empty(); }
};

// Blanks are skipped before the sign and again before every character, so "- 1 2.5" gives
// negative, "12" and "5". A sign counts only ahead of the digits, and a second point ends the
// reading like any other foreign character. The digits stay text, so no precision is lost here and
// leading zeros are kept.
leading_number read_leading_number(std::string_view s)
{
    leading_number n;
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < s.size() && is_blank(s[i])) ++i;
    };
    skip();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    bool point = false;
    for (;;) {
        skip();
        if (i >= s.size()) break;
        const char c = s[i];
        if (is_digit(c)) {
            (point ? n.frac_digits : n.int_digits) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
    }
    return n;
}

// Digits of round(|x| * 10^decimals), half away from zero, without leading zeros
// ("" for zero). The value is taken to 15 significant digits first, the precision a
// double holds, so 2.675 (stored as 2.67499999...) rounds as the 2.675 it was typed as.
std::string rounded_digits(double absx, int decimals)
{
    if (absx == 0) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", absx);
    // buf: d.dddddddddddddde[+-]x
    std::string mant;
    // Keeping digits only also drops the decimal mark, which snprintf takes from the C locale and
    // which need not be a point.
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (is_digit(*p)) mant += *p;
    const int exp10 = std::atoi(p + 1);
    // value = 0.mant * 10^(exp10 + 1); the integer part of value * 10^decimals has
    // k digits of mant.
    const long k = static_cast<long>(exp10) + 1 + decimals;
    std::string out;
    // All 15 digits lie left of the rounding place, so nothing is rounded and zeros fill up to the
    // wanted length: 1e15 with 2 decimals has k = 18 and gets three zeros.
    if (k >= static_cast<long>(mant.size())) {
        out = mant + std::string(static_cast<std::size_t>(k) - mant.size(), '0');
    } else if (k < 0) {
        // The scaled value is below 0.1 and rounds to zero. k = 0 must not end here: 0.5 with no
        // decimals has k = 0, and its first digit still rounds it up to 1.
        return {};
    } else {
        out = mant.substr(0, static_cast<std::size_t>(k));
        if (mant[static_cast<std::size_t>(k)] >= '5') {
            // The carry runs left through the nines. 9.99 with 1 decimal starts as "99", becomes
            // "00" and gets a 1 in front: "100", that is 10.0.
            std::size_t i = out.size();
            while (i > 0 && out[i - 1] == '9') out[--i] = '0';
            if (i == 0)
                out.insert(out.begin(), '1');
            else
                ++out[i - 1];
        }
    }
    const std::size_t first = out.find_first_not_of('0');
    // An empty result tells format_number that the value rounds to zero and takes no minus sign.
    return first == std::string::npos ? std::string() : out.substr(first);
}

struct pattern_token {
    char kind;  // '0' or '#' for a digit place, 'L' for literal text
    std::string literal;
};

// One parsed section of a pattern. Tokens keep the order they have in the pattern, with literals
// between digit places, so text inside a number stays where it was written.
struct pattern_section {
    std::vector<pattern_token> int_part;
    std::vector<pattern_token> frac_part;
    bool has_point = false;
    // Set by a comma after the first integer place; where the comma stands does not matter, since
    // the separators are counted from the right.
    bool grouping = false;
};

// Cuts at semicolons outside quotes and not behind a backslash, so "0\;" is one section. The last
// piece is added even when empty, which gives the caller at least one section. The views point
// into the pattern.
std::vector<std::string_view> split_sections(std::string_view pattern)
{
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\\') {
            // Steps over the escaped character, so an escaped quote opens no quoted text. Inside
            // quotes a backslash is an ordinary character, here as in parse_section.
            ++i;
        } else if (!quoted && c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

pattern_section parse_section(std::string_view s)
{
    pattern_section sec;
    bool seen_place = false;
    // Joins neighbouring literal characters into one token, on the side of the point that has been
    // reached so far.
    const auto add_literal = [&](std::string_view lit) {
        auto& part = sec.has_point ? sec.frac_part : sec.int_part;
        if (!part.empty() && part.back().kind == 'L')
            part.back().literal += lit;
        else
            part.push_back({'L', std::string(lit)});
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\\') {
            if (i + 1 < s.size()) add_literal(s.substr(++i, 1));
        } else if (c == '"') {
            const std::size_t end = s.find('"', i + 1);
            // A quote that is never closed takes the rest of the section as its text.
            const std::size_t stop = end == std::string_view::npos ? s.size() : end;
            add_literal(s.substr(i + 1, stop - i - 1));
            i = stop;
        } else if (c == '0' || c == '#') {
            (sec.has_point ? sec.frac_part : sec.int_part).push_back({c, {}});
            seen_place = true;
        } else if (c == '.' && !sec.has_point) {
            sec.has_point = true;
        } else if (c == ',' && !sec.has_point && seen_place) {
            // The comma itself leaves no token. One before the first place or after the point is
            // literal text instead.
            sec.grouping = true;
        } else {
            add_literal(s.substr(i, 1));
        }
    }
    return sec;
}

// Writes a value without its sign; the caller passes the absolute value and adds any minus.
// Rounding comes first, over the whole number, so a carry out of the decimals reaches the integer
// digits: 9.999 by "0.00" becomes the digits "1000" and then "10.00".
std::string apply_section(const pattern_section& sec, double absx)
{
    const auto places = [](const std::vector<pattern_token>& part) {
        return static_cast<int>(std::count_if(part.begin(), part.end(),
                                              [](const pattern_token& t) { return t.kind != 'L'; }));
    };
    const int decimals = places(sec.frac_part);
    const std::string digits = rounded_digits(absx, decimals);
    // The last `decimals` digits belong after the point. With fewer digits than that, the split is
    // 0 and zeros fill the fraction on the left: 0.05 with 2 decimals has the digits "5" and the
    // fraction "05".
    const std::size_t split = digits.size() > static_cast<std::size_t>(decimals)
                                  ? digits.size() - static_cast<std::size_t>(decimals)
                                  : 0;
    const std::string int_digits = digits.substr(0, split);
    const std::string frac_digits =
        std::string(static_cast<std::size_t>(decimals) - (digits.size() - split), '0') + digits.substr(split);

    // Integer part, built right to left.
    std::string rev;
    std::size_t remaining = int_digits.size();
    int emitted = 0;
    // Counts digits only, so literals between the places do not shift the thousands separators.
    const auto emit = [&](char d) {
        if (sec.grouping && emitted > 0 && emitted % 3 == 0) rev += ',';
        rev += d;
        ++emitted;
    };
    // The leftmost integer place takes every digit still left, which is why a number longer than
    // its pattern loses none. 1234 by "#0" puts 4 in the last place and 123 in the first.
    long leftmost = -1;
    for (std::size_t i = 0; i < sec.int_part.size(); ++i)
        if (sec.int_part[i].kind != 'L') {
            leftmost = static_cast<long>(i);
            break;
        }
    if (leftmost < 0 && sec.has_point)  // no integer places: the digits go right before the point
        while (remaining > 0) emit(int_digits[--remaining]);
    for (std::size_t i = sec.int_part.size(); i-- > 0;) {
        const pattern_token& t = sec.int_part[i];
        if (t.kind == 'L') {
            // Literals go in backwards because the whole of `rev` is turned round at the end.
            rev.append(t.literal.rbegin(), t.literal.rend());
        } else if (static_cast<long>(i) == leftmost) {
            if (remaining == 0 && t.kind == '0') emit('0');
            while (remaining > 0) emit(int_digits[--remaining]);
        } else if (remaining > 0) {
            emit(int_digits[--remaining]);
        } else if (t.kind == '0') {
            emit('0');
        }
    }
    std::string out(rev.rbegin(), rev.rend());

    if (sec.has_point) {
        // The point is written even when no decimal follows it: 12 by "0.##" is "12.".
        out += '.';
        const std::size_t last_nonzero = frac_digits.find_last_not_of('0');
        std::size_t place = 0;
        for (const pattern_token& t : sec.frac_part) {
            if (t.kind == 'L') {
                out += t.literal;
                continue;
            }
            // A "#" place is written up to the last nonzero decimal, so zeros inside the fraction
            // stay: 1.05 by "0.##" is "1.05".
            const bool significant = last_nonzero != std::string::npos && place <= last_nonzero;
            if (t.kind == '0' || significant) out += frac_digits[place];
            ++place;
        }
    }
    return out;
}

}  // namespace

bool all_digits(std::string_view s)
{
    // all_of is true for an empty range, so the empty text has to be ruled out first.
    return !s.empty() && std::all_of(s.begin(), s.end(), is_digit);
}

double val(std::string_view s)
{
    const leading_number n = read_leading_number(s);
    if (!n.any()) return 0.0;
    std::string plain = n.int_digits.empty() ? "0" : n.int_digits;
    if (!n.frac_digits.empty()) plain += "." + n.frac_digits;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    (void)ptr;
    // from_chars leaves v untouched both for too large and for too small a number. A nonzero
    // integer digit means too large; otherwise the value is a tiny fraction and reads as 0.
    if (ec == std::errc::result_out_of_range)
        v = n.int_digits.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    // Keeps "-0" from giving a negative zero.
    if (v == 0) return 0.0;
    return n.negative ? -v : v;
}

std::int64_t val_units(std::string_view s, int decimals)
{
    if (const auto units = val_units_if_fits(s, decimals)) return *units;
    throw std::out_of_range("number too large: " + std::string(s));
}

// Works on the digits as integers, so the result is exact. The first dropped decimal alone decides
// the rounding: "0.129" with 2 decimals keeps "12", sees the 9 and gives 13. A text without a
// number gives 0, and decimals outside 0 to 18 throw even here.
std::optional<std::int64_t> val_units_if_fits(std::string_view s, int decimals)
{
    if (decimals < 0 || decimals > 18) throw std::invalid_argument("val_units: decimals must be 0 to 18");
    const leading_number n = read_leading_number(s);
    std::string frac = n.frac_digits;
    const bool round_up = frac.size() > static_cast<std::size_t>(decimals) &&
                          frac[static_cast<std::size_t>(decimals)] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::uint64_t units = 0;
    // The largest magnitude allowed: the negative side of a 64-bit integer reaches one further
    // than the positive.
    const std::uint64_t limit = n.negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    const auto add_digit = [&](char d) {
        const auto v = static_cast<std::uint64_t>(d - '0');
        // Tests before multiplying, rearranged so that the test itself cannot overflow.
        if (units > (limit - v) / 10) return false;
        units = units * 10 + v;
        return true;
    };
    for (char d : n.int_digits)
        if (!add_digit(d)) return std::nullopt;
    for (char d : frac)
        if (!add_digit(d)) return std::nullopt;
    if (round_up) {
        if (units == limit) return std::nullopt;
        ++units;
    }
    // A magnitude of 2^63 has no positive signed counterpart to negate, so INT64_MIN is returned
    // directly.
    if (n.negative) return units == (std::uint64_t{1} << 63) ? INT64_MIN : -static_cast<std::int64_t>(units);
    return static_cast<std::int64_t>(units);
}

std::string format_number(double x, std::string_view pattern)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
    const std::vector<std::string_view> sections = split_sections(pattern);
    const pattern_section first = parse_section(sections[0]);
    // Only an exact zero takes the third section; 0.001 by "0.00;;0" is still written by the
    // first, as "0.00".
    if (x == 0 && sections.size() >= 3) return apply_section(parse_section(sections[2]), 0);
    // An empty second section counts as absent, and the first one is used with a minus.
    if (x < 0 && sections.size() >= 2 && !sections[1].empty())
        return apply_section(parse_section(sections[1]), -x);
    const std::string body = apply_section(first, std::fabs(x));
    const int decimals = static_cast<int>(std::count_if(first.frac_part.begin(), first.frac_part.end(),
                                                        [](const pattern_token& t) { return t.kind != 'L'; }));
    // Asks whether anything is left after rounding: -0.001 by "0.00" is "0.00", not "-0.00".
    if (x < 0 && !rounded_digits(-x, decimals).empty()) return "-" + body;
    return body;
}

std::string format_fixed(double x, int decimals)
{
    if (decimals <= 0) return format_number(x, "0");
    return format_number(x, "0." + std::string(static_cast<std::size_t>(decimals), '0'));
}

std::string format_units(std::int64_t units, int decimals)
{
    const bool negative = units < 0;
    // Negated as unsigned, because the smallest 64-bit integer has no positive signed counterpart.
    std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(mag);
    if (decimals > 0) {
        const auto d = static_cast<std::size_t>(decimals);
        // Leaves at least one digit before the point: 5 with 2 decimals becomes "005", then
        // "0.05".
        if (digits.size() <= d) digits.insert(0, d + 1 - digits.size(), '0');
        digits.insert(digits.size() - d, ".");
    }
    return negative ? "-" + digits : digits;
}

std::string zero_pad(long long n, int width)
{
    std::string s;
    append_zero_pad(s, n, width);
    return s;
}

// The width counts digits only; a minus sign comes on top of it.
void append_zero_pad(std::string& out, long long n, int width)
{
    unsigned long long u = n < 0 ? 0 - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // Twenty digits hold the largest 64-bit magnitude. They are stored last digit first and
    // written out backwards.
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) out.push_back('-');
    if (width > count) out.append(static_cast<std::size_t>(width - count), '0');
    while (count > 0) out.push_back(digits[--count]);
}

std::string general_number(double x, int significant)
{
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
    if (x == 0) return "0";
    // 17 significant digits are enough to tell any two doubles apart.
    significant = std::clamp(significant, 1, 17);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(x));
    std::string mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (is_digit(*p)) mant += *p;
    const int exp10 = std::atoi(p + 1);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();

    // Always plain decimal digits, never an exponent: the figures are read by people and
    // by other programs, and 1E+10 is neither a sum of money nor a number every reader takes.
    std::string out = x < 0 ? "-" : "";
    // An exponent of -1 puts the first digit right after the point, and each step below adds one
    // zero: 0.05 has exponent -2 and one zero.
    if (exp10 < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + mant;
    } else {
        const auto int_len = static_cast<std::size_t>(exp10) + 1;
        if (mant.size() <= int_len)
            out += mant + std::string(int_len - mant.size(), '0');
        else
            out += mant.substr(0, int_len) + "." + mant.substr(int_len);
    }
    return out;
}

std::string str(double x, int significant)
{
    std::string s = general_number(x, significant);
    // Testing for "0." with its point leaves a plain zero alone, which becomes " 0".
    if (s.starts_with("-0."))
        s.erase(1, 1);
    else if (s.starts_with("0."))
        s.erase(0, 1);
    return s.starts_with('-') ? s : " " + s;
}

// Stricter than val, which stops at the first foreign character: here such a character, or a blank
// between digits, makes the whole text fail.
bool reads_as_number(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    if (b == e)
        return true;
    std::size_t i = b;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < e; ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

std::optional<std::string> decimal_comma_read(std::string_view s)
{
    const std::size_t comma = s.find(',');
    if (comma == std::string_view::npos)
        return std::string(s);
    if (s.find(',', comma + 1) != std::string_view::npos || s.find('.') != std::string_view::npos)
        return std::nullopt;
    // The end is moved only for the check on the digits; blanks after them stay in the returned
    // text.
    std::size_t end = s.size();
    while (end > comma + 1 && is_blank(s[end - 1]))
        --end;
    const std::string_view after = s.substr(comma + 1, end - comma - 1);
    // What stands before the comma is not checked, so "x,5" comes back as "x.5".
    if (after.empty() || after.size() > 2 || !std::all_of(after.begin(), after.end(), is_digit))
        return std::nullopt;
    std::string out(s);
    out[comma] = '.';
    return out;
}

}  // namespace text
