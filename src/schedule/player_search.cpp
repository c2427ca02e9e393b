/*
 * Builds the text rows of the player list and of the last-name search. Both functions walk the
 * entrants through walk_entrants, which pairs each entry with its player row, and differ in the
 * filter and the row layout their callbacks apply.
 */
#include "schedule/player_search.h"

#include "data/entry_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "platform/text/text.h"

#include <functional>

namespace {

// Each entrant with the player row of its number, in player number order.
void walk_entrants(const std::function<void(const entry_row&, const player_row&)>& each)
{
    auto tourny = open_tourny();
    auto players = open_players();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row e = read_entry_row(tourny_rs);
        // An entry whose number has no player row is skipped without notice, so it appears in
        // neither list.
        if (const auto p = find_player(players_rs, e.playernum)) each(e, *p);
    }
}

std::string name_of(const player_row& p) { return text::rtrim(p.lname) + ", " + text::rtrim(p.fname); }

}  // namespace

std::vector<std::string> schedule_player_rows()
{
    std::vector<std::string> rows;
    walk_entrants([&](const entry_row& e, const player_row& p) {
        if (p.lname.starts_with("-") || p.lname.find('/') != std::string::npos || text::rtrim(e.events).empty())
            return;
        rows.push_back(text::pad_right(name_of(p), 30) + " - " + key6(p.playernum));
    });
    return rows;
}

std::vector<std::string> schedule_search_rows(std::string_view typed)
{
    // The typed text is put in upper case but not trimmed, so a leading blank matches nothing.
    // Empty text matches every last name that passes the other tests. Events and slashes are not
    // tested here, unlike in schedule_player_rows.
    const std::string key = text::upper(typed);
    std::vector<std::string> rows;
    walk_entrants([&](const entry_row&, const player_row& p) {
        if (p.lname.starts_with("-") || text::trim(p.fname).empty() ||
            !text::upper(text::trim(p.lname)).starts_with(key))
            return;
        rows.push_back(text::pad_right(name_of(p), 40) + key6(p.playernum));
    });
    return rows;
}
