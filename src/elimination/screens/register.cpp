#include "elimination/register.h"

#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/sescores.h"
#include "platform/ui/openers.h"

void register_elimination_screens()
{
    ui::register_screen_type<sescores>("sescores");
    ui::register_screen_type<prtsedraw>("prtsedraw");
}
