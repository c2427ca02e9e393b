// The controls of the team tie score screen and the shape of its two grids.
#include "teams/screens/teamsrrscores.h"

#include "roundrobin/order_of_play.h"
#include "roundrobin/score_grid_keys.h"
#include "teams/tie_order.h"

#include "platform/ui/wrapped_caption.h"

#include <QFont>

namespace {

const char* help_scores =
    "Enter the losers points for each game played.  If player 1 has won the game the value is a plus "
    "otherwise the value is a minus. "
    "To Retire or Default a player type either 1 or 2 to specify which player is defaulting or retiring. "
    "Anytime you make updates to the scores remember to press the update scores button. Also the grid "
    "below will updated as well. "
    "But you must press the update advancers button at least once after all scores are entered.";
const char* help_selection =
    "To select a team tie please double click on the grid below."
    " Selecting the top half of the grid will place the top team as abc if no match already exists and "
    "selecting the bottom half will do the opposite. "
    " If a team match exists between these two teams.  The scores will be displayed."
    " To change the team players or player order or abc or xyz just reselect the information, enter the "
    "scores and save."
    " All the old information will be deleted, while the new results will be saved.";
const char* help_advancers =
    "Enter advancing teams in the order they advance under the column Adv."
    " Remember to press Update Advancers when any changes are made.";

constexpr int entry_cols = 14;
// Below the tie-selection help, which ends at 6100; the match grid big enough for its
// nine singles and all fourteen columns without scroll bars.
constexpr int cross_table_top = 6150;
constexpr int entry_width = 8750;
constexpr int entry_height = 4300;
constexpr ui::colour_number green = ui::rgb(0, 192, 0);
constexpr ui::colour_number bright_green = ui::rgb(0, 255, 0);
constexpr ui::colour_number orange = ui::rgb(255, 128, 0);
constexpr ui::colour_number yellow = ui::rgb(255, 255, 0);
constexpr ui::colour_number diagonal = ui::rgb(64, 0, 0);
constexpr ui::colour_number blue = ui::rgb(0, 0, 255);
constexpr ui::colour_number white = ui::rgb(255, 255, 255);

}  // namespace

void teamsrrscores::build_controls()
{
    set_caption("Team Scores (Round Robin)");
    move_twips(50, 950, 13545, 8250);
    ui::build_menus(menu_bar(), {
                                    {"updatescs", "&Update Scores", {}, [this] { update_scores(); }},
                                    {"exit_menu", "E&xit", {}, [this] { close_screen(); }},
                                });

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
    for (int i = 0; i < 3; ++i) {
        Label4[2 + i] = add<ui::label>(ui::indexed("Label4", 2 + i), 200, 1000 + 400 * i, 690, 255);
        Label4[2 + i]->set_caption(player_captions[i]);
        Combo1[i] = add<ui::combo_box>(ui::indexed("Combo1", i), 900, 1000 + 400 * i, 2000, 315);
        Label4[5 + i] = add<ui::label>(ui::indexed("Label4", 5 + i), 200, 3450 + 400 * i, 690, 255);
        Label4[5 + i]->set_caption(player_captions[3 + i]);
        Combo1[3 + i] = add<ui::combo_box>(ui::indexed("Combo1", 3 + i), 900, 3450 + 400 * i, 2000, 315);
    }
    for (int i = 0; i < 8; ++i) {
        Combo1[i]->set_key_filter(ui::key_filter::nothing());
        Combo1[i]->set_lock(i >= 6 ? ui::combo_box::lock::all : ui::combo_box::lock::keys);
    }
    Combo1[6]->setFont(team_font);
    Combo1[7]->setFont(team_font);
    for (int i = 0; i < 6; ++i) {
        Combo2[i] = add<ui::combo_box>(ui::indexed("Combo2", i), 0, 0, 1000, 315);
        Combo2[i]->hide();
    }
    Command4[0] = add<ui::command_button>("Command4(0)", 3000, 1000, 855, 1095);
    Command4[0]->set_caption("Save Players A-B-C");
    Command4[1] = add<ui::command_button>("Command4(1)", 3000, 3450, 855, 1095);
    Command4[1]->set_caption("Save Players X-Y-Z");
    for (auto* b : Command4) ui::set_back_color(b, ui::to_qcolor(green));

    Label5 = add<ui::label>("Label5", 300, 4700, 10000, 1400);
    Label5->setWordWrap(true);
    Label5->set_caption(help_selection);
    ui::set_back_color(Label5, ui::to_qcolor(blue));
    ui::set_fore_color(Label5, ui::to_qcolor(white));

    MSFlexGrid2 = add<ui::grid>("MSFlexGrid2", 200, cross_table_top, 5500, 1800);
    MSFlexGrid2->hide();
    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 4000, 300, entry_width, entry_height);
    MSFlexGrid1->hide();

    Command1 = add<ui::command_button>("Command1", 13000, 500, 1215, 375);
    Command1->set_caption("Update Scores");
    ui::set_back_color(Command1, ui::to_qcolor(green));
    // Wide enough for its text above the print button, not over it.
    Label1 = add<ui::label>("Label1", 13000, 900, 2600, 3450);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->set_caption(help_scores);
    Command5 = add<ui::command_button>("Command5", 12960, 4440, 1575, 495);
    Command5->set_caption("Print Match Sheet for Teams Selected");
    ui::set_back_color(Command5, ui::to_qcolor(orange));
    updatescores = add<ui::command_button>("updatescores", 12000, 5400, 1215, 495);
    updatescores->set_caption("Update Advancers");
    ui::set_back_color(updatescores, ui::to_qcolor(bright_green));
    Label2 = add<ui::label>("Label2", 12000, 6000, 3255, 2295);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->set_caption(help_advancers);

    for (auto* b : {Command4[0], Command4[1], Command5, updatescores}) ui::wrap_caption(b);
    for (auto* b : {Command1, Command5, updatescores}) b->raise();

    Command1->on_click([this] { update_scores(); });
    updatescores->on_click([this] { update_advancers(); });
    Command5->on_click([this] { print_selected(); });
    Command4[0]->on_click([this] { save_players(0); });
    Command4[1]->on_click([this] { save_players(1); });
    MSFlexGrid1->on_key_typed([this](int key) {
        MSFlexGrid1->edit([&](ui::sheet& s) { score_grid_keys(s, key, best_of_); });
    });
    MSFlexGrid2->on_key_typed([this](int key) { advancer_keys(key); });
    MSFlexGrid2->on_cell_double_click([this](int row, int col) { select_tie(row, col); });
}

void teamsrrscores::build_entry_grid()
{
    ui::grid& g = *MSFlexGrid1;
    ui::screen::place(&g, 4000, 300, entry_width, entry_height);
    g.set_rows(tie_singles + 1);
    g.set_cols(entry_cols);
    g.set_fixed_rows(1);
    g.set_fixed_cols(3);
    g.set_row_height_min(400);
    g.set_col_width(0, 750);
    // The players give the room that whole "Ret" and "Def" headings and the scroll bar take.
    g.set_col_width(1, 1900);
    g.set_col_width(2, 1900);
    for (int c = 3; c < entry_cols; ++c) g.set_col_width(c, c < 12 ? 350 : 450);  // "Ret", "Def" whole
    g.set_text_matrix(0, 0, "Match");
    g.set_text_matrix(0, 1, "Player A-B-C");
    g.set_text_matrix(0, 2, "Player X-Y-Z");
    for (int c = 3; c <= 11; ++c) g.set_text_matrix(0, c, " " + std::to_string(c - 2));
    g.set_text_matrix(0, 12, "Ret");
    g.set_text_matrix(0, 13, "Def");
    for (int c = 1; c < entry_cols; ++c) g.set_cell_alignment(0, c, ui::cell_alignment::centre_centre);
    for (int r = 0; r <= tie_singles; ++r) {
        if (r > 0) g.set_text_matrix(r, 0, tie_match_label(r));
        g.set_cell_font_size(r, 0, 8);
        g.set_cell_alignment(r, 0, ui::cell_alignment::left_centre);
        if (r == 0) continue;
        g.set_cell_alignment(r, 1, ui::cell_alignment::left_centre);
        g.set_cell_alignment(r, 2, ui::cell_alignment::left_centre);
        for (int c = 3; c < entry_cols; ++c) g.set_cell_alignment(r, c, ui::cell_alignment::centre_centre);
    }
    g.set_word_wrap(true);
    g.show();
}

void teamsrrscores::layout_tie_cross_table()
{
    const int n = group_size_;
    ui::grid& g = *MSFlexGrid2;
    g.set_rows(n + 1);
    g.set_cols(n + 4);
    ui::screen::place(&g, 200, cross_table_top, 600 * (n + 1) + 4900, 400 * (n + 1) + 200);
    g.set_row_height_min(400);
    g.set_fixed_cols(0);
    g.set_fixed_rows(1);
    g.set_col_width(0, 3000);
    for (int c = 1; c < n + 4; ++c) g.set_col_width(c, 650);
    g.set_text_matrix(0, 0, "Team Name");
    for (int k = 1; k <= n; ++k) g.set_text_matrix(0, k, std::string(1, place_letter(k)));
    g.set_text_matrix(0, n + 1, "Points");
    g.set_text_matrix(0, n + 2, "Place");
    g.set_text_matrix(0, n + 3, "Adv.");
    for (int c = 0; c < n + 4; ++c) g.set_cell_alignment(0, c, ui::cell_alignment::centre_centre);
    for (int r = 1; r <= n; ++r) {
        for (int c = n + 1; c <= n + 3; ++c) g.set_cell_alignment(r, c, ui::cell_alignment::centre_centre);
        g.set_text_matrix(r, r, "X");
        g.set_cell_back_color(r, r, diagonal);
        g.set_cell_font_size(r, r, 10);
        g.set_cell_alignment(r, r, ui::cell_alignment::centre_centre);
        g.set_text_matrix(r, 0, r <= Combo1[6]->count() ? Combo1[6]->item_text(r - 1) : std::string());
        g.set_cell_font_size(r, 0, 8);
        g.set_cell_alignment(r, 0, ui::cell_alignment::left_centre);
        g.set_cell_back_color(r, 0, bright_green);
        for (int c = 1; c < r; ++c) g.set_cell_back_color(r, c, yellow);
    }
    g.set_current_cell(1, 1);
    g.show();
}
