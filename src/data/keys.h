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
