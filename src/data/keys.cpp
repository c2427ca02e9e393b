#include "data/keys.h"

#include "platform/text/text.h"

#include <cmath>

std::string event_code(int eventnum) { return text::zero_pad(eventnum, 2); }

std::optional<int> parse_event_code(std::string_view code)
{
    if (code.size() != 2) return std::nullopt;
    for (char c : code)
        if (c < '0' || c > '9') return std::nullopt;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

std::string key3(int n) { return text::zero_pad(n, 3); }

std::string key6(long n) { return text::zero_pad(n, 6); }

std::string event_list_item(int eventnum, std::string_view event_name)
{
    return event_code(eventnum) + ". " + text::pad_right(event_name, 30);
}

int event_list_item_number(std::string_view item)
{
    return static_cast<int>(std::trunc(text::val(text::left(item, 2))));
}
