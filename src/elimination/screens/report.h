#pragma once
// Runs a handler of the elimination screen and shows a failure of the table store or of
// the file system (a table or draw file missing, in use or refused) as a message; the
// handler's writes are abandoned with it.
#include <functional>

void se_run_reporting(const std::function<void()>& handler);
