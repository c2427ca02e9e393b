#pragma once
// A number is given once. What the tournament's tables and files still hold by number,
// read once into one value: the entries, the pairs and teams, the rows of the round-robin
// groups, the lines of the elimination draws, the sides of the stored results, the cells
// of the time schedule and the files of each event.
//
// Every source of a new player number (Add Player, every list import, the old-data
// import, a new pair's or team's combined player) steps over the player numbers these
// hold, even where the player's own row has gone, and over every number the master list
// has given (player_numbers_given), which another tournament sharing the list may hold,
// and none is past the largest a player can have (past_largest_player_number); a
// new pair or team row steps over the team numbers the groups of team events hold (a tie
// reaches its teams through those places); a new event steps over the event numbers they
// hold (held_event_numbers), whatever became of the event's own row. Create Tables names
// what they hold under the numbers a table it makes again erases.
//
// Reading never guesses: a table or file that cannot be read throws (store::error or
// files::error naming it), so an unreadable draw is never taken for no draw.
#include "data/team_row.h"
#include "platform/failure/failure.h"
#include "data/tournament_files.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace store {
class table;
class database;
}
struct rrgroups_row;
struct score_row;

struct number_holders {
    // The player number of every entry.
    std::vector<long> entries;
    // Every pair and team: its team number (the row's recordnum) and its members.
    struct team {
        long recordnum = 0;
        team_members members{};
        int eventnum = 0;
    };
    std::vector<team> teams;
    // Every group place but the byes and the events' header rows. The places of a team
    // event hold team numbers; every other event's, player numbers.
    struct place {
        int eventnum = 0;
        int groupnum = 0;
        long number = 0;
        bool team_event = false;
    };
    std::vector<place> places;
    // Every stored result, one saved with nothing in it included.
    struct result {
        int eventnum = 0;
        int groupnum = 0;
        long player1 = 0, player2 = 0;
        bool tie = false;          // a singles of a tie: a group result of a team event
        bool played = false;       // a match played (is_match_played)
        bool elimination = false;  // a result of an elimination round
    };
    std::vector<result> results;
    // Every group of every round-robin draw, each once (from its rows, byes included).
    struct group {
        int eventnum = 0;
        int groupnum = 0;
        auto operator<=>(const group&) const = default;
    };
    std::set<group> groups;
    // The entered numbers that are the combined players of pairs and teams, not persons
    // (read_combined_entries; empty until it has run).
    std::set<long> combined;
    // The numbers of every line of every elimination draw file but the byes.
    std::vector<long> draw_lines;
    // The event numbers of each entry's event list, in the order of `entries`.
    std::vector<std::vector<int>> entry_events;
    // The event of every row of the round-robin groups, headers and byes included.
    std::vector<int> group_row_events;
    // Every cell of the time schedule and of its initial estimate: its event and the
    // players it names (a group's or a later round's cell names none).
    struct cell {
        int eventnum = 0;
        long player1 = 0, player2 = 0;
    };
    std::vector<cell> schedule_cells;
    // Every file of an event in the tournament data directory (list_event_files).
    std::vector<event_file> event_files;
};

// Reads them all: the entries, pairs and teams, events, groups and results, the schedule
// (timesch.mdb and temp_timesch.mdb, when they are there), and the files of the events
// (list_event_files: the draws, their copies and the seedings) in the tournament data
// directory, with the lines of each elimination draw file (SEevent<NN>.idx).
number_holders read_number_holders();

// What one row of each table adds to the holders: an entry, a row of the round-robin
// groups (its event a team event or not), a stored result. Every reader of the holders
// reads its rows through these, so each thing is held, and counted, one way.
void hold_entry(number_holders& h, long playernum, std::string_view events);
void hold_group_row(number_holders& h, const rrgroups_row& row, bool team_event);
void hold_result(number_holders& h, const score_row& row, bool team_event);

// Finds which of the entered numbers are the combined players of pairs and teams (their
// first name a blank in the master list), for the counts of the entries. Nothing is found
// when there is no master list.
void read_combined_entries(number_holders& h);

// Every player number they hold: each entry, each member of a pair or team, each place
// of a group of an event other than a team event, each line of a draw and both sides of
// each result and the players of each cell of the schedule. Byes and empty places (0 and
// below) are left out.
std::set<long> held_player_numbers(const number_holders& h);
// Every team number a place of a team event's group holds.
std::set<long> held_team_numbers(const number_holders& h);
// Every event number they hold: each entry's event list, each pair and team, each row of
// the groups, each stored result, each cell of the schedule and each file of an event.
std::set<long> held_event_numbers(const number_holders& h);

// The first number from `from` up that `held` does not hold.
long first_unheld(long from, const std::set<long>& held);

// The largest player number the program gives: the look-up and the lists show seven digits.
inline constexpr long max_player_number = 9'999'999;
// The one bound of player numbers: a figure past max_player_number is one no player can
// have. No number is given past it, no mark stored past it, and a figure past it says
// nothing of the numbers given (player_numbers_proposal leaves it out).
constexpr bool past_largest_player_number(long long n) { return n > max_player_number; }

// A new player number refused for want of one: none is left up to max_player_number, or
// fewer than an action's new players need.
class player_numbers_spent : public failure::error {
public:
    using failure::error::error;
};

// The highest player number, at or below max_player_number, that a row of `players` (a
// cursor on the master list's primary key) has; 0 for none. A row past the largest, which
// another program may have written, does not stop the numbers below it being given.
long highest_player_number(store::table& players);

// The first number from `from` up that no row of `players` (a cursor on the master list's
// primary key) has, `held` does not hold and the master list has not given: never one at
// or below player_numbers_given(). One past max_player_number is refused
// (player_numbers_spent).
long free_player_number(store::table& players, long from, const std::set<long>& held);

// The master list's own mark of the numbers it has given: the highest player number any
// tournament has been given from it. It lives in the list's own file, players.mdb in the
// player data directory (the one row of its second table, numbers_given_table_def), so it
// goes wherever the list goes, every tournament sharing the list keeps it, and a list made
// again starts from it (player_numbers_to_keep).
//
// 0 where there is no list. A list that holds no mark (one an earlier version made) or a
// mark that is not one row holding one whole number from 0 up stored as a number (a text,
// a real, two rows, none, a negative, Null) throws player_numbers_mark_error: no number
// is given until the director has set the mark, and the error's words say what the
// program can set it to (player_numbers_proposal) and offer to do so. A list without the
// table of its mark is an earlier version's only while the program has not taken it up
// (master_lists_taken_up): one that loses the table after that
// has lost its mark, and every road says so in the same words.
class player_numbers_mark_error : public failure::error {
public:
    using failure::error::error;
};
long player_numbers_given();
// Raises the mark to `n`; nothing when it stands at `n` or above. Written through the
// list's file, so it lands in the transaction of the action that gives the number (the
// action's, or that of the list's open handle): a failed action leaves it as it was.
// Refuses a missing or damaged mark as player_numbers_given does, and `n` past
// max_player_number (player_numbers_spent) before anything is written.
void mark_player_number_given(long n);

// What the mark can be set to where it is missing or damaged: the highest player number
// the list holds, the open tournament holds (held_player_numbers), the damaged mark's
// table holds (a number, or a text or a real that reads as one, a part of one raised to
// the next whole number) and the text file earlier versions kept the mark in beside the
// list (when it holds one whole number). A figure past max_player_number, which no player
// can have, says nothing of the numbers given: it is left out, and the refusal's words
// name it beside where the proposal comes from.
long player_numbers_proposal();
// Sets the mark to `n`, making its table afresh; its own action. `n` past
// max_player_number is refused (player_numbers_spent).
void set_player_numbers_given(long n);
// Notes in the list's own file (its database open for writing) that the program has taken
// it up: the list made again (make_table_file) and every mark set write it.
void note_master_list_taken_up(store::database& db);
// A master list an earlier version made, taken up by the program (at start-up, or as the
// player data directory changes), is given its mark at once: the proposal, written into
// the list, which then gives numbers above it. Returns the words that tell the director
// so; nullopt where the list has its mark already, or there is no list or none that opens
// (the roads that use it name that file). A tournament that cannot be read throws,
// naming its file, and the list stays without its mark.
std::optional<std::string> mark_earlier_list();
// The master lists (their program paths) this run of the program has taken up
// (mark_earlier_list), made (make_table_file) or given a mark: one of them found without
// the table of its mark has lost it, and is no list of an earlier version. A start of the
// program has taken up none (reset_shared_state); each list also notes it in its own file
// (note_master_list_taken_up), so a loss while the program was closed is a loss too.
extern std::set<std::string> master_lists_taken_up;
// The file earlier versions kept the mark in, beside players.mdb; read only for the
// proposal and for a list of theirs made again.
inline constexpr const char* earlier_player_numbers_file = "playnum.txt";

// The mark a master list made again starts from: the old list's mark, raised to the
// highest number the old list holds (a player without an entry holds his number nowhere
// else). For a list an earlier version made, with no mark (one not taken up): that number
// raised to what earlier_player_numbers_file holds. A figure past max_player_number is
// none of them. 0 where there is no list. The mark and
// the list are read apart: one kept where the other cannot be read. A damaged mark throws as
// player_numbers_given; a list whose file cannot be read at all (neither its rows nor its
// mark) throws the same error, whose Yes keeps the proposal for the list made again; a
// file another program holds throws store::error.
long player_numbers_to_keep();

// The first number from `from` up that no row of `events` (a cursor on the Events
// table's primary key) has and `held` (held_event_numbers) does not hold.
long free_event_number(store::table& events, long from, const std::set<long>& held);

// What a destructive action reaches, as its director counts it: one count for one thing,
// the same in every question that asks before it.
struct held_under {
    long entries = 0;              // entries of players: the pairs' and teams' own entries left out
    long pairs = 0;                // pairs and teams
    long groups = 0;               // round-robin groups, however many rows each takes
    long group_matches = 0;        // matches played in the groups (a tie's singles each one)
    long elimination_matches = 0;  // matches played in the elimination rounds
    long draw_lines = 0;           // lines of the elimination draws
    long schedule_cells = 0;       // cells of the schedule
    std::vector<std::string> files;  // files of events, by name
    long matches_played() const { return group_matches + elimination_matches; }
    bool any() const
    {
        return entries + pairs + groups + matches_played() + draw_lines + schedule_cells > 0 || !files.empty();
    }
    bool operator==(const held_under&) const = default;
};

// What an action reaches: the things that hold one of these player numbers, team numbers
// or event numbers, or everything.
struct held_reach {
    std::set<long> players;
    std::set<long> teams;
    std::set<int> events;
    bool everything = false;
    static held_reach all()
    {
        held_reach r;
        r.everything = true;
        return r;
    }
};

// The one count of what the holders hold where `reach` reaches; each thing reached by more
// than one of its numbers is counted once.
// Under player numbers: their entries, the pairs and teams that have one of them as a
// member, the groups whose places hold one of them (events other than team events), the
// matches played with one of them as a side, the draw lines and the cells of the schedule
// that name one of them. Under team numbers: the pairs and teams stored under them, the
// groups of team events whose places hold one of them, and the singles of the ties played
// in those groups. Under event numbers: the entries whose event list holds one of them,
// the pairs and teams of those events, their groups, their matches played, their cells of
// the schedule and their files.
held_under count_held(const number_holders& h, const held_reach& reach);

held_under held_under_player_numbers(const number_holders& h, const std::set<long>& numbers);
held_under held_under_team_numbers(const number_holders& h, const std::set<long>& teams);
held_under held_under_event_numbers(const number_holders& h, const std::set<long>& events);

// The matches played of one event, in its groups and in its elimination rounds, read
// from its stored results alone (opens and closes them) and counted by count_held.
held_under read_event_held(int eventnum);
