/*
 * Moves an entry between the current row of a table and an entry_row, and looks one up by player
 * number. The reader and the writer cover the same fields, so a field added to one belongs in the
 * other too, or a row read and written back would lose it.
 */
#include "data/entry_row.h"

#include "data/fields.h"
#include "data/open.h"

entry_row read_entry_row(const store::table& rs)
{
    entry_row r;
    r.playernum = plain_long(rs[entry_fields::playernum]);
    r.events = rs[entry_fields::events].as_text();
    r.signature = plain_int(rs[entry_fields::signature]);
    // Optional fields can keep "no value" apart from 0, which the plain numbers cannot.
    r.membership = optional_int(rs[entry_fields::membership]);
    r.partner = rs[entry_fields::partner].as_text();
    r.notes = rs[entry_fields::notes].as_text();
    r.totaldue = rs[entry_fields::totaldue].as_text();
    r.totalpaid = rs[entry_fields::totalpaid].as_text();
    r.chin = optional_int(rs[entry_fields::chin]);
    r.adj = rs[entry_fields::adj].as_text();
    r.playnum = optional_long(rs[entry_fields::playnum]);
    r.late = plain_int(rs[entry_fields::late]);
    r.misc_but = rs[entry_fields::misc_but].as_text();
    r.misc_qty = rs[entry_fields::misc_qty].as_text();
    return r;
}

// Only sets fields on the row that rs stands on; making that row ready and saving it is left to
// the caller.
void write_entry_row(store::table& rs, const entry_row& r)
{
    rs.set(entry_fields::playernum, r.playernum);
    rs.set(entry_fields::events, text_or_null(r.events));
    rs.set(entry_fields::signature, r.signature);
    rs.set(entry_fields::membership, value_of(r.membership));
    rs.set(entry_fields::partner, text_or_null(r.partner));
    rs.set(entry_fields::notes, text_or_null(r.notes));
    rs.set(entry_fields::totaldue, text_or_null(r.totaldue));
    rs.set(entry_fields::totalpaid, text_or_null(r.totalpaid));
    rs.set(entry_fields::chin, value_of(r.chin));
    rs.set(entry_fields::adj, text_or_null(r.adj));
    rs.set(entry_fields::playnum, value_of(r.playnum));
    rs.set(entry_fields::late, r.late);
    rs.set(entry_fields::misc_but, text_or_null(r.misc_but));
    rs.set(entry_fields::misc_qty, text_or_null(r.misc_qty));
}

std::optional<entry_row> read_entry_of(long playernum)
{
    auto tourny = open_tourny();
    tourny_rs.seek("=", playernum);
    if (tourny_rs.no_match()) return std::nullopt;
    // The row is copied out before the table handle goes out of scope.
    return read_entry_row(tourny_rs);
}
