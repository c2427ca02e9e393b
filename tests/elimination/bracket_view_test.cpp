#include "elimination/bracket.h"
#include "elimination/bracket_view.h"
#include "elimination/seedings_view.h"

#include <gtest/gtest.h>

#include <map>

TEST(bracket_vocabulary, pages_columns_and_match_numbers)
{
    using cols = std::vector<bracket_column>;
    EXPECT_EQ(page_columns(2, 1), (cols{{1, 2, 1}}));
    EXPECT_EQ(page_columns(8, 1), (cols{{1, 8, 1}, {2, 4, 5}, {3, 2, 7}}));
    EXPECT_EQ(page_columns(32, 1), (cols{{1, 32, 1}, {2, 16, 17}, {3, 8, 25}, {4, 4, 29}, {5, 2, 31}}));
    EXPECT_EQ(page_columns(64, 1), (cols{{1, 32, 1}, {2, 16, 33}, {3, 8, 49}, {4, 4, 57}, {5, 2, 61}}));
    EXPECT_EQ(page_columns(64, 2), (cols{{1, 32, 17}, {2, 16, 41}, {3, 8, 53}, {4, 4, 59}, {5, 2, 62}}));
    EXPECT_EQ(page_columns(1024, 32), (cols{{1, 32, 497}, {2, 16, 761}, {3, 8, 893}, {4, 4, 959}, {5, 2, 992}}));
    EXPECT_TRUE(finals_columns(32).empty());
    EXPECT_EQ(finals_columns(64), (cols{{6, 2, 63}}));
    EXPECT_EQ(finals_columns(1024), (cols{{6, 32, 993}, {7, 16, 1009}, {8, 8, 1017}, {9, 4, 1021}, {10, 2, 1023}}));

    // Every size: the pages and the finals view number each match 1 to N - 1 once, and
    // each page's first column holds its 32 positions in order.
    for (int n = 2; n <= 1024; n *= 2) {
        std::map<int, int> seen;
        const int pages = bracket_page_count(n);
        EXPECT_EQ(pages, n <= 32 ? 1 : n / 32) << n;
        for (int p = 1; p <= pages; ++p) {
            for (const bracket_column& c : page_columns(n, p))
                for (int i = 0; i < c.lines / 2; ++i) ++seen[c.first_match + i];
            EXPECT_EQ(page_position(n, p, 0), 32 * (p - 1) + 1);
        }
        for (const bracket_column& c : finals_columns(n))
            for (int i = 0; i < c.lines / 2; ++i) ++seen[c.first_match + i];
        ASSERT_EQ(static_cast<int>(seen.size()), n - 1) << n;
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, n - 1);
        for (const auto& [m, times] : seen) EXPECT_EQ(times, 1) << n << " match " << m;
    }
}

TEST(bracket_vocabulary, captions)
{
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {1, 1, "Finals"},   {2, 1, "Winner"}, {1, 5, "Round 1"}, {2, 5, "Round 2"}, {3, 5, "Quarters"},
        {4, 5, "Semis"},    {5, 5, "Finals"}, {6, 5, "Winner"},  {1, 3, "Quarters"}, {6, 10, "Round 6"}};
    for (const auto& [k, rounds, caption] : cases) EXPECT_EQ(round_caption(k, rounds), caption) << k << "/" << rounds;
    const std::vector<std::pair<int, std::string>> closing = {{2, "Winner"},   {32, "Winner"},   {64, "Finals"},
                                                              {128, "Semis"}, {256, "Quarters"}, {512, "Round 6"},
                                                              {1024, "Round 6"}};
    for (const auto& [n, caption] : closing) EXPECT_EQ(page_closing_caption(n), caption) << n;
}

namespace {

score_row result(int round, int match, long p1, long p2, std::string s1, std::string s2, match_games games = {})
{
    score_row r;
    r.round = round;
    r.groupnum = match;
    r.player1 = p1;
    r.player2 = p2;
    r.matchstatep1 = std::move(s1);
    r.matchstatep2 = std::move(s2);
    r.games = games;
    return r;
}

}  // namespace

TEST(bracket_results, result_lines)
{
    struct c {
        score_row row;
        long winner;
        std::string line;
    };
    const std::vector<c> cases = {
        {result(1, 1, 5, 6, "W", "L", {5, -9, 7, 8}), 5, "5,-9,7,8"},
        {result(1, 1, 5, 6, "L", "W", {-6, 8, -9, -4}), 6, "6,-8,9,4"},
        {result(1, 1, 5, -1, "W", "D"), 5, "Default"},
        {result(1, 1, 5, 0, "W", "R"), 5, "Bye"},
        // A retirement with a game not played between: passed over, on screen and paper.
        {result(1, 1, 5, 6, "R", "W", {7, std::nullopt, -5}), 6, "Retire-7,5"},
        {result(1, 1, 5, 6, "R", "W"), 6, "Retire"},
        // A stored 0 is side 1's game; the games stop at the deciding one.
        {result(1, 1, 5, 6, "W", "L", {0, 3, -4, 2, 9}), 5, "0,3,-4,2"},
        {result(1, 1, 5, 6, "", ""), -1, ""},
        {result(1, 1, 5, 6, "D", "D"), -1, ""}};
    for (const c& k : cases) {
        const match_outcome o = bracket_outcome(k.row, 5);
        EXPECT_EQ(o.winner, k.winner) << k.line;
        EXPECT_EQ(o.result, k.line);
    }
    // The event's count raised after the save: the saved winner stands, with the games as
    // they were saved.
    const match_outcome later = bracket_outcome(result(1, 1, 5, 6, "W", "L", {5, -9, 7, 8}), 9);
    EXPECT_EQ(later.winner, 5);
    EXPECT_EQ(later.result, "5,-9,7,8");
}

TEST(bracket_results, pages_and_the_finals_view)
{
    // 64 places: round-1 match 17 belongs to page 2, line 0 of column 2; round 5's matches
    // go onto the closing line of pages 1 and 2.
    std::vector<score_row> rows = {result(1, 17, 1, 2, "W", "L", {1, 1, 1}), result(5, 1, 3, 4, "W", "L", {1, 1, 1}),
                                   result(5, 2, 5, 6, "L", "W", {-1, -1, -1}), result(6, 1, 3, 6, "W", "L", {2, 2, 2})};
    auto page1 = bracket_results(64, false, 1, rows, 5);
    ASSERT_EQ(page1.size(), 1u);
    EXPECT_EQ(page1[0].column, 5);
    EXPECT_TRUE(page1[0].closing);
    EXPECT_EQ(page1[0].winner, 3);
    auto page2 = bracket_results(64, false, 2, rows, 5);
    ASSERT_EQ(page2.size(), 2u);
    EXPECT_EQ(page2[0].column, 1);
    EXPECT_EQ(page2[0].line, 0);
    EXPECT_EQ(page2[1].winner, 6);
    auto finals = bracket_results(64, true, 1, rows, 5);
    ASSERT_EQ(finals.size(), 3u);
    EXPECT_EQ(finals[0].line, 0);
    EXPECT_FALSE(finals[0].show_result);
    EXPECT_EQ(finals[1].line, 1);
    EXPECT_TRUE(finals[2].closing);
    EXPECT_EQ(finals[2].result, "2,2,2");

    // 1024: every match of rounds 5 to 10, the final's winner on the closing line.
    std::vector<score_row> big;
    for (int r = 5; r <= 10; ++r)
        for (int m = 1; m <= matches_in_round(1024, r); ++m) big.push_back(result(r, m, m, m + 1, "W", "L", {1, 1, 1}));
    auto f = bracket_results(1024, true, 1, big, 5);
    ASSERT_EQ(f.size(), 63u);
    EXPECT_EQ(f[31].column, 1);
    EXPECT_EQ(f[31].line, 31);
    EXPECT_EQ(f.back().column, 6);
    EXPECT_TRUE(f.back().closing);
    EXPECT_EQ(bracket_results(1024, false, 1, big, 5).size(), 1u);  // round 5 match 1 on page 1
}

TEST(seedings_labels, label_and_read_back)
{
    // G = 3, A = 2 (N = 8): winners 1-3, runners-up 4-6, byes 7 and 8.
    const std::vector<std::pair<long, std::string>> cases = {{1, "(G1) (P1)"}, {2, "(G2) (P1)"}, {3, "(G3) (P1)"},
                                                             {4, "(G1) (P2)"}, {5, "(G2) (P2)"}, {6, "(G3) (P2)"},
                                                             {7, "(G7) (P1)"}, {8, "(G8) (P1)"}};
    for (const auto& [v, label] : cases) {
        EXPECT_EQ(seed_label(v, 3, 2), label);
        EXPECT_EQ(seed_label_advancer(label, 3), v);
    }
    // On paper the long form up to a draw of 32, the short one above it.
    const std::vector<std::pair<int, std::string>> paper = {
        {8, "(Group 2) (Player 2)"}, {32, "(Group 2) (Player 2)"}, {33, "(G2) (P2)"}, {64, "(G2) (P2)"}};
    for (const auto& [draw_size, label] : paper) EXPECT_EQ(paper_seed_label(5, 3, 2, draw_size), label) << draw_size;
    EXPECT_EQ(screen_seed_label(5, 3, 2), "(Group 2) (2)");
    // No groups known: every seed a bye, labelled by its number.
    EXPECT_EQ(seed_label(5, 0, 0), "(G5) (P1)");
    // Every index of 1000 groups of 4 (with byes up to 4096) reads back.
    for (long v = 1; v <= 4096; ++v) ASSERT_EQ(seed_label_advancer(seed_label(v, 1000, 4), 1000), v) << v;
    EXPECT_EQ(seedings_swapped({1, 2, 6, 4, 5, 3, 7, 8}, 1, 6), (std::vector<long>{6, 2, 1, 4, 5, 3, 7, 8}));
}
