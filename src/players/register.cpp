/*
 * Makes the master screen type known to the UI by name.
 */
#include "players/register.h"

#include "players/master.h"
#include "platform/ui/openers.h"

void register_players_screens()
{
    ui::register_screen_type<master>("master");
}
