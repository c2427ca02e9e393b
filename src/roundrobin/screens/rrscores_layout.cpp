// The controls of the round-robin score screen.
#include "roundrobin/screens/rrscores.h"

#include "platform/ui/wrapped_caption.h"

#include <QFont>

void rrscores::build_controls()
{
    // Update Advancers below the scoring help, not under it: the whole button takes clicks.
    build_score_controls({"Scores (Round Robin)",
                          "players",
                          {200, 200, 8875, 3000},
                          {9500, 200, 1215, 375},
                          {9500, 600, 3615, 2055},
                          {9500, 2700, 1215, 495},
                          {9500, 3250, 4000, 720},
                          4000});

    const QFont box_font = ui::screen_font("MS Sans Serif", 9.75);
    // The count must match the size of the Text5 array. Boxes stand 600 twips apart and are 495
    // wide, leaving gaps of 105: the first starts at 2360, the ninth at 7160.
    for (int i = 0; i < 9; ++i) {
        Text5[i] = add<ui::text_box>(ui::indexed("Text5", i), 2360 + 600 * i, 3400, 495, 350);
        Text5[i]->setAlignment(Qt::AlignCenter);
        Text5[i]->setFont(box_font);
        Text5[i]->hide();
    }
    // The left edge of 0 is provisional for both buttons: show_game_boxes() moves them behind the
    // last open box before showing them.
    change = add<ui::command_button>("change", 0, 3400, 975, 495);
    change->set_caption("save score changes");
    change->hide();
    closegames = add<ui::command_button>("closegames", 0, 3400, 975, 495);
    closegames->set_caption("close game boxes");
    closegames->hide();
    for (auto* b : {change, closegames}) ui::wrap_caption(b);  // the whole caption, on two lines
    Label3 = add<ui::label>("Label3", 100, 3350, 2175, 615);
    ui::set_back_color(Label3, ui::to_qcolor(0x00FFC0FF));
    Label3->hide();
    List1 = add<ui::list_box>("List1", 0, 0, 1000, 1000);
    List1->set_sorted(true);
    List1->hide();

    change->on_click([this] { save_game_boxes(); });
    closegames->on_click([this] { close_game_boxes_asking(); });
    // Row and column become the two places of the pair, and open_game_boxes() takes only a column
    // greater than the row: cell (1, 2) opens A-B, while (2, 1) does nothing.
    MSFlexGrid2->on_cell_double_click([this](int row, int col) { open_game_boxes(row, col); });
}
