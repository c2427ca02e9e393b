/*
 * Holds fixed pairings for group sizes 2 to 10 and turns them into the data and the printed lines
 * of an order of play. order_of_play_table copies one size's entry into an order_of_play;
 * order_of_play_line then takes a round from it, has round_matches split the pair text into place
 * numbers and writes them back as letters. Letters and places convert through '@', the character
 * before 'A', so 'A' is 1 and 'J' is 10.
 */
#include "roundrobin/order_of_play.h"

namespace {

struct size_rounds {
    std::vector<std::string_view> pairs;
    std::string_view byes;  // the sitting-out letter of each round, for an odd size
};

// Fixed data: the rounds of each size, 2 to 10.
const size_rounds& rounds_of(int n)
{
    static const size_rounds table[] = {
        {{"A-B"}, ""},
        {{"A-C", "B-C", "A-B"}, "BAC"},
        {{"A-C,B-D", "A-D,B-C", "C-D,A-B"}, ""},
        {{"B-E,C-D", "B-D,A-E", "A-C,D-E", "A-D,B-C", "C-E,A-B"}, "ACBED"},
        {{"A-F,B-E,C-D", "B-D,C-F,A-E", "A-C,D-E,B-F", "E-F,B-C,A-D", "D-F,C-E,A-B"}, ""},
        {{"C-F,B-G,D-E", "B-E,D-G,A-F", "A-G,B-F,C-E", "D-F,A-E,C-G", "A-D,B-C,F-G", "E-G,B-D,A-C",
          "E-F,C-D,A-B"},
         "ACDBEFG"},
        {{"C-F,A-H,B-G,D-E", "B-E,D-G,C-H,A-F", "D-H,B-F,A-G,C-E", "C-G,A-E,D-F,B-H", "A-D,B-C,E-H,F-G",
          "E-G,F-H,A-C,B-D", "G-H,E-F,C-D,A-B"},
         ""},
        {{"B-I,C-H,E-F,D-G", "D-F,E-G,A-I,B-H", "C-I,A-H,D-E,F-G", "A-G,D-I,B-F,C-E", "H-I,B-E,C-G,A-F",
          "A-E,C-F,D-H,B-G", "G-H,A-D,B-C,F-I", "B-D,F-H,E-I,A-C", "G-I,C-D,E-H,A-B"},
         "ACBHDIEGF"},
        {{"A-J,B-I,C-H,D-G,E-F", "D-F,E-G,A-I,B-H,C-J", "B-J,C-I,D-E,F-G,A-H", "C-E,A-G,H-J,D-I,B-F",
          "H-I,B-E,C-G,A-F,D-J", "A-E,C-F,I-J,D-H,B-G", "F-I,A-D,G-H,B-C,E-J", "G-J,F-H,B-D,E-I,A-C",
          "C-D,G-I,F-J,E-H,A-B"},
         ""},
    };
    // Size 2 is element 0. There is no range check here, so n must already be from 2 to 10, which
    // order_of_play_table makes sure of.
    return table[n - 2];
}

}  // namespace

order_of_play order_of_play_table(int group_size)
{
    order_of_play t;
    if (group_size < 2 || group_size > 10) return t;
    const size_rounds& r = rounds_of(group_size);
    t.round_count = static_cast<int>(r.pairs.size());
    for (int i = 0; i < t.round_count; ++i) {
        t.round_pairs[i] = std::string(r.pairs[i]);
        // For size 3 the byes are "BAC": round 1 gives 'B' - '@' = 2, so place 2 sits out while A
        // plays C.
        t.round_bye[i] = r.byes.empty() ? 0 : r.byes[i] - '@';
    }
    return t;
}

std::vector<std::pair<int, int>> round_matches(std::string_view round_pairs)
{
    std::vector<std::pair<int, int>> out;
    while (!round_pairs.empty()) {
        const auto comma = round_pairs.find(',');
        const std::string_view pair = round_pairs.substr(0, comma);
        if (!pair.empty()) out.emplace_back(pair.front() - '@', pair.back() - '@');
        // This test must come before remove_prefix: npos + 1 wraps to 0, which would remove
        // nothing and loop for ever on the last pair.
        if (comma == std::string_view::npos) break;
        round_pairs.remove_prefix(comma + 1);
    }
    return out;
}

std::string order_of_play_line(const order_of_play& table, int round)
{
    std::string line = "Round " + std::to_string(round) + " - ";
    if (round < 1 || round > table.round_count) return line;
    bool first = true;
    for (auto [a, b] : round_matches(table.round_pairs[round - 1])) {
        if (!first) line += " ";
        first = false;
        line += place_letter(a);
        line += '-';
        line += place_letter(b);
    }
    if (table.round_bye[round - 1] != 0) {
        line += " Bye - ";
        line += place_letter(table.round_bye[round - 1]);
    }
    return line;
}
