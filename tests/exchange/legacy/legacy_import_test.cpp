// The legacy files written byte by byte, imported, and read back from the tables.
#include "data/held_numbers.h"
#include "exchange/legacy/legacy_import.h"
#include "exchange/exchange_fixture.h"

#include <cstdint>
#include <functional>

using namespace exchange;

namespace {

// A record of blanks with fields put in at their positions.
struct record {
    std::string bytes;
    // Every record starts at its full length in blanks, so a field that is not set reads as blank
    // and not as missing.
    explicit record(std::size_t len) : bytes(len, ' ') {}
    // Positions count from 1, as in a record layout. The text replaces as many bytes as it has and
    // is not padded; one that ran past the end would lengthen the record and shift every record
    // after it.
    record& text(int pos, const std::string& s)
    {
        bytes.replace(static_cast<std::size_t>(pos - 1), s.size(), s);
        return *this;
    }
    // Stores four bytes with the lowest first: 1500 is 0x5DC and becomes DC 05 00 00. The unsigned
    // copy keeps the shifts well defined for negative values, so -3 becomes FD FF FF FF.
    record& int32(int pos, std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<std::size_t>(pos - 1 + i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
};

// Adds to the shared fixture a writer for raw record files and readers that give whole tables as
// maps. The static record makers put a different value in nearly every field, so that a field read
// from the wrong position shows up in the comparison.
class legacy_test : public exchange_test {
protected:
    void SetUp() override
    {
        exchange_test::SetUp();
        make_table_file(table_file_of(events_table_def()), tournament_path);
        make_table_file(table_file_of(tourny_table_def()), tournament_path);
    }

    // Records follow one another with no line ending between them, so the reader can tell them
    // apart only by their fixed length.
    static void write(const std::string& name, const std::vector<record>& records)
    {
        std::string bytes;
        for (const record& r : records)
            bytes += r.bytes;
        files::write_bytes(tournament_path + name, bytes);
    }

    // Every row of a table, every field as text, in index order.
    static std::vector<std::map<std::string, std::string>> rows(const store::table_def& def,
                                                                table_pair (*open)(),
                                                                store::table& rs)
    {
        std::vector<std::map<std::string, std::string>> out;
        // The open call has to come before rs is read, because it is what sets up the shared
        // recordset. The definition, open function and recordset passed in must belong to the same
        // table.
        auto pair = open();
        for (; !rs.eof(); rs.move_next()) {
            std::map<std::string, std::string> row;
            for (const store::field_def& f : def.fields) {
                // A missing value gets a text of its own, so that it cannot be confused with a
                // blank or empty one.
                const store::value v = rs.get(f.name);
                row[f.name] = v.is_null() ? "<null>" : v.as_text();
            }
            out.push_back(row);
        }
        return out;
    }
    static auto events() { return rows(events_table_def(), open_events, events_rs); }
    static auto entries() { return rows(tourny_table_def(), open_tourny, tourny_rs); }

    static record event_record(const std::string& num, const std::string& name)
    {
        record r(86);
        r.text(1, num).text(3, name).text(33, " 2").text(35, "9:30A").text(41, "12.5");
        // Thirteen different numbers for thirteen neighbouring two-byte fields at positions 45, 47
        // and so on to 69; a shift by one field would change every value.
        const char* small[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
        for (int i = 0; i < 13; ++i)
            r.text(45 + 2 * i, small[i]);
        // The XXXXXX and ZZ fill stretches of the record that no expected column shows, so reading
        // them by mistake would be noticed.
        r.text(71, "XXXXXX").text(77, "-1").text(79, "2").text(81, "3").text(83, "ZZ").text(85, "4");
        return r;
    }

    static record master_record(const std::string& lname, const std::string& fname, std::int32_t rating)
    {
        record r(179);
        // The address holds a zero byte, and the explicit length 6 keeps it from ending the string
        // there. The import must turn it into a blank: "Apt", two blanks, "2".
        r.text(1, lname).text(21, fname).text(41, "1 Main St").text(61, std::string("Apt\0 2", 6))
            .text(81, "Springfield").text(101, "IL").text(103, "62701").text(108, "555-1234")
            .text(123, "12345").text(131, "Club").int32(144, 7).text(148, "01/02/1980")
            .int32(158, 1).int32(162, rating).text(166, "12/31/2026").int32(176, 0);
        return r;
    }

    static record tourney_record(const std::string& player)
    {
        record r(190);
        // The numbers are put in right-aligned, left-aligned, negative and with a decimal point,
        // since the import has to read each of these.
        r.text(1, player).text(3, "0102").text(43, " 1").text(45, " 1").text(47, "Partner")
            .text(67, std::string(40, 'n')).text(107, "45.5").text(111, "40").text(115, " 2")
            .text(117, "-5").text(121, "17").text(123, " 1");
        // The buttons are two bytes wide from position 125 and the quantities four bytes wide from
        // 145, which leaves room for ten of each. Only the first two of each are set; the blank
        // rest must come out as 0.
        r.text(125, " 1").text(127, " 0").text(145, "   2").text(149, "1.5");
        return r;
    }
};

}  // namespace

TEST_F(legacy_test, events_are_added_with_tyg_21)
{
    write("event.dat", {event_record(" 1", "Open Singles"), event_record("2", "U-1800")});
    EXPECT_EQ(import_old_events(), 2);
    // Text keeps the width of its field: 12 letters and 18 blanks make the 30 of the event name.
    // Numbers lose their blanks, so " 1" becomes 1. The tyg of 21 stands nowhere in the record;
    // the import sets it itself.
    std::map<std::string, std::string> first{
        {"EventNum", "1"}, {"EventName", "Open Singles" + std::string(18, ' ')}, {"Day", "2"},
        {"Time", "9:30A "}, {"price", "12.5"}, {"ety", "1"}, {"rcr", "2"}, {"aty", "3"},
        {"acr", "4"}, {"typ", "5"}, {"pty", "6"}, {"mxe", "7"}, {"irt", "8"}, {"adv", "9"},
        {"sdo", "10"}, {"dbl", "11"}, {"emg", "12"}, {"pmg", "13"}, {"tem", "-1"}, {"sex", "2"},
        {"dis", "3"}, {"mnr", "4"}, {"tyg", "21"}};
    // The two records differ in number and name only, so the second expected row is a copy with
    // those two changed.
    auto second = first;
    second["EventNum"] = "2";
    second["EventName"] = "U-1800" + std::string(24, ' ');
    EXPECT_EQ(events(), (std::vector<std::map<std::string, std::string>>{first, second}));
}

TEST_F(legacy_test, an_event_number_the_tournament_still_holds_stops_the_events_import)
{
    write("event.dat", {event_record(" 1", "Open Singles"), event_record("2", "U-1800")});
    // The seedings file of an event erased: event 2 is the record's number, event 3 no
    // record's.
    files::write_lines(tournament_path + "RRevent03.sdg", {"000001"});
    // Only this file stands in the way. The one for event 3 stays in place to the end and must not
    // matter, because no record carries that number.
    files::write_lines(tournament_path + "RRevent02.sdg", {"000001"});
    try {
        import_old_events();
        ADD_FAILURE() << "imported";
    } catch (const legacy_file_error& e) {
        // Compares only the start of the message, so wording after it may change freely.
        EXPECT_EQ(std::string(e.what()).rfind("c:\\quorvex\\event.dat, record 2: the event number 2 is still held by "
                                              "the entries, pairs or teams, groups, results or files of an event no "
                                              "longer in the Events table", 0),
                  0u)
            << e.what();
    }
    // Record 1 was in order, yet it is not in the table either: a refusal adds nothing at all.
    EXPECT_TRUE(events().empty());
    // Once the held number is free the same file goes in whole, which shows that the refusal left
    // nothing behind to block a second try.
    files::remove_file(tournament_path + "RRevent02.sdg");
    EXPECT_EQ(import_old_events(), 2);
}

TEST_F(legacy_test, players_take_their_record_number_and_blank_names_are_passed_over)
{
    // The blank record in the middle is not added but still uses up its place, so Doe becomes
    // player 3 and not 2.
    write("master.dat", {master_record("  Smith", "John", 1500), master_record("", "Nobody", 0),
                         master_record("Doe", "Jane", -3)});
    EXPECT_EQ(import_old_master(), 2);
    const player_table table = players();
    ASSERT_EQ(table.size(), 2u);
    // The last name loses its leading blanks, while the other texts keep the padding of their
    // fields: John and 16 blanks fill 20 places. The full name is joined from trimmed parts. Sex
    // and country are stored as a blank, lplayed and email get no value, and tourn, dblstm and
    // team are 0.
    const player_row smith{
        {"playernum", "1"}, {"lname", "Smith"}, {"fname", "John" + std::string(16, ' ')},
        {"address1", "1 Main St" + std::string(11, ' ')}, {"address2", "Apt  2" + std::string(14, ' ')},
        {"city", "Springfield" + std::string(9, ' ')}, {"state", "IL"}, {"zip", "62701"},
        {"telnum", "555-1234       "}, {"korbanum", "12345   "}, {"club", "Club         "},
        {"ittf", "7"}, {"bday", "01/02/1980"}, {"tourn", "0"}, {"rating", "1500"},
        {"edate", "12/31/2026"}, {"dblstm", "0"}, {"sex", " "}, {"team", "0"}, {"country", " "},
        {"fullname", "Smith John"}, {"lplayed", "<null>"}, {"email", "<null>"}};
    EXPECT_EQ(table.at(1), smith);
    EXPECT_EQ(table.at(3).at("fullname"), "Doe Jane");
    // The negative rating shows that the four bytes are read as a signed number.
    EXPECT_EQ(table.at(3).at("rating"), "-3");
}

TEST_F(legacy_test, a_record_number_the_tournament_still_holds_stops_the_players_import)
{
    // Record 2 is a blank name, passed over whatever holds its number; record 3 is Doe.
    write("master.dat", {master_record("Smith", "John", 1500), master_record("", "Nobody", 0),
                         master_record("Doe", "Jane", 1400)});
    // Each case makes the tournament hold a number in a different way and gives the start of the
    // message it must lead to.
    struct tc {
        const char* what;
        std::function<void()> hold;  // makes the tournament hold a number
        const char* message;         // empty: imported
    } cases[] = {
        {"a number held by the passed-over record only", [] {
             files::write_lines(tournament_path + "SEevent03.idx", {"000002"});
         }, ""},
        {"an elimination draw line", [] { files::write_lines(tournament_path + "SEevent03.idx", {"000003"}); },
         "c:\\quorvex\\master.dat, record 3: the player number 3 is still held by an entry, a pair or team, a "
         "draw or a stored result of the tournament"},
        {"an entry whose player has gone", [] {
             // An entry for player 1 while the players table is empty: record 1 would otherwise
             // hand that old entry to Smith.
             auto tourny = open_tourny();
             tourny_rs.add_new();
             tourny_rs.set("Playernum", 1);
             tourny_rs.update();
         }, "c:\\quorvex\\master.dat, record 1: the player number 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make_players_table();  // every table empty again
        c.hold();
        try {
            EXPECT_EQ(import_old_master(), 2);
            // Reached only when the import went through, so a case that expects a refusal fails
            // here.
            EXPECT_EQ(std::string(c.message), "");
        } catch (const legacy_file_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
            // Needed beside the check above it, because every text starts with an empty one: a
            // refusal in a case that expects none would otherwise pass.
            EXPECT_NE(std::string(c.message), "");
            EXPECT_TRUE(players().empty());
        }
        // The draw file lies outside the tables, so emptying them does not remove it; left in
        // place it would also stop the next case.
        if (files::exists(tournament_path + "SEevent03.idx")) files::remove_file(tournament_path + "SEevent03.idx");
    }
}

// A player under a number the master list gave before (at or below its mark) and no row
// holds now may be another tournament's: the import refuses it before it adds anything,
// as every road that makes a number steps over the mark. Above the mark it is taken, and
// the mark follows.
TEST_F(legacy_test, a_record_number_the_master_list_gave_before_stops_the_players_import)
{
    // Two blank records push Doe to record 3, the only number the import would give.
    write("master.dat", {master_record("", "Nobody", 0), master_record("", "Nobody", 0),
                         master_record("Doe", "Jane", 1400)});
    struct tc {
        // The highest number the master list has given so far. At 3 the record's number lies at
        // the mark and is refused; at 2 and at 0 it lies above.
        long mark;
        const char* message;  // empty: imported
    } cases[] = {
        {3, "c:\\quorvex\\master.dat, record 3: the master list has given the player number 3 before (it has "
            "given the numbers up to 3), and another tournament sharing the list may hold it"},
        {2, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        make_table_file(table_file_of(players_table_def()), player_path);
        // Set in every round, because an import that succeeds leaves the mark at 3 and would make
        // the next case fail.
        set_player_numbers_given(c.mark);
        try {
            EXPECT_EQ(import_old_master(), 1);
            EXPECT_EQ(std::string(c.message), "");
            EXPECT_EQ(players().at(3).at("fullname"), "Doe Jane");
            EXPECT_EQ(player_numbers_given(), 3);
        } catch (const legacy_file_error& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
            EXPECT_NE(std::string(c.message), "");
            EXPECT_TRUE(players().empty());
            // A refused import must leave the mark alone as well as the table.
            EXPECT_EQ(player_numbers_given(), c.mark);
        }
    }
}

TEST_F(legacy_test, entries_mark_their_players_and_store_amounts_and_fee_buttons)
{
    // Only players 1 and 3 exist, both not yet marked as entered.
    add_player_row({{"playernum", "1"}, {"lname", "A"}, {"tourn", "0"}});
    add_player_row({{"playernum", "3"}, {"lname", "B"}, {"tourn", "0"}});
    // Sixty blanks from position 47 cover both the partner's 20 places and the 40 of the notes.
    record blank_texts = tourney_record("3");
    blank_texts.text(45, " 2").text(47, std::string(60, ' '));
    // Only two of the five records can be entered: -9 and 0 are no player numbers, and there is no
    // player 5. Unlike a field that cannot be read, these are passed over and do not stop the
    // import.
    write("tourney.dat", {tourney_record(" 1"), tourney_record("-9"), tourney_record(" 0"),
                          tourney_record(" 5"), blank_texts});
    EXPECT_EQ(import_old_tourney(), 2);

    // The buttons and the quantities are each joined into one text of ten columns, four characters
    // wide and right-aligned, so 1.5 is stored with one blank before it.
    std::map<std::string, std::string> one{
        {"Playernum", "1"}, {"Events", "0102" + std::string(36, ' ')}, {"signature", "1"},
        {"membership", "1"}, {"partner", "Partner" + std::string(13, ' ')},
        {"notes", std::string(40, 'n')}, {"totaldue", "45.5"}, {"totalpaid", "40"},
        {"chin", "2"}, {"adj", "-5"}, {"playnum", "17"}, {"late", "1"},
        {"misc_but", "   1   0   0   0   0   0   0   0   0   0"},
        {"misc_qty", "   2 1.5   0   0   0   0   0   0   0   0"}};
    auto three = one;
    three["Playernum"] = "3";
    // A membership field of 2 is stored as 0, while the 1 of the first record stays 1.
    three["membership"] = "0";
    // A partner or notes field of nothing but blanks is stored as no value, not as a row of
    // blanks.
    three["partner"] = "<null>";
    three["notes"] = "<null>";
    EXPECT_EQ(entries(), (std::vector<std::map<std::string, std::string>>{one, three}));
    const player_table table = players();
    // Importing an entry also writes to the players table: tourn goes from 0 to 1 for both.
    EXPECT_EQ(table.at(1).at("tourn"), "1");
    EXPECT_EQ(table.at(3).at("tourn"), "1");
}

TEST_F(legacy_test, a_file_it_cannot_take_in_stops_with_its_record_and_adds_nothing)
{
    // This player holds number 1, which is the number the first record of a master file would
    // take, so the duplicate case below has something to collide with.
    add_player_row({{"playernum", "1"}, {"lname", "A"}, {"tourn", "0"}});
    const player_table before = players();
    record bad_number = event_record("2", "B");
    // Position 47 is the second of the two-byte number fields, the one named rcr in the message.
    bad_number.text(47, "ab");
    record two_points = event_record("2", "B");
    two_points.text(41, "1.5.");
    record duplicate_player = master_record("A", "Again", 0);
    record control = master_record("X", "Y", 0);
    // Position 50 lies inside address1, which starts at 41.
    control.text(50, "\x01");
    const struct {
        // Null for the case in which no file is written at all.
        const char* file;
        std::string bytes;
        long (*import)(const legacy_progress&);
        // Only the start is compared. Where it ends after the record number, the test fixes which
        // record is named and leaves the reason open.
        std::string message;
    } cases[] = {
        {nullptr, "", import_old_events, "c:\\quorvex\\event.dat: the file does not exist"},
        {"event.dat", event_record("1", "A").bytes + " ", import_old_events,
         "c:\\quorvex\\event.dat, record 2: the file ends inside this record"},
        {"event.dat", event_record("1", "A").bytes + bad_number.bytes, import_old_events,
         "c:\\quorvex\\event.dat, record 2: the field rcr is not a number: ab"},
        {"event.dat", event_record("1", "A").bytes + two_points.bytes, import_old_events,
         "c:\\quorvex\\event.dat, record 2: the field price is not a number: 1.5."},
        {"event.dat", event_record("1", "A").bytes + event_record("1", "B").bytes, import_old_events,
         "c:\\quorvex\\event.dat, record 2: "},
        {"master.dat", master_record("Z", "Z", 40000).bytes, import_old_master,
         "c:\\quorvex\\master.dat, record 1: the field rating cannot hold 40000"},
        {"master.dat", duplicate_player.bytes, import_old_master, "c:\\quorvex\\master.dat, record 1: "},
        {"master.dat", control.bytes, import_old_master,
         "c:\\quorvex\\master.dat, record 1: the field address1 holds a control character"},
    };
    for (const auto& c : cases) {
        if (c.file)
            files::write_bytes(tournament_path + c.file, c.bytes);
        try {
            c.import({});
            ADD_FAILURE() << c.message;
        } catch (const legacy_file_error& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
        }
        // Removed so that a later case finds only the file it wrote itself.
        if (c.file)
            files::remove_file(tournament_path + c.file);
        // Several of the event files begin with a good record, so an empty table here shows that
        // it was not kept when record 2 failed.
        EXPECT_TRUE(events().empty());
        EXPECT_EQ(players(), before);
    }
}
