// The pair and team row (dblsteam): written by its writer, seen field by field by plain
// SQLite, read back by its reader. Every field holds a value of its own, so a field
// written to or read from its neighbour shows.
#include "data/create.h"
#include "data/open.h"
#include "data/team_row.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

class team_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_teams_table();
    }
    static void store_team(const team_row& t)
    {
        auto teams = open_teams();
        teams_rs.add_new();
        write_team_row(teams_rs, t);
        teams_rs.update();
    }
};

void expect_fields(const team_row& back, const team_row& t)
{
    EXPECT_EQ(back.recordid, t.recordid);
    EXPECT_EQ(back.eventnum, t.eventnum);
    EXPECT_EQ(back.members, t.members);
    EXPECT_EQ(back.teamname, t.teamname);
    EXPECT_EQ(back.teamrating, t.teamrating);
}

TEST_F(team_rows, every_field_is_written_under_its_name_and_read_back)
{
    team_row team;
    team.recordnum = 999;  // the table gives the record number
    team.recordid = "012000101000102000103000104000105";
    team.eventnum = 12;
    team.members = {101, 102, 103, 104, 105};
    team.teamname = "Riverton Blues";
    team.teamrating = 2250;
    store_team(team);
    // A pair fills the first two places; the others hold 0.
    team_row pair;
    pair.recordid = "004000201000202";
    pair.eventnum = 4;
    pair.members = {201, 202, 0, 0, 0};
    pair.teamname = "Mensah/Okafor";
    pair.teamrating = 3900;
    store_team(pair);

    const auto file = host(tournament_path + "dblsteam.mdb");
    EXPECT_EQ(stored_fields(file, "teams",
                            {"recordnum", "recordid", "eventnum", "player1", "player2", "player3", "player4",
                             "player5", "teamname", "teamrating"},
                            "recordnum IN (1, 2) ORDER BY recordnum"),
              (std::vector<std::vector<std::string>>{
                  {"1", team.recordid, "12", "101", "102", "103", "104", "105", "Riverton Blues", "2250"},
                  {"2", "004000201000202", "4", "201", "202", "0", "0", "0", "Mensah/Okafor", "3900"}}));

    auto teams = open_teams();
    teams_rs.set_index(teams_by_key);
    teams_rs.seek("=", team.recordid);
    ASSERT_FALSE(teams_rs.no_match());
    team_row back = read_team_row(teams_rs);
    EXPECT_EQ(back.recordnum, 1);
    expect_fields(back, team);
    teams_rs.seek("=", pair.recordid);
    ASSERT_FALSE(teams_rs.no_match());
    back = read_team_row(teams_rs);
    EXPECT_EQ(back.recordnum, 2);
    expect_fields(back, pair);
}

}  // namespace
