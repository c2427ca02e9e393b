#include "teams/screens/tie_keys.h"

#include "platform/ui/dialogs.h"

void open_tie_scores(int, int, int)
{
    ui::msgbox("Team tie score entry is not yet available.");
}

void print_group_tie_sheets(const ui::grid&, int, int, int)
{
    ui::msgbox("Team tie sheets are not yet available.");
}
