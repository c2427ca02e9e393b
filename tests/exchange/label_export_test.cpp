/*
 * Checks the mailing label and club list exports, first rule by rule and then as whole files. The
 * rule tests call the functions on player rows built in memory, mostly by changing one thing in a
 * row that passes, and need no table. The file tests add players to the fixture's tables, run
 * write_labels or write_club_list, and compare the returned count, the bytes of the file and the
 * notes gathered on changed values and left-out players. Fields a test does not give come from the
 * fixture: the expected lines show Springfield, IL and the key 20301231 for them.
 */
#include "export_fixture.h"
#include "exchange/label_export.h"

#include <algorithm>

namespace {

using namespace exchange;

TEST(label_rules, keys_by_position_and_address_blocks)
{
    // A date becomes year, month, day with zeros filled in, so that keys compare as text: 1/5/2024
    // gives 20240105. LIFE gets a key in the year 9999, after ordinary dates. A text that is no
    // month/day/year date, such as 31/12/2027 with its month of 31, gives an empty key, and so
    // does 1/1/1900, which stands for no date.
    const struct {
        std::string edate, key;
    } keys[] = {
        {"12/31/2030", "20301231"}, {"1/5/2024", "20240105"}, {"LIFE", "99990101"},
        {"", ""},                   {"N/A", ""},             {"2030", ""},
        {"31/12/2027", ""},         {"1/1/1900", ""},        {" 12/31/2030 ", "20301231"},
    };
    for (const auto& k : keys) EXPECT_EQ(player_expiration_key(k.edate), k.key) << k.edate;
    // Here the parts are taken by position with no reading of the date: "2024" from the end, then
    // "1/" and "/2" from the places where a ten-character date has its month and day.
    EXPECT_EQ(expiration_key("1/5/2024"), "20241//2");  // typed without leading zeros
    // The number is read up to the first character that is no digit, and an empty key counts as 0.
    EXPECT_EQ(key_value("20241//2"), 20241);
    EXPECT_EQ(key_value(""), 0);

    // The trailing blanks in city and zip are there on purpose: the expected city line has single
    // blanks between its parts and none at the end.
    auto block = [](const char* a1, const char* a2) {
        player_row p;
        p.address1 = a1;
        p.address2 = a2;
        p.city = "Town ";
        p.state = "NJ";
        p.zip = "07001 ";
        return address_block(p);
    };
    using b3 = std::array<std::string, 3>;
    EXPECT_EQ(block("1 A St", "Apt 2"), (b3{"1 A St", "Apt 2", "Town NJ 07001"}));
    // A blank second street line is dropped and the city line moves up; the empty string goes
    // last, so a block has three lines whatever is filled in.
    EXPECT_EQ(block("1 A St", " "), (b3{"1 A St", "Town NJ 07001", ""}));
    EXPECT_EQ(block("", "Apt 2"), (b3{"Apt 2", "Town NJ 07001", ""}));
    // With no street at all the city line stays second: the first line is left empty and is not
    // closed up.
    EXPECT_EQ(block("", ""), (b3{"", "Town NJ 07001", ""}));
    // Marks inside a value are doubled, so A "B" is written as "A ""B""".
    EXPECT_EQ(label_line("A \"B\"", b3{"x", "y", "z"}, "k"), R"("A ""B""","x","y","z","k")");
}

TEST(label_rules, the_six_rules_in_order)
{
    // A row that passes every rule under the defaults below, so that each case fails or passes for
    // the one thing it changes.
    player_row base;
    base.lname = "Smith";
    base.fname = "Al";
    base.city = "Town";
    base.state = "NJ";
    base.edate = "06/30/2025";
    // No states listed and no date bounds, life members left out, city rule on.
    label_choice defaults{"c:\\l.txt", "", "N", "", "", true};
    // The state cases show how the list is searched: the single letter J passes for "NJ" because
    // the state only has to occur in the typed text, while "ny,nj" does not match NJ because case
    // counts. Both date bounds include their own day: 06/30/2025 passes as lower and as upper
    // bound, while a lower bound of 07/01/2025 or an upper bound of 06/29/2025 leaves the player
    // out.
    const struct {
        const char* what;
        std::function<void(player_row&, label_choice&)> change;
        bool written;
    } cases[] = {
        {"defaults", [](player_row&, label_choice&) {}, true},
        {"hidden", [](player_row& p, label_choice&) { p.lname = "-Smith"; }, false},
        {"leading blank", [](player_row& p, label_choice&) { p.lname = " Smith"; }, false},
        {"both names blank", [](player_row& p, label_choice&) { p.lname = ""; p.fname = " "; }, false},
        {"life, N", [](player_row& p, label_choice&) { p.edate = "LIFE"; }, false},
        {"year 9999, N", [](player_row& p, label_choice&) { p.edate = "3/1/9999"; }, false},
        {"life, Y", [](player_row& p, label_choice& c) { p.edate = "LIFE"; c.life = "y"; }, true},
        {"blank expiration", [](player_row& p, label_choice&) { p.edate = " "; }, false},
        // The "none" of Player Entry and the imports is no expiration, as a blank one is; a
        // text no date rule reads is on the labels while no range is typed, outside any.
        {"none stored, no range", [](player_row& p, label_choice&) { p.edate = "1/1/1900"; }, false},
        {"no date text, no range", [](player_row& p, label_choice&) { p.edate = "31/12/2027"; }, true},
        {"none stored, lower bound", [](player_row& p, label_choice& c) { p.edate = "1/1/1901"; c.from_date = "01/01/1900"; }, false},
        {"no date text, upper bound", [](player_row& p, label_choice& c) { p.edate = "31/12/2027"; c.to_date = "12/31/2099"; }, false},
        {"states listed", [](player_row&, label_choice& c) { c.states = "NY,NJ"; }, true},
        {"states lower case", [](player_row&, label_choice& c) { c.states = "ny,nj"; }, false},
        {"state blank", [](player_row& p, label_choice& c) { p.state = " "; c.states = "NJ"; }, false},
        {"one letter state", [](player_row& p, label_choice& c) { p.state = "J"; c.states = "NJ"; }, true},
        {"on lower bound", [](player_row&, label_choice& c) { c.from_date = "06/30/2025"; }, true},
        {"below range", [](player_row&, label_choice& c) { c.from_date = "07/01/2025"; }, false},
        {"on upper bound", [](player_row&, label_choice& c) { c.to_date = "06/30/2025"; }, true},
        {"above range", [](player_row&, label_choice& c) { c.to_date = "06/29/2025"; }, false},
        {"blank city", [](player_row& p, label_choice&) { p.city = "  "; }, false},
        {"starred city", [](player_row& p, label_choice&) { p.city = "To*wn"; }, false},
        {"blank city, flag records", [](player_row& p, label_choice& c) { p.city = " "; c.city_rule = false; }, true},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case, so that no change carries over into the next.
        player_row p = base;
        label_choice ch = defaults;
        c.change(p, ch);
        EXPECT_EQ(label_wanted(p, ch), c.written) << c.what;
    }
}

// Every form of no expiration (blank, empty, "NULL", and the day Player Entry or the
// imports store for none) gets the one verdict a blank expiration gets, whatever the range
// and the city; a text that is no date does not.
TEST(label_rules, every_form_of_no_expiration_is_left_out_and_named_alike)
{
    // No expiration is set here, since the inner loop below puts in each form of it.
    player_row base;
    base.lname = "Smith";
    base.fname = "Al";
    base.city = "Town";
    base.state = "NJ";
    // Each choice is tried with all eight forms of no expiration, 40 verdicts in all. The lower
    // bound 01/01/1900 matters: 1/1/1900 would lie inside that range if it were taken as a day,
    // and it must still be left out. A missing city adds to the reason only while the city rule is
    // on.
    const struct {
        const char* what;
        std::function<void(player_row&, label_choice&)> change;
        label_verdict verdict;
    } choices[] = {
        {"no range", [](player_row&, label_choice&) {}, {false, "no expiration date"}},
        {"lower bound", [](player_row&, label_choice& c) { c.from_date = "01/01/1900"; }, {false, "no expiration date"}},
        {"upper bound", [](player_row&, label_choice& c) { c.to_date = "12/31/2099"; }, {false, "no expiration date"}},
        {"no city", [](player_row& p, label_choice&) { p.city = " "; }, {false, "no expiration date and no address"}},
        {"no city, flag records", [](player_row& p, label_choice& c) { p.city = " "; c.city_rule = false; },
         {false, "no expiration date"}},
    };
    for (const auto& ch : choices) {
        for (const char* edate : {" ", "", "NULL", "1/1/1900", "01/01/1900", " 1/1/1900 ", "1/1/1901", "1-1-1900"}) {
            player_row p = base;
            p.edate = edate;
            label_choice c{"c:\\l.txt", "", "N", "", "", true};
            // The change comes after the expiration is set and may alter the row or the choice,
            // but no choice touches edate itself.
            ch.change(p, c);
            const label_verdict v = label_verdict_of(p, c);
            EXPECT_EQ(v.written, ch.verdict.written) << ch.what << " / " << edate;
            EXPECT_EQ(v.left_out_why, ch.verdict.left_out_why) << ch.what << " / " << edate;
        }
    }
    // The day after is a day like any other.
    player_row dated = base;
    // One day later than 1/1/1900, which guards against a rule that would treat the whole year, or
    // all early dates, as none.
    dated.edate = "1/2/1900";
    const label_verdict v = label_verdict_of(dated, {"c:\\l.txt", "", "N", "", "", true});
    EXPECT_TRUE(v.written);
    // A player who is written has an empty reason.
    EXPECT_EQ(v.left_out_why, "");
}

TEST(label_rules, club_keywords_match_the_upper_cased_name)
{
    // Mixed and lower case names both match, since the name is upper-cased before the keywords are
    // looked for.
    for (const char* name : {"Springfield School", "state university", "Community Ctr", "Smith/Jones",
                             "Ping TT", "A & B", "YMCA East", "Main Library"})
        EXPECT_TRUE(club_name(name)) << name;
    // These hold short letter runs that also occur in club words: PITT contains TT and ARECIBO
    // contains REC, yet neither is a club, while "Ping TT" above is.
    for (const char* name : {"Smith John", "Pitt Brad", "Arecibo Ana"}) EXPECT_FALSE(club_name(name)) << name;
    // Holds the size of the list, so a keyword added or dropped has to be matched by a change
    // here.
    EXPECT_EQ(club_keywords.size(), 30u);
    player_row p;
    // The trailing blanks show that both parts are trimmed. A first name of N/A is left out of the
    // club's name; a real one goes in front, as in "Joe Hilltop Club".
    p.lname = "Hilltop Club ";
    p.fname = "N/A ";
    EXPECT_EQ(club_list_name(p), "Hilltop Club");
    p.fname = "Joe";
    EXPECT_EQ(club_list_name(p), "Joe Hilltop Club");
}

class label_export_test : public export_test {};

TEST_F(label_export_test, label_file_and_club_list_in_name_order)
{
    // Numbered against the name order, Zeta as 1 and Able as 2, so that output in number order
    // would fail. Of the others, the leading dash hides player 3, player 4 is a life member, and
    // player 5's state PA is not among the chosen ones.
    add_player(1, "Zeta", "Ann", {{"address1", "1 Main St"}, {"state", "NJ"}, {"zip", "07001"},
                                  {"edate", "1/5/2026"}, {"fullname", "Zeta Ann"}});
    add_player(2, "Able", "Al", {{"address2", "PO Box \"9\""}, {"state", "NY"},
                                 {"fullname", "Able Al"}});
    add_player(3, "-Hidden", "Club", {{"fullname", "-Hidden Club"}});
    add_player(4, "Town Club", "N/A", {{"edate", "LIFE"}, {"fullname", "Town Club N/A"}});
    add_player(5, "Pa", "Pat", {{"state", "PA"}, {"fullname", "Pa Pat"}});

    // Collects the progress calls, which must count the written lines from 1 and carry the name as
    // it stands on the label.
    std::vector<std::string> progress;
    label_choice c{"c:\\quorvex\\labels.txt", "NJ,NY", "N", "", "", true};
    EXPECT_EQ(write_labels(c, {}, [&](long n, const std::string& name) {
                  progress.push_back(std::to_string(n) + " " + name);
              }),
              2);
    // Able has only a second street line, which moves up to the first place, and no zip, which
    // leaves the blank after NY. The last field is the key: 1/5/2026 becomes 20260105.
    EXPECT_EQ(file("c:\\quorvex\\labels.txt"),
              crlf({R"("Al Able","PO Box ""9""","Springfield NY ","","20301231")",
                    R"("Ann Zeta","1 Main St","Springfield NJ 07001","","20260105")"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"1 Al Able", "2 Ann Zeta"}));

    // The club list has its own rules: the hidden and the life member are both in it because their
    // names hold the word Club, and the last field, the expiration key in labels.txt, stays empty.
    EXPECT_EQ(write_club_list(), 2);
    EXPECT_EQ(file("c:\\club.lst"),
              crlf({R"("Club -Hidden","","Springfield IL ","","")",
                    R"("Town Club","","Springfield IL ","","")"}));

    // Nothing chosen: an empty file and a count of 0.
    c.states = "TX";
    // The file made above is replaced and not kept: with nobody in TX it ends up empty.
    EXPECT_EQ(write_labels(c), 0);
    EXPECT_EQ(file("c:\\quorvex\\labels.txt"), "");
}

// A line as a spreadsheet's CSV reader takes it: fields between quotation marks, a
// doubled mark inside one, fields joined by commas.
std::vector<std::string> csv_fields(const std::string& line)
{
    // Starts with one empty field, because a comma opens the next field and nothing opens the
    // first.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // This test has to come before the one for a single mark. Inside quotation marks a doubled
        // mark stands for one mark, and ++i steps over its second half; otherwise "A ""B""" would
        // lose its inner marks.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

TEST_F(label_export_test, values_changed_and_players_left_out_are_counted_named_and_listed_beside_the_file)
{
    // The names mix letters Windows-1252 has, such as ó and ü, with letters it lacks, such as Ł,
    // ł, ź and Ź. Only the second kind is written as ? and counted, so Müller below is written
    // without a note.
    add_player(1, "Wójcik", "Małgorzata", {{"address1", "ul. Źródłowa 3"}, {"city", "Łódź"},
                                              {"fullname", "Wójcik Małgorzata"}});
    add_player(2, "Müller", "Jürgen", {{"fullname", "Müller Jürgen"}});
    add_player(3, "Łódź Club", "N/A", {{"fullname", "Łódź Club N/A"}});
    // One name with a semicolon, quotation marks, a tab and an unwritable letter. Only the tab and
    // the letter are changed; the marks are doubled and the semicolon stays.
    add_player(4, "O'Brien; \"Rocky\"~\tŁ", "Al", {{"address1", "1 \"A\", St"}, {"fullname", "O'Brien Al"}});
    // Left out: no address, no expiration, both; and seven more without an address.
    add_player(5, "Noaddr", "Ned", {{"city", " "}, {"fullname", "Noaddr Ned"}});
    add_player(6, "Nodate", "Nia", {{"edate", " "}, {"fullname", "Nodate Nia"}});
    add_player(7, "Neither", "Nat", {{"edate", " "}, {"city", " "}, {"fullname", "Neither Nat"}});
    add_player(8, "Starred", "Sue", {{"city", "*Town"}, {"fullname", "Starred Sue"}});
    for (long n = 9; n <= 14; ++n)
        add_player(n, "Zz" + std::to_string(n), "Zed", {{"city", " "}, {"fullname", "Zz" + std::to_string(n) + " Zed"}});
    // Chosen out by the director or hidden: never named.
    add_player(20, "-Hidden", "Hal", {{"city", " "}, {"fullname", "-Hidden Hal"}});
    // Both of these lack a city too, but they are left out by an earlier rule and so do not appear
    // among the players without an address.
    add_player(21, "Life", "Lou", {{"edate", "LIFE"}, {"city", " "}, {"fullname", "Life Lou"}});

    files::field_notes notes;
    const label_choice c{"c:\\quorvex\\labels.txt", "", "N", "", "", true};
    // The 16 players split into 4 written, 10 left out and noted, and 2 passed over without a
    // note.
    EXPECT_EQ(write_labels(c, {}, {}, &notes), 4);
    const std::vector<std::string> lines = files::read_lines("c:\\quorvex\\labels.txt");
    ASSERT_EQ(lines.size(), 4u);
    // Five fields on every line, even where a value holds commas or quotation marks.
    for (const std::string& l : lines) EXPECT_EQ(csv_fields(l).size(), 5u) << l;
    // Each line in Windows-1252 bytes, wherever the name order puts it.
    const std::string written = file("c:\\quorvex\\labels.txt");
    // The literals are split after \xF3 because a hex escape takes every hex digit that follows:
    // without the split, the d of "dź" would become part of the number.
    for (const std::string& line :
         {crlf({"\"Ma?gorzata W\xF3jcik\",\"ul. ?r\xF3" "d?owa 3\",\"?\xF3" "d? IL \",\"\",\"20301231\""}),
          crlf({"\"J\xFCrgen M\xFCller\",\"\",\"Springfield IL \",\"\",\"20301231\""}),
          crlf({"\"N/A ?\xF3" "d? Club\",\"\",\"Springfield IL \",\"\",\"20301231\""}),
          crlf({"\"Al O'Brien; \"\"Rocky\"\"~ ?\",\"1 \"\"A\"\", St\",\"Springfield IL \",\"\",\"20301231\""})})
        EXPECT_NE(written.find(line), std::string::npos) << line << "\n" << written;
    // Found by its text and not by its place, as the order of the lines is not what is tested
    // here.
    const auto obrien = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Brien") != std::string::npos; });
    ASSERT_NE(obrien, lines.end());
    EXPECT_EQ(csv_fields(*obrien), (std::vector<std::string>{"Al O'Brien; \"Rocky\"~ ?", "1 \"A\", St",
                                                             "Springfield IL ", "", "20301231"}));

    // Values are counted, not letters: the street loses both Ź and ł but counts once, and
    // O'Brien's tab and Ł are one change.
    EXPECT_EQ(notes.changed(), 3 + 1 + 1);  // name, street, city line; the club's name; O'Brien
    // Players 5 to 14; the hidden and the life member are not in the count.
    EXPECT_EQ(notes.left_out_count(), 10);
    const std::string note = notes.closing_note(c.file);
    // All five changed values are listed, but only the first five of the ten left-out players,
    // followed by dots and the name of the file with the whole list. That name is made from the
    // label file's own: labels.txt gives labels-notes.txt.
    EXPECT_EQ(note,
              "\n\n5 values could not stand in the file as they are and were changed (a separator of the file's fields, a tab or line ending, or a character Windows-1252 has no place for); they stay whole in the program's data:\n"
              "N/A Łódź Club: N/A Łódź Club (\"Ł\" written as \"?\", \"ź\" written as \"?\")\n"
              "Al O'Brien; \"Rocky\"~ Ł: Al O'Brien; \"Rocky\"~ Ł (a tab written as \" \", \"Ł\" written as \"?\")\n"
              "Małgorzata Wójcik: Małgorzata Wójcik (\"ł\" written as \"?\")\n"
              "Małgorzata Wójcik: ul. Źródłowa 3 (\"Ź\" written as \"?\", \"ł\" written as \"?\")\n"
              "Małgorzata Wójcik: Łódź IL  (\"Ł\" written as \"?\", \"ź\" written as \"?\")\n\n"
              "10 players were left out: 1 for no expiration date and no address, 7 for no address, "
              "1 for no expiration date, 1 for an address marked *:\n"
              "Nat Neither (no expiration date and no address)\n"
              "Ned Noaddr (no address)\n"
              "Nia Nodate (no expiration date)\n"
              "Sue Starred (an address marked *)\n"
              "Zed Zz10 (no address)\n"
              "...\n"
              "The whole list is in c:\\quorvex\\labels-notes.txt.");
    // The whole list, in UTF-8 with its mark so that every name shows whole.
    const std::string listed = files::read_bytes("c:\\quorvex\\labels-notes.txt");
    EXPECT_EQ(listed.substr(0, 3), "\xEF\xBB\xBF");
    // The notes file must hold the same lines as the notes object, each ended by CR LF.
    std::string want;
    for (const std::string& l : notes.lines()) want += l + "\r\n";
    EXPECT_EQ(listed.substr(3), want);
    // Five changed values and ten left-out players, one line each.
    EXPECT_EQ(notes.lines().size(), 15u);
    // Names sort as text, so Zz10 to Zz14 come before Zz9, which ends the list.
    EXPECT_EQ(notes.lines().back(), "Zed Zz9 (no address)");

    // A notes object of its own, so that the counts of the label export do not mix in. The club's
    // name is noted here without the N/A it carries on its label.
    files::field_notes clubs;
    EXPECT_EQ(write_club_list({}, {}, &clubs), 1);
    EXPECT_EQ(clubs.changed(), 1);
    EXPECT_EQ(clubs.left_out_count(), 0);
    EXPECT_EQ(clubs.lines(), std::vector<std::string>{"Łódź Club: Łódź Club (\"Ł\" written as \"?\", \"ź\" written as \"?\")"});

    // The flag-records export keeps no city rule: nobody is left out for an address.
    files::field_notes flagged;
    // Players 6 and 7 remain: 7 lacks a city too but now counts for its expiration alone, and the
    // starred city of player 8 no longer matters.
    label_choice f = c;
    f.city_rule = false;
    write_labels(f, {}, {}, &flagged);
    EXPECT_EQ(flagged.left_out_count(), 2);  // the two without an expiration date
}

// A blank expiration and the day stored for none are both no expiration: neither is in
// labels.txt, and the closing note names each for it.
TEST_F(label_export_test, a_blank_expiration_and_the_day_stored_for_none_are_left_out_and_named_alike)
{
    add_player(1, "Blank", "Bea", {{"edate", " "}, {"fullname", "Blank Bea"}});
    add_player(2, "Desk", "Dan", {{"edate", "1/1/1900"}, {"fullname", "Desk Dan"}});
    add_player(3, "Import", "Ida", {{"edate", "01/01/1901"}, {"fullname", "Import Ida"}});
    // The day after the stored none; it must come out as a real date with the key 19000102.
    add_player(4, "Dated", "Don", {{"edate", "1/2/1900"}, {"fullname", "Dated Don"}});
    files::field_notes notes;
    const label_choice c{"c:\\quorvex\\labels.txt", "", "N", "", "", true};
    EXPECT_EQ(write_labels(c, {}, {}, &notes), 1);
    EXPECT_EQ(file("c:\\quorvex\\labels.txt"), crlf({R"("Don Dated","","Springfield IL ","","19000102")"}));
    EXPECT_EQ(notes.lines(), (std::vector<std::string>{"Bea Blank (no expiration date)", "Dan Desk (no expiration date)",
                                                       "Ida Import (no expiration date)"}));
}

TEST_F(label_export_test, a_file_that_cannot_be_made_writes_nothing_and_leaves_no_table_open)
{
    // One player who would be written, so that the export has a line for the file it cannot make.
    add_player(1, "Zeta", "Ann");
    label_choice c{"c:\\nowhere\\labels.txt", "", "N", "", "", true};
    EXPECT_THROW(write_labels(c), failure::error);
    EXPECT_FALSE(files::exists("c:\\nowhere\\labels.txt"));
    // Opens the players table once more after the throw, to show that the failed export does not
    // stand in the way of the next use.
    EXPECT_NO_THROW(open_players().close());
}

}  // namespace
