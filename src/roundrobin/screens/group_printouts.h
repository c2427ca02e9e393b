#pragma once
// The printouts of one group (its match sheet, its results) known by name: the groups
// screen prints a group with whichever are registered, handing it the group and the texts
// of its places as its grid shows them.
#include "roundrobin/group_ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using group_printout = std::function<void(const group_ref& g, const std::vector<std::string>& place_texts)>;

void register_group_printout(std::string name, group_printout print);
void unregister_group_printout(std::string_view name);
bool is_group_printout_registered(std::string_view name);
// Prints `g` with the printout `name`; false when none of that name is registered.
bool run_group_printout(std::string_view name, const group_ref& g, const std::vector<std::string>& place_texts);
