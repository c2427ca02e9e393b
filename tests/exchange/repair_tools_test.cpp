// names.txt from a Tarnwell-type list, and the repair of first names holding "NULL".
#include "exchange/repair_tools.h"
#include "exchange_fixture.h"

using namespace exchange;

using repair_tools_test = exchange_test;

TEST_F(repair_tools_test, names_file_joins_name_street_city_state_and_zip)
{
    const names_list list = names_list_of(
        "1;Smith, John;1 Main;Apt 2;Springfield;IL;62701;x\r\n2;Doe, Jane\n\n3;A;;;;;\xE9");
    ASSERT_FALSE(list.refused);
    write_names_file(list.lines);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\names.txt"),
              "Smith, John\\1 Main\\Springfield\\IL  62701\r\n"
              "Doe, Jane\\\\\\  \r\n"
              "\\\\\\  \r\n"
              "A\\\\\\  \xE9\r\n");

    write_names_file(names_list_of("").lines);
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\names.txt"), "");

    const names_list bad = names_list_of("1;A\n2;B\x02");
    ASSERT_TRUE(bad.refused);
    EXPECT_EQ(bad.refused->line, 2);
}

TEST_F(repair_tools_test, null_repair_keeps_what_stands_before_null)
{
    const struct {
        const char* fname;
        const char* repaired;  // nullptr: the row stays as it was
    } cases[] = {
        {"John NULL", "John"}, {"JohnNULL", "John"}, {"Mary NULL Ann", "Mary"},
        {"NULL", nullptr},     {"  NULL x", nullptr}, {"John null", nullptr}, {"Plain", nullptr},
    };
    long n = 0;
    for (const auto& c : cases)
        add_player_row({{"playernum", std::to_string(++n)}, {"lname", "L"}, {"fname", c.fname},
                        {"fullname", std::string("L ") + c.fname}});
    add_player_row({{"playernum", "99"}, {"lname", "Nameless"}});  // no first name at all
    const player_table before = players();

    EXPECT_EQ(strip_null_first_names(), 3);
    player_table expected = before;
    n = 0;
    for (const auto& c : cases) {
        ++n;
        if (c.repaired)
            expected[n]["fname"] = c.repaired;
    }
    EXPECT_EQ(players(), expected);
}
