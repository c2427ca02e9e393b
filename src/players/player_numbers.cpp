/*
 * Numbers the entrants of a tournament in two passes over the entry table. The first builds a sort
 * key for each entry whose player is found and not hidden; the second walks the sorted keys and
 * writes consecutive numbers back, finding each entry again by its player number. One store action
 * object spans both passes, so it has to be created before the first read.
 */
#include "players/player_numbers.h"

#include "data/entry_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <vector>

namespace {

bool no_country(std::string_view country)
{
    // The trim test comes first, so front() is reached only on a text that is not empty.
    return text::trim(country).empty() || country.front() == '\0';
}

}  // namespace

std::string numbering_key(bool by_country, std::string_view country, std::string_view lname,
                          std::string_view fname, long playernum)
{
    // Without a country, Smith, Ann and 42 give five blanks followed by SmithAnn000042.
    std::string key = !by_country || no_country(country) ? text::space(5) : std::string(country);
    key += lname;
    key += fname;
    key += key6(playernum);
    return key;
}

long assign_player_numbers(bool by_country, const std::function<void()>& between_rows)
{
    struct numbered {
        std::string key;
        long playernum;
    };
    std::vector<numbered> order;

    store::action act;
    {
        auto players = open_players();
        auto tourny = open_tourny();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            const long playernum = read_entry_row(tourny_rs).playernum;
            const auto p = find_player(players_rs, playernum);
            if (!p || is_hidden_player(p->lname)) continue;
            order.push_back(
                {numbering_key(by_country, p->country, p->lname, p->fname, playernum), playernum});
        }
    }
    // Keys end in the player number, so no two are equal.
    std::sort(order.begin(), order.end(), [](const numbered& a, const numbered& b) {
        // Byte order settles keys that differ but collate as equal, so the result does not depend
        // on the order in which the rows were read.
        const int c = text::collate(a.key, b.key);
        return c != 0 ? c < 0 : a.key < b.key;
    });

    auto tourny = open_tourny();
    long next = first_player_number;
    for (const auto& n : order) {
        tourny_rs.seek("=", n.playernum);
        if (!tourny_rs.no_match()) {
            entry_row e = read_entry_row(tourny_rs);
            e.playnum = next;
            tourny_rs.edit();
            write_entry_row(tourny_rs, e);
            tourny_rs.update();
        }
        ++next;
        if (between_rows) between_rows();
    }
    return static_cast<long>(order.size());
}
