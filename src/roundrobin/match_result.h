#pragma once
// One match's result as the Scores table keeps it: its key, the games as signed loser's
// points, the two sides' states, and the rule that turns typed games, a retirement and a
// default into those states. Round robin, team-tie singles and single elimination all
// store their results through these rules.
#include "data/score_row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int max_match_key_len = 22;  // Scores.recordid

// "00#": three digits with leading zeros (3 -> "003"), more digits kept as they are.
std::string key_00h(long n);
// "00000#": six digits with leading zeros; 0 -> "00000", -1 -> "-000001".
std::string key_00000h(long n);

// The key of a round-robin (also team-tie singles) result:
// event "00#", "R1", group "00#", side 1 and side 2 "00000#".
std::string rr_match_key(int eventnum, int groupnum, long player1, long player2);
// The key of an elimination result: event "00#", "S", the round in plain digits, the
// match within the round "00#", side 1 and side 2 "00000#".
std::string se_match_key(int eventnum, int round, int match, long player1, long player2);
// The prefixes that cover an event's round-robin ("R") or elimination ("S") rows.
std::string rr_event_prefix(int eventnum);
std::string se_event_prefix(int eventnum);

// A game cell as typed or shown: nothing for an empty cell or a single blank, otherwise
// its numeric value (leading blanks skipped, an optional "-" and the digits after it;
// "-" alone is 0). The value may lie outside the range a game field can hold: see
// game_fits.
std::optional<long long> game_cell_value(std::string_view cell);
// Whether a game value fits a game field (-32768 to 32767).
bool game_fits(long long v);
// A stored game shown in a cell: one leading blank when it is not negative (" 7", "-7").
std::string game_cell_text(int v);

// Whether a game counts for side 1: its value is above 0. A 0 counts for side 2.
inline bool side1_won_game(int v) { return v > 0; }

// The two sides' states: "W", "L", "R" (retired), "D" (defaulted), or empty (Null).
struct match_states {
    std::string side1;
    std::string side2;
    bool operator==(const match_states&) const = default;
};

// The side (1 or 2) a stored match's states mark "W" (side 1 first); 0 for a match stored
// undecided. A stored, decided match keeps this winner when the event's
// best-of count is raised: its games are judged by the new count only once the director
// types on the match again (every result writer keeps a match not typed on as stored, and
// every reader takes its winner from here).
int stored_winner_side(const match_states& stored);

// The decision rule: games 1 to best_of are counted (a value above 0 for side 1, any
// other for side 2); when a side has reached games_needed the side with more games wins
// ("W"/"L"). Then a retirement (ret 1: side 1 "R", 2: side 2 "R") and a default (def 1:
// side 1 "D", 2: side 2 "D") override, the default last; any other ret or def value
// changes nothing. Nothing when neither the games nor ret nor def decide: round robin
// then stores Null states, elimination keeps what is stored.
std::optional<match_states> decide_match(const match_games& games, int best_of, int ret, int def);

// A stored retirement or default shown in the Ret and Def cells of a match entry grid: a
// side marked "R" puts its number (1 or 2) into Ret and empties Def, a side marked "D" its
// number into Def and empties Ret (the default last). Without either the cells are left
// as they are.
void show_stored_states(const match_states& stored, std::string& ret, std::string& def);

// The game (1 to 9) at which either side first reaches games_needed, counting from game 1
// as the decision rule does; 0 when none does.
int deciding_game(const match_games& games, int best_of);
// Empties every game after the deciding one; leaves the games as they are when nothing
// is decided.
void trim_after_deciding(match_games& games, int best_of);

// The check every result writer makes before it writes: games are played in order, so
// a game typed after an empty game (the first games left out, or a column skipped) and a
// game typed after the deciding one are typing slips (a match typed one column too far, a
// correction typed over the first games of a longer match), and the save is refused
// rather than storing games that would decide the match or feed the standings and their
// tie-breaks. `typed` holds the games the save writes; `match` names the match at the
// start of a sentence ("Match A-C", "Match 3 (round 1)"). The first slip in the order of
// play is named. Empty when the games stand in order.
std::string games_order_refusal(std::string_view match, const match_games& typed, int best_of);

// The games (1 to 9) of a match that its best-of count cannot hold: those past the count,
// and those after the game that decides it within the count. None for a match that fits.
std::vector<int> games_past_count(const match_games& games, int best_of);

// The check every grid makes of a match it saves, typed or shown as stored: a game the
// best-of count cannot hold (games_past_count: a match stored before the event's count was
// lowered) is no game the match can have, so the save is refused, naming the match, those
// games and the game that decides it, until the director empties them (or corrects the
// match to the count). It names what the match holds, stored or typed; the slips of typing
// within the count are games_order_refusal's. Empty when the match fits its count.
std::string games_past_count_refusal(std::string_view match, const match_games& games, int best_of);
// The same check of several matches at once (a round saved together): the refusal names
// every match that holds such games, one line each, in the order given. Empty when each
// fits its count.
struct named_match_games {
    std::string match;  // "Match 3 (round 1)"
    match_games games;
};
std::string games_past_count_refusal(const std::vector<named_match_games>& matches, int best_of);
