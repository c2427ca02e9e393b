/*
 * Checks the fixed-column text rows that entrant_money_list builds in the letters layout, and the
 * merge values that letter_data makes from them. The fixture stores three events and four players
 * with one entry each. Two tests build the same list from that data: one pins the columns, the
 * other hands each row's text and player number on to letter_data. The last test needs no stored
 * data and checks how names and event codes are taken apart.
 */
#include "export_fixture.h"
#include "data/shared_state.h"
#include "exchange/letters.h"
#include "platform/text/text.h"
#include "reports/entrant_money.h"

namespace {

using namespace exchange;

// Expected values that are not set here, such as the 1500 rating, Springfield and Quinn's
// 12-31-2030, come from the base fixture, so changing its defaults breaks these tests.
class letters_test : public export_test {
protected:
    void SetUp() override
    {
        export_test::SetUp();
        add_event(1, "OPEN");
        add_event(5, "U2000");
        add_event(12, "SENIORS");
        person(123, "Smith", "John  ", "1123", {{"edate", "LIFE"}, {"bday", "5/7/85"},
                                               {"address1", "1 Main St"}, {"country", "USA"}});
        // "0512" packs two event codes of two digits each; the row shows them as " 5 12 " and the
        // merge value as "05, 12". 45 less 50 gives the negative balance, printed as ($5.00).
        add_entry(123, "0512", "45", "50", {{"membership", 3}});
        person(7, "Able", "Al", "77", {{"edate", "1/5/1905"}, {"bday", "12-2001"}});
        // 1234.50 fills all seven places of its money column, so the row drops the dollar sign
        // that the merge value keeps.
        add_entry(7, "01", "1234.5", "0");
        person(12345678, "Cole", "Cy", "88", {{"edate", store::value()}, {"bday", " "}});
        add_entry(12345678, "12", "0", "0");
        // With tourn at 0 the player is still listed, but his merge values for money, membership
        // and events come out empty despite the entry below.
        person(9, "Quiet", "Quinn", "99", {{"tourn", 0}});
        add_entry(9, "01", "10", "0");
    }
};

TEST_F(letters_test, the_letters_rows_keep_their_columns_and_end_with_the_player_number)
{
    const money_list list = entrant_money_list({money_row_layout::letters, all_events_selected(), {}});
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.header, money_list_header(money_row_layout::financial));
    // Columns: name 23, rating 4, money 7 each after two blanks, a blank, membership 2,
    // two blanks, the expiration in 10, two blanks, number 7, two blanks, events 20,
    // eight blanks, player number. A dated, a blank and a text expiration alike.
    EXPECT_EQ(list.rows[0].row, "Able, Al               1500  1234.50    $0.00  1234.50     01/05/1905       77"
                                "   1 " + std::string(17, ' ') + std::string(8, ' ') + "7");
    // Rows are in name order, not the order added. The 17 blanks are 1 + 2 (membership 0 prints
    // blank) + 2 + 10 (no expiration) + 2.
    EXPECT_EQ(list.rows[1].row, "Cole, Cy               1500    $0.00    $0.00    $0.00" + std::string(17, ' ') +
                                    "     88   12 " + std::string(16, ' ') + std::string(8, ' ') + "12345678");
    EXPECT_EQ(list.rows[3].row, "Smith, John            1500   $45.00   $50.00  ($5.00)  3  LIFE           1123"
                                "   5 12 " + std::string(14, ' ') + std::string(8, ' ') + "123");
    const struct {
        std::size_t row;
        std::string expiration, number, events;
    } pinned[] = {
        {0, "01/05/1905", "     77", " 1 "},
        {1, std::string(10, ' '), "     88", " 12 "},
        {3, "LIFE      ", "   1123", " 5 12 "},
    };
    // Positions count from 1: 23 + 4 + 3 * 9 + 1 + 2 = 57, so the blanks before the expiration
    // start at 58.
    for (const auto& p : pinned) {
        const std::string& row = list.rows[p.row].row;
        EXPECT_EQ(text::mid(row, 58, 2), "  ") << row;
        EXPECT_EQ(text::mid(row, 60, 10), p.expiration) << row;
        EXPECT_EQ(text::mid(row, 70, 2), "  ") << row;
        EXPECT_EQ(text::mid(row, 72, 7), p.number) << row;
        EXPECT_EQ(text::mid(row, 79, 2), "  ") << row;
        EXPECT_EQ(text::mid(row, 81, 20), text::pad_right(p.events, 20)) << row;
        EXPECT_EQ(text::length(row), 108 + text::length(std::to_string(list.rows[p.row].playernum)));
    }
    // The player number follows column 108 unpadded, so a short one is read with some of the eight
    // blanks before it, while 12345678 fills all eight places.
    EXPECT_EQ(text::right(list.rows[3].row, 8), "     123");
    EXPECT_EQ(letters_row_number(list.rows[1].row), 12345678);
}

TEST_F(letters_test, merge_values_come_from_the_player_and_the_entry)
{
    const money_list list = entrant_money_list({money_row_layout::letters, all_events_selected(), {}});
    std::vector<letter_row> rows;
    for (const money_row_item& r : list.rows) rows.push_back({r.row, r.playernum});
    rows.push_back({"Ghost, Gary            1500", 555});  // no player row
    membership_type = 6;
    const std::vector<merge_values> v = letter_data(rows);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], (merge_values{"Al", "Able", "", "", "Springfield", "IL", "", "1500", "$1234.50",
                                  "$0.00", "$1234.50", " 0", "12-2001", "01-05-1905", "77", "01", ""}));
    EXPECT_EQ(v[1], (merge_values{"Cy", "Cole", "", "", "Springfield", "IL", "", "1500", "$0.00",
                                  "$0.00", "$0.00", " 0", "", "", "88", "12", ""}));
    EXPECT_EQ(v[2], (merge_values{"Quinn", "Quiet", "", "", "Springfield", "IL", "", "1500", "", "",
                                  "", "", "", "12-31-2030", "99", "", ""}));
    EXPECT_EQ(v[3], (merge_values{"John", "Smith", "1 Main St", "", "Springfield", "IL", "", "1500",
                                  "$45.00", "$50.00", "($5.00)", " 3", "05-07-1985", "LIFE",
                                  "1123", "05, 12", "USA"}));
    // Without a player row only the names can be filled, and they are read from the row's text.
    EXPECT_EQ(v[4], (merge_values{"Gary", "Ghost"}));
    EXPECT_EQ(membership_type, 6);  // left as it was
}

TEST(letters_rules, names_read_back_from_a_row)
{
    const struct {
        std::string row, last, first;
    } cases[] = {
        {"Smith, John            1500", "Smith", "John"},
        {"Madonna                1500", "Madonna", ""},
        {"Abcdefghijklmnopq, Rstuvw 999", "Abcdefghijklmnopq", "Rstuvw 999"},
        {"Lee,X", "Lee", ""},
    };
    // In the third case column 23 falls inside "Rstuvw", yet the first name comes back whole:
    // neither that column nor a single blank ends it.
    for (const auto& c : cases) {
        const row_name n = read_row_name(c.row);
        EXPECT_EQ(n.last, c.last) << c.row;
        EXPECT_EQ(n.first, c.first) << c.row;
    }
    EXPECT_EQ(merge_event_codes("0512  "), "05, 12");
    EXPECT_EQ(merge_event_codes(" "), "");
}

}  // namespace
