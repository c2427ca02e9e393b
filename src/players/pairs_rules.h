#pragma once
// The texts of the doubles and team screens: the event picker's items, the rows of the
// member lists and how a highlighted row is read back, pair names, the lines of the
// list of an event's pairs and teams, the key of a stored pair or team, and the
// combined rating rules.
#include "data/player_row.h"  // combined_name
#include "data/team_row.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// How the pair and team screen works: two member lists for a doubles event, five for a
// team event.
enum class creation_mode { doubles = 1, team = 2 };

// ---- the event picker ---------------------------------------------------------------------

// Whether an event is offered for pairs or teams: its "Doubles" or its "Team" mark is 1.
bool offers_pairs(long dbl, long tem);

// The picker lists an event as event_list_item(..., event_item_style::dot) of
// data/keys.h and reads its number back with event_item_number.

// ---- member lists ---------------------------------------------------------------------------

// The caption of the row that stands for an empty place.
inline constexpr std::string_view missing_member_name = "A Missing Player-";

// A member list's row: the rating as four digits (below 1 shown as 0000), a blank, the
// trimmed last and first names joined by a blank and padded to 40 characters (a longer
// name whole and a blank), and the player number as six digits.
std::string member_row(long rating, std::string_view lname, std::string_view fname,
                       long playernum);

// The row of an empty place, rated 0000 and numbered 000000.
std::string empty_place_row();

// The row a member of a removed pair or team is given back with: the stored rating as
// four digits (below 1 shown as 0000), a blank, the name as member_row pads it, a blank, the rating again as member_row
// writes it, a blank and the six-digit number. It reads back like a member_row.
std::string returned_member_row(long stored_rating, std::string_view lname,
                                std::string_view fname, long playernum);

// Read back from a row: the number in its last six characters; the rating it begins with
// (a negative rating counts as 0); the short name, the 15 characters from the 6th on cut
// before the first double blank.
long row_playernum(std::string_view row);
long row_rating(std::string_view row);
std::string row_short_name(std::string_view row);

// Whether an entry's run of event codes holds the event, read as the Player Entry Screen
// reads it (stored_event_numbers).
bool entry_holds_event(std::string_view events, int eventnum);

// ---- names and lines ------------------------------------------------------------------------

// The members' short names, in list order, joined by "/".
std::string pair_name(const std::vector<std::string>& short_names);

// A line of the list of pairs and teams as "Create Team" adds it: the rating as five
// digits, a blank, then the pair name (doubles) or the team name, "\ " and the pair name
// of the five members (team).
std::string created_team_line(creation_mode mode, long rating, std::string_view pair,
                              std::string_view team_name);

// A member's name in a new team's line, as the stored team's line shows it: the name of
// the member's row (last and first name, whole), or missing_member_name for an empty place.
std::string row_member_name(std::string_view row);
// What a reader reads of a member row: its rating, a blank and the member's name.
std::string row_shown_part(std::string_view row);

// A line as the screen builds it from a stored row: the rating as five digits, a blank
// and the stored name, then for a team "\ " and the five members' names joined by "/".
// A pair's line is the one created_team_line made for it.
std::string stored_team_line(creation_mode mode, long rating, std::string_view teamname,
                             const std::array<std::string, team_places>& member_names);

// A member's name in a stored team's line: last and first names trimmed and joined by a
// blank (an empty place is shown as missing_member_name).
std::string team_line_member(std::string_view lname, std::string_view fname);

// The name a line stands for: the text from its 6th character, trimmed, cut before the
// first "\".
std::string team_line_name(std::string_view line);

// The key of a stored pair or team: the event as three digits and the five member
// numbers as six digits each (33 characters).
std::string team_key(int eventnum, const team_members& members);

// A team name as typed: trimmed at both ends and cut to the 200 characters that are
// stored.
std::string typed_team_name(std::string_view typed);

// ---- ratings --------------------------------------------------------------------------------

// The rating of a pair or team: the sum of its members' ratings, an unrated member (or an
// empty place) counting 0.
long combined_rating(const std::vector<long>& member_ratings);

// True when the event limits ratings (criteria 1, rating, or 3, rating and age) and the
// combined rating reaches its limit.
bool combined_rating_too_high(long ety, long rcr, long combined);

// The highest rating a pair or team can be stored with.
inline constexpr long max_team_rating = 32767;
