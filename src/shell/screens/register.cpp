/*
 * Registers the shell's screen types under string names, so that a caller can open one through
 * ui::load_registered_screen by its name alone, without including the screen's header.
 */
#include "shell/register.h"

#include "shell/screens/calendar.h"
#include "shell/screens/create_tables.h"
#include "shell/screens/create_tourny.h"
#include "shell/screens/masterpath.h"
#include "shell/screens/view_forms.h"

#include "platform/ui/openers.h"

void register_shell_screens()
{
    ui::register_screen_type<masterpath>("masterpath");
    ui::register_screen_type<CreateTourny>("CreateTourny");
    ui::register_screen_type<Create_tables>("Create_tables");
    ui::register_screen_type<Calendar>("Calendar");
    ui::register_screen_type<vform>("vform");
    ui::register_screen_type<matchcards>("matchcards");
}
