// The desk reports on a master list of 100,000 players with 2,000 entrants, each against
// plain SQLite reading the same rows and making the same lines.
//
// master_jump: one keystroke in the Master List's name box (open the player table on its
//   name index, seek the typed text, make up to 25 rows, close).
// entire_list: Print Entire List's walk over every player and its lines (no printing).
// finance: the Financial Report's build (the money list of every event with its tallies
//   and the totals lines).
// The plain sides open the file for each operation as the store does, run one query and
// make the same rows with the program's own row functions. The summary gives each store
// time over its plain time.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/tables.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "reports/entrant_money.h"
#include "reports/finance_totals.h"
#include "reports/master_list.h"

#include "alternate.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// make_tournament and plain_file both load this many rows. It must be no smaller than
// entrant_count, because entries() spaces the entrants by player_count / entrant_count, here 50.
constexpr int player_count = 100000;
constexpr int entrant_count = 2000;
// Must stay below 100: an entrant's events are stored as two-digit numbers run together, and
// finance_plain keeps its doubles flags in an array of 100.
constexpr int event_count = 12;

using bench::bind_text;
using bench::column_text;
using bench::plain_db;

// One made-up player. make_tournament and plain_file write the same records, so the two sides of a
// pair work on equal data.
struct player_data {
    long num;
    std::string lname, fname, city, korbanum, fullname;
    int rating;
};

// One made-up entrant. due and paid are text because both stores are filled with text figures,
// which finance_plain turns into cents as it reads.
struct entry_data {
    long num;
    std::string events, due, paid;
    int membership;
};

// Joins random syllables and capitalises the first letter by subtracting 32, the ASCII distance
// between the cases: "ber" and "lin" give "berlin", then "Berlin". That works because each part
// starts with a lowercase letter. syllables must be at least 1, or there is no first letter to
// change.
std::string make_name(std::mt19937& rng, int syllables)
{
    static const char* parts[] = {"ab", "ber", "cor", "dan", "el", "fitz", "gar", "ha",
                                  "is", "jo", "ka", "lin", "mor", "nel", "o", "per",
                                  "quin", "ros", "sten", "tor", "ul", "van", "wil", "yor"};
    std::string s;
    // 24 is the number of entries in parts and has to change with it.
    for (int i = 0; i < syllables; ++i) s += parts[rng() % 24];
    s[0] = static_cast<char>(s[0] - 32);
    return s;
}

// Builds the list on the first call and returns the same one afterwards. The seed is fixed and
// std::mt19937 has a defined sequence, so the players are the same in every run. Adding, dropping
// or moving a draw in the loop changes all the values drawn after it.
const std::vector<player_data>& players()
{
    static const std::vector<player_data> list = [] {
        std::mt19937 rng(4242);
        std::vector<player_data> v;
        for (int i = 0; i < player_count; ++i) {
            player_data p;
            p.num = 1 + i;
            p.lname = make_name(rng, 2 + static_cast<int>(rng() % 3));
            p.fname = make_name(rng, 1 + static_cast<int>(rng() % 3));
            p.city = make_name(rng, 3);
            // Gives 10000 to 99999, so the text always has five digits.
            p.korbanum = std::to_string(10000 + rng() % 90000);
            p.fullname = p.lname + " " + p.fname;
            p.rating = static_cast<int>(rng() % 2600);
            v.push_back(std::move(p));
        }
        return v;
    }();
    return list;
}

// Built once from its own seed, so changing how players are made leaves the entrants' random
// values alone.
const std::vector<entry_data>& entries()
{
    static const std::vector<entry_data> list = [] {
        std::mt19937 rng(77);
        std::vector<entry_data> v;
        for (int i = 0; i < entrant_count; ++i) {
            entry_data e;
            // Spreads the entrants evenly over the player numbers: 1, 51, 101 and so on up to 1 +
            // 1999 * 50 = 99951. Each number exists in players(), so the join in finance_plain
            // finds a player for every entrant.
            e.num = 1 + static_cast<long>(i) * (player_count / entrant_count);
            const int n = 1 + static_cast<int>(rng() % 3);
            // Adds one to three event numbers of two digits each; draws of 3, 11 and 7 give
            // "031107". The same event can be drawn twice for one entrant.
            for (int k = 0; k < n; ++k) e.events += text::zero_pad(1 + rng() % event_count, 2);
            // Dues run from 20.5 to 99.5 and payments from 0 to 99, so the money list has entrants
            // who owe and entrants who have paid more than their due.
            e.due = std::to_string(20 + rng() % 80) + ".5";
            e.paid = std::to_string(rng() % 100);
            e.membership = static_cast<int>(rng() % 4);
            v.push_back(std::move(e));
        }
        return v;
    }();
    return list;
}

// The texts typed in the master_jump pair: the first three letters of 1000 last names taken from
// players(), so the searches fall where names really are. The fixed seed gives both sides the same
// texts in the same order.
const std::vector<std::string>& prefixes()
{
    static const std::vector<std::string> list = [] {
        std::mt19937 rng(99);
        std::vector<std::string> v;
        for (int i = 0; i < 1000; ++i)
            v.push_back(text::left(players()[rng() % player_count].lname, 3));
        return v;
    }();
    return list;
}

// Makes the temporary directory on the first call and returns the same path from then on. mkdtemp
// writes the final name over the X's, which is why it gets the string's own buffer. main removes
// the directory at the end.
std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "reportsbench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// Fills the program's own player, event and entrant tables through its record sets. Each store
// benchmark calls it before its timed loop, and only the first call does the work.
void make_tournament()
{
    static bool made = false;
    if (made) return;
    files::set_drive_root(work_dir());
    files::make_directory("c:\\quorvex");
    tournament_path = "c:\\quorvex\\";
    player_path = tournament_path;
    tournament_settings = empty_settings_record();
    make_players_table();
    // act lives until the function returns and so spans all three fills. The inner braces let go
    // of each table before the next one is opened.
    store::action act;
    {
        auto t = open_players();
        for (const auto& p : players()) {
            players_rs.add_new();
            players_rs.set("playernum", p.num);
            players_rs.set("lname", p.lname);
            players_rs.set("fname", p.fname);
            players_rs.set("city", p.city);
            players_rs.set("state", "IL");
            players_rs.set("korbanum", p.korbanum);
            players_rs.set("rating", p.rating);
            players_rs.set("edate", "12/31/2030");
            players_rs.set("club", "Hilltop");
            players_rs.set("fullname", p.fullname);
            players_rs.update();
        }
    }
    {
        auto t = open_events();
        for (int n = 1; n <= event_count; ++n) {
            events_rs.add_new();
            events_rs.set("EventNum", n);
            events_rs.set("EventName", "EVENT " + std::to_string(n));
            // Events 4, 8 and 12 are the doubles. plain_file repeats this rule, and the two must
            // agree or the finance pair would count rating fees differently.
            events_rs.set("dbl", n % 4 == 0 ? 1 : 0);
            events_rs.update();
        }
    }
    {
        auto t = open_tourny();
        for (const auto& e : entries()) {
            tourny_rs.add_new();
            tourny_rs.set("Playernum", e.num);
            tourny_rs.set("Events", e.events);
            tourny_rs.set("totaldue", e.due);
            tourny_rs.set("totalpaid", e.paid);
            tourny_rs.set("membership", e.membership);
            tourny_rs.set("signature", 0);
            tourny_rs.set("chin", 0);
            tourny_rs.update();
        }
    }
    // Set last, so a call that throws part way does not count as done.
    made = true;
}

// Writes the same players, entrants and events into an ordinary SQLite file on the first call,
// then returns its path. Column values that are fixed in make_tournament, such as the state and
// club, are fixed in the SQL here too.
const std::string& plain_file()
{
    static const std::string file = [] {
        const std::string f = (work_dir() / "plain.db").string();
        plain_db p(f);
        // NOCASE on the column also applies to the index made next and to the comparisons and
        // ORDER BY on fullname, so the plain queries can seek and walk by that index.
        p.exec("CREATE TABLE players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT,"
               " city TEXT, state TEXT, korbanum TEXT, rating INTEGER, edate TEXT, club TEXT,"
               " fullname TEXT COLLATE NOCASE)");
        p.exec("CREATE INDEX players_name ON players(fullname)");
        p.exec("CREATE TABLE tourny(playernum INTEGER PRIMARY KEY, events TEXT, totaldue TEXT,"
               " totalpaid TEXT, membership INTEGER, signature INTEGER)");
        p.exec("CREATE TABLE events(eventnum INTEGER PRIMARY KEY, eventname TEXT, dbl INTEGER)");
        // One transaction covers all the inserts. Without it SQLite would commit each of the
        // 100,000 player rows separately.
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare(
            "INSERT INTO players VALUES(?1, ?2, ?3, ?4, 'IL', ?5, ?6, '12/31/2030', 'Hilltop', ?7)");
        // The loop binds again right after run with no reset of its own, so it relies on run
        // leaving the statement ready for new values.
        for (const auto& pl : players()) {
            sqlite3_bind_int64(st, 1, pl.num);
            bind_text(st, 2, pl.lname);
            bind_text(st, 3, pl.fname);
            bind_text(st, 4, pl.city);
            bind_text(st, 5, pl.korbanum);
            sqlite3_bind_int(st, 6, pl.rating);
            bind_text(st, 7, pl.fullname);
            p.run(st);
        }
        // st is about to be used for the entrants' insert, so the old statement has to be
        // finalized before its pointer is overwritten.
        sqlite3_finalize(st);
        st = p.prepare("INSERT INTO tourny VALUES(?1, ?2, ?3, ?4, ?5, 0)");
        for (const auto& e : entries()) {
            sqlite3_bind_int64(st, 1, e.num);
            bind_text(st, 2, e.events);
            bind_text(st, 3, e.due);
            bind_text(st, 4, e.paid);
            sqlite3_bind_int(st, 5, e.membership);
            p.run(st);
        }
        sqlite3_finalize(st);
        for (int n = 1; n <= event_count; ++n)
            p.exec(("INSERT INTO events VALUES(" + std::to_string(n) + ", 'EVENT " + std::to_string(n) +
                    "', " + (n % 4 == 0 ? "1" : "0") + ")").c_str());
        p.exec("COMMIT");
        return f;
    }();
    return file;
}

// Turns the current row into a master_player by column position, so st must be standing on a row
// and the numbers 0 to 9 must follow the order in player_columns.
master_player plain_player(sqlite3_stmt* st)
{
    master_player p;
    p.playernum = static_cast<long>(sqlite3_column_int64(st, 0));
    p.lname = column_text(st, 1);
    p.fname = column_text(st, 2);
    p.city = column_text(st, 3);
    p.state = column_text(st, 4);
    p.korbanum = column_text(st, 5);
    p.rating = static_cast<long>(sqlite3_column_int64(st, 6));
    p.edate = column_text(st, 7);
    p.club = column_text(st, 8);
    p.fullname = column_text(st, 9);
    return p;
}

// Ends without a space or a clause; callers add their own WHERE or ORDER BY starting with a space.
const char* const player_columns =
    "SELECT playernum, lname, fname, city, state, korbanum, rating, edate, club, fullname FROM players";

// ---- benchmarks --------------------------------------------------------------------------

void master_jump_store(benchmark::State& state)
{
    make_tournament();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(master_jump(prefixes()[i++ % prefixes().size()]));
}

void master_jump_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    // The limit is larger than a page to leave room for rows the name tests drop: for a page of 25
    // rows, 15 can be passed over and the page still fills.
    const std::string sql = std::string(player_columns) + " WHERE fullname >= ?1 ORDER BY fullname LIMIT 40";
    std::size_t i = 0;
    for (auto _ : state) {
        plain_db p(file);
        sqlite3_stmt* st = p.prepare(sql.c_str());
        p.exec("BEGIN");
        bind_text(st, 1, prefixes()[i++ % prefixes().size()]);
        std::vector<master_row> rows;
        // The page size is tested before stepping, so no further row is read once the page is
        // full.
        while (rows.size() < master_page_size && sqlite3_step(st) == SQLITE_ROW) {
            const master_player pl = plain_player(st);
            if (shown_on_master_list(pl.lname) && printed_on_master_list(pl.lname, pl.fname))
                rows.push_back({master_list_row(pl), pl.fullname, pl.playernum});
        }
        benchmark::DoNotOptimize(rows);
        // The loop can stop with rows still waiting, so the statement is finalized before the
        // commit and before p closes the file.
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

void entire_list_store(benchmark::State& state)
{
    make_tournament();
    for (auto _ : state) benchmark::DoNotOptimize(master_entire_list());
}

void entire_list_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    const std::string sql = std::string(player_columns) + " ORDER BY fullname";
    for (auto _ : state) {
        plain_db p(file);
        sqlite3_stmt* st = p.prepare(sql.c_str());
        p.exec("BEGIN");
        std::vector<std::string> lines;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const master_player pl = plain_player(st);
            // Only the printing test applies here; master_jump_plain also asks
            // shown_on_master_list.
            if (printed_on_master_list(pl.lname, pl.fname))
                lines.push_back(entire_list_line(pl));
        }
        benchmark::DoNotOptimize(lines);
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

// Flags are indexed by event number, so 1 to 12 are set while slot 0 and the rest stay false.
event_flags every_event()
{
    event_flags f{};
    for (int n = 1; n <= event_count; ++n) f[static_cast<std::size_t>(n)] = true;
    return f;
}

void finance_store(benchmark::State& state)
{
    make_tournament();
    const event_flags selected = every_event();
    for (auto _ : state) {
        const money_list l = entrant_money_list({money_row_layout::financial, selected, {}});
        benchmark::DoNotOptimize(finance_totals_lines(l, selected, tournament_settings));
    }
}

// Reads the doubles flags first, because the fee test needs them, then walks the entrants joined
// to their players, adds up the tallies and sorts the finished rows by their text.
void finance_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    const event_flags selected = every_event();
    for (auto _ : state) {
        plain_db p(file);
        p.exec("BEGIN");
        // Starts all false, so an event number with no row in the table counts as one that is not
        // a double.
        std::array<bool, 100> doubles{};
        sqlite3_stmt* ev = p.prepare("SELECT eventnum, dbl FROM events");
        while (sqlite3_step(ev) == SQLITE_ROW)
            doubles[static_cast<std::size_t>(sqlite3_column_int(ev, 0))] = sqlite3_column_int(ev, 1) == 1;
        sqlite3_finalize(ev);
        sqlite3_stmt* st = p.prepare(
            "SELECT t.playernum, t.events, t.totaldue, t.totalpaid, t.membership, t.signature,"
            " p.lname, p.fname, p.rating, p.edate, p.korbanum"
            " FROM tourny t JOIN players p ON p.playernum = t.playernum ORDER BY t.playernum");
        std::vector<money_row_item> rows;
        money_tallies t;
        while (sqlite3_step(st) == SQLITE_ROW) {
            money_entrant e;
            e.playernum = static_cast<long>(sqlite3_column_int64(st, 0));
            e.events = column_text(st, 1);
            e.totaldue = figure_cents(column_text(st, 2));
            e.totalpaid = figure_cents(column_text(st, 3));
            e.membership = sqlite3_column_int(st, 4);
            e.signature = sqlite3_column_int(st, 5);
            e.lname = column_text(st, 6);
            e.fname = column_text(st, 7);
            e.rating = sqlite3_column_int(st, 8);
            e.edate = column_text(st, 9);
            e.korbanum = column_text(st, 10);
            // Comes before any tally, so an entrant dropped by name adds nothing to the event
            // counts either.
            if (!listed_entrant_name(e.lname, e.fname)) continue;
            bool listed = false, fee = false;
            // Counts every event the entrant is in, even when none of them is selected. fee
            // becomes true if at least one event is not a double: "0408" leaves it false, "0405"
            // sets it.
            for (int n : entrant_events(e.events)) {
                ++t.per_event[static_cast<std::size_t>(n)];
                listed = listed || selected[static_cast<std::size_t>(n)];
                fee = fee || !doubles[static_cast<std::size_t>(n)];
            }
            if (!listed) continue;
            rows.push_back({money_row(e, money_row_layout::financial), e.playernum, e});
            ++t.listed;
            t.due += e.totaldue;
            t.paid += e.totalpaid;
            t.owed += e.owes();
            // An empty membership compares false with 1, so the value is only taken when there is
            // one. Membership 0 is not counted, and the remainder keeps the index below 100.
            if (e.membership >= 1) ++t.memberships[static_cast<std::size_t>(*e.membership % 100)];
            if (fee) ++t.rating_fee_count;
        }
        sqlite3_finalize(st);
        // The query returns rows by player number, and a stable sort keeps that order among rows
        // whose text compares equal.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return text::collate(a.row, b.row) < 0;
        });
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(money_totals_line(t));
        p.exec("COMMIT");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    const int rc = bench::run_alternating(argc, argv, "desk reports on " + std::to_string(player_count) + " players, " + std::to_string(entrant_count) + " entrants (ratio of the median CPU times of alternating rounds, store / plain):",
        {
         pair_spec{"master_jump", master_jump_store, master_jump_plain, 200},
         pair_spec{"entire_list", entire_list_store, entire_list_plain, 1},
         pair_spec{"finance", finance_store, finance_plain, 20}});
    // The drive root is cleared before the directory it pointed to is deleted. Removal reports
    // through ec instead of throwing, so a failure there leaves the exit code as the benchmarks
    // gave it.
    files::set_drive_root({});
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
