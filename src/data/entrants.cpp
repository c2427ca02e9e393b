/*
 * Joins entries to players in one pass over the entry table: each entry's player is looked up by
 * number, and the entry is kept when its event list holds the event's code.
 */
#include "data/entrants.h"

#include "data/entry_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"

std::vector<entrant> entrants_of(int eventnum)
{
    const std::string code = event_code(eventnum);
    std::vector<entrant> out;
    auto tourny = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row entry = read_entry_row(tourny_rs);
        const auto player = find_player(players_rs, entry.playernum);
        if (!player || is_hidden_player(player->lname)) continue;
        // An entry that names the event twice gives one entrant with times 2, not two entrants.
        const int times = event_code_count(entry.events, code);
        if (times == 0) continue;
        entrant e;
        e.playernum = entry.playernum;
        e.korbanum = player->korbanum;
        e.lname = player->lname;
        e.fname = player->fname;
        e.rating = player->rating;
        e.state = player->state;
        e.dblstm = player->dblstm;
        e.team = player->team;
        e.times = times;
        out.push_back(std::move(e));
    }
    return out;
}
