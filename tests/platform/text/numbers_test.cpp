/*
 * Fixes how numbers are read from typed text and how they are written back. Reading comes in two
 * tempers: val takes whatever number the text starts with and falls back to 0, while the other
 * readers judge the text as a whole or work in exact integer units. Writing goes by digit pattern,
 * by a fixed count of decimals, or by significant digits. Rounding at a half goes away from zero
 * throughout the examples, and integer amounts are checked up to both ends of the 64-bit range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/text/text.h"

namespace {

TEST(text_val, number_spelled_from_the_start)
{
    struct row {
        const char* in;
        double want;
    };
    // Blanks are skipped even inside the number, so "1 2" is 12 and " - 5" is -5. Reading stops at
    // the first character that cannot continue it: "1.2.3" gives 1.2, "1,234" gives 1 and "1E3"
    // gives 1, as exponents are not read.
    const row rows[] = {
        {"", 0},        {"abc", 0},     {" 25", 25},      {"12.50", 12.5},  {"12abc", 12},
        {"5-3", 5},     {"-", 0},       {"/", 0},         {"-12.5", -12.5}, {"+7", 7},
        {" - 5", -5},   {"1 2", 12},    {".5", 0.5},      {"1.2.3", 1.2},   {"1E3", 1},
        {"\t42", 42},   {"0x1F", 0},    {"--5", 0},       {"5.", 5},        {"  0012", 12},
        {"1,234", 1},   {"$5", 0},      {"0.000001", 1e-6},
    };
    for (const row& r : rows) EXPECT_DOUBLE_EQ(text::val(r.in), r.want) << '"' << r.in << '"';
    // signbit is needed because -0.0 compares equal to 0.0 and the table's comparison would not
    // notice the sign.
    EXPECT_FALSE(std::signbit(text::val("-0")));
    // 400 nines lie beyond the largest double, about 1.8e308, and must become infinity without a
    // throw; the tiny fraction below sinks to 0 the same way.
    EXPECT_TRUE(std::isinf(text::val(std::string(400, '9'))));
    EXPECT_EQ(text::val("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(text_val, reads_as_number_only_for_a_whole_number_text)
{
    // An empty or blank text passes, so a caller that requires an entry has to test for that
    // separately. Blanks may surround the number but not split it: "1 2" fails here although val
    // reads 12.
    for (const char* yes : {"", "  ", "0", "25", " 12.50 ", "-3", "+7", ".5", "12.", "\t1725.0\n"})
        EXPECT_TRUE(text::reads_as_number(yes)) << yes;
    for (const char* no : {"abc", "12abc", "$5", "1 2", "-", ".", "1.2.3", "UR", "15OO", "1E3"})
        EXPECT_FALSE(text::reads_as_number(no)) << no;
}

TEST(text_val, all_digits_is_digits_and_nothing_else)
{
    const struct {
        const char* in;
        bool want;
    } rows[] = {{"0", true}, {"007", true}, {"1234567890", true}, {"", false}, {" 7", false},
                {"7 ", false}, {"+7", false}, {"-7", false}, {"7.0", false}, {"1a", false}};
    // The empty text is refused, the opposite of reads_as_number.
    for (const auto& r : rows) EXPECT_EQ(text::all_digits(r.in), r.want) << '"' << r.in << '"';
}

TEST(text_val, a_decimal_comma_reads_as_the_point_only_where_it_can_be_nothing_else)
{
    const struct {
        const char* typed;
        std::optional<std::string> read;  // none: the comma may be something else
    } cases[] = {
        {"20,50", "20.50"},   {"12,5", "12.5"},     {",5", ".5"},         {"-3,25", "-3.25"},
        {" 7,05 ", " 7.05 "}, {"abc,50", "abc.50"}, {"20.50", "20.50"},   {"abc", "abc"},
        {"", ""},             {"1,234", std::nullopt}, {"1,2,3", std::nullopt},
        {"1.234,5", std::nullopt}, {"1,5.0", std::nullopt}, {"20,", std::nullopt},
        {"20, 5", std::nullopt},   {"1,5a", std::nullopt},  {",", std::nullopt},
        {"1,000,000", std::nullopt},
    };
    // A comma becomes a point only if it is the sole one, no point is present and one or two
    // digits follow. Three digits, as in "1,234", could be a thousands group. The part before the
    // comma is not checked, so "abc,50" is changed too, and blanks are kept.
    for (const auto& c : cases)
        EXPECT_EQ(text::decimal_comma_read(c.typed), c.read) << '"' << c.typed << '"';
}

TEST(text_val, exact_units)
{
    struct row {
        const char* in;
        int decimals;
        std::int64_t want;
    };
    // The result is the number times ten to the power of decimals, rounded to an integer: "12.345"
    // with 2 is 1234.5 units and becomes 1235, "-0.005" becomes -1. The two 64-bit limits need
    // exact digits, since a double holds only 53 bits of them.
    const row rows[] = {
        {"12.345", 2, 1235}, {"12.344", 2, 1234}, {"-0.005", 2, -1}, {"abc", 2, 0},
        {"40", 0, 40},       {"1.5", 0, 2},       {" 12.5", 2, 1250}, {"0.1", 4, 1000},
        {"9223372036854775807", 0, INT64_MAX},    {"-9223372036854775808", 0, INT64_MIN},
        {"9.99", 1, 100},
    };
    for (const row& r : rows) {
        EXPECT_EQ(text::val_units(r.in, r.decimals), r.want) << r.in;
        EXPECT_EQ(text::val_units_if_fits(r.in, r.decimals), r.want) << r.in;
    }
    // Past the largest value, also by rounding the last place up.
    const row too_large[] = {{"99999999999999999999", 0, 0}, {"9223372036854775808", 0, 0},
                             {"92233720368547758.08", 2, 0}, {"92233720368547758.075", 2, 0}};
    // The last row overflows by rounding alone: it is 9223372036854775807.5 units, and the half
    // lifts it one past INT64_MAX. val_units throws where val_units_if_fits answers an empty
    // optional.
    for (const row& r : too_large) {
        EXPECT_THROW(text::val_units(r.in, r.decimals), std::out_of_range) << r.in;
        EXPECT_EQ(text::val_units_if_fits(r.in, r.decimals), std::nullopt) << r.in;
    }
    EXPECT_EQ(text::val_units_if_fits("92233720368547758.07", 2), INT64_MAX);
}

TEST(text_format, digit_patterns)
{
    struct row {
        double x;
        const char* pattern;
        const char* want;
    };
    // A 0 forces a digit and a # writes one only where the number has it, but a pattern too short
    // never cuts integer digits: 1234 by "000" stays 1234. Sections split by semicolons serve
    // positive, negative and zero values. 2.675 must give 2.68 although the nearest double lies
    // just below it, so rounding cannot rest on the raw binary value. A value that rounds to zero
    // loses its minus sign.
    const row rows[] = {
        {5, "000", "005"},
        {1234, "000", "1234"},
        {-1, "00000", "-00001"},
        {0, "00#", "00"},
        {5, "00#", "005"},
        {123, "00000#", "000123"},
        {0, "##", ""},
        {12, "##", "12"},
        {7, "  0", "  7"},
        {12, "  0", "  12"},
        {12.5, "###0.00", "12.50"},
        {1250, "###0.00", "1250.00"},
        {0, "###0.00", "0.00"},
        {-12.5, "###0.00", "-12.50"},
        {0, "###.00", ".00"},
        {40, "###.00", "40.00"},
        {0.5, "###.00", ".50"},
        {1234.5, "##,###.00", "1,234.50"},
        {12, "##,###.00", "12.00"},
        {1234567.891, "#,###,###.00", "1,234,567.89"},
        {1234, "$#,##0.00", "$1,234.00"},
        {-5, "$##0.00;($##0.00)", "($5.00)"},
        {5, "$##0.00;($##0.00)", "$5.00"},
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {999.995, "0.00", "1000.00"},
        {1.5, "0.000##", "1.500"},
        {1.23456, "0.000##", "1.23456"},
        {1.2345678, "0.000##", "1.23457"},
        {-0.001, "0.00", "0.00"},
        {0, "0;-0;\"none\"", "none"},
        {static_cast<double>(12.35f), "0.00", "12.35"},
        {123456, "#", "123456"},
        {9, "#0", "9"},
        {0.4, "0", "0"},
        {2.5, "0", "3"},
        {42, "\"No. \"0", "No. 42"},
        {12.5, ".00", "12.50"},
        {5, "\"n/a\"", "n/a"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const row& r : rows) EXPECT_EQ(text::format_number(r.x, r.pattern), r.want) << r.x << " by " << r.pattern;

    EXPECT_EQ(text::format_fixed(12.5, 2), "12.50");
    EXPECT_EQ(text::format_fixed(0, 2), "0.00");
    EXPECT_EQ(text::format_fixed(7.6, 0), "8");
    // NaN has no digits to place, so the pattern is ignored.
    EXPECT_EQ(text::format_number(std::nan(""), "0.00"), "NaN");
}

TEST(text_format, exact_amounts_and_zero_padding)
{
    EXPECT_EQ(text::format_units(1250, 2), "12.50");
    EXPECT_EQ(text::format_units(-5, 2), "-0.05");
    EXPECT_EQ(text::format_units(0, 2), "0.00");
    // The magnitude of INT64_MIN does not fit a signed 64-bit integer, so simply negating it first
    // would overflow.
    EXPECT_EQ(text::format_units(INT64_MIN, 0), "-9223372036854775808");
    EXPECT_EQ(text::format_units(7, 0), "7");

    EXPECT_EQ(text::zero_pad(5, 3), "005");
    EXPECT_EQ(text::zero_pad(1234, 3), "1234");
    // The width counts digits only and the sign comes on top: -1 at width 5 is six characters. It
    // is a minimum, so longer numbers are written whole.
    EXPECT_EQ(text::zero_pad(-1, 5), "-00001");
    EXPECT_EQ(text::zero_pad(0, 2), "00");
    EXPECT_EQ(text::zero_pad(999999, 6), "999999");
    EXPECT_EQ(text::zero_pad(0, 0), "0");
    EXPECT_EQ(text::zero_pad(INT64_MIN, 25), "-0000009223372036854775808");
    EXPECT_EQ(text::zero_pad(INT64_MAX, 1), "9223372036854775807");
    std::string key = "01";  // pieces added one after another
    text::append_zero_pad(key, 7, 3);
    text::append_zero_pad(key, -42, 4);
    text::append_zero_pad(key, 12345, 2);
    // The pieces are 01, 007, -0042 and 12345, each added behind what the key already holds.
    EXPECT_EQ(key, "01007-004212345");
}

TEST(text_format, plain_conversion)
{
    struct row {
        double x;
        int significant;
        const char* general;
        const char* str;
    };
    // Digits past the significant count are rounded off and replaced by zeros: 12345678 at 7
    // becomes 12345680. That also hides binary noise, so 0.1 + 0.2 at 15 is 0.3. str differs from
    // general_number in two ways: a blank stands where a minus would, and the zero before the
    // point is left out.
    const row rows[] = {
        {1234.5, 7, "1234.5", " 1234.5"},
        {1500, 7, "1500", " 1500"},
        {265.5f, 7, "265.5", " 265.5"},
        {0.1f, 7, "0.1", " .1"},
        {1.0 / 3, 7, "0.3333333", " .3333333"},
        {0.5, 15, "0.5", " .5"},
        {-0.5, 15, "-0.5", "-.5"},
        {-3, 15, "-3", "-3"},
        {12, 15, "12", " 12"},
        {0, 15, "0", " 0"},
        // No exponent, however large or small: the digits kept, then zeros.
        {1e15, 15, "1000000000000000", " 1000000000000000"},
        {12345678, 7, "12345680", " 12345680"},
        {9999999999.0f, 7, "10000000000", " 10000000000"},
        {-9999999999.0f, 7, "-10000000000", "-10000000000"},
        {1e22, 15, "10000000000000000000000", " 10000000000000000000000"},
        {999999.9, 7, "999999.9", " 999999.9"},
        {9999999.5, 7, "10000000", " 10000000"},
        {1e-7, 15, "0.0000001", " .0000001"},
        {-1.5e-6, 7, "-0.0000015", "-.0000015"},
        {0.1 + 0.2, 15, "0.3", " .3"},
    };
    for (const row& r : rows) {
        EXPECT_EQ(text::general_number(r.x, r.significant), r.general) << r.x;
        EXPECT_EQ(text::str(r.x, r.significant), r.str) << r.x;
    }
    // The digit patterns write every integer digit too.
    EXPECT_EQ(text::format_number(1e10, "$##0.00;($##0.00)"), "$10000000000.00");
    EXPECT_EQ(text::format_number(-99999999999999.0, "##0.00"), "-99999999999999.00");
    // 1e20 is larger than a 64-bit integer can hold, so its digits cannot be taken through one.
    EXPECT_EQ(text::format_number(1e20, "0"), "100000000000000000000");
}

}  // namespace
