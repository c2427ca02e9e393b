#pragma once
// How the score and posting screens show a failure: through the program's one report
// path, in the failure's own words; nothing of a store::action it began stays written.
#include "platform/ui/failures.h"

#include <utility>

template <class F>
void reporting(F&& handler)
{
    ui::attempt(std::forward<F>(handler));
}
