#include "elimination/screens/report.h"

#include "data/open.h"
#include "elimination/draw_file.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"

void se_run_reporting(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const store::error& e) {
        ui::msgbox(e.what());
    } catch (const files::error& e) {
        ui::msgbox(e.what());
    } catch (const draw_file_error& e) {
        ui::msgbox(e.what());
    }
}
