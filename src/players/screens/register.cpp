#include "players/screens/register.h"

#include "players/screens/master.h"
#include "platform/ui/openers.h"

#if __has_include("players/screens/register_pairs.h")
#include "players/screens/register_pairs.h"
#endif

void register_players_screens()
{
    ui::register_screen_type<master>("master");
#if __has_include("players/screens/register_pairs.h")
    // The pair and team screens, player numbers and the team list.
    register_pairs_screens();
#endif
}
