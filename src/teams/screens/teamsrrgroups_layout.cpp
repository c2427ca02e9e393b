// The controls and menus of the team groups screen.
#include "teams/screens/teamsrrgroups.h"

#include "data/shared_state.h"
#include "platform/ui/failures.h"

#include <QFont>

namespace {

const char* key_help =
    "To enter scores highlight the cell that has the group number and press Q.\n"
    "To print group results hightlight the cell that has the group number and press P.\n"
    "To print round robin draw sheets hightlight the cell that has the group number and press M.\n"
    "To print round robin match tie sheets hightlight the cell that has the group number and press T.\n"
    "To swap two teams highlight the first team and type S and then highlight the second team and type X.";

}  // namespace

teamsrrgroups::teamsrrgroups()
    : ui::screen("teamsrrgroups")
{
    set_caption("Teams Round Robin Groups");
    // Measures are in twips, 1440 to the inch: the width 14985 is about 10.4 inches.
    move_twips(50, 650, 14985, 9165);

    // The event list is the one control left visible at the start; the grid, the help, the buttons
    // and the player list are hidden as they are made.
    eventl = add<ui::list_box>("eventl", 0, 120, 3735, 5280);
    eventl->set_sorted(true);
    eventl->setFont(ui::screen_font("Courier New", 8, true));
    eventl->on_double_click([this] { pick_event(); });

    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 100, 1500, 15000, 2500);
    MSFlexGrid1->set_word_wrap(false);
    MSFlexGrid1->hide();
    MSFlexGrid1->on_key_typed([this](int key) { grid_key(key); });

    Label3 = add<ui::label>("Label3", 480, 200, 7400, 1200);
    Label3->set_caption(key_help);
    Label3->hide();

    // The buttons share the height 495, so the row at top 0 and the row at top 720 have 225 twips
    // between them.
    const auto button = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* b = add<ui::command_button>(name, left, top, width, 495);
        b->set_caption(caption);
        b->hide();
        return b;
    };
    Command2 = button("Command2", "Select Event", 8040, 0, 1215);
    Command3 = button("Command3", "Print All Groups", 8040, 720, 1215);
    Command4 = button("Command4", "Print All Group Results", 9480, 0, 1215);
    Command7 = button("Command7", "Print All Match Round Robin Draw Sheets", 10920, 0, 1935);
    Command1 = button("Command1", "Recreate Draw", 9480, 720, 1215);
    Command2->on_click([this] { select_event(); });
    Command1->on_click([this] { recreate_draw(); });
    Command3->on_click([this] { print_all(); });
    Command4->on_click([this] { print_all_group_results(); });
    Command7->on_click([this] { print_all_match_sheets(); });

    List = add<ui::list_box>("List", 7800, 5280, 1215, 300);
    List->set_sorted(true);
    List->setFont(ui::screen_font("Courier New", 10));
    List->hide();
    List->on_double_click([this] { pick_entrant(); });
    List->on_enter([this] { pick_entrant(); });
    // Key 27 is Escape. It is set to 0 through the reference so that it counts as used, and the
    // list closes as after a pick, but with no name looked up and no question asked.
    List->on_key_press([this](int& key) {
        if (key != 27) return;
        key = 0;
        List->hide();
        List->clear_items();
    });

    // Wraps a command for the menu so that it does nothing outside the grid view and a failure in
    // it is handled by ui::attempt. The inner lambda copies the member pointer because it runs
    // long after this call has returned. The buttons call the same commands without the view test.
    const auto only_in_grid_view = [this](void (teamsrrgroups::*command)()) {
        return [this, command] {
            if (grid_view()) ui::attempt([this, command] { (this->*command)(); });
        };
    };
    // Exit is not wrapped, so it also works while the event list is showing.
    ui::build_menus(menu_bar(),
                    {{"selectevent", "&Select Event", {}, only_in_grid_view(&teamsrrgroups::select_event)},
                     {"recreate", "&Recreate Draw", {}, only_in_grid_view(&teamsrrgroups::recreate_draw)},
                     {"printallgroups", "&Print All Groups", {}, only_in_grid_view(&teamsrrgroups::print_all)},
                     {"exit_menu", "E&xit", {}, [this] { close_screen(); }}});

    // rr_eventnum is not a member of this screen and would keep its event after the screen has
    // closed.
    connect(this, &ui::screen::closed, this, [] { rr_eventnum = 0; });
    // Comes last because it needs the event list box made above.
    list_team_events();
}
