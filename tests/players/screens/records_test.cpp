// The look-up and the master record operations on a real player table.
#include "players/entry.h"
#include "players/lookup.h"
#include "players/player_record.h"
#include "players_fixture.h"

#include "platform/text/text.h"

namespace {

// Reduces lines to player numbers in the order given, so a comparison checks who was found and
// also the order of the list.
std::vector<long> numbers_of(const std::vector<std::string>& lines)
{
    std::vector<long> out;
    for (const auto& l : lines)
        out.push_back(lookup_line_playernum(l));
    return out;
}

// Fills the last name, first name and korba number and leaves the remaining boxes as player_boxes
// makes them, which lets a test set just the box it is about.
player_boxes typed(const std::string& last, const std::string& first,
                   const std::string& korba = "")
{
    player_boxes b;
    b.name2 = last;
    b.name3 = first;
    b.korbanum = korba;
    return b;
}

}  // namespace

using lookup = players_test;

// The search text is matched against last name, blank, first name. Rows are put in out of order
// and in mixed case, so the expected lists also prove an order that ignores case.
TEST_F(lookup, lists_full_names_beginning_with_the_text_in_any_case)
{
    add_player_row(1, "Smith", "John");
    add_player_row(2, "SMITHERS", "Ann");
    add_player_row(3, "smith", "Jane");
    add_player_row(4, "Smyth", "Jo");
    add_player_row(5, "Adams", "Smith");
    add_player_row(6, "-Smith", "Hidden");             // hidden player
    add_player_row(7, "Smith/Jones", " ");             // a doubles pair's row
    add_player_row(8, "Smith", "  Tom");               // first name beginning with a blank

    // Jane (3) precedes John (1), and SMITHERS (2) comes last because the blank after "Smith"
    // sorts before the "E". Rows 7 and 8 begin with the text too but are left out, for the slash
    // and for the leading blank. Adams Smith (5) fails because the match starts at the last name.
    EXPECT_EQ(numbers_of(lookup_players("smi")), (std::vector<long>{3, 1, 2}));
    // The typed blank has to meet the blank between the names, which drops SMITHERS and keeps both
    // first names in J.
    EXPECT_EQ(numbers_of(lookup_players("Smith J")), (std::vector<long>{3, 1}));
    EXPECT_EQ(numbers_of(lookup_players("smith ja")), (std::vector<long>{3}));
    EXPECT_EQ(numbers_of(lookup_players("Adams")), (std::vector<long>{5}));
    EXPECT_TRUE(lookup_players("Smz").empty());
    EXPECT_TRUE(lookup_players("Zz").empty());  // past the end of the index
    EXPECT_TRUE(lookup_players("").empty());
}

TEST_F(lookup, examines_at_most_fifty_rows_hidden_ones_included)
{
    // 60 players named Lee in index order Lee A00 ... Lee A59; ten of the first fifty
    // (A01, A06, ..., A46) are hidden by a first name beginning with a blank. The 50th
    // row (A49) and the 51st (A50) are both listed players, so one row more or less
    // examined shows in the list.
    for (int i = 0; i < 60; ++i) {
        // Two digits keep text order equal to number order; unpadded, "A10" would sort before "A2"
        // and the fiftieth row would be another player.
        const std::string first = "A" + text::zero_pad(i, 2);
        // The hidden rows get their full name spelled out with a single blank. With the extra
        // blank of the first name in it, "Lee  A01" would sort ahead of Lee A00 and the hidden
        // rows would no longer be spread among the listed ones.
        if (i % 5 == 1)
            add_player_row(100 + i, "Lee", " " + first,
                           {{"fullname", "Lee " + first}});
        else
            add_player_row(100 + i, "Lee", first);
    }
    // Fifty examined rows less ten hidden ones leave forty numbers: 100, 102 to 105, 107 and so on
    // up to 149.
    std::vector<long> first_fifty_listed;
    for (int i = 0; i < 50; ++i)
        if (i % 5 != 1)
            first_fifty_listed.push_back(100 + i);
    // The list is not topped up to fifty from A50 onwards, since hidden rows use up the limit as
    // well.
    EXPECT_EQ(numbers_of(lookup_players("lee")), first_fifty_listed);
    EXPECT_EQ(numbers_of(lookup_players("Lee A")), first_fifty_listed);
}

using records = players_test;

// The steps build on one another: each expected number depends on the rows that the earlier adds
// left in the table.
TEST_F(records, add_gives_new_numbers_and_refuses_a_duplicate)
{
    player_boxes first = typed("Smith", "John", "123");
    add_result r = add_player(first);
    ASSERT_EQ(r.outcome, record_outcome::done);
    EXPECT_EQ(r.playernum, 1);  // an empty list starts at 1

    // Outer blanks, letter case and the leading zero of the korba number do not make a different
    // player.
    player_boxes same = typed(" smith ", "JOHN", "0123");
    EXPECT_EQ(add_player(same).outcome, record_outcome::duplicate);

    // The same name with another korba number is a second person, so it takes number 2.
    player_boxes other = typed("Smith", "John", "456");
    r = add_player(other);
    EXPECT_EQ(r.outcome, record_outcome::done);
    EXPECT_EQ(r.playernum, 2);

    // This row leaves 3 to 39 unused. A new player does not fill such a gap but follows the
    // highest number, so Brown gets 41.
    add_player_row(40, "Jones", "Amy");
    player_boxes next = typed("Brown", "Bo");
    EXPECT_EQ(add_player(next).playernum, 41);  // one above the highest

    // A first name of blanks alone counts as missing.
    player_boxes blank = typed("Smith", "  ");
    EXPECT_EQ(add_player(blank).outcome, record_outcome::blank_name);
    player_boxes high = typed("Hi", "Rated");
    high.rating = "40000";
    EXPECT_EQ(add_player(high).outcome, record_outcome::bad_rating);
    // The next number would have been 42; finding nothing there shows that the refused adds wrote
    // no row.
    EXPECT_TRUE(player_field(42, "lname").is_null());
}

TEST_F(records, add_writes_blanks_zeros_and_the_full_name)
{
    // The blanks around the last name go before it is stored. The full name would then need 20 + 1
    // + 30 = 51 characters; 50 are kept, so the first name loses its last letter there.
    player_boxes b = typed(" " + std::string(20, 'L') + " ", std::string(30, 'F'));
    // One letter too many for the field: the row gets "IL", while add_player leaves the box at
    // "ILL".
    b.state = "ILL";
    ASSERT_EQ(add_player(b).outcome, record_outcome::done);
    EXPECT_EQ(player_field(1, "address1").as_text(), " ");
    EXPECT_EQ(player_field(1, "zip").as_text(), " ");
    EXPECT_EQ(player_field(1, "korbanum").as_text(), "0");
    EXPECT_EQ(player_field(1, "rating").as_int(), 0);
    EXPECT_EQ(player_field(1, "state").as_text(), "IL");
    EXPECT_EQ(player_field(1, "bday").as_text(), "1/1/1900");
    EXPECT_EQ(player_field(1, "edate").as_text(), "1/1/1900");
    EXPECT_EQ(player_field(1, "tourn").as_int(), 0);
    EXPECT_EQ(player_field(1, "sex").as_text(), "M");
    EXPECT_EQ(player_field(1, "lname").as_text(), std::string(20, 'L'));
    EXPECT_EQ(player_field(1, "fullname").as_text(),
              std::string(20, 'L') + " " + std::string(29, 'F'));
    // The boxes show what was written.
    EXPECT_EQ(b.address1, " ");
    EXPECT_EQ(b.korbanum, "0");
    EXPECT_EQ(b.ittfrank, "0");
    EXPECT_EQ(b.rating, "0");
    EXPECT_EQ(b.state, "ILL");

    // The same long name again is found under its stored, cut full name.
    player_boxes again = typed(std::string(20, 'L'), std::string(30, 'F'));
    // The typed name has 51 characters and the stored one 50, so the duplicate check must cut the
    // name the same way before it compares.
    EXPECT_EQ(add_player(again).outcome, record_outcome::duplicate);
}

// Dates are compared box against box, not box against row, so text that a date box would reformat
// survives an unrelated change.
TEST_F(records, change_keeps_stored_dates_the_user_did_not_change)
{
    // Pairs of expiry and birth date that do not survive a round trip through a date: a word, a
    // two-digit year, a trailing blank, a three-digit year, 30 February and a lone blank.
    const std::pair<const char*, const char*> dates[] = {
        {"LIFE", "5/12/80"}, {"12/31/05 ", "1/1/980"}, {"2/30/2000", " "}};
    long n = 1;
    for (const auto& [edate, bday] : dates) {
        add_player_row(n, "Date", "Case" + std::to_string(n), {{"edate", edate}, {"bday", bday}});
        auto players = open_players();
        players_rs.seek("=", n);
        player_boxes b = boxes_of_row(players_rs);
        players.close();
        // The copy has to be taken before the edit, because change_player finds the changed boxes
        // by comparing the two.
        const player_boxes shown = b;
        b.address1 = "  2 Elm St  ";
        ASSERT_EQ(change_player(n, b, shown), record_outcome::done);
        EXPECT_EQ(player_field(n, "edate").as_text(), edate);
        EXPECT_EQ(player_field(n, "bday").as_text(), bday);
        EXPECT_EQ(player_field(n, "address1").as_text(), "2 Elm St");
        ++n;
    }

    // A date the user picked is written month/day/year; an emptied box keeps the date.
    player_boxes shown = typed("Date", "Case1");
    // Built by hand in the form the boxes use, with dashes and a four-digit year; the row itself
    // still holds "5/12/80".
    shown.birthdate = "05-12-1980";
    shown.expdate = "LIFE";
    player_boxes b = shown;
    b.birthdate = "07-04-1990";
    // This differs from the shown "LIFE", yet an empty date box does not erase the stored date.
    b.expdate = "";
    b.state = "Ohio";
    ASSERT_EQ(change_player(1, b, shown), record_outcome::done);
    EXPECT_EQ(player_field(1, "bday").as_text(), "07/04/1990");
    EXPECT_EQ(player_field(1, "edate").as_text(), "LIFE");
    EXPECT_EQ(player_field(1, "state").as_text(), "Oh");
    // Unlike add_player, change_player puts the cut state back into the box.
    EXPECT_EQ(b.state, "Oh");

    EXPECT_EQ(change_player(99, b, shown), record_outcome::not_found);
    // A change may not take away the first name, even of a player already stored.
    b.name3 = "";
    EXPECT_EQ(change_player(1, b, shown), record_outcome::blank_name);
}

TEST_F(records, change_writes_only_the_boxes_changed_since_the_player_was_shown)
{
    add_player_row(4, "Park", "Jo", {{"rating", 1500}, {"edate", "1/1/2024"}, {"city", "Akron"}, {"sex", "M"}});
    // Declared outside the block so the boxes outlive the open table, which is closed again before
    // the other action writes.
    player_boxes b;
    {
        auto players = open_players();
        players_rs.seek("=", 4);
        b = boxes_of_row(players_rs);
    }
    const player_boxes shown = b;

    // Meanwhile another action brings the player up to date.
    {
        auto players = open_players();
        players_rs.seek("=", 4);
        players_rs.edit();
        players_rs.set("rating", 1720);
        players_rs.set("edate", "12/31/2026");
        players_rs.set("sex", "F");
        players_rs.set("city", "Dayton");
        players_rs.update();
    }

    // The boxes still hold the old rating of 1500 and the old city. Writing them all back would
    // undo the update above, so the row must receive just the address and the first name.
    b.address1 = "9 Main St";
    b.name3 = "Joanne";
    ASSERT_EQ(change_player(4, b, shown), record_outcome::done);
    EXPECT_EQ(player_field(4, "address1").as_text(), "9 Main St");
    EXPECT_EQ(player_field(4, "fname").as_text(), "Joanne");
    // The full name is rebuilt from both names although one of them changed; left alone, the
    // look-up would still find the old name.
    EXPECT_EQ(player_field(4, "fullname").as_text(), "Park Joanne");
    // What the other action wrote stays.
    EXPECT_EQ(player_field(4, "rating").as_int(), 1720);
    EXPECT_EQ(player_field(4, "edate").as_text(), "12/31/2026");
    EXPECT_EQ(player_field(4, "sex").as_text(), "F");
    EXPECT_EQ(player_field(4, "city").as_text(), "Dayton");

    // A box the user did change wins over the other action's value.
    const player_boxes shown_again = b;
    // The comparison copy still says 1500, not the stored 1720. 1800 differs from 1500, so it
    // counts as the user's change and is written.
    b.rating = "1800";
    ASSERT_EQ(change_player(4, b, shown_again), record_outcome::done);
    EXPECT_EQ(player_field(4, "rating").as_int(), 1800);
}

TEST_F(records, change_keeps_number_fields_without_value_that_no_box_changed)
{
    // An unrated player: rating, world rank and the entered mark hold no value.
    add_player_row(6, "Imre", "Kis", {{"rating", nullptr}, {"ittf", nullptr}, {"tourn", nullptr}});
    player_boxes b;
    {
        auto players = open_players();
        players_rs.seek("=", 6);
        b = boxes_of_row(players_rs);
    }
    const player_boxes shown = b;
    // City is the one difference from the copy. The number fields must stay null, not become 0 by
    // way of their boxes.
    b.city = "Szeged";
    ASSERT_EQ(change_player(6, b, shown), record_outcome::done);
    EXPECT_EQ(player_field(6, "city").as_text(), "Szeged");
    EXPECT_TRUE(player_field(6, "rating").is_null());
    EXPECT_TRUE(player_field(6, "ittf").is_null());
    EXPECT_TRUE(player_field(6, "tourn").is_null());
    EXPECT_EQ(player_field(6, "fullname").as_text(), "Imre Kis");
}

TEST_F(records, entering_a_player_marks_him_entered_and_changes_no_other_field)
{
    add_player_row(8, "Oduya", "Ben", {{"rating", nullptr}, {"ittf", nullptr}, {"dblstm", nullptr}});
    ::entry_row e;
    // Two events, 01 and 02, each as a two-digit code with nothing between them.
    e.events = "0102";
    ASSERT_TRUE(write_entry(8, e));
    // The entered mark is stored as -1, so a test for 1 would miss it.
    EXPECT_EQ(player_field(8, "tourn").as_int(), -1);
    EXPECT_TRUE(player_field(8, "rating").is_null());
    EXPECT_TRUE(player_field(8, "ittf").is_null());
    EXPECT_TRUE(player_field(8, "dblstm").is_null());
    EXPECT_EQ(player_field(8, "city").as_text(), "Springfield");
}

TEST_F(records, a_row_fills_the_boxes)
{
    add_player_row(7, "Ng", "Lee",
                   {{"ittf", -3}, {"rating", 2210}, {"sex", "F"}, {"dblstm", 1},
                    {"bday", " "}, {"edate", "LIFE"}, {"address2", nullptr}});
    auto players = open_players();
    players_rs.seek("=", 7);
    const player_boxes b = boxes_of_row(players_rs);
    // A negative rank is shown as 0, right-aligned in four places.
    EXPECT_EQ(b.ittfrank, "   0");
    EXPECT_EQ(b.rating, "2210");
    EXPECT_EQ(b.sex, "F");
    EXPECT_EQ(b.dbltm, 1);
    EXPECT_EQ(b.team, 0);
    // A stored lone blank is no date and gives an empty box, while "LIFE" passes through as text.
    EXPECT_EQ(b.birthdate, "");
    EXPECT_EQ(b.expdate, "LIFE");
    // A null text field gives an empty box.
    EXPECT_EQ(b.address2, "");
}
