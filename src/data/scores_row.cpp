/*
 * Treats an event's results as one run of neighbouring rows in key order: seek the first key from
 * the event's prefix on, then walk until eventnum changes or the table ends. Counting and testing
 * open the table themselves, while deleting works on the caller's cursor.
 */
#include "data/scores_row.h"

#include "data/keys.h"
#include "data/open.h"

namespace {

// Puts the cursor on the event's first result; false when it has none.
bool seek_first_result(store::table& rs, int eventnum)
{
    rs.seek(">=", key3(eventnum));
    // The seek may land on a later event: with no results for event 7 it can stop at event 8's
    // first row, which the eventnum test rejects.
    return !rs.no_match() && !rs.eof() && rs["eventnum"].as_int() == eventnum;
}

}  // namespace

long count_event_results(int eventnum)
{
    auto scores = open_scores();
    long n = 0;
    if (!seek_first_result(scores_rs, eventnum)) return 0;
    for (; !scores_rs.eof() && scores_rs["eventnum"].as_int() == eventnum; scores_rs.move_next())
        ++n;
    return n;
}

bool event_has_results(int eventnum)
{
    auto scores = open_scores();
    return seek_first_result(scores_rs, eventnum);
}

void delete_event_results(store::table& rs, int eventnum)
{
    if (!seek_first_result(rs, eventnum)) return;
    while (!rs.eof() && rs["eventnum"].as_int() == eventnum) {
        rs.remove();
        rs.move_next();
    }
}
