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

// A row wider than the paper keeps to it: the team list's row of four members with
// names of 20-25 characters prints whole in a smaller size; five members of 46
// characters, at the smallest size, are cut at the paper's edge. Rows that fit keep the
// list's size.
TEST_F(list_printing, a_row_wider_than_the_paper_is_made_smaller_or_cut_at_its_edge)
{
    const std::string long_name = "Maximiliana-Josephine Vanderbergh-Oostenbrugge";
    ASSERT_EQ(long_name.size(), 46u);
    const std::string usual = team_list_row(3, 2150, "Rancho Santa Margarita Spin",
                                            {"Christopher Fitzgerald-Montgomery", "Kazuhiro Nakamura-Hashimoto",
                                             "Wolfgang Mueller-Luedenscheidt", "Subramanian Ramaswamy", " "});
    const std::string longest = team_list_row(3, 2200, "Oostbrugge Table Tennis Vereni",
                                              {long_name, long_name, long_name, long_name, long_name});
    list_report r;
    r.title = " - Team List ";
    r.header = team_list_header();
    r.rows = {"2 01980 Lee/Smith                      Ann Lee\\Bo Smith\\ \\ \\ ", usual, longest};
    EXPECT_TRUE(print_list_report(r));

    const print::recording& job = printed().last();
    for (const std::string& row : r.rows) {
        const print::text_item* t = job.find(row.substr(0, 20));
        ASSERT_NE(t, nullptr) << row;
        EXPECT_LE(print_boxes::box_of(*t).right, print::letter_printable_width_in + print_boxes::touch) << t->text;
    }
    const print::text_item* shorter = job.find(r.rows[0].substr(0, 20));
    EXPECT_EQ(shorter->text, r.rows[0]);
    EXPECT_EQ(shorter->font_size, 10);
    const print::text_item* smaller = job.find(usual.substr(0, 20));
    EXPECT_EQ(smaller->text, text::rtrim(usual));  // the blank of its empty place aside
    EXPECT_LT(smaller->font_size, 10);
    EXPECT_GE(smaller->font_size, print::smallest_cell_points);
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
