#pragma once
// The team tie match sheets as printed from the team groups grid (key T: every tie of a
// group) and from the tie score screen (the two selected teams).
#include "teams/tie_results.h"
#include "teams/tie_sheet_values.h"

#include <string>
#include <vector>

namespace ui {
class sheet;
}

// Key T: one sheet per tie of a group in order of play, each its own print job, from the
// places as the team groups grid's sheet shows them (column group - 1, rows 1 to group_size);
// then "Done.". A tie against a place without a team gets no sheet. A print failure is
// shown once and ends the run.
void print_tie_sheets_of_group(const ui::sheet& groups, int eventnum, int group, int group_size);

// The sheet's values for the two teams selected on the tie score screen: the screen's
// own event and group, each team lettered by its place, its roster lines as member lines.
tie_sheet_values selected_tie_values(int eventnum, int groupnum, const std::string& event_name, const tie_group& group,
                                     const tie_team& abc, const std::vector<std::string>& abc_roster,
                                     const tie_team& xyz, const std::vector<std::string>& xyz_roster);
// Prints one sheet as one print job.
void print_selected_tie_sheet(const tie_sheet_values& values);
