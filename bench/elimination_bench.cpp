// The elimination screen's reads on a 1024-place draw, over a master list of 100,000
// players and 20,000 saved results, against plain SQLite doing the same reads.
//
// round1_store: round 1 laid out (every place's player sought and its text made, as the
//   screen's layout does); read_store: the saved results of round 1 sought by their keys;
//   round2_store: round 2 built from the winners of round 1 (the event's rows walked, each
//   winner sought in the master list). Each opens and closes its tables as the screen does.
// page_store: what the bracket view reads for one page of another event's 1024-place
//   draw with every round saved: the page's 32 entrants, the event's elimination rows
//   (once), the results of the page worked out and every winner's name sought.
// The plain side runs the same seeks and walks with prepared statements on plain tables of
// the same rows, opening the file for each operation as the store does, and makes the
// same texts. The summary gives each store time over its plain time.
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/score_row.h"
#include "elimination/bracket.h"
#include "elimination/bracket_view.h"
#include "elimination/results.h"
#include "elimination/rounds.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "roundrobin/match_result.h"

#include "alternate.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::bind_text;
using bench::column_text;
using bench::plain_db;

// Builds one set of players and results from fixed seeds, loads it once into the program's own
// tables and once into a plain SQLite file, and times the same reads on both. players(),
// the_draw() and scores() hold the shared rows in memory; make_store and plain_file put them on
// disk at their first call, which each benchmark makes ahead of its timed loop. Both loaders and
// the lookups start from the same draw, so the keys sought are keys that were saved. main hands
// the four pairs to run_alternating and removes the work directory when it returns.
constexpr int player_count = 100000;
// The total over all events: 512 rows of event 5, 1,023 rows of event 6, and 18,465 filler rows to
// make up the rest.
constexpr int score_count = 20000;
// Must stay a power of two: make_scores pairs the field by twos and halves it until one player is
// left, which from 1024 takes ten rounds.
constexpr int draw_size = 1024;
// Only round 1 of this event is saved, so round 2 has to be worked out from it. The filler rows
// belong to events 2 and 9 and so add nothing to the rows of events 5 and 6.
constexpr int event = 5;
constexpr int full_event = 6;  // every round saved

// Makes the directory at the first call and gives the same path from then on. If making it throws,
// the static stays unset and the next call tries again.
std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        // mkdtemp writes the chosen name over the X's in this very string, so it has to be a
        // writable string of our own and is read back only after the call.
        std::string tmpl = (std::filesystem::temp_directory_path() / "sebench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

std::vector<player_row> make_players()
{
    // The fixed seed gives the same sequence in each run, so figures from two runs come from the
    // same rows. Adding or removing a draw from rng in the loop changes all the values drawn after
    // it.
    std::mt19937 rng(99);
    std::vector<player_row> out;
    for (int i = 1; i <= player_count; ++i) {
        player_row p;
        p.playernum = i;
        p.lname = "Last" + std::to_string(rng() % 90000);
        p.fname = "First" + std::to_string(rng() % 900);
        // Every third player has no club, so the place texts are made both with and without one:
        // player 79 gets "Club2" (79 % 77), player 78 gets an empty club because 78 divides by 3.
        p.club = (i % 3) ? "Club" + std::to_string(i % 77) : "";
        p.city = "City" + std::to_string(i % 500);
        p.state = "IL";
        p.rating = static_cast<int>(rng() % 2800);
        p.fullname = p.lname + p.fname;
        out.push_back(std::move(p));
    }
    return out;
}

// Both loaders read this one list, which is what makes the two databases comparable. It is built
// once and lives to the end of the program, so the reference stays good.
const std::vector<player_row>& players()
{
    static const std::vector<player_row> p = make_players();
    return p;
}

// Player numbers in seed order: index 0 is seed 1, which is why readers index it with seed - 1.
const std::vector<long>& the_draw()
{
    static const std::vector<long> d = [] {
        std::mt19937 rng(7);
        std::vector<long> v;
        // Numbers run from 1 to player_count, so each one exists in the master list. Nothing keeps
        // a number from being drawn twice, and the code that uses the draw has to stand that.
        for (int k = 0; k < draw_size; ++k) v.push_back(1 + static_cast<long>(rng() % player_count));
        return v;
    }();
    return d;
}

// Round 1 of the event saved (side 1 wins every match), and round-robin rows of the
// events before and after it up to 20,000 rows.
std::vector<score_row> make_scores()
{
    std::vector<score_row> out;
    // Holds the seed that stands at each place of the bracket, top to bottom. A place is thus
    // turned into a player in two steps, place to seed and seed to player number.
    const auto order = bracket_order(draw_size);
    const auto& d = the_draw();
    for (int m = 1; m <= draw_size / 2; ++m) {
        score_row r;
        // Match m takes places 2m - 2 and 2m - 1 counted from 0: match 1 has places 0 and 1, match
        // 512 has 1022 and 1023. round1_pairs repeats this sum, and the two must agree or the keys
        // sought will not be found.
        r.player1 = d[order[2 * m - 2] - 1];
        r.player2 = d[order[2 * m - 1] - 1];
        r.recordid = se_match_key(event, 1, m, r.player1, r.player2);
        r.eventnum = event;
        r.groupnum = m;
        r.round = 1;
        r.typematch = "S";
        r.numgames = 5;
        r.typegames = 11;
        r.games = {5, 6, 7};
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        out.push_back(r);
    }
    // Event 6: the same draw played to its final, the lower player number winning.
    std::vector<long> in_round;
    // Here the players themselves are put in bracket order, so that neighbours in the list meet
    // and later rounds no longer need the seeds.
    for (int k = 0; k < draw_size; ++k) in_round.push_back(d[order[k] - 1]);
    // Each turn plays one round and leaves half the field: 512 matches, then 256, down to the
    // final in round 10, 1,023 in all. The loop ends when a single winner is left.
    for (int r = 1; in_round.size() > 1; ++r) {
        std::vector<long> next;
        for (int m = 1; m <= static_cast<int>(in_round.size()) / 2; ++m) {
            score_row row;
            row.player1 = in_round[2 * m - 2];
            row.player2 = in_round[2 * m - 1];
            row.recordid = se_match_key(full_event, r, m, row.player1, row.player2);
            row.eventnum = full_event;
            row.groupnum = m;
            row.round = r;
            row.typematch = "S";
            row.numgames = 5;
            row.typegames = 11;
            // With a number drawn twice both sides can be the same player; <= gives such a match
            // to side 1, so each match has exactly one winner.
            const bool first = row.player1 <= row.player2;
            // The signs of the game scores turn round with the winner, so the games agree with the
            // W and L set below.
            row.games = first ? match_games{5, -6, 7, 8} : match_games{-5, 6, -7, -8};
            row.matchstatep1 = first ? "W" : "L";
            row.matchstatep2 = first ? "L" : "W";
            // Winners are kept in match order, so the winners of matches 1 and 2 meet in match 1
            // of the next round, those of 3 and 4 in match 2, and so on.
            next.push_back(first ? row.player1 : row.player2);
            out.push_back(row);
        }
        in_round = std::move(next);
    }
    std::mt19937 rng(11);
    // Starts at the rows already made, 1,535 of them, so the total comes to score_count whatever
    // the draw size took. The first filler row, i = 1535, is odd and goes to event 2, group 1 +
    // 1535 % 300 = 36.
    for (int i = static_cast<int>(out.size()); i < score_count; ++i) {
        score_row r;
        r.eventnum = (i % 2) ? 2 : 9;
        r.groupnum = 1 + i % 300;
        r.player1 = 1 + static_cast<long>(rng() % player_count);
        r.player2 = 1 + static_cast<long>(rng() % player_count);
        r.recordid = rr_match_key(r.eventnum, r.groupnum, r.player1, r.player2);
        r.typematch = "R";
        r.games = {3, -4, 5};
        r.matchstatep1 = "W";
        r.matchstatep2 = "L";
        out.push_back(r);
    }
    return out;
}

const std::vector<score_row>& scores()
{
    static const std::vector<score_row> s = make_scores();
    return s;
}

// Called at the top of each store benchmark, outside its timed loop; the flag makes all calls
// after the first cost nothing. It is set last, so a load that threw part way is not taken for a
// finished one.
void make_store()
{
    static bool made = false;
    if (made) return;
    files::set_drive_root(work_dir());
    files::make_directory("c:\\t");
    // Set before the tables are made and opened, since those calls are given no path of their own.
    tournament_path = player_path = "c:\\t\\";
    make_players_table();
    make_scores_table();
    {
        // One action spans the whole load. It is declared before the table, so the table object is
        // destroyed first and the action after it.
        store::action act;
        auto t = open_players();
        for (const auto& p : players()) {
            players_rs.add_new();
            write_player_row(players_rs, p);
            players_rs.update();
        }
    }
    {
        store::action act;
        auto t = open_scores();
        for (const auto& s : scores()) store_result(scores_rs, s);
    }
    made = true;
}

// Builds the file at the first call and afterwards only returns its path; each plain benchmark
// then opens a connection of its own on it.
const std::string& plain_file()
{
    static const std::string file = [] {
        const std::string f = (work_dir() / "plain.db").string();
        plain_db p(f);
        p.exec("CREATE TABLE players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT, club TEXT,"
               " city TEXT, state TEXT, rating INTEGER)");
        p.exec("CREATE TABLE scores(recordid TEXT PRIMARY KEY, eventnum INTEGER, groupnum INTEGER,"
               " player1 INTEGER, player2 INTEGER, matchstatep1 TEXT, matchstatep2 TEXT, round INTEGER,"
               " game1 INTEGER, game2 INTEGER, game3 INTEGER, game4 INTEGER, game5 INTEGER,"
               " game6 INTEGER, game7 INTEGER, game8 INTEGER, game9 INTEGER)");
        // One transaction for all 120,000 inserts. Without it SQLite would commit each row by
        // itself, and the load would take far longer.
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare("INSERT INTO players VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (const auto& pl : players()) {
            sqlite3_bind_int64(st, 1, pl.playernum);
            bind_text(st, 2, pl.lname);
            bind_text(st, 3, pl.fname);
            bind_text(st, 4, pl.club);
            bind_text(st, 5, pl.city);
            bind_text(st, 6, pl.state);
            sqlite3_bind_int(st, 7, pl.rating);
            p.run(st);
        }
        // Finalized before st is used again for the second insert, as the first statement could no
        // longer be reached after that.
        sqlite3_finalize(st);
        st = p.prepare("INSERT INTO scores VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, NULL, "
                       "NULL, NULL, NULL, NULL)");
        for (const auto& s : scores()) {
            bind_text(st, 1, s.recordid);
            sqlite3_bind_int(st, 2, s.eventnum);
            sqlite3_bind_int(st, 3, s.groupnum);
            sqlite3_bind_int64(st, 4, s.player1);
            sqlite3_bind_int64(st, 5, s.player2);
            bind_text(st, 6, s.matchstatep1);
            bind_text(st, 7, s.matchstatep2);
            sqlite3_bind_int(st, 8, s.round);
            // Games 1 to 4 go to parameters 9 to 12; the insert has NULL for the other five, so a
            // row made with a fifth game would lose it here. Bindings outlive a reset, so an
            // absent game must be bound to NULL: otherwise the filler rows, with three games,
            // would keep game 4 of the last event 6 row.
            for (int g = 0; g < 4; ++g)
                if (s.games[g]) sqlite3_bind_int(st, 9 + g, *s.games[g]);
                else sqlite3_bind_null(st, 9 + g);
            p.run(st);
        }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        return f;
    }();
    return file;
}

// The player of a plain row as the place texts take it.
std::optional<player_row> plain_player(sqlite3_stmt* st, long num)
{
    // The statement is shared by all lookups, so it must arrive here reset: SQLite refuses to bind
    // to one that is still in the middle of a row.
    sqlite3_bind_int64(st, 1, num);
    std::optional<player_row> out;
    // Anything but a row, a number not in the table included, gives an empty result. The column
    // numbers follow the order in player_query, and the number comes from the argument because the
    // query does not select it.
    if (sqlite3_step(st) == SQLITE_ROW) {
        player_row p;
        p.playernum = num;
        p.lname = column_text(st, 0);
        p.fname = column_text(st, 1);
        p.club = column_text(st, 2);
        p.city = column_text(st, 3);
        p.state = column_text(st, 4);
        p.rating = sqlite3_column_int(st, 5);
        out = std::move(p);
    }
    // Done after the texts are copied out, since a reset ends the life of the row's column values,
    // and done on the empty path too, so that the next bind works.
    sqlite3_reset(st);
    return out;
}

// plain_player reads these columns by position, so the order here and there must change together.
// As an INTEGER PRIMARY KEY, playernum is the table's own row key in SQLite, and the seek needs no
// second index.
const char* const player_query = "SELECT lname, fname, club, city, state, rating FROM players WHERE playernum = ?1";

std::vector<std::pair<long, long>> round1_pairs()
{
    // The same pairs, in the same order, that make_scores saved for event 5, so that pair i
    // belongs to match i + 1.
    const auto order = bracket_order(draw_size);
    std::vector<std::pair<long, long>> out;
    for (int m = 1; m <= draw_size / 2; ++m)
        out.emplace_back(the_draw()[order[2 * m - 2] - 1], the_draw()[order[2 * m - 1] - 1]);
    return out;
}

// ---- benchmarks --------------------------------------------------------------------------

void round1_store(benchmark::State& state)
{
    make_store();
    // The size is handed to DoNotOptimize so that the compiler has to treat the result as used.
    for (auto _ : state) benchmark::DoNotOptimize(first_round(the_draw()).size());
}

void round1_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    const auto order = bracket_order(draw_size);
    for (auto _ : state) {
        plain_db p(file);
        // Holds all 1,024 seeks in one transaction; outside one, each SELECT would take and
        // release the file lock by itself.
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare(player_query);
        std::vector<match_places> rows(draw_size / 2);
        for (int m = 1; m <= draw_size / 2; ++m)
            for (int side = 1; side <= 2; ++side) {
                // Match m, side s stands at place 2(m - 1) + s - 1 from 0: match 3, side 2 is
                // place 5.
                const int seed = order[2 * (m - 1) + side - 1];
                const long v = the_draw()[seed - 1];
                const auto pl = plain_player(st, v);
                (side == 1 ? rows[m - 1].player1 : rows[m - 1].player2) = draw_cell_text(seed, v, pl ? &*pl : nullptr);
            }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        benchmark::DoNotOptimize(rows.data());
    }
}

void read_store(benchmark::State& state)
{
    make_store();
    const auto pairs = round1_pairs();
    for (auto _ : state) benchmark::DoNotOptimize(read_round_results(event, 1, pairs).size());
}

void read_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    const auto pairs = round1_pairs();
    for (auto _ : state) {
        plain_db p(file);
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare("SELECT * FROM scores WHERE recordid = ?1");
        std::size_t found = 0;
        int i = 0;
        for (const auto& [a, b] : pairs) {
            // The match number is part of the key and counts up with the pairs from 1. The string
            // lives to the end of the loop body, past the reset, so the bound text is there for as
            // long as the statement needs it.
            const std::string key = se_match_key(event, 1, ++i, a, b);
            bind_text(st, 1, key);
            if (sqlite3_step(st) == SQLITE_ROW) {
                score_row r;
                r.recordid = column_text(st, 0);
                r.eventnum = sqlite3_column_int(st, 1);
                r.groupnum = sqlite3_column_int(st, 2);
                r.player1 = static_cast<long>(sqlite3_column_int64(st, 3));
                r.player2 = static_cast<long>(sqlite3_column_int64(st, 4));
                r.matchstatep1 = column_text(st, 5);
                r.matchstatep2 = column_text(st, 6);
                r.round = sqlite3_column_int(st, 7);
                // SELECT * gives the columns in CREATE TABLE order, so game 1 is column 8 and game
                // 9 column 16. A NULL leaves the game unset, where reading it as an int would give
                // 0.
                for (int g = 0; g < 9; ++g)
                    if (sqlite3_column_type(st, 8 + g) != SQLITE_NULL) r.games[g] = sqlite3_column_int(st, 8 + g);
                found += r.recordid.size();
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        benchmark::DoNotOptimize(found);
    }
}

void round2_store(benchmark::State& state)
{
    make_store();
    for (auto _ : state) benchmark::DoNotOptimize(build_later_round(event, draw_size, 2).rows.size());
}

void round2_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    for (auto _ : state) {
        plain_db p(file);
        p.exec("BEGIN");
        // The bounds are on the primary key, so SQLite can go straight to the event's first row
        // and read on in key order without a sort. The upper bound itself is left out.
        sqlite3_stmt* walk = p.prepare(
            "SELECT groupnum, matchstatep1, matchstatep2, player1, player2, round, eventnum FROM scores"
            " WHERE recordid >= ?1 AND recordid < ?2 ORDER BY recordid");
        sqlite3_stmt* st = p.prepare(player_query);
        std::vector<match_places> rows(static_cast<std::size_t>(matches_in_round(draw_size, 2)));
        const std::string prefix = se_event_prefix(event) + "1";
        const std::string end = se_event_prefix(event + 1);
        bind_text(walk, 1, prefix);
        bind_text(walk, 2, end);
        while (sqlite3_step(walk) == SQLITE_ROW) {
            // Tests the round and event of the row itself, so the result does not rest on the key
            // range alone.
            if (sqlite3_column_int(walk, 5) != 1 || sqlite3_column_int(walk, 6) != event) continue;
            const next_place to = feeds_into(sqlite3_column_int(walk, 0));
            // A reference into rows, which is not resized after this, so it stays good while the
            // winner's text is put in. Rows and sides count from 1.
            std::string& place = to.side == 1 ? rows[to.row - 1].player1 : rows[to.row - 1].player2;
            place.clear();
            // State and player of a side lie two columns apart: side 0 reads columns 1 and 3, side
            // 1 columns 2 and 4. Where neither side has a W the place stays empty.
            for (int side = 0; side < 2; ++side) {
                if (column_text(walk, 1 + side) != "W") continue;
                if (const auto pl = plain_player(st, static_cast<long>(sqlite3_column_int64(walk, 3 + side))))
                    place = advanced_cell_text(*pl);
            }
        }
        sqlite3_finalize(walk);
        sqlite3_finalize(st);
        p.exec("COMMIT");
        benchmark::DoNotOptimize(rows.data());
    }
}

// The page's entrants and winners with their names, as the view shows them.
std::size_t page_texts(const std::vector<bracket_result>& results,
                       const std::function<std::optional<player_row>(long)>& find)
{
    // Shared by both sides of the page pair, so the texts are made by the same code and only the
    // lookup passed as `find` differs. The character count it returns makes use of each text; a
    // player not found adds nothing.
    const auto order = bracket_order(draw_size);
    std::size_t chars = 0;
    for (int j = 0; j < bracket_page_places; ++j) {
        const int seed = order[static_cast<std::size_t>(page_position(draw_size, 1, j) - 1)];
        if (const auto p = find(the_draw()[seed - 1])) chars += (rating_text(p->rating) + p->fname + p->lname).size();
    }
    for (const bracket_result& r : results)
        if (const auto p = find(r.winner)) chars += (p->fname + " " + p->lname).size() + r.result.size();
    return chars;
}

void page_store(benchmark::State& state)
{
    make_store();
    for (auto _ : state) {
        const auto results = bracket_results(draw_size, false, 1, read_elimination_results(full_event), 5);
        // Hides the players() function in this scope. The object is not named again, but it keeps
        // the table open while the lookups below go through players_rs.
        auto players = open_players();
        benchmark::DoNotOptimize(page_texts(results, [](long v) { return find_player_for_place(players_rs, v); }));
    }
}

void page_plain(benchmark::State& state)
{
    const auto& file = plain_file();
    for (auto _ : state) {
        plain_db p(file);
        p.exec("BEGIN");
        sqlite3_stmt* walk = p.prepare("SELECT * FROM scores WHERE recordid >= ?1 AND recordid < ?2 ORDER BY recordid");
        // Unlike round2_plain this walk takes the saved rows of all rounds, so it has no test of
        // the round; sorting out what the page shows is left to bracket_results.
        const std::string from = se_event_prefix(full_event), to = key_00h(full_event) + "T";
        bind_text(walk, 1, from);
        bind_text(walk, 2, to);
        std::vector<score_row> rows;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            score_row r;
            r.recordid = column_text(walk, 0);
            r.eventnum = sqlite3_column_int(walk, 1);
            r.groupnum = sqlite3_column_int(walk, 2);
            r.player1 = static_cast<long>(sqlite3_column_int64(walk, 3));
            r.player2 = static_cast<long>(sqlite3_column_int64(walk, 4));
            r.matchstatep1 = column_text(walk, 5);
            r.matchstatep2 = column_text(walk, 6);
            r.round = sqlite3_column_int(walk, 7);
            for (int g = 0; g < 9; ++g)
                if (sqlite3_column_type(walk, 8 + g) != SQLITE_NULL) r.games[g] = sqlite3_column_int(walk, 8 + g);
            rows.push_back(std::move(r));
        }
        sqlite3_finalize(walk);
        // Given the same arguments as in page_store, so that both sides work out the same page and
        // look up the same winners.
        const auto results = bracket_results(draw_size, false, 1, rows, 5);
        sqlite3_stmt* st = p.prepare(player_query);
        benchmark::DoNotOptimize(page_texts(results, [st](long v) { return plain_player(st, v); }));
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    // The title has to end in ":", because run_alternating cuts its last character off to add a
    // note when BENCH_SAME is set. The last number of each pair is its iterations per round:
    // round1 at 25 runs 250 times a side over the default nine rounds and the warm-up. Times are
    // reported per iteration, so these numbers do not tilt the ratios.
    const int rc = bench::run_alternating(argc, argv, "1024-place draw, " + std::to_string(player_count) + " players, " + std::to_string(score_count) + " results (ratio of the median CPU times of alternating rounds, store / plain):",
        {
         pair_spec{"round1", round1_store, round1_plain, 25},
         pair_spec{"read", read_store, read_plain, 50},
         pair_spec{"round2", round2_store, round2_plain, 30},
         pair_spec{"page", page_store, page_plain, 60}});
    files::set_drive_root({});
    // With an error code remove_all reports a failed delete without throwing, so it cannot change
    // the exit code.
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
