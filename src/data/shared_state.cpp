/*
 * Defines the values shared between screens and returns them to their starting state, together
 * with the directories, the settings in memory and the table handles declared elsewhere. The plain
 * values are reset first, then the tables are closed, then their databases.
 */
#include "data/shared_state.h"

#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"

int current_eventnum = 0;
std::string current_eventname;
int active_eventnum = 0;
int rr_eventnum = 0;
long current_playernum = 0;
store::currency membership_fee;
std::int32_t membership_type = 0;
int list_count = 0;
std::string calendar_date;
int events_added = 0;
int grid_day = 1;

void reset_shared_state()
{
    current_eventnum = 0;
    current_eventname.clear();
    active_eventnum = 0;
    rr_eventnum = 0;
    current_playernum = 0;
    membership_fee = {};
    membership_type = 0;
    list_count = 0;
    calendar_date.clear();
    events_added = 0;
    grid_day = 1;

    tournament_path.clear();
    player_path.clear();
    master_lists_taken_up.clear();
    record_len = 0;
    tournament_settings = settings_record{};

    // Tables close before the databases they belong to. Both lists are written by hand, so a new
    // handle pair needs an entry in each.
    for (store::table* rs : {&events_rs, &players_rs, &member_rs, &tourny_rs, &scores_rs,
                             &scores2_rs, &rrgroups_rs, &teams_rs, &timesch_rs})
    {
        rs->close();
        *rs = {};
    }
    // A close that throws ends the reset there: the values above are already cleared, but later
    // handles keep their state.
    for (store::database* db : {&events_db, &players_db, &member_db, &tourny_db, &scores_db,
                                &scores2_db, &rrgroups_db, &teams_db, &timesch_db})
    {
        db->close();
        *db = {};
    }
}
