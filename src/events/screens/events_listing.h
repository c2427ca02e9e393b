#pragma once
// The printed events listing of the tournament desk: number, name, day, time and price
// of every event, double-spaced under the tournament's name.
#include "data/event_row.h"

#include <string_view>
#include <vector>

namespace print {
class surface;
}

// Prints the listing of `events` on `p` and ends the document; days are named from the
// tournament's start date (a settings day number).
void print_events_listing_to(print::surface& p, std::string_view tournament_name,
                             const std::vector<event_row>& events, double start_date);

// Reads the events and prints the listing as a print job, then says "Report printed" as
// the desk's other reports do. A table that cannot be read or a printer that fails is
// told to the user, and nothing is printed.
void print_events_listing();
