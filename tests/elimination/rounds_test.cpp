#include "elimination/rounds.h"

#include "elimination/bracket.h"
#include "elimination/bracket_view.h"
#include "elimination/results.h"
#include "elimination/round_sheet.h"
#include "players/pairs_rules.h"
#include "roundrobin/match_result.h"
#include "se_fixture.h"

#include <algorithm>

namespace {

class rounds : public se_test {
protected:
    // Players 1 to n, player k rated 3000 - k.
    void players(int n)
    {
        for (int k = 1; k <= n; ++k) add_player(k, 3000 - k, "F" + std::to_string(k), "L" + std::to_string(k));
    }
    // The match entries of a round as the grid would hand them over.
    static std::vector<round_match> entries(const std::vector<match_places>& rows, int round)
    {
        std::vector<round_match> out;
        for (const auto& r : rows) {
            round_match e;
            e.player1 = place_number(r.player1, round);
            e.player2 = place_number(r.player2, round);
            if (r.bye_side) e.cells.def = std::to_string(r.bye_side);
            out.push_back(e);
        }
        return out;
    }
    static void games(round_match& e, std::initializer_list<const char*> g)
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
    // Both places byes: the second side defaults. A number without a player (gone from the
    // master list after the draw) is no bye: his place keeps his number and says he is
    // missing, and nothing defaults his match.
    const auto both = first_round({1, -2, -1, 999});
    EXPECT_EQ(both[1].bye_side, 2);
    EXPECT_EQ(both[1].player1, "(003) 0000 -00001 - Bye\n\n");
    EXPECT_EQ(both[1].player2, "(002) 0000 -00002 - Bye\n\n");
    EXPECT_EQ(both[0].player2, "(004) 0000 000999 - Missing from the player list\n\n");
    EXPECT_EQ(place_number(both[0].player2, 1), 999);
    EXPECT_TRUE(is_missing_place(both[0].player2));
    EXPECT_FALSE(is_bye_place(both[0].player2));
    EXPECT_EQ(both[0].bye_side, 0);
}

TEST(missing_names, a_place_missing_from_the_list_and_a_missing_member_each_keep_their_text)
{
    // The two read differently and are used side by side (a pair's list beside a draw).
    EXPECT_EQ(missing_place_name, "Missing from the player list");
    EXPECT_EQ(missing_member_name, "A Missing Player-");
    EXPECT_EQ(missing_player_label(999), "000999 - Missing from the player list");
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
    std::vector<round_match> r(2);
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
    // A game cell that is not a whole number with an optional "-", or too large for a game
    // field, is named before anything is written; so is a result on a match with an empty
    // place. Both name the match by the number the grid shows. (Games stand in order here:
    // match 1 has its game 3 again, and game 2 of match 2 follows a game 1.)
    r[0].cells.games[2] = "9";
    const struct {
        int round;
        const char* game;
        long player2;
        std::string refusal;
    } cases[] = {
        {1, "40000", 4, "Game 2 of match 2 (round 1) holds 40000, which is not a game score. Nothing was saved."},
        {1, "1-", 4, "Game 2 of match 2 (round 1) holds 1-, which is not a game score. Nothing was saved."},
        {1, "-", 4, "Game 2 of match 2 (round 1) holds -, which is not a game score. Nothing was saved."},
        {1, "--3", 4, "Game 2 of match 2 (round 1) holds --3, which is not a game score. Nothing was saved."},
        {1, "32767", 4, ""},
        {1, " -7 ", 4, ""},
        {2, "5", 0, "Match 6 (round 2) has no player in one of its places yet, so it takes no games, Ret or Def. "
                    "Nothing was saved."},
        {2, "", 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<round_match> rows = r;
        rows[1].cells = {};
        rows[1].cells.games[0] = *c.game ? "5" : "";
        rows[1].cells.games[1] = c.game;
        rows[1].player2 = c.player2;
        EXPECT_EQ(plan_round_save(3, 8, c.round, 5, rows).refusal, c.refusal) << c.game;
    }
    std::vector<round_match> ret_on_empty = r;
    ret_on_empty[1].player1 = 0;
    ret_on_empty[1].cells = {};
    ret_on_empty[1].cells.ret = "2";
    EXPECT_NE(plan_round_save(3, 8, 2, 5, ret_on_empty).refusal, "");
}

// Read back, a stored row shows every game it holds: one the event's best-of count cannot
// hold (a count lowered since) included, so that nothing stored passes for not played.
TEST(saved_results, every_stored_game_shows_whatever_the_best_of)
{
    score_row row;
    row.games = {5, -7, 9};
    result_cells cells;
    cells.games[3] = "typed";
    show_saved_result(cells, row);
    EXPECT_EQ(cells.games[0], " 5");
    EXPECT_EQ(cells.games[1], "-7");
    EXPECT_EQ(cells.games[2], " 9");
    EXPECT_EQ(cells.games[3], "");

    row = score_row{};
    row.games = {4, 6, 3};   // won after two games of a best of 3: the third still shows
    cells = {};
    show_saved_result(cells, row);
    EXPECT_EQ(cells.games[1], " 6");
    EXPECT_EQ(cells.games[2], " 3");

    row = score_row{};
    row.games = {5, -3, 7, -2, 4, -8, 6};  // seven games stored
    cells = {};
    show_saved_result(cells, row);
    EXPECT_EQ(cells.games[5], "-8");
    EXPECT_EQ(cells.games[6], " 6");
    EXPECT_EQ(cells.games[7], "");

    row = score_row{};
    row.games = {0, -3, 2};  // both count for side 2; nothing before them is emptied
    cells = {};
    show_saved_result(cells, row);
    EXPECT_EQ(cells.games[0], " 0");
    EXPECT_EQ(cells.games[2], " 2");

    row = score_row{};
    row.games = {5, 5};
    row.matchstatep1 = "D";
    row.matchstatep2 = "W";
    cells = {};
    cells.ret = "2";
    show_saved_result(cells, row);
    EXPECT_EQ(cells.def, "1");
    EXPECT_EQ(cells.ret, "2");  // a state that is no retirement leaves Ret alone
    EXPECT_EQ(cells.games[0], "");
}

// The games a best-of count cannot hold: past the count, and after the deciding game
// within it. Each boundary: the deciding game itself, the last game of the count.
TEST(saved_results, games_past_count_names_what_the_count_cannot_hold)
{
    struct row {
        match_games games;
        int best_of;
        std::vector<int> past;
    };
    const std::vector<row> table = {
        {{5, 5, 5}, 5, {}},                     // decided in the last game it holds
        {{5, 5, -5, 5}, 5, {}},                 // 3-1, decided in game 4
        {{5, 5, -5, 5, 5}, 5, {5}},             // 4-1 of a best of 7: game 5 after the deciding 4
        {{5, -5, 5, -5, 5}, 5, {}},             // 3-2: decided in game 5, the last of the count
        {{5, -5, 5, -5, -5, 5, 5}, 5, {6, 7}},  // 4-3 of a best of 7: games 6 and 7 past the count
        {{5, -5, 5, -5, -5, 5, 5}, 7, {}},      // the same under its own count
        {{5, 5, 5}, 3, {3}},                    // 2-0 decides a best of 3
        {{5, -5}, 3, {}},                       // undecided, inside the count
        {{5, {}, {}, -5}, 3, {4}},              // a game past the count after gaps
        {{5, 5, 5, 5, 5}, 9, {}},               // 5-0 decides a best of 9 in game 5
    };
    for (const row& r : table) {
        SCOPED_TRACE("best of " + std::to_string(r.best_of));
        EXPECT_EQ(games_past_count(r.games, r.best_of), r.past);
    }
}

// The game columns take typing up to the last game of the best-of and none after it,
// where the cells are closed (the grid gives the sign for a key typed there) and the
// sheet's rule takes no key; Ret and Def are no games and take their keys whatever the
// best-of; a bye's row takes no game.
TEST_F(rounds, a_round_sheet_takes_games_up_to_the_last_of_the_best_of)
{
    players(3);
    // Match 1: 1 against a bye; match 2: 3 against 2.
    const std::vector<match_places> places = first_round({1, 2, 3, -1});
    ASSERT_TRUE(is_bye_match_row(round_sheet(4, 1, places, 5), 1));
    ASSERT_FALSE(is_bye_match_row(round_sheet(4, 1, places, 5), 2));
    // What the last key asks of the screen (none), and whether the cell is closed.
    enum class want { none, closed };
    const want none = want::none, closed = want::closed;
    struct key_case {
        int best_of;
        int row;
        int col;
        const char* keys;
        const char* after;
        want cell;
    };
    const key_case cases[] = {
        {5, 2, col_game1 + 4, "7", "7", none},   // game 5 of a best of 5
        {5, 2, col_game1 + 5, "7", "", closed},    // game 6 is no game
        {5, 2, col_game1 + 5, "-", "", closed},
        {5, 2, col_game1 + 5, "\x1b", "", closed},
        {5, 2, col_game1 + 5, "\x7f", "", closed},
        {5, 2, col_game1 + 5, "\b", "", closed},
        {5, 2, col_game1 + 5, "m", "", closed},    // any key that types, there
        {5, 2, col_game1 + 5, "\r", "", closed}, // Enter types nothing
        {3, 2, col_game1 + 2, "-7", "-7", none}, // game 3 of a best of 3
        {3, 2, col_game1 + 3, "-7", "", closed},
        {7, 2, col_game1 + 6, "7", "7", none},
        {7, 2, col_game1 + 7, "7", "", closed},
        {9, 2, col_game1 + 8, "7", "7", none},   // the last game column
        {3, 2, col_ret, "2", "2", none},
        {3, 2, col_def, "1", "1", none},
        {5, 1, col_game1, "7", "", none},        // the bye's row
        {5, 1, col_game1 + 5, "7", "", closed},    // the bye's row past the best-of
    };
    for (const key_case& c : cases) {
        ui::sheet s = round_sheet(4, 1, places, c.best_of);
        s.set_current(c.row, c.col);
        round_command last = round_command::none;
        for (const char* k = c.keys; *k; ++k) last = round_sheet_key(s, *k);
        EXPECT_EQ(s.cell(c.row, c.col), c.after) << "best of " << c.best_of << ", row " << c.row << ", column " << c.col;
        EXPECT_EQ(static_cast<int>(last), static_cast<int>(round_command::none))
            << "best of " << c.best_of << ", row " << c.row << ", column " << c.col;
        EXPECT_EQ(s.closed(c.row, c.col), c.cell == closed)
            << "best of " << c.best_of << ", row " << c.row << ", column " << c.col;
    }
}

TEST_F(rounds, results_read_by_key_and_initialize_deletes_only_elimination_rows)
{
    players(2);
    std::vector<round_match> r(1);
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

namespace {

class corrections : public rounds {
protected:
    // Types `keys` into the cell (row, col) of a round sheet as the grid hands them over.
    static void type(ui::sheet& s, int row, int col, const std::string& keys)
    {
        s.set_current(row, col);
        for (char k : keys) round_sheet_key(s, k);
    }
    // Match row `row` of the sheet won 3-0 by side 1 or side 2 (each cell emptied first).
    static void win(ui::sheet& s, int row, int side)
    {
        for (int g = 0; g < 3; ++g) type(s, row, col_game1 + g, side == 1 ? "\x1b" "5" : "\x1b" "-5");
    }
    static void save(ui::sheet& s, int n)
    {
        const auto rows = sheet_matches(s);
        const round_save_plan plan = plan_round_save(6, n, sheet_round(s), 5, rows);
        ASSERT_EQ(plan.refusal, "");
        ASSERT_EQ(plan.question, "");
        save_round(6, sheet_round(s), 5, 11, rows, plan.undone_keys);
    }
    static ui::sheet later(int n, int r) { return round_sheet(n, r, build_later_round(6, n, r).rows, 5); }
    // A row of event 6 as the elimination screen saves it, with the sides' states only.
    static score_row row(int round, int match, long p1, long p2, const char* s1, const char* s2)
    {
        score_row r;
        r.recordid = se_match_key(6, round, match, p1, p2);
        r.eventnum = 6;
        r.round = round;
        r.groupnum = match;
        r.player1 = p1;
        r.player2 = p2;
        r.typematch = "S";
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        return r;
    }
    static std::vector<score_row> all_rows()
    {
        std::vector<score_row> out;
        auto scores = open_scores();
        for (; !scores_rs.eof(); scores_rs.move_next()) out.push_back(read_score_row(scores_rs));
        return out;
    }
};

bool same_rows(const std::vector<score_row>& a, const std::vector<score_row>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].recordid != b[i].recordid || a[i].games != b[i].games || a[i].matchstatep1 != b[i].matchstatep1 ||
            a[i].matchstatep2 != b[i].matchstatep2)
            return false;
    return true;
}

}  // namespace

// Round 1 match 1: 1 beats 8; round 2 (match 5): 1 beats 5; the final (match 7): 1 beats 3.
// Then match 1 is corrected: 8 won it. Both later results of player 1 are named, No
// changes nothing, Yes deletes both with the correction, and nothing shows 1 past match 1.
TEST_F(corrections, a_corrected_winner_takes_his_later_results_with_him)
{
    players(8);
    const std::vector<long> draw = {1, 2, 3, 4, 5, 6, 7, 8};
    ui::sheet r1 = round_sheet(8, 1, first_round(draw), 5);  // 1 v 8, 5 v 4, 3 v 6, 7 v 2
    for (int m = 1; m <= 4; ++m) win(r1, m, 1);
    save(r1, 8);
    ui::sheet r2 = later(8, 2);
    EXPECT_EQ(sheet_players(r2), (std::vector<std::pair<long, long>>{{1, 5}, {3, 7}}));
    EXPECT_EQ(r2.cell(1, col_match), " 5");
    win(r2, 1, 1);
    win(r2, 2, 1);
    save(r2, 8);
    ui::sheet r3 = later(8, 3);
    EXPECT_EQ(sheet_players(r3), (std::vector<std::pair<long, long>>{{1, 3}}));
    win(r3, 1, 1);
    save(r3, 8);

    // The desk corrects match 1 on the round-1 sheet: 8 won it.
    win(r1, 1, 2);
    const std::vector<round_match> corrected = sheet_matches(r1);
    const std::vector<score_row> before = all_rows();
    const round_save_plan plan = plan_round_save(6, 8, 1, 5, corrected);
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.question,
              "Match 5 (round 2) was played by F1 L1, who no longer wins match 1.\n"
              "Match 7 (round 3) was played by F1 L1, who no longer wins match 5.\n"
              "Delete these results?");
    EXPECT_EQ(plan.undone_keys, (std::vector<std::string>{se_match_key(6, 2, 1, 1, 5), se_match_key(6, 3, 1, 1, 3)}));
    // No: nothing was written by the question.
    EXPECT_TRUE(same_rows(all_rows(), before));

    // Yes: the correction and both deletions.
    save_round(6, 1, 5, 11, corrected, plan.undone_keys);
    EXPECT_FALSE(stored(se_match_key(6, 2, 1, 1, 5)));
    EXPECT_FALSE(stored(se_match_key(6, 3, 1, 1, 3)));
    EXPECT_TRUE(stored(se_match_key(6, 2, 2, 3, 7)));  // the other half of the draw stays
    EXPECT_EQ(stored(se_match_key(6, 1, 1, 1, 8))->matchstatep2, "W");
    EXPECT_EQ(score_rows(), 5);

    // Round 2 now holds 8 against 5 with no score; the final holds 3 and an empty place.
    r2 = later(8, 2);
    EXPECT_EQ(sheet_players(r2), (std::vector<std::pair<long, long>>{{8, 5}, {3, 7}}));
    show_saved_results(r2, read_round_results(6, 2, sheet_players(r2)), 5);
    EXPECT_EQ(row_cells(r2, 1), result_cells{});
    EXPECT_EQ(sheet_players(later(8, 3)), (std::vector<std::pair<long, long>>{{0, 3}}));
    // The bracket shows 8 as winner of match 1 and nothing of player 1 past it.
    for (const bracket_result& b : bracket_results(8, false, 1, read_elimination_results(6), 5))
        EXPECT_FALSE(b.winner == 1) << "column " << b.column << " line " << b.line;
    // Saving round 1 again asks nothing more.
    EXPECT_EQ(plan_round_save(6, 8, 1, 5, corrected).question, "");
}

// Only the path of the corrected match is touched, a row saved with nothing in it goes
// without being named, and an undecided correction undoes the old winner's path too.
TEST_F(corrections, only_the_old_winners_path_and_empty_rows_unnamed)
{
    players(8);
    ui::sheet r1 = round_sheet(8, 1, first_round({1, 2, 3, 4, 5, 6, 7, 8}), 5);
    win(r1, 1, 1);
    win(r1, 3, 1);
    win(r1, 4, 2);
    save(r1, 8);  // match 2 undecided: round 2 row 1 is 1 against an empty place
    ui::sheet r2 = later(8, 2);
    EXPECT_EQ(sheet_players(r2), (std::vector<std::pair<long, long>>{{1, 0}, {3, 2}}));
    win(r2, 2, 2);
    save(r2, 8);  // match 5 saved empty, match 6 won by 2

    // Match 1 emptied: nobody wins it now; the empty row of match 5 goes unnamed.
    for (int g = 0; g < 3; ++g) type(r1, 1, col_game1 + g, "\x1b");
    round_save_plan plan = plan_round_save(6, 8, 1, 5, sheet_matches(r1));
    EXPECT_EQ(plan.question, "");
    EXPECT_EQ(plan.undone_keys, std::vector<std::string>{se_match_key(6, 2, 1, 1, 0)});
    // Match 4 corrected (7 wins): 2's win in match 6 is named, match 5 is not touched.
    win(r1, 4, 1);
    plan = plan_round_save(6, 8, 1, 5, sheet_matches(r1));
    EXPECT_EQ(plan.question, "Match 6 (round 2) was played by F2 L2, who no longer wins match 4.\n"
                             "Delete that result?");
    EXPECT_EQ(plan.undone_keys,
              (std::vector<std::string>{se_match_key(6, 2, 1, 1, 0), se_match_key(6, 2, 2, 3, 2)}));
}

// Rows stored before a save could undo them (a loser's later result, a result of a match
// whose feeding result is gone) never reach the bracket, the later rounds or the export.
TEST_F(corrections, the_one_reader_keeps_only_results_that_stand)
{
    const std::vector<score_row> rows = {
        row(1, 1, 1, 8, "L", "W"),  // 8 won match 1
        row(1, 2, 5, 4, "W", "L"),
        row(1, 3, 3, 6, "W", "L"),
        row(2, 1, 1, 5, "W", "L"),  // 1 lost match 1: stale
        row(2, 2, 3, 0, "", ""),    // an empty place: stands
        row(3, 1, 1, 3, "W", "L"),  // fed by the stale row: stale
    };
    std::vector<std::string> keys;
    for (const score_row& r : standing_results(rows)) keys.push_back(r.recordid);
    EXPECT_EQ(keys, (std::vector<std::string>{rows[0].recordid, rows[1].recordid, rows[2].recordid,
                                              rows[4].recordid}));
    // A match saved twice keeps its later key.
    std::vector<score_row> twice = {row(1, 1, 1, 8, "W", "L"), row(1, 1, 1, 9, "L", "W")};
    ASSERT_EQ(standing_results(twice).size(), 1u);
    EXPECT_EQ(standing_results(twice)[0].player2, 9);
}

// A result stands only while the one that fed it stands. Player 1 lost match 1, so his
// round-2 row is stale; the final he won is fed on his side by that stale row (which names
// him the winner) and on the other by a round-2 row that stands, with both of its own
// feeding rows standing: the stale row alone must take the final with it.
TEST_F(corrections, a_stale_row_takes_the_rows_it_feeds_with_it)
{
    players(8);
    const std::vector<score_row> rows = {
        row(1, 1, 1, 8, "L", "W"),  // 8 beat 1
        row(1, 2, 5, 4, "W", "L"),
        row(1, 3, 3, 6, "W", "L"),
        row(1, 4, 7, 2, "W", "L"),
        row(2, 1, 1, 5, "W", "L"),  // 1 beat 5: stale, 1 lost match 1
        row(2, 2, 3, 7, "W", "L"),  // 3 beat 7: stands
        row(3, 1, 1, 3, "W", "L"),  // the final, 1 beat 3: fed by the stale row
    };
    {
        auto scores = open_scores();
        for (const score_row& r : rows) store_result(scores_rs, r);
    }
    std::vector<std::string> keys;
    for (const score_row& r : read_elimination_results(6)) keys.push_back(r.recordid);
    std::vector<std::string> standing;
    for (int i : {0, 1, 2, 3, 5}) standing.push_back(rows[i].recordid);
    std::sort(standing.begin(), standing.end());
    EXPECT_EQ(keys, standing);
    // The bracket shows 8 past match 1, 3 past match 6, and no win of 1 at all.
    bool eight = false, three = false;
    for (const bracket_result& b : bracket_results(8, false, 1, read_elimination_results(6), 5)) {
        EXPECT_NE(b.winner, 1) << "column " << b.column << " line " << b.line;
        eight = eight || (b.winner == 8 && b.column == 1);
        three = three || (b.winner == 3 && b.column == 2);
    }
    EXPECT_TRUE(eight);
    EXPECT_TRUE(three);
    // The final's sheet holds 3 and an empty place.
    EXPECT_EQ(sheet_players(later(8, 3)), (std::vector<std::pair<long, long>>{{0, 3}}));
}

// A stored result of the same match under other players (left by an earlier save, before
// its feeding result changed) goes with the save of the match: the question names it and
// the players who take its place; a row without a result goes unnamed, as before.
TEST_F(corrections, a_result_replaced_under_other_players_is_named)
{
    players(8);
    ui::sheet r1 = round_sheet(8, 1, first_round({1, 2, 3, 4, 5, 6, 7, 8}), 5);
    for (int m = 1; m <= 4; ++m) win(r1, m, 1);
    save(r1, 8);
    {
        auto scores = open_scores();
        store_result(scores_rs, row(2, 1, 8, 5, "W", "L"));  // 8 against 5, won by 8
        store_result(scores_rs, row(2, 2, 3, 2, "", ""));    // nothing in it
    }
    ui::sheet r2 = later(8, 2);
    ASSERT_EQ(sheet_players(r2), (std::vector<std::pair<long, long>>{{1, 5}, {3, 7}}));
    win(r2, 1, 2);
    const round_save_plan plan = plan_round_save(6, 8, 2, 5, sheet_matches(r2));
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.question,
              "Match 5 (round 2) is stored between F8 L8 and F5 L5; the save puts F1 L1 and F5 L5 in its place.\n"
              "Delete that result?");
}
