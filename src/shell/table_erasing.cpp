#include "shell/table_erasing.h"

#include "data/open.h"
#include "data/player_row.h"
#include "platform/store/store.h"
#include "platform/text/strings.h"

#include <vector>

held_under held_beyond(numbered_table t, const number_holders& h, const std::set<long>& player_numbers)
{
    held_under u;
    switch (t) {
    case numbered_table::players:
        u = held_under_player_numbers(h, player_numbers);
        break;
    case numbered_table::tourny:
        u = held_under_player_numbers(h, std::set<long>(h.entries.begin(), h.entries.end()));
        u.entries = 0;
        break;
    case numbered_table::rrgroups: {
        std::set<long> players, teams;
        for (const auto& p : h.places) (p.team_event ? teams : players).insert(p.number);
        u = held_under_player_numbers(h, players);
        u += held_under_team_numbers(h, teams);
        u.places = 0;
        break;
    }
    case numbered_table::teams: {
        std::set<long> teams;
        for (const auto& team : h.teams) teams.insert(team.recordnum);
        u = held_under_team_numbers(h, teams);
        u.pairs = 0;
        break;
    }
    }
    return u;
}

std::set<long> read_player_numbers()
{
    std::set<long> numbers;
    auto players = open_players();
    for (; !players_rs.eof(); players_rs.move_next()) numbers.insert(read_player_row(players_rs).playernum);
    return numbers;
}

namespace {

std::string counted(long n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string erase_question(std::string_view table, long rows, const held_under& beyond)
{
    std::string q = "The " + std::string(table) + " table holds " + counted(rows, "row", "rows") + ". ";
    if (beyond.any()) {
        std::vector<std::string> held;
        const auto name = [&](long n, std::string_view one, std::string_view many) {
            if (n > 0) held.push_back(counted(n, one, many));
        };
        name(beyond.entries, "entry", "entries");
        name(beyond.pairs, "pair or team", "pairs and teams");
        name(beyond.places, "group place", "group places");
        name(beyond.results, "stored result", "stored results");
        name(beyond.draw_lines, "line of the elimination draws", "lines of the elimination draws");
        q += "Under their numbers the tournament still holds " + text::listed(held) +
             ": they stay as they are, and no new player, pair or team is given one of those numbers. ";
    }
    return q + "Creating the table again erases every row. Go on?";
}
