/*
 * Checks the two ways a draw is made: directly from an event's entrants, ordered by rating, and
 * from the advancers of its round robin groups. Both return a list of player numbers in seed
 * order, filled up with byes numbered -1, -2 and so on, or a refusal text with an empty draw. The
 * helpers build small inputs whose player numbers make the expected order easy to read.
 */
#include "elimination/draw_rules.h"

#include <gtest/gtest.h>

namespace {

// The defaults give a player entered once and in no team, so a test spells out only what its rule
// looks at.
entrant e(long num, int rating, const std::string& lname = "Smith", int times = 1,
          std::optional<int> team = std::nullopt)
{
    entrant x;
    x.playernum = num;
    x.rating = rating;
    x.lname = lname;
    x.times = times;
    x.team = team;
    return x;
}

}  // namespace

TEST(direct_draw, rating_order_then_player_number_then_byes)
{
    // Five entrants need a draw of 8, hence three byes. 11 comes before 30 at the same rating
    // although it is passed in later, so input order does not break ties.
    const auto out = direct_draw({e(30, 1500), e(12, 2000), e(40, -5), e(11, 1500), e(50, 0)}, false, false);
    ASSERT_TRUE(out.refusal.empty());
    // 40 (negative) and 50 (unrated) both count 0: the lower number first.
    EXPECT_EQ(out.draw, (std::vector<long>{12, 11, 30, 40, 50, -1, -2, -3}));

    // Two entrants fill a draw of 2 without byes; three are padded to 4.
    EXPECT_EQ(direct_draw({e(1, 5), e(2, 6)}, false, false).draw, (std::vector<long>{2, 1}));
    EXPECT_EQ(direct_draw({e(1, 5), e(2, 6), e(3, 7)}, false, false).draw, (std::vector<long>{3, 2, 1, -1}));
    std::vector<entrant> nine;
    for (int i = 1; i <= 9; ++i) nine.push_back(e(i, 100 * i));
    const auto d9 = direct_draw(nine, false, false).draw;
    ASSERT_EQ(d9.size(), 16u);
    // Player 1 has the lowest rating, 100, and so takes the ninth place; the seven byes fill
    // indexes 9 to 15.
    EXPECT_EQ(d9[8], 1);
    EXPECT_EQ(d9[9], -1);
    EXPECT_EQ(d9[15], -7);
}

TEST(direct_draw, who_is_drawn_and_how_often)
{
    // An entry that names the event twice puts the player in twice.
    EXPECT_EQ(direct_draw({e(1, 5, "A", 2)}, false, false).draw, (std::vector<long>{1, 1}));
    // Doubles: only pairs.
    const std::vector<entrant> dbl = {e(1, 5, "Smith/Jones"), e(2, 9, "Brown"), e(3, 7, "Lee/Kim")};
    // Brown has the highest rating but no slash in the name, so only the two pairs are drawn.
    EXPECT_EQ(direct_draw(dbl, true, false).draw, (std::vector<long>{3, 1}));
    // Teams: only combined team players, whatever their names.
    const std::vector<entrant> teams = {e(1, 5, "Tigers", 1, 1), e(2, 9, "Brown"), e(3, 7, "Lions", 1, 1),
                                        e(4, 8, "A/B")};
    // A/B looks like a pair and is rated above both teams, yet is left out because its team field
    // is empty.
    EXPECT_EQ(direct_draw(teams, false, true).draw, (std::vector<long>{3, 1}));
}

TEST(direct_draw, too_few_and_too_many_are_refused)
{
    // The text is compared character by character, including the two spaces before the count.
    EXPECT_EQ(direct_draw({e(1, 5)}, false, false).refusal, "There is only  1 players");
    EXPECT_EQ(direct_draw({}, false, false).refusal, "There is only  0 players");
    std::vector<entrant> many;
    for (int i = 1; i <= 1024; ++i) many.push_back(e(i, i));
    // 1024 entrants exactly fill the largest draw; one more is refused outright instead of being
    // cut off, so the draw comes back empty.
    EXPECT_TRUE(direct_draw(many, false, false).refusal.empty());
    many.push_back(e(2000, 1));
    const auto out = direct_draw(many, false, false);
    EXPECT_EQ(out.refusal, "The maximum amount of players for a single elimination draw is 1024.");
    EXPECT_TRUE(out.draw.empty());
}

namespace {

// g groups, each place p of each group advancing as place p (player 100 g + p).
import_input groups_of(int g_count, int adv, int per_group = 4)
{
    import_input in;
    in.label = import_label(5, "MENS SINGLES");
    in.adv = adv;
    in.has_groups = true;
    in.groups = g_count;
    in.seedings_name = "RRevent05.sdg";
    // Places are added group by group, while the draw lists all winners before any second, so the
    // import has to reorder them. Group 2, place 1 is player 201.
    for (int g = 1; g <= g_count; ++g)
        for (int p = 1; p <= per_group; ++p)
            in.places.push_back({g, 100L * g + p, p <= adv ? std::optional<int>(p) : std::nullopt});
    return in;
}

}  // namespace

TEST(import_advancers, winners_then_seconds_then_byes)
{
    // Eight advancers would fill a draw of 8, yet the import makes one of 16 with eight byes.
    // Unlike the direct draw, it takes the next power of two above the count; below, six advancers
    // give 8 and one gives 2.
    EXPECT_EQ(import_advancers(groups_of(4, 2)).draw,
              (std::vector<long>{101, 201, 301, 401, 102, 202, 302, 402, -1, -2, -3, -4, -5, -6, -7, -8}));
    EXPECT_EQ(import_advancers(groups_of(3, 2)).draw, (std::vector<long>{101, 201, 301, 102, 202, 302, -1, -2}));
    EXPECT_EQ(import_advancers(groups_of(1, 1)).draw, (std::vector<long>{101, -1}));
    // A third place with two advancers, and a place marked 3, are ignored.
    auto in = groups_of(2, 2);
    in.places.push_back({1, 999, 3});
    EXPECT_EQ(import_advancers(in).draw, (std::vector<long>{101, 201, 102, 202, -1, -2, -3, -4}));
}

TEST(import_advancers, the_seedings_file_orders_the_draw)
{
    auto in = groups_of(3, 2);
    in.seedings = std::vector<std::string>{"000001", "000004", "000002", "000007", "000003", "000006",
                                           "000005", "000008", ""};
    EXPECT_EQ(import_advancers(in).draw, (std::vector<long>{101, 102, 201, -1, 301, 302, 202, -2}));
}

TEST(import_advancers, refusals_write_nothing)
{
    auto undecided = groups_of(5, 2);
    // One missing mark is enough to leave a group undecided: group 2 lacks its second, group 5 its
    // winner, and the refusal names both.
    for (auto& p : undecided.places)
        if ((p.groupnum == 2 && p.advanceposition == 2) || (p.groupnum == 5 && p.advanceposition == 1))
            p.advanceposition.reset();
    auto out = import_advancers(undecided);
    EXPECT_EQ(out.refusal, "Not all groups ( 2;  5; ) finsihed for event 05 - MENS SINGLES. Exiting routine.");
    EXPECT_TRUE(out.draw.empty());

    auto none = groups_of(2, 2);
    none.has_groups = false;
    EXPECT_EQ(import_advancers(none).refusal, "Event 05 - MENS SINGLES has no round robin groups to import.");
    // Six places per group let five really advance, so only the number of advancers is out of
    // range.
    auto five = groups_of(2, 5, 6);
    EXPECT_EQ(import_advancers(five).refusal,
              "Event 05 - MENS SINGLES advances 5 players per group; the import takes 1 to 4.");
    EXPECT_EQ(import_advancers(groups_of(1000, 1, 1)).refusal, "");  // 1000 winners fit 1024 places
    // 1001 winners would still fit 1024 places, so this refusal does not follow from the draw
    // size; the 1200 advancers below do exceed it.
    EXPECT_FALSE(import_advancers(groups_of(1001, 1, 1)).refusal.empty());
    EXPECT_EQ(import_advancers(groups_of(300, 4)).refusal,
              "The maximum amount of players for a single elimination draw is 1024.");

    const std::vector<std::vector<std::string>> bad_files = {
        {"1", "2", "3"},                                  // 3 lines for a draw of 8
        {"1", "2", "3", "4", "5", "6", "7", "9"},         // 9 is beyond the draw
        {"1", "2", "3", "4", "5", "6", "7", "0"},
        {"1", "2", "3", "4", "5", "6", "7", "x"},
    };
    for (const auto& f : bad_files) {
        // Three groups with two advancers make a draw of 8, so valid indexes run from 1 to 8 and
        // each list breaks one rule.
        auto in = groups_of(3, 2);
        in.seedings = f;
        out = import_advancers(in);
        EXPECT_TRUE(out.draw.empty());
        // Only the file name is looked for, which leaves the rest of the wording free.
        EXPECT_NE(out.refusal.find("RRevent05.sdg"), std::string::npos);
    }
}

TEST(import_advancers, the_question_names_the_event)
{
    // Event 5 appears as 05 here and in the refusals, which are given the same label.
    EXPECT_EQ(import_question(import_label(5, "MENS SINGLES")),
              "Are you sure you want to import round robins for Event #05 - MENS SINGLES.\n"
              "This will initialize this event.");
}
