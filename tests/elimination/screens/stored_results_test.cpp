// What a round's save does with the results already stored: a stored match the director
// did not type on stays as stored, one that its best-of count can no longer hold shows
// whole and is refused until corrected, and a match whose player left the master list
// keeps its place and its games.
#include "elimination/screens/se_screen_fixture.h"
#include "elimination/round_sheet.h"
#include "support/qt/closed_cells.h"
#include "support/scores_table.h"
#include "platform/text/numbers.h"

#include <QTest>
#include <QToolButton>

namespace {

void set_best_of(int eventnum, int best_of)
{
    auto events = open_events();
    events_rs.seek("=", eventnum);
    events_rs.edit();
    events_rs.set("pmg", best_of);
    events_rs.update();
}

// Types the games of a match row cell by cell, each cell emptied first.
void type_games(sescores& s, int row, const std::vector<std::string>& games)
{
    for (std::size_t g = 0; g < games.size(); ++g) {
        s.MSFlexGrid1->set_current_cell(row, col_game1 + static_cast<int>(g));
        ui::send_keys(s.MSFlexGrid1, "{ESC}" + games[g]);
    }
}

// The stored row of match row `row` of round `round` shown on the screen.
std::optional<score_row> stored_match(sescores& s, int round, int row)
{
    const long p1 = place_number(s.MSFlexGrid1->text_matrix(row, col_player1), round);
    const long p2 = place_number(s.MSFlexGrid1->text_matrix(row, col_player2), round);
    auto scores = open_scores();
    return find_score_row(scores_rs, se_match_key(s.shown_event(), round, row, p1, p2));
}

// The game cells of a row as shown (9 texts) and which of them are closed.
std::vector<std::string> game_texts(sescores& s, int row)
{
    std::vector<std::string> out;
    for (int g = 0; g < max_games; ++g) out.push_back(s.MSFlexGrid1->text_matrix(row, col_game1 + g));
    return out;
}
std::vector<bool> games_closed(sescores& s, int row)
{
    std::vector<bool> out;
    for (int g = 0; g < max_games; ++g) out.push_back(s.MSFlexGrid1->sheet().closed(row, col_game1 + g));
    return out;
}

std::vector<std::string> texts_of(const match_games& games)
{
    std::vector<std::string> out;
    for (const auto& g : games) out.push_back(g ? game_cell_text(*g) : std::string());
    return out;
}

}  // namespace

// A round played best of 7 and the count then lowered to 5: Read Scores shows every stored
// game (a 4-1 and a 4-3 match whole, their games past the count open to be emptied), and
// Update Scores with nothing typed refuses, naming the match, and leaves every stored row
// as it was, field by field. Each match corrected to best of 5 by Delete on its extra
// games is then stored; the match nobody typed on stays exactly as stored.
TEST_F(sescores_screen, a_lowered_best_of_keeps_the_stored_games_until_the_director_corrects_them)
{
    add_event(1, "MENS SINGLES", 1, 1);
    set_best_of(1, 7);
    entrants(8, "01");
    sescores& s = open_screen();
    pick(s, 0);
    ui::grid& g = *s.MSFlexGrid1;
    ASSERT_EQ(g.rows(), 5);
    type_games(s, 1, {"5", "5", "-5", "5", "5"});            // 4-1
    type_games(s, 2, {"5", "-5", "5", "-5", "-5", "5", "5"});  // 4-3, side 1
    type_games(s, 3, {"5", "-5"});                             // not decided yet
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto stored = scores_table_rows();
    ASSERT_EQ(stored.size(), 4u);
    const std::optional<score_row> m1 = stored_match(s, 1, 1), m2 = stored_match(s, 1, 2), m3 = stored_match(s, 1, 3);
    ASSERT_TRUE(m1 && m2 && m3);
    EXPECT_EQ(m1->matchstatep1 + m1->matchstatep2, "WL");
    EXPECT_EQ(m2->matchstatep1 + m2->matchstatep2, "WL");

    set_best_of(1, 5);
    QTest::mouseClick(s.readscores, Qt::LeftButton);
    // Every stored game shows; of the cells past game 5 only those holding a game are open.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const score_row& m = row == 1 ? *m1 : row == 2 ? *m2 : *m3;
        EXPECT_EQ(game_texts(s, row), texts_of(m.games));
        std::vector<bool> closed;
        for (int k = 1; k <= max_games; ++k) closed.push_back(k > 5 && !m.games[k - 1]);
        EXPECT_EQ(games_closed(s, row), closed);
    }
    EXPECT_FALSE(s.has_unsaved_scores());

    // Nothing typed: refused, naming each match the count cannot hold; nothing written.
    expect_message("Match 1 (round 1) holds game 5 (5), which the best of 5 the event plays now cannot hold (the "
                   "match is decided in game 4).\nMatch 2 (round 1) holds game 6 (5) and game 7 (5), which the best "
                   "of 5 the event plays now cannot hold (the match is decided in game 5).\nEmpty those games or "
                   "correct each of these matches to best of 5.  Nothing was saved.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);

    // Match 1 corrected; match 2 still holds games 6 and 7: refused again, nothing written.
    s.MSFlexGrid1->set_current_cell(1, col_game1 + 4);
    ui::send_keys(s.MSFlexGrid1, "{DEL}");
    expect_message("Match 2 (round 1) holds game 6 (5) and game 7 (5), which the best of 5 the event plays now "
                   "cannot hold (the match is decided in game 5).  Empty them or correct the match to best of 5.  "
                   "Nothing was saved.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);

    // Match 2 corrected to the count: its first five games give side 2 the match.
    for (int k : {6, 7}) {
        s.MSFlexGrid1->set_current_cell(2, col_game1 + k - 1);
        ui::send_keys(s.MSFlexGrid1, "{DEL}");
    }
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    score_row want1 = *m1, want2 = *m2;
    want1.games[4].reset();
    want2.games[5].reset();
    want2.games[6].reset();
    want2.matchstatep1 = "L";
    want2.matchstatep2 = "W";
    const auto now = scores_table_rows();
    ASSERT_EQ(now.size(), stored.size());
    EXPECT_EQ(score_row_fields(*stored_match(s, 1, 1)), score_row_fields(want1));
    EXPECT_EQ(score_row_fields(*stored_match(s, 1, 2)), score_row_fields(want2));
    EXPECT_EQ(score_row_fields(*stored_match(s, 1, 3)), score_row_fields(*m3));
    // The fourth match (never typed) is as it was added.
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i][0] != "recordid=" + m1->recordid && now[i][0] != "recordid=" + m2->recordid)
            EXPECT_EQ(now[i], stored[i]);
    // Read back, the emptied games past the count are closed again.
    for (int row = 1; row <= 2; ++row) EXPECT_TRUE(g.sheet().closed(row, col_game1 + 5)) << row;
}

// Read Scores closes the game cells past the best-of count it reads, and opens those
// inside it, whatever the count was before: each count in turn, on every match row, as
// the grid paints them. Update Scores does the same with the count it reads, also when it
// refuses the round; a game typed past a count lowered meanwhile stays open, and the save
// is refused naming its match.
TEST_F(sescores_screen, read_and_update_close_the_games_past_the_count_they_read)
{
    add_event(1, "MENS SINGLES", 1, 1);  // best of 5
    entrants(4, "01");
    sescores& s = open_screen();
    s.set_state(ui::window_state::normal);
    s.resize(1560, 900);
    ui::do_events();
    pick(s, 0);
    ui::grid* g = s.MSFlexGrid1;
    ASSERT_EQ(g->rows(), 3);
    const auto expect_count = [&](int best_of) {
        SCOPED_TRACE("best of " + std::to_string(best_of));
        for (int row = 1; row <= 2; ++row)
            for (int k = 1; k <= max_games; ++k) expect_closed(g, row, col_game1 + k - 1, k > best_of);
    };
    expect_count(5);
    for (const int best_of : {3, 7, 5, 9, 3}) {
        set_best_of(1, best_of);
        QTest::mouseClick(s.readscores, Qt::LeftButton);
        expect_count(best_of);
    }

    // The save's own count: a game left out of order is refused, and the grid closes the
    // games past the count the save read (3 -> 7 opens games 4 to 7, 7 -> 3 closes them).
    type_games(s, 1, {"5", "", "5"});
    const std::string gap = "Match 1 (round 1) has game 2 empty, but game 3 (5) is typed after it.";
    for (const int best_of : {7, 3}) {
        set_best_of(1, best_of);
        expect_message_containing(gap);
        QTest::mouseClick(s.updatescores, Qt::LeftButton);
        expect_count(best_of);
    }
    EXPECT_EQ(score_rows(), 0);

    // A fourth game typed under best of 5, the count then lowered to 3 before the save: the
    // typed game is kept and open, and the save names the match.
    set_best_of(1, 5);
    expect_message("The scores typed for round 1 are not saved. Save them now?", ui::answer::no);
    QTest::mouseClick(s.readscores, Qt::LeftButton);
    type_games(s, 1, {"5", "-5", "5", "-5"});
    set_best_of(1, 3);
    expect_message("Match 1 (round 1) holds game 4 (-5), which the best of 3 the event plays now cannot hold (the "
                   "match is decided in game 3).  Empty it or correct the match to best of 3.  Nothing was saved.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(g->text_matrix(1, col_game1 + 3), "-5");
    expect_closed(g, 1, col_game1 + 3, false);
    expect_closed(g, 1, col_game1 + 4, true);
    expect_closed(g, 2, col_game1 + 3, true);
    EXPECT_EQ(score_rows(), 0);
}

// A count raised after a match was won 2-0 under best of 3: the stored win reads as
// undecided under best of 5, yet Update Scores with nothing typed on it keeps it as stored,
// field by field, and its winner stays in the next round. Typed on, the match is saved by
// the count in force.
TEST_F(sescores_screen, a_raised_best_of_keeps_a_stored_win_nobody_typed_on)
{
    add_event(1, "MENS SINGLES", 1, 1);
    set_best_of(1, 3);
    entrants(4, "01");
    sescores& s = open_screen();
    pick(s, 0);
    type_games(s, 1, {"5", "5"});
    type_games(s, 2, {"-5", "-5"});
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto stored = scores_table_rows();
    const long winner1 = place_number(s.MSFlexGrid1->text_matrix(1, col_player1), 1);

    set_best_of(1, 5);
    QTest::mouseClick(s.readscores, Qt::LeftButton);
    EXPECT_EQ(game_texts(s, 1), texts_of(stored_match(s, 1, 1)->games));
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(place_number(s.MSFlexGrid1->text_matrix(1, col_player1), 2), winner1);

    // Typed on (a third game), match 1 is saved by best of 5: won 3-0.
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    type_games(s, 1, {"5", "5", "5"});
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto m1 = stored_match(s, 1, 1);
    EXPECT_EQ(m1->games, (match_games{5, 5, 5}));
    EXPECT_EQ(m1->matchstatep1 + m1->matchstatep2, "WL");
}

namespace {

void remove_player(long playernum)
{
    auto players = open_players();
    players_rs.seek("=", playernum);
    ASSERT_FALSE(players_rs.no_match()) << playernum;
    players_rs.remove();
}

}  // namespace

// Rounds 1 and 2 of a draw of 8 played and stored, then three of its players removed from
// the master list (a pair cleared). Picked again, each keeps his place, his number and his
// stored games, named as missing: no bye, no default preset. Update Scores with nothing
// typed stores nothing new on any round; his place in the next round stays his. A result
// typed over his won match names the later result it would delete, and No keeps all.
TEST_F(sescores_screen, a_player_gone_from_the_master_list_keeps_his_stored_results)
{
    add_event(1, "MENS DOUBLES", 1, 1);
    entrants(8, "01");
    sescores& s = open_screen();
    pick(s, 0);
    ui::grid& g = *s.MSFlexGrid1;
    ASSERT_EQ(g.rows(), 5);
    type_games(s, 1, {"5", "5", "5"});
    type_games(s, 2, {"-5", "-5", "-5"});
    type_games(s, 3, {"5", "-5", "5", "5"});
    type_games(s, 4, {"-5", "-5", "-5"});
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const long won1 = place_number(g.text_matrix(1, col_player1), 1);
    const long won2 = place_number(g.text_matrix(2, col_player2), 1);
    const long lost3 = place_number(g.text_matrix(3, col_player2), 1);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    ASSERT_EQ(place_number(g.text_matrix(1, col_player1), 2), won1);
    ASSERT_EQ(place_number(g.text_matrix(1, col_player2), 2), won2);
    type_games(s, 1, {"-3", "-4", "-5"});  // won2 goes on to the final
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    const auto stored = scores_table_rows();
    ASSERT_EQ(stored.size(), 6u);

    for (long p : {won1, won2, lost3}) remove_player(p);
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    pick(s, 0);
    ASSERT_EQ(sheet_round(g.sheet()), 1);
    struct gone {
        int row, col;
        long player;
    };
    for (const gone& m : {gone{1, col_player1, won1}, gone{2, col_player2, won2}, gone{3, col_player2, lost3}}) {
        SCOPED_TRACE("row " + std::to_string(m.row));
        const std::string place = g.text_matrix(m.row, m.col);
        EXPECT_EQ(place.substr(place.find(')') + 2),
                  "0000 " + text::zero_pad(m.player, 6) + " - Missing from the player list\n\n");
        EXPECT_EQ(place_number(place, 1), m.player);
        EXPECT_FALSE(is_bye_match_row(g.sheet(), m.row));
        EXPECT_EQ(g.cell_back_color(m.row, m.col), se_yellow);
        EXPECT_EQ(g.cell_back_color(m.row, col_game1), se_white);
        EXPECT_EQ(g.text_matrix(m.row, col_def), "");
        EXPECT_EQ(game_texts(s, m.row), texts_of(stored_match(s, 1, m.row)->games));
    }
    EXPECT_FALSE(s.has_unsaved_scores());
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);

    // Round 2: both places of its first match are missing players, its stored games show,
    // and a save with nothing typed keeps it; the final holds the missing winner.
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(place_number(g.text_matrix(1, col_player1), 2), won1);
    EXPECT_EQ(place_number(g.text_matrix(1, col_player2), 2), won2);
    EXPECT_TRUE(is_missing_place(g.text_matrix(1, col_player2)));
    EXPECT_EQ(game_texts(s, 1), texts_of(stored_match(s, 2, 1)->games));
    expect_message("All scores updated.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);
    QTest::mouseClick(s.UpDown1->up_arrow(), Qt::LeftButton);
    EXPECT_EQ(g.text_matrix(1, col_player1), "0000 " + text::zero_pad(won2, 6) + " - Missing from the player list\n\n");

    // Round 1 again: the missing winner's match typed the other way names his round-2 win.
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    QTest::mouseClick(s.UpDown1->down_arrow(), Qt::LeftButton);
    type_games(s, 2, {"5", "5", "5"});
    expect_message("Match 5 (round 2) was played by player " + std::to_string(won2) +
                       " (not in the player list), who no longer wins match 2.\nDelete that result?",
                   ui::answer::no);
    expect_message("Nothing was saved.  The scores typed for round 1 stay on the screen unsaved.");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), stored);
}
