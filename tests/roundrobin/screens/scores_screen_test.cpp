// The round-robin score screen driven through its grids, boxes and buttons, and the
// group commands reached by name.
#include "data/create.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/paths.h"
#include "data/shared_state.h"
#include "data/stored_parts.h"
#include "platform/files/files.h"
#include "platform/print/jobs.h"
#include "platform/ui/keys.h"
#include "platform/ui/openers.h"
#include "platform/ui/unsaved_work.h"
#include "roundrobin/match_result.h"
#include "roundrobin/screens/register_results.h"
#include "roundrobin/screens/cut_off.h"
#include "roundrobin/screens/overlaps.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/screens/group_printouts.h"
#include "roundrobin/screens/rrscores.h"
#include "roundrobin/score_sheets.h"
#include "support/qt/closed_cells.h"
#include "support/qt/mouse.h"
#include "support/held_file.h"
#include "support/scores_table.h"
#include "support/qt/tournament_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

class scores_screen : public tournament_test {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        make_events_table();
        make_scores_table();
        make_rrgroups_table();
        register_roundrobin_results();
        {
            auto events = open_events();
            events_rs.add_new();
            events_rs.set("EventNum", 5);
            events_rs.set("EventName", "OPEN SINGLES");
            events_rs.set("typ", 0);
            events_rs.set("pty", 0);
            events_rs.set("emg", 5);
            events_rs.set("tyg", 11);
            events_rs.update();
        }
        add_player(11, "SMITH", "Ann", 1850);
        add_player(12, "JONES", "Bo", 1700);
        add_player(13, "-GONE", "Cy", 1600);
        add_player(14, "BROWN", "Di", 1500);
        // Event 5: largest group 4; group 1 holds A 11, B 12, C 14 and a bye at D; group 2
        // holds the hidden player at A.
        add_place(5, 0, 0, 0);
        add_place(5, 1, 0, 11);
        add_place(5, 1, 1, 12);
        add_place(5, 1, 2, 14);
        add_place(5, 1, 3, 0);
        add_place(5, 2, 0, 13);
    }

    static void add_player(long num, const std::string& lname, const std::string& fname, int rating)
    {
        auto players = open_players();
        players_rs.add_new();
        players_rs.set("playernum", num);
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.set("rating", rating);
        players_rs.update();
    }

    // A group place; group 0 stands for the event's header row.
    static void add_place(int event, int group, int position, long player)
    {
        auto groups = open_rrgroups();
        rrgroups_rs.add_new();
        rrgroups_row r{group == 0 ? rrgroups_header_key(event) : rrgroups_row_key(event, group, position, 0, player),
                       event, group == 0 ? 4 : position, group == 0 ? 2 : group, 0, player, {}};
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }

    static rrscores& open_scores_screen()
    {
        open_group_scores({5, 1, 4, 5});
        return *ui::find_screen<rrscores>();
    }

    static void type(ui::grid* g, int row, int col, const char* keys)
    {
        g->set_current_cell(row, col);
        ui::send_keys(g, keys);
    }

    static std::optional<score_row> stored(long p1, long p2, int group = 1)
    {
        auto scores = open_scores();
        return find_score_row(scores_rs, rr_match_key(5, group, p1, p2));
    }

    // Every stored row, every field a save writes: key, states and the nine games.
    static std::string scores_table() { return scores_table_text(); }

    // Every group row: its key and advance position.
    static std::string rrgroups_table_text()
    {
        std::string t;
        auto groups = open_rrgroups();
        for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
            const rrgroups_row r = read_rrgroups_row(rrgroups_rs);
            t += r.recordid + " " + (r.advanceposition ? std::to_string(*r.advanceposition) : "-") + "\n";
        }
        return t;
    }

    // A stored result of group 1 as an earlier save left it, under the best-of count `numgames`.
    static score_row store_match(long p1, long p2, int numgames, match_games games, const char* s1, const char* s2)
    {
        score_row r;
        r.recordid = rr_match_key(5, 1, p1, p2);
        r.eventnum = 5;
        r.numgames = numgames;
        r.typegames = 11;
        r.groupnum = 1;
        r.player1 = p1;
        r.player2 = p2;
        r.matchstatep1 = s1;
        r.matchstatep2 = s2;
        r.typematch = "R";
        r.round = 1;
        r.games = games;
        auto scores = open_scores();
        store_result(scores_rs, r);
        return r;
    }

    static void set_best_of(int emg)
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("emg", emg);
        events_rs.update();
    }

    // Types `keys` into game box `box` as a director does: the box entered, its text selected.
    static void type_box(rrscores& s, int box, const char* keys)
    {
        s.Text5[box]->setFocus();
        s.Text5[box]->selectAll();
        ui::send_keys(s.Text5[box], keys);
    }

    static void double_click_cell(ui::grid* g, int row, int col)
    {
        g->show_cell(row, col);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cell_rect(row, col).center());
    }

    static std::vector<std::string> grid_row(const ui::grid& g, int row, int from, int to)
    {
        std::vector<std::string> t;
        for (int c = from; c <= to; ++c) t.push_back(g.text_matrix(row, c));
        return t;
    }

    // The game cells of every pair row of the entry grid against its stored row: each
    // shows the stored game (" 7", "-7") or nothing for a Null game.
    static void expect_grid_shows_stored(const rrscores& s, const std::vector<long>& letters)
    {
        const ui::grid& g = *s.MSFlexGrid1;
        for (int r = 1; r < g.rows(); ++r) {
            const std::string pair = g.text_matrix(r, 0);
            const auto row = stored(letters[pair[0] - 'A'], letters[pair[2] - 'A']);
            ASSERT_TRUE(row) << pair;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(g.text_matrix(r, 3 + k), row->games[k] ? game_cell_text(*row->games[k]) : "")
                    << pair << " game " << k + 1;
        }
    }
};

TEST_F(scores_screen, a_group_is_typed_saved_and_ranked)
{
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    ASSERT_EQ(entry.rows(), 7);
    const char* pairs[] = {"A-B", "A-C", "A-D", "B-C", "B-D", "C-D"};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(entry.text_matrix(r, 0), pairs[r - 1]);
    EXPECT_EQ(entry.text_matrix(1, 1), "Ann SMITH");
    EXPECT_EQ(entry.text_matrix(3, 2), "Bye");
    // Matches against the bye are preset as its defaults, in red.
    for (int r : {3, 5, 6}) {
        EXPECT_EQ(entry.text_matrix(r, 13), "2");
        EXPECT_EQ(entry.cell_back_color(r, 3), 0x8080FFu);
    }
    // Nothing decided yet: every pair (0-0), no points.
    ui::grid& cross = *s.MSFlexGrid2;
    EXPECT_EQ(cross.text_matrix(1, 2), "(0-0)");
    EXPECT_EQ(cross.text_matrix(4, 0), "0000  Bye");
    EXPECT_EQ(cross.text_matrix(1, 5), "");

    // Keys: games take digits and one "-"; games past the best of 5 take nothing.
    type(&entry, 1, 3, "7");
    type(&entry, 1, 4, "--9");
    type(&entry, 1, 5, "5");
    type(&entry, 1, 6, "8");
    type(&entry, 1, 8, "4");
    EXPECT_EQ(entry.text_matrix(1, 4), "-9");
    EXPECT_EQ(entry.text_matrix(1, 8), "");
    type(&entry, 4, 3, "3{BACKSPACE}6");
    type(&entry, 4, 4, "6");
    type(&entry, 4, 5, "6");
    type(&entry, 2, 12, "2");
    type(&entry, 2, 13, "1");  // a default empties the retirement
    EXPECT_EQ(entry.text_matrix(2, 12), "");
    expect_message("All scores updated.");
    s.Command1->click();

    EXPECT_EQ(stored(11, 12)->matchstatep1, "W");
    EXPECT_EQ(stored(11, 14)->matchstatep1 + stored(11, 14)->matchstatep2, "DW");
    EXPECT_EQ(stored(11, 0)->matchstatep1 + stored(11, 0)->matchstatep2, "WD");
    // The cross table from both sides, and the ranking: A 2+1+2, B 1+2+2, C 2+2+1 (tied at
    // 5, broken by the games among them), D nothing.
    EXPECT_EQ(cross.text_matrix(1, 2), "W (3-1)");
    EXPECT_EQ(cross.cell_back_color(1, 2), 0x00FFFFu);
    EXPECT_EQ(cross.text_matrix(2, 1), "L (1-3)");
    EXPECT_EQ(cross.cell_back_color(2, 1), 0x8080FFu);
    EXPECT_EQ(cross.text_matrix(1, 3), "L (0-3)");
    EXPECT_EQ(cross.text_matrix(4, 1), "L (0-3)");
    EXPECT_EQ(cross.text_matrix(4, 5), "0.000");
    EXPECT_EQ(cross.text_matrix(4, 6), " 4");
    EXPECT_EQ(cross.text_matrix(4, 7), " 4");  // no stored order: Adv. repeats the places
    std::vector<std::string> places;
    for (int r = 1; r <= 3; ++r) places.push_back(cross.text_matrix(r, 6));
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::string>{" 1", " 2", " 3"}));

    // Advance order: 2 typed on A takes it from whoever held it; stored on the button.
    const std::string holder_of_2 = cross.text_matrix(1, 7);
    type(&cross, 1, 7, "2");
    EXPECT_EQ(cross.text_matrix(1, 7), "2");
    expect_message("Advancers updated");
    s.updatescores->click();
    auto groups = open_rrgroups();
    rrgroups_rs.seek("=", rrgroups_row_key(5, 1, 0, 0, 11));
    EXPECT_EQ(read_rrgroups_row(rrgroups_rs).advanceposition, 2);
    (void)holder_of_2;
}

// Each save of the screen stopped by a file another program holds says what was not saved
// and that it stays, before naming the file, and writes nothing: the typed scores of the
// group (Update Scores), the games of the game boxes and the typed advance order. Each
// stays typed and asked about, and with the file back the same typing saves.
TEST_F(scores_screen, a_save_stopped_by_a_held_file_says_what_was_not_saved_and_keeps_it)
{
    store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    ui::grid& cross = *s.MSFlexGrid2;
    const auto in_use = [](const char* file) {
        return "The file " + tournament_path + file + " is in use by another program.";
    };
    const auto held_stops = [&](const char* file, const std::string& words, QWidget* button) {
        const std::string scores_before = scores_table(), groups_before = rrgroups_table_text();
        {
            held_file held(tournament_path + file, file_hold::locked);
            expect_message_containing(words + in_use(file));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(scores_table(), scores_before) << words;
        EXPECT_EQ(rrgroups_table_text(), groups_before) << words;
    };

    click_cell(&entry, 4, 3);
    ui::send_keys(&entry, "5{RIGHT}5{RIGHT}5");
    held_stops("scores.mdb", "The scores typed for group 1 of event 05 were not saved; they stay on the screen.\n",
               s.Command1);
    EXPECT_EQ(grid_row(entry, 4, 3, 5), (std::vector<std::string>{"5", "5", "5"}));
    EXPECT_TRUE(s.has_unsaved_scores());

    double_click_cell(&cross, 1, 2);
    type_box(s, 2, "-5");
    held_stops("scores.mdb", "The scores typed in the game boxes of A-B were not saved; they stay on the screen.\n",
               s.change);
    EXPECT_EQ(s.Text5[2]->text(), "-5");
    EXPECT_TRUE(s.has_typed_boxes());

    click_cell(&cross, 2, 7);
    ui::send_keys(&cross, "1");
    held_stops("rrgroups.mdb", "The advance order typed for group 1 of event 05 was not saved; it stays on the screen.\n",
               s.updatescores);
    EXPECT_EQ(cross.text_matrix(2, 7), "1");
    EXPECT_TRUE(s.has_typed_advancers());

    // The files back: the same typing saves.
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(stored(12, 14)->matchstatep1, "W");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, (match_games{5, 5, -5}));
    expect_message("Advancers updated");
    QTest::mouseClick(s.updatescores, Qt::LeftButton);
    EXPECT_FALSE(s.holds_typed_work());
}

// Drawn again after its own save, and after a write elsewhere to what it shows, the screen
// keeps the director where he stood on both grids: the current cell and the scroll.
TEST_F(scores_screen, the_current_cells_stay_where_the_director_stood_across_every_redraw)
{
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    ui::grid& cross = *s.MSFlexGrid2;
    const auto rename_elsewhere = [](const char* fname) {
        {
            const ui::handler_scope other_screen;
            auto players = open_players();
            players_rs.seek("=", 12L);
            players_rs.edit();
            players_rs.set("fname", std::string(fname));
            players_rs.update();
        }
        ui::do_events();
    };
    const auto expect_standing = [&](const ui::grid::standing& e, const ui::grid::standing& c, const char* when) {
        EXPECT_EQ(entry.row(), e.row) << when;
        EXPECT_EQ(entry.col(), e.col) << when;
        EXPECT_EQ(entry.standing_now(), e) << when;
        EXPECT_EQ(cross.standing_now(), c) << when;
    };

    click_cell(&cross, 3, 7);
    click_cell(&entry, 4, 4);
    ui::send_keys(&entry, "5{LEFT}5{RIGHT}{RIGHT}5");
    ASSERT_EQ(entry.col(), 5);
    const ui::grid::standing entry_at = entry.standing_now(), cross_at = cross.standing_now();
    ASSERT_NE(entry_at.row, 1);
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    expect_standing(entry_at, cross_at, "after its own save");

    // A write elsewhere under typing marks the screen; its save then draws the group again.
    click_cell(&entry, 2, 3);
    ui::send_keys(&entry, "7{RIGHT}");
    rename_elsewhere("Bob");
    ASSERT_TRUE(s.has_unsaved_scores());
    const ui::grid::standing typed_at = entry.standing_now();
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(entry.text_matrix(4, 1), "Bob JONES");
    expect_standing(typed_at, cross_at, "after its own save marked by a write elsewhere");

    // A write elsewhere with nothing typed draws it again at once.
    click_cell(&entry, 6, 6);
    click_cell(&cross, 2, 7);
    const ui::grid::standing entry_now = entry.standing_now(), cross_now = cross.standing_now();
    rename_elsewhere("Bo");
    EXPECT_EQ(entry.text_matrix(4, 1), "Bo JONES");
    expect_standing(entry_now, cross_now, "after a write elsewhere");
}

TEST_F(scores_screen, a_bad_game_is_refused_and_nothing_is_written)
{
    rrscores& s = open_scores_screen();
    type(s.MSFlexGrid1, 1, 3, "5");
    type(s.MSFlexGrid1, 4, 4, "99999");
    expect_message_containing("Match B-C: game 2 (99999)");
    s.Command1->click();
    EXPECT_FALSE(stored(11, 12));
    EXPECT_FALSE(stored(11, 0));
}

TEST_F(scores_screen, text_that_is_no_game_is_refused_and_left_as_typed)
{
    rrscores& s = open_scores_screen();
    type(s.MSFlexGrid1, 1, 3, "7");
    type(s.MSFlexGrid1, 1, 4, "3-3");
    expect_message("Match A-B: game 2 (3-3) is not a whole number from -32768 to 32767.  Nothing was saved.");
    s.Command1->click();
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 4), "3-3");
    EXPECT_FALSE(stored(11, 12));
    EXPECT_FALSE(stored(11, 0));  // not even the byes' defaults
    type(s.MSFlexGrid1, 1, 4, "{BACKSPACE}{BACKSPACE}");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored(11, 12)->games[1], 3);
}

TEST_F(scores_screen, a_save_decides_by_the_best_of_count_the_event_has_when_saved)
{
    rrscores& s = open_scores_screen();  // opened as a best of 5
    type(s.MSFlexGrid1, 1, 3, "5");
    type(s.MSFlexGrid1, 1, 4, "7");
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("emg", 3);
        events_rs.update();
    }
    expect_message("All scores updated.");
    s.Command1->click();
    // Two games of three decide the match; game 4 now takes no key.
    EXPECT_EQ(stored(11, 12)->matchstatep1 + stored(11, 12)->matchstatep2, "WL");
    type(s.MSFlexGrid1, 1, 6, "9");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 6), "");
}

// A stored 5,-8,-9,11,-12 (decided in its last game) corrected by typing 5, 5, 5 over
// games 1 to 3: the match is decided in game 3 while games 4 and 5 still hold 11 and -12,
// so Update Scores refuses it and writes nothing; the game boxes refuse the same. Once
// games 4 and 5 are emptied it saves, and the grid shows what is stored.
TEST_F(scores_screen, a_match_decided_before_its_last_typed_game_is_refused)
{
    const std::vector<long> letters{11, 12, 14, 0};
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    type(&entry, 1, 3, "5");
    ui::send_keys(&entry, "{RIGHT}-8{RIGHT}-9{RIGHT}11{RIGHT}-12");
    type(&entry, 2, 3, "007");  // stored as 7, shown " 7" once saved
    ui::send_keys(&entry, "{RIGHT}-0{RIGHT}3");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored(11, 12)->matchstatep1 + stored(11, 12)->matchstatep2, "LW");
    EXPECT_EQ(entry.text_matrix(2, 3), " 7");
    EXPECT_EQ(entry.text_matrix(2, 4), " 0");
    expect_grid_shows_stored(s, letters);
    EXPECT_FALSE(s.has_unsaved_scores());

    const std::string table = scores_table();
    type(&entry, 1, 3, "5");
    ui::send_keys(&entry, "{RIGHT}5{RIGHT}5");
    EXPECT_EQ(entry.text_matrix(1, 6), " 11");
    expect_message("Match A-B is decided in game 3, but game 4 (11) and game 5 (-12) are typed after it.  Empty "
                   "them or correct the games before.  Nothing was saved.");
    s.Command1->click();
    EXPECT_EQ(scores_table(), table);
    EXPECT_EQ(entry.text_matrix(1, 4), "5");  // the typed cells stay, unsaved
    EXPECT_TRUE(s.has_unsaved_scores());

    // The game boxes hold the stored games; 5, 5, 5 typed over the first three is refused.
    s.open_game_boxes(1, 2);
    for (int i = 0; i < 3; ++i) {
        s.Text5[i]->setFocus();
        s.Text5[i]->selectAll();
        ui::send_keys(s.Text5[i], "5");
    }
    expect_message_containing("Match A-B is decided in game 3, but game 4 (11) and game 5 (-12)");
    s.change->click();
    EXPECT_EQ(scores_table(), table);
    // Closing the boxes asks about what is typed there; No lets it go.
    expect_message("Group 1 of event 05 has typed games in the game boxes of A-B that are not saved.\n\nSave them first?",
                   ui::answer::no);
    s.closegames->click();

    // Games 4 and 5 emptied: the match is decided in its last typed game and saves.
    type(&entry, 1, 6, "{DELETE}");
    ui::send_keys(&entry, "{RIGHT}{DELETE}");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored(11, 12)->games, (match_games{5, 5, 5}));
    EXPECT_EQ(stored(11, 12)->matchstatep1 + stored(11, 12)->matchstatep2, "WL");
    expect_grid_shows_stored(s, letters);
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 2), "W (3-0)");
}

// Games are played in order. With A-C stored, 12 -10 11 -11 13 typed from a click into
// the third game column of A-B puts 12, -10 and 11 into games 3 to 5; the -11 and 13 find
// no game in the best of 5 and each key gives a sign. B-C typed in games 4 and 5 alone.
// Update Scores refuses the group, naming the first such match, and nothing is stored
// (A-C's row field by field, every other row, the standings); the second is named once
// the first is typed from game 1. Typed in order, the group saves.
TEST_F(scores_screen, games_typed_after_empty_games_are_refused_and_a_game_past_the_best_of_gives_a_sign)
{
    rrscores& s = open_scores_screen();
    ui::grid* entry = s.MSFlexGrid1;
    click_cell(entry, 2, 3);
    ui::send_keys(entry, "5{RIGHT}5{RIGHT}5");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const auto before = scores_table_rows();
    const auto a_b_before = score_row_fields(*stored(11, 12));
    const auto standings = [&s] {
        std::vector<std::string> texts;
        for (int r = 0; r < s.MSFlexGrid2->rows(); ++r)
            for (int c = 0; c < s.MSFlexGrid2->cols(); ++c) texts.push_back(s.MSFlexGrid2->text_matrix(r, c));
        return texts;
    };
    const auto standings_before = standings();

    click_cell(entry, 1, 5);
    ui::send_keys(entry, "12{RIGHT}-10{RIGHT}11");
    const int beeps = dialogs().beeps();
    ui::send_keys(entry, "{RIGHT}-11{RIGHT}13");
    EXPECT_EQ(dialogs().beeps(), beeps + 5);  // one for each key
    const char* a_b[] = {"", "", "12", "-10", "11", "", "", "", ""};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(entry->text_matrix(1, 3 + k), a_b[k]) << "game " << k + 1;
    click_cell(entry, 4, 6);
    ui::send_keys(entry, "5{RIGHT}5");
    EXPECT_EQ(dialogs().beeps(), beeps + 5);
    expect_message("Match A-B has game 1 and game 2 empty, but game 3 (12), game 4 (-10) and game 5 (11) are typed "
                   "after them.  Games are played in order: type them from game 1 on.  Nothing was saved.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(score_row_fields(*stored(11, 12)), a_b_before);
    EXPECT_EQ(scores_table_rows(), before);
    EXPECT_EQ(standings(), standings_before);
    // The game boxes keep the same order: A-C's first game emptied is refused.
    s.open_game_boxes(1, 3);
    s.Text5[0]->setFocus();
    s.Text5[0]->selectAll();
    ui::send_keys(s.Text5[0], "{DEL}");
    expect_message_containing("A-C has game 1 empty, but game 2 (5) and game 3 (5) are typed after it.");
    s.change->click();
    EXPECT_EQ(scores_table_rows(), before);
    expect_message_containing("typed games in the game boxes of A-C", ui::answer::no);
    s.closegames->click();

    click_cell(entry, 1, 3);
    ui::send_keys(entry, "12{RIGHT}-10{RIGHT}11{RIGHT}{DEL}{RIGHT}{DEL}");
    expect_message("Match B-C has game 1, game 2 and game 3 empty, but game 4 (5) and game 5 (5) are typed after "
                   "them.  Games are played in order: type them from game 1 on.  Nothing was saved.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(scores_table_rows(), before);
    EXPECT_EQ(standings(), standings_before);

    click_cell(entry, 4, 3);
    ui::send_keys(entry, "5{RIGHT}5{RIGHT}5{RIGHT}{DEL}{RIGHT}{DEL}");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    score_row want;
    want.recordid = rr_match_key(5, 1, 11, 12);
    want.eventnum = 5;
    want.numgames = 5;
    want.typegames = 11;
    want.groupnum = 1;
    want.player1 = 11;
    want.player2 = 12;
    want.typematch = "R";
    want.round = 1;
    want.games = {12, -10, 11};  // two games to one: undecided
    EXPECT_EQ(score_row_fields(*stored(11, 12)), score_row_fields(want));
    EXPECT_EQ(stored(12, 14)->games, (match_games{5, 5, 5}));
    EXPECT_EQ(stored(12, 14)->matchstatep1 + stored(12, 14)->matchstatep2, "WL");
}

// The elimination draw is made from the advancers once and kept: a correction that
// changes the places after it, and advancers stored after it, say that the draw holds
// the earlier advancers and name whose advancing changed.
TEST_F(scores_screen, advancing_changed_after_the_elimination_draw_is_named)
{
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("adv", 2);
        events_rs.update();
    }
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    ui::grid& cross = *s.MSFlexGrid2;
    // A beats B and C, B beats C: places 1, 2, 3 (and the bye 4), stored as the advance order.
    type(&entry, 1, 3, "5{RIGHT}5{RIGHT}5");
    type(&entry, 2, 3, "5{RIGHT}5{RIGHT}5");
    type(&entry, 4, 3, "5{RIGHT}5{RIGHT}5");
    expect_message("All scores updated.");  // no draw yet: nothing more to say
    s.Command1->click();
    expect_message("Advancers updated");
    s.updatescores->click();

    const std::string draw = tournament_path + "SEevent05.idx";
    const std::vector<std::string> draw_lines{"000011", "000012", "-00001", "-00002"};
    files::write_lines(draw, draw_lines);
    expect_message("Advancers updated");  // the draw made: the same advancers again
    s.updatescores->click();

    const std::string head = "The elimination draw of event 05 (SEevent05.idx) was made before this change and still "
                             "holds the earlier advancers. In group 1:\n";
    const std::string tail = "The draw is kept as it is: Initialize Draw on the elimination screen makes it again "
                             "from the advancers stored, and deletes its results.";
    // B-C corrected: C won it, so C is second and B third.
    type(&entry, 4, 3, "-5{RIGHT}-5{RIGHT}-5");
    expect_message("All scores updated.\n\n" + head + "Bo JONES: was place 2, now place 3 (not advancing)\n" +
                   "Di BROWN: was place 3 (not advancing), now place 2\n" + tail);
    s.Command1->click();

    // The advance order typed after it: 2 on C moves B's 2 to C and C's 3 to B.
    type(&cross, 3, 7, "2");
    EXPECT_EQ(cross.text_matrix(2, 7), " 3");
    expect_message("Advancers updated\n\n" + head + "Bo JONES: was advancer 2, now not advancing\n" +
                   "Di BROWN: was not advancing, now advancer 2\n" + tail);
    s.updatescores->click();
    EXPECT_EQ(files::read_lines(draw), draw_lines);  // the draw is kept
    {
        auto groups = open_rrgroups();
        rrgroups_rs.seek("=", rrgroups_row_key(5, 1, 2, 0, 14));
        EXPECT_EQ(read_rrgroups_row(rrgroups_rs).advanceposition, 2);
    }

    // Corrected back in the game boxes: B second again, C third.
    s.open_game_boxes(2, 3);
    for (int i = 0; i < 3; ++i) {
        s.Text5[i]->setFocus();
        s.Text5[i]->selectAll();
        ui::send_keys(s.Text5[i], "5");
    }
    expect_message("Scores saved.  Press Close Games Box to select another.\n\n" + head +
                   "Bo JONES: was place 3 (not advancing), now place 2\n" +
                   "Di BROWN: was place 2, now place 3 (not advancing)\n" + tail);
    s.change->click();
    EXPECT_EQ(files::read_lines(draw), draw_lines);
}

TEST_F(scores_screen, typing_over_a_box_replaces_what_it_shows)
{
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    type(&entry, 1, 3, "6");
    ui::send_keys(&entry, "{RIGHT}7{RIGHT}77");
    EXPECT_EQ(entry.text_matrix(1, 5), "77");  // typed on: added at the end
    expect_message("All scores updated.");
    s.Command1->click();
    // A box entered again has its text selected: "-6" over "6" is "-6", not "6-6", and 7
    // over 77 is 7, not 777; Delete empties a box, Backspace takes one character.
    type(&entry, 1, 3, "-6");
    ui::send_keys(&entry, "{RIGHT}{DELETE}{RIGHT}7{HOME}");
    EXPECT_EQ(entry.text_matrix(1, 3), "-6");
    EXPECT_EQ(entry.text_matrix(1, 4), "");
    EXPECT_EQ(entry.text_matrix(1, 5), "7");
    ui::send_keys(&entry, "{RIGHT}5");  // games are played in order: game 2 again before the save
    type(&entry, 2, 3, "12{BACKSPACE}3");
    EXPECT_EQ(entry.text_matrix(2, 3), "13");
    // Enter chooses the current box again, so typing replaces it too.
    ui::send_keys(&entry, "{ENTER}9");
    EXPECT_EQ(entry.text_matrix(2, 3), "9");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored(11, 12)->games, (match_games{-6, 5, 7, std::nullopt, std::nullopt}));
    EXPECT_EQ(stored(11, 14)->games[0], 9);
}

TEST_F(scores_screen, a_bye_row_takes_no_game_ret_or_def)
{
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    // Row 3 is A against the bye at D: Def "2" whatever is typed on it.
    type(&entry, 3, 3, "11");
    type(&entry, 3, 12, "1");
    type(&entry, 3, 13, "1");
    type(&entry, 3, 13, "{BACKSPACE}");
    type(&entry, 3, 13, "{ESC}");
    EXPECT_EQ(entry.text_matrix(3, 3), "");
    EXPECT_EQ(entry.text_matrix(3, 12), "");
    EXPECT_EQ(entry.text_matrix(3, 13), "2");
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_EQ(stored(11, 0)->matchstatep1 + stored(11, 0)->matchstatep2, "WD");
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(4, 1), "L (0-3)");  // the bye loses
}

TEST_F(scores_screen, leaving_with_typed_scores_asks_first)
{
    const std::string question = "Group 1 of event 05 has typed scores that are not saved.\n\nSave them first?";
    rrscores& s = open_scores_screen();
    // Cancel stays, with what was typed.
    type(s.MSFlexGrid1, 1, 3, "7");
    expect_message(question, ui::answer::cancel);
    s.close_screen();
    EXPECT_EQ(ui::find_screen("rrscores"), &s);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "7");
    // No drops them.
    expect_message(question, ui::answer::no);
    s.close_screen();
    EXPECT_EQ(ui::find_screen("rrscores"), nullptr);
    ui::do_events();
    EXPECT_FALSE(stored(11, 12));

    // Yes saves as Update Scores does.
    rrscores& t = open_scores_screen();
    type(t.MSFlexGrid1, 1, 3, "7");
    expect_message(question, ui::answer::yes);
    expect_message("All scores updated.");
    t.close_screen();
    EXPECT_EQ(ui::find_screen("rrscores"), nullptr);
    ui::do_events();
    EXPECT_EQ(stored(11, 12)->games[0], 7);

    // A save that is refused keeps the screen; scores just saved ask nothing.
    rrscores& u = open_scores_screen();
    type(u.MSFlexGrid1, 1, 4, "5-");
    expect_message(question, ui::answer::yes);
    expect_message_containing("Match A-B: game 2 (5-)");
    u.close_screen();
    EXPECT_EQ(ui::find_screen("rrscores"), &u);
    type(u.MSFlexGrid1, 1, 4, "{BACKSPACE}");
    expect_message("All scores updated.");
    u.Command1->click();
    u.close_screen();
    EXPECT_EQ(ui::find_screen("rrscores"), nullptr);
}

// Typed scores asked about before an action that erases the results they would be saved
// to (Create Tables making the Scores table again): the question says that what is saved
// is erased and has No as its default. Before one that erases the groups, it is asked as
// ever, Yes by default.
TEST_F(scores_screen, typed_scores_that_an_action_would_erase_are_asked_about_with_no_by_default)
{
    rrscores& s = open_scores_screen();
    type(s.MSFlexGrid1, 1, 3, "7");
    const std::string question = "Group 1 of event 05 has typed scores that are not saved.\n\nSave them first?";
    const std::string words = "What is saved now is erased by Create Tables.";
    struct tc {
        ui::stored_part erased;
        std::string asked;
        int default_button;
    } cases[] = {
        {stored::results(), question + " " + words, 2},
        {stored::groups(), question, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.erased.table);
        const ui::erasing_saved_work erasing({c.erased}, words);
        const ui::stored_change change{{c.erased}, [](const ui::stored_part&) { return std::string("Made again."); }};
        expect_message("Made again.\n\n" + c.asked, ui::answer::cancel);
        EXPECT_FALSE(ui::change_stored(change, [] { return true; }));
        EXPECT_EQ(dialogs().history().back().default_button, c.default_button);
        EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "7");
    }
    expect_message(question, ui::answer::no);
    s.close_screen();
    ui::do_events();
}

// The main window's close (its close box, Alt+F4) asks each screen with typed work once
// before anything closes: Cancel keeps every window open with what was typed.
TEST_F(scores_screen, closing_the_main_window_asks_first_and_cancel_keeps_every_window)
{
    ui::main_frame& w = open_main_window<ui::main_frame>();
    rrgroups& groups = ui::show_screen<rrgroups>();
    rrscores& s = open_scores_screen();
    type(s.MSFlexGrid1, 1, 3, "7");
    const std::string question = "Group 1 of event 05 has typed scores that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    EXPECT_FALSE(w.close());
    ui::do_events();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ui::find_screen<rrgroups>(), &groups);
    ASSERT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "7");

    // Asked again, No lets every window go, and nothing is written.
    expect_message(question, ui::answer::no);
    EXPECT_TRUE(w.close());
    ui::do_events();
    EXPECT_EQ(ui::open_screens(), std::vector<ui::screen*>{});
    EXPECT_FALSE(stored(11, 12));
}

TEST_F(scores_screen, key_q_on_another_group_asks_about_the_typed_scores)
{
    rrgroups& groups = ui::show_screen<rrgroups>();
    int line = -1;
    for (int i = 0; i < groups.eventl->count(); ++i)
        if (event_item_number(groups.eventl->item_text(i)) == 5) line = i;
    double_click_row(groups.eventl, line);
    const auto q_on_group = [&](int group) {
        groups.MSFlexGrid1->set_current_cell(0, group - 1);
        ui::send_keys(groups.MSFlexGrid1, "q");
    };
    q_on_group(1);
    auto* s = ui::find_screen<rrscores>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->groupnum(), 1);
    type(s->MSFlexGrid1, 1, 3, "7");
    q_on_group(1);  // the same group: it comes forward, nothing asked
    EXPECT_EQ(ui::find_screen<rrscores>(), s);
    const std::string question = "Group 1 of event 05 has typed scores that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    q_on_group(2);
    EXPECT_EQ(ui::find_screen<rrscores>(), s);
    EXPECT_EQ(s->MSFlexGrid1->text_matrix(1, 3), "7");
    expect_message(question, ui::answer::no);
    q_on_group(2);
    ui::do_events();
    auto* other = ui::find_screen<rrscores>();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->groupnum(), 2);
    EXPECT_FALSE(stored(11, 12));
}

// A group stored as a best of 7 (A-B 5,5,-5,5,5; A-C 3,3,3,3; B-C seven games), its event
// then set to best of 5. The grid shows every stored game as it is (B-C's games 6 and 7
// in open cells past the count), and Update Scores with nothing typed writes nothing:
// each match that no longer fits is refused by name, the Scores rows field by field as
// they were. Each match corrected to the new count in the grid is then stored.
TEST_F(scores_screen, a_lowered_best_of_leaves_every_stored_game_until_each_match_is_corrected)
{
    const score_row ab = store_match(11, 12, 7, {5, 5, -5, 5, 5}, "W", "L");
    const score_row ac = store_match(11, 14, 7, {3, 3, 3, 3}, "W", "L");
    const score_row bc = store_match(12, 14, 7, {5, -5, 5, -5, 5, -5, 5}, "W", "L");
    set_best_of(5);
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    const std::vector<std::string> ab_shown{" 5", " 5", "-5", " 5", " 5", "", "", "", "", "", ""};
    const std::vector<std::string> bc_shown{" 5", "-5", " 5", "-5", " 5", "-5", " 5", "", "", "", ""};
    EXPECT_EQ(grid_row(entry, 1, 3, 13), ab_shown);
    EXPECT_EQ(grid_row(entry, 2, 3, 13), (std::vector<std::string>{" 3", " 3", " 3", " 3", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid_row(entry, 4, 3, 13), bc_shown);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(entry.sheet().closed(4, 2 + k), k > 7) << "B-C game " << k;
    EXPECT_TRUE(entry.sheet().closed(1, 8));  // A-B's game 6: nothing stored, closed
    EXPECT_FALSE(s.has_unsaved_scores());

    const auto before = scores_table_rows();
    const auto expect_refused = [&](const std::string& message) {
        expect_message(message);
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        EXPECT_EQ(scores_table_rows(), before);
        EXPECT_EQ(score_row_fields(*stored(11, 12)), score_row_fields(ab));
        EXPECT_EQ(score_row_fields(*stored(11, 14)), score_row_fields(ac));
        EXPECT_EQ(score_row_fields(*stored(12, 14)), score_row_fields(bc));
    };
    // A stored game after the deciding one is named as the match holds it, not as typed.
    expect_refused("Match A-B holds game 5 (5), which the best of 5 the event plays now cannot hold (the match is "
                   "decided in game 4).  Empty it or correct the match to best of 5.  Nothing was saved.");
    EXPECT_EQ(grid_row(entry, 1, 3, 13), ab_shown);  // shown as stored still
    click_cell(&entry, 1, 7);
    ui::send_keys(&entry, "{DELETE}");
    expect_refused("Match A-C holds game 4 (3), which the best of 5 the event plays now cannot hold (the match is "
                   "decided in game 3).  Empty it or correct the match to best of 5.  Nothing was saved.");
    click_cell(&entry, 2, 6);
    ui::send_keys(&entry, "{DELETE}");
    expect_refused("Match B-C holds game 6 (-5) and game 7 (5), which the best of 5 the event plays now cannot hold "
                   "(the match is decided in game 5).  Empty them or correct the match to best of 5.  Nothing was "
                   "saved.");
    // A stored game past the count stands in an open cell, so that it can be emptied; a
    // game typed there is refused as well.
    click_cell(&entry, 4, 8);
    const int beeps = dialogs().beeps();
    ui::send_keys(&entry, "9");
    EXPECT_EQ(dialogs().beeps(), beeps);
    EXPECT_EQ(entry.text_matrix(4, 8), "9");
    expect_refused("Match B-C holds game 6 (9) and game 7 (5), which the best of 5 the event plays now cannot hold "
                   "(the match is decided in game 5).  Empty them or correct the match to best of 5.  Nothing was "
                   "saved.");
    click_cell(&entry, 4, 8);
    ui::send_keys(&entry, "{DELETE}{RIGHT}{DELETE}");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);

    score_row want_ab = ab, want_ac = ac, want_bc = bc;
    want_ab.games = {5, 5, -5, 5};
    want_ac.games = {3, 3, 3};
    want_bc.games = {5, -5, 5, -5, 5};
    EXPECT_EQ(score_row_fields(*stored(11, 12)), score_row_fields(want_ab));
    EXPECT_EQ(score_row_fields(*stored(11, 14)), score_row_fields(want_ac));
    EXPECT_EQ(score_row_fields(*stored(12, 14)), score_row_fields(want_bc));
    EXPECT_TRUE(entry.sheet().closed(4, 8));  // emptied and saved: closed again
    EXPECT_FALSE(s.has_unsaved_scores());
}

// The game boxes of a pair stored with games past a lowered count show those games in
// boxes of their own, open to be emptied; the save refuses the pair, naming it, until
// they are empty, and then stores it by the count. A box past the count with nothing
// stored stays hidden.
TEST_F(scores_screen, the_game_boxes_show_stored_games_past_a_lowered_count)
{
    const score_row bc = store_match(12, 14, 7, {5, -5, 5, -5, 5, -5, 5}, "W", "L");
    set_best_of(5);
    rrscores& s = open_scores_screen();
    double_click_cell(s.MSFlexGrid2, 2, 3);
    ASSERT_TRUE(s.change->isVisible());
    const char* shown[] = {" 5", "-5", " 5", "-5", " 5", "-5", " 5"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(s.Text5[i]->isVisible()) << "box " << i + 1;
        EXPECT_TRUE(s.Text5[i]->isEnabled()) << "box " << i + 1;
        EXPECT_EQ(s.Text5[i]->text(), shown[i]) << "box " << i + 1;
    }
    EXPECT_FALSE(s.Text5[7]->isVisible());
    EXPECT_EQ(s.change->x() - s.Text5[0]->x(), ui::to_pixels(600 * 7));
    const std::string before = scores_table();
    expect_message("Match B-C holds game 6 (-5) and game 7 (5), which the best of 5 the event plays now cannot hold "
                   "(the match is decided in game 5).  Empty them or correct the match to best of 5.  Nothing was "
                   "saved.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(scores_table(), before);
    type_box(s, 6, "{DELETE}");
    expect_message_containing("Match B-C holds game 6 (-5), which the best of 5");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(scores_table(), before);
    type_box(s, 5, "{DELETE}");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    score_row want = bc;
    want.games = {5, -5, 5, -5, 5};
    EXPECT_EQ(score_row_fields(*stored(12, 14)), score_row_fields(want));
    EXPECT_EQ(grid_row(*s.MSFlexGrid1, 4, 3, 9), (std::vector<std::string>{" 5", "-5", " 5", "-5", " 5", "", ""}));
    EXPECT_FALSE(s.has_typed_boxes());
}

// Update Scores writes only the matches typed on: one stored under another count and
// not typed on keeps every field, its decision included, though the count now read
// would decide it otherwise.
TEST_F(scores_screen, update_scores_leaves_a_stored_match_not_typed_on_as_stored)
{
    const score_row ab = store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    set_best_of(7);  // three games no longer decide
    rrscores& s = open_scores_screen();
    click_cell(s.MSFlexGrid1, 4, 3);
    ui::send_keys(s.MSFlexGrid1, "5{RIGHT}5{RIGHT}5{RIGHT}5");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(score_row_fields(*stored(11, 12)), score_row_fields(ab));
    EXPECT_EQ(stored(12, 14)->games, (match_games{5, 5, 5, 5}));
    EXPECT_EQ(stored(12, 14)->matchstatep1 + stored(12, 14)->matchstatep2, "WL");
    EXPECT_EQ(stored(12, 14)->numgames, 7);
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(1, 2), "W (3-0)");  // stored decided: its winner stands
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(2, 1), "L (0-3)");
}

// A circle typed under best of 3 (A beat B 8,8; C beat A 11,3; B beat C 13,5; each beat
// the bye): the three tie at 5, B and C stay level on points and B, who beat C, takes the
// half point: B 1, C 2, A 3. Raised to best of 7, each stored match keeps its winner: the
// cells, points and places stand, Update Scores and an untyped box save rewrite nothing,
// and Update Advancers stores B first. A match typed on again is judged by the new count.
TEST_F(scores_screen, a_raised_best_of_keeps_the_stored_winners_and_places)
{
    set_best_of(3);
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    ui::grid& cross = *s.MSFlexGrid2;
    click_cell(&entry, 1, 3);
    ui::send_keys(&entry, "8{RIGHT}8");
    click_cell(&entry, 2, 3);
    ui::send_keys(&entry, "-11{RIGHT}-3");
    click_cell(&entry, 4, 3);
    ui::send_keys(&entry, "13{RIGHT}5");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const auto standings = [&] {
        std::vector<std::string> t;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 6; ++c) t.push_back(cross.text_matrix(r, c));
        return t;
    };
    const std::vector<std::string> circle{
        "X",       "W (2-0)", "L (0-2)", "W (2-0)", "5.109",  " 3",  //
        "L (0-2)", "X",       "W (2-0)", "W (2-0)", "5.6105", " 1",  //
        "W (2-0)", "L (0-2)", "X",       "W (2-0)", "5.1105", " 2",  //
        "L (0-2)", "L (0-2)", "L (0-2)", "X",       "0.000",  " 4",
    };
    EXPECT_EQ(standings(), circle);
    s.close_screen();
    ui::do_events();

    set_best_of(7);
    // The defaults of the bye give the games a best of 7 needs; the played matches stand.
    std::vector<std::string> circle7 = circle;
    for (int r = 0; r < 3; ++r) circle7[static_cast<std::size_t>(r * 6 + 3)] = "W (4-0)";
    for (int c = 0; c < 3; ++c) circle7[static_cast<std::size_t>(18 + c)] = "L (0-4)";
    const std::string table = scores_table();
    rrscores& t = open_scores_screen();
    ui::grid& cross7 = *t.MSFlexGrid2;
    const auto standings7 = [&] {
        std::vector<std::string> v;
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 6; ++c) v.push_back(cross7.text_matrix(r, c));
        return v;
    };
    EXPECT_EQ(standings7(), circle7);
    expect_message("All scores updated.");
    QTest::mouseClick(t.Command1, Qt::LeftButton);
    EXPECT_EQ(scores_table(), table);
    EXPECT_EQ(standings7(), circle7);
    // The game boxes of B-C opened and saved with nothing typed in keep its winner too.
    double_click_cell(&cross7, 2, 3);
    ASSERT_TRUE(t.change->isVisible());
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(t.change, Qt::LeftButton);
    EXPECT_EQ(scores_table(), table);
    EXPECT_EQ(standings7(), circle7);
    QTest::mouseClick(t.closegames, Qt::LeftButton);
    expect_message("Advancers updated");
    QTest::mouseClick(t.updatescores, Qt::LeftButton);
    {
        auto groups = open_rrgroups();
        for (const auto& [player, adv] : {std::pair{11L, 3}, {12L, 1}, {14L, 2}}) {
            rrgroups_rs.seek(">=", rrgroups_place_prefix(5, 1, player == 11 ? 0 : player == 12 ? 1 : 2));
            EXPECT_EQ(read_rrgroups_row(rrgroups_rs).advanceposition, adv) << player;
        }
    }

    // B-C typed on again (13, 5 over its games): two games no longer decide a best of 7.
    click_cell(t.MSFlexGrid1, 4, 3);
    ui::send_keys(t.MSFlexGrid1, "13{RIGHT}5");
    expect_message("All scores updated.");
    QTest::mouseClick(t.Command1, Qt::LeftButton);
    EXPECT_EQ(stored(12, 14)->matchstatep1 + stored(12, 14)->matchstatep2, "");
    EXPECT_EQ(cross7.text_matrix(2, 3), "(2-0)");
    EXPECT_EQ(cross7.text_matrix(3, 2), "(0-2)");
}

// A-B stored 5 5 5 with its game boxes open: game 1 corrected to 9 in the grid and saved
// with Update Scores, the boxes show 9 5 5, and a box then corrected saves 9 5 7: the
// stored correction stays. A box typed before the grid's save keeps what is typed (and is
// still asked about), the others show what the save stored; and a box save writes only
// the boxes typed in, never a game it merely showed over a newer stored one.
TEST_F(scores_screen, game_boxes_never_write_back_games_older_than_the_stored_ones)
{
    const score_row ab = store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    const auto boxes = [&] {
        std::vector<std::string> t;
        for (int i = 0; i < 5; ++i) t.push_back(s.Text5[i]->text());
        return t;
    };
    using texts = std::vector<std::string>;
    double_click_cell(s.MSFlexGrid2, 1, 2);
    ASSERT_TRUE(s.change->isVisible());
    EXPECT_EQ(boxes(), (texts{" 5", " 5", " 5", "", ""}));

    click_cell(&entry, 1, 3);
    ui::send_keys(&entry, "9");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, (match_games{9, 5, 5}));
    EXPECT_EQ(boxes(), (texts{" 9", " 5", " 5", "", ""}));
    EXPECT_FALSE(s.has_typed_boxes());

    type_box(s, 2, "7");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    score_row want = ab;
    want.games = {9, 5, 7};
    EXPECT_EQ(score_row_fields(*stored(11, 12)), score_row_fields(want));
    EXPECT_EQ(boxes(), (texts{" 9", " 5", "7", "", ""}));
    EXPECT_EQ(grid_row(entry, 1, 3, 7), (texts{" 9", " 5", " 7", "", ""}));

    // A box typed before the grid's save: kept as typed through it, still typed work.
    type_box(s, 1, "-3");
    click_cell(&entry, 1, 3);
    ui::send_keys(&entry, "8");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, (match_games{8, 5, 7}));
    EXPECT_EQ(boxes(), (texts{" 8", "-3", " 7", "", ""}));
    EXPECT_TRUE(s.has_typed_boxes());
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, (match_games{8, -3, 7}));
    EXPECT_FALSE(s.has_typed_boxes());

    // Stored from elsewhere while the boxes show older games: the box save writes the box
    // typed in alone.
    store_match(11, 12, 5, {6, -3, 7}, "W", "L");
    type_box(s, 2, "-9");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, (match_games{6, -3, -9}));
    EXPECT_EQ(boxes(), (texts{" 6", "-3", "-9", "", ""}));
}

// A-C typed over (8 8 3) while B-C is corrected in the game boxes: the boxes' save keeps
// A-C as typed, shows B-C as stored, and counts only A-C as typed, so Exit asks about it
// alone (Cancel stays with it) and Yes stores it.
TEST_F(scores_screen, a_game_box_save_keeps_scores_typed_in_other_rows)
{
    store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    store_match(11, 14, 5, {3, 3, 3}, "W", "L");
    store_match(12, 14, 5, {4, 4, 4}, "W", "L");
    rrscores& s = open_scores_screen();
    ui::grid& entry = *s.MSFlexGrid1;
    click_cell(&entry, 2, 3);
    ui::send_keys(&entry, "8{RIGHT}8");
    EXPECT_EQ(grid_row(entry, 2, 3, 5), (std::vector<std::string>{"8", "8", " 3"}));
    double_click_cell(s.MSFlexGrid2, 2, 3);
    ASSERT_TRUE(s.change->isVisible());
    for (int box = 0; box < 3; ++box) type_box(s, box, "-4");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(stored(12, 14)->games, (match_games{-4, -4, -4}));
    EXPECT_EQ(grid_row(entry, 2, 3, 5), (std::vector<std::string>{"8", "8", " 3"}));
    EXPECT_EQ(grid_row(entry, 4, 3, 5), (std::vector<std::string>{"-4", "-4", "-4"}));
    EXPECT_EQ(stored(11, 14)->games, (match_games{3, 3, 3}));
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(2, 3), "L (0-3)");

    const std::string question = "Group 1 of event 05 has typed scores that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    ASSERT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_EQ(grid_row(entry, 2, 3, 5), (std::vector<std::string>{"8", "8", " 3"}));
    expect_message(question, ui::answer::yes);
    expect_message("All scores updated.");
    ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
    EXPECT_EQ(stored(11, 14)->games, (match_games{8, 8, 3}));
    EXPECT_EQ(stored(12, 14)->games, (match_games{-4, -4, -4}));
    EXPECT_EQ(stored(11, 12)->games, (match_games{5, 5, 5}));
}

// The game boxes and the Adv. column count as typed work on every way out: the Exit
// menu, the close box and the main window's close each ask (Cancel keeps the screen
// with what is typed, No lets it go). A save of the games refills the Adv. column but
// keeps an order typed there.
class rr_ways_out : public scores_screen, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        scores_screen::SetUp();
        if (way() == "main window") main_ = &open_main_window<ui::main_frame>();
    }
    std::string way() const { return GetParam(); }
    void leave(rrscores& s)
    {
        if (way() == "exit menu")
            ASSERT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
        else if (way() == "close box")
            s.close();
        else
            main_->close();
    }
    ui::main_frame* main_ = nullptr;
};

TEST_P(rr_ways_out, typed_game_boxes_are_asked_about)
{
    store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    rrscores& s = open_scores_screen();
    double_click_cell(s.MSFlexGrid2, 1, 2);
    ASSERT_TRUE(s.change->isVisible());
    EXPECT_FALSE(s.has_typed_boxes());
    type_box(s, 2, "-5");
    const std::string question =
        "Group 1 of event 05 has typed games in the game boxes of A-B that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    leave(s);
    ASSERT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_EQ(s.Text5[2]->text(), "-5");
    EXPECT_TRUE(s.change->isVisible());

    // The save refused while scores.mdb is held: still typed, still asked about.
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("scores.mdb");
        QTest::mouseClick(s.change, Qt::LeftButton);
    }
    expect_message(question, ui::answer::yes);
    expect_message("Scores saved.  Press Close Games Box to select another.");
    leave(s);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
    EXPECT_EQ(stored(11, 12)->games, (match_games{5, 5, -5}));
}

TEST_P(rr_ways_out, a_typed_advance_order_is_asked_about_and_kept_by_a_save)
{
    store_match(11, 12, 5, {5, 5, 5}, "W", "L");
    rrscores& s = open_scores_screen();
    ui::grid& cross = *s.MSFlexGrid2;
    click_cell(&cross, 2, 7);
    ui::send_keys(&cross, "1");
    EXPECT_EQ(cross.text_matrix(2, 7), "1");
    EXPECT_TRUE(s.has_typed_advancers());
    // Update Scores and the game boxes' save refill the cross table, keeping the typed order.
    const std::string points_at_first = cross.text_matrix(2, 5);
    click_cell(s.MSFlexGrid1, 4, 3);
    ui::send_keys(s.MSFlexGrid1, "5{RIGHT}5{RIGHT}5");
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(cross.text_matrix(2, 7), "1");
    const std::string points_after_update = cross.text_matrix(2, 5);
    EXPECT_NE(points_after_update, points_at_first);  // B won B-C: the points are filled again
    double_click_cell(&cross, 1, 2);
    type_box(s, 2, "-5");
    type_box(s, 3, "-5");
    type_box(s, 4, "-5");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(cross.text_matrix(2, 7), "1");
    EXPECT_NE(cross.text_matrix(2, 5), points_after_update);  // B won A-B now

    const std::string question = "Group 1 of event 05 has a typed advance order that is not saved.\n\nSave it first?";
    expect_message(question, ui::answer::cancel);
    leave(s);
    ASSERT_EQ(ui::find_screen<rrscores>(), &s);
    EXPECT_EQ(cross.text_matrix(2, 7), "1");
    expect_message(question, ui::answer::no);
    leave(s);
    ui::do_events();
    EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
    auto groups = open_rrgroups();
    rrgroups_rs.seek("=", rrgroups_row_key(5, 1, 1, 0, 12));
    EXPECT_EQ(read_rrgroups_row(rrgroups_rs).advanceposition, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ways, rr_ways_out, ::testing::Values("exit menu", "close box", "main window"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(scores_screen, every_control_is_clear_of_the_others)
{
    rrscores& s = open_scores_screen();
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    // Update Advancers takes a click on its top edge as well as on its middle.
    expect_message("Advancers updated");
    QTest::mouseClick(s.updatescores, Qt::LeftButton, {}, QPoint(s.updatescores->width() / 2, 1));
    s.set_state(ui::window_state::maximised);
    ui::do_events();
    screenshot(&s, "rrscores_update_advancers_clear");
}

TEST_F(scores_screen, showing_it_again_keeps_the_group_it_loaded)
{
    rrscores& s = open_scores_screen();
    rr_eventnum = 7;
    EXPECT_EQ(&open_scores_screen(), &s);
    EXPECT_EQ(s.groupnum(), 1);
    expect_message("All scores updated.");
    s.Command1->click();
    EXPECT_TRUE(stored(11, 12, 1));
    EXPECT_FALSE(stored(13, 0, 2));
}

TEST_F(scores_screen, the_game_boxes_correct_one_pair_and_its_states)
{
    rrscores& s = open_scores_screen();
    for (const char* g : {"5", "6", "7"}) {
        static int col = 3;
        type(s.MSFlexGrid1, 1, col++, g);
    }
    expect_message("All scores updated.");
    s.Command1->click();

    // Only a pair cell above the diagonal opens the boxes.
    s.open_game_boxes(2, 1);
    EXPECT_FALSE(s.closegames->isVisibleTo(&s));
    s.open_game_boxes(1, 2);
    ASSERT_TRUE(s.closegames->isVisibleTo(&s));
    EXPECT_EQ(s.Text5[0]->text(), " 5");
    EXPECT_FALSE(s.Text5[5]->isVisibleTo(&s));
    EXPECT_EQ(s.change->x(), ui::to_pixels(2360 + 600 * 5));
    s.Text5[0]->set_text("-5");
    s.Text5[1]->set_text("-6");
    s.Text5[2]->set_text("-7");
    expect_message("Scores saved.  Press Close Games Box to select another.");
    s.change->click();
    EXPECT_EQ(stored(11, 12)->matchstatep1 + stored(11, 12)->matchstatep2, "LW");
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(1, 3), "-5");
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(2, 1), "W (3-0)");
    // A box that is no whole number is refused, naming the match.
    s.Text5[1]->set_text("6x");
    expect_message_containing("Match A-B: game 2 (6x)");
    s.change->click();
    EXPECT_EQ(stored(11, 12)->games[1], -6);
    // Cancel keeps the boxes open with what is typed; No closes them.
    const std::string question =
        "Group 1 of event 05 has typed games in the game boxes of A-B that are not saved.\n\nSave them first?";
    expect_message(question, ui::answer::cancel);
    s.closegames->click();
    EXPECT_TRUE(s.Text5[0]->isVisibleTo(&s));
    EXPECT_EQ(s.Text5[1]->text(), "6x");
    expect_message(question, ui::answer::no);
    s.closegames->click();
    EXPECT_FALSE(s.Text5[0]->isVisibleTo(&s));
    EXPECT_EQ(stored(11, 12)->games[1], -6);
}

// With the game boxes open every control shows whole: the two buttons' captions and the
// pair's names, however long; the boxes and buttons make room for the names.
TEST_F(scores_screen, every_control_shows_whole_with_the_game_boxes_open)
{
    {
        auto players = open_players();
        for (const auto& [num, last, first] : {std::tuple{11L, "VANDERBILT-MONTGOMERY", "Alexandrina"},
                                               std::tuple{12L, "PAPADOPOULOS", "Konstantinos"}}) {
            players_rs.seek("=", num);
            players_rs.edit();
            players_rs.set("lname", last);
            players_rs.set("fname", first);
            players_rs.update();
        }
    }
    rrscores& s = open_scores_screen();
    ui::do_events();
    s.open_game_boxes(1, 2);
    ui::do_events();
    // (The help texts at the right reach past a headless test's small desktop.)
    std::vector<std::string> cut = controls_cut_off(s);
    std::erase_if(cut, [](const std::string& c) { return c.starts_with("Label1 ") || c.starts_with("Label2 "); });
    EXPECT_EQ(cut, std::vector<std::string>{});
    EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    const std::string shown = ui::str(s.Label3->text());
    EXPECT_NE(shown.find("Alexandrina VANDERBILT-MONTGOMERY\n      vs \n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Konstantinos PAPADOPOULOS"), std::string::npos) << shown;
    EXPECT_GT(s.Text5[0]->x(), s.Label3->geometry().right());
    screenshot(&s, "rrscores_game_boxes");
}

// A long name shows whole on the score screen: the match grid's two sides and the cross
// table's name column are as wide as their widest line (no name wraps onto a line the
// row hides), the match grid grows as far as the screen has room, and the controls
// beside it move along. On a screen too narrow for that the match grid's sides are cut
// (alike) and a cut name shows whole under the pointer; the cross table's names stay whole.
TEST_F(scores_screen, a_long_name_shows_whole_in_both_grids)
{
    const std::string name = "Maximiliana-Josephine Vanderbergh-Oostenbrugge";
    {
        auto players = open_players();
        players_rs.seek("=", 11L);
        players_rs.edit();
        players_rs.set("fname", "Maximiliana-Josephine");
        players_rs.set("lname", "Vanderbergh-Oostenbrugge");
        players_rs.update();
    }
    rrscores& s = open_scores_screen();
    ui::do_events();
    const auto count_whole = [&](const ui::grid& g, int col) {
        int whole = 0;
        for (int r = 1; r < g.rows(); ++r) whole += g.text_matrix(r, col).find(name) != std::string::npos;
        return whole;
    };
    const auto expect_whole = [&](const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(count_whole(*s.MSFlexGrid1, 1) + count_whole(*s.MSFlexGrid1, 2), 3);  // A-B, A-C, A-D
        EXPECT_EQ(count_whole(*s.MSFlexGrid2, 0), 1);
        EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid1), std::vector<std::string>{});
        EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid2), std::vector<std::string>{});
        EXPECT_EQ(s.MSFlexGrid1->col_width(1), s.MSFlexGrid1->col_width(2));
        EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    };
    {
        SCOPED_TRACE("a headless test's small desktop");
        EXPECT_EQ(s.MSFlexGrid1->col_width(1), s.MSFlexGrid1->col_width(2));
        EXPECT_EQ(count_whole(*s.MSFlexGrid1, 1) + count_whole(*s.MSFlexGrid1, 2), 3);  // the texts stay whole
        EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid1).size(), 3u);                           // A-B, A-C, A-D
        EXPECT_EQ(text_under_pointer(s.MSFlexGrid1, 1, 1), name);
        EXPECT_EQ(grid_lines_cut(*s.MSFlexGrid2), std::vector<std::string>{});
        EXPECT_EQ(overlapping_controls(s), std::vector<std::string>{});
    }

    s.set_state(ui::window_state::normal);
    s.set_client_size_twips(24000, s.client_height_twips());
    ui::do_events();
    expect_whole("a wide screen");
    // the whole match grid shows, and every control whole inside the screen
    EXPECT_GE(s.MSFlexGrid1->width(), ui::to_pixels(s.MSFlexGrid1->full_width()));
    EXPECT_GE(s.MSFlexGrid2->width(), ui::to_pixels(s.MSFlexGrid2->full_width()));
    EXPECT_GT(s.Command1->x(), s.MSFlexGrid1->geometry().right());
    EXPECT_EQ(controls_cut_off(s), std::vector<std::string>{});

    // A save fills the cross table again: it keeps its width.
    type(s.MSFlexGrid1, 1, 3, "7");
    type(s.MSFlexGrid1, 1, 4, "7");
    type(s.MSFlexGrid1, 1, 5, "7");
    expect_message("All scores updated.");
    s.Command1->click();
    expect_whole("after a save");
    screenshot(&s, "rrscores_long_name");
}

TEST_F(scores_screen, the_group_commands_print_one_job_each)
{
    ASSERT_TRUE(run_group_printout("print_match_sheet", {5, 1, 4, 5}, {}));
    ASSERT_TRUE(run_group_printout("print_group_results", {5, 1, 4, 5}, {}));
    ASSERT_EQ(printed().count(), 2u);
    EXPECT_TRUE(printed().job(0).find("ROUND ROBIN MATCH SHEET"));
    EXPECT_TRUE(printed().job(1).find("ROUND ROBIN GROUP MATCH RESULTS"));
    expect_message("event not found,  cannot enter or update match scores.");
    run_group_printout("print_group_results", {9, 1, 4, 5}, {});
    EXPECT_EQ(printed().count(), 2u);
}

TEST_F(scores_screen, screenshot_of_a_partly_scored_group)
{
    {
        store::action act;
        auto scores = open_scores();
        score_row r;
        r.recordid = rr_match_key(5, 1, 11, 12);
        r.eventnum = 5, r.numgames = 5, r.typegames = 11, r.groupnum = 1, r.player1 = 11, r.player2 = 12;
        r.typematch = "R";
        r.matchstatep1 = "W", r.matchstatep2 = "L";
        r.games = {7, -9, 5, 8};
        store_result(scores_rs, r);
        r.recordid = rr_match_key(5, 1, 12, 14), r.player1 = 12, r.player2 = 14;
        r.matchstatep1 = "", r.matchstatep2 = "";
        r.games = {5, -7};
        store_result(scores_rs, r);
    }
    rrscores& s = open_scores_screen();
    s.set_state(ui::window_state::normal);
    s.move_twips(0, 0, 13545, 8250);
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(4, 4), "-7");
    EXPECT_EQ(s.MSFlexGrid2->text_matrix(2, 3), "(1-1)");
    screenshot(&s, "rrscores_partly_scored");
}

}  // namespace

// A group whose stored scores cannot be read (the scores file held by another program,
// or gone for a moment) shows none of the group and saves nothing over its scores: where
// the match grid stands, the screen says so, naming the file; Update Scores and Update
// Advancers say so too, naming the group. The group opened again with the file back,
// on the screen still open or after it was closed (asking nothing), shows its scores.
TEST_F(scores_screen, a_group_that_could_not_be_loaded_says_so_and_is_not_saved_over)
{
    const std::string notice = "Results not read: " + tournament_path +
                               "scores.mdb could not be read. Group 1 of event 05 is not shown: nothing on this "
                               "screen is its stored state. Open the group again once the file can be read.";
    const std::string refusal =
        "Group 1 of event 05 could not be loaded, so nothing of it is saved: what is stored stays as it is.\n\n"
        "Open the group again once the file can be read.";
    for (file_hold how : {file_hold::locked, file_hold::missing}) {
        SCOPED_TRACE(hold_name(how));
        if (!stored(11, 12)) {
            rrscores& first = open_scores_screen();
            type(first.MSFlexGrid1, 1, 3, "7");
            expect_message("All scores updated.");
            first.Command1->click();
            first.close_screen();
            ui::do_events();
        }
        const std::string before = scores_table();
        ASSERT_NE(before.find(" 7"), std::string::npos);
        rrscores* s = nullptr;
        {
            held_file held(tournament_path + "scores.mdb", how);
            expect_message_containing("scores.mdb");
            s = &open_scores_screen();
            // It opens at full size, as a group that was read does.
            EXPECT_EQ(s->state(), ui::window_state::maximised);
            EXPECT_FALSE(ui::is_shown(s->MSFlexGrid1));
            EXPECT_FALSE(ui::is_shown(s->MSFlexGrid2));
            ASSERT_TRUE(s->results_notice->isVisible());
            EXPECT_EQ(s->results_notice->caption(), notice);
            // It stands where the match grid stands, clear of the buttons beside it.
            EXPECT_EQ(s->results_notice->geometry().topLeft(), s->MSFlexGrid1->geometry().topLeft());
            EXPECT_LT(s->results_notice->geometry().right(), s->Command1->geometry().left());
            expect_message(refusal);
            QTest::mouseClick(s->Command1, Qt::LeftButton);
            expect_message(refusal);
            QTest::mouseClick(s->updatescores, Qt::LeftButton);
            expect_message(refusal);
            ASSERT_TRUE(ui::choose_menu_item(s, "updatescs"));
            // Opened again while the file is still held: the same screen says the same.
            expect_message_containing("scores.mdb");
            EXPECT_EQ(&open_scores_screen(), s);
            EXPECT_EQ(s->results_notice->caption(), notice);
            EXPECT_FALSE(ui::is_shown(s->MSFlexGrid1));
        }
        EXPECT_EQ(scores_table(), before);
        if (how == file_hold::missing) {
            s->close_screen();  // asks nothing: nothing of the group was shown
            ui::do_events();
            EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
        }

        // Opened again with the file back, the group shows its scores and no notice.
        rrscores& again = open_scores_screen();
        if (how == file_hold::locked) {
            EXPECT_EQ(&again, s);
        }
        EXPECT_TRUE(again.results_read());
        EXPECT_FALSE(ui::is_shown(again.results_notice));
        EXPECT_TRUE(again.MSFlexGrid1->isVisible());
        EXPECT_TRUE(again.MSFlexGrid2->isVisible());
        expect_grid_shows_stored(again, {11, 12, 14, 0});
        EXPECT_EQ(again.MSFlexGrid1->text_matrix(1, 3), " 7");
        EXPECT_EQ(again.MSFlexGrid2->text_matrix(1, 2), "(1-0)");
        EXPECT_FALSE(again.has_unsaved_scores());
        again.close_screen();
        ui::do_events();
        EXPECT_EQ(ui::find_screen<rrscores>(), nullptr);
    }
}

// The game boxes of a pair whose stored games cannot be read close again after the
// message: boxes left empty would pass for the pair's games, and a save from them would
// write them over. Nothing is written; with the file back they open on the games.
TEST_F(scores_screen, game_boxes_whose_games_could_not_be_read_close_again)
{
    rrscores& s = open_scores_screen();
    type(s.MSFlexGrid1, 1, 3, "5");
    type(s.MSFlexGrid1, 1, 4, "6");
    type(s.MSFlexGrid1, 1, 5, "-7");
    expect_message("All scores updated.");
    s.Command1->click();
    const std::string before = scores_table();
    const QPoint pair = s.MSFlexGrid2->cell_rect(1, 2).center();
    {
        held_file held(tournament_path + "scores.mdb", file_hold::locked);
        expect_message_containing("scores.mdb");
        QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, pair);
        for (QWidget* w : std::initializer_list<QWidget*>{s.Text5[0], s.Text5[4], s.change, s.closegames, s.Label3})
            EXPECT_FALSE(w->isVisible()) << ui::str(w->objectName());
    }
    EXPECT_EQ(scores_table(), before);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, pair);
    ASSERT_TRUE(s.closegames->isVisible());
    std::vector<std::string> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(s.Text5[i]->text());
    EXPECT_EQ(boxes, (std::vector<std::string>{" 5", " 6", "-7", "", ""}));
}

// The game columns, and the places' columns of the cross table, stand at one place on
// every group of an event, whichever names the group holds: the sides are as wide as the
// event's longest name, whole where the screen has room, cut where it has none and then
// whole under the pointer.
TEST_F(scores_screen, the_game_columns_stand_at_one_place_on_every_group)
{
    const std::string name = "Maximiliana-Josephine Vanderbergh-Oostenbrugge";
    add_player(15, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 1400);
    add_player(16, "LEE", "Ed", 1300);
    add_place(5, 2, 1, 15);
    add_place(5, 2, 2, 16);
    rrgroups& groups = ui::show_screen<rrgroups>();
    int line = -1;
    for (int i = 0; i < groups.eventl->count(); ++i)
        if (event_item_number(groups.eventl->item_text(i)) == 5) line = i;
    double_click_row(groups.eventl, line);
    const auto open_group = [&](int group, int client_width) -> rrscores& {
        groups.MSFlexGrid1->set_current_cell(0, group - 1);
        ui::send_keys(groups.MSFlexGrid1, "q");
        ui::do_events();
        rrscores* s = ui::find_screen<rrscores>();
        EXPECT_TRUE(s && s->groupnum() == group);
        s->set_state(ui::window_state::normal);
        s->set_client_size_twips(client_width, s->client_height_twips());
        ui::do_events();
        return *s;
    };
    struct screen_case {
        const char* name;
        int client_width;
        bool room;
    };
    for (const screen_case& c : {screen_case{"a wide screen", 24000, true}, screen_case{"a narrow screen", 13545, false}}) {
        SCOPED_TRACE(c.name);
        rrscores& one = open_group(1, c.client_width);
        const QRect game = cell_in_window(one.MSFlexGrid1, 1, entry_game_col, &one);
        const QRect cross = cell_in_window(one.MSFlexGrid2, 1, 1, &one);
        const int side = one.MSFlexGrid1->col_width(1);
        rrscores& two = open_group(2, c.client_width);
        ASSERT_EQ(two.MSFlexGrid1->text_matrix(1, 2), name);  // A-B: the hidden player's bye, then the long name
        EXPECT_EQ(cell_in_window(two.MSFlexGrid1, 1, entry_game_col, &two), game);
        EXPECT_EQ(cell_in_window(two.MSFlexGrid2, 1, 1, &two), cross);
        EXPECT_EQ(two.MSFlexGrid1->col_width(1), side);
        EXPECT_EQ(two.MSFlexGrid1->col_width(2), side);
        if (c.room) {
            EXPECT_EQ(grid_lines_cut(*two.MSFlexGrid1), std::vector<std::string>{});
            EXPECT_EQ(text_under_pointer(two.MSFlexGrid1, 1, 2), "");
        } else {
            EXPECT_EQ(grid_lines_cut(*two.MSFlexGrid1).empty(), false);
            EXPECT_EQ(text_under_pointer(two.MSFlexGrid1, 1, 2), name);
            EXPECT_EQ(controls_cut_off(two), std::vector<std::string>{});
        }
        EXPECT_EQ(grid_lines_cut(*two.MSFlexGrid2), std::vector<std::string>{});
        EXPECT_EQ(overlapping_controls(two), std::vector<std::string>{});
        screenshot(&two, std::string("rrscores_group2_") + (c.room ? "wide" : "narrow"));
    }
}

namespace {

class rr_closed_games : public scores_screen, public ::testing::WithParamInterface<int> {
protected:
    static void set_best_of(int best_of)
    {
        auto events = open_events();
        events_rs.seek("=", 5);
        events_rs.edit();
        events_rs.set("emg", best_of);
        events_rs.update();
    }
};

}  // namespace

// The games past the event's best-of count are closed on every match row of the group
// grid: greyed and hatched, and no key, paste or double click types into them (each key
// gives a beep); the last game inside the count takes typing. Update Scores stores what
// was typed inside the count. The game boxes past the count are closed too: hidden, and
// disabled should anything show them; a key sent to one changes nothing.
TEST_P(rr_closed_games, a_game_past_the_best_of_is_closed_and_the_last_inside_it_open)
{
    const int best_of = GetParam();
    set_best_of(best_of);
    rrscores& s = open_scores_screen();
    ui::grid* g = s.MSFlexGrid1;
    ASSERT_EQ(g->text_matrix(1, 0), "A-B");
    const std::vector<int> widths = column_widths(g);
    expect_games_closed_past(g, entry_game_col, best_of);
    win_and_type_past_the_best_of(g, 1, entry_game_col, best_of, dialogs());
    expect_message("All scores updated.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    const match_games want = fewest_games_won(best_of);
    ASSERT_TRUE(stored(11, 12));
    EXPECT_EQ(stored(11, 12)->games, want);
    EXPECT_EQ(stored(11, 12)->matchstatep1 + stored(11, 12)->matchstatep2, "WL");
    expect_games_closed_past(g, entry_game_col, best_of);
    EXPECT_EQ(column_widths(g), widths);

    // The game boxes of A-B, opened by a double click on its pair cell.
    s.MSFlexGrid2->show_cell(1, 2);
    QTest::mouseDClick(s.MSFlexGrid2->viewport(), Qt::LeftButton, {}, s.MSFlexGrid2->cell_rect(1, 2).center());
    ASSERT_TRUE(s.closegames->isVisibleTo(&s));
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        EXPECT_EQ(s.Text5[i]->isVisibleTo(&s), i < best_of);
        EXPECT_EQ(s.Text5[i]->isEnabled(), i < best_of);
        EXPECT_EQ(s.Text5[i]->text(), want[static_cast<std::size_t>(i)] ? " 5" : "");
    }
    if (best_of < 9) {
        ui::send_keys(s.Text5[best_of], "7");
        EXPECT_EQ(s.Text5[best_of]->text(), "");
    }
    expect_message("Scores saved.  Press Close Games Box to select another.");
    QTest::mouseClick(s.change, Qt::LeftButton);
    EXPECT_EQ(stored(11, 12)->games, want);
    if (best_of == 5) {
        s.set_state(ui::window_state::normal);
        s.move_twips(0, 0, 13545, 8250);
        screenshot(&s, "rrscores_closed_games");
    }
}

INSTANTIATE_TEST_SUITE_P(best_of, rr_closed_games, ::testing::Values(3, 5, 7, 9));
