#pragma once
// One row of the master player list (players.mdb), read from and written to a cursor by
// one function each. The row holds every field the program keeps up; the look-up of the
// Player Entry Screen reads its own few fields for speed.
#include "platform/store/store.h"

#include <optional>
#include <string>

// A player as stored, each member commented with its field name. A pair or a team is
// stored as a combined player: named after it, with a single blank as first name and its
// event's number in address1.
struct player_row {
    long playernum = 0;             // playernum: the table's key
    std::string lname;              // lname: last name
    std::string fname;              // fname: first name
    std::string address1;           // address1
    std::string address2;           // address2
    std::string city;               // city
    std::string state;              // state
    std::string zip;                // zip
    std::string telnum;             // telnum
    std::string korbanum;           // korbanum: membership number
    std::string club;               // club
    int ittf = 0;                   // ittf: world rank
    std::string bday;               // bday: birth date as stored
    int tourn = 0;                  // tourn: -1 once entered in the tournament
    int rating = 0;                 // rating
    std::string edate;              // edate: membership expiry date as stored
    std::optional<int> dblstm;      // dblstm: 1 for a doubles pair (none when never set)
    std::string sex;                // sex: "M" or "F"
    std::optional<int> team;        // team: 1 for a team (none when never set)
    std::string country;            // country
    std::string fullname;           // fullname: the name index's key, see full_name
    bool operator==(const player_row&) const = default;
};

// The field names of the table, for the few places that read or write single fields of a
// row (imports, repairs, the look-ups). lplayed is kept only by the list import.
namespace player_fields {
inline constexpr const char* playernum = "playernum";
inline constexpr const char* lname = "lname";
inline constexpr const char* fname = "fname";
inline constexpr const char* address1 = "address1";
inline constexpr const char* address2 = "address2";
inline constexpr const char* city = "city";
inline constexpr const char* state = "state";
inline constexpr const char* zip = "zip";
inline constexpr const char* telnum = "telnum";
inline constexpr const char* korbanum = "korbanum";
inline constexpr const char* club = "club";
inline constexpr const char* ittf = "ittf";
inline constexpr const char* bday = "bday";
inline constexpr const char* tourn = "tourn";
inline constexpr const char* rating = "rating";
inline constexpr const char* edate = "edate";
inline constexpr const char* dblstm = "dblstm";
inline constexpr const char* sex = "sex";
inline constexpr const char* team = "team";
inline constexpr const char* country = "country";
inline constexpr const char* fullname = "fullname";
inline constexpr const char* lplayed = "lplayed";
}  // namespace player_fields

// The names of the table's indexes the program moves by.
inline constexpr const char* players_by_number = "PrimaryKey";
inline constexpr const char* players_by_membership = "korbanm";

// The current row of a player cursor.
player_row read_player_row(const store::table& players);
// Sets every field of the row being added or edited, its number included.
void write_player_row(store::table& players, const player_row& row);

// The player numbered `playernum` on `players` (a cursor on the primary key, left on
// the row); nothing when there is none.
std::optional<player_row> find_player(store::table& players, long playernum);

// The player numbered `playernum` with only the fields a place of a draw shows: number,
// last and first name, club, city, state and rating (the others stay empty); nothing when
// there is none. For the draws' layouts, which look up many players at a time.
std::optional<player_row> find_player_for_place(store::table& players, long playernum);
