#pragma once
// The elimination draw file of an event as seen from outside the elimination screen:
// "SEevent<NN>.idx" in the tournament data directory. A new round-robin draw of the
// event removes it, since the draw it holds was imported from the old groups.
#include <string>

// "SEevent05.idx".
std::string elimination_draw_file_name(int eventnum);
bool elimination_draw_file_exists(int eventnum);
