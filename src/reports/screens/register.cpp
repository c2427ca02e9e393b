/*
 * Registers the report screens by name, pairing each name with the class to be created for it. A
 * screen has to be registered here before it can be opened by name. The names are plain strings
 * that the compiler does not check against the classes, so a new or renamed screen needs its line
 * changed by hand.
 */
#include "reports/register.h"

#include "platform/ui/openers.h"
#include "reports/screens/checkin.h"
#include "reports/screens/finance.h"
#include "reports/screens/memb2.h"
#include "reports/screens/membtype.h"
#include "reports/screens/pstatus2.h"
#include "reports/screens/pstatus3.h"
#include "reports/screens/pstatus5.h"
#include "reports/screens/membershp.h"
#include "reports/screens/plyreg.h"

void register_reports_screens()
{
    ui::register_screen_type<membtype>("membtype");
    ui::register_screen_type<memb2>("memb2");
    ui::register_screen_type<pstatus2>("pstatus2");
    ui::register_screen_type<pstatus5>("pstatus5");
    ui::register_screen_type<pstatus3>("pstatus3");
    ui::register_screen_type<finance>("finance");
    ui::register_screen_type<checkin>("checkin");
    ui::register_screen_type<MEMBERSHP>("MEMBERSHP");
    ui::register_screen_type<plyreg>("plyreg");
}
