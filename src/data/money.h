#pragma once
// The largest amount of money the desk takes. Every amount the program stores is shown
// in the money columns of its lists, seven characters wide ("$##0.00", the "$" dropped
// first when the figure is wider): 9999.99 is the largest amount that shows there in
// full. Every box that takes an amount of money refuses one beyond it, in either sign,
// before anything is stored, so that no list, report or file meets a figure it cannot
// show, and no sum of the desk's figures comes near the range of its numbers.
#include <cstdint>
#include <string>
#include <string_view>

// The width of a money column of the lists.
inline constexpr int money_column_width = 7;

// 9999.99 in cents: every digit of the column but the point and the two decimals.
inline constexpr std::int64_t max_money_cents = [] {
    std::int64_t c = 1;
    for (int i = 0; i < money_column_width - 1; ++i) c *= 10;
    return c - 1;
}();

// Why the amount in the box named `box` is more than the desk takes, or "" when it is
// within (a text that is no number reads as the number it begins with, as everywhere):
//   Total Paid: "99999999999999999999" is more than 9999.99, the largest amount the desk takes.
std::string money_limit_problem(std::string_view box, std::string_view typed);
// The end of that message: "more than 9999.99, the largest amount the desk takes.", or
// with `below` "less than -9999.99, the largest credit the desk takes.".
std::string beyond_money_limit(bool below);

// An amount as the director typed it, read with its decimal comma as the point (see
// text::decimal_comma_read): "20,50" is "20.50". A text whose comma cannot be read so is
// given back as it is; decimal_comma_problem refuses it first.
std::string typed_amount(std::string_view typed);

// Why the comma in the amount typed into the box named `box` cannot be its decimal mark,
// or "" when it can, or when there is none:
//   Price: "1,234" has a comma that cannot be its decimal mark. Type the cents after one
//   comma or point, as 20,50 or 20.50, and no thousands separator.
std::string decimal_comma_problem(std::string_view box, std::string_view typed);

// Why the text in the box named `box`, which holds a figure, is not one, or "" when it
// reads as a number (text::reads_as_number; an empty box reads as 0):
//   Late Fee: "abc" is not a number.
std::string not_a_number_problem(std::string_view box, std::string_view typed);

// Why the amount typed into the box named `box` cannot be stored, or "" when it can be,
// read with its decimal comma: a comma that cannot be the decimal mark, a text that is
// not a number, or an amount beyond what the desk takes (money_limit_problem). Every box
// that takes an amount of money as a whole text asks this before anything is stored.
std::string typed_amount_problem(std::string_view box, std::string_view typed);
