#include "roundrobin/screens/report.h"

#include "platform/files/files.h"
#include "platform/print/surface.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"

#include <string>

void run_reporting(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const store::error& e) {
        ui::msgbox(e.what());
    } catch (const files::error& e) {
        ui::msgbox(e.what());
    } catch (const print::print_error& e) {
        ui::msgbox(std::string("The groups could not be printed: ") + e.what());
    }
}
