/*
 * Ties screen names to the classes that implement them, so that other code can open a screen by
 * its text name alone.
 */
#include "players/register.h"

#include "players/screens/doubles.h"
#include "players/screens/master.h"
#include "players/screens/playnum.h"
#include "players/screens/predbl.h"
#include "players/screens/printteam.h"
#include "platform/ui/openers.h"

void register_players_screens()
{
    ui::register_screen_type<master>("master");
    ui::register_screen_type<predbl>("predbl");
    ui::register_screen_type<doubles>("doubles");
    // Takes the event number that predbl::pick passes when it opens "doubles".
    ui::register_screen_opener("doubles", [](int eventnum) { open_pair_screen(eventnum); });
    ui::register_screen_type<playnum>("playnum");
    ui::register_screen_type<printteam>("printteam");
}
