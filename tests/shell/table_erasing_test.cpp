// The question before a new tournament replaces one: what it holds as its director knows
// it, one or many, the empty kinds left out, the tables that could not be read named, the
// settings, and its own files with the folder they move to.
#include "shell/table_erasing.h"

#include <gtest/gtest.h>

namespace {

// The six kinds a new tournament replaces, in the order they are counted; a table with
// rows that hold none of its kind (a group's header row, a match stored empty) is given
// as -1.
std::vector<held_count> held(long players, long events, long entries, long teams, long groups, long matches)
{
    std::vector<held_count> out;
    // The order here also gives the positions passed to unreadable() below their meaning: 3 is the
    // pairs and teams, 5 the matches played.
    const held_kind kinds[] = {held_kind::players,         held_kind::events, held_kind::entries,
                               held_kind::pairs_and_teams, held_kind::groups, held_kind::matches_played};
    const long counts[] = {players, events, entries, teams, groups, matches};
    // The count is cut at 0 while the flag beside it records whether the table has rows: 212 gives
    // {212, true}, 0 gives {0, false} and -1 gives {0, true}, which is how a table with rows but
    // nothing to count differs from an empty one.
    for (int i = 0; i < 6; ++i) out.push_back({kinds[i], std::max(counts[i], 0L), counts[i] != 0, ""});
    return out;
}

// Works on its own copy of the list, so calls can be nested to mark several tables, as the
// "nothing read" row does with positions 0 and 3. `which` is not checked and must be below the
// list's size, so an empty list cannot be passed.
std::vector<held_count> unreadable(std::vector<held_count> t, std::size_t which, std::string why)
{
    // The kind is kept because the question names the table by it; the count and the rows flag are
    // cleared, which leaves the reason as the only thing that sets this entry apart from an empty
    // table.
    t[which] = {t[which].kind, 0, false, std::move(why)};
    return t;
}

// Rows below pick from this list by position: 0 is a draw, 3 a seedings file and 5 the schedule.
// The whole list gives the 3 draw files, 2 seedings files and 1 schedule file of one expected
// text, so adding or reordering entries changes what those rows mean.
const std::vector<own_file> own = {{"SEevent01.idx", own_file_kind::draw},    {"SEevent01.txt", own_file_kind::draw},
                                   {"SEevent02.idx", own_file_kind::draw},    {"RRevent01.sdg", own_file_kind::seedings},
                                   {"TMRRevent03.sdg", own_file_kind::seedings}, {"timesch.mdb", own_file_kind::schedule}};
const std::string kept = "c:\\cup\\replaced 2025-03-05";

// Each row is one call compared with the whole text, so wording, plurals, commas and blanks all
// count.
TEST(replace_tournament_question, says_what_goes_as_the_director_knows_it)
{
    // The reason reaches the question word for word, right after the sentence that says the kind
    // could not be counted, so it has to be a full sentence with its own stop.
    const std::string damaged = "The file c:\\cup\\scores.mdb is damaged or is not a table file of this program.";
    struct row {
        const char* what;
        // An empty list means no tables at all, and the text then speaks only of files of another
        // tournament; six zero counts mean tables that exist but are empty.
        std::vector<held_count> held;
        bool settings;
        // Only the number of files of each kind shows in the text, not their names. With none, the
        // folder is left out too, though every call passes it.
        std::vector<own_file> own;
        std::string question;
    };
    const row rows[] = {
        {"every kind, many", held(212, 9, 140, 6, 38, 412), true, {},
         "The directory c:\\cup already holds a tournament: 212 players, 9 events, 140 entries, 6 pairs and "
         "teams, 38 round-robin groups and 412 matches played. All of this and its settings will be replaced. "
         "Go on?"},
        {"every kind, one", held(1, 1, 1, 1, 1, 1), true, {},
         "The directory c:\\cup already holds a tournament: 1 player, 1 event, 1 entry, 1 pair or team, 1 "
         "round-robin group and 1 match played. All of this and its settings will be replaced. Go on?"},
        {"empty kinds left out", held(2, 0, 0, 0, 0, 3), true, {},
         "The directory c:\\cup already holds a tournament: 2 players and 3 matches played. All of this and its "
         "settings will be replaced. Go on?"},
        {"one kind, no settings", held(0, 1, 0, 0, 0, 0), false, {},
         "The directory c:\\cup already holds a tournament: 1 event. All of this will be replaced. Go on?"},
        {"rows holding nothing a director counts", held(0, 0, 0, 0, -1, -1), true, {},
         "The directory c:\\cup already holds a tournament, nothing entered or played in it. All of this and "
         "its settings will be replaced. Go on?"},
        {"empty tables and settings", held(0, 0, 0, 0, 0, 0), true, {},
         "The directory c:\\cup already holds a tournament, its tables empty. Its settings will be replaced. "
         "Go on?"},
        {"empty tables only", held(0, 0, 0, 0, 0, 0), false, {},
         "The directory c:\\cup already holds a tournament, its tables empty. Its empty tables will be made "
         "again. Go on?"},
        {"a table that could not be read", unreadable(held(12, 3, 0, 0, 0, 0), 5, damaged), true, {},
         "The directory c:\\cup already holds a tournament: 12 players and 3 events. Its results could not be "
         "counted. " + damaged + " All of this and its settings will be replaced. Go on?"},
        {"nothing read", unreadable(unreadable(held(0, 0, 0, 0, 0, 0), 0, "A."), 3, "B."), false, {},
         "The directory c:\\cup already holds a tournament. Its players could not be counted. A. Its pairs and "
         "teams could not be counted. B. All of this will be replaced. Go on?"},
        {"its own files of each kind", held(30, 2, 22, 8, 2, 1), true, own,
         "The directory c:\\cup already holds a tournament: 30 players, 2 events, 22 entries, 8 pairs and teams, "
         "2 round-robin groups and 1 match played. All of this and its settings will be replaced. Its 3 "
         "elimination draw files, 2 seedings files and 1 time schedule file go with it, moved to " + kept +
             ". Go on?"},
        {"one own file with empty tables", held(0, 0, 0, 0, 0, 0), true, {own[3]},
         "The directory c:\\cup already holds a tournament, its tables empty. Its settings will be replaced. Its "
         "1 seedings file goes with it, moved to " + kept + ". Go on?"},
        {"own files without tables", {}, false, {own[0], own[5]},
         "The directory c:\\cup holds 1 elimination draw file and 1 time schedule file of another tournament. "
         "They are moved to " + kept + ", where the new tournament never opens them. Go on?"},
        {"one own file without tables", {}, false, {own[0]},
         "The directory c:\\cup holds 1 elimination draw file of another tournament. It is moved to " + kept +
             ", where the new tournament never opens it. Go on?"},
    };
    for (const row& r : rows)
        EXPECT_EQ(replace_tournament_question("c:\\cup", r.held, r.settings, r.own, kept), r.question) << r.what;
}

// Making the pair and team table again says what stays of the pairs and teams: their
// combined players and their entries, one or many, the entries left out when none.
TEST(erase_question, says_what_stays_of_the_pairs_and_teams)
{
    // Starts with a blank because it is joined straight onto the sentence before it.
    const std::string go_on = " Creating the table again erases every row. Go on?";
    held_under places;
    places.groups = 1;
    struct row {
        const char* what;
        held_under beyond;
        // The first number is the combined players that stay, the second how many of them are
        // entered. {3, 3} reads "all entered", {4, 2} reads "2 of them entered", {3, 0} drops the
        // remark, and {} drops the sentence altogether.
        kept_combined kept;
        std::string question;
    };
    const row rows[] = {
        {"none kept", {}, {}, "The teams table holds 4 rows." + go_on},
        {"one", {}, {1, 1},
         "The teams table holds 4 rows. The pairs and teams stand in the master list as 1 combined player, "
         "entered: it stays, and a pair or team made again under its name in its event takes its own back." + go_on},
        {"many, all entered", {}, {3, 3},
         "The teams table holds 4 rows. The pairs and teams stand in the master list as 3 combined players, all "
         "entered: they stay, and a pair or team made again under its name in its event takes its own back." + go_on},
        {"many, no entries", {}, {3, 0},
         "The teams table holds 4 rows. The pairs and teams stand in the master list as 3 combined players: they "
         "stay, and a pair or team made again under its name in its event takes its own back." + go_on},
        {"after what the numbers hold", places, {4, 2},
         "The teams table holds 4 rows. Under their numbers the tournament still holds 1 round-robin group: they stay "
         "as they are, and no new player, pair or team is given one of those numbers. The pairs and teams stand in "
         "the master list as 4 combined players, 2 of them entered: they stay, and a pair or team made again under its "
         "name in its event takes its own back." + go_on},
    };
    for (const row& r : rows) EXPECT_EQ(erase_question("teams", 4, r.beyond, r.kept), r.question) << r.what;
}

}  // namespace
