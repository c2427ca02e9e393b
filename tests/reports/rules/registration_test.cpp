// The registration report's rows and event items, the Memberships report's rows and
// test, and the lines of a player's registration sheet.
#include "desk_fixture.h"

#include "data/event_row.h"
#include "platform/text/text.h"
#include "reports/entrant_money.h"
#include "reports/registration.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Gives each caller a fresh entrant, so tests may change its fields freely. The names and korbanum
// carry stray blanks, the date has a one-digit month and the money is in cents, so that trimming,
// padding and conversion all show in the rows.
money_entrant sample()
{
    money_entrant e;
    e.playernum = 7;
    e.lname = "Lee   ";
    e.fname = "Ann  ";
    e.rating = 950;
    e.edate = "5/31/1905";
    e.korbanum = " 12345 ";
    // Two-digit codes run together: 01, 05 and 12, which a row prints as " 1 5 12 ".
    e.events = "010512";
    e.totaldue = 4500;
    // More is paid than due, 45.00 - 57.50 = -12.50, and the owed column shows a negative in
    // parentheses.
    e.totalpaid = 5750;
    e.membership = 3;
    e.signature = 1;
    return e;
}

TEST(registration_row, column_by_column_with_the_player_number_last)
{
    const std::string row = registration_row(sample());
    // The columns before the events have fixed widths, so the events start at column 88. Their
    // list varies in length, so the player number stands last, right-aligned in seven places, and
    // can be read from the end of the row.
    EXPECT_EQ(row, text::pad_right("Lee, Ann", 30) + " 950" + "  " + " $45.00" + "  " + " $57.50" + "  " +
                       "(12.50)" + " " + " 3" + "  " + "05/31/1905" + "  " + "  12345" + "  " + " 1 5 12 " +
                       text::space(30) + "\\" + "      7");
    EXPECT_EQ(text::mid(row, 31, 4), " 950");
    EXPECT_EQ(text::mid(row, 37, 7), " $45.00");
    EXPECT_EQ(text::right(row, 7), "      7");

    // A name of 30 and more is cut; a rating of four digits fills its column; type 0, no
    // date and no events leave their columns blank.
    money_entrant e = sample();
    // 26 letters, a comma, a blank and two letters make exactly 30, so the four-digit rating
    // follows with nothing between.
    e.lname = "Abcdefghijklmnopqrstuvwxyz";
    e.fname = "Bo";
    e.rating = 1850;
    e.membership = 0;
    e.edate.reset();
    e.events = " ";
    e.totalpaid = 0;
    e.playernum = 123456;
    const std::string other = registration_row(e);
    EXPECT_EQ(text::left(other, 34), "Abcdefghijklmnopqrstuvwxyz, Bo1850");
    EXPECT_EQ(text::mid(other, 63, 2), "  ");
    EXPECT_EQ(text::mid(other, 67, 10), text::space(10));
    // From column 88 on come the single blank left by no events, 30 blanks, the backslash, and the
    // player number in its seven places.
    EXPECT_EQ(text::mid(other, 88), " " + text::space(30) + "\\ 123456");

    const std::string header = money_list_header(money_row_layout::registration);
    EXPECT_EQ(text::length(header), 92);
    for (const auto& [column, label] : std::vector<std::pair<long, std::string>>{
             {30, "Rating"}, {39, "Total"}, {49, "Paid"}, {57, "Owes"}, {63, "Mem"},
             {69, "Exp. Date"}, {79, "KORBA#"}, {87, "Events"}})
        EXPECT_EQ(text::mid(header, column, text::length(label)), label) << label;
}

TEST(memberships_row, columns_header_and_the_checked_test)
{
    money_entrant e = sample();
    e.membership = 12;
    const std::string row = money_row(e, money_row_layout::memberships);
    // The name has 23 places here instead of 30, and the expiration date, korbanum and player
    // number are absent, so the row ends with the events.
    EXPECT_EQ(row, text::pad_right("Lee, Ann", 23) + " 950" + "  " + " $45.00" + "  " + " $57.50" + "  " +
                       "(12.50)" + "   " + "12" + "   " + "NS" + " " + " 1 5 12 ");
    EXPECT_EQ(text::mid(row, 58, 2), "12");
    EXPECT_EQ(text::mid(row, 63, 2), "NS");
    EXPECT_EQ(text::mid(row, 66), " 1 5 12 ");
    EXPECT_EQ(money_list_header(money_row_layout::memberships),
              "  Name" + text::space(16) + "Rating   Total   Paid    Owes    Mem   Sig   Events");
    e.signature = 0;
    e.membership = 0;
    e.events = " ";
    const std::string plain = money_row(e, money_row_layout::memberships);
    // Zero in either field leaves its two places blank rather than missing, so the events stay at
    // column 66.
    EXPECT_EQ(text::mid(plain, 58), "  " + text::space(3) + "  " + " " + " ");

    // ticked and cleared are the answers expected from membership_checked_admits for true and for
    // false.
    struct admit_case {
        std::optional<long> membership;
        bool ticked, cleared;
    };
    // A type above 0 passes when ticked and exactly 0 passes when cleared. Null and a negative
    // pass neither way, so the two settings do not share out all entrants between them.
    for (const auto& c : std::vector<admit_case>{
             {std::nullopt, false, false}, {0, false, true}, {1, true, false}, {12, true, false}, {-1, false, false}}) {
        e.membership = c.membership;
        // -99 only stands for null in the failure message.
        EXPECT_EQ(membership_checked_admits(e, true), c.ticked) << c.membership.value_or(-99);
        EXPECT_EQ(membership_checked_admits(e, false), c.cleared) << c.membership.value_or(-99);
    }
}

TEST(registration_event_item, texts_of_the_filter_and_of_specify)
{
    event_row ev;
    ev.eventnum = 5;
    ev.name = "OPEN SINGLES";
    ev.price = store::currency::from_text("25");
    ev.day = 0;
    ev.time = "9:00A";
    // The filter's text names the weekday and right-aligns the time in six places before the added
    // "m". With a start date of 0, day 0 is Saturday.
    EXPECT_EQ(registration_event_item(ev, 0), "05" + text::pad_right("OPEN SINGLES", 30) + " $25.00 - Sat.  9:00Am");
    // The text for specify keeps the stored day number and time as they are, and leaves out the
    // price.
    EXPECT_EQ(registration_specify_item(ev), "05 - OPEN SINGLES - 0 9:00A");

    // The day is the weekday of the start date plus the event's day: a tournament from
    // Friday 7 March 2025 names its days Fri, Sat, Sun ... as the event screen does.
    const double friday = text::serial_of({2025, 3, 7});
    struct day_case {
        std::optional<int> day;
        std::string name;
    };
    // Friday plus 6 days is Thursday. Only 0 to 6 have a name: 7 does not wrap round to Friday,
    // and null or a value out of range leaves the name empty while the full stop stays.
    for (const auto& c : std::vector<day_case>{{0, "Fri"}, {1, "Sat"}, {2, "Sun"}, {6, "Thu"}, {7, ""}, {-1, ""},
                                               {std::nullopt, ""}}) {
        ev.day = c.day;
        EXPECT_EQ(registration_event_item(ev, friday),
                  "05" + text::pad_right("OPEN SINGLES", 30) + " $25.00 - " + c.name + ".  9:00Am")
            << c.day.value_or(-99);
    }

    ev.eventnum = 12;
    ev.name = "A NAME OF MORE THAN THIRTY CHARACTERS";
    ev.price = store::currency::from_text("0");
    ev.day = 9;
    ev.time = "10:30AMX";
    // The name is cut to 30 characters and the time to six, "10:30AMX" to "10:30A", and a zero
    // price prints as ".00".
    EXPECT_EQ(registration_event_item(ev, friday), "12A NAME OF MORE THAN THIRTY CHA $.00 - . 10:30Am");
    ev.day.reset();
    ev.time.clear();
    // The whole name is kept here; a null day and an empty time leave only the separators.
    EXPECT_EQ(registration_specify_item(ev), "12 - A NAME OF MORE THAN THIRTY CHARACTERS -  ");
}

class registration_sheet_test : public desk_test {
protected:
    void SetUp() override
    {
        desk_test::SetUp();
        add_event(1, "OPEN SINGLES");
        add_event(5, "U2000");
        {
            // events_rs is used while this handle is held, and the braces end it before the set-up
            // goes on.
            auto events = open_events();
            // The record is found first and then opened for change; update() stores the new
            // values.
            events_rs.seek("=", 5);
            events_rs.edit();
            events_rs.set("price", store::currency::from_text("25"));
            events_rs.set("Day", 0);
            events_rs.set("Time", "9:00A");
            events_rs.set("irt", 1);  // rated: brings the rating fee
            events_rs.update();
        }
        // The padding must not reach the sheet, whose first line is "Spring Open" alone.
        tournament_settings.tournament_name = text::pad_right("Spring Open", 35);
        tournament_settings.rating_fee = 5;
        tournament_settings.registration_fee = 25;
        tournament_settings.late_fee = 10;
        tournament_settings.button_price[1] = 7.5f;
        tournament_settings.button_price[3] = 2.25f;

        // tourn -1 marks the player as entered; with 0 the sheet does not read the entry.
        add_player(1, "Lee", "Ann", {{"address1", "12 Oak St"}, {"address2", "Apt 4"}, {"zip", "62701"},
                                     {"tourn", -1}, {"edate", "5/31/1905"}});
        // Membership type 1 (40 dollars), late, buttons 1 twice and 3 once, button 2 bought
        // "2" times (not counted), an adjustment of -1.
        add_entry(1, "0105990033", "1234.50", "1250", {{"membership", 1}, {"late", 1}, {"adj", "-1"},
                                                        {"misc_but", "   1   2   1"},
                                                        {"misc_qty", "   2   5   1"}});
    }

    // Builds the list anew on each call, so changes a test makes to the entry or the settings show
    // in the next sheet. The time is passed in as fixed text, which keeps the lines repeatable.
    std::vector<sheet_line> sheet(long playernum)
    {
        const money_list l = entrant_money_list({money_row_layout::registration, std::nullopt, {}});
        for (const money_row_item& r : l.rows)
            if (r.playernum == playernum)
                return registration_sheet_lines(r, tournament_settings, "03-05-2025  10:00:00");
        ADD_FAILURE() << "no row for " << playernum;
        return {};
    }

    static std::vector<std::string> texts(const std::vector<sheet_line>& lines)
    {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }

    // Fee lines start 30 blanks in, so a test that reads them back cuts from character 31.
    static std::string fee(const std::string& label, const std::string& value)
    {
        return text::space(30) + label + value;
    }

    // Changes only the fields given; the others keep their values from the set-up or from an
    // earlier call in the same test. The player must already have an entry, since the seek has to
    // find a record to edit.
    static void set_entry(long playernum, std::map<std::string, store::value> fields)
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", playernum);
        tourny_rs.edit();
        for (auto& [k, v] : fields) tourny_rs.set(k, v);
        tourny_rs.update();
    }
};

TEST_F(registration_sheet_test, every_line_of_a_full_sheet)
{
    const auto lines = sheet(1);
    const std::string pad8 = text::space(8);
    // The upper lines pair the address, padded to 30, with player data on the right. Misc. fees
    // are 2 x 7.50 + 1 x 2.25 = 17.25. The total is the stored figure and not a sum of the lines
    // above it; the balance is 1234.50 - 1250 = -15.50.
    const std::vector<std::string> expected{
        "Spring Open",
        "Player Registration Information",
        "03-05-2025  10:00:00",
        "",
        text::pad_right("Lee, Ann", 30) + pad8 + "Rating - 1500",
        text::pad_right("12 Oak St", 30) + pad8 + "Expiration Date - 05/31/1905",
        text::pad_right("Apt 4", 30) + pad8 + "KORBA # =    1001",
        text::pad_right("Springfield, IL  62701", 30),
        "",
        pad8 + "Events:",
        text::space(10) + "1 " + text::pad_right("OPEN SINGLES", 30) + " $.00 - . " + text::space(6) + "m",
        text::space(10) + "5 " + text::pad_right("U2000", 30) + " $25.00 - Sat.  9:00Am",
        text::space(10) + "99 ",  // no such event: no description; code 00 is passed over
        text::space(10) + "33 ",
        "",
        fee("Ratings Fees:   ", "5.00"),
        fee("Registration:   ", "25.00"),
        fee("Membership:    ", "40.00"),
        fee("Late Fee:      ", "10.00"),
        fee("Misc. Fees:     ", "17.25"),
        fee("Adjustments:  ", "-1.00"),
        "",
        fee("Total:         ", "1234.50"),
        fee("Paid:        -(", "1250.00)"),
        fee("          ------------", ""),
        fee("Balance:       ", "-15.50"),  // a credit from the entry, not the cut column
    };
    EXPECT_EQ(texts(lines), expected);
    // The first three lines, and no others, are marked for the title column.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].at_title_column, i < 3) << i;
}

TEST_F(registration_sheet_test, a_friday_start_names_day_0_friday)
{
    // The set-up leaves the start date alone and the same event reads Sat. in the full sheet; a
    // Friday start alone changes it to Fri.
    tournament_settings.start_date = text::serial_of({2025, 3, 7});
    tournament_settings.end_date = text::serial_of({2025, 3, 9});
    const auto t = texts(sheet(1));
    // Index 11 is the second event, after ten lines of heading and the first event.
    EXPECT_EQ(t.at(11), text::space(10) + "5 " + text::pad_right("U2000", 30) + " $25.00 - Fri.  9:00Am");
}

TEST_F(registration_sheet_test, fee_lines_appear_only_within_their_bounds)
{
    struct fee_case {
        float registration;
        std::string adj, misc_but;
        long membership;
        int late;
        std::vector<std::string> fees;  // the labels written after "Ratings Fees:"
    };
    // The cases fix the limits. A registration fee shows at 1 and 99 but not at 0.99 or 100. An
    // adjustment shows once it is a full dollar, so 1 is printed while 0.99, -0.5 and -0.99 are
    // dropped.
    const std::vector<fee_case> cases{
        {99, "1", "   0", 0, 0, {"Registration:   99.00", "Adjustments:  1.00"}},
        {100, "-0.5", "   0", 0, 0, {}},
        {0.5f, "0.99", "   1", 0, 0, {"Misc. Fees:     15.00"}},
        {1, "-0.99", "   0   0   1", 0, 0, {"Registration:   1.00"}},
        {0.99f, "0", "   0", 1, 1, {"Membership:    40.00", "Late Fee:      10.00"}},
    };
    for (const auto& c : cases) {
        tournament_settings.registration_fee = c.registration;
        // The quantities stay at 2, 5 and 1 from the set-up, so a flag on button 1 alone costs 2 x
        // 7.50 = 15.00 and one on button 3 alone 1 x 2.25.
        set_entry(1, {{"adj", c.adj}, {"misc_but", c.misc_but}, {"membership", c.membership}, {"late", c.late}});
        std::vector<std::string> fees;
        const auto t = texts(sheet(1));
        // Collects from the line after the rating fee to the blank line that closes the fees. The
        // search relies on the rating line being there, which holds because the entry keeps its
        // rated event 5 and the fee stays at 5.
        for (auto it = std::find(t.begin(), t.end(), fee("Ratings Fees:   ", "5.00")) + 1; !it->empty(); ++it)
            fees.push_back(text::mid(*it, 31));
        auto expected = c.fees;
        // The table names only the registration line for this case; its line for button 3 is added
        // here.
        if (c.misc_but == "   0   0   1")
            expected.push_back("Misc. Fees:     2.25");
        EXPECT_EQ(fees, expected) << c.registration << " " << c.adj << " " << c.misc_but;
    }
}

// The sheet's lines add up to its Total: the rating fee shows only for an entry charged
// it, that is one holding a rated event, by the rule of the entry screen.
TEST_F(registration_sheet_test, the_lines_add_up_to_the_total_with_the_rating_fee_only_when_charged)
{
    // The new event is given a price but no irt value, so an entry holding it alone brings no
    // rating fee.
    add_event(6, "U1800");
    {
        auto events = open_events();
        events_rs.seek("=", 6);
        events_rs.edit();
        events_rs.set("price", store::currency::from_text("20"));
        events_rs.update();
    }
    struct sheet_case {
        std::string events, due;
        float rating_fee;
        bool rating_line;
    };
    const std::vector<sheet_case> cases{
        {"06", "45", 5, false},      // unrated only: event 20 and registration 25
        {"0605", "75", 5, true},     // a rated event: 20 + 25 + registration 25 + rating 5
        {"05", "50", 0.5f, false},   // a fee the entry screen puts back to 0 is no line
        {"", "25", 5, false},        // no events: the registration alone
    };
    for (const sheet_case& c : cases) {
        tournament_settings.rating_fee = c.rating_fee;
        // Membership, late fee, adjustment and buttons are cleared, so only event prices,
        // registration and rating fee are left to add up. Having no events is stored as a single
        // blank, not as empty text.
        set_entry(1, {{"Events", c.events.empty() ? std::string(" ") : c.events}, {"totaldue", c.due},
                      {"totalpaid", "0"}, {"membership", 0}, {"late", 0}, {"adj", "0"}, {"misc_but", " "}});
        const auto t = texts(sheet(1));
        cents sum = 0;
        bool rating_line = false;
        // Event lines begin at index 10. With no events that line is already the blank one, and
        // the first loop does not run.
        const auto blank = std::find(t.begin() + 10, t.end(), "");
        for (auto it = t.begin() + 10; it != blank; ++it) {  // events: the price after "$"
            // The day and time follow the price on the line, so figure_cents has to take the
            // number in front and ignore the rest.
            const std::size_t dollar = it->find(" $");
            if (dollar != std::string::npos)
                sum += figure_cents(it->substr(dollar + 2));
        }
        for (auto it = blank + 1; !it->empty(); ++it) {  // fees: the figure last on the line
            sum += figure_cents(it->substr(it->rfind(' ') + 1));
            rating_line = rating_line || it->find("Ratings Fees:") != std::string::npos;
        }
        EXPECT_EQ(rating_line, c.rating_line) << c.events;
        // Adding in cents keeps the comparison exact: the first case is 2000 + 2500 = 4500.
        EXPECT_EQ(sum, figure_cents(c.due)) << c.events;
        EXPECT_EQ(*std::find_if(t.begin(), t.end(), [](const std::string& l) { return l.find("Total:") != std::string::npos; }),
                  fee("Total:         ", format_cents(figure_cents(c.due), "#####0.00")))
            << c.events;
    }
}

TEST_F(registration_sheet_test, address_rule_missing_player_and_no_entry)
{
    // A blank second address line: the city line moves up.
    add_player(2, "Moe", "Max", {{"address1", "1 Elm"}, {"address2", "   "}, {"zip", "60601"}, {"tourn", -1}});
    add_entry(2, "01", "20", "20");
    auto t = texts(sheet(2));
    // The city takes the second address line's place beside the KORBA number, and the line it left
    // stays as 30 blanks, so the lines below do not move.
    EXPECT_EQ(t[6], text::pad_right("Springfield, IL  60601", 30) + text::space(8) + "KORBA # =    1002");
    EXPECT_EQ(t[7], text::space(30));
    EXPECT_EQ(t.back(), fee("Balance:       ", "0.00"));

    // Not entered in the tournament (tourn 0): no entry is read, the row's totals serve.
    add_player(3, "Nye", "Ned", {{"tourn", 0}});
    // The entry does hold a membership and a late fee, so their absence from the sheet shows that
    // it was not read.
    add_entry(3, "01", "10000", "0", {{"membership", 1}, {"late", 1}});
    t = texts(sheet(3));
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) {
                  return s.find("Membership:") != std::string::npos || s.find("Late Fee:") != std::string::npos;
              }),
              0);
    // The sheet ends with Total, Paid, a rule and Balance, so the total is fourth from the end.
    EXPECT_EQ(t[t.size() - 4], fee("Total:         ", "10000.00"));

    // The player gone since the list was built: empty address, the row alone.
    money_list l = entrant_money_list({money_row_layout::registration, std::nullopt, {}});
    // The row is a copy, so giving it a number that no player has leaves the list and the tables
    // alone.
    money_row_item row = l.rows.front();
    row.playernum = 999;
    t = texts(registration_sheet_lines(row, tournament_settings, "x"));
    // The expiration date comes from the row's source, as there is no player record to read it
    // from.
    EXPECT_EQ(t[5], text::space(30) + text::space(8) + "Expiration Date - " + expiration_field(row.source.edate));
    // City, state and zip are empty, so only the comma and the blanks between them remain, moved
    // up because there is no second address line.
    EXPECT_EQ(t[6].substr(0, 30), text::pad_right(",   ", 30));
    EXPECT_EQ(std::find(t.begin(), t.end(), fee("Late Fee:      ", "10.00")), t.end());
}

TEST_F(registration_sheet_test, a_missing_table_is_named)
{
    // The list is built while the table still exists, so only the sheet's own read can meet the
    // missing file.
    const money_list l = entrant_money_list({money_row_layout::registration, std::nullopt, {}});
    files::remove_file(tournament_path + "tourny.mdb");
    try {
        registration_sheet_lines(l.rows.front(), tournament_settings, "x");
        ADD_FAILURE() << "no error";
    } catch (const store::error& e) {
        // The message has to name the file, so that whoever sees the error knows which table is
        // absent.
        EXPECT_NE(std::string(e.what()).find("tourny.mdb"), std::string::npos);
    }
}

}  // namespace
