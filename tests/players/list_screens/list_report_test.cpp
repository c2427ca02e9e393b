#include "players/list_screens/list_report.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "players/team_list.h"
#include "support/print_boxes.h"
#include "support/qt/fixture.h"

namespace {

using list_printing = screen_test;

TEST_F(list_printing, titles_header_rows_and_closing_lines_then_the_message)
{
    tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
    list_report r;
    r.title = " - Team List ";
    r.header = "# Rating";
    r.rows = {"1 01000 A", "2 02000 B"};
    r.closing_lines = {"Total number of teams is  2"};
    r.closing_message = "Report printed.";
    expect_message("Report printed.");
    EXPECT_TRUE(print_list_report(r));

    ASSERT_EQ(printed().count(), 1u);
    const auto& job = printed().last();
    const std::string indent = text::space(29);
    EXPECT_EQ(job.all_lines(),
              (std::vector<std::string>{indent + "Spring Open - Team List ", indent + "03-05-2025  10:00:00",
                                        "", "# Rating", "", "1 01000 A", "2 02000 B", "",
                                        "Total number of teams is  2"}));
    const auto* title = job.find("Spring Open");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font_name, "Courier New");
    EXPECT_EQ(title->font_size, 10);
    EXPECT_TRUE(job.ended());
}

TEST_F(list_printing, a_long_list_runs_on_without_repeating_the_titles)
{
    tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
    list_report r;
    r.title = " - Player List ";
    r.font_size = 12;
    for (int i = 0; i < 150; ++i) r.rows.push_back("row " + std::to_string(i));
    EXPECT_TRUE(print_list_report(r));  // no closing message: no dialog

    const auto& job = printed().last();
    ASSERT_GE(job.page_count(), 2);
    const auto page2 = job.page_lines(2);
    ASSERT_FALSE(page2.empty());
    EXPECT_EQ(page2.front().rfind("row ", 0), 0u);
    EXPECT_EQ(job.find("Spring Open")->page, 1);
    int rows = 0;
    for (const auto& line : job.all_lines()) rows += line.rfind("row ", 0) == 0;
    EXPECT_EQ(rows, 150);
}

// A row wider than the paper keeps to it, and the header and the rows keep one size so
// that their columns stand one under the other: with the team list's row of four members
// with names of 20-25 characters, every row and the header print whole in the size that
// row needs; with five members of 46 characters as well, all of them print at the
// smallest size and that row is cut at the paper's edge.
TEST_F(list_printing, a_row_wider_than_the_paper_is_made_smaller_or_cut_at_its_edge)
{
    const std::string long_name = "Maximiliana-Josephine Vanderbergh-Oostenbrugge";
    ASSERT_EQ(long_name.size(), 46u);
    const std::string usual = team_list_row(3, 2150, "Rancho Santa Margarita Spin",
                                            {"Christopher Fitzgerald-Montgomery", "Kazuhiro Nakamura-Hashimoto",
                                             "Wolfgang Mueller-Luedenscheidt", "Subramanian Ramaswamy", " "});
    const std::string longest = team_list_row(3, 2200, "Oostbrugge Table Tennis Vereni",
                                              {long_name, long_name, long_name, long_name, long_name});
    const std::string shorter_row = "2 01980 Lee/Smith                      Ann Lee\\Bo Smith\\ \\ \\ ";
    list_report r;
    r.title = " - Team List ";
    r.header = team_list_header();
    r.rows = {shorter_row, usual};
    EXPECT_TRUE(print_list_report(r));
    {
        const print::recording& job = printed().last();
        const print::text_item* header = job.find(text::left(team_list_header(), 10));
        ASSERT_NE(header, nullptr);
        EXPECT_LT(header->font_size, 10);
        EXPECT_GE(header->font_size, print::smallest_cell_points);
        for (const std::string& row : r.rows) {
            const print::text_item* t = job.find(row.substr(0, 20));
            ASSERT_NE(t, nullptr) << row;
            EXPECT_EQ(t->text, row);  // whole
            EXPECT_EQ(t->font_size, header->font_size) << row;
            EXPECT_EQ(t->left_in, header->left_in) << row;
            EXPECT_LE(print_boxes::box_of(*t).right, print::letter_printable_width_in + print_boxes::touch) << row;
        }
        // The titles keep the list's size.
        EXPECT_EQ(job.find("Team List")->font_size, 10);
    }

    r.rows = {shorter_row, usual, longest};
    EXPECT_TRUE(print_list_report(r));
    const print::recording& job = printed().last();
    for (const std::string& row : r.rows) {
        const print::text_item* t = job.find(row.substr(0, 20));
        ASSERT_NE(t, nullptr) << row;
        EXPECT_EQ(t->font_size, print::smallest_cell_points) << row;
        EXPECT_LE(print_boxes::box_of(*t).right, print::letter_printable_width_in + print_boxes::touch) << t->text;
    }
    EXPECT_EQ(job.find(text::left(team_list_header(), 10))->font_size, print::smallest_cell_points);
    const print::text_item* shorter = job.find(shorter_row.substr(0, 20));
    const print::text_item* smaller = job.find(usual.substr(0, 20));
    const print::text_item* cut = job.find(longest.substr(0, 20));
    EXPECT_EQ(cut->font_size, print::smallest_cell_points);
    EXPECT_EQ(longest.rfind(cut->text, 0), 0u);
    EXPECT_LT(cut->text.size(), longest.size());
    EXPECT_EQ(cut->whole, longest);
    // The rows stand on lines of their own, each under the one before.
    EXPECT_LT(shorter->top_in, smaller->top_in);
    EXPECT_LT(smaller->top_in, cut->top_in);
}

}  // namespace
