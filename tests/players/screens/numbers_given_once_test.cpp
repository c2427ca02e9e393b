// A number is given once: a new player never takes a number that a removed pair's draw
// and results, or the entries, pairs, groups and results of a master list made again,
// still hold; a new team never takes a team number the groups of a team event hold; and
// Create Tables names what it leaves under the numbers it erases before it erases them.
#include "in_play_fixture.h"

#include "players/screens/master.h"
#include "shell/screens/create_tables.h"

#include "data/create.h"
#include "data/shared_state.h"
#include "data/tables.h"
#include "platform/ui/controls.h"
#include "support/plain_sql.h"

namespace {

class numbers_given_once : public in_play_test {
protected:
    // Player Entry: types the name, puts the look-up away and clicks Add Player; returns
    // the number the player got.
    long add_player_by_keys(const std::string& last, const std::string& first)
    {
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        // A new player left typed (an Add refused) is asked about, and let go.
        if (s.holds_typed_work()) expect_message_containing("is not added.", ui::answer::no);
        click(s.Command2);  // Clear
        ui::send_keys(s.name2, last);
        ui::send_keys(s.name3, first);
        ui::send_keys(s.List1, "{ESC}");
        expect_message("Player Added.");
        click(s.Command1);
        return current_playernum;
    }

    void expect_question(const std::string& text, ui::answer reply)
    {
        expect_message(text, reply);
        asked_ = dialogs().history().size() + 1;
    }
    // The question asked last: Yes and No, No the default.
    void expect_no_by_default()
    {
        ASSERT_GE(dialogs().history().size(), asked_);
        const auto& q = dialogs().history()[asked_ - 1];
        EXPECT_EQ(q.buttons, ui::buttons::yes_no);
        EXPECT_EQ(q.default_button, 2);
    }

    static void press(Create_tables& s, const char* button) { click(s.control<ui::command_button>(button)); }

private:
    std::size_t asked_ = 0;
};

// Add Player gives the largest player number itself, and none past it: the next is refused
// in words, nothing is added and the mark stays at the largest.
TEST_F(numbers_given_once, add_player_gives_the_largest_number_and_refuses_the_next)
{
    set_player_numbers_given(max_player_number - 1);
    ASSERT_EQ(add_player_by_keys("Zack", "Zed"), max_player_number);
    EXPECT_EQ((*player_row(max_player_number))["fullname"], "Zack Zed");

    master& s = *ui::find_screen<master>();
    click(s.Command2);  // Clear
    ui::send_keys(s.name2, "Young");
    ui::send_keys(s.name3, "Yan");
    ui::send_keys(s.List1, "{ESC}");
    expect_message("The player was not added.\nNo player number is left to give: the next would be 10000000, past "
                   "9999999, the largest player number the program gives and shows.");
    click(s.Command1);
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(plain_sql(player_path + "players.mdb", "SELECT playernum FROM Players WHERE fullname = 'Young Yan'"),
              std::vector<std::string>{});
    EXPECT_EQ(plain_sql(player_path + "players.mdb", "SELECT highest FROM NumbersGiven"),
              std::vector<std::string>{"integer:9999999"});
}

// A mark past the largest player number, written by another program, says nothing of the
// numbers given: Add Player names it, proposes the highest number the list and the
// tournament really hold, and after Yes the desk goes on, the next player numbered above it.
TEST_F(numbers_given_once, a_mark_past_the_largest_number_is_set_to_what_is_held_and_the_desk_goes_on)
{
    const std::string list = player_path + "players.mdb";
    struct tc {
        std::string sql;
        std::string figure;  // the figure left out
    } cases[] = {
        {"UPDATE NumbersGiven SET highest = 10000000", "10000000"},
        {"UPDATE NumbersGiven SET highest = 3000000000", "3000000000"},
        {mark_states::untyped("'1e9'"), "1000000000"},
        {"UPDATE NumbersGiven SET highest = 9999999.5", "10000000"},
    };
    const char* names[] = {"Adams", "Baker", "Cole", "Dunn"};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        set_player_numbers_given(0);
        plain_sql(list, c.sql);
        // What the list and the tournament really hold, as a plain SQLite tool and the
        // tournament's tables give it.
        const std::vector<std::string> listed =
            plain_sql(list, "SELECT MAX(playernum) FROM Players WHERE playernum <= 9999999");
        ASSERT_EQ(listed.size(), 1u);
        const long highest = std::max(std::stol(listed[0].substr(listed[0].find(':') + 1)), *held_now().rbegin());
        const std::string n = std::to_string(highest);

        master& s = ui::show_screen<master>();
        ui::activate(&s);
        click(s.Command2);
        ui::send_keys(s.name2, names[i++]);
        ui::send_keys(s.name3, "Al");
        ui::send_keys(s.List1, "{ESC}");
        expect_message_containing("(the " + c.figure + " that the mark's own table holds is past 9999999, the "
                                  "largest player number a player can have, and is left out); a number another "
                                  "tournament sharing the list holds above it is not known here.\n\nSet the mark "
                                  "to " + n + "?",
                                  ui::answer::yes);
        click(s.Command1);
        EXPECT_EQ(current_playernum, 0);
        EXPECT_EQ(player_numbers_given(), highest);
        // The desk goes on: the same player added with the next number.
        expect_message("Player Added.");
        click(s.Command1);
        EXPECT_EQ(current_playernum, highest + 1);
        EXPECT_EQ(player_numbers_given(), highest + 1);
    }
}

TEST_F(numbers_given_once, add_player_after_a_played_pair_is_removed_steps_over_its_number)
{
    doubles& s = open_on(7);
    create_pair(s, 1, 3);
    create_pair(s, 2, 4);
    // Six players: the pairs take 7 and 8, the highest numbers of the master list.
    ASSERT_EQ(combined_number("Jones Bob/Park Kim"), 8);
    play_final(8, 7);

    expect_question("Event 07 MIXED DOUBLES: Jones Bob/Park Kim stands in the elimination draw, and has 1 match "
                    "played. Removing the pair leaves the draw and 1 match played without their pair. Remove "
                    "Jones Bob/Park Kim?",
                    ui::answer::yes);
    expect_message("Jones Bob/Park Kim removed");
    press_delete_on(s, "02400");
    ASSERT_FALSE(player_row(8));
    const std::set<long> held = held_now();
    ASSERT_TRUE(held.count(8));  // the draw and the result

    // One above the highest row is the pair's number: Zed Zack steps over it.
    const long zack = add_player_by_keys("Zack", "Zed");
    EXPECT_EQ(zack, 9);
    EXPECT_FALSE(held.count(zack));
    ASSERT_TRUE(player_row(9));
    EXPECT_EQ((*player_row(9))["fullname"], "Zack Zed");
    EXPECT_FALSE(player_row(8));
    EXPECT_FALSE(entry_row(9));
    // The draw and the result still name the removed pair's number, and only it.
    EXPECT_EQ(files::read_lines(tournament_path + "SEevent07.idx"), (std::vector<std::string>{"000008", "000007"}));

    // A new pair counts up from the rows plus one (8), held by the draw: 10.
    create_pair(s, 2, 4);
    EXPECT_EQ(combined_number("Jones Bob/Park Kim"), 10);
}

// Two tournaments on one master list: a number tournament A was given stays A's when the
// player who had it goes, whatever tournament B then asks for.
TEST_F(numbers_given_once, a_number_the_shared_master_list_gave_is_not_given_again_in_another_tournament)
{
    remove_played_pair();
    ui::find_screen<doubles>()->close_screen();
    const auto draw_of_a = files::read_lines(tournament_path + "SEevent07.idx");

    // Tournament B in a directory of its own, on the same master list: nothing of it
    // holds 8, and 8 is one above the highest row.
    const std::string a = tournament_path;
    files::make_directory("c:\\cupb");
    tournament_path = "c:\\cupb\\";
    for (const store::table_def* def : {&events_table_def(), &tourny_table_def(), &scores_table_def(),
                                        &rrgroups_table_def(), &teams_table_def()})
        make_table_file(table_file_of(*def), tournament_path);
    ASSERT_TRUE(held_now().empty());
    EXPECT_EQ(add_player_by_keys("Zack", "Zed"), 9);

    // The master list made again from B keeps what it gave: the next one is 10.
    auto& tables = ui::show_screen<Create_tables>();
    expect_message_containing("The master list has given the player numbers up to 9: none of them is given again.",
                              ui::answer::yes);
    expect_message("Table created");
    press(tables, "Command3");
    ASSERT_EQ(player_count(), 0);
    EXPECT_EQ(add_player_by_keys("Young", "Yan"), 10);

    // A's draw still names its removed pair, and no one else stands under 8.
    tournament_path = a;
    EXPECT_EQ(files::read_lines(tournament_path + "SEevent07.idx"), draw_of_a);
    EXPECT_FALSE(player_row(8));
}

TEST_F(numbers_given_once, create_tables_names_what_the_tournament_holds_under_the_numbers_it_erases)
{
    make_play();
    auto& s = ui::show_screen<Create_tables>();
    const auto before = files_now();
    const std::string erases = "Creating the table again erases every row. Go on?";
    const std::string tail =
        ": they stay as they are, and no new player, pair or team is given one of those numbers. " + erases;
    struct tc {
        const char* button;
        std::string question;
    } cases[] = {
        // Six players entered (the four combined players' entries are the pairs' and
        // teams' own), every pair and team has members among them, the final and the tie
        // name them, the draw holds 8 and 7; and the master list has given the numbers up
        // to 10.
        {"Command3", "The Players table holds 10 rows. Under their numbers the tournament still holds 6 entries, "
                     "4 pairs and teams, 2 matches played and 2 lines of the elimination draws: they stay as they "
                     "are, and no new player, pair or team is given one of those numbers. The master list has given "
                     "the player numbers up to 10: none of them is given again. " + erases},
        // Events 7 and 12: every entry lists them, the pairs and teams are theirs, the
        // team event's group, the final and the tie, and the doubles draw.
        {"Command1", "The Events table holds 2 rows. Under their numbers the tournament still holds 6 entries, "
                     "4 pairs and teams, 1 round-robin group, 2 matches played and the file "
                     "SEevent07.idx: they stay as they are, and no new event is given one of those numbers. " +
                         erases},
        {"Command5", "The tourny table holds 10 rows. Under their numbers the tournament still holds 4 pairs and "
                     "teams, 2 matches played and 2 lines of the elimination draws" + tail},
        // The header and the two places of the team event: the teams stored under them,
        // and the tie played in their group.
        {"Command8", "The RRGroups table holds 3 rows. Under their numbers the tournament still holds 2 pairs and "
                     "teams and 1 match played" + tail},
        // The pairs' and teams' combined players and their entries are no part of the table.
        {"Command2", "The teams table holds 4 rows. Under their numbers the tournament still holds 1 round-robin "
                     "group and 1 match played: they stay as they are, and no new player, pair or team is given one of "
                     "those numbers. The pairs and teams stand in the master list as 4 combined players, all "
                     "entered: they stay, and a pair or team made again under its name in its event takes its own "
                     "back. Creating the table again erases every row. Go on?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        expect_question(c.question, ui::answer::no);
        press(s, c.button);
        expect_no_by_default();
        EXPECT_EQ(files_now(), before);
    }
    // A table whose numbers nothing else holds is asked about as before.
    expect_question("The Scores table holds 2 rows. Creating the table again erases every row. Go on?",
                    ui::answer::no);
    press(s, "Command7");
    EXPECT_EQ(files_now(), before);
}

TEST_F(numbers_given_once, after_the_master_list_is_made_again_a_new_player_takes_no_held_number)
{
    make_play();
    ui::find_screen<doubles>()->close_screen();
    {
        auto tourny = open_tourny();
        tourny_rs.seek("=", 1);
        tourny_rs.edit();
        tourny_rs.set("totalpaid", "40");
        tourny_rs.update();
    }
    const auto first_entry = entry_row(1);
    auto& s = ui::show_screen<Create_tables>();
    expect_message_containing("The Players table holds 10 rows.", ui::answer::yes);
    expect_message("Table created");
    press(s, "Command3");
    ASSERT_EQ(player_count(), 0);
    const std::set<long> held = held_now();
    EXPECT_EQ(held, (std::set<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    // Counting from 1, every number up to 10 is held by an entry: 11.
    EXPECT_EQ(add_player_by_keys("Zack", "Zed"), 11);
    EXPECT_EQ(add_player_by_keys("Young", "Yan"), 12);
    EXPECT_EQ(entry_row(1), first_entry);
    EXPECT_FALSE(entry_row(11));
}

// Players of the master list who entered nothing hold their numbers nowhere else, and
// another tournament sharing the list may have entered them: the list made again keeps
// every number up to its highest one given.
TEST_F(numbers_given_once, the_list_made_again_keeps_the_numbers_of_players_without_entries_given)
{
    add_player(20, "Free", "Agent", 1200);
    add_player(25, "Loose", "End", 1100);
    ASSERT_EQ(player_numbers_given(), 0);  // added by no road that gives a number
    auto& s = ui::show_screen<Create_tables>();
    expect_message_containing("The master list has given the player numbers up to 25: none of them is given again.",
                              ui::answer::yes);
    expect_message("Table created");
    press(s, "Command3");
    s.close_screen();
    ASSERT_EQ(player_count(), 0);
    EXPECT_EQ(player_numbers_given(), 25);
    EXPECT_EQ(add_player_by_keys("Zack", "Zed"), 26);
}

// A mark that is not one row holding one whole number from 0 up, stored as a number (as a
// plain SQLite tool leaves it), stops Add Player before any number is given, in words the
// director can act on: what the program can set it to, never below what the damaged table
// holds nor the list's highest number, and a Yes (No by default) that sets it. The next Add
// goes on above it. A list whose mark's table is gone is refused in the same words by Add
// Player and by Create Tables > Players, which keeps the list as it is.
TEST_F(numbers_given_once, a_damaged_mark_is_refused_and_a_yes_sets_the_number_offered)
{
    const std::string list = player_path + "players.mdb";
    const std::string gone = mark_states::gone(list);
    const auto holds = [&](const std::string& what) { return mark_states::holds(list, what); };
    const auto untyped = mark_states::untyped;
    // Where each proposal's figure comes from: the tournament's players (6), or only the
    // damaged table.
    const std::string six = mark_states::highest(6, "the master list and this tournament hold");
    const auto table = [](long n) { return mark_states::highest(n, "the mark's own table holds"); };
    struct tc {
        std::string sql;
        std::string what;
        long proposed;
        std::string proposal;
    } cases[] = {
        {"UPDATE NumbersGiven SET highest = 'abc'", holds("the text \"abc\""), 6, six},
        {untyped("'36'"), holds("the text \"36\""), 36, table(36)},
        {"UPDATE NumbersGiven SET highest = 36.5", holds("36.5"), 37, table(37)},
        {untyped("36.0"), holds("36.0"), 36, table(36)},
        {"UPDATE NumbersGiven SET highest = 12; INSERT INTO NumbersGiven(highest) VALUES(40)", holds("2 numbers"), 40,
         table(40)},
        {"DELETE FROM NumbersGiven", holds("no number"), 6, six},
        {"UPDATE NumbersGiven SET highest = NULL", holds("no number"), 6, six},
        {"UPDATE NumbersGiven SET highest = -4", holds("-4"), 6, six},
        {"DROP TABLE NumbersGiven", gone, 6, six},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        set_player_numbers_given(0);
        plain_sql(list, c.sql);
        master& s = ui::show_screen<master>();
        ui::activate(&s);
        click(s.Command2);  // Clear
        ui::send_keys(s.name2, "Zack");
        ui::send_keys(s.name3, "Zed");
        ui::send_keys(s.List1, "{ESC}");
        const std::string n = std::to_string(c.proposed);
        expect_question("The player was not added.\n" + mark_states::refused(c.what, c.proposal) + "\n\nSet the mark to " + n + "?",
                        ui::answer::yes);
        click(s.Command1);
        expect_no_by_default();
        EXPECT_EQ(player_count(), 6);  // nothing added
        EXPECT_EQ(plain_sql(list, "SELECT highest FROM NumbersGiven"), std::vector<std::string>{"integer:" + n});
        EXPECT_EQ(add_player_by_keys("Zack", "Zed"), c.proposed + 1);
        plain_sql(list, "DELETE FROM Players WHERE playernum > 6");
    }

    // Create Tables > Players: the same words, asked before anything else; No keeps the list
    // and its rows as they are.
    plain_sql(list, "DROP TABLE NumbersGiven");
    auto& tables = ui::show_screen<Create_tables>();
    expect_question(mark_states::refused(gone, six) + "\nThe table was not created; every file is as it was.\n\nSet the mark to 6?",
                    ui::answer::no);
    press(tables, "Command3");
    expect_no_by_default();
    EXPECT_EQ(player_count(), 6);
    EXPECT_TRUE(plain_sql(list, "SELECT name FROM sqlite_master WHERE name = 'NumbersGiven'").empty());
}

TEST_F(numbers_given_once, after_the_team_index_is_made_again_a_new_team_takes_no_held_team_number)
{
    make_play();
    const long riverside = team_number("RIVERSIDE");
    const long hilltop = team_number("HILLTOP");
    ASSERT_EQ(riverside, 3);
    ASSERT_EQ(hilltop, 4);
    ui::find_screen<doubles>()->close_screen();  // the director closes it before the utilities
    auto& s = ui::show_screen<Create_tables>();
    expect_message_containing("The teams table holds 4 rows.", ui::answer::yes);
    expect_message("Table created");
    press(s, "Command2");
    ASSERT_EQ(team_count(), 0);

    // The counter starts again, but the group of the team event holds 3 and 4: the new
    // team is 5, and its combined player steps over every held player number.
    doubles& d = open_on(12);
    create_team(d, "LAKESIDE", 1, 2, 5);
    EXPECT_EQ(team_number("LAKESIDE"), 5);
    const long combined = combined_number("LAKESIDE");
    EXPECT_EQ(combined, 11);
    // A pair too: its row takes no held team number either.
    doubles& p = open_on(7);
    create_pair(p, 1, 2);
    EXPECT_EQ(team_number("Smith John/Jones Bob"), 6);
    EXPECT_EQ(combined_number("Smith John/Jones Bob"), 12);

    // A pair of the erased table made again under its name takes back its combined player,
    // whose number the final holds, and its entry; no second one is made.
    expect_message("Smith John/Jones Bob removed");
    press_delete_on(p, "03000");
    const long players = player_count(), entries = entry_count();
    const auto entry = entry_row(8);
    create_pair(p, 2, 4);
    EXPECT_EQ(team_number("Jones Bob/Park Kim"), 7);
    EXPECT_EQ(combined_number("Jones Bob/Park Kim"), 8);
    EXPECT_EQ(player_count(), players);
    EXPECT_EQ(entry_count(), entries);
    EXPECT_EQ(entry_row(8), entry);
    EXPECT_EQ(files::read_lines(tournament_path + "SEevent07.idx"), (std::vector<std::string>{"000008", "000007"}));
    // It goes with its pair as every combined player does.
    expect_message_containing("Jones Bob/Park Kim stands in the elimination draw", ui::answer::yes);
    expect_message("Jones Bob/Park Kim removed");
    press_delete_on(p, "02400");
    EXPECT_FALSE(player_row(8));
    EXPECT_FALSE(entry_row(8));
}

}  // namespace
