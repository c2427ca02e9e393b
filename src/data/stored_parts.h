#pragma once
// The parts of a tournament's stored data, as the actions that change them and the screens
// that show them name them to each other (platform/ui/stored_change.h): each table by its
// own name, keyed as its rows are found, and the elimination draw files. A number left 0
// is every row under the parts given before it.
#include "platform/ui/stored_change.h"

#include <string>

namespace stored {

namespace detail {
inline ui::stored_part part(const char* table, std::initializer_list<long> key)
{
    ui::stored_part p{table, {}};
    for (long k : key) {
        if (k == 0) break;
        p.key.push_back(k);
    }
    return p;
}
}  // namespace detail

// The master player list, by player number.
inline ui::stored_part players(long playernum = 0) { return detail::part("Players", {playernum}); }
// The tournament entries, by player number.
inline ui::stored_part entries(long playernum = 0) { return detail::part("tourny", {playernum}); }
// The events, by event number.
inline ui::stored_part events(int eventnum = 0) { return detail::part("Events", {eventnum}); }
// The round-robin groups, by event and group.
inline ui::stored_part groups(int eventnum = 0, int groupnum = 0)
{
    return detail::part("RRGroups", {eventnum, groupnum});
}
// The stored results, by event, then the round-robin group (a group's results) or the
// elimination (elimination_results).
inline ui::stored_part results(int eventnum = 0, int groupnum = 0)
{
    return detail::part("Scores", {eventnum, groupnum});
}
inline constexpr long elimination_key = -1;
inline ui::stored_part elimination_results(int eventnum = 0)
{
    ui::stored_part p = results(eventnum);
    if (eventnum != 0) p.key.push_back(elimination_key);
    return p;
}
// An event's elimination draw file (SEevent<NN>.idx and its copy).
inline ui::stored_part elimination_draw(int eventnum = 0) { return detail::part("SEevent", {eventnum}); }
// The pairs and teams, by event.
inline ui::stored_part pairs(int eventnum = 0) { return detail::part("teams", {eventnum}); }
// The membership types.
inline ui::stored_part memberships() { return detail::part("member", {}); }
// The tournament settings (utils.dat): its name and dates, fees and prices.
inline ui::stored_part settings() { return detail::part("utils", {}); }
// An event's seedings file, by event.
inline ui::stored_part seedings(int eventnum = 0) { return detail::part("seedings", {eventnum}); }
// The time schedule: its table and the settings it was made with.
inline ui::stored_part schedule() { return detail::part("timesch", {}); }
inline ui::stored_part schedule_settings() { return detail::part("timsch", {}); }

// Tells the table store which part each row of the tournament's tables belongs to, so that
// what it writes names the parts above. Set once; every open and creation of a table file
// sets it first.
void set_part_rules();
// Tells the open screens that the elimination draw file of event `eventnum` at `path` was
// written, replaced or removed.
void draw_written(int eventnum, const std::string& path);
// The same for the seedings file of event `eventnum`, the schedule's settings file and
// the tournament settings file.
void seedings_written(int eventnum, const std::string& path);
void schedule_settings_written(const std::string& path);
void settings_written(const std::string& path);

// Every part of a tournament and its master list: what a new tournament replaces.
inline ui::stored_parts everything()
{
    return {players(),          entries(),  events(),   groups(),   results(),
            elimination_draw(), pairs(),    memberships(), settings(), seedings(),
            schedule(),         schedule_settings()};
}

}  // namespace stored
