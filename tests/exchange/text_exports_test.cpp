/*
 * Stores players and entries in the tables, runs an export and compares the file it writes with
 * the expected lines, so column order, trimming and blanks are all fixed here. Each export returns
 * the number of rows it wrote, not counting the header. Values that cannot stand in a file as they
 * are get collected in a field_notes object, from which the closing note is made. The tests go
 * from full layouts, through values that clash with the separators, to empty and missing tables.
 */
#include "export_fixture.h"
#include "exchange/results_export.h"
#include "exchange/text_exports.h"
#include "players/team_list.h"

#include <functional>

namespace {

using namespace exchange;

class text_exports_test : public export_test {};

TEST_F(text_exports_test, master_list_in_name_order_every_column)
{
    // Trailing spaces go from the address but stay on the country, and the space before "Apt 2" is
    // kept. The birthday is padded to 05/07/1985, and a negative rating is written as it is.
    person(1, "Zeta", "Ann", "0", {{"address1", "1 Main St  "}, {"address2", " Apt 2"},
                                   {"zip", "12345"}, {"telnum", "555-1234"}, {"bday", "5/7/1985"},
                                   {"country", "USA  "}, {"rating", -5}, {"fullname", "Zeta Ann"}});
    // The leading spaces put this player first in name order, ahead of Moss. A rating of 0 becomes
    // an empty column, and the "~" in the club turns into "-" so that it cannot split the column.
    person(2, "  Lee", "Bo", "77", {{"rating", 0}, {"tourn", 0}, {"club", "Tilde~Club"},
                                    {"edate", "LIFE"}, {"fullname", "  Lee Bo"}});
    person(3, "Smith/Jones", " ", "0", {{"dblstm", 1}, {"fullname", "Smith/Jones  "}});
    // A last name starting with "-" keeps the player out of both the file and the count, so five
    // stored players give 4.
    person(4, "-Hidden", "Person", "5", {{"fullname", "-Hidden Person"}});
    // A value never set must read like 0 in the next-to-last column, the same as player 2's
    // explicit 0.
    add_player(5, "Moss", "Kim", {{"fullname", "Moss Kim"}});  // in tourn never set
    EXPECT_EQ(write_master_export(), 4);
    EXPECT_EQ(file("c:\\quorvex\\master.txt"),
              crlf({std::string(master_export_header),
                    "Bo~  Lee~~~Springfield~IL~~~77~Tilde-Club~~~LIFE~0~",
                    "Kim~Moss~~~Springfield~IL~~~1005~Hilltop~~1500~12/31/2030~0~",
                    "~Smith/Jones~~~Springfield~IL~~~0~Hilltop~~1500~12/31/2030~1~",
                    "Ann~Zeta~1 Main St~ Apt 2~Springfield~IL~12345~555-1234~0~Hilltop~05/07/1985~-5~"
                    "12/31/2030~1~USA  "}));
}

TEST_F(text_exports_test, entries_in_number_order_every_column_and_code)
{
    // Codes are looked up by button number; the one-letter "X" comes out padded to two characters,
    // as "X (  10)".
    settings_record settings = empty_settings_record();
    settings.button_code[3] = "TS";
    settings.button_code[5] = "X";
    person(1, "Able", "Al", "11", {{"bday", "1/2/1990"}});
    person(2, "Baker", "Bea", "22", {{"rating", 0}});
    person(3, "Smith/Jones", " ", "0", {{"dblstm", 1}});
    person(4, "-Hidden", "Person", "5");
    person(6, "Cole", "Cy", "66");
    // Buttons and quantities are stored in groups of four characters. The 1s end the third and
    // fifth groups, which pick button_code[3] and button_code[5], with quantities 2 and 10 from
    // the same groups.
    entry(1, "0112  ", {{"totaldue", "40"}, {"totalpaid", "25"}, {"playnum", 7}, {"signature", 1},
                        {"chin", 2}, {"misc_but", "           1       1"},
                        {"misc_qty", "           2      10"}, {"notes", "hello"}});
    // An overpayment gives a negative balance: 25 due less 40 paid is -15.00. Play number 0 is
    // written as an empty column.
    entry(2, " ", {{"totaldue", "25"}, {"totalpaid", "40"}, {"playnum", 0}, {"membership", 5},
                   {"late", 1}, {"partner", "  Smith "}, {"notes", "x~y "}});
    // A blank partner still leaves the joining space, hence " doubles 05". Entry 1, given no
    // partner here, has an empty last column despite its note.
    entry(3, "05", {{"partner", " "}, {"notes", "doubles 05"}});
    entry(4, "01");
    entry(5, "01");  // no player row
    // An amount that is not a number counts as 0.00 instead of stopping the export.
    entry(6, "01", {{"totaldue", "abc"}, {"misc_but", "   0   2"}, {"misc_qty", "   1   1"}});
    // Six entries give 4 rows: the "-" player's entry and the one without a player row are
    // skipped.
    EXPECT_EQ(write_tourney_export(settings), 4);
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"),
              crlf({std::string(team_list_file_header),
                    "Al~Able~Springfield~IL~~11~Hilltop~01/02/1990~1500~12/31/2030~01 12~40.00~25.00~"
                    "15.00~7~NS CI TS(   2) X (  10)~",
                    "Bea~Baker~Springfield~IL~~22~Hilltop~~~12/31/2030~~25.00~40.00~-15.00~~NM LT~"
                    "Smith x-y",
                    "~Smith/Jones~Springfield~IL~~0~Hilltop~~1500~12/31/2030~05~0.00~0.00~0.00~~~"
                    " doubles 05",
                    "Cy~Cole~Springfield~IL~~66~Hilltop~~1500~12/31/2030~01~0.00~0.00~0.00~~~"}));
}

// The fields of a line as a peer's reader takes them: split at the separator.
std::vector<std::string> split(const std::string& line, char separator)
{
    // Starting with one field makes n separators give n + 1 fields, so a trailing separator counts
    // as an empty last column and the column counts below hold.
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// A value holding the separators of every file, a tab and a letter Windows-1252 lacks:
// each file reads back with its fields in place, and the closing message names it.
TEST_F(text_exports_test, values_holding_separators_are_changed_counted_and_named_in_every_file)
{
    const std::string odd = "O'Brien; \"Rocky\"~\tŁ";
    add_event(1, "OPEN SINGLES");
    person(1, odd, "Al", "12;34", {{"club", "A,B"}, {"fullname", "O'Brien Al"}});
    person(2, "Plain", "Pat", "555", {{"fullname", "Plain Pat"}});
    entry(1, "01", {{"partner", "x"}, {"notes", "tab\there"}});
    entry(2);
    result("001R1001000001000002", 1, 1, "W", 2, "L", {5, 7, 9});

    // The notes name the player first name first and keep ";", "~" and "Ł" as stored; just the tab
    // shows as a space.
    const std::string who = "Al O'Brien; \"Rocky\"~ Ł";
    // exptourn.txt: ";" between items, "," between last and first name and between games.
    {
        const results_export_summary s = write_results_export();
        const std::vector<std::string> lines = files::read_lines("c:\\quorvex\\exptourn.txt");
        ASSERT_EQ(lines.size(), 10u);
        for (int i : {3, 4}) {
            const std::vector<std::string> items = split(lines[static_cast<std::size_t>(i)], ';');
            ASSERT_EQ(items.size(), 4u) << lines[static_cast<std::size_t>(i)];
            // Exactly one comma may remain, the one between last and first name.
            EXPECT_EQ(split(items[0], ',').size(), 2u) << items[0];
        }
        EXPECT_EQ(lines[3], "O'Brien  \"Rocky\"~ ?, Al;12;1500;");
        const std::vector<std::string> match = split(lines[6], ';');
        ASSERT_EQ(match.size(), 3u) << lines[6];
        EXPECT_EQ(match[0], "12 34");
        EXPECT_EQ(split(match[2], ',').size(), 14u);
        // The "~" is not reported here because it separates nothing in this file; the two tilde
        // files below report it and leave ";" alone.
        EXPECT_EQ(s.notes.lines(),
                  (std::vector<std::string>{
                      who + ": O'Brien; \"Rocky\"~ Ł (\";\" written as \" \", a tab written as \" \", \"Ł\" written as \"?\")",
                      who + ": 12;34 (\";\" written as \" \")"}));
        const std::string note = s.notes.closing_note("c:\\quorvex\\exptourn.txt");
        EXPECT_EQ(note.rfind("\n\n2 values could not stand in the file as they are and were changed (", 0), 0u);
        EXPECT_NE(note.find(s.notes.lines()[0]), std::string::npos);
        EXPECT_NE(note.find("The whole list is in c:\\quorvex\\exptourn-notes.txt."), std::string::npos);
    }
    // master.txt and tourney.txt: "~" between columns.
    const struct {
        const char* path;
        std::size_t columns;
        std::function<long(files::field_notes*)> write;
        std::vector<std::string> changed;
    } tilde_files[] = {
        {"c:\\quorvex\\master.txt", 15, [](files::field_notes* n) { return write_master_export(n); },
         {who + ": O'Brien; \"Rocky\"~ Ł (\"~\" written as \"-\", a tab written as \" \", \"Ł\" written as \"?\")"}},
        {"c:\\quorvex\\tourney.txt", 17,
         [](files::field_notes* n) { return write_tourney_export(tournament_settings, n); },
         {who + ": x tab here (a tab written as \" \")",
          who + ": O'Brien; \"Rocky\"~ Ł (\"~\" written as \"-\", a tab written as \" \", \"Ł\" written as \"?\")"}},
    };
    for (const auto& f : tilde_files) {
        // Fresh notes for each file, so that one file's changes do not show up in the next one's
        // list.
        files::field_notes notes;
        EXPECT_EQ(f.write(&notes), 2) << f.path;
        const std::vector<std::string> lines = files::read_lines(f.path);
        ASSERT_EQ(lines.size(), 3u) << f.path;
        for (const std::string& l : lines) EXPECT_EQ(split(l, '~').size(), f.columns) << l;
        // The "~" inside the name has become "-", while the one after "?" is the real column
        // separator.
        EXPECT_NE(lines[1].find("O'Brien; \"Rocky\"- ?~"), std::string::npos) << lines[1];
        // Partner and notes are joined before the check, so the tab is reported within "x tab
        // here" as one value.
        EXPECT_EQ(notes.lines(), f.changed) << f.path;
        EXPECT_NE(notes.closing_note(f.path).find(f.changed.back()), std::string::npos);
    }

    // A list Windows-1252 holds whole, with no separator, adds nothing to the message.
    files::field_notes none;
    EXPECT_EQ(none.field("Zoë € 5", "Zoë Öst", tilde_format), "Zoë € 5");
    EXPECT_EQ(none.changed(), 0);
    EXPECT_EQ(none.closing_note("c:\\quorvex\\master.txt"), "");
}

TEST_F(text_exports_test, empty_tables_give_the_header_alone_and_a_missing_table_writes_nothing)
{
    EXPECT_EQ(write_master_export(), 0);
    EXPECT_EQ(write_tourney_export(tournament_settings), 0);
    EXPECT_EQ(file("c:\\quorvex\\master.txt"), crlf({std::string(master_export_header)}));
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"), crlf({std::string(team_list_file_header)}));

    files::remove_file("c:\\quorvex\\tourny.mdb");
    files::write_bytes("c:\\quorvex\\tourney.txt", "old");
    // The tables have to be opened before the output file is touched; otherwise a failed export
    // would destroy the previous tourney.txt.
    EXPECT_THROW(write_tourney_export(tournament_settings), failure::error);
    EXPECT_EQ(file("c:\\quorvex\\tourney.txt"), "old");
    EXPECT_NO_THROW(open_players().close());  // nothing left open
}

}  // namespace
