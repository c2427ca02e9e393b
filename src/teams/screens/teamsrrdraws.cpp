/*
 * Sets up the team version of the shared group draw screen as one constant table of texts, flags
 * and functions, which the constructor hands to group_draw_screen. No other behaviour is added
 * here.
 */
#include "teams/screens/teamsrrdraws.h"

#include "data/shared_state.h"
#include "teams/screens/teamsrrgroups.h"
#include "teams/team_draw.h"

namespace {

// count and list both go through list_draw_teams and ignore the draw_event they are given, so the
// number shown and the lines listed follow the same rule. Change the two together, or the count no
// longer matches the list.
const group_draw_screen::setup teams{
    .name = "teamsrrdraws",
    .caption = "Create Round Robin Team Draws",
    .entrants_word = "teams",
    .count_word = " teams = ",
    .size_word = " team",
    .largest_word = " grp max",
    .too_few_counted =
        "There aren't enough teams for a round robin. Please exit the create team round robins screen.",
    .frame_style = "QGroupBox { color: navy; } QRadioButton { color: navy; }",
    .option_width = 1095,
    .needs_event_row = true,
    .count = [](int eventnum, const draw_event&) { return static_cast<int>(list_draw_teams(eventnum).size()); },
    .list = [](int eventnum, const draw_event&) { return list_draw_teams(eventnum); },
    .list_item = [](const draw_entrant& t) { return team_draw_item(t.rating, t.playernum); },
    .plan = &plan_team_draw,
    .too_few_left = &too_few_teams_message,
    .size_no_longer_fits = &team_size_no_longer_fits_message,
    .key = place_key::number_only,
    // An old draw file of the event.
    .old_draw_file = &team_draw_file_name,
    .show_groups = [] { ui::show_screen<teamsrrgroups>(); },
};

}  // namespace

teamsrrdraws::teamsrrdraws()
    : group_draw_screen(teams)
{
}
