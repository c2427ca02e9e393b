/*
 * Turns event numbers into the two-digit codes that open list items, reads them back from there,
 * and splits and counts the codes packed end to end in an entry's event list.
 */
#include "data/keys.h"

#include "platform/text/text.h"

#include <algorithm>

std::string event_code(int eventnum) { return text::zero_pad(eventnum, 2); }

std::optional<int> parse_event_code(std::string_view code)
{
    // Exactly two digits pass: "07" gives 7, while "7" and "007" give nullopt.
    if (code.size() != 2) return std::nullopt;
    for (char c : code)
        if (c < '0' || c > '9') return std::nullopt;
    return (code[0] - '0') * 10 + (code[1] - '0');
}

std::string key3(int n) { return text::zero_pad(n, 3); }

std::string key6(long n) { return text::zero_pad(n, 6); }

std::string event_list_item(int eventnum, std::string_view event_name, event_item_style style)
{
    switch (style) {
    case event_item_style::dash:
        return event_code(eventnum) + " - " + std::string(event_name);
    case event_item_style::dot:
        return event_code(eventnum) + ". " + text::pad_right(event_name, 30);
    case event_item_style::blank:
        break;
    }
    return event_code(eventnum) + " " + text::pad_right(event_name, 30);
}

std::optional<int> event_item_number(std::string_view item)
{
    return parse_event_code(item.substr(0, std::min<std::size_t>(item.size(), 2)));
}

std::vector<std::string> entry_event_slices(std::string_view entry_events)
{
    const std::string list = text::rtrim(entry_events);
    std::vector<std::string> slices;
    // Positions count from 1 in steps of two, so "0112" gives "01" and "12"; an empty list gives
    // no slices.
    for (long pos = 1; pos <= text::length(list); pos += 2) slices.push_back(text::mid(list, pos, 2));
    return slices;
}

int event_code_count(std::string_view entry_events, std::string_view code)
{
    int count = 0;
    // Comparing whole slices keeps code "11" from matching across the two codes of "0112"; a code
    // listed twice counts twice.
    for (const std::string& slice : entry_event_slices(entry_events))
        if (slice == code) ++count;
    return count;
}
