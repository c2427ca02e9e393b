#pragma once
// The Scores table (saved match results) as the draws see it: whether an event has saved
// results, how many, and deleting them when the event is drawn anew. Every result key
// begins with its event as three digits.
#include "platform/store/store.h"

// Results of the event: the rows from its three-digit prefix on while their eventnum is
// the event's (round robin, team ties and elimination alike). Each opens and closes the
// table.
long count_event_results(int eventnum);
bool event_has_results(int eventnum);

// Deletes those rows on an open Scores cursor (open_scores).
void delete_event_results(store::table& scores, int eventnum);
