/*
 * Calculates player numbers on request: the constructor lays out a warning, a check box and a
 * button, and a click runs assign_numbers. That hands the work to assign_player_numbers, then
 * either reports a failure and stays open or confirms and closes.
 */
#include "players/screens/playnum.h"

#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/busy.h"
#include "platform/ui/failures.h"
#include "platform/ui/progress.h"
#include "players/player_numbers.h"

playnum::playnum()
    : ui::screen("playnum")
{
    set_caption("Calculate Player Number");
    set_client_size_twips(5400, 2880);
    Label1 = add<ui::label>("Label1", 240, 240, 4920, 1335);
    Label1->setWordWrap(true);
    Label1->set_caption(
        "Assuming everyone has been input into the tournament, this will assign a player "
        "number to each individual.    NOTE --  This will change the player number that is "
        "currently assigned to the player...... BE CAREFUL!!!");
    checked = add<ui::check_box>("checked", 240, 1740, 2535, 315);
    checked->set_caption("Number by Country");
    // Starts ticked, so numbering goes by country unless the user clears the box; assign_numbers
    // tests for this same value 1.
    checked->set_value(1);
    Command1 = add<ui::command_button>("Command1", 2040, 2220, 1215, 450);
    Command1->set_caption("OK");
    Command1->on_click(ui::guarded(busy_, [this] { assign_numbers(); }));
    set_default_button(Command1);
}

void playnum::assign_numbers()
{
    try {
        // Both objects live inside the try block, so they are destroyed before either message
        // below appears.
        ui::busy_scope busy;
        ui::progress_pace pace;
        assign_player_numbers(checked->value() == 1, [&pace] { pace.row(); });
        pace.finish();
    } catch (...) {
        ui::report_failure({}, "  No player number was changed.");
        return;
    }
    ui::msgbox("All tournament players have been assigned player numbers.");
    close_screen();
}
