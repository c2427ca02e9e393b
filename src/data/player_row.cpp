/*
 * Moves players between a store cursor and player_row through one table, fields_io, whose entry
 * for a field holds its name and the functions that read, take and hand over its value. Reads and
 * writes are loops over that table filtered by a player_field_set; the whole-row functions pass
 * the full set. player_row_writer runs the same loop with the field positions looked up
 * beforehand. The writers only set fields: the caller begins the add or edit and stores it with
 * update. The look-ups seek on the index the cursor is already set to and leave it on the row they
 * return.
 */
#include "data/player_row.h"

#include "data/fields.h"
#include "data/tables.h"
#include "platform/text/text.h"

#include <array>

namespace {

// Each field's name, the value the row gives it, and how the row takes the stored value,
// in the order of the enumeration.
struct field_io {
    std::string_view name;
    // Takes the row as const, so a text stays in it and the same row can be written again.
    store::value (*value)(const player_row&);
    void (*take)(player_row&, const store::value&);
    // The value, taking a text over from the row.
    store::value (*hand_over)(player_row&);
};

// The member is a template argument, so the lambdas capture nothing and convert to the plain
// function pointers field_io holds.
template <std::string player_row::*member>
constexpr field_io text_field(std::string_view name)
{
    return {name, [](const player_row& r) { return text_or_null(r.*member); },
            [](player_row& r, const store::value& v) { r.*member = v.as_text(); },
            [](player_row& r) { return (r.*member).empty() ? store::value{} : store::value(std::move(r.*member)); }};
}

// A number has nothing to move, so value and hand_over do the same, and a 0 is written as 0, not
// as no value.
template <int player_row::*member>
constexpr field_io number_field(std::string_view name)
{
    return {name, [](const player_row& r) { return store::value(r.*member); },
            [](player_row& r, const store::value& v) { r.*member = plain_int(v); },
            [](player_row& r) { return store::value(r.*member); }};
}

// Keeps a field that was never set apart from a stored 0, which a plain int member could not do.
template <std::optional<int> player_row::*member>
constexpr field_io optional_field(std::string_view name)
{
    return {name, [](const player_row& r) { return value_of(r.*member); },
            [](player_row& r, const store::value& v) { r.*member = optional_int(v); },
            [](player_row& r) { return value_of(r.*member); }};
}

// The loops use one index for both this array and the field set. player_field::rating is 14, so
// rating must be the fifteenth entry: two swapped entries would still compile, but choosing one
// field would then move the other. An entry left out would leave null function pointers at the
// end.
const field_io fields_io[player_field_count] = {
    {player_fields::playernum, [](const player_row& r) { return store::value(r.playernum); },
     [](player_row& r, const store::value& v) { r.playernum = plain_long(v); },
     [](player_row& r) { return store::value(r.playernum); }},
    text_field<&player_row::lname>(player_fields::lname),
    text_field<&player_row::fname>(player_fields::fname),
    text_field<&player_row::address1>(player_fields::address1),
    text_field<&player_row::address2>(player_fields::address2),
    text_field<&player_row::city>(player_fields::city),
    text_field<&player_row::state>(player_fields::state),
    text_field<&player_row::zip>(player_fields::zip),
    text_field<&player_row::telnum>(player_fields::telnum),
    text_field<&player_row::korbanum>(player_fields::korbanum),
    text_field<&player_row::club>(player_fields::club),
    number_field<&player_row::ittf>(player_fields::ittf),
    text_field<&player_row::bday>(player_fields::bday),
    number_field<&player_row::tourn>(player_fields::tourn),
    number_field<&player_row::rating>(player_fields::rating),
    text_field<&player_row::edate>(player_fields::edate),
    optional_field<&player_row::dblstm>(player_fields::dblstm),
    text_field<&player_row::sex>(player_fields::sex),
    optional_field<&player_row::team>(player_fields::team),
    text_field<&player_row::country>(player_fields::country),
    text_field<&player_row::fullname>(player_fields::fullname),
    text_field<&player_row::lplayed>(player_fields::lplayed),
};

}  // namespace

// A field outside the set keeps its default, so an unread rating looks like a stored 0. Writing
// such a partial row back with write_player_row would overwrite the fields that were not read;
// pass the same set to write_player_fields instead.
player_row read_player_fields(const store::table& rs, player_field_set fields)
{
    player_row r;
    for (int i = 0; i < player_field_count; ++i)
        if (fields.has(static_cast<player_field>(i)))
            fields_io[i].take(r, rs[fields_io[i].name]);
    return r;
}

player_row read_player_row(const store::table& rs)
{
    return read_player_fields(rs, player_field_set::all());
}

int player_field_width(player_field field)
{
    // Built on the first call from the table's definition and kept, so later calls only index the
    // array.
    static const auto widths = [] {
        // Starts at 0, which is what a field that is not a text keeps.
        std::array<int, player_field_count> w{};
        for (int i = 0; i < player_field_count; ++i)
            for (const store::field_def& f : players_table_def().fields)
                if (f.type == store::field_type::text && f.name == fields_io[i].name)
                    w[static_cast<std::size_t>(i)] = f.size;
        return w;
    }();
    return widths[static_cast<std::size_t>(field)];
}

void write_player_fields(store::table& rs, const player_row& r, player_field_set fields)
{
    for (int i = 0; i < player_field_count; ++i)
        if (fields.has(static_cast<player_field>(i)))
            rs.set(fields_io[i].name, fields_io[i].value(r));
}

void write_player_row(store::table& rs, const player_row& r)
{
    write_player_fields(rs, r, player_field_set::all());
}

void write_player_fields(store::table& rs, player_row&& r, player_field_set fields)
{
    // Only the chosen fields hand their texts over; the row keeps the others.
    for (int i = 0; i < player_field_count; ++i)
        if (fields.has(static_cast<player_field>(i)))
            rs.set(fields_io[i].name, fields_io[i].hand_over(r));
}

void write_player_row(store::table& rs, player_row&& r)
{
    // The named parameter is an lvalue, so without std::move this would pick the overload that
    // copies.
    write_player_fields(rs, std::move(r), player_field_set::all());
}

player_row_writer::player_row_writer(store::table& rs) : players_(rs)
{
    // Looks up all the fields, since the set passed to write may differ from row to row. The
    // positions belong to this cursor and are indexed by player_field, as fields_io is.
    for (int i = 0; i < player_field_count; ++i)
        position_[static_cast<std::size_t>(i)] = rs.field_position(fields_io[i].name);
}

// Passes the value on as it is: the turning of an empty text into no value is done by hand_over,
// which this path skips.
void player_row_writer::set(player_field field, store::value&& v)
{
    players_.set_at(position_[static_cast<std::size_t>(field)], std::move(v));
}

void player_row_writer::write(player_row&& r, player_field_set fields)
{
    for (int i = 0; i < player_field_count; ++i)
        if (fields.has(static_cast<player_field>(i)))
            players_.set_at(position_[static_cast<std::size_t>(i)], fields_io[i].hand_over(r));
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
    return read_player_fields(players, {player_field::playernum, player_field::lname, player_field::fname,
                                        player_field::city, player_field::state, player_field::club,
                                        player_field::rating});
}

// Cuts before trimming, so leading blanks count towards the 30 characters, and a cut that ends on
// a blank gives a shorter name.
std::string combined_name(std::string_view name) { return text::trim(text::left(name, 30)); }

std::optional<player_row> seek_combined_player(store::table& players, int eventnum, std::string_view name)
{
    if (name.empty() || players.record_count() == 0) return std::nullopt;
    players.seek("=", std::string(name));
    if (players.no_match()) return std::nullopt;
    // Several rows can share a full name: a person, or pairs of the same name in other events.
    // They stand together in the name index, so the walk ends at the first different name. For
    // event 12, a blank-named row with address1 "7" is passed over and the next one with "12" is
    // returned.
    for (; !players.eof(); players.move_next()) {
        player_row p = read_player_row(players);
        if (text::collate(p.fullname, name) != 0) return std::nullopt;
        // A combined player's first name is a single blank; a person always has one.
        if (text::trim(p.fname).empty() && text::val(p.address1) == eventnum) return p;
    }
    // Reached when the rows of that name run to the end of the table without a match.
    return std::nullopt;
}
