// What the elimination screen holds for the event it shows: the place marked with S, the
// bracket view opened from it and the insert list, across a change of event and writes
// made elsewhere.
#include "data/stored_parts.h"
#include "elimination/screens/prtsedraw.h"
#include "elimination/screens/se_screen_fixture.h"
#include "elimination/se_draws.h"
#include "platform/text/text.h"
#include "platform/ui/failures.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Rows of a draw of four, by bracket order: seeds (1, 4) and (3, 2).
constexpr int top = 1, bottom = 2;

class shown_event : public sescores_screen {
public:
    void SetUp() override
    {
        sescores_screen::SetUp();
        add_event(1, "MENS SINGLES", 1, 1);
        add_event(2, "WOMENS SINGLES", 1, 1);
        for (const auto& [num, fname, lname, code] : players_) add_entrant(num, fname, lname, code);
        write_draw_file(1, {1, 2, 3, 4}, bye_form::six_digits);
        write_draw_file(2, {11, 12, 13, 14}, bye_form::six_digits);
    }
    struct entrant {
        long num;
        const char* fname;
        const char* lname;
        const char* code;
    };
    static constexpr entrant players_[] = {{1, "Ann", "CHEN", "01"},  {2, "Dee", "DIAZ", "01"},
                                           {3, "Eve", "ERDOS", "01"}, {4, "Fay", "FOX", "01"},
                                           {11, "Gil", "GRAY", "02"}, {12, "Hal", "HUNT", "02"},
                                           {13, "Ida", "IVES", "02"}, {14, "Jo", "JONES", "02"}};

    static void add_entrant(long num, const std::string& fname, const std::string& lname, const std::string& code)
    {
        auto players = open_players();
        auto tourny = open_tourny();
        player_row p;
        p.playernum = num;
        p.fname = fname;
        p.lname = lname;
        p.rating = 1500;
        p.fullname = lname + fname;
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
        entry_row e;
        e.playernum = num;
        e.events = code;
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
    // Another window's write (Player Entry's Change Player, an edit of the draw file),
    // and the program back with the user.
    static void elsewhere(const std::function<void()>& write)
    {
        {
            const ui::handler_scope scope;
            write();
        }
        ui::do_events();
    }
    // Event `code` picked from the list, as the director double-clicks it.
    static void pick_code(sescores& s, const std::string& code)
    {
        for (int i = 0; i < s.eventl->count(); ++i)
            if (s.eventl->item_text(i).rfind(code, 0) == 0) return pick(s, i);
        ADD_FAILURE() << "event " << code << " is not listed";
    }
    // A letter typed on a place, after a click on it.
    static void key_on(sescores& s, int row, int col, const std::string& key)
    {
        click_cell(s.MSFlexGrid1, row, col);
        ui::send_keys(s.MSFlexGrid1, key);
    }
    static void select_event(sescores& s)
    {
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        ui::do_events();
    }
};

}  // namespace

// S on a place of one event, then another event shown, then X on a place there: nothing is
// swapped in either draw, X says why, and the mark is gone (a second X says nothing). The
// new event's own places are marked and swapped as the grid names them.
TEST_F(shown_event, a_mark_goes_with_its_event)
{
    sescores& s = open_screen();
    pick_code(s, "02");
    ASSERT_EQ(s.shown_event(), 2);
    key_on(s, top, col_player1, "s");  // Gil GRAY, seed 1 of event 02
    ASSERT_TRUE(s.swap_mark());
    select_event(s);
    pick_code(s, "01");
    ASSERT_EQ(s.shown_event(), 1);
    EXPECT_FALSE(s.swap_mark());

    expect_message("Nothing was swapped: the place marked with S on event 02 went when the screen went back to its "
                   "list of events. Mark a place with S again, then type X on the other.");
    key_on(s, bottom, col_player2, "x");  // Dee DIAZ, seed 2 of event 01
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(read_draw_file(2), (std::vector<long>{11, 12, 13, 14}));
    EXPECT_FALSE(s.swap_mark());
    key_on(s, bottom, col_player2, "X");  // no mark, nothing said

    key_on(s, top, col_player1, "S");
    expect_message("Swap Player  Ann CHEN with  Dee DIAZ?", ui::answer::yes);
    expect_message("Players Swapped.");
    key_on(s, bottom, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{2, 1, 3, 4}));
    EXPECT_EQ(read_draw_file(2), (std::vector<long>{11, 12, 13, 14}));
}

namespace {

// What happens between S on Ann CHEN (seed 1 of event 01) and X on Dee DIAZ (seed 2), what X
// then says, and the draw file after it.
struct between_case {
    const char* name;
    std::function<void(sescores&)> between;
    std::vector<std::pair<std::string, ui::answer>> asked_between;  // what `between` asks (its start)
    std::vector<std::string> messages;  // what X says; all but the last are questions, answered Yes
    std::vector<long> file_after;       // empty: any draw of four
};

void PrintTo(const between_case& c, std::ostream* os) { *os << c.name; }

class mark_after_a_write : public shown_event, public ::testing::WithParamInterface<between_case> {};

const std::string nothing_swapped = "Nothing was swapped: the place marked with S";

}  // namespace

TEST_P(mark_after_a_write, x_refuses_a_place_that_no_longer_holds_what_was_marked)
{
    const between_case& c = GetParam();
    sescores& s = open_screen();
    pick_code(s, "01");
    key_on(s, top, col_player1, "s");
    for (const auto& [text, answer] : c.asked_between) expect_message_containing(text, answer);
    c.between(s);
    for (std::size_t i = 0; i < c.messages.size(); ++i)
        expect_message_containing(c.messages[i], i + 1 < c.messages.size() ? ui::answer::yes : ui::answer::ok);
    key_on(s, bottom, col_player2, "x");
    if (!c.file_after.empty()) {
        EXPECT_EQ(read_draw_file(1), c.file_after);
    }
    EXPECT_FALSE(s.swap_mark());
}

INSTANTIATE_TEST_SUITE_P(
    cases, mark_after_a_write,
    ::testing::Values(
        // The marked place given another player by a write to the draw file: the grid
        // shows it, and X names what the place held and holds.
        between_case{"place_rewritten_elsewhere",
                     [](sescores&) {
                         shown_event::elsewhere([] { write_draw_file(1, {3, 2, 1, 4}, bye_form::six_digits); });
                     },
                     {},
                     {nothing_swapped + " (seed 001 of event 01) held Ann CHEN when it was marked and holds Eve "
                                        "ERDOS now: its draw was changed since. Mark the place again with S."},
                     {3, 2, 1, 4}},
        // The same write while a score is typed: the grid keeps what it showed, the
        // question names it, and the draw file, holding another player there, is not
        // changed.
        between_case{"place_rewritten_under_typing",
                     [](sescores& s) {
                         click_cell(s.MSFlexGrid1, top, col_game1);
                         ui::send_keys(s.MSFlexGrid1, "5");
                         shown_event::elsewhere([] { write_draw_file(1, {3, 2, 1, 4}, bye_form::six_digits); });
                     },
                     {},
                     {"Swap Player  Ann CHEN with  Dee DIAZ?",
                      "Nothing was swapped: the draw file SEevent01.idx no longer holds Ann CHEN at seed 001, as the "
                      "grid shows: the draw was changed since the grid showed it. Show round 1 again and mark the "
                      "place again with S."},
                     {3, 2, 1, 4}},
        // The draw made again elsewhere (another size): the mark went with it.
        between_case{"draw_made_again_elsewhere",
                     [](sescores&) {
                         shown_event::elsewhere(
                             [] { write_draw_file(1, {4, 3, 2, 1, -1, -2, -3, -4}, bye_form::six_digits); });
                     },
                     {},
                     {nothing_swapped + " on event 01 went when its draw was made again elsewhere. Mark a place "
                                        "with S again, then type X on the other."},
                     {4, 3, 2, 1, -1, -2, -3, -4}},
        // Every draw made again (another data folder, a new tournament), this one as it was:
        // the mark went with the draw it was made on.
        between_case{"every_draw_made_again",
                     [](sescores&) {
                         shown_event::elsewhere([] {
                             ui::change_stored(ui::stored_change{stored::everything(), {}}, [] {
                                 write_draw_file(1, {1, 2, 3, 4}, bye_form::six_digits);
                                 return true;
                             });
                         });
                     },
                     {},
                     {nothing_swapped + " on event 01 went when its draw was made again elsewhere. Mark a place "
                                        "with S again, then type X on the other."},
                     {1, 2, 3, 4}},
        // The draw removed elsewhere: the screen goes back to its list, the mark with it;
        // event 01 picked again draws anew.
        between_case{"draw_removed_elsewhere",
                     [](sescores& s) {
                         shown_event::elsewhere([] { delete_draw_file(1); });
                         shown_event::pick_code(s, "01");
                     },
                     {},
                     {nothing_swapped + " on event 01 went when its draw was removed elsewhere. Mark a place with "
                                        "S again, then type X on the other."},
                     {}},
        // Initialize Draw on this screen.
        between_case{"initialize_draw_here",
                     [](sescores& s) {
                         QTest::mouseClick(s.Command2, Qt::LeftButton);
                         ui::do_events();
                     },
                     {{"Are you sure you want to initialize", ui::answer::yes}, {"Event initialized.", ui::answer::ok}},
                     {nothing_swapped + " on event 01 went when its draw was made again. Mark a place with S again, "
                                        "then type X on the other."},
                     {}}),
    [](const ::testing::TestParamInfo<between_case>& i) { return std::string(i.param.name); });

// The question names both places as the grid shows them now: players renamed elsewhere
// after S go by their new names, and Yes exchanges exactly those two.
TEST_F(shown_event, the_swap_question_names_the_places_as_shown_now)
{
    sescores& s = open_screen();
    pick_code(s, "01");
    key_on(s, top, col_player1, "S");
    elsewhere([] {
        rename_player(1, "Anna", "CHEN-LI");
        rename_player(2, "Dean", "DIAZ-ROS");
    });
    expect_message("Swap Player  Anna CHEN-LI with  Dean DIAZ-ROS?", ui::answer::no);
    key_on(s, bottom, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{1, 2, 3, 4}));
    key_on(s, top, col_player1, "S");
    elsewhere([] { rename_player(2, "Dora", "DIAZ"); });
    expect_message("Swap Player  Anna CHEN-LI with  Dora DIAZ?", ui::answer::yes);
    expect_message("Players Swapped.");
    key_on(s, bottom, col_player2, "X");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{2, 1, 3, 4}));
}

// The bracket view names its event in its caption and shows the event the elimination
// screen shows: another event picked there, the open view shows its bracket.
TEST_F(shown_event, the_bracket_view_follows_the_event_picked)
{
    sescores& s = open_screen();
    pick_code(s, "02");
    QTest::mouseClick(s.prtdrw, Qt::LeftButton);
    ui::do_events();
    prtsedraw* v = ui::find_screen<prtsedraw>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->caption(), "Prin Single Elim - Event 2  -  WOMENS SINGLES");
    EXPECT_NE(v->drawing().find("(001) 1500 Gil GRAY"), nullptr) << v->drawing().dump();

    select_event(s);
    // The screen back on its list: the view still names the event it shows.
    EXPECT_EQ(v->caption(), "Prin Single Elim - Event 2  -  WOMENS SINGLES");
    pick_code(s, "01");
    ASSERT_EQ(ui::find_screen<prtsedraw>(), v);
    EXPECT_EQ(v->shown_event(), 1);
    EXPECT_EQ(v->caption(), "Prin Single Elim - Event 1  -  MENS SINGLES");
    for (const auto& [num, fname, lname, code] : players_) {
        const bool shown = std::string(code) == "01";
        EXPECT_EQ(v->drawing().find(std::string(fname) + " " + lname) != nullptr, shown) << lname;
    }
    EXPECT_NE(v->drawing().find("(002) 1500 Dee DIAZ"), nullptr) << v->drawing().dump();

    // The event renamed elsewhere: the caption says its new name.
    elsewhere([] {
        auto events = open_events();
        events_rs.seek("=", 1);
        events_rs.edit();
        events_rs.set("EventName", "OPEN SINGLES");
        events_rs.update();
    });
    EXPECT_EQ(v->caption(), "Prin Single Elim - Event 1  -  OPEN SINGLES");
}

namespace {

// The insert list's lines, in the list's order, and the lines the entries give now, in the
// same order.
std::vector<std::string> list_lines(const sescores& s)
{
    std::vector<std::string> lines;
    for (int i = 0; i < s.List->count(); ++i) lines.push_back(s.List->item_text(i));
    std::sort(lines.begin(), lines.end());
    return lines;
}
std::vector<std::string> stored_lines()
{
    std::vector<std::string> lines = insert_list_lines();
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

// The insert list open while players are renamed, entered and taken out elsewhere: it lists
// the entrants as stored each time, the line picked stays picked (under its new name) and
// the list stays scrolled where it was; the pick then inserts the player by his new name.
TEST_F(shown_event, the_insert_list_follows_writes_elsewhere)
{
    for (long k = 21; k <= 60; ++k) add_entrant(k, "Extra" + std::to_string(k), "ZIMMER" + std::to_string(k), "03");
    sescores& s = open_screen();
    pick_code(s, "01");
    key_on(s, top, col_player2, "I");  // seed 4, Fay FOX
    ASSERT_FALSE(s.List->isHidden());
    ASSERT_EQ(list_lines(s), stored_lines());
    const auto row_of = [&s](long num) {
        for (int i = 0; i < s.List->count(); ++i)
            if (text::right(s.List->item_text(i), 6) == text::zero_pad(num, 6)) return i;
        return -1;
    };
    // Scrolled down to the end, a line in view picked.
    QScrollBar* bar = s.List->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int picked = row_of(40);
    click_row(s.List, picked);
    ASSERT_EQ(s.List->currentRow(), picked);
    const int scroll_at_pick = bar->value();
    ASSERT_GT(scroll_at_pick, 0);

    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"the picked player renamed", [] { rename_player(40, "Xavier", "ZIMMER40B"); }},
        {"another player renamed", [] { rename_player(22, "Yves", "AARON"); }},
        {"a player entered", [] { add_entrant(70, "Zed", "ZIMMER39A", "02"); }},
        {"a player's entry removed",
         [] {
             auto tourny = open_tourny();
             tourny_rs.seek("=", 23L);
             tourny_rs.remove();
         }},
    };
    for (const auto& [what, write] : writes) {
        elsewhere(write);
        EXPECT_FALSE(s.List->isHidden()) << what;
        EXPECT_EQ(list_lines(s), stored_lines()) << what;
        EXPECT_EQ(s.List->currentRow(), row_of(40)) << what;
        EXPECT_EQ(bar->value(), scroll_at_pick) << what;
        // The grid's current cell stays on the place I was typed on.
        EXPECT_EQ(std::make_pair(s.MSFlexGrid1->row(), s.MSFlexGrid1->col()), std::make_pair(top, col_player2)) << what;
    }
    EXPECT_EQ(text::left(s.List->text(), 17), "ZIMMER40B, Xavier");

    // A score typed on the grid meanwhile stays as typed; the list still follows.
    click_cell(s.MSFlexGrid1, bottom, col_game1);
    ui::send_keys(s.MSFlexGrid1, "7");
    ASSERT_TRUE(s.has_unsaved_scores());
    click_row(s.List, row_of(40));
    elsewhere([] { rename_player(21, "Walt", "ABBOTT"); });
    EXPECT_FALSE(s.List->isHidden());
    EXPECT_EQ(list_lines(s), stored_lines());
    EXPECT_EQ(s.List->currentRow(), row_of(40));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(bottom, col_game1), "7");
    s.List->setFocus();

    expect_message_containing("Insert Xavier ZIMMER40B", ui::answer::yes);
    expect_message("Player Inserted.");
    ui::send_keys(s.List, "{ENTER}");
    EXPECT_EQ(read_draw_file(1), (std::vector<long>{1, 2, 3, 40}));
    EXPECT_EQ(s.MSFlexGrid1->text_matrix(bottom, col_game1), "7");
}
