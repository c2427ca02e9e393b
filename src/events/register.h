#pragma once
// Registers the event screens and commands by their names: "eventscr2" (the event
// screen), "eventsrpt" (All Events Report), "pstatus4" (Event Printout) and the
// command "print_events_listing".
void register_events_screens();
