/*
 * Holds the fixed order of a tie's nine singles and converts between a singles number, its label
 * and its stored code. All of these go through the one order table, so they agree with each other.
 * The item functions build and take apart picker texts that end in a six-digit number.
 */
#include "teams/tie_order.h"

#include "data/keys.h"
#include "platform/text/text.h"
#include "roundrobin/order_of_play.h"

const std::array<tie_singles_pair, tie_singles>& tie_match_order()
{
    static const std::array<tie_singles_pair, tie_singles> order{{
        {'A', 'X'}, {'B', 'Y'}, {'C', 'Z'}, {'B', 'X'}, {'A', 'Z'},
        {'C', 'Y'}, {'B', 'Z'}, {'C', 'X'}, {'A', 'Y'},
    }};
    return order;
}

std::string tie_match_label(int k)
{
    if (k < 1 || k > tie_singles) return {};
    const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(k - 1)];
    return std::string("  ") + m.abc + "-" + m.xyz;
}

// Singles 4 is B-X, so its code is 2 * 10 + 1 = 21. The code depends on the letters, not on the
// position in the order.
int lineup_code(int k)
{
    if (k < 1 || k > tie_singles) return 0;
    const tie_singles_pair& m = tie_match_order()[static_cast<std::size_t>(k - 1)];
    return (m.abc - 'A' + 1) * 10 + (m.xyz - 'X' + 1);
}

int lineup_code_of_label(std::string_view label)
{
    const std::string t = text::trim(label);
    const std::size_t dash = t.find('-');
    // Rejects a label with no dash or with nothing on one side of it, so both reads below stay
    // inside the text.
    if (dash == 0 || dash == std::string::npos || dash + 1 >= t.size()) return 0;
    const int tens = t[dash - 1] - 'A' + 1, units = t[dash + 1] - 'X' + 1;
    if (tens < 1 || tens > 3 || units < 1 || units > 3) return 0;
    return tens * 10 + units;
}

int lineup_singles(int code)
{
    for (int k = 1; k <= tie_singles; ++k)
        if (lineup_code(k) == code) return k;
    return 0;
}

std::string tie_team_item(std::string_view teamname, long recordnum)
{
    return std::string(teamname) + " - " + key6(recordnum);
}

std::string tie_player_item(std::string_view lname, std::string_view fname, long playernum)
{
    return std::string(lname) + ", " + std::string(fname) + " - " + key6(playernum);
}

long tie_item_number(std::string_view item)
{
    if (item.empty()) return 0;
    // Relies on the six-digit ending that the item builders write.
    return static_cast<long>(text::val(text::right(item, 6)));
}

std::string tie_item_name(std::string_view item)
{
    // The closing part is nine characters, " - " and six digits. "Smith - Jones - 000012" gives
    // "Smith - Jones"; a text without that ending comes back whole.
    if (item.size() < 9 || item.substr(item.size() - 9, 3) != " - ") return std::string(item);
    return std::string(item.substr(0, item.size() - 9));
}

std::vector<std::pair<int, int>> tie_list(int group_size)
{
    const order_of_play table = order_of_play_table(group_size);
    std::vector<std::pair<int, int>> ties;
    // Flattens the rounds in sequence, keeping the order of the matches within each.
    for (int r = 0; r < table.round_count; ++r)
        for (const auto& pair : round_matches(table.round_pairs[static_cast<std::size_t>(r)])) ties.push_back(pair);
    return ties;
}
