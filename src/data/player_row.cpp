#include "data/player_row.h"

#include "data/fields.h"

player_row read_player_row(const store::table& rs)
{
    player_row r;
    r.playernum = plain_long(rs[player_fields::playernum]);
    r.lname = rs[player_fields::lname].as_text();
    r.fname = rs[player_fields::fname].as_text();
    r.address1 = rs[player_fields::address1].as_text();
    r.address2 = rs[player_fields::address2].as_text();
    r.city = rs[player_fields::city].as_text();
    r.state = rs[player_fields::state].as_text();
    r.zip = rs[player_fields::zip].as_text();
    r.telnum = rs[player_fields::telnum].as_text();
    r.korbanum = rs[player_fields::korbanum].as_text();
    r.club = rs[player_fields::club].as_text();
    r.ittf = plain_int(rs[player_fields::ittf]);
    r.bday = rs[player_fields::bday].as_text();
    r.tourn = plain_int(rs[player_fields::tourn]);
    r.rating = plain_int(rs[player_fields::rating]);
    r.edate = rs[player_fields::edate].as_text();
    r.dblstm = optional_int(rs[player_fields::dblstm]);
    r.sex = rs[player_fields::sex].as_text();
    r.team = optional_int(rs[player_fields::team]);
    r.country = rs[player_fields::country].as_text();
    r.fullname = rs[player_fields::fullname].as_text();
    return r;
}

void write_player_row(store::table& rs, const player_row& r)
{
    rs.set(player_fields::playernum, r.playernum);
    rs.set(player_fields::lname, text_or_null(r.lname));
    rs.set(player_fields::fname, text_or_null(r.fname));
    rs.set(player_fields::address1, text_or_null(r.address1));
    rs.set(player_fields::address2, text_or_null(r.address2));
    rs.set(player_fields::city, text_or_null(r.city));
    rs.set(player_fields::state, text_or_null(r.state));
    rs.set(player_fields::zip, text_or_null(r.zip));
    rs.set(player_fields::telnum, text_or_null(r.telnum));
    rs.set(player_fields::korbanum, text_or_null(r.korbanum));
    rs.set(player_fields::club, text_or_null(r.club));
    rs.set(player_fields::ittf, r.ittf);
    rs.set(player_fields::bday, text_or_null(r.bday));
    rs.set(player_fields::tourn, r.tourn);
    rs.set(player_fields::rating, r.rating);
    rs.set(player_fields::edate, text_or_null(r.edate));
    rs.set(player_fields::dblstm, value_of(r.dblstm));
    rs.set(player_fields::sex, text_or_null(r.sex));
    rs.set(player_fields::team, value_of(r.team));
    rs.set(player_fields::country, text_or_null(r.country));
    rs.set(player_fields::fullname, text_or_null(r.fullname));
}

std::optional<player_row> find_player(store::table& players, long playernum)
{
    players.seek("=", playernum);
    if (players.no_match()) return std::nullopt;
    return read_player_row(players);
}

std::optional<player_row> find_player_for_place(store::table& players, long playernum)
{
    players.seek("=", playernum);
    if (players.no_match()) return std::nullopt;
    player_row r;
    r.playernum = plain_long(players[player_fields::playernum]);
    r.lname = players[player_fields::lname].as_text();
    r.fname = players[player_fields::fname].as_text();
    r.club = players[player_fields::club].as_text();
    r.city = players[player_fields::city].as_text();
    r.state = players[player_fields::state].as_text();
    r.rating = plain_int(players[player_fields::rating]);
    return r;
}
