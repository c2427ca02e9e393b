// What a removal or a swap of round 1 does to the scores typed there and not saved: the
// typing stays with its two players or goes, never with other players.
#include "elimination/se_draws.h"
#include "elimination/typed_draw_edits.h"

#include <gtest/gtest.h>

namespace {

result_cells games(std::vector<std::string> g, std::string ret = "", std::string def = "")
{
    result_cells c;
    for (std::size_t i = 0; i < g.size(); ++i) c.games[i] = g[i];
    c.ret = std::move(ret);
    c.def = std::move(def);
    return c;
}

// Draw of 8: rows (1, 8), (5, 4), (3, 6), (7, 2) by seed; the players are 101 to 106,
// seeds 7 and 8 byes.
const std::vector<long> draw{101, 102, 103, 104, 105, 106, -1, -2};

}  // namespace

TEST(typed_draw_edits, the_first_round_pairs_stand_in_bracket_order)
{
    EXPECT_EQ(first_round_players(draw),
              (std::vector<std::pair<long, long>>{{101, -2}, {105, 104}, {103, 106}, {-1, 102}}));
    EXPECT_TRUE(first_round_players({1, 2, 3}).empty());
}

// A game's sign turns and Ret and Def name the other side; a 0 game (side 2's, with no
// form for side 1) and a text that is no game cannot be turned.
TEST(typed_draw_edits, cells_seen_from_the_other_side)
{
    EXPECT_EQ(cells_sides_exchanged(games({"5", "-7", " 3", ""}, "1", "")),
              games({"-5", " 7", "-3", ""}, "2", ""));
    EXPECT_EQ(cells_sides_exchanged(games({}, "", "2")), games({}, "", "1"));
    EXPECT_EQ(cells_sides_exchanged(games({"5", "0"})), std::nullopt);
    EXPECT_EQ(cells_sides_exchanged(games({"-"})), std::nullopt);
    EXPECT_EQ(cells_sides_exchanged(games({"5-"})), std::nullopt);
}

// Each edit, with the rows typed: which typing goes where. Rows whose players stay (a bye
// numbered again is still a bye) and rows not typed are not listed.
TEST(typed_draw_edits, typing_follows_its_two_players_or_is_dropped)
{
    const std::vector<result_cells> cells{games({}, "1", ""), games({"7", "7"}), games({"5", "-5"}),
                                          games({}, "", "1")};
    const std::vector<bool> all{true, true, true, true};
    const struct {
        const char* what;
        std::vector<long> after;
        std::vector<result_cells> cells;
        std::vector<bool> typed;
        std::vector<typed_row_fate> want;
    } cases[] = {
        // Seeds 1 and 5 exchanged: rows 1 and 2 hold other pairs now; rows 3 and 4 stay.
        {"swap across matches", draw_with_seeds_swapped(draw, 1, 5), cells, all, {{1, 0, false}, {2, 0, false}}},
        {"swap across matches, row 2 typed only", draw_with_seeds_swapped(draw, 1, 5), cells,
         {false, true, false, false}, {{2, 0, false}}},
        // Seeds 5 and 4, the two places of match 2: its typing moves with them, turned.
        {"swap within a match", draw_with_seeds_swapped(draw, 5, 4), cells, all, {{2, 2, true}}},
        // The same with a 0 game, which cannot be turned: dropped.
        {"swap within a match, a 0 game", draw_with_seeds_swapped(draw, 5, 4),
         {cells[0], games({"7", "0"}), cells[2], cells[3]}, all, {{2, 0, false}}},
        // A bye and its opponent exchanged within match 4: no two players, dropped.
        {"a bye and its opponent exchanged", draw_with_seeds_swapped(draw, 7, 2), cells, all, {{4, 0, false}}},
        {"a place swapped with itself", draw_with_seeds_swapped(draw, 3, 3), cells, all, {}},
        // Seed 4 removed: match 2 is a bye's now, dropped; the byes of rows 1 and 4 are
        // numbered again (-2 to -3, -1 to -2) and their typing stays.
        {"removal", draw_without_seed(draw, 4), cells, all, {{2, 0, false}}},
        {"removal of an untyped row", draw_without_seed(draw, 4), cells, {true, false, true, true}, {}},
        // No draw after (Initialize Draw): every typed row is dropped, those left alone too.
        {"no draw after", {}, cells, {true, false, true, true}, {{1, 0, false}, {3, 0, false}, {4, 0, false}}},
        // Rows of a later round, fewer than round 1's: each typed one is dropped.
        {"no draw after, a later round", {}, {cells[0], cells[1]}, {false, true}, {{2, 0, false}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typed_rows_after_draw_edit(draw, c.after, c.cells, c.typed), c.want) << c.what;
}

// A pair that meets in another row after the edit takes its typing there, unless that
// row keeps typing of its own.
TEST(typed_draw_edits, typing_moves_to_the_row_its_pair_meets_in)
{
    // Draw of 4: rows (1, 4), (3, 2). Lines 1 and 3, then 4 and 2, exchanged: the pairs
    // trade rows.
    const std::vector<long> before{11, 12, 13, 14}, after{13, 14, 11, 12};
    const std::vector<result_cells> cells{games({"5"}), games({"6"})};
    EXPECT_EQ(typed_rows_after_draw_edit(before, after, cells, {true, true}),
              (std::vector<typed_row_fate>{{1, 2, false}, {2, 1, false}}));
    EXPECT_EQ(typed_rows_after_draw_edit(before, after, cells, {true, false}),
              (std::vector<typed_row_fate>{{1, 2, false}}));
}

TEST(typed_draw_edits, the_question_names_each_typed_row_and_its_fate)
{
    const std::vector<result_cells> cells{games({"5", "-5", "5"}, "", "2"), games({" 7"}), games({}, "1"),
                                          games({})};
    const std::vector<std::pair<std::string, std::string>> names{
        {"Ann Smith", "Bo Jones"}, {"Cy Brown", "Bye"}, {"Di Green", "Ed White"}, {"Fay Black", "Gus Grey"}};
    const std::vector<typed_row_fate> fates{{1, 0, false}, {2, 2, true}, {3, 4, false}, {4, 0, false}};
    // Round 2 of a draw of 16: its rows are matches 9 to 12, the number the grid, the slips
    // and the bracket give them.
    EXPECT_EQ(typed_rows_note(fates, cells, names, {9, 10, 11, 12}, "the swap"),
              "Match 9, Ann Smith against Bo Jones, has games 5, -5 and 5 and Def 2 typed and not saved: the swap "
              "drops them.\n"
              "Match 10, Cy Brown against Bye, has game 7 typed and not saved: they move with the two players, the "
              "sides exchanged.\n"
              "Match 11, Di Green against Ed White, has Ret 1 typed and not saved: they move with the two players to "
              "match 12.\n"
              "Match 12, Fay Black against Gus Grey, has its cells emptied and not saved: the swap drops them.");
    EXPECT_EQ(typed_rows_note({}, cells, names, {9, 10, 11, 12}, "the removal"), "");
}
