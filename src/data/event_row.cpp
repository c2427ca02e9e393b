/*
 * Moves events between the Events table and event_row, and answers the questions the draw screens
 * ask about them. The reader and writer handle the cursor's current row only; read_all_events and
 * read_event open the table and place the cursor for them. events_for_drawing builds on the full
 * list, using stored_event_format to part the events that have a format from those that do not,
 * and events_without_format_note words the latter for the screen.
 */
#include "data/event_row.h"

#include "data/fields.h"
#include "data/keys.h"
#include "data/open.h"
#include "platform/text/text.h"

// Fields read with plain_int lose the difference between Null and 0, so a row read and written
// back stores 0 where such a field was Null. Only those read with optional_int keep their Null.
event_row read_event_row(const store::table& rs)
{
    event_row r;
    r.eventnum = plain_int(rs[event_fields::eventnum]);
    r.name = rs[event_fields::name].as_text();
    r.day = optional_int(rs[event_fields::day]);
    r.time = rs[event_fields::time].as_text();
    r.price = rs[event_fields::price].as_currency();
    r.ety = plain_int(rs[event_fields::ety]);
    r.rcr = plain_int(rs[event_fields::rcr]);
    r.aty = plain_int(rs[event_fields::aty]);
    r.acr = plain_int(rs[event_fields::acr]);
    r.typ = optional_int(rs[event_fields::typ]);
    r.pty = optional_int(rs[event_fields::pty]);
    r.mxe = plain_int(rs[event_fields::mxe]);
    r.irt = plain_int(rs[event_fields::irt]);
    r.adv = plain_int(rs[event_fields::adv]);
    r.sdo = plain_int(rs[event_fields::sdo]);
    r.dbl = plain_int(rs[event_fields::dbl]);
    r.emg = plain_int(rs[event_fields::emg]);
    r.pmg = plain_int(rs[event_fields::pmg]);
    r.tem = plain_int(rs[event_fields::tem]);
    r.sex = optional_int(rs[event_fields::sex]);
    r.dis = plain_int(rs[event_fields::dis]);
    r.mnr = plain_int(rs[event_fields::mnr]);
    r.tyg = plain_int(rs[event_fields::tyg]);
    return r;
}

// Sets fields only: the caller starts the add or edit before and stores the row after. A field
// added to event_row must be set here and read above, or its value is lost on the way.
void write_event_row(store::table& rs, const event_row& r)
{
    rs.set(event_fields::eventnum, r.eventnum);
    rs.set(event_fields::name, r.name);
    rs.set(event_fields::day, value_of(r.day));
    rs.set(event_fields::time, r.time);
    rs.set(event_fields::price, r.price);
    rs.set(event_fields::ety, r.ety);
    rs.set(event_fields::rcr, r.rcr);
    rs.set(event_fields::aty, r.aty);
    rs.set(event_fields::acr, r.acr);
    rs.set(event_fields::typ, value_of(r.typ));
    rs.set(event_fields::pty, value_of(r.pty));
    rs.set(event_fields::mxe, r.mxe);
    rs.set(event_fields::irt, r.irt);
    rs.set(event_fields::adv, r.adv);
    rs.set(event_fields::sdo, r.sdo);
    rs.set(event_fields::dbl, r.dbl);
    rs.set(event_fields::emg, r.emg);
    rs.set(event_fields::pmg, r.pmg);
    rs.set(event_fields::tem, r.tem);
    rs.set(event_fields::sex, value_of(r.sex));
    rs.set(event_fields::dis, r.dis);
    rs.set(event_fields::mnr, r.mnr);
    rs.set(event_fields::tyg, r.tyg);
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
    // A seek that finds nothing is told only by no_match, so it is asked before the row is read.
    if (events_rs.no_match()) return std::nullopt;
    return read_event_row(events_rs);
}

// Both values must fit together: 1 and 0 is no format, although each value occurs in a valid pair.
std::optional<event_format_kind> stored_event_format(std::optional<int> typ, std::optional<int> pty)
{
    if (!typ || !pty) return std::nullopt;
    if (*typ == 0 && *pty == 1) return event_format_kind::rr_only;
    if (*typ == 0 && *pty == 0) return event_format_kind::rr_to_se;
    if (*typ == 1 && *pty == 1) return event_format_kind::se_only;
    return std::nullopt;
}

// The rows are all read before the first callback runs. An event with a format that `listed` turns
// down appears in neither list, and `candidate` is never asked about it.
draw_event_choice events_for_drawing(const std::function<bool(event_format_kind, const event_row&)>& listed,
                                     const std::function<bool(const event_row&)>& candidate)
{
    draw_event_choice choice;
    for (const event_row& e : read_all_events()) {
        if (const auto format = stored_event_format(e.typ, e.pty)) {
            if (listed(*format, e)) choice.items.push_back(event_list_item(e.eventnum, e.name, event_item_style::dot));
        } else if (candidate(e)) {
            // Trimmed because the name ends up inside a sentence, where trailing blanks would show
            // before the next word or stop.
            choice.without_format.push_back(event_list_item(e.eventnum, text::rtrim(e.name), event_item_style::dash));
        }
    }
    return choice;
}

// Takes the texts of without_format as they are; a single event gives "Choose its Event Format",
// two or more "Choose each one's Event Format".
std::string events_without_format_note(const std::vector<std::string>& named)
{
    if (named.empty()) return {};
    return "Not listed, for want of a format: " + text::listed(named) +
           ". Choose " + (named.size() == 1 ? "its" : "each one's") +
           " Event Format on the event screen (Databases > Event).";
}
