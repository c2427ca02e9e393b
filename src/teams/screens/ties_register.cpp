/*
 * Registers the teamsrrscores screen type under the name "teamsrrscores".
 */
#include "teams/ties_register.h"

#include "platform/ui/openers.h"
#include "teams/screens/teamsrrscores.h"

void register_team_ties_screens()
{
    ui::register_screen_type<teamsrrscores>("teamsrrscores");
}
