/*
 * Checks how the master player list formats, filters and pages its rows. The text tests work on a
 * hand-filled player, while the paging tests fill the Players table and then walk it. Paging goes
 * by name: rows carry their fullname, and the caller passes one back to ask for the next or
 * previous page, or gives a text to jump to. Hidden players are passed over, and a full page has
 * 25 rows.
 */
#include "desk_fixture.h"
#include "platform/text/text.h"
#include "reports/master_list.h"

#include <cstdio>

namespace {

TEST(master_list_texts, row_line_header_and_listing_rules)
{
    master_player p;
    p.playernum = 9;
    p.lname = "  Smith ";
    // The leading blank and the length tell the two formats apart: master_list_row trims and then
    // cuts to 20 characters, while entire_list_line keeps the blank, cuts to 15 and pads to 20.
    // The korbanum below is treated likewise, giving "1234567" and " 123456".
    p.fname = " Johnathan Alexander Q";
    p.city = "Springfield Township";
    p.state = "IL";
    p.korbanum = " 123456789";
    // The rating column keeps the last four digits, so 12345 shows as 2345.
    p.rating = 12345;
    p.edate = "12/31/2030";
    p.club = "Hilltop Table Tennis";
    EXPECT_EQ(master_list_row(p), text::pad_right("Smith", 20) + " " +
                                      text::pad_right("Johnathan Alexander ", 20) +
                                      "Springfield Tow" + " " + "IL" + " " + "1234567" + "  " +
                                      "2345" + " " + "12/31/2030" + " " + "Hilltop Ta");
    EXPECT_EQ(entire_list_line(p), text::pad_right("Smith", 20) + " " +
                                       text::pad_right(" Johnathan Alex", 20) + "Springfield Tow" +
                                       " " + "IL" + " " + " 123456" + "  " + "2345" + " " +
                                       "12/31/2030" + " " + "Hilltop Ta");
    p.rating = 0;
    // The rating starts at column 70, because 20 + 1 + 20 + 15 + 1 + 2 + 1 + 7 + 2 = 69 characters
    // come before it.
    EXPECT_EQ(text::mid(master_list_row(p), 70, 4), "   0");
    p.rating = -5;
    EXPECT_EQ(text::mid(master_list_row(p), 70, 4), "  -5");
    p.lname = "Featherstonehaugh-Smythe";  // longer than its column: printed whole
    // The 24 characters of the name are followed by the separator and then by the first name's own
    // leading blank.
    EXPECT_EQ(text::left(entire_list_line(p), 26), "Featherstonehaugh-Smythe  ");
    EXPECT_EQ(text::left(master_list_row(p), 21), "Featherstonehaugh-Sm ");

    const std::string header = master_list_header();
    EXPECT_EQ(text::length(header), 88);
    EXPECT_EQ(text::left(header, 11), "  Last Name");
    EXPECT_EQ(text::mid(header, 22, 10), "First Name");

    // A name with a slash, or one that starts with a dash, a blank or a zero character, is kept
    // off this list; an empty name is not.
    EXPECT_TRUE(shown_on_master_list("Smith"));
    EXPECT_TRUE(shown_on_master_list("RIVERSIDE A"));  // a team
    EXPECT_TRUE(shown_on_master_list(""));
    EXPECT_FALSE(shown_on_master_list("Lee/Moe"));
    EXPECT_FALSE(shown_on_master_list("-Gone"));
    EXPECT_FALSE(shown_on_master_list(" Smith"));
    // The length is given because a plain literal would end at its first zero character and test
    // an empty name instead.
    EXPECT_FALSE(shown_on_master_list(std::string("\0Smith", 6)));
    // The printed list looks at both names and differs: a pair is let in, while a player with no
    // name at all is left out.
    EXPECT_TRUE(printed_on_master_list("Lee/Moe", " "));
    EXPECT_FALSE(printed_on_master_list("-Gone", "Dan"));
    EXPECT_FALSE(printed_on_master_list("", " "));
}

class master_pages : public desk_test {
protected:
    // Players P01 .. Pnn in name order, with some that are not shown among them.
    void add_players(int n)
    {
        // Two digits with a leading zero keep the text order equal to the number order.
        for (int i = 1; i <= n; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "P%02d", i);
            add_player(i, name, "Al");
        }
    }

    // The last name fills the first 20 columns of a row, so cutting and trimming gives it back.
    static std::vector<std::string> last_names(const std::vector<master_row>& rows)
    {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(text::trim(text::left(r.text, 20)));
        return out;
    }

    static std::vector<std::string> names(int from, int to)
    {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "P%02d", i);
            out.push_back(name);
        }
        return out;
    }
};

TEST_F(master_pages, pages_forwards_and_backwards_by_full_name)
{
    add_players(60);
    add_player(100, "P10/P11", " ");  // a pair, between P10 and P11
    // The given fullname decides the place in the order, so this hidden player sorts beside P12
    // although the last name starts with a dash. Such rows still count when paging back from P25:
    // P24 to P13, this row, P12, P11, the pair, P10 and P09 to P03 are 24 records.
    add_player(101, "-P12", "Hidden", {{"fullname", "P12 Z"}});

    const auto first = master_first_page();
    EXPECT_EQ(last_names(first), names(1, 25));  // passed-over rows do not count
    EXPECT_EQ(first[0].fullname, "P01 Al");
    EXPECT_EQ(first[0].playernum, 1);

    // Next starts after the 24th row, so the 25th row begins the next page.
    const auto second = master_next_page(first[23].fullname);
    EXPECT_EQ(last_names(second), names(25, 49));
    const auto third = master_next_page(second[23].fullname);
    EXPECT_EQ(last_names(third), names(49, 60));

    // Previous reaches back 24 records from the first row, listed or not.
    EXPECT_EQ(last_names(master_previous_page(third[0].fullname)), names(25, 49));
    // P25 is 24 records past P01 but two of those are not shown: the page starts at P03.
    EXPECT_EQ(last_names(master_previous_page(second[0].fullname)), names(3, 27));
    // With fewer than 24 records before the given name, the page starts at the first player.
    EXPECT_EQ(last_names(master_previous_page(first[0].fullname)), names(1, 25));
    EXPECT_EQ(last_names(master_previous_page("")), names(1, 25));  // empty list: first page
    EXPECT_EQ(last_names(master_previous_page("A")), names(1, 25));
}

TEST_F(master_pages, jump_seeks_the_typed_text_and_passes_over_blank_names)
{
    add_players(30);
    add_player(50, "Smith", "John");
    add_player(51, "Smithers", "Al");
    // The fullname places this row after Smithers, so the jumps below would list it if nameless
    // rows were not passed over.
    add_player(52, "", " ", {{"lname", store::value()}, {"fullname", "Smj"}});  // no names
    add_player(53, "Zed", "Amy");

    // The text sets where the page begins and is no filter: Zed follows although it does not
    // match.
    EXPECT_EQ(last_names(master_jump("Smi")), (std::vector<std::string>{"Smith", "Smithers", "Zed"}));
    // Case is ignored, and "Smith John" sorts before "smithers", so Smith falls outside the page.
    EXPECT_EQ(last_names(master_jump("smithers")), (std::vector<std::string>{"Smithers", "Zed"}));
    EXPECT_TRUE(master_jump("Zz").empty());
    EXPECT_EQ(last_names(master_jump("")), names(1, 25));
    // Text that would be SQL is only ever a value sought.
    EXPECT_TRUE(master_jump("'; DROP TABLE Players; --").size() > 0);
    // A full page afterwards shows that the table is still there.
    EXPECT_EQ(last_names(master_first_page()).size(), 25u);
}

TEST_F(master_pages, next_page_after_the_last_player_is_empty_and_an_empty_table_lists_nothing)
{
    // An empty table gives an empty page, but the entire list gives no value at all rather than an
    // empty list.
    EXPECT_TRUE(master_first_page().empty());
    EXPECT_FALSE(master_entire_list().has_value());
    add_players(24);
    const auto first = master_first_page();
    ASSERT_EQ(first.size(), 24u);
    EXPECT_TRUE(master_next_page(first[23].fullname).empty());
}

TEST_F(master_pages, entire_list_prints_pairs_but_not_hidden_or_nameless_players)
{
    add_player(1, "Lee", "Ann", {{"rating", 0}});
    add_player(2, "Lee/Moe", " ");
    add_player(3, "-Gone", "Dan");
    add_player(4, " ", " ", {{"fullname", "x"}});
    const auto lines = master_entire_list();
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], text::pad_right("Lee", 20) + " " + text::pad_right("Ann", 20) +
                               text::pad_right("Springfield", 15) + " IL " + "1001   " + "  " +
                               "   0" + " 12/31/2030 Hilltop");
    EXPECT_EQ(text::left((*lines)[1], 8), "Lee/Moe ");
}

}  // namespace
