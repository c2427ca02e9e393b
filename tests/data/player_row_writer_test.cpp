// The writer of many rows through one cursor writes what the row writer writes: the same
// rows added and edited both ways give the same whole table, field for field.
#include "data/create.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "data_fixture.h"
#include "stored_fields.h"

#include <functional>

namespace {

class player_row_writers : public data_test {};

// A row whose fields all hold something of their own, told apart by `n`.
player_row numbered_row(long n)
{
    const std::string s = std::to_string(n);
    player_row p;
    p.playernum = n;
    p.lname = "Last" + s;
    p.fname = "First" + s;
    p.address1 = s + " Elm Road";
    p.address2 = n % 3 ? "Flat " + s : "";  // an empty text now and then: no value
    p.city = "City" + s;
    p.state = "OR";
    p.zip = "970" + s;
    p.telnum = "555-" + s;
    p.korbanum = "K" + s;
    p.club = n % 4 ? "Club" + s : "";
    p.ittf = static_cast<int>(n % 500);
    p.bday = "03/14/1990";
    p.tourn = n % 2 ? -1 : 0;
    p.rating = static_cast<int>(n * 7 % 2800);
    p.edate = "12/31/2027";
    if (n % 5) p.dblstm = static_cast<int>(n % 2);
    p.sex = n % 2 ? "F" : "M";
    if (n % 7) p.team = static_cast<int>(n % 3);
    p.country = "Land" + s;
    p.fullname = "Last" + s + " First" + s;
    p.lplayed = n % 2 ? "07/04/2025" : "";
    return p;
}

// The whole table as plain SQLite reads it, every field of every row.
std::vector<std::vector<std::string>> whole_table(const std::filesystem::path& file)
{
    std::vector<std::string> names;
    for (const store::field_def& f : players_table_def().fields)
        names.push_back(f.name);
    return stored_fields(file, "Players", names, "1 ORDER BY playernum");
}

using row_write = std::function<void(store::table&, player_row&&, player_field_set)>;

// Adds 40 rows, then edits every third one with a few fields of another row (a changed
// number, name and key among them), all in one action.
std::vector<std::vector<std::string>> written_with(const row_write& write, const std::filesystem::path& file)
{
    make_table_file(table_file_of(players_table_def()), player_path);
    {
        store::action one;
        auto players = open_players();
        players_rs.set_index(players_by_number);
        for (long n = 1; n <= 40; ++n) {
            players_rs.add_new();
            write(players_rs, numbered_row(n), player_field_set::all());
            players_rs.update();
        }
        const player_field_set few[] = {
            {player_field::rating, player_field::edate},
            {player_field::lname, player_field::fullname, player_field::korbanum},
            {player_field::address1, player_field::address2, player_field::club, player_field::dblstm,
             player_field::team, player_field::lplayed},
        };
        for (long n = 3; n <= 40; n += 3) {
            players_rs.seek("=", n);
            players_rs.edit();
            player_row other = numbered_row(n + 1000);
            other.playernum = n;
            write(players_rs, std::move(other), few[(n / 3) % 3]);
            players_rs.update();
        }
        players.close();
    }
    return whole_table(file);
}

TEST_F(player_row_writers, the_writer_by_position_writes_the_table_the_row_writer_writes)
{
    const auto file = host(player_path + "players.mdb");
    const auto by_name = written_with(
        [](store::table& rs, player_row&& row, player_field_set fields) {
            write_player_fields(rs, std::move(row), fields);
        },
        file);
    ASSERT_EQ(by_name.size(), 40u);
    // The two ways differ only in how a field is found; a writer made once serves every row.
    std::unique_ptr<player_row_writer> writer;
    const auto by_position = written_with(
        [&](store::table& rs, player_row&& row, player_field_set fields) {
            if (!writer) writer = std::make_unique<player_row_writer>(rs);
            writer->write(std::move(row), fields);
        },
        file);
    EXPECT_EQ(by_position, by_name);
    // An edited row holds the other row's values in the chosen fields alone.
    EXPECT_EQ(by_name[2][0], "3");
    EXPECT_EQ(by_name[2][1], "Last1003");
    EXPECT_EQ(by_name[2][2], "First3");
    EXPECT_EQ(by_name[5][3], "1006 Elm Road");
    EXPECT_EQ(by_name[5][14], "42");
}

}  // namespace
