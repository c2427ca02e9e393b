// The Letters screen: its list and filter, the letter chosen in the file boxes, and the
// merge with the desktop's opener recorded instead of started.
#include "exchange/screens/letters_screen.h"
#include "data/open.h"
#include "data/shared_state.h"
#include "platform/documents/letter_builders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "platform/ui/document_opener.h"
#include "support/qt/event_runs.h"
#include "support/qt/tournament_fixture.h"

#include <algorithm>
#include <map>

namespace {

using namespace letter_builders;

// Fixture for the Letters screen: two events, three entrants, and an opener that records paths
// instead of starting a program. The three entrants differ in expiration (a date, LIFE, none), in
// events and in money.
class letters_screen_test : public tournament_test {
protected:
    void SetUp() override
    {
        tournament_test::SetUp();
        // The function holds a pointer to this fixture, so TearDown has to put the former opener
        // back before the object goes.
        old_opener_ = ui::set_document_opener([this](const std::string& path) {
            opened_.push_back(path);
            // Read at the moment of the call, so a test can make the opener fail between two
            // merges.
            return opener_works_;
        });
        add_event(1, "OPEN SINGLES");
        add_event(2, "SENIORS");
        add_player(3, "Zeta", "Ann", "12/31/2030");
        // Events are kept as two-digit numbers in a row: "01" is one event, "0102" is both. Zeta
        // has paid 50 of 45.
        add_entry(3, "01", "45", "50", 2);
        add_player(5, "Able", "Al", "LIFE");
        add_entry(5, "0102", "20", "0", 0);
        add_player(8, "Moss", "Kim", "");
        // Moss owes and has paid nothing, yet he is listed below because he is entered in event
        // 02.
        add_entry(8, "02", "0", "0", 0);
    }
    void TearDown() override
    {
        ui::set_document_opener(old_opener_);
        tournament_test::TearDown();
    }

    static void add_event(int number, const std::string& name)
    {
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", number);
        events_rs.set("EventName", name);
        events_rs.set("dbl", 0);
        events_rs.update();
    }
    static void add_player(long number, const std::string& lname, const std::string& fname,
                           const std::string& edate)
    {
        auto players = open_players();
        players_rs.add_new();
        std::map<std::string, store::value> row{
            {"playernum", number}, {"lname", lname}, {"fname", fname}, {"city", "Town"},
            {"korbanum", std::to_string(100 + number)}, {"rating", 1500}, {"tourn", -1},
            {"fullname", lname + " " + fname}};
        // With no expiration given the field is not set at all, which is a different case from
        // storing an empty text.
        if (!edate.empty())
            row["edate"] = edate;
        for (auto& [k, v] : row) players_rs.set(k, v);
        players_rs.update();
    }
    static void add_entry(long number, const std::string& events, const std::string& due,
                          const std::string& paid, int membership)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        tourny_rs.set("Playernum", number);
        tourny_rs.set("Events", events);
        tourny_rs.set("totaldue", due);
        tourny_rs.set("totalpaid", paid);
        tourny_rs.set("membership", membership);
        tourny_rs.update();
    }

    Letters& open_letters()
    {
        Letters& s = ui::show_screen<Letters>();
        activate(&s);
        return s;
    }
    // Double-clicks the file of that name in the file box.
    static void choose(Letters& s, const std::string& name)
    {
        // The file is found by name, so the tests do not depend on the order of the box.
        for (int i = 0; i < s.File1->list_count(); ++i) {
            if (s.File1->list(i) == name) {
                s.File1->set_list_index(i);
                // The item is made current first and the double click is then signalled directly,
                // without a mouse event.
                emit s.File1->itemDoubleClicked(s.File1->item(i));
                return;
            }
        }
        // This marks the test as failed but does not stop it.
        ADD_FAILURE() << name << " is not listed";
    }
    // Builds a letter with a single merge field; "x" is the text the field shows until a merge
    // replaces it.
    static std::string letter_with(const std::string& field)
    {
        return docx(paragraph(run("Dear ") + simple_field(" MERGEFIELD " + field + " ", "x")));
    }

    std::vector<std::string> opened_;
    bool opener_works_ = true;
    ui::document_opener old_opener_;
};

// Walks through the screen in one go: the first list, choosing a letter, filtering by event, and a
// filter that leaves nobody. Each part starts from the state the one before left.
TEST_F(letters_screen_test, lists_the_entrants_of_the_chosen_events_and_chooses_a_letter)
{
    files::write_bytes("c:\\quorvex\\letter.docx", letter_with("FirstName"));
    files::write_bytes("c:\\quorvex\\old.doc", "x");
    // The text file is there to be left out: the pattern admits .doc, .docx and .odt.
    files::write_bytes("c:\\quorvex\\notes.txt", "x");
    Letters& s = open_letters();
    EXPECT_EQ(s.caption(), "Letters");
    EXPECT_EQ(s.state(), ui::window_state::maximised);
    EXPECT_TRUE(s.Print->isHidden());
    EXPECT_TRUE(s.Command2->isHidden());
    EXPECT_EQ(s.Label1->caption(), "No File Selected.");
    ASSERT_EQ(s.List->count(), 3);
    EXPECT_EQ(s.List->item_text(0).substr(0, 9), "Able, Al ");
    // A text, a blank and a dated expiration: every column after it at the same place.
    const struct {
        const char* expiration;
        const char* number;
    } pinned[] = {{"LIFE      ", "    105"}, {"          ", "    108"}, {"12/31/2030", "    103"}};
    // Names are in alphabetical order, so the rows are Able, Moss and Zeta. The expiration takes
    // 10 places from 60 and the number 7 from 72, right-aligned, with two blanks before and after
    // the expiration.
    for (int i = 0; i < 3; ++i) {
        const std::string row = s.List->item_text(i);
        EXPECT_EQ(text::mid(row, 58, 2), "  ") << row;
        EXPECT_EQ(text::mid(row, 60, 10), pinned[i].expiration) << row;
        EXPECT_EQ(text::mid(row, 70, 2), "  ") << row;
        EXPECT_EQ(text::mid(row, 72, 7), pinned[i].number) << row;
        EXPECT_EQ(text::mid(row, 79, 3), "   ") << row;  // two blanks, then the events' blank
    }
    // The row's data is the player number: the last row is Zeta, player 3.
    EXPECT_EQ(s.List->item_data(2), 3);
    EXPECT_EQ(s.List2->item_text(0), "  Total # of players = 3");
    // The name is padded to 30 places after its two-digit number: 12 letters and 18 blanks. Once
    // the filter is open the same list uses the form "02 - SENIORS".
    EXPECT_EQ(s.List3->item_text(0), "01OPEN SINGLES" + std::string(18, ' '));
    EXPECT_EQ(s.File1->pattern(), "*.doc;*.docx;*.odt");
    EXPECT_EQ(s.File1->list_count(), 2);  // letter.docx and old.doc

    choose(s, "letter.docx");
    EXPECT_EQ(s.Label1->caption(), "c:\\quorvex\\letter.docx");
    s.Dir1->set_path("c:\\");
    EXPECT_EQ(s.Label1->caption(), "c:\\quorvex\\letter.docx");  // stays
    s.Dir1->set_path("c:\\quorvex");
    s.set_state(ui::window_state::normal);  // the whole layout, wider than the test screen
    s.move_twips(0, 0, 15000, 9600);
    screenshot(&s, "letters_with_letter");

    // Only the seniors: Able and Moss.
    s.Command1->click();
    // While events are being chosen, the entrants and the print button give way to the event list.
    EXPECT_TRUE(s.List->isHidden());
    EXPECT_TRUE(s.prtletters->isHidden());
    EXPECT_FALSE(s.List3->isHidden());
    EXPECT_EQ(s.List3->item_text(1), "02 - SENIORS");
    // Both events start out selected, so dropping the first leaves the seniors. Zeta, entered in
    // 01 alone, falls out, while Able stays through the second half of "0102".
    s.List3->set_selected(0, false);
    s.Command2->click();
    EXPECT_FALSE(s.List->isHidden());
    EXPECT_EQ(s.List->count(), 2);

    // Nothing selected: an empty list and nothing to print.
    s.Command1->click();
    s.List3->set_selected(0, false);
    s.List3->set_selected(1, false);
    s.Command2->click();
    EXPECT_EQ(s.List->count(), 0);
    // A letter is still chosen at this point, so it is the empty list that stops the merge, before
    // a file is written.
    expect_message("No letters to print.");
    s.prtletters->click();
    EXPECT_FALSE(files::exists("c:\\quorvex\\DataDoc1.doc"));
    EXPECT_TRUE(opened_.empty());
}

// The letters go to every entrant with money due or paid: one whose events were all
// removed after he paid is owed a refund; one with nothing due or paid gets none.
TEST_F(letters_screen_test, an_entrant_owed_a_refund_is_on_the_list)
{
    // Rae has no event left, owes 5 and has paid 50; Tia has no event and no money either way. Rae
    // must be listed and Tia not.
    add_player(9, "Rae", "Ros", "12/31/2030");
    add_entry(9, " ", "5", "50", 0);
    add_player(10, "Tia", "Tam", "12/31/2030");
    add_entry(10, " ", "0", "0", 0);
    Letters& s = open_letters();
    std::vector<long> listed;
    for (int i = 0; i < s.List->count(); ++i) listed.push_back(s.List->item_data(i));
    // The screen orders by name, so the numbers are sorted before they are compared.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<long>{3, 5, 8, 9}));
}

// Follows a merge from the button to the opener and looks into both files it leaves: the data
// document and the merged letters.
TEST_F(letters_screen_test, merge_writes_the_data_document_and_opens_the_merged_letters)
{
    // The field is written firstname while the data document's heading is FirstName: the merge
    // matches names without regard to letter case.
    files::write_bytes("c:\\quorvex\\letter.docx",
                       docx(paragraph(run("Dear ") + simple_field(" MERGEFIELD firstname ", "x") +
                                      run(", you owe ") + simple_field(" MERGEFIELD Owes ", "y"))));
    Letters& s = open_letters();
    expect_message("No File Selected.");
    s.prtletters->click();
    EXPECT_FALSE(files::exists("c:\\quorvex\\DataDoc1.doc"));

    choose(s, "letter.docx");
    // This is shared state, and the entrants have memberships of 2 and 0. The odd value 7 would
    // show whether the merge left one of theirs behind.
    membership_type = 7;
    expect_message("Mail Merge Complete.\n\nThe merged letters are in c:\\quorvex\\MergedLetters.docx.");
    // With the steady clock standing still, pending events run once, at the end.
    const int one = event_runs_of_one_do_events();
    EXPECT_EQ(event_runs_during([&] { s.prtletters->click(); }), one);
    EXPECT_EQ(opened_, std::vector<std::string>{"c:\\quorvex\\MergedLetters.docx"});
    EXPECT_EQ(membership_type, 7);
    const std::string data = files::read_bytes("c:\\quorvex\\DataDoc1.doc");
    // Despite its .doc name the data document is rich text. Searching backwards from position 0
    // finds a match there or nowhere, so this tests how the file begins.
    EXPECT_EQ(data.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(data.find("\\pard\\intbl FirstName\\cell"), std::string::npos);
    const std::size_t able = data.find("\\intbl Able\\cell"), moss = data.find("\\intbl Moss\\cell"),
                      zeta = data.find("\\intbl Zeta\\cell");
    // The data rows follow the order of the names, as the list on the screen does.
    EXPECT_TRUE(able < moss && moss < zeta);
    const std::string merged = entry(files::read_bytes("c:\\quorvex\\MergedLetters.docx"), "word/document.xml");
    // Able is due 20 and has paid 0, so he owes $20.00, which the merged letter sets in bold.
    EXPECT_NE(merged.find("Al</w:t></w:r><w:r><w:t xml:space=\"preserve\">, you owe </w:t></w:r>"
                          "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">$20.00</w:t>"),
              std::string::npos);
    // After the merge both tables must open and close again without an error.
    EXPECT_NO_THROW(open_players().close());
    EXPECT_NO_THROW(open_tourny().close());

    // No program opened it: the message says so and names the file; the merge is complete.
    opener_works_ = false;
    expect_message("Mail Merge Complete.\n\nThe merged letters are in c:\\quorvex\\MergedLetters.docx, but no "
                   "program opened them. Open that file with your office program.");
    s.prtletters->click();
}

// A name holding separators of other files, a tab and a letter Windows-1252 lacks: the
// data document keeps seventeen cells a row, writes the letter by its Unicode number and
// the tab as a blank, and the message names the name changed.
TEST_F(letters_screen_test, the_data_document_keeps_every_value_in_its_cell_and_names_what_changed)
{
    // Of these characters just the tab counts as changed. The semicolon and the quotes separate
    // nothing in this document, and Ł is written by its number, 321.
    add_player(9, "O'Brien; \"Rocky\"~\tŁ", "Al", "12/31/2030");
    add_entry(9, "01", "5", "0", 0);
    files::write_bytes("c:\\quorvex\\letter.docx", letter_with("LastName"));
    Letters& s = open_letters();
    choose(s, "letter.docx");
    expect_message("Mail Merge Complete.\n\nThe merged letters are in c:\\quorvex\\MergedLetters.docx.\n\n"
                   "1 value could not stand in the file as it is and was changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); it stays whole in the program's data:\n"
                   "Al O'Brien; \"Rocky\"~ Ł: O'Brien; \"Rocky\"~ Ł (a tab written as \" \")\n"
                   "The whole list is in c:\\quorvex\\DataDoc1-notes.txt.");
    s.prtletters->click();
    const std::string data = files::read_bytes("c:\\quorvex\\DataDoc1.doc");
    // Read as a word processor reads the table: rows end at \row, cells at \cell.
    int rows = 0;
    // Each step looks for the next row from the end of the last one, so a cell is counted in its
    // own row.
    for (std::size_t start = data.find("\\trowd"), end; start != std::string::npos; start = data.find("\\trowd", end)) {
        end = data.find("\\row\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const std::string row = data.substr(start, end - start);
        int cells = 0;
        // The line ending belongs to the search text, so a \cellx, which sets a column's edge, is
        // not taken for a cell.
        for (std::size_t at = row.find("\\cell\r\n"); at != std::string::npos; at = row.find("\\cell\r\n", at + 1)) ++cells;
        EXPECT_EQ(cells, 17) << row;
        ++rows;
    }
    // One heading row and four entrants: the fixture's three and the one added here.
    EXPECT_EQ(rows, 1 + 4);
    EXPECT_NE(data.find("\\pard\\intbl O'Brien; \"Rocky\"~ \\u321?\\cell"), std::string::npos);
}

// Takes the failures one at a time: an unknown field, a format that cannot be merged, a letter
// gone from the disk, and a data document that cannot be written. After each one there must be no
// merged letters.
TEST_F(letters_screen_test, each_failure_stops_the_merge_and_writes_nothing)
{
    // The data document has no Nickname column, and the message must name the field.
    files::write_bytes("c:\\quorvex\\unknown.docx", letter_with("Nickname"));
    // The file box lists .doc files, so one can be chosen and then refused, with advice on how to
    // save it.
    files::write_bytes("c:\\quorvex\\old.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "....");
    files::write_bytes("c:\\quorvex\\gone.odt", odt("<text:p>" + odt_field("LastName") + "</text:p>"));
    files::write_bytes("c:\\quorvex\\good.odt", odt("<text:p>" + odt_field("LastName") + "</text:p>"));
    Letters& s = open_letters();
    const struct {
        const char* file;
        const char* message_part;
    } cases[] = {
        {"unknown.docx", "\"Nickname\""},
        {"old.doc", "save it as .docx or .odt"},
        {"gone.odt", "gone.odt"},
    };
    for (const auto& c : cases) {
        choose(s, c.file);
        // The letter has to exist while it is chosen and be gone when the merge reads it, so it is
        // removed between the two.
        if (std::string(c.file) == "gone.odt")
            files::remove_file("c:\\quorvex\\gone.odt");
        expect_message_containing(c.message_part);
        s.prtletters->click();
        // The letter is checked before the data document is written, so a bad letter leaves
        // neither file.
        EXPECT_FALSE(files::exists("c:\\quorvex\\DataDoc1.doc")) << c.file;
        EXPECT_TRUE(files::list_files("c:\\quorvex", "MergedLetters.*").empty()) << c.file;
        // A merge that stops early must leave the tables usable too.
        EXPECT_NO_THROW(open_players().close());
        EXPECT_NO_THROW(open_tourny().close());
    }

    // The data document cannot be written: the merged letters are not written either.
    files::make_directory("c:\\quorvex\\DataDoc1.doc");
    s.File1->refresh();
    choose(s, "good.odt");
    expect_message_containing("DataDoc1.doc");
    s.prtletters->click();
    // The letter itself is good; with no data document there must be no merged letters either.
    EXPECT_TRUE(files::list_files("c:\\quorvex", "MergedLetters.*").empty());
    EXPECT_TRUE(opened_.empty());
}

}  // namespace
