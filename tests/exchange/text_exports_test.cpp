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
