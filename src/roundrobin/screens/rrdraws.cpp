/*
 * Describes the draw screen for players as a table of wording and functions, which the constructor
 * hands to the shared group_draw_screen.
 */
#include "roundrobin/screens/rrdraws.h"

#include "data/shared_state.h"
#include "roundrobin/screens/rrgroups.h"
#include "roundrobin/seedings.h"

namespace {

// The entries must keep the order in which `setup` declares its members, as C++ requires. The
// lambdas fit the entrant functions to the common signatures: counting ignores the event row, and
// listing fixes the match to slice_match::code.
const group_draw_screen::setup players{
    .name = "rrdraws",
    .caption = "Create Round Robin Draws",
    .entrants_word = "players",
    .count_word = " players = ",
    .size_word = " man",
    .largest_word = " max",
    .too_few_counted =
        "There aren't enough teams for a round robin. Please exit the create round robin teams screen.",
    .frame_style = "QGroupBox { color: navy; }",
    .option_width = 1200,
    .needs_event_row = false,
    .count = [](int eventnum, const draw_event&) { return count_draw_entrants(eventnum); },
    .list = [](int eventnum, const draw_event& e) { return list_draw_entrants(eventnum, e, slice_match::code); },
    .list_item = nullptr,
    .plan = &plan_draw,
    .too_few_left = &too_few_players_message,
    .size_no_longer_fits = &size_no_longer_fits_message,
    .key = place_key::rating_and_number,
    // The seedings were made from the old groups.
    .old_draw_file = &seedings_file_name,
    .show_groups = [] { ui::show_screen<rrgroups>(); },
};

}  // namespace

rrdraws::rrdraws()
    : group_draw_screen(players)
{
}
