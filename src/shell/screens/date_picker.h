#pragma once
// The date picker shared by every date box that has a "Cal" button beside it.
//
// The caller puts the box's text ("MM-DD-YYYY", or anything else the box holds) into
// calendar_date, calls pick_date(), which shows the month calendar modally, and copies
// calendar_date back into the box when it returns (whether or not a day was clicked),
// then empties calendar_date.
#include "data/shared_state.h"  // calendar_date

// Shows the calendar modally and returns when it has closed.
void pick_date();
