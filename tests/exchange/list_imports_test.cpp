// Each list read and written into the master list: what new players get, what known
// players take, which lines are passed over, and the refusals that import nothing.
#include "exchange/list_imports.h"
#include "data/held_numbers.h"
#include "platform/text/text.h"
#include "exchange/list_text.h"
#include "exchange_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace exchange;

namespace {

class list_imports_test : public exchange_test {
protected:
    // Writes a reading that must not be refused; returns the count.
    static long import(const list_reading& r)
    {
        EXPECT_FALSE(r.refused) << r.refused->line << ": " << r.refused->what;
        return write_player_lines(r.lines);
    }

    // A known player with a value in every field.
    static player_row known_player(long number, const std::string& korbanum)
    {
        return {{"playernum", std::to_string(number)}, {"lname", "Old"}, {"fname", "Timer"},
                {"address1", "9 Old Rd"}, {"address2", "Apt 1"}, {"city", "Oldtown"},
                {"state", "OH"}, {"zip", "44444"}, {"telnum", "555"}, {"korbanum", korbanum},
                {"club", "Club"}, {"ittf", "3"}, {"bday", "02/02/1970"}, {"tourn", "-1"},
                {"rating", "1200"}, {"edate", "03/03/2023"}, {"dblstm", "0"}, {"sex", "M"},
                {"team", "0"}, {"country", "USA"}, {"fullname", "Old Timer"},
                {"lplayed", "04/04/2024"}, {"email", "old@example.org"}};
    }

    // A master list as new: no row, and no number given yet (a list whose numbers were
    // given goes on above them).
    static void clear_players()
    {
        {
            auto pair = open_players();
            for (; !players_rs.eof(); players_rs.move_next())
                players_rs.remove();
        }
        set_player_numbers_given(0);
    }

    static player_row with(player_row row, const player_row& changes)
    {
        for (const auto& [k, v] : changes)
            row[k] = v;
        return row;
    }

    // A player the QELM file adds: the values it gives, a blank for the columns it lacks.
    static player_row qelm_added(long n, const std::string& korbanum, const player_row& given)
    {
        return added_row(n, korbanum,
                         with({{"address1", " "}, {"address2", " "}, {"city", " "}, {"telnum", " "},
                               {"club", " "}, {"country", " "}},
                              given));
    }
};

const std::string long_last = "Abcdefghij Abcdefghij Abcdefghij Abcdefghij Abcdefghij";

}  // namespace

TEST_F(list_imports_test, ratings_list_adds_and_updates_only_what_it_supplies)
{
    const player_row old = known_player(5, "123");
    add_player_row(old);
    const std::string list =
        "Member ID\tLast Name\tfirstname\tAddress1\tCITY\tState\tZip\tzipcode\tRating\tSex\tEDATE\tdob\r\n"
        "123\tNewLast\tNewFirst\t1 New St\tNULL\tIL\t11111\t606011234567\t1800\tFemale\t12/31/2026\t\r\n"
        "007\tSmith\t\t2 Elm\tnull\r\n"
        "\r\n"
        "0\tZero\r\n"
        "7\tSmith2\tX\t\t\t\t\t\t1600\r\n"
        "99999999\t" + long_last + "\tF\t\t\t\t\t\t\t\t\"LIFE\"\t1/2/3";  // no line end
    EXPECT_EQ(import(read_ratings_list(list)), 4);

    player_table expected;
    // The NULL city and the empty birth date keep what is stored; a quoted cell is read
    // without its quotes.
    expected[5] = with(old, {{"address1", "1 New St"}, {"state", "IL"},
                             {"zip", "6060112345"}, {"rating", "1800"}, {"sex", "F"},
                             {"edate", "12/31/2026"}});
    // The second line of number 7 leaves the address and the city of the first in place.
    expected[6] = added_row(6, "7", {{"lname", "Smith"}, {"fname", " "}, {"fullname", "Smith  "},
                                     {"address1", "2 Elm"}, {"address2", " "}, {"city", "null"},
                                     {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "},
                                     {"rating", "1600"}, {"sex", " "}, {"edate", " "},
                                     {"bday", " "}, {"country", " "}});
    expected[7] = added_row(7, "99999999",
                            {{"lname", long_last.substr(0, 30)}, {"fname", "F"},
                             {"fullname", long_last.substr(0, 30) + " F"}, {"address1", " "},
                             {"address2", " "}, {"city", " "}, {"state", " "}, {"zip", " "},
                             {"telnum", " "}, {"club", " "}, {"rating", "0"}, {"sex", " "},
                             {"edate", "LIFE"}, {"bday", "1/2/3"}, {"country", " "}});
    EXPECT_EQ(players(), expected);
}

TEST_F(list_imports_test, ratings_list_without_columns_gives_defaults_to_new_players_only)
{
    const player_row old = known_player(1, "55");
    add_player_row(old);
    EXPECT_EQ(import(read_ratings_list("id\tCity\tLAST NAME \n55\tNewtown\n56\tHere\tIgnored\n")), 2);
    player_table expected;
    expected[1] = with(old, {{"city", "Newtown"}});
    expected[2] = added_row(2, "56", {{"lname", "N/A"}, {"fname", " "}, {"fullname", "N/A  "},
                                      {"address1", " "}, {"address2", " "}, {"city", "Here"},
                                      {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "},
                                      {"rating", "0"}, {"sex", " "}, {"edate", "1/1/1901"},
                                      {"bday", "1/1/1901"}, {"country", " "}});
    EXPECT_EQ(players(), expected);
}

// Another tournament on this master list was given numbers up to 8 whose rows have gone:
// a list's new players go on above them, and the list's mark follows.
TEST_F(list_imports_test, new_players_go_on_above_every_number_the_master_list_has_given)
{
    add_player_row(known_player(1, "55"));
    mark_player_number_given(8);
    EXPECT_EQ(import(read_ratings_list("id\tLAST NAME\n55\tOld\n56\tNew\n57\tNewer\n")), 3);
    const player_table p = players();
    EXPECT_EQ((std::vector<long>{p.begin()->first, std::next(p.begin())->first, std::prev(p.end())->first}),
              (std::vector<long>{1, 9, 10}));
    EXPECT_EQ(player_numbers_given(), 10);
}

TEST_F(list_imports_test, an_empty_list_or_a_header_alone_imports_nothing)
{
    EXPECT_EQ(import(read_ratings_list("")), 0);
    EXPECT_EQ(import(read_ratings_list("ID\tRATING")), 0);
    EXPECT_EQ(import(read_tarnwell_type_list("")), 0);
    EXPECT_EQ(import(read_qelm_file("heading\n")), 0);
    EXPECT_TRUE(players().empty());
}

// A rating cell of plain digits reads as the general number rule reads it: the same
// rating for a new and a known player, the same refusal past 32767.
TEST_F(list_imports_test, plain_digit_ratings_read_as_the_number_rule_reads_them)
{
    for (const char* cell : {"0", "7", "007", "00000", "1500", "9999", "32767", "32768", "40000", "99999", "123456",
                             "1500.4", "15e2", " 1500", "+12"}) {
        const list_reading r = read_ratings_list(std::string("ID\tRating\n1\t") + cell + "\n");
        const std::optional<int> expected =
            text::reads_as_number(cell) && text::val(cell) >= 0 ? rating_number(cell) : std::optional<int>(0);
        if (!expected) {
            ASSERT_TRUE(r.refused) << cell;
            EXPECT_EQ(r.refused->what, "the rating " + text::trim(cell) + " is outside 0 to 32767") << cell;
            continue;
        }
        ASSERT_FALSE(r.refused) << cell;
        ASSERT_EQ(r.lines.size(), 1u) << cell;
        EXPECT_EQ(r.lines[0].on_add.rating, expected) << cell;
        EXPECT_EQ(r.lines[0].on_update.rating, text::reads_as_number(cell) ? expected : std::nullopt) << cell;
    }
}

TEST_F(list_imports_test, refusals_name_the_line_and_what_is_wrong)
{
    using reader = list_reading (*)(std::string_view);
    const auto tarnwell = [](std::string_view b) { return read_tarnwell_type_list(b); };
    const struct {
        reader read;
        std::string bytes;
        long line;
        std::string what;
    } cases[] = {
        {read_ratings_list, "Name\tRating\n1\t2\n", 1, "the header names no membership-number column"},
        {read_ratings_list, "ID\tRating\n1\t1500\n2\t40000\n", 3, "the rating 40000 is outside 0 to 32767"},
        {read_ratings_list, "ID\n123456789\n", 2, "the membership number 123456789 has more than 8 digits"},
        {read_ratings_list, std::string("ID\tLast\n1\ta\0b", 13), 2, "it holds a NUL character at position 4"},
        {read_ratings_list, std::string("\xFF\xFEI\0D\0", 6), 1, "it holds a NUL character at position 4"},
        {read_ostrow_list, "LastName;Rating\n", 1, "the header names no membership-number column"},
        {read_ostrow_list, "MemberID;Rating\n1;32768\n", 2, "the rating 32768 is outside 0 to 32767"},
        {tarnwell, "1;Smith, J\n2;Smith\tJ\n", 2, "it holds a TAB character at position 8"},
        {read_qelm_file, "head\n1,\"A, B\",\"99999\"\n", 2, "the rating 99999 is outside 0 to 32767"},
        {read_qelm_file, "head\r\n1,\"A, B\"\r\n2,\"C\x01\"\r\n", 3, "it holds the control character of code 1 at position 5"},
        {read_fixed_position_list, "1\tA\n123456789\tX\n", 2, "the membership number 123456789 has more than 8 digits"},
        // A header cell's quote that nothing closes is part of its name.
        {read_ratings_list, "\"ID\tCITY\n1\tKent\n", 1, "the header names no membership-number column"},
        // After a cell typed on two lines, lines are still counted as the file has them.
        {read_ratings_list, "ID\tCITY\tRATING\r\n1\t\"Kent\r\nUK\"\t1500\r\n2\tX\t40000\r\n", 4,
         "the rating 40000 is outside 0 to 32767"},
        {tarnwell, "1;A;\"1 Rd\nRear\";;;;;;;;;1500;;;;;;;;;\n123456789;B\n", 3,
         "the membership number 123456789 has more than 8 digits"},
        {read_ostrow_list, "MEMBERID;CITY\n1;\"Kent\r\n\x01UK\"\r\n", 3,
         "it holds the control character of code 1 at position 1"},
    };
    for (const auto& c : cases) {
        const list_reading r = c.read(c.bytes);
        ASSERT_TRUE(r.refused) << c.bytes;
        EXPECT_EQ(r.refused->line, c.line) << c.bytes;
        EXPECT_EQ(r.refused->what, c.what) << c.bytes;
    }
}

TEST_F(list_imports_test, a_store_error_part_way_leaves_the_master_list_as_it_was)
{
    const player_row old = known_player(1, "55");
    add_player_row(old);
    std::vector<player_line> lines(2);
    lines[0].membership = 55;
    lines[0].on_update.city = "Changed";
    lines[1].membership = 56;
    lines[1].fullname = "X";
    lines[1].on_add.rating = 40000;  // beyond the field
    EXPECT_THROW(write_player_lines(lines), store::error);
    EXPECT_EQ(players(), (player_table{{1, old}}));
}

TEST_F(list_imports_test, tarnwell_type_list_splits_names_and_updates_rating_dates_and_sex)
{
    const player_row old = known_player(3, "123");
    add_player_row(old);
    const std::string list =
        "123;Other, Name;5 New St;;Newtown;NY;10001;x;555-1234;;;1900;12/31/2026;1/1/1990;;F;;;;;NewClub\n"
        "124;Smith, John;1 Main;  ;Springfield;IL;62701\n"
        "125; Smith , John \r"
        "126;Prince\n"
        "127;,\n";
    EXPECT_EQ(import(read_tarnwell_type_list(list)), 5);
    player_table expected;
    expected[3] = with(old, {{"rating", "1900"}, {"edate", "12/31/2026"}, {"bday", "1/1/1990"},
                             {"sex", "F"}});
    auto added = [](long n, const std::string& k, player_row f) {
        player_row base{{"address1", " "}, {"address2", " "}, {"city", " "}, {"state", " "},
                        {"zip", " "}, {"telnum", " "}, {"club", " "}, {"rating", "0"},
                        {"sex", " "}, {"edate", " "}, {"bday", " "}, {"country", " "}};
        for (auto& [key, v] : f)
            base[key] = v;
        return added_row(n, k, base);
    };
    expected[4] = added(4, "124", {{"lname", "Smith"}, {"fname", "John"}, {"fullname", "Smith John"},
                                   {"address1", "1 Main"}, {"address2", "  "}, {"city", "Springfield"},
                                   {"state", "IL"}, {"zip", "62701"}});
    expected[5] = added(5, "125", {{"lname", " Smith"}, {"fname", "John"}, {"fullname", "Smith John"}});
    expected[6] = added(6, "126", {{"lname", "Prince"}, {"fname", "N/A"}, {"fullname", "Prince N/A"}});
    expected[7] = added(7, "127", {{"lname", " "}, {"fname", " "}, {"fullname", "  "}});
    EXPECT_EQ(players(), expected);

    // With both check boxes ticked the address, telephone and club change too; a line
    // that stops short, and an empty field, keep the rest.
    EXPECT_EQ(import(read_tarnwell_type_list(
                  "123;X;6 Elm;B;Town;CA;90001;;777;;;;;;;;;;;;Club2\n124;Y;;;;;;;;;;1500",
                  {true, true})),
              2);
    expected[3] = with(expected[3], {{"address1", "6 Elm"}, {"address2", "B"}, {"city", "Town"},
                                     {"state", "CA"}, {"zip", "90001"}, {"telnum", "777"},
                                     {"club", "Club2"}});
    expected[4] = with(expected[4], {{"rating", "1500"}});
    EXPECT_EQ(players(), expected);
}

TEST_F(list_imports_test, headed_semicolon_list_rewrites_dates_and_stores_country_for_new_players)
{
    const player_row old = known_player(1, "10");
    add_player_row(old);
    const std::string list =
        "ClubMemberID;LastName;FirstName;Zip;ZIPCODE;Country;Rating;ExpirationDate;LastPlayed;DOB;Sex\n"
        "10;New;Name;1;60601;CAN;1700;1/5/2025;3/7/1985;LIFE;M\n"
        "11;Doe;Jane;2;60602;CAN;1650;12/31/2024;NULL;13/01/2024;F\n"  // no date month first
        "12;Roe;Ray\n";
    EXPECT_EQ(import(read_ostrow_list(list)), 3);
    player_table expected;
    expected[1] = with(old, {{"zip", "60601"}, {"rating", "1700"}, {"edate", "01/05/2025"},
                             {"bday", "LIFE"}, {"sex", "M"}});
    auto added = [](long n, const std::string& k, player_row f) {
        player_row base{{"address1", " "}, {"address2", " "}, {"city", " "}, {"state", " "},
                        {"telnum", " "}, {"club", " "}};
        for (auto& [key, v] : f)
            base[key] = v;
        return added_row(n, k, base);
    };
    expected[2] = added(2, "11", {{"lname", "Doe"}, {"fname", "Jane"}, {"fullname", "Doe Jane"},
                                  {"zip", "60602"}, {"country", "CAN"}, {"rating", "1650"},
                                  {"edate", "12/31/2024"}, {"lplayed", " "}, {"bday", " "},
                                  {"sex", "F"}});
    expected[3] = added(3, "12", {{"lname", "Roe"}, {"fname", "Ray"}, {"fullname", "Roe Ray"},
                                  {"zip", " "}, {"country", " "}, {"rating", "0"}, {"edate", " "},
                                  {"lplayed", " "}, {"bday", " "}, {"sex", " "}});
    EXPECT_EQ(players(), expected);

    // Without date columns a new player's dates are 01/01/1901.
    EXPECT_EQ(import(read_ostrow_list("MEMBERID;LASTNAME\n13;Poe")), 1);
    EXPECT_EQ(players()[4]["edate"], "01/01/1901");
    EXPECT_EQ(players()[4]["lplayed"], "01/01/1901");
    EXPECT_EQ(players()[4]["bday"], "01/01/1901");
}

TEST_F(list_imports_test, qelm_file_adds_from_the_name_cell_and_updates_six_fields)
{
    const player_row old = known_player(1, "7");
    add_player_row(old);
    const std::string file =
        "\"ID\",\"Name\",\"Rating\"\r\n"
        "7,\"Other, Name\",\"1800\",\"IL\",\"60601\",\"1/2/1980\",\"F\",\"12/31/2025\"\r\n"
        "8,\"Prince\",\"1500\",\"NY\",\"100011234567\",\"1/2/1981\",\"Male\",\"12/31/2026\"\r\n"
        "9,\"Doe, Jane\f\"\r\n";
    EXPECT_EQ(import(read_qelm_file(file)), 3);
    player_table expected;
    expected[1] = with(old, {{"rating", "1800"}, {"state", "IL"}, {"zip", "60601"},
                             {"bday", "1/2/1980"}, {"sex", "F"}, {"edate", "12/31/2025"}});
    const auto added = qelm_added;
    expected[2] = added(2, "8", {{"lname", "Prince"}, {"fname", "N/A"}, {"fullname", "Prince N/A"},
                                 {"rating", "1500"}, {"state", "NY"}, {"zip", "1000112345"},
                                 {"bday", "1/2/1981"}, {"sex", "M"}, {"edate", "12/31/2026"}});
    // A line that stops after the name: its closing quote stays in the name cell.
    expected[3] = added(3, "9", {{"lname", "Doe"}, {"fname", "Jane\""}, {"fullname", "Doe Jane\""},
                                 {"rating", "0"}, {"state", " "}, {"zip", " "}, {"bday", " "},
                                 {"sex", " "}, {"edate", " "}});
    EXPECT_EQ(players(), expected);

    // A known player is updated only in the cells the line holds.
    EXPECT_EQ(import(read_qelm_file("h\n8,\"Prince\",\"1600\",\"CA\"")), 1);
    expected[2] = with(expected[2], {{"rating", "1600"}, {"state", "CA"}});
    EXPECT_EQ(players(), expected);
}

TEST_F(list_imports_test, fixed_position_list_joins_the_middle_name_and_reads_null_on_update)
{
    const player_row old = known_player(1, "100");
    add_player_row(old);
    const std::string list =
        "100\tX\tY\tZ\t1 A St\t\tAcity\tnull\t12345\tx\tNULL\t1/1/1990\t1750\t12/31/2026\n"
        "101\tDoe\tJane\tQ\t2 B St\tApt\tBcity\tNull\t54321\tx\tnull\t2/2/1992\t1600\t\n"
        "102\tRoe\tJane\n";
    EXPECT_EQ(import(read_fixed_position_list(list)), 3);
    player_table expected;
    expected[1] = with(old, {{"address1", "1 A St"}, {"city", "Acity"},
                             {"state", " "}, {"zip", "12345"}, {"sex", "M"}, {"bday", "1/1/1990"},
                             {"rating", "1750"}, {"edate", "12/31/2026"}});
    expected[2] = added_row(2, "101", {{"lname", "Doe"}, {"fname", "Jane Q"}, {"fullname", "Doe Jane Q"},
                                       {"address1", "2 B St"}, {"address2", "Apt"}, {"city", "Bcity"},
                                       {"state", "Nu"}, {"zip", "54321"}, {"sex", "n"},
                                       {"bday", "2/2/1992"}, {"rating", "1600"}, {"edate", " "},
                                       {"telnum", " "}, {"club", " "}});
    expected[3] = added_row(3, "102", {{"lname", "Roe"}, {"fname", "Jane  "}, {"fullname", "Roe Jane  "},
                                       {"address1", " "}, {"address2", " "}, {"city", " "},
                                       {"state", " "}, {"zip", " "}, {"sex", " "}, {"bday", " "},
                                       {"rating", "0"}, {"edate", " "}, {"telnum", " "}, {"club", " "}});
    EXPECT_EQ(players(), expected);
}

TEST_F(list_imports_test, progress_shows_the_name_with_na_only_for_an_added_player)
{
    add_player_row(known_player(1, "5"));
    const list_reading r = read_tarnwell_type_list("5;Prince\n6;Prince\n");
    std::vector<std::string> shown;
    write_player_lines(r.lines, [&](const player_line& line, bool added, long written) {
        shown.push_back(std::to_string(written) + " " +
                        (added && line.shown_name_added ? *line.shown_name_added : line.shown_name));
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"1 Prince", "2 Prince,N/A"}));
}

TEST_F(list_imports_test, empty_cells_keep_every_stored_field_of_a_known_player)
{
    struct list_case {
        const char* kind;
        std::function<list_reading()> read;
    };
    const std::vector<list_case> lists{
        {"ratings",
         [] {
             return read_ratings_list(
                 "ID\tADDRESS1\tADDRESS2\tCITY\tSTATE\tZIP\tRATING\tSEX\tEDATE\tDOB\n"
                 "77\t\t \tNULL\t\t  \t\t\tNULL\t\n");
         }},
        {"tarnwell", [] { return read_tarnwell_type_list("77;Old, Timer;;;;;;; ;;;  ;;;; ;;;;;\n", {true, true}); }},
        {"ostrow",
         [] {
             return read_ostrow_list(
                 "MEMBERID;ADDRESS1;ADDRESS2;CITY;STATE;ZIPCODE;RATING;SEX;EXPIRATIONDATE;DOB\n"
                 "77;;;NULL;; ;;;;\n");
         }},
        {"qelm", [] { return read_qelm_file("h\n77,\"Old, Timer\",\"\",\"\",\"\",\"\",\"\",\"\"\n"); }},
        {"fixed", [] { return read_fixed_position_list("77\tOld\tTimer\t\t\t\t\t\t\t\t\t\t \t\n"); }},
    };
    for (const list_case& c : lists) {
        player_table expected;
        expected[1] = known_player(1, "77");
        clear_players();
        add_player_row(expected[1]);
        EXPECT_EQ(import(c.read()), 1) << c.kind;
        EXPECT_EQ(players(), expected) << c.kind;
    }
}

TEST_F(list_imports_test, a_utf8_list_and_a_windows_1252_list_import_the_same_players)
{
    const std::string header = "ID\tLAST NAME\tFIRST NAME\tCITY\n";
    const std::string utf8 = header + "1\tM\xC3\xBCller\tJos\xC3\xA9\tK\xC3\xB6ln\n2\tNa\xC3\xAFve\tZo\xC3\xAB\tBrest\n";
    const std::string cp1252 = header + "1\tM\xFCller\tJos\xE9\tK\xF6ln\n2\tNa\xEFve\tZo\xEB\tBrest\n";

    EXPECT_EQ(import(read_ratings_list(cp1252)), 2);
    const player_table from_cp1252 = players();
    EXPECT_EQ(from_cp1252.at(1).at("fullname"), "M\xC3\xBCller Jos\xC3\xA9");

    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        clear_players();
        EXPECT_EQ(import(read_ratings_list(bytes)), 2);
        EXPECT_EQ(players(), from_cp1252);
        // The same list again finds the same players: nothing is added.
        EXPECT_EQ(import(read_ratings_list(cp1252)), 2);
        EXPECT_EQ(players(), from_cp1252);
    }
}

TEST_F(list_imports_test, cells_that_do_not_read_as_dates_or_numbers_are_stored_for_no_one_and_named)
{
    // Player 4 is known, rated 1850, born 02/02/1970; the others are new. The list shows
    // both orders (31/12/2027 and 12/31/99), so it is read month first.
    player_row four = known_player(4, "4");
    four["rating"] = "1850";
    add_player_row(four);
    const list_reading r = read_ratings_list(
        "ID\tLAST NAME\tRATING\tEDATE\tDOB\n"
        "1\tA\t1500\t31/12/2027\t13/45/1990\n"
        "2\tB\tUR\tLIFE\t1/2/1990\n"
        "3\tC\t 1725.0 \tlife\t\n"
        "4\tD\t-50\t2/30/2024\t12/31/99\n"
        "5\tE\t15OO\t12/31/2027\t\n"
        "6\tF\t-50\t12/31/2027\t\n");
    ASSERT_FALSE(r.refused);
    EXPECT_FALSE(r.notes.day_first);
    std::vector<unread_field> read;
    for (const player_line& l : r.lines)
        read.insert(read.end(), l.unread.begin(), l.unread.end());
    EXPECT_EQ(read, (std::vector<unread_field>{{2, "expiration date", "31/12/2027"},
                                               {2, "birth date", "13/45/1990"},
                                               {3, "rating", "UR"},
                                               {5, "rating", "-50"},  // no rating is below 0
                                               {5, "expiration date", "2/30/2024"},
                                               {6, "rating", "15OO"},
                                               {7, "rating", "-50"}}));
    std::vector<std::string> shown;
    for (const player_line& l : r.lines)
        shown.push_back(l.shown_rating);
    EXPECT_EQ(shown, (std::vector<std::string>{"1500", "UR", "1725", "-50", "15OO", "-50"}));

    // None of them is stored: the known player keeps his rating and expiry, a new player
    // gets none (a blank date, rating 0); the cells beside them are stored.
    std::vector<unread_field> unread;
    write_player_lines(r.lines, [&](const player_line& line, bool added, long) {
        add_unread_fields(unread, line, added);
    });
    player_table expected;
    auto added = [](long n, const std::string& k, player_row f) {
        player_row base{{"fname", " "}, {"address1", " "}, {"address2", " "}, {"city", " "},
                        {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
                        {"country", " "}};
        for (auto& [key, v] : f)
            base[key] = v;
        return added_row(n, k, base);
    };
    expected[4] = with(four, {{"bday", "12/31/99"}});
    expected[5] = added(5, "1", {{"lname", "A"}, {"fullname", "A  "}, {"rating", "1500"},
                                 {"edate", " "}, {"bday", " "}});
    expected[6] = added(6, "2", {{"lname", "B"}, {"fullname", "B  "}, {"rating", "0"},
                                 {"edate", "LIFE"}, {"bday", "1/2/1990"}});
    expected[7] = added(7, "3", {{"lname", "C"}, {"fullname", "C  "}, {"rating", "1725"},
                                 {"edate", "life"}, {"bday", " "}});
    expected[8] = added(8, "5", {{"lname", "E"}, {"fullname", "E  "}, {"rating", "0"},
                                 {"edate", "12/31/2027"}, {"bday", " "}});
    expected[9] = added(9, "6", {{"lname", "F"}, {"fullname", "F  "}, {"rating", "0"},
                                 {"edate", "12/31/2027"}, {"bday", " "}});
    EXPECT_EQ(players(), expected);

    EXPECT_EQ(unread_fields_path("c:\\temp\\ratings.txt"), "c:\\temp\\ratings-unread.txt");
    EXPECT_EQ(unread_fields_path("c:\\my.lists\\ratings"), "c:\\my.lists\\ratings-unread.txt");
    EXPECT_EQ(unread_fields_note({}, "x"), "");
    EXPECT_EQ(unread_fields_note(unread, "c:\\temp\\ratings-unread.txt", {}, 4),
              "7 fields did not read as a date or a rating and were not stored: a known player "
              "kept his own (kept), a new player got none (none):\n"
              "line 2, expiration date: 31/12/2027 (none)\n"
              "line 2, birth date: 13/45/1990 (none)\n"
              "line 3, rating: UR (none)\n"
              "line 5, rating: -50 (kept)\n"
              "...\n"
              "The whole list is in c:\\temp\\ratings-unread.txt.");
    EXPECT_EQ(unread_fields_note({unread[4]}, "f", "the disk is full"),
              "1 field did not read as a date or a rating and was not stored: a known player "
              "kept his own (kept), a new player got none (none):\n"
              "line 5, expiration date: 2/30/2024 (kept)\n"
              "The list could not be written: the disk is full");
}

TEST_F(list_imports_test, a_list_whose_dates_read_only_day_first_is_read_day_first_throughout)
{
    // Player 9 is known with his dates; a date that reads neither way keeps his.
    const player_row nine = known_player(9, "9");
    add_player_row(nine);
    const list_reading r = read_ratings_list(
        "ID\tLAST NAME\tEDATE\tDOB\n"
        "1\tA\t31/12/2027\t5/6/1990\n"
        "2\tB\t01/07/2027\t12/12/1980\n"
        "3\tC\t13/1/27\tLIFE\n"
        "9\tD\t30/02/2027\t31/04/1970\n"
        "4\tE\t\t1/1/1901\n");
    ASSERT_FALSE(r.refused);
    list_notes day_first;
    day_first.day_first = true;
    day_first.day_first_line = 2;
    day_first.day_first_cell = "31/12/2027";
    EXPECT_EQ(r.notes, day_first);
    EXPECT_EQ(date_order_note(r.notes),
              "The dates of this list were read day first (day/month/year), as line 2 shows with 31/12/2027.");
    EXPECT_EQ(import(r), 5);
    player_table expected;
    auto added = [](long n, const std::string& k, player_row f) {
        player_row base{{"fname", " "}, {"address1", " "}, {"address2", " "}, {"city", " "},
                        {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
                        {"country", " "}, {"rating", "0"}};
        for (auto& [key, v] : f)
            base[key] = v;
        return added_row(n, k, base);
    };
    // Every date is stored month first, as every screen reads it.
    expected[9] = nine;
    expected[10] = added(10, "1", {{"lname", "A"}, {"fullname", "A  "}, {"edate", "12/31/2027"},
                                   {"bday", "06/05/1990"}});
    expected[11] = added(11, "2", {{"lname", "B"}, {"fullname", "B  "}, {"edate", "07/01/2027"},
                                   {"bday", "12/12/1980"}});
    expected[12] = added(12, "3", {{"lname", "C"}, {"fullname", "C  "}, {"edate", "01/13/2027"},
                                   {"bday", "LIFE"}});
    expected[13] = added(13, "4", {{"lname", "E"}, {"fullname", "E  "}, {"edate", " "},
                                   {"bday", "01/01/1901"}});
    EXPECT_EQ(players(), expected);
    std::vector<unread_field> unread;
    for (const player_line& l : r.lines)
        unread.insert(unread.end(), l.unread.begin(), l.unread.end());
    EXPECT_EQ(unread, (std::vector<unread_field>{{5, "expiration date", "30/02/2027"},
                                                 {5, "birth date", "31/04/1970"}}));

    // The order on each side of its boundary, in each kind of list that has dates: a first
    // part of 13 shows the day first, one of 12 does not; a second part of 13 anywhere
    // keeps the list month first.
    const auto tarnwell = [](std::string_view b) { return read_tarnwell_type_list(b); };
    using reader = list_reading (*)(std::string_view);
    const struct {
        const char* kind;
        reader read;
        std::string bytes;
        bool day_first;
        std::string edate;  // the second line's stored expiry
    } cases[] = {
        {"ratings 13", read_ratings_list, "ID\tEDATE\n21\t13/01/2027\n22\t01/07/2027\n", true, "07/01/2027"},
        {"ratings 12", read_ratings_list, "ID\tEDATE\n21\t12/01/2027\n22\t01/07/2027\n", false, "01/07/2027"},
        {"ratings mixed", read_ratings_list, "ID\tEDATE\tDOB\n21\t13/01/2027\t01/13/1990\n22\t01/07/2027\n", false,
         "01/07/2027"},
        {"ostrow", read_ostrow_list, "MEMBERID;LASTPLAYED;EXPIRATIONDATE\n21;13/2/2024;\n22;;1/7/2027\n", true,
         "07/01/2027"},
        {"ostrow mixed", read_ostrow_list, "MEMBERID;LASTPLAYED;EXPIRATIONDATE\n21;13/2/2024;2/13/2024\n22;;1/7/2027\n",
         false, "01/07/2027"},
        {"tarnwell", tarnwell, "21;A;;;;;;;;;;;13/01/2027\n22;B;;;;;;;;;;;01/07/2027\n", true, "07/01/2027"},
        {"tarnwell 12", tarnwell, "21;A;;;;;;;;;;;12/01/2027\n22;B;;;;;;;;;;;01/07/2027\n", false, "01/07/2027"},
        {"qelm", read_qelm_file, "h\n21,\"A, B\",\"\",\"\",\"\",\"13/1/1990\"\n22,\"C, D\",\"\",\"\",\"\",\"\",\"\",\"1/7/2027\"\n",
         true, "07/01/2027"},
        {"fixed", read_fixed_position_list, "21\tA\t\t\t\t\t\t\t\t\t\t13/1/1990\n22\tB\t\t\t\t\t\t\t\t\t\t\t\t01/07/2027\n",
         true, "07/01/2027"},
    };
    for (const auto& c : cases) {
        clear_players();
        const list_reading cr = c.read(c.bytes);
        EXPECT_EQ(cr.notes.day_first, c.day_first) << c.kind;
        EXPECT_EQ(import(cr), 2) << c.kind;
        EXPECT_EQ(players()[2]["edate"], c.edate) << c.kind;
    }
}

TEST_F(list_imports_test, quoted_cells_are_read_as_a_spreadsheet_wrote_them)
{
    // A spreadsheet quotes a cell holding the separator or a quote, and doubles the quote.
    const std::string ratings =
        "\"ID\"\t\"LAST NAME\"\tFIRST NAME\tADDRESS1\tADDRESS2\tCITY\n"
        "31\t\"O\"\"Neil\"\t\"Bob \"\"Ace\"\"\"\t\"7 Cedar Ln, Unit 2\"\t\"a\tb\"\t\"\"\n";
    const std::string tarnwell = "32;\"Li, Wei\";\"7 Cedar Ln; Unit 2\";\"\"\"\";Kent\n";
    const std::string ostrow = "MEMBERID;LASTNAME;FIRSTNAME;ADDRESS1;CITY\n"
                               "\"33\";\"Roe\";\"Ray\";\"7 Cedar Ln; Unit 2\";\"Kent\"x\n";
    const std::string fixed = "34\t\"Doe\"\t\"Jane\"\t\"Q\"\t\"1 Rd\t2\"\n";
    EXPECT_EQ(import(read_ratings_list(ratings)), 1);
    EXPECT_EQ(import(read_tarnwell_type_list(tarnwell)), 1);
    EXPECT_EQ(import(read_ostrow_list(ostrow)), 1);
    EXPECT_EQ(import(read_fixed_position_list(fixed)), 1);
    const player_table p = players();
    auto fields = [&](long n, std::initializer_list<const char*> names) {
        std::vector<std::string> v;
        for (const char* f : names)
            v.push_back(p.at(n).at(f));
        return v;
    };
    using texts = std::vector<std::string>;
    EXPECT_EQ(fields(1, {"korbanum", "lname", "fname", "fullname", "address1", "address2", "city"}),
              (texts{"31", "O\"Neil", "Bob \"Ace\"", "O\"Neil Bob \"Ace\"", "7 Cedar Ln, Unit 2", "a b", " "}));
    EXPECT_EQ(fields(2, {"korbanum", "lname", "fname", "address1", "address2", "city"}),
              (texts{"32", "Li", "Wei", "7 Cedar Ln; Unit 2", "\"", "Kent"}));
    EXPECT_EQ(fields(3, {"korbanum", "lname", "fname", "address1", "city"}),
              (texts{"33", "Roe", "Ray", "7 Cedar Ln; Unit 2", "\"Kent\"x"}));  // no cell in quotes
    EXPECT_EQ(fields(4, {"korbanum", "lname", "fname", "address1"}), (texts{"34", "Doe", "Jane Q", "1 Rd 2"}));
}

// A tab or line break inside a quoted cell would put every figure after it under another
// heading wherever the value is listed: the cell is stored with a blank in its place and
// named against its line and cell, as the exports name what they change.
TEST_F(list_imports_test, a_tab_inside_a_cell_is_stored_as_a_blank_and_named)
{
    const player_row old = known_player(5, "123");
    add_player_row(old);
    const struct {
        const char* what;
        std::string list;
        std::function<list_reading(std::string_view)> read;
        std::vector<std::string> named;
    } cases[] = {
        {"ratings list",
         "ID\tLAST NAME\tFIRST NAME\tCITY\n"
         "41\t\"Tab\tIn\"\tAnn\t\"Kent\"\n"
         "123\tOld\tTimer\t\"Two\t\tTabs\"\n",
         [](std::string_view b) { return read_ratings_list(b); },
         {"line 2, cell 2: Tab In (a tab written as \" \")", "line 3, cell 4: Two  Tabs (a tab written as \" \")"}},
        {"fixed-position list", "42\t\"Tab\tIn\"\t\"Bo\"\t\"\"\t\"1 Rd\"\n",
         [](std::string_view b) { return read_fixed_position_list(b); },
         {"line 1, cell 2: Tab In (a tab written as \" \")"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const list_reading r = c.read(c.list);
        EXPECT_EQ(r.notes.blanked_cells.lines(), c.named);
        EXPECT_EQ(r.notes.blanked_cells.changed(), static_cast<long>(c.named.size()));
        import(r);
    }
    player_table expected;
    expected[5] = with(old, {{"city", "Two  Tabs"}});
    expected[6] = added_row(6, "41", {{"lname", "Tab In"}, {"fname", "Ann"}, {"fullname", "Tab In Ann"},
                                      {"address1", " "}, {"address2", " "}, {"city", "Kent"}, {"state", " "},
                                      {"zip", " "}, {"telnum", " "}, {"club", " "}, {"rating", "0"}, {"sex", " "},
                                      {"edate", "1/1/1901"}, {"bday", "1/1/1901"}, {"country", " "}});
    EXPECT_EQ(players().at(6), expected[6]);
    EXPECT_EQ(players().at(5), expected[5]);
    EXPECT_EQ(players().at(7).at("lname"), "Tab In");
    EXPECT_EQ(players().at(7).at("fullname"), "Tab In Bo  ");

    // The closing message's note: the count, the cells, and the list beside the file.
    const list_reading r = read_ratings_list(cases[0].list);
    EXPECT_EQ(blanked_cells_path("c:\\temp\\ratings.txt"), "c:\\temp\\ratings-blanked.txt");
    EXPECT_EQ(blanked_cells_note(r.notes, "c:\\temp\\ratings-blanked.txt"),
              "2 cells held a tab or line break, which would shift the columns of every list and report that "
              "shows them; they were stored with a blank in its place:\n"
              "line 2, cell 2: Tab In (a tab written as \" \")\n"
              "line 3, cell 4: Two  Tabs (a tab written as \" \")\n"
              "The whole list is in c:\\temp\\ratings-blanked.txt.");
    EXPECT_EQ(blanked_cells_note(read_ratings_list("ID\tLAST NAME\n41\t\"No Tab\"\n").notes, "x"), "");
}

// A spreadsheet saves a cell typed on two lines (an address) as a quoted cell holding a
// line break, LF or CR LF: the cell is read whole, over the line end, and stored with one
// blank in place of the break, named against its line and cell as a tab would be; the
// lines after it keep the file's numbers, and the closing message counts the lines joined.
// A quote still open at the end of the file frames no cell: its line is a player's alone.
TEST_F(list_imports_test, a_cell_typed_on_two_lines_is_read_whole_with_a_blank_for_its_line_break)
{
    // Lee's address holds an LF, Roe's a CR LF (Roe is known and takes it); Poe's rating
    // does not read, on the file's line after them.
    const struct {
        const char* kind;
        std::function<list_reading(std::string_view)> read;
        std::string bytes;
        std::string open_tail;  // a last line whose quote nothing closes
        long first;             // the file's line of Lee
        int address_cell;
        std::string ann, ed;    // the first names as stored
        player_row defaults;    // of a new player, for the values the list does not give
    } cases[] = {
        {"ratings",
         [](std::string_view b) { return read_ratings_list(b); },
         "ID\tLAST NAME\tFIRST NAME\tADDRESS1\tCITY\tRATING\r\n"
         "41\tLee\tAnn\t\"12 Main St\nApt 4\"\tKent\t1500\r\n"
         "42\tRoe\tRay\t\"9 Elm Rd\r\nUnit 2\"\tDover\t1600\r\n"
         "43\tPoe\tEd\t1 Oak\tBath\tUR\r\n",
         "44\tOpen\tX\t\"1 Oak\r\n", 2, 4, "Ann", "Ed",
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", "1/1/1901"}, {"bday", "1/1/1901"}, {"country", " "}}},
        {"headed ;",
         [](std::string_view b) { return read_ostrow_list(b); },
         "MEMBERID;LASTNAME;FIRSTNAME;ADDRESS1;CITY;RATING\r\n"
         "41;Lee;Ann;\"12 Main St\nApt 4\";Kent;1500\r\n"
         "42;Roe;Ray;\"9 Elm Rd\r\nUnit 2\";Dover;1600\r\n"
         "43;Poe;Ed;1 Oak;Bath;UR\r\n",
         "44;Open;X;\"1 Oak;Bath\r\n", 2, 4, "Ann", "Ed",
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", "01/01/1901"}, {"bday", "01/01/1901"}, {"lplayed", "01/01/1901"}, {"country", " "}}},
        {"tarnwell",
         [](std::string_view b) { return read_tarnwell_type_list(b, {true, false}); },
         "41;Lee, Ann;\"12 Main St\nApt 4\";;Kent;;;;;;;1500;;;;;;;;;\r\n"
         "42;Roe, Ray;\"9 Elm Rd\r\nUnit 2\";;Dover;;;;;;;1600;;;;;;;;;\r\n"
         "43;Poe, Ed;1 Oak;;Bath;;;;;;;UR;;;;;;;;;\r\n",
         "44;Open, X;\"1 Oak\r\n", 1, 3, "Ann", "Ed",
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", " "}, {"bday", " "}, {"country", " "}}},
        {"fixed-position",
         [](std::string_view b) { return read_fixed_position_list(b); },
         "41\tLee\tAnn\t\t\"12 Main St\nApt 4\"\t\tKent\t\t\t\t\t\t1500\t\r\n"
         "42\tRoe\tRay\t\t\"9 Elm Rd\r\nUnit 2\"\t\tDover\t\t\t\t\t\t1600\t\r\n"
         "43\tPoe\tEd\t\t1 Oak\t\tBath\t\t\t\t\t\tUR\t\r\n",
         "44\tOpen\tX\t\t\"1 Oak\r\n", 1, 5, "Ann  ", "Ed  ",
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", " "}, {"bday", " "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        clear_players();
        const player_row roe = known_player(1, "42");
        add_player_row(roe);

        const list_reading r = c.read(c.bytes);
        const std::string cell = ", cell " + std::to_string(c.address_cell) + ": ";
        EXPECT_EQ(r.notes.blanked_cells.lines(),
                  (std::vector<std::string>{
                      "line " + std::to_string(c.first) + cell + "12 Main St Apt 4 (a line ending written as \" \")",
                      "line " + std::to_string(c.first + 2) + cell + "9 Elm Rd Unit 2 (a line ending written as \" \")"}));
        std::vector<unread_field> unread;
        for (const player_line& l : r.lines)
            unread.insert(unread.end(), l.unread.begin(), l.unread.end());
        EXPECT_EQ(unread, (std::vector<unread_field>{{c.first + 4, "rating", "UR"}}));
        EXPECT_EQ(r.notes.joined_lines, 2);
        EXPECT_EQ(joined_lines_note(r.notes), "2 lines of the list were joined to the line before them: cells in "
                                              "quotation marks ran over the line ends.");
        EXPECT_EQ(import(r), 3);

        player_table expected;
        expected[1] = with(roe, {{"address1", "9 Elm Rd Unit 2"}, {"city", "Dover"}, {"rating", "1600"}});
        expected[2] = added_row(2, "41", with(c.defaults, {{"lname", "Lee"}, {"fname", c.ann},
                                                            {"fullname", "Lee " + c.ann},
                                                            {"address1", "12 Main St Apt 4"}, {"city", "Kent"},
                                                            {"rating", "1500"}}));
        expected[3] = added_row(3, "43", with(c.defaults, {{"lname", "Poe"}, {"fname", c.ed},
                                                            {"fullname", "Poe " + c.ed}, {"address1", "1 Oak"},
                                                            {"city", "Bath"}, {"rating", "0"}}));
        EXPECT_EQ(players(), expected);

        // The same list with a quote that nothing closes in its last line: that line is
        // a player of his own, the quote kept in his address as typed.
        const list_reading open = c.read(c.bytes + c.open_tail);
        ASSERT_FALSE(open.refused);
        ASSERT_EQ(open.lines.size(), 4u);
        EXPECT_EQ(open.lines[3].line, c.first + 5);
        EXPECT_EQ(open.lines[3].membership, 44);
        EXPECT_EQ(open.lines[3].on_add.address1, "\"1 Oak");
        EXPECT_EQ(open.notes.joined_lines, 2);
    }
}

// The QELM file's values are quoted too: a name or zip typed on two lines is one
// player's, LF or CR LF, stored with a blank for the break and named; a line with a
// stray quote stays a player of its own. Lines keep the file's numbers.
TEST_F(list_imports_test, a_qelm_value_typed_on_two_lines_is_read_whole_with_a_blank_for_its_line_break)
{
    const player_row roe = known_player(1, "42");
    add_player_row(roe);
    const std::string file =
        "\"ID\",\"Name\",\"Rating\"\r\n"
        "41,\"Lee,\nAnn\",\"1500\",\"IL\",\"60601\"\r\n"
        "42,\"Roe, Ray\",\"1600\",\"NY\",\"100\r\n01\"\r\n"
        "43,\"O\"Neil, Pat\",\"1700\"\r\n"
        "44,\"Poe, Ed\",\"UR\"\r\n";
    const list_reading r = read_qelm_file(file);
    EXPECT_EQ(r.notes.blanked_cells.lines(),
              (std::vector<std::string>{"line 2, cell 2: Lee, Ann (a line ending written as \" \")",
                                        "line 4, cell 5: 100 01 (a line ending written as \" \")"}));
    std::vector<unread_field> unread;
    for (const player_line& l : r.lines)
        unread.insert(unread.end(), l.unread.begin(), l.unread.end());
    EXPECT_EQ(unread, (std::vector<unread_field>{{7, "rating", "UR"}}));
    EXPECT_EQ(import(r), 4);

    const auto added = [](long n, const std::string& k, const player_row& f) {
        return qelm_added(n, k, with({{"state", " "}, {"zip", " "}, {"bday", " "}, {"sex", " "}, {"edate", " "}}, f));
    };
    player_table expected;
    expected[1] = with(roe, {{"rating", "1600"}, {"state", "NY"}, {"zip", "100 01"}});
    expected[2] = added(2, "41", {{"lname", "Lee"}, {"fname", "Ann"}, {"fullname", "Lee Ann"},
                                  {"rating", "1500"}, {"state", "IL"}, {"zip", "60601"}});
    expected[3] = added(3, "43", {{"lname", "O\"Neil"}, {"fname", "Pat"}, {"fullname", "O\"Neil Pat"},
                                  {"rating", "1700"}});
    expected[4] = added(4, "44", {{"lname", "Poe"}, {"fname", "Ed"}, {"fullname", "Poe Ed"}, {"rating", "0"}});
    EXPECT_EQ(players(), expected);
}

// A new player's full name is made of his names as stored; where last name, blank and
// first name are longer than the full-name field, the last name gives up its end and the
// first name stays whole.
TEST_F(list_imports_test, a_full_name_too_long_for_its_field_keeps_the_first_name)
{
    const std::string l30(30, 'L'), f19(19, 'F'), f20(20, 'G');
    const struct {
        std::string last, first, lname, fname, fullname;
    } cases[] = {
        {l30, f19, l30, f19, l30 + " " + f19},                                  // 50: exactly the field
        {l30, f20, l30, f20, l30.substr(0, 29) + " " + f20},                    // 51
        {"Longname Longname Longname Longname Longname", "Maximilian", "Longname Longname Longname Lon",
         "Maximilian", "Longname Longname Longname Lon Maximilian"},            // the last name as stored
        {"Short", std::string(35, 'F'), "Short", std::string(30, 'F'), "Short " + std::string(30, 'F')},
        {"Abcdefghij Abcdefghij Abcdefghij", std::string(27, 'F'), "Abcdefghij Abcdefghij Abcdefgh",
         std::string(27, 'F'), "Abcdefghij Abcdefghij " + std::string(27, 'F')},  // no blank left at the cut
    };
    std::string list = "ID\tLAST NAME\tFIRST NAME\n";
    long member = 51;
    for (const auto& c : cases) list += std::to_string(member++) + "\t" + c.last + "\t" + c.first + "\n";
    import(read_ratings_list(list));
    const player_table p = players();
    long n = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last + " / " + c.first);
        const player_row& row = p.at(n++);
        EXPECT_EQ(row.at("lname"), c.lname);
        EXPECT_EQ(row.at("fname"), c.fname);
        EXPECT_EQ(row.at("fullname"), c.fullname);
        EXPECT_LE(c.fullname.size(), 50u);
    }
}

TEST_F(list_imports_test, a_checked_list_writes_every_line_as_it_was_read)
{
    // Lists that hold values a known player takes that differ from a new player's, values
    // missing on either side, negative and large numbers, long texts, texts beyond ASCII
    // and unread fields: the check reads them without making lines, and the lines its
    // reading gives again are the lines the list reads as.
    const std::string long_text(300, 'x');
    struct list_case {
        const char* kind;
        std::function<std::optional<line_refusal>(const line_sink&)> read;
        std::function<list_reading()> collected;
    };
    const std::string ratings = "ID\tLAST NAME\tFIRST NAME\tADDRESS1\tCITY\tRATING\tSEX\tEDATE\tDOB\n"
                                "12345678\tM\xC3\xBCller\t" + long_text + "\t\t \t-250\tF\t31/12/2027\tLIFE\n"
                                "7\tNULL\tNULL\t1 Rd\tKent\tUR\t\t\t1/2/1990\n"
                                "8\n";
    const std::string tarnwell = "5;Prince;1 Rd;;Kent;OH;44444;;555;;;1600;LIFE;13/45/1990;;M;;;;;Club\n"
                                 "6; Smith , John ;;;;;;;;;;;;;;;;;;;\n";
    const std::string ostrow = "MEMBERID;LASTNAME;RATING;EXPIRATIONDATE;LASTPLAYED;COUNTRY\n"
                               "9;Poe;1500;1/5/2025;3/7/1985;" + long_text + "\n10;Lee;;;;\n";
    const std::string qelm = "h\n11,\"Ng, Al\",\"32767\",\"CA\",\"90210\",\"1/1/1980\",\"M\",\"12/31/2026\"\n"
                             "12,\"Solo\",\"\",\"\"\n";
    const std::string fixed = "13\tDoe\tJane\tQ\t1 Rd\t\tKent\tnull\t44444\t\tNULL\t2/2/1970\t-32768\t\t\n";
    const std::vector<list_case> lists{
        {"ratings", [&](const line_sink& s) { return read_ratings_list(ratings, s); },
         [&] { return read_ratings_list(ratings); }},
        {"tarnwell", [&](const line_sink& s) { return read_tarnwell_type_list(tarnwell, {true, false}, s); },
         [&] { return read_tarnwell_type_list(tarnwell, {true, false}); }},
        {"ostrow", [&](const line_sink& s) { return read_ostrow_list(ostrow, s); },
         [&] { return read_ostrow_list(ostrow); }},
        {"qelm", [&](const line_sink& s) { return read_qelm_file(qelm, s); }, [&] { return read_qelm_file(qelm); }},
        {"fixed", [&](const line_sink& s) { return read_fixed_position_list(fixed, s); },
         [&] { return read_fixed_position_list(fixed); }},
    };
    for (const list_case& c : lists) {
        const list_reading expected = c.collected();
        ASSERT_FALSE(expected.refused) << c.kind;
        ASSERT_FALSE(expected.lines.empty()) << c.kind;
        long made = 0;
        const checked_list checked = check_list([&](const line_sink& s) {
            return c.read(s ? line_sink([&](const player_line& l) { ++made, s(l); }) : s);
        });
        EXPECT_FALSE(checked.refused) << c.kind;
        EXPECT_EQ(made, 0) << c.kind;
        std::vector<player_line> back;
        ASSERT_FALSE(checked.read(
            [&](const player_line& l) { back.push_back(l); }))
            << c.kind;
        EXPECT_EQ(back, expected.lines) << c.kind;
    }
    // The lines written from a checked list are the lines written from the reading.
    EXPECT_EQ(import(read_ratings_list(ratings)), 3);
    const player_table from_reading = players();
    clear_players();
    std::optional<line_refusal> refused;
    EXPECT_EQ(import_list([&](const line_sink& s) { return read_ratings_list(ratings, s); }, refused), 3);
    EXPECT_FALSE(refused);
    EXPECT_EQ(players(), from_reading);
}

TEST_F(list_imports_test, a_refused_list_keeps_no_lines_and_writes_nothing)
{
    add_player_row(known_player(1, "77"));
    const player_table before = players();
    const std::string list = "ID\tRATING\n77\t1500\n78\t1600\n79\t40000\n";
    const checked_list checked = check_list([&](const line_sink& s) { return read_ratings_list(list, s); });
    ASSERT_TRUE(checked.refused);
    EXPECT_EQ(checked.refused->line, 4);
    EXPECT_EQ(checked.refused->what, "the rating 40000 is outside 0 to 32767");
    EXPECT_EQ(write_checked_list(checked), 0);
    EXPECT_EQ(players(), before);

    std::optional<line_refusal> refused;
    EXPECT_EQ(import_list([&](const line_sink& s) { return read_ratings_list(list, s); }, refused), 0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->line, 4);
    EXPECT_EQ(players(), before);
}

// Lists kept from a club's own records hold quotes that frame no cell: a house name, an
// inch mark, a quote opened on one line and closed on a later one. Every line that reads
// as a player stays that player's, each address from its own line with its quotes as
// typed, in the TAB list and the ";" list alike.
TEST_F(list_imports_test, a_quote_that_frames_no_cell_swallows_no_player)
{
    const char* const addresses[] = {"\"The Oaks\" 5 Elm St", "\"Penthouse", "1 Main St",
                                     "Suite 5\"", "2 Oak Rd", "6\" Pine St"};
    const char* const names[][2] = {{"Ash", "Al"}, {"Birch", "Bo"}, {"Cole", "Cy"},
                                    {"Dale", "Di"}, {"Elm", "Ed"}, {"Fox", "Fay"}};
    const struct {
        const char* kind;
        char separator;
        std::string header;
        std::function<list_reading(std::string_view)> read;
        player_row defaults;
    } cases[] = {
        {"TAB", '\t', "ID\tLAST NAME\tFIRST NAME\tADDRESS1\tCITY\tRATING",
         [](std::string_view b) { return read_ratings_list(b); },
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", "1/1/1901"}, {"bday", "1/1/1901"}, {"country", " "}}},
        {";", ';', "MEMBERID;LASTNAME;FIRSTNAME;ADDRESS1;CITY;RATING",
         [](std::string_view b) { return read_ostrow_list(b); },
         {{"address2", " "}, {"state", " "}, {"zip", " "}, {"telnum", " "}, {"club", " "}, {"sex", " "},
          {"edate", "01/01/1901"}, {"bday", "01/01/1901"}, {"lplayed", "01/01/1901"}, {"country", " "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        clear_players();
        const std::string sep(1, c.separator);
        std::string list = c.header + "\r\n";
        player_table expected;
        for (int i = 0; i < 6; ++i) {
            const std::string id = std::to_string(51 + i), rating = std::to_string(1500 + 10 * i);
            const std::string city = "Town" + std::to_string(i + 1);
            list += id + sep + names[i][0] + sep + names[i][1] + sep + addresses[i] + sep + city + sep + rating + "\r\n";
            expected[i + 1] = added_row(i + 1, id,
                                        with(c.defaults, {{"lname", names[i][0]}, {"fname", names[i][1]},
                                                          {"fullname", std::string(names[i][0]) + " " + names[i][1]},
                                                          {"address1", addresses[i]}, {"city", city},
                                                          {"rating", rating}}));
        }
        const list_reading r = c.read(list);
        EXPECT_EQ(r.notes.joined_lines, 0);
        EXPECT_EQ(joined_lines_note(r.notes), "");
        EXPECT_EQ(r.notes.blanked_cells.changed(), 0);
        EXPECT_EQ(import(r), 6);
        EXPECT_EQ(players(), expected);
    }

    // One quote that nothing closes near the end of a long list refuses nothing: every
    // line is read, and that one keeps its quote.
    std::string big = "ID\tLAST NAME\tADDRESS1\r\n";
    constexpr int rows = 50000;
    for (int i = 1; i <= rows; ++i)
        big += std::to_string(i) + "\tLast" + std::to_string(i) + (i == rows - 3 ? "\t\"Flat 9\r\n" : "\t1 Rd\r\n");
    const list_reading r = read_ratings_list(big);
    ASSERT_FALSE(r.refused);
    ASSERT_EQ(r.lines.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(r.lines[rows - 4].line, rows - 2);
    EXPECT_EQ(r.lines[rows - 4].on_add.address1, "\"Flat 9");
    EXPECT_EQ(r.lines[rows - 3].on_add.address1, "1 Rd");
    EXPECT_EQ(r.notes.joined_lines, 0);
}

// A line whose membership number cell holds something that is no number above 0 ("ABC",
// "0", a value left in its quotes) is passed over and named against its line, in every
// kind of list; a blank line or a blank cell is passed over without a word, and a cell
// that begins with a number is that number. The notes are the reading's own: read again
// (as the import reads a list to write it), they name each line once.
TEST_F(list_imports_test, a_membership_number_that_is_no_number_passes_its_line_over_and_names_it)
{
    const auto tarnwell = +[](std::string_view b) { return read_tarnwell_type_list(b); };
    const struct {
        const char* kind;
        list_reading (*read)(std::string_view);
        std::string bytes;
        std::vector<std::int64_t> read_numbers;
        std::vector<std::string> passed_over;
    } cases[] = {
        {"TAB", read_ratings_list,
         "ID\tLAST NAME\tFIRST NAME\r\n"
         "ABC\tNo\tNumber\r\n"
         "7\tLee\tAnn\r\n"
         "\r\n"
         "\tBlank\tId\r\n"
         "0\tZero\tId\r\n"
         " N/A \tMore\tText\r\n"
         "12a\tLetter\tAfter\r\n"
         "NULL\tNull\tCell\r\n",
         {7, 12},
         {"line 2: ABC", "line 6: 0", "line 7: N/A"}},
        {";", read_ostrow_list,
         "MEMBERID;LASTNAME;FIRSTNAME\n"
         "x-1;Roe;Ray\n"
         "8;Poe;Ed\n"
         "  ;Blank;Id\n",
         {8},
         {"line 2: x-1"}},
        {"Tarnwell", tarnwell,
         "X1;Smith, John\n"
         "5;Roe, Ray\n"
         ";Blank, Id\n"
         "-;Dash, Only\n",
         {5},
         {"line 1: X1", "line 4: -"}},
        {"QELM", read_qelm_file,
         "heading\n"
         "\"9\",\"Doe, Jo\"\n"
         "10,\"Lee, Ann\"\n"
         "\n",
         {10},
         {"line 2: \"9"}},
        {"fixed-position", read_fixed_position_list,
         "none\tLee\tAnn\r\n"
         "11\tRoe\tRay\r\n",
         {11},
         {"line 1: none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const list_reading r = c.read(c.bytes);
        ASSERT_FALSE(r.refused) << r.refused->what;
        std::vector<std::int64_t> numbers;
        for (const player_line& l : r.lines) numbers.push_back(l.membership);
        EXPECT_EQ(numbers, c.read_numbers);
        EXPECT_EQ(r.notes.passed_over, c.passed_over);
        EXPECT_EQ(c.read(c.bytes).notes, r.notes);
    }
}

TEST_F(list_imports_test, the_note_on_lines_passed_over_counts_them_and_names_the_first_five)
{
    list_notes none;
    EXPECT_EQ(passed_over_note(none, "c:\\temp\\r-passed-over.txt"), "");
    list_notes one;
    one.passed_over = {"line 2: ABC"};
    EXPECT_EQ(passed_over_note(one, "c:\\temp\\r-passed-over.txt"),
              "1 line of the list was passed over, since its membership number is no number above 0:\n"
              "line 2: ABC\n"
              "The whole list is in c:\\temp\\r-passed-over.txt.");
    list_notes six;
    for (int i = 1; i <= 6; ++i) six.passed_over.push_back("line " + std::to_string(i) + ": X");
    EXPECT_EQ(passed_over_note(six, "c:\\temp\\r-passed-over.txt", "c:\\temp\\r-passed-over.txt is in use."),
              "6 lines of the list were passed over, since their membership numbers are no numbers above 0:\n"
              "line 1: X\nline 2: X\nline 3: X\nline 4: X\nline 5: X\n...\n"
              "The list could not be written: c:\\temp\\r-passed-over.txt is in use.");
    EXPECT_EQ(passed_over_path("c:\\temp\\ratings.txt"), "c:\\temp\\ratings-passed-over.txt");
}
