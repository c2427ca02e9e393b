/*
 * Works out what a month calendar shows and converts its dates to and from text. A month is first
 * reduced to its length and the cell of day 1; the sheet is then filled from those two numbers,
 * cell by cell. Reading goes through a strict parse, a check that the date exists, and then the
 * calendar's year range. Changing the month or year also adjusts the day, so the result stays a
 * real date.
 */
#include "shell/calendar_rules.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <cctype>

month_layout layout_of_month(int year, int month)
{
    month_layout m;
    m.length = text::days_in_month(year, month);
    // text::weekday counts 1 Sunday to 7 Saturday, which is the cell of day 1.
    m.first = text::weekday(text::day_number(year, month, 1));
    return m;
}

std::string calendar_cell_text(const month_layout& m, int cell)
{
    // Cells count from 1. With day 1 in cell 4, cell 3 gives day 0 and stays blank.
    const int day = cell - m.first + 1;
    if (day < 1 || day > m.length)
        return " ";
    std::string s = std::to_string(day);
    return std::string(3 - s.size(), ' ') + s;
}

ui::sheet month_sheet(const text::date& shown)
{
    ui::sheet s(calendar_rows, calendar_cols, 0, 0);
    for (int c = 0; c < calendar_cols; ++c)
        s.set_col_width(c, calendar_cell_twips);
    for (int r = 0; r < calendar_rows; ++r)
        s.set_row_height(r, calendar_cell_twips);
    const month_layout m = layout_of_month(shown.year, shown.month);
    for (int n = 1; n <= calendar_rows * calendar_cols; ++n) {
        // With seven columns, cell 10 lands in row 1, column 2.
        const int r = (n - 1) / calendar_cols;
        const int c = (n - 1) % calendar_cols;
        s.set(r, c, calendar_cell_text(m, n));
        s.set_alignment(r, c, ui::cell_alignment::centre_centre);
    }
    const int n = cell_of_day(m, std::clamp(shown.day, 1, m.length));
    s.set_current((n - 1) / calendar_cols, (n - 1) % calendar_cols);
    return s;
}

namespace {

// Reads 1 to `most` digits at `pos`; false when there are none or too many.
bool read_digits(std::string_view s, std::size_t& pos, std::size_t least, std::size_t most,
                 int& value)
{
    std::size_t start = pos;
    value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        // Stopping at the first digit too many also keeps a long run from overflowing value.
        if (pos - start > most)
            return false;
    }
    return pos - start >= least;
}

bool read_separator(std::string_view s, std::size_t& pos)
{
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '/')) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<text::date> read_month_day_year(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    std::size_t pos = 0;
    text::date d;
    // Each part resumes where the last stopped, and leftover text fails: "3-7/2024" passes,
    // "3/7/24" does not.
    if (!read_digits(s, pos, 1, 2, d.month) || !read_separator(s, pos) ||
        !read_digits(s, pos, 1, 2, d.day) || !read_separator(s, pos) ||
        !read_digits(s, pos, 4, 4, d.year) || pos != s.size())
        return std::nullopt;
    if (!text::valid_date(d))
        return std::nullopt;
    return d;
}

std::optional<text::date> read_calendar_date(std::string_view s)
{
    auto d = read_month_day_year(s);
    if (d && (d->year < calendar_first_year || d->year > calendar_last_year))
        return std::nullopt;
    return d;
}

std::string calendar_text(const text::date& d)
{
    return text::format_date(d, "MM-DD-YYYY");
}

text::date with_month(text::date d, int month)
{
    d.month = month;
    // The old day may not exist in the new month, so it restarts at 1.
    d.day = 1;
    return d;
}

text::date with_year(text::date d, int year)
{
    d.year = year;
    // February 29, 2024 moved to 2025 becomes February 28.
    const int length = text::days_in_month(d.year, d.month);
    if (d.day > length)
        d.day = length;
    if (d.day < 1)
        d.day = 1;
    return d;
}
