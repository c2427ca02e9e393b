#include "players/draw_questions.h"

#include <gtest/gtest.h>

namespace {

draw_presence at(int eventnum, std::vector<int> groups, bool elimination, long played)
{
    draw_presence p;
    p.eventnum = eventnum;
    p.groups = std::move(groups);
    p.elimination_draw = elimination;
    p.matches_played = played;
    return p;
}

TEST(draw_questions, a_standing_names_its_groups_its_draw_and_its_results)
{
    struct tc {
        draw_presence where;
        creation_mode mode;
        std::string sentence;
    } cases[] = {
        {at(7, {2}, false, 0), creation_mode::doubles, "A/B stands in group 2."},
        {at(7, {1, 3}, false, 1), creation_mode::doubles, "A/B stands in groups 1 and 3, and has 1 match played."},
        {at(7, {1, 2, 4}, true, 2), creation_mode::doubles,
         "A/B stands in groups 1, 2 and 4 and the elimination draw, and has 2 matches played."},
        {at(7, {}, true, 0), creation_mode::doubles, "A/B stands in the elimination draw."},
        {at(7, {}, false, 1), creation_mode::doubles, "A/B has 1 match played."},
        {at(12, {1}, false, 9), creation_mode::team, "A/B stands in group 1, and has 9 matches played in its ties."},
    };
    for (const auto& c : cases) EXPECT_EQ(standing_sentence({"A/B", c.where}, c.mode), c.sentence);
}

TEST(draw_questions, the_questions_count_what_the_removal_leaves_behind)
{
    EXPECT_EQ(event_label(7, "  MIXED DOUBLES "), "Event 07 MIXED DOUBLES");
    EXPECT_EQ(event_label(7, " "), "Event 07");

    EXPECT_EQ(pair_removal_question(creation_mode::doubles, "Event 07 X", {"A/B", at(7, {}, false, 2)}),
              "Event 07 X: A/B has 2 matches played. Removing the pair leaves 2 matches played without their pair. "
              "Remove A/B?");
    EXPECT_EQ(pair_removal_question(creation_mode::team, "Event 12 T", {"RED", at(12, {2}, false, 0)}),
              "Event 12 T: RED stands in group 2. Removing the team leaves the draw without their team. Remove RED?");

    // One pair of the event, then three of which two stand in the draw.
    EXPECT_EQ(clear_event_question(creation_mode::doubles, "Event 07 X", 1, {{"A/B", at(7, {1}, false, 1)}}),
              "Event 07 X: A/B stands in group 1, and has 1 match played. Clear Event removes the pair of the event "
              "and leaves the draw and 1 match played without their pair. Clear the event?");
    EXPECT_EQ(clear_event_question(creation_mode::team, "Event 12 T", 3,
                                   {{"RED", at(12, {1}, false, 4)}, {"BLUE", at(12, {2}, false, 5)}}),
              "Event 12 T: RED stands in group 1, and has 4 matches played in its ties. BLUE stands in group 2, and "
              "has 5 matches played in its ties. Clear Event removes all 3 teams of the event and leaves the draw "
              "and 9 matches played without their teams. Clear the event?");

    // None in a draw or with a result: how many go, with their own rows beside them.
    EXPECT_EQ(clear_event_question(creation_mode::doubles, "Event 07 X", 2, {}),
              "Event 07 X: Clear Event removes all 2 pairs of the event, and with them their rows in the master list "
              "and their entries. No pair stands in a draw or has played a match; the players stay entered. Clear "
              "the event?");
    EXPECT_EQ(clear_event_question(creation_mode::team, "Event 12 T", 5, {}),
              "Event 12 T: Clear Event removes all 5 teams of the event, and with them their rows in the master list "
              "and their entries. No team stands in a draw or has played a match; the players stay entered. Clear "
              "the event?");
    EXPECT_EQ(clear_event_question(creation_mode::doubles, "Event 07 X", 1, {}),
              "Event 07 X: Clear Event removes the pair of the event, and with it its row in the master list and its "
              "entry. The pair stands in no draw and has played no match; the players stay entered. Clear the event?");

    // Two pairs removed together who played each other leave their match behind once;
    // the same key in another event is another match.
    draw_presence a = at(7, {}, true, 1), b = at(7, {}, true, 1), c = at(8, {}, false, 1);
    a.played_keys = {"007S1001000010000007"};
    b.played_keys = {"007S1001000010000007"};
    c.played_keys = {"007S1001000010000007"};
    EXPECT_EQ(clear_event_question(creation_mode::doubles, "Event 07 X", 2, {{"A/B", a}, {"C/D", b}}),
              "Event 07 X: A/B stands in the elimination draw, and has 1 match played. C/D stands in the elimination "
              "draw, and has 1 match played. Clear Event removes all 2 pairs of the event and leaves the draw and 1 "
              "match played without their pairs. Clear the event?");
    EXPECT_EQ(event_removal_question("Dan", {{"Event 07 X", a}, {"Event 08 Y", c}}, 2),
              "Event 07 X: Dan stands in the elimination draw, and has 1 match played. Event 08 Y: Dan has 1 match "
              "played. Removing the events from the entry leaves the draw and 2 matches played with a player who is "
              "not entered in them. Remove the events?");

    // A player's events: the draws of two events, one result.
    EXPECT_EQ(event_removal_question("Dan Drawn",
                                     {{"Event 01 A", at(1, {2}, false, 1)}, {"Event 02 B", at(2, {}, true, 0)}}, 3),
              "Event 01 A: Dan Drawn stands in group 2, and has 1 match played. Event 02 B: Dan Drawn stands in the "
              "elimination draw. Removing the events from the entry leaves the draws and 1 match played with a "
              "player who is not entered in them. Remove the events?");
    EXPECT_EQ(event_removal_question("Dan Drawn", {{"Event 01 A", at(1, {}, false, 1)}}, 1),
              "Event 01 A: Dan Drawn has 1 match played. Removing the event from the entry leaves 1 match played "
              "with a player who is not entered in it. Remove the event?");
}

}  // namespace
