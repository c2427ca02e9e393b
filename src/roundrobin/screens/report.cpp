/*
 * Runs a screen's handler and reports whatever it throws, with print errors getting their own
 * lead-in.
 */
#include "roundrobin/screens/report.h"

#include "platform/print/surface.h"
#include "platform/ui/failures.h"

void run_reporting(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const print::print_error&) {
        ui::report_failure("The groups could not be printed: ");
    } catch (...) {
        ui::report_failure();
    }
}
