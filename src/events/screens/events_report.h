#pragma once
// The all-events report's fixed-width lines: one line of 108 characters per event with
// every setting, the column headings as shown and as printed, and the printed report.
#include "data/event_row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {
class surface;
}

// The line of one event (108 characters while price and maximum stay below 100).
// The day is named from the tournament's start date (a settings day number).
std::string events_report_line(const event_row& e, double start_date);

// The event number a report line begins with (its first three characters); nothing
// when they are not digits.
std::optional<int> report_line_eventnum(std::string_view line);

// The two heading lines above the list on screen.
std::string events_report_heading1();
std::string events_report_heading2();
// The two heading lines of the printed report.
std::string events_report_print_heading1();
std::string events_report_print_heading2();

// The screen's title: tournament name, line break, "EVENTS LISTING", line break.
std::string events_report_title(std::string_view tournament_name);

// Prints the report on `p` and ends the document: the tournament name, "EVENTS
// LISTING" with the date `today` ("MM-DD-YYYY"), the printed headings and `lines`.
void print_events_report(print::surface& p, std::string_view tournament_name,
                         std::string_view today, const std::vector<std::string>& lines);
