// Create Time Schedule and one day's drawing on a big tournament (40 tables, 3 days, 60
// events: 30 elimination-only draws of 32 and 30 group events of 8 groups of 5), against
// plain SQLite.
//
// run_store: the whole run (events, group headers, draw files and their players read,
//   the placements worked out, the schedule file replaced); run_plain: the same run with
//   plain SQLite (events, group headers and players read with plain selects from the
//   program's own files, the same draw files read, the placements worked out by the same
//   rules, the rows inserted with a prepared statement into a fresh file in one
//   transaction).
// day_store: one day's grid read and drawn (the day's schedule rows, events, players and
//   group rows looked up); day_plain: the same rows read with plain selects (the day's
//   rows through an index on the day, from a plain table; events, group rows and players
//   from the program's own files, which any SQLite tool reads) and the same grid drawn.
// The summary gives each store time over its plain time.
#include "data/create.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "elimination/draw_file.h"
#include "platform/files/files.h"
#include "schedule/generation.h"
#include "schedule/grid_view.h"

#include "alternate.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::bind_text;
using bench::plain_db;

// Used for the table setting in bench_settings and for the heading main prints, so the two cannot
// disagree.
constexpr int tables = 40;
// Odd numbers become elimination events and even ones group events, so 60 gives 30 of each.
constexpr int events = 60;
// Draws and groups pick their players modulo this count plus 1, which keeps every number within 1
// to 2000.
constexpr int player_count = 2000;

// Creates the temporary directory once and remembers its path. mkdtemp fills in the name in place,
// so it needs a writable string.
std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "schedbench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// The settings shared by all four benchmarks: the defaults with 40 tables and the days March 5 to
// 7. Those three days match the day numbers 0 to 2 that make_tournament gives the events.
schedule_settings bench_settings()
{
    schedule_settings s = default_schedule_settings({" 9", "00", "Am"});
    s[setting::other_tables] = std::to_string(tables);
    s[setting::start_month] = "Mar";
    s[setting::start_day] = "5";
    s[setting::start_year] = "2025";
    s[setting::end_month] = "Mar";
    s[setting::end_day] = "7";
    s[setting::end_year] = "2025";
    return s;
}

// Writes the players, events, group rows and draw files that both sides read. Only the first call
// does the work, so each benchmark can call it without knowing which one runs first.
void make_tournament()
{
    static bool made = false;
    if (made) return;
    made = true;
    std::filesystem::create_directories(work_dir() / "t");
    files::set_drive_root(work_dir());
    tournament_path = player_path = "c:\\t\\";
    make_players_table();
    make_events_table();
    make_rrgroups_table();
    {
        auto p = open_players();
        // First names repeat every 300 players, so players 1 and 301 are both "First1", while the
        // last names are all different. With 2000 players the rating equals the player number,
        // since i never reaches 2500.
        for (long i = 1; i <= player_count; ++i) {
            player_row r;
            r.playernum = i;
            r.fname = "First" + std::to_string(i % 300);
            r.lname = "Last" + std::to_string(i);
            r.rating = static_cast<int>(i % 2500);
            r.fullname = r.lname + r.fname;
            players_rs.add_new();
            write_player_row(players_rs, r);
            players_rs.update();
        }
    }
    // Both tables stay open to the end of the function, because the loop writes to one or both of
    // them for each event.
    auto ev = open_events();
    auto rr = open_rrgroups();
    for (int n = 1; n <= events; ++n) {
        event_row e;
        e.eventnum = n;
        e.name = "EVENT " + std::to_string(n);
        // Events 1, 2 and 3 fall on days 0, 1 and 2 and the pattern repeats, which puts 20 events
        // on each day.
        e.day = (n - 1) % 3;
        e.time = std::to_string(9 + n % 4) + ":00A";
        const bool elimination = n % 2;
        // typ and pty both 1 mark an elimination event. plain_schedule_input makes the same test
        // to decide between reading a draw file and reading a group header.
        e.typ = elimination ? 1 : 0;
        e.pty = elimination ? 1 : 0;
        e.pmg = 5;
        e.emg = 5;
        e.adv = 2;
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
        if (elimination) {
            std::vector<long> draw;
            // Fills 28 of the 32 lines with consecutive players and the last four with -1. Event 1
            // gets players 33 to 60. The plain reading skips numbers that are not positive when it
            // looks up players.
            for (int k = 0; k < 32; ++k) draw.push_back(k < 28 ? (n * 32 + k) % player_count + 1 : -1);
            write_draw_file(n, draw, bye_form::five_digits);
        } else {
            // The header row uses the same fields as a player's row with another meaning: groupnum
            // holds the number of groups and position the number of places in each. Its own key
            // tells it apart.
            rrgroups_row h;
            h.recordid = rrgroups_header_key(n);
            h.eventnum = n;
            h.groupnum = 8;
            h.position = 5;
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, h);
            rrgroups_rs.update();
            for (int g = 1; g <= 8; ++g)
                for (int pos = 0; pos < 5; ++pos) {
                    rrgroups_row p;
                    p.eventnum = n;
                    p.groupnum = g;
                    p.position = pos;
                    // Gives the 40 places of an event 40 different players: event 2, group 1,
                    // position 0 gets 80 + 5 + 0 + 1 = 86. Later events wrap round, so event 60
                    // starts at 2405 % 2000 + 1 = 406.
                    p.player = (n * 40 + g * 5 + pos) % player_count + 1;
                    p.recordid = rrgroups_row_key(n, g, pos, 1500, p.player);
                    rrgroups_rs.add_new();
                    write_rrgroups_fields(rrgroups_rs, p);
                    rrgroups_rs.update();
                }
        }
    }
}

// The schedule made by the program's own reading, worked out once and returned as a copy.
// run_plain checks its rows against it, and both day benchmarks fill their files from it. The
// tournament has to exist first, since working out the rows reads its files.
std::vector<timesch_row> the_rows()
{
    make_tournament();
    static const std::vector<timesch_row> rows = create_schedule_rows(bench_settings(), read_schedule_input()).outcome.rows;
    return rows;
}

void run_store(benchmark::State& state)
{
    make_tournament();
    const schedule_settings s = bench_settings();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The input is read again in each round, so the time covers reading, placing and writing.
        const auto run = create_schedule_rows(s, read_schedule_input());
        replace_timesch_file(timesch_file, run.outcome.rows);
        rows = run.outcome.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// Lies in the t directory that make_tournament creates, so that must have run before the file is
// opened.
const std::string plain_file() { return (work_dir() / "t" / "plain_timesch.db").string(); }

// Writes the schedule into a new file each time: the old file goes first, since CREATE TABLE would
// fail on one that already has the table. Removing a file that is not there is no error, so the
// first call works too.
void write_plain(const std::vector<timesch_row>& rows)
{
    std::filesystem::remove(plain_file());
    plain_db p(plain_file());
    p.exec("CREATE TABLE timesch (recordid TEXT PRIMARY KEY, timeslot INTEGER, time TEXT, tbl INTEGER, "
           "day INTEGER, event INTEGER, match INTEGER, player1 INTEGER, player2 INTEGER, won INTEGER)");
    // Lets day_plain find one day's rows without reading the whole table.
    p.exec("CREATE INDEX timesch_day ON timesch(day)");
    // A single transaction for all rows spares a separate commit for each insert.
    p.exec("BEGIN");
    sqlite3_stmt* st = p.prepare("INSERT INTO timesch VALUES (?,?,?,?,?,?,?,?,?,?)");
    // The numbers follow the column order of the CREATE TABLE. r.table goes into tbl because TABLE
    // is an SQL keyword.
    for (const auto& r : rows) {
        bind_text(st, 1, r.recordid);
        sqlite3_bind_int(st, 2, r.timeslot);
        bind_text(st, 3, r.time);
        sqlite3_bind_int(st, 4, r.table);
        sqlite3_bind_int(st, 5, r.day);
        sqlite3_bind_int(st, 6, r.event);
        sqlite3_bind_int64(st, 7, r.match);
        sqlite3_bind_int64(st, 8, r.player1);
        sqlite3_bind_int64(st, 9, r.player2);
        sqlite3_bind_int(st, 10, r.won);
        p.run(st);
    }
    sqlite3_finalize(st);
    p.exec("COMMIT");
}

std::string program_file(const char* name) { return files::host_path(tournament_path + name).string(); }

// Tests for NULL before reading, because sqlite3_column_int gives 0 for NULL and an event with no
// day would look like one on day 0.
std::optional<int> optional_column(sqlite3_stmt* st, int i)
{
    if (sqlite3_column_type(st, i) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_int(st, i);
}

// What the run reads, read with plain selects (and the same draw files).
schedule_input plain_schedule_input()
{
    // Filled in three steps, each with its own file: the events, then a draw or a group header for
    // each event, then the players named in the draws. Each step uses what the one before it
    // found.
    schedule_input in;
    {
        plain_db p(program_file("events.mdb"));
        sqlite3_stmt* st = p.prepare(
            "SELECT EventNum, EventName, Day, Time, typ, pty, emg, pmg, tyg, adv, sdo FROM Events ORDER BY EventNum");
        while (sqlite3_step(st) == SQLITE_ROW) {
            event_row e;
            e.eventnum = sqlite3_column_int(st, 0);
            e.name = bench::column_text(st, 1);
            e.day = optional_column(st, 2);
            e.time = bench::column_text(st, 3);
            e.typ = optional_column(st, 4);
            e.pty = optional_column(st, 5);
            e.emg = sqlite3_column_int(st, 6);
            e.pmg = sqlite3_column_int(st, 7);
            e.tyg = sqlite3_column_int(st, 8);
            e.adv = sqlite3_column_int(st, 9);
            e.sdo = sqlite3_column_int(st, 10);
            in.events.push_back(std::move(e));
        }
        sqlite3_finalize(st);
    }
    {
        plain_db p(program_file("rrgroups.mdb"));
        sqlite3_stmt* st = p.prepare("SELECT groupnum, position FROM RRGroups WHERE recordid = ?1");
        for (const auto& ev : in.events) {
            // An event with typ or pty missing counts as 0 and is looked up as a group event.
            if (ev.typ.value_or(0) == 1 && ev.pty.value_or(0) == 1) {
                in.draws[ev.eventnum] = read_event_draw(ev.eventnum);
                continue;
            }
            const std::string key = rrgroups_header_key(ev.eventnum);
            bind_text(st, 1, key);
            // An event with no header row gets no entry in group_headers, rather than one filled
            // with zeros.
            if (sqlite3_step(st) == SQLITE_ROW)
                in.group_headers[ev.eventnum] = {sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)};
            // The statement is used again for the next event, and SQLite does not accept new
            // bindings until it has been reset.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    {
        plain_db p(program_file("players.mdb"));
        sqlite3_stmt* st = p.prepare("SELECT fname, lname, rating FROM Players WHERE playernum = ?1");
        // Only the draws name players here; the group events need just their header for the
        // schedule.
        for (const auto& [event, d] : in.draws)
            for (long num : d.lines) {
                // Skips the -1 lines and players already read, so a player in several draws would
                // be looked up once.
                if (num <= 0 || in.players.count(num)) continue;
                sqlite3_bind_int64(st, 1, num);
                if (sqlite3_step(st) == SQLITE_ROW)
                    in.players[num] = {sqlite3_column_int(st, 2), bench::column_text(st, 0), bench::column_text(st, 1)};
                sqlite3_reset(st);
            }
        sqlite3_finalize(st);
    }
    return in;
}

void run_plain(benchmark::State& state)
{
    make_tournament();
    const schedule_settings s = bench_settings();
    // The same work: the plain reading gives the program's rows.
    if (create_schedule_rows(s, plain_schedule_input()).outcome.rows != the_rows()) {
        // Stops before any timing, since a ratio between runs that make different rows would mean
        // nothing.
        state.SkipWithError("the plain run makes other rows");
        return;
    }
    for (auto _ : state) write_plain(create_schedule_rows(s, plain_schedule_input()).outcome.rows);
}

void day_store(benchmark::State& state)
{
    const auto rows = the_rows();
    // Puts the known rows into the schedule file first, so the day's grid is the same whether or
    // not run_store has written the file before.
    replace_timesch_file(timesch_file, rows);
    // The settings are taken straight out of the result, so bench_settings must stay something
    // grid_settings_of accepts.
    const auto g = *grid_settings_of(bench_settings(), grid_view_kind::schedule).settings;
    for (auto _ : state) {
        const auto drawing = draw_schedule_grid(g, 0, grid_view_kind::schedule, read_grid_data(grid_view_kind::schedule, 0));
        benchmark::DoNotOptimize(drawing.sheet.rows());
    }
}

// Collects one day's grid data in four reads whose order matters: the schedule rows show which
// group events and players are needed, the group rows add more players, and the names are looked
// up last.
void day_plain(benchmark::State& state)
{
    write_plain(the_rows());
    const auto g = *grid_settings_of(bench_settings(), grid_view_kind::schedule).settings;
    for (auto _ : state) {
        grid_data d;
        {
            plain_db p(plain_file());
            sqlite3_stmt* st = p.prepare("SELECT recordid, player1, player2 FROM timesch WHERE day = 0 ORDER BY recordid");
            while (sqlite3_step(st) == SQLITE_ROW) {
                timesch_row r;
                r.recordid = bench::column_text(st, 0);
                r.player1 = static_cast<long>(sqlite3_column_int64(st, 1));
                r.player2 = static_cast<long>(sqlite3_column_int64(st, 2));
                d.rows.push_back(std::move(r));
            }
            sqlite3_finalize(st);
        }
        {
            plain_db p(program_file("events.mdb"));
            sqlite3_stmt* st = p.prepare("SELECT EventNum, EventName, typ, pty FROM Events ORDER BY EventNum");
            while (sqlite3_step(st) == SQLITE_ROW)
                d.events[sqlite3_column_int(st, 0)] = {bench::column_text(st, 1), sqlite3_column_int(st, 2),
                                                       sqlite3_column_int(st, 3)};
            sqlite3_finalize(st);
        }
        // Sets, so an event or player that appears in many rows is looked up once.
        std::set<int> group_events;
        std::set<long> wanted;
        for (const auto& r : d.rows) {
            // A row with player1 at -1 stands for a group event. Its event number is taken from
            // the record key, since the select does not fetch the event column.
            if (r.player1 == -1) group_events.insert(parse_timesch_key(r.recordid).event);
            wanted.insert(r.player1);
            wanted.insert(r.player2);
        }
        {
            plain_db p(program_file("rrgroups.mdb"));
            // The header row has the same eventnum as the players' rows, so it is left out by its
            // key; otherwise its group count and size would be read as a place.
            sqlite3_stmt* st = p.prepare(
                "SELECT recordid, eventnum, position, groupnum, rating, player, advanceposition FROM RRGroups"
                " WHERE eventnum = ?1 AND recordid <> ?2 ORDER BY recordid");
            for (int event : group_events) {
                sqlite3_bind_int(st, 1, event);
                bind_text(st, 2, rrgroups_header_key(event));
                // Indexing creates the entry, so a group event without any rows still has an empty
                // list.
                auto& places = d.groups[event];
                while (sqlite3_step(st) == SQLITE_ROW) {
                    rrgroups_row r;
                    r.recordid = bench::column_text(st, 0);
                    r.eventnum = sqlite3_column_int(st, 1);
                    r.position = sqlite3_column_int(st, 2);
                    r.groupnum = sqlite3_column_int(st, 3);
                    r.rating = sqlite3_column_int(st, 4);
                    r.player = static_cast<long>(sqlite3_column_int64(st, 5));
                    r.advanceposition = sqlite3_column_int(st, 6);
                    wanted.insert(r.player);
                    places.push_back(std::move(r));
                }
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        {
            plain_db p(program_file("players.mdb"));
            sqlite3_stmt* st = p.prepare("SELECT fname, lname, rating FROM Players WHERE playernum = ?1");
            for (long num : wanted) {
                // wanted also holds the -1 values from the schedule rows, which have no player to
                // look up.
                if (num <= 0) continue;
                sqlite3_bind_int64(st, 1, num);
                if (sqlite3_step(st) == SQLITE_ROW)
                    d.players[num] = {bench::column_text(st, 0), bench::column_text(st, 1), sqlite3_column_int(st, 2)};
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        const auto drawing = draw_schedule_grid(g, 0, grid_view_kind::schedule, d);
        benchmark::DoNotOptimize(drawing.sheet.rows());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    const int rc = bench::run_alternating(argc, argv, std::to_string(tables) + " tables, 3 days, " + std::to_string(events) + " events (ratio of the median CPU times of alternating rounds, store / plain):",
        {
         pair_spec{"run", run_store, run_plain, 6},
         pair_spec{"day", day_store, day_plain, 24}});
    // The program's paths are detached from the temporary directory before it is deleted. The
    // error_code form does not throw, so a failed removal leaves rc unchanged.
    files::set_drive_root({});
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
