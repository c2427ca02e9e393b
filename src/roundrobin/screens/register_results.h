#pragma once
// Registers the round-robin results by name: the screens "rrscores" and "rrfinal", and the
// group printouts "print_match_sheet" and "print_group_results".
void register_roundrobin_results();
