#pragma once
// The two sheets of a group, each printed as one job: the printouts behind the groups
// screen's keys M and P and its print-all buttons. `place_texts` are the group's places as
// the groups grid shows them.
#include "roundrobin/group_ref.h"
#include "roundrobin/screens/group_sheets.h"

#include <optional>
#include <string>
#include <vector>

void print_group_match_sheet(const group_ref& g, const std::vector<std::string>& place_texts);
void print_group_results_sheet(const group_ref& g, const std::vector<std::string>& place_texts);

// What a group sheet prints above and beside the group: the event (by its two-digit
// code), the tournament, the moment of printing, the group, the event's largest group
// size and best-of, and the places' texts. Nothing, after the message "event not found,
// cannot enter or update match scores.", when the event has no row.
std::optional<group_sheet_info> read_group_sheet_info(const std::string& event_code, int group, int size,
                                                      std::vector<std::string> place_texts);
