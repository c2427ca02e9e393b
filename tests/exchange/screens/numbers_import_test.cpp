// A list import never gives a new player a number the tournament still holds: after a
// played pair holding the highest number is removed, a ratings list adds its players
// above it.
#include "players/screens/in_play_fixture.h"

#include "exchange/screens/imports.h"
#include "support/plain_sql.h"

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

// The players of the master list as a plain SQLite tool reads them: number, full name and
// rating, in number order.
std::vector<std::string> listed()
{
    return plain_sql(player_path + "players.mdb", "SELECT playernum, fullname, rating FROM Players ORDER BY playernum");
}

std::vector<std::string> mark() { return plain_sql(player_path + "players.mdb", "SELECT highest FROM NumbersGiven"); }

// A ratings list (TAB, CR LF) whose new players need numbers past the largest is refused
// before anything is stored, saying how many it holds and how many numbers are left; the
// largest number itself is given; a known player is not brought up to date by a refused list.
TEST_F(numbers_import, a_list_is_numbered_up_to_the_largest_player_number_and_refused_past_it)
{
    files::make_directory("c:\\temp");
    const std::string header = "Member ID\tLast Name\tFirst Name\tRating\r\n";
    files::write_bytes("c:\\temp\\three.txt", header + "501\tAble\tAnn\t1500\r\n"
                                                           "502\tBaker\tBen\t1600\r\n"
                                                           "503\tCole\tCy\t1700\r\n");
    files::write_bytes("c:\\temp\\one.txt", header + "501\tAble\tAnn\t1400\r\n");
    set_player_numbers_given(max_player_number - 1);
    imports& s = ui::show_screen<imports>();
    const auto import = [&](const char* file, const std::string& said) {
        expect_input(file, prompt_part);
        expect_message(said);
        QTest::mouseClick(s.Command4, Qt::LeftButton);
    };
    const std::string numbering = ", the highest number the master list holds or has given, up to 9999999, the "
                                  "largest player number the program gives and shows.\nNothing was imported.";

    std::vector<std::string> before = listed();
    import("c:\\temp\\three.txt", "The file holds 3 new players, and 1 player number is left to give: new players "
                                    "are numbered above 9999998" + numbering);
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(mark(), std::vector<std::string>{"integer:9999998"});

    import("c:\\temp\\one.txt", " 1 players have been imported to master list sucessfully.");
    before.push_back("integer:9999999|text:Able Ann|integer:1400");
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(mark(), std::vector<std::string>{"integer:9999999"});

    // Able is known now; the two others would need numbers past the largest.
    import("c:\\temp\\three.txt", "The file holds 2 new players, and no player number is left to give: new "
                                    "players are numbered above 9999999" + numbering);
    EXPECT_EQ(listed(), before);
    EXPECT_EQ(mark(), std::vector<std::string>{"integer:9999999"});
}

}  // namespace
