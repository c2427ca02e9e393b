#include "data/player_row.h"

#include "data/fields.h"
#include "data/tables.h"

#include <array>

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
    r.lplayed = rs[player_fields::lplayed].as_text();
    return r;
}

namespace {

// Each field's name and the value the row gives it, in the order of the enumeration.
struct field_writer {
    const char* name;
    store::value (*value)(const player_row&);
};

const field_writer writers[player_field_count] = {
    {player_fields::playernum, [](const player_row& r) { return store::value(r.playernum); }},
    {player_fields::lname, [](const player_row& r) { return text_or_null(r.lname); }},
    {player_fields::fname, [](const player_row& r) { return text_or_null(r.fname); }},
    {player_fields::address1, [](const player_row& r) { return text_or_null(r.address1); }},
    {player_fields::address2, [](const player_row& r) { return text_or_null(r.address2); }},
    {player_fields::city, [](const player_row& r) { return text_or_null(r.city); }},
    {player_fields::state, [](const player_row& r) { return text_or_null(r.state); }},
    {player_fields::zip, [](const player_row& r) { return text_or_null(r.zip); }},
    {player_fields::telnum, [](const player_row& r) { return text_or_null(r.telnum); }},
    {player_fields::korbanum, [](const player_row& r) { return text_or_null(r.korbanum); }},
    {player_fields::club, [](const player_row& r) { return text_or_null(r.club); }},
    {player_fields::ittf, [](const player_row& r) { return store::value(r.ittf); }},
    {player_fields::bday, [](const player_row& r) { return text_or_null(r.bday); }},
    {player_fields::tourn, [](const player_row& r) { return store::value(r.tourn); }},
    {player_fields::rating, [](const player_row& r) { return store::value(r.rating); }},
    {player_fields::edate, [](const player_row& r) { return text_or_null(r.edate); }},
    {player_fields::dblstm, [](const player_row& r) { return value_of(r.dblstm); }},
    {player_fields::sex, [](const player_row& r) { return text_or_null(r.sex); }},
    {player_fields::team, [](const player_row& r) { return value_of(r.team); }},
    {player_fields::country, [](const player_row& r) { return text_or_null(r.country); }},
    {player_fields::fullname, [](const player_row& r) { return text_or_null(r.fullname); }},
    {player_fields::lplayed, [](const player_row& r) { return text_or_null(r.lplayed); }},
};

}  // namespace

int player_field_width(player_field field)
{
    static const auto widths = [] {
        std::array<int, player_field_count> w{};
        for (int i = 0; i < player_field_count; ++i)
            for (const store::field_def& f : players_table_def().fields)
                if (f.type == store::field_type::text && f.name == writers[i].name)
                    w[static_cast<std::size_t>(i)] = f.size;
        return w;
    }();
    return widths[static_cast<std::size_t>(field)];
}

void write_player_fields(store::table& rs, const player_row& r, player_field_set fields)
{
    for (int i = 0; i < player_field_count; ++i)
        if (fields.has(static_cast<player_field>(i)))
            rs.set(writers[i].name, writers[i].value(r));
}

void write_player_row(store::table& rs, const player_row& r)
{
    write_player_fields(rs, r, player_field_set::all());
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
