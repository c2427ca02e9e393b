#pragma once
// What Create Tables and Create New Tournament say before they make tables again that
// hold rows: for Create Tables how many rows go and what the tournament's other tables
// and files still hold under the numbers those rows carry; for Create New
// Tournament what goes as its director knows it (players, groups, matches played), and
// its own files, which move out of the new tournament's way. What they hold stays;
// held_numbers.h keeps every new player, pair, team and event off those numbers.
#include "data/held_numbers.h"
#include "data/tournament_files.h"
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

// What a tournament holds, each as its director knows it.
enum class held_kind {
    players,          // the people of the master list: pairs' and teams' own rows left out
    events,
    entries,          // the people entered: the entries of pairs and teams left out
    pairs_and_teams,
    groups,           // round-robin groups, however many rows each takes
    matches_played,   // stored results of matches played (is_match_played): byes and undecided rows left out
};

struct held_count {
    held_kind kind;
    long count = 0;
    bool rows = false;       // its table holds rows, counted or not (an event's group header)
    std::string unreadable;  // the table could not be read: the failure's words
    bool operator==(const held_count&) const = default;
};

// What the tables a new tournament in `directory` (ending in "\") replaces hold, one count
// for each kind in the order above: every table but the membership types, which stay. A
// file another program holds throws held_file_error, as rows_held.
std::vector<held_count> count_tournament(std::string_view directory);

// "2 elimination draw files, 1 seedings file and 3 time schedule files": how many of the
// tournament's own files (tournament_files.h) there are of each kind.
std::string own_files_told(const std::vector<own_file>& files);

// The question before a new tournament replaces what `directory` (as the director picked
// it) holds: what its tables hold (`held`, empty when the directory holds no table file
// nor settings), the empty kinds left out, each table that could not be read named with
// the failure's words, whether its settings (`settings`: utils.dat is there) go too, and
// its own files (`own`), which are moved to `kept_in` (as the director is shown it). No
// is its default.
std::string replace_tournament_question(std::string_view directory, const std::vector<held_count>& held,
                                        bool settings, const std::vector<own_file>& own = {},
                                        std::string_view kept_in = {});

// The tables whose rows carry the numbers others hold.
enum class numbered_table {
    events,    // event numbers
    players,   // player numbers
    tourny,    // the entered players' numbers
    rrgroups,  // the places' player numbers, and the team numbers of team events' places
    teams,     // team numbers
};

// Under the numbers the table's rows carry, what the other tables and files hold (the
// table's own rows not counted), as count_held counts it; the entries of pairs' and
// teams' combined players are left out once `h` knows them (read_combined_entries). `row_numbers` are the numbers of the table's rows, read
// only for the events and players tables (read_event_numbers, read_player_numbers).
held_under held_beyond(numbered_table t, const number_holders& h, const std::set<long>& row_numbers = {});

// Every player number of the master list (opens and closes it).
std::set<long> read_player_numbers();
// Every event number of the Events table (opens and closes it).
std::set<long> read_event_numbers();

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

// What a question before erasing a table says.
struct erase_facts {
    long rows = 0;       // the table's rows
    held_under beyond;   // held_beyond
    // Who is never given one of the numbers held beyond: "player, pair or team" for the
    // player and team numbers, "event" for the event numbers.
    std::string_view new_ones = "player, pair or team";
    // The players table: the highest number the master list has given (0: none).
    long numbers_given = 0;
    // The pair and team table: what stays of its pairs and teams.
    kept_combined kept;
};

// The question: "The <table> table holds <rows> rows.", what is held beyond it when
// anything is, that the master list's numbers are not given again when it has given any,
// what stays of the pairs and teams when anything does, and
// "Creating the table again erases every row. Go on?".
std::string erase_question(std::string_view table, const erase_facts& facts);
std::string erase_question(std::string_view table, long rows, const held_under& beyond = {},
                           const kept_combined& kept = {});

// The question before Create Tables makes again a table whose file could not be read:
// "The <table> table could not be read.", the failure's words, and that whatever it holds
// goes; for the master list that has given numbers (`numbers_given`, the mark the list made
// again keeps), all but that mark.
std::string erase_unreadable_question(std::string_view table, std::string_view failure, long numbers_given = 0);
