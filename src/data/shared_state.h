#pragma once
// The program's process-wide values: the selection handed from screen to screen (which
// event, group and player the user is working on), the results of the small pickers,
// and counters kept while the program runs. A new value shared across the program is
// declared here and reset in reset_shared_state(), or not at all.
//
// The data directories (data/paths.h), the settings in memory (data/settings.h) and
// the table handle pairs (data/open.h) are declared beside their operations; they are
// reset here too.
#include "platform/store/store.h"

#include <cstdint>
#include <string>

extern int current_eventnum;
extern std::string current_eventname;
extern int active_eventnum;
extern int rr_eventnum;
extern long current_playernum;
extern store::currency membership_fee;  // the fee of the membership type just picked
extern std::int32_t membership_type;
extern int list_count;

// The date being picked with the calendar, "MM-DD-YYYY". Empty means today.
extern std::string calendar_date;
// Events added with the event screen's Add since the program started.
extern int events_added;
// The tournament day the schedule grids show, counted from 1.
extern int grid_day;

// Every value above, the data directories and the settings in memory back to what they
// are when the program starts, and every table handle pair closed (each closes as its
// own close does; a failure to commit throws).
void reset_shared_state();
