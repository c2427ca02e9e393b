#include "roundrobin/seedings.h"

#include "data/keys.h"
#include "data/tournament_files.h"
#include "platform/text/numbers.h"

long advancer_index(int group, int place, int groups)
{
    return group + static_cast<long>(place - 1) * groups;
}

long seedings_draw_size(long advancers)
{
    long s = 1;
    while (s <= advancers) s *= 2;
    return s;
}

std::vector<long> tier_shuffle(long draw_size, const std::function<double()>& uniform)
{
    // d[p] is the advancer drawn for position p (1-based); within tier b+1..2b each
    // position draws from the tier until it hits a number the tier does not hold yet.
    std::vector<long> d(static_cast<std::size_t>(draw_size) + 1, 0);
    for (long p = 1; p <= draw_size && p <= 2; ++p) d[p] = p;
    for (long b = 2; b < draw_size; b *= 2) {
        std::vector<bool> taken(static_cast<std::size_t>(b) + 1, false);
        for (long p = b + 1; p <= 2 * b; ++p) {
            long r;
            do {
                r = static_cast<long>(uniform() * static_cast<double>(b)) + 1;
                if (r > b) r = b;  // a generator that reaches 1 stays inside the tier
            } while (taken[r]);
            taken[r] = true;
            d[p] = b + r;
        }
    }
    // The file holds the inverse: for seed k the position that drew k.
    std::vector<long> order(static_cast<std::size_t>(draw_size), 0);
    for (long p = 1; p <= draw_size; ++p) order[d[p] - 1] = p;
    return order;
}

std::string seedings_file_name(int eventnum) { return group_seedings_form.name(eventnum); }

std::vector<std::string> seedings_file_lines(const std::vector<long>& order)
{
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (long v : order) lines.push_back(text::zero_pad(v, 6));
    return lines;
}

std::string too_many_advancers_message(long advancers)
{
    return "The groups have " + std::to_string(advancers) +
           " advancers; an elimination draw holds at most " +
           std::to_string(max_elimination_draw) + " players. The seedings were not created.";
}
