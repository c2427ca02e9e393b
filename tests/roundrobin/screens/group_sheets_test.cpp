/*
 * Draws the round robin match sheet and the group results sheet onto a recording surface and
 * checks what was recorded: texts, lines, their positions in inches and their pages. A test builds
 * a made-up group, hands it to a print function, then looks items up in the recording by exact
 * text or by coordinates. The pair results are also checked without drawing, since their letters,
 * counts and game list are worked out by a function of their own. The layout numbers follow from
 * the group size, so a change to the sheets' geometry has to be carried into the expected values
 * here.
 */
#include "roundrobin/screens/group_sheets.h"

#include "roundrobin/order_of_play.h"
#include "support/print_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The blanks around the tournament name and after the event name are deliberate: the sheets are
// expected to print both trimmed. Place texts are three lines joined by newlines (rating and name,
// club, city), one for each of the n places.
group_sheet_info info_for(int n, int best_of = 5)
{
    group_sheet_info info{" Spring Open ", "Open Singles   ", "05", 3, "04-18-26", "09:30", n, best_of, {}};
    for (int p = 1; p <= n; ++p)
        info.place_texts.push_back("1850  Ann Player" + std::to_string(p) + "\n          (Club)\n          City, ST");
    return info;
}

// Matches the whole text, not a part of it, and returns the first hit; page 0 means any page. The
// pointer refers into the recording, so the surface must outlive it. Null means the text was not
// printed in exactly that form.
const print::text_item* text_at(const print::recording& r, std::string_view t, int page = 0)
{
    for (const auto& i : r.texts())
        if (i.text == t && (page == 0 || i.page == page)) return &i;
    return nullptr;
}

// The table's right edge: where its top line ends.
double table_right(const print::recording& r)
{
    // The coordinates are compared exactly, so the top line must start at precisely 0.3, 1.5. When
    // no line fits, the 0 returned fails the caller's comparison, as no expected edge is 0.
    for (const auto& l : r.lines_on_page(1))
        if (l.y1_in == 1.5 && l.y2_in == 1.5 && l.x1_in == 0.3) return l.x2_in;
    return 0;
}

// The table's bottom edge: where its left line ends.
double table_bottom(const print::recording& r)
{
    for (const auto& l : r.lines_on_page(1))
        if (l.x1_in == 0.3 && l.x2_in == 0.3) return l.y2_in;
    return 0;
}

TEST(match_sheet, header_table_and_order_of_play_of_a_group_of_three)
{
    print::recording_surface s;
    print_match_sheet(s, info_for(3));
    const auto& r = s.drawing();
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.page_count(), 1);
    const auto* t = text_at(r, "ROUND ROBIN MATCH SHEET");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->bold && t->italic && t->underline);
    EXPECT_DOUBLE_EQ(t->left_in, 2.0);
    EXPECT_EQ(t->font_size, 14);
    ASSERT_TRUE(text_at(r, "Spring Open"));
    EXPECT_TRUE(text_at(r, "Spring Open")->underline);
    EXPECT_TRUE(text_at(r, "Open Singles"));
    EXPECT_TRUE(text_at(r, " 3"));
    EXPECT_FALSE(text_at(r, " 3")->underline);
    EXPECT_TRUE(text_at(r, "Time: 09:30        Table: ___________"));
    // The order of play, round 1 reading "Round 1 - A-C Bye - B" across its items.
    const auto* round1 = text_at(r, "Round 1 - ");
    ASSERT_TRUE(round1);
    const auto* ac = text_at(r, "A-C");
    ASSERT_TRUE(ac);
    EXPECT_DOUBLE_EQ(ac->left_in, 3.0);
    EXPECT_DOUBLE_EQ(ac->top_in, round1->top_in);
    const auto* bye = text_at(r, "Bye - B");
    ASSERT_TRUE(bye);
    EXPECT_DOUBLE_EQ(bye->left_in, 3.5);
    // One score block per round, at x 0.05, each with five boxes: six uprights.
    int blocks = 0;
    for (const auto& i : r.texts())
        if (i.text.find("Circle Winner's Letter") != std::string::npos) ++blocks;
    EXPECT_EQ(blocks, 3);
    EXPECT_TRUE(text_at(r, "Round  1     Circle Winner's Letter"));
    int uprights = 0;
    // Keeps only the score boxes' uprights: vertical, half an inch tall, in the left part of the
    // page and starting below 3.0, where the table of a group of three ends (1.5 + 3 * 0.5).
    for (const auto& l : r.lines())
        if (l.x1_in == l.x2_in && l.y2_in - l.y1_in == 0.5 && l.x1_in < 2.0 && l.y1_in > 3.0) ++uprights;
    EXPECT_EQ(uprights, 3 * 6);
}

TEST(match_sheet, table_extents_and_pages_by_group_size)
{
    // Both edges grow by half an inch a place: right is 2.25 + 0.5 * n and bottom is 1.5 + 0.5 *
    // n, so a group of 6 ends at 5.25 and 4.5. A page count of 0 means that it is not checked for
    // that size.
    struct row {
        int n;
        double right, bottom;
        int pages;
    } rows[] = {{4, 4.25, 3.5, 1}, {6, 5.25, 4.5, 2}, {7, 5.75, 5.0, 0}, {10, 7.25, 6.5, 0}};
    for (const auto& c : rows) {
        print::recording_surface s;
        print_match_sheet(s, info_for(c.n));
        const auto& r = s.drawing();
        EXPECT_DOUBLE_EQ(table_right(r), c.right) << c.n;
        EXPECT_DOUBLE_EQ(table_bottom(r), c.bottom) << c.n;
        if (c.pages) {
            EXPECT_EQ(r.page_count(), c.pages) << c.n;
        }
        // Every match of the table has its block: count the pairs' first letters printed
        // at a block's left edge below the table.
        const order_of_play t = order_of_play_table(c.n);
        int matches = 0;
        for (int k = 0; k < t.round_count; ++k) matches += static_cast<int>(round_matches(t.round_pairs[k]).size());
        int letters = 0;
        // Blocks stand in two columns, at 0.05 and 4.05. The height test applies to page 1 alone,
        // where the table lies above the blocks; on later pages a letter at those edges counts at
        // any height. Each match must give two letters.
        for (const auto& i : r.texts())
            if (i.text.size() == 1 && (i.left_in == 0.05 || i.left_in == 4.05) && (i.page > 1 || i.top_in > c.bottom))
                ++letters;
        EXPECT_EQ(letters, 2 * matches) << c.n;
        // No block is drawn below 9.5 inches.
        for (const auto& l : r.lines()) EXPECT_LE(l.y2_in, 9.5 + 1e-9) << c.n;
    }
}

TEST(match_sheet, large_groups_start_their_blocks_on_page_two)
{
    print::recording_surface s;
    print_match_sheet(s, info_for(8, 7));
    const auto& r = s.drawing();
    const auto* first = text_at(r, "Round  1     Circle Winner's Letter");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->page, 2);
    EXPECT_NEAR(first->top_in, 1.7, 1e-9);
    EXPECT_TRUE(text_at(r, "Page  2", 2));
    // Best of 7: eight uprights per block.
    int uprights = 0;
    // Seven boxes need eight uprights. The remainder is tested because the number of blocks that
    // land on this page is left open.
    for (const auto& l : r.lines_on_page(2))
        if (l.x1_in == l.x2_in && l.x1_in < 3.0) ++uprights;
    EXPECT_EQ(uprights % 8, 0);
}

// Fills the slots from the first on and leaves the rest as match_games sets them up. A negative
// number is a game lost by the pair's first player, so 5, -7, 9, 8 is 3-1 for him. The list must
// not be longer than match_games can hold.
match_games games(std::initializer_list<int> v)
{
    match_games g;
    int i = 0;
    for (int x : v) g[i++] = x;
    return g;
}

TEST(results_sheet, pair_lines_cells_and_counts)
{
    // The cases that are easy to break: games after the deciding one are dropped (the fourth loss,
    // -8, is not listed); a default shows no counts or games, even with a game stored; a
    // retirement gives the winner the full 3 games while the other side keeps those it won, so 5,
    // -7, 9 becomes 3-1; without letters the games are listed but not counted; and a 0 has no
    // sign, so the letter L decides that three of them make 0-3.
    struct row {
        std::optional<stored_result> stored;
        sheet_pair_result want;
    } rows[] = {
        {stored_result{{"W", "L"}, games({5, -7, 9, 8})}, {"W", "L", "3-1", "1-3", "(W)  5,-7, 9, 8"}},
        {stored_result{{"L", "W"}, games({-5, -7, -9, -8})}, {"L", "W", "0-3", "3-0", "(L) -5,-7,-9"}},
        {stored_result{{"W", "D"}, games({})}, {"W", "L", "", "", "W Default"}},
        {stored_result{{"D", "W"}, games({3})}, {"L", "W", "", "", "L Default"}},
        {stored_result{{"", ""}, games({5, -7})}, {"", "", "", "", " 5,-7"}},
        {stored_result{{"W", "R"}, games({5, -7, 9})}, {"W", "L", "3-1", "1-3", "(W)  5,-7, 9, ret."}},
        {stored_result{{"R", "W"}, games({5})}, {"L", "W", "1-3", "3-1", "(L)  5, ret."}},
        {stored_result{{"L", "W"}, games({0, 0, 0})}, {"L", "W", "0-3", "3-0", "(L)  0, 0, 0"}},
        {std::nullopt, {}},
    };
    for (const auto& c : rows) {
        const sheet_pair_result r = results_sheet_pair(c.stored, 5);
        // The expected game list labels a failure, since the rows have no names.
        EXPECT_EQ(r.letter1, c.want.letter1) << c.want.game_list;
        EXPECT_EQ(r.letter2, c.want.letter2) << c.want.game_list;
        EXPECT_EQ(r.count1, c.want.count1) << c.want.game_list;
        EXPECT_EQ(r.count2, c.want.count2) << c.want.game_list;
        EXPECT_EQ(r.game_list, c.want.game_list);
    }
}

TEST(results_sheet, records_list_and_one_page_for_ten)
{
    group_sheet_info info = info_for(3);
    // Results are matched to pairs by position alone, in the order A-B, A-C, B-C, so an unsaved
    // pair still needs its empty entry.
    std::vector<std::optional<stored_result>> pairs = {
        std::nullopt,                                      // A-B never saved
        stored_result{{"W", "L"}, games({5, -7, 9, 8})},   // A-C
        stored_result{{"W", "D"}, games({})},              // B-C
    };
    print::recording_surface s;
    print_group_results(s, info, pairs);
    const auto& r = s.drawing();
    EXPECT_TRUE(text_at(r, "ROUND ROBIN GROUP MATCH RESULTS"));
    EXPECT_TRUE(text_at(r, "A-B "));
    const auto* ac = text_at(r, "A-C (W)  5,-7, 9, 8");
    ASSERT_TRUE(ac);
    EXPECT_DOUBLE_EQ(ac->left_in, 0.5);
    // The list starts at 2.0 plus the table's height (3 * 0.5), and each pair takes 0.2; A-C is
    // the second pair, one step down.
    EXPECT_NEAR(ac->top_in, 2.0 + 1.5 + 0.2, 1e-9);
    EXPECT_TRUE(text_at(r, "B-C W Default"));
    // A win by default counts in the records as a played one does: B has 1-0 from it and C has two
    // losses. The unsaved A-B adds nothing to either side.
    EXPECT_TRUE(text_at(r, "A (1-0)"));
    EXPECT_TRUE(text_at(r, "B (1-0)"));
    EXPECT_TRUE(text_at(r, "C (0-2)"));
    const auto* c_rec = text_at(r, "C (0-2)");
    EXPECT_DOUBLE_EQ(c_rec->left_in, 1.5);
    EXPECT_DOUBLE_EQ(c_rec->top_in, 1.75 + 1.5);
    // Cell (A, C) holds W and 3-1; cell (C, A) holds L and 1-3.
    const auto* w = text_at(r, "3-1");
    ASSERT_TRUE(w);
    // Columns and rows are half an inch apart, counted from 1: C is the third column (3 * 0.5) and
    // A the first row (1 * 0.5).
    EXPECT_DOUBLE_EQ(w->left_in, 1.92 + 1.5);
    EXPECT_DOUBLE_EQ(w->top_in, 1.25 + 0.5);

    // A group of ten: 45 pairs, the 28th at x 0.5 in the second block, one page.
    print::recording_surface ten;
    // Ten players make 10 * 9 / 2 = 45 pairs, here all unsaved, so each prints as its letters and
    // a blank.
    print_group_results(ten, info_for(10), std::vector<std::optional<stored_result>>(45));
    const auto& t = ten.drawing();
    EXPECT_EQ(t.page_count(), 1);
    const auto* p28 = text_at(t, "D-E ");  // A-B..A-J 9, B-C..B-J 8, C-D..C-J 7, D-E is 25th
    ASSERT_TRUE(p28);
    const auto* h_i = text_at(t, "G-H ");  // 40th
    ASSERT_TRUE(h_i);
    EXPECT_EQ(h_i->page, 1);
    // The 28th pair is D-H.
    const auto* d_h = text_at(t, "D-H ");
    ASSERT_TRUE(d_h);
    EXPECT_DOUBLE_EQ(d_h->left_in, 0.5);
    // The list starts at 2.0 + 10 * 0.5 = 7.0, and the second block begins 2.0 below that, at 9.0.
    EXPECT_NEAR(d_h->top_in, 2.0 + 5.0 + 2.0, 1e-9);
}

}  // namespace

// Long names print whole in their place's cell on both sheets that print the group's
// table, every letter of them, at a readable size, on a second line where they must:
// each line of the place inside its row and before the first result column, over no
// result cell, letter or line of the table.
TEST(results_sheet, long_names_print_whole_in_their_cells)
{
    const std::string names[] = {"Maximiliana-Josephine Vanderbergh-Oosterhout-E", "Maximilian Vanderbergh-Oosterhuizen",
                                 "Anneliese-Wilhelmina-Konstanze Oosterhuizen-Vanderbergh-Smits"};
    group_sheet_info info = info_for(4);
    // Only the first three places get long names; the fourth keeps its short one, so both kinds
    // share a table.
    for (int k = 0; k < 3; ++k)
        info.place_texts[static_cast<std::size_t>(k)] =
            "155" + std::to_string(k) + "  " + names[k] + "\n          (Spin Club)\n          Springfield, IL";
    // All six pairs of four players are given a result, so that the cells beside the names are
    // filled and a name running into them would show.
    std::vector<std::optional<stored_result>> pairs(6, stored_result{{"W", "L"}, games({5, -7, 9, 8})});
    for (const bool results : {true, false}) {
        SCOPED_TRACE(results ? "results sheet" : "match sheet");
        print::recording_surface s;
        if (results) print_group_results(s, info, pairs);
        else print_match_sheet(s, info);
        const auto& r = s.drawing();
        int shown = 0;
        // Takes only texts that start inside the place column (0.3 to 2.25) and the four rows of
        // the table (1.5 to 3.5) on page 1; headings, result cells and the lists below are passed
        // over.
        for (const print_boxes::read_text& t : print_boxes::read_texts(r)) {
            const print::text_item& first = *t.parts.front();
            if (first.page != 1 || first.left_in < 0.3 || first.left_in > 2.25 || first.top_in < 1.5 ||
                first.top_in > 1.5 + 0.5 * 4)
                continue;
            // Its row: the table's level lines over and under it.
            const int row = static_cast<int>((first.top_in - 1.5) / 0.5);
            // A text may be printed in several parts, and each must stay in the row where the
            // first one starts: a top of 2.6 gives (2.6 - 1.5) / 0.5 = 2.2, row 2, which spans 2.5
            // to 3.0.
            for (const print::text_item* part : t.parts) {
                const print_boxes::box b = print_boxes::box_of(*part);
                EXPECT_GE(b.top, 1.5 + 0.5 * row) << part->text;
                EXPECT_LE(b.bottom, 1.5 + 0.5 * (row + 1)) << part->text;
                EXPECT_LE(b.right, 2.25) << part->text;
                EXPECT_TRUE(part->whole.empty()) << part->text;
            }
            // The rating prefix carries the row number, so a name counts only when it stands in
            // its own row; club and city lines do not begin with it.
            if (row < 3 && t.text.rfind("155" + std::to_string(row) + "  ", 0) == 0) {
                ++shown;
                EXPECT_EQ(t.text, "155" + std::to_string(row) + "  " + names[row]);
                EXPECT_GE(t.smallest, print::smallest_cell_points) << t.text;
            }
        }
        // Without this count the checks above would pass on a sheet that printed no names at all.
        EXPECT_EQ(shown, 3) << r.dump();
        for (const char* part : {"155", "Maximilian", "Vanderbergh", "Oosterhuizen", "Spin Club", "Springfield",
                                 "Ann Player", "City, ST"})
            for (const std::string& fault : print_boxes::faults_of(r, part)) ADD_FAILURE() << fault;
    }
}
