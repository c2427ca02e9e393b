#include "elimination/screens/match_slips.h"
#include "elimination/screens/se_screen_fixture.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "platform/print/jobs.h"
#include "support/print_boxes.h"
#include "support/scores_table.h"

namespace {

class draw_edits : public sescores_screen {
protected:
    // A draw of 8 written as the draw from entries writes it; player 3 stands on lines 3
    // and 5.
    sescores& open_draw(const std::string& lines = "000001\r\n000002\r\n000003\r\n000004\r\n000003\r\n-00001\r\n"
                                                   "-00002\r\n-00003\r\n")
    {
        add_event(1, "MENS SINGLES", 1, 1);
        entrants(5, "01");
        files::write_bytes("c:\\quorvex\\SEevent01.idx", lines);
        sescores& s = open_screen();
        pick(s, 0);
        return s;
    }
    // Round 1 on the grid is the draw file laid out again: texts, colours and the Def
    // preset of every row; the games typed stay as given.
    void expect_grid_is_file(sescores& s, const std::vector<std::string>& games = {})
    {
        const std::vector<long> draw = read_draw_file(1);
        EXPECT_EQ(s.draw(), draw);
        const std::vector<match_places> rows = first_round(draw);
        ASSERT_EQ(s.MSFlexGrid1->rows(), static_cast<int>(rows.size()) + 1);
        for (int m = 1; m <= static_cast<int>(rows.size()); ++m) {
            EXPECT_EQ(s.MSFlexGrid1->text_matrix(m, col_player1), rows[m - 1].player1) << m;
            EXPECT_EQ(s.MSFlexGrid1->text_matrix(m, col_player2), rows[m - 1].player2) << m;
            const int bye = rows[m - 1].bye_side;
            EXPECT_EQ(s.MSFlexGrid1->text_matrix(m, col_def), bye ? std::to_string(bye) : "") << m;
            for (int c : {col_player1, col_player2})
                EXPECT_EQ(s.MSFlexGrid1->cell_back_color(m, c),
                          is_bye_place(s.MSFlexGrid1->text_matrix(m, c)) ? se_red : se_green);
            EXPECT_EQ(s.MSFlexGrid1->cell_back_color(m, col_game1), bye ? se_red : se_white) << m;
            if (m <= static_cast<int>(games.size())) {
                EXPECT_EQ(s.MSFlexGrid1->text_matrix(m, col_game1), games[m - 1]) << m;
            }
        }
    }
};

}  // namespace

// Rows in bracket order: (1, 8), (5, 4), (3, 6), (7, 2).
TEST_F(draw_edits, remove_and_swap_change_the_chosen_line_and_lay_round_one_out_again)
{
    sescores& s = open_draw();
    expect_grid_is_file(s);
    type(s, 2, col_game1, "7");  // a typed game goes with the player it was typed for

    // D on seed 5, whose player also stands on seed 3: only line 5 becomes a bye.
    expect_message("Remove player (005) 1997 000003 - First3 Last3 from this draw?\n\nMatch 2, First3 Last3 against "
                   "First4 Last4, has game 7 typed and not saved: the removal drops them.",
                   ui::answer::yes);
    expect_message("Player Removed.");
    type(s, 2, col_player1, "d");
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.idx"),
              "000001\r\n000002\r\n000003\r\n000004\r\n-000001\r\n-000002\r\n-000003\r\n-000004\r\n");
    expect_grid_is_file(s, {"", ""});

    // D on a bye asks with its first line and keeps it a bye; answered No nothing changes.
    expect_message("Remove player (006) 0000 -00002 - Bye from this draw?", ui::answer::no);
    type(s, 3, col_player2, "D");
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    expect_message("Remove player (006) 0000 -00002 - Bye from this draw?", ui::answer::yes);
    expect_message("Player Removed.");
    type(s, 3, col_player2, "D");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{1, 2, 3, 4, -1, -2, -3, -4}));

    // S on seed 1, X on seed 4: the lines exchange, the grid follows.
    type(s, 1, col_player1, "s");
    expect_message("Swap Player  First1 Last1 with  First4 Last4?", ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 2, col_player2, "x");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, 2, 3, 1, -1, -2, -3, -4}));
    expect_grid_is_file(s, {"", ""});

    // A player and a bye exchange: the bye side of both rows moves.
    type(s, 1, col_player2, "S");
    expect_message("Swap Player  Bye with  First2 Last2?", ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 4, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, -4, 3, 1, -1, -2, -3, 2}));
    expect_grid_is_file(s, {"", ""});

    // Two byes are refused; X without a mark, and X after a D cleared the mark, do nothing.
    type(s, 4, col_player2, "S");
    expect_message("Both positions are byes, there is no need for a change.");
    type(s, 3, col_player2, "X");
    type(s, 1, col_player1, "X");
    type(s, 1, col_player1, "S");
    expect_message_containing("Remove player (001) 1996 000004", ui::answer::no);
    type(s, 1, col_player1, "D");
    type(s, 2, col_player2, "X");
    // The marked place itself: asked, and the file written unchanged.
    type(s, 2, col_player2, "S");
    expect_message("Swap Player  First1 Last1 with  First1 Last1?", ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 2, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, -4, 3, 1, -1, -2, -3, 2}));
    expect_grid_is_file(s, {"", ""});

    // Once a result is saved the draw keys are refused.
    expect_message("All scores updated.");
    s.updatescores->click();
    expect_message("Players can not be changed once any scores for this event have been saved!");
    type(s, 1, col_player1, "D");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, -4, 3, 1, -1, -2, -3, 2}));
}

// Scores typed in round 1 and not saved belong to the two players they were typed for. A
// swap or a removal that changes a typed row's players names its typing in the question
// (No as the default): No changes nothing, the typing stays and is saved for its own
// players; Yes makes the change and drops it, so no save stores it for other players.
// Typing in a row the edit leaves alone stays; a swap within one match turns it to the
// new sides.
TEST_F(draw_edits, a_round_one_edit_asks_about_the_typed_scores_of_the_rows_it_changes)
{
    // Rows in bracket order by seed: (1, 8), (5, 4), (3, 6), (7, 2); seed k is player k.
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    files::write_bytes("c:\\quorvex\\SEevent01.idx",
                       "000001\r\n000002\r\n000003\r\n000004\r\n000005\r\n000006\r\n000007\r\n000008\r\n");
    sescores& s = open_screen();
    pick(s, 0);
    const std::string file = files::read_bytes("c:\\quorvex\\SEevent01.idx");
    const auto games_of = [&](int row) {
        std::vector<std::string> g;
        for (int k = 0; k < 4; ++k) g.push_back(s.MSFlexGrid1->text_matrix(row, col_game1 + k));
        return g;
    };
    using texts = std::vector<std::string>;
    type(s, 1, col_game1, "5{RIGHT}-5{RIGHT}5{RIGHT}5");
    type(s, 2, col_game1, "7{RIGHT}7{RIGHT}7");
    type(s, 3, col_game1, "9");
    const std::string swap_question =
        "Swap Player  First1 Last1 with  First5 Last5?\n\n"
        "Match 1, First1 Last1 against First8 Last8, has games 5, -5, 5 and 5 typed and not saved: the swap drops "
        "them.\n"
        "Match 2, First5 Last5 against First4 Last4, has games 7, 7 and 7 typed and not saved: the swap drops them.";

    // No: nothing changes, the typing included.
    type(s, 1, col_player1, "S");
    expect_message(swap_question, ui::answer::no);
    type(s, 2, col_player1, "X");
    EXPECT_EQ(dialogs().history().back().default_button, 2);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.idx"), file);
    EXPECT_EQ(games_of(1), (texts{"5", "-5", "5", "5"}));
    EXPECT_EQ(games_of(2), (texts{"7", "7", "7", ""}));

    // Yes: the places change, the typing of the two rows goes; match 3's stays.
    type(s, 1, col_player1, "S");
    expect_message(swap_question, ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 2, col_player1, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{5, 2, 3, 4, 1, 6, 7, 8}));
    EXPECT_EQ(games_of(1), (texts{"", "", "", ""}));
    EXPECT_EQ(games_of(2), (texts{"", "", "", ""}));
    EXPECT_EQ(games_of(3), (texts{"9", "", "", ""}));

    // The two places of match 4 exchanged: its typing moves with them, turned.
    type(s, 4, col_game1, "5{RIGHT}-5{RIGHT}5");
    type(s, 4, col_ret, "2");
    type(s, 4, col_player1, "s");
    expect_message("Swap Player  First7 Last7 with  First2 Last2?\n\nMatch 4, First7 Last7 against First2 Last2, has "
                   "games 5, -5 and 5 and Ret 2 typed and not saved: they move with the two players, the sides "
                   "exchanged.",
                   ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 4, col_player2, "x");
    EXPECT_EQ(dialogs().history()[dialogs().history().size() - 2].default_button, 1);
    EXPECT_EQ(games_of(4), (texts{"-5", " 5", "-5", ""}));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(4, col_ret), "1");

    // A removal in a typed row: No keeps the player and the typing; Yes drops the typing
    // with him.
    type(s, 2, col_game1, "3{RIGHT}3{RIGHT}3");
    const std::string remove_question =
        "Remove player (004) 1996 000004 - First4 Last4 from this draw?\n\n"
        "Match 2, First1 Last1 against First4 Last4, has games 3, 3 and 3 typed and not saved: the removal drops "
        "them.";
    expect_message(remove_question, ui::answer::no);
    type(s, 2, col_player2, "d");
    EXPECT_EQ(dialogs().history().back().default_button, 2);
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{5, 7, 3, 4, 1, 6, 2, 8}));
    EXPECT_EQ(games_of(2), (texts{"3", "3", "3", ""}));
    expect_message(remove_question, ui::answer::yes);
    expect_message("Player Removed.");
    type(s, 2, col_player2, "d");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{5, 7, 3, -1, 1, 6, 2, 8}));
    EXPECT_EQ(games_of(2), (texts{"", "", "", ""}));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_def), "2");  // the bye's default

    // An insert into a typed row asks the same way.
    type(s, 1, col_game1, "4");
    for (const ui::answer a : {ui::answer::no, ui::answer::yes}) {
        type(s, 1, col_player2, "I");
        ASSERT_TRUE(s.List->isVisible());
        ASSERT_EQ(s.List->item_text(5).rfind("Last6, First6", 0), 0u);
        expect_message_containing("into this draw?\n\nMatch 1, First5 Last5 against First8 Last8, has game 4 typed "
                                  "and not saved: the insert drops them.",
                                  a);
        if (a == ui::answer::yes) expect_message("Player Inserted.");
        double_click_row(s.List, 5);
        EXPECT_EQ(dialogs().history()[dialogs().history().size() - (a == ui::answer::yes ? 2 : 1)].default_button, 2);
        EXPECT_EQ(games_of(1), (texts{a == ui::answer::yes ? "" : "4", "", "", ""}));
    }
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{5, 7, 3, -1, 1, 6, 2, 6}));

    // The save stores each row's typing for the players it was typed for, and nothing else.
    expect_message("All scores updated.");
    s.updatescores->click();
    EXPECT_EQ(scores_table_text(), "001S1001000005000006 / . . . . . . . . .\n"
                                   "001S1002000001-000001 W/D . . . . . . . . .\n"
                                   "001S1003000003000006 / 9 . . . . . . . .\n"
                                   "001S1004000002000007 R/W -5 5 -5 . . . . . .\n");
}

// Initialize Draw names each match's typed scores in its question, as the draw edits do:
// No keeps the draw and the typing; Yes deletes the draw, and the typing goes with it.
TEST_F(draw_edits, initialize_draw_names_the_typed_scores_it_drops)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    const std::string file = "000001\r\n000002\r\n000003\r\n000004\r\n000005\r\n000006\r\n000007\r\n000008\r\n";
    files::write_bytes("c:\\quorvex\\SEevent01.idx", file);
    sescores& s = open_screen();
    pick(s, 0);
    // Rows in bracket order by seed: (1, 8), (5, 4), (3, 6), (7, 2).
    type(s, 2, col_game1, "5{RIGHT}-7{RIGHT}5");
    type(s, 4, col_ret, "1");
    const std::string question = "Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES" +
                                 std::string(18, ' ') +
                                 "\n\nMatch 2, First5 Last5 against First4 Last4, has games 5, -7 and 5 typed and not "
                                 "saved: Initialize Draw drops them.\n"
                                 "Match 4, First7 Last7 against First2 Last2, has Ret 1 typed and not saved: Initialize "
                                 "Draw drops them.";

    expect_message(question, ui::answer::no);
    s.Command2->click();
    EXPECT_EQ(dialogs().history().back().default_button, 2);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.idx"), file);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1 + 1), "-7");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(4, col_ret), "1");
    EXPECT_TRUE(s.has_unsaved_scores());

    // The menu asks the same; Yes makes a new draw with nothing typed on it.
    expect_message(question, ui::answer::yes);
    expect_message("Event initialized.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "initializedraw_menu"));
    EXPECT_FALSE(s.has_unsaved_scores());
    for (int row = 1; row < s.MSFlexGrid1->rows(); ++row)
        for (int c = col_game1; c <= col_ret; ++c) EXPECT_EQ(text::trim(s.MSFlexGrid1->text_matrix(row, c)), "") << row;
    EXPECT_EQ(score_rows(), 0);

    // Nothing typed: the question is the event's alone.
    expect_message("Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES" + std::string(18, ' '),
                   ui::answer::no);
    s.Command2->click();

    // In round 2 the question names the matches as the grid, the slips and the bracket
    // number them: its rows are matches 5 and 6.
    for (int row = 1; row <= 4; ++row) type(s, row, col_game1, "5{RIGHT}5{RIGHT}5");
    expect_message("All scores updated.");
    s.updatescores->click();
    s.UpDown1->click_up();
    ASSERT_EQ(text::trim(s.Text1->text()), "2");
    ASSERT_EQ(text::trim(s.MSFlexGrid1->text_matrix(2, col_match)), "6");
    type(s, 2, col_game1, "4");
    expect_message_containing("\n\nMatch 6, ", ui::answer::no);
    ASSERT_TRUE(ui::choose_menu_item(&s, "initializedraw_menu"));
    const std::string asked = dialogs().history().back().text;
    EXPECT_NE(asked.find("has game 4 typed and not saved: Initialize Draw drops them."), std::string::npos) << asked;
    EXPECT_EQ(asked.find("Match 2,"), std::string::npos) << asked;
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1), "4");
}

TEST_F(draw_edits, match_slips_of_a_round_and_of_one_match)
{
    // Rows: (1, bye), (5, 4), (3, bye), (bye, 2).
    sescores& s = open_draw("000001\r\n000002\r\n000003\r\n000004\r\n000005\r\n-00001\r\n-00002\r\n-00003\r\n");
    set_clock({{2025, 3, 5}, 14, 7, 0});
    expect_message("Matchcard(s) printed.");
    s.Command3->click();
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& slip = printed().job(0);
    const std::vector<std::string> want = {
        "SINGLE ELIMINATION MATCH SLIP", "Date: ", "03-05-25", "Event: ", "MENS SINGLES", "Event #", "01",
        "Time: 14:07        Table: ___________  Match No. 2", "A PLAYER", " 5", "First5 Last5", "1995",
        "B PLAYER", " 4", "First4 Last4", "1996", "NOTE:  MATCH IS BEST 3 OUT OF 5 *** Games to 11",
        "THIS IS A QUARTER FINAL MATCH", "________________________________ (Umpire's Signature)"};
    for (const std::string& t : want) EXPECT_NE(slip.find(t), nullptr) << t << "\n" << slip.dump();
    EXPECT_EQ(slip.find("PLEASE CIRCLE THE WINNER:     A       B")->top_in, 7.0);
    EXPECT_EQ(slip.find("A PLAYER")->top_in, 1.75);
    int game_boxes = 0;
    for (const print::line_item& l : slip.lines())
        if (l.y1_in == 4.5 && l.y2_in == 6.0) ++game_boxes;
    EXPECT_EQ(game_boxes, 6);  // best of 5: five boxes, six sides

    // M on the match column of one match; on a bye's match nothing at all.
    expect_message("Matchcard(s) printed.");
    type(s, 2, col_match, "m");
    EXPECT_EQ(printed().count(), 2u);
    type(s, 1, col_match, "M");
    EXPECT_EQ(printed().count(), 2u);

    // The menu, and a later round whose places are still open: number 0, "UR".
    expect_message("No scores have been saved.");
    s.UpDown1->click_up();
    ASSERT_EQ(s.Command3->caption(), "Print Match Cards for Round 2");
    expect_message("Matchcard(s) printed.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "printmatchcards_menu"));
    ASSERT_EQ(printed().count(), 4u);
    EXPECT_NE(printed().job(2).find("Match No. 5"), nullptr);
    EXPECT_NE(printed().job(2).find("THIS IS A SEMI FINAL MATCH"), nullptr);
    EXPECT_NE(printed().job(3).find("UR"), nullptr);
}

TEST(slip_labels, name_the_round_by_its_matches)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "THIS IS THE CHAMPIONSHIP MATCH"}, {1, "THIS IS A SEMI FINAL MATCH"},
        {2, "THIS IS A QUARTER FINAL MATCH"},  {3, "THIS IS A 8's MATCH"},
        {9, "THIS IS A 512's MATCH"},         {10, "THIS IS A 1024's MATCH"},
        {11, ""}};
    for (const auto& [left, label] : cases) EXPECT_EQ(slip_round_label(left), label) << left;
}

// A 46-character name keeps to its cell of the match slip: made smaller or cut, it runs
// over neither the number nor the rating beside it, nor the slip's lines.
TEST_F(draw_edits, a_long_name_keeps_to_its_cell_on_the_match_slip)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(5, "01");
    {
        auto players = open_players();
        players_rs.seek("=", 5L);
        players_rs.edit();
        players_rs.set("fname", "Maximiliana-Josephine");
        players_rs.set("lname", "Vanderbergh-Oostenbrugge");
        players_rs.update();
    }
    files::write_bytes("c:\\quorvex\\SEevent01.idx",
                       "000001\r\n000002\r\n000003\r\n000004\r\n000005\r\n-00001\r\n-00002\r\n-00003\r\n");
    sescores& s = open_screen();
    pick(s, 0);
    expect_message("Matchcard(s) printed.");
    type(s, 2, col_match, "m");  // (5, 4)
    ASSERT_EQ(printed().count(), 1u);
    const print::recording& slip = printed().job(0);
    ASSERT_NE(slip.find("Maximiliana"), nullptr) << slip.dump();
    EXPECT_EQ(print_boxes::faults_of(slip, "Maximiliana"), std::vector<std::string>{});
}
