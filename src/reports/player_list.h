#pragma once
// The Player List: the entrants of chosen events, one numbered line each with name and
// rating, in name order or by rating with the highest first, optionally headed by the
// names of the chosen events.
#include "players/team_list.h"

#include <string>
#include <string_view>
#include <vector>

enum class player_list_order { by_name, by_rating };

// The name field (23 characters): last name, ", ", first name, padded or cut.
std::string player_list_name(std::string_view lname, std::string_view fname);

// The rating text (4 characters): "  UR" for an unrated player, otherwise the rating
// right-aligned, a longer number keeping its last four characters.
std::string player_list_rating(long rating);

// The key the list is ordered by: name field, two blanks and rating text; or rating
// text, six blanks and name field.
std::string player_list_key(std::string_view name, std::string_view rating,
                            player_list_order order);

// The header line of an order.
std::string player_list_header(player_list_order order);

// The count under the list: "Total number of players is " and the count after a blank.
std::string player_count_caption(long count);

// A line of the list with the player it stands for (0 for an event line).
struct player_list_line {
    std::string text;
    long playernum = 0;
};

// The line of a selected event: 40 blanks and the filter item.
std::string event_name_line(std::string_view filter_item);

// The entrants of the selected events (each listed once), numbered from 1 in the order
// asked: by name from the first key, by rating from the last key (so equal ratings come
// in descending name order). Opens and closes the entries and the master list; a table
// that cannot be opened throws store::error naming its file.
std::vector<player_list_line> player_list_lines(const event_flags& selected,
                                                player_list_order order);
