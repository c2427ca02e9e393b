#include "teams/ties_register.h"

#include "platform/ui/openers.h"
#include "teams/screens/teamsrrscores.h"
#include "teams/screens/tie_prints.h"

void register_team_ties_screens()
{
    ui::register_screen_type<teamsrrscores>("teamsrrscores");
    ui::register_command("print_group_tie_sheets", [] { print_group_tie_sheets(); });
}
