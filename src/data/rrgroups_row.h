#pragma once
// One row of the RRGroups table (the round-robin groups of the drawn events), its keys,
// and the table operations the draws and the group edits share.
//
// A drawn event's rows begin with its header row (key: the event as three digits and
// sixteen "0"), whose position is the largest group size, groupnum the number of groups
// and advanceposition 1 for a snake draw (0 straight). Every group place follows, keyed
// by the event, the group and the 0-based position as three digits each, then the
// rating as four digits and the player number as six. A bye (player 0) keeps only the
// first nine characters, or those nine and ten blanks once an edit made it.
#include "platform/store/store.h"

#include <optional>
#include <string>
#include <vector>

struct rrgroups_row {
    std::string recordid;
    int eventnum = 0;
    int position = 0;
    int groupnum = 0;
    int rating = 0;
    long player = 0;                      // 0: bye_player
    std::optional<int> advanceposition;   // left empty on a place until it advances
    bool operator==(const rrgroups_row&) const = default;
};

inline constexpr long bye_player = 0;

// The field names of the table, for its definition and for the readers of single fields.
namespace rrgroups_fields {
inline constexpr const char* recordid = "recordid";
inline constexpr const char* eventnum = "eventnum";
inline constexpr const char* position = "position";
inline constexpr const char* groupnum = "groupnum";
inline constexpr const char* rating = "rating";
inline constexpr const char* player = "player";
inline constexpr const char* advanceposition = "advanceposition";
}  // namespace rrgroups_fields

// The current row of an RRGroups cursor.
rrgroups_row read_rrgroups_row(const store::table& rrgroups);
// Sets every field of the row being edited or added (an empty advanceposition stays
// empty).
void write_rrgroups_fields(store::table& rrgroups, const rrgroups_row& row);

// ---- keys ------------------------------------------------------------------------------

// "005" and sixteen "0": the header row of event 5.
std::string rrgroups_header_key(int eventnum);
// Event, group and position as three digits each: the first nine characters of a place's
// key, the whole key of a drawn bye.
std::string rrgroups_place_prefix(int eventnum, int groupnum, int position);
// A place's full key: the prefix, the rating as four digits and the player as six.
std::string rrgroups_row_key(int eventnum, int groupnum, int position, int rating, long player);

// ---- operations on an open cursor (open_rrgroups) ------------------------------------

// Seeks the row of a place: the first row at or after its key prefix, accepted only when
// its event, group and position are the place's. True when the cursor stands on it.
bool seek_group_place(store::table& rrgroups, int eventnum, int groupnum, int position);

// Deletes every row of the event (header and places), from its three-digit prefix on
// while the rows belong to it.
void delete_event_groups(store::table& rrgroups, int eventnum);

// ---- queries (each opens and closes the table) -----------------------------------------

// The header row of a drawn event; empty when the event has no draw.
std::optional<rrgroups_row> read_rrgroups_header(int eventnum);

// The header and every place of a drawn event, in key order: the rows after the header
// while their eventnum is the event's. Empty when the event has no header row.
struct event_groups {
    rrgroups_row header;
    std::vector<rrgroups_row> places;
    bool operator==(const event_groups&) const = default;
};
std::optional<event_groups> read_event_groups(int eventnum);
