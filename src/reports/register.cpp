/*
 * Hands the ui layer a name string for each report screen class, pairing the type with the text it
 * is registered under. Another screen of this kind needs its header included and a line of the
 * same form here.
 */
#include "reports/register.h"

#include "platform/ui/openers.h"
#include "reports/checkin.h"
#include "reports/finance.h"
#include "reports/memb2.h"
#include "reports/membershp.h"
#include "reports/membtype.h"
#include "reports/plyreg.h"
#include "reports/pstatus2.h"
#include "reports/pstatus3.h"
#include "reports/pstatus5.h"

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
