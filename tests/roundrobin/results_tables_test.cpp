// A group's results and advance order through the tables: saved, checked, corrected and
// read back.
#include "data/create.h"
#include "data/data_fixture.h"
#include "data/open.h"
#include "data/rrgroups_row.h"
#include "roundrobin/group_results.h"
#include "roundrobin/score_places.h"
#include "roundrobin/score_sheets.h"
#include "support/scores_table.h"

#include <gtest/gtest.h>

namespace {

class results_tables : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_scores_table();
        make_rrgroups_table();
        make_players_table();
    }

    static match_entry entry(const std::string& label, long p1, long p2, std::vector<std::string> games,
                             std::string ret = {}, std::string def = {})
    {
        match_entry e;
        e.label = label;
        e.player1 = p1;
        e.player2 = p2;
        for (std::size_t g = 0; g < games.size(); ++g) e.games[g] = games[g];
        e.ret = std::move(ret);
        e.def = std::move(def);
        return e;
    }

    static std::optional<score_row> stored(const std::string& key)
    {
        auto scores = open_scores();
        return find_score_row(scores_rs, key);
    }

    static void add_place(int event, int group, int position, long player, std::optional<int> adv = {})
    {
        auto groups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, {rrgroups_row_key(event, group, position, 0, player), event, position,
                                            group, 0, player, adv});
        rrgroups_rs.update();
    }

    static void add_player(long num, const std::string& lname, const std::string& fname, int rating)
    {
        auto players = open_players();
        players_rs.add_new();
        players_rs.set("playernum", num);
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.set("rating", rating);
        players_rs.update();
    }
};

TEST_F(results_tables, a_group_saved_and_read_back)
{
    const std::vector<match_entry> rows = {
        entry("A-B", 11, 12, {"5", "-7", "9", "3"}),       // A 3-1 though game 5 is empty
        entry("A-C", 11, 0, {"5", "6", "7"}, "", "1"),     // a bye: its default, whatever is typed
        entry("B-C", 12, 13, {"5", "-7"}),                 // undecided: Null states
        entry("A-D", 11, 14, {"0", "-0", "7", "8", " "}, "2"),  // retired side 2
    };
    ASSERT_FALSE(save_group_entries(3, 2, 5, 11, rows));
    const auto ab = stored("003R1002000011000012");
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->matchstatep1, "W");
    EXPECT_EQ(ab->matchstatep2, "L");
    EXPECT_EQ(ab->numgames, 5);
    EXPECT_EQ(ab->typegames, 11);
    EXPECT_EQ(ab->typematch, "R");
    EXPECT_EQ(ab->games, (match_games{5, -7, 9, 3, std::nullopt}));
    const auto ac = stored("003R100200001100000");
    ASSERT_TRUE(ac);
    EXPECT_EQ(ac->matchstatep1 + ac->matchstatep2, "WD");
    EXPECT_EQ(ac->games, match_games{});
    const auto bc = stored("003R1002000012000013");
    EXPECT_EQ(bc->matchstatep1 + bc->matchstatep2, "");
    const auto ad = stored("003R1002000011000014");
    EXPECT_EQ(ad->games, (match_games{0, 0, 7, 8, std::nullopt}));
    EXPECT_EQ(ad->matchstatep1 + ad->matchstatep2, "WR");

    // Read back by position: results[a][b] is the pair with a as side 1.
    const auto results = read_group_results(3, 2, {11, 12, 0, 14});
    ASSERT_TRUE(results[0][1]);
    EXPECT_EQ(results[0][1]->states, (match_states{"W", "L"}));
    EXPECT_FALSE(results[1][3]);
    EXPECT_EQ(pairs_in_sheet_order(results).size(), 6u);

    // Best of 3 later: the row typed on stores its cells, game 4 emptied included; states
    // from games 1 to 3.
    ASSERT_FALSE(save_group_entries(3, 2, 3, 11, {entry("A-B", 11, 12, {"5", "6"})}));
    const auto again = stored("003R1002000011000012");
    EXPECT_EQ(again->games, (match_games{5, 6}));
    EXPECT_EQ(again->matchstatep1 + again->matchstatep2, "WL");
    EXPECT_EQ(again->numgames, 5);  // written once
}

TEST_F(results_tables, a_game_out_of_range_refuses_the_whole_save)
{
    const std::vector<match_entry> rows = {entry("A-B", 11, 12, {"5", "6", "7"}),
                                           entry("B-C", 12, 13, {"5", "40000"})};
    const auto refusal = save_group_entries(3, 2, 5, 11, rows);
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("Match B-C: game 2 (40000)"), std::string::npos) << *refusal;
    EXPECT_FALSE(stored("003R1002000011000012"));
    // On each boundary: -32768 and 32767 fit, one past them does not.
    EXPECT_FALSE(check_entries({entry("A-B", 1, 2, {"-32768", "32767"})}, 5));
    EXPECT_TRUE(check_entries({entry("A-B", 1, 2, {"-32769"})}, 5));
    EXPECT_TRUE(check_entries({entry("A-B", 1, 2, {"32768"})}, 5));
    // Text that names no game is refused as well, loaded games with their blank are not.
    for (const char* bad : {"3-3", "6-6", "5-", "-", "x", "1.5", "7 7"})
        EXPECT_EQ(check_entries({entry("A-B", 1, 2, {"5", bad})}, 5),
                  "Match A-B: game 2 (" + std::string(bad) + ") is not a whole number from -32768 to 32767.  Nothing was saved.")
            << bad;
    EXPECT_FALSE(check_entries({entry("A-B", 1, 2, {" 7", "-7", "-0", " ", ""})}, 5));
    // A game past the best-of count is checked as well: text that is no game, then the
    // game itself, which the match cannot have.
    EXPECT_EQ(check_entries({entry("A-B", 1, 2, {"5", "-5", "5", "99999"})}, 3),
              "Match A-B: game 4 (99999) is not a whole number from -32768 to 32767.  Nothing was saved.");
    EXPECT_EQ(check_entries({entry("A-B", 1, 2, {"5", "-5", "5", "9"})}, 3),
              "Match A-B holds game 4 (9), which the best of 3 the event plays now cannot hold (the match is decided "
              "in game 3).  Empty it or correct the match to best of 3.  Nothing was saved.");
}

TEST_F(results_tables, the_game_boxes_derive_the_states_again_keeping_a_retirement)
{
    ASSERT_FALSE(save_group_entries(3, 2, 5, 11, {entry("A-B", 11, 12, {"5", "6", "7"}),
                                                  entry("A-C", 11, 13, {"5", "-6"}, "1")}));
    // Side 2 now wins: the states follow at once.
    auto out = save_pair_games(3, 2, 5, "A-B", 11, 12, {"-5", " -6 ", "7", "-8", ""}, std::vector<bool>(5, true));
    EXPECT_EQ(out.result, pair_games_saved::stored);
    auto ab = stored("003R1002000011000012");
    EXPECT_EQ(ab->games, (match_games{-5, -6, 7, -8, std::nullopt}));
    EXPECT_EQ(ab->matchstatep1 + ab->matchstatep2, "LW");
    // A stored retirement stays whatever the games.
    out = save_pair_games(3, 2, 5, "A-C", 11, 13, {"5", "6", "7"}, std::vector<bool>(3, true));
    EXPECT_EQ(stored("003R1002000011000013")->matchstatep1, "R");
    // Boxes that are no whole number, or out of range, name the match and write nothing.
    for (const char* bad : {"5-", "x", "32768", "-", "1.5"}) {
        out = save_pair_games(3, 2, 5, "A-B", 11, 12, {"1", bad}, std::vector<bool>(2, true));
        EXPECT_EQ(out.result, pair_games_saved::refused) << bad;
        EXPECT_NE(out.message.find("Match A-B: game 2"), std::string::npos) << out.message;
    }
    EXPECT_EQ(stored("003R1002000011000012")->games[0], -5);
    // The boxes open on what is stored, a box each game of the best-of count and on to the
    // last stored game past it; a pair never saved opens empty.
    EXPECT_EQ(stored_box_texts(3, 2, 5, 11, 12), (std::vector<std::string>{"-5", "-6", " 7", "-8", ""}));
    EXPECT_EQ(stored_box_texts(3, 2, 3, 11, 12), (std::vector<std::string>{"-5", "-6", " 7", "-8"}));
    EXPECT_EQ(stored_box_texts(3, 2, 5, 12, 11), std::vector<std::string>(5));
    // A pair never saved: nothing written.
    EXPECT_EQ(save_pair_games(3, 2, 5, "B-C", 12, 13, {"1", "2", "3"}, std::vector<bool>(3, true)).result, pair_games_saved::no_row);
    EXPECT_FALSE(stored("003R1002000012000013"));
}

// The boxes write only the games typed in them: a box that shows what it was opened with
// keeps the stored game, which a save elsewhere may have made newer (9 over 5), and the
// states follow the games as stored then.
TEST_F(results_tables, the_game_boxes_write_only_the_games_typed_in_them)
{
    ASSERT_FALSE(save_group_entries(3, 2, 5, 11, {entry("A-B", 11, 12, {"5", "5", "5"})}));
    ASSERT_FALSE(save_group_entries(3, 2, 5, 11, {entry("A-B", 11, 12, {"9", "5", "5"})}));
    auto out = save_pair_games(3, 2, 5, "A-B", 11, 12, {" 5", " 5", "7", "", ""}, {false, false, true, false, false});
    EXPECT_EQ(out.result, pair_games_saved::stored);
    EXPECT_EQ(stored("003R1002000011000012")->games, (match_games{9, 5, 7}));
    // Typed to side 2 in boxes 1 to 3, the match goes to side 2 at once.
    out = save_pair_games(3, 2, 5, "A-B", 11, 12, {"-9", "-5", "-7", "", ""}, {true, true, true, false, false});
    EXPECT_EQ(stored("003R1002000011000012")->games, (match_games{-9, -5, -7}));
    EXPECT_EQ(stored("003R1002000011000012")->matchstatep1 + stored("003R1002000011000012")->matchstatep2, "LW");
    // Nothing typed: nothing changes.
    const std::string before = scores_table_text();
    out = save_pair_games(3, 2, 5, "A-B", 11, 12, {" 1", " 1", " 1", "", ""}, std::vector<bool>(5, false));
    EXPECT_EQ(out.result, pair_games_saved::stored);
    EXPECT_EQ(scores_table_text(), before);
}

// A stored match the director did not type on is left as stored, field by field, by a
// save under another best-of count; a typed one and one never stored are written. A
// stored match holding a game past the count is refused, typed on or not.
TEST_F(results_tables, a_save_leaves_stored_matches_not_typed_on_as_stored)
{
    ASSERT_FALSE(save_group_entries(3, 2, 5, 11, {entry("A-B", 11, 12, {"5", "5", "5"}),
                                                  entry("A-C", 11, 13, {"5", "-5", "5", "-5"})}));
    const auto ab = stored("003R1002000011000012"), ac = stored("003R1002000011000013");
    // Best of 7 now: 3-0 and 2-2 decide nothing, but neither row was typed on.
    auto ab_shown = entry("A-B", 11, 12, {" 5", " 5", " 5"}), ac_shown = entry("A-C", 11, 13, {" 5", "-5", " 5", "-5"});
    ab_shown.typed = ac_shown.typed = false;
    auto bc = entry("B-C", 12, 13, {});
    bc.typed = false;
    ASSERT_FALSE(save_group_entries(3, 2, 7, 11, {ab_shown, ac_shown, bc}));
    EXPECT_EQ(score_row_fields(*stored("003R1002000011000012")), score_row_fields(*ab));
    EXPECT_EQ(score_row_fields(*stored("003R1002000011000013")), score_row_fields(*ac));
    const auto new_bc = stored("003R1002000012000013");  // never stored: added, undecided
    ASSERT_TRUE(new_bc);
    EXPECT_EQ(new_bc->numgames, 7);
    EXPECT_EQ(new_bc->matchstatep1 + new_bc->matchstatep2, "");
    // Typed on, A-C is written by the count of the save: 3-2 in a best of 7 decides nothing.
    ac_shown.typed = true;
    ac_shown.games[4] = "5";
    ASSERT_FALSE(save_group_entries(3, 2, 7, 11, {ab_shown, ac_shown}));
    EXPECT_EQ(stored("003R1002000011000013")->games, (match_games{5, -5, 5, -5, 5}));
    EXPECT_EQ(stored("003R1002000011000013")->matchstatep1, "");
    EXPECT_EQ(score_row_fields(*stored("003R1002000011000012")), score_row_fields(*ab));

    // Best of 3 now: A-C's games 4 and 5 are past it; not typed on, it is refused all the same.
    const std::string before = scores_table_text();
    ac_shown.typed = false;
    EXPECT_EQ(save_group_entries(3, 2, 3, 11, {ac_shown}),
              "Match A-C holds game 4 (-5) and game 5 (5), which the best of 3 the event plays now cannot hold (the "
              "match is decided in game 3).  Empty them or correct the match to best of 3.  Nothing was saved.");
    EXPECT_EQ(scores_table_text(), before);
    // The game boxes refuse it too, whatever they hold, while the stored games past the
    // count stay; with those boxes emptied the pair is stored by the count.
    auto out = save_pair_games(3, 2, 3, "A-C", 11, 13, {"5", "-5", "5"}, std::vector<bool>(3, true));
    EXPECT_EQ(out.result, pair_games_saved::refused);
    EXPECT_NE(out.message.find("Match A-C holds game 4 (-5) and game 5 (5), which the best of 3"), std::string::npos)
        << out.message;
    EXPECT_EQ(scores_table_text(), before);
    out = save_pair_games(3, 2, 3, "A-C", 11, 13, {"5", "-5", "5", "", ""}, std::vector<bool>(5, true));
    EXPECT_EQ(out.result, pair_games_saved::stored);
    EXPECT_EQ(stored("003R1002000011000013")->games, (match_games{5, -5, 5}));
    EXPECT_EQ(stored("003R1002000011000013")->matchstatep1 + stored("003R1002000011000013")->matchstatep2, "WL");
}

TEST_F(results_tables, places_and_advancers)
{
    add_player(11, "SMITH", "Ann ", 1850);
    add_player(12, "-HIDDEN", "Bo", 1700);
    add_player(13, "  ", "Cy", 1600);
    {
        auto groups = open_rrgroups();  // the event's header row: largest group 5, 2 groups
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, {rrgroups_header_key(3), 3, 5, 2, 0, 0, 0});
        rrgroups_rs.update();
    }
    add_place(3, 2, 0, 11, 2);
    add_place(3, 2, 1, 12);
    add_place(3, 2, 2, 0);
    add_place(3, 2, 3, 99);  // no master-list row
    add_place(3, 1, 0, 13);  // another group
    const auto places = read_score_places(3, 2, 5);
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(place_letter_name(places[0]), "Ann SMITH");
    EXPECT_EQ(place_cross_name(places[0]), "1850  Ann SMITH");
    EXPECT_EQ(places[0].advanceposition, 2);
    EXPECT_EQ(places[1].kind, place_kind::skipped);
    EXPECT_EQ(place_cross_name(places[2]), "0000  Bye");
    EXPECT_EQ(places[3].kind, place_kind::skipped);
    EXPECT_EQ(places[4].kind, place_kind::none);
    EXPECT_EQ(place_players(places), (std::vector<long>{11, 0, 0, 0, 0}));

    // Stored: a position for each number above 0, Null for empty, 0 and "/".
    ASSERT_FALSE(store_advancers(3, 2, {" 1", "", "/", " 2", "0"}));
    std::vector<std::optional<int>> adv;
    for (const auto& p : read_score_places(3, 2, 5)) adv.push_back(p.advanceposition);
    EXPECT_EQ(adv, (std::vector<std::optional<int>>{1, std::nullopt, std::nullopt, 2, std::nullopt}));
    // A position given twice: refused, nothing changed.
    const auto refusal = store_advancers(3, 2, {" 2", " 2", "", "", ""});
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("2"), std::string::npos);
    EXPECT_EQ(read_score_places(3, 2, 5)[0].advanceposition, 1);
    EXPECT_EQ(read_score_places(3, 1, 3)[0].advanceposition, std::nullopt);
}

// Who advances changes only within the event's advancers per group: a position up to adv
// advances, one above it (or none) does not.
TEST(advancing_changes, only_positions_up_to_the_advancers_per_group_count)
{
    using P = std::vector<std::optional<int>>;
    using C = std::vector<advancing_change>;
    struct row {
        P before, after;
        int adv;
        C want;
    } rows[] = {
        {{1, 2, 3}, {1, 2, 3}, 2, {}},
        {{1, 2, 3}, {2, 1, 3}, 2, {{0, 1, 2}, {1, 2, 1}}},          // a swap within the advancers
        {{1, 2, 3}, {1, 3, 2}, 2, {{1, 2, 3}, {2, 3, 2}}},          // across the boundary
        {{1, 2, 3}, {1, 4, 3}, 2, {{1, 2, 4}}},
        {{1, 2, 3}, {1, 2, 4}, 2, {}},                               // outside it on both sides
        {{1, 3, 2}, {1, 2, 3}, 1, {}},                               // only the winner advances
        {{1, std::nullopt}, {std::nullopt, 1}, 1, {{0, 1, std::nullopt}, {1, std::nullopt, 1}}},
        {{1, 2}, {1, 2, 1}, 2, {{2, std::nullopt, 1}}},              // a place the old column lacked
    };
    for (const auto& r : rows) EXPECT_EQ(advancing_changes(r.before, r.after, r.adv), r.want);
}

}  // namespace
