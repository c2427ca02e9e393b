#include "roundrobin/draw_rules.h"

#include "data/keys.h"

#include "roundrobin/group_sizes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Seeds by group, in place order; 0 for a bye.
std::map<int, std::vector<int>> seeds_by_group(draw_kind kind, int n, int m)
{
    const group_counts c = count_groups(n, m);
    std::map<int, std::vector<int>> seeds;
    for (const group_place& p : place_groups(kind, n, m, c.full, c.short_groups)) {
        EXPECT_EQ(static_cast<int>(seeds[p.group].size()), p.position);
        seeds[p.group].push_back(p.index < 0 ? 0 : n - p.index);
    }
    return seeds;
}

}  // namespace

TEST(draw_rules, straight_and_snake_placement)
{
    using seeds = std::map<int, std::vector<int>>;
    struct {
        draw_kind kind;
        int n, m;
        seeds expected;
    } cases[] = {
        {draw_kind::straight, 10, 4, {{1, {1, 4, 7, 10}}, {2, {2, 5, 8}}, {3, {3, 6, 9}}}},
        {draw_kind::snake, 10, 4, {{1, {1, 6, 7, 0}}, {2, {2, 5, 8, 0}}, {3, {3, 4, 9, 10}}}},
        {draw_kind::snake, 9, 3, {{1, {1, 6, 7}}, {2, {2, 5, 8}}, {3, {3, 4, 9}}}},
        {draw_kind::straight, 9, 3, {{1, {1, 4, 7}}, {2, {2, 5, 8}}, {3, {3, 6, 9}}}},
        {draw_kind::straight, 7, 4, {{1, {1, 3, 5, 7}}, {2, {2, 4, 6}}}},
        {draw_kind::snake, 7, 4, {{1, {1, 4, 5, 0}}, {2, {2, 3, 6, 7}}}},
        // m odd: the bye falls in the last group
        {draw_kind::snake, 11, 3, {{1, {1, 8, 9}}, {2, {2, 7, 10}}, {3, {3, 6, 11}}, {4, {4, 5, 0}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(seeds_by_group(c.kind, c.n, c.m), c.expected)
            << (c.kind == draw_kind::snake ? "snake " : "straight ") << c.n << "/" << c.m;
}

TEST(draw_rules, seed_order_and_seed_out)
{
    std::vector<draw_entrant> list{{1950, 103, "c"}, {0, 110, "j"}, {2100, 101, "a"},
                                   {1950, 102, "b"}, {0, 109, "i"}};
    order_draw_list(list);
    std::vector<long> order;
    for (const auto& d : list) order.push_back(d.playernum);
    // read from the end: 101, then 103 before 102, 110 before 109
    EXPECT_EQ(order, (std::vector<long>{109, 110, 102, 103, 101}));
    seed_out(list, 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.back().playernum, 102);
    seed_out(list, 7);
    EXPECT_TRUE(list.empty());
}

TEST(draw_rules, entry_slices_name_the_event)
{
    EXPECT_EQ(entry_event_slices("0105 7 "), (std::vector<std::string>{"01", "05", " 7"}));
    EXPECT_EQ(entry_event_slices("015 "), (std::vector<std::string>{"01", "5"}));
    EXPECT_EQ(entry_event_slices("01051"), (std::vector<std::string>{"01", "05", "1"}));
    EXPECT_TRUE(entry_event_slices(" ").empty());
    struct {
        const char* events;
        int event;
        int by_number, by_code;
    } cases[] = {
        {"0105", 5, 1, 1}, {"0505", 5, 2, 2}, {"0150", 5, 0, 0},
        {"01 5", 5, 1, 0},  // " 5" has the value 5 but is not the code "05"
        {"015 ", 5, 1, 0}, {"", 5, 0, 0}, {"12", 12, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slices_naming_event(c.events, c.event, slice_match::number), c.by_number) << c.events;
        EXPECT_EQ(slices_naming_event(c.events, c.event, slice_match::code), c.by_code) << c.events;
    }
    EXPECT_TRUE(drawn_player("Smith", false));
    EXPECT_FALSE(drawn_player("-Smith", false));
    EXPECT_FALSE(drawn_player("Smith", true));
    EXPECT_TRUE(drawn_player("Smith/Jones", true));
    EXPECT_FALSE(drawn_player("-Smith/Jones", true));
}

TEST(draw_rules, texts_of_the_groups_screen)
{
    const std::string cell = group_cell_text(1850, "Ann ", "Lee  ", "  ", "Boston ", "MA");
    EXPECT_EQ(cell, "1850  Ann Lee\n          (N/A)\n          Boston, MA");
    EXPECT_EQ(group_cell_text(-3, "A", "B", "TTC", "", ""), "0000  A B\n          (TTC)\n          , ");
    EXPECT_EQ(bye_cell_text(), "0000  Bye\n          (N/A)\n          , ");
    EXPECT_TRUE(is_bye_cell(bye_cell_text()));
    EXPECT_FALSE(is_bye_cell(cell));

    EXPECT_EQ(cell_name(cell), " Ann Lee");
    EXPECT_EQ(remove_question(cell), "Remove  Ann Lee from this draw?");
    EXPECT_EQ(remove_question(bye_cell_text()), "Remove  Bye from this draw?");
    EXPECT_EQ(swap_question("Player", cell, bye_cell_text()), "Swap Player  Ann Lee with  Bye?");
    EXPECT_EQ(swapped_message("Player"), "Players Swapped.");
    EXPECT_EQ(swapped_message("Team"), "Teams Swapped.");
    // The insert question names the place and who stands there, on one line; the last
    // place of the largest group is J.
    EXPECT_EQ(insert_question("Ann Lee", 2, 1, {false, "Bo Jones"}),
              "Insert Ann Lee into group 2, place B, in place of Bo Jones?");
    EXPECT_EQ(insert_question("Blue Team", 12, 9, {true, ""}),
              "Insert Blue Team into group 12, place J, in place of the bye?");

    // The name stands whole: up to 30 characters the number keeps its place, a longer
    // name pushes it along (names of 29, 30, 31 and 46 characters).
    struct {
        const char *lname, *fname, *line;
    } lines[] = {
        {"Lee", "Ann", "Lee, Ann                       000012"},
        {"Smith-Worthington-Jones ", "Alexa", "Smith-Worthington-Jones, Alexa 000012"},
        {"Smith-Worthington-Jones ", "Alex", "Smith-Worthington-Jones, Alex  000012"},
        {"Smith-Worthington-Jones ", "Alexan", "Smith-Worthington-Jones, Alexan 000012"},
        {"Vanderbergh-Oostenbrugge", "Maximiliana-Josephine",
         "Vanderbergh-Oostenbrugge, Maximiliana-Josephine 000012"},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(entrant_line(l.lname, l.fname, 12), l.line);
        EXPECT_EQ(entrant_line_number(l.line), 12) << l.line;
    }
    EXPECT_EQ(entrant_line_number(entrant_line("Smith-Worthington-Jones", "Alexander", 4711)), 4711);

    struct {
        int group;
        const char* header;
    } headers[] = {{1, "Group   1"}, {12, "Group   12"}, {100, "Group   100"}};
    for (const auto& h : headers) {
        EXPECT_EQ(group_header_text(h.group), h.header);
        EXPECT_EQ(group_of_header(h.header), h.group);
    }
    EXPECT_EQ(group_of_header(cell), 0);
    EXPECT_EQ(group_of_header(""), 0);

    for (const std::string& hidden : {std::string(""), std::string("   "), std::string(" Lee"),
                                      std::string("-Lee"), std::string("\0Lee", 4)})
        EXPECT_FALSE(shown_in_groups(hidden)) << hidden;
    EXPECT_TRUE(shown_in_groups("Lee"));
}

// Which groups an edit of a drawn event changes: the group of a removed or inserted place,
// both groups of a swap (one when the places share it), every group of a new draw, and
// never a group of another event; and the line that names it in the question about a
// changed group's typed work.
TEST(draw_rules, the_groups_an_edit_changes_and_its_note)
{
    using k = group_edit::kind;
    struct {
        group_edit edit;
        std::vector<int> changed;  // of groups 1 to 5 of event 5
        int noted_group;
        std::string note;
    } cases[] = {
        {place_edit(k::removal, 5, 2), {2}, 2, "Removing a player changes the places of Group 2 of event 05."},
        {place_edit(k::insert, 5, 4), {4}, 4, "The insert changes the places of Group 4 of event 05."},
        {swap_edit(5, 1, 3), {1, 3}, 3, "The swap changes the places of Group 3 of event 05."},
        {swap_edit(5, 2, 2), {2}, 2, "The swap changes the places of Group 2 of event 05."},
        {new_draw_edit(5), {1, 2, 3, 4, 5}, 1, "The new draw replaces every group of event 05."},
    };
    for (const auto& c : cases) {
        std::vector<int> changed;
        for (int g = 1; g <= 5; ++g)
            if (c.edit.changes(5, g)) changed.push_back(g);
        EXPECT_EQ(changed, c.changed) << c.note;
        for (int g = 1; g <= 5; ++g) EXPECT_FALSE(c.edit.changes(15, g)) << "another event, " << c.note;
        EXPECT_EQ(group_edit_note(c.edit, c.noted_group), c.note);
    }
    // Asked about typed scores while the event has none saved, a place edit's note says
    // what Yes (the save locks the draw) and No do; a new draw deletes saved scores anyway.
    const std::string locks = " Saving its typed scores locks the draw: once any score of this event is saved, its "
                              "places can not be changed. Yes saves them and the ";
    EXPECT_EQ(group_edit_note(place_edit(k::removal, 5, 2), 2, true),
              "Removing a player changes the places of Group 2 of event 05." + locks +
                  "removal will not be made; No drops them and the removal is made.");
    EXPECT_EQ(group_edit_note(place_edit(k::insert, 5, 4), 4, true),
              "The insert changes the places of Group 4 of event 05." + locks +
                  "insert will not be made; No drops them and the insert is made.");
    EXPECT_EQ(group_edit_note(swap_edit(5, 1, 3), 1, true),
              "The swap changes the places of Group 1 of event 05." + locks +
                  "swap will not be made; No drops them and the swap is made.");
    EXPECT_EQ(group_edit_note(new_draw_edit(5), 1, true), "The new draw replaces every group of event 05.");
    EXPECT_EQ(swap_edit(5, 2, 2).groups, std::vector<int>{2});  // a group once
    EXPECT_EQ(group_title(12, 100), "Group 100 of event 12");
}

// A new draw stored whose old files could not all be deleted after it says what was done
// and which files are still there.
TEST(draw_rules, the_message_of_a_draw_that_left_old_files)
{
    EXPECT_EQ(draw_files_left_message(5, {}, "Cannot delete c:\\quorvex\\SEevent05.idx: Permission denied",
                                      {"SEevent05.idx", "RRevent05.sdg"}),
              "The new draw of event 05 is stored and its saved results are deleted.\n\n"
              "Cannot delete c:\\quorvex\\SEevent05.idx: Permission denied\n\n"
              "Still there, made from the old groups: SEevent05.idx and RRevent05.sdg.");
    EXPECT_EQ(draw_files_left_message(12, {"SEevent12.idx"}, "Cannot delete x", {"TMRRevent12.sdg"}),
              "The new draw of event 12 is stored and its saved results are deleted, and SEevent12.idx is deleted."
              "\n\nCannot delete x\n\nStill there, made from the old groups: TMRRevent12.sdg.");
}
