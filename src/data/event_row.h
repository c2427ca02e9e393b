#pragma once
// One row of the Events table (events.mdb), read from and written to a cursor by one
// function each, and the table's queries.
#include "platform/store/store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The 23 fields of an event, each commented with its field name. A field that holds no
// value reads as 0 (or an empty text), except the day, format and sex, whose absence the
// event screen must tell apart.
struct event_row {
    int eventnum = 0;                 // EventNum, 1 to 99
    std::string name;                 // EventName
    std::optional<int> day;           // Day: 0 = the start date
    std::string time;                 // Time, as stored
    store::currency price;            // price
    int ety = 0;                      // ety: criteria, 1 rating + 2 age
    int rcr = 0;                      // rcr: rating limit
    int aty = 0;                      // aty: 0 over, 1 under the age limit
    int acr = 0;                      // acr: age limit
    std::optional<int> typ, pty;      // typ, pty: format
    int mxe = 0;                      // mxe: maximum entrants
    int irt = 0;                      // irt: results sent to the governing body
    int adv = 0;                      // adv: advancers
    int sdo = 0;                      // sdo: seed-outs
    int dbl = 0;                      // dbl: doubles
    int emg = 0;                      // emg: round-robin games
    int pmg = 0;                      // pmg: elimination games
    int tem = 0;                      // tem: team
    std::optional<int> sex;           // sex: 0 any, 1 men, 2 women
    int dis = 0;                      // dis: disabled
    int mnr = 0;                      // mnr: minimum rating
    int tyg = 0;                      // tyg: points per game
    bool operator==(const event_row&) const = default;
};

// The field names of the table, for the imports that write fields by name.
namespace event_fields {
inline constexpr const char* eventnum = "EventNum";
inline constexpr const char* name = "EventName";
inline constexpr const char* day = "Day";
inline constexpr const char* time = "Time";
inline constexpr const char* price = "price";
inline constexpr const char* ety = "ety";
inline constexpr const char* rcr = "rcr";
inline constexpr const char* aty = "aty";
inline constexpr const char* acr = "acr";
inline constexpr const char* typ = "typ";
inline constexpr const char* pty = "pty";
inline constexpr const char* mxe = "mxe";
inline constexpr const char* irt = "irt";
inline constexpr const char* adv = "adv";
inline constexpr const char* sdo = "sdo";
inline constexpr const char* dbl = "dbl";
inline constexpr const char* emg = "emg";
inline constexpr const char* pmg = "pmg";
inline constexpr const char* tem = "tem";
inline constexpr const char* sex = "sex";
inline constexpr const char* dis = "dis";
inline constexpr const char* mnr = "mnr";
inline constexpr const char* tyg = "tyg";
}  // namespace event_fields

// The current row of an Events cursor.
event_row read_event_row(const store::table& events);
// Sets every field of the row being added or edited, its number included (a missing
// day, format or sex is written without a value).
void write_event_row(store::table& events, const event_row& row);

// The event numbered `eventnum`; nothing when there is none (opens and closes the
// table). Throws store::error naming the file when the table cannot be opened.
std::optional<event_row> read_event(int eventnum);

// Every event in event-number order (opens and closes the table). Throws store::error
// naming the file when the table cannot be opened or read.
std::vector<event_row> read_all_events();

// The three formats of an event, as typ and pty store them: round robin only (0 and 1),
// round robin then single elimination (0 and 0), single elimination only (1 and 1).
enum class event_format_kind { rr_only, rr_to_se, se_only };
// The format of a stored pair; nothing for any other pair, a field without a value
// included. The event screen stores no event without a format, and no draw lists one.
std::optional<event_format_kind> stored_event_format(std::optional<int> typ, std::optional<int> pty);

// The events a draw screen offers, as its list shows them ("05. NAME", the name padded
// to 30), and the events it leaves out for want of a format, as "05 - NAME".
struct draw_event_choice {
    std::vector<std::string> items;
    std::vector<std::string> without_format;
};
// Every event in event-number order: one with a format is listed when `listed` takes
// its format and row; one without a format is named when `candidate` takes its row (an
// event of the kind the screen draws, had it a format). Throws as read_all_events.
draw_event_choice events_for_drawing(const std::function<bool(event_format_kind, const event_row&)>& listed,
                                     const std::function<bool(const event_row&)>& candidate);
// What a draw screen says under its list of the events it leaves out; empty for none.
std::string events_without_format_note(const std::vector<std::string>& named);
