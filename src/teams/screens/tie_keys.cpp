#include "teams/screens/tie_keys.h"

#include "platform/ui/screen.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/screens/tie_prints.h"

void open_tie_scores(int, int, int)
{
    // An open screen keeps its own group and only comes to the front.
    ui::show_screen<teamsrrscores>();
}

void print_group_tie_sheets(const ui::grid& groups, int eventnum, int group, int group_size)
{
    print_tie_sheets_of_group(groups, eventnum, group, group_size);
}
