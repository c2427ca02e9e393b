#include "players/eligibility.h"

#include "data/open.h"
#include "players/player_record.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

namespace {

cents currency_cents(const store::currency& c)
{
    // Ten-thousandths to cents, half a cent away from zero.
    const std::int64_t u = c.units;
    return u >= 0 ? (u + 50) / 100 : -((-u + 50) / 100);
}

}  // namespace

std::map<int, event_terms> read_event_terms()
{
    std::map<int, event_terms> out;
    auto events = open_events();
    for (; !events_rs.eof(); events_rs.move_next()) {
        auto num = [](const char* f) { return static_cast<int>(events_rs.get(f).as_int()); };
        event_terms t;
        t.ety = num("ety");
        t.rcr = num("rcr");
        t.mnr = num("mnr");
        t.aty = num("aty");
        t.acr = num("acr");
        t.sex = num("sex");
        t.price = currency_cents(events_rs.get("price").as_currency());
        t.rated = num("irt") == 1;
        out[num("EventNum")] = t;
    }
    return out;
}

std::optional<int> birth_year_of(std::string_view box)
{
    const auto parts = date_box_parts(box);
    if (!parts)
        return std::nullopt;
    const std::string year = text::trim(parts->year);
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
