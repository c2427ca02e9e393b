#include "elimination/screens/se_screen_fixture.h"
#include "support/held_file.h"
#include "support/qt/closed_cells.h"
#include "support/scores_table.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"

#include <QTest>
#include "elimination/round_sheet.h"

#include <QFontMetrics>
#include <QToolButton>

#include <filesystem>


TEST_F(sescores_screen, lists_the_elimination_events)
{
    add_event(1, "SE ONLY", 1, 1);
    add_event(2, "RR ONLY", 0, 1);
    add_event(3, "RR THEN SE", 0, 0);
    add_event(4, "TEAM RR THEN SE", 0, 0, 1);
    add_event(5, "TEAM SE", 1, 1, 1);
    sescores& s = open_screen();
    EXPECT_EQ(s.caption(), "Single Elimination Draws");
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{"01. SE ONLY" + std::string(23, ' '),
                                                           "03. RR THEN SE" + std::string(20, ' '),
                                                           "05. TEAM SE" + std::string(23, ' ')}));
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());
}

// Every event whose stored format is none of the three, team events included, is named
// under the list and not listed; picking an event puts the note away with the list.
TEST_F(sescores_screen, the_list_names_the_events_it_leaves_out_for_want_of_a_format)
{
    add_event(1, "SE ONLY", 1, 1);
    add_event(2, "ONE ZERO", 1, 0);     // listed once for typ 1, now no format
    add_event(3, "TWO ZERO", 2, 0);     // listed once for pty 0
    add_event(4, "TEAM ODD", 1, 0, 1);
    add_event(5, "RR ONLY", 0, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{"01. SE ONLY" + std::string(23, ' ')}));
    EXPECT_TRUE(ui::is_shown(s.no_format));
    EXPECT_EQ(s.no_format->caption(), "Not listed, for want of a format: 02 - ONE ZERO, 03 - TWO ZERO and 04 - TEAM ODD. "
                                      "Choose each one's Event Format on the event screen (Databases > Event).");
    pick(s, 0);
    EXPECT_FALSE(ui::is_shown(s.no_format));
    EXPECT_FALSE(ui::is_shown(s.eventl));
}

TEST_F(sescores_screen, a_draw_of_sixteen_played_into_round_two)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(13, "01");
    sescores& s = open_screen();
    pick(s, 0);
    ASSERT_EQ(s.draw_size(), 16);
    EXPECT_EQ(list_count, 16);
    EXPECT_TRUE(files::exists("c:\\quorvex\\SEevent01.idx"));
    EXPECT_TRUE(files::exists("c:\\quorvex\\SEevent01.txt"));
    // Seeds 1 and 2 keep their lines through the shuffle.
    EXPECT_EQ(read_draw_file(1)[0], 1);
    EXPECT_EQ(read_draw_file(1)[1], 2);
    ASSERT_EQ(s.MSFlexGrid1->rows(), 9);
    EXPECT_EQ(s.Text1->text(), "1");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_match), " 1");
    EXPECT_EQ(number_at(s, 1, col_player1, 1), 1);
    EXPECT_EQ(number_at(s, 8, col_player2, 1), 2);
    // Three byes: their rows are defaulted in advance.
    int byes = 0;
    for (int r = 1; r <= 8; ++r)
        if (!s.MSFlexGrid1->text_matrix(r, col_def).empty()) ++byes;
    EXPECT_EQ(byes, 3);
    EXPECT_TRUE(s.Label3->isVisible());

    // Best of 5: game 6 takes no key; a second "-" is refused.
    for (int r = 1; r <= 8; ++r) {
        if (!s.MSFlexGrid1->text_matrix(r, col_def).empty()) continue;
        type(s, r, 4, "5");
        type(s, r, 5, "--7");
        type(s, r, 6, "9");
        type(s, r, 7, "3");
        type(s, r, 9, "4");
    }
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 9), "");
    expect_message("All scores updated.");
    s.updatescores->click();

    // Round 2 from the spinner: every winner of round 1 is placed.
    s.UpDown1->click_up();
    EXPECT_EQ(s.Text1->text(), " 2");
    ASSERT_EQ(s.MSFlexGrid1->rows(), 5);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_round), "2");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_match), " 9");
    EXPECT_EQ(s.Command3->caption(), "Print Match Cards for Round 2");
    EXPECT_FALSE(s.Label3->isVisible());
    EXPECT_FALSE(s.Command2->isVisible());
    for (int r = 1; r <= 4; ++r)
        for (int c : {col_player1, col_player2}) EXPECT_GT(number_at(s, r, c, 2), 0) << r << "," << c;
    screenshot(&s, "sescores_round2");

    // Beyond the last round: the message, then the last round.
    expect_message("Maximum Rounds =  4");
    expect_message("No scores have been saved.");  // round 3 was never saved
    s.Text1->set_text("7");
    EXPECT_EQ(s.Text1->text(), "4");
    EXPECT_EQ(s.MSFlexGrid1->rows(), 2);
}

TEST_F(sescores_screen, read_scores_shows_every_stored_game_and_a_round_box_of_zero_shows_round_one)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(2, "01");
    {
        auto scores = open_scores();
        score_row r;
        r.recordid = se_match_key(1, 1, 1, 1, 2);
        r.eventnum = 1;
        r.groupnum = 1;
        r.player1 = 1;
        r.player2 = 2;
        r.typematch = "S";
        r.games = {5, 6, 7, 8};
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        store_result(scores_rs, r);
    }
    sescores& s = open_screen();
    pick(s, 0);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), " 5");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 6), " 7");
    // After the deciding game, stored: it shows as stored, not as a game never played.
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 7), " 8");
    s.Text1->set_text("0");
    EXPECT_EQ(s.Text1->text(), "1");
    EXPECT_EQ(s.MSFlexGrid1->rows(), 2);
    // The draw is closed to changes once a result is saved.
    expect_message("Players can not be changed once any scores for this event have been saved!");
    type(s, 1, col_player1, "i");
}

TEST_F(sescores_screen, insert_puts_an_entrant_into_a_bye_and_initialize_from_round_two_goes_back_to_one)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(3, "01");
    {
        auto players = open_players();  // an entrant of another event, and a pair
        for (auto [num, lname] : {std::pair{50L, "Other"}, std::pair{51L, "A/B"}}) {
            player_row p;
            p.playernum = num;
            p.lname = lname;
            p.fname = "Z";
            p.fullname = lname;
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
        auto tourny = open_tourny();
        for (long num : {50L, 51L}) {
            entry_row e;
            e.playernum = num;
            e.events = "02";
            tourny_rs.add_new();
            write_entry_row(tourny_rs, e);
            tourny_rs.update();
        }
    }
    sescores& s = open_screen();
    pick(s, 0);
    // Seeds 3 and 4 are drawn by lot: the bye stands at one of them.
    const bool bye_last = s.draw()[3] == -1;
    ASSERT_TRUE(bye_last || s.draw()[2] == -1);
    const int bye_row = bye_last ? 1 : 2, bye_col = bye_last ? col_player2 : col_player1;
    const std::string bye_seed = bye_last ? "(004)" : "(003)";
    ASSERT_TRUE(is_bye_place(s.MSFlexGrid1->text_matrix(bye_row, bye_col)));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(bye_row, col_def), bye_last ? "2" : "1");

    type(s, bye_row, bye_col, "I");
    ASSERT_TRUE(s.List->isVisible());
    EXPECT_EQ(s.List->count(), 4);  // the pair is left out, the other event's entrant is not
    int other = -1;
    for (int i = 0; i < s.List->count(); ++i)
        if (s.List->item_text(i).rfind("Other, Z", 0) == 0) other = i;
    ASSERT_GE(other, 0);
    EXPECT_EQ(s.List->item_text(other), "Other, Z" + std::string(22, ' ') + " 000050");
    expect_message_containing("Insert Z Other", ui::answer::yes);
    expect_message("Player Inserted.");
    double_click_row(s.List, other);
    EXPECT_FALSE(s.List->isVisible());
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.idx"),
              bye_last ? "000001\r\n000002\r\n000003\r\n000050\r\n" : "000001\r\n000002\r\n000050\r\n000003\r\n");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(bye_row, bye_col).substr(0, 19), bye_seed + " 0000 000050 -");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(bye_row, col_def), "");
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(bye_row, 4), se_white);
    EXPECT_EQ(s.MSFlexGrid1->cell_back_color(bye_row, bye_col), se_green);
    const std::vector<long> drawn = s.draw();

    // Esc closes the list and changes nothing.
    const std::string before = s.MSFlexGrid1->text_matrix(3 - bye_row, col_player1);
    type(s, 3 - bye_row, col_player1, "I");
    ASSERT_TRUE(s.List->isVisible());
    ui::send_keys(s.List, "{ESC}");
    EXPECT_FALSE(s.List->isVisible());
    EXPECT_EQ(s.List->count(), 0);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(3 - bye_row, col_player1), before);
    EXPECT_EQ(s.draw(), drawn);

    // Round 1 saved, round 2 shown, then Initialize Draw from the menu.
    expect_message("All scores updated.");
    s.updatescores->click();
    s.UpDown1->click_up();
    ASSERT_EQ(s.Text1->text(), " 2");
    expect_message_containing("Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES",
                              ui::answer::yes);
    expect_message("Event initialized.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "initializedraw_menu"));
    EXPECT_EQ(s.Text1->text(), "1");
    EXPECT_EQ(s.MSFlexGrid1->rows(), 3);
    EXPECT_TRUE(s.Command2->isVisible());
    auto scores = open_scores();
    EXPECT_EQ(scores_rs.record_count(), 0);
}

TEST_F(sescores_screen, a_damaged_draw_file_lays_nothing_out)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    files::write_bytes("c:\\quorvex\\SEevent01.idx", "000001\r\n000002\r\n000003\r\n");
    sescores& s = open_screen();
    expect_message("The draw file SEevent01.idx cannot be used: it holds 3 lines, and a draw holds 2 to "
                   "1024 lines, a power of two.");
    pick(s, 0);
    EXPECT_TRUE(s.eventl->isVisible());
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());
}

// A pick whose new draw cannot be written (its copy's place taken by a folder) says why,
// leaves no draw file behind and goes back to the event list; the next pick, with the
// place free, draws the tiers by lot and lays the draw out.
TEST_F(sescores_screen, a_draw_that_cannot_be_written_says_why_and_leaves_no_draw_file)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    const std::string copy = "c:\\quorvex\\SEevent01.txt";
    std::filesystem::create_directories(files::host_path(copy));
    sescores& s = open_screen();
    expect_message("The draw of event 01 was not made: Cannot write " + copy +
                   ": it is a directory\nNo part of it was written.");
    pick(s, 0);
    EXPECT_FALSE(files::exists("c:\\quorvex\\SEevent01.idx"));
    EXPECT_TRUE(s.eventl->isVisible());
    EXPECT_FALSE(s.MSFlexGrid1->isVisible());

    std::filesystem::remove(files::host_path(copy));
    pick(s, 0);
    ASSERT_EQ(s.draw().size(), 4u);
    EXPECT_EQ(files::read_bytes(copy), files::read_bytes("c:\\quorvex\\SEevent01.idx"));
    EXPECT_TRUE(s.MSFlexGrid1->isVisible());
}

TEST_F(sescores_screen, the_import_asked_and_declined_closes_the_screen)
{
    add_event(3, "RR THEN SE", 0, 0);
    sescores& s = open_screen();
    QPointer<sescores> alive(&s);
    expect_message("Are you sure you want to import round robins for Event #03 - RR THEN SE.\n"
                   "This will initialize this event.",
                   ui::answer::no);
    pick(s, 0);
    EXPECT_TRUE(!alive || alive->is_closing());
    EXPECT_FALSE(files::exists("c:\\quorvex\\SEevent03.idx"));
}

// The insert list stands over the grid; once it goes (a pick answered Yes or No, or Esc)
// the grid has the keys again, so a digit typed next does not land in the round box.
TEST_F(sescores_screen, the_grid_has_the_keys_again_when_the_insert_list_goes)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(3, "01");
    sescores& s = open_screen();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    pick(s, 0);
    const int bye_row = s.draw()[3] == -1 ? 1 : 2, bye_col = bye_row == 1 ? col_player2 : col_player1;
    for (ui::answer a : {ui::answer::no, ui::answer::yes}) {
        type(s, bye_row, bye_col, "I");
        ASSERT_TRUE(s.List->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), s.List);
        expect_message_containing("Insert ", a);
        if (a == ui::answer::yes) expect_message("Player Inserted.");
        double_click_row(s.List, 0);
        EXPECT_FALSE(s.List->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), s.MSFlexGrid1);
    }
    type(s, 1, col_player1, "I");
    ASSERT_EQ(QApplication::focusWidget(), s.List);
    ui::send_keys(s.List, "{ESC}");
    EXPECT_FALSE(s.List->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.MSFlexGrid1);
    EXPECT_EQ(s.Text1->text(), "1");
}

namespace {

// Types three won games for side 1 (or side 2) into a match row, each cell emptied first.
void win_row(sescores& s, int row, int side)
{
    for (int c = 4; c <= 6; ++c) {
        s.MSFlexGrid1->set_current_cell(row, c);
        ui::send_keys(s.MSFlexGrid1, side == 1 ? "{ESC}5" : "{ESC}-5");
    }
}

}  // namespace

// Typed scores not saved: changing the round (spinner or box), the event, or leaving the
// screen asks first. Cancel stays with the typing, No drops it, Yes saves it.
TEST_F(sescores_screen, typed_scores_are_not_dropped_unseen)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);
    const std::string question = "The scores typed for round 1 are not saved. Save them now?";
    win_row(s, 1, 1);
    expect_message(question, ui::answer::cancel);
    s.UpDown1->click_up();
    EXPECT_EQ(s.Text1->text(), "1");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "5");
    expect_message(question, ui::answer::cancel);
    s.Text1->set_text("2");
    EXPECT_EQ(s.Text1->text(), "1");
    EXPECT_EQ(s.MSFlexGrid1->rows(), 3);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "5");
    expect_message(question, ui::answer::cancel);
    QTest::mouseClick(s.readscores, Qt::LeftButton);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "5");
    expect_message(question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&s, "readscores_menu"));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "5");
    expect_message(question, ui::answer::cancel);
    s.Command1->click();
    EXPECT_FALSE(s.eventl->isVisible());
    expect_message(question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    EXPECT_FALSE(s.is_closing());
    EXPECT_EQ(score_rows(), 0);

    // Yes saves the round, then the next round shows its winner.
    expect_message(question, ui::answer::yes);
    expect_message("All scores updated.");
    s.UpDown1->click_up();
    EXPECT_EQ(s.Text1->text(), " 2");
    EXPECT_EQ(number_at(s, 1, col_player1, 2), 1);
    EXPECT_GT(score_rows(), 0);
    // Nothing typed since: no question.
    s.UpDown1->click_down();
    EXPECT_EQ(s.Text1->text(), " 1");

    // No drops the typing: the event list comes back, nothing more is saved.
    win_row(s, 2, 2);
    const std::string match2 = se_match_key(1, 1, 2, s.draw()[2], s.draw()[1]);
    const long rows = score_rows();
    expect_message(question, ui::answer::no);
    s.Command1->click();
    EXPECT_TRUE(s.eventl->isVisible());
    EXPECT_EQ(score_rows(), rows);
    EXPECT_EQ(stored_row(match2)->matchstatep2, "");

    // Read Scores answered No shows the round as saved, the typed row empty again.
    pick(s, 0);
    win_row(s, 2, 2);
    expect_message(question, ui::answer::no);
    QTest::mouseClick(s.readscores, Qt::LeftButton);
    for (int c = 4; c <= 6; ++c) EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, c), "") << c;
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), " 5");
    EXPECT_FALSE(s.has_unsaved_scores());
    EXPECT_EQ(score_rows(), rows);
}

// A result typed on a match that has an empty place is refused before anything is written;
// a corrected round-1 winner asks before his final is deleted (No as the default button);
// Initialize Draw counts the matches played whose results it deletes and defaults to No.
TEST_F(sescores_screen, corrections_empty_places_and_initialize_say_what_goes)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);  // seed 1 v seed 4, seed 3 v seed 2 (seeds 3 and 4 drawn by lot)
    const long seed3 = s.draw()[2], seed4 = s.draw()[3];
    win_row(s, 1, 1);
    expect_message("All scores updated.");
    s.updatescores->click();
    s.UpDown1->click_up();  // the final: 1 against an empty place
    ASSERT_EQ(number_at(s, 1, col_player2, 2), 0);
    const long before = score_rows();
    win_row(s, 1, 1);
    expect_message("Match 3 (round 2) has no player in one of its places yet, so it takes no games, Ret or "
                   "Def. Nothing was saved.");
    s.updatescores->click();
    EXPECT_EQ(score_rows(), before);
    s.MSFlexGrid1->set_current_cell(1, col_ret);
    ui::send_keys(s.MSFlexGrid1, "2");
    expect_message_containing("Match 3 (round 2) has no player", ui::answer::ok);
    s.updatescores->click();
    EXPECT_EQ(score_rows(), before);

    // Round 1 completed and the final played.
    expect_message_containing("not saved", ui::answer::no);
    s.UpDown1->click_down();
    win_row(s, 2, 1);
    expect_message("All scores updated.");
    s.updatescores->click();
    s.UpDown1->click_up();
    ASSERT_EQ(number_at(s, 1, col_player2, 2), seed3);
    win_row(s, 1, 1);
    expect_message("All scores updated.");
    s.updatescores->click();
    ASSERT_TRUE(stored_row(se_match_key(1, 2, 1, 1, seed3)));

    // Match 1 corrected: seed 4 won it. No keeps everything as saved; Yes saves and deletes.
    s.UpDown1->click_down();
    win_row(s, 1, 2);
    const std::string correction = "Match 3 (round 2) was played by First1 Last1, who no longer wins match 1.\n"
                                   "Delete that result?";
    const long rows_before_no = score_rows();
    expect_message(correction, ui::answer::no);
    // No saves nothing and says so; the typed correction stays as unsaved work.
    expect_message("Nothing was saved.  The scores typed for round 1 stay on the screen unsaved.");
    s.updatescores->click();
    EXPECT_EQ(dialogs().history()[dialogs().history().size() - 2].default_button, 2);
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, 1, seed4))->matchstatep1, "W");
    EXPECT_TRUE(stored_row(se_match_key(1, 2, 1, 1, seed3)));
    EXPECT_EQ(score_rows(), rows_before_no);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "-5");
    EXPECT_TRUE(s.has_unsaved_scores());
    expect_message(correction, ui::answer::yes);
    expect_message("All scores updated.");
    s.updatescores->click();
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, 1, seed4))->matchstatep2, "W");
    EXPECT_FALSE(stored_row(se_match_key(1, 2, 1, 1, seed3)));
    s.UpDown1->click_up();
    EXPECT_EQ(number_at(s, 1, col_player1, 2), seed4);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "");

    // Initialize Draw names the two matches played and defaults to No.
    s.UpDown1->click_down();
    expect_message("Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES" + std::string(18, ' ') +
                       "\nThis deletes the results of 2 matches played in this event.",
                   ui::answer::no);
    s.Command2->click();
    EXPECT_EQ(dialogs().history().back().default_button, 2);
    EXPECT_EQ(score_rows(), 2);
}

// A score cell entered has its text selected: typing replaces it, Delete empties it, and
// a cell that is not a whole number with an optional "-" is refused by Update, naming the
// game and the match, before anything is written.
TEST_F(sescores_screen, score_cells_type_like_boxes_and_are_checked_before_saving)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(2, "01");
    sescores& s = open_screen();
    pick(s, 0);
    for (int c = 4; c <= 6; ++c) type(s, 1, c, "7");
    expect_message("All scores updated.");
    s.updatescores->click();
    s.readscores->click();
    ASSERT_EQ(s.MSFlexGrid1->text_matrix(1, 4), " 7");

    const auto click_cell = [&s](int row, int col) {
        s.MSFlexGrid1->show_cell(row, col);
        QTest::mouseClick(s.MSFlexGrid1->viewport(), Qt::LeftButton, {}, s.MSFlexGrid1->cell_rect(row, col).center());
    };
    click_cell(1, 4);
    ui::send_keys(s.MSFlexGrid1, "9");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "9");  // the selected " 7" replaced
    ui::send_keys(s.MSFlexGrid1, "-");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "9-");
    expect_message("Game 1 of match 1 (round 1) holds 9-, which is not a game score. Nothing was saved.");
    s.updatescores->click();
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, 1, 2))->games[0], 7);
    ui::send_keys(s.MSFlexGrid1, "{BS}");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "9");

    click_cell(1, 5);
    ui::send_keys(s.MSFlexGrid1, "{DEL}");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 5), "");
    ui::send_keys(s.MSFlexGrid1, "{RIGHT}--3");  // entered by the arrow: " 7" replaced; one "-"
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 6), "-3");
    ui::send_keys(s.MSFlexGrid1, "{RIGHT}5");    // game 4 of a best of 5
    click_cell(1, col_ret);
    ui::send_keys(s.MSFlexGrid1, "x2");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_ret), "2");
    ui::send_keys(s.MSFlexGrid1, "{DEL}");
    // A place is never typed into.
    click_cell(1, col_player1);
    const std::string place = s.MSFlexGrid1->text_matrix(1, col_player1);
    ui::send_keys(s.MSFlexGrid1, "{DEL}{BS}{ESC}7");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_player1), place);

    // Game 2 emptied with games 3 and 4 after it: games are played in order.
    expect_message("Match 1 (round 1) has game 2 empty, but game 3 (-3) and game 4 (5) are typed after it.  Games "
                   "are played in order: type them from game 1 on.  Nothing was saved.");
    s.updatescores->click();
    const auto row = stored_row(se_match_key(1, 1, 1, 1, 2));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->games, (match_games{7, 7, 7}));
    EXPECT_EQ(row->matchstatep1, "W");

    // Game 2 to side 2 makes it two games each; game 5, the last of the best of 5, decides
    // the match, and game 6 after it takes no key.
    click_cell(1, 5);
    ui::send_keys(s.MSFlexGrid1, "-4{RIGHT}{RIGHT}{RIGHT}6{RIGHT}8");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 8), "6");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 9), "");
    expect_message("All scores updated.");
    s.updatescores->click();
    const auto decided = stored_row(se_match_key(1, 1, 1, 1, 2));
    ASSERT_TRUE(decided);
    EXPECT_EQ(decided->games, (match_games{9, -4, -3, 5, 6}));
    EXPECT_EQ(decided->matchstatep1, "W");
    EXPECT_EQ(decided->matchstatep2, "L");
}

// A stored 5,-8,-9,11,-12 (decided in its last game) corrected by typing 5, 5, 5 over
// games 1 to 3 is decided in game 3 with games 4 and 5 still typed: refused, naming the
// match and the games, and nothing written. Emptied, it saves, and the grid shows what
// the table holds.
TEST_F(sescores_screen, a_match_decided_before_its_last_typed_game_is_refused)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);
    const auto table = [] { return scores_table_text(); };
    // Every match row's game cells against its stored row.
    const auto expect_grid_shows_stored = [&s] {
        const ui::sheet& g = s.MSFlexGrid1->sheet();
        const auto players = sheet_players(g);
        for (int r = 1; r < g.rows(); ++r) {
            const auto row = stored_row(se_match_key(1, 1, r, players[r - 1].first, players[r - 1].second));
            ASSERT_TRUE(row) << "match " << r;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(g.cell(r, col_game1 + k), row->games[k] ? game_cell_text(*row->games[k]) : "")
                    << "match " << r << " game " << k + 1;
        }
    };
    type(s, 1, col_game1, "5{RIGHT}-8{RIGHT}-9{RIGHT}11{RIGHT}-12");
    type(s, 2, col_game1, "007{RIGHT}-0");
    expect_message("All scores updated.");
    s.updatescores->click();
    const long p1 = number_at(s, 1, col_player1, 1), p2 = number_at(s, 1, col_player2, 1);
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, p1, p2))->matchstatep2, "W");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1), " 7");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1 + 1), " 0");
    expect_grid_shows_stored();
    EXPECT_FALSE(s.has_unsaved_scores());

    const std::string before = table();
    type(s, 1, col_game1, "5{RIGHT}5{RIGHT}5");
    expect_message("Match 1 (round 1) is decided in game 3, but game 4 (11) and game 5 (-12) are typed after it.  "
                   "Empty them or correct the games before.  Nothing was saved.");
    s.updatescores->click();
    EXPECT_EQ(table(), before);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, col_game1 + 3), " 11");
    EXPECT_TRUE(s.has_unsaved_scores());

    type(s, 1, col_game1 + 3, "{DEL}{RIGHT}{DEL}");
    expect_message("All scores updated.");
    s.updatescores->click();
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, p1, p2))->games, (match_games{5, 5, 5}));
    EXPECT_EQ(stored_row(se_match_key(1, 1, 1, p1, p2))->matchstatep1, "W");
    expect_grid_shows_stored();
}

// Games are played in order. Round 2 of a draw of eight: a click into the third game
// column of match 5 and -9, Right, -9, Right, -9 leaves games 1 and 2 empty; Update
// Scores refuses the round, naming the match, and nothing of it (nor of match 6, typed in
// the same Update) is stored. The -11 and 13 typed on, into games 6 and 7 of the best of
// 5, take no cell and each key gives a sign. Typed from game 1 the match saves, decided,
// and its winner stands in the final.
TEST_F(sescores_screen, games_typed_after_empty_games_are_refused_and_a_game_past_the_best_of_gives_a_sign)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    sescores& s = open_screen();
    pick(s, 0);
    ui::grid* g = s.MSFlexGrid1;
    for (int r = 1; r <= 4; ++r) {
        click_cell(g, r, col_game1);
        ui::send_keys(g, "5{RIGHT}5{RIGHT}5");
    }
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(g->rows(), 3);
    ASSERT_EQ(g->text_matrix(1, col_match), " 5");
    expect_message("All scores updated.");  // round 2 stored as it stands: nothing typed
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const long p1 = number_at(s, 1, col_player1, 2), p2 = number_at(s, 1, col_player2, 2);
    const auto before = scores_table_rows();
    const auto match5 = [] (long a, long b) { return stored_row(se_match_key(1, 2, 1, a, b)); };
    ASSERT_TRUE(match5(p1, p2));
    const auto match5_before = score_row_fields(*match5(p1, p2));

    click_cell(g, 1, col_game1 + 2);
    ui::send_keys(g, "-9{RIGHT}-9{RIGHT}-9");
    const int beeps = dialogs().beeps();
    ui::send_keys(g, "{RIGHT}-11{RIGHT}13");
    EXPECT_EQ(dialogs().beeps(), beeps + 5);  // one for each key
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(g->text_matrix(1, col_game1 + k), k >= 2 && k <= 4 ? "-9" : "") << "game " << k + 1;
    click_cell(g, 2, col_game1);
    ui::send_keys(g, "5{RIGHT}5{RIGHT}5");
    EXPECT_EQ(dialogs().beeps(), beeps + 5);
    expect_message("Match 5 (round 2) has game 1 and game 2 empty, but game 3 (-9), game 4 (-9) and game 5 (-9) are "
                   "typed after them.  Games are played in order: type them from game 1 on.  Nothing was saved.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(score_row_fields(*match5(p1, p2)), match5_before);
    EXPECT_EQ(scores_table_rows(), before);
    EXPECT_EQ(g->text_matrix(1, col_game1 + 2), "-9");  // the typing stays, unsaved
    EXPECT_TRUE(s.has_unsaved_scores());

    // Typed from game 1 on, the match is decided in game 3 and saves.
    click_cell(g, 1, col_game1);
    ui::send_keys(g, "-9{RIGHT}-9{RIGHT}-9{RIGHT}{DEL}{RIGHT}{DEL}");
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    score_row want;
    want.recordid = se_match_key(1, 2, 1, p1, p2);
    want.eventnum = 1;
    want.numgames = 5;
    want.typegames = 11;
    want.groupnum = 1;
    want.player1 = p1;
    want.player2 = p2;
    want.matchstatep1 = "L";
    want.matchstatep2 = "W";
    want.typematch = "S";
    want.round = 2;
    want.games = {-9, -9, -9};
    EXPECT_EQ(score_row_fields(*match5(p1, p2)), score_row_fields(want));
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(g->rows(), 2);
    EXPECT_EQ(number_at(s, 1, col_player1, 3), p2);
}

// A doubles pair's long name shows on one line in the grid, however the first platform's
// column width would have wrapped it: on a screen with room for it the player columns grow
// to the widest place (and the grid with them), so the club and town lines stay inside
// the cell.
TEST_F(sescores_screen, a_doubles_pairs_name_shows_on_one_line)
{
    add_event(2, "OPEN DOUBLES", 1, 1);
    entrants(5, "02");
    {
        auto players = open_players();
        players_rs.seek("=", 1L);
        players_rs.edit();
        players_rs.set("lname", "Nakamura-Fitzg/Vanderbilt-Mon");
        players_rs.set("fname", " ");
        players_rs.update();
    }
    sescores& s = open_screen();
    s.set_state(ui::window_state::normal);
    s.resize(1560, 900);
    ui::do_events();
    pick(s, 0);
    const QFontMetrics metrics(s.MSFlexGrid1->font());
    int pair_rows = 0;
    for (int r = 1; r < s.MSFlexGrid1->rows(); ++r)
        for (int c : {col_player1, col_player2}) {
            const std::string& cell = s.MSFlexGrid1->text_matrix(r, c);
            const std::string first = cell.substr(0, cell.find('\n'));
            if (first.find("Nakamura-Fitzg/Vanderbilt-Mon") != std::string::npos) ++pair_rows;
            // the cell's text is drawn 2 pixels in from the left and 3 from the right
            EXPECT_LE(metrics.horizontalAdvance(ui::qstr(first)), ui::to_pixels(s.MSFlexGrid1->col_width(c)) - 5)
                << first;
        }
    EXPECT_EQ(pair_rows, 1);
    EXPECT_EQ(s.MSFlexGrid1->col_width(col_player1), s.MSFlexGrid1->col_width(col_player2));
    screenshot(&s, "sescores_doubles_pair");
}

// Each start of the program draws a new lot: the same event drawn from the same state of
// the generator at two moments (two sessions an hour apart, as if the program had just
// started each time) gets two different draws; a pinned seed gives the same draw.
TEST_F(sescores_screen, every_draw_by_lot_is_a_new_lot_unless_the_seed_is_pinned)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(12, "01");
    const auto draw_at = [&](const sys::moment& when, bool pinned) {
        sys::set_fixed_clock(when);
        if (pinned)
            sys::set_fixed_random_seed(4711);
        else {
            sys::clear_fixed_random_seed();
            sys::set_random_seed(327680);
        }
        sescores& s = open_screen();
        pick(s, 0);
        const std::vector<long> draw = read_draw_file(1);
        ui::close_all_screens();
        ui::do_events();
        files::remove_file("c:\\quorvex\\SEevent01.idx");
        files::remove_file("c:\\quorvex\\SEevent01.txt");
        return draw;
    };
    const sys::moment first = fixed_now();
    const sys::moment hour_later = sys::add_milliseconds(first, 3'600'000);
    const std::vector<long> a = draw_at(first, false);
    ASSERT_EQ(a.size(), 16u);
    EXPECT_NE(draw_at(hour_later, false), a);
    EXPECT_EQ(draw_at(first, false), a);  // the clock alone picks the lot
    const std::vector<long> pinned = draw_at(first, true);
    EXPECT_EQ(draw_at(hour_later, true), pinned);
}

// A round whose saved results cannot be read (the scores file held by another program, or
// gone for a moment) is not saved over: Update Scores says so, naming the round, and
// nothing is written; leaving asks nothing. Read Scores with the file back shows them.
TEST_F(sescores_screen, a_round_whose_results_could_not_be_read_is_not_saved_over)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);
    win_row(s, 1, 1);
    expect_message("All scores updated.");
    s.updatescores->click();
    const std::string refusal =
        "The results of round 1 of event 01 could not be loaded, so nothing of it is saved: what is stored stays "
        "as it is.\n\nShow the round again once the file can be read.";
    for (file_hold how : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(how));
        s.Command1->click();
        ASSERT_TRUE(s.eventl->isVisible());
        const std::string before = scores_table_text();
        {
            held_file held(tournament_path + "scores.mdb", how);
            expect_message_containing("scores.mdb");
            pick(s, 0);
        }
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "");  // the saved win is not shown
        win_row(s, 2, 2);
        expect_message(refusal);
        QTest::mouseClick(s.updatescores, Qt::LeftButton);
        EXPECT_EQ(scores_table_text(), before);

        QTest::mouseClick(s.readscores, Qt::LeftButton);
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), " 5");
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, 4), "");  // the round as saved
    }
    s.close_screen();
    ui::do_events();
    EXPECT_EQ(ui::find_screen("sescores"), nullptr);
}

// Update Scores while another program holds the results file: the message says the typed
// scores were not saved and stay, names the file, and nothing is written; with the file given
// back, the same typing saves.
TEST_F(sescores_screen, scores_typed_while_the_results_file_is_held_stay_unsaved_and_save_once_it_is_back)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);
    win_row(s, 1, 1);
    const std::string before = scores_table_text();
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("The scores typed for round 1 were not saved; they stay on the screen.\nThe file " +
                                  tournament_path + "scores.mdb is in use by another program.");
        QTest::mouseClick(s.updatescores, Qt::LeftButton);
    }
    EXPECT_EQ(scores_table_text(), before);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "5");  // as typed
    EXPECT_TRUE(s.has_unsaved_scores());
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_NE(scores_table_text(), before);
    EXPECT_FALSE(s.has_unsaved_scores());
}

// A round whose saved results could not be read says so over the grid, naming the file,
// and shows nothing where the saved results would stand: every score cell empty and
// closed, taking no key. Whether the read failed when the event was picked or on Read
// Scores over a round that showed its results, nothing is written, and Read Scores with
// the file back shows the round as saved (cells, colours) and the notice goes.
// The event removed from the event file while its round shows: Read Scores says so, the
// notice over the grid names the event as gone (no file is at fault), and the round's
// score cells close under it; the event back, Read Scores shows the round as saved.
namespace {

// The scripted dialogs, with a look at the screen each time a message shows.
struct watching_dialogs : ui::dialogs {
    std::unique_ptr<ui::dialogs> inner;
    std::function<void()> on_message;
    ui::answer message_box(const ui::message& m) override
    {
        if (on_message) on_message();
        return inner->message_box(m);
    }
    std::optional<std::string> input_box(const ui::input_request& r) override { return inner->input_box(r); }
    void beep() override { inner->beep(); }
};

}  // namespace

TEST_F(sescores_screen, a_round_whose_event_is_gone_says_its_results_are_not_read)
{
    add_event(1, "MENS SINGLES", 1, 1);
    add_event(2, "MENS DOUBLES", 1, 1);
    entrants(7, "0102");
    sescores& s = open_screen();
    pick(s, 1);
    ASSERT_EQ(s.shown_event(), 2);
    ui::grid& g = *s.MSFlexGrid1;
    for (int r = 1; r <= 4; ++r)
        if (!is_bye_match_row(g.sheet(), r)) win_row(s, r, 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto expect_named = [&](int round) {
        EXPECT_EQ(sheet_round(g.sheet()), round);
        EXPECT_EQ(text::val(s.Text1->text()), round) << s.Text1->text();
        EXPECT_EQ(s.Command3->caption(), "Print Match Cards for Round " + std::to_string(round));
    };
    for (const int round : {1, 2}) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round == 2) {
            QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
            win_row(s, 1, 1);
            expect_message("All scores updated.");
            QTest::mouseClick(s.updatescores, Qt::LeftButton);
        }
        expect_named(round);
        const int r = is_bye_match_row(g.sheet(), 1) ? 2 : 1;
        const std::string won = g.text_matrix(r, col_game1);
        ASSERT_NE(won, "");

        event_row gone;
        {
            auto events = open_events();
            events_rs.seek("=", 2L);
            gone = read_event_row(events_rs);
            events_rs.remove();
        }
        expect_message("event not found,  cannot enter or update match scores.");
        QTest::mouseClick(s.readscores, Qt::LeftButton);
        ASSERT_TRUE(s.results_notice->isVisible());
        EXPECT_EQ(s.results_notice->caption(),
                  "Results not read: event 02 is no longer in the events file. The score cells of round " +
                      std::to_string(round) +
                      " are closed and empty: they are not its stored results. Press Select Event to pick an event "
                      "from the list.");
        EXPECT_FALSE(s.results_read());
        EXPECT_EQ(g.text_matrix(r, col_game1), "");
        EXPECT_TRUE(g.sheet().closed(r, col_game1));
        expect_named(round);
        // Another round asked for meanwhile: the message again, and the box names the round
        // the grid shows, behind the message as after it.
        {
            auto watch = std::make_unique<watching_dialogs>();
            watching_dialogs* w = watch.get();
            int looked = 0;
            w->on_message = [&] {
                ++looked;
                expect_named(round);
            };
            w->inner = ui::set_dialogs(std::move(watch));
            expect_message("event not found,  cannot enter or update match scores.");
            QTest::mouseClick(s.readscores, Qt::LeftButton);
            expect_message("event not found,  cannot enter or update match scores.");
            QTest::mouseClick(round == 1 ? s.UpDown1->up_arrow() : s.UpDown1->down_arrow(), Qt::LeftButton);
            ui::set_dialogs(std::move(w->inner));
            EXPECT_EQ(looked, 2);
        }
        expect_named(round);

        {
            auto events = open_events();
            events_rs.add_new();
            write_event_row(events_rs, gone);
            events_rs.update();
        }
        QTest::mouseClick(s.readscores, Qt::LeftButton);
        EXPECT_FALSE(ui::is_shown(s.results_notice));
        EXPECT_TRUE(s.results_read());
        EXPECT_EQ(g.text_matrix(r, col_game1), won);
        EXPECT_FALSE(g.sheet().closed(r, col_game1));
        expect_named(round);
    }
}

TEST_F(sescores_screen, a_round_whose_results_could_not_be_read_says_so_and_shows_no_score_cell_as_saved)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(7, "01");  // a draw of 8: one match against a bye
    sescores& s = open_screen();
    pick(s, 0);
    ui::grid& g = *s.MSFlexGrid1;
    ASSERT_EQ(g.rows(), 5);
    int bye_row = 0;
    for (int r = 1; r < g.rows(); ++r) {
        if (is_bye_match_row(g.sheet(), r)) {
            bye_row = r;
            continue;
        }
        win_row(s, r, r % 2 ? 1 : 2);
    }
    ASSERT_NE(bye_row, 0);
    type(s, bye_row == 4 ? 3 : 4, col_ret, "2");
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_FALSE(ui::is_shown(s.results_notice));

    // Every score cell of every match row: its text and its colour.
    struct cell {
        std::string text;
        ui::colour_number back;
        bool operator==(const cell&) const = default;
        operator std::string() const { return "\"" + text + "\" on " + std::to_string(back); }
    };
    const auto score_cells = [&] {
        std::vector<std::vector<cell>> rows;
        for (int r = 1; r < g.rows(); ++r) {
            rows.emplace_back();
            for (int c = col_game1; c <= col_def; ++c) rows.back().push_back({g.text_matrix(r, c), g.cell_back_color(r, c)});
        }
        return rows;
    };
    // The same, as text, for a readable difference.
    const auto as_text = [](const std::vector<std::vector<cell>>& rows) {
        std::vector<std::string> lines;
        for (const auto& row : rows) {
            std::string line;
            for (const cell& c : row) line += std::string(c) + ", ";
            lines.push_back(line);
        }
        return lines;
    };
    const auto as_saved = score_cells();
    ASSERT_EQ(as_saved[0][0].text, " 5");
    const std::string refusal =
        "The results of round 1 of event 01 could not be loaded, so nothing of it is saved: what is stored stays "
        "as it is.\n\nShow the round again once the file can be read.";
    const std::string notice = "Results not read: " + tournament_path +
                               "scores.mdb could not be read. The score cells of round 1 are closed and empty: they "
                               "are not its stored results. Press Read Scores once the file can be read.";

    struct way {
        file_hold how;
        bool by_pick;  // the event picked again, or Read Scores over the round shown
    };
    for (const way w : {way{file_hold::locked, true}, way{file_hold::missing, true}, way{file_hold::locked, false},
                        way{file_hold::missing, false}}) {
        SCOPED_TRACE(std::string(hold_name(w.how)) + (w.by_pick ? ", picked" : ", Read Scores"));
        if (w.by_pick) QTest::mouseClick(s.Command1, Qt::LeftButton);
        const std::string before = scores_table_text();
        {
            held_file held(tournament_path + "scores.mdb", w.how);
            expect_message_containing("scores.mdb");
            if (w.by_pick)
                pick(s, 0);
            else
                QTest::mouseClick(s.readscores, Qt::LeftButton);
            ASSERT_TRUE(s.results_notice->isVisible());
            EXPECT_EQ(s.results_notice->caption(), notice);
            EXPECT_FALSE(s.results_read());
            // The notice stands above the grid, over the help texts, not over a row.
            EXPECT_LE(s.results_notice->geometry().bottom(), g.geometry().top());

            // Empty, and closed: every score cell looks as a cell that takes no typing. The bye's
            // row keeps its red and the side its draw presets.
            const auto closed = score_cells();
            for (int r = 1; r < g.rows(); ++r)
                for (int c = col_game1; c <= col_def; ++c) {
                    SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
                    const cell& now = closed[r - 1][c - col_game1];
                    const cell& saved = as_saved[r - 1][c - col_game1];
                    if (r == bye_row) {
                        EXPECT_EQ(std::string(now), std::string(saved));
                        continue;
                    }
                    EXPECT_EQ(now.text, "");
                    EXPECT_EQ(now.back, ui::closed_face);
                    EXPECT_TRUE(g.sheet().closed(r, c));
                }
            // No key reaches a score cell, the bye's Ret and Def included.
            for (int r = 1; r < g.rows(); ++r)
                for (int c : {col_game1, col_game1 + 2, col_ret, col_def}) {
                    click_cell(&g, r, c);
                    ui::send_keys(&g, "1");
                    ui::send_keys(&g, "-");
                }
            EXPECT_EQ(as_text(score_cells()), as_text(closed));

            expect_message(refusal);
            QTest::mouseClick(s.updatescores, Qt::LeftButton);
        }
        EXPECT_EQ(scores_table_text(), before);
        EXPECT_TRUE(s.isVisible());

        // With the file back, Read Scores shows the round as saved, every cell open.
        QTest::mouseClick(s.readscores, Qt::LeftButton);
        EXPECT_EQ(as_text(score_cells()), as_text(as_saved));
        EXPECT_FALSE(ui::is_shown(s.results_notice));
        EXPECT_TRUE(s.results_read());
        EXPECT_FALSE(s.has_unsaved_scores());
    }
    // Leaving asks nothing: nothing was typed.
    s.close_screen();
    ui::do_events();
    EXPECT_EQ(ui::find_screen("sescores"), nullptr);
}

namespace {

const std::string long_first = "Maximiliana-Josephine", long_last = "Vanderbergh-Oostenbrugge";

// Games 1 to 3 of a match row won by `side`, typed as the director types them: a click
// on the cell, then the keys.
void win_by_clicks(sescores& s, int row, int side)
{
    for (int c = col_game1; c < col_game1 + 3; ++c) {
        click_cell(s.MSFlexGrid1, row, c);
        ui::send_keys(s.MSFlexGrid1, side == 1 ? "5" : "-5");
    }
}

// The row and side of the place that shows `name` in the round shown; {0, 0} for none.
std::pair<int, int> place_of(sescores& s, const std::string& name)
{
    for (int r = 1; r < s.MSFlexGrid1->rows(); ++r)
        for (int c : {col_player1, col_player2})
            if (s.MSFlexGrid1->text_matrix(r, c).find(name) != std::string::npos) return {r, c};
    return {0, 0};
}

}  // namespace

// The game columns stand at one place on every round of an event, whichever names the
// round shows: the player columns are as wide as the draw's widest place, whole where the
// screen has room for it; where it has none the place is cut and shows whole under the
// pointer (as every place does whose three lines the row's height cuts), and the columns
// still stand still.
TEST_F(sescores_screen, the_game_columns_stand_at_one_place_on_every_round)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    rename_player(8, long_first, long_last);
    sescores& s = open_screen();
    s.set_state(ui::window_state::normal);
    s.resize(1560, 900);
    ui::do_events();
    pick(s, 0);
    ASSERT_EQ(s.draw_size(), 8);
    const auto [long_row, long_col] = place_of(s, long_last);
    ASSERT_GT(long_row, 0);
    const std::string long_place = s.MSFlexGrid1->text_matrix(long_row, long_col);
    const QFontMetrics metrics(s.MSFlexGrid1->font());
    const auto first_line_px = [&](const std::string& cell) {
        return metrics.horizontalAdvance(ui::qstr(cell.substr(0, cell.find('\n'))));
    };
    // Room enough: the long place shows whole (2 pixels in from the left, 3 from the right).
    EXPECT_LE(first_line_px(long_place), ui::to_pixels(s.MSFlexGrid1->col_width(long_col)) - 5);
    const QRect round1 = cell_in_window(s.MSFlexGrid1, 1, col_game1, &s);
    const int place_width = s.MSFlexGrid1->col_width(col_player1);
    EXPECT_EQ(s.MSFlexGrid1->col_width(col_player2), place_width);

    // Round 1 played: the long name loses, so round 2 and 3 show short names only.
    for (int r = 1; r <= 4; ++r) win_by_clicks(s, r, r == long_row ? (long_col == col_player1 ? 2 : 1) : 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 2);
    EXPECT_EQ(place_of(s, long_last).first, 0);
    EXPECT_EQ(cell_in_window(s.MSFlexGrid1, 1, col_game1, &s), round1);
    EXPECT_EQ(s.MSFlexGrid1->col_width(col_player1), place_width);
    for (int r = 1; r <= 2; ++r) win_by_clicks(s, r, 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 3);
    EXPECT_EQ(cell_in_window(s.MSFlexGrid1, 1, col_game1, &s), round1);
    screenshot(&s, "sescores_round3_columns");

    // A screen without room for the long place: cut, whole under the pointer, and the
    // game columns still stand where they stood on the round before.
    s.resize(1000, 900);
    ui::do_events();
    EXPECT_LE(s.MSFlexGrid1->geometry().right(), s.client()->width());
    const QRect narrow3 = cell_in_window(s.MSFlexGrid1, 1, col_game1, &s);
    EXPECT_LT(narrow3.x(), round1.x());
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 1);
    EXPECT_EQ(cell_in_window(s.MSFlexGrid1, 1, col_game1, &s), narrow3);
    EXPECT_GT(first_line_px(long_place), ui::to_pixels(s.MSFlexGrid1->col_width(long_col)) - 5);
    EXPECT_EQ(text_under_pointer(s.MSFlexGrid1, long_row, long_col), long_place);
}

// The player columns are sized for both sides of every match: the draw's longest place
// shows whole wherever the lot puts it, on the first side of its match or on the second.
TEST_F(sescores_screen, the_longest_place_shows_whole_on_either_side_of_its_match)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    // The draw is made once; each side of the first match of round 1 takes the long name in turn.
    long side_player[2] = {0, 0};
    {
        sescores& s = open_screen();
        pick(s, 0);
        ASSERT_EQ(s.draw_size(), 8);
        side_player[0] = number_at(s, 1, col_player1, 1);
        side_player[1] = number_at(s, 1, col_player2, 1);
        s.close_screen();
    }
    ASSERT_GT(side_player[0], 0);
    ASSERT_GT(side_player[1], 0);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "first side" : "second side");
        rename_player(side_player[side], long_first, long_last);
        rename_player(side_player[1 - side], "Al", "Bo");
        sescores& s = open_screen();
        s.set_state(ui::window_state::normal);
        s.resize(1560, 900);
        ui::do_events();
        pick(s, 0);
        const int col = side == 0 ? col_player1 : col_player2;
        ASSERT_EQ(place_of(s, long_last), std::make_pair(1, col));
        const std::string place = s.MSFlexGrid1->text_matrix(1, col);
        const QFontMetrics metrics(s.MSFlexGrid1->font());
        // Whole: 2 pixels in from the left and 3 from the right, on the cell's first line.
        EXPECT_LE(metrics.horizontalAdvance(ui::qstr(place.substr(0, place.find('\n')))),
                  ui::to_pixels(s.MSFlexGrid1->col_width(col)) - 5)
            << place;
        EXPECT_EQ(s.MSFlexGrid1->col_width(col_player1), s.MSFlexGrid1->col_width(col_player2));
        s.close_screen();
    }
}

// After a round fails to load (the scores file held by another program, or gone for a
// moment) the round box, the Print Match Cards button and the grid name one round, the
// round shown, and the button prints that round; so after another event is picked.
TEST_F(sescores_screen, the_round_named_is_the_round_shown_after_a_failed_load)
{
    add_event(1, "MENS SINGLES", 1, 1);
    add_event(2, "WOMENS SINGLES", 1, 1);
    entrants(8, "0102");
    sescores& s = open_screen();
    pick(s, 0);
    for (int r = 1; r <= 4; ++r) win_by_clicks(s, r, 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto expect_named = [&](int round) {
        EXPECT_EQ(sheet_round(s.MSFlexGrid1->sheet()), round);
        EXPECT_EQ(text::val(s.Text1->text()), round) << s.Text1->text();
        EXPECT_EQ(s.Command3->caption(), "Print Match Cards for Round " + std::to_string(round));
        EXPECT_EQ(s.Label3->isVisible(), round == 1);
        EXPECT_EQ(s.Command2->isVisible(), round == 1);
    };
    // The slips the button prints: one a match of the round, numbered as the round runs.
    const auto expect_slips = [&](const std::string& event, const std::vector<int>& matches) {
        const std::size_t before = printed().count();
        expect_message("Matchcard(s) printed.");
        QTest::mouseClick(s.Command3, Qt::LeftButton);
        ASSERT_EQ(printed().count() - before, matches.size());
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const print::recording& slip = printed().job(before + i);
            EXPECT_NE(slip.find("Match No. " + std::to_string(matches[i])), nullptr) << slip.dump();
            EXPECT_NE(slip.find(event), nullptr) << slip.dump();
        }
    };
    for (file_hold how : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(how));
        QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
        expect_named(2);
        {
            held_file held(tournament_path + "scores.mdb", how);
            expect_message_containing("scores.mdb");
            QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
            expect_named(2);
            // The round typed into the box fails the same way.
            expect_message_containing("scores.mdb");
            s.Text1->selectAll();
            QTest::keyClicks(s.Text1, "3");
            expect_named(2);
        }
        expect_slips("MENS SINGLES", {5, 6});

        // Another event picked: its round 1, named and printed.
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        pick(s, 1);
        expect_named(1);
        expect_slips("WOMENS SINGLES", {1, 2, 3, 4});
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        pick(s, 0);
        expect_named(1);
    }
}

namespace {

class se_closed_games : public sescores_screen, public ::testing::WithParamInterface<int> {};

}  // namespace

// The games past the event's best-of count are closed on every match row: greyed and
// hatched, and no key, paste or double click types into them (each key gives a beep);
// the last game inside the count takes typing. The round saves what was typed inside the
// count and nothing of what was tried past it.
TEST_P(se_closed_games, a_game_past_the_best_of_is_closed_and_the_last_inside_it_open)
{
    const int best_of = GetParam();
    add_event(1, "MENS SINGLES", 1, 1);
    {
        auto events = open_events();
        events_rs.seek("=", 1);
        events_rs.edit();
        events_rs.set("pmg", best_of);
        events_rs.update();
    }
    entrants(8, "01");
    sescores& s = open_screen();
    s.set_state(ui::window_state::normal);
    s.resize(1560, 900);
    ui::do_events();
    pick(s, 0);
    ui::grid* g = s.MSFlexGrid1;
    ASSERT_EQ(g->rows(), 5);
    const std::vector<int> widths = column_widths(g);
    expect_games_closed_past(g, col_game1, best_of);
    win_and_type_past_the_best_of(g, 1, col_game1, best_of, dialogs());
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const long p1 = number_at(s, 1, col_player1, 1), p2 = number_at(s, 1, col_player2, 1);
    const auto stored = stored_row(se_match_key(1, 1, 1, p1, p2));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->games, fewest_games_won(best_of));
    EXPECT_EQ(stored->matchstatep1 + stored->matchstatep2, "WL");
    // Read back, the round is closed past the count as before, and no column moved.
    s.readscores->click();
    expect_games_closed_past(g, col_game1, best_of);
    EXPECT_EQ(column_widths(g), widths);
    if (best_of == 3) screenshot(&s, "sescores_closed_games");
}

INSTANTIATE_TEST_SUITE_P(best_of, se_closed_games, ::testing::Values(3, 5, 7, 9));

namespace {

const std::string round_caption = "Single Elimination Draws";
const std::string marked_caption = round_caption + " - changed elsewhere since it was read";

// Player `num` given another name by another window, as Player Entry's Change Player
// writes his row, and the program back with the user.
void renamed_elsewhere(long num, const std::string& fname, const std::string& lname)
{
    {
        const ui::handler_scope elsewhere;
        rename_player(num, fname, lname);
    }
    ui::do_events();
}

}  // namespace

// A round holding typing while one of its players is renamed elsewhere keeps the typing
// and says in its caption that it changed elsewhere. Update Scores saves the typing and
// shows the round as stored: the new name, and the caption without the mark. The screen's
// own saves never mark it. Moving on to a later round with nothing typed (the typing
// emptied again, or answered No) shows that round as stored, without the mark.
TEST_F(sescores_screen, a_player_renamed_while_typing_is_held_shows_once_the_round_is_shown_again)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    std::vector<long> draw;
    for (long k = 1; k <= 8; ++k) draw.push_back(k);
    write_draw_file(1, draw, bye_form::six_digits);
    sescores& s = open_screen();
    pick(s, 0);
    ASSERT_EQ(s.draw_size(), 8);
    ASSERT_EQ(s.caption(), round_caption);
    // Round 1 by bracket order: 1-8, 5-4, 3-6, 7-2.
    ASSERT_EQ(place_of(s, "First1 Last1"), std::make_pair(1, col_player1));
    ASSERT_EQ(place_of(s, "First4 Last4"), std::make_pair(2, col_player2));

    // Its own save marks nothing.
    win_by_clicks(s, 1, 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(s.caption(), round_caption);

    // Player 4 renamed while match 2 is typed: the typing and his old name stay, marked.
    win_by_clicks(s, 2, 2);
    renamed_elsewhere(4, "Bartholomew", "Wolfes");
    EXPECT_EQ(s.caption(), marked_caption);
    EXPECT_TRUE(s.has_unsaved_scores());
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1), "-5");
    EXPECT_EQ(place_of(s, "First4 Last4"), std::make_pair(2, col_player2));
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(s.caption(), round_caption);
    EXPECT_EQ(place_of(s, "First4 Last4"), std::make_pair(0, 0));
    EXPECT_EQ(place_of(s, "Bartholomew Wolfes"), std::make_pair(2, col_player2));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(2, col_game1), "-5");
    EXPECT_FALSE(s.has_unsaved_scores());
    ASSERT_TRUE(stored_row(se_match_key(1, 1, 2, 5, 4)));
    EXPECT_EQ(stored_row(se_match_key(1, 1, 2, 5, 4))->matchstatep2, "W");

    // Player 1 renamed while match 3 holds a game; the game emptied again, nothing is
    // typed: the up arrow shows round 2 as stored, his new name, unmarked.
    click_cell(s.MSFlexGrid1, 3, col_game1);
    ui::send_keys(s.MSFlexGrid1, "7");
    renamed_elsewhere(1, "Albert", "Newname");
    ASSERT_EQ(s.caption(), marked_caption);
    click_cell(s.MSFlexGrid1, 3, col_game1);
    ui::send_keys(s.MSFlexGrid1, "{DEL}");
    ASSERT_FALSE(s.has_unsaved_scores());
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 2);
    EXPECT_EQ(s.caption(), round_caption);
    EXPECT_EQ(place_of(s, "Albert Newname"), std::make_pair(1, col_player1));
    EXPECT_EQ(place_of(s, "Bartholomew Wolfes"), std::make_pair(1, col_player2));

    // Round 1 again; a game typed, player 3 renamed: the typing answered No as the up arrow
    // leaves it, round 2 shows as stored, unmarked.
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 1);
    click_cell(s.MSFlexGrid1, 3, col_game1);
    ui::send_keys(s.MSFlexGrid1, "7");
    renamed_elsewhere(3, "Third", "Renamed");
    ASSERT_EQ(s.caption(), marked_caption);
    expect_message("The scores typed for round 1 are not saved. Save them now?", ui::answer::no);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ui::do_events();
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 2);
    EXPECT_EQ(s.caption(), round_caption);
    EXPECT_EQ(place_of(s, "Albert Newname"), std::make_pair(1, col_player1));
    EXPECT_FALSE(s.has_unsaved_scores());
}

// A round shown past the first while its draw is made again elsewhere with fewer rounds: the
// screen shows round 1 of the new draw, as stored, without a word of the rounds it no longer
// has; the round box, the grid and the print button name round 1.
TEST_F(sescores_screen, a_later_round_whose_draw_is_made_again_with_fewer_rounds_shows_the_first)
{
    add_event(1, "MENS SINGLES", 1, 1);
    entrants(8, "01");
    write_draw_file(1, {1, 2, 3, 4, 5, 6, 7, 8}, bye_form::six_digits);
    sescores& s = open_screen();
    pick(s, 0);
    for (int round = 1; round <= 2; ++round) {
        for (int r = 1; r < s.MSFlexGrid1->rows(); ++r) win_by_clicks(s, r, 1);
        expect_message("All scores updated.");
        QTest::mouseClick(s.updatescores, Qt::LeftButton);
        QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    }
    ASSERT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 3);

    {
        const ui::handler_scope elsewhere;
        write_draw_file(1, {1, 2, 3, 4}, bye_form::six_digits);
    }
    ui::do_events();
    ASSERT_EQ(ui::find_screen<sescores>(), &s);
    EXPECT_EQ(s.draw_size(), 4);
    EXPECT_EQ(sheet_round(s.MSFlexGrid1->sheet()), 1);
    EXPECT_EQ(text::val(s.Text1->text()), 1) << s.Text1->text();
    EXPECT_EQ(s.Command3->caption(), "Print Match Cards for Round 1");
    ASSERT_EQ(s.MSFlexGrid1->rows(), 3);
    // Round 1 of four by bracket order: 1-4, 3-2.
    EXPECT_EQ(place_of(s, "First1 Last1"), std::make_pair(1, col_player1));
    EXPECT_EQ(place_of(s, "First4 Last4"), std::make_pair(1, col_player2));
    EXPECT_EQ(place_of(s, "First2 Last2"), std::make_pair(2, col_player2));
    EXPECT_EQ(place_of(s, "First5 Last5"), std::make_pair(0, 0));
}

namespace {

// Each cell of a match row the director types on (every game of the best-of, Ret and
// Def), changed alone, is typed work: a player of the round renamed elsewhere keeps it
// (the caption says what changed), and leaving asks (Cancel stays with it). With nothing
// typed, the rename shows at once and leaving asks nothing.
TEST_F(sescores_screen, each_result_cell_changed_alone_is_typed_work_a_write_elsewhere_keeps)
{
    add_event(1, "MENS SINGLES", 1, 1);  // best of 5
    entrants(8, "01");
    std::vector<long> draw;
    for (long k = 1; k <= 8; ++k) draw.push_back(k);
    write_draw_file(1, draw, bye_form::six_digits);
    const std::string question = "The scores typed for round 1 are not saved. Save them now?";
    struct cell {
        int col;
        const char* keys;
    };
    std::vector<cell> cells;
    for (int g = 0; g < 5; ++g) cells.push_back({col_game1 + g, "7"});
    cells.push_back({col_ret, "1"});
    cells.push_back({col_def, "2"});
    int renames = 0;
    for (const cell& c : cells) {
        SCOPED_TRACE("column " + std::to_string(c.col));
        sescores& s = open_screen();
        pick(s, 0);
        ASSERT_EQ(s.caption(), round_caption);
        ASSERT_FALSE(s.has_unsaved_scores());
        click_cell(s.MSFlexGrid1, 1, c.col);
        ui::send_keys(s.MSFlexGrid1, c.keys);
        const std::string typed = s.MSFlexGrid1->text_matrix(1, c.col);
        ASSERT_EQ(text::trim(typed), c.keys);
        EXPECT_TRUE(s.has_unsaved_scores());

        // Player 4, of match 2, renamed elsewhere.
        renamed_elsewhere(4, "Renamed", "Elsewhere" + std::to_string(++renames));
        EXPECT_EQ(s.caption(), marked_caption);
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, c.col), typed);
        EXPECT_TRUE(s.has_unsaved_scores());

        expect_message(question, ui::answer::cancel);
        ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
        ui::do_events();
        ASSERT_EQ(ui::find_screen<sescores>(), &s);
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, c.col), typed);
        expect_message(question, ui::answer::no);
        ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
        ui::do_events();
        ASSERT_EQ(ui::find_screen<sescores>(), nullptr);
    }
    EXPECT_EQ(score_rows(), 0);

    sescores& s = open_screen();
    pick(s, 0);
    renamed_elsewhere(4, "Renamed", "Once More");
    EXPECT_EQ(s.caption(), round_caption);
    EXPECT_EQ(place_of(s, "Renamed Once More"), std::make_pair(2, col_player2));
    EXPECT_FALSE(s.has_unsaved_scores());
    ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    ui::do_events();
    EXPECT_EQ(ui::find_screen<sescores>(), nullptr);
}

}  // namespace
