/*
 * Feeds the team table into the individual round-robin draw. Teams become draw entrants, are put
 * in draw order and are passed to the shared planner, while the small text functions build the
 * lines and messages for the draw screen. Nothing is kept between calls, so a plan is made from
 * the teams as they stand at that moment.
 */
#include "teams/team_draw.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/team_row.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>

draw_event_choice team_round_robin_event_items()
{
    // The first test accepts team events whose format is not se_only; the second asks only whether
    // it is a team event, whatever its format.
    return events_for_drawing(
        [](event_format_kind f, const event_row& e) { return f != event_format_kind::se_only && e.tem == 1; },
        [](const event_row& e) { return e.tem == 1; });
}

std::string team_draw_item(long rating, long recordnum)
{
    return text::zero_pad(std::max(rating, 0L), 5) + " " + key6(recordnum);
}

std::vector<draw_entrant> list_draw_teams(int eventnum)
{
    std::vector<draw_entrant> list;
    auto teams = open_teams();
    teams_rs.set_index(teams_by_event);
    if (teams_rs.record_count() > 0) {
        // The index keeps an event's teams together: the seek finds the first one and the loop
        // ends at the first row of another event.
        teams_rs.seek("=", eventnum);
        for (; !teams_rs.no_match() && !teams_rs.eof(); teams_rs.move_next()) {
            const team_row t = read_team_row(teams_rs);
            if (t.eventnum != eventnum) break;
            draw_entrant d;
            // The clamp comes before the cast to int, so a rating of 120000 counts as 99999.
            d.rating = static_cast<int>(std::clamp(t.teamrating, 0L, 99999L));
            d.playernum = t.recordnum;
            d.name = t.teamname;
            list.push_back(std::move(d));
        }
    }
    order_draw_list(list);
    return list;
}

draw_plan plan_team_draw(int eventnum, int largest_size)
{
    return plan_from_entrants(list_draw_teams(eventnum), read_draw_event(eventnum).sdo, largest_size);
}

std::string team_draw_file_name(int eventnum) { return team_seedings_form.name(eventnum); }

std::string team_event_line(int eventnum, const std::string& name, int count, int sdo)
{
    return draw_event_label(eventnum, name, " teams = ", count, sdo);
}

std::string too_few_teams_message(int n) { return "There is only " + std::to_string(n) + " teams"; }

std::string team_size_no_longer_fits_message(int size, int n)
{
    return "Groups of at most " + std::to_string(size) + " teams no longer fit the " + std::to_string(n) +
           " teams of the event. Please choose the group size again.";
}
