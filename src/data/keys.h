#pragma once
// Keys and encodings shared by every part of the program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int max_events = 99;  // event numbers must fit two digits

// An event number (1 to 99) as two digits: 5 -> "05".
std::string event_code(int eventnum);

// The event number a two-digit code names, or nothing when it is not two digits.
std::optional<int> parse_event_code(std::string_view code);

// A number as the three digits used inside table keys: 5 -> "005".
std::string key3(int n);

// A player number as the six digits that end list lines and table keys.
std::string key6(long n);

// How an event list shows an event: its two-digit code, a separator, then its name.
enum class event_item_style {
    dash,   // "03 - WOMENS DOUBLES": the name as stored
    dot,    // "03. WOMENS DOUBLES": the name padded or cut to 30
    blank,  // "03 WOMENS DOUBLES": the name padded or cut to 30
};
std::string event_list_item(int eventnum, std::string_view event_name, event_item_style style);

// The event number an event list item begins with (its two-digit code); nothing when its
// first two characters are not two digits.
std::optional<int> event_item_number(std::string_view item);

// The two-character slices of an entry's run of event codes, read two characters at a
// time from its first character after trailing blanks are cut (the last may be one
// character).
std::vector<std::string> entry_event_slices(std::string_view entry_events);

// How often the two-digit `code` stands in an entry's run of event codes, read two
// characters at a time from its first character after trailing blanks are cut ("1050"
// holds "10" and "50", not "05").
int event_code_count(std::string_view entry_events, std::string_view code);
