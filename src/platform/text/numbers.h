#pragma once
// Numbers read from typed text and numbers written as text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The numeric value of a typed text: the number the text spells from its start.
// Blanks (also tabs and line feeds) are skipped wherever they stand, so " 25" is 25
// and "1 2" is 12; then an optional "+" or "-", digits, and at most one "." as the
// decimal point. Reading stops at the first other character: "12abc" is 12, "5-3" is 5,
// "12.50" is 12.5, ".5" is 0.5. A text that does not begin with a number ("abc", "-",
// "/", "") is 0. Exponents and hexadecimal forms are not read ("1E3" is 1). A number
// too large for a double gives +/- infinity; callers that store it in an integer field
// check its range first.
double val(std::string_view s);

// Whether a text is one or more digits 0 to 9 and nothing else: no blank, no sign, no
// point ("007" is; "", " 7", "+7" and "7.0" are not).
bool all_digits(std::string_view s);

// Whether a typed text is a number and nothing else: blanks around it, an optional "+"
// or "-", digits with at most one "." among them (".5", "12.", "-3"). A blank text reads
// as a number (0); "abc", "12abc", "$5", "1 2" and "-" do not.
bool reads_as_number(std::string_view s);

// A typed number with a decimal comma, as the number's text with the point in the
// comma's place. A comma can only be the decimal mark when it is the text's one comma,
// the text has no point, and one or two digits follow it (blanks after them allowed):
// "20,50" is "20.50", "12,5" is "12.5", ",5" is ".5", "-3,25" is "-3.25". A text
// without a comma is given back as it is. A comma that may be something else gives no
// value: "1,234" (a thousands separator), "1,2,3", "1.234,5", "20," and "1,5a".
std::optional<std::string> decimal_comma_read(std::string_view s);

// The same reading, exactly, as a whole number of units of 10^-decimals (money in cents
// with decimals 2): "12.345" with 2 decimals is 1235 (half a unit rounds away from zero).
// decimals is 0 to 18. Throws std::out_of_range (naming the text) when the value does not
// fit in 64 bits.
std::int64_t val_units(std::string_view s, int decimals);
// The same, with no value (instead of the exception) when it does not fit in 64 bits.
std::optional<std::int64_t> val_units_if_fits(std::string_view s, int decimals);

// A number written by a digit pattern:
//   "0"   a digit always written (leading zeros fill the places: 5 by "000" is "005");
//   "#"   a digit written only where the number has one (0 by "##" is "", 5 by "00#" is
//         "005", 0 by "00#" is "00"; after the point only where not a trailing zero);
//   "."   the decimal point: as many decimals as there are places after it, rounded half
//         away from zero (2.675 by "0.00" is "2.68", 0.5 by "###.00" is ".50");
//   ","   between integer places: thousands separators (1234.5 by "##,###.00" is "1,234.50");
//   "\x"  the character x, "text" the quoted text; any other character stands for itself
//         ("$##0.00" gives "$12.50", "  0" gives "  7").
// A number with more integer digits than places keeps them all. Up to three sections
// separated by ";": positive;negative;zero. A negative number written by the first
// section gets a leading "-" before everything (-1 by "00000" is "-00001"); by a
// negative section it is written as its absolute value ("$##0.00;($##0.00)" gives
// "($5.00)" for -5). A number that rounds to zero is written without a sign.
std::string format_number(double x, std::string_view pattern);

// x with exactly `decimals` decimals and at least one digit before the point:
// format_fixed(12.5, 2) is "12.50", format_fixed(0, 2) is "0.00".
std::string format_fixed(double x, int decimals);

// An exact amount of units of 10^-decimals: format_units(1250, 2) is "12.50",
// format_units(-5, 2) is "-0.05".
std::string format_units(std::int64_t units, int decimals);

// n with at least `width` digits, leading zeros filling: zero_pad(5, 3) is "005",
// zero_pad(1234, 3) is "1234", zero_pad(-1, 5) is "-00001".
std::string zero_pad(long long n, int width);
// zero_pad(n, width) added to the end of `out`, for keys built piece by piece.
void append_zero_pad(std::string& out, long long n, int width);

// The plain number-to-text conversion: the shortest form with at most `significant`
// significant digits (15 for a double, 7 for a single-precision value), no trailing
// zeros, no thousands separator, "." for decimals: 1234.5 is "1234.5", 1500 is "1500",
// 0.5 is "0.5", -3 is "-3". Always plain digits, never an exponent: 1e15 is
// "1000000000000000", 12345678 with 7 digits is "12345680", 1e-7 is "0.0000001".
std::string general_number(double x, int significant = 15);

// The classic Str(): the same with one leading blank when the number is not negative
// ("-" in its place when it is), and without the zero before the point of a number
// below 1: 12 is " 12", -3 is "-3", 0.5 is " .5".
std::string str(double x, int significant = 15);

}  // namespace text
