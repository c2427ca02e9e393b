/*
 * Lays out the groups of an event as fixed-width text, two groups side by side.
 * all_groups_band_lines walks the grid through the cell callback, and all_groups_field brings each
 * cell to one width so that the columns line up.
 */
#include "roundrobin/all_groups.h"

#include "data/keys.h"
#include "platform/text/text.h"

#include <algorithm>

std::string all_groups_field(std::string_view cell)
{
    std::string s(cell);
    if (const auto bracket = s.find('('); bracket != std::string::npos)
        s = text::trim(s.substr(0, bracket));
    std::replace(s.begin(), s.end(), '\n', ' ');
    return text::pad_right(s, 50);
}

std::string all_groups_event_title(int eventnum, const std::string* event_name)
{
    std::string t = "Event # " + event_code(eventnum) + "  ";
    if (event_name) t += text::pad_right(*event_name, 30);
    return t;
}

std::vector<std::string> all_groups_band_lines(int rows, int cols,
                                               const std::function<std::string(int, int)>& cell)
{
    std::vector<std::string> lines;
    for (int first = 0; first < cols; first += 2) {
        // An odd number of columns leaves the last band with one group. Five columns and three
        // rows make three bands of three lines plus two empty ones, 15 lines in all.
        const int last = std::min(first + 1, cols - 1);
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = first; c <= last; ++c) line += all_groups_field(cell(r, c)) + "   ";
            lines.push_back(std::move(line));
        }
        lines.emplace_back();
        lines.emplace_back();
    }
    return lines;
}
