/*
 * Ties both team round-robin screen classes to the strings the screen registry knows them by.
 */
#include "teams/register.h"

#include "platform/ui/openers.h"
#include "teams/screens/teamsrrdraws.h"
#include "teams/screens/teamsrrgroups.h"

void register_teams_screens()
{
    ui::register_screen_type<teamsrrgroups>("teamsrrgroups");
    ui::register_screen_type<teamsrrdraws>("teamsrrdraws");
}
