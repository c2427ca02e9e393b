#include "elimination/register.h"

#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/sescores.h"
#include "elimination/screens/sescoresRR.h"
#include "platform/ui/openers.h"

void register_elimination_screens()
{
    ui::register_screen_type<sescores>("sescores");
    ui::register_screen_type<prtsedraw>("prtsedraw");
    // The groups screen shows the seedings of the event it hands over: loaded afresh
    // each time, also when the screen is open already.
    ui::register_screen_opener("sescoresRR", [](int eventnum) {
        sescoresRR& s = ui::load_screen<sescoresRR>();
        s.load_event(eventnum);
        s.show_modeless();
    });
}
