/*
 * Cuts the text of a grid cell at its line feeds into a name and member lines.
 */
#include "teams/tie_sheet_values.h"

tie_place_cell read_tie_place_cell(std::string_view cell)
{
    tie_place_cell place;
    if (cell.empty()) return place;
    place.present = true;
    std::size_t end = cell.find('\n');
    const std::string_view first = cell.substr(0, end);
    place.name = first.size() > 6 ? std::string(first.substr(6)) : std::string();
    for (int k = 0; k < tie_sheet_member_lines && end != std::string_view::npos; ++k) {
        const std::size_t start = end + 1;
        end = cell.find('\n', start);
        // Text after the last line feed is dropped: "A     Team\nP1\nP2" gives the name "Team" and
        // the one member "P1".
        if (end == std::string_view::npos) break;
        place.members[static_cast<std::size_t>(k)] = std::string(cell.substr(start, end - start));
    }
    return place;
}
