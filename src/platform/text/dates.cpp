/*
 * Turns calendar dates into a running day count and back, and reads and prints them as text.
 * Arithmetic goes through that count, where day 0 is 30 December 1899, or through a count of
 * months when the day of the month has to be kept. The parsers cut text into digit groups and pass
 * the numbers through one range check, so a parsed date lies in the years 100 to 9999; the
 * arithmetic makes no such check. Stored text is parsed leniently and then classed, which decides
 * how it is shown.
 */
#include "platform/text/dates.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace text {
namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (month 1 to 12, any day).
long long days_from_civil(long long y, int m, long long d)
{
    // Years run from March here, so January and February belong to the year before and a leap day
    // falls at the very end, where it shifts no other month.
    y -= m <= 2;
    // An era is 400 years or 146097 days, after which the leap pattern repeats. Subtracting 399
    // makes the division round down for negative years, which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // From March on, five months have 153 days in a repeating pattern; the formula gives the days
    // before a month: March 0, April 31, May 61.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the distance from 1 March of year 0 to 1 January 1970. For 1 March 2000, era is 5
    // and doe 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

date civil_from_days(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: doe 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Day 0 (30 December 1899) counted from 1 January 1970.
const long long epoch_1899 = days_from_civil(1899, 12, 30);

// The first "-" or "/" of s at or after `from`, or npos.
std::size_t date_separator(std::string_view s, std::size_t from)
{
    for (std::size_t i = from; i < s.size(); ++i)
        if (s[i] == '-' || s[i] == '/') return i;
    return std::string_view::npos;
}

// Expects digits alone and no more than an int can hold; the parsers check both before they call
// it.
int number(std::string_view digits)
{
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

std::optional<date> checked(int y, int m, int d)
{
    if (!valid_date(y, m, d)) return std::nullopt;
    return date{y, m, d};
}

std::string two(int n) { return (n < 10 && n >= 0 ? "0" : "") + std::to_string(n); }

// The sign is set apart before padding, so -5 becomes "-0005".
std::string zero4(int n)
{
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 4) s.insert(0, 4 - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

// a / b rounded down (b > 0).
long long floor_div(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

bool valid_date(int year, int month, int day)
{
    // A month outside 1 to 12 fails here too, since days_in_month() returns 0 for it and no day
    // fits.
    return year >= 100 && year <= 9999 && day >= 1 && day <= days_in_month(year, month);
}

bool valid_date(const date& d) { return valid_date(d.year, d.month, d.day); }

// Month and day may lie outside their ranges and carry over: month 14, day 0 of 2024 becomes 1
// February 2025 less one day, which is 31 January 2025.
long day_number(int year, int month, int day)
{
    const long long m0 = static_cast<long long>(month) - 1;  // 0-based month, carried into the year
    const long long carry = floor_div(m0, 12);
    const long long first = days_from_civil(year + carry, static_cast<int>(m0 - carry * 12) + 1, 1);
    return static_cast<long>(first + day - 1 - epoch_1899);
}

long day_number(const date& d) { return day_number(d.year, d.month, d.day); }

date from_day_number(long n) { return civil_from_days(n + epoch_1899); }

int weekday(long n)
{
    // Day 0 is a Saturday (7).
    long r = (n + 6) % 7;
    // The remainder is negative for days before -6: day -7 gives -1, then 6, and so Saturday
    // again.
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

std::string weekday_letters(int w)
{
    const std::string name = weekday_full_name(w);
    return name.substr(0, 3);
}

std::string weekday_full_name(int w)
{
    static constexpr std::array<std::string_view, 7> names = {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    if (w < 1 || w > 7) return {};
    return std::string(names[static_cast<std::size_t>(w - 1)]);
}

std::optional<date> date_of_serial(double serial)
{
    // NaN would pass both comparisons below, as they are false for it. The range test must also
    // come before the cast, because converting a double that does not fit into long is undefined.
    if (!std::isfinite(serial)) return std::nullopt;
    const double whole = std::trunc(serial);  // the fraction is the time of day, either sign
    if (whole < day_number(100, 1, 1) || whole > day_number(9999, 12, 31)) return std::nullopt;
    return from_day_number(static_cast<long>(whole));
}

double serial_of(const date& d) { return static_cast<double>(day_number(d)); }

date add_months(const date& d, int months)
{
    const long long m0 = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
    const long long y = floor_div(m0, 12);
    const int m = static_cast<int>(m0 - y * 12) + 1;
    // The day is cut to the length of the target month: 31 January 2023 plus one month is 28
    // February. Going back a month then gives 28 January, so the steps are not reversible.
    const int last = days_in_month(static_cast<int>(y), m);
    return {static_cast<int>(y), m, d.day > last ? last : d.day};
}

date add_years(const date& d, int years) { return add_months(d, years * 12); }

std::optional<date> parse_date_strict(std::string_view s)
{
    // The length test comes first because the indexing and the cuts below count on ten characters.
    if (s.size() != 10) return std::nullopt;
    const char sep = s[2];
    if ((sep != '-' && sep != '/') || s[5] != sep) return std::nullopt;
    const std::string_view m = s.substr(0, 2), d = s.substr(3, 2), y = s.substr(6, 4);
    if (!all_digits(m) || !all_digits(d) || !all_digits(y)) return std::nullopt;
    return checked(number(y), number(m), number(d));
}

namespace {

std::optional<date> lenient_date(std::string_view s, bool day_first)
{
    const std::string_view v = trim_view(s);
    const std::size_t a = date_separator(v, 0);
    if (a == std::string_view::npos) return std::nullopt;
    const std::size_t b = date_separator(v, a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    const std::string_view m = v.substr(0, a), d = v.substr(a + 1, b - a - 1), y = v.substr(b + 1);
    if (!all_digits(m) || m.size() > 2 || !all_digits(d) || d.size() > 2 || !all_digits(y) || y.size() > 4)
        return std::nullopt;
    int year = number(y);
    // Years of one or two digits are put in 1930 to 2029: 29 becomes 2029 and 30 becomes 1930.
    // Longer ones stand as written, so "0029" is year 29 and is refused.
    if (y.size() <= 2) year += year < 30 ? 2000 : 1900;
    // m and d name the first and second group, whatever they mean: "3/4/25" is 4 March 2025, or 3
    // April with day_first.
    return day_first ? checked(year, number(d), number(m)) : checked(year, number(m), number(d));
}

}  // namespace

std::optional<date> parse_date_lenient(std::string_view s) { return lenient_date(s, false); }

std::optional<date> parse_date_day_first(std::string_view s) { return lenient_date(s, true); }

std::optional<date> parse_mmddyyyy(std::string_view s)
{
    if (s.size() != 8 || !all_digits(s)) return std::nullopt;
    return checked(number(s.substr(4, 4)), number(s.substr(0, 2)), number(s.substr(2, 2)));
}

stored_date read_stored_date(std::string_view stored)
{
    const std::string_view t = trim_view(stored);
    if (t.empty() || t == "NULL")
        return {};
    const std::optional<date> d = parse_date_lenient(t);
    if (!d)
        return {stored_date_kind::other, {}, std::string(t)};
    // 1 January of 1900 or 1901 counts as no date. Two-digit years never land there: "1/1/00" is
    // 2000 and stays a day.
    if (d->month == 1 && d->day == 1 && (d->year == 1900 || d->year == 1901))
        return {};
    return {stored_date_kind::day, *d, {}};
}

std::string shown_stored_date(std::string_view stored, std::string_view pattern)
{
    stored_date d = read_stored_date(stored);
    switch (d.kind) {
    case stored_date_kind::none: return {};
    case stored_date_kind::day: return format_date(d.day, pattern);
    case stored_date_kind::other: break;
    }
    // A member is not moved implicitly on return, so the move spares a copy of the text.
    return std::move(d.text);
}

std::string format_date(const date& d, std::string_view pattern)
{
    std::string out;
    const auto run = [&](std::size_t i, char letter) {
        std::size_t n = 0;
        while (i + n < pattern.size() && (pattern[i + n] | 0x20) == letter) ++n;
        return n;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        // Setting bit 0x20 folds capitals onto small letters but alters other characters as well,
        // so literals are copied from the pattern and not from c.
        const char c = static_cast<char>(pattern[i] | 0x20);
        if (c == 'y') {
            const std::size_t n = run(i, 'y');
            // Five y's give the full year and a literal "y"; three give two digits and a "y".
            if (n >= 4) {
                out += zero4(d.year);
                i += 4;
            } else if (n >= 2) {
                out += two(((d.year % 100) + 100) % 100);
                i += 2;
            } else {
                out += pattern[i++];
            }
        } else if (c == 'm' || c == 'd') {
            // Takes at most two letters at a time, so "mmm" in March prints "03" and then "3".
            const std::size_t n = run(i, c);
            const int v = c == 'm' ? d.month : d.day;
            out += n >= 2 ? two(v) : std::to_string(v);
            i += n >= 2 ? 2 : 1;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string format_time(int hour, int minute, int second, std::string_view pattern)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = static_cast<char>(pattern[i] | 0x20);
        const bool pair = i + 1 < pattern.size() && static_cast<char>(pattern[i + 1] | 0x20) == c;
        if (c == 'h') {
            out += pair ? two(hour) : std::to_string(hour);
        } else if (c == 'm' || c == 'n') {
            // "m" means minutes here but months in format_date(), so a combined pattern has to be
            // split between the two.
            out += pair ? two(minute) : std::to_string(minute);
        } else if (c == 's') {
            out += pair ? two(second) : std::to_string(second);
        } else {
            out += pattern[i++];
            // The literal has already advanced i, so the step below must be skipped.
            continue;
        }
        i += pair ? 2 : 1;
    }
    return out;
}

}  // namespace text
