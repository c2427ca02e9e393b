#pragma once
// A number is given once. What the tournament's tables and draw files still hold by
// number, read once into one value: the entries, the pairs and teams, the places of the
// round-robin groups, the lines of the elimination draws and the sides of the stored
// results.
//
// Every source of a new player number (Add Player, every list import, the old-data
// import, a new pair's or team's combined player) steps over the player numbers these
// hold, even where the player's own row has gone; a new pair or team row steps over the
// team numbers the groups of team events hold (a tie reaches its teams through those
// places). Create Tables names what they hold under the numbers a table it makes again
// erases.
//
// Reading never guesses: a table or draw file that cannot be read throws (store::error
// or files::error naming it), so an unreadable draw is never taken for no draw.
#include "data/team_row.h"

#include <set>
#include <vector>

namespace store {
class table;
}

struct number_holders {
    // The player number of every entry.
    std::vector<long> entries;
    // Every pair and team: its team number (the row's recordnum) and its members.
    struct team {
        long recordnum = 0;
        team_members members{};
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
        bool tie = false;    // a singles of a tie: a group result of a team event
        bool holds = false;  // it holds a game or a side's state (holds_result)
    };
    std::vector<result> results;
    // The numbers of every line of every elimination draw file but the byes.
    std::vector<long> draw_lines;
};

// Reads them all: the entries, pairs and teams, events, groups and results, and every
// elimination draw file (SEevent<NN>.idx) of the tournament data directory.
number_holders read_number_holders();

// Every player number they hold: each entry, each member of a pair or team, each place
// of a group of an event other than a team event, each line of a draw and both sides of
// each result. Byes and empty places (0 and below) are left out.
std::set<long> held_player_numbers(const number_holders& h);
// Every team number a place of a team event's group holds.
std::set<long> held_team_numbers(const number_holders& h);

// The first number from `from` up that `held` does not hold.
long first_unheld(long from, const std::set<long>& held);

// The first number from `from` up that no row of `players` (a cursor on the master list's
// primary key) has and `held` does not hold.
long free_player_number(store::table& players, long from, const std::set<long>& held);

// What the holders hold under some numbers.
struct held_under {
    long entries = 0;     // entries
    long pairs = 0;       // pairs and teams
    long places = 0;      // group places
    long results = 0;     // stored results (those holding a game or a state)
    long draw_lines = 0;  // lines of the elimination draws
    bool any() const { return entries + pairs + places + results + draw_lines > 0; }
    held_under& operator+=(const held_under& o);
    bool operator==(const held_under&) const = default;
};

// Under player numbers: their entries, the pairs and teams that have one of them as a
// member, the places that hold one of them in the groups of events other than team
// events, the results that name one of them as a side, and the draw lines.
held_under held_under_player_numbers(const number_holders& h, const std::set<long>& numbers);
// Under team numbers: the pairs and teams stored under them, the places of team events
// that hold one of them, and the ties played in the groups of those places.
held_under held_under_team_numbers(const number_holders& h, const std::set<long>& teams);
