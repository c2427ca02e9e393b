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
