#include "desk_fixture.h"
#include "platform/text/text.h"
#include "reports/entrant_money.h"

#include <algorithm>
#include <optional>

namespace {

TEST(money_field, writes_every_amount_in_seven_columns_without_changing_its_meaning)
{
    const struct {
        cents amount;
        std::string text, field;
    } cases[] = {
        {0, "$0.00", "  $0.00"},
        {4500, "$45.00", " $45.00"},
        {-500, "($5.00)", "($5.00)"},  // a credit that fits keeps its "$"
        {-999, "($9.99)", "($9.99)"},  // the widest credit that fits
        {-1000, "($10.00)", "(10.00)"},  // one character too wide: the "$" goes
        {99999, "$999.99", "$999.99"},
        {-1200, "($12.00)", "(12.00)"},    // a credit keeps both parentheses
        {-1250, "($12.50)", "(12.50)"},
        {100000, "$1000.00", "1000.00"},
        {123450, "$1234.50", "1234.50"},
        {1234567, "$12345.67", "12345.67"},  // wider than the column: shown whole
        {5, "$0.05", "  $0.05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(money_text(c.amount), c.text) << c.amount;
        EXPECT_EQ(money_field(c.amount), c.field) << c.amount;
    }
}

// A credit fits the column and reads as a credit, exact wherever a form of it fits: in
// parentheses while they fit, then with a minus, then with one decimal or none where the
// cents dropped are 0; an amount no exact form fits is rounded to the dime, then the dollar.
TEST(money_field, every_credit_fits_the_column_and_reads_as_a_credit)
{
    const struct {
        cents credit;
        const char* field;
    } cases[] = {
        {500, "($5.00)"},
        {999, "($9.99)"},
        {1000, "(10.00)"},
        {9999, "(99.99)"},    // the widest in parentheses
        {10000, "-100.00"},   // one character too wide for them: a minus, still exact
        {11250, "-112.50"},
        {90425, "-904.25"},
        {99999, "-999.99"},
        {100000, "-1000.0"},  // the cent dropped is 0: still exact
        {111250, "-1112.5"},
        {111255, "-1112.6"},  // no exact form fits: rounded to the dime
        {111254, "-1112.5"},
        {999990, "-9999.9"},
        {999995, " -10000"},  // rounded to the dime it is 10000.0, a character too wide
        {999999, " -10000"},
        {1000000, " -10000"}, // exact
        {1999998, " -20000"}, // the largest credit a row can owe: 9999.99 due against -9999.99
    };
    for (const auto& c : cases) {
        EXPECT_EQ(money_field(-c.credit), c.field) << c.credit;
        EXPECT_EQ(text::length(money_field(-c.credit)), 7) << c.credit;
    }
}

TEST(money_row_fields, rating_membership_expiration_and_events_columns)
{
    EXPECT_EQ(desk_rating_field(0), " UR ");
    EXPECT_EQ(desk_rating_field(950), " 950");
    EXPECT_EQ(desk_rating_field(1850), "1850");
    EXPECT_EQ(desk_rating_field(12345), "2345");
    EXPECT_EQ(desk_rating_field(-5), "  -5");
    EXPECT_EQ(membership_field(0), "  ");
    EXPECT_EQ(membership_field(5), " 5");
    EXPECT_EQ(membership_field(12), "12");
    EXPECT_EQ(membership_field(112), "12");

    const struct {
        std::optional<std::string> stored;
        std::string shown;
    } dates[] = {
        {std::nullopt, "          "},  // no date prints nothing
        {"NULL", "          "},
        {"LIFE", "LIFE      "},
        {"", "          "},
        {"5/31/2005", "05/31/2005"},
        {"12/31/2030", "12/31/2030"},
        {"1/1/1901", "          "},   // what the list imports store for no date
        {"01/01/1900", "          "},   // what Add Player stores for no date
        {"1/2/1901", "01/02/1901"},   // a day in 1901 is never shown as one in 2001
        {"31/12/2027", "31/12/2027"}, // nor a text that is no date as some other day
        {"01/01/1899", "01/01/1899"},
        {"2/30/2005", "2/30/2005 "},  // no real day: as stored
        {"LIFETIME MEMBER", "LIFETIME M"},  // the column never grows
    };
    for (const auto& d : dates)
        EXPECT_EQ(expiration_field(d.stored), d.shown) << d.stored.value_or("(null)");

    EXPECT_EQ(events_field({}), " ");
    EXPECT_EQ(events_field({5, 12}), " 5 12 ");
    EXPECT_EQ(entrant_events("0512  "), (std::vector<int>{5, 12}));
    EXPECT_EQ(entrant_events("00ab07"), (std::vector<int>{7}));  // no event 0, no "ab"
    EXPECT_EQ(entrant_events(" "), std::vector<int>{});
}

money_entrant sample_entrant()
{
    money_entrant e;
    e.playernum = 7;
    e.lname = "Lee   ";
    e.fname = "Ann  ";
    e.rating = 950;
    e.edate = "5/31/2005";
    e.korbanum = " 12345 ";
    e.events = "0512";
    e.totaldue = 4500;
    e.totalpaid = 5000;
    e.membership = 5;
    e.signature = 1;
    e.playnum = 104;
    return e;
}

TEST(money_row, every_list_with_an_expiration_keeps_its_columns_whatever_it_holds)
{
    const std::optional<std::string> expirations[] = {
        std::nullopt, "", "NULL", "5/31/2005", "LIFE", "2/30/2005", "LIFETIME MEMBER"};
    const struct {
        money_row_layout layout;
        long shift;  // the registration report's name is 7 characters wider
    } layouts[] = {
        {money_row_layout::financial, 0},
        {money_row_layout::registration, 7},
        {money_row_layout::letters, 0},
    };
    for (const auto& l : layouts) {
        std::optional<std::string> first_tail;
        for (const auto& edate : expirations) {
            money_entrant e = sample_entrant();
            e.edate = edate;
            const std::string row = money_row(e, l.layout);
            const std::string what = row + " / " + edate.value_or("(null)");
            EXPECT_EQ(text::mid(row, 58 + l.shift, 2), "  ") << what;
            EXPECT_EQ(text::mid(row, 60 + l.shift, 10), expiration_field(edate)) << what;
            EXPECT_EQ(text::mid(row, 70 + l.shift, 9), "    12345") << what;
            EXPECT_EQ(text::mid(row, 79 + l.shift, 8), "   5 12 ") << what;
            // Everything after the expiration is the same text at the same place.
            const std::string tail = text::mid(row, 70 + l.shift);
            if (!first_tail)
                first_tail = tail;
            EXPECT_EQ(tail, *first_tail) << what;
        }
    }
}

TEST(money_row, financial_row_field_by_field)
{
    const std::string row = money_row(sample_entrant(), money_row_layout::financial);
    EXPECT_EQ(row, text::pad_right("Lee, Ann", 23) + " 950" + "  " + " $45.00" + "  " + " $50.00" +
                       "  " + "($5.00)" + " " + " 5" + "  " + "05/31/2005" + "  " + "  12345" +
                       "  " + " 5 12 ");
    EXPECT_EQ(text::mid(row, 24, 4), " 950");
    EXPECT_EQ(text::mid(row, 30, 7), " $45.00");
    EXPECT_EQ(text::mid(row, 48, 7), "($5.00)");
    EXPECT_EQ(text::mid(row, 56, 2), " 5");
    EXPECT_EQ(text::mid(row, 60, 10), "05/31/2005");
    EXPECT_EQ(text::mid(row, 72, 7), "  12345");
    EXPECT_EQ(text::mid(row, 81), " 5 12 ");

    const std::string header = money_list_header(money_row_layout::financial);
    EXPECT_EQ(text::length(header), 85);
    EXPECT_EQ(text::mid(header, 23, 6), "Rating");
    EXPECT_EQ(text::mid(header, 80, 6), "Events");

    // A long name is cut to 23; an eight-character membership number keeps its last seven.
    money_entrant e = sample_entrant();
    e.lname = "Abcdefghijklmnopqrstuvwxy";
    e.korbanum = "12345678";
    e.membership = 0;
    const std::string cut = money_row(e, money_row_layout::financial);
    EXPECT_EQ(text::left(cut, 24), "Abcdefghijklmnopqrstuvw ");
    EXPECT_EQ(text::mid(cut, 56, 2), "  ");
    EXPECT_EQ(text::mid(cut, 72, 7), "2345678");
}

TEST(money_row, desk_copy_and_checked_in_rows)
{
    money_entrant e = sample_entrant();
    EXPECT_EQ(money_row(e, money_row_layout::desk_copy),
              text::pad_right("Lee Ann", 23) + "104" + "    " + " 950" + "  " + " $45.00" + "  " +
                  " $50.00" + "  " + "($5.00)" + "   " + " 5" + " " + " 5 12 ");
    e.playnum.reset();  // no tournament number yet: the fields stand three columns left
    e.membership = 0;
    e.events = " ";
    EXPECT_EQ(money_row(e, money_row_layout::desk_copy),
              text::pad_right("Lee Ann", 23) + "    " + " 950" + "  " + " $45.00" + "  " +
                  " $50.00" + "  " + "($5.00)" + "   " + "  " + " " + " ");
    e.playnum = -3;
    EXPECT_EQ(text::mid(money_row(e, money_row_layout::desk_copy), 24, 3), "(3)");

    e = sample_entrant();
    const std::string row = money_row(e, money_row_layout::checked_in);
    EXPECT_EQ(row, text::pad_right("Lee, Ann", 23) + " 950" + "  " + " $45.00" + "  " + " $50.00" +
                       "  " + "($5.00)" + "   " + " 5" + "   " + "NS" + " " + " 5 12 ");
    EXPECT_EQ(text::mid(row, 58, 2), " 5");
    EXPECT_EQ(text::mid(row, 63, 2), "NS");
    EXPECT_EQ(text::mid(row, 67, 1), "5");
    e.signature = 0;
    EXPECT_EQ(text::mid(money_row(e, money_row_layout::checked_in), 63, 2), "  ");

    EXPECT_EQ(money_list_header(money_row_layout::desk_copy),
              "  Name" + text::space(13) + "Player #  Rating   Total   Paid    Owes  Mem   Events");
    EXPECT_EQ(money_list_header(money_row_layout::checked_in),
              "  Name" + text::space(16) + "Rating   Total     Paid    Owes  Mem  Sig  Events");
}

// A credit in the money columns of every report that lists them (the Financial Report,
// the Checked In List, the Desk Copy and the Registration Report) leaves every column after
// it in place: each row is, to the character, the row of a credit of $5.00 with the
// credit's field in the Total and the Owes columns.
TEST(money_row, a_credit_of_any_size_leaves_every_column_after_it_in_place)
{
    const struct {
        cents credit;
        const char* field;
    } credits[] = {
        {9999, "(99.99)"}, {10000, "-100.00"}, {11250, "-112.50"}, {99999, "-999.99"},
        {100000, "-1000.0"}, {111250, "-1112.5"}, {999999, " -10000"},
    };
    const struct {
        money_row_layout layout;
        const char* report;
    } reports[] = {
        {money_row_layout::financial, "Financial Report"},
        {money_row_layout::checked_in, "Checked In List"},
        {money_row_layout::desk_copy, "Desk Copy"},
        {money_row_layout::registration, "Registration Report"},
    };
    for (const auto& r : reports) {
        money_entrant e = sample_entrant();
        e.totaldue = -500;
        e.totalpaid = 0;
        const std::string reference = money_row(e, r.layout);
        const std::size_t total_at = reference.find("($5.00)"), owes_at = reference.rfind("($5.00)");
        ASSERT_NE(total_at, owes_at) << r.report;
        ASSERT_EQ(reference.substr(total_at, 18), "($5.00)    $0.00  ") << r.report;
        for (const auto& c : credits) {
            e.totaldue = -c.credit;
            std::string expected = reference;
            expected.replace(total_at, 7, c.field);
            expected.replace(owes_at, 7, c.field);
            EXPECT_EQ(money_row(e, r.layout), expected) << r.report << ", a credit of " << c.credit << " cents";
        }
    }
}

TEST(checkin_filter, check_in_and_balance_tests)
{
    money_entrant e;
    const auto admits = [&](checkin_filter f, std::optional<long> chin, cents owes) {
        e.chin = chin;
        e.totaldue = 1000 + owes;
        e.totalpaid = 1000;
        return f.admits(e);
    };
    // Check-in state alone (balances off: what is owed does not matter).
    EXPECT_TRUE(admits({false, false, false}, 0, 5000));
    EXPECT_FALSE(admits({false, false, false}, 2, 0));
    EXPECT_TRUE(admits({true, false, false}, 2, 0));
    EXPECT_TRUE(admits({true, false, false}, 1, 0));
    EXPECT_FALSE(admits({true, false, false}, 0, 0));
    EXPECT_FALSE(admits({false, false, false}, std::nullopt, 0));  // never saved: neither
    EXPECT_FALSE(admits({true, false, false}, std::nullopt, 0));
    // "Players who owe" alone changes nothing.
    EXPECT_TRUE(admits({false, false, true}, 0, 0));
    // Balances: owing a dollar or more, or less than a dollar (credits included).
    EXPECT_FALSE(admits({false, true, true}, 0, 99));
    EXPECT_TRUE(admits({false, true, true}, 0, 100));
    EXPECT_TRUE(admits({false, true, false}, 0, 99));
    EXPECT_TRUE(admits({false, true, false}, 0, 0));
    EXPECT_TRUE(admits({false, true, false}, 0, -500));
    EXPECT_FALSE(admits({false, true, false}, 0, 100));
}

// ---- The walk over the tables ----------------------------------------------------------

class money_walk : public desk_test {
protected:
    void SetUp() override
    {
        desk_test::SetUp();
        add_event(1, "OPEN SINGLES");
        add_event(2, "OPEN DOUBLES", 1);
        add_event(3, "U2000");
        add_event(4, "MIXED DOUBLES", 1);

        add_player(1, "Zed", "Amy", {{"rating", 0}, {"edate", store::value()}});
        add_entry(1, "0103", "45", "50", {{"membership", 5}, {"misc_but", "   1   0   1"},
                                           {"misc_qty", "   2   4   1"}});
        add_player(2, "Baker", "Bob", {{"edate", "LIFE"}});
        add_entry(2, "0204", "30", "10");  // doubles only: no rating fee
        add_player(3, "Cole", "Cy");
        add_entry(3, "0302", "20.5", "0", {{"membership", 5}, {"misc_but", "   1"},
                                            {"misc_qty", "   3"}});
        add_player(4, "Baker/Cole", " ");  // a doubles pair
        add_entry(4, "02", "0", "0");
        add_player(5, "-Gone", "Dan");  // hidden
        add_entry(5, "01", "10", "0");
        add_entry(6, "01", "10", "0");  // no player row
        add_player(7, "Dee", "Eve");
        add_entry(7, " ", "5", "0");  // no events
        add_player(8, "Fox", "Fay");
        add_entry(8, "0099ab03", "", "abc", {{"totaldue", store::value()}});  // odd codes, no totals
        add_player(9, " Blank", "Gus");
        add_entry(9, "01", "1", "0");
    }

    static event_flags only(std::initializer_list<int> events)
    {
        event_flags f{};
        for (int n : events) f[static_cast<std::size_t>(n)] = true;
        return f;
    }

    static std::vector<std::string> rows_of(const money_list& l)
    {
        std::vector<std::string> out;
        for (const auto& r : l.rows) out.push_back(r.row);
        return out;
    }
};

TEST_F(money_walk, lists_the_entrants_of_the_selected_events_and_counts_the_tallies)
{
    const money_list l = entrant_money_list({money_row_layout::financial, only({3}), {}});
    std::vector<long> numbers;
    for (const auto& r : l.rows) numbers.push_back(r.playernum);
    EXPECT_EQ(numbers, (std::vector<long>{3, 8, 1}));  // Cole, Fox, Zed: in name order
    EXPECT_EQ(l.rows[2].row,
              text::pad_right("Zed, Amy", 23) + " UR " + "  " + " $45.00" + "  " + " $50.00" +
                  "  " + "($5.00)" + " " + " 5" + "  " + text::space(10) + "  " + "   1001" + "  " +
                  " 1 3 ");
    EXPECT_EQ(text::mid(l.rows[1].row, 30, 25), "  $0.00    $0.00    $0.00");
    EXPECT_EQ(text::mid(l.rows[1].row, 81), " 99 3 ");  // 00 and ab name no event

    const money_tallies& t = l.tallies;
    EXPECT_EQ(t.listed, 3);
    EXPECT_EQ(t.due, 4500 + 2050);
    EXPECT_EQ(t.paid, 5000);
    EXPECT_EQ(t.owed, -500 + 2050);
    // Every entry not skipped counts for its events, listed or not; pairs, hidden players
    // and entries without a player row count nowhere.
    std::array<long, 100> per_event{};
    per_event[1] = 1;
    per_event[2] = 2;
    per_event[3] = 3;
    per_event[4] = 1;
    per_event[99] = 1;  // a code of no event counts too (and for the rating fee)
    EXPECT_EQ(t.per_event, per_event);
    std::array<long, 100> memberships{};
    memberships[5] = 2;
    EXPECT_EQ(t.memberships, memberships);
    EXPECT_EQ(t.rating_fee_count, 3);
    std::array<double, 11> qty{};
    qty[1] = 2 + 3;
    qty[3] = 1;  // button 2's flag is 0: its quantity 4 adds nothing
    EXPECT_EQ(t.button_qty, qty);
    EXPECT_EQ(t.listed, 3);
    EXPECT_EQ(l.events[2]->name, "OPEN DOUBLES");
    EXPECT_TRUE(l.events[2]->doubles);
    EXPECT_FALSE(l.events[5].has_value());
}

TEST_F(money_walk, rating_fee_counts_events_that_are_not_doubles_even_when_not_selected)
{
    // Baker holds only doubles events; Cole holds doubles 02 and singles 03.
    const money_list l = entrant_money_list({money_row_layout::financial, only({2}), {}});
    EXPECT_EQ(l.tallies.listed, 2);
    EXPECT_EQ(l.tallies.rating_fee_count, 1);
}

TEST_F(money_walk, nothing_selected_lists_nothing_but_still_counts_entries_per_event)
{
    const money_list l = entrant_money_list({money_row_layout::financial, event_flags{}, {}});
    EXPECT_TRUE(l.rows.empty());
    EXPECT_EQ(l.tallies.listed, 0);
    EXPECT_EQ(l.tallies.due, 0);
    EXPECT_EQ(l.tallies.owed, 0);
    EXPECT_EQ(l.tallies.rating_fee_count, 0);
    EXPECT_EQ(l.tallies.memberships, (std::array<long, 100>{}));
    EXPECT_EQ(l.tallies.button_qty, (std::array<double, 11>{}));
    EXPECT_EQ(l.tallies.per_event[3], 3);
    EXPECT_EQ(players_count_line(l.tallies.listed), "  Total # of players = 0");
}

TEST_F(money_walk, desk_copy_lists_every_entrant_and_checked_in_applies_its_tests)
{
    const money_list all = entrant_money_list({money_row_layout::desk_copy, std::nullopt, {}});
    std::vector<long> numbers;
    for (const auto& r : all.rows) numbers.push_back(r.playernum);
    EXPECT_EQ(numbers, (std::vector<long>{2, 3, 7, 8, 1}));  // Dee without events too
    EXPECT_EQ(all.rows[2].row, text::pad_right("Dee Eve", 23) + "    " + "1500" + "  " +
                                   "  $5.00" + "  " + "  $0.00" + "  " + "  $5.00" + "   " + "  " +
                                   " " + " ");

    const checkin_filter owe{false, true, true};
    const money_list owing = entrant_money_list(
        {money_row_layout::checked_in, only({1, 2, 3, 4}), [owe](const money_entrant& e) { return owe.admits(e); }});
    numbers.clear();
    for (const auto& r : owing.rows) numbers.push_back(r.playernum);
    EXPECT_EQ(numbers, (std::vector<long>{2, 3, 7}));  // Baker owes 20, Cole 20.50, Dee 5 without events
}

// An entry without events stays on every money list while it has money due or paid: a
// player who paid 50 and then had every event removed is owed 45. One with nothing due
// or paid stays off, and so does every entry without events once the director narrows
// the list to some events.
TEST_F(money_walk, an_entry_without_events_stays_listed_while_money_is_due_or_paid)
{
    add_player(10, "Rae", "Ros");
    add_entry(10, " ", "5", "50");  // refund owed
    add_player(11, "Tia", "Tam");
    add_entry(11, " ", "0", "0");   // nothing due or paid
    add_player(12, "Uma", "Ula");
    add_entry(12, "    ", "0", "12.5");  // paid only

    const std::vector<long> kept{7, 10, 12};  // Dee owes 5 without events
    const event_flags every = only({1, 2, 3, 4});
    const auto not_checked_in = [](const money_entrant& e) { return checkin_filter{}.admits(e); };
    const auto no_membership = [](const money_entrant& e) { return membership_checked_admits(e, false); };
    struct list_case {
        const char* list;
        money_list_options options;
        std::vector<long> without_events;  // of 7, 10, 11 and 12, those listed
    };
    const std::vector<list_case> cases{
        {"Financial Report", {money_row_layout::financial, every, {}}, kept},
        {"Checked In List", {money_row_layout::checked_in, every, not_checked_in}, kept},
        {"Player Registration Report", {money_row_layout::registration, every, {}}, kept},
        {"Letters", {money_row_layout::letters, every, {}}, kept},
        {"Player List Desk Copy", {money_row_layout::desk_copy, std::nullopt, {}}, kept},
        {"Memberships", {money_row_layout::memberships, std::nullopt, no_membership}, kept},
        {"narrowed to events 1 to 3", {money_row_layout::financial, only({1, 2, 3}), {}}, {}},
        {"no event selected", {money_row_layout::financial, event_flags{}, {}}, {}},
    };
    for (const list_case& c : cases) {
        const money_list l = entrant_money_list(c.options);
        std::vector<long> listed;
        for (const auto& r : l.rows)
            if (r.playernum == 7 || r.playernum >= 10)
                listed.push_back(r.playernum);
        EXPECT_EQ(listed, c.without_events) << c.list;
    }

    const money_list l = entrant_money_list({money_row_layout::financial, every, {}});
    const auto rae = std::find_if(l.rows.begin(), l.rows.end(), [](const auto& r) { return r.playernum == 10; });
    ASSERT_NE(rae, l.rows.end());
    EXPECT_EQ(text::mid(rae->row, 24, 31), "1500    $5.00   $50.00  (45.00)");
    EXPECT_EQ(text::mid(rae->row, 81), " ");
    EXPECT_EQ(l.tallies.listed, 7);  // Zed, Baker, Cole, Fox and the three without events, Tia aside
}

TEST_F(money_walk, a_table_that_cannot_be_opened_is_named)
{
    std::filesystem::remove(host("c:\\quorvex\\tourny.mdb"));
    try {
        entrant_money_list({});
        FAIL() << "no error";
    } catch (const store::error& e) {
        EXPECT_NE(std::string(e.what()).find("tourny.mdb"), std::string::npos) << e.what();
    }
}

}  // namespace
