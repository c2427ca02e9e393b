/*
 * Turns entrants or round-robin advancers into a list of seeds whose length is a power of two,
 * with negative numbers filling the unused lines. Both builders collect player numbers in seeding
 * order, check the count and then pad with byes. They differ in size: a count that is already a
 * power of two gets no byes from the entrants but is doubled by the import. A refusal returns
 * early with the message set and the draw still empty, so the message tells the two outcomes
 * apart.
 */
#include "elimination/draw_rules.h"

#include "elimination/bracket.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>

bool se_drawn_entrant(const entrant& e, bool doubles, bool team)
{
    // The team test comes first, so it decides alone even when doubles is also set; an entrant
    // without a team value counts as 0 and is left out.
    if (team) return e.team.value_or(0) == 1;
    if (doubles) return e.lname.find('/') != std::string::npos;
    return true;
}

long direct_draw_size(long n)
{
    // Doubling starts at 2, so no draw is smaller than that; 5 entrants give 8.
    long s = 2;
    while (s < n) s *= 2;
    return s;
}

std::string too_many_players_message()
{
    return "The maximum amount of players for a single elimination draw is 1024.";
}

namespace {

std::vector<long> with_byes(std::vector<long> draw, long size)
{
    // The counter is lowered before use, so the first bye is -1 and never 0: five players in a
    // draw of 8 are followed by -1, -2, -3.
    long bye = 0;
    while (static_cast<long>(draw.size()) < size) draw.push_back(--bye);
    return draw;
}

}  // namespace

draw_outcome direct_draw(const std::vector<entrant>& entrants, bool doubles, bool team)
{
    struct drawn {
        int rating;
        long playernum;
    };
    std::vector<drawn> list;
    for (const entrant& e : entrants) {
        if (!se_drawn_entrant(e, doubles, team)) continue;
        // Each repeat takes a place of its own, so the limits below count places and not people;
        // an entrant with times 0 adds none.
        for (int t = 0; t < e.times; ++t) list.push_back({std::max(e.rating, 0), e.playernum});
    }
    draw_outcome out;
    const long n = static_cast<long>(list.size());
    if (n < 2) {
        out.refusal = "There is only " + text::str(static_cast<double>(n)) + " players";
        return out;
    }
    if (n > max_draw_size) {
        out.refusal = too_many_players_message();
        return out;
    }
    // Ratings above 9999 would not fit the four-digit sort field; they sort as 9999.
    std::stable_sort(list.begin(), list.end(), [](const drawn& a, const drawn& b) {
        // The cap applies only inside the comparison: player 12 rated 9999 comes before player 40
        // rated 10500, because both count as 9999.
        const int ra = std::min(a.rating, 9999), rb = std::min(b.rating, 9999);
        if (ra != rb) return ra > rb;
        return a.playernum < b.playernum;
    });
    for (const drawn& d : list) out.draw.push_back(d.playernum);
    out.draw = with_byes(std::move(out.draw), direct_draw_size(n));
    return out;
}

std::vector<long> reorder_draw(const std::vector<long>& draw, const std::vector<long>& order)
{
    std::vector<long> out;
    out.reserve(order.size());
    // With draw {11, 12, 13, -1} and order {1, 3, 2, 4} the result is {11, 13, 12, -1}. A line
    // number outside the draw, 0 included, makes at() throw std::out_of_range.
    for (long v : order) out.push_back(draw.at(static_cast<std::size_t>(v - 1)));
    return out;
}

std::string import_label(int eventnum, const std::string& event_name)
{
    return text::zero_pad(eventnum, 2) + " - " + text::pad_right(event_name, 30);
}

std::string import_question(const std::string& label)
{
    return "Are you sure you want to import round robins for Event #" + text::rtrim(label) +
           ".\nThis will initialize this event.";
}

draw_outcome import_advancers(const import_input& in)
{
    draw_outcome out;
    const std::string label = text::trim(in.label);
    if (!in.has_groups || in.groups < 1) {
        out.refusal = "Event " + label + " has no round robin groups to import.";
        return out;
    }
    if (in.adv < 1 || in.adv > 4) {
        out.refusal = "Event " + label + " advances " + std::to_string(in.adv) +
                      " players per group; the import takes 1 to 4.";
        return out;
    }
    // Checked before the table is allocated, which keeps it to 4000 slots at most.
    if (in.groups > 1000) {
        out.refusal = "Event " + label + " has " + std::to_string(in.groups) +
                      " groups; the import takes at most 1000.";
        return out;
    }
    const int g_count = in.groups, adv = in.adv;
    // advancer[(g - 1) * adv + (p - 1)]; 0 is undecided (a player number is never 0 here:
    // a bye place has player 0 and is not counted as an advancer either).
    std::vector<std::optional<long>> advancer(static_cast<std::size_t>(g_count) * adv);
    for (const group_place_result& r : in.places) {
        // A missing position becomes one past the last advancing place, so the range test below
        // skips it.
        const int place = r.advanceposition.value_or(adv + 1);
        if (r.groupnum < 1 || r.groupnum > g_count || place < 1 || place > adv) continue;
        // With 2 advancers per group, the winner of group 3 goes to index 4. A later row for the
        // same place replaces the earlier one.
        advancer[static_cast<std::size_t>(r.groupnum - 1) * adv + (place - 1)] = r.player;
    }
    std::string undecided;
    // A group is named once for each empty place, so it appears twice when two of its places are
    // open.
    for (int g = 1; g <= g_count; ++g)
        for (int p = 1; p <= adv; ++p)
            if (!advancer[static_cast<std::size_t>(g - 1) * adv + (p - 1)])
                undecided += text::str(g) + "; ";
    if (!undecided.empty()) {
        out.refusal = "Not all groups (" + undecided + ") finsihed for event " + label +
                      ". Exiting routine.";
        return out;
    }
    const long n = static_cast<long>(g_count) * adv;
    // The size must exceed the count: 6 advancers give 8, but 8 give 16.
    long size = 1;
    while (size <= n) size *= 2;
    if (size > max_draw_size) {
        out.refusal = too_many_players_message();
        return out;
    }
    std::vector<long> draw;
    for (int p = 1; p <= adv; ++p)
        for (int g = 1; g <= g_count; ++g)
            draw.push_back(*advancer[static_cast<std::size_t>(g - 1) * adv + (p - 1)]);
    draw = with_byes(std::move(draw), size);
    if (in.seedings) {
        std::vector<std::string> lines = *in.seedings;
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        std::vector<long> order;
        bool fits = static_cast<long>(lines.size()) == size;
        for (std::size_t k = 0; fits && k < lines.size(); ++k) {
            const std::string t = text::trim(lines[k]);
            // At most six digits are let through, so stol can neither throw nor overflow; any
            // other text becomes 0 and fails the range test.
            const bool digits = !t.empty() && t.size() <= 6 &&
                                std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
            const long v = digits ? std::stol(t) : 0;
            fits = v >= 1 && v <= size;
            order.push_back(v);
        }
        if (!fits) {
            out.refusal = "The seedings file " + in.seedings_name + " does not fit event " + label +
                          ": it must hold " + std::to_string(size) +
                          " lines, each a number from 1 to " + std::to_string(size) +
                          ". Make the seedings again on the round robin groups screen.";
            return out;
        }
        // The order covers the bye lines too, so the seedings can move byes as well as players.
        draw = reorder_draw(draw, order);
    }
    out.draw = std::move(draw);
    return out;
}
