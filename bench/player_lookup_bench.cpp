// The Player Entry Screen's look-up on a master list of 100,000 players, against one
// plain SQLite range query for the same typed prefix.
//
// lookup_store: what one keystroke costs, exactly as the screen runs it
//   (lookup_players: open the player table on its name index, seek the prefix, walk at
//   most 50 rows, make the list lines, close the table).
// lookup_plain: one prepared range query on a plain table of the same rows with a
//   case-insensitive index on the full name, on a connection kept open, reading the
//   same columns and making the same lines from at most 50 rows.
// lookup_plain_open: the same query with the open and close of the file around it, as
//   the screen does for every keystroke.
// The prefixes are three letters of random players' last names typed in lower case;
// each matches hundreds of players, so every look-up walks its full 50 rows.
// The summary at the end gives lookup_store over each plain way.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/tables.h"
#include "players/lookup.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include "alternate.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int player_count = 100000;
constexpr int prefix_count = 1000;

struct player {
    long num;
    std::string lname, fname, address1, city, state, zip, korbanum, fullname;
};

std::string make_name(std::mt19937& rng, int syllables)
{
    static const char* parts[] = {"ab", "ber", "cor", "dan", "el", "fitz", "gar", "ha",
                                  "is", "jo", "ka", "lin", "mor", "nel", "o", "per",
                                  "quin", "ros", "sten", "tor", "ul", "van", "wil", "yor"};
    std::string s;
    for (int i = 0; i < syllables; ++i) s += parts[rng() % 24];
    s[0] = static_cast<char>(s[0] - 32);
    return s;
}

const std::vector<player>& players()
{
    static const std::vector<player> list = [] {
        std::mt19937 rng(4242);
        std::vector<player> v;
        v.reserve(player_count);
        for (int i = 0; i < player_count; ++i) {
            player p;
            p.num = 1 + i;
            p.lname = make_name(rng, 2 + static_cast<int>(rng() % 3));
            p.fname = make_name(rng, 1 + static_cast<int>(rng() % 3));
            p.address1 = std::to_string(rng() % 9000 + 1) + " " + make_name(rng, 2) + " St";
            p.city = make_name(rng, 3);
            p.state = "IL";
            p.zip = std::to_string(60000 + rng() % 9999);
            p.korbanum = std::to_string(10000 + rng() % 90000);
            p.fullname = p.lname + " " + p.fname;
            v.push_back(std::move(p));
        }
        return v;
    }();
    return list;
}

const std::vector<std::string>& prefixes()
{
    static const std::vector<std::string> list = [] {
        std::mt19937 rng(99);
        std::vector<std::string> v;
        for (int i = 0; i < prefix_count; ++i)
            v.push_back(text::lower(text::left(players()[rng() % player_count].lname, 3)));
        return v;
    }();
    return list;
}

std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lookupbench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// The master list as the program makes it: players.mdb in the player data directory.
void make_master_list()
{
    static bool made = false;
    if (made) return;
    files::set_drive_root(work_dir());
    files::make_directory("c:\\players");
    player_path = "c:\\players\\";
    make_table_file(table_file_of(players_table_def()), player_path);
    store::action act;
    auto table = open_players();
    for (const auto& p : players()) {
        players_rs.add_new();
        players_rs.set("playernum", p.num);
        players_rs.set("lname", p.lname);
        players_rs.set("fname", p.fname);
        players_rs.set("address1", p.address1);
        players_rs.set("address2", " ");
        players_rs.set("city", p.city);
        players_rs.set("state", p.state);
        players_rs.set("zip", p.zip);
        players_rs.set("korbanum", p.korbanum);
        players_rs.set("tourn", 0);
        players_rs.set("rating", 1500);
        players_rs.set("fullname", p.fullname);
        players_rs.update();
    }
    made = true;
}

// ---- plain SQLite ------------------------------------------------------------------------

using bench::bind_text;
using bench::column_text;
using bench::plain_db;

const std::string& plain_file()
{
    static const std::string file = [] {
        const std::string f = (work_dir() / "plain.db").string();
        plain_db p(f);
        p.exec("CREATE TABLE players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT,"
               " address1 TEXT, address2 TEXT, city TEXT, state TEXT, zip TEXT, korbanum TEXT,"
               " fullname TEXT COLLATE NOCASE)");
        p.exec("CREATE INDEX players_name ON players(fullname)");
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare("INSERT INTO players VALUES(?1, ?2, ?3, ?4, ' ', ?5, ?6, ?7, ?8, ?9)");
        for (const auto& pl : players()) {
            sqlite3_bind_int64(st, 1, pl.num);
            bind_text(st, 2, pl.lname);
            bind_text(st, 3, pl.fname);
            bind_text(st, 4, pl.address1);
            bind_text(st, 5, pl.city);
            bind_text(st, 6, pl.state);
            bind_text(st, 7, pl.zip);
            bind_text(st, 8, pl.korbanum);
            bind_text(st, 9, pl.fullname);
            p.run(st);
        }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        return f;
    }();
    return file;
}

const char* const range_query =
    "SELECT fullname, lname, fname, address1, address2, city, state, zip, korbanum, playernum"
    " FROM players WHERE fullname >= ?1 ORDER BY fullname LIMIT 50";

// The same lines as the look-up, from the rows of the range query.
std::size_t plain_lines(sqlite3_stmt* st, const std::string& prefix)
{
    const std::string wanted = text::upper(prefix);
    const long width = text::length(prefix);
    bind_text(st, 1, prefix);
    std::size_t made = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (text::upper(text::left(column_text(st, 0), width)) != wanted)
            break;
        lookup_fields p;
        p.lname = column_text(st, 1);
        p.fname = column_text(st, 2);
        if (!listed_by_lookup(p.lname, p.fname))
            continue;
        p.address1 = column_text(st, 3);
        p.address2 = column_text(st, 4);
        p.city = column_text(st, 5);
        p.state = column_text(st, 6);
        p.zip = column_text(st, 7);
        p.korbanum = column_text(st, 8);
        p.playernum = static_cast<long>(sqlite3_column_int64(st, 9));
        made += lookup_line(p).size();
    }
    sqlite3_reset(st);
    return made;
}

// ---- benchmarks --------------------------------------------------------------------------

void lookup_store(benchmark::State& state)
{
    make_master_list();
    const auto& keys = prefixes();
    std::size_t i = 0, lines = 0;
    for (auto _ : state) {
        const auto found = lookup_players(keys[i++ % keys.size()]);
        lines += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["lines"] = benchmark::Counter(static_cast<double>(lines),
                                                 benchmark::Counter::kAvgIterations);
}

void lookup_plain(benchmark::State& state)
{
    plain_db p(plain_file());
    sqlite3_stmt* st = p.prepare(range_query);
    const auto& keys = prefixes();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(plain_lines(st, keys[i++ % keys.size()]));
    sqlite3_finalize(st);
}

void lookup_plain_open(benchmark::State& state)
{
    const auto& file = plain_file();
    const auto& keys = prefixes();
    std::size_t i = 0;
    for (auto _ : state) {
        plain_db p(file);
        sqlite3_stmt* st = p.prepare(range_query);
        p.exec("BEGIN");
        benchmark::DoNotOptimize(plain_lines(st, keys[i++ % keys.size()]));
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    const int rc = bench::run_alternating(argc, argv, "look-up of a typed prefix on " + std::to_string(player_count) + " players (ratio of the median CPU times of alternating rounds, goal <= 1.3):",
        {
         pair_spec{"lookup", lookup_store, lookup_plain, 2000, benchmark::kMicrosecond},
         pair_spec{"lookup_open", lookup_store, lookup_plain_open, 2000, benchmark::kMicrosecond}});
    files::set_drive_root({});
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
