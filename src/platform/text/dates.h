#pragma once
// Calendar dates and the day numbers the settings file stores.
//
// A day number counts days from 30 December 1899 (day 0), as the stored dates of the
// settings record do: 31 December 1899 is 1, 1 January 1900 is 2, 1 January 2024 is
// 45292; days before 30 December 1899 are negative. The calendar is the Gregorian one
// throughout (1900 and 2100 have no 29 February).
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace text {

struct date {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    auto operator<=>(const date&) const = default;
};

bool is_leap_year(int year);
// Days of the month (28 to 31); 0 for a month outside 1 to 12.
int days_in_month(int year, int month);
// A real calendar day in the years 100 to 9999 (the range of stored dates).
bool valid_date(int year, int month, int day);
bool valid_date(const date& d);

// The day number of a date. Months and days outside their range carry over as in
// date arithmetic: month 13 of 2023 is January 2024, 30 February 2024 is 1 March 2024,
// day 0 is the last day of the month before.
long day_number(int year, int month, int day);
long day_number(const date& d);
// The date of a day number.
date from_day_number(long n);

// Weekday of a day number: 1 Sunday, 2 Monday, ... 7 Saturday (day 0, 30 December 1899,
// is a Saturday, 7).
int weekday(long n);

// The three letters of a weekday (1 Sunday ... 7 Saturday): "Sun" ... "Sat"; "" for any
// other number. The one table of weekday names.
std::string weekday_letters(int w);
// The weekday's whole name: "Sunday" ... "Saturday"; "" for any other number.
std::string weekday_full_name(int w);

// The date of a stored date value (days since 30 December 1899 as a double, the
// fraction being the time of day): its whole days. Empty for a value that is not a
// number or lies outside the years 100 to 9999.
std::optional<date> date_of_serial(double serial);
double serial_of(const date& d);

// Calendar arithmetic: the same day n months (years) later or earlier; a day that the
// target month lacks becomes its last day (31 March - 1 month = 29 February in 2024).
date add_months(const date& d, int months);
date add_years(const date& d, int years);

// A date written strictly: "MM-DD-YYYY" or "MM/DD/YYYY" (two-digit month and day,
// four-digit year, one separator used twice). Empty unless it is a real date.
std::optional<date> parse_date_strict(std::string_view s);

// A date read leniently, month first: blanks around it are ignored, month and day have
// one or two digits, the separators are "-" or "/" (either, in any mix), and the year has
// one to four digits. A year of one or two digits falls in 1930 to 2029 (00 to 29 are
// 2000 to 2029, 30 to 99 are 1930 to 1999); three or four digits are the year itself.
// So "1/5/2024", "01-05-2024", "1-5-24" and "12/25/45" read as dates (the last in 1945).
// Empty when the text is no real date ("LIFE", "13/01/2024", "2/30/2024", "").
std::optional<date> parse_date_lenient(std::string_view s);
// The same with the day first: "31/12/2027", "1-7-27" (1 July 2027).
std::optional<date> parse_date_day_first(std::string_view s);

// "MMDDYYYY", eight digits without separators ("01011900"). Empty unless a real date.
std::optional<date> parse_mmddyyyy(std::string_view s);

// ---- Dates as the tables keep them --------------------------------------------------
// The player table keeps its dates (birth, membership expiry, last played) as texts: the
// program writes them "mm/dd/yyyy", lists and older versions left other forms. Every
// screen, report, letter and export reads such a text through read_stored_date, so one
// stored text shows as one date everywhere, or as no date, or as itself.

enum class stored_date_kind {
    none,   // no date given: blank, "NULL", or the day the program writes for a date never
            // given (1 January 1900 by the entry screen, 1 January 1901 by the list imports)
    day,    // a real day, read month first as parse_date_lenient reads it
    other,  // a text that is no date ("LIFE", "31/12/2027", "2/30/2005")
};
struct stored_date {
    stored_date_kind kind = stored_date_kind::none;
    date day;            // the day, for stored_date_kind::day
    std::string text;    // the text without the blanks around it, for stored_date_kind::other
};
stored_date read_stored_date(std::string_view stored);

// A stored date as screens, reports and letters show it: the day written by `pattern`,
// nothing for no date, any other text as it stands (without the blanks around it), never
// as some other day.
std::string shown_stored_date(std::string_view stored, std::string_view pattern);

// A date written by a pattern. Letters in either case: "yyyy" the four-digit year, "yy"
// its last two digits, "mm" the two-digit month, "m" the month without a leading zero,
// "dd" and "d" the day likewise; every other character stands for itself.
// format_date(d, "mm/dd/yyyy") is "03/05/2025", "MM-DD-YYYY" "03-05-2025",
// "m-d-yyyy" "3-5-2025", "MMDDYYYY" "03052025", "mm-dd-yy" "03-05-25".
std::string format_date(const date& d, std::string_view pattern);

// A time of day written by a pattern: "hh" two-digit hour (00 to 23), "h" the hour
// without a leading zero, "mm" or "nn" two-digit minutes, "ss" two-digit seconds;
// other characters stand for themselves. format_time(9, 5, 7, "hh:mm") is "09:05".
std::string format_time(int hour, int minute, int second, std::string_view pattern);

}  // namespace text
