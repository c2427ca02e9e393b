// The master list's row: written by its writer, seen field by field by plain SQLite, read
// back by its readers. Every field holds a value of its own, so a field written to or read
// from its neighbour shows.
#include "data/create.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

// Each test runs with the writers that copy the row and with those that take its texts
// over (true): both write the same fields.
class player_rows : public data_test, public ::testing::WithParamInterface<bool> {
protected:
    // The base fixture is set up first, then the players table that the tests write to.
    void SetUp() override
    {
        data_test::SetUp();
        make_players_table();
    }
    // Needs players_rs open with a row being added or edited. For the true parameter it passes a
    // temporary copy, which selects the writer that takes the texts over and leaves p whole for
    // later comparison.
    static void write_row(const player_row& p)
    {
        if (GetParam())
            write_player_row(players_rs, player_row(p));
        else
            write_player_row(players_rs, p);
    }
    // The same choice of writer as in write_row, but only the fields in the set are written.
    static void write_fields(const player_row& p, player_field_set fields)
    {
        if (GetParam())
            write_player_fields(players_rs, player_row(p), fields);
        else
            write_player_fields(players_rs, p, fields);
    }
    // The pair closes on return, so the row is in the file by the time stored() reads it.
    static void store_player(const player_row& p)
    {
        auto players = open_players();
        players_rs.add_new();
        write_row(p);
        players_rs.update();
    }
    // Reads the file past the program's own readers, so a writer and a reader that swap the same
    // two fields cannot hide each other's mistake. The columns stand in the order of player_field,
    // which lets a test use a field's number as an index into the result. A field without a value
    // comes back as the text "NULL".
    std::vector<std::vector<std::string>> stored(long playernum) const
    {
        return stored_fields(host(player_path + "players.mdb"), "Players",
                             {"playernum", "lname", "fname", "address1", "address2", "city", "state", "zip",
                              "telnum", "korbanum", "club", "ittf", "bday", "tourn", "rating", "edate", "dblstm",
                              "sex", "team", "country", "fullname", "lplayed"},
                             "playernum = " + std::to_string(playernum));
    }
};

// A new field needs a value here that no other field has, plus a place in expect_fields and in the
// column list of stored().
player_row every_field()
{
    player_row p;
    p.playernum = 417;
    p.lname = "Okafor";
    p.fname = "Adaeze";
    p.address1 = "12 Elm Road";
    p.address2 = "Flat 3";
    p.city = "Riverton";
    p.state = "OR";
    p.zip = "97001";
    p.telnum = "555-0142";
    p.korbanum = "K40417";
    p.club = "Maple TTC";
    p.ittf = 321;
    p.bday = "03/14/1990";
    p.tourn = -1;
    p.rating = 1850;
    p.edate = "12/31/2027";
    p.dblstm = 2;
    p.sex = "F";
    p.team = 3;
    p.country = "Ghana";
    // Joined without a space, so it matches neither name alone.
    p.fullname = "OkaforAdaeze";
    p.lplayed = "07/04/2025";
    return p;
}

// Compares field by field, so a failure names the field that differs. Fields left at their
// defaults in p are checked too, which shows when a reader fills more than it should.
void expect_fields(const player_row& back, const player_row& p)
{
    EXPECT_EQ(back.playernum, p.playernum);
    EXPECT_EQ(back.lname, p.lname);
    EXPECT_EQ(back.fname, p.fname);
    EXPECT_EQ(back.address1, p.address1);
    EXPECT_EQ(back.address2, p.address2);
    EXPECT_EQ(back.city, p.city);
    EXPECT_EQ(back.state, p.state);
    EXPECT_EQ(back.zip, p.zip);
    EXPECT_EQ(back.telnum, p.telnum);
    EXPECT_EQ(back.korbanum, p.korbanum);
    EXPECT_EQ(back.club, p.club);
    EXPECT_EQ(back.ittf, p.ittf);
    EXPECT_EQ(back.bday, p.bday);
    EXPECT_EQ(back.tourn, p.tourn);
    EXPECT_EQ(back.rating, p.rating);
    EXPECT_EQ(back.edate, p.edate);
    EXPECT_EQ(back.dblstm, p.dblstm);
    EXPECT_EQ(back.sex, p.sex);
    EXPECT_EQ(back.team, p.team);
    EXPECT_EQ(back.country, p.country);
    EXPECT_EQ(back.fullname, p.fullname);
    EXPECT_EQ(back.lplayed, p.lplayed);
}

TEST_P(player_rows, every_field_is_written_under_its_name_and_read_back)
{
    const player_row p = every_field();
    store_player(p);
    // A pair's row as first made: no flags set, and empty texts, which are kept as no value.
    player_row bare;
    // Sets only the number and the last name, leaving the rest at the defaults of a new row.
    bare.playernum = 90001;
    bare.lname = "Okafor/Mensah";
    store_player(bare);

    EXPECT_EQ(stored(417), (std::vector<std::vector<std::string>>{
                               {"417", "Okafor", "Adaeze", "12 Elm Road", "Flat 3", "Riverton", "OR", "97001",
                                "555-0142", "K40417", "Maple TTC", "321", "03/14/1990", "-1", "1850", "12/31/2027",
                                "2", "F", "3", "Ghana", "OkaforAdaeze", "07/04/2025"}}));
    // Unset numbers are not treated alike: ittf, tourn and rating are stored as 0, while dblstm
    // and team are stored without a value, like the empty texts.
    EXPECT_EQ(stored(90001), (std::vector<std::vector<std::string>>{
                                 {"90001", "Okafor/Mensah", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                  "NULL", "NULL", "0", "NULL", "0", "0", "NULL", "NULL", "NULL", "NULL", "NULL",
                                  "NULL", "NULL"}}));

    auto players = open_players();
    const auto back = find_player(players_rs, 417);
    ASSERT_TRUE(back);
    expect_fields(*back, p);
    // Reading must turn the missing values back into the defaults, so that the row equals the one
    // written.
    const auto back_bare = find_player(players_rs, 90001);
    ASSERT_TRUE(back_bare);
    expect_fields(*back_bare, bare);
    // A number that is not stored gives an empty result rather than a blank row.
    EXPECT_FALSE(find_player(players_rs, 418));

    // The few fields a place of a draw shows, each from its own field; the rest stay empty.
    const auto place = find_player_for_place(players_rs, 417);
    ASSERT_TRUE(place);
    // Filled by hand with the seven fields expected. Comparing the whole row then also proves that
    // others, such as zip or country, were not read.
    player_row shown;
    shown.playernum = 417;
    shown.lname = "Okafor";
    shown.fname = "Adaeze";
    shown.club = "Maple TTC";
    shown.city = "Riverton";
    shown.state = "OR";
    shown.rating = 1850;
    expect_fields(*place, shown);
    EXPECT_FALSE(find_player_for_place(players_rs, 418));
}

TEST_P(player_rows, chosen_fields_are_written_under_their_names_and_the_others_keep_what_they_hold)
{
    // A row that holds a name and nothing else: every other field without value.
    {
        player_row bare;
        bare.playernum = 90001;
        bare.lname = "Okafor/Mensah";
        auto players = open_players();
        players_rs.add_new();
        // Here ittf, tourn and rating stay without a value, where the whole row's writer would
        // store 0. A field left out of the set is not touched at all.
        write_fields(bare, {player_field::playernum, player_field::lname});
        players_rs.update();
    }
    // Keeps the row as it stands now; the loop below updates this copy one field at a time.
    std::vector<std::string> expected = stored(90001).at(0);
    ASSERT_EQ(expected, (std::vector<std::string>{"90001", "Okafor/Mensah", "NULL", "NULL", "NULL", "NULL",
                                                  "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                                  "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}));

    // One field at a time from a row whose every field differs: that field alone changes.
    player_row p = every_field();
    // Keeps the number of the stored row, so that p describes the same player while its other
    // fields differ.
    p.playernum = 90001;
    const std::vector<std::string> written = {"90001", "Okafor", "Adaeze", "12 Elm Road", "Flat 3", "Riverton",
                                              "OR", "97001", "555-0142", "K40417", "Maple TTC", "321",
                                              "03/14/1990", "-1", "1850", "12/31/2027", "2", "F", "3", "Ghana",
                                              "OkaforAdaeze", "07/04/2025"};
    // A field added to the enum but not to this list stops the test here, before the loop could
    // index past the end.
    ASSERT_EQ(written.size(), static_cast<std::size_t>(player_field_count));
    // Starts at 1 because field 0 is playernum, the key by which the row is found and which must
    // not change.
    for (int i = 1; i < player_field_count; ++i) {
        {
            auto players = open_players();
            // The pair is opened anew on each pass, so the row has to be found again before it can
            // be edited.
            players_rs.seek("=", 90001L);
            players_rs.edit();
            write_fields(p, {static_cast<player_field>(i)});
            players_rs.update();
        }
        // The changes add up: after field 1 the last name is "Okafor" instead of "Okafor/Mensah",
        // and after field 2 "Adaeze" joins it. Comparing the whole row catches a write that lands
        // in a neighbour.
        expected[static_cast<std::size_t>(i)] = written[static_cast<std::size_t>(i)];
        EXPECT_EQ(stored(90001).at(0), expected) << "after field " << i;
    }

    // An empty text is written as no value, as by the whole row's writer.
    player_row cleared = p;
    // Only the club is emptied and only the club is written, so the other 21 fields must keep the
    // values from the loop.
    cleared.club.clear();
    {
        auto players = open_players();
        players_rs.seek("=", 90001L);
        players_rs.edit();
        write_fields(cleared, {player_field::club});
        players_rs.update();
    }
    // Index 10 is the club, counting from playernum at 0.
    expected[10] = "NULL";
    EXPECT_EQ(stored(90001).at(0), expected);
}

// Runs each test of the fixture twice, with false for the copying writers and true for those that
// take the texts over.
INSTANTIATE_TEST_SUITE_P(copied_and_handed_over, player_rows, ::testing::Bool());

// A sample of the fields, with both number and text fields among them; a width of 0 means the
// field has no text width, not that it holds nothing.
TEST(player_field_widths, are_the_text_widths_of_the_table_and_0_for_numbers)
{
    const std::pair<player_field, int> cases[] = {
        {player_field::playernum, 0}, {player_field::lname, 30}, {player_field::state, 2},
        {player_field::zip, 10},      {player_field::korbanum, 8}, {player_field::club, 13},
        {player_field::rating, 0},    {player_field::sex, 1},     {player_field::country, 50},
        {player_field::fullname, 50}, {player_field::lplayed, 10}};
    // The field is printed as its number, the same number that indexes the columns of stored().
    for (const auto& [field, width] : cases)
        EXPECT_EQ(player_field_width(field), width) << static_cast<int>(field);
}

}  // namespace
