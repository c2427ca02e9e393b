#pragma once
// The places of one round-robin group as the score screen and the sheets read them from
// the group's rows and the master player list, and the advance order stored back into
// the group's rows.
#include <optional>
#include <string>
#include <vector>

// What stands at a place: no row (a short group), a bye row (player 0), a row whose player
// is hidden, has a blank last name or has no master-list row (shown as empty), or a player.
enum class place_kind { none, bye, skipped, player };

struct score_place {
    place_kind kind = place_kind::none;
    long player = 0;  // the player number of a player; 0 for every other place
    std::string fname, lname;
    int rating = 0;  // the master list's current rating
    std::optional<int> advanceposition;
};

// The places 0 to group_size - 1 of a group (opens and closes RRGroups and Players).
std::vector<score_place> read_score_places(int eventnum, int groupnum, int group_size);

// Every place of every group of the event, in the order of the group rows: what a score
// screen sizes its name columns for, so that they are as wide on every group.
std::vector<score_place> read_event_places(int eventnum);

// The player number of every place (0 for all but players).
std::vector<long> place_players(const std::vector<score_place>& places);

// The name the match entry grid shows: first and last name trimmed, one blank between;
// empty for every place but a player.
std::string place_letter_name(const score_place& p);

// The cross table's name cell: the rating as four digits, two blanks, first and last name;
// "0000  Bye" for a bye row; empty for no row or a skipped player.
std::string place_cross_name(const score_place& p);

// A place whose advancing changes between two sets of numbers (advance positions, or the
// places of the standings). A number advances from 1 to adv (the event's advancers per
// group); above it, or none, it does not. before and after are the numbers as given.
struct advancing_change {
    int position = 0;  // the place in the group, 0 first
    std::optional<int> before, after;
    bool operator==(const advancing_change&) const = default;
};
// The places (by position, 0 first) whose advancing differs between the two.
std::vector<advancing_change> advancing_changes(const std::vector<std::optional<int>>& before,
                                                const std::vector<std::optional<int>>& after, int adv);

// The event's elimination draw is made from the advancers once and then kept. When its
// draw file exists and who advances from the group changed (advance positions, or the
// places a correction gave), the note that says the draw holds the earlier advancers and
// names each player whose advancing changed; empty otherwise. `players` holds the player
// of each position (0 for none); `numbers` names what the numbers are: "advancer" for
// advance positions, "place" for the standings' places.
enum class advance_numbers { advancer, place };
std::string elimination_draw_note(int eventnum, int groupnum, const std::vector<long>& players,
                                  const std::vector<std::optional<int>>& before,
                                  const std::vector<std::optional<int>>& after, advance_numbers numbers);

// Update Advancers: the Adv. column, row 1 first, stored into the group's rows (an empty
// cell or one reading 0 as Null). Refused, with a message and nothing written, when one
// position is given to two places.
// `draw_note`, when given, takes the elimination_draw_note of the change.
std::optional<std::string> store_advancers(int eventnum, int groupnum, const std::vector<std::string>& adv,
                                           std::string* draw_note = nullptr);
