#pragma once
// The selection handed from screen to screen: which event, group and player the user
// is working on, and the results of the small pickers.
#include "platform/store/store.h"

#include <cstdint>
#include <string>

extern int current_eventnum;
extern std::string current_eventname;
extern int active_eventnum;
extern int rr_eventnum;
extern std::string rr_eventnum_text;
extern std::string team_rr_eventnum_text;
extern int rr_groupnum;
extern int rr_group_size;
extern int rr_group_count;
extern long current_playernum;
extern store::currency membership_fee;  // the fee of the membership type just picked
extern std::int32_t membership_type;
extern int list_count;
