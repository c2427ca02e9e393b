/*
 * Prints tie match sheets, with one print job for each tie. A whole group takes its teams from the
 * cells of the groups grid, while a single selected tie has its values gathered by
 * selected_tie_values and printed by print_selected_tie_sheet. Both ways fill the shared header
 * through header_values and end in print_one, so a change to either of those reaches both.
 */
#include "teams/screens/tie_prints.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "platform/print/jobs.h"
#include "platform/sheet/sheet.h"
#include "platform/sys/clock.h"
#include "platform/text/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/failures.h"
#include "platform/ui/screen.h"
#include "teams/screens/tie_sheet.h"
#include "teams/team_groups.h"
#include "teams/tie_order.h"

#include <optional>

namespace {

const char* event_not_found = "event not found,  cannot enter or update match scores.";
const char* job_name = "Team Tie Match Sheet";

// The header facts every sheet shares: tournament, date and time, event and group.
tie_sheet_values header_values(const std::string& event_name, const std::string& code, int groupnum)
{
    tie_sheet_values v;
    // A name never written is NUL bytes: it prints as nothing.
    v.tournament_name = settings_text(settings_in_use().tournament_name);
    // One reading of the clock serves both date and time, so a sheet made at midnight cannot pair
    // the old date with the new time.
    const sys::moment now = sys::clock::now();
    v.date = text::format_date(now.day, "MM-DD-YY");
    v.time = text::format_time(now.hour, now.minute, now.second, "hh:mm");
    v.event_name = event_name;
    v.event_code = code;
    v.groupnum = groupnum;
    return v;
}

tie_sheet_team cell_team(int letter, const tie_place_cell& cell)
{
    return {letter, cell.name, cell.members};
}

tie_sheet_team roster_team(const tie_team& team, const std::vector<std::string>& roster)
{
    tie_sheet_team t;
    t.letter = team.place;
    t.name = team.name;
    // Both bounds matter: a roster longer than the sheet's member slots is cut off, and a shorter
    // one leaves the remaining slots as constructed.
    for (std::size_t k = 0; k < roster.size() && k < t.members.size(); ++k) t.members[k] = tie_item_name(roster[k]);
    return t;
}

void print_one(const tie_sheet_values& v)
{
    auto job = print::begin_job(job_name);
    print_tie_sheet(*job, v);
    job->end_doc();
}

}  // namespace

void print_tie_sheets_of_group(const ui::sheet& groups, int eventnum, int groupnum, int n)
{
    const std::string code = event_code(eventnum);
    // A negative n is raised to 0 first, as the cast would turn it into a huge size.
    std::vector<tie_place_cell> places(static_cast<std::size_t>(std::max(n, 0)));
    const int col = groupnum - 1;
    // Groups are columns counted from 0 and places are rows counted from 1: place 2 of group 3 is
    // read from cell(2, 2) into places[1]. A place outside the sheet keeps its default cell.
    for (int p = 1; p <= n; ++p)
        if (p < groups.rows() && col >= 0 && col < groups.cols())
            places[static_cast<std::size_t>(p - 1)] = read_tie_place_cell(groups.cell(p, col));
    std::vector<std::string> names;
    for (const auto& p : places) names.push_back(p.name);
    const bool printed = ui::attempt(
        [&] {
            // tie_list pairs places counted from 1, hence the - 1 when indexing.
            for (const auto& [first, second] : tie_list(n)) {
                const tie_place_cell& a = places[static_cast<std::size_t>(first - 1)];
                const tie_place_cell& b = places[static_cast<std::size_t>(second - 1)];
                // A sheet needs both teams, so a tie with an absent place is passed over; the
                // place still has its entry in names.
                if (!a.present || !b.present) continue;
                // Read again for each tie; if the event is not found, a message appears and the
                // loop moves on to the next tie.
                const auto event = read_event(eventnum);
                if (!event) {
                    ui::msgbox(event_not_found);
                    continue;
                }
                tie_sheet_values v = header_values(event->name, code, groupnum);
                v.place_names = names;
                v.first = cell_team(first, a);
                v.second = cell_team(second, b);
                print_one(v);
            }
        },
        "The tie sheets could not be printed: ");
    // Not shown when the printing failed, as ui::attempt then gives false.
    if (printed) ui::msgbox("Done.");
}

tie_sheet_values selected_tie_values(int eventnum, int groupnum, const std::string& event_name, const tie_group& group,
                                     const tie_team& abc, const std::vector<std::string>& abc_roster,
                                     const tie_team& xyz, const std::vector<std::string>& xyz_roster)
{
    tie_sheet_values v = header_values(event_name, event_code(eventnum), groupnum);
    // The group's places as the team groups grid would show them, built from the tables.
    v.place_names.assign(group.places.size(), std::string());
    // The draw is read here a second time, apart from the group passed in, so each position is
    // checked against the size taken from that group. Positions count from 0. If the read gives
    // nothing, the place names stay empty and the sheet still gets its two teams.
    if (const auto shown = read_team_groups(eventnum))
        for (const shown_place& p : shown->places)
            if (p.group == groupnum && p.position >= 0 && p.position < static_cast<int>(v.place_names.size()))
                v.place_names[static_cast<std::size_t>(p.position)] = read_tie_place_cell(p.text).name;
    v.first = roster_team(abc, abc_roster);
    v.second = roster_team(xyz, xyz_roster);
    return v;
}

void print_selected_tie_sheet(const tie_sheet_values& values) { print_one(values); }
