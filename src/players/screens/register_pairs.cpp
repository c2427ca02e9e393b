/*
 * Registers the same screen types as register_players_screens except "master", so the class of
 * that screen is not needed here.
 */
#include "players/screens/register_pairs.h"

#include "platform/ui/openers.h"
#include "players/screens/doubles.h"
#include "players/screens/playnum.h"
#include "players/screens/predbl.h"
#include "players/screens/printteam.h"

void register_pairs_screens()
{
    ui::register_screen_type<predbl>("predbl");
    ui::register_screen_type<doubles>("doubles");
    ui::register_screen_type<playnum>("playnum");
    ui::register_screen_type<printteam>("printteam");
}
