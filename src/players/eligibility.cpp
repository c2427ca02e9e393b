/*
 * Turns event rows into the terms an entry is tested against, takes the birth year out of the date
 * box and tests one player against one event. Each rule the event sets is checked in turn, and a
 * single failed one refuses.
 */
#include "players/eligibility.h"

#include "data/event_row.h"
#include "players/player_record.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

event_terms event_terms_of(const event_row& ev)
{
    event_terms t;
    t.ety = ev.ety;
    t.rcr = ev.rcr;
    t.mnr = ev.mnr;
    t.aty = ev.aty;
    t.acr = ev.acr;
    // A sex without a value becomes 0, which sets no sex rule.
    t.sex = ev.sex.value_or(0);
    t.price = currency_cents(ev.price);
    t.rated = ev.irt == 1;
    return t;
}

std::map<int, event_terms> read_event_terms()
{
    std::map<int, event_terms> out;
    for (const event_row& ev : read_all_events()) out[ev.eventnum] = event_terms_of(ev);
    return out;
}

std::optional<int> birth_year_of(std::string_view box)
{
    const auto parts = date_box_parts(box);
    if (!parts)
        return std::nullopt;
    const std::string year = text::trim(parts->year);
    // Nine characters at most keep the number within int, as 999999999 is below 2147483647.
    if (year.empty() || year[0] < '0' || year[0] > '9' || year.size() > 9)
        return std::nullopt;
    return static_cast<int>(text::val(year));
}

bool refused_by_event(const event_terms& e, const entrant_facts& p, int this_year)
{
    bool refused = false;
    const bool rating_rule = e.ety == 1 || e.ety == 3;
    const bool age_rule = e.ety == 2 || e.ety == 3;
    if (rating_rule && (p.rating >= e.rcr || p.rating < e.mnr))
        refused = true;
    if (age_rule) {
        const int age = this_year - p.birth_year.value_or(assumed_birth_year);
        // With acr 40, a player born in 1990 is 34 in 2024: aty 0 refuses him as too young, any
        // other aty lets him pass.
        if (age > 0 && (e.aty == 0 ? age < e.acr : age > e.acr))
            refused = true;
    }
    if (e.sex != 0) {
        const std::string s = text::upper(p.sex);
        const bool passes = (e.sex == 1 && s == "M") || (e.sex == 2 && s == "F");
        if (!passes)
            refused = true;
    }
    return refused;
}
