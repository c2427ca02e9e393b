/*
 * Checks the fixed-width lines that show an event's groups side by side. A cell text of several
 * lines is cut to its first line and padded to 50 characters, and bands of two groups are built
 * from such fields.
 */
#include "roundrobin/all_groups.h"

#include "roundrobin/draw_rules.h"

#include <gtest/gtest.h>

TEST(all_groups, fields_and_bands)
{
    EXPECT_EQ(all_groups_field("Group   3"), "Group   3" + std::string(41, ' '));
    EXPECT_EQ(all_groups_field(group_cell_text(1850, "Ann", "Lee", "TTC", "Boston", "MA")),
              "1850  Ann Lee" + std::string(37, ' '));
    EXPECT_EQ(all_groups_field(bye_cell_text()), "0000  Bye" + std::string(41, ' '));
    EXPECT_EQ(all_groups_field(""), std::string(50, ' '));
    // The text ends before the parenthesis, so "1500  Bo" is 8 characters plus 42 blanks.
    EXPECT_EQ(all_groups_field("1500  Bo (Jr) Li\n          (N/A)"), "1500  Bo" + std::string(42, ' '));
    const std::string long_name = "1500  " + std::string(60, 'x') + "\nrest";
    EXPECT_EQ(all_groups_field(long_name), "1500  " + std::string(44, 'x'));

    std::string event = "MEN'S SINGLES";
    // The name is padded to 30, here 13 characters plus 17 blanks; with no name nothing is padded.
    EXPECT_EQ(all_groups_event_title(5, &event), "Event # 05  MEN'S SINGLES" + std::string(17, ' '));
    EXPECT_EQ(all_groups_event_title(5, nullptr), "Event # 05  ");

    // 5 groups of at most 4 places: bands of groups 1-2, 3-4 and 5 alone
    const auto cell = [](int r, int c) { return r == 0 ? group_header_text(c + 1) : (r == 4 && c == 1 ? std::string() : "c" + std::to_string(c) + "r" + std::to_string(r)); };
    // Each band takes 7 lines, a header, 4 places and 2 empty ones, so 3 bands give 21.
    const std::vector<std::string> lines = all_groups_band_lines(5, 5, cell);
    ASSERT_EQ(lines.size(), 3u * 7u);
    const auto f = [](const std::string& s) { return all_groups_field(s) + "   "; };
    EXPECT_EQ(lines[0], f("Group   1") + f("Group   2"));
    EXPECT_EQ(lines[4], f("c0r4") + std::string(53, ' '));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], f("Group   3") + f("Group   4"));
    EXPECT_EQ(lines[14], f("Group   5"));
    EXPECT_EQ(lines[18], f("c4r4"));
    EXPECT_EQ(lines[19], "");
    EXPECT_EQ(lines[20], "");
}
