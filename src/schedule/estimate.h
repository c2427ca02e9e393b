#pragma once
// The initial schedule estimate: from the entries alone, each elimination-only event as
// one match per entrant and every other event as groups of four, laid out on an
// occupancy grid of its own and written to temp_timesch.mdb.
#include "data/event_row.h"
#include "schedule/generation.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The entries of each event: every entry of a player who is in the master list and not
// hidden counts once per time its code stands in the entry's events.
std::map<int, int> event_entry_counts();

struct estimate_run {
    std::optional<std::string> problem;
    bool no_events = false;
    std::vector<timesch_row> rows;
    std::vector<std::string> messages;  // before the end message
};
estimate_run create_temp_schedule_rows(const schedule_settings& s, const std::vector<event_row>& events,
                                       const std::map<int, int>& counts);

inline constexpr const char* estimate_done_message = "Initial Time Schedule Created.";
