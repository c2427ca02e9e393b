#pragma once
// The team tie match sheet: one page drawn from its values on a print surface.
#include "platform/print/surface.h"
#include "teams/tie_sheet_values.h"

void print_tie_sheet(print::surface& s, const tie_sheet_values& v);
