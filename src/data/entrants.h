#pragma once
// Who is entered in an event: the entries that name it, with their players.
#include <optional>
#include <string>
#include <vector>

// One entrant of an event: a player (or a pair's or team's combined player) whose entry
// names the event.
struct entrant {
    long playernum = 0;
    std::string korbanum;           // membership number
    std::string lname;
    std::string fname;
    int rating = 0;
    std::string state;
    std::optional<int> dblstm;      // 1 for a doubles pair's combined player
    std::optional<int> team;        // 1 for a team's combined player
    int times = 1;                  // how often the entry names the event
};

// The entrants of event `eventnum` in entry-table order. An entry without a player row,
// and a hidden player, is passed over. Opens and closes the entry and player tables;
// throws store::error naming the file when one cannot be opened.
std::vector<entrant> entrants_of(int eventnum);
