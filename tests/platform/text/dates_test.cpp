/*
 * Pins down how calendar dates turn into running day numbers and back, how month and year
 * arithmetic behaves at its edges, and how dates are read from and written to text. Day number 0
 * is 30 December 1899; a stored serial carries that number in its whole part and the time of day
 * in its fraction. The tests share no state and can run in any order. Readers answer an optional,
 * so an expected refusal is written as an empty one, and table rows print their input when they
 * fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/text.h"

namespace {

using text::date;

TEST(text_dates, day_numbers_and_weekdays_of_known_days)
{
    struct row {
        date d;
        long number;
        int weekday;  // 1 Sunday .. 7 Saturday
    };
    // The rows sit on both sides of day 0 and of century years. 1 January 1900 is 2 and 1 March
    // 1900 is 61, which is 31 + 28 days later, so 1900 has no 29 February here. Negative numbers
    // need a weekday that wraps downwards: day 0 is a Saturday (7), day -1 a Friday (6).
    const row rows[] = {
        {{1899, 12, 30}, 0, 7},   {{1899, 12, 31}, 1, 1},    {{1899, 12, 29}, -1, 6},
        {{1900, 1, 1}, 2, 2},     {{1900, 3, 1}, 61, 5},     {{2000, 1, 1}, 36526, 7},
        {{2000, 2, 29}, 36585, 3}, {{2024, 1, 1}, 45292, 2}, {{2025, 3, 1}, 45717, 7},
        {{2026, 12, 1}, 46357, 3}, {{1800, 1, 1}, -36522, 4}, {{2100, 3, 1}, 73110, 2},
    };
    for (const row& r : rows) {
        EXPECT_EQ(text::day_number(r.d), r.number) << r.d.year << '-' << r.d.month << '-' << r.d.day;
        EXPECT_EQ(text::from_day_number(r.number), r.d) << r.number;
        EXPECT_EQ(text::weekday(r.number), r.weekday) << r.number;
    }
    // The names of the weekday numbers, and nothing outside 1 to 7.
    const std::vector<std::pair<int, std::string>> names{
        {0, ""}, {1, "Sunday"}, {2, "Monday"}, {6, "Friday"}, {7, "Saturday"}, {8, ""}};
    for (const auto& [w, name] : names) {
        EXPECT_EQ(text::weekday_full_name(w), name) << w;
        // For 0 and 8 the name is empty and so is its substr, so the short form must be empty
        // there too.
        EXPECT_EQ(text::weekday_letters(w), name.substr(0, 3)) << w;
    }
    // Consecutive day numbers are consecutive calendar days across centuries.
    date prev = text::from_day_number(-700000);
    // The walk starts before year 1 and ends beyond year 10000, so a division that rounds towards
    // zero for negative years would show up as a gap or a repeated day.
    for (long n = -699999; n <= 3000000; ++n) {
        const date d = text::from_day_number(n);
        const bool next_day = d.year == prev.year && d.month == prev.month && d.day == prev.day + 1;
        // The month's last day comes from days_in_month, which ties the leap-year rule to the day
        // numbers: if the two disagreed about one February, neither next_day nor next_month would
        // hold.
        const bool next_month = d.day == 1 && prev.day == text::days_in_month(prev.year, prev.month) &&
                                ((d.year == prev.year && d.month == prev.month + 1) ||
                                 (d.year == prev.year + 1 && d.month == 1 && prev.month == 12));
        // ASSERT ends the test at the first break; with EXPECT one wrong offset could report
        // millions of days.
        ASSERT_TRUE(next_day || next_month) << n;
        ASSERT_EQ(text::day_number(d), n);
        prev = d;
    }
}

TEST(text_dates, leap_years_and_month_lengths)
{
    // A century year is a leap year only when 400 divides it: 1900 and 2100 are not, 2000 is.
    EXPECT_FALSE(text::is_leap_year(1900));
    EXPECT_TRUE(text::is_leap_year(2000));
    EXPECT_TRUE(text::is_leap_year(2024));
    EXPECT_FALSE(text::is_leap_year(2023));
    EXPECT_FALSE(text::is_leap_year(2100));
    EXPECT_EQ(text::days_in_month(2024, 2), 29);
    EXPECT_EQ(text::days_in_month(2023, 2), 28);
    EXPECT_EQ(text::days_in_month(1900, 2), 28);
    EXPECT_EQ(text::days_in_month(2024, 4), 30);
    // A month outside the year has length 0 instead of being carried into the next year, as
    // day_number does with it.
    EXPECT_EQ(text::days_in_month(2024, 13), 0);
    EXPECT_TRUE(text::valid_date(2024, 2, 29));
    EXPECT_FALSE(text::valid_date(2023, 2, 29));
    EXPECT_FALSE(text::valid_date(2024, 4, 31));
    EXPECT_FALSE(text::valid_date(2024, 0, 1));
    EXPECT_FALSE(text::valid_date(99, 1, 1));
}

TEST(text_dates, arithmetic_carries_over)
{
    // day_number takes months and days outside their range and counts on from there. Month 0 is
    // the December before, so month -11 of 2024 is January 2023 and month -12 is December 2022;
    // day 0 is the last day of the month before.
    EXPECT_EQ(text::day_number(2023, 13, 1), text::day_number(2024, 1, 1));
    EXPECT_EQ(text::day_number(2024, 2, 30), text::day_number(2024, 3, 1));
    EXPECT_EQ(text::day_number(2024, 3, 0), text::day_number(2024, 2, 29));
    EXPECT_EQ(text::day_number(2024, 0, 1), text::day_number(2023, 12, 1));
    EXPECT_EQ(text::day_number(2024, -11, 1), text::day_number(2023, 1, 1));
    EXPECT_EQ(text::day_number(2024, -12, 1), text::day_number(2022, 12, 1));

    // Unlike day_number, add_months never spills into the following month: a day the target month
    // lacks becomes its last day, so 31 March less one month is 29 February 2024, not 2 March.
    EXPECT_EQ(text::add_months({2024, 3, 31}, -1), (date{2024, 2, 29}));
    EXPECT_EQ(text::add_months({2024, 1, 31}, 1), (date{2024, 2, 29}));
    EXPECT_EQ(text::add_months({2024, 11, 15}, 3), (date{2025, 2, 15}));
    EXPECT_EQ(text::add_months({2024, 1, 15}, -13), (date{2022, 12, 15}));
    // The same cut applies to years: 2007 has no 29 February, so the result is the 28th.
    EXPECT_EQ(text::add_years({2024, 2, 29}, -17), (date{2007, 2, 28}));
    EXPECT_EQ(text::add_years({2025, 3, 5}, -17), (date{2008, 3, 5}));
}

TEST(text_dates, stored_date_values)
{
    EXPECT_EQ(text::date_of_serial(0.0), (date{1899, 12, 30}));
    EXPECT_EQ(text::date_of_serial(1.36e-19), (date{1899, 12, 30}));  // a record of blanks
    EXPECT_EQ(text::date_of_serial(45292.75), (date{2024, 1, 1}));
    // The fraction is dropped towards zero, -1.5 to -1. Rounding down would give -2, which is 28
    // December.
    EXPECT_EQ(text::date_of_serial(-1.5), (date{1899, 12, 29}));  // the fraction is the time
    // Neither NaN nor 1e300 can be converted to an integer day number, so the answer has to be
    // empty before such a conversion is tried.
    EXPECT_FALSE(text::date_of_serial(std::nan("")));
    EXPECT_FALSE(text::date_of_serial(1e300));
    EXPECT_EQ(text::serial_of({2024, 1, 1}), 45292.0);
}

TEST(text_dates, reading_date_texts)
{
    struct row {
        const char* in;
        std::optional<date> strict;
        std::optional<date> lenient;
        // Rows that leave this out get nullopt, which the loop below takes as a refusal only if
        // the lenient reader refuses the text as well.
        std::optional<date> day_first = std::nullopt;
    };
    const std::optional<date> none;
    // The strict reader wants two digits, two digits and four, with the same separator twice. The
    // lenient one also takes outer blanks, single digits, mixed separators and two-digit years,
    // where 00 to 29 fall in the 2000s and 30 to 99 in the 1900s: 29 gives 2029, 30 gives 1930.
    // Neither swaps day and month to rescue a text, so "13-01-2024" is a date only with the day
    // first.
    const row rows[] = {
        {"03-05-2025", date{2025, 3, 5}, date{2025, 3, 5}},
        {"03/05/2025", date{2025, 3, 5}, date{2025, 3, 5}},
        {"12-25-2007", date{2007, 12, 25}, date{2007, 12, 25}},
        {"3-5-2025", none, date{2025, 3, 5}},
        {"1/5/2024", none, date{2024, 1, 5}},
        {" 01-05-2024 ", none, date{2024, 1, 5}},
        {"1-5-24", none, date{2024, 1, 5}},
        {"12/25/45", none, date{1945, 12, 25}},
        {"10/5/29", none, date{2029, 10, 5}},
        {"10/5/30", none, date{1930, 10, 5}},
        {"2/29/00", none, date{2000, 2, 29}},
        {"1/5-2024", none, date{2024, 1, 5}},
        {"03-05/2025", none, date{2025, 3, 5}},
        {"02-30-2024", none, none},
        {"02-29-1900", none, none},
        {"13-01-2024", none, none, date{2024, 1, 13}},
        {"LIFE", none, none},
        {"", none, none},
        {"1/5", none, none},
        {"1/5/2024x", none, none},
        {"1//2024", none, none},
        {"001/5/2024", none, none},
        {"1/5/20245", none, none},
        {"-1/5/2024", none, none},
        // The day first: the same reading with the first two parts the other way round.
        {"31/12/2027", none, none, date{2027, 12, 31}},
        {"13/01/2024", none, none, date{2024, 1, 13}},
        {"12/13/2024", date{2024, 12, 13}, date{2024, 12, 13}, none},
        {"01/07/2027", date{2027, 1, 7}, date{2027, 1, 7}, date{2027, 7, 1}},
        {"12/12/2027", date{2027, 12, 12}, date{2027, 12, 12}, date{2027, 12, 12}},
        {" 1-7-27 ", none, date{2027, 1, 7}, date{2027, 7, 1}},
        {"29/2/2023", none, none, none},
        {"29/2/2024", none, none, date{2024, 2, 29}},
    };
    for (const row& r : rows) {
        EXPECT_EQ(text::parse_date_strict(r.in), r.strict) << '"' << r.in << '"';
        EXPECT_EQ(text::parse_date_lenient(r.in), r.lenient) << '"' << r.in << '"';
        // "03-05-2025" is skipped here: day first it would be 3 May, and its row says nothing
        // about that reading.
        if (r.day_first || !r.lenient) {
            EXPECT_EQ(text::parse_date_day_first(r.in), r.day_first) << '"' << r.in << '"';
        }
    }
    EXPECT_EQ(text::parse_mmddyyyy("01011900"), (date{1900, 1, 1}));
    EXPECT_EQ(text::parse_mmddyyyy("12252007"), (date{2007, 12, 25}));
    // A field of eight blanks is no date, and eight digits still have to name a real day, so 30
    // February is refused.
    EXPECT_FALSE(text::parse_mmddyyyy("        "));
    EXPECT_FALSE(text::parse_mmddyyyy("02302024"));
}

// One stored text reads one way on every screen: a day, no date, or itself.
TEST(text_dates, stored_date_texts_as_every_screen_shows_them)
{
    using k = text::stored_date_kind;
    // Text of kind other is shown as stored apart from its outer blanks, while a day is rewritten
    // in the pattern asked for. Two real-looking dates, 1 January of 1900 and of 1901, stand for
    // no date; the neighbouring days 12/31/1899 and 01/02/1900 stay days, so the match must be
    // exact.
    const struct {
        const char* stored;
        k kind;
        const char* boxes;   // "mm-dd-yyyy"
        const char* lists;   // "mm/dd/yyyy"
        const char* fixed;   // "yyyymmdd", only for a day
    } rows[] = {
        {"12/31/2027", k::day, "12-31-2027", "12/31/2027", "20271231"},
        {" 1/5/24 ", k::day, "01-05-2024", "01/05/2024", "20240105"},
        {"07-04-1990", k::day, "07-04-1990", "07/04/1990", "19900704"},
        {"01/02/1900", k::day, "01-02-1900", "01/02/1900", "19000102"},  // the day after none
        {"12/31/1899", k::day, "12-31-1899", "12/31/1899", "18991231"},
        {"1/1/1905", k::day, "01-01-1905", "01/01/1905", "19050101"},     // never 2005
        {"31/12/2027", k::other, "31/12/2027", "31/12/2027", ""},         // never 1 December
        {"2/30/2000", k::other, "2/30/2000", "2/30/2000", ""},
        {"13-45-1990", k::other, "13-45-1990", "13-45-1990", ""},
        {" LIFE ", k::other, "LIFE", "LIFE", ""},
        {"19800412", k::other, "19800412", "19800412", ""},
        {"1/1/1900", k::none, "", "", ""},   // what the entry screen writes for no date
        {"01-01-1900", k::none, "", "", ""},
        {"1/1/1901", k::none, "", "", ""},   // what the list imports write for no date
        {"NULL", k::none, "", "", ""},
        {" ", k::none, "", "", ""},
        {"", k::none, "", "", ""},
    };
    for (const auto& r : rows) {
        const text::stored_date d = text::read_stored_date(r.stored);
        EXPECT_EQ(d.kind, r.kind) << r.stored;
        EXPECT_EQ(text::shown_stored_date(r.stored, "mm-dd-yyyy"), r.boxes) << r.stored;
        EXPECT_EQ(text::shown_stored_date(r.stored, "mm/dd/yyyy"), r.lists) << r.stored;
        // The day is formatted only when the kind says there is one; for the other kinds the row
        // expects an empty text.
        EXPECT_EQ(d.kind == k::day ? text::format_date(d.day, "yyyymmdd") : "", r.fixed) << r.stored;
    }
}

TEST(text_dates, writing_dates_and_times)
{
    const date d{2025, 3, 5};
    // Pattern letters count in either case, and their number sets the width: "m" writes 3, "mm"
    // 03, "yy" 25. A year below 1000 is filled to four digits by "yyyy".
    EXPECT_EQ(text::format_date(d, "mm/dd/yyyy"), "03/05/2025");
    EXPECT_EQ(text::format_date(d, "MM-DD-YYYY"), "03-05-2025");
    EXPECT_EQ(text::format_date(d, "m-d-yyyy"), "3-5-2025");
    EXPECT_EQ(text::format_date(d, "MMDDYYYY"), "03052025");
    EXPECT_EQ(text::format_date(d, "mm-dd-yy"), "03-05-25");
    EXPECT_EQ(text::format_date({2007, 12, 25}, "m/d/yyyy"), "12/25/2007");
    EXPECT_EQ(text::format_date({900, 1, 2}, "yyyy"), "0900");

    EXPECT_EQ(text::format_time(9, 5, 7, "hh:mm"), "09:05");
    EXPECT_EQ(text::format_time(23, 59, 7, "hh:mm:ss"), "23:59:07");
    // In a time pattern both "mm" and "nn" are the minutes, whereas "mm" in a date pattern is the
    // month.
    EXPECT_EQ(text::format_time(9, 5, 7, "h:nn"), "9:05");
}

}  // namespace
