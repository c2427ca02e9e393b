// The controls of the team tie score screen.
#include "teams/screens/teamsrrscores.h"

#include "platform/ui/wrapped_caption.h"

#include <QFont>

namespace {

// What the help calls the top half follows from select_tie, where the row team plays A-B-C if no
// tie is stored: row 1, column 3 gives A-B-C to team 1, and row 3, column 1 gives it to team 3.
const char* help_selection =
    "To select a team tie please double click on the grid below."
    " Selecting the top half of the grid will place the top team as abc if no match already exists and "
    "selecting the bottom half will do the opposite. "
    " If a team match exists between these two teams.  The scores will be displayed."
    " To change the team players or player order or abc or xyz just reselect the information, enter the "
    "scores and save."
    " All the old information will be deleted, while the new results will be saved.";

constexpr ui::colour_number green = ui::rgb(0, 192, 0);
constexpr ui::colour_number orange = ui::rgb(255, 128, 0);

}  // namespace

// build_score_controls has to run first: the lines after it use Label1, Label2, Command1,
// updatescores and MSFlexGrid2, which are not created in this function.
void teamsrrscores::build_controls()
{
    // The match grid big enough for its nine singles and all fourteen columns without
    // scroll bars; the cross table below the tie-selection help, which ends at 6100; the
    // scoring help wide enough for its text above the print button, not over it.
    build_score_controls({"Team Scores (Round Robin)",
                          "teams",
                          {4000, 300, 8750, 4300},
                          {13000, 500, 1215, 375},
                          {13000, 900, 2600, 3450},
                          {12000, 5400, 1215, 495},
                          {12000, 6000, 3255, 2295},
                          6150});
    for (auto* help : {Label1, Label2}) help->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QFont team_font("MS Sans Serif");
    team_font.setPointSizeF(8.25);
    team_font.setBold(true);
    const char* player_captions[] = {"Player A", "Player B", "Player C", "Player X", "Player Y", "Player Z"};
    Label4[0] = add<ui::label>("Label4(0)", 450, 250, 1215, 240);  // clear of the picker below
    Label4[0]->set_caption("Team A-B-C");
    Label4[1] = add<ui::label>("Label4(1)", 450, 2750, 1215, 240);
    Label4[1]->set_caption("Team X-Y-Z");
    Combo1[6] = add<ui::combo_box>("Combo1(6)", 380, 500, 3000, 315);
    Combo1[7] = add<ui::combo_box>("Combo1(7)", 380, 3000, 3000, 315);
    // Each pass builds one player row for both teams. With i = 1, Player B gets Label4[3] and
    // Combo1[1] at top 1400, and Player Y gets Label4[6] and Combo1[4] at top 3850.
    for (int i = 0; i < 3; ++i) {
        Label4[2 + i] = add<ui::label>(ui::indexed("Label4", 2 + i), 200, 1000 + 400 * i, 690, 255);
        Label4[2 + i]->set_caption(player_captions[i]);
        Combo1[i] = add<ui::combo_box>(ui::indexed("Combo1", i), 900, 1000 + 400 * i, 2000, 315);
        Label4[5 + i] = add<ui::label>(ui::indexed("Label4", 5 + i), 200, 3450 + 400 * i, 690, 255);
        Label4[5 + i]->set_caption(player_captions[3 + i]);
        Combo1[3 + i] = add<ui::combo_box>(ui::indexed("Combo1", 3 + i), 900, 3450 + 400 * i, 2000, 315);
    }
    // No typed text is let in, because other code compares the pickers' text with list items. The
    // team pickers are locked fully, as the teams are chosen on the cross table; the player
    // pickers lock only the keys, so a player can still be picked from the list.
    for (int i = 0; i < 8; ++i) {
        Combo1[i]->set_key_filter(ui::key_filter::nothing());
        Combo1[i]->set_lock(i >= 6 ? ui::combo_box::lock::all : ui::combo_box::lock::keys);
    }
    Combo1[6]->setFont(team_font);
    Combo1[7]->setFont(team_font);
    // Although hidden, these must exist: select_tie and show_unread_tie empty each of them.
    for (int i = 0; i < 6; ++i) {
        Combo2[i] = add<ui::combo_box>(ui::indexed("Combo2", i), 0, 0, 1000, 315);
        Combo2[i]->hide();
    }
    // Starts at 3000, just right of the player pickers, which end at 2900. The height 1095 reaches
    // 2095, nearly the 2115 where the third picker ends.
    Command4[0] = add<ui::command_button>("Command4(0)", 3000, 1000, 855, 1095);
    Command4[0]->set_caption("Save Players A-B-C");
    Command4[1] = add<ui::command_button>("Command4(1)", 3000, 3450, 855, 1095);
    Command4[1]->set_caption("Save Players X-Y-Z");
    for (auto* b : Command4) ui::set_back_color(b, ui::to_qcolor(green));

    Label5 = add<ui::label>("Label5", 300, 4700, 10000, 1400);
    Label5->setWordWrap(true);
    Label5->set_caption(help_selection);
    ui::set_back_color(Label5, ui::to_qcolor(ui::blue));
    ui::set_fore_color(Label5, ui::to_qcolor(ui::white));

    // Used both to create the button and to register it with keep_beside_match_grid, so the two
    // cannot disagree about its place.
    const rect print_button{12960, 4440, 1575, 495};
    Command5 = add<ui::command_button>("Command5", print_button.left, print_button.top, print_button.width,
                                       print_button.height);
    Command5->set_caption("Print Match Sheet for Teams Selected");
    keep_beside_match_grid(Command5, print_button);
    ui::set_back_color(Command5, ui::to_qcolor(orange));
    for (auto* b : {Command4[0], Command4[1], Command5}) ui::wrap_caption(b);
    // Qt draws later siblings over earlier ones, so these are raised after the others have been
    // made.
    for (auto* b : {Command1, Command5, updatescores}) b->raise();

    Command5->on_click([this] { print_selected(); });
    // The argument is the side, 0 for A-B-C and 1 for X-Y-Z. The result can be dropped here
    // because save_players reports a refusal itself.
    Command4[0]->on_click([this] { save_players(0); });
    Command4[1]->on_click([this] { save_players(1); });
    // Cells are passed on unchecked; select_tie ignores headings and the diagonal.
    MSFlexGrid2->on_cell_double_click([this](int row, int col) { select_tie(row, col); });
}
