#pragma once
// Keys and encodings shared by every part of the program.
#include <optional>
#include <string>
#include <string_view>

inline constexpr int max_events = 99;  // event numbers must fit two digits

// An event number (1 to 99) as two digits: 5 -> "05".
std::string event_code(int eventnum);

// The event number a two-digit code names, or nothing when it is not two digits.
std::optional<int> parse_event_code(std::string_view code);

// A number as the three digits used inside table keys: 5 -> "005".
std::string key3(int n);

// A player number as the six digits that end list lines and table keys.
std::string key6(long n);

// An event as the event lists of the groups screen and of the doubles and team picker
// show it: the two-digit event code, ". " and the name cut or padded to 30 characters
// ("07. MIXED DOUBLES" and 17 blanks). Sorted by text, the items stand in number order.
std::string event_list_item(int eventnum, std::string_view event_name);

// The event number such an item begins with (the numeric value of its first two
// characters).
int event_list_item_number(std::string_view item);
