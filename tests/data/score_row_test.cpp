#include "data/create.h"
#include "data/open.h"
#include "data/score_row.h"
#include "data_fixture.h"

namespace {

class score_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_scores_table();
    }
};

TEST_F(score_rows, a_new_row_gets_every_field_and_a_later_save_only_games_and_states)
{
    score_row r;
    r.recordid = "003R1002001234000987";
    r.eventnum = 3;
    r.numgames = 5;
    r.typegames = 11;
    r.groupnum = 2;
    r.player1 = 1234;
    r.player2 = 987;
    r.typematch = "R";
    r.round = 1;
    r.games = {7, -9, 5, 8};
    r.matchstatep1 = "W";
    r.matchstatep2 = "L";
    {
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
    score_row later = r;
    later.numgames = 7;  // the event's best-of changed: the stored one stays
    later.typegames = 21;
    later.player1 = 1;
    later.games = {0, 0};
    later.matchstatep1.clear();
    later.matchstatep2.clear();
    {
        auto scores = open_scores();
        store_result(scores_rs, later);
    }
    auto scores = open_scores();
    EXPECT_EQ(scores_rs.record_count(), 1);
    const auto back = find_score_row(scores_rs, r.recordid);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numgames, 5);
    EXPECT_EQ(back->typegames, 11);
    EXPECT_EQ(back->player1, 1234);
    EXPECT_EQ(back->player2, 987);
    EXPECT_EQ(back->groupnum, 2);
    EXPECT_EQ(back->typematch, "R");
    EXPECT_EQ(back->games, (match_games{0, 0}));
    EXPECT_TRUE(scores_rs["matchstatep1"].is_null());
    EXPECT_TRUE(scores_rs["game3"].is_null());
    EXPECT_TRUE(scores_rs["Advance"].is_null());
    EXPECT_FALSE(find_score_row(scores_rs, "003R1002001234000988"));
    EXPECT_TRUE(store_games(scores_rs, r.recordid, {3}));
    EXPECT_FALSE(store_games(scores_rs, "nothing", {3}));
    EXPECT_EQ(find_score_row(scores_rs, r.recordid)->games, (match_games{3}));
}

}  // namespace
