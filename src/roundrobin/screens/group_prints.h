#pragma once
// The two sheets of the group the groups screen hands over (rr_eventnum_text,
// rr_groupnum, rr_group_size), each printed as one job: the commands behind its keys M
// and P and its print-all buttons.
void print_group_match_sheet();
void print_group_results_sheet();
