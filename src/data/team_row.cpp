#include "data/team_row.h"

#include "data/fields.h"

namespace {

const char* const member_fields[team_places] = {"player1", "player2", "player3", "player4",
                                                "player5"};

}  // namespace

team_row read_team_row(const store::table& rs)
{
    team_row r;
    r.recordnum = plain_long(rs["recordnum"]);
    r.recordid = rs["recordid"].as_text();
    r.eventnum = plain_int(rs["eventnum"]);
    for (int i = 0; i < team_places; ++i)
        r.members[static_cast<std::size_t>(i)] = plain_long(rs[member_fields[i]]);
    r.teamname = rs["teamname"].as_text();
    r.teamrating = plain_long(rs["teamrating"]);
    return r;
}

void write_team_row(store::table& rs, const team_row& r)
{
    rs.set("recordid", text_or_null(r.recordid));
    rs.set("eventnum", r.eventnum);
    for (int i = 0; i < team_places; ++i)
        rs.set(member_fields[i], r.members[static_cast<std::size_t>(i)]);
    rs.set("teamname", text_or_null(r.teamname));
    rs.set("teamrating", r.teamrating);
}
