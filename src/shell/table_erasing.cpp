#include "shell/table_erasing.h"

#include "data/create.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/team_row.h"
#include "data/tables.h"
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

kept_combined read_kept_combined()
{
    std::vector<team_row> rows;
    {
        auto teams = open_teams();
        for (; !teams_rs.eof(); teams_rs.move_next()) rows.push_back(read_team_row(teams_rs));
    }
    std::set<long> combined;
    {
        auto players = open_players_by_name();
        for (const team_row& row : rows)
            if (const auto c = seek_combined_player(players_rs, row.eventnum, combined_name(row.teamname)))
                combined.insert(c->playernum);
    }
    kept_combined kept;
    kept.players = static_cast<long>(combined.size());
    auto tourny = open_tourny();
    if (tourny_rs.record_count() > 0)
        for (long n : combined) {
            tourny_rs.seek("=", n);
            kept.entries += !tourny_rs.no_match();
        }
    return kept;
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

// What the rows of a tournament's table are called: one row, several rows, and the
// table's content as a whole.
struct rows_called {
    std::string_view one, many, content;
};

rows_called rows_of(const store::table_def& def)
{
    if (&def == &players_table_def()) return {"player", "players", "players"};
    if (&def == &events_table_def()) return {"event", "events", "events"};
    if (&def == &tourny_table_def()) return {"entry", "entries", "entries"};
    if (&def == &teams_table_def()) return {"pair or team", "pairs and teams", "pairs and teams"};
    if (&def == &rrgroups_table_def())
        return {"row of round-robin groups", "rows of round-robin groups", "round-robin groups"};
    if (&def == &scores_table_def()) return {"row of results", "rows of results", "results"};
    if (&def == &membership_table_def()) return {"membership type", "membership types", "membership types"};
    return {"row", "rows", "rows"};
}

}  // namespace

table_rows rows_held(const std::string& file, const store::table_def& def)
{
    if (!file_exists(file))
        return {};
    try {
        store::database db = open_database(file);
        store::table rs = db.open_table(def.name);
        const long n = rs.record_count();
        rs.close();
        db.close();
        return {n, {}};
    } catch (const store::error& e) {
        // Named as every check of a held file names it, without the store's detail.
        if (e.kind() == store::error_kind::file_in_use)
            throw held_file_error(store::error(e.kind(), e.file(), e.table(), e.field(), e.value_text()));
        return {0, e.what()};
    }
}

std::vector<table_count> count_replaced_tables(std::string_view directory)
{
    // In the order the question names them: the people, then what they play in, then
    // what was played.
    const store::table_def* const replaced[] = {&players_table_def(),  &events_table_def(),
                                                &tourny_table_def(),   &teams_table_def(),
                                                &rrgroups_table_def(), &scores_table_def()};
    std::vector<table_count> out;
    for (const store::table_def* def : replaced)
        out.push_back({def, rows_held(std::string(directory) + table_file_of(*def).file_name, *def)});
    return out;
}

std::string replace_tournament_question(std::string_view directory, const std::vector<table_count>& tables,
                                        bool settings)
{
    std::vector<std::string> held;
    std::string unread;
    for (const table_count& t : tables) {
        const rows_called called = rows_of(*t.def);
        if (!t.held.unreadable.empty())
            unread += " Its " + std::string(called.content) + " could not be counted. " + t.held.unreadable;
        else if (t.held.rows > 0)
            held.push_back(counted(t.held.rows, called.one, called.many));
    }
    std::string q = "The directory " + std::string(directory) + " already holds a tournament";
    if (!held.empty())
        q += ": " + text::listed(held) + ".";
    else
        q += unread.empty() ? ", its tables empty." : ".";
    q += unread;
    if (!held.empty() || !unread.empty())
        q += settings ? " All of this and its settings will be replaced." : " All of this will be replaced.";
    else
        q += settings ? " Its settings will be replaced." : " Its empty tables will be made again.";
    return q + " Go on?";
}

std::string erase_question(std::string_view table, long rows, const held_under& beyond, const kept_combined& kept)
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
    if (kept.players > 0) {
        q += "The pairs and teams stand in the master list as " +
             counted(kept.players, "combined player", "combined players");
        if (kept.entries > 0) q += " with " + counted(kept.entries, "entry", "entries");
        q += ": " + std::string(kept.players == 1 ? "it stays" : "they stay") +
             ", and a pair or team made again under its name in its event takes its own back. ";
    }
    return q + "Creating the table again erases every row. Go on?";
}

std::string erase_unreadable_question(std::string_view table, std::string_view failure)
{
    return "The " + std::string(table) + " table could not be read. " + std::string(failure) +
           " Creating the table again erases whatever the file holds. Go on?";
}
