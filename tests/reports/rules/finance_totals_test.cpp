/*
 * Checks the text of the finance report's totals lines, first one formatter at a time from
 * hand-filled values, then along the whole path from stored entries. On that path a test adds
 * events, players and entries, builds an entrant_money_list for its selected events, and hands the
 * list, the same flags and a settings record to finance_totals_lines. Two tests also sum the
 * stored table with plain SQLite and compare, after releasing the store's connections. The closing
 * test stands apart and covers loading the settings file.
 */
#include "data/entry_row.h"
#include "data/paths.h"
#include "desk_fixture.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "reports/finance_totals.h"

#include <sqlite3.h>

#include <array>

namespace {

TEST(finance_lines, each_line_in_the_reports_form)
{
    money_tallies t;
    // Tallies are whole cents: 123450 prints as 1234.5 and 150000 as 1500, so trailing zeros and a
    // bare decimal point are dropped.
    t.paid = 123450;
    t.due = 150000;
    t.owed = 26550;
    EXPECT_EQ(money_totals_line(t),
              " Total Paid =  1234.5   Total Due =  1500   Total Owed =  265.5");
    // A negative figure puts its minus sign where a positive one has a blank, so "=  265.5"
    // becomes "= -5".
    t.owed = -500;
    t.paid = 0;
    t.due = 1234567;
    EXPECT_EQ(money_totals_line(t), " Total Paid =  0   Total Due =  12345.67   Total Owed = -5");
    // Exact to the cent however large: the totals of 50,000 entrants are the sums of the
    // list, never rounded to a few digits nor written with an exponent.
    t.paid = 49'999'950'000;  // 50,000 entrants at 9999.99
    t.due = 123456789;
    // This many cents is beyond 32 bits, so both the tally and its formatting need a wider type.
    t.owed = -1'000'000'000'001;
    EXPECT_EQ(money_totals_line(t),
              " Total Paid =  499999500   Total Due =  1234567.89   Total Owed = -10000000000.01");

    // The name is written as given, with no separator added. The number is right-aligned in two
    // places, so 5 gets a blank before it and 12 touches the name. With no event facts a single
    // blank stands for the name.
    EXPECT_EQ(event_count_line(event_facts{"OPEN SINGLES ", false}, 5, 23), "OPEN SINGLES  5 = 23");
    EXPECT_EQ(event_count_line(event_facts{"U2000 DOUBLES", true}, 12, 8), "U2000 DOUBLES12 = 8");
    EXPECT_EQ(event_count_line(std::nullopt, 7, 1), "  7 = 1");

    // The price is text, and its last three characters are both printed and multiplied: "     40"
    // gives " 40" and 3 x 40 = 120, "   1650" gives "650" and 2 x 650 = 1300.
    EXPECT_EQ(membership_count_line(membership_row{"01", "One-Year Adult", "     40"}, 3),
              "01 " + text::pad_right("One-Year Adult", 30) + "  $ 40 =    3   $120");
    EXPECT_EQ(membership_count_line(membership_row{"08", "Life", "   1650"}, 2),
              "08 " + text::pad_right("Life", 30) + "  $650 =    2   $1300");
    // An unknown type keeps the code and name columns as blanks, but nothing follows the dollar
    // sign and the amount is 0.
    EXPECT_EQ(membership_count_line(std::nullopt, 4), "   " + text::space(30) + "  $ =    4   $0");

    EXPECT_EQ(rating_fee_line(42, 5.0f), "# of players for rating fee purposes 42   $210");
    // 0.1f is slightly more than a tenth, and the product must still print as 0.3 without stray
    // digits.
    EXPECT_EQ(rating_fee_line(3, 0.1f), "# of players for rating fee purposes 3   $0.3");
    EXPECT_EQ(rating_fee_line(0, 5.0f), "# of players for rating fee purposes 0   $0");

    // Price and quantity are right-aligned in seven places and their product in nine: 12.5 x 5 =
    // 62.50.
    EXPECT_EQ(fee_button_line("T-Shirt", "TS", 12.5f, 5),
              text::pad_right("T-Shirt", 15) + "  TS  " + "  12.50" + "    " + "   5.00" + "   " +
                  "    62.50");
    // A one-letter code is padded to two places, and an amount under one dollar has no zero before
    // the point.
    EXPECT_EQ(fee_button_line("Pin", "P", 0.5f, 3),
              text::pad_right("Pin", 15) + "  P   " + "    .50" + "    " + "   3.00" + "   " +
                  "     1.50");
    // A figure wider than its column is shown whole.
    EXPECT_EQ(fee_button_line("Table", "TB", 1234.5f, 1),
              text::pad_right("Table", 15) + "  TB  " + "1,234.50" + "    " + "   1.00" + "   " +
                  " 1,234.50");
}

class finance_build : public desk_test {};

TEST_F(finance_build, every_totals_line_in_order)
{
    add_event(1, "OPEN SINGLES");
    add_event(2, "OPEN DOUBLES", 1);
    add_event(3, "U2000");
    add_player(1, "Lee", "Ann");
    // Events are two-digit codes run together, and the misc fields take four characters per
    // button, so Ann holds events 1 and 2 and buys 2 of button 1 and 1 of button 2. The two
    // figures after the events are due, then paid.
    add_entry(1, "0102", "45", "50", {{"membership", 1}, {"misc_but", "   1   1"}, {"misc_qty", "   2   1"}});
    add_player(2, "Moe", "Bo");
    add_entry(2, "01", "30", "10", {{"membership", 1}, {"misc_but", "   1"}, {"misc_qty", "   3"}});
    add_player(3, "Ng", "Cy");
    add_entry(3, "03", "20", "0", {{"membership", 42}});  // a type not in the table

    settings_record s = empty_settings_record();
    s.rating_fee = 5;
    // Buttons are indexed from 1, which matches the first four-character field of an entry.
    s.button_desc[1] = "T-Shirt";
    s.button_code[1] = "TS";
    s.button_price[1] = 12.5f;
    s.button_desc[2] = "Program";
    s.button_code[2] = "PG";
    s.button_price[2] = 2;

    event_flags selected{};
    selected[1] = selected[3] = true;
    const money_list l = entrant_money_list({money_row_layout::financial, selected, {}});
    // Worked from the three entries: paid 50 + 10 + 0 = 60, due 45 + 30 + 20 = 95, owed 95 - 60 =
    // 35. Two memberships at 40 make 80, three players at a rating fee of 5 make 15, and 2 + 3
    // shirts at 12.50 make 62.50.
    const std::vector<std::string> expected{
        "  Total # of players = 3",
        " Total Paid =  60   Total Due =  95   Total Owed =  35",
        "OPEN SINGLES 1 = 2",  // event 2 has entries but is not selected
        "U2000 3 = 1",
        "01 " + text::pad_right("One-Year Adult", 30) + "  $ 40 =    2   $80",
        "   " + text::space(30) + "  $ =    1   $0",
        "# of players for rating fee purposes 3   $15",
        text::pad_right("T-Shirt", 15) + "  TS  " + "  12.50" + "    " + "   5.00" + "   " + "    62.50",
        text::pad_right("Program", 15) + "  PG  " + "   2.00" + "    " + "   1.00" + "   " + "     2.00",
    };
    // Comparing whole vectors also proves the order, and that a button nobody bought gets no line.
    EXPECT_EQ(finance_totals_lines(l, selected, s), expected);
}

// The report's money totals against the entries table as any SQLite tool sums it: with
// every event selected, an entrant whose events were all removed after he paid (due 5,
// paid 50) counts, and the totals are the table's.
TEST_F(finance_build, totals_equal_the_sums_of_the_entries_table)
{
    add_event(1, "OPEN SINGLES");
    add_event(2, "OPEN DOUBLES", 1);
    add_player(1, "Lee", "Ann");
    add_entry(1, "0102", "45", "50");
    add_player(2, "Moe", "Bo");
    add_entry(2, "01", "30.25", "10");
    add_player(3, "Rae", "Ros");
    add_entry(3, " ", "5", "50");       // every event removed: a refund of 45 owed
    add_player(4, "Sam", "Sy");
    add_entry(4, " ", "10.75", "0");    // the registration fee alone
    add_player(5, "Tia", "Tam");
    add_entry(5, " ", "0", "0");        // nothing due or paid: counts for nothing either way

    event_flags every{};
    every[1] = every[2] = true;
    const money_list l = entrant_money_list({money_row_layout::financial, every, {}});

    // The database is opened a second time below, outside the store, so the store's own
    // connections are released first and the sums come from the file as it stands on disk.
    store::release_connections();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(host("c:\\quorvex\\tourny.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // total() gives 0.0 where sum() would give NULL for no rows, and CAST reads the stored text as
    // a number. The sum is in binary fractions, so it is multiplied by 100 and rounded to reach
    // whole cents. In the third column a true condition is 1, so sum() counts the entries with an
    // event, a due or a payment: four of the five.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT CAST(round(total(CAST(totaldue AS REAL)) * 100) AS INTEGER),"
                                 " CAST(round(total(CAST(totalpaid AS REAL)) * 100) AS INTEGER),"
                                 " sum(trim(Events) <> '' OR CAST(totaldue AS REAL) <> 0 OR CAST(totalpaid AS REAL) <> 0)"
                                 " FROM tourny",
                                 -1, &st, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    const cents due = sqlite3_column_int64(st, 0);
    const cents paid = sqlite3_column_int64(st, 1);
    const long entrants = sqlite3_column_int(st, 2);
    sqlite3_finalize(st);
    sqlite3_close(db);

    EXPECT_EQ(l.tallies.due, due);
    EXPECT_EQ(l.tallies.paid, paid);
    // Owed may be negative: 9100 - 11000 = -1900 cents, a net refund.
    EXPECT_EQ(l.tallies.owed, due - paid);
    EXPECT_EQ(l.tallies.listed, entrants);
    const std::vector<std::string> lines = finance_totals_lines(l, every, empty_settings_record());
    // Stops here if lines are missing, before the two index reads below.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  Total # of players = 4");
    EXPECT_EQ(lines[1], " Total Paid =  110   Total Due =  91   Total Owed = -19");
}

TEST_F(finance_build, fee_button_money_is_rounded_to_the_cent)
{
    // Prices and fractional quantities whose products fall between cents: from a half
    // cent up the figure rounds up, below it down (.375 -> .38, .9375 -> .94, 4.375 ->
    // 4.38, .3125 -> .31).
    struct row {
        // The prices and quantities are exact in binary, so .25 x 1.5 is exactly .375 and
        // representation error does not blur the half-cent cases.
        float price;
        const char* quantity;  // as the entry stores it, four characters
        std::string price_shown, quantity_shown, total_shown;
    } rows[] = {
        {0.25f, " 1.5", "    .25", "   1.50", "      .38"},
        {0.75f, "1.25", "    .75", "   1.25", "      .94"},
        {1.75f, " 2.5", "   1.75", "   2.50", "     4.38"},
        {0.25f, "1.25", "    .25", "   1.25", "      .31"},
    };
    add_event(1, "OPEN SINGLES");
    add_player(1, "Lee", "Ann");
    settings_record s = empty_settings_record();
    std::string bought, quantities;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::size_t b = i + 1;
        s.button_desc[b] = "Button " + std::to_string(b);
        s.button_code[b] = "B" + std::to_string(b);
        s.button_price[b] = rows[i].price;
        // Each button adds one four-character field to both strings. A quantity text of another
        // length would shift the fields of the buttons after it.
        bought += "   1";
        quantities += rows[i].quantity;
        expected.push_back(text::pad_right(s.button_desc[b], 15) + "  " + s.button_code[b] + "  " +
                           rows[i].price_shown + "    " + rows[i].quantity_shown + "   " + rows[i].total_shown);
    }
    add_entry(1, "01", "10", "10", {{"misc_but", bought}, {"misc_qty", quantities}});

    event_flags selected{};
    selected[1] = true;
    const money_list l = entrant_money_list({money_row_layout::financial, selected, {}});
    const std::vector<std::string> lines = finance_totals_lines(l, selected, s);
    ASSERT_GE(lines.size(), expected.size());
    // The button lines close the report, so only the tail is compared; the size check above keeps
    // the start of that range inside the vector.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
}

// The fee buttons at both ends: entries buy buttons 1 and 10 (one buys 10 alone, one has
// 10's quantity typed but its flag off), and the report's button lines are the sums of
// the entries table for every button, as any SQLite tool reads the ten fields.
TEST_F(finance_build, fee_buttons_one_and_ten_sum_the_entries_table)
{
    add_event(1, "OPEN SINGLES");
    // Holds eight fields of four characters, for buttons 2 to 9, as does the blank string after
    // it. With button 1 in front, the text added behind lands in characters 37 to 40, the field of
    // button 10.
    const std::string nine_unbought = "   0   0   0   0   0   0   0   0";
    const std::string nine_none = "                                ";
    add_player(1, "Lee", "Ann");
    add_entry(1, "01", "10", "10", {{"misc_but", "   1" + nine_unbought + "   1"},
                                    {"misc_qty", "   2" + nine_none + "   3"}});
    add_player(2, "Moe", "Bo");
    add_entry(2, "01", "10", "10", {{"misc_but", "   0" + nine_unbought + "   1"},
                                    {"misc_qty", "    " + nine_none + " 1.5"}});
    add_player(3, "Ng", "Cy");
    // The 7 sits behind a flag of 0 and is left out: button 1 sums to 2 + 4 = 6 and button 10 to 3
    // + 1.5 = 4.5.
    add_entry(3, "01", "10", "10", {{"misc_but", "   1" + nine_unbought + "   0"},
                                    {"misc_qty", "   4" + nine_none + "   7"}});

    settings_record s = empty_settings_record();
    for (std::size_t b = 1; b <= 10; ++b) {
        s.button_desc[b] = "Button " + std::to_string(b);
        // The remainder turns 10 into B0, which keeps the code at two characters.
        s.button_code[b] = "B" + std::to_string(b % 10);
        s.button_price[b] = 1.25f * static_cast<float>(b);
    }
    event_flags selected{};
    selected[1] = true;
    const money_list l = entrant_money_list({money_row_layout::financial, selected, {}});
    const std::vector<std::string> lines = finance_totals_lines(l, selected, s);

    store::release_connections();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(host("c:\\quorvex\\tourny.mdb").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Eleven slots let the button number be the index; slot 0 stays 0 and takes part in the
    // comparison with button_qty below.
    std::array<double, 11> sold{};
    std::vector<std::string> expected;
    for (int b = 1; b <= 10; ++b) {
        // substr counts from 1: button 1 starts at character 1, button 10 at (10 - 1) * 4 + 1 =
        // 37.
        const std::string at = std::to_string((b - 1) * 4 + 1);
        // The same position is read from both fields, the flag deciding whether the quantity
        // counts. A blank field casts to 0, so it neither passes the test nor adds to the sum.
        const std::string sql = "SELECT total(CAST(substr(" + std::string(entry_fields::misc_qty) + ", " + at +
                                ", 4) AS REAL)) FROM tourny WHERE CAST(substr(" +
                                std::string(entry_fields::misc_but) + ", " + at + ", 4) AS REAL) > 0";
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        sold[static_cast<std::size_t>(b)] = sqlite3_column_double(st, 0);
        sqlite3_finalize(st);
        const auto i = static_cast<std::size_t>(b);
        // A button with nothing sold has no line in the report, so expected ends up with two
        // lines, for buttons 1 and 10.
        if (sold[i] > 0)
            expected.push_back(fee_button_line(s.button_desc[i], s.button_code[i], s.button_price[i], sold[i]));
    }
    sqlite3_close(db);

    // Comparing doubles exactly works because whole and half quantities have exact binary forms.
    EXPECT_EQ(l.tallies.button_qty, sold);
    EXPECT_EQ(sold[1], 6.0);
    EXPECT_EQ(sold[10], 4.5);
    ASSERT_EQ(expected.size(), 2u);
    // Spelled out by hand, since the expected lines were themselves made by fee_button_line: 4.5 x
    // 12.50 = 56.25.
    EXPECT_EQ(expected[1], text::pad_right("Button 10", 15) + "  B0  " + "  12.50" + "    " + "   4.50" +
                               "   " + "    56.25");
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(expected.size()), lines.end()), expected);
}

TEST_F(finance_build, settings_reload_reads_the_file_and_never_makes_one)
{
    // With no file on disk the reload must leave the values in memory alone, and must not create
    // the file as a side effect of looking for it.
    tournament_settings.tournament_name = "In Memory";
    reload_settings_if_present();
    EXPECT_EQ(tournament_settings.tournament_name, "In Memory");
    EXPECT_FALSE(files::exists("c:\\quorvex\\utils.dat"));

    settings_record stored = empty_settings_record();
    stored.tournament_name = "On Disk";
    stored.rating_fee = 7;
    // Storing the record creates the file, so the next reload finds it and takes over its name and
    // rating fee.
    store_settings_record(stored);
    reload_settings_if_present();
    EXPECT_EQ(settings_text(tournament_settings.tournament_name), "On Disk");
    EXPECT_EQ(tournament_settings.rating_fee, 7.0f);
}

}  // namespace
