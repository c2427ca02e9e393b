#include "data/entry_row.h"

#include "data/fields.h"
#include "data/open.h"

entry_row read_entry_row(const store::table& rs)
{
    entry_row r;
    r.playernum = plain_long(rs["Playernum"]);
    r.events = rs["Events"].as_text();
    r.signature = plain_int(rs["signature"]);
    r.membership = optional_int(rs["membership"]);
    r.partner = rs["partner"].as_text();
    r.notes = rs["notes"].as_text();
    r.totaldue = rs["totaldue"].as_text();
    r.totalpaid = rs["totalpaid"].as_text();
    r.chin = optional_int(rs["chin"]);
    r.adj = rs["adj"].as_text();
    r.playnum = optional_long(rs["playnum"]);
    r.late = plain_int(rs["late"]);
    r.misc_but = rs["misc_but"].as_text();
    r.misc_qty = rs["misc_qty"].as_text();
    return r;
}

void write_entry_row(store::table& rs, const entry_row& r)
{
    rs.set("Playernum", r.playernum);
    rs.set("Events", text_or_null(r.events));
    rs.set("signature", r.signature);
    rs.set("membership", value_of(r.membership));
    rs.set("partner", text_or_null(r.partner));
    rs.set("notes", text_or_null(r.notes));
    rs.set("totaldue", text_or_null(r.totaldue));
    rs.set("totalpaid", text_or_null(r.totalpaid));
    rs.set("chin", value_of(r.chin));
    rs.set("adj", text_or_null(r.adj));
    rs.set("playnum", value_of(r.playnum));
    rs.set("late", r.late);
    rs.set("misc_but", text_or_null(r.misc_but));
    rs.set("misc_qty", text_or_null(r.misc_qty));
}

std::optional<entry_row> read_entry_of(long playernum)
{
    auto tourny = open_tourny();
    tourny_rs.seek("=", playernum);
    if (tourny_rs.no_match()) return std::nullopt;
    return read_entry_row(tourny_rs);
}
