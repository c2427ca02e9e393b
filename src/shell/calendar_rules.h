#pragma once
// The rules of the month calendar: where the days of a month stand in its six rows of
// seven cells, and which texts it reads as a date.
#include "platform/sheet/sheet.h"
#include "platform/text/dates.h"

#include <optional>
#include <string>
#include <string_view>

// The years the calendar offers.
inline constexpr int calendar_first_year = 1901;
inline constexpr int calendar_last_year = 2099;
inline constexpr int calendar_rows = 6;
inline constexpr int calendar_cols = 7;  // Sunday to Saturday

struct month_layout {
    int first = 1;   // cell number (1 to 7) of day 1; first - 1 is its weekday, 0 Sunday
    int length = 0;  // days in the month
};

// Where the days of `month` of `year` stand. Cell n (1 to 42) is row (n - 1) / 7,
// column (n - 1) % 7.
month_layout layout_of_month(int year, int month);

// The text of cell n (1 to 42): the day right-aligned in three characters ("  1",
// " 31"), or one blank for a cell without a day.
std::string calendar_cell_text(const month_layout& m, int cell);

// Cell number of `day` (1 to the month's length).
inline int cell_of_day(const month_layout& m, int day) { return m.first + day - 1; }

// Width and height of a calendar cell, in twips.
inline constexpr int calendar_cell_twips = 500;

// The month of `shown` as the calendar's grid shows it: six rows of seven square
// cells, no headings, every text centred, and the current cell on the day of `shown`
// (on the month's first or last day when that day lies outside the month).
ui::sheet month_sheet(const text::date& shown);

// A date written month, day, year: month and day of one or two digits, "-" or "/"
// between the parts, a four-digit year, a real day; blanks around it are ignored
// ("3-5-2025", "03-05-2025", "1/5/2024"). Empty for any other text.
std::optional<text::date> read_month_day_year(std::string_view s);

// The date a caller's text names, when the calendar can show it: month first, month and
// day of one or two digits, "-" or "/" between the parts, a four-digit year from 1901 to
// 2099, and a real day ("1/5/2024", "01-05-2024"). Blanks around it are ignored. Any
// other text ("LIFE", "1/1/1900", "1/5/24", "02-30-2024", "") is no date.
std::optional<text::date> read_calendar_date(std::string_view s);

// The date as the calendar writes it: "MM-DD-YYYY".
std::string calendar_text(const text::date& d);

// The date after a choice in the month box: that month, day 1.
text::date with_month(text::date d, int month);
// The date after a choice in the year box: that year, the same month, and the same day
// where the month has it in that year, else the month's last day (29 February becomes
// 28 February in a common year).
text::date with_year(text::date d, int year);
