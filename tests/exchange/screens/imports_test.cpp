// The import screens driven through their buttons, with the dialogs scripted.
#include "exchange/screens/import_tarnwell.h"
#include "exchange/screens/imports.h"
#include "exchange/list_text.h"
#include "players/screens/master.h"
#include "data/open.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/ui/busy.h"
#include "platform/ui/keys.h"
#include "support/qt/tournament_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QCoreApplication>

namespace {

// Given as the second argument of expect_input where a test also pins the question; calls without
// it script just the answer.
const char* const prompt_part = "Please enter drive, directory and name of import file.";

// Fixture for the import screens. Its readers go to the players table itself, so a test compares
// what was stored and not what a screen shows.
class imports_test : public tournament_test {
protected:
    imports& screen() { return ui::show_screen<imports>(); }

    static std::string field(long playernum, const char* name)
    {
        // The result is kept in a named local so that it lives until the read through players_rs
        // is done.
        auto pair = open_players();
        players_rs.seek("=", playernum);
        return players_rs.no_match() ? std::string("<none>") : players_rs.get(name).as_text();
    }
    static long player_count()
    {
        auto pair = open_players();
        return players_rs.record_count();
    }
    // Every field of every player, in player-number order ("<null>" for no value).
    using row = std::map<std::string, std::string>;
    // Used to compare whole records, so that a field changed by accident shows up as well as the
    // fields a test has in mind.
    static std::vector<row> all_players()
    {
        std::vector<row> out;
        auto pair = open_players();
        // There is no move to the first record: the loop relies on open_players() leaving
        // players_rs at the start, in player-number order.
        for (; !players_rs.eof(); players_rs.move_next()) {
            row r;
            for (const store::field_def& f : players_table_def().fields) {
                const store::value v = players_rs.get(f.name);
                // Null gets its own mark, so a field that was not written differs from one holding
                // a blank or "0".
                r[f.name] = v.is_null() ? "<null>" : v.as_text();
            }
            out.push_back(r);
        }
        return out;
    }
};

// On an empty table the players are numbered in list order: Smith becomes player 1 and Doe player
// 2. The tests below that use this list count on those numbers.
const std::string ratings =
    "Member ID\tLast Name\tFirst Name\tRating\r\n"
    "123\tSmith\tJohn\t1500\r\n"
    "124\tDoe\tJane\t1600\r\n";

}  // namespace

// Runs the import with the players database missing: the table is made first, then the file is
// asked for, then the list is read. The four scripted dialogs stand in that order.
TEST_F(imports_test, ratings_import_makes_the_missing_table_and_reports_the_count)
{
    auto& main = open_main_window();
    // The name carries 24 trailing blanks; the window caption checked after the import must show
    // it without them.
    tournament_settings.tournament_name = "Spring Open" + std::string(24, ' ');
    // With the file gone, the import has to create the table before it can store a player, which
    // brings up the first message.
    files::remove_file(player_path + "players.mdb");
    files::make_directory("c:\\temp");
    // Written as Ratings.TXT and asked for below as ratings.txt: the ratings import finds the file
    // whatever the letter case.
    files::write_bytes("c:\\temp\\Ratings.TXT", ratings);
    imports& s = screen();
    EXPECT_EQ(s.Label2->caption(), "Press Start to begin");

    // The dialogs are scripted before the click because the click runs the whole import, dialogs
    // included, before it returns.
    expect_message("Players table created.");
    expect_input("", prompt_part);       // an empty answer asks again
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    // The text is pinned as the screen shows it, with the blank in front of the count.
    expect_message(" 2 players have been imported to master list sucessfully.");
    s.Command4->click();

    EXPECT_EQ(main.caption(), "Tarnwell Table Tennis Program   -   Spring Open");
    EXPECT_EQ(player_count(), 2);
    EXPECT_EQ(field(2, "fullname"), "Doe Jane");
    // The progress labels keep the values of the last line read, here Doe's: rating, membership
    // number and first name.
    EXPECT_EQ(s.Label1[0]->caption(), "1600");
    EXPECT_EQ(s.Label1[1]->caption(), "124");
    EXPECT_EQ(s.Label1[2]->caption(), "Jane");
    EXPECT_EQ(s.Label2->caption(), "Press Start to begin");
    // History entry 0 is the message about the new table, so entry 1 is the first path question,
    // the one answered with an empty text.
    EXPECT_EQ(dialogs().history()[1].title, "Import Path");
    EXPECT_EQ(dialogs().history()[1].default_text, "C:\\temp\\ratings.txt");
    screenshot(&s, "imports_after_import");
}

// Five answers that must leave the table empty, spread over four buttons, and then one that
// imports. The closing import shows that the refusals came from the answers and not from the list.
TEST_F(imports_test, cancel_wildcards_case_and_directories_write_nothing)
{
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt", ratings);
    files::write_bytes("c:\\temp\\list.txt", "123;Smith, John\n");
    imports& s = screen();

    // Cancelling ends the import without a message, unlike the empty answer in the test above,
    // which brings the question again.
    expect_input_cancelled(prompt_part);
    s.Command4->click();

    // Two files in the directory match the pattern, yet it is not expanded: the text is taken as a
    // file name and refused as typed.
    expect_input("c:\\temp\\*.txt");
    expect_message("c:\\temp\\*.txt does not exist.");
    s.Command4->click();

    // A directory is not accepted as a list here; the message repeats the answer with its trailing
    // backslash.
    expect_input("c:\\temp\\");
    expect_message("c:\\temp\\ does not exist.");
    s.Command7->click();

    // The Tarnwell type checks the name's letter case; the ratings list does not.
    expect_input("C:\\TEMP\\LIST.TXT");
    expect_message("C:\\TEMP\\LIST.TXT does not exist.");
    s.Command2->click();

    // The QELM file is only tested for existence: a directory passes and is named.
    expect_input("c:\\temp");
    // Just the path is pinned, not the wording around it.
    expect_message_containing("c:\\temp");
    s.Command3->click();
    // Checked after the five refusals together, so a player stored by one of them would show here.
    EXPECT_EQ(player_count(), 0);

    // The same change to capitals that stopped Command2 above is accepted by Command4.
    expect_input("C:\\TEMP\\RATINGS.TXT");
    expect_message(" 2 players have been imported to master list sucessfully.");
    s.Command4->click();
    EXPECT_EQ(player_count(), 2);
}

// The import is all or nothing: the bad line comes last, after two good ones, and those must not
// be stored either.
TEST_F(imports_test, a_bad_line_is_named_and_nothing_is_imported)
{
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt", ratings + "125\tRoe\tRay\t99999\r\n");
    imports& s = screen();
    expect_input("c:\\temp\\ratings.txt");
    expect_message("c:\\temp\\ratings.txt, line 4: the rating 99999 is outside 0 to 32767. "
                   "Nothing has been imported.");
    s.Command4->click();
    EXPECT_EQ(player_count(), 0);
    // The label is back at its resting text after a failed import too, so the screen is ready for
    // another start.
    EXPECT_EQ(s.Label2->caption(), "Press Start to begin");
}

// Drives controls that stay hidden on the screen. They are clicked from code, so they need not be
// visible for their work to be tested.
TEST_F(imports_test, hidden_tools_write_names_and_repair_first_names)
{
    // Each line has an empty fourth field, the second address line. The names file checked below
    // has no place for it: "1 Main" is followed directly by "Springfield".
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\list.txt", "1;Smith, John;1 Main;;Springfield;IL;62701\n"
                                          "2;O'Brien\\Rocky, Al;2 Elm;;Town;IL;62702\n");
    imports& s = screen();
    EXPECT_FALSE(ui::is_shown(s.ascii));
    EXPECT_FALSE(ui::is_shown(s.Command6));
    EXPECT_FALSE(ui::is_shown(s.Command5));
    EXPECT_FALSE(ui::is_shown(s.Check4));

    expect_input("c:\\temp\\list.txt");
    // A "\" inside a value would split it for the file's reader: written as "-" and named.
    expect_message("finished2\n\n1 value could not stand in the file as it is and was changed (a separator of the "
                   "file's fields, a tab or line ending, or a character Windows-1252 has no place for); it stays "
                   "whole in the program's data:\n"
                   "line 2: O'Brien\\Rocky, Al (\"\\\" written as \"-\")\n"
                   "The whole list is in c:\\quorvex\\names-notes.txt.");
    s.ascii->click();
    // The leading number is dropped, and state and zip share one field, two blanks apart. With "\"
    // as the separator, the name's own "\" would have made five fields of the second line's four.
    EXPECT_EQ(files::read_bytes("c:\\quorvex\\names.txt"),
              "Smith, John\\1 Main\\Springfield\\IL  62701\r\n"
              "O'Brien-Rocky, Al\\2 Elm\\Town\\IL  62702\r\n");

    {
        // The inner block ends the life of pair before Command6 is clicked, so the tool does its
        // work after the test has let go of the table.
        auto pair = open_players();
        players_rs.add_new();
        players_rs.set("playernum", 1);
        players_rs.set("lname", "Doe");
        // The word NULL after the name is what the tool removes: "Jane NULL" must become "Jane",
        // with no blank left behind.
        players_rs.set("fname", "Jane NULL");
        players_rs.update();
    }
    expect_message("Finished");
    s.Command6->click();
    EXPECT_EQ(field(1, "fname"), "Jane");
}

// The three steps build on each other: a missing file is named, the master file creates player 1,
// and the tournament file then marks that same player. The last step needs the second.
TEST_F(imports_test, legacy_screen_imports_each_file_or_names_what_stops_it)
{
    auto& s = ui::show_screen<import_tarnwell>();
    expect_message("c:\\quorvex\\event.dat: the file does not exist. Nothing has been imported.");
    s.Command2->click();

    // One record of 179 characters, blank but for the fields set below: the last name starts at 0
    // and the first name at 20.
    std::string master(179, ' ');
    master.replace(0, 5, "Smith");
    master.replace(20, 4, "John");
    // These four spans of four characters hold zero bytes instead of blanks. The last one, 175 to
    // 178, ends exactly at the end of the record, so the length stays 179.
    for (int pos : {143, 157, 161, 175})
        master.replace(static_cast<std::size_t>(pos), 4, std::string(4, '\0'));
    files::write_bytes("c:\\quorvex\\master.dat", master);
    expect_message("Old master data imported.");
    s.Command4->click();
    EXPECT_EQ(field(1, "fullname"), "Smith John");

    // One record of 190 characters, whose first two hold the player number, right-aligned: " 1" is
    // Smith, stored by the step before.
    std::string entry(190, ' ');
    entry.replace(0, 2, " 1");
    files::write_bytes("c:\\quorvex\\tourney.dat", entry);
    expect_message("Finsihed imported players in old tournament");
    s.Command6->click();
    // The import sets tourn on the existing player, which marks him as entered in the tournament.
    EXPECT_EQ(field(1, "tourn"), "1");
}

// Clicks made during long work must be lost, not run afterwards. The test posts a click inside the
// scope, empties the event queue both inside and after it, and then shows that the same button
// works again.
TEST_F(imports_test, a_busy_scope_drops_clicks_instead_of_queueing_them)
{
    imports& s = screen();
    int clicks = 0;
    // The button is a child of the screen's client area, so Qt deletes it together with its
    // parent.
    auto* probe = new ui::command_button(s.client());
    probe->setGeometry(0, 0, 50, 20);
    probe->show();
    probe->on_click([&] { ++clicks; });
    // The events are posted and not sent, so they wait in the queue as a user's click would until
    // do_events() runs. The point (5, 5) lies inside the button's 50 by 20.
    auto click = [&] {
        const QPointF at(5, 5);
        QCoreApplication::postEvent(probe, new QMouseEvent(QEvent::MouseButtonPress, at, probe->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        // A release reports the buttons still held afterwards, hence NoButton here where the press
        // above says LeftButton.
        QCoreApplication::postEvent(probe, new QMouseEvent(QEvent::MouseButtonRelease, at, probe->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    {
        ui::busy_scope busy;
        EXPECT_TRUE(ui::input_blocked());
        click();
        // Events handled while the scope is alive must be thrown away; without this call the test
        // would not reach that case.
        ui::do_events();
    }
    // A second pass after the scope has ended: a click that had been kept for later would be
    // counted now.
    ui::do_events();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui::input_blocked());
    // The same click on the same button now counts, so the 0 above came from the scope and not
    // from a click that misses.
    click();
    ui::do_events();
    EXPECT_EQ(clicks, 1);
}

// Covers a list whose cells partly fail to read. The import still stores the rest, and what
// becomes of a failed field depends on whether the player was already known.
TEST_F(imports_test, the_closing_message_names_fields_that_did_not_read_and_lists_them_beside_the_file)
{
    // A list saved by a spreadsheet: UTF-8 with its mark, quoted cells, dates day first
    // (31/12/2027 shows it). Number 3 is added at 1850 on line 4 and found again on line 5.
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt",
                       "\xEF\xBB\xBFID\tLAST NAME\tFIRST NAME\tADDRESS1\tRATING\tEDATE\tDOB\r\n"
                       "1\tSmith\tJohn\t\"7 Cedar Ln, Unit 2\"\t1500\t31/12/2027\t13/45/1990\r\n"
                       "2\t\"M\xC3\xBCller\"\tJane\t\"Flat \"\"B\"\"\"\tUR\xC5\x81\tLIFE\t1/2/1990\r\n"
                       "3\tKnown\tKim\t\t1850\t01/07/2027\t\r\n"
                       "3\tKnown\tKim\t\tabc\t30/02/2028\t\r\n");
    imports& s = screen();
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 4 players have been imported to master list sucessfully.\n\n"
                   "The dates of this list were read day first (day/month/year), as line 2 shows "
                   "with 31/12/2027.\n\n"
                   "4 fields did not read as a date or a rating and were not stored: a known "
                   "player kept his own (kept), a new player got none (none):\n"
                   "line 2, birth date: 13/45/1990 (none)\n"
                   "line 3, rating: URŁ (none)\n"
                   "line 5, rating: abc (kept)\n"
                   "line 5, expiration date: 30/02/2028 (kept)\n"
                   "The whole list is in c:\\temp\\ratings-unread.txt.");
    s.Command4->click();
    EXPECT_EQ(player_count(), 3);
    // The last line's rating as written: the progress shows no 0 for a rating kept.
    EXPECT_EQ(s.Label1[0]->caption(), "abc");
    // The database names differ from the list's headings: EDATE is stored in edate, DOB in bday.
    const std::vector<std::string> stored{"lname", "address1", "rating", "edate", "bday"};
    // Within this test, row is this function and hides the fixture's type of the same name.
    auto row = [&](long n) {
        std::vector<std::string> v;
        for (const std::string& f : stored)
            v.push_back(field(n, f.c_str()));
        return v;
    };
    using texts = std::vector<std::string>;
    // Dates are stored month first: 31/12/2027 becomes 12/31/2027. The birth date that did not
    // read leaves a blank for this new player.
    EXPECT_EQ(row(1), (texts{"Smith", "7 Cedar Ln, Unit 2", "1500", "12/31/2027", " "}));
    // URŁ did not read as a rating, so the new player has 0. LIFE is a valid expiration and is not
    // reported. The doubled quotes inside the framed cell come out as single ones.
    EXPECT_EQ(row(2), (texts{"M\xC3\xBCller", "Flat \"B\"", "0", "LIFE", "02/01/1990"}));
    EXPECT_EQ(row(3), (texts{"Known", " ", "1850", "07/01/2027", " "}));
    // The list in UTF-8 with its mark: a letter Windows-1252 lacks shows whole.
    EXPECT_EQ(files::read_bytes("c:\\temp\\ratings-unread.txt"),
              "\xEF\xBB\xBF"
              "line 2, birth date: 13/45/1990 (none)\r\n"
              "line 3, rating: URŁ (none)\r\n"
              "line 5, rating: abc (kept)\r\n"
              "line 5, expiration date: 30/02/2028 (kept)\r\n");
}

// A list line whose membership number is no number is passed over, and the closing
// message says so after the count, naming the line and its cell, with the whole list
// beside the file; a blank line says nothing. The lines with numbers are imported as
// ever.
TEST_F(imports_test, the_closing_message_names_lines_passed_over_for_a_membership_number_that_is_no_number)
{
    files::make_directory("c:\\temp");
    // Each case names its button by pointer to member, so the table can be written before a screen
    // exists; s.*c.button picks the button later.
    const struct {
        const char* kind;
        ui::command_button* imports::*button;
        const char* file;
        std::string bytes;
        std::string heading;
        std::vector<std::string> named;
    } cases[] = {
        {"TAB", &imports::Command4, "c:\\temp\\ratings.txt",
         "ID\tLAST NAME\tFIRST NAME\r\n"
         "1\tLee\tAnn\r\n"
         "ABC\tNo\tNumber\r\n"
         "\r\n"
         "2\tRoe\tRay\r\n"
         "0\tZero\tZed\r\n",
         "2 lines of the list were passed over, since their membership numbers are no numbers above 0:",
         {"line 3: ABC", "line 6: 0"}},
        {"QELM", &imports::Command3, "c:\\temp\\qelm.txt",
         "heading\n"
         "3,\"Poe, Ed\"\n"
         "\"4\",\"Quoted, Quin\"\n"
         "5,\"Fox, Flo\"\n",
         "1 line of the list was passed over, since its membership number is no number above 0:",
         {"line 3: \"4"}},
    };
    imports& s = screen();
    // The cases fill one table, so the expected count runs on: 2 after the first list, 4 after the
    // second.
    long players = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        files::write_bytes(c.file, c.bytes);
        // The last four characters, ".txt", are cut off before the ending is added: ratings.txt
        // gives ratings-passed-over.txt.
        const std::string beside = std::string(c.file).substr(0, std::string(c.file).size() - 4) + "-passed-over.txt";
        // The same lines are built in two forms: for the message with a line feed before each, for
        // the file with the UTF-8 mark in front and CR LF after each.
        std::string shown, listed = "\xEF\xBB\xBF";
        for (const std::string& l : c.named) {
            shown += "\n" + l;
            listed += l + "\r\n";
        }
        expect_input(c.file);
        expect_message(" 2 players have been imported to master list sucessfully.\n\n" + c.heading + shown +
                       "\nThe whole list is in " + beside + ".");
        QTest::mouseClick(s.*c.button, Qt::LeftButton);
        // A closing message with something to report carries the exclamation icon.
        EXPECT_EQ(dialogs().history().back().icon, ui::icon::exclamation);
        players += 2;
        EXPECT_EQ(player_count(), players);
        EXPECT_EQ(files::read_bytes(beside), listed);
    }
    EXPECT_EQ(field(1, "fullname"), "Lee Ann");
    EXPECT_EQ(field(2, "fullname"), "Roe Ray");
    // The second list's players follow as 3 and 4 with membership numbers 3 and 5; the line with
    // the quoted 4 left no record and no gap.
    EXPECT_EQ(field(3, "korbanum"), "3");
    EXPECT_EQ(field(4, "korbanum"), "5");
}

// A tab inside a spreadsheet cell is stored as a blank, and the closing message names the
// cell, with the whole list beside the file.
TEST_F(imports_test, the_closing_message_names_cells_whose_tab_was_stored_as_a_blank)
{
    files::make_directory("c:\\temp");
    // A tab inside quotation marks does not end the cell. Cells are counted from 1, so LAST NAME
    // is cell 2 and ADDRESS1 cell 4. The quoted "No Tab" holds no tab and must not be reported.
    files::write_bytes("c:\\temp\\ratings.txt",
                       "ID\tLAST NAME\tFIRST NAME\tADDRESS1\r\n"
                       "1\t\"Tab\tIn\"\tJohn\t\"7 Cedar\tLn\"\r\n"
                       "2\tPlain\tJane\t\"No Tab\"\r\n");
    imports& s = screen();
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 2 players have been imported to master list sucessfully.\n\n"
                   "2 cells held a tab or line break, which would shift the columns of every list and report "
                   "that shows them; they were stored with a blank in its place:\n"
                   "line 2, cell 2: Tab In (a tab written as \" \")\n"
                   "line 2, cell 4: 7 Cedar Ln (a tab written as \" \")\n"
                   "The whole list is in c:\\temp\\ratings-blanked.txt.");
    s.Command4->click();
    EXPECT_EQ(dialogs().history().back().icon, ui::icon::exclamation);
    EXPECT_EQ(field(1, "lname"), "Tab In");
    EXPECT_EQ(field(1, "address1"), "7 Cedar Ln");
    // The full name is built from the last name as stored, with its blank, so no tab gets in that
    // way either.
    EXPECT_EQ(field(1, "fullname"), "Tab In John");
    EXPECT_EQ(field(2, "address1"), "No Tab");
    EXPECT_EQ(files::read_bytes("c:\\temp\\ratings-blanked.txt"),
              "\xEF\xBB\xBF"
              "line 2, cell 2: Tab In (a tab written as \" \")\r\n"
              "line 2, cell 4: 7 Cedar Ln (a tab written as \" \")\r\n");
}

// An address typed on two lines in the spreadsheet reaches the master list whole, its
// line break a blank, named in the closing message (with the count of lines joined) and
// the list beside the file; a quote still open at the end of a file frames no cell, and
// its line is a player's alone.
TEST_F(imports_test, a_cell_typed_on_two_lines_is_imported_whole_and_named)
{
    files::make_directory("c:\\temp");
    // Both lists have the same shape, once with tabs and once with semicolons, and one break of
    // each kind: CR LF in Lee's address, a lone line feed in Roe's. Each becomes a single blank.
    const struct {
        const char* kind;
        ui::command_button* imports::*button;
        const char* file;
        std::string bytes;
        long first;  // the player number the list's first player gets
        const char* last_id;  // the progress label's membership number at the end
    } cases[] = {
        {"TAB", &imports::Command4, "c:\\temp\\ratings.txt",
         "ID\tLAST NAME\tFIRST NAME\tADDRESS1\tCITY\tRATING\r\n"
         "1\tLee\tAnn\t\"12 Main St\r\nApt 4\"\tKent\t1500\r\n"
         "2\tRoe\tRay\t\"9 Elm Rd\nUnit 2\"\tDover\t1600\r\n"
         "3\tPoe\tEd\t1 Oak\tBath\t1700\r\n",
         1, "3"},
        {";", &imports::Command7, "c:\\temp\\semi.txt",
         "MEMBERID;LASTNAME;FIRSTNAME;ADDRESS1;CITY;RATING\r\n"
         "11;Lee;Ann;\"12 Main St\r\nApt 4\";Kent;1500\r\n"
         "12;Roe;Ray;\"9 Elm Rd\nUnit 2\";Dover;1600\r\n"
         "13;Poe;Ed;1 Oak;Bath;1700\r\n",
         4, "13"},
    };
    imports& s = screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        files::write_bytes(c.file, c.bytes);
        const std::string listed = "line 2, cell 4: 12 Main St Apt 4 (a line ending written as \" \")\n"
                                   "line 4, cell 4: 9 Elm Rd Unit 2 (a line ending written as \" \")";
        const std::string blanked_file = std::string(c.file).substr(0, std::string(c.file).size() - 4) + "-blanked.txt";
        expect_input(c.file, prompt_part);
        expect_message(" 3 players have been imported to master list sucessfully.\n\n"
                       "2 lines of the list were joined to the line before them: cells in quotation marks ran "
                       "over the line ends.\n\n"
                       "2 cells held a tab or line break, which would shift the columns of every list and report "
                       "that shows them; they were stored with a blank in its place:\n" +
                       listed + "\nThe whole list is in " + blanked_file + ".");
        QTest::mouseClick(s.*c.button, Qt::LeftButton);
        EXPECT_EQ(field(c.first, "address1"), "12 Main St Apt 4");
        // The city stands right after the broken cell; finding Kent here shows that the joined
        // line kept its columns.
        EXPECT_EQ(field(c.first, "city"), "Kent");
        EXPECT_EQ(field(c.first + 1, "address1"), "9 Elm Rd Unit 2");
        EXPECT_EQ(field(c.first + 1, "rating"), "1600");
        EXPECT_EQ(field(c.first + 2, "fullname"), "Poe Ed");
        EXPECT_EQ(s.Label1[1]->caption(), c.last_id);
        EXPECT_EQ(files::read_bytes(blanked_file), "\xEF\xBB\xBF" +
                                                       std::string("line 2, cell 4: 12 Main St Apt 4 (a line ending "
                                                                   "written as \" \")\r\n"
                                                                   "line 4, cell 4: 9 Elm Rd Unit 2 (a line ending "
                                                                   "written as \" \")\r\n"));
    }

    // Doe's quoted cell closes on the next line and is joined. Roe's quote finds no closing one
    // before the file ends, so it is an ordinary character and Moe keeps a line of his own.
    files::write_bytes("c:\\temp\\open.txt",
                       "MEMBERID;LASTNAME;ADDRESS1\r\n"
                       "7;Doe;\"1 Rd\r\nRear\"\r\n"
                       "8;Roe;\"2 Rd\r\n"
                       "9;Moe;3 Rd\r\n");
    expect_input("c:\\temp\\open.txt", prompt_part);
    expect_message(" 3 players have been imported to master list sucessfully.\n\n"
                   "1 line of the list was joined to the line before it: a cell in quotation marks ran over the "
                   "line end.\n\n"
                   "1 cell held a tab or line break, which would shift the columns of every list and report that "
                   "shows it; it was stored with a blank in its place:\n"
                   "line 2, cell 3: 1 Rd Rear (a line ending written as \" \")\n"
                   "The whole list is in c:\\temp\\open-blanked.txt.");
    QTest::mouseClick(s.Command7, Qt::LeftButton);
    // Six players came from the two lists above, so these three are numbers 7 to 9, which happen
    // to equal their membership numbers.
    EXPECT_EQ(player_count(), 9);
    EXPECT_EQ(field(7, "address1"), "1 Rd Rear");
    // The opening quote stays in the address, as typed.
    EXPECT_EQ(field(8, "address1"), "\"2 Rd");
    EXPECT_EQ(field(9, "address1"), "3 Rd");
}

// The ratings list imported, and John Smith (player 1) loaded on Player Entry.
static master& john_smith_loaded(imports& s)
{
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\ratings.txt", ratings);
    // The click brings up the path question and the closing message, so a caller has to script
    // both before calling this function.
    s.Command4->click();
    master& m = ui::show_screen<master>();
    // Smith is on the first line of the list, hence player 1.
    m.load_player(1);
    return m;
}

// Two writers change one record: the screen holds values loaded before the import and saves after
// it. The save must write the changed address and leave the newer rating and expiration alone.
TEST_F(imports_test, an_import_between_loading_and_saving_a_player_survives_change_player)
{
    imports& s = screen();
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 2 players have been imported to master list sucessfully.");
    // The director loads John Smith on Player Entry ...
    master& m = john_smith_loaded(s);
    // The rest proves something just when the screen holds the old rating, so the test stops here
    // if it does not.
    ASSERT_EQ(m.rating->text(), "1500");

    // ... a new list raises his rating and expiry meanwhile ...
    files::write_bytes("c:\\temp\\ratings.txt",
                       "Member ID\tRating\tEDATE\r\n123\t1730\t12/31/2027\r\n");
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 1 players have been imported to master list sucessfully.");
    s.Command4->click();
    ASSERT_EQ(field(1, "rating"), "1730");

    // ... and he saves a new address on the screen: the import's values stay.
    m.address1->setFocus();
    // The old address is selected so that the typing replaces it instead of being added to it.
    m.address1->selectAll();
    QTest::keyClicks(m.address1, "5 Oak Ave");
    expect_message("Player Information Saved.");
    m.chg->click();
    EXPECT_EQ(field(1, "address1"), "5 Oak Ave");
    // The screen was loaded with 1500. A save that wrote back each field it had loaded would undo
    // the import here.
    EXPECT_EQ(field(1, "rating"), "1730");
    EXPECT_EQ(field(1, "edate"), "12/31/2027");
}

// An import with a player's record typed on Player Entry asks about the typing first, the
// question naming the import: Cancel imports nothing and keeps the typing; No drops it, the
// import goes on, and the screen shows the player as the import left him.
TEST_F(imports_test, an_import_asks_about_the_typing_on_player_entry_first)
{
    imports& s = screen();
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(" 2 players have been imported to master list sucessfully.");
    master& m = john_smith_loaded(s);
    m.address1->setFocus();
    m.address1->selectAll();
    // The typing is left unsaved on purpose; it is what the import has to ask about.
    QTest::keyClicks(m.address1, "5 Oak Ave");

    files::write_bytes("c:\\temp\\ratings.txt", "Member ID\tRating\tEDATE\r\n123\t1730\t12/31/2027\r\n");
    // The player's name is taken from the screen's own boxes, so the question must name the player
    // as Player Entry shows him.
    const std::string question = "The import writes players into the master list.\n\nThe player information of " +
                                 m.name3->text() + " " + m.name2->text() +
                                 " has changes that are not saved.\n\nSave them first?";
    expect_input("c:\\temp\\ratings.txt", prompt_part);
    // The question comes after the path is given and before anything is written. No count message
    // is scripted after it, since Cancel ends the import.
    expect_message(question, ui::answer::cancel);
    s.Command4->click();
    EXPECT_EQ(field(1, "rating"), "1500");
    EXPECT_EQ(m.address1->text(), "5 Oak Ave");

    expect_input("c:\\temp\\ratings.txt", prompt_part);
    expect_message(question, ui::answer::no);
    expect_message(" 1 players have been imported to master list sucessfully.");
    s.Command4->click();
    EXPECT_EQ(field(1, "rating"), "1730");
    // Answering No must not save the typing on the way: neither the table nor the screen may show
    // it afterwards.
    EXPECT_NE(field(1, "address1"), "5 Oak Ave");
    EXPECT_EQ(m.rating->text(), "1730");
    EXPECT_EQ(m.address1->text(), field(1, "address1"));
}

// A club's own list holds quotes that frame no cell: a house name, an inch mark, and a
// quote opened in one player's address and closed in another's three lines on. Each of
// the six players comes in with the address of his own line, quotes as typed, through the
// TAB list and the ";" list alike.
TEST_F(imports_test, a_quote_that_frames_no_cell_swallows_no_player)
{
    files::make_directory("c:\\temp");
    // The quote before Penthouse has its possible partner at the end of Suite 5, two lines on. A
    // reader that paired them would make one cell of three players' lines.
    const char* const addresses[] = {"\"The Oaks\" 5 Elm St", "\"Penthouse", "1 Main St",
                                     "Suite 5\"", "2 Oak Rd", "6\" Pine St"};
    const char* const names[][2] = {{"Ash", "Al"}, {"Birch", "Bo"}, {"Cole", "Cy"},
                                    {"Dale", "Di"}, {"Elm", "Ed"}, {"Fox", "Fay"}};
    const struct {
        const char* kind;
        ui::command_button* imports::*button;
        const char* file;
        char separator;
        const char* header;
        const char* no_date;  // what a new player gets for a date column the list lacks
    } cases[] = {
        {"TAB", &imports::Command4, "c:\\temp\\ratings.txt", '\t', "ID\tLAST NAME\tFIRST NAME\tADDRESS1\tCITY\tRATING",
         "1/1/1901"},
        {";", &imports::Command7, "c:\\temp\\semi.txt", ';', "MEMBERID;LASTNAME;FIRSTNAME;ADDRESS1;CITY;RATING",
         "01/01/1901"},
    };
    imports& s = screen();
    // The expected records pile up over both lists, so the second comparison also shows that the
    // second import left the first six players as they were.
    std::vector<row> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string sep(1, c.separator);
        std::string list = std::string(c.header) + "\r\n";
        for (int i = 0; i < 6; ++i) {
            // Player numbers run on from the records already expected: 1 to 6 for the first list,
            // 7 to 12 for the second.
            const long number = static_cast<long>(expected.size()) + 1;
            // The membership numbers are 51 to 56 and 61 to 66. Shared numbers would make the
            // second list update the first six players instead of adding new ones.
            const std::string id = std::to_string(c.separator == ';' ? 61 + i : 51 + i);
            const std::string city = "Town" + std::to_string(i + 1), rating = std::to_string(1500 + 10 * i);
            list += id + sep + names[i][0] + sep + names[i][1] + sep + addresses[i] + sep + city + sep + rating +
                    "\r\n";
            // Each field starts as null and those an import fills are set below, so a field
            // written unexpectedly fails the comparison too.
            row r;
            for (const store::field_def& f : players_table_def().fields)
                r[f.name] = "<null>";
            for (const char* blank : {"address2", "state", "zip", "telnum", "club", "sex", "country"})
                r[blank] = " ";
            for (const char* zero : {"ittf", "dblstm", "team", "tourn"})
                r[zero] = "0";
            r["playernum"] = std::to_string(number);
            r["korbanum"] = id;
            r["lname"] = names[i][0];
            r["fname"] = names[i][1];
            r["fullname"] = std::string(names[i][0]) + " " + names[i][1];
            r["address1"] = addresses[i];
            r["city"] = city;
            r["rating"] = rating;
            r["edate"] = r["bday"] = c.no_date;
            // The ";" import also dates lplayed; after the TAB import it stays null.
            if (c.separator == ';')
                r["lplayed"] = c.no_date;
            expected.push_back(r);
        }
        files::write_bytes(c.file, list);
        expect_input(c.file, prompt_part);
        // No note follows the count: nothing was joined, blanked or passed over.
        expect_message(" 6 players have been imported to master list sucessfully.");
        QTest::mouseClick(s.*c.button, Qt::LeftButton);
        const std::vector<row> got = all_players();
        // Stops on a wrong count, because the loop below reads both lists by the same index.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], expected[i]) << "player " << i + 1;
    }
    screenshot(&s, "imports_six_quoted_players");
}

// A path copied with its line end and pasted into the real input box is the path the
// box shows: the list is read.
TEST_F(imports_test, a_path_pasted_with_its_line_end_reads_the_list)
{
    files::make_directory("c:\\temp");
    files::write_bytes("c:\\temp\\list.txt", ratings);
    imports& s = screen();
    // Keeps the scripted dialogs while the real ones are in use; they are put back after the
    // click.
    auto previous = ui::set_dialogs(nullptr);  // the real boxes
    QString shown, message;
    // A real box runs its own event loop and the click does not return until it closes, so the
    // answers have to come from a timer that fires inside that loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QInputDialog*>(w)) {
            auto* edit = box->findChild<QLineEdit*>();
            QApplication::clipboard()->setText("C:\\temp\\list.txt\r\n");
            // Selecting the whole default path first lets the paste replace it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            // Read before Return closes the box, so this is the text the user would have seen.
            shown = edit->text();
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            message = box->text();
            // The closing message is the last box expected, so the timer ends here.
            answer.stop();
            box->defaultButton()->click();
        }
    });
    answer.start(20);
    QTest::mouseClick(s.Command4, Qt::LeftButton);
    // Ends the timer also when no message box came up.
    answer.stop();
    ui::set_dialogs(std::move(previous));
    EXPECT_EQ(shown, "C:\\temp\\list.txt");
    EXPECT_EQ(message, " 2 players have been imported to master list sucessfully.");
    EXPECT_EQ(player_count(), 2);
}
