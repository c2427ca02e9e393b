#pragma once
// Registers the round-robin results by name: the screens "rrscores" and "rrfinal", and the
// commands "print_match_sheet" and "print_group_results" of the group handed over.
void register_roundrobin_results();
