#pragma once
// Settings of a plain schedule (9:00 Am, tables and days as asked) and a tournament's
// tables on a temporary drive for the runs that read them.
#include "elimination/se_fixture.h"
#include "schedule/generation.h"
#include "schedule/schedule_settings.h"

#include <algorithm>
#include <ostream>
#include <string>

inline schedule_settings plain_settings(int tables, int days = 1)
{
    schedule_settings s = default_schedule_settings({" 9", "00", "Am"});
    s[setting::other_tables] = std::to_string(tables);
    s[setting::start_month] = "Mar";
    s[setting::start_day] = "5";
    s[setting::start_year] = "2025";
    s[setting::end_month] = "Mar";
    s[setting::end_day] = std::to_string(4 + days);
    s[setting::end_year] = "2025";
    return s;
}

inline void set_pair(schedule_settings& s, int k, const std::string& hours, const std::string& minutes)
{
    s[setting::durations + 2 * k] = hours;
    s[setting::durations + 2 * k + 1] = minutes;
}

inline schedule_event_item work_item(int eventnum, int day, int hhmm, int typ, int pty, int best_of = 5)
{
    schedule_event_item e;
    e.eventnum = eventnum;
    e.day = day;
    e.hhmm = hhmm;
    e.name = "EVENT " + std::to_string(eventnum) + std::string(30, ' ');
    e.name.resize(30);
    e.typ = typ;
    e.pty = pty;
    e.pmg = best_of;
    e.emg = best_of;
    e.adv = 2;
    return e;
}

inline event_row event_of(int eventnum, const std::string& time, int typ, int pty, int day = 0)
{
    event_row e;
    e.eventnum = eventnum;
    e.name = "EVENT " + std::to_string(eventnum);
    e.time = time;
    e.day = day;
    e.typ = typ;
    e.pty = pty;
    e.pmg = 5;
    e.emg = 5;
    e.adv = 2;
    return e;
}

// The rows of one event, of one match or group, in the order they were made.
inline std::vector<timesch_row> rows_of(const std::vector<timesch_row>& rows, int event, long match = -1)
{
    std::vector<timesch_row> out;
    for (const auto& r : rows)
        if (r.event == event && (match < 0 || r.match == match)) out.push_back(r);
    return out;
}

// (slot, table, day) of each row.
inline std::vector<std::tuple<int, int, int>> cells_of(const std::vector<timesch_row>& rows)
{
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& r : rows) out.emplace_back(r.timeslot, r.table, r.day);
    return out;
}

inline void PrintTo(const timesch_row& r, std::ostream* os)
{
    *os << "[" << r.recordid << "] " << r.timeslot << " " << r.time << " t" << r.table << " d" << r.day << " e"
        << r.event << " m" << r.match << " " << r.player1 << "/" << r.player2;
}
