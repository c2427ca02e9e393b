/*
 * Gathers what a group's sheet shows from the event's row, the settings and the clock, and prints
 * each sheet as a job of its own. Both printing functions read the heading first and begin a job
 * after that, so an event without a row ends in the message and no job is begun.
 */
#include "roundrobin/screens/group_prints.h"

#include "data/event_row.h"
#include "data/settings.h"
#include "data/keys.h"
#include "platform/print/jobs.h"
#include "platform/text/text.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialogs.h"
#include "roundrobin/group_results.h"
#include "roundrobin/screens/group_sheets.h"
#include "roundrobin/score_places.h"

#include <algorithm>
#include <optional>

std::optional<group_sheet_info> read_group_sheet_info(const std::string& event_code, int group, int size,
                                                      std::vector<std::string> place_texts)
{
    // The code stays text for the sheet to print; its number finds the event's row.
    const int eventnum = static_cast<int>(text::val(event_code));
    const auto event = read_event(eventnum);
    if (!event) {
        ui::msgbox("event not found,  cannot enter or update match scores.");
        return std::nullopt;
    }
    group_sheet_info info;
    // A name never written holds NUL bytes: they print as blanks.
    info.tournament_name = settings_in_use().tournament_name;
    std::replace(info.tournament_name.begin(), info.tournament_name.end(), '\0', ' ');
    info.event_name = event->name;
    info.event_code = event_code;
    info.groupnum = group;
    // The clock is read once, so that date and time belong to the same moment, even around
    // midnight.
    const sys::moment now = sys::clock::now();
    info.date = text::format_date(now.day, "MM-DD-YY");
    info.time = text::format_time(now.hour, now.minute, now.second, "hh:mm");
    info.group_size = size;
    info.best_of = event->emg;
    info.place_texts = std::move(place_texts);
    return info;
}

void print_group_match_sheet(const group_ref& g, const std::vector<std::string>& place_texts)
{
    const auto info = read_group_sheet_info(event_code(g.event), g.group, g.size, place_texts);
    if (!info) return;
    auto job = print::begin_job("Round Robin Match Sheet");
    print_match_sheet(*job, *info);
    job->end_doc();
}

void print_group_results_sheet(const group_ref& g, const std::vector<std::string>& place_texts)
{
    const auto info = read_group_sheet_info(event_code(g.event), g.group, g.size, place_texts);
    if (!info) return;
    const auto places = read_score_places(g.event, g.group, info->group_size);
    // print_group_results matches rows to places by their position in the list alone, so they must
    // come as 1-2, 1-3 and so on, then 2-3, with an empty entry where a pair has no result.
    const auto pairs = pairs_in_sheet_order(read_group_results(g.event, g.group, place_players(places)));
    auto job = print::begin_job("Round Robin Group Results");
    print_group_results(*job, *info, pairs);
    job->end_doc();
}
