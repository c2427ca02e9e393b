// The list import sets each row's fields one by one through a writer made once per
// import. Its table must be the one the row writer gives when the same lines are turned
// into whole rows and written by name: every field of every row compared.
#include "data/create.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "exchange/list_imports.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sqlite3.h>

namespace {

using namespace exchange;

class import_rows : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = std::filesystem::temp_directory_path() / ("quorvex-rows-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "quorvex");
        files::set_drive_root(root_);
        tournament_path = "c:\\quorvex\\";
        player_path = tournament_path;
        make_players_table();
    }
    void TearDown() override
    {
        files::set_drive_root({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path root_;
};

// Every field of every row, as plain SQLite reads it ("NULL" for no value), by number.
std::vector<std::vector<std::string>> whole_table()
{
    store::release_connections();
    std::string sql = "SELECT ";
    const auto& fields = players_table_def().fields;
    for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", \"" : "\"") + fields[i].name + "\"";
    sql += " FROM Players ORDER BY playernum";
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    const std::string file = files::host_path(player_path + "players.mdb").string();
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            row.push_back(t ? t : "NULL");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// A few players already known: two the list updates, one it leaves alone.
void known_players()
{
    auto players = open_players();
    for (long n : {1L, 2L, 3L}) {
        player_row p;
        p.playernum = n;
        p.lname = "Known" + std::to_string(n);
        p.fname = "Player";
        p.address1 = "9 Old Rd";
        p.city = "Oldtown";
        p.korbanum = std::to_string(100 * n);
        p.rating = 1200;
        p.edate = "03/03/2023";
        p.sex = "M";
        p.fullname = p.lname + " Player";
        p.lplayed = "04/04/2024";
        players_rs.add_new();
        write_player_row(players_rs, p);
        players_rs.update();
    }
    players.close();
}

// The same lines written the general way: each made into a whole row, or the row found
// and the supplied fields written, through the row writer by name.
void write_by_rows(const std::vector<player_line>& lines)
{
    store::action one;
    auto players = open_players();
    players_rs.set_index(players_by_number);
    players_rs.move_last();
    long next = players_rs.eof() ? 0 : read_player_row(players_rs).playernum;
    players_rs.set_index(players_by_membership);
    auto fitted = [](const std::string& s, player_field f) {
        std::string out = text::left(s, player_field_width(f));
        return out.empty() ? std::string(" ") : out;
    };
    auto apply = [&](player_row& row, const player_values& v) {
        player_field_set filled;
        const std::pair<const std::optional<std::string>*, std::pair<std::string*, player_field>> texts[] = {
            {&v.lname, {&row.lname, player_field::lname}},       {&v.fname, {&row.fname, player_field::fname}},
            {&v.address1, {&row.address1, player_field::address1}},
            {&v.address2, {&row.address2, player_field::address2}},
            {&v.city, {&row.city, player_field::city}},          {&v.state, {&row.state, player_field::state}},
            {&v.zip, {&row.zip, player_field::zip}},             {&v.telnum, {&row.telnum, player_field::telnum}},
            {&v.club, {&row.club, player_field::club}},          {&v.sex, {&row.sex, player_field::sex}},
            {&v.bday, {&row.bday, player_field::bday}},          {&v.edate, {&row.edate, player_field::edate}},
            {&v.country, {&row.country, player_field::country}},
            {&v.lplayed, {&row.lplayed, player_field::lplayed}}};
        for (const auto& [value, to] : texts)
            if (*value) {
                *to.first = fitted(**value, to.second);
                filled.add(to.second);
            }
        if (v.rating) {
            row.rating = *v.rating;
            filled.add(player_field::rating);
        }
        return filled;
    };
    for (const player_line& line : lines) {
        const std::string key = membership_key(line.membership);
        players_rs.seek("=", key);
        player_row row;
        if (players_rs.no_match()) {
            row.playernum = ++next;
            row.korbanum = key;
            row.fullname = fitted(line.fullname, player_field::fullname);
            row.dblstm = row.team = 0;
            apply(row, line.on_add);
            players_rs.add_new();
            write_player_row(players_rs, row);
        } else {
            const player_field_set supplied = apply(row, line.on_update);
            players_rs.edit();
            write_player_fields(players_rs, row, supplied);
        }
        players_rs.update();
    }
    players.close();
}

TEST_F(import_rows, the_import_writes_the_table_whole_rows_written_by_name_give)
{
    const std::string long_last(40, 'L');
    const std::string list =
        "Member ID\tLast Name\tFirst Name\tAddress1\tAddress2\tCity\tState\tZip\tRating\tSex\tEDATE\tDOB\r\n"
        "100\tNewLast\tNewFirst\t1 New St\t\tNULL\tIL\t606011234567\t1800\tFemale\t12/31/2026\t\r\n"
        "7\tSmith\t\t2 Elm\t\tnull\r\n"
        "200\t\t\t \t\t\t\t\t\t\t13/45/1990\tnot a date\r\n"
        "8\t" + long_last + "\tÉmile\t3 Oak\tFlat 2\tRiverton\tOR\t97001\tx12\tM\tLIFE\t1/2/1980\r\n"
        "7\tSmith\tAgain\t4 Elm\t\tTown\tWI\t53000\t1700\tF\t01/01/2027\t05/05/1990\r\n"
        "0\tPassed over\r\n"
        "99999999\tLast\tOne\t\t\t\t\t\t2800\r\n"
        "200\tTwo\tHundred\t5 Ash\r\n";

    const list_reading reading = read_ratings_list(list);
    ASSERT_FALSE(reading.refused);
    ASSERT_EQ(reading.lines.size(), 7u);

    // Over known players and into an empty master list (where the numbers met before, in
    // their order or out of it, are the import's own to remember).
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "over known players" : "into an empty master list");
        // A master list that never gave a number (the last round's import gave some).
        make_table_file(table_file_of(players_table_def()), player_path);
        set_player_numbers_given(0);
        if (known)
            known_players();
        write_by_rows(reading.lines);
        const auto by_rows = whole_table();
        ASSERT_EQ(by_rows.size(), known ? 3u + 3u : 5u);  // 7, 8 and 99999999 added (and 100, 200)

        make_table_file(table_file_of(players_table_def()), player_path);
        set_player_numbers_given(0);
        if (known)
            known_players();
        std::optional<line_refusal> refused;
        EXPECT_EQ(import_list([&](const line_sink& s) { return read_ratings_list(list, s); }, refused), 7);
        EXPECT_FALSE(refused);
        EXPECT_EQ(whole_table(), by_rows);
    }
}

}  // namespace
