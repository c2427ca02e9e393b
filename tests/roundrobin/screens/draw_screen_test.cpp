/*
 * Drives the create-draw screen the way a director would and compares what it leaves in the
 * tables, the tournament folder and the dialogs. A test first stores an event and its entrants,
 * opens the screen with rrdraws::show_for_event, steps the group size if it needs to, and clicks
 * createdraw. An expected message is registered, with its answer, before the call or click that
 * raises it. The draws already in place are written straight to the tables through write_draw, so
 * the tests can tell what a refused, declined or accepted draw changes.
 */
#include "data/keys.h"
#include "data/paths.h"
#include "data/score_row.h"
#include "data/shared_state.h"
#include "platform/files/files.h"
#include "platform/ui/keys.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/screens/rrdraws.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/seedings.h"
#include "roundrobin/rr_fixture.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "support/held_file.h"
#include "support/qt/tournament_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <QScrollBar>
#include <QTest>

// The table helpers are inherited as protected, so the test bodies, which derive from this class,
// call group_rows, add_result and the like without a prefix.
class draw_screen : public tournament_test, protected rr_table_helpers {
protected:
    void SetUp() override
    {
        // The base sets up the tournament before the main window opens on it.
        tournament_test::SetUp();
        open_main_window();
    }

    // The grid's count cells: (largest size, group size) -> text.
    static std::map<std::pair<int, int>, std::string> counts(const rrdraws& s)
    {
        // Row r stands for a largest size of r + 2 and column c for a group size of c + 1, so row
        // 8, column 9 becomes the key {10, 10}. Blank cells are left out, so comparing the whole
        // map also proves that no other cell holds a count.
        std::map<std::pair<int, int>, std::string> cells;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 9; ++c)
                if (!s.MSFlexGrid1->text_matrix(r, c).empty())
                    cells[{r + 2, c + 1}] = s.MSFlexGrid1->text_matrix(r, c);
        return cells;
    }
};

TEST_F(draw_screen, load_counts_labels_and_proposes)
{
    add_event(5, "MEN'S SINGLES", 2);
    add_ten_entrants();
    // Two more entrants make 12, and the event has 2 seeded, so the tests below can tell the
    // number entered from the number left to place.
    add_entrant(111, "Top", "One", 2500, "05");
    add_entrant(112, "Top", "Two", 2400, "05");
    EXPECT_EQ(rrdraws::show_for_event(5), 12);
    auto* s = ui::find_screen<rrdraws>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->caption(), "Create Round Robin Draws");
    // The name is padded to 30 characters: 13 of its own and 17 spaces. With "05 - " before it (5)
    // and the counts after it (25) the label comes to 60.
    EXPECT_EQ(s->Label4->caption(),
              "05 - MEN'S SINGLES" + std::string(17, ' ') + " players =  12 seeded = 2");
    EXPECT_EQ(s->Label4->caption().size(), 60u);
    EXPECT_EQ(list_count, 12);
    EXPECT_EQ(current_eventnum, 5);
    EXPECT_EQ(current_eventname, "MEN'S SINGLES" + std::string(17, ' '));
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(0, 1), " 2 man");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(0, 9), "10 man");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(1, 0), " 3 max");
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(8, 0), " 10 max");
    // The counts are for 10 players, the 12 entered less the 2 seeded. Largest size 3 gives two
    // groups of 3 and two of 2 (6 + 4), size 4 one of 4 and two of 3 (4 + 6), size 5 two of 5, and
    // size 10 a single group. Sizes 6 to 9 can not split 10 into groups of that size and one less,
    // so their rows stay blank.
    EXPECT_EQ(counts(*s), (std::map<std::pair<int, int>, std::string>{
                              {{3, 2}, " 2"}, {{3, 3}, " 2"}, {{4, 3}, " 2"}, {{4, 4}, " 1"},
                              {{5, 5}, " 2"}, {{10, 10}, " 1"}}));
    EXPECT_EQ(s->plygrps->caption(), " 4");
    EXPECT_TRUE(s->createdraw->isEnabled());
    // From the proposed 4 the arrows visit only sizes that have counts: up goes to 5, skips 6 to 9
    // to reach 10, then wraps round to 3; down wraps from 3 back to 10 and then reaches 5.
    const char* steps[][2] = {{"up", " 5"}, {"up", " 10"}, {"up", " 3"}, {"down", " 10"}, {"down", " 5"}};
    for (auto [dir, size] : steps) {
        if (std::string(dir) == "up") s->UpDown1->click_up();
        else s->UpDown1->click_down();
        EXPECT_EQ(s->plygrps->caption(), size) << dir;
    }
}

TEST_F(draw_screen, too_few_entrants)
{
    add_event(5, "MEN'S SINGLES");
    add_event(6, "SEEDED", 2);
    // The last argument lists the events entered, two digits each: "0506" enters the player in
    // events 05 and 06.
    add_entrant(101, "A", "A", 100, "0506");
    add_entrant(102, "B", "B", 100, "0506");
    expect_message("There aren't enough teams for a round robin. Please exit the create round robin teams screen.");
    EXPECT_EQ(rrdraws::show_for_event(5), 2);
    auto* s = ui::find_screen<rrdraws>();
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_TRUE(counts(*s).empty());

    // Event 6 now has 4 entered, but its 2 seeded leave only 2 to place. The screen therefore
    // refuses it, while show_for_event still returns the 4 entered.
    add_entrant(103, "C", "C", 100, "06");
    add_entrant(104, "D", "D", 100, "06");
    // shown again for another event, the screen loads for it
    expect_message("There is only 2 players");
    EXPECT_EQ(rrdraws::show_for_event(6), 4);
    // The pointer found for event 5 is used again on purpose: the second call loads the same
    // screen rather than opening another.
    EXPECT_EQ(s->loaded_event(), 6);
    EXPECT_EQ(s->Label4->caption().substr(0, 8), "06 - SEE");
    EXPECT_FALSE(s->createdraw->isEnabled());
    EXPECT_FALSE(s->UpDown1->isEnabled());
}

TEST_F(draw_screen, create_draw_replaces_draw_results_and_seedings)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    // The old draw splits the 10 entrants into two groups of 3 and two of 2, which are the last
    // two arguments. Its largest size, 3, differs from the 4 the screen proposes, so the header
    // checked at the end can only come from the new draw.
    write_draw(5, 3, draw_kind::snake, plan_draw(5, 3).list, place_groups(draw_kind::snake, 10, 3, 2, 2));
    // The key is the event in three digits, R for a group match, the group in three and each
    // player in six: 005, R, 001, 000101, 000104.
    add_result("005R001000101000104", 5);
    add_result("005R001000101000107", 5);
    write_seedings_file(5, {1, 2});
    // Kept to prove that answering No leaves the rows exactly as they were.
    const auto old_rows = group_rows();

    rrdraws::show_for_event(5);
    auto* s = ui::find_screen<rrdraws>();
    // Entry 0 is the straight method, which the header shows later as an advanceposition of 0.
    s->method.select(0);
    // No keeps everything
    expect_message("Event 05 MEN'S SINGLES has 2 matches played. A new draw deletes their results. Make the new draw?",
                   ui::answer::no);
    s->createdraw->click();
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    EXPECT_EQ(group_rows(), old_rows);
    EXPECT_EQ(count_event_results(5), 2);
    EXPECT_TRUE(seedings_file_exists(5));
    EXPECT_EQ(ui::find_screen<rrdraws>(), s);

    expect_message_containing("has 2 matches played", ui::answer::yes);
    s->createdraw->click();
    ui::do_events();
    EXPECT_EQ(count_event_results(5), 0);
    EXPECT_FALSE(seedings_file_exists(5));
    const auto header = read_rrgroups_header(5);
    ASSERT_TRUE(header);
    // Ten players at a largest size of 4 make three groups, 4 + 3 + 3. The rows then number 11:
    // ten places and the header.
    EXPECT_EQ(header->position, 4);
    EXPECT_EQ(header->groupnum, 3);
    EXPECT_EQ(header->advanceposition, 0);  // straight
    EXPECT_EQ(group_rows().size(), 11u);
    EXPECT_EQ(ui::find_screen<rrdraws>(), nullptr);
    EXPECT_NE(ui::find_screen<rrgroups>(), nullptr);
    EXPECT_EQ(rr_eventnum, 0);  // the groups screen opens afresh on its event list
}

// A draw whose winners went on to an elimination draw: the question names the group
// results, the draw file and the elimination results, No is its default, and Yes removes
// all of them with the old groups; another event keeps its own.
TEST_F(draw_screen, a_new_draw_removes_the_elimination_draw_made_from_the_groups)
{
    add_event(5, "MEN'S SINGLES");
    add_event(6, "WOMEN'S SINGLES");
    add_ten_entrants();
    write_draw(5, 3, draw_kind::snake, plan_draw(5, 3).list, place_groups(draw_kind::snake, 10, 3, 2, 2));
    add_result("005R001000101000104", 5);
    const auto add_elimination_result = [](const std::string& key, int event) {
        auto scores = open_scores();
        scores_rs.add_new();
        scores_rs.set("recordid", key);
        scores_rs.set("eventnum", event);
        scores_rs.set("typematch", "S");
        // The last twelve digits of the key are the two players, six each, so
        // "005S1001000101000104" gives 101 and 104. Taking them from the end works whatever the
        // length of the round and match part before them.
        scores_rs.set("player1", std::stol(key.substr(key.size() - 12, 6)));
        scores_rs.set("player2", std::stol(key.substr(key.size() - 6)));
        scores_rs.set("game1", 5);
        scores_rs.set("game2", 5);
        scores_rs.set("game3", 5);
        scores_rs.set("matchstatep1", "W");  // a match played
        scores_rs.set("matchstatep2", "L");
        scores_rs.update();
    };
    // Event 5 gets two elimination matches besides its group match, and event 6 one that must
    // outlive the new draw.
    add_elimination_result("005S1001000101000104", 5);
    add_elimination_result("005S1002000102000107", 5);
    add_elimination_result("006S1001000101000104", 6);
    files::write_lines(tournament_path + "SEevent05.idx", {"000101", "000104"});
    files::write_lines(tournament_path + "SEevent06.idx", {"000101", "000104"});

    rrdraws::show_for_event(5);
    auto* s = ui::find_screen<rrdraws>();
    // Group and elimination matches are counted apart, 1 and 2, although they share one results
    // table.
    const std::string question =
        "Event 05 MEN'S SINGLES has 1 group match played, the elimination draw SEevent05.idx made from its "
        "groups and 2 elimination matches played. A new draw deletes them all. Make the new draw?";
    expect_message(question, ui::answer::no);
    s->createdraw->click();
    EXPECT_EQ(dialogs().history().back().default_button, 2);  // No
    // All three results of event 5 are still there: one group match and two elimination matches.
    EXPECT_EQ(count_event_results(5), 3);
    EXPECT_TRUE(files::exists(tournament_path + "SEevent05.idx"));

    expect_message(question, ui::answer::yes);
    s->createdraw->click();
    ui::do_events();
    EXPECT_EQ(count_event_results(5), 0);
    EXPECT_FALSE(files::exists(tournament_path + "SEevent05.idx"));
    EXPECT_EQ(result_keys(), std::vector<std::string>{"006S1001000101000104"});
    EXPECT_TRUE(files::exists(tournament_path + "SEevent06.idx"));

    // Only an elimination draw left behind (no results at all): still named and removed.
    files::write_lines(tournament_path + "SEevent05.idx", {"000101", "000104"});
    rrdraws::show_for_event(5);
    s = ui::find_screen<rrdraws>();
    // With no results left to count, the question names the file alone.
    expect_message("Event 05 MEN'S SINGLES has the elimination draw SEevent05.idx made from its groups. "
                   "A new draw deletes it. Make the new draw?",
                   ui::answer::yes);
    s->createdraw->click();
    ui::do_events();
    EXPECT_FALSE(files::exists(tournament_path + "SEevent05.idx"));
}

// Every file a new draw changes is checked before the question and before its first
// write: an elimination draw or seedings file it could not delete (a directory in its
// place), or a table another program holds (a second connection inside BEGIN EXCLUSIVE:
// the groups, or the results the question counts), refuses the draw the one way: the file
// named, "Nothing was changed", the old groups, results and files whole, and the screen
// open for another try. Once the way is clear, the same click draws.
TEST_F(draw_screen, a_draw_whose_files_cannot_all_change_writes_nothing)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    write_draw(5, 3, draw_kind::snake, plan_draw(5, 3).list, place_groups(draw_kind::snake, 10, 3, 2, 2));
    add_result("005R001000101000104", 5);
    add_result("005S1001000101000104", 5);
    const std::string draw_file = tournament_path + "SEevent05.idx", seedings = tournament_path + "RRevent05.sdg";
    files::write_lines(draw_file, {"000101", "000104"});
    write_seedings_file(5, {101, 104});
    const auto groups = group_rows();
    const auto results = result_keys();
    // A directory takes the file's own path, so the path still exists but can not be deleted or
    // written as a file.
    const auto in_place_of = [](const std::string& path) {
        files::remove_file(path);
        files::make_directory(path);
    };
    // std::filesystem::remove deletes the directory because it is empty; the file is then written
    // again for the next case to start from.
    const auto file_again = [](const std::string& path) {
        std::filesystem::remove(files::host_path(path));
        files::write_lines(path, {"000101"});
    };
    // Declared outside the cases because arrange takes the hold and undo, a separate call,
    // releases it.
    std::optional<held_file> held;
    const std::string not_made = "\n\nNothing was changed: the new draw of event 05 was not made.";
    const auto in_use = [](const std::string& file) {
        return "The file " + tournament_path + file + " is in use by another program.";
    };
    // Each case pairs the way to block one file with the way to free it again and the full message
    // expected in between. The loop depends on undo restoring the start, since the cases share one
    // event and one open screen.
    struct {
        const char* what;
        std::function<void()> arrange, undo;
        std::string refusal;
    } cases[] = {
        {"the elimination draw file a directory", [&] { in_place_of(draw_file); }, [&] { file_again(draw_file); },
         "Cannot write " + draw_file + ": it is a directory" + not_made},
        {"the seedings file a directory", [&] { in_place_of(seedings); }, [&] { file_again(seedings); },
         "Cannot write " + seedings + ": it is a directory" + not_made},
        {"rrgroups.mdb held", [&] { held.emplace(tournament_path + "rrgroups.mdb", file_hold::locked); },
         [&] { held.reset(); }, in_use("rrgroups.mdb") + not_made},
        {"scores.mdb held", [&] { held.emplace(tournament_path + "scores.mdb", file_hold::locked); },
         [&] { held.reset(); }, in_use("scores.mdb") + not_made},
    };
    rrdraws::show_for_event(5);
    auto* s = ui::find_screen<rrdraws>();
    ASSERT_TRUE(s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Refused before the question: the director is not asked about a draw that cannot be made.
        expect_message(c.refusal);
        QTest::mouseClick(s->createdraw, Qt::LeftButton);
        ui::do_events();
        // The block is lifted before the checks, which read the tables the last two cases hold
        // locked.
        c.undo();
        EXPECT_EQ(group_rows(), groups);
        EXPECT_EQ(result_keys(), results);
        EXPECT_TRUE(files::exists(draw_file));
        EXPECT_TRUE(files::exists(seedings));
        EXPECT_EQ(ui::find_screen<rrdraws>(), s);
    }

    // The same screen, never reopened, now gets as far as the question.
    expect_message_containing("Make the new draw?", ui::answer::yes);
    QTest::mouseClick(s->createdraw, Qt::LeftButton);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrdraws>(), nullptr);
    EXPECT_TRUE(result_keys().empty());
    EXPECT_FALSE(files::exists(draw_file));
    EXPECT_FALSE(files::exists(seedings));
    EXPECT_EQ(read_rrgroups_header(5)->position, 4);
}

TEST_F(draw_screen, a_size_that_no_longer_fits_writes_nothing)
{
    add_event(5, "MEN'S SINGLES");
    add_ten_entrants();
    rrdraws::show_for_event(5);
    auto* s = ui::find_screen<rrdraws>();
    // One step up from the proposed 4.
    s->UpDown1->click_up();
    ASSERT_EQ(s->plygrps->caption(), " 5");
    // The entrant arrives after the screen has loaded, so the click must count the entries again.
    // Groups of 5 and 4 can make 10, 12 or 13 players, but not 11.
    add_entrant(111, "Late", "Comer", 1000, "05");  // 11 do not make groups of 5
    expect_message("Groups of at most 5 players no longer fit the 11 players entered. Please choose the group size again.");
    s->createdraw->click();
    EXPECT_TRUE(group_rows().empty());

    // the entries shrink below three: the draw is refused the same way
    s->UpDown1->click_down();
    {
        // The inner block closes the table before the next click reads the entries.
        auto tourny = open_tourny();
        while (!tourny_rs.eof()) {
            // Leaves only players 101 and 102, one short of the three a draw needs.
            if (tourny_rs["Playernum"].as_int() > 102) tourny_rs.remove();
            tourny_rs.move_next();
        }
    }
    expect_message("There is only 2 players");
    s->createdraw->click();
    EXPECT_TRUE(group_rows().empty());
}

// Every control shows whole inside the screen: the grid's last row (largest size 10) too.
TEST_F(draw_screen, every_control_shows_whole)
{
    add_event(5, "MEN'S SINGLES", 2);
    add_ten_entrants();
    rrdraws::show_for_event(5);
    auto* s = ui::find_screen<rrdraws>();
    ASSERT_TRUE(s);
    // Lets pending layout and paint events run, so the sizes measured below are the final ones.
    ui::do_events();
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // names of the controls at fault.
    EXPECT_EQ(controls_cut_off(*s), std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(*s), std::vector<std::string>{});
    EXPECT_FALSE(s->MSFlexGrid1->verticalScrollBar()->isVisible());
    EXPECT_FALSE(s->MSFlexGrid1->horizontalScrollBar()->isVisible());
    // Row 8 is the last size row, 8 + 2 = 10. Hidden scroll bars alone would not prove that it
    // lies wholly within the viewport.
    const QRect last_row = s->MSFlexGrid1->cell_rect(8, 0);
    EXPECT_TRUE(s->MSFlexGrid1->viewport()->rect().contains(last_row));
    screenshot(s, "rrdraws_whole");
}
