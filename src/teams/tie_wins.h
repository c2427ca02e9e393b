#pragma once
// The singles won between the teams of a group: for every two teams, how many singles a
// member of the one has won against a member of the other, counted from the group's
// stored results. The tie score screen shows these counts between its teams, and the
// results page of a team group prints them.
#include <vector>

// wins[i][j]: the singles won by team i against team j (i and j index `teams`, a team
// number per place, 0 for none). A team's members are its filled member places whose
// player has a row in the master list; a team number with no team row has none. Each
// pair of players counts from one stored row: the key with the row team's member first,
// else the key with the column team's member first; a side counts a singles won when its
// state is "W". Opens and closes Scores, Players and the team table.
std::vector<std::vector<int>> count_tie_wins(int eventnum, int groupnum, const std::vector<long>& teams);
