#pragma once
// Money figures of the Player Entry Screen: how an amount typed or shown is read, how
// it is written in each of the screen's formats, and the number text an entry stores.
#include <string>
#include <string_view>

// The value of a figure or box: the number its text begins with (0 for none).
double figure_value(std::string_view text);

// True when the text is a number (blanks around it allowed): a sign, digits and at most
// one decimal point, with at least one digit.
bool is_number_text(std::string_view text);

// A figure written by a digit pattern ("##0.00", "###0.00", "###.00"). A text that is
// not a number is returned unchanged, so an empty box stays empty.
std::string format_figure(std::string_view text, std::string_view pattern);
// A value written by a digit pattern.
std::string format_amount(double value, std::string_view pattern);

// The number text an entry stores for an amount: the value of the text in plain decimal
// form, no trailing zeros ("45.50" is stored as 45.5, "40.00" as 40, "" as 0).
std::string number_text(std::string_view text);
