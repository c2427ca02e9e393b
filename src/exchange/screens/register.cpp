#include "exchange/register.h"

#include "exchange/screens/import_tarnwell.h"
#include "exchange/screens/imports.h"
#include "platform/ui/openers.h"

void register_exchange_screens()
{
    ui::register_screen_type<imports>("imports");
    ui::register_screen_type<import_tarnwell>("import_tarnwell");
}
