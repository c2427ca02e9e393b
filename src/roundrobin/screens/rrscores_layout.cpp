// The controls of the round-robin score screen and the shape of its two grids.
#include "roundrobin/screens/rrscores.h"

#include "roundrobin/order_of_play.h"
#include "roundrobin/standings.h"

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
const char* help_advancers =
    "Enter advancing players in the order they advance under the column Adv."
    " Remember to press Update Advancers when any changes are made.";

constexpr int entry_cols = 14;

}  // namespace

void rrscores::build_controls()
{
    set_caption("Scores (Round Robin)");
    move_twips(50, 950, 13545, 8250);
    ui::build_menus(menu_bar(), {
                                    {"updatescs", "&Update Scores", {}, [this] { update_scores(); }},
                                    {"exit_menu", "E&xit", {}, [this] { close_screen(); }},
                                });

    MSFlexGrid1 = add<ui::grid>("MSFlexGrid1", 200, 200, 8875, 3000);
    MSFlexGrid1->hide();
    MSFlexGrid2 = add<ui::grid>("MSFlexGrid2", 200, 4000, 7300, 1800);
    MSFlexGrid2->hide();

    Command1 = add<ui::command_button>("Command1", 9500, 200, 1215, 375);
    Command1->set_caption("Update Scores");
    ui::set_back_color(Command1, ui::to_qcolor(0x0000C000));
    // Below the help text above it, not under it: the whole button takes clicks.
    updatescores = add<ui::command_button>("updatescores", 9500, 2700, 1215, 495);
    updatescores->set_caption("Update Advancers");
    ui::set_back_color(updatescores, ui::to_qcolor(0x0000FF00));
    Label1 = add<ui::label>("Label1", 9500, 600, 3615, 2055);
    Label1->setWordWrap(true);
    Label1->set_caption(help_scores);
    Label2 = add<ui::label>("Label2", 9500, 3250, 4000, 720);
    Label2->setWordWrap(true);
    Label2->set_caption(help_advancers);
    ui::wrap_caption(updatescores);  // the whole caption, on two lines
    Command1->raise();
    updatescores->raise();

    const QFont box_font = ui::screen_font("MS Sans Serif", 9.75);
    for (int i = 0; i < 9; ++i) {
        Text5[i] = add<ui::text_box>(ui::indexed("Text5", i), 2360 + 600 * i, 3400, 495, 350);
        Text5[i]->setAlignment(Qt::AlignCenter);
        Text5[i]->setFont(box_font);
        Text5[i]->hide();
    }
    change = add<ui::command_button>("change", 0, 3400, 975, 495);
    change->set_caption("save score changes");
    change->hide();
    closegames = add<ui::command_button>("closegames", 0, 3400, 975, 495);
    closegames->set_caption("close game boxes");
    closegames->hide();
    Label3 = add<ui::label>("Label3", 100, 3350, 2175, 615);
    ui::set_back_color(Label3, ui::to_qcolor(0x00FFC0FF));
    Label3->hide();
    List1 = add<ui::list_box>("List1", 0, 0, 1000, 1000);
    List1->set_sorted(true);
    List1->hide();

    Command1->on_click([this] { update_scores(); });
    updatescores->on_click([this] { update_advancers(); });
    change->on_click([this] { save_game_boxes(); });
    closegames->on_click([this] { close_game_boxes(); });
    MSFlexGrid1->on_key_typed([this](int key) { score_grid_keys(key); });
    MSFlexGrid2->on_key_typed([this](int key) { advancer_keys(key); });
    MSFlexGrid2->on_cell_double_click([this](int row, int col) { open_game_boxes(row, col); });
}

void rrscores::build_entry_grid()
{
    const int n = group_size_;
    const int m = n * (n - 1) / 2;
    ui::grid& g = *MSFlexGrid1;
    ui::screen::place(&g, 200, 200, 8875, 3000);
    g.set_rows(m + 1);
    g.set_cols(entry_cols);
    g.set_fixed_rows(1);
    g.set_fixed_cols(3);
    g.set_row_height_min(400);
    g.set_col_width(0, 750);
    // The players give the room that whole "Ret" and "Def" headings and the scroll bar take.
    g.set_col_width(1, 1900);
    g.set_col_width(2, 1900);
    for (int c = 3; c < entry_cols; ++c) g.set_col_width(c, c < 12 ? 350 : 450);  // "Ret", "Def" whole
    const char* heads[] = {"Match", "Player 1", "Player 2"};
    for (int c = 0; c < 3; ++c) g.set_text_matrix(0, c, heads[c]);
    for (int c = 3; c <= 11; ++c) g.set_text_matrix(0, c, " " + std::to_string(c - 2));
    g.set_text_matrix(0, 12, "Ret");
    g.set_text_matrix(0, 13, "Def");
    for (int c = 0; c < entry_cols; ++c) g.set_cell_alignment(0, c, ui::cell_alignment::centre_centre);
    int row = 1;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j, ++row) {
            g.set_text_matrix(row, 0, std::string(1, place_letter(i)) + "-" + place_letter(j));
            g.set_text_matrix(row, 1, letter_name_[i].empty() ? "Bye" : letter_name_[i]);
            g.set_text_matrix(row, 2, letter_name_[j].empty() ? "Bye" : letter_name_[j]);
            g.set_cell_alignment(row, 1, ui::cell_alignment::left_centre);
            g.set_cell_alignment(row, 2, ui::cell_alignment::left_centre);
            for (int c = 3; c < entry_cols; ++c) g.set_cell_alignment(row, c, ui::cell_alignment::centre_centre);
        }
    for (int r = 0; r <= m; ++r) {
        g.set_cell_font_size(r, 0, 8);
        g.set_cell_alignment(r, 0, ui::cell_alignment::left_centre);
    }
    g.set_word_wrap(true);
    g.show();
}

void rrscores::layout_cross_table()
{
    const int n = group_size_;
    ui::grid& g = *MSFlexGrid2;
    g.set_rows(n + 1);
    g.set_cols(n + 4);
    ui::screen::place(&g, 200, 4000, 600 * n + 5500, 400 * n + 600);
    g.set_row_height_min(400);
    g.set_fixed_cols(0);
    g.set_fixed_rows(1);
    g.set_col_width(0, 3000);
    for (int c = 1; c < n + 4; ++c) g.set_col_width(c, 650);
    g.set_col_width(n + 1, 750);
    g.set_text_matrix(0, 0, "Player Name");
    for (int k = 1; k <= n; ++k) g.set_text_matrix(0, k, std::string(1, place_letter(k)));
    g.set_text_matrix(0, n + 1, "Points");
    g.set_text_matrix(0, n + 2, "Place");
    g.set_text_matrix(0, n + 3, "Adv.");
    for (int c = 0; c < n + 4; ++c) g.set_cell_alignment(0, c, ui::cell_alignment::centre_centre);
    for (int r = 1; r <= n; ++r) {
        for (int c = n + 1; c <= n + 3; ++c) g.set_cell_alignment(r, c, ui::cell_alignment::centre_centre);
        g.set_text_matrix(r, r, "X");
        g.set_cell_back_color(r, r, cross_diagonal);
        g.set_cell_font_size(r, r, 10);
        g.set_cell_alignment(r, r, ui::cell_alignment::centre_centre);
        g.set_cell_font_size(r, 0, 8);
        g.set_cell_alignment(r, 0, ui::cell_alignment::left_centre);
        g.set_cell_back_color(r, 0, cross_green);
        for (int c = 1; c < r; ++c) g.set_cell_back_color(r, c, cross_yellow);
    }
    g.set_current_cell(1, 1);
    g.show();
}
