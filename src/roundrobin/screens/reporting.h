#pragma once
// How the score and posting screens show a failure: a handler's failure of the tables,
// files or printer goes into a message box with its own words, and nothing of a
// store::action it began stays written.
#include "platform/ui/dialogs.h"

#include <exception>

template <class F>
void reporting(F&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ui::msgbox(e.what());
    }
}
