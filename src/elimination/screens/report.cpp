/*
 * Hands elimination screen handlers on to ui::attempt.
 */
#include "elimination/screens/report.h"

#include "platform/ui/failures.h"

// Returns nothing, so the caller is not told whether the handler failed.
void se_run_reporting(const std::function<void()>& handler) { ui::attempt(handler); }
