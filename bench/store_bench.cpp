// The table store against plain SQLite on a master list of 100,000 players.
//
// Each piece of work runs twice in the same run: through the store's keyed cursor and
// with plain prepared SQLite statements on a plain table of the same rows (the player
// number as its key, a case-insensitive index on the full name, the store's page cache
// and locking). Each run holds one transaction over the work, as every operation of the
// program does. The store opens and closes the file in every run, as the program does
// (its connection is kept between runs); the plain way keeps one connection and its
// prepared statements open over all runs. The two sides run in alternating rounds, and
// the summary at the end gives the store's time over the plain way's for each.
#include "platform/store/store.h"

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

// Both the number of rows made and the count each walk must reach, so the two stay in step when it
// changes.
constexpr int player_count = 100000;
constexpr int seek_count = 10000;
constexpr int edit_count = 10000;

// One row as both sides store it. The full name repeats the last and first names because it is the
// value the name index is built on.
struct player {
    int num;
    std::string lname, fname, city, club, fullname;
    int rating;
};

// Joins random syllables and makes the first letter a capital. At least one syllable is needed, as
// the first character is rewritten. The modulus must stay equal to the number of entries in the
// table. No syllable is longer than four letters, so four of them give at most 16 characters.
std::string make_name(std::mt19937& rng, int syllables)
{
    static const char* parts[] = {"ab", "ber", "cor", "dan", "el", "fitz", "gar", "ha", "is", "jo", "ka", "lin",
                                  "mor", "nel", "o", "per", "quin", "ros", "sten", "tor", "ul", "van", "wil", "yor"};
    std::string s;
    for (int i = 0; i < syllables; ++i) s += parts[rng() % 24];
    // In ASCII a capital lies 32 below its small letter: 'a' is 97 and becomes 65, 'A'. This holds
    // only because every syllable starts with a small letter.
    s[0] = static_cast<char>(s[0] - 32);
    return s;
}

const std::vector<player>& players()
{
    // Built on the first call and shared afterwards, so both sides fill from the very same rows.
    // The seed is fixed and the draws come in a fixed order: adding, dropping or moving one
    // changes every player after it.
    static const std::vector<player> list = [] {
        std::mt19937 rng(12345);
        std::vector<player> v;
        v.reserve(player_count);
        for (int i = 0; i < player_count; ++i) {
            player p;
            // Numbers run 100000, 100003 and so on up to 399997: unique, as a primary key needs,
            // and above zero, which the walks and the name seeks rely on when they count rows.
            p.num = 100000 + i * 3;
            p.lname = make_name(rng, 2 + static_cast<int>(rng() % 3));
            p.fname = make_name(rng, 1 + static_cast<int>(rng() % 3));
            p.city = make_name(rng, 3);
            p.club = make_name(rng, 2);
            // Gives 0 to 2799, which fits the 16-bit field. The edits keep to the same range.
            p.rating = static_cast<int>(rng() % 2800);
            p.fullname = p.lname + " " + p.fname;
            v.push_back(std::move(p));
        }
        return v;
    }();
    return list;
}

// The index names are the ones the store's benchmarks pass to set_index, and the field names are
// those store_fill sets. The widths leave room for the longest made names: a full name has at most
// 16 + 1 + 12 = 29 characters against 50.
store::table_def players_def()
{
    using store::field_type;
    return {"Players",
            {{"playernum", field_type::int32},
             {"lname", field_type::text, 30},
             {"fname", field_type::text, 30},
             {"city", field_type::text, 30},
             {"club", field_type::text, 13},
             {"rating", field_type::int16},
             {"fullname", field_type::text, 50}},
            {{"PrimaryKey", "playernum", true, true}, {"Name", "fullname", false, false}}};
}

std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        // mkdtemp overwrites the X's in the buffer it is given, so the template has to be a string
        // of our own; the path is taken from it only after the call. The directory is made once
        // per process and main removes it.
        std::string tmpl = (std::filesystem::temp_directory_path() / "storebench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// ---- the store ---------------------------------------------------------------------

void store_fill(const std::string& file)
{
    // Removing a file that is not there is no error, so this serves the first fill too. In
    // add_store the file is already gone by now, which keeps the deletion out of the measured
    // time.
    std::filesystem::remove(file);
    // Declared before the database and the cursor, so it is destroyed after both and spans the
    // creation of the table as well as all the rows.
    store::action act;
    auto db = store::create_database(file);
    db.create_table(players_def());
    auto rs = db.open_table("Players");
    for (const auto& p : players()) {
        rs.add_new();
        rs.set("playernum", p.num);
        rs.set("lname", p.lname);
        rs.set("fname", p.fname);
        rs.set("city", p.city);
        rs.set("club", p.club);
        rs.set("rating", p.rating);
        rs.set("fullname", p.fullname);
        rs.update();
    }
    db.close();
}

const std::string& store_file()
{
    // Filled on the first call only. The benchmarks ask for the file ahead of their timed loop, so
    // filling it is not measured. The edits change ratings in this same file, so no check may
    // depend on a rating's value.
    static const std::string file = [] {
        std::string f = (work_dir() / "players.mdb").string();
        store_fill(f);
        return f;
    }();
    return file;
}

// ---- plain SQLite --------------------------------------------------------------------

using bench::bind_text;
using bench::column_text;
using bench::plain_db;

void plain_fill(const std::string& file)
{
    std::filesystem::remove(file);
    plain_db p(file);
    p.exec("CREATE TABLE players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT, city TEXT, club TEXT,"
           " rating INTEGER, fullname TEXT COLLATE NOCASE)");
    // The index takes over the column's NOCASE collation, so it can serve both the ordering and
    // the lookups in another case. It exists before the rows do, so every insert pays for its
    // upkeep, as on the store's side, where the table is defined with its indexes.
    p.exec("CREATE INDEX players_name ON players(fullname)");
    // Without this, SQLite would commit every insert on its own.
    p.exec("BEGIN");
    sqlite3_stmt* st = p.prepare("INSERT INTO players VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    for (const auto& pl : players()) {
        sqlite3_bind_int(st, 1, pl.num);
        bind_text(st, 2, pl.lname);
        bind_text(st, 3, pl.fname);
        bind_text(st, 4, pl.city);
        bind_text(st, 5, pl.club);
        sqlite3_bind_int(st, 6, pl.rating);
        bind_text(st, 7, pl.fullname);
        p.run(st);
    }
    sqlite3_finalize(st);
    p.exec("COMMIT");
}

const std::string& plain_file()
{
    static const std::string file = [] {
        std::string f = (work_dir() / "plain.db").string();
        plain_fill(f);
        return f;
    }();
    return file;
}

// The keys looked up: names and prefixes of random players, numbers of random players.
struct lookups {
    // Entries at the same position belong together: each prefix is the start of the name beside
    // it.
    std::vector<std::string> names, prefixes;
    std::vector<int> numbers;
};

const lookups& keys()
{
    static const lookups k = [] {
        std::mt19937 rng(777);
        lookups l;
        const auto& ps = players();
        for (int i = 0; i < seek_count; ++i) {
            // Players are drawn with replacement, so one may come up twice. The seek checks count
            // successful lookups, not distinct players, and still expect exactly seek_count.
            const auto& p = ps[rng() % ps.size()];
            std::string lower = p.fullname;
            // tolower is undefined for negative values, which a plain char may hold, hence the
            // cast to unsigned char.
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            l.names.push_back(lower);  // looked up in another case than stored
            // The shortest possible full name, such as "Oo O", has exactly four characters, so
            // every prefix is four long; it may contain the space.
            l.prefixes.push_back(lower.substr(0, 4));
        }
        for (int i = 0; i < edit_count; ++i) l.numbers.push_back(ps[rng() % ps.size()].num);
        return l;
    }();
    return k;
}

// ---- benchmarks ----------------------------------------------------------------------

void walk_by_name_store(benchmark::State& state)
{
    const auto& file = store_file();
    for (auto _ : state) {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        // The loop below never moves to a first row, so it needs the cursor to stand there once
        // the index is set.
        rs.set_index("Name");
        long n = 0;
        std::size_t bytes = 0;
        for (; !rs.eof(); rs.move_next()) {
            bytes += rs.get("lname").as_text().size() + rs.get("fname").as_text().size();
            // Every number made is positive, so this reads the field and counts the row at once.
            n += rs.get("playernum").as_int() > 0;
        }
        db.close();
        if (n != player_count) state.SkipWithError("walk missed rows");
        // Keeps the sum in use, so that the compiler cannot drop the work that only feeds it.
        benchmark::DoNotOptimize(bytes);
    }
}

void walk_by_name_plain(benchmark::State& state)
{
    plain_db p(plain_file());
    sqlite3_stmt* st = p.prepare("SELECT playernum, lname, fname FROM players ORDER BY fullname");
    for (auto _ : state) {
        p.exec("BEGIN");
        long n = 0;
        std::size_t bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            bytes += column_text(st, 1).size() + column_text(st, 2).size();
            n += sqlite3_column_int64(st, 0) > 0;
        }
        sqlite3_reset(st);
        p.exec("COMMIT");
        if (n != player_count) state.SkipWithError("walk missed rows");
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(st);
}

void seek_name_store(benchmark::State& state)
{
    const auto& file = store_file();
    const auto& k = keys();
    for (auto _ : state) {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        rs.set_index("Name");
        long found = 0;
        std::size_t bytes = 0;
        for (const auto& name : k.names) {
            rs.seek("=", name);
            // A miss is passed over here and shows up after the loop, where the count falls short
            // of seek_count.
            if (rs.no_match()) continue;
            found += rs.get("playernum").as_int() > 0;
            bytes += rs.get("lname").as_text().size() + rs.get("fname").as_text().size();
            bytes += static_cast<std::size_t>(rs.get("rating").as_int());
        }
        benchmark::DoNotOptimize(bytes);
        db.close();
        if (found != seek_count) state.SkipWithError("seek missed rows");
    }
}

void seek_name_plain(benchmark::State& state)
{
    plain_db p(plain_file());
    const auto& k = keys();
    // Full names can repeat, so LIMIT 1 takes a single row, as one seek does. The column's NOCASE
    // collation lets the lower-case key match.
    sqlite3_stmt* st = p.prepare(
        "SELECT playernum, lname, fname, rating FROM players WHERE fullname = ?1 ORDER BY fullname LIMIT 1");
    for (auto _ : state) {
        p.exec("BEGIN");
        long found = 0;
        std::size_t bytes = 0;
        for (const auto& name : k.names) {
            bind_text(st, 1, name);
            if (sqlite3_step(st) == SQLITE_ROW) {
                found += sqlite3_column_int64(st, 0) > 0;
                bytes += column_text(st, 1).size() + column_text(st, 2).size();
                bytes += static_cast<std::size_t>(sqlite3_column_int64(st, 3));
            }
            // With LIMIT 1 the statement has returned a row but not finished, and SQLite refuses
            // new bindings until it is reset.
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(bytes);
        p.exec("COMMIT");
        if (found != seek_count) state.SkipWithError("seek missed rows");
    }
    sqlite3_finalize(st);
}

void seek_prefix_store(benchmark::State& state)
{
    const auto& file = store_file();
    const auto& k = keys();
    for (auto _ : state) {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        rs.set_index("Name");
        std::size_t bytes = 0;
        for (const auto& prefix : k.prefixes) {
            // Lands on the first name at or after the prefix, which need not belong to the player
            // the prefix came from. One is there for every prefix, since the name it was cut from
            // sorts at or after it.
            rs.seek(">=", prefix);
            if (rs.no_match()) continue;
            bytes += rs.get("lname").as_text().size() + rs.get("fname").as_text().size();
            bytes += static_cast<std::size_t>(rs.get("playernum").as_int());
        }
        db.close();
        benchmark::DoNotOptimize(bytes);
    }
}

void seek_prefix_plain(benchmark::State& state)
{
    plain_db p(plain_file());
    const auto& k = keys();
    sqlite3_stmt* st = p.prepare(
        "SELECT lname, fname, playernum FROM players WHERE fullname >= ?1 ORDER BY fullname LIMIT 1");
    for (auto _ : state) {
        p.exec("BEGIN");
        std::size_t bytes = 0;
        for (const auto& prefix : k.prefixes) {
            bind_text(st, 1, prefix);
            if (sqlite3_step(st) == SQLITE_ROW) {
                bytes += column_text(st, 0).size() + column_text(st, 1).size();
                bytes += static_cast<std::size_t>(sqlite3_column_int64(st, 2));
            }
            sqlite3_reset(st);
        }
        p.exec("COMMIT");
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_finalize(st);
}

// Times the whole making of a file: creation, table, rows and closing. It works on a file of its
// own, so the one the other benchmarks read is left alone.
void add_store(benchmark::State& state)
{
    const std::string file = (work_dir() / "added.mdb").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        state.ResumeTiming();
        store_fill(file);
    }
}

void add_plain(benchmark::State& state)
{
    const std::string file = (work_dir() / "added.db").string();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        state.ResumeTiming();
        plain_fill(file);
    }
}

void edit_store(benchmark::State& state)
{
    const auto& file = store_file();
    const auto& k = keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        rs.set_index("PrimaryKey");
        for (int num : k.numbers) {
            rs.seek("=", num);
            rs.edit();
            // Adding the round makes each pass write a value other than the last one: number
            // 100000 gets 2001 in round 1 and 2002 in round 2.
            rs.set("rating", (num + round) % 2800);
            rs.update();
        }
        db.close();
    }
}

void edit_plain(benchmark::State& state)
{
    plain_db p(plain_file());
    const auto& k = keys();
    sqlite3_stmt* st = p.prepare("UPDATE players SET rating = ?1 WHERE playernum = ?2");
    int round = 0;
    for (auto _ : state) {
        ++round;
        p.exec("BEGIN");
        for (int num : k.numbers) {
            sqlite3_bind_int(st, 1, (num + round) % 2800);
            sqlite3_bind_int(st, 2, num);
            // An UPDATE that matches no row also ends in SQLITE_DONE, so this catches errors but
            // not a missing number. The numbers come from the list the table was filled from.
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(p.db));
            sqlite3_reset(st);
        }
        p.exec("COMMIT");
    }
    sqlite3_finalize(st);
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    // In each pair the store's function comes first and the plain one second, the order the ratio
    // in the title is read in.
    const int rc = bench::run_alternating(argc, argv, "store / plain (ratio of the median CPU times of alternating rounds, goal <= 1.5):",
                                          {pair_spec{"walk_by_name", walk_by_name_store, walk_by_name_plain, 2},
                                           pair_spec{"seek_name", seek_name_store, seek_name_plain, 12},
                                           pair_spec{"seek_prefix", seek_prefix_store, seek_prefix_plain, 16},
                                           pair_spec{"add", add_store, add_plain, 1},
                                           pair_spec{"edit", edit_store, edit_plain, 8}});
    // With an error code, a failed removal does not throw, so the result of the run is still
    // returned.
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
