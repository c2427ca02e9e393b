// The team tie score screen driven through its pickers, grids and buttons, and the tie
// match sheets as printed from a groups grid and for the selected teams.
#include "data/open.h"
#include "support/scores_table.h"
#include "data/score_row.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/print/jobs.h"
#include "platform/ui/failures.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "roundrobin/match_result.h"
#include "roundrobin/order_of_play.h"
#include "roundrobin/score_sheets.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "support/qt/closed_cells.h"
#include "support/qt/mouse.h"
#include "support/qt/tournament_fixture.h"
#include "support/qt/ways_out.h"
#include "support/held_file.h"
#include "support/qt/mouse.h"
#include "teams/screens/teamsrrscores.h"
#include "platform/ui/failures.h"
#include "teams/screens/tie_keys.h"
#include "teams/screens/tie_prints.h"
#include "teams/screens/tie_sheet.h"
#include "support/print_boxes.h"
#include "teams/tie_order.h"
#include "teams/tie_fixture.h"
#include "teams/ties_register.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

class ties_screen : public tournament_test, protected tie_table_helpers {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        register_team_ties_screens();
        make_tie_group();
    }

    static teamsrrscores& open_screen(group_ref g = {5, 1, 5, 5})
    {
        open_tie_scores(g);
        return *ui::find_screen<teamsrrscores>();
    }

    static void type(ui::grid* g, int row, int col, const char* keys)
    {
        g->set_current_cell(row, col);
        ui::send_keys(g, keys);
    }

    static std::vector<std::string> column(const ui::grid* g, int col)
    {
        std::vector<std::string> texts;
        for (int r = 1; r < g->rows(); ++r) texts.push_back(g->text_matrix(r, col));
        return texts;
    }

    static std::vector<std::string> items(const ui::combo_box* c)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < c->count(); ++i) texts.push_back(c->item_text(i));
        return texts;
    }

    // Picks the line-up of both sides in roster order and saves it into the nine singles.
    static void pick_lineup(teamsrrscores& s)
    {
        for (int i = 0; i < 6; ++i) s.Combo1[i]->choose_item(i % 3);
        s.Command4[0]->click();
        s.Command4[1]->click();
    }

    static long stored_rows()
    {
        long n = 0;
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) ++n;
        return n;
    }
};

TEST_F(ties_screen, load_lists_the_teams_by_place_and_lays_out_both_grids)
{
    {
        auto groups = open_rrgroups();
        rrgroups_rs.seek("=", rrgroups_place_prefix(5, 1, 2) + "000" + std::to_string(alpha));
        rrgroups_rs.edit();
        rrgroups_rs.set("advanceposition", 2);
        rrgroups_rs.update();
    }
    add_singles(5, 1, 101, 104, "W", "L");
    teamsrrscores& s = open_screen();
    EXPECT_EQ(s.windowTitle().toStdString(), "Team Scores (Round Robin)");
    ASSERT_TRUE(s.tie_screen_ready());
    EXPECT_EQ(s.tie_best_of(), 5);
    EXPECT_EQ(rr_eventnum, 5);
    const std::vector<std::string> teams{tie_team_item("Bravo", bravo), tie_team_item("Alpha", alpha),
                                         tie_team_item("Charlie", charlie)};
    EXPECT_EQ(items(s.Combo1[6]), teams);
    EXPECT_EQ(items(s.Combo1[7]), teams);
    EXPECT_EQ(s.Combo1[6]->text(), "");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Combo1[i]->count(), 0);

    const ui::grid* m = s.MSFlexGrid1;
    ASSERT_EQ(m->rows(), 10);
    ASSERT_EQ(m->cols(), 14);
    EXPECT_EQ(m->text_matrix(0, 1), "Player A-B-C");
    EXPECT_EQ(m->text_matrix(0, 3), " 1");
    EXPECT_EQ(m->text_matrix(0, 11), " 9");
    EXPECT_EQ(m->text_matrix(0, 13), "Def");
    EXPECT_EQ(column(m, 0), (std::vector<std::string>{"  A-X", "  B-Y", "  C-Z", "  B-X", "  A-Z", "  C-Y", "  B-Z",
                                                       "  C-X", "  A-Y"}));

    const ui::grid* x = s.MSFlexGrid2;
    ASSERT_EQ(x->rows(), 6);
    ASSERT_EQ(x->cols(), 9);
    EXPECT_EQ(column(x, 0), (std::vector<std::string>{teams[0], teams[1], teams[2], "", ""}));
    EXPECT_EQ(x->text_matrix(0, 5), "E");
    EXPECT_EQ(x->text_matrix(0, 8), "Adv.");
    EXPECT_EQ(x->text_matrix(4, 4), "X");
    EXPECT_EQ(x->cell_back_color(3, 1), ui::rgb(255, 255, 0));
    // Alpha's 101 beat Bravo's 104: Alpha's row reads 1-0; an empty row 0-0.
    EXPECT_EQ(x->text_matrix(1, 2), "0-1");
    EXPECT_EQ(x->text_matrix(2, 1), "1-0");
    EXPECT_EQ(x->text_matrix(4, 1), "0-0");
    // The stored advance position shows; Points and Place stay empty.
    EXPECT_EQ(column(x, 8), (std::vector<std::string>{"", "2", "", "", ""}));
    EXPECT_EQ(column(x, 6), (std::vector<std::string>(5)));
}

TEST_F(ties_screen, missing_event_leaves_the_screen_without_data)
{
    expect_message("event not found,  cannot enter or update match scores.");
    teamsrrscores& s = open_screen({7, 1, 5, 5});
    EXPECT_FALSE(s.tie_screen_ready());
    EXPECT_EQ(s.Combo1[6]->count(), 0);
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());
    s.Command1->click();  // nothing, no message
    s.updatescores->click();
    EXPECT_EQ(stored_rows(), 0);
}

TEST_F(ties_screen, another_tie_or_leaving_with_typed_scores_asks_first)
{
    teamsrrscores& s = open_screen();
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    // A double click on a tie of the screen open now (the first one is gone by the second
    // half).
    const auto dclick = [](int r, int c) {
        auto* open = ui::find_screen<teamsrrscores>();
        ASSERT_TRUE(open);
        QTest::mouseDClick(open->MSFlexGrid2->viewport(), Qt::LeftButton, {},
                           open->MSFlexGrid2->cell_rect(r, c).center());
    };
    dclick(1, 2);  // Bravo against Alpha
    pick_lineup(s);
    type(s.MSFlexGrid1, 1, 3, "5");
    s.set_state(ui::window_state::maximised);
    ui::do_events();
    screenshot(&s, "teamsrrscores_tie_typed");
    const std::string question = "The tie Bravo against Alpha has typed scores that are not saved.\n\nSave them first?";
    // Cancel stays on the tie, with what was typed, for another tie and for Exit alike.
    expect_message(question, ui::answer::cancel);
    dclick(1, 3);
    EXPECT_EQ(s.Combo1[7]->text(), tie_team_item("Alpha", alpha));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "5");
    expect_message(question, ui::answer::cancel);
    s.close_screen();
    EXPECT_EQ(ui::find_screen("teamsrrscores"), &s);
    // Yes saves the tie as Update Scores does, then the screen goes.
    expect_message(question, ui::answer::yes);
    expect_message("All scores updated.");
    s.close_screen();
    EXPECT_EQ(ui::find_screen("teamsrrscores"), nullptr);
    EXPECT_EQ(stored_rows(), 9);
    ui::do_events();

    // No drops what was typed.
    teamsrrscores& t = open_screen();
    dclick(1, 2);
    type(t.MSFlexGrid1, 1, 3, "{BACKSPACE}7");
    expect_message(question, ui::answer::no);
    dclick(2, 3);
    EXPECT_EQ(t.Combo1[6]->text(), tie_team_item("Alpha", alpha));
    t.close_screen();  // nothing typed on the new tie: no question
    auto scores = open_scores();
    EXPECT_EQ(find_score_row(scores_rs, rr_match_key(5, 1, 104, 101))->games[0], 5);
}

TEST_F(ties_screen, pickers_show_their_teams_and_players_whole)
{
    teamsrrscores& s = open_screen();
    s.set_state(ui::window_state::maximised);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(1, 2).center());
    for (int i = 0; i < 6; ++i) s.Combo1[i]->choose_item(i % 3);
    ui::do_events();
    // At the boxes' own sizes every item reads whole, the six digits of its number too.
    for (auto* box : s.Combo1) {
        ASSERT_FALSE(box->text().empty()) << ui::str(box->objectName());
        EXPECT_EQ(ui::str(box->shown_text().text), box->text()) << ui::str(box->objectName());
        EXPECT_GE(box->shown_text().font.pointSizeF(), 6.4) << ui::str(box->objectName());
    }
    // The players' list opens wide enough for its longest item.
    QTest::mouseClick(s.Combo1[1], Qt::LeftButton);
    ASSERT_TRUE(s.Combo1[1]->view()->isVisible());
    for (const std::string& item : items(s.Combo1[1]))
        EXPECT_GE(s.Combo1[1]->view()->viewport()->width(),
                  QFontMetrics(s.Combo1[1]->view()->font()).horizontalAdvance(ui::qstr(item)));
    QTest::keyClick(s.Combo1[1]->view(), Qt::Key_Escape);
}

// A 46-character name shows whole in the match grid of a tie, and the grid grown for it
// stands clear of every control: the print button beside it moves along with its edge.
TEST_F(ties_screen, a_long_name_shows_whole_and_the_grown_grid_covers_no_control)
{
    const std::string lname = "Vanderbergh-Oostenbrugge", fname = "Maximiliana-Josephine";
    ASSERT_EQ((fname + " " + lname).size(), 46u);
    {
        auto players = open_players();
        players_rs.seek("=", 101L);
        players_rs.edit();
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.update();
    }
    teamsrrscores& s = open_screen();
    s.set_state(ui::window_state::normal);
    s.set_client_size_twips(24000, s.client_height_twips());
    s.select_tie(2, 1);
    pick_lineup(s);
    ui::do_events();
    int shown = 0;
    for (const std::string& t : column(s.MSFlexGrid1, 1)) shown += t.find(lname + ", " + fname) != std::string::npos;
    EXPECT_EQ(shown, 3);  // A-X, A-Z, A-Y
    EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid1), std::vector<std::string>{});
    EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid2), std::vector<std::string>{});
    EXPECT_GT(s.MSFlexGrid1->width(), ui::to_pixels(8750));  // it grew
    EXPECT_GT(s.Command5->x(), s.MSFlexGrid1->geometry().right());
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    // The player picker too narrow for the name shows it whole where the director points.
    EXPECT_NE(ui::str(s.Combo1[0]->toolTip()).find(lname + ", " + fname), std::string::npos);
}

TEST_F(ties_screen, selection_from_both_mirror_cells_and_refused_cells)
{
    teamsrrscores& s = open_screen();
    // A double click on Bravo's row, Alpha's column: Bravo plays A-B-C.
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(1, 2).center());
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Bravo", bravo));
    EXPECT_EQ(s.Combo1[7]->text(), tie_team_item("Alpha", alpha));
    EXPECT_EQ(items(s.Combo1[1]), (std::vector<std::string>{"BRAVO1, Pat - 000104", "BRAVO3, Pat - 000105",
                                                            "BRAVO4, Pat - 000106"}));
    EXPECT_EQ(items(s.Combo1[5]).size(), 3u);
    s.select_tie(2, 1);
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha));
    EXPECT_EQ(s.Combo1[3]->item_text(0), "BRAVO1, Pat - 000104");

    // Refused: name column, diagonal, a column or a row past the last team, Adv.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {1, 4}, {4, 1}, {5, 2}, {1, 8}}) {
        s.select_tie(r, c);
        EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha)) << r << "," << c;
    }

    // Keys and the wheel change no picker; the team pickers do not even open their list.
    s.Combo1[0]->choose_item(1);
    ui::send_keys(s.Combo1[0], "a{DEL}{DOWN}{HOME}");
    EXPECT_EQ(s.Combo1[0]->text(), "ALPHA2, Pat - 000102");
    s.Combo1[6]->choose_item(2);
    ui::send_keys(s.Combo1[6], "{DOWN}c");
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha));
}

TEST_F(ties_screen, save_players_checks_the_side_and_fills_its_column)
{
    teamsrrscores& s = open_screen();
    expect_message("Missing Person for 1 or more spots");
    s.Command4[0]->click();
    s.select_tie(2, 5 - 2);  // Alpha against Charlie, who has two members
    s.Combo1[3]->choose_item(0);
    s.Combo1[4]->choose_item(1);
    expect_message("Missing Person for 1 or more spots");
    s.Command4[1]->click();
    s.Combo1[5]->choose_item(0);
    expect_message("Same Person Selected for 2 or more spots");
    s.Command4[1]->click();
    EXPECT_EQ(column(s.MSFlexGrid1, 2), std::vector<std::string>(9));

    s.Combo1[0]->choose_item(2);
    s.Combo1[1]->choose_item(0);
    s.Combo1[2]->choose_item(1);
    s.Command4[0]->click();
    const std::string c = "ALPHA3, Pat - 000103", a = "ALPHA1, Pat - 000101", b = "ALPHA2, Pat - 000102";
    EXPECT_EQ(column(s.MSFlexGrid1, 1), (std::vector<std::string>{c, a, b, a, c, b, a, b, c}));
    EXPECT_EQ(column(s.MSFlexGrid1, 2), std::vector<std::string>(9));
}

TEST_F(ties_screen, a_tie_typed_saved_counted_and_restored_from_the_mirror_cell)
{
    teamsrrscores& s = open_screen();
    expect_message("Two teams must be selected first.");
    s.Command1->click();
    s.select_tie(2, 1);  // Alpha on A-B-C
    pick_lineup(s);
    // Alpha wins singles 1 to 5 in three games, Bravo 6 to 9; a retirement on singles 6.
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, r <= 5 ? "5" : "-5");
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 4, r <= 5 ? "7" : "-7");
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 5, r <= 5 ? "9" : "-9");
    type(s.MSFlexGrid1, 6, 12, "a1");
    type(s.MSFlexGrid1, 6, 11, "3");  // past the best of 5: refused
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(6, 11), "");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored_rows(), 9);
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(2, 1), "5-4");
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 2), "4-5");
    {
        auto scores = open_scores();
        const auto r = find_score_row(scores_rs, rr_match_key(5, 1, 103, 105));  // C-Y
        ASSERT_TRUE(r);
        EXPECT_EQ(r->matchstatep1, "R");
        EXPECT_EQ(*r->advance, 32);
    }

    // Another tie empties the players, games, Ret and Def.
    s.select_tie(2, 3);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(6, 12), "");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "");
    // The mirror cell brings the stored tie back on its sides.
    s.select_tie(1, 2);
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha));
    EXPECT_EQ(s.Combo1[0]->text(), "ALPHA1, Pat - 000101");
    EXPECT_EQ(s.Combo1[5]->text(), "BRAVO4, Pat - 000106");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(9, 1), "ALPHA1, Pat - 000101");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(9, 2), "BRAVO3, Pat - 000105");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(9, 4), "-7");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(6, 12), "1");
    // The menu saves the same tie again: still nine rows.
    expect_message("All scores updated.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "updatescs"));
    EXPECT_EQ(stored_rows(), 9);
}

// A member renamed by another window while a stored tie is shown: the group is drawn again
// with the tie still selected, its line-up and singles as stored and the new name shown, the
// current cells kept.
TEST_F(ties_screen, the_tie_selected_stays_selected_across_a_write_elsewhere)
{
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "5");
    expect_message("All scores updated.");
    s.Command1->click();
    s.MSFlexGrid1->set_current_cell(4, 3);
    s.MSFlexGrid2->set_current_cell(2, 1);
    {
        const ui::handler_scope elsewhere;
        auto players = open_players();
        players_rs.seek("=", 101);
        ASSERT_FALSE(players_rs.no_match());
        players_rs.edit();
        players_rs.set("lname", "ALPHAONE");
        players_rs.update();
    }
    ui::do_events();
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha));
    EXPECT_EQ(s.Combo1[0]->text(), "ALPHAONE, Pat - 000101");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 1), "ALPHAONE, Pat - 000101");
    EXPECT_EQ(column(s.MSFlexGrid1, 3), std::vector<std::string>(9, "5"));
    EXPECT_EQ(s.MSFlexGrid1->row(), 4);
    EXPECT_EQ(s.MSFlexGrid2->row(), 2);
    EXPECT_EQ(s.MSFlexGrid2->col(), 1);
    EXPECT_FALSE(s.holds_typed_work());
}

// A singles decided before its last typed game is refused, naming it, and nothing of the
// tie is written; decided exactly in its last typed game it saves.
TEST_F(ties_screen, a_singles_decided_before_its_last_typed_game_is_refused)
{
    add_singles(5, 1, 101, 104, "W", "L");
    const auto table = [] { return scores_table_text(); };
    const std::string before = table();
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "5{RIGHT}-5{RIGHT}5{RIGHT}5");
    type(s.MSFlexGrid1, 4, 6, "-5{RIGHT}-5");  // B-X: 3-2 the other way, in game 5
    type(s.MSFlexGrid1, 7, 7, "3");
    expect_message("Match B-Z is decided in game 4, but game 5 (3) is typed after it.  Empty it or correct the "
                   "games before.  Nothing was saved.");
    s.Command1->click();
    EXPECT_EQ(table(), before);
    type(s.MSFlexGrid1, 7, 7, "{DEL}");
    type(s.MSFlexGrid1, 1, 3, "007");  // stored as 7
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored_rows(), 9);  // the singles stored before between the rosters went
    auto scores = open_scores();
    const auto bx = find_score_row(scores_rs, rr_match_key(5, 1, 102, 104));  // B-X
    ASSERT_TRUE(bx);
    EXPECT_EQ(bx->games, (match_games{5, -5, 5, -5, -5}));
    EXPECT_EQ(bx->matchstatep1 + bx->matchstatep2, "LW");
    // The grid shows what is stored, singles by singles.
    for (int r = 1; r <= 9; ++r) {
        const auto row = find_score_row(scores_rs, rr_match_key(5, 1, tie_item_number(s.MSFlexGrid1->text_matrix(r, 1)),
                                                                tie_item_number(s.MSFlexGrid1->text_matrix(r, 2))));
        ASSERT_TRUE(row) << r;
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(s.MSFlexGrid1->text_matrix(r, 3 + k), row->games[k] ? std::to_string(*row->games[k]) : "")
                << "singles " << r << " game " << k + 1;
    }
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "7");
    EXPECT_FALSE(s.has_unsaved_scores());
}

// Games are played in order. With the tie stored, a click into the first game column of
// C-Z and Delete, Right, Delete, Right, -7, Right, -7, Right, -7 leaves games 1 and 2
// empty; the 9 typed on into game 6 of the best of 5 takes no cell and gives a sign.
// Update Scores refuses the tie, naming the singles, and nothing is deleted or written
// (every stored row field by field). Typed from game 1 it saves.
TEST_F(ties_screen, games_typed_after_empty_games_are_refused_and_a_game_past_the_best_of_gives_a_sign)
{
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    ui::grid* g = s.MSFlexGrid1;
    for (int r = 1; r <= 9; ++r) {
        click_cell(g, r, 3);
        ui::send_keys(g, "5{RIGHT}5{RIGHT}5");
    }
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    ASSERT_EQ(stored_rows(), 9);
    const auto before = scores_table_rows();
    const auto cross = [&s] {
        std::vector<std::string> texts;
        for (int r = 0; r < s.MSFlexGrid2->rows(); ++r)
            for (int c = 0; c < s.MSFlexGrid2->cols(); ++c) texts.push_back(s.MSFlexGrid2->text_matrix(r, c));
        return texts;
    };
    const auto cross_before = cross();

    ASSERT_EQ(g->text_matrix(3, 0), "  C-Z");
    click_cell(g, 3, 3);
    ui::send_keys(g, "{DEL}{RIGHT}{DEL}{RIGHT}-7{RIGHT}-7{RIGHT}-7");
    const int beeps = dialogs().beeps();
    ui::send_keys(g, "{RIGHT}9");
    EXPECT_EQ(dialogs().beeps(), beeps + 1);
    EXPECT_EQ(g->text_matrix(3, 8), "");
    expect_message("Match C-Z has game 1 and game 2 empty, but game 3 (-7), game 4 (-7) and game 5 (-7) are typed "
                   "after them.  Games are played in order: type them from game 1 on.  Nothing was saved.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), before);
    EXPECT_EQ(cross(), cross_before);
    EXPECT_TRUE(s.has_unsaved_scores());

    click_cell(g, 3, 3);
    ui::send_keys(g, "-7{RIGHT}-7{RIGHT}-7{RIGHT}{DEL}{RIGHT}{DEL}");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(stored_rows(), 9);
    const long c = tie_item_number(g->text_matrix(3, 1)), z = tie_item_number(g->text_matrix(3, 2));
    score_row want;
    want.recordid = rr_match_key(5, 1, c, z);
    want.eventnum = 5;
    want.numgames = 5;
    want.typegames = 11;
    want.groupnum = 1;
    want.player1 = c;
    want.player2 = z;
    want.matchstatep1 = "L";
    want.matchstatep2 = "W";
    want.typematch = "R";
    want.round = 1;
    want.games = {-7, -7, -7};
    want.advance = 33;
    auto scores = open_scores();
    const auto row = find_score_row(scores_rs, want.recordid);
    ASSERT_TRUE(row);
    EXPECT_EQ(score_row_fields(*row), score_row_fields(want));
}

TEST_F(ties_screen, a_table_that_cannot_be_opened_is_named_and_nothing_is_written)
{
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "3");
    std::filesystem::rename(files::host_path("c:\\quorvex\\scores.mdb"), files::host_path("c:\\quorvex\\away.mdb"));
    expect_message_containing("scores.mdb");
    s.Command1->click();
    std::filesystem::rename(files::host_path("c:\\quorvex\\away.mdb"), files::host_path("c:\\quorvex\\scores.mdb"));
    EXPECT_EQ(stored_rows(), 0);
}

// Update Scores and Update Advancers stopped by a file another program holds say what was
// not saved and that it stays, before naming the file, and write nothing; the typing stays
// and, with the file back, saves.
TEST_F(ties_screen, a_save_stopped_by_a_held_file_says_what_was_not_saved_and_keeps_it)
{
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "3");
    const auto in_use = [](const char* file) {
        return "The file " + tournament_path + file + " is in use by another program.";
    };
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("The scores typed for the tie Alpha against Bravo were not saved; they stay on the "
                                  "screen.\n" + in_use("scores.mdb"));
        QTest::mouseClick(s.Command1, Qt::LeftButton);
    }
    EXPECT_EQ(stored_rows(), 0);
    EXPECT_EQ(column(s.MSFlexGrid1, 3), std::vector<std::string>(9, "3"));
    EXPECT_TRUE(s.has_unsaved_scores());

    type(s.MSFlexGrid2, 1, 8, "1");
    {
        held_file held(tournament_path + "rrgroups.mdb", file_hold::locked);
        expect_message_containing("The advance order typed for group 1 of event 05 was not saved; it stays on the "
                                  "screen.\n" + in_use("rrgroups.mdb"));
        QTest::mouseClick(s.updatescores, Qt::LeftButton);
    }
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 8), "1");
    EXPECT_TRUE(s.has_typed_advancers());

    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(stored_rows(), 9);
    expect_message("Advancers updated");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_FALSE(s.holds_typed_work());
}

// A team group whose stored ties cannot be read (the scores file held by another program)
// shows none of the group: where the match grid stands, the screen says so, naming the
// file; no tie can be picked and nothing is saved. Opened again with the file back, the
// same screen shows the group's ties and the notice goes.
TEST_F(ties_screen, a_group_whose_ties_could_not_be_read_says_so_and_is_not_saved_over)
{
    add_singles(5, 1, 101, 104, "W", "L");
    teamsrrscores* s = nullptr;
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("scores.mdb");
        s = &open_screen();
        ASSERT_TRUE(s->results_notice->isVisible());
        EXPECT_EQ(s->results_notice->caption(),
                  "Results not read: " + tournament_path +
                      "scores.mdb could not be read. Group 1 of event 05 is not shown: nothing on this screen is its "
                      "stored state. Open the group again once the file can be read.");
        EXPECT_FALSE(s->MSFlexGrid1->isVisible());
        EXPECT_FALSE(s->MSFlexGrid2->isVisible());
        EXPECT_FALSE(s->tie_screen_ready());
        for (int i = 0; i < 8; ++i) EXPECT_EQ(s->Combo1[i]->count(), 0) << "picker " << i;
        s->select_tie(1, 2);  // takes nothing
        EXPECT_EQ(s->Combo1[6]->text(), "");
        // Save Players names the group not read, not a missing person.
        expect_message("Group 1 of event 05 could not be loaded, so nothing of it is saved: what is stored stays as "
                       "it is.\n\nOpen the group again once the file can be read.");
        QTest::mouseClick(s->Command4[0], Qt::LeftButton);
        expect_message_containing("Group 1 of event 05 could not be loaded, so nothing of it is saved");
        QTest::mouseClick(s->Command1, Qt::LeftButton);
    }
    EXPECT_EQ(stored_rows(), 1);
    EXPECT_EQ(&open_screen(), s);
    EXPECT_TRUE(s->tie_screen_ready());
    EXPECT_FALSE(ui::is_shown(s->results_notice));
    EXPECT_TRUE(s->MSFlexGrid2->isVisible());
    EXPECT_EQ(s->MSFlexGrid2->text_matrix(1, 2), "0-1");
    EXPECT_EQ(s->MSFlexGrid2->text_matrix(2, 1), "1-0");
    EXPECT_EQ(s->Combo1[6]->count(), 3);  // the teams listed once, not again on top
}

TEST_F(ties_screen, saves_and_advancers_keep_the_group_loaded_after_the_shared_values_changed)
{
    teamsrrscores& s = open_screen();
    s.select_tie(1, 3);  // Bravo against Charlie, who has two members
    expect_message("Missing Person for 1 or more spots");
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "3");
    // The groups screen picks another event and group meanwhile.
    rr_eventnum = 0;
    expect_message("Missing Person for 1 or more spots");  // the X-Y-Z column is empty
    s.Command1->click();
    EXPECT_EQ(stored_rows(), 0);
    // Charlie's two picks were not put into the singles.
    expect_message("The tie Bravo against Charlie has typed scores and picked players that are not saved.\n\nSave "
                   "them first?",
                   ui::answer::no);
    s.select_tie(1, 2);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, "3");
    expect_message("All scores updated.");
    s.Command1->click();
    {
        auto scores = open_scores();
        EXPECT_TRUE(find_score_row(scores_rs, rr_match_key(5, 1, 104, 101)));
    }
    // Adv.: Alpha (row 2) first, Charlie (row 3) second; Bravo given "1" then swapped.
    type(s.MSFlexGrid2, 1, 8, "1");
    type(s.MSFlexGrid2, 2, 8, "1");
    type(s.MSFlexGrid2, 3, 8, "2x");
    EXPECT_EQ(column(s.MSFlexGrid2, 8), (std::vector<std::string>{"", "1", "2", "", ""}));
    expect_message("Advancers updated");
    s.updatescores->click();
    std::vector<std::optional<int>> adv;
    for (const rrgroups_row& r : group_rows())
        if (r.groupnum == 1 && r.eventnum == 5) adv.push_back(r.advanceposition);
    EXPECT_EQ(adv, (std::vector<std::optional<int>>{std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt, 2}));
}

TEST_F(ties_screen, sheet_for_the_selected_teams_letters_them_by_their_places)
{
    tournament_settings.tournament_name = "  SPRING OPEN";
    teamsrrscores& s = open_screen();
    expect_message("Two teams must be selected first.");
    s.Command5->click();
    EXPECT_EQ(printed().count(), 0u);
    s.select_tie(3, 1);  // Charlie (place 5) on A-B-C against Bravo (place 1)
    s.Command5->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& r = printed().last();
    const auto at = [&](double x, double y) -> const print::text_item* {
        for (const auto& t : r.texts())
            if (std::abs(t.left_in - x) < 0.001 && std::abs(t.top_in - y) < 0.001) return &t;
        return nullptr;
    };
    ASSERT_TRUE(at(0.2, 1.5));
    EXPECT_EQ(at(0.2, 1.5)->text, " Team E");
    EXPECT_EQ(at(2.2, 1.5)->text, " Team A");
    EXPECT_EQ(at(0.2, 1.7)->text, "Charlie");
    EXPECT_TRUE(at(0.2, 1.7)->bold);
    EXPECT_EQ(at(2.2, 1.9)->text, "BRAVO1, Pat");
    EXPECT_EQ(at(2.2, 2.1)->text, "BRAVO3, Pat");
    EXPECT_EQ(at(2.2, 2.3)->text, "BRAVO4, Pat");
    EXPECT_EQ(at(2.2, 2.5), nullptr);  // an empty member line prints nothing
    EXPECT_EQ(at(0.2, 2.3), nullptr);
    // The group table: place names from the tables, the two places marked.
    const std::vector<std::string> names{"Bravo", "Bye", "Alpha", "", "Charlie"};
    for (int i = 1; i <= 5; ++i) {
        const print::text_item* name = at(4.35, 1.55 + 0.2 * (i - 1));
        if (names[i - 1].empty()) {
            EXPECT_EQ(name, nullptr);
            continue;
        }
        ASSERT_TRUE(name) << i;
        EXPECT_EQ(name->text, names[i - 1]);
        EXPECT_EQ(name->bold, i == 1 || i == 5) << i;
    }
    EXPECT_EQ(at(5.8 + 0.2 * 1, 1.55 + 0.2 * 4)->text, "A");  // Charlie's row, Bravo's column
    EXPECT_EQ(at(5.8 + 0.2 * 5, 1.55)->text, "E");
    EXPECT_EQ(r.find("SPRING OPEN")->text, "SPRING OPEN");
    const auto code = std::find_if(r.texts().begin(), r.texts().end(), [](const auto& t) { return t.text == "05"; });
    ASSERT_NE(code, r.texts().end());
    EXPECT_EQ(r.find("Event #")->top_in, code->top_in);
    EXPECT_TRUE(code->underline);
}

// Places of a groups grid column as the team groups screen shows them.
class tie_sheets : public ties_screen {
protected:
    static void fill(ui::sheet& g, int n)
    {
        g.resize(n + 1, 2);
        g.set(0, 1, "Group   2");
        for (int p = 1; p <= n; ++p)
            g.set(p, 1, "0100" + std::to_string(p) + " Team" + std::to_string(p) + "\nLAST" +
                                        std::to_string(p) + " Pat\n \nTHIRD Pat\n \n");
    }
};

TEST_F(tie_sheets, one_sheet_per_tie_in_order_of_play_for_every_size)
{
    ui::sheet g;
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::size_t before = printed().count();
        fill(g, n);
        expect_message("Done.");
        print_tie_sheets_of_group(g, 5, 2, n);
        const auto ties = tie_list(n);
        ASSERT_EQ(printed().count() - before, ties.size());
        for (std::size_t i = 0; i < ties.size(); ++i) {
            const print::recording& r = printed().job(before + i);
            EXPECT_EQ(r.page_count(), 1);
            EXPECT_TRUE(r.ended());
            const auto left = r.find(" Team ");
            ASSERT_TRUE(left);
            EXPECT_EQ(left->text, std::string(" Team ") + place_letter(ties[i].first));
            EXPECT_EQ(r.find("Team" + std::to_string(ties[i].second))->left_in, 2.2);
        }
    }
}

TEST_F(tie_sheets, a_sheet_s_texts_fonts_and_rules)
{
    tournament_settings.tournament_name = " SPRING OPEN  ";
    ui::sheet g;
    fill(g, 4);
    g.set(2, 1, "0000  Bye\n          (N/A)\n          , ");
    g.set(3, 1, "");  // a place without a team: no sheet against it
    expect_message("Done.");
    print_tie_sheets_of_group(g, 5, 2, 4);
    // Ties of 4: A-C, B-D, A-D, B-C, C-D, A-B; C is empty, so B-D, A-D, A-B print.
    ASSERT_EQ(printed().count(), 3u);
    const print::recording& r = printed().job(0);
    const auto& texts = r.texts();
    ASSERT_FALSE(texts.empty());
    const print::text_item& title = texts[0];
    EXPECT_EQ(title.text, "TEAM TIE MATCH SHEET");
    EXPECT_EQ(title.font_name, "Times New Roman");
    EXPECT_EQ(title.font_size, 14);
    EXPECT_TRUE(title.bold && title.italic && title.underline);
    EXPECT_DOUBLE_EQ(title.left_in, 2.0);
    EXPECT_DOUBLE_EQ(title.top_in, 0.15);
    EXPECT_EQ(r.find(" Team B")->left_in, 0.2);
    EXPECT_EQ(r.find("Bye")->left_in, 0.2);  // B-D: the bye plays on the left
    EXPECT_EQ(r.find("(N/A)")->text, "          (N/A)");
    EXPECT_FALSE(r.find("SPRING OPEN")->text.starts_with(" "));
    EXPECT_TRUE(r.find("SPRING OPEN")->underline);
    EXPECT_EQ(r.find(" 2")->text, " 2");
    EXPECT_FALSE(r.find(" 2")->underline);
    EXPECT_EQ(r.find("Time: ")->text, "Time: 10:00        Table(s): ___________");
    EXPECT_EQ(r.find("03-05-25")->text, "03-05-25");
    EXPECT_TRUE(r.find("Captain: ")->bold);
    EXPECT_EQ(r.find("Circle the Winning")->top_in, 10.1);
    // Rules: the group table's left edge, 5 + 5 rules and 4 crossed cells of 2; the
    // match table's 10 rows and 6 columns.
    EXPECT_EQ(r.lines().size(), 1u + 10u + 8u + 10u + 6u);
    for (const auto& l : r.lines()) {
        EXPECT_EQ(l.width, 1);
        EXPECT_LE(l.y2_in, 8.5 + 1e-9);
    }
    // Match rows: B and X in row 4.
    for (const auto& t : texts) {
        if (std::abs(t.top_in - (4.15 + 0.5 * 3)) < 1e-9 && t.left_in < 0.4) {
            EXPECT_EQ(t.text, "B");
        }
    }

    // The event missing: the message once a tie, then "Done.".
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.remove();
    }
    for (int i = 0; i < 3; ++i) expect_message("event not found,  cannot enter or update match scores.");
    expect_message("Done.");
    print_tie_sheets_of_group(g, 5, 2, 4);
    EXPECT_EQ(printed().count(), 3u);
}

TEST_F(tie_sheets, a_sheet_printed_to_a_real_pdf)
{
    tournament_settings.tournament_name = "SPRING OPEN";
    ui::sheet g;
    fill(g, 10);
    g.set(1, 1, "04500 A team name that runs on well past the fifty characters of its block\nLAST1 Pat\n \nTHIRD Pat\n \n");
    print::set_job_target(print::job_target::pdf);
    expect_message("Done.");
    print_tie_sheets_of_group(g, 5, 2, 3);
    const std::filesystem::path pdf = print::last_pdf_file();
    print::set_job_target(print::job_target::recording);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    if (const char* dir = std::getenv("QUORVEX_SCREENSHOTS"))
        std::filesystem::copy_file(pdf, std::filesystem::path(dir) / "team_tie_sheet.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

// A tournament whose settings were never written has a name of NUL bytes: both sheets
// print no NUL character (a PDF draws each as a box).
TEST_F(tie_sheets, a_tournament_name_never_written_prints_no_nul_characters)
{
    tournament_settings = empty_settings_record();
    ASSERT_EQ(tournament_settings.tournament_name.find('\0'), 0u);
    ui::sheet g;
    fill(g, 3);
    expect_message("Done.");
    print_tie_sheets_of_group(g, 5, 2, 3);
    teamsrrscores& s = open_screen();
    s.select_tie(3, 1);
    s.Command5->click();
    ASSERT_EQ(printed().count(), 4u);
    for (std::size_t j = 0; j < printed().count(); ++j)
        for (const auto& t : printed().job(j).texts())
            EXPECT_EQ(t.text.find('\0'), std::string::npos) << "job " << j << " at " << t.left_in << ", " << t.top_in;
}

TEST_F(ties_screen, screenshot_of_a_restored_tie)
{
    teamsrrscores& s = open_screen();
    s.select_tie(2, 1);
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 3, r % 2 ? "5" : "-8");
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 4, r % 3 ? "7" : "-0");
    for (int r = 1; r <= 9; ++r) type(s.MSFlexGrid1, r, 5, "11");
    type(s.MSFlexGrid1, 7, 13, "2");
    expect_message("All scores updated.");
    s.Command1->click();
    s.select_tie(1, 3);
    s.select_tie(1, 2);
    s.set_state(ui::window_state::normal);
    s.move_twips(0, 0, 15360, 11000);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "5");
    screenshot(&s, "teamsrrscores_restored_tie");
}

// Long team and member names keep to their blocks of the tie sheet and to the group
// table's name column: made smaller or cut, no name runs over the next team's block, a
// letter, a mark or a line of the table.
TEST(tie_sheet_paper, long_names_keep_to_their_cells)
{
    const std::string member = "Vanderbergh-Oostenbrugge, Maximiliana-Josephine";
    tie_sheet_values v;
    v.tournament_name = "SPRING OPEN";
    v.date = "03-05-25";
    v.time = "10:00";
    v.event_name = "OPEN TEAMS";
    v.event_code = "05";
    v.groupnum = 1;
    v.place_names = {"Oostbrugge Table Tennis Vereniging", "Rancho Santa Margarita Spin Club", "Lee"};
    v.first = {1, "Oostbrugge Table Tennis Vereniging", {member, member, member, member, member}};
    v.second = {2, "Rancho Santa Margarita Spin Club", {member, "Lee, Ann", "", "", ""}};
    print::recording_surface s;
    print_tie_sheet(s, v);
    const print::recording& r = s.drawing();
    for (const char* part : {"Vanderbergh", "Oostbrugge", "Rancho"}) {
        ASSERT_NE(r.find(part), nullptr) << part << "\n" << r.dump();
        for (const std::string& fault : print_boxes::faults_of(r, part)) ADD_FAILURE() << fault;
    }
}

// The game columns stand at one place on every tie and every group of a team event: the
// two player columns are as wide as the longest member of any team of the event, so a
// tie of short names shows them where a tie of long names does.
TEST_F(ties_screen, the_game_columns_stand_at_one_place_on_every_tie_and_group)
{
    const std::string lname = "Vanderbergh-Oostenbrugge", fname = "Maximiliana-Josephine";
    add_player(109, lname, fname, 1500);
    for (long p = 110; p <= 114; ++p) add_player(p, "DELTA" + std::to_string(p), "Pat", 1500);
    const long delta = add_team(5, "Delta", 4000, {109, 110, 111, 0, 0});
    const long echo = add_team(5, "Echo", 3900, {112, 113, 114, 0, 0});
    add_place(5, 2, 0, delta);
    add_place(5, 2, 1, echo);
    struct shown {
        QRect game, cross;
        std::string long_item_tip;
    };
    // A tie picked with a double click on the cross table, and its line-up saved.
    const auto tie = [&](teamsrrscores& s, int r, int c, bool lineup = true) {
        QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(r, c).center());
        if (lineup) pick_lineup(s);
        ui::do_events();
        return shown{cell_in_window(s.MSFlexGrid1, 1, 3, &s), cell_in_window(s.MSFlexGrid2, 1, 1, &s),
                     text_under_pointer(s.MSFlexGrid1, 1, 1)};
    };
    const auto open_group = [&](int group, int client_width) -> teamsrrscores& {
        teamsrrscores& s = open_screen({5, group, 5, 5});
        s.set_state(ui::window_state::normal);
        s.set_client_size_twips(client_width, s.client_height_twips());
        ui::do_events();
        return s;
    };
    for (int width : {24000, 13545}) {
        SCOPED_TRACE(width);
        teamsrrscores& one = open_group(1, width);
        const shown bravo_alpha = tie(one, 1, 2);
        expect_message_containing("has typed scores", ui::answer::no);
        const shown alpha_charlie = tie(one, 2, 3, false);  // Charlie has two players only
        EXPECT_EQ(alpha_charlie.game, bravo_alpha.game);
        one.close_screen();
        ui::do_events();
        ASSERT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
        teamsrrscores& two = open_group(2, width);
        const shown delta_echo = tie(two, 1, 2);
        ASSERT_NE(two.MSFlexGrid1->text_matrix(1, 1).find(lname), std::string::npos);  // A-X: Delta's long name
        EXPECT_EQ(delta_echo.game, bravo_alpha.game);
        EXPECT_EQ(delta_echo.cross, bravo_alpha.cross);
        // Whole on a wide screen; cut on a narrow one, and whole under the pointer.
        EXPECT_EQ(delta_echo.long_item_tip, width == 24000 ? "" : two.MSFlexGrid1->text_matrix(1, 1));
        EXPECT_EQ(overlapping_controls(two), std::vector<std::string>{});
        expect_message_containing("has typed scores", ui::answer::no);
        two.close_screen();
        ui::do_events();
    }
}


class tie_closed_games : public ties_screen, public ::testing::WithParamInterface<int> {};

// The games past the event's best-of count are closed on every singles of the tie grid:
// greyed and hatched, and no key, paste or double click types into them (each key gives
// a beep); the last game inside the count takes typing. Update Scores stores what was
// typed inside the count.
TEST_P(tie_closed_games, a_game_past_the_best_of_is_closed_and_the_last_inside_it_open)
{
    const int best_of = GetParam();
    set_event_games(5, best_of, 11);
    teamsrrscores& s = open_screen();
    s.MSFlexGrid2->show_cell(2, 1);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(2, 1).center());
    ASSERT_EQ(s.Combo1[6]->text(), tie_team_item("Alpha", alpha));
    pick_lineup(s);
    ui::grid* g = s.MSFlexGrid1;
    const std::vector<int> widths = column_widths(g);
    expect_games_closed_past(g, entry_game_col, best_of);
    win_and_type_past_the_best_of(g, 1, entry_game_col, best_of, dialogs());
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const long p1 = tie_item_number(g->text_matrix(1, 1)), p2 = tie_item_number(g->text_matrix(1, 2));
    auto scores = open_scores();
    const auto row = find_score_row(scores_rs, rr_match_key(5, 1, p1, p2));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->games, fewest_games_won(best_of));
    EXPECT_EQ(row->matchstatep1 + row->matchstatep2, "WL");
    expect_games_closed_past(g, entry_game_col, best_of);
    EXPECT_EQ(column_widths(g), widths);
}

INSTANTIATE_TEST_SUITE_P(best_of, tie_closed_games, ::testing::Values(3, 5, 7, 9));

// The best-of count changed on the event screen while the tie screen is open: the next tie
// picked reads it, and its grid closes the games past the new count and opens those
// inside it.
TEST_F(ties_screen, a_tie_picked_after_the_best_of_changed_closes_the_games_past_the_new_count)
{
    set_event_games(5, 5, 11);
    teamsrrscores& s = open_screen();
    const auto pick = [&](int r, int c) {
        s.MSFlexGrid2->show_cell(r, c);
        QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(r, c).center());
    };
    pick(2, 1);
    expect_games_closed_past(s.MSFlexGrid1, entry_game_col, 5);
    for (int best_of : {3, 7}) {
        SCOPED_TRACE(best_of);
        set_event_games(5, best_of, 11);
        pick(best_of == 3 ? 1 : 2, best_of == 3 ? 2 : 1);
        expect_games_closed_past(s.MSFlexGrid1, entry_game_col, best_of);
    }
}

// A double click on a tie of the cross table.
void pick_tie(teamsrrscores& s, int r, int c)
{
    s.MSFlexGrid2->show_cell(r, c);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(r, c).center());
}

// Stores the tie Bravo against Alpha (Bravo A-B-C), every singles 5, 5, 5, through the screen.
void store_bravo_alpha(teamsrrscores& s)
{
    pick_tie(s, 1, 2);
    for (int i = 0; i < 6; ++i) s.Combo1[i]->choose_item(i % 3);
    QTest::mouseClick(s.Command4[0], Qt::LeftButton);
    QTest::mouseClick(s.Command4[1], Qt::LeftButton);
    for (int r = 1; r <= 9; ++r) {
        click_cell(s.MSFlexGrid1, r, 3);
        ui::send_keys(s.MSFlexGrid1, "5{RIGHT}5{RIGHT}5");
    }
    QTest::mouseClick(s.Command1, Qt::LeftButton);
}

// A tie picked while the scores file is held by another program says so where the match
// grid stands, naming the file and the tie, and shows no players or games of any tie and
// no cell that takes typing, whether another tie was shown before or none. Save Players
// and Update Scores name the tie not read and write nothing; picked again with the file
// back, the tie shows and takes typing.
TEST_F(ties_screen, a_tie_that_could_not_be_read_says_so_and_shows_no_open_cells)
{
    {
        teamsrrscores& s = open_screen();
        expect_message("All scores updated.");
        store_bravo_alpha(s);
        s.close_screen();
        ui::do_events();
    }
    const auto before = scores_table_rows();
    ASSERT_EQ(before.size(), 9u);
    const std::string not_read =
        "The tie Alpha against Charlie could not be loaded, so nothing of it is saved: what is stored stays as it "
        "is.\n\nDouble click the tie again once the file can be read.";
    for (const bool shown_before : {false, true}) {
        SCOPED_TRACE(shown_before ? "Bravo against Alpha shown before" : "no tie shown before");
        teamsrrscores& s = open_screen();
        ui::grid* g = s.MSFlexGrid1;
        if (shown_before) {
            pick_tie(s, 1, 2);
            ASSERT_EQ(g->text_matrix(1, 3), "5");
        }
        {
            held_file held(tournament_path + "scores.mdb", file_hold::locked);
            expect_message_containing("scores.mdb");
            pick_tie(s, 2, 3);  // Alpha against Charlie
            ASSERT_TRUE(ui::is_shown(s.results_notice));
            EXPECT_EQ(s.results_notice->caption(),
                      "Results not read: " + tournament_path +
                          "scores.mdb could not be read. The tie Alpha against Charlie is not shown: no players or "
                          "games of a tie are on this screen. Double click the tie again once the file can be read.");
            EXPECT_FALSE(g->isVisible());
            for (int r = 1; r <= 9; ++r)
                for (int c = 1; c <= 13; ++c) {
                    EXPECT_EQ(g->text_matrix(r, c), "") << r << "," << c;
                    if (c >= 3) {
                        EXPECT_TRUE(g->sheet().closed(r, c)) << r << "," << c;
                    }
                }
            for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Combo1[i]->text(), "") << "picker " << i;
            for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Combo1[i]->count(), 0) << "picker " << i;
            type(g, 1, 3, "7");
            type(g, 1, 12, "1");
            EXPECT_EQ(g->text_matrix(1, 3), "");
            EXPECT_EQ(g->text_matrix(1, 12), "");
            EXPECT_FALSE(s.has_unsaved_scores());
            expect_message(not_read);
            QTest::mouseClick(s.Command4[0], Qt::LeftButton);
            expect_message(not_read);
            QTest::mouseClick(s.Command1, Qt::LeftButton);
            expect_message("Two teams must be selected first.");
            QTest::mouseClick(s.Command5, Qt::LeftButton);
            s.close_screen();  // nothing typed: no question
            ASSERT_TRUE(s.is_closing());
        }
        ui::do_events();
        EXPECT_EQ(scores_table_rows(), before);
    }

    // With the file back the tie shows, and its cells take typing again.
    teamsrrscores& s = open_screen();
    expect_message_containing("scores.mdb");
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        pick_tie(s, 2, 1);
    }
    pick_tie(s, 2, 1);
    EXPECT_FALSE(ui::is_shown(s.results_notice));
    EXPECT_TRUE(s.MSFlexGrid1->isVisible());
    EXPECT_EQ(s.Combo1[6]->text(), tie_team_item("Bravo", bravo));  // the stored sides
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(9, 5), "5");
    expect_games_closed_past(s.MSFlexGrid1, entry_game_col, 5);
    type(s.MSFlexGrid1, 2, 13, "2");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, 13), "2");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    auto scores = open_scores();
    const auto by = find_score_row(scores_rs, rr_match_key(5, 1, tie_item_number(s.MSFlexGrid1->text_matrix(2, 1)),
                                                           tie_item_number(s.MSFlexGrid1->text_matrix(2, 2))));
    ASSERT_TRUE(by);
    EXPECT_EQ(by->matchstatep1 + by->matchstatep2, "WD");
}

// What a director has typed in any part of the screen is asked about on every way out:
// an advance order typed in Adv., players picked for a tie and not put into its singles.
// Cancel keeps the screen with it, No lets the screen go with nothing stored. A pick of
// another group on the groups screen asks too.
TEST_F(ties_screen, a_typed_advance_order_and_unapplied_picks_are_asked_about_on_every_way_out)
{
    ui::main_frame& w = open_main_window<ui::main_frame>();
    std::vector<way_out> ways{{"Exit", false, [](ui::screen& s) { ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu")); }}};
    for (const way_out& way : ways_out(w))
        if (!way.asks_are_you_sure) ways.push_back(way);
    ways.push_back({"a pick of another group", false, [](ui::screen&) { open_tie_scores({5, 2, 5, 5}); }});
    const auto answer = [this](const std::string& text, ui::answer reply) { expect_message(text, reply); };
    struct typed_part {
        const char* name;
        std::function<void(teamsrrscores&)> type;
        std::string question;
        std::function<void(teamsrrscores&)> kept;
    };
    const std::vector<typed_part> parts{
        {"an advance order",
         [](teamsrrscores& s) {
             click_cell(s.MSFlexGrid2, 2, 8);
             ui::send_keys(s.MSFlexGrid2, "1");
             click_cell(s.MSFlexGrid2, 1, 8);
             ui::send_keys(s.MSFlexGrid2, "2");
         },
         "Group 1 of event 05 has a typed advance order that is not saved.\n\nSave it first?",
         [](teamsrrscores& s) {
             EXPECT_EQ(column(s.MSFlexGrid2, 8), (std::vector<std::string>{"2", "1", "", "", ""}));
         }},
        {"picked players",
         [](teamsrrscores& s) {
             pick_tie(s, 1, 2);
             s.Combo1[0]->choose_item(2);
             s.Combo1[5]->choose_item(1);
         },
         "The tie Bravo against Alpha has picked players that are not saved.\n\nSave them first?",
         [](teamsrrscores& s) {
             EXPECT_EQ(s.Combo1[0]->text(), "BRAVO4, Pat - 000106");
             EXPECT_EQ(s.Combo1[5]->text(), "ALPHA2, Pat - 000102");
             EXPECT_EQ(column(s.MSFlexGrid1, 1), std::vector<std::string>(9));
         }},
    };
    for (const typed_part& part : parts)
        for (const way_out& way : ways) {
            SCOPED_TRACE(std::string(part.name) + ", " + way.name);
            teamsrrscores& s = open_screen();
            part.type(s);
            cancel_then_no(way, w, s, part.question, answer, [&] { part.kept(s); });
            ui::do_events();
            if (auto* open = ui::find_screen<teamsrrscores>()) {
                EXPECT_EQ(open->groupnum(), 2);  // the group picked
                open->close_screen();
                ui::do_events();
            }
            EXPECT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
            EXPECT_EQ(stored_rows(), 0);
            for (const rrgroups_row& r : group_rows()) EXPECT_EQ(r.advanceposition, std::nullopt);
            w.show();
        }

    // A double click on another tie asks about the picks of the tie shown: Cancel stays on
    // it with them, No shows the other tie.
    teamsrrscores& s = open_screen();
    parts[1].type(s);
    expect_message(parts[1].question, ui::answer::cancel);
    pick_tie(s, 1, 3);
    EXPECT_EQ(s.Combo1[7]->text(), tie_team_item("Alpha", alpha));
    parts[1].kept(s);
    expect_message(parts[1].question, ui::answer::no);
    pick_tie(s, 1, 3);
    EXPECT_EQ(s.Combo1[7]->text(), tie_team_item("Charlie", charlie));
    EXPECT_EQ(s.Combo1[0]->text(), "");
    s.close_screen();  // the picks went with their tie: no question
    EXPECT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
}

// Both parts at once: the tie is asked about first, then the advance order, and a Cancel
// on the second saves nothing of the first. Yes to both puts the picks into the singles
// as Save Players does and stores the tie as Update Scores does, then the order as Update
// Advancers does. Update Scores keeps a typed order where it stands.
TEST_F(ties_screen, yes_saves_every_part_asked_about_and_a_cancel_on_any_saves_none)
{
    teamsrrscores& s = open_screen();
    click_cell(s.MSFlexGrid2, 2, 8);
    ui::send_keys(s.MSFlexGrid2, "1");
    pick_tie(s, 2, 1);  // Alpha on A-B-C
    for (int i = 0; i < 6; ++i) s.Combo1[i]->choose_item(i % 3);
    QTest::mouseClick(s.Command4[0], Qt::LeftButton);  // X-Y-Z not put in
    for (int r = 1; r <= 9; ++r) {
        click_cell(s.MSFlexGrid1, r, 3);
        ui::send_keys(s.MSFlexGrid1, r == 4 ? "-5{RIGHT}-5{RIGHT}-5" : "5{RIGHT}5{RIGHT}5");
    }
    const std::string tie_question =
        "The tie Alpha against Bravo has typed scores and picked players that are not saved.\n\nSave them first?";
    const std::string adv_question =
        "Group 1 of event 05 has a typed advance order that is not saved.\n\nSave it first?";
    expect_message(tie_question, ui::answer::yes);
    expect_message(adv_question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    ui::do_events();
    ASSERT_EQ(ui::find_screen<teamsrrscores>(), &s);
    EXPECT_EQ(stored_rows(), 0);
    EXPECT_EQ(column(s.MSFlexGrid1, 2), std::vector<std::string>(9));
    EXPECT_EQ(s.Combo1[3]->text(), "BRAVO1, Pat - 000104");
    EXPECT_EQ(column(s.MSFlexGrid2, 8), (std::vector<std::string>{"", "1", "", "", ""}));

    expect_message(tie_question, ui::answer::yes);
    expect_message(adv_question, ui::answer::yes);
    expect_message("All scores updated.");
    expect_message("Advancers updated");
    s.frame_widget()->close();
    ui::do_events();
    EXPECT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
    ASSERT_EQ(stored_rows(), 9);
    const long abc[] = {101, 102, 103}, xyz[] = {104, 105, 106};
    auto scores = open_scores();
    for (int k = 1; k <= 9; ++k) {
        const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(k - 1)];
        score_row want;
        want.recordid = rr_match_key(5, 1, abc[m.abc - 'A'], xyz[m.xyz - 'X']);
        want.eventnum = 5;
        want.numgames = 5;
        want.typegames = 11;
        want.groupnum = 1;
        want.player1 = abc[m.abc - 'A'];
        want.player2 = xyz[m.xyz - 'X'];
        want.matchstatep1 = k == 4 ? "L" : "W";
        want.matchstatep2 = k == 4 ? "W" : "L";
        want.typematch = "R";
        want.round = 1;
        want.games = k == 4 ? match_games{-5, -5, -5} : match_games{5, 5, 5};
        want.advance = (m.abc - 'A' + 1) * 10 + (m.xyz - 'X' + 1);
        const auto row = find_score_row(scores_rs, want.recordid);
        ASSERT_TRUE(row) << "singles " << k;
        EXPECT_EQ(score_row_fields(*row), score_row_fields(want)) << "singles " << k;
    }
    std::vector<std::optional<int>> adv;
    for (const rrgroups_row& r : group_rows())
        if (r.groupnum == 1 && r.eventnum == 5) adv.push_back(r.advanceposition);
    EXPECT_EQ(adv, (std::vector<std::optional<int>>{std::nullopt, std::nullopt, std::nullopt, 1, std::nullopt,
                                                    std::nullopt}));
}

// Update Scores fills the tie's counts in again and leaves a typed advance order as it
// stands, still asked about.
TEST_F(ties_screen, a_save_of_the_tie_keeps_the_typed_advance_order)
{
    teamsrrscores& s = open_screen();
    click_cell(s.MSFlexGrid2, 3, 8);
    ui::send_keys(s.MSFlexGrid2, "2");
    expect_message("All scores updated.");
    store_bravo_alpha(s);
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 2), "9-0");
    EXPECT_EQ(column(s.MSFlexGrid2, 8), (std::vector<std::string>{"", "", "2", "", ""}));
    expect_message("Group 1 of event 05 has a typed advance order that is not saved.\n\nSave it first?",
                   ui::answer::no);
    s.close_screen();
    EXPECT_EQ(ui::find_screen<teamsrrscores>(), nullptr);
}

// The event gone from the event file when a tie is picked: its message, and the tie is no
// more shown than one whose file is held: the notice, no players, games or open cells.
TEST_F(ties_screen, a_tie_picked_after_its_event_is_gone_says_so_and_shows_no_open_cells)
{
    teamsrrscores& s = open_screen();
    pick_tie(s, 1, 2);
    s.Combo1[0]->choose_item(0);
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        ASSERT_FALSE(events_rs.no_match());
        events_rs.remove();
    }
    expect_message("The tie Bravo against Alpha has picked players that are not saved.\n\nSave them first?",
                   ui::answer::no);
    expect_message("event not found,  cannot enter or update match scores.");
    pick_tie(s, 2, 3);
    ASSERT_TRUE(ui::is_shown(s.results_notice));
    EXPECT_EQ(s.results_notice->caption(),
              "Results not read: the stored results could not be read. The tie Alpha against Charlie is not shown: no "
              "players or games of a tie are on this screen. Double click the tie again once the file can be read.");
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());
    for (int r = 1; r <= 9; ++r)
        for (int c = 3; c <= 13; ++c) EXPECT_TRUE(s.MSFlexGrid1->sheet().closed(r, c)) << r << "," << c;
    EXPECT_EQ(column(s.MSFlexGrid1, 1), std::vector<std::string>(9));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s.Combo1[i]->text(), "") << "picker " << i;
}

// A tie stored under a best of 7 and the event then set to best of 5. Picked, the tie
// shows every stored game, those past the count too; Update Scores with nothing typed
// refuses it, naming the singles whose games run past the count, and the table stays as
// it is field by field. With the event back at best of 7 and its points per game changed,
// a save after one singles typed on writes that one and leaves every other as stored.
TEST_F(ties_screen, stored_singles_not_typed_on_are_kept_and_games_past_the_count_are_refused)
{
    set_event_games(5, 7, 11);
    teamsrrscores& s = open_screen();
    ui::grid* g = s.MSFlexGrid1;
    pick_tie(s, 2, 1);  // Alpha on A-B-C
    pick_lineup(s);
    for (int r = 1; r <= 9; ++r) {
        click_cell(g, r, 3);
        // A-X goes to seven games; the others are 3-0 after three, undecided in a best of 7.
        ui::send_keys(g, r == 1 ? "5{RIGHT}-5{RIGHT}5{RIGHT}-5{RIGHT}5{RIGHT}-5{RIGHT}5" : "5{RIGHT}5{RIGHT}5");
    }
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const auto before = scores_table_rows();
    ASSERT_EQ(before.size(), 9u);

    set_event_games(5, 5, 11);
    pick_tie(s, 2, 1);
    ASSERT_EQ(g->text_matrix(1, 0), "  A-X");
    EXPECT_EQ(g->text_matrix(1, 8), "-5");  // game 6, past the count, shown
    EXPECT_EQ(g->text_matrix(1, 9), "5");
    // Past the count only the cells that hold a stored game stay open, to be emptied.
    for (int r = 1; r <= 9; ++r)
        for (int k = 6; k <= 9; ++k) expect_closed(g, r, entry_game_col + k - 1, !(r == 1 && k <= 7));
    expect_message("Match A-X holds game 6 (-5) and game 7 (5), which the best of 5 the event plays now cannot hold "
                   "(the match is decided in game 5).  Empty them or correct the match to best of 5.  Nothing was "
                   "saved.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), before);

    set_event_games(5, 7, 21);
    pick_tie(s, 1, 2);
    ASSERT_EQ(g->text_matrix(2, 0), "  B-Y");
    click_cell(g, 2, 6);
    ui::send_keys(g, "5");  // B-Y 4-0
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const auto after = scores_table_rows();
    ASSERT_EQ(after.size(), 9u);
    score_row by;
    by.recordid = rr_match_key(5, 1, 102, 105);
    by.eventnum = 5;
    by.numgames = 7;
    by.typegames = 21;
    by.groupnum = 1;
    by.player1 = 102;
    by.player2 = 105;
    by.matchstatep1 = "W";
    by.matchstatep2 = "L";
    by.typematch = "R";
    by.round = 1;
    by.games = {5, 5, 5, 5};
    by.advance = 22;
    {
        auto scores = open_scores();
        const auto row = find_score_row(scores_rs, by.recordid);
        ASSERT_TRUE(row);
        EXPECT_EQ(score_row_fields(*row), score_row_fields(by));
    }
    // Every other singles stands as it was stored: points per game 11, and 3-0 undecided.
    std::vector<std::vector<std::string>> kept = after, stored = before;
    std::erase(kept, score_row_fields(by));
    std::erase_if(stored, [](const std::vector<std::string>& f) { return f.front() == "recordid=" + rr_match_key(5, 1, 102, 105); });
    std::sort(kept.begin(), kept.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(kept, stored);
    EXPECT_EQ(kept.size(), 8u);
}

}  // namespace
