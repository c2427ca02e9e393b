/*
 * Registers the time scheduling screen and its two grid screens under text names.
 */
#include "schedule/register.h"

#include "platform/ui/openers.h"
#include "schedule/screens/timeschedule.h"
#include "schedule/screens/tsgrid.h"

void register_schedule_screens()
{
    // The same text the timeschedule constructor passes to ui::screen.
    ui::register_screen_type<timeschedule>("timeschedule");
    ui::register_screen_type<tsgrid>("tsgrid");
    ui::register_screen_type<temptsgrid>("temptsgrid");
}
