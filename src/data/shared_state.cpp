#include "data/shared_state.h"

int current_eventnum = 0;
std::string current_eventname;
int active_eventnum = 0;
int rr_eventnum = 0;
std::string rr_eventnum_text;
std::string team_rr_eventnum_text;
int rr_groupnum = 0;
int rr_group_size = 0;
int rr_group_count = 0;
long current_playernum = 0;
store::currency membership_fee;
std::int32_t membership_type = 0;
int list_count = 0;
