#include "data/event_row.h"

#include "data/fields.h"
#include "data/open.h"

event_row read_event_row(const store::table& rs)
{
    event_row r;
    r.eventnum = plain_int(rs["EventNum"]);
    r.name = rs["EventName"].as_text();
    r.day = optional_int(rs["Day"]);
    r.time = rs["Time"].as_text();
    r.price = rs["price"].as_currency();
    r.ety = plain_int(rs["ety"]);
    r.rcr = plain_int(rs["rcr"]);
    r.aty = plain_int(rs["aty"]);
    r.acr = plain_int(rs["acr"]);
    r.typ = optional_int(rs["typ"]);
    r.pty = optional_int(rs["pty"]);
    r.mxe = plain_int(rs["mxe"]);
    r.irt = plain_int(rs["irt"]);
    r.adv = plain_int(rs["adv"]);
    r.sdo = plain_int(rs["sdo"]);
    r.dbl = plain_int(rs["dbl"]);
    r.emg = plain_int(rs["emg"]);
    r.pmg = plain_int(rs["pmg"]);
    r.tem = plain_int(rs["tem"]);
    r.sex = optional_int(rs["sex"]);
    r.dis = plain_int(rs["dis"]);
    r.mnr = plain_int(rs["mnr"]);
    r.tyg = plain_int(rs["tyg"]);
    return r;
}

void write_event_row(store::table& rs, const event_row& r)
{
    rs.set("EventNum", r.eventnum);
    rs.set("EventName", r.name);
    rs.set("Day", value_of(r.day));
    rs.set("Time", r.time);
    rs.set("price", r.price);
    rs.set("ety", r.ety);
    rs.set("rcr", r.rcr);
    rs.set("aty", r.aty);
    rs.set("acr", r.acr);
    rs.set("typ", value_of(r.typ));
    rs.set("pty", value_of(r.pty));
    rs.set("mxe", r.mxe);
    rs.set("irt", r.irt);
    rs.set("adv", r.adv);
    rs.set("sdo", r.sdo);
    rs.set("dbl", r.dbl);
    rs.set("emg", r.emg);
    rs.set("pmg", r.pmg);
    rs.set("tem", r.tem);
    rs.set("sex", value_of(r.sex));
    rs.set("dis", r.dis);
    rs.set("mnr", r.mnr);
    rs.set("tyg", r.tyg);
}

std::vector<event_row> read_all_events()
{
    std::vector<event_row> rows;
    auto events = open_events();
    for (; !events_rs.eof(); events_rs.move_next())
        rows.push_back(read_event_row(events_rs));
    return rows;
}

std::optional<event_row> read_event(int eventnum)
{
    auto events = open_events();
    if (events_rs.record_count() == 0) return std::nullopt;
    events_rs.seek("=", eventnum);
    if (events_rs.no_match()) return std::nullopt;
    return read_event_row(events_rs);
}
