#pragma once
// The entrants of the frame "Individual Player Schedules": the rows the screen lists when
// it loads, and the rows of a search by the beginning of a last name.
#include <string>
#include <string_view>
#include <vector>

// "Last, First" padded or cut to 30, " - ", the player number as six digits: every
// entrant with events (no doubles pair, no hidden player).
std::vector<std::string> schedule_player_rows();
// "Last, First" padded or cut to 40 and the player number: every entrant with a first
// name whose last name, trimmed, begins with `typed` (letter case ignored).
std::vector<std::string> schedule_search_rows(std::string_view typed);
