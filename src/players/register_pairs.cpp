/*
 * Registers the pair, team and player number screens by name.
 */
#include "players/register_pairs.h"

#include "platform/ui/openers.h"
#include "players/doubles.h"
#include "players/playnum.h"
#include "players/predbl.h"
#include "players/printteam.h"

void register_pairs_screens()
{
    ui::register_screen_type<predbl>("predbl");
    ui::register_screen_type<doubles>("doubles");
    // This opener takes an event number and, through open_pair_screen, reuses a doubles screen
    // that is already open.
    ui::register_screen_opener("doubles", [](int eventnum) { open_pair_screen(eventnum); });
    ui::register_screen_type<playnum>("playnum");
    ui::register_screen_type<printteam>("printteam");
}
