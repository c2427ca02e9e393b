#include "reports/register.h"

#include "platform/ui/openers.h"
#include "reports/screens/memb2.h"
#include "reports/screens/membtype.h"

void register_reports_screens()
{
    ui::register_screen_type<membtype>("membtype");
    ui::register_screen_type<memb2>("memb2");
}
