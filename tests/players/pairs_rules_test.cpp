/*
 * Pins the text forms that pair and team creation works with: picker items, member rows, team
 * lines and keys, along with the rating sum and its ceiling. Rows and lines carry number, rating
 * and name packed into one text, so the tests build a text with one function and read it back with
 * another; a width changed on the building side must be matched on the reading side. The checks
 * pass plain values and open no table or screen here, so the tests do not depend on each other's
 * order.
 */
#include "players/pairs_rules.h"

#include "data/keys.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

namespace {

TEST(pairs_rules, picker_items_are_code_point_and_thirty_character_name)
{
    struct tc {
        int num;
        std::string name, item;
    } cases[] = {
        {7, "MIXED DOUBLES", "07. MIXED DOUBLES" + text::space(17)},
        {12, "A NAME LONGER THAN THIRTY CHARACTERS", "12. A NAME LONGER THAN THIRTY CHARA"},
        {3, "", "03. " + text::space(30)},
    };
    for (const auto& c : cases) {
        const std::string item = event_list_item(c.num, c.name, event_item_style::dot);
        // The second expected text runs to 35 characters, 4 for the number and 31 of the name, so
        // it is cut to 34 here and ends in CHAR.
        EXPECT_EQ(item, c.item.substr(0, 34));
        EXPECT_EQ(text::length(item), 34);
        EXPECT_EQ(event_item_number(item), c.num);
    }
    // The leading zero makes text order follow event order: "09" sorts before "10" although the
    // name Z comes after A.
    EXPECT_LT(text::collate(event_list_item(9, "Z", event_item_style::dot),
                            event_list_item(10, "A", event_item_style::dot)),
              0);

    EXPECT_TRUE(offers_pairs(1, 0));
    EXPECT_TRUE(offers_pairs(0, 1));
    EXPECT_TRUE(offers_pairs(1, 1));
    EXPECT_FALSE(offers_pairs(0, 0));
    // Only a flag of exactly 1 offers pairs; a test for non-zero would pass the cases above and
    // fail on 2 and -1.
    EXPECT_FALSE(offers_pairs(2, -1));
}

TEST(pairs_rules, member_rows_read_back_number_rating_and_short_name)
{
    struct tc {
        std::string row;
        long number, rating;
        // At most 15 characters, ending sooner at a double blank: "Van  Dam Jo" gives "Van", while
        // the whole name, read from the same row, keeps both blanks.
        std::string short_name;
        std::string name;  // the member's whole name
    } cases[] = {
        {member_row(1600, " Smith ", "John ", 1234), 1234, 1600, "Smith John", "Smith John"},
        {member_row(0, "Lee", "Ann", 7), 7, 0, "Lee Ann", "Lee Ann"},
        {member_row(-40, "Lee", "Ann", 7), 7, 0, "Lee Ann", "Lee Ann"},
        {member_row(950, "Vanderberghe-Smith", "Alexander", 55), 55, 950, "Vanderberghe-Sm",
         "Vanderberghe-Smith Alexander"},
        {member_row(1200, "Van  Dam", "Jo", 8), 8, 1200, "Van", "Van  Dam Jo"},
        {empty_place_row(), 0, 0, "A Missing Playe", "A Missing Player-"},
        {returned_member_row(1400, "Jones", "Bob", 87), 87, 1400, "Jones Bob", "Jones Bob"},
        {returned_member_row(-3, "Jones", "Bob", 87), 87, 0, "Jones Bob", "Jones Bob"},
        // names of 39, 40 and 46 characters show whole, the number apart from them
        {member_row(1555, "Vanderbergh-Oostenbrugge", "Maximiliana-Jos", 321), 321, 1555, "Vanderbergh-Oos",
         "Vanderbergh-Oostenbrugge Maximiliana-Jos"},
        {member_row(1555, "Vanderbergh-Oostenbrugge", "Maximiliana-Jo", 321), 321, 1555, "Vanderbergh-Oos",
         "Vanderbergh-Oostenbrugge Maximiliana-Jo"},
        {member_row(1555, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 321), 321, 1555, "Vanderbergh-Oos",
         "Vanderbergh-Oostenbrugge Maximiliana-Josephine"},
        {returned_member_row(1555, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 321), 321, 1555,
         "Vanderbergh-Oos", "Vanderbergh-Oostenbrugge Maximiliana-Josephine"},
        {returned_member_row(-3, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 321), 321, 0,
         "Vanderbergh-Oos", "Vanderbergh-Oostenbrugge Maximiliana-Josephine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(row_playernum(c.row), c.number);
        EXPECT_EQ(row_rating(c.row), c.rating);
        EXPECT_EQ(row_short_name(c.row), c.short_name);
        EXPECT_EQ(row_member_name(c.row), c.name);
        EXPECT_EQ(row_shown_part(c.row), c.row.substr(0, 5) + c.name);
    }
    // Four digits of rating, a blank, the name padded to 40 (10 + 30 here) and six digits of
    // number.
    EXPECT_EQ(member_row(1600, "Smith", "John", 1234),
              "1600 Smith John" + text::space(30) + "001234");
    EXPECT_EQ(member_row(-40, "Lee", "Ann", 7).substr(0, 5), "0000 ");
    EXPECT_EQ(empty_place_row(), "0000 A Missing Player-" + text::space(23) + "000000");
    // A 46-character name overruns the 40 columns and pushes the number right, so the number has
    // no fixed offset from the start of a row.
    EXPECT_EQ(member_row(1555, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 321),
              "1555 Vanderbergh-Oostenbrugge Maximiliana-Josephine 000321");
    // A returned row repeats the rating between name and number, so a reader of the name must
    // leave out that second rating too.
    EXPECT_EQ(returned_member_row(1400, "Jones", "Bob", 87),
              "1400 Jones Bob" + text::space(31) + " 1400 000087");
    // Unrated entrants and the empty place come before every rated entrant.
    EXPECT_LT(text::collate(empty_place_row(), member_row(1, "Aaron", "A", 1)), 0);
}

TEST(pairs_rules, names_lines_and_keys)
{
    EXPECT_EQ(pair_name({"Smith John", "Jones Bob"}), "Smith John/Jones Bob");
    EXPECT_EQ(pair_name({"Smith John", ""}), "Smith John/");
    // Empty names keep their slash, so five places give four slashes and a place can be told by
    // its position.
    EXPECT_EQ(pair_name({"A", "", "B", "", ""}), "A//B//");

    EXPECT_EQ(created_team_line(creation_mode::doubles, 3000, "Smith John/Jones Bob", ""),
              "03000 Smith John/Jones Bob");
    EXPECT_EQ(created_team_line(creation_mode::team, 4410, "A/B/C//", "RIVERSIDE A"),
              "04410 RIVERSIDE A\\ A/B/C//");
    const std::array<std::string, 5> members{"Smith John", "Jones Bob", "A Missing Player-",
                                             "A Missing Player-", "A Missing Player-"};
    // In doubles mode the members are left out, as the pair's name already holds them; the three
    // empty places do not show.
    EXPECT_EQ(stored_team_line(creation_mode::doubles, 3000, "Smith John/Jones Bob", members),
              "03000 Smith John/Jones Bob");
    EXPECT_EQ(stored_team_line(creation_mode::team, 900, "RIVERSIDE A", members),
              "00900 RIVERSIDE A\\ Smith John/Jones Bob/A Missing Player-/A Missing Player-/"
              "A Missing Player-");

    for (const std::string& line :
         {created_team_line(creation_mode::doubles, 3000, "Smith John/Jones Bob", ""),
          stored_team_line(creation_mode::doubles, 3000, "Smith John/Jones Bob", members)})
        EXPECT_EQ(team_line_name(line), "Smith John/Jones Bob");
    // The backslash ends a team's name, which keeps the slashes between the members out of it.
    EXPECT_EQ(team_line_name(stored_team_line(creation_mode::team, 900, "RIVERSIDE A", members)),
              "RIVERSIDE A");

    // Three digits of event and five numbers of six digits, 3 + 5 * 6 = 33, with empty places
    // written as zeros.
    EXPECT_EQ(team_key(5, {1234, 87, 0, 0, 0}),
              "005001234000087000000000000000000");
    EXPECT_EQ(team_key(12, {1, 2, 3, 4, 5}).size(), 33u);

    const std::string long_name = "  " + std::string(34, 'X');
    // Cutting the 36 characters to 30 and then trimming the two blanks leaves 28; trimming before
    // a cut to 30 would leave 30.
    EXPECT_EQ(combined_name(long_name), std::string(28, 'X'));
    EXPECT_EQ(combined_name("Smith John/Jones Bob"), "Smith John/Jones Bob");
    EXPECT_EQ(typed_team_name("  RIVERSIDE A  "), "RIVERSIDE A");
    EXPECT_EQ(typed_team_name("   "), "");
    EXPECT_EQ(text::length(typed_team_name(std::string(250, 'T'))), 200);
}

TEST(pairs_rules, combined_rating_and_the_event_ceiling)
{
    EXPECT_EQ(combined_rating({1600, 1400}), 3000);
    // A negative rating counts as 0 and is not subtracted: 1600 + 900 = 2500, not 2480.
    EXPECT_EQ(combined_rating({1600, 0, -20, 900, 0}), 2500);
    EXPECT_EQ(combined_rating({}), 0);

    struct tc {
        long ety, rcr, rating;
        bool too_high;
    } cases[] = {
        {1, 3000, 3000, true},  {1, 3000, 2999, false}, {3, 3000, 3400, true},
        {0, 3000, 9000, false}, {2, 3000, 9000, false}, {1, 0, 0, true},
    };
    // The ceiling applies for ety 1 and 3 and is itself too high: 3000 against 3000 is refused,
    // 2999 passes. An rcr of 0 is a real ceiling, not the lack of one, so even a rating of 0
    // reaches it.
    for (const auto& c : cases)
        EXPECT_EQ(combined_rating_too_high(c.ety, c.rcr, c.rating), c.too_high)
            << c.ety << " " << c.rcr << " " << c.rating;
}

TEST(pairs_rules, entry_event_codes_are_read_two_characters_at_a_time)
{
    EXPECT_TRUE(entry_holds_event("0305", 5));
    EXPECT_TRUE(entry_holds_event("05  ", 5));
    // Codes start at even positions, so this reads as "30" and a lone "5"; a plain search for "05"
    // would not find it either, but one for the digit 5 would.
    EXPECT_FALSE(entry_holds_event("305", 5));
    EXPECT_FALSE(entry_holds_event(" ", 5));
    EXPECT_FALSE(entry_holds_event("", 5));
}

}  // namespace
