#pragma once
// Whether a stored time schedule still follows the events' days and start times: an event
// whose start changed after the schedule was made is found from where the schedule placed
// its first round or its groups. The note says it, and also when the tournament's days
// moved since.
#include "data/event_row.h"
#include "data/timesch_table.h"

#include <string>
#include <vector>

// An event the schedule placed where its stored day and start time could not have put it.
struct event_moved {
    enum class what { day, start_time };
    int eventnum = 0;
    what changed = what::start_time;
    bool operator==(const event_moved&) const = default;
};

// The events, in the order of `events`, whose first round or groups `rows` (a whole schedule
// as Create Time Schedule made it) place where a run with the event's stored day and start
// time would not: before that start, or after a place from that start on where the event's
// first block of slots would have found every cell free (a cell free in the finished
// schedule was free when the event was placed). Named its day when the first block is not
// on the event's day, else its start time. An event the schedule does not place, or a
// start moved earlier to where every earlier block was taken, says nothing.
std::vector<event_moved> events_moved_since(const std::vector<timesch_row>& rows, const std::vector<event_row>& events);

// What the schedule's grids say of them ("This time schedule was made before event 02's
// start time changed: ..."), the tournament's days first when they are no longer the days
// the schedule was made for; empty for neither.
std::string moved_events_note(const std::vector<event_moved>& moved, bool days_moved = false);
