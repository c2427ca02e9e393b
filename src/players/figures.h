#pragma once
// Money figures of the Player Entry Screen: how an amount typed or shown is read, how
// it is written in each of the screen's formats, and the number text an entry stores.
//
// A figure typed with a decimal comma reads as with the point: "12,50" is 12.50 (see
// typed_amount in data/money.h); a comma that cannot be the decimal mark ("1,234") ends
// the number it begins with, as any other character does, and Save refuses it.
//
// Amounts are held as whole cents, so that adding up an entry's charges gives exactly
// the sum of the figures shown, however many there are.
#include "platform/store/store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using cents = std::int64_t;

// The largest amount a figure holds: a longer number reads as this (with its sign), so
// that sums of figures never overflow. No figure the desk uses comes near it.
inline constexpr cents max_figure_cents = 1'000'000'000'000'000;

// The value of a figure or box to the cent: the number its text begins with (0 for
// none), half a cent rounded away from zero ("12.345" is 1235, "1.2.3" is 120).
cents figure_cents(std::string_view text);

// A dollar amount held in the settings (a single-precision value) to the cent, read as
// the amount that was typed: 0.1 is 10 cents, 12.35 is 1235. Not-a-number reads as 0.
cents dollars_cents(double dollars);

// An amount of money to the cent, half a cent away from zero.
cents currency_cents(const store::currency& amount);

// A whole number of cents (positive or negative) times a quantity (as typed, or as a
// number), rounded to the cent, half a cent away from zero.
cents times_quantity(cents price, std::string_view quantity);
cents times_quantity(cents price, double quantity);

// True when the text is a number (blanks around it allowed): a sign, digits and at most
// one decimal point, with at least one digit.
bool is_number_text(std::string_view text);

// An amount written by one of the screen's digit patterns:
//   "##0.00" and "###0.00": at least one digit before the point (0.00, -3.00, 1234.50);
//   "###.00": no digit before the point below one dollar (.00, .50, -.05, 40.00).
std::string format_cents(cents amount, std::string_view pattern);

// A figure's text rewritten by a digit pattern. A text that is not a number is returned
// unchanged, so an empty box stays empty.
std::string format_figure(std::string_view text, std::string_view pattern);

// The number text an entry stores for an amount: its value to the cent in plain decimal
// form, no trailing zeros ("45.50" is stored as 45.5, "40.00" as 40, "" as 0); a number
// past what a figure holds is kept as typed, for the check that refuses it.
std::string number_text(std::string_view text);
std::string cents_number_text(cents amount);

// Why the text typed into the money box named `box` (Total Paid, Adjustment) cannot be
// read as an amount, or "" when it can: a comma that cannot be the decimal mark, or a
// text that is no number ("abc", "-"). An empty box is 0. An amount beyond what the desk
// takes is entry_problem's to name, with the total it makes.
std::string typed_figure_problem(std::string_view box, std::string_view typed);

// The amount a money box holds as the entry would store it, to the cent; none while the
// entry's save would refuse it: typed_figure_problem, or beyond what the desk takes once
// stored (number_text; "9999.995" is stored as 10000). The totals count a box only
// through this, so that no total shows a figure its save refuses.
std::optional<cents> stored_figure_cents(std::string_view typed);
