/*
 * Gives the UI layer one string name per exchange screen class; each string is spelled exactly
 * like its class, and the compiler does not notice when one of the two is renamed alone.
 */
#include "exchange/register.h"

#include "exchange/screens/exports.h"
#include "exchange/screens/import_tarnwell.h"
#include "exchange/screens/imports.h"
#include "exchange/screens/lab.h"
#include "exchange/screens/letters_screen.h"
#include "platform/ui/openers.h"

void register_exchange_screens()
{
    ui::register_screen_type<imports>("imports");
    ui::register_screen_type<import_tarnwell>("import_tarnwell");
    ui::register_screen_type<exports>("exports");
    ui::register_screen_type<dbexp>("dbexp");
    ui::register_screen_type<dbexp2>("dbexp2");
    ui::register_screen_type<lab>("lab");
    ui::register_screen_type<Letters>("Letters");
}
