/*
 * Converts between an advancer's number and the group and place it stands for. The numbers run
 * through the first places of all groups, then through the second places, and so on. The labels
 * are all made from that split, and one form is turned back into the number. The seedings file is
 * read here as well, and an exchange of two seeds works on a copy in memory.
 */
#include "elimination/seedings_view.h"

#include "data/stored_reads.h"

#include "data/paths.h"
#include "elimination/draw_file.h"
#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "roundrobin/seedings.h"

// With 4 groups and 2 advancers, 6 lies above 4 and not above 8, giving group 2, place 2. 3
// matches no range and falls through to group 3, place 1; so does the bye 9, as group 9.
advancer_place place_of_advancer(long v, int groups, int advancers)
{
    for (int k = 1; k <= advancers - 1; ++k)
        if (static_cast<long>(k) * groups < v && v <= static_cast<long>(k + 1) * groups)
            return {static_cast<int>(v - static_cast<long>(k) * groups), k + 1};
    return {static_cast<int>(v), 1};
}

std::string seed_label(long v, int groups, int advancers)
{
    const advancer_place p = place_of_advancer(v, groups, advancers);
    return "(G" + std::to_string(p.group) + ") (P" + std::to_string(p.place) + ")";
}

long seed_label_advancer(std::string_view label, int groups)
{
    // A label without the letter yields 0.
    const auto number_after = [label](char c) {
        const auto at = label.find(c);
        return at == std::string_view::npos ? 0L : static_cast<long>(text::val(label.substr(at + 1)));
    };
    return advancer_index(static_cast<int>(number_after('G')), static_cast<int>(number_after('P')), groups);
}

std::string paper_seed_label(long v, int groups, int advancers, int draw_size)
{
    if (draw_size > 32) return seed_label(v, groups, advancers);
    const advancer_place p = place_of_advancer(v, groups, advancers);
    return "(Group " + std::to_string(p.group) + ") (Player " + std::to_string(p.place) + ")";
}

std::string screen_seed_label(long v, int groups, int advancers)
{
    const advancer_place p = place_of_advancer(v, groups, advancers);
    return "(Group " + std::to_string(p.group) + ") (" + std::to_string(p.place) + ")";
}

std::optional<std::vector<long>> read_seedings_file(int eventnum)
{
    const std::string name = seedings_file_name(eventnum);
    const std::string path = tournament_path + name;
    stored::seedings_read(eventnum, path);
    if (!files::exists(path)) return std::nullopt;
    return parse_draw_lines(files::read_lines(path), name, "seedings file");
}

std::vector<long> seedings_swapped(const std::vector<long>& order, long a, long b)
{
    std::vector<long> out = order;
    // Each element is tested once against its old value, so an a turned into b is not turned back.
    for (long& x : out) x = x == a ? b : x == b ? a : x;
    return out;
}
