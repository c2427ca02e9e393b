// The tie score screen's grids as sheets: the nine singles and the team cross table,
// laid out, filled and read back without a window.
#include "teams/tie_score_sheets.h"

#include "roundrobin/score_sheets.h"
#include "teams/tie_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The letters of each singles in the order of play: A-B-C letter, X-Y-Z letter.
const char* const singles[9] = {"AX", "BY", "CZ", "BX", "AZ", "CY", "BZ", "CX", "AY"};

}  // namespace

// Row 0 holds the headings, so singles k sits in row k and its letters in singles[k - 1]. Row 4 is
// "BX" and must show Bo against Xu once both line-ups are in.
TEST(tie_score_sheets, the_nine_singles_take_each_side_s_line_up_by_letter)
{
    ui::sheet s = tie_entry_sheet(9);
    ASSERT_EQ(s.rows(), 10);
    ASSERT_EQ(s.cols(), entry_cols);
    EXPECT_EQ(s.cell(0, 1), "Player A-B-C");
    EXPECT_EQ(s.cell(0, 2), "Player X-Y-Z");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(s.cell(k, 0), std::string("  ") + singles[k - 1][0] + "-" + singles[k - 1][1]);
        for (int c = 1; c < entry_cols; ++c) EXPECT_EQ(s.cell(k, c), "") << k << "," << c;
    }

    show_lineup(s, 0, {"Ann", "Bo", "Cy"});
    // This copy is taken between the two calls, so it keeps the sheet as it was with side 0 filled
    // in and can show that column 2 was not touched.
    const ui::sheet abc_only = s;
    show_lineup(s, 1, {"Xu", "Yan", "Zoe"});
    const auto name = [](char letter) {
        switch (letter) {
        case 'A': return "Ann";
        case 'B': return "Bo";
        case 'C': return "Cy";
        case 'X': return "Xu";
        case 'Y': return "Yan";
        default: return "Zoe";
        }
    };
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(abc_only.cell(k, 1), name(singles[k - 1][0])) << k;
        EXPECT_EQ(abc_only.cell(k, 2), "") << k;  // the other side is left alone
        EXPECT_EQ(s.cell(k, 1), name(singles[k - 1][0])) << k;
        EXPECT_EQ(s.cell(k, 2), name(singles[k - 1][1])) << k;
    }
}

TEST(tie_score_sheets, a_restored_tie_shows_and_is_read_back_for_the_save)
{
    restored_tie tie;
    tie.found = true;
    tie.singles[0] = {true, "SMITH, Ann - 000011", "KING, Xu - 000021", {"5", "-7", "0"}, "", ""};
    tie.singles[4] = {true, "SMITH, Ann - 000011", "", {"3"}, "2", ""};  // player 2 with no Players row
    tie.singles[8] = {true, "SMITH, Ann - 000011", "LEE, Yan - 000022", {}, "", "1"};
    ui::sheet s = tie_entry_sheet(9);
    s.set(2, entry_game_col, "9");  // what the last tie left in a singles the stored tie lacks
    s.set(2, entry_def_col, "2");
    show_restored_tie(s, tie);

    // The player numbers are read back from the end of the item text, so "SMITH, Ann - 000011"
    // gives 11 and an empty cell gives 0.
    const auto rows = tie_entries(s);
    ASSERT_EQ(rows.size(), 9u);
    // All nine rows are compared, including those the tie does not hold. Row 2 therefore passes
    // only if the leftover "9" and "2" were cleared when the tie was shown.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(rows[k].label, std::string(1, singles[k][0]) + "-" + singles[k][1]) << k;  // trimmed
        EXPECT_EQ(rows[k].ret, tie.singles[k].ret) << k;
        EXPECT_EQ(rows[k].def, tie.singles[k].def) << k;
        for (int g = 0; g < max_games; ++g) EXPECT_EQ(rows[k].games[g], tie.singles[k].games[g]) << k << " " << g;
    }
    EXPECT_EQ(rows[0].player1, 11);
    EXPECT_EQ(rows[0].player2, 21);
    EXPECT_EQ(rows[4].player2, 0);
    EXPECT_EQ(rows[8].player2, 22);
    EXPECT_EQ(rows[1].player1, 0);
    // Games stay signed text in the sheet, with game 2 one column to the right of entry_game_col.
    EXPECT_EQ(s.cell(1, entry_game_col + 1), "-7");
}

TEST(tie_score_sheets, the_team_cross_table_names_its_teams_and_their_counts)
{
    tie_group group;
    group.drawn = true;
    group.teams = {{1, 7, "Alpha", "Alpha - 000007", 2}, {2, 3, "Bravo", "Bravo - 000003", std::nullopt},
                   {3, 9, "Charlie", "Charlie - 000009", 0}};
    // The table is laid out for four teams but the group lists three, so row 4 has no name and
    // gives team number 0. The advance position goes in the last column, after the four opponent
    // columns and two more.
    ui::sheet s = tie_cross_table(4, group);
    ASSERT_EQ(s.rows(), 5);
    ASSERT_EQ(s.cols(), 8);
    const std::vector<std::string> names{"Alpha - 000007", "Bravo - 000003", "Charlie - 000009", ""};
    const std::vector<std::string> adv{"2", "", "", ""};  // a stored 0 is no position
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(s.cell(r, 0), names[r - 1]);
        EXPECT_EQ(s.cell(r, 7), adv[r - 1]);
    }
    EXPECT_EQ(s.cell(0, 0), "Team Name");
    EXPECT_EQ(s.col_width(5), 650);
    EXPECT_EQ(cross_table_teams(s), (std::vector<long>{7, 3, 9, 0}));

    // Each cell joins the wins of both directions: wins[0][1] = 5 and wins[1][0] = 4 give "5-4" in
    // Alpha's row and "4-5" in Bravo's. Pairs without any wins show "0-0", the blank fourth row
    // included, and a team against itself shows "X".
    const std::vector<std::vector<int>> wins{{0, 5, 9, 0}, {4, 0, 3, 0}, {0, 6, 0, 0}, {0, 0, 0, 0}};
    show_tie_wins(s, wins);
    const std::vector<std::vector<std::string>> cells{{"X", "5-4", "9-0", "0-0"},
                                                      {"4-5", "X", "3-6", "0-0"},
                                                      {"0-9", "6-3", "X", "0-0"},
                                                      {"0-0", "0-0", "0-0", "X"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(s.cell(r, c), cells[r - 1][c - 1]) << r << "," << c;
            EXPECT_EQ(s.alignment(r, c), ui::cell_alignment::centre_centre) << r << "," << c;
        }
}
