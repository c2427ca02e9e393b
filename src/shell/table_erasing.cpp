/*
 * Counts what tournament tables hold and words the questions asked before those tables are made
 * again. The counting half reads rows into sets or a number_holders and lets the held-number
 * functions work out what is reached; the wording half only turns finished counts into sentences
 * and opens no file. Counts by file path go through read_table, which separates a missing file, an
 * unreadable one and one in use. Replacing a tournament runs from count_tournament to
 * replace_tournament_question, while erasing one table uses held_beyond and read_kept_combined to
 * fill the erase_facts for erase_question.
 */
#include "shell/table_erasing.h"

#include "data/create.h"
#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_files.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/team_row.h"
#include "data/tables.h"
#include "platform/store/store.h"
#include "platform/text/strings.h"

#include <functional>
#include <utility>
#include <vector>

// Works out which numbers the table's rows carry, then asks what is held under them. Only events
// and players take those numbers from row_numbers; the other cases gather them from h and ignore
// the argument. Where the count would take in the table's own rows, that one field is set to zero
// afterwards, so that the question speaks only of what lies outside the table.
held_under held_beyond(numbered_table t, const number_holders& h, const std::set<long>& row_numbers)
{
    held_under u;
    switch (t) {
    case numbered_table::events:
        u = held_under_event_numbers(h, row_numbers);
        break;
    case numbered_table::players:
        u = held_under_player_numbers(h, row_numbers);
        break;
    case numbered_table::tourny:
        // The set folds repeated player numbers into one. The entries counted under them are this
        // table's own rows, hence the zero that follows.
        u = held_under_player_numbers(h, std::set<long>(h.entries.begin(), h.entries.end()));
        u.entries = 0;
        break;
    case numbered_table::rrgroups: {
        held_reach reach;
        // Player and team numbers are separate series, so a place's number goes to the side its
        // event calls for: 7 in a team event reaches team 7, elsewhere it reaches player 7.
        for (const auto& p : h.places) (p.team_event ? reach.teams : reach.players).insert(p.number);
        u = count_held(h, reach);
        u.groups = 0;
        break;
    }
    case numbered_table::teams: {
        std::set<long> teams;
        // The team numbers are the recordnum of each team in h, not its members' player numbers.
        for (const auto& team : h.teams) teams.insert(team.recordnum);
        u = held_under_team_numbers(h, teams);
        u.pairs = 0;
        break;
    }
    }
    return u;
}

// Works in three passes: read the team rows, find the combined player of each by event and name,
// then look each one up among the entries. A row whose combined player is not found adds nothing.
kept_combined read_kept_combined()
{
    // The rows are copied out first, so the teams table's scope ends before the players table is
    // opened.
    std::vector<team_row> rows;
    {
        auto teams = open_teams();
        for (; !teams_rs.eof(); teams_rs.move_next()) rows.push_back(read_team_row(teams_rs));
    }
    // A set, so two rows that lead to the same combined player count once.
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
    // Seeks only when the entry table has rows; with none, kept.entries stays 0.
    if (tourny_rs.record_count() > 0)
        for (long n : combined) {
            tourny_rs.seek("=", n);
            // Adds 1 when the seek found the player and 0 when it did not, so a player counts as
            // one entry at most.
            kept.entries += !tourny_rs.no_match();
        }
    return kept;
}

// Takes the number of every row, the combined players of pairs and teams included, since their
// numbers are in use as well.
std::set<long> read_player_numbers()
{
    std::set<long> numbers;
    auto players = open_players();
    for (; !players_rs.eof(); players_rs.move_next()) numbers.insert(read_player_row(players_rs).playernum);
    return numbers;
}

std::set<long> read_event_numbers()
{
    std::set<long> numbers;
    for (const event_row& ev : read_all_events()) numbers.insert(ev.eventnum);
    return numbers;
}

namespace {

// Opens the table `def` in `file` and hands it to `read`. A file another program holds
// throws held_file_error naming it; one that cannot be read as the table (damaged, not a
// table file of this program, without the table) gives the failure's words. Nothing
// comes back ("") when it was read or when there is no file.
std::string read_table(const std::string& file, const store::table_def& def,
                       const std::function<void(store::table&)>& read)
{
    // A missing file gives the same empty text as a successful read, and `read` is not called, so
    // the caller's counters keep their starting values.
    if (!file_exists(file))
        return {};
    try {
        store::database db = open_database(file);
        store::table rs = db.open_table(def.name);
        // Runs inside the try, so a store error halfway through the rows is reported like a
        // failure to open. By then `read` may have counted some rows, which the caller must
        // discard.
        read(rs);
        rs.close();
        db.close();
        return {};
    } catch (const store::error& e) {
        // Named as every check of a held file names it, without the store's detail.
        if (e.kind() == store::error_kind::file_in_use)
            throw held_file_error(store::error(e.kind(), e.file(), e.table(), e.field(), e.value_text()));
        return e.what();
    }
}

// What one of a kind is called, and many, and the kind as a whole.
struct kind_called {
    // `one` and `many` follow a number, while `content` stands in the sentence about a table that
    // could not be counted: matches are counted as "3 matches played", but it is "Its results"
    // that could not be counted.
    std::string_view one, many, content;
};

kind_called called(held_kind k)
{
    switch (k) {
    case held_kind::players: return {"player", "players", "players"};
    case held_kind::events: return {"event", "events", "events"};
    case held_kind::entries: return {"entry", "entries", "entries"};
    case held_kind::pairs_and_teams: return {"pair or team", "pairs and teams", "pairs and teams"};
    case held_kind::groups: return {"round-robin group", "round-robin groups", "round-robin groups"};
    case held_kind::matches_played: return {"match played", "matches played", "results"};
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {"row", "rows", "rows"};
}

}  // namespace

table_rows rows_held(const std::string& file, const store::table_def& def)
{
    long n = 0;
    std::string unreadable = read_table(file, def, [&](store::table& rs) { n = rs.record_count(); });
    // When the read failed, n is dropped and 0 rows are given along with the failure's words.
    return unreadable.empty() ? table_rows{n, {}} : table_rows{0, std::move(unreadable)};
}

// Reads the tables in a fixed order, which matters: the players pass collects the combined
// players, and the events pass the team events that the group and result passes look up. Players
// and events are counted row by row; the other kinds are only gathered into h and get their counts
// at the end.
std::vector<held_count> count_tournament(std::string_view directory)
{
    const std::string dir(directory);
    // Each kind read from its table by the table's own row reader: `counts` says whether
    // the current row is one of the kind.
    const auto count = [&](held_kind kind, const store::table_def& def,
                           const std::function<bool(const store::table&)>& counts) {
        held_count c;
        c.kind = kind;
        // The file name is appended directly, so the directory must already end in its separator.
        c.unreadable = read_table(dir + table_file_of(def).file_name, def, [&](store::table& rs) {
            for (; !rs.eof(); rs.move_next()) {
                // Set for each row, even one that `counts` turns down, so a table with rows but
                // nothing countable is not taken for an empty one.
                c.rows = true;
                c.count += counts(rs) ? 1 : 0;
            }
        });
        // Drops what was counted before the failure, so an unreadable kind never shows a partial
        // number.
        if (!c.unreadable.empty()) {
            c.count = 0;
            c.rows = false;
        }
        return c;
    };
    // What the tables hold, read into the holders row by row as every other count reads
    // them, and counted by the one count of what an action reaches.
    number_holders h;
    std::set<int> team_events;
    std::vector<held_count> out;
    out.push_back(count(held_kind::players, players_table_def(), [&](const store::table& rs) {
        const player_row p = read_player_fields(rs, {player_field::playernum, player_field::fname});
        // A pair or team stands in the master list, and is entered, as a combined player.
        if (!is_combined_player(p.fname))
            return true;
        h.combined.insert(p.playernum);
        return false;
    }));
    out.push_back(count(held_kind::events, events_table_def(), [&](const store::table& rs) {
        const event_row ev = read_event_row(rs);
        if (ev.tem == 1) team_events.insert(ev.eventnum);
        return true;
    }));
    out.push_back(count(held_kind::entries, tourny_table_def(), [&](const store::table& rs) {
        const entry_row row = read_entry_row(rs);
        hold_entry(h, row.playernum, row.events);
        // False leaves the count at 0 for now; one row need not be one of its kind, so the figure
        // comes from count_held below.
        return false;
    }));
    out.push_back(count(held_kind::pairs_and_teams, teams_table_def(), [&](const store::table& rs) {
        const team_row row = read_team_row(rs);
        h.teams.push_back({row.recordnum, row.members, row.eventnum});
        return false;
    }));
    out.push_back(count(held_kind::groups, rrgroups_table_def(), [&](const store::table& rs) {
        const rrgroups_row row = read_rrgroups_row(rs);
        hold_group_row(h, row, team_events.count(row.eventnum) > 0);
        return false;
    }));
    out.push_back(count(held_kind::matches_played, scores_table_def(), [&](const store::table& rs) {
        const score_row row = read_score_row(rs);
        hold_result(h, row, team_events.count(row.eventnum) > 0);
        return false;
    }));
    const held_under all = count_held(h, held_reach::all());
    for (held_count& c : out) {
        // An unreadable kind keeps its zero, whatever rows reached h before the failure.
        if (!c.unreadable.empty()) continue;
        switch (c.kind) {
        case held_kind::entries: c.count = all.entries; break;
        case held_kind::pairs_and_teams: c.count = all.pairs; break;
        case held_kind::groups: c.count = all.groups; break;
        case held_kind::matches_played: c.count = all.matches_played(); break;
        // Players and events already have their counts from their own passes.
        default: break;
        }
    }
    return out;
}

std::string own_files_told(const std::vector<own_file>& files)
{
    long draws = 0, seedings = 0, schedule = 0;
    for (const own_file& f : files) {
        switch (f.kind) {
        case own_file_kind::draw: ++draws; break;
        case own_file_kind::seedings: ++seedings; break;
        case own_file_kind::schedule: ++schedule; break;
        }
    }
    // Kinds without a file are left out, and the order is draws, seedings, schedule, however the
    // files were listed.
    std::vector<std::string> told;
    if (draws > 0) told.push_back(text::counted(draws, "elimination draw file", "elimination draw files"));
    if (seedings > 0) told.push_back(text::counted(seedings, "seedings file", "seedings files"));
    if (schedule > 0) told.push_back(text::counted(schedule, "time schedule file", "time schedule files"));
    return text::listed(told);
}

std::string replace_tournament_question(std::string_view directory, const std::vector<held_count>& counts,
                                        bool settings, const std::vector<own_file>& own, std::string_view kept_in)
{
    const std::string dir(directory);
    const std::string folder(kept_in);
    if (counts.empty() && !settings)
        // No table of a tournament there, only its own files.
        return "The directory " + dir + " holds " + own_files_told(own) + " of another tournament. " +
               (own.size() == 1 ? "It is moved to " + folder + ", where the new tournament never opens it."
                                : "They are moved to " + folder + ", where the new tournament never opens them.") +
               " Go on?";
    std::vector<std::string> held;
    std::string unread;
    bool rows = false;
    for (const held_count& c : counts) {
        const kind_called name = called(c.kind);
        // Remembers rows that no count shows, which later separates "nothing entered or played in
        // it" from "its tables empty".
        rows = rows || c.rows;
        if (!c.unreadable.empty())
            unread += " Its " + std::string(name.content) + " could not be counted. " + c.unreadable;
        else if (c.count > 0)
            held.push_back(text::counted(c.count, name.one, name.many));
    }
    // With 12 players, 3 events and settings this gives "already holds a tournament: 12 players
    // and 3 events. All of this and its settings will be replaced. Go on?".
    std::string q = "The directory " + dir + " already holds a tournament";
    if (!held.empty())
        q += ": " + text::listed(held) + ".";
    else if (!unread.empty())
        q += ".";
    else
        q += rows ? ", nothing entered or played in it." : ", its tables empty.";
    q += unread;
    if (!held.empty() || !unread.empty() || rows)
        q += settings ? " All of this and its settings will be replaced." : " All of this will be replaced.";
    else
        q += settings ? " Its settings will be replaced." : " Its empty tables will be made again.";
    if (!own.empty())
        q += " Its " + own_files_told(own) + (own.size() == 1 ? " goes" : " go") + " with it, moved to " + folder +
             ".";
    return q + " Go on?";
}

std::string erase_question(std::string_view table, const erase_facts& facts)
{
    const held_under& beyond = facts.beyond;
    std::string q = "The " + std::string(table) + " table holds " + text::counted(facts.rows, "row", "rows") + ". ";
    if (beyond.any()) {
        std::vector<std::string> held;
        // Leaves out zero counts, so the list names only what is really held.
        const auto name = [&](long n, std::string_view one, std::string_view many) {
            if (n > 0) held.push_back(text::counted(n, one, many));
        };
        name(beyond.entries, "entry", "entries");
        name(beyond.pairs, "pair or team", "pairs and teams");
        name(beyond.groups, "round-robin group", "round-robin groups");
        if (beyond.matches_played() > 0) held.push_back(matches_played_words(beyond.matches_played()));
        name(beyond.draw_lines, "line of the elimination draws", "lines of the elimination draws");
        name(beyond.schedule_cells, "cell of the time schedule", "cells of the time schedule");
        if (!beyond.files.empty())
            held.push_back((beyond.files.size() == 1 ? "the file " : "the files ") + text::listed(beyond.files));
        q += "Under their numbers the tournament still holds " + text::listed(held) +
             ": they stay as they are, and no new " + std::string(facts.new_ones) +
             " is given one of those numbers. ";
    }
    if (facts.numbers_given > 0)
        q += "The master list has given the player numbers up to " + std::to_string(facts.numbers_given) +
             ": none of them is given again. ";
    if (facts.kept.players > 0) {
        // With 3 combined players, 2 entries add ", 2 of them entered", 3 add ", all entered" and
        // 0 add nothing; a single entered player gets just ", entered".
        q += "The pairs and teams stand in the master list as " +
             text::counted(facts.kept.players, "combined player", "combined players");
        // Their entries are the pairs' and teams' own, no entries of players: told apart.
        if (facts.kept.entries > 0)
            q += facts.kept.entries < facts.kept.players ? ", " + std::to_string(facts.kept.entries) + " of them entered"
                 : facts.kept.players == 1                ? ", entered"
                                                          : ", all entered";
        q += ": " + std::string(facts.kept.players == 1 ? "it stays" : "they stay") +
             ", and a pair or team made again under its name in its event takes its own back. ";
    }
    return q + "Creating the table again erases every row. Go on?";
}

std::string erase_question(std::string_view table, long rows, const held_under& beyond, const kept_combined& kept)
{
    erase_facts facts;
    facts.rows = rows;
    facts.beyond = beyond;
    facts.kept = kept;
    return erase_question(table, facts);
}

std::string erase_unreadable_question(std::string_view table, std::string_view failure, long numbers_given)
{
    // The failure's words are put in unchanged as a sentence of their own, so they must bring
    // their own full stop.
    const std::string q = "The " + std::string(table) + " table could not be read. " + std::string(failure);
    if (numbers_given > 0)
        return q + " Creating the table again erases whatever the file holds but the mark of the player numbers the "
                   "master list has given: it has given the player numbers up to " +
               std::to_string(numbers_given) + ", and none of them is given again. Go on?";
    return q + " Creating the table again erases whatever the file holds. Go on?";
}
