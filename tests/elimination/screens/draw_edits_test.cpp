#include "elimination/screens/match_slips.h"
#include "elimination/screens/se_screen_fixture.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "support/print_boxes.h"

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
    type(s, 2, col_game1, "7");  // a typed game stays through the edits

    // D on seed 5, whose player also stands on seed 3: only line 5 becomes a bye.
    expect_message("Remove player (005) 1997 000003 - First3 Last3 from this draw?", ui::answer::yes);
    expect_message("Player Removed.");
    type(s, 2, col_player1, "d");
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.idx"),
              "000001\r\n000002\r\n000003\r\n000004\r\n-000001\r\n-000002\r\n-000003\r\n-000004\r\n");
    expect_grid_is_file(s, {"", "7"});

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
    expect_grid_is_file(s, {"", "7"});

    // A player and a bye exchange: the bye side of both rows moves.
    type(s, 1, col_player2, "S");
    expect_message("Swap Player  Bye with  First2 Last2?", ui::answer::yes);
    expect_message("Players Swapped.");
    type(s, 4, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, -4, 3, 1, -1, -2, -3, 2}));
    expect_grid_is_file(s, {"", "7"});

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
    expect_grid_is_file(s, {"", "7"});

    // Once a result is saved the draw keys are refused.
    expect_message("All scores updated.");
    s.updatescores->click();
    expect_message("Players can not be changed once any scores for this event have been saved!");
    type(s, 1, col_player1, "D");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{4, -4, 3, 1, -1, -2, -3, 2}));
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
