// A list import never gives a new player a number the tournament still holds: after a
// played pair holding the highest number is removed, a ratings list adds its players
// above it.
#include "players/screens/in_play_fixture.h"

#include "exchange/screens/imports.h"

namespace {

const char* const prompt_part = "Please enter drive, directory and name of import file.";

using numbers_import = in_play_test;

TEST_F(numbers_import, a_ratings_list_adds_its_players_above_a_removed_pairs_number)
{
    remove_played_pair();
    const std::set<long> held = held_now();
    ASSERT_TRUE(held.count(8));

    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt", "Member ID\tLast Name\tFirst Name\tRating\r\n"
                                                "123\tZack\tZed\t1500\r\n"
                                                "124\tYoung\tYan\t1600\r\n");
    imports& s = ui::show_screen<imports>();
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 2 players have been imported to master list sucessfully.");
    click(s.Command4);

    EXPECT_FALSE(player_row(8));
    ASSERT_TRUE(player_row(9));
    ASSERT_TRUE(player_row(10));
    EXPECT_EQ((*player_row(9))["fullname"], "Zack Zed");
    EXPECT_EQ((*player_row(10))["fullname"], "Young Yan");
    for (long n : {9L, 10L}) EXPECT_FALSE(held.count(n)) << n;
}

}  // namespace
