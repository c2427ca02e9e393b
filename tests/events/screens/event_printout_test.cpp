/*
 * Checks the printed entrant lists of tournament events at two levels. The first tests call the
 * rules directly: counting event codes, choosing who is listed, building the sort key, ordering,
 * and laying out pages on a recording surface that keeps each drawn text with its page and
 * position. The later tests fill a players table and an entries table, joined by player number,
 * then drive the pstatus4 screen and read back the print jobs it produced. Expected dialogs must
 * be registered before the click that raises them, because the click runs the whole printout.
 */
#include "data/keys.h"
#include "events/screens/event_printout.h"
#include "events/screens/pstatus4.h"
#include "support/qt/mouse.h"
#include "events_fixture.h"
#include "platform/print/jobs.h"
#include "platform/print/surface.h"
#include "support/print_boxes.h"

#include <gtest/gtest.h>

namespace {

// Codes start at even offsets. "1050" is read as 10 and 50, so the 05 that starts at offset 1 does
// not count, and "010" gives 01 with a lone character left over.
TEST(event_printout_rules, codes_are_read_in_place_two_characters_at_a_time)
{
    struct row {
        const char* events;
        const char* code;
        int count;
    };
    const row rows[] = {
        {"0105", "05", 1}, {"1050", "05", 0},  // the digits 0 and 5 side by side are not a code
        {"0505", "05", 2}, {"05  ", "05", 1}, {" ", "05", 0}, {"", "05", 0}, {"010", "01", 1},
        {"0102030405060708091011121314151617181920", "20", 1},
    };
    for (const auto& r : rows) EXPECT_EQ(event_code_count(r.events, r.code), r.count) << r.events;
}

// The row with both dbl and tem set has a doubles mark of 1 and a team mark of 0. The team rule
// would leave it out, so its true result shows that the doubles rule is applied first.
TEST(event_printout_rules, who_is_listed)
{
    // An empty optional stands for a field without a value and is not the same as 0. A singles
    // event wants a doubles mark of 0, so an empty one is refused, yet it is no bar once
    // individuals are asked for.
    const std::optional<int> none;
    struct row {
        bool individuals;
        int dbl, tem;
        std::optional<int> dblstm, team;
        bool listed;
    };
    const row rows[] = {
        {false, 0, 0, 0, 0, true},      // a player in a singles event
        {false, 0, 0, 1, 0, false},     // a pair in a singles event
        {false, 0, 0, none, 0, false},  // no value counts as neither
        {false, 1, 0, 1, 0, true},      // doubles answered No: the pairs
        {false, 1, 0, 0, 0, false},
        {true, 1, 0, 0, 0, true},       // answered Yes: the players too
        {true, 1, 0, none, none, true},
        {false, 0, 1, 0, 1, true},      // team event answered No: the teams
        {false, 0, 1, 0, 0, false},     // ... and not their members
        {true, 0, 1, 0, 0, true},
        {false, 1, 1, 1, 0, true},      // doubles and team: the doubles rule
    };
    // In the failure text -1 marks an empty optional, since 0 and 1 are real values.
    for (const auto& r : rows)
        EXPECT_EQ(printout_lists(r.individuals, r.dbl, r.tem, r.dblstm, r.team), r.listed)
            << r.individuals << r.dbl << r.tem << r.dblstm.value_or(-1) << r.team.value_or(-1);
}

// The sort key is built here from the same rating, names and number. A test that changes one of
// those afterwards must rebuild the key; korbanum and state are not part of it and can be replaced
// freely.
printout_entrant entrant(long num, const char* lname, const char* fname, int rating)
{
    printout_entrant e;
    e.playernum = num;
    e.lname = lname;
    e.fname = fname;
    e.rating = rating;
    e.korbanum = std::to_string(num);
    e.state = "NY";
    e.sort_key = printout_sort_key(rating, lname, fname, num);
    return e;
}

TEST(event_printout_rules, highest_rating_first_then_descending_names_unrated_last)
{
    // The key is the rating in four digits, last name, space, first name, two spaces, then the
    // number padded to at least four digits. Fixed-width ratings let plain text comparison order
    // them as numbers. A longer number is kept whole, and a negative rating becomes 0000.
    EXPECT_EQ(printout_sort_key(1800, "SMITH", "John", 12), "1800SMITH John  0012");
    EXPECT_EQ(printout_sort_key(0, "A", "B", 123456), "0000A B  123456");
    EXPECT_EQ(printout_sort_key(-7, "A", "B", 1), "0000A B  0001");

    std::vector<printout_entrant> list{
        entrant(1, "ADAMS", "Bob", 0),     entrant(2, "SMITH", "Al", 1800), entrant(3, "JONES", "Amy", 1800),
        entrant(4, "ZED", "Al", -5),       entrant(5, "SMITH", "Zoe", 1800), entrant(6, "BIG", "Ben", 2100),
        entrant(7, "SMITH", "Al", 1800),
    };
    order_for_printout(list);
    std::vector<long> order;
    for (const auto& e : list) order.push_back(e.playernum);
    // Whole keys run in descending order: 2100BIG comes first, then 1800SMITH Zoe ahead of
    // 1800SMITH Al. The two Al Smiths differ in the number alone, so 0007 precedes 0002. Ratings 0
    // and -5 both become 0000, which leaves ZED before ADAMS.
    EXPECT_EQ(order, (std::vector<long>{6, 5, 7, 2, 3, 4, 1}));
}

// A 46-character name keeps to its column of the entrants list: made smaller or cut, it
// runs over neither the membership number before it nor the rating after it.
TEST(event_printout_rules, a_long_name_keeps_to_its_column)
{
    std::vector<printout_entrant> list{entrant(1, "Vanderbergh-Oostenbrugge", "Maximiliana-Josephine", 2400),
                                       entrant(2, "Lee", "Ann", 1500)};
    // A long membership number crowds the name from the left while the rating limits it on the
    // right. The searches below use the beginnings of both texts, so they still match if the end
    // is cut.
    list[0].korbanum = "1234567890123";
    print::recording_surface p;
    print_event_entrants_to(p, "SPRING OPEN ", "OPEN SINGLES", list);
    const auto& r = p.drawing();
    ASSERT_NE(r.find("Vanderbergh"), nullptr) << r.dump();
    for (const char* part : {"Vanderbergh", "1234567890"})
        EXPECT_EQ(print_boxes::faults_of(r, part), std::vector<std::string>{}) << part;
    EXPECT_EQ(r.find("Lee, Ann")->text, "Lee, Ann");
}

TEST(event_printout_rules, a_page_ends_after_the_line_that_ends_below_9_7_inches)
{
    std::vector<printout_entrant> list;
    // Names run from P101 to P160 and ratings from 1999 down to 1940, so rating order equals
    // creation order and every name starts with P1.
    for (int n = 1; n <= 60; ++n) list.push_back(entrant(n, ("P" + std::to_string(100 + n)).c_str(), "X", 2000 - n));
    print::recording_surface p;
    print_event_entrants_to(p, "SPRING OPEN ", "OPEN SINGLES", list);
    const auto& r = p.drawing();
    ASSERT_EQ(r.page_count(), 2) << r.dump();

    // Page 1: the header, then entrants while each line ends at 9.7 inches or above it.
    const auto* title = r.find("SPRING OPEN");
    // The tournament name was passed with a trailing space and is drawn without it.
    EXPECT_EQ(title->text, "SPRING OPEN");
    EXPECT_DOUBLE_EQ(title->left_in, 2.6);
    EXPECT_EQ(title->font_name, "Times New Roman");
    EXPECT_EQ(title->font_size, 12);
    EXPECT_DOUBLE_EQ(r.find("p. 1")->left_in, 6.7);
    EXPECT_DOUBLE_EQ(r.find("p. 1")->top_in, title->top_in);
    EXPECT_DOUBLE_EQ(r.find("OPEN SINGLES")->left_in, 4.0);
    EXPECT_DOUBLE_EQ(r.find("RATING")->left_in, 4.4);

    std::vector<const print::text_item*> names1, names2;
    for (const auto& t : r.texts())
        if (t.text.rfind("P1", 0) == 0 && t.left_in == 1.0) (t.page == 1 ? names1 : names2).push_back(&t);
    ASSERT_FALSE(names1.empty());
    ASSERT_FALSE(names2.empty());
    // The page break neither loses an entrant nor prints one twice.
    EXPECT_EQ(names1.size() + names2.size(), 60u);
    const auto* last1 = names1.back();
    // This check and the next pin the break to one line: breaking a line too early fails here, and
    // a line too late fails below.
    EXPECT_GT(last1->top_in + last1->height_in, printout_page_end_in);
    const auto* before = names1[names1.size() - 2];
    EXPECT_LE(before->top_in + before->height_in, printout_page_end_in);

    // Page 2 begins with its own header, numbered 2.
    const auto page2 = r.page_lines(2);
    EXPECT_EQ(page2[0], "");
    EXPECT_NE(page2[1].find("p. 2"), std::string::npos);
    EXPECT_NE(page2[2].find("OPEN SINGLES"), std::string::npos);
    EXPECT_NE(page2[4].find("NAME"), std::string::npos);
    // The line under the column headings holds one space, unlike the empty line at the top of the
    // page.
    EXPECT_EQ(page2[5], " ");
    // The closing lines follow the last entrant on its page.
    EXPECT_EQ(page2[page2.size() - 2], "");
    // The count covers the whole event, not just the entrants on this page.
    EXPECT_EQ(page2.back(), "60 players in this event");
    const auto* rating = r.find(" 1999");
    ASSERT_NE(rating, nullptr);
    EXPECT_DOUBLE_EQ(rating->left_in, 4.4);
}

class event_printout : public events_test {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the events and tables below are stored through
        // it.
        events_test::SetUp();
        auto singles = sample_event(1, "OPEN SINGLES");
        auto doubles = sample_event(2, "OPEN DOUBLES");
        doubles.dbl = 1;
        auto elim = sample_event(3, "ELIM ONLY");
        elim.typ = 1;
        elim.pty = 1;
        // Number 4 is skipped so that list position and event number differ: the third row on the
        // screen is event 05.
        auto u2000 = sample_event(5, "U2000");
        store_events({singles, doubles, elim, u2000});

        auto players = open_players();
        auto tourny = open_tourny();
        add(1, "SMITH", "John", 1800, 0, "0102", "12345", "NY");
        add(2, "JONES", "Amy", 1800, 0, "01", "0", "NJ");
        // The codes are 01, 10 and 50. The characters 05 appear across two of them, which must not
        // enter this player in event 05.
        add(3, "ADAMS", "Bob", 0, 0, "011050", "0", "PA");
        add(4, "ZED", "Al", -5, 0, "01", "0", "PA");
        add(5, "-HIDDEN", "Hal", 2000, 0, "01", "0", "PA");
        add(6, "SMITH/JONES", " ", 3600, 1, "02", "0", "NY");
        add(10000, "BIG", "Ben", 1500, 0, "0101", "777", "CA");  // entered twice
        add(8, "NOVALUE", "Ned", 1000, std::nullopt, "01", "0", "PA");
        tourny_rs.add_new();  // an entry without a player
        tourny_rs.set("Playernum", 7);
        tourny_rs.set("Events", "01");
        tourny_rs.update();
    }

    static void add(long num, const char* lname, const char* fname, int rating, std::optional<int> dblstm,
                    const char* events, const char* korbanum, const char* state)
    {
        players_rs.add_new();
        players_rs.set("playernum", num);
        players_rs.set("lname", lname);
        players_rs.set("fname", fname);
        players_rs.set("fullname", std::string(lname) + " " + fname);
        players_rs.set("rating", rating);
        // With no value given the field is left unset instead of being written as 0, which is what
        // keeps NOVALUE out of the singles list.
        if (dblstm) players_rs.set("dblstm", *dblstm);
        players_rs.set("team", 0);
        players_rs.set("korbanum", korbanum);
        players_rs.set("state", state);
        players_rs.update();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", num);
        tourny_rs.set("Events", events);
        tourny_rs.update();
    }

};

TEST_F(event_printout, lists_the_round_robin_events_and_prints_the_chosen_ones_by_rating)
{
    auto& s = ui::load_screen<pstatus4>();
    EXPECT_EQ(s.caption(), "Event Printout");
    EXPECT_EQ(s.eventl->items(), (std::vector<std::string>{
                                     "01 OPEN SINGLES                  ",
                                     "02 OPEN DOUBLES                  ",
                                     "05 U2000                         ",
                                 }));
    s.show_modeless();
    screenshot(&s, "pstatus4");

    // Nothing selected: nothing printed, nothing asked.
    s.Command1->click();
    EXPECT_EQ(printed().count(), 0u);

    click_row(s.eventl, 0);
    click_row(s.eventl, 1);
    click_row(s.eventl, 2);
    dialogs().expect_message(
        "OPEN DOUBLES is a doubles event.\nDo you want individual players, as well as doubles pairs to print?",
        ui::answer::no);
    s.Command1->click();
    ASSERT_EQ(printed().count(), 3u);
    EXPECT_EQ(s.eventl->selected_count(), 0);
    const auto& question = dialogs().history().back();
    EXPECT_EQ(question.title, "Doubles Event");
    EXPECT_EQ(question.buttons, ui::buttons::yes_no);
    EXPECT_EQ(question.icon, ui::icon::stop);
    // The second button of a yes/no box is No, so accepting the default prints the pairs alone.
    EXPECT_EQ(question.default_button, 2);

    // Singles: the hidden player, the entry without a player and the player whose
    // doubles mark has no value are left out; the twice-entered player prints twice.
    const auto& singles = printed().job(0);
    const std::vector<std::string> names{"SMITH, John", "JONES, Amy", "BIG, Ben", "BIG, Ben", "ZED, Al", "ADAMS, Bob"};
    std::vector<std::string> seen;
    for (const auto& t : singles.texts())
        if (t.left_in == 1.0 && t.text != "NAME") seen.push_back(t.text);
    EXPECT_EQ(seen, names);
    const auto lines = singles.page_lines(1);
    // The count is of printed lines, not people: five players give six because one is entered
    // twice.
    EXPECT_EQ(lines.back(), "6 players in this event");
    const auto* smith = singles.find("SMITH, John");
    // Collects the texts that share one top position, in drawing order, as pairs of left edge and
    // text.
    const auto row_of = [&](const print::text_item* at) {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& t : singles.texts())
            if (t.top_in == at->top_in) out.emplace_back(t.left_in, t.text);
        return out;
    };
    EXPECT_EQ(row_of(smith), (std::vector<std::pair<double, std::string>>{
                                 {0, "12345"}, {1.0, "SMITH, John"}, {4.4, " 1800"}, {5.5, "NY"}}));
    // Index 2 is the rating, after the membership number and the name. The stored -5 prints as UR.
    EXPECT_EQ(row_of(singles.find("ZED, Al"))[2].second, " UR");

    // Doubles answered No: the pair alone, its name followed by ", ".
    const auto& doubles = printed().job(1);
    EXPECT_NE(doubles.find("SMITH/JONES, "), nullptr);
    // This player's entry "0102" includes the doubles event, so the absence comes from the answer
    // No.
    EXPECT_EQ(doubles.find("SMITH, John"), nullptr);
    EXPECT_EQ(doubles.page_lines(1).back(), "1 players in this event");

    // Event 5: the codes 10 and 50 do not list their player in event 05. With nobody
    // listed the page holds an empty line and the count, and no header.
    EXPECT_EQ(printed().job(2).page_lines(1), (std::vector<std::string>{"", "0 players in this event"}));
}

TEST_F(event_printout, a_yes_lists_the_players_beside_the_pairs_and_a_double_click_prints_every_selected_event)
{
    auto& s = ui::load_screen<pstatus4>();
    click_row(s.eventl, 1);
    click_row(s.eventl, 0);
    dialogs().expect_message(
        "OPEN DOUBLES is a doubles event.\nDo you want individual players, as well as doubles pairs to print?",
        ui::answer::yes);
    double_click_row(s.eventl, 0);  // the click keeps its selection; both events print
    ASSERT_EQ(printed().count(), 2u);
    // Doubles was clicked first but is the second job: printing follows the order of the list, not
    // of the clicks.
    const auto& doubles = printed().job(1);
    std::vector<std::string> seen;
    for (const auto& t : doubles.texts())
        if (t.left_in == 1.0 && t.text != "NAME") seen.push_back(t.text);
    // The pair leads by rating, 3600 against 1800. Its first name is stored as a single blank,
    // which adds no second space after the comma.
    EXPECT_EQ(seen, (std::vector<std::string>{"SMITH/JONES, ", "SMITH, John"}));
    EXPECT_NE(doubles.find("p. 1"), nullptr);
}

TEST_F(event_printout, a_missing_table_stops_that_printout_before_anything_is_printed)
{
    // Removed after the fixture has filled it. The event list still loads without this table, so
    // the failure appears when printing starts.
    files::remove_file("c:\\quorvex\\tourny.mdb");
    auto& s = ui::load_screen<pstatus4>();
    click_row(s.eventl, 0);
    expect_message("The event printout was not printed: The file c:\\quorvex\\tourny.mdb does not exist.");
    s.Command1->click();
    EXPECT_EQ(printed().count(), 0u);
}

}  // namespace
