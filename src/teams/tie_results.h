#pragma once
// One group of a team event as the tie score screen works on it: its teams in place
// order, each team's roster, a stored tie brought back, a tie saved as nine singles, the
// singles each team has won against each other, and the advance order stored by place.
#include "data/score_row.h"
#include "roundrobin/group_results.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// A team of the group: its place (position + 1), number, name and item.
struct tie_team {
    int place = 0;
    long recordnum = 0;
    std::string name;
    std::string item;  // tie_team_item
    std::optional<int> advanceposition;
};

// What stands at each place of the group, place 1 first (group_size places).
enum class tie_place_kind { none, bye, team };
struct tie_place {
    tie_place_kind kind = tie_place_kind::none;
    long recordnum = 0;
    std::string name;
};

struct tie_group {
    bool drawn = false;               // the event has its header row
    std::vector<tie_team> teams;      // byes and teams missing from the teams table left out
    std::vector<tie_place> places;    // by place, group_size of them
};

// The group's teams (opens and closes RRGroups and teams).
tie_group read_tie_group(int eventnum, int groupnum, int group_size);

// Every team of every group of the event (its tie_team_item) and every member of those
// teams (tie_player_item): the names the tie score screen shows on any group and tie of
// the event (opens and closes RRGroups, teams and Players).
struct tie_event_names {
    std::vector<std::string> teams, members;
};
tie_event_names read_tie_event_names(int eventnum);

// A member of a team: the player and the roster line the pickers show.
struct tie_member {
    long playernum = 0;
    std::string item;  // tie_player_item
};
// The members player1 to player5 of a team that have a Players row, in that order; none
// for a team number without a teams row (opens and closes teams and Players).
std::vector<tie_member> read_tie_roster(long recordnum);

// A stored tie brought back into the nine singles of the match grid.
struct restored_singles {
    bool stored = false;
    std::string abc_item, xyz_item;          // empty where the player has no Players row
    std::array<std::string, max_games> games;  // as stored, sign included; empty for Null
    std::string ret, def;                    // "1", "2" or empty, from the stored states
};
struct restored_tie {
    bool found = false;                       // some singles decided the sides
    std::array<restored_singles, 9> singles;  // in tie order
    std::array<std::string, 3> abc_picks, xyz_picks;  // the players at their letters
    long abc_team = 0, xyz_team = 0;          // the team numbers of the two sides
};
// Looks up every pair of the two rosters (row team first, either key order). A stored
// player 1 shows on the A-B-C side and its team, one of the two, plays A-B-C.
restored_tie restore_tie(int eventnum, int groupnum, long row_team, const std::vector<tie_member>& row_roster,
                         long col_team, const std::vector<tie_member>& col_roster);

// Update Scores: the nine rows of the match grid (label, the two players, games, Ret,
// Def) saved over the tie between the two rosters. Refused with a message and nothing
// written when no tie is selected, a row lacks a player, one person plays on both
// sides, or a singles fails the check every match grid makes (check_entries: a game
// that does not fit, a game past the best-of count as one stored under a longer best of
// shows it, games out of the order of play), typed on or not. Otherwise, as one action,
// every stored singles between the two rosters and between the rows' players is deleted
// under both key orders and the nine singles are added afresh, A-B-C player first, each
// with its line-up code; a stored singles under the key of a row the director did not
// type on (match_entry::typed) stays as it is stored.
save_refusal save_tie(int eventnum, int groupnum, int best_of, int tyg, const std::vector<long>& abc_roster,
                      const std::vector<long>& xyz_roster, const std::vector<match_entry>& rows);

// The cross table's cell of a pair: "5-4".
std::string tie_result_text(int won, int lost);

// The Adv. column of the cross table (one text per team row) put by place: each place
// takes the text of the row whose team stands there; a bye or a team not listed takes
// nothing.
std::vector<std::string> advancers_by_place(const tie_group& group, const std::vector<std::string>& adv_rows);
