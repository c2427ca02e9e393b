// The export screens driven through their buttons, with the dialogs scripted.
#include "exchange/screens/exports.h"
#include "exchange/screens/lab.h"
#include "data/open.h"
#include "platform/files/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/openers.h"
#include "support/held_file.h"
#include "support/qt/tournament_fixture.h"

#include <QTest>

#include <map>
#include <optional>

namespace {

// The tests write rows straight into the tables, click a screen's button, then read back the
// files, the stored numbers and which screens are still open. The message a click should bring up
// is stated before the click, because the export and its message both run within it.
class export_screens_test : public tournament_test {
protected:
    static void add_player(long number, const std::string& lname, const std::string& fname,
                           std::map<std::string, store::value> fields = {})
    {
        // The defaults describe an ordinary single player. korbanum "0" means no number yet, and
        // the doubles flag is set to 0 outright because the results export leaves out a player
        // whose flag was never set.
        std::map<std::string, store::value> row{
            {"playernum", number}, {"lname", lname}, {"fname", fname}, {"city", "Town"},
            {"state", "NJ"}, {"korbanum", "0"}, {"rating", 1500}, {"edate", "12/31/2030"},
            {"dblstm", 0}, {"team", 0}, {"tourn", -1}, {"fullname", lname + " " + fname}};
        // Values passed in replace a default or add a column that has none, such as address1.
        // fullname is already built from lname and fname by now, so it changes only if it is
        // passed in too.
        for (auto& [k, v] : fields) row[k] = v;
        auto players = open_players();
        players_rs.add_new();
        for (auto& [k, v] : row) players_rs.set(k, v);
        players_rs.update();
    }
    // Nothing here checks that the player exists, so the test must add a player with the same
    // number as well.
    static void add_entry(long number)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", number);
        tourny_rs.set("Events", "01");
        tourny_rs.update();
    }
    // The outcome of the seek is not checked, so the number must be one the test has added.
    static std::string korbanum(long number)
    {
        auto players = open_players();
        players_rs.seek("=", number);
        return players_rs.get("korbanum").as_text();
    }
};

TEST_F(export_screens_test, results_export_continue_writes_says_what_and_where_and_closes)
{
    add_player(1, "Able", "Al");
    add_entry(1);
    auto& s = ui::show_screen<exports>();
    EXPECT_EQ(s.caption(), "Exporting Data");
    EXPECT_TRUE(s.List1->isHidden());
    EXPECT_NE(s.Label1->caption().find("\"exptourn.txt\" on your hard drive.  This file"), std::string::npos);
    screenshot(&s, "exports");
    expect_message("The results file c:\\quorvex\\exptourn.txt was written with 1 player and 0 matches.\n"
                   "1 temporary membership number was stored in the master list.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    // No results were added, so [MATCHES] has nothing under it. Nobody holds a number, so Al gets
    // 999999, the highest, and the file and the player table must agree on it.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\exptourn.txt"),
              "[GENERAL]\r\n\r\n[PLAYERS]\r\nAble, Al;999999;1500;\r\n[MATCHES]\r\n[PROCESS]\r\n\r\n"
              "[COMMENTS]\r\n");
    EXPECT_EQ(korbanum(1), "999999");
    // A successful export closes its own screen, so `s` must not be used from here on.
    EXPECT_EQ(ui::find_screen("exports"), nullptr);
}

TEST_F(export_screens_test, results_export_failure_is_named_and_stores_nothing)
{
    add_player(1, "Able", "Al");
    add_entry(1);
    files::remove_file("c:\\quorvex\\events.mdb");
    auto& s = ui::show_screen<exports>();
    // Asks for the file's name alone, leaving the rest of the message's wording open.
    expect_message_containing("events.mdb");
    s.Command1->click();
    EXPECT_EQ(korbanum(1), "0");
    EXPECT_FALSE(files::exists("c:\\quorvex\\exptourn.txt"));
    // The failed run must not leave the master list held, which would get in the way of opening it
    // again.
    EXPECT_NO_THROW(open_players().close());
    EXPECT_NE(ui::find_screen("exports"), nullptr);
    // A failure leaves the screen open, so the test has to close it itself.
    s.close_screen();
}

// The master list held by another program, by a writer or by a reader in the middle of
// a read, when Continue is clicked: no number is stored, the earlier results file stays
// as it was, the message says both and names the file, and the screen stays open. Free,
// the same click writes the file and stores the numbers both.
TEST_F(export_screens_test, results_export_with_the_master_list_held_writes_nothing_and_says_so)
{
    add_player(1, "Able", "Al");
    // Baker brings a number of his own, which must stay 12345 through the failed runs and the
    // successful one.
    add_player(2, "Baker", "Bo", {{"korbanum", "12345"}});
    add_entry(1);
    add_entry(2);
    const std::string results = "c:\\quorvex\\exptourn.txt";
    files::write_bytes(results, "old\r\n");
    const std::string players = "c:\\quorvex\\players.mdb";
    struct hold_case {
        const char* name;
        bool reader;  // a reader in the middle of a read; else a writer's hold
    };
    const hold_case cases[] = {{"held by a writer", false}, {"read in the middle of a read", true}};
    // One screen serves all three clicks, so the success at the end also shows that the failed
    // runs left it usable.
    auto& s = ui::show_screen<exports>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The optional lets the writer's hold end in mid-loop through reset, before the checks
        // below open the same file.
        std::optional<held_file> writer;
        sqlite3* reader = nullptr;
        if (c.reader) {
            ASSERT_EQ(sqlite3_open_v2(files::host_path(players).c_str(), &reader, SQLITE_OPEN_READWRITE, nullptr),
                      SQLITE_OK);
            // A plain BEGIN holds nothing in SQLite. The SELECT takes the read lock, and the open
            // transaction keeps it until the ROLLBACK, so the export meets a reader that has not
            // finished.
            ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Players", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        } else {
            writer.emplace(players, file_hold::locked);
        }
        // Both kinds of hold must give the same words, so the message stands outside the branch.
        expect_message("The results file was not written; no membership number was stored.\nThe file " + players +
                       " is in use by another program.");
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        writer.reset();
        if (reader) {
            sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(reader);
        }
        EXPECT_EQ(korbanum(1), "0");
        EXPECT_EQ(korbanum(2), "12345");
        EXPECT_EQ(files::read_bytes(results), "old\r\n");
        EXPECT_NE(ui::find_screen("exports"), nullptr);
    }
    // Nothing holds the file now. Two players are written but one number is stored, since Baker
    // already has his.
    expect_message("The results file c:\\quorvex\\exptourn.txt was written with 2 players and 0 matches.\n"
                   "1 temporary membership number was stored in the master list.");
    QTest::mouseClick(s.Command1, Qt::LeftButton);
    EXPECT_EQ(korbanum(1), "999999");
    EXPECT_EQ(files::read_bytes(results),
              "[GENERAL]\r\n\r\n[PLAYERS]\r\nAble, Al;999999;1500;\r\nBaker, Bo;12345;1500;\r\n[MATCHES]\r\n"
              "[PROCESS]\r\n\r\n[COMMENTS]\r\n");
    EXPECT_EQ(ui::find_screen("exports"), nullptr);
}

TEST_F(export_screens_test, text_exports_ok_writes_and_says_export_complete)
{
    add_player(1, "Able", "Al");
    add_entry(1);
    auto& m = ui::show_screen<dbexp>();
    EXPECT_EQ(m.caption(), "Data Base Export");
    EXPECT_NE(m.Label1->caption().find("called \"MASTER.TXT\" on your hard drive."), std::string::npos);
    // With no value changed and nobody left out, the message is these two words and nothing after
    // them.
    expect_message("Export Complete.");
    m.Command1->click();
    EXPECT_TRUE(files::exists("c:\\quorvex\\master.txt"));
    EXPECT_EQ(ui::find_screen("dbexp"), nullptr);

    auto& t = ui::show_screen<dbexp2>();
    EXPECT_EQ(t.caption(), "Export Tournament Data");
    EXPECT_NE(t.label1->caption().find("\"TOURNEY.TXT\""), std::string::npos);
    expect_message("Export Complete.");
    t.Command1->click();
    EXPECT_EQ(files::read_lines("c:\\quorvex\\tourney.txt").size(), 2u);
    EXPECT_EQ(ui::find_screen("dbexp2"), nullptr);
}

// A name Windows-1252 cannot hold, a name holding the files' separators and a player
// without an address: every export's closing message counts and names what it changed
// and whom it left out, and the list beside the file names them all.
TEST_F(export_screens_test, closing_messages_name_the_values_changed_and_the_players_left_out)
{
    // Each player brings one case: "ł" has no place in Windows-1252, the second name holds ";",
    // quotes and "~", and the third has a blank city. The third also has no entry, so the
    // tournament exports do not meet him.
    add_player(1, "Nowak", "Paweł", {{"address1", "1 Rynek"}});
    add_player(2, "O'Brien; \"Rocky\"~", "Al");
    add_player(3, "Zed", "Nocity", {{"city", " "}});
    add_entry(1);
    add_entry(2);
    // The two texts differ in verbs and pronouns as well as in the count, so both are spelled out
    // whole.
    const std::string one = "1 value could not stand in the file as it is and was changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); it stays whole in the program's data:\n";
    const std::string two = "2 values could not stand in the file as they are and were changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); they stay whole in the program's data:\n";

    auto& m = ui::show_screen<dbexp>();
    // master.txt parts its fields with "~", so that is the character replaced in the second name,
    // while ";" and the quotes stay.
    expect_message("Export Complete.\n\n" + two +
                   "Paweł Nowak: Paweł (\"ł\" written as \"?\")\n"
                   "Al O'Brien; \"Rocky\"~: O'Brien; \"Rocky\"~ (\"~\" written as \"-\")\n"
                   "The whole list is in c:\\quorvex\\master-notes.txt.");
    m.Command1->click();
    EXPECT_NE(files::read_bytes("c:\\quorvex\\master.txt").find("Pawe?~Nowak~"), std::string::npos);
    // The "-" was the name's own "~", and the "~" after it is the separator. Left as it was, the
    // name would have made one field too many for a reader splitting the line.
    EXPECT_NE(files::read_bytes("c:\\quorvex\\master.txt").find("Al~O'Brien; \"Rocky\"-~"), std::string::npos);
    // The notes are UTF-8 behind a byte-order mark, so they can show the "ł" that the export
    // beside them had to replace.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\master-notes.txt"),
              "\xEF\xBB\xBFPaweł Nowak: Paweł (\"ł\" written as \"?\")\r\n"
              "Al O'Brien; \"Rocky\"~: O'Brien; \"Rocky\"~ (\"~\" written as \"-\")\r\n");

    auto& t = ui::show_screen<dbexp2>();
    expect_message_containing("Paweł Nowak: Paweł (\"ł\" written as \"?\")\nAl O'Brien; \"Rocky\"~: O'Brien; \"Rocky\"~ (\"~\" written as \"-\")\n"
                              "The whole list is in c:\\quorvex\\tourney-notes.txt.");
    t.Command1->click();

    auto& s = ui::show_screen<lab>();
    // Label fields stand in quotes with inner quotes doubled, so nothing in the second name needs
    // changing and one value is counted. The label joins first and last name, so the note shows
    // "Paweł Nowak" whole. A blank city leaves Nocity out, while Al, who has a city but no
    // address1, stays in.
    expect_message(" 2 Records Printed. \n\n" + one +
                   "Paweł Nowak: Paweł Nowak (\"ł\" written as \"?\")\n\n"
                   "1 player was left out: 1 for no address:\n"
                   "Nocity Zed (no address)\n"
                   "The whole list is in c:\\quorvex\\labels-notes.txt.");
    s.Command1->click();
    // The expiry 12/31/2030 goes out year first, as 20301231, and Al's missing address1 as an
    // empty pair of quotes.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\labels.txt"),
              "\"Pawe? Nowak\",\"1 Rynek\",\"Town NJ \",\"\",\"20301231\"\r\n"
              "\"Al O'Brien; \"\"Rocky\"\"~\",\"\",\"Town NJ \",\"\",\"20301231\"\r\n");
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\labels-notes.txt"),
              "\xEF\xBB\xBFPaweł Nowak: Paweł Nowak (\"ł\" written as \"?\")\r\nNocity Zed (no address)\r\n");
    // Unlike the other export screens, this one stays open after its export and is closed through
    // its menu.
    EXPECT_TRUE(ui::choose_menu_item(&s, "exit_menu"));

    // The results file names both too: its separators are ";" and ",".
    auto& r = ui::show_screen<exports>();
    // Both entrants start with "0", so both are numbered: 999999 for Nowak and 999998 for O'Brien.
    expect_message("The results file c:\\quorvex\\exptourn.txt was written with 2 players and 0 matches.\n"
                   "2 temporary membership numbers were stored in the master list.\n\n" + two +
                   "Paweł Nowak: Paweł (\"ł\" written as \"?\")\n"
                   "Al O'Brien; \"Rocky\"~: O'Brien; \"Rocky\"~ (\";\" written as \" \")\n"
                   "The whole list is in c:\\quorvex\\exptourn-notes.txt.");
    r.Command1->click();
    // The ";" became a blank next to the one already there, hence two blanks before the quote. "~"
    // separates nothing in this file and stays.
    EXPECT_NE(files::read_bytes("c:\\quorvex\\exptourn.txt").find("\r\nO'Brien  \"Rocky\"~, Al;999998;1500;\r\n"),
              std::string::npos);
}

TEST_F(export_screens_test, label_screen_checks_its_boxes_and_writes_labels_and_clubs)
{
    add_player(1, "Able", "Al", {{"address1", "1 Main St"}});
    add_player(2, "Hill Club", "N/A", {{"edate", "LIFE"}});
    auto& s = ui::show_screen<lab>();
    EXPECT_EQ(s.caption(), "Export Players for Labels");
    EXPECT_EQ(s.Text1->text(), "c:\\quorvex\\labels.txt");
    EXPECT_EQ(s.Text4->text(), "N");
    EXPECT_TRUE(s.Command4->isHidden());
    EXPECT_EQ(s.Label7->caption().rfind("This program will produce a text file based on the criteria "
                                        "selected. Leaving fields blank will select all by defualt", 0),
              0u);

    // The old content shows whether a refused run touched the file. The From date, 12/31/2030,
    // lies after the To date, 01/01/2030.
    files::write_bytes("c:\\quorvex\\labels.txt", "old");
    s.Text3->set_text("12/31/2030");
    s.Text5->set_text("01/01/2030");
    expect_message("Invalid Date Range");
    s.Command1->click();
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\labels.txt"), "old");

    // Empty dates set no limit, so what is tried next is the odd text in the third box: the run
    // goes on in spite of "maybe" and puts "N" back.
    s.Text3->set_text("");
    s.Text5->set_text("");
    s.Text4->set_text("maybe");
    expect_message(" 1 Records Printed. ");
    s.Command1->click();
    EXPECT_EQ(s.Text4->text(), "N");
    EXPECT_EQ(s.Label4->caption(), " 1 Al Able");
    // The new content takes the place of "old" rather than following it. Hill Club is not among
    // the labels; the club button below writes it.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\labels.txt"),
              "\"Al Able\",\"1 Main St\",\"Town NJ \",\"\",\"20301231\"\r\n");

    expect_message(" 1 Records Printed. ");
    // This button writes to a path of its own, not the one in Text1. The club goes out under its
    // last name alone, without the "N/A", and its "LIFE" becomes an empty date.
    s.Command3->click();
    EXPECT_EQ(files::read_bytes("c:\\club.lst"), "\"Hill Club\",\"\",\"Town NJ \",\"\",\"\"\r\n");

    // Starting from the menu without a file name brings this message and leaves the screen open,
    // so exit_menu can still close it.
    s.Text1->set_text("");
    expect_message("File Name not entered");
    EXPECT_TRUE(ui::choose_menu_item(&s, "start_menu"));
    screenshot(&s, "lab");
    EXPECT_TRUE(ui::choose_menu_item(&s, "exit_menu"));
    EXPECT_EQ(ui::find_screen("lab"), nullptr);
}

}  // namespace

namespace {

// Types `text` into a box as a user does: a click into it, Ctrl+A, then the keys.
void retype(ui::text_box* box, const std::string& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    // With the old text selected, the first key typed replaces it. Otherwise the new date would be
    // added to the one left by the case before.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::fromStdString(text));
}

}  // namespace

// The expiration range holds both its bounds: From and To typed as one day write the
// players expiring that day and no other, and only a From later than the To, by a day, is
// refused, before anything is written.
TEST_F(export_screens_test, label_range_of_one_day_holds_that_day)
{
    // The three expire on neighbouring days. Cole, one day before the earliest From, is in none of
    // the expected files, so a lower bound set a day too early would show.
    add_player(1, "Able", "Al", {{"edate", "06/30/2031"}});
    add_player(2, "Baker", "Bo", {{"edate", "07/01/2031"}});
    add_player(3, "Cole", "Cy", {{"edate", "06/29/2031"}});
    const std::string able = "\"Al Able\",\"\",\"Town NJ \",\"\",\"20310630\"\r\n";
    const std::string baker = "\"Bo Baker\",\"\",\"Town NJ \",\"\",\"20310701\"\r\n";
    auto& s = ui::show_screen<lab>();
    struct range_case {
        const char *from, *to;
        std::string message, file;  // the file as it stands afterwards
    };
    // In the third case From is one day after To, so the run is refused and "old" stays. The
    // fourth spans both days and takes both players, Able first.
    const range_case cases[] = {
        {"06/30/2031", "06/30/2031", " 1 Records Printed. ", able},
        {"07/01/2031", "07/01/2031", " 1 Records Printed. ", baker},
        {"07/01/2031", "06/30/2031", "Invalid Date Range", "old"},
        {"06/30/2031", "07/01/2031", " 2 Records Printed. ", able + baker},
    };
    for (const range_case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // Written anew for each case, because a refused run would otherwise leave the labels of
        // the case before and the check could not tell what happened.
        files::write_bytes("c:\\quorvex\\labels.txt", "old");
        retype(s.Text3, c.from);
        retype(s.Text5, c.to);
        // Reads the boxes back first, so that a key lost in typing fails here and not later as a
        // puzzling range result.
        ASSERT_EQ(s.Text3->text(), c.from);
        ASSERT_EQ(s.Text5->text(), c.to);
        expect_message(c.message);
        QTest::mouseClick(s.Command1, Qt::LeftButton);
        EXPECT_EQ(files::read_bytes("c:\\quorvex\\labels.txt"), c.file);
    }
}
