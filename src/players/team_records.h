#pragma once
// Doubles pairs and teams as they are stored.
//
// A pair or team is a row of the pair and team table (its event, its members, its name
// and rating) together with a combined player: a row of the master list named after the
// pair or team, with a blank first name and its event's number in address1, and that
// row's entry for the one event. Draws, sheets and reports work from entries, so they
// treat the pair or team as one entrant.
//
// The three rows are written and removed as one action: all of them land or none.
// Every operation opens and closes its tables; a table that cannot be opened or written
// throws store::error (or files::error) naming the file, and leaves every table as it was.
#include "data/draw_presence.h"
#include "players/pairs_rules.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace store {
class table;
}

// The event the pair and team screen works on.
struct pair_event {
    int eventnum = 0;
    std::string name;  // the event's name, trimmed
    creation_mode mode = creation_mode::doubles;
    long ety = 0;  // eligibility criteria: 1 rating, 3 rating and age limit the rating
    long rcr = 0;  // the rating limit
};

// The event's row when it is a doubles event (a team event when it is marked both ways,
// or only as a team event); nothing when the row is missing or has neither mark.
std::optional<pair_event> read_pair_event(int eventnum);

// A pair or team as a line of the screen shows it: the stored row's number, members and
// name, as they were when the line was read or made.
struct pair_identity {
    long recordnum = 0;
    team_members members{};
    std::string teamname;
};

// A stored pair or team of an event, as the screen lists it.
struct stored_pair {
    long recordnum = 0;
    long rating = 0;
    std::string teamname;
    team_members members{};
    std::string line;  // stored_team_line
    pair_identity identity() const { return {recordnum, members, teamname}; }
};

// What the pair and team screen shows of an event.
struct pair_lists {
    std::vector<stored_pair> pairs;         // the event's pairs or teams, in stored order
    std::vector<std::string> member_rows;   // entrants on no pair or team of the event
    long entered_count = 0;                 // players entered, on a pair or team or not (the pairs' and teams' own rows aside)
};

// Reads the event's pairs or teams and its entrants. An entrant is offered when his
// entry holds the event, he is on no pair or team of it, and he is a person: no hidden
// mark ("-") or "/" in the last name, no blank first name. A player number without a
// master row is passed over; a stored member without one is shown by number.
pair_lists read_pair_lists(const pair_event& ev);

// A new pair or team.
struct new_pair_or_team {
    int eventnum = 0;
    creation_mode mode = creation_mode::doubles;
    team_members members{};  // 0 for an empty place
    std::string name;        // the pair name, or the team name as typed (trimmed)
    long rating = 0;
};

enum class store_outcome {
    stored,
    same_members,    // the event has a pair or team of these very members (same key)
    member_gone,     // a member is no longer in the master list
    member_not_entered,  // a member's entry no longer holds the event (or he has none)
    member_on_other,     // a member is on another pair or team of the event
    name_taken,      // the event has a pair or team known by this name already
};

struct pair_store_result {
    store_outcome outcome = store_outcome::stored;
    long recordnum = 0;  // the stored row's number
    long playernum = 0;  // the combined player's number
    std::string teamname;  // the name as stored
    int place = -1;      // a refused member: his place (0 to 4)
    std::string other;   // member_on_other: the name of the pair or team that holds him
};

// Stores the pair or team row, its combined player and the combined player's entry, as
// one action. Checked against what is stored before anything is written, and refused
// (nothing written) when the event already has a pair or team of the same key; when a
// member is no longer in the master list, no longer entered in the event or already on
// another pair or team of it (the first such member, by place); or when the event has a
// pair or team whose name is the same in the master list (its first 30 characters,
// trimmed, letter case ignored).
// The combined player: where the event's combined player of that name is still in the
// master list with no pair or team row of the event under the name (the pair and team
// table was made again), the pair or team takes it back, its number and entry, which
// draws and results may hold; otherwise a new one, which takes no number that is held
// (held_player_numbers). The row takes no team number a group of a team event holds.
pair_store_result store_pair_or_team(const new_pair_or_team& p);

// What the pair and team screen says when a new pair or team is refused for a member
// (`outcome` one of the member refusals), naming the member and, when he is on another
// pair or team of the event, that one (`other`).
std::string refused_member_message(store_outcome outcome, std::string_view member, std::string_view other,
                                   creation_mode mode);

// The number a new combined player gets: counting up from the number of rows plus one,
// and above every number the master list has given (player_numbers_given), the first
// number no row has and `held` does not hold (held_player_numbers). `players` is a cursor
// on the master list's primary key.
long new_combined_player_number(store::table& players, const std::set<long>& held = {});

// Where a stored pair or team stands in its event's draws and results.
struct pair_standing {
    long recordnum = 0;
    std::string teamname;
    long playernum = 0;  // its combined player; 0 when it has none
    draw_presence where;
};

// How the event's stored row numbered like a line stands to what the line shows.
enum class pair_on_line {
    stored,   // the same row: number, members and name
    gone,     // the event has no row of that number
    changed,  // the number is another pair's or team's now (the table was made again)
};
pair_on_line stored_as_shown(int eventnum, const pair_identity& shown);

// Where the pair or team stored as row `recordnum` of the event stands; nothing when the
// event has no such row. Throws when a table or the draw file cannot be read.
std::optional<pair_standing> where_pair_stands(int eventnum, long recordnum);

// Every pair or team of the event, in stored order, with where each stands.
std::vector<pair_standing> where_event_pairs_stand(int eventnum);

// What was removed with a pair or team.
struct removed_pair {
    std::string teamname;
    team_members members{};
    bool combined_removed = false;  // its combined player and entry were found and removed
};

// What the screen says when a line's number is another pair's or team's now.
std::string stale_line_message(std::string_view name, creation_mode mode);

// Removes the pair or team a line shows, with its combined player and that player's
// entry, as one action. Nothing when the event's stored row is not the one shown
// (stored_as_shown): nothing is removed then.
std::optional<removed_pair> remove_pair_or_team(int eventnum, const pair_identity& shown);

// Removes every pair or team of the event with their combined players and entries, as
// one action; returns how many were removed.
int clear_event_pairs(int eventnum);

// A pair or team of one of a player's events that holds him as a member.
struct member_of {
    int eventnum = 0;
    std::string event_name;  // trimmed; empty when the event row is missing
    creation_mode mode = creation_mode::doubles;
    std::string teamname;
};

// The pairs and teams of these events that hold the player, by event in the order given,
// then in stored order. Opens and closes the pair and team table and the events.
std::vector<member_of> pairs_holding(long playernum, const std::vector<int>& eventnums);

// What the entry screen says when events are taken off a player who stays on their pairs
// or teams (a pair or team is changed only on its own screen): one sentence naming each.
std::string still_on_teams_message(std::string_view player, const std::vector<member_of>& places);

// The member-list rows of removed members, for the players that are still in the master
// list (an empty place gives none).
std::vector<std::string> returned_member_rows(const team_members& members);
