// Two tournaments share one master list. The list's mark of the numbers it has given
// lives in the list's own file: made again from one tournament, with no text file beside
// it, the list never gives a number the other tournament's entries still hold.
#include "exchange/screens/imports.h"
#include "shell/screens/create_tables.h"

#include "data/create.h"
#include "data/entry_row.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/ui/controls.h"
#include "support/plain_sql.h"
#include "support/qt/tournament_fixture.h"

#include <QTest>

#include <map>
#include <set>

namespace {

const char* const prompt_part = "Please enter drive, directory and name of import file.";

class shared_list : public tournament_test {
protected:
    // The list in c:\players, tournament A in c:\quorvex.
    shared_list() : tournament_test(true) {}

    static void add_entered_player(long n, const std::string& lname, const std::string& paid)
    {
        {
            auto players = open_players();
            player_row p;
            p.playernum = n;
            p.lname = lname;
            p.fname = "A";
            p.fullname = lname + " A";
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
        auto tourny = open_tourny();
        entry_row e;
        e.playernum = n;
        e.events = "0105";
        e.totalpaid = paid;
        e.misc_but = e.misc_qty = std::string(40, '0');
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }

    // Every entry: its number, events and payment.
    static std::map<long, std::string> entries()
    {
        std::map<long, std::string> out;
        auto tourny = open_tourny();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            const entry_row e = read_entry_row(tourny_rs);
            out[e.playernum] = e.events + " " + e.totalpaid;
        }
        return out;
    }

    static std::map<long, std::string> players()
    {
        std::map<long, std::string> out;
        auto pair = open_players();
        for (; !players_rs.eof(); players_rs.move_next()) {
            const player_row p = read_player_row(players_rs);
            out[p.playernum] = p.fullname;
        }
        return out;
    }
};

TEST_F(shared_list, a_list_made_again_from_one_tournament_gives_none_of_the_numbers_another_holds)
{
    // Tournament A: four players entered, Adams paid $66 for events 1 and 5.
    add_entered_player(1, "Adams", "66");
    add_entered_player(2, "Baker", "40");
    add_entered_player(3, "Clark", "25");
    add_entered_player(4, "Dixon", "0");
    const auto entries_of_a = entries();
    const std::string a = tournament_path;

    // Tournament B in a directory of its own, on the same list.
    files::make_directory("c:\\cupb");
    tournament_path = "c:\\cupb\\";
    for (const store::table_def* def : {&events_table_def(), &tourny_table_def(), &scores_table_def(),
                                        &rrgroups_table_def(), &teams_table_def()})
        make_table_file(table_file_of(*def), tournament_path);

    // B makes the master list again.
    auto& tables = ui::show_screen<Create_tables>();
    expect_message_containing("The master list has given the player numbers up to 4: none of them is given again.",
                              ui::answer::yes);
    expect_message("Table created");
    QTest::mouseClick(tables.control<ui::command_button>("Command3"), Qt::LeftButton);
    tables.close_screen();
    ASSERT_TRUE(players().empty());

    // No text file beside the list holds the mark: a list copied alone, or a clean-up,
    // loses nothing.
    EXPECT_FALSE(files::exists(player_path + "playnum.txt"));

    // A three-line import in B.
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\three.txt",
                       "Member ID\tLast Name\tFirst Name\tRating\r\n"
                       "501\tOwen\tPaul\t1500\r\n"
                       "502\tPrice\tRuth\t1600\r\n"
                       "503\tQuinn\tSam\t1700\r\n");
    auto& s = ui::show_screen<imports>();
    expect_input("c:\\temp\\three.txt", prompt_part);
    expect_message(" 3 players have been imported to master list sucessfully.");
    QTest::mouseClick(s.Command4, Qt::LeftButton);

    EXPECT_EQ(players(), (std::map<long, std::string>{{5, "Owen Paul"}, {6, "Price Ruth"}, {7, "Quinn Sam"}}));
    EXPECT_EQ(player_numbers_given(), 7);

    // In A, no entry's number went to a new player: Adams's $66 and events 1 and 5 stay
    // under a number no one else has.
    tournament_path = a;
    EXPECT_EQ(entries(), entries_of_a);
    for (const auto& [n, name] : players()) EXPECT_EQ(entries_of_a.count(n), 0u) << name;
}

// The other tournament's import meets a damaged mark (a text a plain SQLite tool wrote) or
// one whose table is gone: refused before any player is added, in the words Add Player
// uses, with a proposal no lower than the list and the tournament know; Yes sets it, and
// the import then numbers its players above it.
TEST_F(shared_list, an_import_meets_a_damaged_or_lost_mark_as_add_player_does)
{
    add_entered_player(1, "Adams", "66");
    add_entered_player(4, "Dixon", "0");
    const std::string list = player_path + "players.mdb";
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\one.txt", "Member ID\tLast Name\tFirst Name\tRating\r\n"
                                              "501\tOwen\tPaul\t1500\r\n");
    struct tc {
        std::string sql;
        std::string what;
    } cases[] = {
        {"UPDATE NumbersGiven SET highest = 'abc'", mark_states::holds(list, "the text \"abc\"")},
        {"DROP TABLE NumbersGiven", mark_states::gone(list)},
    };
    auto& s = ui::show_screen<imports>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        set_player_numbers_given(0);
        plain_sql(list, c.sql);
        expect_input("c:\\temp\\one.txt", prompt_part);
        expect_message_containing(mark_states::refused(c.what, mark_states::highest(4, "the master list and this tournament hold")) +
                                      "\nNothing was imported.\n\nSet the mark to 4?",
                                  ui::answer::yes);
        QTest::mouseClick(s.Command4, Qt::LeftButton);
        EXPECT_EQ(players().size(), 2u);  // nothing added
        EXPECT_EQ(plain_sql(list, "SELECT highest FROM NumbersGiven"), std::vector<std::string>{"integer:4"});
        expect_input("c:\\temp\\one.txt", prompt_part);
        expect_message(" 1 players have been imported to master list sucessfully.");
        QTest::mouseClick(s.Command4, Qt::LeftButton);
        EXPECT_EQ(players().rbegin()->second, "Owen Paul");
        EXPECT_EQ(players().rbegin()->first, 5);
        plain_sql(list, "DELETE FROM Players WHERE playernum = 5");
    }
}

}  // namespace
