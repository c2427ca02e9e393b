/*
 * Reads, writes, finds and deletes the rows of round-robin groups and builds their text keys. Each
 * key begins with the event's digits, so an event's rows stand together and can be walked from a
 * seek until eventnum changes. Functions given a cursor leave opening and updating to the caller,
 * while the two queries at the end open the table themselves.
 */
#include "data/rrgroups_row.h"

#include "data/keys.h"
#include "data/open.h"
#include "platform/text/numbers.h"

rrgroups_row read_rrgroups_row(const store::table& rs)
{
    rrgroups_row r;
    r.recordid = rs[rrgroups_fields::recordid].as_text();
    r.eventnum = static_cast<int>(rs[rrgroups_fields::eventnum].as_int());
    r.position = static_cast<int>(rs[rrgroups_fields::position].as_int());
    r.groupnum = static_cast<int>(rs[rrgroups_fields::groupnum].as_int());
    r.rating = static_cast<int>(rs[rrgroups_fields::rating].as_int());
    r.player = static_cast<long>(rs[rrgroups_fields::player].as_int());
    // A place that has not advanced holds no value; the test keeps that apart from a stored 0.
    const store::value adv = rs[rrgroups_fields::advanceposition];
    if (!adv.is_null()) r.advanceposition = static_cast<int>(adv.as_int());
    return r;
}

void write_rrgroups_fields(store::table& rs, const rrgroups_row& r)
{
    rs.set(rrgroups_fields::recordid, r.recordid);
    rs.set(rrgroups_fields::eventnum, r.eventnum);
    rs.set(rrgroups_fields::position, r.position);
    rs.set(rrgroups_fields::groupnum, r.groupnum);
    rs.set(rrgroups_fields::rating, r.rating);
    rs.set(rrgroups_fields::player, r.player);
    rs.set(rrgroups_fields::advanceposition, r.advanceposition ? store::value(*r.advanceposition) : store::value{});
}

// Three digits and sixteen zeros make 19 characters, as long as a full place key, and sort ahead
// of the places of group 1 onwards.
std::string rrgroups_header_key(int eventnum) { return key3(eventnum) + std::string(16, '0'); }

std::string rrgroups_place_prefix(int eventnum, int groupnum, int position)
{
    return key3(eventnum) + key3(groupnum) + key3(position);
}

std::string rrgroups_row_key(int eventnum, int groupnum, int position, int rating, long player)
{
    // Event 5, group 2, position 0, rating 1850 and player 37 give "0050020001850000037".
    return rrgroups_place_prefix(eventnum, groupnum, position) + text::zero_pad(rating, 4) +
           key6(player);
}

bool seek_group_place(store::table& rs, int eventnum, int groupnum, int position)
{
    // The rating and player that end the key are unknown here, so the seek takes the first key at
    // or after the prefix, which also finds a bye keyed by the prefix alone.
    rs.seek(">=", rrgroups_place_prefix(eventnum, groupnum, position));
    if (rs.no_match() || rs.eof()) return false;
    // When the place has no row, the seek lands on a later one, which this comparison rejects.
    return rs[rrgroups_fields::eventnum].as_int() == eventnum && rs[rrgroups_fields::groupnum].as_int() == groupnum &&
           rs[rrgroups_fields::position].as_int() == position;
}

void delete_event_groups(store::table& rs, int eventnum)
{
    rs.seek(">=", key3(eventnum));
    if (rs.no_match()) return;
    // The seek fixes only the start; this test keeps the deletion from running into the next
    // event.
    while (!rs.eof() && rs[rrgroups_fields::eventnum].as_int() == eventnum) {
        rs.remove();
        rs.move_next();
    }
}

std::optional<rrgroups_row> read_rrgroups_header(int eventnum)
{
    auto groups = open_rrgroups();
    rrgroups_rs.seek("=", rrgroups_header_key(eventnum));
    if (rrgroups_rs.no_match()) return std::nullopt;
    return read_rrgroups_row(rrgroups_rs);
}

std::optional<event_groups> read_event_groups(int eventnum)
{
    auto groups = open_rrgroups();
    rrgroups_rs.seek("=", rrgroups_header_key(eventnum));
    if (rrgroups_rs.no_match()) return std::nullopt;
    event_groups g;
    g.header = read_rrgroups_row(rrgroups_rs);
    // Steps past the header first, so it is not taken for a place.
    for (rrgroups_rs.move_next(); !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
        rrgroups_row r = read_rrgroups_row(rrgroups_rs);
        if (r.eventnum != eventnum) break;
        g.places.push_back(std::move(r));
    }
    return g;
}
