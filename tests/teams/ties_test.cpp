// The rules of team ties: the order of the nine singles and their codes, the items of the
// pickers, the tie list of a group, the place cells of the sheet, and on the tables the
// team list, a tie saved and restored, and the advance order stored by place.
#include "data/open.h"
#include "data/score_row.h"
#include "roundrobin/match_result.h"
#include "roundrobin/score_places.h"
#include "teams/tie_order.h"
#include "teams/tie_results.h"
#include "teams/tie_sheet_values.h"
#include "support/scores_table.h"
#include "tie_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A code has the A-B-C letter as its tens digit and the X-Y-Z letter as its units digit, both
// counted from 1, so singles 4, B-X, is 21. The three lookups must agree, because saved rows are
// matched to their singles through this code.
TEST(tie_order, singles_labels_and_codes)
{
    const char* labels[] = {"  A-X", "  B-Y", "  C-Z", "  B-X", "  A-Z", "  C-Y", "  B-Z", "  C-X", "  A-Y"};
    const int codes[] = {11, 22, 33, 21, 13, 32, 23, 31, 12};
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tie_match_label(k), labels[k - 1]);
        EXPECT_EQ(lineup_code(k), codes[k - 1]);
        EXPECT_EQ(lineup_code_of_label(labels[k - 1]), codes[k - 1]);
        EXPECT_EQ(lineup_singles(codes[k - 1]), k);
    }
    // Both digits must lie from 1 to 3: 14 fails on its units and 41 on its tens. The answer 0 is
    // never a singles number, so callers can test for it.
    for (int bad : {0, 10, 14, 41, 99}) EXPECT_EQ(lineup_singles(bad), 0) << bad;
    EXPECT_EQ(lineup_code_of_label("A-B"), 0);
    EXPECT_EQ(lineup_code_of_label(""), 0);
}

// The number is what follows the last " - ". Splitting at the first one would cut "Smash - Bros -
// 000007" down to "Smash".
TEST(tie_order, items_keep_a_hyphenated_name_whole)
{
    EXPECT_EQ(tie_team_item("Smash - Bros", 7), "Smash - Bros - 000007");
    EXPECT_EQ(tie_item_number("Smash - Bros - 000007"), 7);
    EXPECT_EQ(tie_item_name("Smash - Bros - 000007"), "Smash - Bros");
    EXPECT_EQ(tie_player_item("SMITH-JONES", "Ann", 123456), "SMITH-JONES, Ann - 123456");
    EXPECT_EQ(tie_item_name("SMITH-JONES, Ann - 123456"), "SMITH-JONES, Ann");
    EXPECT_EQ(tie_item_number(""), 0);
    EXPECT_EQ(tie_item_name(""), "");
}

TEST(tie_order, tie_list_follows_the_order_of_play_for_every_size)
{
    using ties = std::vector<std::pair<int, int>>;
    EXPECT_EQ(tie_list(3), (ties{{1, 3}, {2, 3}, {1, 2}}));
    EXPECT_EQ(tie_list(4), (ties{{1, 3}, {2, 4}, {1, 4}, {2, 3}, {3, 4}, {1, 2}}));
    EXPECT_EQ(tie_list(5).front(), std::make_pair(2, 5));
    EXPECT_EQ(tie_list(5)[1], std::make_pair(3, 4));
    EXPECT_EQ(tie_list(10).front(), std::make_pair(1, 10));
    for (int n = 3; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const ties list = tie_list(n);
        ASSERT_EQ(static_cast<int>(list.size()), n * (n - 1) / 2);
        // Pairs go in with the lower place first, so 1-3 and 3-1 count as one meeting. A set as
        // large as the list then proves that no two places meet twice, for example 10 pairs for a
        // group of 5.
        std::set<std::pair<int, int>> met;
        for (auto [a, b] : list) {
            EXPECT_TRUE(a >= 1 && b <= n && a != b);
            met.insert({std::min(a, b), std::max(a, b)});
        }
        EXPECT_EQ(static_cast<int>(met.size()), n * (n - 1) / 2);
    }
}

// A blank member line comes back as " ", so an empty place in the middle keeps the later members
// at their own index, while a line that is not there comes back as "". The bye's second line, a
// lone comma after spaces, also gives "".
TEST(tie_sheet_values, place_cells_of_a_team_a_bye_and_an_empty_place)
{
    const tie_place_cell team = read_tie_place_cell("04500 Alpha\nALPHA1 Pat\n \nALPHA3 Pat\n \n");
    EXPECT_TRUE(team.present);
    EXPECT_EQ(team.name, "Alpha");
    EXPECT_EQ(team.members, (std::array<std::string, 5>{"ALPHA1 Pat", " ", "ALPHA3 Pat", " ", ""}));
    const tie_place_cell bye = read_tie_place_cell("0000  Bye\n          (N/A)\n          , ");
    EXPECT_EQ(bye.name, "Bye");
    EXPECT_EQ(bye.members, (std::array<std::string, 5>{"          (N/A)", "", "", "", ""}));
    EXPECT_FALSE(read_tie_place_cell("").present);
}

class tie_tables : public rr_tables_test, protected tie_table_helpers {
protected:
    // The base set-up runs first because make_tie_group writes its event, players, teams and
    // places into the tables.
    void SetUp() override
    {
        rr_tables_test::SetUp();
        make_tie_group();
    }

    // A full tie: Alpha (101 102 103) on A-B-C, Bravo (104 105 106) on X-Y-Z.
    static std::vector<match_entry> tie_rows(std::array<long, 3> abc, std::array<long, 3> xyz)
    {
        // Builds nine entries in the order of play, turning each letter into an index: singles 4
        // is B-X, so it takes abc[1] and xyz[0]. The games 5, 7, 9 are all won by the A-B-C
        // player, which decides a best of 5.
        std::vector<match_entry> rows;
        for (int k = 1; k <= 9; ++k) {
            const tie_singles_pair& m = tie_match_order()[k - 1];
            match_entry e;
            // The grid label starts with two spaces; the entry carries it without them, as "A-X".
            e.label = tie_match_label(k).substr(2);
            e.player1 = abc[m.abc - 'A'];
            e.player2 = xyz[m.xyz - 'X'];
            e.games = {"5", "7", "9"};
            rows.push_back(e);
        }
        return rows;
    }

    // Reads the whole scores table, whatever the event or group, so a caller that adds rows of
    // another group has to filter or count them.
    static std::vector<score_row> stored()
    {
        std::vector<score_row> rows;
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) rows.push_back(read_score_row(scores_rs));
        return rows;
    }

    const std::vector<long> alpha_roster{101, 102, 103}, bravo_roster{104, 105, 106};
};

// Positions are stored from 0 but places count from 1, so Alpha at position 2 has place 3. The
// teams list is packed to the three real teams, while the places list keeps all five with their
// kind.
TEST_F(tie_tables, team_list_follows_the_places_leaving_out_byes_and_missing_teams)
{
    const tie_group g = read_tie_group(5, 1, 5);
    ASSERT_TRUE(g.drawn);
    ASSERT_EQ(g.teams.size(), 2u + 1u);
    EXPECT_EQ(g.teams[0].item, tie_team_item("Bravo", bravo));
    EXPECT_EQ(g.teams[0].place, 1);
    EXPECT_EQ(g.teams[1].item, tie_team_item("Alpha", alpha));
    EXPECT_EQ(g.teams[1].place, 3);
    EXPECT_EQ(g.teams[2].place, 5);
    ASSERT_EQ(g.places.size(), 5u);
    EXPECT_EQ(g.places[1].kind, tie_place_kind::bye);
    EXPECT_EQ(g.places[3].kind, tie_place_kind::none);
    EXPECT_EQ(g.places[4].name, "Charlie");
    EXPECT_FALSE(read_tie_group(6, 1, 5).drawn);

    // A member without a Players row is left out of the roster.
    add_team(5, "Ghosts", 10, {104, 888, 0, 0, 0});
    // The fixture adds three teams, so Ghosts is record number 4.
    const auto roster = read_tie_roster(4);
    ASSERT_EQ(roster.size(), 1u);
    EXPECT_EQ(roster[0].item, "BRAVO1, Pat - 000104");
    // Bravo's empty second place is skipped, leaving three of its four member places in the
    // roster.
    EXPECT_EQ(read_tie_roster(bravo).size(), 3u);
    EXPECT_TRUE(read_tie_roster(999).empty());
}

// A save that succeeds returns no message. The advance field of each stored singles holds its
// line-up code, which is enough to work out who should be player 1 and player 2.
TEST_F(tie_tables, first_save_adds_nine_singles_with_their_codes)
{
    ASSERT_EQ(save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, tie_rows({101, 102, 103}, {104, 105, 106})),
              std::nullopt);
    std::vector<score_row> rows = stored();
    ASSERT_EQ(rows.size(), 9u);
    std::set<int> codes;
    for (const score_row& r : rows) {
        EXPECT_EQ(r.typematch, "R");
        EXPECT_EQ(r.round, 1);
        EXPECT_EQ(r.numgames, 5);
        EXPECT_EQ(r.typegames, 11);
        EXPECT_EQ(r.groupnum, 1);
        ASSERT_TRUE(r.advance);
        const int k = lineup_singles(*r.advance);
        // Stops here on an unknown code, since k - 1 would otherwise index before the start of the
        // match order.
        ASSERT_NE(k, 0);
        const tie_singles_pair& m = tie_match_order()[k - 1];
        EXPECT_EQ(r.player1, 101 + (m.abc - 'A'));  // the A-B-C player first
        EXPECT_EQ(r.player2, 104 + (m.xyz - 'X'));
        EXPECT_EQ(r.recordid, rr_match_key(5, 1, r.player1, r.player2));
        EXPECT_EQ(r.matchstatep1, "W");
        codes.insert(*r.advance);
    }
    // Nine different codes in nine rows mean that every singles was stored exactly once.
    EXPECT_EQ(codes.size(), 9u);
}

TEST_F(tie_tables, states_from_games_retirement_and_default)
{
    struct row_case {
        std::array<std::string, 9> games;
        std::string ret, def, p1, p2;
        std::array<std::optional<int>, 9> stored;
    };
    // A positive game counts for the A-B-C player and a negative one or 0 for the other, so 0, -0,
    // -3 is a 0-3 loss. A ret or def of "1" or "2" names the player it falls on, and the games are
    // stored as entered either way.
    const row_case cases[] = {
        {{"5", "-8", "9"}, "", "", "", "", {5, -8, 9}},               // 2 games to 1: undecided
        {{"5", "-8", "9", "7"}, "", "", "W", "L", {5, -8, 9, 7}},     // 3 to 1
        {{"0", "-0", "3"}, "", "", "", "", {0, 0, 3}},                // 0 and "-0" store 0 for X-Y-Z
        {{"0", "-0", "-3", " "}, "", "", "L", "W", {0, 0, -3}},
        {{"5", "5", "5"}, "1", "", "R", "W", {5, 5, 5}},              // retirement over the games
        {{"5"}, "1", "2", "W", "D", {5}},                             // the default prevails
    };
    // Every pass saves the same nine pairings again, so the row read back under the A-X key must
    // come from the latest save and not from the case before.
    for (const row_case& c : cases) {
        auto rows = tie_rows({101, 102, 103}, {104, 105, 106});
        rows[0].games = c.games;
        rows[0].ret = c.ret;
        rows[0].def = c.def;
        ASSERT_EQ(save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, rows), std::nullopt);
        auto scores = open_scores();
        const auto r = find_score_row(scores_rs, rr_match_key(5, 1, 101, 104));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->matchstatep1, c.p1) << c.games[0] << c.games[1] << c.games[2];
        EXPECT_EQ(r->matchstatep2, c.p2);
        EXPECT_EQ(r->games, c.stored);
    }
    // Best of 3: a game past the count is refused, naming the singles, and nothing is
    // written; without it the tie is stored.
    set_event_games(5, 3, 11);
    auto rows = tie_rows({101, 102, 103}, {104, 105, 106});
    for (match_entry& e : rows) e.games = {"5", "7"};  // two games decide a best of 3
    // 5, -8, 9 makes it 2 games to 1, so games 4 and 5 come after the decision and are the ones
    // named in the message.
    rows[0].games = {"5", "-8", "9", "4", "4"};
    const auto before = scores_table_rows();
    EXPECT_EQ(save_tie(5, 1, 3, 11, alpha_roster, bravo_roster, rows),
              "Match A-X holds game 4 (4) and game 5 (4), which the best of 3 the event plays now cannot hold (the "
              "match is decided in game 3).  Empty them or correct the match to best of 3.  Nothing was saved.");
    EXPECT_EQ(scores_table_rows(), before);
    rows[0].games = {"5", "-8", "9"};
    ASSERT_EQ(save_tie(5, 1, 3, 11, alpha_roster, bravo_roster, rows), std::nullopt);
    auto scores = open_scores();
    const auto r = find_score_row(scores_rs, rr_match_key(5, 1, 101, 104));
    EXPECT_EQ(r->games, (match_games{5, -8, 9}));
    EXPECT_EQ(r->matchstatep1, "W");
}

TEST_F(tie_tables, saving_again_replaces_the_tie_under_both_key_orders)
{
    // Rows of the two rosters from before, one of them stored with the X-Y-Z player first,
    // and a row of another group between the same players.
    add_singles(5, 1, 106, 103, "W", "L");
    add_singles(5, 1, 102, 104, "W", "L");
    add_singles(5, 2, 101, 104, "W", "L");
    ASSERT_EQ(save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, tie_rows({101, 102, 103}, {104, 105, 106})),
              std::nullopt);
    // Nine new rows and the one of group 2: both older rows of group 1 were replaced.
    ASSERT_EQ(stored().size(), 10u);
    // The same players under other letters: still nine rows of the group, none inverted.
    ASSERT_EQ(save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, tie_rows({103, 101, 102}, {106, 104, 105})),
              std::nullopt);
    int group1 = 0;
    for (const score_row& r : stored()) {
        // The group 2 row was added without an advance value, so it must be skipped before
        // *r.advance is read below.
        if (r.groupnum != 1) continue;
        ++group1;
        EXPECT_TRUE(r.player1 >= 101 && r.player1 <= 103) << r.recordid;
        const tie_singles_pair& m = tie_match_order()[lineup_singles(*r.advance) - 1];
        // The second save put 103 on A, 101 on B and 102 on C. Looking up the stored code in this
        // order shows that the code was renewed along with the row.
        const long abc[] = {103, 101, 102};
        EXPECT_EQ(r.player1, abc[m.abc - 'A']);
    }
    EXPECT_EQ(group1, 9);
    auto scores = open_scores();
    EXPECT_TRUE(find_score_row(scores_rs, rr_match_key(5, 2, 101, 104)));  // another group kept
}

// One row is stored beforehand, so a refusal that had already cleared the old tie would show as
// well as one that had added rows.
TEST_F(tie_tables, each_refusal_writes_nothing)
{
    add_singles(5, 1, 101, 104, "W", "L");
    const auto before = stored();
    auto missing = tie_rows({101, 102, 103}, {104, 105, 106});
    missing[4].player2 = 0;
    // Player 101 stands on both A and Z, which is caught although the two spots belong to
    // different sides.
    auto same = tie_rows({101, 102, 103}, {104, 105, 101});
    auto too_big = tie_rows({101, 102, 103}, {104, 105, 106});
    // Index 8 is singles 9, A-Y, and index 1 is its second game, as the message says.
    too_big[8].games[1] = "99999";
    // The four saves run in order while this array is being filled, so the table checks after the
    // loop cover all of them together.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {save_tie(5, 1, 5, 11, {}, bravo_roster, tie_rows({101, 102, 103}, {104, 105, 106})),
         "Two teams must be selected first."},
        {save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, missing), "Missing Person for 1 or more spots"},
        {save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, same), "Same Person Selected for 2 or more spots"},
        {save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, too_big),
         "Match A-Y: game 2 (99999) is not a whole number from -32768 to 32767.  Nothing was saved."},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
    EXPECT_EQ(stored().size(), before.size());
    EXPECT_EQ(stored()[0].recordid, before[0].recordid);
}

TEST_F(tie_tables, a_stored_tie_comes_back_on_its_own_sides_from_either_cell)
{
    auto rows = tie_rows({102, 101, 103}, {106, 104, 105});
    // The games 0 and -2 go to the X-Y-Z player and 8, 9, 11 to the other. The leading "0" must
    // come back as a game and not as an empty cell.
    rows[0].games = {"0", "8", "9", "-2", "11"};  // 3-2, decided in its last game
    rows[1].def = "2";
    rows[2].ret = "1";
    ASSERT_EQ(save_tie(5, 1, 5, 11, alpha_roster, bravo_roster, rows), std::nullopt);
    {
        // A partial tie: singles 9 (A-Y) removed.
        auto scores = open_scores();
        // A is player 102 and Y is player 104 in this line-up, which makes this the key of singles
        // 9.
        scores_rs.seek("=", rr_match_key(5, 1, 102, 104));
        scores_rs.remove();
    }
    const auto a = read_tie_roster(alpha), b = read_tie_roster(bravo);
    // The two teams are passed in both orders. The stored rows have the Alpha player first, so
    // Alpha must come back on A-B-C even when the tie is opened from Bravo's row.
    for (const bool bravo_row : {false, true}) {
        SCOPED_TRACE(bravo_row);
        const restored_tie t = bravo_row ? restore_tie(5, 1, bravo, b, alpha, a) : restore_tie(5, 1, alpha, a, bravo, b);
        ASSERT_TRUE(t.found);
        EXPECT_EQ(t.abc_team, alpha);
        EXPECT_EQ(t.xyz_team, bravo);
        // The line-up is complete although singles 9 is gone, because each letter plays three
        // singles: A also appears in singles 1 and 5.
        EXPECT_EQ(t.abc_picks, (std::array<std::string, 3>{"ALPHA2, Pat - 000102", "ALPHA1, Pat - 000101",
                                                           "ALPHA3, Pat - 000103"}));
        EXPECT_EQ(t.xyz_picks[0], "BRAVO4, Pat - 000106");
        EXPECT_EQ(t.singles[0].games, (std::array<std::string, 9>{"0", "8", "9", "-2", "11", "", "", "", ""}));
        EXPECT_EQ(t.singles[0].abc_item, "ALPHA2, Pat - 000102");
        EXPECT_EQ(t.singles[1].def, "2");
        EXPECT_EQ(t.singles[1].ret, "");
        EXPECT_EQ(t.singles[2].ret, "1");
        EXPECT_FALSE(t.singles[8].stored);
        EXPECT_EQ(t.singles[8].abc_item, "");
    }
    // No stored tie between Alpha and Charlie.
    EXPECT_FALSE(restore_tie(5, 1, alpha, a, charlie, read_tie_roster(charlie)).found);
}

TEST_F(tie_tables, advancers_are_stored_by_place_after_a_swap_put_a_bye_first)
{
    // Rows: Bravo (place 1), Alpha (place 3), Charlie (place 5).
    const tie_group g = read_tie_group(5, 1, 5);
    // The entries follow the packed team list, not the places. Bravo's "2" stays at place 1, while
    // Alpha's "1" moves from the second entry to place 3, past the bye.
    const auto by_place = advancers_by_place(g, {"2", "1", "", "", ""});
    EXPECT_EQ(by_place, (std::vector<std::string>{"2", "", "1", "", ""}));
    ASSERT_EQ(store_advancers(5, 1, by_place), std::nullopt);
    std::vector<std::optional<int>> stored_positions;
    for (const rrgroups_row& r : group_rows())
        if (r.groupnum == 1 && r.eventnum == 5) stored_positions.push_back(r.advanceposition);
    // Six values for five places: the header row also has group number 1 here and comes first,
    // with no position. The places follow in order as 2, none, 1, none, none.
    EXPECT_EQ(stored_positions, (std::vector<std::optional<int>>{std::nullopt, 2, std::nullopt, 1, std::nullopt, std::nullopt}));
}

}  // namespace
