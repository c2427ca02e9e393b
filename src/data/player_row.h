#pragma once
// One row of the master player list (players.mdb), read from and written to a cursor by
// one function each. The row holds every field the program keeps up; the look-up of the
// Player Entry Screen reads its own few fields for speed.
#include "platform/store/store.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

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
    std::string lplayed;            // lplayed: last played, kept only by the list import
    bool operator==(const player_row&) const = default;
};

// The field names of the table, for the few places that read single fields of a row (the
// look-ups, the listings) and for the table's definition. Single fields are written
// through write_player_fields.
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

// The fields of the row, one for each member, for writing a chosen few of them.
enum class player_field : std::uint8_t {
    playernum, lname, fname, address1, address2, city, state, zip, telnum, korbanum, club,
    ittf, bday, tourn, rating, edate, dblstm, sex, team, country, fullname, lplayed
};
inline constexpr int player_field_count = static_cast<int>(player_field::lplayed) + 1;

// A set of the row's fields.
class player_field_set {
public:
    constexpr player_field_set() = default;
    constexpr player_field_set(std::initializer_list<player_field> fields)
    {
        for (player_field f : fields)
            add(f);
    }
    static constexpr player_field_set all()
    {
        player_field_set s;
        s.bits_ = (std::uint32_t{1} << player_field_count) - 1;
        return s;
    }
    constexpr player_field_set& add(player_field f)
    {
        bits_ |= bit(f);
        return *this;
    }
    constexpr bool has(player_field f) const { return (bits_ & bit(f)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const player_field_set&) const = default;

private:
    static constexpr std::uint32_t bit(player_field f)
    {
        return std::uint32_t{1} << static_cast<int>(f);
    }
    std::uint32_t bits_ = 0;
};

// The width of a text field of the table (0 for a number field).
int player_field_width(player_field field);

// The current row of a player cursor.
player_row read_player_row(const store::table& players);
// Only the chosen fields of the current row (the others stay empty): a walk over the
// whole master list then reads no more than it shows.
player_row read_player_fields(const store::table& players, player_field_set fields);
// Sets every field of the row being added or edited, its number included.
void write_player_row(store::table& players, const player_row& row);
// Sets only the chosen fields of the row being added or edited: every other field keeps
// what it holds, a field without value included. An empty text is written as no value,
// as write_player_row does.
void write_player_fields(store::table& players, const player_row& row, player_field_set fields);
// The same, handing the row's texts over to the cursor (the row is left with empty texts).
void write_player_row(store::table& players, player_row&& row);
void write_player_fields(store::table& players, player_row&& row, player_field_set fields);

// The same writes for many rows through one cursor: its fields are found by name once,
// when the writer is made, and each row's values are handed over by position. The cursor
// outlives the writer.
class player_row_writer {
public:
    explicit player_row_writer(store::table& players);
    // As write_player_fields(players, std::move(row), fields).
    void write(player_row&& row, player_field_set fields = player_field_set::all());
    // One field of the row being added or edited, for a writer that has its values at
    // hand without a row: a text as it is stored (never empty), a number.
    void set(player_field field, store::value&& v);
    // A text field of the row (never empty), copied into the cursor's edit buffer.
    void set_text(player_field field, std::string_view text)
    {
        players_.set_text_at(position_[static_cast<std::size_t>(field)], text);
    }

private:
    store::table& players_;
    std::array<int, player_field_count> position_{};
};

// The player numbered `playernum` on `players` (a cursor on the primary key, left on
// the row); nothing when there is none.
std::optional<player_row> find_player(store::table& players, long playernum);

// The player numbered `playernum` with only the fields a place of a draw shows: number,
// last and first name, club, city, state and rating (the others stay empty); nothing when
// there is none. For the draws' layouts, which look up many players at a time.
std::optional<player_row> find_player_for_place(store::table& players, long playernum);

// The name a pair or team is known by in the master list: its first 30 characters,
// trimmed at both ends.
std::string combined_name(std::string_view name);

// The combined player of event `eventnum` known by `name` (a combined_name): moves
// `players`, a cursor on the name index, to the first row of that full name (letter case
// ignored) whose first name is blank and whose address1 holds the event's number, and
// returns it; nothing when there is none.
std::optional<player_row> seek_combined_player(store::table& players, int eventnum, std::string_view name);
