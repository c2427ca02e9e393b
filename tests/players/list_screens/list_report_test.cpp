#include "players/list_screens/list_report.h"

#include "data/settings.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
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

}  // namespace
