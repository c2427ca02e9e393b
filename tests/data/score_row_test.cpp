/*
 * Saves match results through store_result and store_games, then looks at them in two ways:
 * through the program's own readers, and field by field with plain SQLite. One test saves twice
 * under the same record id to show which fields a second save may change. The other saves a full
 * row and a sparse one and compares every field. The readers share the cursor scores_rs, so a
 * lookup by find_score_row also decides which row a later direct field read or read_score_outcome
 * sees.
 */
#include "data/create.h"
#include "data/open.h"
#include "data/score_row.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

// The table is made anew in SetUp before each test, which lets the first test count on exactly one
// record after its two saves.
class score_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_scores_table();
    }
};

// The first save adds the row; the second finds it by its record id and may replace only the games
// and the two states.
TEST_F(score_rows, a_new_row_gets_every_field_and_a_later_save_only_games_and_states)
{
    score_row r;
    // The id is built from the row's own values: event 003, letter R, round 1, group 002, then
    // players 001234 and 000987.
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
    // The copy keeps the record id, so the second save meets the stored row instead of adding
    // another.
    score_row later = r;
    later.numgames = 7;  // the event's best-of changed: the stored one stays
    later.typegames = 21;
    later.player1 = 1;
    // Two games replace four: the old 5 and 8 must go, not linger behind the new ones.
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
    // A stored 0 is a game score, unlike a field without a value, so both zeros come back.
    EXPECT_EQ(back->games, (match_games{0, 0}));
    // These fields are read from the row find_score_row stopped on, so they must come before the
    // next lookup moves the cursor.
    EXPECT_TRUE(scores_rs["matchstatep1"].is_null());
    EXPECT_TRUE(scores_rs["game3"].is_null());
    EXPECT_TRUE(scores_rs["Advance"].is_null());
    // Only the last digit of the id differs, so a match on part of the key would show here.
    EXPECT_FALSE(find_score_row(scores_rs, "003R1002001234000988"));
    // The result tells whether the row was there: true for the stored id, false for an unknown
    // one.
    EXPECT_TRUE(store_games(scores_rs, r.recordid, {3}));
    EXPECT_FALSE(store_games(scores_rs, "nothing", {3}));
    EXPECT_EQ(find_score_row(scores_rs, r.recordid)->games, (match_games{3}));
}

TEST_F(score_rows, every_field_is_written_under_its_name_and_read_back)
{
    // Every field holds a value of its own, so a field written to or read from its
    // neighbour shows: a team tie's singles decided by a retirement.
    score_row r;
    // The letter in the id need not equal typematch: here the id has T while the field holds S.
    r.recordid = "008T3004001234000987";
    r.eventnum = 8;
    r.numgames = 7;
    r.typegames = 21;
    r.groupnum = 4;
    r.player1 = 1234;
    r.player2 = 987;
    r.matchstatep1 = "W";
    r.matchstatep2 = "R";
    r.typematch = "S";
    r.round = 3;
    // All nine games are filled, with distinct sizes and alternating signs, so a shifted column or
    // a lost sign shows.
    r.games = {11, -12, 13, -14, 15, -16, 17, -18, 19};
    r.advance = 6;
    // A round-robin match with nothing decided yet: no states, games, nor line-up code.
    score_row open;
    open.recordid = "002R1001000005000006";
    open.eventnum = 2;
    open.numgames = 5;
    open.typegames = 11;
    open.groupnum = 1;
    open.player1 = 5;
    open.player2 = 6;
    open.typematch = "R";
    {
        auto scores = open_scores();
        store_result(scores_rs, r);
        store_result(scores_rs, open);
    }

    const std::vector<std::string> fields{"recordid", "eventnum", "numgames", "typegames", "groupnum", "player1",
                                          "player2", "matchstatep1", "matchstatep2", "typematch", "round", "game1",
                                          "game2", "game3", "game4", "game5", "game6", "game7", "game8", "game9",
                                          "Advance"};
    const auto file = host(tournament_path + "scores.mdb");
    EXPECT_EQ(stored_fields(file, "Scores", fields, "eventnum = 8"),
              (std::vector<std::vector<std::string>>{{"008T3004001234000987", "8", "7", "21", "4", "1234", "987", "W",
                                                      "R", "S", "3", "11", "-12", "13", "-14", "15", "-16", "17",
                                                      "-18", "19", "6"}}));
    // Empty states, unplayed games and an unset advance are stored as NULL, not as empty text or
    // 0.
    EXPECT_EQ(stored_fields(file, "Scores", fields, "eventnum = 2"),
              (std::vector<std::vector<std::string>>{{"002R1001000005000006", "2", "5", "11", "1", "5", "6", "NULL",
                                                      "NULL", "R", "1", "NULL", "NULL", "NULL", "NULL", "NULL",
                                                      "NULL", "NULL", "NULL", "NULL", "NULL"}}));

    auto scores = open_scores();
    for (const score_row* want : {&r, &open}) {
        SCOPED_TRACE(want->recordid);
        const auto back = find_score_row(scores_rs, want->recordid);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->recordid, want->recordid);
        EXPECT_EQ(back->eventnum, want->eventnum);
        EXPECT_EQ(back->numgames, want->numgames);
        EXPECT_EQ(back->typegames, want->typegames);
        EXPECT_EQ(back->groupnum, want->groupnum);
        EXPECT_EQ(back->player1, want->player1);
        EXPECT_EQ(back->player2, want->player2);
        EXPECT_EQ(back->matchstatep1, want->matchstatep1);
        EXPECT_EQ(back->matchstatep2, want->matchstatep2);
        EXPECT_EQ(back->typematch, want->typematch);
        EXPECT_EQ(back->round, want->round);
        EXPECT_EQ(back->games, want->games);
        EXPECT_EQ(back->advance, want->advance);

        // No key is passed: the outcome is read from the row that find_score_row has just found.
        const score_outcome o = read_score_outcome(scores_rs);
        EXPECT_EQ(o.recordid, want->recordid);
        EXPECT_EQ(o.eventnum, want->eventnum);
        EXPECT_EQ(o.round, want->round);
        EXPECT_EQ(o.groupnum, want->groupnum);
        EXPECT_EQ(o.player1, want->player1);
        EXPECT_EQ(o.player2, want->player2);
        EXPECT_EQ(o.matchstatep1, want->matchstatep1);
        EXPECT_EQ(o.matchstatep2, want->matchstatep2);
    }
}

}  // namespace
