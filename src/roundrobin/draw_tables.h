#pragma once
// The round-robin draw and the group edits on the tables: the event's facts, its
// entrants, writing a new draw as one action, the three edits of a place, the seedings
// file, and the places as the groups screen shows them. Each operation opens and closes
// the tables it needs; table and file failures are thrown (store::error, files::error).
#include "data/event_row.h"
#include "roundrobin/draw_rules.h"
#include "roundrobin/group_sizes.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The groups screen's event list: every event that begins with round-robin groups and is
// no team event (doubles included), as event_list_item, and the individual events left
// out for want of a format.
draw_event_choice round_robin_event_items();

// What a draw reads of an event's row.
struct draw_event {
    bool found = false;
    std::string name;   // EventName as stored
    int typ = 0, dbl = 0, tem = 0, sdo = 0, adv = 0;
};
draw_event read_draw_event(int eventnum);

// The entrants of the event, one per slice of an entry that names it, in the order of the
// draw's list (order_draw_list), before any is seeded out. An entry whose player has no
// row is no entrant.
std::vector<draw_entrant> list_draw_entrants(int eventnum, const draw_event& event, slice_match how);

// The entrant count the draw screen shows: 0 when the event has no row, does not begin
// with round-robin groups, or no entry exists.
int count_draw_entrants(int eventnum);

// How a drawn place is keyed after its nine-character prefix: by the entrant's rating as
// four digits and number as six (a player), or by the number alone (a team, whose number
// is its record number in the team table).
enum class place_key { rating_and_number, number_only };

// What a new draw of the event would delete besides its groups (opens and closes Scores).
redraw_loss read_redraw_loss(int eventnum);

// A new draw stored in part: its groups are written and its results deleted, but a file
// made from the old groups could not be deleted after them. The words say what was done
// and what was not.
class draw_files_left : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks, changing nothing, every file a new draw of the event changes, as write_draw
// checks them before its first write: the first it could not change is thrown.
void check_draw_files(int eventnum, const std::vector<std::string>& old_files = {});

// Writes a new draw of the event, all or none. First every file it changes is checked
// (rrgroups.mdb and scores.mdb written, held by no other program; the elimination draw
// file and the files `old_files` names in the tournament data directory, those there,
// deletable): the first it could not change is thrown (files::error, held_file_error),
// nothing written. Then, as one action, it deletes the event's group rows, adds the
// header row and a row for every place, and deletes the event's saved results (groups
// and elimination rounds alike); a failure leaves the old draw and results as they were.
// Once they are stored, the files made from the old groups are deleted; one that cannot
// be throws draw_files_left. `list` is ordered; `places` from place_groups.
void write_draw(int eventnum, int largest_size, draw_kind kind,
                const std::vector<draw_entrant>& list, const std::vector<group_place>& places,
                place_key key = place_key::rating_and_number, const std::vector<std::string>& old_files = {});

// The outcome of Create Draw.
struct draw_plan {
    enum class refusal { none, too_few, size_no_longer_fits } refused = refusal::none;
    int entrants = 0;  // after the seed-out
    group_counts counts;
    std::vector<draw_entrant> list;
};
// Lists the entrants as the draw does (text comparison of slices, seed-out) and checks
// that the chosen size still fits them.
draw_plan plan_draw(int eventnum, int largest_size);
// The same from an ordered list: the `sdo` best seeded out, the size checked.
draw_plan plan_from_entrants(std::vector<draw_entrant> list, int sdo, int largest_size);

bool seedings_file_exists(int eventnum);
// Writes the seedings file whole (the old one stays when writing fails).
void write_seedings_file(int eventnum, const std::vector<long>& order);

// ---- the edits of one place (group from 1, position from 0) -------------------------------

struct place_ref {
    int group = 0;
    int position = 0;
};

// Makes the place a bye (key tail of ten blanks, rating and player 0). False when the
// place has no row.
bool remove_to_bye(int eventnum, place_ref place);
// Puts the player into the place with his rating (below 1 counts 0). False when the place
// has no row.
bool put_in_place(int eventnum, place_ref place, int rating, long playernum);
// Exchanges the rating, player and key tail of two places. False, and nothing changed,
// when either has no row.
bool swap_group_slots(int eventnum, place_ref a, place_ref b);

// ---- what the groups screen shows ----------------------------------------------------------

// One place as the grid shows it: its cell text, or empty for a player it does not show
// (hidden, blank name, or no row in the player table); bye tells a bye apart.
struct shown_place {
    int group = 0;
    int position = 0;
    bool bye = false;
    std::string text;
};
struct shown_groups {
    int largest_size = 0;
    int groups = 0;
    std::vector<shown_place> places;
};
// Empty when the event has no draw (no header row).
std::optional<shown_groups> read_shown_groups(int eventnum);

// A player as the insert shows him: his cell text (rating below 1 as 0), rating and name
// (first and last name, trimmed; a pair's or team's name alone).
struct insert_entrant {
    long playernum = 0;
    int rating = 0;
    std::string cell;
    std::string name;
};
std::optional<insert_entrant> read_insert_entrant(long playernum);

// Who stands at a place of the event's groups now, as the insert question names him: a
// bye, or the entrant by name (one missing from the player list by his number). Nothing
// when the place has no row.
std::optional<place_occupant> read_place_occupant(int eventnum, place_ref place);

// The entrant list of key I: a line for every entry whose player is shown, whatever his
// events. With persons_only, pairs and teams (a first name beginning with a blank) are
// left out too.
std::vector<std::string> entrant_list_lines(bool persons_only = false);

// The entrant list of key I on the groups of event `eventnum`: a line for each entrant of
// the event as its draw lists him (a pair or team in a doubles or team event, a player
// the groups show) who stands in no place of its groups yet.
std::vector<std::string> insert_list_lines(int eventnum);

// Why `playernum` may not be put into a place of the event's groups, checked against what
// is stored when the insert is made: he is not an entrant of the event as its draw lists
// them, or he stands in a place of its groups already. Names him; empty when he may.
std::string insert_refusal(int eventnum, long playernum);
