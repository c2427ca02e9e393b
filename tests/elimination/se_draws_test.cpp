#include "elimination/se_draws.h"
#include "data/held_numbers.h"

#include "data/rrgroups_row.h"
#include "elimination/draw_file.h"
#include "roundrobin/draw_rules.h"
#include "roundrobin/draw_tables.h"
#include "roundrobin/match_result.h"
#include "platform/files/files.h"
#include "se_fixture.h"
#include "stopped_rename.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

class se_draws : public se_test {
protected:
    std::mt19937 rng{12345};
    std::function<double()> uniform()
    {
        return [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
    }
    static bool never(const std::string&) { return false; }
    static bool always(const std::string&) { return true; }

    // Groups of event 3: `g` groups of three, place p of group g is player 10 g + p, the
    // first `decided` places advancing in order.
    static void groups(int g, int decided)
    {
        auto rr = open_rrgroups();
        rrgroups_row h;
        h.recordid = rrgroups_header_key(3);
        h.eventnum = 3;
        h.position = 3;
        h.groupnum = g;
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, h);
        rrgroups_rs.update();
        for (int grp = 1; grp <= g; ++grp)
            for (int pos = 0; pos < 3; ++pos) {
                rrgroups_row r;
                r.eventnum = 3;
                r.groupnum = grp;
                r.position = pos;
                r.player = 10L * grp + pos + 1;
                r.rating = 1000;
                r.recordid = rrgroups_row_key(3, grp, pos, r.rating, r.player);
                if (pos < decided) r.advanceposition = pos + 1;
                rrgroups_rs.add_new();
                write_rrgroups_fields(rrgroups_rs, r);
                rrgroups_rs.update();
            }
    }
};

bool same_set(std::vector<long> a, std::vector<long> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

}  // namespace

TEST_F(se_draws, a_direct_draw_is_written_by_rating_and_its_tiers_drawn_by_lot)
{
    add_event(1, "MENS SINGLES", 1, 1);
    for (int k = 1; k <= 9; ++k) {
        add_player(k, 2000 - 10 * k, "F", "L" + std::to_string(k));
        add_entry(k, "01");
    }
    const draw_load load = load_or_create_draw(1, never, uniform());
    ASSERT_TRUE(load.message.empty());
    const std::vector<long>& d = load.draw;
    ASSERT_EQ(d.size(), 16u);
    EXPECT_EQ(d[0], 1);
    EXPECT_EQ(d[1], 2);
    EXPECT_TRUE(same_set({d[2], d[3]}, {3, 4}));
    EXPECT_TRUE(same_set({d.begin() + 4, d.begin() + 8}, {5, 6, 7, 8}));
    EXPECT_TRUE(same_set({d.begin() + 8, d.end()}, {9, -1, -2, -3, -4, -5, -6, -7}));
    EXPECT_NE(std::vector<long>(d.begin() + 8, d.end()), (std::vector<long>{9, -1, -2, -3, -4, -5, -6, -7}));
    // The copy holds the same lines; byes in five digits.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent01.txt"), files::read_bytes("c:\\quorvex\\SEevent01.idx"));
    EXPECT_NE(files::read_bytes("c:\\quorvex\\SEevent01.idx").find("-00001\r\n"), std::string::npos);
    // Loaded again unchanged, without a new shuffle.
    EXPECT_EQ(load_or_create_draw(1, never, uniform()).draw, d);
}

TEST_F(se_draws, a_seedings_file_keeps_a_direct_draw_in_rating_order)
{
    add_event(1, "MENS SINGLES", 1, 1);
    for (int k = 1; k <= 5; ++k) {
        add_player(k, 2000 - 10 * k, "F", "L" + std::to_string(k));
        add_entry(k, "01");
    }
    files::write_lines("c:\\quorvex\\RRevent01.sdg", {"000001"});
    EXPECT_EQ(load_or_create_draw(1, never, uniform()).draw, (std::vector<long>{1, 2, 3, 4, 5, -1, -2, -3}));
    EXPECT_FALSE(files::exists("c:\\quorvex\\SEevent01.txt"));
}

TEST_F(se_draws, too_few_entrants_close_the_screen_without_a_file)
{
    add_event(1, "MENS SINGLES", 1, 1);
    add_player(1, 100, "F", "L");
    add_entry(1, "01");
    const draw_load load = load_or_create_draw(1, never, uniform());
    EXPECT_EQ(load.message, "There is only  1 players");
    EXPECT_TRUE(load.close_screen);
    EXPECT_FALSE(draw_file_exists(1));
    EXPECT_EQ(load_or_create_draw(7, never, uniform()).message, "data problem");
}

TEST_F(se_draws, the_import_asks_then_places_the_advancers)
{
    add_event(3, "RR THEN SE", 0, 0);
    groups(3, 2);
    // Declined: the screen closes, nothing is written.
    draw_load load = load_or_create_draw(3, never, uniform());
    EXPECT_TRUE(load.close_screen);
    EXPECT_FALSE(draw_file_exists(3));
    // With a seedings file: its order, no shuffle, byes in six digits.
    files::write_lines("c:\\quorvex\\RRevent03.sdg",
                       {"000001", "000004", "000002", "000007", "000003", "000006", "000005", "000008"});
    load = load_or_create_draw(3, always, uniform());
    EXPECT_EQ(load.draw, (std::vector<long>{11, 12, 21, -1, 31, 32, 22, -2}));
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\SEevent03.idx").substr(0, 33), "000011\r\n000012\r\n000021\r\n-000001\r\n");
    // Without one: winners and seconds in group order, then the tiers drawn by lot.
    initialize_draw(3);
    files::remove_file("c:\\quorvex\\RRevent03.sdg");
    load = load_or_create_draw(3, always, uniform());
    ASSERT_EQ(load.draw.size(), 8u);
    EXPECT_EQ(load.draw[0], 11);
    EXPECT_EQ(load.draw[1], 21);
    EXPECT_TRUE(same_set({load.draw[2], load.draw[3]}, {31, 12}));
    EXPECT_TRUE(same_set({load.draw.begin() + 4, load.draw.end()}, {22, 32, -1, -2}));
}

TEST_F(se_draws, the_import_refuses_undecided_groups_and_other_events_groups)
{
    add_event(3, "RR THEN SE", 0, 0);
    add_event(2, "NO GROUPS", 0, 0);
    groups(2, 1);
    draw_load load = load_or_create_draw(3, always, uniform());
    EXPECT_EQ(load.message, "Not all groups ( 1;  2; ) finsihed for event 03 - RR THEN SE. Exiting routine.");
    EXPECT_TRUE(load.close_screen);
    EXPECT_FALSE(draw_file_exists(3));
    // Event 2 has no groups; event 3's rows after it are not taken for its own.
    load = load_or_create_draw(2, always, uniform());
    EXPECT_EQ(load.message, "Event 02 - NO GROUPS has no round robin groups to import.");
    EXPECT_FALSE(draw_file_exists(2));
}

TEST_F(se_draws, initialize_keeps_the_copy_and_the_round_robin_results_insert_rewrites_the_file)
{
    add_event(1, "MENS SINGLES", 1, 1);
    for (int k = 1; k <= 3; ++k) {
        add_player(k, 2000 - 10 * k, "F", "L" + std::to_string(k));
        add_entry(k, "01");
    }
    const auto d = load_or_create_draw(1, never, uniform()).draw;
    const auto next = insert_into_draw_file(1, d, 4, 77);
    EXPECT_EQ(next[3], 77);
    EXPECT_EQ(read_draw_file(1), next);
    for (const std::string& line : files::read_lines("c:\\quorvex\\SEevent01.idx"))
        EXPECT_EQ(line.size(), line[0] == '-' ? 7u : 6u) << line;  // every bye in six digits
    EXPECT_EQ(initialize_question(1), "Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES" +
                                          std::string(18, ' '));
    initialize_draw(1);
    EXPECT_FALSE(draw_file_exists(1));
    EXPECT_TRUE(files::exists("c:\\quorvex\\SEevent01.txt"));
}

// A draw whose copy cannot be written is not made at all: no draw file is left in rating
// order to be loaded as drawn by every later pick, and the message names the file. Once
// the copy can be written the next pick draws the tiers by lot. Initialize Draw finds the
// same fault before it deletes anything.
TEST_F(se_draws, a_draw_whose_copy_cannot_be_written_leaves_no_draw_file)
{
    add_event(1, "MENS SINGLES", 1, 1);
    for (int k = 1; k <= 8; ++k) {
        add_player(k, 2000 - 10 * k, "F", "L" + std::to_string(k));
        add_entry(k, "01");
    }
    const std::string copy = "c:\\quorvex\\SEevent01.txt";
    const std::string file = "c:\\quorvex\\SEevent01.idx";
    std::filesystem::create_directories(files::host_path(copy));
    const draw_load refused = load_or_create_draw(1, never, uniform());
    EXPECT_TRUE(refused.draw.empty());
    EXPECT_FALSE(refused.close_screen);
    EXPECT_EQ(refused.message.rfind("The draw of event 01 was not made: Cannot write " + copy + ": it is a directory", 0),
              0u) << refused.message;
    EXPECT_NE(refused.message.find("No part of it was written."), std::string::npos);
    EXPECT_FALSE(draw_file_exists(1));
    EXPECT_TRUE(std::filesystem::is_directory(files::host_path(copy)));
    for (const auto& e : std::filesystem::directory_iterator(files::host_path("c:\\quorvex\\")))
        EXPECT_NE(e.path().extension(), ".tmp") << e.path();

    std::filesystem::remove(files::host_path(copy));
    const std::vector<long> drawn = load_or_create_draw(1, never, uniform()).draw;
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_NE(drawn, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(same_set({drawn[2], drawn[3]}, {3, 4}));
    EXPECT_EQ(files::read_bytes(copy), files::read_bytes(file));

    // Initialize Draw with the copy's place taken: the draw and its results stay.
    const std::string before = files::read_bytes(file);
    {
        score_row r;
        r.recordid = se_match_key(1, 1, 1, drawn[0], drawn[1]);
        r.eventnum = 1, r.numgames = 5, r.typegames = 11, r.groupnum = 1, r.round = 1;
        r.typematch = "S";
        r.player1 = drawn[0], r.player2 = drawn[1];
        r.matchstatep1 = "W", r.matchstatep2 = "L";
        r.games = {5, 5, 5};
        auto scores = open_scores();
        store_result(scores_rs, r);
    }
    std::filesystem::remove(files::host_path(copy));
    std::filesystem::create_directories(files::host_path(copy));
    EXPECT_THROW(initialize_draw(1), files::error);
    EXPECT_EQ(files::read_bytes(file), before);
    EXPECT_EQ(read_event_held(1).elimination_matches, 1);
}

// A draw whose file cannot take its name once its copy has (the system refuses the rename)
// says what is in place and what is not, and lays out no draw; the next start puts the
// draw file in place, and the file and its copy hold the same draw, which the next pick
// loads as drawn.
TEST_F(se_draws, a_draw_put_in_place_in_part_says_so_and_the_next_start_finishes_it)
{
    add_event(1, "MENS SINGLES", 1, 1);
    for (int k = 1; k <= 8; ++k) {
        add_player(k, 2000 - 10 * k, "F", "L" + std::to_string(k));
        add_entry(k, "01");
    }
    const std::string copy = "c:\\quorvex\\SEevent01.txt";
    const std::string file = "c:\\quorvex\\SEevent01.idx";
    stop_rename = {files::host_path(file).string(), rename_stop::fail};
    const draw_load cut = load_or_create_draw(1, never, uniform());
    stop_rename = {};
    EXPECT_TRUE(cut.draw.empty());
    EXPECT_EQ(cut.message.rfind("The draw of event 01 was not put in place whole.\nIn place: " + copy +
                                    ".\nNot in place: " + file + " (",
                                0),
              0u)
        << cut.message;
    EXPECT_TRUE(cut.message.ends_with(").\nThe list of what is left is kept in c:\\quorvex\\~replacing.lst; the next "
                                      "start of the program puts them in place."))
        << cut.message;
    EXPECT_FALSE(draw_file_exists(1));

    EXPECT_EQ(finish_cut_short_replacements(),
              "The program was stopped while it put new files in place; they are now in place: " + file + ".");
    EXPECT_EQ(files::read_bytes(file), files::read_bytes(copy));
    const std::vector<long> drawn = read_draw_file(1);
    EXPECT_EQ(load_or_create_draw(1, never, uniform()).draw, drawn);
    EXPECT_EQ(files::read_bytes(file), files::read_bytes(copy));
}

// The question before a new group draw and the one before Initialize Draw count the same
// things: matches played, between two entrants and won by a side. A bye's default, a row
// stored with nothing (a pair saved blank, a later round's empty match) and a match stored
// undecided are none.
TEST_F(se_draws, the_redraw_and_initialize_questions_count_the_same_matches_played)
{
    add_event(1, "MENS SINGLES", 0, 0);
    const auto add = [](const std::string& key, const char* type, int round, int match, long p1, long p2,
                        const char* s1, const char* s2, match_games games) {
        score_row r;
        r.recordid = key;
        r.eventnum = std::stoi(key.substr(0, 3)), r.numgames = 5, r.typegames = 11, r.groupnum = match, r.round = round;
        r.typematch = type;
        r.player1 = p1, r.player2 = p2;
        r.matchstatep1 = s1, r.matchstatep2 = s2;
        r.games = games;
        store::action act;
        auto scores = open_scores();
        store_result(scores_rs, r);
    };
    add(rr_match_key(1, 1, 11, 12), "R", 1, 1, 11, 12, "W", "L", {5, 5, 5});
    add(rr_match_key(1, 1, 11, 0), "R", 1, 1, 11, 0, "W", "D", {});    // the bye's default
    add(rr_match_key(1, 1, 12, 0), "R", 1, 1, 12, 0, "", "", {});      // saved blank
    add(rr_match_key(1, 1, 12, 13), "R", 1, 1, 12, 13, "", "", {5});   // a game, undecided
    add(se_match_key(1, 1, 1, 11, -1), "S", 1, 1, 11, -1, "W", "D", {});  // a bye in round 1
    add(se_match_key(1, 1, 2, 12, 13), "S", 1, 2, 12, 13, "L", "W", {-5, -5, -5});
    add(se_match_key(1, 2, 1, 11, 13), "S", 2, 1, 11, 13, "", "", {});  // a later round's empty row
    add(se_match_key(2, 1, 1, 21, 22), "S", 1, 1, 21, 22, "W", "L", {5, 5, 5});  // another event
    ASSERT_EQ(score_rows(), 8);

    add(se_match_key(1, 1, 3, 14, 15), "S", 1, 3, 14, 15, "", "", {5, -5});  // two games, undecided
    const redraw_loss loss = read_redraw_loss(1);
    EXPECT_EQ(loss.group_results, 1);
    EXPECT_EQ(loss.elimination_results, 1);
    EXPECT_EQ(redraw_question(1, "MENS SINGLES", loss),
              "Event 01 MENS SINGLES has 1 group match played and 1 elimination match played. A new draw deletes "
              "them all. Make the new draw?");
    EXPECT_EQ(initialize_question(1), "Are you sure you want to initialize the SE Draw for Event #01 MENS SINGLES" +
                                          std::string(18, ' ') +
                                          "\nThis deletes the result of 1 match played in this event.");
}

TEST_F(se_draws, the_insert_list_leaves_out_pairs_hidden_and_blank_names)
{
    add_player(1, 100, "John", "Smith");
    add_player(2, 100, "A", "Smith/Jones");
    add_player(3, 100, "B", "-Hidden");
    add_player(4, 100, "C", " Blank");
    add_player(6, 100, "E", "Lee");
    for (long n : {1L, 2L, 3L, 4L, 5L, 6L}) add_entry(n, "09");
    EXPECT_EQ(insert_list_lines(), (std::vector<std::string>{"Smith, John" + std::string(19, ' ') + " 000001",
                                                             "Lee, E" + std::string(24, ' ') + " 000006"}));
}
