/*
 * Runs one of three imports from an older program's data and reports the result. The constructor
 * ties each button to a method, and each method hands run_import its import function, the stored
 * part it writes, the table name for the question and the closing message. run_import holds the
 * shared steps: the busy check, the question to open screens, the progress display and the failure
 * message. The three share one busy flag, so one import cannot start inside another.
 */
#include "exchange/screens/import_tarnwell.h"

#include "data/stored_parts.h"
#include "platform/ui/stored_change.h"

#include "exchange/legacy/legacy_import.h"
#include "platform/ui/busy.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"

#include <exception>

namespace {

// One import as one action, the window redrawn as it goes, then its closing message.
template <class F>
void run_import(ui::busy_flag& flag, F import, const char* finished, const ui::screen& acting,
                const ui::stored_part& into, const char* table)
{
    // The window is redrawn during an import, so a second click can arrive; the guard is then
    // false and that click does nothing.
    ui::reentry_guard guard(flag);
    if (!guard)
        return;
    try {
        // The screens showing the table are asked about their typed work first, and show
        // what the import stored after.
        const ui::stored_change c{{into}, [table](const ui::stored_part&) {
                                      return std::string("The import writes the ") + table + " table.";
                                  }};
        // False means the change was not made, so the method leaves without the closing message.
        const bool made = ui::change_stored(
            c,
            [&] {
                // Both objects end with this lambda, so the busy state is over before the closing
                // message opens.
                ui::busy_scope busy;
                ui::progress_pace pace;
                import([&pace] { pace.row(); });
                pace.finish();
                return true;
            },
            &acting);
        if (!made)
            return;
        ui::msgbox(finished);
    } catch (...) {
        // Catches failures of the import and of the question before it alike.
        ui::report_failure({}, ". Nothing has been imported.", ui::icon::exclamation);
    }
}

}  // namespace

import_tarnwell::import_tarnwell() : ui::screen("import_tarnwell")
{
    set_caption("Import Tarnwell Data");
    set_client_size_twips(4800, 3000);
    auto button = [this](const char* name, const char* caption, int top) {
        auto* b = add<ui::command_button>(name, 840, top, 3000, 495);
        b->set_caption(caption);
        return b;
    };
    Command2 = button("Command2", "Import Old Events Data", 360);
    Command4 = button("Command4", "Import Old Master Data", 1200);
    Command6 = button("Command6", "Import Old Tourney Data", 2040);
    Command2->on_click([this] { import_events(); });
    Command4->on_click([this] { import_master(); });
    Command6->on_click([this] { import_tourney(); });
}

void import_tarnwell::import_events()
{
    run_import(busy_, exchange::import_old_events, "Old events data imported.", *this, stored::events(), "Events");
}

void import_tarnwell::import_master()
{
    run_import(busy_, exchange::import_old_master, "Old master data imported.", *this, stored::players(), "Players");
}

void import_tarnwell::import_tourney()
{
    run_import(busy_, exchange::import_old_tourney, "Finsihed imported players in old tournament", *this,
               stored::entries(), "tourny");
}
