#pragma once
// One row of the pair and team table (dblsteam.mdb): a doubles pair or a team of one
// event, read from and written to a cursor by one function each.
#include "platform/store/store.h"

#include <array>
#include <string>

// The places of a team; a pair fills the first two.
inline constexpr int team_places = 5;
using team_members = std::array<long, team_places>;

// A pair or team as stored, each member commented with its field name.
struct team_row {
    long recordnum = 0;             // recordnum: given by the table when the row is added
    std::string recordid;           // recordid: the event and members key, see team_key
    int eventnum = 0;               // eventnum
    team_members members{};         // player1 to player5: player numbers, 0 for an empty place
    std::string teamname;           // teamname
    long teamrating = 0;            // teamrating
    bool operator==(const team_row&) const = default;
};

// The field names of the table, for its definition and for the readers of single fields.
namespace team_fields {
inline constexpr const char* recordnum = "recordnum";
inline constexpr const char* recordid = "recordid";
inline constexpr const char* eventnum = "eventnum";
inline constexpr const char* members[team_places] = {"player1", "player2", "player3", "player4", "player5"};
inline constexpr const char* teamname = "teamname";
inline constexpr const char* teamrating = "teamrating";
}  // namespace team_fields

// The current row of a pair and team cursor.
team_row read_team_row(const store::table& teams);
// Sets every field of the row being added or edited but its record number, which the
// table gives.
void write_team_row(store::table& teams, const team_row& row);

// The names of the table's indexes the program moves by.
inline constexpr const char* teams_by_key = "recid";
inline constexpr const char* teams_by_event = "eventnum";
