/*
 * Checks the player list report: who is listed for a set of selected events, in which order, and
 * how its lines and headers are laid out. The fixture stores eight players with one entry apiece;
 * the database test passes event flags and an order to player_list_lines and compares the returned
 * texts. The sort keys and small formatters are checked separately, without the database.
 */
#include "desk_fixture.h"
#include "platform/text/text.h"
#include "reports/player_list.h"

namespace {

class player_list_build : public desk_test {
protected:
    void SetUp() override
    {
        // The base class must be set up before events and players can be added.
        desk_test::SetUp();
        add_event(1, "OPEN SINGLES");
        add_event(2, "OPEN DOUBLES", 1);
        add_event(3, "U2000");
        const struct {
            long number;
            const char* lname;
            const char* fname;
            int rating;
            const char* events;
        } players[] = {
            {1, "Adams", "Al", 2100, "010203"},  // three selected events: listed once
            {2, "Brown", "Bo", 0, "01"},
            {3, "Clark", "Cy", 1500, "03"},
            {4, "Davis", "Di", 1500, "01"},
            {5, "Evans", "Ed", 95, "01"},
            {6, "Fox", "Fay", 850, "02"},       // only in event 2
            {7, "Adams/Brown", " ", 2100, "02"},  // a pair: never listed
            {8, "Gomez-Villanueva-Ortiz", "Maximilian", 1200, "01"},
        };
        // The entries owe and pay nothing, as this list shows no money; names, ratings and events
        // are what the tests turn on.
        for (const auto& p : players) {
            add_player(p.number, p.lname, p.fname, {{"rating", p.rating}});
            add_entry(p.number, p.events, "0", "0");
        }
    }

    static std::vector<std::string> texts(const std::vector<player_list_line>& lines)
    {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.text);
        return out;
    }
};

TEST_F(player_list_build, name_order_and_rating_order_with_ties_and_unrated_players)
{
    event_flags selected{};
    selected[1] = selected[3] = true;

    const auto by_name = player_list_lines(selected, player_list_order::by_name);
    // The leading number is the position in this list, not the player number: Gomez is player 8
    // but the sixth line. A long name is cut so that the rating keeps its column, which here costs
    // the whole first name.
    EXPECT_EQ(texts(by_name), (std::vector<std::string>{
                                  "   1 Adams, Al                2100",
                                  "   2 Brown, Bo                  UR",
                                  "   3 Clark, Cy                1500",
                                  "   4 Davis, Di                1500",
                                  "   5 Evans, Ed                  95",
                                  "   6 Gomez-Villanueva-Ortiz,  1200",
                              }));
    EXPECT_EQ(by_name[1].playernum, 2);

    // Highest first; "  UR" after every rating of 100 and more and before 1 to 99; equal
    // ratings in descending name order.
    const auto by_rating = player_list_lines(selected, player_list_order::by_rating);
    // This is the descending text order of the rating keys. " 850" would beat "  UR" at the second
    // character, as a digit sorts after a blank, while "  UR" beats "  95" at the third, as a
    // letter sorts after a digit. Other text for unrated players, or sorting by number, would move
    // them.
    EXPECT_EQ(texts(by_rating), (std::vector<std::string>{
                                    "   1 Adams, Al                2100",
                                    "   2 Davis, Di                1500",
                                    "   3 Clark, Cy                1500",
                                    "   4 Gomez-Villanueva-Ortiz,  1200",
                                    "   5 Brown, Bo                  UR",
                                    "   6 Evans, Ed                  95",
                                }));
    // playernum follows the player through the sort: the second line is Davis, number 4.
    EXPECT_EQ(by_rating[1].playernum, 4);

    // No selected event means no players, not all of them.
    EXPECT_TRUE(player_list_lines(event_flags{}, player_list_order::by_name).empty());
    event_flags doubles{};
    // Adams qualifies through the middle code of "010203", and the pair in the same event is still
    // left out.
    doubles[2] = true;
    EXPECT_EQ(texts(player_list_lines(doubles, player_list_order::by_name)),
              (std::vector<std::string>{"   1 Adams, Al                2100",
                                        "   2 Fox, Fay                  850"}));
}

TEST(player_list_texts, keys_headers_event_lines_and_count)
{
    // A rating takes four places: 0 becomes UR, a negative is shown as it is, and of five digits
    // the last four remain.
    EXPECT_EQ(player_list_rating(0), "  UR");
    EXPECT_EQ(player_list_rating(-5), "  -5");
    EXPECT_EQ(player_list_rating(12345), "2345");
    // The field sorted on comes first in the key, so the by_rating form begins with the
    // four-character rating.
    EXPECT_EQ(player_list_key("Lee, Ann", "1500", player_list_order::by_name), "Lee, Ann  1500");
    EXPECT_EQ(player_list_key("Lee, Ann", "1500", player_list_order::by_rating), "1500      Lee, Ann");
    const std::string name_header = player_list_header(player_list_order::by_name);
    const std::string rating_header = player_list_header(player_list_order::by_rating);
    // "Event Names" takes 11 characters from column 53, which gives a length of 63 in both orders.
    EXPECT_EQ(text::length(name_header), 63);
    EXPECT_EQ(text::mid(name_header, 9, 4), "Name");
    EXPECT_EQ(text::mid(name_header, 29, 6), "Rating");
    EXPECT_EQ(text::mid(name_header, 53, 11), "Event Names");
    EXPECT_EQ(text::length(rating_header), 63);
    EXPECT_EQ(text::mid(rating_header, 7, 6), "Rating");
    EXPECT_EQ(text::mid(rating_header, 21, 4), "Name");
    EXPECT_EQ(text::mid(rating_header, 53, 11), "Event Names");
    EXPECT_EQ(event_name_line("01 - OPEN"), text::space(40) + "01 - OPEN");
    EXPECT_EQ(player_count_caption(0), "Total number of players is  0");
    EXPECT_EQ(player_count_caption(12), "Total number of players is  12");
}

}  // namespace
