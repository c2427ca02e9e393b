// The plain rules of the Player Entry Screen: dates, look-up lines, stored event codes
// and the entry's stored forms.
#include "players/entry.h"
#include "players/figures.h"
#include "players/lookup.h"
#include "players/player_record.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

TEST(date_boxes, stored_dates_as_the_date_boxes_show_them)
{
    // A stored text that is no date is shown as it stands, never as some other day.
    const std::pair<const char*, const char*> cases[] = {
        {"5/12/80", "05-12-1980"},     // a two-digit year falls in 1930 to 2029
        {"12/31/05", "12-31-2005"},
        {"1/1/980", "01-01-0980"},
        {"LIFE", "LIFE"},
        {"13/1/1990", "13/1/1990"},
        {"12-2005", "12-2005"},
        {"2/30/2000", "2/30/2000"},
        {"19800412", "19800412"},
        {"04/12/1980", "04-12-1980"},
        {"4/12/1980 ", "04-12-1980"},  // blanks around the date are no part of it
        {"4/1 2/1980", "4/1 2/1980"},
        {"1/32/2001", "1/32/2001"},
        {"1/1/1900", ""},              // Add Player's date for none
        {" ", ""},
    };
    // A three-digit year is padded, not moved into the two-digit window: 980 shows as 0980, while
    // 80 becomes 1980.
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(text::shown_stored_date(stored, date_box_pattern), shown) << stored;
}

TEST(stored_date_text, a_picked_date_is_stored_month_day_year)
{
    EXPECT_EQ(stored_date_text("07-04-1990"), "07/04/1990");
    EXPECT_EQ(stored_date_text(" 7-4-1990 "), "07/04/1990");
    // A text that is no date keeps its own dashes as well; only a real date is rewritten with
    // slashes and two-digit parts.
    EXPECT_EQ(stored_date_text("2-30-2000"), "2-30-2000");
}

TEST(lookup_line, columns_of_a_look_up_line)
{
    lookup_fields p{"Smith", "John", "12 Oak Road", "Apt 4", "Springfield", "IL", "62701-1234",
                    "00012345", 42};
    const std::string line = lookup_line(p);
    // Stops the test on a short line, since substr throws when its start lies past the end.
    ASSERT_EQ(line.size(), 138u);
    EXPECT_EQ(line.substr(0, 23), "Smith John             ");
    EXPECT_EQ(line.substr(23, 2), "  ");
    EXPECT_EQ(line.substr(25, 7), "  12345");  // leading zeros dropped
    EXPECT_EQ(line.substr(33, 30), "12 Oak Road                   ");
    EXPECT_EQ(line.substr(64, 30), "Apt 4                         ");
    EXPECT_EQ(line.substr(95, 27), "Springfield                ");
    EXPECT_EQ(line.substr(123, 2), "IL");
    // Only the first five characters of the zip code fit, and no blank parts them from the player
    // number: a seven-digit number would touch the zip, so it has to be read by column.
    EXPECT_EQ(line.substr(126, 5), "62701");
    EXPECT_EQ(line.substr(131), "     42");
    EXPECT_EQ(lookup_line_playernum(line), 42);

    // An 8-digit membership number keeps its last 7 digits; a 7-digit player number
    // fills its column; a text that is no number is shown as it is; a long name is cut.
    p = {"Abcdefghijklmnop", "Qrstuvwxyz", "", "", "", "", "", "12345678", 1234567};
    const std::string full = lookup_line(p);
    ASSERT_EQ(full.size(), 138u);
    EXPECT_EQ(full.substr(0, 23), "Abcdefghijklmnop Qrstuv");
    EXPECT_EQ(full.substr(25, 7), "2345678");
    EXPECT_EQ(full.substr(131), "1234567");
    EXPECT_EQ(lookup_line_playernum(full), 1234567);
    EXPECT_EQ(membership_number_text("A12"), "A12");
    EXPECT_EQ(lookup_line_playernum(""), 0);
}

TEST(listed_by_lookup, hidden_and_combined_rows_are_not_listed)
{
    // A first name of one blank marks a combined row, while an empty one does not: "Smith" with ""
    // is listed, "Tigers" with " " is not. The name starting with a null character is given its
    // length of 5, as a plain literal would end at that null.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"Smith", "John", true},
        {"-Smith", "John", false},          // hidden player
        {std::string("\0mith", 5), "John", false},
        {"Smith/Jones", " ", false},        // a doubles pair
        {"Tigers", " ", false},             // a team
        {" ", " ", false},
        {"", "", false},
        {"Smith", "", true},
        {"", "John", true},
    };
    for (const auto& [l, f, listed] : cases)
        EXPECT_EQ(listed_by_lookup(l, f), listed) << "[" << l << "][" << f << "]";
    // Both parts are trimmed before they are joined, and a missing part leaves no blank behind.
    EXPECT_EQ(lookup_text("  Smith ", " Jo "), "Smith Jo");
    EXPECT_EQ(lookup_text("", "John"), "John");
    EXPECT_EQ(lookup_text(" ", " "), "");
}

TEST(stored_event_numbers, codes_that_name_no_event_are_passed_over)
{
    struct row {
        const char* stored;
        // The highest event number accepted: with 12 events, "0113" yields 1 and drops 13.
        int events;
        std::vector<int> numbers;
    };
    const row cases[] = {
        {"010307", 12, {1, 3, 7}},
        {" ", 12, {}},
        {"", 12, {}},
        {"0103  ", 12, {1, 3}},
        {"00", 12, {}},
        {"01030", 12, {1, 3}},          // odd length: the single digit is no code
        {"01ab03", 12, {1, 3}},
        {"0113", 12, {1}},              // above the number of events
        {"1 03", 12, {3}},
        {"-1", 12, {}},
    };
    // Pairs are taken from the start, and a bad one does not end the reading: "01ab03" still gives
    // 3, and "1 03" splits into "1 " and "03".
    for (const auto& c : cases)
        EXPECT_EQ(stored_event_numbers(c.stored, c.events), c.numbers) << c.stored;
    // The first two characters of each item form its code, so the mark after them may differ. No
    // items give one blank, which the cases above read back as no events.
    EXPECT_EQ(events_run({"01 - OPEN", "03. X", "07\u00B9  U"}), "010307");
    EXPECT_EQ(events_run({}), " ");
}

TEST(entry_fields, stored_forms_of_the_entry)
{
    std::array<std::string, fee_button_count> values{"3", "12345", "", "0"};
    const std::string f = fee_button_fields(values);
    // Each value is set right in four columns and keeps its last four characters: "   3", "2345",
    // four blanks, "   0". The values not given are empty and fill the text up to 40.
    EXPECT_EQ(f.substr(0, 16), "   32345       0");
    EXPECT_EQ(f.size(), 40u);
    EXPECT_EQ(fee_button_field(f, 1), "2345");
    // Field 3 would start at character 12, past the end of this four-character text, and comes
    // back empty instead of failing.
    EXPECT_EQ(fee_button_field("   1", 3), "");

    const std::pair<const char*, const char*> numbers[] = {
        {"45.50", "45.5"}, {"40", "40"}, {"40.00", "40"}, {"", "0"}, {"-3.25", "-3.25"},
        {"0.5", "0.5"}, {"1.2.3", "1.2"}, {"abc", "0"}, {" 12", "12"}};
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2;
    // with no number at all the result is "0".
    for (const auto& [shown, stored] : numbers)
        EXPECT_EQ(number_text(shown), stored) << shown;

    EXPECT_EQ(format_figure("40", "##0.00"), "40.00");
    EXPECT_EQ(format_figure("", "##0.00"), "");
    EXPECT_EQ(format_figure("-", "##0.00"), "-");
    // The amount is in whole cents, and the pattern has no 0 before the point, so zero shows
    // without a leading digit.
    EXPECT_EQ(format_cents(0, "###.00"), ".00");
    EXPECT_EQ(format_cents(-300, "###0.00"), "-3.00");

    // An empty text is stored as one blank, which entry_text_box turns back into an empty box.
    EXPECT_EQ(entry_text_field(""), " ");
    EXPECT_EQ(entry_text_field("Jane"), "Jane");
    EXPECT_EQ(entry_text_box(" "), "");
    EXPECT_EQ(entry_text_box("Jane"), "Jane");

    entry_row e;
    EXPECT_EQ(entry_problem(e), "");
    // 42 characters are 21 codes. The limit goes by the length of the text, as "00" names no event
    // and still counts.
    e.events = std::string(42, '0');
    EXPECT_EQ(entry_problem(e), "A player can be entered in at most 20 events.");
    e.events = "01";
    // The limits themselves are accepted, on the credit side too.
    e.totalpaid = "9999.99";
    e.adj = "-9999.99";
    e.totaldue = "9999.99";
    EXPECT_EQ(entry_problem(e), "");
    e.totalpaid = "12345678901";
    EXPECT_EQ(entry_problem(e),
              "Total Paid: \"12345678901\" is more than 9999.99, the largest amount the desk takes.");
    // One problem is reported at a time, so each amount is put right before the next is tried.
    e.totalpaid = "0";
    e.adj = "-10000";
    // The total due still holds the 9999.99 set above, the figure this message ends with.
    EXPECT_EQ(entry_problem(e), "Adjustment: \"-10000\" is less than -9999.99, the largest credit the desk takes. "
                                "With it the Total Owed would be 9999.99.");
    e.adj = "0";
    e.totaldue = "10000.01";
    EXPECT_EQ(entry_problem(e), "Total Owed: \"10000.01\" is more than 9999.99, the largest amount the desk takes.");
}
