#include "elimination/rounds.h"

#include "elimination/bracket.h"
#include "roundrobin/match_result.h"
#include "se_fixture.h"

namespace {

class rounds : public se_test {
protected:
    // Players 1 to n, player k rated 3000 - k.
    void players(int n)
    {
        for (int k = 1; k <= n; ++k) add_player(k, 3000 - k, "F" + std::to_string(k), "L" + std::to_string(k));
    }
    // The match entries of a round as the grid would hand them over.
    static std::vector<match_entry> entries(const std::vector<match_places>& rows, int round)
    {
        std::vector<match_entry> out;
        for (const auto& r : rows) {
            match_entry e;
            e.player1 = place_number(r.player1, round);
            e.player2 = place_number(r.player2, round);
            if (r.bye_side) e.cells.def = std::to_string(r.bye_side);
            out.push_back(e);
        }
        return out;
    }
    static void games(match_entry& e, std::initializer_list<const char*> g)
    {
        int i = 0;
        for (const char* s : g) e.cells.games[i++] = s;
    }
};

player_row someone()
{
    player_row p;
    p.playernum = 417;
    p.rating = 1850;
    p.fname = "John  ";
    p.lname = "Smith ";
    p.club = "  ";
    p.city = " Springfield ";
    p.state = "IL";
    return p;
}

}  // namespace

TEST(place_texts, first_round_and_later_round_layouts)
{
    const player_row p = someone();
    const std::string player = draw_cell_text(7, 417, &p);
    EXPECT_EQ(player, "(007) 1850 000417 - John Smith\n          (N/A)\n          Springfield, IL");
    EXPECT_EQ(draw_cell_text(6, -1, nullptr), "(006) 0000 -00001 - Bye\n\n");
    EXPECT_EQ(draw_cell_text(1000, 417, &p).substr(0, 19), "(1000) 1850 000417 ");
    EXPECT_EQ(advanced_cell_text(p), "1850 000417 - John Smith\n          (N/A)\n          Springfield, IL");
    player_row unrated = p;
    unrated.rating = -3;
    EXPECT_EQ(rating_text(unrated.rating), "0000");

    EXPECT_EQ(place_number(player, 1), 417);
    EXPECT_EQ(place_number(draw_cell_text(6, -1, nullptr), 1), -1);
    EXPECT_EQ(place_number(draw_cell_text(1001, 417, &p), 1), 417);
    EXPECT_EQ(place_number(draw_cell_text(1001, -23, nullptr), 1), -23);
    EXPECT_EQ(place_number(advanced_cell_text(p), 2), 417);
    EXPECT_EQ(place_number("", 1), 0);
    EXPECT_EQ(place_number("", 3), 0);
    EXPECT_EQ(place_seed(draw_cell_text(1001, 417, &p)), 1001);
    EXPECT_EQ(place_seed(player), 7);
    EXPECT_TRUE(is_bye_place(draw_cell_text(6, -1, nullptr)));
    EXPECT_FALSE(is_bye_place(player));
}

TEST_F(rounds, first_round_in_bracket_order_with_byes_defaulted)
{
    players(3);
    const auto rows = first_round({1, 2, 3, -1});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(place_number(rows[0].player1, 1), 1);   // seed 1 against seed 4, the bye
    EXPECT_EQ(place_number(rows[0].player2, 1), -1);
    EXPECT_EQ(rows[0].bye_side, 2);
    EXPECT_EQ(place_number(rows[1].player1, 1), 3);   // seed 3 against seed 2
    EXPECT_EQ(place_number(rows[1].player2, 1), 2);
    EXPECT_EQ(rows[1].bye_side, 0);
    // Both places byes: the second side defaults. A number without a player is a bye.
    const auto both = first_round({1, -2, -1, 999});
    EXPECT_EQ(both[1].bye_side, 2);
    EXPECT_EQ(both[1].player1, "(003) 0000 -00001 - Bye\n\n");
    EXPECT_EQ(both[1].player2, "(002) 0000 -00002 - Bye\n\n");
    EXPECT_EQ(both[0].player2, "(004) 0000 00999 - Bye\n\n");
    EXPECT_EQ(both[0].bye_side, 2);
}

TEST_F(rounds, a_draw_of_eight_played_round_by_round_to_the_final)
{
    players(7);
    const std::vector<long> draw = {1, 2, 3, 4, 5, 6, 7, -1};
    auto r1 = entries(first_round(draw), 1);  // 1 v bye, 5 v 4, 3 v 6, 7 v 2
    games(r1[1], {"5", "-7", "9", "3"});      // side 1 (seed 5) wins 3-1
    games(r1[2], {"-5", "-7", "-9"});         // seed 6 wins
    r1[3].cells.ret = "2";                    // seed 2 retires: seed 7 goes on
    save_round(3, 1, 5, 11, r1);

    auto bye_match = stored(se_match_key(3, 1, 1, 1, -1));
    ASSERT_TRUE(bye_match);
    EXPECT_EQ(bye_match->recordid, "003S1001000001-000001");
    EXPECT_EQ(bye_match->matchstatep1, "W");
    EXPECT_EQ(bye_match->matchstatep2, "D");
    EXPECT_EQ(bye_match->numgames, 5);
    EXPECT_EQ(bye_match->typegames, 11);
    EXPECT_EQ(bye_match->typematch, "S");
    auto m2 = stored(se_match_key(3, 1, 2, 5, 4));
    ASSERT_TRUE(m2);
    EXPECT_EQ(m2->games, (match_games{5, -7, 9, 3}));
    EXPECT_EQ(m2->matchstatep1, "W");
    EXPECT_EQ(m2->groupnum, 2);

    later_round r2 = build_later_round(3, 8, 2);
    EXPECT_FALSE(r2.no_scores);
    ASSERT_EQ(r2.rows.size(), 2u);
    EXPECT_EQ(place_number(r2.rows[0].player1, 2), 1);
    EXPECT_EQ(place_number(r2.rows[0].player2, 2), 5);
    EXPECT_EQ(place_number(r2.rows[1].player1, 2), 6);
    EXPECT_EQ(place_number(r2.rows[1].player2, 2), 7);

    auto e2 = entries(r2.rows, 2);
    games(e2[0], {"3", "4", "5"});
    games(e2[1], {"-1", "-2", "-3"});
    save_round(3, 2, 5, 11, e2);
    EXPECT_TRUE(stored("003S2001000001000005"));
    later_round r3 = build_later_round(3, 8, 3);
    ASSERT_EQ(r3.rows.size(), 1u);
    EXPECT_EQ(place_number(r3.rows[0].player1, 3), 1);
    EXPECT_EQ(place_number(r3.rows[0].player2, 3), 7);
    auto e3 = entries(r3.rows, 3);
    e3[0].cells.def = "1";
    save_round(3, 3, 5, 11, e3);
    auto final_row = stored("003S3001000001000007");
    ASSERT_TRUE(final_row);
    EXPECT_EQ(final_row->matchstatep2, "W");
}

TEST_F(rounds, a_later_round_shows_only_decided_matches)
{
    players(16);
    std::vector<long> draw;
    for (int k = 1; k <= 16; ++k) draw.push_back(k);
    auto r1 = entries(first_round(draw), 1);
    for (int m : {0, 1, 4}) games(r1[m], {"1", "1", "1"});
    r1.resize(5);  // matches 1, 2 and 5 decided; 3 and 4 saved undecided
    save_round(4, 1, 5, 11, r1);
    const later_round r2 = build_later_round(4, 16, 2);
    ASSERT_EQ(r2.rows.size(), 4u);
    EXPECT_EQ(place_number(r2.rows[0].player1, 2), 1);
    EXPECT_EQ(place_number(r2.rows[0].player2, 2), 9);   // match 2 is seed 9 v seed 8
    EXPECT_EQ(r2.rows[1].player1, "");
    EXPECT_EQ(r2.rows[1].player2, "");
    EXPECT_EQ(place_number(r2.rows[2].player1, 2), 3);   // the winner of match 5
    EXPECT_EQ(r2.rows[2].player2, "");
    EXPECT_EQ(r2.rows[3].player1, "");
    // Nothing saved at or after the round's prefix at all.
    EXPECT_TRUE(build_later_round(9, 16, 2).no_scores);
}

TEST_F(rounds, a_stored_player_shows_name_club_and_town_in_every_round)
{
    // Every field of the stored player holds its own value, so a place that took its
    // club, city, state, rating or names from another field would show it.
    player_row p;
    p.playernum = 417;
    p.lname = "Okafor";
    p.fname = "Adaeze";
    p.address1 = "12 Elm Road";
    p.address2 = "Flat 3";
    p.city = " Riverton ";
    p.state = "OR";
    p.zip = "97001";
    p.telnum = "555-0142";
    p.korbanum = "K40417";
    p.club = " Maple TTC ";
    p.ittf = 321;
    p.bday = "03/14/1990";
    p.tourn = -1;
    p.rating = 1850;
    p.edate = "12/31/2027";
    p.dblstm = 2;
    p.sex = "F";
    p.team = 3;
    p.country = "Ghana";
    p.fullname = "OkaforAdaeze";
    {
        auto all = open_players();
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    players(3);
    const std::string lines = "1850 000417 - Adaeze Okafor\n          (Maple TTC)\n          Riverton, OR";

    const auto r1 = first_round({417, 2, 3, -1});  // 417 against the bye
    ASSERT_EQ(r1.size(), 2u);
    EXPECT_EQ(r1[0].player1, "(001) " + lines);
    save_round(3, 1, 5, 11, entries(r1, 1));
    const later_round r2 = build_later_round(3, 4, 2);
    ASSERT_EQ(r2.rows.size(), 1u);
    EXPECT_EQ(r2.rows[0].player1, lines);
}

TEST_F(rounds, a_save_follows_the_rule_of_the_round_robin_and_keeps_one_row_per_match)
{
    players(4);
    std::vector<match_entry> r(2);
    r[0].player1 = 1;
    r[0].player2 = 4;
    r[1].player1 = 3;
    r[1].player2 = 2;
    games(r[0], {"5", "-7", "9", "3"});
    save_round(3, 1, 5, 11, r);
    // Game 3 emptied: Null, and the match undecided again: Null states.
    r[0].cells.games[2] = " ";
    save_round(3, 1, 5, 11, r);
    auto row = stored(se_match_key(3, 1, 1, 1, 4));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->games, (match_games{5, -7, std::nullopt, 3}));
    EXPECT_EQ(row->matchstatep1, "");
    EXPECT_EQ(row->matchstatep2, "");
    // The same match under another player replaces the old row.
    r[1].player2 = 4;
    games(r[1], {"1", "1", "1"});
    save_round(3, 1, 5, 11, r);
    EXPECT_FALSE(stored(se_match_key(3, 1, 2, 3, 2)));
    EXPECT_TRUE(stored(se_match_key(3, 1, 2, 3, 4)));
    EXPECT_EQ(score_rows(), 2);
    // A game too large for a game field is named before anything is written.
    r[0].cells.games[0] = "40000";
    EXPECT_EQ(game_range_message(r, 5), "Game 1 of match 1 holds 40000, which is not a game score. Nothing was saved.");
    r[0].cells.games[0] = "32767";
    EXPECT_EQ(game_range_message(r, 5), "");
}

TEST(saved_results, shown_by_the_best_of_and_trimmed_after_the_deciding_game)
{
    score_row row;
    row.games = {5, -7, 9};
    result_cells cells;
    cells.games[3] = "typed";
    show_saved_result(cells, row, 5);
    EXPECT_EQ(cells.games[0], " 5");
    EXPECT_EQ(cells.games[1], "-7");
    EXPECT_EQ(cells.games[2], " 9");
    EXPECT_EQ(cells.games[3], "");

    row = score_row{};
    row.games = {4, 6, 3};   // best of 3: won after two games, the third goes
    cells = {};
    show_saved_result(cells, row, 3);
    EXPECT_EQ(cells.games[2], "");
    EXPECT_EQ(cells.games[1], " 6");

    row = score_row{};
    row.games = {0, -3, 2};  // both count for side 2; nothing before them is emptied
    cells = {};
    show_saved_result(cells, row, 5);
    EXPECT_EQ(cells.games[0], " 0");
    EXPECT_EQ(cells.games[2], " 2");

    row = score_row{};
    row.games = {5, 5};
    row.matchstatep1 = "D";
    row.matchstatep2 = "W";
    cells = {};
    cells.ret = "2";
    show_saved_result(cells, row, 5);
    EXPECT_EQ(cells.def, "1");
    EXPECT_EQ(cells.ret, "2");  // a state that is no retirement leaves Ret alone
    EXPECT_EQ(cells.games[0], "");
}

TEST_F(rounds, results_read_by_key_and_initialize_deletes_only_elimination_rows)
{
    players(2);
    std::vector<match_entry> r(1);
    r[0].player1 = 1;
    r[0].player2 = 2;
    games(r[0], {"3", "3", "3"});
    save_round(3, 1, 5, 11, r);
    save_round(4, 1, 5, 11, r);
    {
        auto scores = open_scores();
        score_row rr;
        rr.recordid = rr_match_key(3, 1, 1, 2);
        rr.eventnum = 3;
        rr.typematch = "R";
        store_result(scores_rs, rr);
    }
    const auto found = read_round_results(3, 1, {{1, 2}});
    ASSERT_TRUE(found[0]);
    EXPECT_EQ(found[0]->matchstatep1, "W");
    EXPECT_FALSE(read_round_results(3, 1, {{2, 1}})[0]);

    EXPECT_TRUE(event_has_elimination_results(3));
    EXPECT_FALSE(event_has_elimination_results(2));
    delete_elimination_results(3);
    EXPECT_FALSE(event_has_elimination_results(3));
    EXPECT_TRUE(stored(rr_match_key(3, 1, 1, 2)));
    EXPECT_TRUE(event_has_elimination_results(4));
    EXPECT_EQ(score_rows(), 2);
}
