/*
 * Checks how doubles pairs and teams are stored, removed and listed. Storing one writes three
 * linked rows: the team row, a combined player in the master list and an entry under that player's
 * number. The tests hand a new pair to the store call, keep its result, and use the record number
 * from it to name the pair again for removal. They then read the three tables back, since a
 * refused or failed call must leave them all as they were. The later tests cover which entrants an
 * event still offers and which pairs hold a given player.
 */
#include "data/held_numbers.h"
#include "players/team_records.h"

#include "pairs_fixture.h"

#include <algorithm>
#include <set>

namespace {

using pair_records = pairs_test;

// A pair not yet stored, of players 1234 and 87; 3000 is the sum of the 1600 and 1400 they are
// added with. Unused places among the five members are 0.
new_pair_or_team smith_jones(int eventnum)
{
    new_pair_or_team p;
    p.eventnum = eventnum;
    p.mode = creation_mode::doubles;
    p.members = {1234, 87, 0, 0, 0};
    p.name = "Smith John/Jones Bob";
    p.rating = 3000;
    return p;
}

// The pair or team as the screen's line of it shows it.
pair_identity shown(const new_pair_or_team& p, const pair_store_result& r)
{
    // The record number exists only once the pair is stored, so it comes from the result, while
    // members and name come from what was asked for.
    return {r.recordnum, p.members, p.name};
}

// Checks every field of the two extra rows, because other screens read them as an ordinary player
// and entry.
TEST_F(pair_records, a_pair_and_a_team_are_stored_with_combined_player_and_entry)
{
    add_entrant(1234, "Smith", "John", 1600, "0712");
    add_entrant(87, "Jones", "Bob", 1400, "0712");

    const pair_store_result pair = store_pair_or_team(smith_jones(7));
    ASSERT_EQ(pair.outcome, store_outcome::stored);
    EXPECT_EQ(pair.playernum, 3);  // two rows in the master list: the first free from 3

    const auto rows = team_rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recordnum, pair.recordnum);
    // The key is the event in three digits followed by five members in six digits each: 007,
    // 001234, 000087 and three empty places, 33 characters in all.
    EXPECT_EQ(rows[0].recordid, "007001234000087000000000000000000");
    EXPECT_EQ(rows[0].eventnum, 7);
    EXPECT_EQ(rows[0].members, (std::array<long, 5>{1234, 87, 0, 0, 0}));
    EXPECT_EQ(rows[0].teamname, "Smith John/Jones Bob");
    EXPECT_EQ(rows[0].teamrating, 3000);

    const auto player = player_row(pair.playernum);
    ASSERT_TRUE(player);
    // What sets the row apart from a person is the blank first name, the event number in address1
    // and the 1 in dblstm. The event stands there as "7", without the zero that the entry's "07"
    // has.
    const row_fields expected_player{
        {"playernum", "3"},        {"lname", "Smith John/Jones Bob"}, {"fname", " "},
        {"address1", "7"},         {"address2", " "},  {"city", " "},  {"state", " "},
        {"zip", " "},              {"telnum", " "},    {"korbanum", " "}, {"club", " "},
        {"ittf", "0"},             {"bday", "1/1/1900"}, {"tourn", "-1"}, {"rating", "3000"},
        {"edate", "1/1/1900"},     {"dblstm", "1"},    {"sex", " "},   {"team", "0"},
        {"country", " "},          {"fullname", "Smith John/Jones Bob"},
        {"lplayed", "<null>"},     {"email", "<null>"}};
    EXPECT_EQ(*player, expected_player);

    const auto entry = entry_row(pair.playernum);
    ASSERT_TRUE(entry);
    // Ten numbers, each right-aligned in four places.
    const std::string ten_zeros = "   0   0   0   0   0   0   0   0   0   0";
    const row_fields expected_entry{
        {"Playernum", "3"}, {"Events", "07"},      {"signature", "0"}, {"membership", "0"},
        {"partner", " "},   {"notes", "doubles 07"}, {"totaldue", "0"}, {"totalpaid", "0"},
        {"chin", "0"},      {"adj", "0"},          {"playnum", "0"},   {"late", "0"},
        {"misc_but", ten_zeros}, {"misc_qty", ten_zeros}};
    EXPECT_EQ(*entry, expected_entry);

    // A team of event 12 whose name is longer than the master list's name field.
    new_pair_or_team team;
    team.eventnum = 12;
    team.mode = creation_mode::team;
    // The members leave gaps between them; a team's places need not be filled from the front.
    team.members = {1234, 0, 87, 0, 0};
    team.name = "  RIVERSIDE TABLE TENNIS CLUB NUMBER 1";
    team.rating = 3000;
    const pair_store_result t = store_pair_or_team(team);
    ASSERT_EQ(t.outcome, store_outcome::stored);
    // The team row keeps the long name whole, leading blanks included, while the master list holds
    // it cut and without outer blanks. The two texts therefore differ for the same team.
    EXPECT_EQ(team_rows().back().teamname, team.name);
    const auto team_player = player_row(t.playernum);
    ASSERT_TRUE(team_player);
    EXPECT_EQ(team_player->at("lname"), "RIVERSIDE TABLE TENNIS CLUB");
    EXPECT_EQ(team_player->at("fullname"), "RIVERSIDE TABLE TENNIS CLUB");
    EXPECT_EQ(team_player->at("address1"), "12");
    EXPECT_EQ(team_player->at("dblstm"), "0");
    EXPECT_EQ(team_player->at("team"), "1");
    EXPECT_EQ(entry_row(t.playernum)->at("notes"), "team 12");
    EXPECT_EQ(entry_row(t.playernum)->at("Events"), "12");
}

// The search starts at the row count plus one and goes up past used and held numbers. With rows 1,
// 7 and 9 it starts at 4, which is free. With 1, 2, 4 and 5 it starts at 5, which is taken, and
// gives 6; the gap at 3 is below the start and is not filled.
TEST_F(pair_records, a_combined_player_takes_the_first_free_number_from_the_count_up)
{
    struct tc {
        std::vector<long> numbers;
        long expected;
        std::set<long> held = {};  // numbers a draw or a stored result holds
    } cases[] = {{{1, 7, 9}, 4},
                 {{1, 2, 4, 5}, 6},
                 {{}, 1},
                 {{2, 3}, 4},
                 {{1, 7, 9}, 5, {4}},          // the count plus one is held
                 {{1, 7, 9}, 8, {3, 4, 5, 6}},  // held, then a row, then free
                 {{1, 2, 4, 5}, 6, {5, 7}},     // held below the count plus one: no matter
                 {{}, 2, {1}}};
    for (const auto& c : cases) {
        // A list that has given no number yet.
        make_table_file(table_file_of(players_table_def()), player_path);
        // Set back along with the table so that a case does not depend on the ones before it.
        set_player_numbers_given(0);
        for (long n : c.numbers) add_player(n, "P" + std::to_string(n), "X", 0);
        auto players = open_players();
        // In the case holding 3 to 6, the search starts at 4, passes 4, 5 and 6 as held and 7 as a
        // row, and stops at 8.
        EXPECT_EQ(new_combined_player_number(players_rs, c.held), c.expected) << c.numbers.size() << " rows, "
                                                                              << c.held.size() << " held";
    }
}

TEST_F(pair_records, a_repeated_key_or_name_in_the_event_is_refused_and_writes_nothing)
{
    add_entrant(1234, "Smith", "John", 1600, "0506");
    add_entrant(87, "Jones", "Bob", 1400, "0506");
    ASSERT_EQ(store_pair_or_team(smith_jones(5)).outcome, store_outcome::stored);

    // The name differs but the members are the same, so the key built from event and members
    // repeats.
    auto same_members = smith_jones(5);
    same_members.name = "Other Name";
    // The reverse case: other members, and a name that differs from the stored one just in letter
    // case.
    new_pair_or_team same_name;
    same_name.eventnum = 5;
    same_name.members = {0, 0, 0, 0, 0};
    same_name.name = "SMITH JOHN/JONES BOB";
    for (const auto& p : {same_members, same_name}) {
        // Counted before the call, since the refusal must come before any of the three tables is
        // written.
        const long players = player_count(), entries = entry_count();
        const auto r = store_pair_or_team(p);
        EXPECT_NE(r.outcome, store_outcome::stored) << p.name;
        EXPECT_EQ(team_count(), 1);
        EXPECT_EQ(player_count(), players);
        EXPECT_EQ(entry_count(), entries);
    }
    // The two refusals have their own outcomes, which lets a caller tell the user which one it
    // was.
    EXPECT_EQ(store_pair_or_team(same_members).outcome, store_outcome::same_members);
    EXPECT_EQ(store_pair_or_team(same_name).outcome, store_outcome::name_taken);
    // The same pair in another event is another entrant.
    EXPECT_EQ(store_pair_or_team(smith_jones(6)).outcome, store_outcome::stored);
}

TEST_F(pair_records, an_entry_without_its_player_keeps_its_number_from_a_new_pair)
{
    add_entrant(1234, "Smith", "John", 1600, "05");
    add_entrant(87, "Jones", "Bob", 1400, "05");
    // With two players in the master list the search starts at 3. That number is free among the
    // players but not among the entries, so both tables have to be looked at.
    add_entry(3, "01");  // an entry without a player holds the number the pair would get
    const auto kept = entry_row(3);

    const auto r = store_pair_or_team(smith_jones(5));
    EXPECT_EQ(r.outcome, store_outcome::stored);
    EXPECT_EQ(r.playernum, 4);
    EXPECT_EQ(team_count(), 1);
    EXPECT_EQ(player_count(), 3);
    // The two players' own entries, the one without a player, and the new pair's.
    EXPECT_EQ(entry_count(), 4);
    EXPECT_EQ(entry_row(3), kept);
}

TEST_F(pair_records, removing_takes_exactly_the_chosen_pair_of_the_event)
{
    add_entrant(1234, "Smith", "John", 1600, "0506");
    add_entrant(87, "Jones", "Bob", 1400, "0506");
    // Both events hold the same members under the same name, so the event and the record number
    // have to tell the pairs apart.
    const auto in5 = store_pair_or_team(smith_jones(5));
    const auto in6 = store_pair_or_team(smith_jones(6));
    ASSERT_EQ(in6.outcome, store_outcome::stored);

    // A row of another event is not removed through this event.
    EXPECT_FALSE(remove_pair_or_team(5, shown(smith_jones(6), in6)));
    EXPECT_EQ(team_count(), 2);

    const auto removed = remove_pair_or_team(5, shown(smith_jones(5), in5));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->teamname, "Smith John/Jones Bob");
    EXPECT_EQ(removed->members, (team_members{1234, 87, 0, 0, 0}));
    // Reports that the combined player went too, not just the team row.
    EXPECT_TRUE(removed->combined_removed);
    ASSERT_EQ(team_rows().size(), 1u);
    EXPECT_EQ(team_rows()[0].eventnum, 6);
    EXPECT_FALSE(player_row(in5.playernum));
    EXPECT_FALSE(entry_row(in5.playernum));
    // The combined player left over is the one whose address1 names event 6.
    EXPECT_EQ(player_row(in6.playernum)->at("address1"), "6");
    EXPECT_TRUE(entry_row(in6.playernum));

    // A pair already gone gives an empty result, not an error.
    EXPECT_FALSE(remove_pair_or_team(5, shown(smith_jones(5), in5)));  // nothing left to remove
}

TEST_F(pair_records, removing_a_team_never_takes_a_person_of_the_same_name)
{
    // A real player whose full name is the team's name and whose address begins with the
    // event's number.
    add_player(50, "RIVERSIDE", "A", 1500, "", "4 Main St");
    add_entry(50, "04");
    new_pair_or_team team;
    team.eventnum = 4;
    team.mode = creation_mode::team;
    team.members = {50, 0, 0, 0, 0};
    team.name = "RIVERSIDE A";
    team.rating = 1500;
    const auto t = store_pair_or_team(team);
    ASSERT_EQ(t.outcome, store_outcome::stored);

    // The identity carries no player number, so the removal has to find the combined player
    // itself. Full name and start of address would fit player 50 as well: "RIVERSIDE A" and the 4
    // of "4 Main St". Going by those two alone would delete a real person and his entry.
    const auto removed = remove_pair_or_team(4, shown(team, t));
    ASSERT_TRUE(removed);
    EXPECT_TRUE(player_row(50));
    EXPECT_TRUE(entry_row(50));
    EXPECT_FALSE(player_row(t.playernum));
}

TEST_F(pair_records, a_removal_that_fails_half_way_removes_nothing)
{
    add_entrant(1234, "Smith", "John", 1600, "05");
    add_entrant(87, "Jones", "Bob", 1400, "05");
    const auto p = store_pair_or_team(smith_jones(5));
    // The entries are kept in this file. Without it the last of the three tables cannot be
    // changed, and the team and player rows must then stay too.
    files::remove_file(tournament_path + "tourny.mdb");

    // A failure is thrown, which keeps it apart from the empty result for a pair that is not
    // there.
    EXPECT_THROW(remove_pair_or_team(5, shown(smith_jones(5), p)), store::error);
    EXPECT_EQ(team_count(), 1);
    EXPECT_TRUE(player_row(p.playernum));
}

TEST_F(pair_records, clearing_an_event_removes_its_pairs_and_nothing_else)
{
    for (long n = 1; n <= 7; ++n) add_entrant(n, "P" + std::to_string(n), "X", 1000, "0506");
    // Makes the pairs 1 and 2, 3 and 4, 5 and 6; player 7 stays single.
    for (long a : {1, 3, 5}) {
        new_pair_or_team p;
        p.eventnum = 5;
        p.members = {a, a + 1, 0, 0, 0};
        p.name = "P" + std::to_string(a) + " X/P" + std::to_string(a + 1) + " X";
        p.rating = 2000;
        ASSERT_EQ(store_pair_or_team(p).outcome, store_outcome::stored);
    }
    // The same members and name as the first pair of event 5, so a clearing that went by name or
    // members would take this one too.
    auto other = smith_jones(6);
    other.members = {1, 2, 0, 0, 0};
    other.name = "P1 X/P2 X";
    const auto kept = store_pair_or_team(other);

    EXPECT_EQ(clear_event_pairs(5), 3);
    ASSERT_EQ(team_rows().size(), 1u);
    EXPECT_EQ(team_rows()[0].eventnum, 6);
    // Before the clearing there were 7 + 4 rows; the three combined players of event 5 are gone
    // and the one of event 6 remains.
    EXPECT_EQ(player_count(), 7 + 1);
    EXPECT_EQ(entry_count(), 7 + 1);
    EXPECT_TRUE(player_row(kept.playernum));
    // With nothing left to remove the count is 0.
    EXPECT_EQ(clear_event_pairs(5), 0);
}

TEST_F(pair_records, an_events_lists_offer_only_its_free_entrants)
{
    add_event(5, "MENS DOUBLES", 1, 0);
    add_event(6, "TEAMS", 0, 1);
    add_entrant(1, "Paired", "Al", 1500, "05");
    // Entered in events 03 and 05, so the event's code must be found at a later place in the text
    // as well.
    add_entrant(2, "Free", "Bo", 1200, "0305");
    add_entrant(3, "-Hidden", "Cy", 1000, "05");
    add_entrant(4, "Slash/Name", "Di", 1000, "05");
    add_entrant(5, "Blank", " First", 1000, "05");
    add_entrant(6, "Elsewhere", "Ed", 1000, "06");
    add_entry(99, "05");  // no master row
    // Al's partner place is 0, which makes him the one entrant taken by a pair.
    auto p = smith_jones(5);
    p.members = {1, 0, 0, 0, 0};
    p.name = "Paired Al/A Missing Playe";
    ASSERT_EQ(store_pair_or_team(p).outcome, store_outcome::stored);

    const auto ev = read_pair_event(5);
    ASSERT_TRUE(ev);
    EXPECT_EQ(ev->mode, creation_mode::doubles);
    const pair_lists lists = read_pair_lists(*ev);
    // Bo alone is left: Al is paired, Cy has the leading dash, Di the slash, the fifth a blank
    // before the first name, Ed is in another event, and 99 has no name to show.
    EXPECT_EQ(lists.member_rows, (std::vector<std::string>{member_row(1200, "Free", "Bo", 2)}));
    // Paired and Free count; neither the pair's own row (with "/") nor a row with a blank
    // first name (a combined player's mark) does.
    EXPECT_EQ(lists.entered_count, 2);
    ASSERT_EQ(lists.pairs.size(), 1u);
    // The line shows the rating stored with the pair, in five digits, not one worked out from Al's
    // 1500.
    EXPECT_EQ(lists.pairs[0].line, "03000 Paired Al/A Missing Playe");

    EXPECT_EQ(read_pair_event(6)->mode, creation_mode::team);
    // An event that is not in the table gives an empty result.
    EXPECT_FALSE(read_pair_event(7));
}

}  // namespace

namespace {

// The pairs and teams that keep a player when his events are removed: only those of the
// events asked about that hold him, with each event's name and kind.
TEST_F(pair_records, pairs_holding_names_the_players_pairs_and_teams_of_the_events)
{
    add_event(3, "MENS TEAMS", 0, 1);
    add_event(7, "OPEN DOUBLES", 1, 0);
    add_event(8, "MIXED DOUBLES", 1, 0);
    add_entrant(1234, "Smith", "John", 1600, "0307");
    add_entrant(87, "Jones", "Bob", 1400, "030708");
    add_entrant(5, "Lee", "Ann", 1500, "030708");
    ASSERT_EQ(store_pair_or_team(smith_jones(7)).outcome, store_outcome::stored);
    // Smith stands third here, so a search of the first two places would miss him.
    ASSERT_EQ(store_pair_or_team({3, creation_mode::team, {87, 5, 1234, 0, 0}, "Tigers", 4500}).outcome,
              store_outcome::stored);
    ASSERT_EQ(store_pair_or_team({8, creation_mode::doubles, {87, 5, 0, 0, 0}, "Jones Bob/Lee Ann", 2900}).outcome,
              store_outcome::stored);

    const auto places = pairs_holding(1234, {3, 7, 8});
    ASSERT_EQ(places.size(), 2u);
    // Event 3 is named first although the pair of event 7 was stored before it. The caller
    // supplies the player's name, first name in front, while the pair's name keeps its stored
    // form.
    EXPECT_EQ(still_on_teams_message("John Smith", places),
              "John Smith is still on the team Tigers of event 3 MENS TEAMS and the pair Smith John/Jones Bob "
              "of event 7 OPEN DOUBLES. Removing an event does not take a player off its pairs and teams: "
              "they are changed under \"Create/Edit  Doubles and Teams\".");
    EXPECT_TRUE(pairs_holding(1234, {8}).empty());  // a pair of the event without him
    // No events asked about means no pairs, not the pairs of every event.
    EXPECT_TRUE(pairs_holding(1234, {}).empty());
    EXPECT_EQ(pairs_holding(5, {8}).size(), 1u);
}

}  // namespace
