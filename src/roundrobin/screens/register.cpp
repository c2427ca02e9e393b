/*
 * Makes the draw and group screens known by name, then has the results screens and printouts
 * registered too.
 */
#include "roundrobin/register.h"

#include "platform/ui/openers.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/register_results.h"
#include "roundrobin/screens/rrgroups.h"

void register_roundrobin_screens()
{
    ui::register_screen_type<rrgroups>("rrgroups");
    ui::register_screen_type<rrdraws>("rrdraws");
    register_roundrobin_results();
}
