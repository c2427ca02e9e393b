/*
 * Checks the text lines of the team list: how a row is laid out in columns, where the headings
 * stand over them, the caption with the count, and the sorting. Rows are plain text and are sorted
 * as such, so the widths and leading zeros checked first are what the order in the second test
 * rests on.
 */
#include "players/team_list.h"

#include "platform/text/text.h"

#include <gtest/gtest.h>

namespace {

TEST(team_list, rows_header_and_caption)
{
    const std::array<std::string, 5> three{team_list_member("Ann", "Lee"),
                                           team_list_member("Bob", "Jones"),
                                           team_list_member("Cy", "Young"), empty_team_list_member,
                                           empty_team_list_member};
    // The name is filled up to 30 places, here 11 letters and 19 blanks, and one more blank parts
    // it from the members. Each of the five places ends in a backslash, even an empty one.
    EXPECT_EQ(team_list_row(4, 4410, "RIVERSIDE A", three),
              "4 04410 RIVERSIDE A" + text::space(19) + " Ann Lee\\Bob Jones\\Cy Young\\ \\ ");

    const std::array<std::string, 5> pair{team_list_member("John", "Smith"),
                                          team_list_member("Bob", "Jones"), " ", " ", " "};
    const std::string row = team_list_row(12, 3000, "Smith John/Jones Bob", pair);
    EXPECT_EQ(row.substr(0, 9), "12 03000 ");
    EXPECT_TRUE(row.ends_with("Bob Jones\\ \\ \\ "));

    const std::string long_row = team_list_row(1, 900, std::string(40, 'N'), pair);
    // "1 00900 " takes 8 characters, so the name starts at 8; of its 40 letters 30 are kept, and
    // the parting blank follows.
    EXPECT_EQ(long_row.substr(8, 31), std::string(30, 'N') + " ");

    // The headings stand over their columns: where a two-digit event's row begins its
    // name and its first member, and one character into a one-digit event's.
    const std::string header = team_list_header();
    EXPECT_TRUE(header.starts_with("# Rating "));
    struct column_case {
        long eventnum;
        std::size_t into_column;
    };
    // The event number is not padded: the name starts at 9 after "12 03000 " and at 8 after "9
    // 03000 ". The fixed heading at 9 is therefore one too far right for the short numbers.
    for (const column_case c : {column_case{12, 0}, column_case{9, 1}, column_case{1, 1}}) {
        SCOPED_TRACE(c.eventnum);
        const std::string r = team_list_row(c.eventnum, 3000, "RIVERSIDE A", three);
        EXPECT_EQ(header.find("Team Name"), r.find("RIVERSIDE A") + c.into_column);
        EXPECT_EQ(header.find("Players"), r.find("Ann Lee") + c.into_column);
    }
    EXPECT_EQ(header.find("Players") + std::string("Players").size(), header.size());

    EXPECT_EQ(team_count_caption(0), "Total number of teams is  0");
    EXPECT_EQ(team_count_caption(12), "Total number of teams is  12");
}

TEST(team_list, rows_order_by_event_as_text_then_rating_then_name)
{
    const std::array<std::string, 5> none{" ", " ", " ", " ", " "};
    const auto row = [&](long e, long r, const char* n) { return team_list_row(e, r, n, none); };
    std::vector<std::string> rows{row(2, 1500, "B"), row(12, 2000, "C"), row(2, 900, "Z"),
                                  row(1, 100, "A"), row(2, 900, "Y")};
    // Event 12 comes before event 2 because "1" sorts before "2". The ratings still sort by size,
    // since 00900 and 01500 are padded to the same width, and Y precedes Z where event and rating
    // are equal.
    sort_as_listed(rows);
    EXPECT_EQ(rows, (std::vector<std::string>{row(1, 100, "A"), row(12, 2000, "C"),
                                              row(2, 900, "Y"), row(2, 900, "Z"),
                                              row(2, 1500, "B")}));
}

}  // namespace
