// The ratings list import against plain SQLite: a list of 100,000 players read from its
// file and imported into an empty master list, and again over a master list that holds
// those players (every line an update): the same list again (over_full: every value
// already stored, which the program leaves unwritten) and the next list, in which every
// player's rating has moved (over_full_changed: every row written).
//
// The store side runs the import's own rules: the file read, every line checked and
// split, then written as one action through the keyed cursor (a seek on korbanm per line,
// the row added or edited). The plain side reads the same file, splits it at its line
// ends and tabs, and writes in one transaction with prepared statements: INSERT into an
// empty table; SELECT on korbanum and UPDATE over a full one. The summary gives the time
// of the import over the time of the plain way for each.
//
// import_screen is what the director waits for: the ratings list import button of Import
// Ratings on the offscreen platform (the path typed, the list read, checked and written
// into an empty master list, its progress labels and closing message included), against
// the plain reading and writing into an empty table.
//
// Both sides time the same span: the file read, the database opened, the rows written and
// committed (with SQLite's own journal and sync settings on both). Making the files,
// and closing the connection afterwards (the store keeps its connection for the next open
// and frees its page cache later; the plain side frees it on close), lie outside the
// timing on both, so each side opens its file cold: the store's connection kept from
// making the file is let go before the timing starts.
#include "data/create.h"
#include "data/paths.h"
#include "data/tables.h"
#include "exchange/list_imports.h"
#include "exchange/screens/imports.h"
#include "platform/files/files.h"
#include "platform/store/store.h"

#include "platform/ui/screen.h"

#include "alternate.h"
#include "offscreen.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int player_count = 100000;

std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "importbench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        files::set_drive_root(tmpl);
        player_path = "c:\\";
        tournament_path = "c:\\";
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

std::string make_name(std::mt19937& rng, int syllables)
{
    static const char* parts[] = {"ab", "ber", "cor", "dan", "el", "fitz", "gar", "ha", "is", "jo", "ka", "lin",
                                  "mor", "nel", "o", "per", "quin", "ros", "sten", "tor", "ul", "van", "wil", "yor"};
    std::string s;
    for (int i = 0; i < syllables; ++i) s += parts[rng() % 24];
    s[0] = static_cast<char>(s[0] - 32);
    return s;
}

// The list file, as the governing body's spreadsheet writes it; the next list holds the
// same players with every rating moved.
std::string make_list_file(bool next)
{
    std::mt19937 rng(4711);
    std::string text =
        "Member ID\tLast Name\tFirst Name\tAddress1\tAddress2\tCity\tState\tZip\tRating\tSex\tEDATE\tDOB\r\n";
    for (int i = 0; i < player_count; ++i) {
        text += std::to_string(10000 + i * 7) + "\t" + make_name(rng, 3) + "\t" + make_name(rng, 2) + "\t" +
                std::to_string(rng() % 999) + " " + make_name(rng, 2) + " St\t\t" + make_name(rng, 3) +
                "\tIL\t" + std::to_string(60000 + rng() % 999) + "\t" + std::to_string(rng() % 2800 + (next ? 7 : 0)) +
                "\t" + (rng() % 2 ? "M" : "F") + "\t12/31/2026\t" + std::to_string(1 + rng() % 12) +
                "/" + std::to_string(1 + rng() % 28) + "/19" + std::to_string(50 + rng() % 50) + "\r\n";
    }
    work_dir();
    const std::string p = next ? "c:\\ratings-next.txt" : "c:\\ratings.txt";
    files::write_bytes(p, text);
    return p;
}

const std::string& list_file()
{
    static const std::string path = make_list_file(false);
    return path;
}

const std::string& next_list_file()
{
    static const std::string path = make_list_file(true);
    return path;
}

// ---- the import ----------------------------------------------------------------------

void fresh_master_list()
{
    work_dir();
    // The tournament's tables, whose held numbers an import steps over, are made once.
    static const bool tournament_made = [] {
        make_players_table();
        return true;
    }();
    (void)tournament_made;
    make_table_file(table_file_of(players_table_def()), player_path);
}

long run_import(const std::string& file = list_file())
{
    const std::string bytes = files::read_bytes(file);
    std::optional<exchange::line_refusal> refused;
    const long n = exchange::import_list(
        [&](const exchange::line_sink& sink) { return exchange::read_ratings_list(bytes, sink); }, refused);
    if (refused) throw std::runtime_error(refused->what);
    return n;
}

// Outside the timing: no connection of the store kept open, the freed memory given back.
void cold_start()
{
    store::release_connections();
    bench::settle_memory();
}

void into_empty_store(benchmark::State& state)
{
    list_file();
    bench::timed_work(
        state,
        [] {
            fresh_master_list();
            cold_start();
        },
        [] { return run_import() == player_count; }, store::release_connections);
}

void over_full_store(benchmark::State& state)
{
    list_file();
    fresh_master_list();
    run_import();
    bench::timed_work(state, cold_start, [] { return run_import() == player_count; }, store::release_connections);
}

void over_full_changed_store(benchmark::State& state)
{
    list_file();
    next_list_file();
    bench::timed_work(
        state,
        [] {
            fresh_master_list();
            run_import();
            cold_start();
        },
        [] { return run_import(next_list_file()) == player_count; }, store::release_connections);
}

void import_screen(benchmark::State& state)
{
    list_file();
    imports& s = ui::show_screen<imports>();
    bench::timed_work(
        state,
        [] {
            fresh_master_list();
            cold_start();
        },
        [&s] {
            bench::screens().dialogs().expect_input(list_file());
            bench::screens().dialogs().expect_message(" " + std::to_string(player_count) +
                                                      " players have been imported to master list sucessfully.");
            s.Command4->click();
            return bench::screens().take_failure().empty();
        },
        store::release_connections);
}

// ---- plain SQLite --------------------------------------------------------------------

using bench::bind_text;
using bench::plain_db;

std::string plain_file() { return (work_dir() / "plain.db").string(); }

void fresh_plain()
{
    std::filesystem::remove(plain_file());
    plain_db p(plain_file());
    p.exec("CREATE TABLE Players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT, address1 TEXT,"
           " address2 TEXT, city TEXT, state TEXT, zip TEXT, telnum TEXT, korbanum TEXT COLLATE NOCASE,"
           " club TEXT, ittf INTEGER, bday TEXT, tourn INTEGER, rating INTEGER, edate TEXT, dblstm INTEGER,"
           " sex TEXT, team INTEGER, country TEXT, fullname TEXT COLLATE NOCASE, lplayed TEXT, email TEXT)");
    p.exec("CREATE INDEX players_name ON Players(fullname)");
    p.exec("CREATE INDEX players_korbanm ON Players(korbanum)");
}

// The list's lines cut at their tabs, the header line dropped.
std::vector<std::vector<std::string>> plain_lines(const std::string& bytes)
{
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    bool header = true;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        if (!header) {
            std::vector<std::string> cells;
            std::size_t c = start;
            for (;;) {
                const std::size_t tab = bytes.find('\t', c);
                if (tab == std::string::npos || tab >= end) {
                    cells.push_back(bytes.substr(c, end - c));
                    break;
                }
                cells.push_back(bytes.substr(c, tab - c));
                c = tab + 1;
            }
            out.push_back(std::move(cells));
        }
        header = false;
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

// Reads the list and writes it through `p`, opened on the file here; the caller closes it.
long plain_import(bool update, std::unique_ptr<plain_db>& db, const std::string& file = list_file())
{
    const auto lines = plain_lines(files::read_bytes(file));
    db = std::make_unique<plain_db>(plain_file());
    plain_db& p = *db;
    p.exec("BEGIN");
    sqlite3_stmt* insert = p.prepare(
        "INSERT INTO Players(playernum, lname, fname, address1, address2, city, state, zip, telnum, korbanum,"
        " club, ittf, rating, edate, bday, sex, dblstm, team, tourn, country, fullname)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ' ', ?9, ' ', 0, ?10, ?11, ?12, ?13, 0, 0, 0, ' ', ?14)");
    sqlite3_stmt* find = p.prepare("SELECT playernum FROM Players WHERE korbanum = ?1 LIMIT 1");
    sqlite3_stmt* change = p.prepare(
        "UPDATE Players SET address1 = ?2, address2 = ?3, city = ?4, state = ?5, zip = ?6, rating = ?7,"
        " edate = ?8, bday = ?9, sex = ?10 WHERE playernum = ?1");
    long next = 0, written = 0;
    auto cell = [](const std::vector<std::string>& c, std::size_t i) {
        return i < c.size() && !c[i].empty() ? c[i] : std::string(" ");
    };
    for (const auto& c : lines) {
        const std::string key = std::to_string(std::atol(c[0].c_str()));
        long found = 0;
        if (update) {
            bind_text(find, 1, key);
            if (sqlite3_step(find) == SQLITE_ROW) found = static_cast<long>(sqlite3_column_int64(find, 0));
            sqlite3_reset(find);
        }
        if (found) {
            sqlite3_bind_int64(change, 1, found);
            const std::string v[] = {cell(c, 3), cell(c, 4), cell(c, 5), cell(c, 6), cell(c, 7)};
            for (int i = 0; i < 5; ++i) bind_text(change, 2 + i, v[i]);
            sqlite3_bind_int(change, 7, std::atoi(c[8].c_str()));
            const std::string d[] = {cell(c, 10), cell(c, 11), cell(c, 9)};
            for (int i = 0; i < 3; ++i) bind_text(change, 8 + i, d[i]);
            p.run(change);
        } else {
            sqlite3_bind_int64(insert, 1, ++next);
            const std::string fullname = c[1] + " " + c[2];
            const std::string v[] = {cell(c, 1), cell(c, 2), cell(c, 3), cell(c, 4), cell(c, 5),
                                     cell(c, 6), cell(c, 7), key};
            for (int i = 0; i < 8; ++i) bind_text(insert, 2 + i, v[i]);
            sqlite3_bind_int(insert, 10, std::atoi(c[8].c_str()));
            const std::string d[] = {cell(c, 10), cell(c, 11), cell(c, 9), fullname};
            for (int i = 0; i < 4; ++i) bind_text(insert, 11 + i, d[i]);
            p.run(insert);
        }
        ++written;
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(find);
    sqlite3_finalize(change);
    p.exec("COMMIT");
    return written;
}

void into_empty_plain(benchmark::State& state)
{
    list_file();
    std::unique_ptr<plain_db> db;
    bench::timed_work(
        state,
        [] {
            fresh_plain();
            bench::settle_memory();
        },
        [&db] { return plain_import(false, db) == player_count; }, [&db] { db.reset(); });
}

void over_full_plain(benchmark::State& state)
{
    list_file();
    fresh_plain();
    std::unique_ptr<plain_db> db;
    plain_import(false, db);
    db.reset();
    bench::timed_work(
        state, bench::settle_memory, [&db] { return plain_import(true, db) == player_count; }, [&db] { db.reset(); });
}

void over_full_changed_plain(benchmark::State& state)
{
    list_file();
    next_list_file();
    std::unique_ptr<plain_db> db;
    bench::timed_work(
        state,
        [&db] {
            fresh_plain();
            plain_import(false, db);
            db.reset();
            bench::settle_memory();
        },
        [&db] { return plain_import(true, db, next_list_file()) == player_count; }, [&db] { db.reset(); });
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    bench::offscreen_screens screens;
    const int rc = bench::run_alternating(argc, argv, "import / plain (ratio of the median CPU times of alternating rounds, goal <= 1.3):",
        {
         pair_spec{"into_empty", into_empty_store, into_empty_plain, 1},
         pair_spec{"over_full", over_full_store, over_full_plain, 1},
         pair_spec{"over_full_changed", over_full_changed_store, over_full_changed_plain, 1},
         pair_spec{"import_screen", import_screen, into_empty_plain, 1}});
    files::set_drive_root({});
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
