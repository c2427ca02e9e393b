// The exports of a master list of 100,000 players against plain SQLite reading the same
// rows in full-name order and writing the same lines with the same writer: master.txt,
// and the mailing labels of every player (labels.txt, every row read and tested, those
// chosen written); and the entries export (tourney.txt) of 10,000 entries, each entry
// read in player-number order and its player sought in the master list.
//
// The plain side holds the fifteen fields in a table of its own with an index on the full
// name, opens the file for each run as the store does, and makes each line with the
// program's own line function; its entries are a table of their own in a file of their
// own, as the program keeps them. The summary gives the store's time over the plain time.
//
// labels_screen is what the director waits for: the Start button of Export Players for
// Labels on the offscreen platform, its progress line and its closing message included,
// against the same plain writer.
#include "data/create.h"
#include "data/entry_row.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "data/settings.h"
#include "exchange/label_export.h"
#include "exchange/screens/lab.h"
#include "exchange/text_exports.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "platform/store/store.h"
#include "players/entry.h"
#include "players/team_list.h"

#include "platform/ui/screen.h"

#include "alternate.h"
#include "offscreen.h"
#include "plain_sqlite.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Makes one list of players and a rule for their entries, writes both to the program's tables and
// to plain SQLite files, and times the exports from each. make_tournament and the two plain file
// functions do the loading at their first call, ahead of the timed loops. A plain benchmark calls
// make_tournament too, because its text file goes to the folder made there. Each side checks or
// consumes its count of lines, and a benchmark that reports an error has its pair left out of the
// closing ratios when this happens in a counted round.
constexpr int player_count = 100000;
// Gives 10,000 entries, for players 10, 20, 30 up to 100,000. Both entry loaders step by it, and
// both entry benchmarks check their count against player_count / entry_every.
constexpr int entry_every = 10;  // every tenth player has entered

using bench::bind_text;
using bench::column_text;
using bench::plain_db;

// Needs at least one syllable, as the first letter is changed in place; the callers here pass 1 to
// 4.
std::string make_name(std::mt19937& rng, int syllables)
{
    static const char* parts[] = {"ab", "ber", "cor", "dan", "el", "fitz", "gar", "ha",
                                  "is", "jo", "ka", "lin", "mor", "nel", "o", "per",
                                  "quin", "ros", "sten", "tor", "ul", "van", "wil", "yor"};
    std::string s;
    // The 24 is the length of `parts` and must change with it.
    for (int i = 0; i < syllables; ++i) s += parts[rng() % 24];
    // Upper case by the distance of 32 between the cases in ASCII, which holds because each
    // syllable starts with a small letter: "ber" and "jo" give "Berjo".
    s[0] = static_cast<char>(s[0] - 32);
    return s;
}

const std::vector<player_row>& players()
{
    static const std::vector<player_row> list = [] {
        // Seeded with a constant, so each run exports the same names. The names come in random
        // order while the numbers count up, so walking by full name jumps about in the table, as
        // it would in a real list.
        std::mt19937 rng(4242);
        std::vector<player_row> v;
        for (int i = 0; i < player_count; ++i) {
            player_row p;
            p.playernum = 1 + i;
            p.lname = make_name(rng, 2 + static_cast<int>(rng() % 3));
            p.fname = make_name(rng, 1 + static_cast<int>(rng() % 3));
            p.address1 = std::to_string(rng() % 999) + " " + make_name(rng, 2) + " St";
            p.address2 = " ";
            p.city = make_name(rng, 3);
            p.state = "NJ";
            p.zip = std::to_string(10000 + rng() % 90000);
            p.telnum = "555-" + std::to_string(1000 + rng() % 9000);
            p.korbanum = std::to_string(10000 + rng() % 90000);
            p.club = make_name(rng, 2);
            p.bday = "01/02/1980";
            p.rating = static_cast<int>(rng() % 2600);
            p.edate = "12/31/2030";
            // Marks players 1, 51, 101 and so on, 2,000 in all.
            p.tourn = (i % 50 == 0) ? -1 : 0;
            p.dblstm = 0;
            p.team = 0;
            p.sex = "M";
            p.country = "USA";
            // The key both exports are ordered by. It is stored ready-made, so the plain side can
            // index it as a column.
            p.fullname = p.lname + " " + p.fname;
            v.push_back(std::move(p));
        }
        return v;
    }();
    return list;
}

// The entry of player number n (one in `entry_every`): events, money, a played-under
// number, fee buttons, and a partner and notes on every third.
entry_row entry_of(long n)
{
    // Worked out from n alone, so the two loaders get equal entries without keeping a list. For n
    // = 30: events "0405", a partner and notes, 50 due, "0" paid, not late.
    entry_row e;
    e.playernum = n;
    e.events = n % 4 == 0 ? "010203" : "0405";
    e.signature = n % 7 == 0 ? 1 : 0;
    e.membership = n % 9 == 0 ? 1 : 0;
    if (n % 3 == 0) {
        e.partner = "Partner " + std::to_string(n);
        e.notes = "pays at the desk";
    }
    e.totaldue = std::to_string(20 + n % 40);
    e.totalpaid = std::to_string(n % 30);
    // Callers pass multiples of ten only, so this comes out as 2 for each entry they make.
    e.chin = n % 2 == 0 ? 2 : 0;
    e.playnum = n;
    e.late = n % 11 == 0 ? 1 : 0;
    std::array<std::string, fee_button_count> but, qty;
    for (int k = 0; k < fee_button_count; ++k) {
        // For the same reason n adds nothing to the remainder by 5 here, and the buttons set to
        // "1" are 0, 5, 10 and so on, as far as there are buttons. The quantities below do vary
        // with n.
        but[static_cast<std::size_t>(k)] = (n + k) % 5 == 0 ? "1" : "0";
        qty[static_cast<std::size_t>(k)] = std::to_string((n + k) % 3);
    }
    e.misc_but = fee_button_fields(but);
    e.misc_qty = fee_button_fields(qty);
    return e;
}

// One directory for the whole run, made at the first call and removed by main; the tables, the
// plain databases and the text files written all belong in it.
std::filesystem::path work_dir()
{
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "exportbench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary directory");
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

void make_tournament()
{
    // Each benchmark calls this first, so any of them can be the one that does the loading. The
    // flag is set at the very end, after both tables are filled.
    static bool made = false;
    if (made) return;
    files::set_drive_root(work_dir());
    files::make_directory("c:\\quorvex");
    tournament_path = "c:\\quorvex\\";
    player_path = tournament_path;
    // Both entry exports make their lines with these settings, so they have to be in place before
    // the first one runs.
    tournament_settings = empty_settings_record();
    // Each table file is made whole on its own, outside any action; the rows of both land
    // in one.
    make_players_table();
    make_tourny_table();
    // Lives to the end of the function and so takes in the rows of both tables, each of which is
    // closed before that.
    store::action act;
    auto t = open_players();
    for (const player_row& p : players()) {
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    t.close();
    auto e = open_tourny();
    for (long n = entry_every; n <= player_count; n += entry_every) {
        tourny_rs.add_new();
        write_entry_row(tourny_rs, entry_of(n));
        tourny_rs.update();
    }
    e.close();
    made = true;
}

// Sixteen columns, read by position in master_export_plain. They leave out the five fields at the
// end of the table, which the master line is made without.
const char* const plain_columns =
    "SELECT playernum, lname, fname, address1, address2, city, state, zip, telnum, korbanum, club,"
    " bday, rating, edate, tourn, country FROM players ORDER BY fullname";

const std::string& plain_file()
{
    static const std::string file = [] {
        const std::string f = (work_dir() / "plain.db").string();
        plain_db p(f);
        p.exec("CREATE TABLE players(playernum INTEGER PRIMARY KEY, lname TEXT, fname TEXT,"
               " address1 TEXT, address2 TEXT, city TEXT, state TEXT, zip TEXT, telnum TEXT,"
               " korbanum TEXT, club TEXT, bday TEXT, rating INTEGER, edate TEXT, tourn INTEGER,"
               " country TEXT, ittf INTEGER, dblstm INTEGER, sex TEXT, team INTEGER, fullname TEXT COLLATE NOCASE)");
        // Takes the column's NOCASE collation, the same one ORDER BY fullname uses, so SQLite can
        // read the rows in order from the index instead of sorting 100,000 of them.
        p.exec("CREATE INDEX players_name ON players(fullname)");
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare(
            "INSERT INTO players VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21)");
        for (const player_row& r : players()) {
            sqlite3_bind_int64(st, 1, r.playernum);
            // The eleven text fields stand in table order, so one loop binds them to parameters 2
            // to 12: lname is 2, bday is 12. A field added in the middle moves all the numbers
            // after it.
            const std::string* texts[] = {&r.lname, &r.fname, &r.address1, &r.address2, &r.city,
                                          &r.state, &r.zip, &r.telnum, &r.korbanum, &r.club, &r.bday};
            for (int k = 0; k < 11; ++k) bind_text(st, 2 + k, *texts[k]);
            sqlite3_bind_int(st, 13, r.rating);
            bind_text(st, 14, r.edate);
            sqlite3_bind_int(st, 15, r.tourn);
            bind_text(st, 16, r.country);
            sqlite3_bind_int(st, 17, r.ittf);
            sqlite3_bind_int(st, 18, r.dblstm.value_or(0));
            // An unset value is stored as 0, so the plain side reads back 0 where the program's
            // row may have nothing.
            bind_text(st, 19, r.sex);
            sqlite3_bind_int(st, 20, r.team.value_or(0));
            bind_text(st, 21, r.fullname);
            p.run(st);
        }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        return f;
    }();
    return file;
}

void master_export_store(benchmark::State& state)
{
    make_tournament();
    // As the screen runs it: counting the values the file cannot hold.
    for (auto _ : state) {
        // Fresh for each iteration, so that the notes of one export do not pile up on those of the
        // next.
        files::field_notes lost;
        benchmark::DoNotOptimize(exchange::write_master_export(&lost));
    }
}

void master_export_plain(benchmark::State& state)
{
    make_tournament();
    const auto& file = plain_file();
    for (auto _ : state) {
        plain_db p(file);
        sqlite3_stmt* st = p.prepare(plain_columns);
        p.exec("BEGIN");
        // A file name of its own, so neither side writes over the other's output.
        files::text_writer out("c:\\quorvex\\plain_master.txt");
        out.line(exchange::master_export_header);
        long count = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            player_row r;
            r.playernum = sqlite3_column_int64(st, 0);
            // Same field order as in the query, now as targets: column 1 goes to lname and column
            // 11 to bday.
            std::string* texts[] = {&r.lname, &r.fname, &r.address1, &r.address2, &r.city,
                                    &r.state, &r.zip, &r.telnum, &r.korbanum, &r.club, &r.bday};
            for (int k = 0; k < 11; ++k) *texts[k] = column_text(st, 1 + k);
            r.rating = sqlite3_column_int(st, 12);
            r.edate = column_text(st, 13);
            r.tourn = sqlite3_column_int(st, 14);
            r.country = column_text(st, 15);
            // A last name starting with "-" is not exported. The names made here start with a
            // capital letter, so the test is paid for on each row but drops none, and 100,000
            // lines follow the header.
            if (!r.lname.empty() && r.lname.front() == '-')
                continue;
            out.line(exchange::master_export_line(r));
            ++count;
        }
        // Inside the loop, so that finishing the file counts as part of the export.
        out.close();
        benchmark::DoNotOptimize(count);
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

// The labels asked for: every state, life members or not, every expiration date.
exchange::label_choice label_choice_of(const std::string& file)
{
    exchange::label_choice c;
    c.file = file;
    c.life = "N";
    return c;
}

void labels_store(benchmark::State& state)
{
    make_tournament();
    const auto c = label_choice_of("c:\\quorvex\\labels.txt");
    for (auto _ : state) {
        files::field_notes lost;
        // A run that wrote nothing would look very fast. Marked as an error, it is recorded as -1
        // by the reporter, and the pair then gets no ratio, unless it was the warm-up round.
        if (exchange::write_labels(c, {}, {}, &lost) == 0) state.SkipWithError("no labels");
    }
}

// All 21 columns, in table order, because label_wanted is given the whole row and may look at any
// field of it.
const char* const plain_all_columns =
    "SELECT playernum, lname, fname, address1, address2, city, state, zip, telnum, korbanum, club,"
    " bday, rating, edate, tourn, country, ittf, dblstm, sex, team, fullname FROM players ORDER BY fullname";

void labels_plain(benchmark::State& state)
{
    make_tournament();
    const auto& file = plain_file();
    const auto c = label_choice_of("c:\\quorvex\\plain_labels.txt");
    for (auto _ : state) {
        plain_db p(file);
        sqlite3_stmt* st = p.prepare(plain_all_columns);
        p.exec("BEGIN");
        files::text_writer out(c.file);
        long count = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            player_row r;
            r.playernum = sqlite3_column_int64(st, 0);
            std::string* texts[] = {&r.lname, &r.fname, &r.address1, &r.address2, &r.city,
                                    &r.state, &r.zip, &r.telnum, &r.korbanum, &r.club, &r.bday};
            for (int k = 0; k < 11; ++k) *texts[k] = column_text(st, 1 + k);
            r.rating = sqlite3_column_int(st, 12);
            r.edate = column_text(st, 13);
            r.tourn = sqlite3_column_int(st, 14);
            r.country = column_text(st, 15);
            r.ittf = sqlite3_column_int(st, 16);
            r.dblstm = sqlite3_column_int(st, 17);
            r.sex = column_text(st, 18);
            r.team = sqlite3_column_int(st, 19);
            r.fullname = column_text(st, 20);
            // Tested before any text is made, so rows not chosen cost only the read and the test.
            if (!exchange::label_wanted(r, c)) continue;
            // Trailing blanks are cut from each part first, so exactly one space stands between
            // first and last name.
            const std::string name = text::rtrim(r.fname) + " " + text::rtrim(r.lname);
            out.line(exchange::label_line(name, exchange::address_block(r), exchange::player_expiration_key(r.edate)));
            ++count;
        }
        out.close();
        if (count == 0) state.SkipWithError("no labels");
        sqlite3_finalize(st);
        p.exec("COMMIT");
    }
}

void labels_screen(benchmark::State& state)
{
    make_tournament();
    // The screen is shown and its file name filled in ahead of the loop, so the timing covers the
    // click and what follows from it, not the building of the screen.
    lab& s = ui::show_screen<lab>();
    s.Text1->set_text("c:\\quorvex\\labels.txt");
    for (auto _ : state) {
        // Has to come before each click: the closing message appears while the click is being
        // handled, and the answer must already be waiting. The text is matched by a part of it, so
        // words around that part do not matter.
        bench::screens().dialogs().expect_message("Records Printed.", ui::answer::ok,
                                           ui::scripted_dialogs::match::contains);
        s.Command1->click();
        // Picks up what went wrong during this click. The string is held by the if statement, so
        // its characters stay valid for the SkipWithError call.
        if (const std::string f = bench::screens().take_failure(); !f.empty()) state.SkipWithError(f.c_str());
    }
}

// Kept apart from the players' file, so entries_plain has to work across two connections. Built
// once from entry_of, which gives the same entries make_tournament stored.
const std::string& plain_entries_file()
{
    static const std::string file = [] {
        const std::string f = (work_dir() / "plain_entries.db").string();
        plain_db p(f);
        p.exec("CREATE TABLE tourny(playernum INTEGER PRIMARY KEY, events TEXT, signature INTEGER,"
               " membership INTEGER, partner TEXT, notes TEXT, totaldue TEXT, totalpaid TEXT, chin INTEGER,"
               " adj TEXT, playnum INTEGER, late INTEGER, misc_but TEXT, misc_qty TEXT)");
        p.exec("BEGIN");
        sqlite3_stmt* st = p.prepare("INSERT INTO tourny VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14)");
        for (long n = entry_every; n <= player_count; n += entry_every) {
            const entry_row e = entry_of(n);
            sqlite3_bind_int64(st, 1, e.playernum);
            bind_text(st, 2, e.events);
            sqlite3_bind_int(st, 3, e.signature);
            // Optional fields become 0 when unset, here and for chin and playnum below; the table
            // holds no NULL for them.
            sqlite3_bind_int(st, 4, e.membership.value_or(0));
            bind_text(st, 5, e.partner);
            bind_text(st, 6, e.notes);
            bind_text(st, 7, e.totaldue);
            bind_text(st, 8, e.totalpaid);
            sqlite3_bind_int(st, 9, e.chin.value_or(0));
            bind_text(st, 10, e.adj);
            sqlite3_bind_int64(st, 11, e.playnum.value_or(0));
            sqlite3_bind_int(st, 12, e.late);
            bind_text(st, 13, e.misc_but);
            bind_text(st, 14, e.misc_qty);
            p.run(st);
        }
        sqlite3_finalize(st);
        p.exec("COMMIT");
        return f;
    }();
    return file;
}

void entries_store(benchmark::State& state)
{
    make_tournament();
    for (auto _ : state) {
        files::field_notes lost;
        // Expects 100,000 / 10 = 10,000 lines, so an export that lost entries is not timed as if
        // it were complete.
        if (exchange::write_tourney_export(tournament_settings, &lost) != player_count / entry_every)
            state.SkipWithError("not every entry written");
    }
}

void entries_plain(benchmark::State& state)
{
    make_tournament();
    const auto& players_file = plain_file();
    const auto& entries_file = plain_entries_file();
    for (auto _ : state) {
        plain_db entries(entries_file);
        plain_db people(players_file);
        // playernum is the table's row key, so this order is the order the rows are stored in and
        // needs no sort.
        sqlite3_stmt* walk = entries.prepare("SELECT * FROM tourny ORDER BY playernum");
        sqlite3_stmt* find = people.prepare(
            "SELECT fname, lname, city, state, zip, korbanum, club, bday, rating, edate FROM players"
            " WHERE playernum = ?1");
        // One transaction on each connection, so the 10,000 seeks in the players' file do not each
        // take and release its lock.
        entries.exec("BEGIN");
        people.exec("BEGIN");
        files::text_writer out("c:\\quorvex\\plain_tourney.txt");
        out.line(team_list_file_header);
        long count = 0;
        while (sqlite3_step(walk) == SQLITE_ROW) {
            entry_row e;
            e.playernum = sqlite3_column_int64(walk, 0);
            e.events = column_text(walk, 1);
            e.signature = sqlite3_column_int(walk, 2);
            e.membership = sqlite3_column_int(walk, 3);
            e.partner = column_text(walk, 4);
            e.notes = column_text(walk, 5);
            e.totaldue = column_text(walk, 6);
            e.totalpaid = column_text(walk, 7);
            e.chin = sqlite3_column_int(walk, 8);
            e.adj = column_text(walk, 9);
            e.playnum = sqlite3_column_int64(walk, 10);
            e.late = sqlite3_column_int(walk, 11);
            e.misc_but = column_text(walk, 12);
            e.misc_qty = column_text(walk, 13);
            sqlite3_bind_int64(find, 1, e.playernum);
            // An entry whose player is missing or hidden writes no line and is not counted, which
            // the check after the loop then reports.
            if (sqlite3_step(find) == SQLITE_ROW) {
                player_row r;
                r.playernum = e.playernum;
                // The query names fname before lname, the other way round from the master and
                // label reads, and this list follows the query: eight texts in columns 0 to 7,
                // then rating and edate.
                std::string* texts[] = {&r.fname, &r.lname, &r.city, &r.state, &r.zip, &r.korbanum, &r.club, &r.bday};
                for (int k = 0; k < 8; ++k) *texts[k] = column_text(find, k);
                r.rating = sqlite3_column_int(find, 8);
                r.edate = column_text(find, 9);
                if (!is_hidden_player(r.lname)) {
                    out.line(exchange::tourney_export_line(e, r, tournament_settings));
                    ++count;
                }
            }
            // Needed for each entry, found or not, before the next number can be bound.
            sqlite3_reset(find);
        }
        out.close();
        if (count != player_count / entry_every) state.SkipWithError("not every entry written");
        // Both statements are finalized before their connections go at the end of the iteration,
        // as sqlite3_close refuses a connection that still has open statements.
        sqlite3_finalize(find);
        sqlite3_finalize(walk);
        people.exec("COMMIT");
        entries.exec("COMMIT");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    using bench::pair_spec;
    // Must be there before the benchmarks run and outlast them, since labels_screen shows its
    // screen and answers its message on it.
    bench::offscreen_screens screens;
    // labels and labels_screen are both set against labels_plain, so the gap between their ratios
    // is what the screen adds. One iteration is a whole export of the list; the entries pair is
    // smaller and runs two a round. The title ends in ":", which run_alternating relies on.
    const int rc = bench::run_alternating(argc, argv, "exports of " + std::to_string(player_count) + " players (ratio of the median CPU times of alternating rounds, store / plain):",
        {
         pair_spec{"master", master_export_store, master_export_plain, 1},
         pair_spec{"labels", labels_store, labels_plain, 1},
         pair_spec{"labels_screen", labels_screen, labels_plain, 1},
         pair_spec{"entries", entries_store, entries_plain, 2}});
    std::error_code ec;
    std::filesystem::remove_all(work_dir(), ec);
    return rc;
}
