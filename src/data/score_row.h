#pragma once
// One row of the Scores table: the result of one match of a round-robin group, a team
// tie's singles or an elimination round. Every result writer stores through
// store_result, so the fields written once (key, event, best-of, group or match, sides,
// type, round) and the fields every save rewrites (games and states) are kept apart in
// one place.
#include "platform/store/store.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int max_games = 9;  // game1 .. game9

// The games of one match, game 1 first: each the signed loser's points (positive when
// side 1 won the game); an empty place is a game not played (Null).
using match_games = std::array<std::optional<int>, max_games>;

// Int(best_of / 2) + 1: the games that decide a match of that best-of count.
int games_needed(int best_of);

struct score_row {
    std::string recordid;       // the match key
    int eventnum = 0;
    int numgames = 0;           // best-of count when the row was added
    int typegames = 0;          // points that win a game when the row was added
    int groupnum = 0;           // round robin: the group; elimination: the match in the round
    long player1 = 0, player2 = 0;
    std::string matchstatep1, matchstatep2;  // "W", "L", "R", "D"; empty for Null
    std::string typematch;      // "R" or "S"
    int round = 1;
    match_games games;
    std::optional<int> advance;  // team-tie singles only: their line-up code
};

// The field names of the table, for its definition and for the readers of single fields.
namespace score_fields {
inline constexpr const char* recordid = "recordid";
inline constexpr const char* eventnum = "eventnum";
inline constexpr const char* numgames = "numgames";
inline constexpr const char* typegames = "typegames";
inline constexpr const char* groupnum = "groupnum";
inline constexpr const char* player1 = "player1";
inline constexpr const char* player2 = "player2";
inline constexpr const char* matchstatep1 = "matchstatep1";
inline constexpr const char* matchstatep2 = "matchstatep2";
inline constexpr const char* typematch = "typematch";
inline constexpr const char* round = "round";
inline constexpr const char* games[max_games] = {"game1", "game2", "game3", "game4", "game5",
                                                 "game6", "game7", "game8", "game9"};
inline constexpr const char* advance = "Advance";
}  // namespace score_fields

// The current row of a Scores cursor.
score_row read_score_row(const store::table& scores);

// The row of `key` in an open Scores cursor on its primary key, or nothing.
std::optional<score_row> find_score_row(store::table& scores, const std::string& key);

// Stores one result: an existing row of the key gets the games and states of `row` (and
// the line-up code when `row` carries one); a new row gets every field. The cursor is
// on its primary key.
void store_result(store::table& scores, const score_row& row);

// Changes only the games of an existing row; false when the key has no row.
bool store_games(store::table& scores, const std::string& key, const match_games& games);

// What decides where a result goes: its key, event, round, match (groupnum), sides and
// states, read from the current row without the games.
struct score_outcome {
    std::string recordid;
    int eventnum = 0;
    int round = 0;
    int groupnum = 0;
    long player1 = 0, player2 = 0;
    std::string matchstatep1, matchstatep2;
};
score_outcome read_score_outcome(const store::table& scores);

// ---- an event's results ------------------------------------------------------------------

// The results of an event: the rows from its three-digit key prefix on while their eventnum
// is the event's (round robin, team ties and elimination alike). Each opens and closes
// the table.
long count_event_results(int eventnum);
bool event_has_results(int eventnum);
// Shows `visit` every row of those results, in key order.
void for_each_event_result(int eventnum, const std::function<void(const score_row&)>& visit);

// Whether a saved row holds a result: a game or a side's state. A row stored with nothing
// entered (a pair saved blank, a later round's empty match) holds none; a bye's default
// does.
bool holds_result(const score_row& row);

// Whether a saved row is a match played, as a director counts them: between two entrants
// (a bye, a negative number, or an empty place, 0, is none) and won by a side (marked
// "W"). A bye's default and a row stored undecided are no match played.
bool is_match_played(const score_row& row);
// Those matches counted in a message: "1 match played", "3 group matches played" (`kind`
// goes before "match").
std::string matches_played_words(long n, std::string_view kind = {});

// Deletes those rows on an open Scores cursor (open_scores), as a new draw of the event
// does.
void delete_event_results(store::table& scores, int eventnum);
