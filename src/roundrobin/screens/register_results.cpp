/*
 * Ties the names of the results screens and group printouts to the code behind them.
 */
#include "roundrobin/screens/register_results.h"

#include "platform/ui/openers.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/group_prints.h"
#include "roundrobin/screens/reporting.h"
#include "roundrobin/screens/rrfinal.h"
#include "roundrobin/screens/rrscores.h"

void register_roundrobin_results()
{
    ui::register_screen_type<rrscores>("rrscores");
    ui::register_screen_type<rrfinal>("rrfinal");
    // Both printouts run inside `reporting`, so a failure while printing is shown to the user by
    // the program's report path.
    register_group_printout("print_match_sheet", [](const group_ref& g, const std::vector<std::string>& texts) {
        reporting([&] { print_group_match_sheet(g, texts); });
    });
    register_group_printout("print_group_results", [](const group_ref& g, const std::vector<std::string>& texts) {
        reporting([&] { print_group_results_sheet(g, texts); });
    });
}
