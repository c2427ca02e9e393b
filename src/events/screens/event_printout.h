#pragma once
// The entrant list of one round-robin event: who is listed, in which order, and how the
// pages are laid out.
#include "data/entrants.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {
class surface;
}

// Whether an entrant is listed in an event. `individuals` is the director's Yes to
// listing individual players beside the pairs or teams.
//   - Yes: every entrant;
//   - a doubles event: only the pairs (dblstm 1);
//   - a team event: only the teams (team 1);
//   - any other event: only the individual players (dblstm 0; no value counts as neither).
bool printout_lists(bool individuals, int event_dbl, int event_tem,
                    std::optional<int> entrant_dblstm, std::optional<int> entrant_team);

// The sort text of an entrant: rating as four digits ("0000" below 1), last name, a
// blank, first name, two blanks, player number with at least four digits. The list is
// printed from the greatest key down.
std::string printout_sort_key(int rating, std::string_view lname, std::string_view fname,
                              long playernum);

// One listed entrant as printed: the entrant and his place in the printing order.
struct printout_entrant : entrant {
    std::string sort_key;
};

// Sorts the entrants for printing: highest key first (ties keep their order of
// listing reversed, as a sorted work list read from its end gives them).
void order_for_printout(std::vector<printout_entrant>& entrants);

// A page runs until a line ends more than this far below the top of the printable area.
inline constexpr double printout_page_end_in = 9.7;

// Prints the entrants (already in printing order) of one event on `p` and ends the
// document.
void print_event_entrants_to(print::surface& p, std::string_view tournament_name,
                             std::string_view event_name,
                             const std::vector<printout_entrant>& entrants);
