#pragma once
// One row of the Events table as the event screens and listings use it, and the
// table operations on it.
#include "platform/store/store.h"

#include <optional>
#include <string>
#include <vector>

// The 23 fields of an event. A field that holds no value reads as 0 (or an empty text),
// except the day, format and sex, whose absence the event screen must tell apart.
struct event_row {
    int eventnum = 0;
    std::string name;                 // EventName
    std::optional<int> day;           // Day: 0 = the start date
    std::string time;                 // Time, as stored
    store::currency price;
    int ety = 0;                      // criteria: 1 rating + 2 age
    int rcr = 0;                      // rating limit
    int aty = 0;                      // 0 over, 1 under the age limit
    int acr = 0;                      // age limit
    std::optional<int> typ, pty;      // format
    int mxe = 0;                      // maximum entrants
    int irt = 0;                      // results sent to the governing body
    int adv = 0;                      // advancers
    int sdo = 0;                      // seed-outs
    int dbl = 0;                      // doubles
    int emg = 0;                      // round-robin games
    int pmg = 0;                      // elimination games
    int tem = 0;                      // team
    std::optional<int> sex;           // 0 any, 1 men, 2 women
    int dis = 0;                      // disabled
    int mnr = 0;                      // minimum rating
    int tyg = 0;                      // points per game
    bool operator==(const event_row&) const = default;
};

// The current row of an Events cursor.
event_row read_event_row(const store::table& events);
// Sets every field of the row being edited but EventNum (a missing day, format or sex
// stays without a value).
void write_event_fields(store::table& events, const event_row& row);

// Every event in event-number order (opens and closes the table). Throws store::error
// naming the file when the table cannot be opened or read.
std::vector<event_row> read_all_events();

// Events added with the event screen's Add since the program started.
extern int events_added;
