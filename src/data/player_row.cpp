#include "data/player_row.h"

#include "data/fields.h"

player_row read_player_row(const store::table& rs)
{
    player_row r;
    r.playernum = plain_long(rs["playernum"]);
    r.lname = rs["lname"].as_text();
    r.fname = rs["fname"].as_text();
    r.address1 = rs["address1"].as_text();
    r.address2 = rs["address2"].as_text();
    r.city = rs["city"].as_text();
    r.state = rs["state"].as_text();
    r.zip = rs["zip"].as_text();
    r.telnum = rs["telnum"].as_text();
    r.korbanum = rs["korbanum"].as_text();
    r.club = rs["club"].as_text();
    r.ittf = plain_int(rs["ittf"]);
    r.bday = rs["bday"].as_text();
    r.tourn = plain_int(rs["tourn"]);
    r.rating = plain_int(rs["rating"]);
    r.edate = rs["edate"].as_text();
    r.dblstm = optional_int(rs["dblstm"]);
    r.sex = rs["sex"].as_text();
    r.team = optional_int(rs["team"]);
    r.country = rs["country"].as_text();
    r.fullname = rs["fullname"].as_text();
    return r;
}

void write_player_row(store::table& rs, const player_row& r)
{
    rs.set("playernum", r.playernum);
    rs.set("lname", text_or_null(r.lname));
    rs.set("fname", text_or_null(r.fname));
    rs.set("address1", text_or_null(r.address1));
    rs.set("address2", text_or_null(r.address2));
    rs.set("city", text_or_null(r.city));
    rs.set("state", text_or_null(r.state));
    rs.set("zip", text_or_null(r.zip));
    rs.set("telnum", text_or_null(r.telnum));
    rs.set("korbanum", text_or_null(r.korbanum));
    rs.set("club", text_or_null(r.club));
    rs.set("ittf", r.ittf);
    rs.set("bday", text_or_null(r.bday));
    rs.set("tourn", r.tourn);
    rs.set("rating", r.rating);
    rs.set("edate", text_or_null(r.edate));
    rs.set("dblstm", value_of(r.dblstm));
    rs.set("sex", text_or_null(r.sex));
    rs.set("team", value_of(r.team));
    rs.set("country", text_or_null(r.country));
    rs.set("fullname", text_or_null(r.fullname));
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
    r.playernum = plain_long(players["playernum"]);
    r.lname = players["lname"].as_text();
    r.fname = players["fname"].as_text();
    r.club = players["club"].as_text();
    r.city = players["city"].as_text();
    r.state = players["state"].as_text();
    r.rating = plain_int(players["rating"]);
    return r;
}
