#include "schedule/follows_events.h"

#include "data/keys.h"
#include "schedule/schedule_settings.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

// A cell of the schedule as its key names it.
struct cell {
    int day = 0, slot = 0, table = 0;
    auto operator<=>(const cell&) const = default;
};

// The clock minutes of a row's "HH:MM" (hours past 23 go on); nothing for another text.
std::optional<int> row_minutes(const std::string& time)
{
    const auto colon = time.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 3 != time.size()) return std::nullopt;
    int hours = 0, minutes = 0;
    const char* begin = time.data();
    if (std::from_chars(begin, begin + colon, hours).ptr != begin + colon) return std::nullopt;
    if (std::from_chars(begin + colon + 1, begin + time.size(), minutes).ptr != begin + time.size()) return std::nullopt;
    return hours * 60 + minutes;
}

// The start of the schedule's days as the rows were made with it: each row's time is its
// slot's start.
std::optional<int> day_start_of(const std::vector<timesch_row>& rows)
{
    for (const timesch_row& r : rows) {
        const timesch_key_parts k = parse_timesch_key(r.recordid);
        if (const auto m = row_minutes(r.time); m && k.slot >= 1) return *m - 15 * (k.slot - 1);
    }
    return std::nullopt;
}

// A first-round match or a group (later rounds carry their round, below -1).
bool first_placement(const timesch_row& r) { return r.player1 > 0 || r.player1 == -1; }

}  // namespace

std::vector<event_moved> events_moved_since(const std::vector<timesch_row>& rows, const std::vector<event_row>& events)
{
    std::vector<event_moved> moved;
    const auto day_start = day_start_of(rows);
    if (!day_start) return moved;
    std::set<cell> taken;
    int tables = 0;
    // Each event's first-round and group rows, by cell, with their match.
    std::map<int, std::map<cell, long>> placed;
    std::map<int, bool> groups;
    for (const timesch_row& r : rows) {
        const timesch_key_parts k = parse_timesch_key(r.recordid);
        const cell c{k.day, k.slot, k.table};
        taken.insert(c);
        tables = std::max(tables, k.table);
        if (first_placement(r)) {
            placed[k.event][c] = k.match;
            if (r.player1 == -1) groups[k.event] = true;
        }
    }
    const auto free_block = [&](const cell& at, int length) {
        if (at.slot < 1 || at.slot + length - 1 > schedule_slots) return false;
        for (int k = 0; k < length; ++k)
            if (taken.count({at.day, at.slot + k, at.table})) return false;
        return true;
    };
    for (const event_row& ev : events) {
        const auto p = placed.find(ev.eventnum);
        if (p == placed.end() || p->second.empty()) continue;
        const auto& [first, match] = *p->second.begin();
        // The event's first block: its match's slots on the first cell's table, one after another.
        int length = 0;
        for (auto it = p->second.find(first); it != p->second.end(); ++it) {
            const cell want{first.day, first.slot + length, first.table};
            if (it->first != want || it->second != match) break;
            ++length;
        }
        const int start = hhmm_minutes(event_start_hhmm(ev.time));
        int slot = start_slot(start, *day_start);
        int day = ev.day.value_or(0);
        // A run leaves out an event that starts before the schedule's day (a group starting
        // within its first quarter hour takes the first slot) or on no day of it.
        const bool group = groups.count(ev.eventnum) > 0;
        if (group && slot == 0) slot = 1;
        const bool left_out = day < 0 || (group ? slot < 0 : start < *day_start);
        if (slot > schedule_slots) {
            slot = 1;
            ++day;
        }
        const cell from{day, std::max(slot, 1), 1};
        bool follows = !left_out && !(first < from);
        // The run takes the first free block from its start, table by table, slot by slot.
        for (cell at = from; follows && at < first;) {
            if (free_block(at, length)) follows = false;
            if (++at.table > tables) {
                at.table = 1;
                if (++at.slot > schedule_slots) {
                    at.slot = 1;
                    ++at.day;
                }
            }
        }
        if (!follows)
            moved.push_back({ev.eventnum, first.day != ev.day.value_or(0) ? event_moved::what::day
                                                                         : event_moved::what::start_time});
    }
    return moved;
}

std::string moved_events_note(const std::vector<event_moved>& moved, bool days_moved)
{
    std::vector<std::string> changed;
    if (days_moved) changed.push_back("the tournament's days");
    for (const event_moved& m : moved)
        changed.push_back("event " + event_code(m.eventnum) +
                          (m.changed == event_moved::what::day ? "'s day" : "'s start time"));
    if (changed.empty()) return {};
    std::string changes;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (i > 0) changes += i + 1 == changed.size() ? " and " : ", ";
        changes += changed[i];
    }
    return "This time schedule was made before " + changes +
           " changed: create it again to follow the events.";
}
