/*
 * Copies a pair or team between a cursor's current row and a team_row, matching members by
 * position, so place 0 is player1. Writing only sets fields: the caller begins the add or edit
 * beforehand and completes it afterwards.
 */
#include "data/team_row.h"

#include "data/fields.h"

team_row read_team_row(const store::table& rs)
{
    team_row r;
    r.recordnum = plain_long(rs[team_fields::recordnum]);
    r.recordid = rs[team_fields::recordid].as_text();
    r.eventnum = plain_int(rs[team_fields::eventnum]);
    for (int i = 0; i < team_places; ++i)
        r.members[static_cast<std::size_t>(i)] = plain_long(rs[team_fields::members[i]]);
    r.teamname = rs[team_fields::teamname].as_text();
    r.teamrating = plain_long(rs[team_fields::teamrating]);
    return r;
}

void write_team_row(store::table& rs, const team_row& r)
{
    rs.set(team_fields::recordid, text_or_null(r.recordid));
    rs.set(team_fields::eventnum, r.eventnum);
    // All five places are written, empty ones as 0, so a team cut from five players to two keeps
    // none of the former members.
    for (int i = 0; i < team_places; ++i)
        rs.set(team_fields::members[i], r.members[static_cast<std::size_t>(i)]);
    rs.set(team_fields::teamname, text_or_null(r.teamname));
    rs.set(team_fields::teamrating, r.teamrating);
}
