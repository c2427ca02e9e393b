#pragma once
// Every part's screens registered by name, as the program starts with them.
void register_all_screens();
