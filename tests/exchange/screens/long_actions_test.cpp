// The long actions of the import and export screens let pending events run at the pace
// of their progress display, not once per row: with the steady clock standing still a
// 50,000-row action lets them run exactly as often as a three-row one (once, at its end,
// when the last count shows), and with time moving at most once per interval.
#include "data/held_numbers.h"
#include "exchange/screens/exports.h"
#include "exchange/screens/import_tarnwell.h"
#include "exchange/screens/imports.h"
#include "exchange/screens/lab.h"
#include "data/create.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/progress.h"
#include "support/qt/event_runs.h"
#include "support/qt/tournament_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::string numbered(const std::string& prefix, long n)
{
    std::string digits = std::to_string(n);
    return prefix + std::string(5 - digits.size(), '0') + digits;
}

class long_actions_test : public tournament_test {
protected:
    // Players `from` to `to` in one action, named prefix + the number in five digits,
    // each with an address and an entry in the tournament.
    static void add_players(long from, long to, const std::string& prefix = "Player",
                            const std::string& fname = "F")
    {
        auto players = open_players();
        auto entries = open_tourny();
        for (long n = from; n <= to; ++n) {
            player_row p;
            p.playernum = n;
            p.lname = numbered(prefix, n);
            p.fname = fname;
            p.address1 = "1 Main St";
            p.address2 = " ";
            p.city = "Town";
            p.state = "NJ";
            p.zip = "08540";
            p.telnum = " ";
            p.korbanum = "0";
            p.club = " ";
            p.bday = "01/02/1980";
            p.rating = 1500;
            p.edate = "12/31/2030";
            p.tourn = -1;
            p.dblstm = 0;
            p.team = 0;
            p.sex = "M";
            p.country = "USA";
            p.fullname = p.lname + " " + p.fname;
            p.lplayed = " ";
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
            tourny_rs.add_new();
            tourny_rs.set("Playernum", n);
            tourny_rs.set("Events", "01");
            tourny_rs.update();
        }
    }

    // The ratings list of players 1 to n.
    static void write_ratings_list(long n)
    {
        std::string text = "Member ID\tLast Name\tFirst Name\tRating\r\n";
        for (long i = 1; i <= n; ++i)
            text += std::to_string(1000 + i) + "\t" + numbered("Player", i) + "\tF" + std::to_string(i) + "\t" +
                    std::to_string(1000 + i % 1000) + "\r\n";
        files::write_bytes("c:\\temp\\ratings.txt", text);
    }

    const int one = event_runs_of_one_do_events();
};

TEST_F(long_actions_test, labels_of_50000_players_let_pending_events_run_as_often_as_labels_of_three)
{
    ASSERT_GE(one, 1);
    auto& s = ui::show_screen<lab>();
    long added = 0;
    for (long players : {3L, 50000L}) {
        add_players(added + 1, players);
        added = players;
        const std::string count = text::str(static_cast<double>(players));
        expect_message_containing(count + " Records Printed.");
        EXPECT_EQ(event_runs_during([&] { s.Command1->click(); }), one) << players;
        EXPECT_EQ(s.Label4->caption(), count + " F " + numbered("Player", players));
    }

    // With time moving (a millisecond each time the clock is read) the line moves along
    // the way, never more often than once per interval, and still ends on the total.
    long long now = 0;
    sys::set_steady_clock([&now] { return now++; });
    s.Label4->set_caption("");
    expect_message_containing(" 50000 Records Printed.");
    const int runs = event_runs_during([&] { s.Command1->click(); });
    EXPECT_GT(runs, one);
    EXPECT_LE(runs, one * (now / ui::progress_interval_ms + 1));
    EXPECT_EQ(s.Label4->caption(), " 50000 F Player50000");
    sys::set_steady_clock([] { return 0LL; });
}

TEST_F(long_actions_test, a_list_of_50000_lines_lets_pending_events_run_as_often_as_a_list_of_three)
{
    ASSERT_GE(one, 1);
    files::make_directory("c:\\temp");
    auto& s = ui::show_screen<imports>();
    for (long lines : {3L, 50000L}) {
        write_ratings_list(lines);
        expect_input("c:\\temp\\ratings.txt");
        expect_message(text::str(static_cast<double>(lines)) +
                       " players have been imported to master list sucessfully.");
        EXPECT_EQ(event_runs_during([&] { s.Command4->click(); }), one) << lines;
        // The last line shows.
        EXPECT_EQ(s.Label1[0]->caption(), std::to_string(1000 + lines % 1000));
        EXPECT_EQ(s.Label1[1]->caption(), std::to_string(1000 + lines));
        EXPECT_EQ(s.Label1[2]->caption(), "F" + std::to_string(lines));
    }
}

// Every other long action of these screens keeps the same pace: with time standing
// still, twenty rows let pending events run once.
TEST_F(long_actions_test, every_long_action_lets_pending_events_run_once_while_time_stands_still)
{
    ASSERT_GE(one, 1);
    constexpr long rows = 20;
    add_players(1, rows, "Hill Club ", "F NULL");
    std::string master_dat;
    for (long n = 1; n <= rows; ++n) {
        std::string record(179, ' ');
        record.replace(0, 11, numbered("Legacy", n));
        record.replace(20, 4, "John");
        for (int pos : {143, 157, 161, 175})
            record.replace(static_cast<std::size_t>(pos), 4, std::string(4, '\0'));
        master_dat += record;
    }
    files::write_bytes("c:\\quorvex\\master.dat", master_dat);

    struct action {
        const char* name;
        const char* message;  // the closing message holds this
        std::function<void()> click;
    };
    const std::vector<action> actions = {
        {"club list", " 20 Records Printed.", [] { ui::show_screen<lab>().Command3->click(); }},
        {"results export", "exptourn.txt was written with", [] { ui::show_screen<exports>().Command1->click(); }},
        {"master.txt", "Export Complete.", [] { ui::show_screen<dbexp>().Command1->click(); }},
        {"tourney.txt", "Export Complete.", [] { ui::show_screen<dbexp2>().Command1->click(); }},
        {"first-name repair", "Finished", [] { ui::show_screen<imports>().Command6->click(); }},
        {"legacy master import", "Old master data imported.",
         [] {
             // A fresh master list that has given no number, and no entries: the old
             // file's numbers are held by nothing.
             make_table_file(table_file_of(players_table_def()), player_path);
             set_player_numbers_given(0);
             make_table_file(table_file_of(tourny_table_def()), tournament_path);
             ui::show_screen<import_tarnwell>().Command4->click();
         }},
    };
    for (const action& a : actions) {
        expect_message_containing(a.message);
        EXPECT_EQ(event_runs_during(a.click), one) << a.name;
    }
    // The actions did their work.
    auto players = open_players();
    EXPECT_EQ(players_rs.record_count(), rows);
    EXPECT_EQ(files::read_bytes("c:\\club.lst").rfind("\"F NULL Hill Club 00001\"", 0), 0u);
    EXPECT_NE(files::read_bytes("c:\\quorvex\\master.txt").find("F NULL~Hill Club 00020~"), std::string::npos);
}

}  // namespace
