// The question before a new tournament replaces one: what each table holds, one or many,
// the empty tables left out, the tables that could not be read named, and the settings.
#include "shell/table_erasing.h"

#include "data/tables.h"

#include <gtest/gtest.h>

namespace {

// The six tables a new tournament replaces, in the order they are counted.
std::vector<table_count> tables(long players, long events, long entries, long teams, long groups, long results)
{
    return {{&players_table_def(), {players, ""}}, {&events_table_def(), {events, ""}},
            {&tourny_table_def(), {entries, ""}},  {&teams_table_def(), {teams, ""}},
            {&rrgroups_table_def(), {groups, ""}}, {&scores_table_def(), {results, ""}}};
}

std::vector<table_count> unreadable(std::vector<table_count> t, std::size_t which, std::string why)
{
    t[which].held = {0, std::move(why)};
    return t;
}

TEST(replace_tournament_question, says_how_much_each_table_holds)
{
    const std::string damaged = "The file c:\\cup\\scores.mdb is damaged or is not a table file of this program.";
    struct row {
        const char* what;
        std::vector<table_count> tables;
        bool settings;
        std::string question;
    };
    const row rows[] = {
        {"every table, many rows", tables(212, 9, 140, 6, 38, 412), true,
         "The directory c:\\cup already holds a tournament: 212 players, 9 events, 140 entries, 6 pairs and "
         "teams, 38 rows of round-robin groups and 412 rows of results. All of this and its settings will be "
         "replaced. Go on?"},
        {"every table, one row", tables(1, 1, 1, 1, 1, 1), true,
         "The directory c:\\cup already holds a tournament: 1 player, 1 event, 1 entry, 1 pair or team, 1 row "
         "of round-robin groups and 1 row of results. All of this and its settings will be replaced. Go on?"},
        {"empty tables left out", tables(2, 0, 0, 0, 0, 3), true,
         "The directory c:\\cup already holds a tournament: 2 players and 3 rows of results. All of this and its "
         "settings will be replaced. Go on?"},
        {"one table, no settings", tables(0, 1, 0, 0, 0, 0), false,
         "The directory c:\\cup already holds a tournament: 1 event. All of this will be replaced. Go on?"},
        {"empty tables and settings", tables(0, 0, 0, 0, 0, 0), true,
         "The directory c:\\cup already holds a tournament, its tables empty. Its settings will be replaced. "
         "Go on?"},
        {"empty tables only", tables(0, 0, 0, 0, 0, 0), false,
         "The directory c:\\cup already holds a tournament, its tables empty. Its empty tables will be made "
         "again. Go on?"},
        {"a table that could not be read", unreadable(tables(12, 3, 0, 0, 0, 0), 5, damaged), true,
         "The directory c:\\cup already holds a tournament: 12 players and 3 events. Its results could not be "
         "counted. " + damaged + " All of this and its settings will be replaced. Go on?"},
        {"nothing read", unreadable(unreadable(tables(0, 0, 0, 0, 0, 0), 0, "A."), 3, "B."), false,
         "The directory c:\\cup already holds a tournament. Its players could not be counted. A. Its pairs and "
         "teams could not be counted. B. All of this will be replaced. Go on?"},
    };
    for (const row& r : rows) EXPECT_EQ(replace_tournament_question("c:\\cup", r.tables, r.settings), r.question) << r.what;
}

// Making the pair and team table again says what stays of the pairs and teams: their
// combined players and their entries, one or many, the entries left out when none.
TEST(erase_question, says_what_stays_of_the_pairs_and_teams)
{
    const std::string go_on = " Creating the table again erases every row. Go on?";
    held_under places;
    places.places = 2;
    struct row {
        const char* what;
        held_under beyond;
        kept_combined kept;
        std::string question;
    };
    const row rows[] = {
        {"none kept", {}, {}, "The teams table holds 4 rows." + go_on},
        {"one", {}, {1, 1},
         "The teams table holds 4 rows. The pairs and teams stand in the master list as 1 combined player with 1 "
         "entry: it stays, and a pair or team made again under its name in its event takes its own back." + go_on},
        {"many, no entries", {}, {3, 0},
         "The teams table holds 4 rows. The pairs and teams stand in the master list as 3 combined players: they "
         "stay, and a pair or team made again under its name in its event takes its own back." + go_on},
        {"after what the numbers hold", places, {4, 2},
         "The teams table holds 4 rows. Under their numbers the tournament still holds 2 group places: they stay "
         "as they are, and no new player, pair or team is given one of those numbers. The pairs and teams stand in "
         "the master list as 4 combined players with 2 entries: they stay, and a pair or team made again under its "
         "name in its event takes its own back." + go_on},
    };
    for (const row& r : rows) EXPECT_EQ(erase_question("teams", 4, r.beyond, r.kept), r.question) << r.what;
}

}  // namespace
