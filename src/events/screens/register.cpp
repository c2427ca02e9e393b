/*
 * Registers the event screens by name, gives eventscr2 an opener that takes an event number, and
 * makes the events listing a command that runs without a screen type.
 */
#include "events/register.h"

#include "events/screens/events_listing.h"
#include "events/screens/eventscr2.h"
#include "events/screens/eventsrpt.h"
#include "events/screens/pstatus4.h"
#include "platform/ui/openers.h"

void register_events_screens()
{
    ui::register_screen_type<eventscr2>("eventscr2");
    ui::register_screen_opener("eventscr2", [](int eventnum) { open_event_screen(eventnum); });
    ui::register_screen_type<eventsrpt>("eventsrpt");
    ui::register_screen_type<pstatus4>("pstatus4");
    ui::register_command("print_events_listing", [] { print_events_listing(); });
}
