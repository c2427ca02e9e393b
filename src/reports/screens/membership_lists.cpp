/*
 * Fills the header and row lists for the screens that show membership types, and gives them a
 * shared font.
 */
#include "reports/screens/membership_lists.h"

#include "platform/print/metrics.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/screen.h"
#include "reports/membership_rules.h"

#include <exception>
#include <string>

QFont membership_list_font()
{
    return ui::screen_font("Courier New", 9.75, true);
}

bool list_membership_types(ui::list_box* header, ui::list_box* rows)
{
    rows->clear_items();
    header->clear_items();
    header->add_item(membership_types_header());
    try {
        for (const std::string& row : membership_list_rows())
            rows->add_item(row);
    } catch (...) {
        // Rows added before the failure go too, so a partial list is not left looking complete;
        // the heading stays.
        rows->clear_items();
        ui::report_failure("The membership types cannot be listed.\n", {}, ui::icon::exclamation);
        return false;
    }
    return true;
}
