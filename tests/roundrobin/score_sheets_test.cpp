// The score screen's two grids as sheets: laid out, filled from stored results and read
// back for a save, without a window.
#include "roundrobin/score_sheets.h"

#include "roundrobin/match_result.h"
#include "roundrobin/score_grid_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rows_t = std::vector<std::vector<std::string>>;

// Every text of the sheet, row by row.
rows_t texts(const ui::sheet& s)
{
    // The rows are made first and the cells appended to them, so row 0 is the heading and every
    // row ends with s.cols() texts. Comparing the whole result also catches a text in a cell that
    // should be empty.
    rows_t t(static_cast<std::size_t>(s.rows()));
    for (int r = 0; r < s.rows(); ++r)
        for (int c = 0; c < s.cols(); ++c) t[static_cast<std::size_t>(r)].push_back(s.cell(r, c));
    return t;
}

// Fills the games from the first on and leaves the rest unset, which is not the same as a game of
// 0. The list must not hold more values than match_games has room for, since the index is not
// checked.
match_games games(std::initializer_list<int> v)
{
    match_games g;
    int i = 0;
    for (int x : v) g[i++] = x;
    return g;
}

// Leaving adv out means that no advance position is stored, which differs from a stored 0: the
// standings fall back on the ranking only when no place of the group has one.
score_place player(long num, const char* fname, const char* lname, int rating, std::optional<int> adv = {})
{
    score_place p;
    p.kind = place_kind::player;
    p.player = num;
    p.fname = fname;
    p.lname = lname;
    p.rating = rating;
    p.advanceposition = adv;
    return p;
}

}  // namespace

// Four places make 4 * 3 / 2 = 6 matches. The empty name keeps its letter D and its rows, so the
// row order depends on the number of places alone and not on who fills them.
TEST(score_sheets, the_match_entry_sheet_of_a_group_lists_every_pair_in_letter_order)
{
    // Four places, D empty: its three matches name a bye.
    const ui::sheet s = match_entry_sheet("Player 1", "Player 2", group_entry_rows({"Ann SMITH", "Bo JONES", "Di BROWN", ""}), 9);
    const std::vector<std::string> heading{"Match", "Player 1", "Player 2", " 1", " 2", " 3", " 4", " 5",
                                           " 6",    " 7",       " 8",       " 9", "Ret", "Def"};
    rows_t expected{heading};
    const std::vector<std::vector<std::string>> pairs{
        {"A-B", "Ann SMITH", "Bo JONES"}, {"A-C", "Ann SMITH", "Di BROWN"}, {"A-D", "Ann SMITH", "Bye"},
        {"B-C", "Bo JONES", "Di BROWN"},  {"B-D", "Bo JONES", "Bye"},        {"C-D", "Di BROWN", "Bye"}};
    for (const auto& p : pairs) {
        auto row = p;
        // Pads the label and the two names with empty texts to the full width, so the comparison
        // also demands empty game, Ret and Def cells.
        row.resize(entry_cols);
        expected.push_back(row);
    }
    EXPECT_EQ(texts(s), expected);
    EXPECT_EQ(s.fixed_rows(), 1);
    EXPECT_EQ(s.fixed_cols(), 3);
    EXPECT_EQ(s.row(), 1);
    EXPECT_EQ(s.col(), entry_game_col);
    EXPECT_EQ(s.row_height_min(), 400);
    EXPECT_TRUE(s.word_wrap());
    const int widths[entry_cols] = {750, 1900, 1900, 350, 350, 350, 350, 350, 350, 350, 350, 350, 450, 450};
    for (int c = 0; c < entry_cols; ++c) EXPECT_EQ(s.col_width(c), widths[c]) << c;
    for (int r = 0; r < s.rows(); ++r)
        for (int c = 0; c < entry_cols; ++c) {
            // Column 0 is left aligned even in the heading, while the two name columns are so only
            // below it; everything else is centred.
            const auto want = c == 0 || (r > 0 && c <= 2) ? ui::cell_alignment::left_centre
                                                          : ui::cell_alignment::centre_centre;
            EXPECT_EQ(s.alignment(r, c), want) << r << "," << c;
        }
    EXPECT_EQ(s.font_size(0, 0), 8);
    EXPECT_EQ(s.font_size(6, 0), 8);

    // The sizes the draws make: 3 places give three rows, 10 give 45 ending with I-J.
    EXPECT_EQ(group_entry_rows(std::vector<std::string>(3, "x")).size(), 3u);
    const auto ten = group_entry_rows(std::vector<std::string>(10, "x"));
    ASSERT_EQ(ten.size(), 45u);
    EXPECT_EQ(ten.back().label, "I-J");
}

// Saving takes the players from the list by the letters of the label, not from the names on the
// sheet. A is 11, B 12, C 0 for the empty place and D 14, so row C-D must come back as 0 against
// 14.
TEST(score_sheets, a_save_reads_every_row_with_its_players_by_letter)
{
    ui::sheet s = match_entry_sheet("Player 1", "Player 2", group_entry_rows({"Ann", "Bo", "", "Di"}), 9);
    s.set(1, entry_game_col, "7");
    // Eight past the first game column is game 9, the last one. It shows that the empty games
    // between stay in place instead of being closed up.
    s.set(1, entry_game_col + 8, "-3");
    s.set(1, entry_ret_col, "2");
    s.set(2, entry_game_col + 1, "3-3");  // read as typed: the save's check refuses it
    s.set(6, entry_def_col, "1");
    const auto rows = group_entries(s, {11, 12, 0, 14});
    ASSERT_EQ(rows.size(), 6u);
    const struct {
        const char* label;
        long p1, p2;
    } want[] = {{"A-B", 11, 12}, {"A-C", 11, 0}, {"A-D", 11, 14}, {"B-C", 12, 0}, {"B-D", 12, 14}, {"C-D", 0, 14}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].label, want[i].label);
        EXPECT_EQ(rows[i].player1, want[i].p1) << want[i].label;
        EXPECT_EQ(rows[i].player2, want[i].p2) << want[i].label;
    }
    EXPECT_EQ(rows[0].games, (std::array<std::string, max_games>{"7", "", "", "", "", "", "", "", "-3"}));
    EXPECT_EQ(rows[0].ret, "2");
    EXPECT_EQ(rows[1].games[1], "3-3");
    EXPECT_EQ(rows[5].def, "1");
    // A letter past the places (a sheet longer than the list) has no player.
    EXPECT_EQ(group_entries(s, {11, 12}).back().player2, 0);
}

// Each case types into one row, shows the stored result over it and checks both texts and colour.
// Together they fix which side wins: a bye beats everything, a typed Def beats stored games, and
// otherwise a stored row replaces what was typed, while no stored row leaves it alone.
TEST(score_sheets, stored_results_show_in_the_match_rows)
{
    // One match row A-B (players 11 and 12, or a bye) with what was typed, then the stored
    // row shown over it.
    struct show_case {
        const char* what;
        long p1, p2;
        std::optional<score_row> stored;
        int best_of;
        // Index k stands for column entry_game_col + k, so 0 to 8 are the games, 9 is Ret and 10
        // is Def. Both vectors must have eleven texts, because the loops below index up to 10.
        std::vector<std::string> typed;  // games 1 to 9, Ret, Def
        std::vector<std::string> shown;
        bool red;
    };
    const auto row = [](std::string s1, std::string s2, match_games g) {
        score_row r;
        r.matchstatep1 = std::move(s1);
        r.matchstatep2 = std::move(s2);
        r.games = g;
        return std::optional<score_row>(r);
    };
    const std::vector<std::string> none(11);
    // The digit in Ret or Def names the side that gave up: states R and W show Ret 1, W and D show
    // Def 2. Stored games are shown two characters wide, so 5 becomes " 5" and -7 stays "-7"; a
    // typed "7" without the blank can thus be told from a stored one.
    const show_case cases[] = {
        {"nothing stored keeps what was typed", 11, 12, std::nullopt, 5,
         {"7", "", "", "", "", "", "", "", "", "1", ""}, {"7", "", "", "", "", "", "", "", "", "1", ""}, false},
        {"a bye is its default whatever is typed or stored", 11, 0, row("W", "L", games({5, 5, 5})), 5,
         {"7", "", "", "", "", "", "", "", "", "1", ""}, {"", "", "", "", "", "", "", "", "", "", "2"}, true},
        {"two empty places leave Def 2", 0, 0, std::nullopt, 5, none,
         {"", "", "", "", "", "", "", "", "", "", "2"}, true},
        {"the first place empty", 0, 12, std::nullopt, 5, none, {"", "", "", "", "", "", "", "", "", "", "1"}, true},
        {"a stored 0 shows with its blank", 11, 12, row("", "", games({0, 7})), 5, none,
         {" 0", " 7", "", "", "", "", "", "", "", "", ""}, false},
        {"games after the deciding one show as stored", 11, 12, row("W", "L", games({5, 6, -7, 8, 9})), 5, none,
         {" 5", " 6", "-7", " 8", " 9", "", "", "", "", "", ""}, false},
        {"an empty game does not count", 11, 12, row("W", "L", [] { match_games g = games({5, 0, 6, 7}); g[1].reset(); return g; }()), 5, none,
         {" 5", "", " 6", " 7", "", "", "", "", "", "", ""}, false},
        {"a stored default shows no game", 11, 12, row("W", "D", games({5, 5, -5})), 5, none,
         {"", "", "", "", "", "", "", "", "", "", "2"}, true},
        {"a stored retirement empties a typed Def", 11, 12, row("R", "W", games({5, -5})), 5,
         {"", "", "", "", "", "", "", "", "", "", "2"}, {" 5", "-5", "", "", "", "", "", "", "", "1", ""}, false},
        {"a typed Def survives and blanks the games", 11, 12, row("W", "L", games({5, 5, 5})), 5,
         {"", "", "", "", "", "", "", "", "", "", "1"}, {"", "", "", "", "", "", "", "", "", "", "1"}, true},
        {"games past the best-of count show as stored", 11, 12, row("", "", games({5, -5, 0, 9})), 3,
         {"", "", "", "4", "", "", "", "", "", "", ""}, {" 5", "-5", " 0", " 9", "", "", "", "", "", "", ""}, false},
        {"a game past the count that is stored empty empties the cell", 11, 12, row("", "", games({5, -5, 0})), 3,
         {"", "", "", "4", "", "", "", "", "", "", ""}, {" 5", "-5", " 0", "", "", "", "", "", "", "", ""}, false},
        {"best of 7 shows games 6 and 7", 11, 12, row("L", "W", games({5, -5, 5, -5, 5, -5, -5})), 7, none,
         {" 5", "-5", " 5", "-5", " 5", "-5", "-5", "", "", "", ""}, false},
    };
    for (const show_case& c : cases) {
        // Only the second name follows the case. With p1 0 the sheet still says Ann, so the Def 1
        // expected there has to come from the player number in the entry and not from the text.
        ui::sheet s = match_entry_sheet("Player 1", "Player 2", {{"A-B", "Ann", c.p2 ? "Bo" : "Bye"}}, 9);
        // The typed texts must be in the sheet before show_stored_games runs, since what it leaves
        // or empties depends on them.
        for (int k = 0; k < 11; ++k) s.set(1, entry_game_col + k, c.typed[static_cast<std::size_t>(k)]);
        match_entry e;
        e.label = "A-B";
        e.player1 = c.p1;
        e.player2 = c.p2;
        show_stored_games(s, {e}, {c.stored}, c.best_of);
        std::vector<std::string> shown;
        for (int k = 0; k < 11; ++k) shown.push_back(s.cell(1, entry_game_col + k));
        EXPECT_EQ(shown, c.shown) << c.what;
        // The colour of a defaulted row runs from game 1 through Def, so each of the eleven cells
        // is checked, empty ones included.
        for (int col = entry_game_col; col <= entry_def_col; ++col)
            EXPECT_EQ(s.back_colour(1, col), c.red ? defaulted_row : ui::window_background) << c.what << " " << col;
        EXPECT_EQ(s.back_colour(1, 2), ui::button_face) << c.what;  // the fixed columns keep theirs
    }
}

// After a save of one part of the screen, the rows not typed on show what is stored, a
// typed row keeps what is typed, and what counts as saved is what is stored now.
TEST(score_sheets, a_save_of_one_pair_keeps_the_rows_typed_elsewhere)
{
    ui::sheet s = match_entry_sheet("Player 1", "Player 2",
                                    group_entry_rows({"Ann SMITH", "Bo JONES", "Di BROWN"}), 5);
    // Read while the sheet is still empty, so these entries carry the labels and players but no
    // games. Entry i, stored row i and sheet row i + 1 belong to the same match.
    std::vector<match_entry> rows = group_entries(s, {11, 12, 14});
    const auto stored_row = [](match_games g, const char* s1, const char* s2) {
        score_row r;
        r.games = g;
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        return std::optional<score_row>(r);
    };
    // As loaded: A-B 5 5 5, A-C 3 3 3, B-C 4 4 -4 -4 4.
    std::vector<std::optional<score_row>> stored{stored_row({5, 5, 5}, "W", "L"), stored_row({3, 3, 3}, "W", "L"),
                                                 stored_row({4, 4, -4, -4, 4}, "W", "L")};
    s = stored_entry_view(s, rows, stored, 5);
    // This snapshot is the yardstick for what counts as typed, so it has to be taken after the
    // stored games are shown and before anything is typed.
    std::vector<std::string> saved = typed_rows(s, entry_game_col);
    // 8 and 8 typed over A-C's first two games; B-C then stored anew (by the game boxes),
    // and A-B changed in the table meanwhile.
    s.set(2, entry_game_col, "8");
    s.set(2, entry_game_col + 1, "8");
    // Index 2 is B-C in sheet row 3 and index 0 is A-B in row 1. Neither row was typed on, so both
    // must take the new games, while A-C in row 2 keeps its two 8s.
    stored[2] = stored_row({-4, -4, -4}, "L", "W");
    stored[0] = stored_row({5, 5, -5, 5}, "W", "L");
    // Rows are compared with saved to find the typed ones, and saved is then brought up to date
    // for all three. For A-C it holds the stored 3 3 3 and not the 8s on the sheet; otherwise the
    // typed games would pass for saved ones.
    show_stored_untyped(s, saved, rows, stored, 5);
    // Reads six games, one more than the best of 5, so a text left over in game 6 would show.
    const auto games_of = [&](int r) {
        std::vector<std::string> g;
        for (int k = 0; k < 6; ++k) g.push_back(s.cell(r, entry_game_col + k));
        return g;
    };
    EXPECT_EQ(games_of(1), (std::vector<std::string>{" 5", " 5", "-5", " 5", "", ""}));
    EXPECT_EQ(games_of(2), (std::vector<std::string>{"8", "8", " 3", "", "", ""}));
    EXPECT_EQ(games_of(3), (std::vector<std::string>{"-4", "-4", "-4", "", "", ""}));
    // What counts as saved: the stored rows, so A-C alone counts as typed.
    const auto now = typed_rows(s, entry_game_col);
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0], saved[0]);
    EXPECT_NE(now[1], saved[1]);
    EXPECT_EQ(now[2], saved[2]);
    // A-C typed back to what is stored counts as saved again.
    s.set(2, entry_game_col, " 3");
    // Set with the leading blank, just as a stored 3 is shown, so that the row matches its saved
    // form.
    s.set(2, entry_game_col + 1, " 3");
    EXPECT_EQ(typed_rows(s, entry_game_col), saved);
}

// A group of n takes n + 1 rows and n + 4 columns: the name, one column per opponent, then Points,
// Place and Adv. For n = 3 these last three are columns 4, 5 and 6. Sizes are asserted first
// because the later checks index by them.
TEST(score_sheets, the_cross_table_is_laid_out_for_every_group_size)
{
    for (int n : {3, 4, 10}) {
        const ui::sheet s = cross_table_sheet(n, "Player Name", {}, 750);
        ASSERT_EQ(s.rows(), n + 1);
        ASSERT_EQ(s.cols(), n + 4);
        EXPECT_EQ(s.fixed_rows(), 1);
        EXPECT_EQ(s.fixed_cols(), 0);
        EXPECT_EQ(s.row(), 1);
        EXPECT_EQ(s.col(), 1);
        EXPECT_EQ(s.row_height_min(), 400);
        std::vector<std::string> heading{"Player Name"};
        for (int k = 1; k <= n; ++k) heading.push_back(std::string(1, static_cast<char>('A' + k - 1)));
        heading.insert(heading.end(), {"Points", "Place", "Adv."});
        EXPECT_EQ(texts(s)[0], heading) << n;
        // The last argument of cross_table_sheet is the width of the Points column alone, here
        // 750; the team table below passes 650 and finds it in column 5, which is n + 1 for four
        // places.
        for (int c = 0; c < n + 4; ++c) EXPECT_EQ(s.col_width(c), c == 0 ? 3000 : c == n + 1 ? 750 : 650) << c;
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < n + 4; ++c) {
                // The order of the tests matters: the name column is taken out before c < r could
                // claim it as yellow. Points, Place and Adv. always have c > n >= r and so fall
                // through to the window background.
                const ui::colour_number want = c == 0   ? cross_green
                                               : c == r ? cross_diagonal
                                               : c < r  ? cross_yellow
                                                        : ui::window_background;
                EXPECT_EQ(s.back_colour(r, c), want) << n << ": " << r << "," << c;
                EXPECT_EQ(s.cell(r, c), c == r ? "X" : "") << n << ": " << r << "," << c;
                if (c > n) {
                    EXPECT_EQ(s.alignment(r, c), ui::cell_alignment::centre_centre);
                }
            }
        EXPECT_EQ(s.font_size(1, 1), 10);
        EXPECT_EQ(s.font_size(n, 0), 8);
        EXPECT_EQ(s.alignment(n, 0), ui::cell_alignment::left_centre);
    }
    // A team table names its rows from the list it is given, empty past its end.
    const ui::sheet t = cross_table_sheet(4, "Team Name", {"Alpha - 000001", "Bravo - 000002"}, 650);
    EXPECT_EQ(t.cell(0, 0), "Team Name");
    EXPECT_EQ(t.cell(2, 0), "Bravo - 000002");
    EXPECT_EQ(t.cell(3, 0), "");
    EXPECT_EQ(t.col_width(5), 650);
}

namespace {

// The worked group of four: A to D, every match stored and decided, the games typed in
// the match entry sheet as they were stored.
struct worked_group {
    std::vector<score_place> places{player(11, "Ann", "SMITH", 1850), player(12, "Bo", "JONES", 1700),
                                    player(13, "Cy", "KING", 1600), player(14, "Di", "BROWN", 950)};
    // The count and the value give four rows of four empty results. Only cells with a < b are ever
    // filled by play, so the lower half of the cross table has to be derived from the upper one.
    std::vector<std::vector<std::optional<stored_result>>> results{4, std::vector<std::optional<stored_result>>(4)};
    ui::sheet entry = match_entry_sheet("Player 1", "Player 2", group_entry_rows({"Ann", "Bo", "Cy", "Di"}), 9);

    worked_group()
    {
        // A, B and C each win two matches and lose one, with D losing all three, so the first
        // three places hang on the tie among them. A beats B 3-1, C beats A 3-2 and B beats C 3-0.
        play(0, 1, {7, -9, 5, 8});
        play(0, 2, {4, -9, -7, 3, -11});
        play(1, 2, {6, 9, 10});
        play(0, 3, {5, 5, 5});
        play(1, 3, {2, 2, 2});
        play(2, 3, {3, 3, 3});
    }

    void play(int a, int b, std::initializer_list<int> g)
    {
        stored_result r{{}, games(g)};
        // The dereference needs a decided match, so every list given to play must contain three
        // games won by one side within the best of 5. The games are stored in r first because the
        // decision is made from them.
        r.states = *decide_match(r.games, 5, 0, 0);
        results[a][b] = r;
        const std::string label{static_cast<char>('A' + a), '-', static_cast<char>('A' + b)};
        // Looks the row up by its label from row 1 on, below the heading. Sheet and results thus
        // hold the same games, the sheet in the text form in which stored games are shown.
        for (int row = 1; row < entry.rows(); ++row)
            if (entry.cell(row, 0) == label) {
                int k = 0;
                for (int x : g) entry.set(row, entry_game_col + k++, game_cell_text(x));
            }
    }

    // Writes into the cross table only and leaves the group as it is. The ranking comes back empty
    // when no match is decided.
    std::optional<group_ranking> fill(ui::sheet& cross) const
    {
        return fill_group_standings(cross, entry, places, results, 5, 11);
    }
};

}  // namespace

// Among the tied three, A has 5 games won and 4 lost, B 4 and 3, C 3 and 5, which ranks them B, A,
// C. The digits of A agree with a tenth of 5/4 plus a hundredth of the points ratio 91/73: 0.125 +
// 0.01247 = 0.13747. D is tied with nobody and shows a plain 3.000.
TEST(score_sheets, the_standings_of_the_worked_group_fill_the_whole_cross_table)
{
    const worked_group g;
    ui::sheet cross = cross_table_sheet(4, "Player Name", {}, 750);
    const auto ranking = g.fill(cross);
    ASSERT_TRUE(ranking);
    // Indexed by letter, not by rank: A is second, B first, C third and D fourth.
    EXPECT_EQ(ranking->places, (std::vector<int>{2, 1, 3, 4}));
    const rows_t expected{
        {"Player Name", "A", "B", "C", "D", "Points", "Place", "Adv."},
        {"1850  Ann SMITH", "X", "W (3-1)", "L (2-3)", "W (3-0)", "5.13747", " 2", " 2"},
        {"1700  Bo JONES", "L (1-3)", "X", "W (3-0)", "W (3-0)", "5.14303", " 1", " 1"},
        {"1600  Cy KING", "W (3-2)", "L (0-3)", "X", "W (3-0)", "5.06807", " 3", " 3"},
        {"0950  Di BROWN", "L (0-3)", "L (0-3)", "L (0-3)", "X", "3.000", " 4", " 4"},
    };
    EXPECT_EQ(texts(cross), expected);
    // More games yellow, fewer light red, whichever side of the diagonal.
    EXPECT_EQ(cross.back_colour(1, 2), cross_yellow);
    // The colour follows the games in the cell's own row: B has 1-3 against A and turns light red
    // although it lies below the diagonal, which the empty table paints yellow.
    EXPECT_EQ(cross.back_colour(2, 1), cross_bye);
    EXPECT_EQ(cross.back_colour(1, 3), cross_bye);
    EXPECT_EQ(cross.back_colour(3, 1), cross_yellow);

    // Stored advance positions for some places: they show, the others keep 0.
    worked_group stored;
    // One stored position is enough to switch the whole Adv. column from ranking to stored values.
    // D then shows 1 although ranked fourth, and B shows 0 although ranked first.
    stored.places[3].advanceposition = 1;
    stored.places[0].advanceposition = 2;
    ui::sheet cross2 = cross_table_sheet(4, "Player Name", {}, 750);
    ASSERT_TRUE(stored.fill(cross2));
    std::vector<std::string> adv;
    for (int r = 1; r <= 4; ++r) adv.push_back(cross2.cell(r, 7));
    EXPECT_EQ(adv, (std::vector<std::string>{" 2", " 0", " 0", " 1"}));
    EXPECT_EQ(cross2.cell(2, 6), " 1");  // the places themselves as ranked
}

// Even without a ranking the pair cells, their colours and the Adv. column are written; Points and
// Place are left untouched.
TEST(score_sheets, a_group_with_nothing_decided_shows_its_pairs_and_no_ranking)
{
    // A player, a bye row, a skipped player and no row at all; nothing stored.
    std::vector<score_place> places(4);
    places[0] = player(11, "Ann", "SMITH", 1850, 3);
    places[1].kind = place_kind::bye;
    places[2].kind = place_kind::skipped;
    const std::vector<std::vector<std::optional<stored_result>>> results(4, std::vector<std::optional<stored_result>>(4));
    ui::sheet cross = cross_table_sheet(4, "Player Name", {}, 750);
    // These two texts are put in beforehand to show what the fill leaves alone: "earlier" stands
    // in the Points cell of A, and "kept" in the name cell of the skipped place. Both must still
    // be there afterwards.
    cross.set(1, 5, "earlier");
    cross.set(3, 0, "kept");
    const ui::sheet entry = match_entry_sheet("Player 1", "Player 2", group_entry_rows({"Ann SMITH", "", "", ""}), 9);
    EXPECT_FALSE(fill_group_standings(cross, entry, places, results, 5, 11));
    const rows_t expected{
        {"Player Name", "A", "B", "C", "D", "Points", "Place", "Adv."},
        {"1850  Ann SMITH", "X", "(0-0)", "(0-0)", "(0-0)", "earlier", "", " 3"},
        {"0000  Bye", "(0-0)", "X", "(0-0)", "(0-0)", "", "", " 0"},
        {"kept", "(0-0)", "(0-0)", "X", "(0-0)", "", "", " 0"},
        {"", "(0-0)", "(0-0)", "(0-0)", "X", "", "", " 0"},
    };
    EXPECT_EQ(texts(cross), expected);
    EXPECT_EQ(cross.back_colour(2, 0), cross_bye);
    EXPECT_EQ(cross.back_colour(1, 0), cross_green);
    EXPECT_EQ(cross.back_colour(4, 0), cross_green);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (r != c) {
                // Equal games, here 0-0, turn white on both sides of the diagonal, replacing the
                // yellow that the empty table has below it.
                EXPECT_EQ(cross.back_colour(r, c), cross_white) << r << "," << c;
            }

    // The caption joins the two name cells as they stand, rating included, so it is right only
    // after the standings have been filled in.
    EXPECT_EQ(pair_caption(cross, 1, 2), "1850  Ann SMITH\r      vs \r0000  Bye");
    // The texts come back from below the heading, one for each place and with their leading blank,
    // so a caller has to allow for it when reading them as numbers.
    EXPECT_EQ(advancer_column(cross), (std::vector<std::string>{" 3", " 0", " 0", " 0"}));
}
