#include "roundrobin/screens/register_results.h"

#include "platform/ui/openers.h"
#include "roundrobin/screens/group_prints.h"
#include "roundrobin/screens/reporting.h"
#include "roundrobin/screens/rrfinal.h"
#include "roundrobin/screens/rrscores.h"

void register_roundrobin_results()
{
    ui::register_screen_type<rrscores>("rrscores");
    ui::register_screen_type<rrfinal>("rrfinal");
    ui::register_command("print_match_sheet", [] { reporting(print_group_match_sheet); });
    ui::register_command("print_group_results", [] { reporting(print_group_results_sheet); });
}
