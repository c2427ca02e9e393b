/*
 * Checks the export of tournament results to a text file, first through the functions that form a
 * single line or message, then through whole runs over stored tables. SetUp fills the tables with
 * players, entries and results, some of which belong in the file and some of which do not, and
 * expected_file gives the bytes that should come out. A run also writes korbanum, the membership
 * number, into the player table, so the tests look at the file and the table both. The failure
 * tests put something in the way and check which of the two was changed.
 */
#include "export_fixture.h"
#include "exchange/results_export.h"
#include "data/held_files.h"

#include <sqlite3.h>

#include <filesystem>

namespace {

using namespace exchange;

TEST(results_export_forms, number_form_player_line_and_match_line)
{
    // A number of zero or more has a blank where the minus sign would stand, and one blank follows
    // the digits either way, so 5 and -9 come out equally wide.
    EXPECT_EQ(number_form(5), " 5 ");
    EXPECT_EQ(number_form(-9), "-9 ");
    EXPECT_EQ(number_form(0), " 0 ");
    // Trailing blanks are cut from both names while leading ones stay, so a blank first name
    // leaves ", ;". The numbers here lack the blanks of number_form, and a missing rating leaves
    // its field empty rather than 0.
    EXPECT_EQ(results_player_line("  Lee ", " ", 12, std::nullopt), "  Lee, ;12;;");
    EXPECT_EQ(results_player_line("Lee", "Ann  ", 12, -3), "Lee, Ann;12;-3;");
    const struct {
        std::string korbanum;
        long long value;
    } numbers[] = {{"0", 0}, {"", 0}, {" ", 0}, {"abc", 0}, {"012345", 12345}, {" 77", 77}};
    // Empty, blank and non-numeric text all count as 0, the same value as a stored "0". The
    // leading zero of "012345" is lost here.
    for (const auto& n : numbers) EXPECT_EQ(membership_number_value(n.korbanum), n.value) << n.korbanum;

    // The Part's example: best of 5, event 4, group 2, won by side 1.
    score_row m;
    m.eventnum = 4;
    m.groupnum = 2;
    m.round = 1;
    m.typematch = "R";
    m.numgames = 5;
    m.typegames = 11;
    m.player1 = 1;
    m.player2 = 2;
    m.matchstatep1 = "W";
    m.matchstatep2 = "L";
    m.games = {5, 7, -9, 3};
    // The line has eight places for games: 5, 7, -9 and 3 fill four, and the five commas after the
    // 3 leave four empty before event 4, group 2 and round 1.
    EXPECT_EQ(results_match_line(m, "12345", "999999"),
              "12345;999999; 5 , 7 ,-9 , 3 ,,,,, 4 , 2 , 1 ,R, 5 , 11 ");

    // The closing words name the file and count what it holds, one and many alike.
    const struct {
        long players, matches, numbered;
        const char* said;
    } done[] = {
        {0, 0, 0, "The results file c:\\t\\exptourn.txt was written with 0 players and 0 matches."},
        {1, 1, 1, "The results file c:\\t\\exptourn.txt was written with 1 player and 1 match.\n"
                  "1 temporary membership number was stored in the master list."},
        {2, 12, 3, "The results file c:\\t\\exptourn.txt was written with 2 players and 12 matches.\n"
                   "3 temporary membership numbers were stored in the master list."},
    };
    // With numbered at 0 the second sentence is left out altogether, its line break included.
    for (const auto& d : done) {
        results_export_summary s;
        s.players = d.players;
        s.matches = d.matches;
        s.numbered = d.numbered;
        EXPECT_EQ(results_export_done(s, "c:\\t\\exptourn.txt"), d.said);
    }
    // Neither side holds "W" now, so there is no winner to put first and no line is formed.
    m.matchstatep1 = "R";
    m.matchstatep2 = "L";
    EXPECT_EQ(results_match_line(m, "1", "2"), std::nullopt);
}

class results_export_test : public export_test {
protected:
    void SetUp() override
    {
        export_test::SetUp();
        add_event(1, "OPEN SINGLES");
        add_event(2, "OPEN DOUBLES", 1);
        {
            // The braces end the life of the events handle before the player rows are added. Event
            // 3 is a team event, so its result further down must stay out of the file.
            auto events = open_events();
            events_rs.add_new();
            events_rs.set("EventNum", 3);
            events_rs.set("EventName", "TEAMS");
            events_rs.set("dbl", 0);
            events_rs.set("tem", 1);
            events_rs.update();
        }
        // "0" and a blank both mean that a player has no number yet: 3 and 7 will be given one,
        // while 5 and 6 keep theirs. The rating 0 of player 5 and the empty rating of 6 must come
        // out differently, as "0" and as nothing.
        person(3, "Zeta", "Ann", "0");
        add_player(4, "Nodbl", "Flag", {{"korbanum", "0"}});  // doubles flag never set
        person(5, "de Vries", "Jan", "012345", {{"rating", 0}});
        person(6, "Adams", " ", "222", {{"rating", store::value()}});
        person(7, "Brown", "Bob", " ");
        person(8, "Smith/Jones", " ", "0", {{"dblstm", 1}});
        person(9, "Holder", "Of Number", "999999", {{"tourn", 0}});
        person(10, "Team A", " ", "0", {{"team", 1}});
        person(11, "-Hidden", "Person", "0");
        // 9 has a player row but no entry, and 12 an entry but no player row; neither gives a
        // player line.
        for (long n : {3L, 4L, 5L, 6L, 7L, 8L, 10L, 11L, 12L}) entry(n);

        result("001R1001000003000005", 1, 5, "W", 3, "L", {5, 7, -9, 3});
        // Player 7 won from the second place, so the signs turn round when he is written first:
        // -5, -7, 9, -3 goes out as 5, 7, -9, 3.
        result("001R1001000003000007", 1, 3, "L", 7, "W", {-5, -7, 9, -3});
        // This result and the next three stay out: a loser marked "D", a side with player number
        // 0, no winner or loser marked, and "R" against "L", where nobody has the "W".
        result("001R1001000005000007", 1, 5, "W", 7, "D", {});
        result("001R1002000000000005", 1, 0, "L", 5, "W", {});
        result("001R1002000005000009", 1, 5, "", 9, "", {});
        result("001R1003000003000005", 1, 3, "R", 5, "L", {1});
        // Nine games are stored but the line has eight places, so the last one, 8, is dropped
        // while the best-of count still says 9. Player 9 is no entrant, yet his number 999999
        // stands in the line.
        result("001S1004000007000009", 1, 7, "W", 9, "L", {1, 2, -3, 0, -4, 5, -6, 7, 8}, "S", 1, 4, 9);
        // Player 99 is not in the player table; the line is written all the same, with " 0 " in
        // place of his number.
        result("001S2001000005000099", 1, 5, "W", 99, "L", {3, 4, 5}, "S", 2, 1);
        // An "R" on the losing side does not keep a match out when the other side has "W". The one
        // game turns from -2 to 2.
        result("001S2002000003000007", 1, 3, "R", 7, "W", {-2}, "S", 2, 2);
        // 6 lost match 5 by default, so his later win no longer stands: neither goes out.
        result("001S1005000004000006", 1, 4, "W", 6, "D", {}, "S", 1, 5);
        result("001S2003000006000011", 1, 6, "W", 11, "L", {4, 5, 6}, "S", 2, 3);
        // The last three stay out because of their event: 2 is doubles, 3 is for teams and 9 is
        // not in the event table.
        result("002R1001000003000005", 2, 3, "W", 5, "L", {1, 1, 1});
        result("003R1001000003000005", 3, 3, "W", 5, "L", {1, 1, 1});
        result("009R1001000003000005", 9, 3, "W", 5, "L", {1, 1, 1});
    }

    // The match lines hold 999998 for player 3 and 999997 for player 7, so they are right only
    // once a run has given out those numbers. They also keep "012345" as it is stored, while the
    // player line of the same man shows 12345.
    static std::string expected_file(std::initializer_list<std::string> players)
    {
        std::string out = crlf({"[GENERAL]", "", "[PLAYERS]"});
        for (const std::string& p : players) out += p + "\r\n";
        return out + crlf({
                         "[MATCHES]",
                         "012345;999998; 5 , 7 ,-9 , 3 ,,,,, 1 , 1 , 1 ,R, 5 , 11 ",
                         "999997;999998; 5 , 7 ,-9 , 3 ,,,,, 1 , 1 , 1 ,R, 5 , 11 ",
                         "999997;999999; 1 , 2 ,-3 , 0 ,-4 , 5 ,-6 , 7 , 1 , 4 , 1 ,S, 9 , 11 ",
                         "012345; 0 ; 3 , 4 , 5 ,,,,,, 1 , 1 , 2 ,S, 5 , 11 ",
                         "999997;999998; 2 ,,,,,,,, 1 , 2 , 2 ,S, 5 , 11 ",
                         "[PROCESS]",
                         "",
                         "[COMMENTS]",
                     });
    }

    const std::string path = "c:\\quorvex\\exptourn.txt";
};

TEST_F(results_export_test, writes_the_whole_file_and_numbers_entrants_skipping_held_numbers)
{
    const results_export_summary s = write_results_export();
    EXPECT_EQ(s.numbered, 2);
    EXPECT_EQ(s.players, 4);
    EXPECT_EQ(s.matches, 5);
    EXPECT_EQ(results_export_done(s, path), "The results file c:\\quorvex\\exptourn.txt was written with 4 players and "
                                            "5 matches.\n2 temporary membership numbers were stored in the master list.");
    // Players are sorted by name without regard to case, as "de Vries" stands between Brown and
    // Zeta. The numbers do not follow that order: Zeta, player 3, gets 999998 and Brown, player 7,
    // the next one down.
    const std::string expected = expected_file({"Adams, ;222;;", "Brown, Bob;999997;1500;",
                                                "de Vries, Jan;12345;0;", "Zeta, Ann;999998;1500;"});
    EXPECT_EQ(file(path), expected);
    // 999999 was held by a player who is no entrant; pairs, teams, hidden players and a
    // player whose doubles flag was never set keep their numbers.
    EXPECT_EQ(player_field(3, "korbanum"), "999998");
    EXPECT_EQ(player_field(7, "korbanum"), "999997");
    for (long n : {4L, 8L, 10L, 11L}) EXPECT_EQ(player_field(n, "korbanum"), "0") << n;
    EXPECT_EQ(player_field(5, "korbanum"), "012345");

    // A second run gives the same file; a new entrant later gets a number nobody holds.
    EXPECT_EQ(write_results_export().numbered, 0);
    EXPECT_EQ(file(path), expected);
    person(2, "Young", "Amy", "0");
    entry(2);
    EXPECT_EQ(write_results_export().numbered, 1);
    // 999999, 999998 and 999997 are all held by now, so the next one down is given, and Zeta and
    // Brown keep theirs.
    EXPECT_EQ(player_field(2, "korbanum"), "999996");
    EXPECT_EQ(file(path), expected_file({"Adams, ;222;;", "Brown, Bob;999997;1500;",
                                         "de Vries, Jan;12345;0;", "Young, Amy;999996;1500;",
                                         "Zeta, Ann;999998;1500;"}));
}

TEST_F(results_export_test, empty_tables_give_the_section_lines_alone)
{
    make_players_table();  // every table made anew, empty
    write_results_export();
    // A blank line follows [GENERAL] and [PROCESS] even here, while the other headings have
    // nothing under them.
    EXPECT_EQ(file(path), crlf({"[GENERAL]", "", "[PLAYERS]", "[MATCHES]", "[PROCESS]", "",
                                "[COMMENTS]"}));
}

TEST_F(results_export_test, a_failure_stores_no_number_and_keeps_the_old_file)
{
    files::write_bytes(path, "old\r\n");
    // A table missing.
    files::remove_file("c:\\quorvex\\scores.mdb");
    // Caught by hand rather than with EXPECT_THROW, because the message must also name the missing
    // table's file.
    try {
        write_results_export();
        FAIL() << "no failure";
    } catch (const failure::error& e) {
        EXPECT_NE(std::string(e.what()).find("scores.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(player_field(3, "korbanum"), "0");
    EXPECT_EQ(file(path), "old\r\n");

    // A file that cannot be put in place.
    make_scores_table();
    // The scores table is back, so a directory at the results file's own path is now the obstacle.
    // It stands there before the run begins and no number is stored; the next test puts it there
    // during the run, with the opposite outcome for the numbers.
    files::remove_file(path);
    std::filesystem::create_directories(host(path));
    EXPECT_THROW(write_results_export(), failure::error);
    EXPECT_EQ(player_field(3, "korbanum"), "0");
    EXPECT_EQ(player_field(7, "korbanum"), " ");
}


// The numbers are stored before the file goes in place, and whatever stands in the way
// says which of the two happened: the master list held by another program before the
// run or read by one at the moment of the commit stores no number and keeps the old
// file; a file that cannot be put in place after the commit is told apart with the count
// of numbers stored.
TEST_F(results_export_test, the_numbers_are_stored_before_the_file_goes_in_place)
{
    enum class in_the_way { nothing, held_before, read_at_commit, place_taken };
    struct way_case {
        const char* name;
        in_the_way way;
        bool numbers_stored;
        bool file_written;
    };
    // The two flags are kept apart for the last case, where the numbers are stored and the file is
    // not written.
    const way_case cases[] = {
        {"nothing in the way", in_the_way::nothing, true, true},
        {"the master list held by another program", in_the_way::held_before, false, false},
        {"the master list read by another program as the numbers commit", in_the_way::read_at_commit, false, false},
        {"the file's place taken after the numbers were given", in_the_way::place_taken, true, false},
    };
    const std::string players = "c:\\quorvex\\players.mdb";
    const std::string players_host = host(players).string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have stored 999998 and 999997. Both players go back to the values
        // SetUp gave them, or the run would find nobody to number.
        for (long n : {3L, 7L}) {
            auto rs = open_players();
            players_rs.seek("=", n);
            players_rs.edit();
            players_rs.set("korbanum", n == 3 ? "0" : " ");
            players_rs.update();
        }
        std::filesystem::remove_all(host(path));
        files::write_bytes(path, "old\r\n");
        // A second connection plays the other program, since SQLite's locks work between
        // connections.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(players_host.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        if (c.way == in_the_way::held_before) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        // The flag lets the first call alone act, however often yield is called. A second BEGIN
        // inside the open transaction would be an error to SQLite.
        bool in_way = false;
        const auto yield = [&] {
            if (in_way) return;
            in_way = true;
            // A plain BEGIN takes no lock in SQLite; the SELECT takes a read lock, which the open
            // transaction keeps until the ROLLBACK after the run. A failing ASSERT_EQ in here
            // leaves the lambda, not the test.
            if (c.way == in_the_way::read_at_commit) {
                ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Players", nullptr, nullptr, nullptr),
                          SQLITE_OK);
            }
            if (c.way == in_the_way::place_taken) {
                std::filesystem::remove(host(path));
                std::filesystem::create_directories(host(path));
            }
        };
        std::string failure;
        // -1 stays when no results_file_error arrives, the one exception here that is asked for a
        // count. 0 would not do, as it could be a real count.
        long numbered_told = -1;
        try {
            write_results_export(yield);
        } catch (const results_file_error& e) {
            failure = e.what();
            numbered_told = e.numbered();
        } catch (const held_file_error& e) {
            failure = e.what();
        } catch (const store::error& e) {
            failure = e.what();
            EXPECT_EQ(e.kind(), store::error_kind::file_in_use);
        }
        // Ends whatever hold is left before the checks below read the player table. Where no
        // transaction was begun ROLLBACK fails, and its result is not looked at.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        switch (c.way) {
        case in_the_way::nothing: EXPECT_EQ(failure, ""); break;
        case in_the_way::place_taken:
            EXPECT_EQ(numbered_told, 2);
            EXPECT_NE(failure.find(path), std::string::npos) << failure;
            break;
        // Both holds on the master list end here: no count is told, and the message names
        // players.mdb as the file in use.
        default:
            EXPECT_EQ(numbered_told, -1);
            EXPECT_NE(failure.find(players), std::string::npos) << failure;
            EXPECT_NE(failure.find("in use"), std::string::npos) << failure;
        }
        EXPECT_EQ(player_field(3, "korbanum"), c.numbers_stored ? "999998" : "0");
        EXPECT_EQ(player_field(7, "korbanum"), c.numbers_stored ? "999997" : " ");
        if (c.file_written) {
            EXPECT_EQ(file(path), expected_file({"Adams, ;222;;", "Brown, Bob;999997;1500;",
                                                 "de Vries, Jan;12345;0;", "Zeta, Ann;999998;1500;"}));
        } else if (c.way != in_the_way::place_taken) {
            EXPECT_EQ(file(path), "old\r\n");
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(host(path)));
        }
        // No temporary file is left beside it.
        for (const auto& e : std::filesystem::directory_iterator(host(path).parent_path()))
            EXPECT_NE(e.path().extension(), ".tmp") << e.path();
    }
}

}  // namespace
