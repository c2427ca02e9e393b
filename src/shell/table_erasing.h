#pragma once
// What Create Tables and Create New Tournament say before they make tables again that
// hold rows: how many rows go, and, for Create Tables, what the tournament's other tables
// and draw files still hold under the numbers those rows carry. What they hold stays;
// held_numbers.h keeps every new player, pair and team off those numbers.
#include "data/held_numbers.h"
#include "platform/store/store.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// What a table file holds, counted before the file is made again.
struct table_rows {
    long rows = 0;           // none when there is no file
    std::string unreadable;  // a file that is there but could not be read: the failure's words
    bool operator==(const table_rows&) const = default;
};

// The rows of the table `def` in `file` (the program's path). A file that cannot be read
// is never taken as empty: one another program holds open throws held_file_error naming
// it (the action stops with every file as it was); one that cannot be read as the table
// (damaged, not a table file of this program, without the table) comes back unreadable.
table_rows rows_held(const std::string& file, const store::table_def& def);

// A table of a tournament and what it holds.
struct table_count {
    const store::table_def* def;
    table_rows held;
};

// The tables a new tournament in `directory` (ending in "\") replaces, counted: every
// table but the membership types, which stay; players, events, entries, pairs and teams,
// round-robin groups, results. A file another program holds throws held_file_error, as
// rows_held.
std::vector<table_count> count_replaced_tables(std::string_view directory);

// The question before a new tournament replaces the one in `directory` (as the director
// picked it): what each table holds, the empty ones left out, each table that could not
// be read named with the failure's words, and whether its settings (`settings`: utils.dat
// is there) go too. No is its default.
std::string replace_tournament_question(std::string_view directory, const std::vector<table_count>& tables,
                                        bool settings);

// The tables whose rows carry the numbers others hold.
enum class numbered_table {
    players,   // player numbers
    tourny,    // the entered players' numbers
    rrgroups,  // the places' player numbers, and the team numbers of team events' places
    teams,     // team numbers
};

// Under the numbers the table's rows carry, what the other tables and the draw files
// hold (the table's own rows not counted). `player_numbers` are the numbers of the
// master list, read only for the players table.
held_under held_beyond(numbered_table t, const number_holders& h, const std::set<long>& player_numbers = {});

// Every player number of the master list (opens and closes it).
std::set<long> read_player_numbers();

// What stays of the pairs and teams when their table is made again: the combined players
// their rows stand with in the master list, and those players' entries.
struct kept_combined {
    long players = 0;
    long entries = 0;
    bool operator==(const kept_combined&) const = default;
};

// The combined players of the pair and team table's rows (each found by its event and
// name) and their entries. Opens and closes the tables.
kept_combined read_kept_combined();

// The question: "The <table> table holds <rows> rows.", what is held beyond it when
// anything is, what stays of the pairs and teams (`kept`) when anything does, and
// "Creating the table again erases every row. Go on?".
std::string erase_question(std::string_view table, long rows, const held_under& beyond = {},
                           const kept_combined& kept = {});

// The question before Create Tables makes again a table whose file could not be read:
// "The <table> table could not be read.", the failure's words, and that whatever it holds
// goes.
std::string erase_unreadable_question(std::string_view table, std::string_view failure);
