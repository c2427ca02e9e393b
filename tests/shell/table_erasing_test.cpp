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

}  // namespace
