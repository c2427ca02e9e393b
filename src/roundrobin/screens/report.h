#pragma once
// How the round-robin screens show a failure of the tables, files or printer.
#include <exception>
#include <functional>

// Runs a handler; a table, file or print failure it throws is shown in a message box
// (nothing it wrote in a store::action stays).
void run_reporting(const std::function<void()>& handler);
