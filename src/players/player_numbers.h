#pragma once
// Tournament player numbers: every entrant (pairs and teams among them) is numbered
// 101, 102, ... in the order of country, when asked for, and then of name.
#include <functional>
#include <string>
#include <string_view>

// The key an entrant is numbered by: the country part (the country as stored; five
// blanks when numbering is not by country or the player has no country: none stored, a
// blank one, or one beginning with the NUL character), the last name and the first name
// as stored, and the player number as six digits, joined without separators. Keys order
// by the program's text order, so entrants without a country come first.
std::string numbering_key(bool by_country, std::string_view country, std::string_view lname,
                          std::string_view fname, long playernum);

// The first number given.
inline constexpr long first_player_number = 101;

// Numbers every entry whose player is in the master list and not hidden ("-" before the
// last name), in the order of their keys, from 101 up; the others keep their numbers.
// One action: a failure leaves every number as it was. `between_rows`, when given, runs
// after each number written (the screen lets pending events run there). Returns how many
// entries were numbered. Throws store::error naming the file when a table cannot be
// opened or written.
long assign_player_numbers(bool by_country, const std::function<void()>& between_rows = {});
