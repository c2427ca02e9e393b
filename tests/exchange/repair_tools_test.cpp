// names.txt from a Tarnwell-type list, and the repair of first names holding "NULL".
#include "exchange/list_text.h"
#include "exchange/repair_tools.h"
#include "exchange_fixture.h"

#include <algorithm>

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
    EXPECT_EQ(bad.notes.changed(), 0);
}

// A list in UTF-8 whose values hold the file's separator "\" and letters Windows-1252
// lacks: every line of names.txt keeps its four parts for a reader splitting at "\", and
// each value changed is named against its line.
TEST_F(repair_tools_test, names_file_keeps_its_parts_and_names_the_values_changed)
{
    const names_list list = names_list_of("1;O'Brien\\Rocky, Al;1 Main;;Springfield;IL;62701\r\n"
                                          "2;Nowak, Paweł;ul. Źródłowa 3;;Łódź;PL;90-001\r\n"
                                          "3;Plain, Pat;2 Elm;;Town;IL;62702\\3\r\n");
    ASSERT_FALSE(list.refused);
    write_names_file(list.lines);
    const std::string written = files::read_bytes("c:\\quorvex\\names.txt");
    EXPECT_EQ(written, "O'Brien-Rocky, Al\\1 Main\\Springfield\\IL  62701\r\n"
                       "Nowak, Pawe?\\ul. ?r\xF3" "d?owa 3\\?\xF3" "d?\\PL  90-001\r\n"
                       "Plain, Pat\\2 Elm\\Town\\IL  62702-3\r\n");
    for (const std::string& line : files::read_lines("c:\\quorvex\\names.txt"))
        EXPECT_EQ(std::count(line.begin(), line.end(), '\\'), 3) << line;
    EXPECT_EQ(list.notes.lines(),
              (std::vector<std::string>{
                  "line 1: O'Brien\\Rocky, Al (\"\\\" written as \"-\")",
                  "line 2: Nowak, Paweł (\"ł\" written as \"?\")",
                  "line 2: ul. Źródłowa 3 (\"Ź\" written as \"?\", \"ł\" written as \"?\")",
                  "line 2: Łódź (\"Ł\" written as \"?\", \"ź\" written as \"?\")",
                  "line 3: 62702\\3 (\"\\\" written as \"-\")"}));
    const std::string note = list.notes.closing_note(names_file_path());
    EXPECT_EQ(note.rfind("\n\n5 values could not stand in the file as they are and were changed (", 0), 0u) << note;
    EXPECT_NE(note.find("line 1: O'Brien\\Rocky, Al"), std::string::npos) << note;
    EXPECT_NE(note.find("The whole list is in c:\\quorvex\\names-notes.txt."), std::string::npos) << note;
}

// The list is cut as the Tarnwell-type import cuts it: a quoted cell keeps its ";", and
// an address typed on two lines (LF or CR LF) is one line of names.txt, its break a blank
// named against the line it starts on; the lines after it keep the file's numbers. A
// quote that nothing closes is a character of its value, and its line one of its own.
TEST_F(repair_tools_test, names_file_reads_quoted_cells_as_the_import_does)
{
    // Fields 8 to 21 empty.
    const std::string rest(14, ';');
    const names_list list = names_list_of("1;\"Smith; John\";\"1 Main\nApt 2\";;Kent;IL;62701" + rest + "\r\n"
                                          "2;Doe, Jane;\"9 Elm\r\nUnit 4\";;Dover;DE;19901" + rest + "\r\n"
                                          "3;Roe, Ray;2 Oak;;Bath;ME;04530\\1" + rest + "\r\n");
    ASSERT_FALSE(list.refused);
    EXPECT_EQ(list.lines, (std::vector<std::string>{"Smith; John\\1 Main Apt 2\\Kent\\IL  62701",
                                                    "Doe, Jane\\9 Elm Unit 4\\Dover\\DE  19901",
                                                    "Roe, Ray\\2 Oak\\Bath\\ME  04530-1"}));
    EXPECT_EQ(list.notes.lines(),
              (std::vector<std::string>{"line 1: 1 Main Apt 2 (a line ending written as \" \")",
                                        "line 3: 9 Elm Unit 4 (a line ending written as \" \")",
                                        "line 5: 04530\\1 (\"\\\" written as \"-\")"}));
    EXPECT_EQ(list.joined_lines, 2);

    const std::string four_on(18, ';');  // fields 4 to 21
    const names_list open =
        names_list_of("1;A;1 Main" + four_on + "\n2;B;\"2 Elm" + four_on + "\n3;C;3 Oak" + four_on + "\n");
    ASSERT_FALSE(open.refused);
    EXPECT_EQ(open.lines, (std::vector<std::string>{"A\\1 Main\\\\  ", "B\\\"2 Elm\\\\  ", "C\\3 Oak\\\\  "}));
    EXPECT_EQ(open.joined_lines, 0);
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
