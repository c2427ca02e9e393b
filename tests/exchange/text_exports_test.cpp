#include "export_fixture.h"
#include "exchange/text_exports.h"
#include "players/team_list.h"

namespace {

using namespace exchange;

class text_exports_test : public export_test {};

TEST_F(text_exports_test, master_list_in_name_order_every_column)
{
    person(1, "Zeta", "Ann", "0", {{"address1", "1 Main St  "}, {"address2", " Apt 2"},
                                   {"zip", "12345"}, {"telnum", "555-1234"}, {"bday", "5/7/1985"},
                                   {"country", "USA  "}, {"rating", -5}, {"fullname", "Zeta Ann"}});
    person(2, "  Lee", "Bo", "77", {{"rating", 0}, {"tourn", 0}, {"club", "Tilde~Club"},
                                    {"edate", "LIFE"}, {"fullname", "  Lee Bo"}});
    person(3, "Smith/Jones", " ", "0", {{"dblstm", 1}, {"fullname", "Smith/Jones  "}});
    person(4, "-Hidden", "Person", "5", {{"fullname", "-Hidden Person"}});
    add_player(5, "Moss", "Kim", {{"fullname", "Moss Kim"}});  // in tourn never set
    EXPECT_EQ(write_master_export(), 4);
    EXPECT_EQ(file("c:\\quorvex\\master.txt"),
              crlf({std::string(master_export_header),
                    "Bo~  Lee~~~Springfield~IL~~~77~Tilde-Club~~~LIFE~0~",
                    "Kim~Moss~~~Springfield~IL~~~1005~Hilltop~~1500~12/31/2030~0~",
                    "~Smith/Jones~~~Springfield~IL~~~0~Hilltop~~1500~12/31/2030~1~",
                    "Ann~Zeta~1 Main St~ Apt 2~Springfield~IL~12345~555-1234~0~Hilltop~05/07/1985~-5~"
                    "12/31/2030~1~USA  "}));
}

TEST_F(text_exports_test, entries_in_number_order_every_column_and_code)
{
    settings_record settings = empty_settings_record();
    settings.button_code[3] = "TS";
    settings.button_code[5] = "X";
    person(1, "Able", "Al", "11", {{"bday", "1/2/1990"}});
    person(2, "Baker", "Bea", "22", {{"rating", 0}});
    person(3, "Smith/Jones", " ", "0", {{"dblstm", 1}});
    person(4, "-Hidden", "Person", "5");
    person(6, "Cole", "Cy", "66");
    entry(1, "0112  ", {{"totaldue", "40"}, {"totalpaid", "25"}, {"playnum", 7}, {"signature", 1},
                        {"chin", 2}, {"misc_but", "           1       1"},
                        {"misc_qty", "           2      10"}, {"notes", "hello"}});
    entry(2, " ", {{"totaldue", "25"}, {"totalpaid", "40"}, {"playnum", 0}, {"membership", 5},
                   {"late", 1}, {"partner", "  Smith "}, {"notes", "x~y "}});
    entry(3, "05", {{"partner", " "}, {"notes", "doubles 05"}});
    entry(4, "01");
    entry(5, "01");  // no player row
    entry(6, "01", {{"totaldue", "abc"}, {"misc_but", "   0   2"}, {"misc_qty", "   1   1"}});
    EXPECT_EQ(write_tourney_export(settings), 4);
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"),
              crlf({std::string(team_list_file_header),
                    "Al~Able~Springfield~IL~~11~Hilltop~01/02/1990~1500~12/31/2030~01 12~40.00~25.00~"
                    "15.00~7~NS CI TS(   2) X (  10)~",
                    "Bea~Baker~Springfield~IL~~22~Hilltop~~~12/31/2030~~25.00~40.00~-15.00~~NM LT~"
                    "Smith x-y",
                    "~Smith/Jones~Springfield~IL~~0~Hilltop~~1500~12/31/2030~05~0.00~0.00~0.00~~~"
                    " doubles 05",
                    "Cy~Cole~Springfield~IL~~66~Hilltop~~1500~12/31/2030~01~0.00~0.00~0.00~~~"}));
}

// Windows-1252 stays the files' encoding: a letter it has no byte for is written "?",
// and the export counts each value that lost one and names the first players.
TEST_F(text_exports_test, values_beyond_windows_1252_are_counted_with_their_players_named)
{
    person(1, "Nowak", "Paweł", "0", {{"city", "Łódź"}, {"fullname", "Nowak Paweł"}});
    person(2, "Öst", "Zoë", "0", {{"fullname", "Öst Zoë"}});  // Windows-1252 holds both
    const char* const others[] = {"Abel", "Bird", "Cole", "Dunn", "Egan", "Ford"};
    for (long i = 0; i < 6; ++i)
        person(3 + i, others[i], "Ŝam", "0", {{"fullname", std::string(others[i]) + " Ŝam"}});
    for (long n = 1; n <= 8; ++n) entry(n);

    lost_characters lost;
    EXPECT_EQ(write_master_export(&lost), 8);
    const std::vector<std::string> lines = files::read_lines("c:\\quorvex\\master.txt");
    ASSERT_EQ(lines.size(), 9u);
    // The bytes: "?" for each of ł, Ł and ź, 0xF3 for ó; "Öst" and "Zoë" whole.
    EXPECT_NE(file("c:\\quorvex\\master.txt").find("Pawe?~Nowak~~~?\xF3" "d?~IL~~~0~Hilltop~"), std::string::npos);
    EXPECT_NE(file("c:\\quorvex\\master.txt").find("Zo\xEB~\xD6st~"), std::string::npos);
    EXPECT_EQ(lost.values(), 6 + 2);
    EXPECT_EQ(lost.players(), (std::vector<std::string>{"Ŝam Abel", "Ŝam Bird", "Ŝam Cole",
                                                        "Ŝam Dunn", "Ŝam Egan"}));
    EXPECT_EQ(lost.note(),
              "\n\n8 values hold characters the file's character set (Windows-1252) has no place for; "
              "they were written as \"?\" in the file and stay whole in the player list. Players: "
              "Ŝam Abel, Ŝam Bird, Ŝam Cole, Ŝam Dunn, Ŝam Egan and 2 more.");

    // The entries' file: the same count, one player.
    {
        auto tourny = open_tourny();
        for (long n = 3; n <= 8; ++n) {
            tourny_rs.seek("=", n);
            tourny_rs.remove();
        }
    }
    lost_characters entries;
    EXPECT_EQ(write_tourney_export(tournament_settings, &entries), 2);
    EXPECT_EQ(entries.values(), 2);  // first name and city
    EXPECT_EQ(entries.note(),
              "\n\n2 values hold characters the file's character set (Windows-1252) has no place for; "
              "they were written as \"?\" in the file and stay whole in the player list. Player: "
              "Paweł Nowak.");

    // A list that Windows-1252 holds whole adds nothing to the message.
    lost_characters none;
    none.check({"Zoë", "€ 5"}, "Zoë Öst");
    EXPECT_EQ(none.values(), 0);
    EXPECT_EQ(none.note(), "");
}

TEST_F(text_exports_test, empty_tables_give_the_header_alone_and_a_missing_table_writes_nothing)
{
    EXPECT_EQ(write_master_export(), 0);
    EXPECT_EQ(write_tourney_export(tournament_settings), 0);
    EXPECT_EQ(file("c:\\quorvex\\master.txt"), crlf({std::string(master_export_header)}));
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"), crlf({std::string(team_list_file_header)}));

    files::remove_file("c:\\quorvex\\tourny.mdb");
    files::write_bytes("c:\\quorvex\\tourney.txt", "old");
    EXPECT_THROW(write_tourney_export(tournament_settings), failure::error);
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"), "old");
    EXPECT_NO_THROW(open_players().close());  // nothing left open
}

}  // namespace
