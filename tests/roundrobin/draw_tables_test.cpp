/*
 * Runs the draw functions against stored tables and compares the resulting rows field by field. A
 * test adds an event with entrants, lets draw() plan and write the groups, then redraws or edits
 * them and reads the rows back. A drawn event has one header row, whose key has 000 as its group
 * part, and a row for each place, including the byes of a snake draw. Results depend on the
 * groups, so a new draw deletes those of its event, while a draw that fails must leave rows and
 * seedings file as they were.
 */
#include "roundrobin/draw_tables.h"

#include "data/paths.h"
#include "data/score_row.h"
#include "platform/files/files.h"
#include "roundrobin/seedings.h"
#include "rr_fixture.h"

#include <gtest/gtest.h>

namespace {

// The full key is event, group and position in 3 digits each, rating in 4 and player number in 6:
// 005 001 000 2100 000101. In a header row, group holds the number of groups, position the largest
// group size, and adv the kind of draw (0 straight, 1 snake).
rrgroups_row row(const std::string& key, int event, int group, int position, int rating, long player,
                 std::optional<int> adv = std::nullopt)
{
    // The struct takes position before group, the reverse of the parameters; both are int, so a
    // mix-up would compile.
    return {key, event, position, group, rating, player, adv};
}

// Makes the draw as Create Draw does.
void draw(int event, int m, draw_kind kind)
{
    const draw_plan plan = plan_draw(event, m);
    // A failed ASSERT only leaves this helper: nothing is written, but the calling test runs on.
    ASSERT_EQ(plan.refused, draw_plan::refusal::none);
    write_draw(event, m, kind, plan.list,
               place_groups(kind, plan.entrants, m, plan.counts.full, plan.counts.short_groups));
}

}  // namespace

class draw_tables : public rr_tables_test {};

TEST_F(draw_tables, the_worked_example_straight_and_snake)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    draw(5, 4, draw_kind::straight);
    // Seeds 1, 4, 7 and 10 go to group 1. Equal ratings are seeded by higher number first, so 103
    // is seed 2 and 102 is seed 3, and 110 comes before 109. The two groups of three get no bye
    // rows.
    EXPECT_EQ(group_rows(), (std::vector<rrgroups_row>{
                                row("0050000000000000000", 5, 3, 4, 0, 0, 0),
                                row("0050010002100000101", 5, 1, 0, 2100, 101),
                                row("0050010011800000104", 5, 1, 1, 1800, 104),
                                row("0050010021500000107", 5, 1, 2, 1500, 107),
                                row("0050010030000000109", 5, 1, 3, 0, 109),
                                row("0050020001950000103", 5, 2, 0, 1950, 103),
                                row("0050020011720000105", 5, 2, 1, 1720, 105),
                                row("0050020021400000108", 5, 2, 2, 1400, 108),
                                row("0050030001950000102", 5, 3, 0, 1950, 102),
                                row("0050030011600000106", 5, 3, 1, 1600, 106),
                                row("0050030020000000110", 5, 3, 2, 0, 110),
                            }));
    draw(5, 4, draw_kind::snake);
    // The second draw replaces the first one's rows. A bye written by a draw has a key of only
    // nine digits, without the rating and player parts.
    EXPECT_EQ(group_rows(), (std::vector<rrgroups_row>{
                                row("0050000000000000000", 5, 3, 4, 0, 0, 1),
                                row("0050010002100000101", 5, 1, 0, 2100, 101),
                                row("0050010011600000106", 5, 1, 1, 1600, 106),
                                row("0050010021500000107", 5, 1, 2, 1500, 107),
                                row("005001003", 5, 1, 3, 0, 0),
                                row("0050020001950000103", 5, 2, 0, 1950, 103),
                                row("0050020011720000105", 5, 2, 1, 1720, 105),
                                row("0050020021400000108", 5, 2, 2, 1400, 108),
                                row("005002003", 5, 2, 3, 0, 0),
                                row("0050030001950000102", 5, 3, 0, 1950, 102),
                                row("0050030011800000104", 5, 3, 1, 1800, 104),
                                row("0050030020000000110", 5, 3, 2, 0, 110),
                                row("0050030030000000109", 5, 3, 3, 0, 109),
                            }));
}

TEST_F(draw_tables, entrants_counted_and_listed)
{
    add_event(5, "MEN'S SINGLES", 2);
    add_event(7, "DOUBLES", 0, 1);
    add_event(8, "ELIMINATION", 0, 0, 0, 1);
    add_ten_entrants("0507");
    add_entrant(111, "Top", "One", 2500, "05");
    add_entrant(112, "Top", "Two", 2400, "05");
    add_entrant(113, "-Hidden", "H", 2000, "05");
    add_entry(114, "05");  // no player row
    add_entrant(115, "Lee/Kim", " ", 3000, "07");
    add_entrant(116, "Odd", "Slice", 100, "0 5");  // " 5" counts by value only
    // The ten, 111, 112 and 116 make 13; the hidden player and the entry without a player row are
    // left out.
    EXPECT_EQ(count_draw_entrants(5), 13);
    // Of the eleven entered in the doubles only 115 has a name with a slash, so only that one
    // counts.
    EXPECT_EQ(count_draw_entrants(7), 1);
    EXPECT_EQ(count_draw_entrants(8), 0);  // begins with single elimination
    EXPECT_EQ(count_draw_entrants(9), 0);  // no event row

    // the draw compares codes and seeds out the two best (111 and 112)
    const draw_plan plan = plan_draw(5, 4);
    // From the 13 counted, 116 drops out because its slice is not the code "05", and two are
    // seeded out, leaving 10.
    EXPECT_EQ(plan.entrants, 10);
    EXPECT_EQ(plan.list.back().playernum, 101);
    EXPECT_EQ(plan.list.back().name, "Last101, First");
    EXPECT_EQ(plan_draw(7, 3).refused, draw_plan::refusal::too_few);
    // A refused plan still carries its list.
    EXPECT_EQ(plan_draw(7, 3).list.front().name, "Lee/Kim");
    EXPECT_EQ(plan_draw(5, 6).refused, draw_plan::refusal::size_no_longer_fits);  // 10 in groups of 6
}

TEST_F(draw_tables, a_new_draw_replaces_only_its_own_event)
{
    add_event(5, "MEN'S SINGLES");
    // Events 5 and 50 have similar digits, so a loose key match would delete rows of the wrong
    // one: their keys start with 005 and 050.
    add_event(50, "OTHER");
    add_ten_entrants("0550");
    draw(50, 5, draw_kind::straight);
    draw(5, 3, draw_kind::snake);
    add_result("005R001000101000104", 5);
    add_result("005S001000101000102", 5);
    add_result("050R001000101000104", 50);
    EXPECT_EQ(count_event_results(5), 2);
    EXPECT_TRUE(event_has_results(5));
    const auto event50 = read_event_groups(50);

    draw(5, 4, draw_kind::straight);
    EXPECT_EQ(result_keys(), std::vector<std::string>{"050R001000101000104"});
    EXPECT_FALSE(event_has_results(5));
    EXPECT_EQ(read_event_groups(50), event50);
    const auto event5 = read_event_groups(5);
    ASSERT_TRUE(event5);
    EXPECT_EQ(event5->header.position, 4);
    EXPECT_EQ(event5->places.size(), 10u);
    // Each event has a header and ten places, 22 rows in all; neither straight draw stores byes.
    EXPECT_EQ(group_rows().size(), 11u + 1u + 10u);
}

TEST_F(draw_tables, a_draw_failing_half_way_keeps_the_old_draw_results_and_file)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    draw(5, 3, draw_kind::snake);
    add_result("005R001000101000104", 5);
    write_seedings_file(5, {1, 2, 4, 3});
    const auto before = group_rows();

    // the results table is gone: the groups are written, then the delete of the results
    // fails and the whole draw is undone
    files::remove_file(tournament_path + "scores.mdb");
    // Planned outside the throw check, so that an exception from planning can't pass for the
    // expected one.
    const draw_plan plan = plan_draw(5, 4);
    EXPECT_ANY_THROW(write_draw(5, 4, draw_kind::straight, plan.list,
                                place_groups(draw_kind::straight, 10, 4, 1, 2)));
    EXPECT_EQ(group_rows(), before);
    // The seedings file can't be rolled back with the tables, so it must still exist after a
    // failed draw.
    EXPECT_TRUE(seedings_file_exists(5));
}

TEST_F(draw_tables, bye_insert_and_swap_rewrite_exactly_their_rows)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    add_player(200, "New", "Comer", -4);
    draw(5, 4, draw_kind::snake);
    auto expected = group_rows();
    // Finds the expected row of a place and returns a reference, so that assigning to it records
    // an edit. Header rows are skipped by their 000 group part, since their group and position
    // fields hold counts that could pass for a place.
    const auto at = [&](int g, int pos) -> rrgroups_row& {
        for (auto& r : expected)
            if (r.groupnum == g && r.position == pos && r.recordid.size() > 3 && r.recordid.substr(3, 3) != "000")
                return r;
        throw std::out_of_range("no place");
    };

    ASSERT_TRUE(remove_to_bye(5, {2, 1}));
    // Removal keeps the nine digits of the place and fills the other ten characters of the key
    // with blanks, unlike the short key of a drawn bye.
    at(2, 1) = row("005002001          ", 5, 2, 1, 0, 0);
    EXPECT_EQ(group_rows(), expected);

    // The negative rating is stored as 0, in the key as well as in the rating field.
    ASSERT_TRUE(put_in_place(5, {1, 3}, -4, 200));  // a bye takes the new entrant
    at(1, 3) = row("0050010030000000200", 5, 1, 3, 0, 200);
    EXPECT_EQ(group_rows(), expected);

    // Keys are rebuilt: each entrant's rating and number move, while the group and position digits
    // stay with the place.
    ASSERT_TRUE(swap_group_slots(5, {1, 0}, {3, 3}));
    at(1, 0) = row("0050010000000000109", 5, 1, 0, 0, 109);
    at(3, 3) = row("0050030032100000101", 5, 3, 3, 2100, 101);
    EXPECT_EQ(group_rows(), expected);

    ASSERT_TRUE(swap_group_slots(5, {2, 1}, {2, 0}));  // a bye moves like an entrant
    at(2, 1) = row("0050020011950000103", 5, 2, 1, 1950, 103);
    // A bye that was swapped gets zeros for rating and player, a third form of bye key beside the
    // short and the blank-filled one.
    at(2, 0) = row("0050020000000000000", 5, 2, 0, 0, 0);
    EXPECT_EQ(group_rows(), expected);

    ASSERT_TRUE(swap_group_slots(5, {1, 1}, {1, 1}));  // the same place: nothing changes
    EXPECT_EQ(group_rows(), expected);

    // places without a row change nothing
    EXPECT_FALSE(remove_to_bye(5, {4, 0}));
    EXPECT_FALSE(put_in_place(5, {1, 4}, 100, 200));
    // The first place exists, so nothing may be written before both are found. The header also
    // holds group 3 and position 4, but must not be taken for a place.
    EXPECT_FALSE(swap_group_slots(5, {1, 0}, {3, 4}));
    EXPECT_FALSE(swap_group_slots(6, {1, 0}, {1, 1}));
    EXPECT_EQ(group_rows(), expected);
}

TEST_F(draw_tables, shown_places_and_the_entrant_list)
{
    add_event(5, "MEN'S SINGLES");
    add_player(101, "Lee", "Ann", 1850, "TTC", "Boston", "MA");
    add_entry(101, "05");
    add_entrant(102, "Kim", "Bo", 1700, "05");
    add_entrant(103, "Park", "Cy", 1600, "05");
    add_entrant(104, "Zed", "Di", 1500, "03");
    add_entrant(105, "Ng", "Ed", 1400, "05");
    draw(5, 4, draw_kind::snake);  // 4 entrants: one group of 4
    {
        // These edits come after the draw, to show which texts follow the players table and which
        // stay as drawn.
        auto players = open_players();
        players_rs.seek("=", 102L);
        players_rs.edit();
        players_rs.set("rating", 1999);  // the present rating shows
        players_rs.update();
        players_rs.seek("=", 103L);
        players_rs.edit();
        players_rs.set("lname", "-Park");
        players_rs.update();
    }
    // Position 3 is held by 105, the lowest rated of the four.
    ASSERT_TRUE(remove_to_bye(5, {1, 3}));
    const auto shown = read_shown_groups(5);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->largest_size, 4);
    EXPECT_EQ(shown->groups, 1);
    ASSERT_EQ(shown->places.size(), 4u);
    EXPECT_EQ(shown->places[0].text, "1850  Ann Lee\n          (TTC)\n          Boston, MA");
    // The new rating 1999 is shown, yet the entrant stays second behind 1850: places are not
    // sorted again.
    EXPECT_EQ(shown->places[1].text, "1999  Bo Kim\n          (N/A)\n          , ");
    // A player whose last name now starts with "-" keeps the place, but its text is empty.
    EXPECT_EQ(shown->places[2].text, "");
    EXPECT_TRUE(shown->places[3].bye);
    EXPECT_EQ(shown->places[3].text, bye_cell_text());
    EXPECT_FALSE(read_shown_groups(6));

    // The list runs by player number and isn't tied to the event: 104, entered only in event 3,
    // and 105, just removed, are in it, while the hidden 103 is not.
    EXPECT_EQ(entrant_list_lines(), (std::vector<std::string>{entrant_line("Lee", "Ann", 101),
                                                              entrant_line("Kim", "Bo", 102),
                                                              entrant_line("Zed", "Di", 104),
                                                              entrant_line("Ng", "Ed", 105)}));
    const auto entrant = read_insert_entrant(101);
    ASSERT_TRUE(entrant);
    EXPECT_EQ(entrant->rating, 1850);
    EXPECT_FALSE(read_insert_entrant(999));
}
