// The RRGroups row: written by its writer, seen field by field by plain SQLite, read back
// by its reader. Every field holds a value of its own, so a field written to or read from
// its neighbour shows.
#include "data/create.h"
#include "data/open.h"
#include "data/rrgroups_row.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

class rrgroups_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_rrgroups_table();
    }
    static void store_place(const rrgroups_row& r)
    {
        auto rrgroups = open_rrgroups();
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    }
};

void expect_fields(const rrgroups_row& back, const rrgroups_row& r)
{
    EXPECT_EQ(back.recordid, r.recordid);
    EXPECT_EQ(back.eventnum, r.eventnum);
    EXPECT_EQ(back.position, r.position);
    EXPECT_EQ(back.groupnum, r.groupnum);
    EXPECT_EQ(back.rating, r.rating);
    EXPECT_EQ(back.player, r.player);
    EXPECT_EQ(back.advanceposition, r.advanceposition);
}

TEST_F(rrgroups_rows, every_field_is_written_under_its_name_and_read_back)
{
    // Event 5, group 2, position 3: player 4242 rated 1750, the group's first advancer.
    rrgroups_row advancing{rrgroups_row_key(5, 2, 3, 1750, 4242), 5, 3, 2, 1750, 4242, 1};
    EXPECT_EQ(advancing.recordid, "0050020031750004242");
    store_place(advancing);
    // A place that has not advanced: no value.
    rrgroups_row staying{rrgroups_row_key(6, 4, 1, 1620, 77), 6, 1, 4, 1620, 77, std::nullopt};
    store_place(staying);

    const std::vector<std::string> fields{"recordid", "eventnum", "position", "groupnum",
                                          "rating",   "player",   "advanceposition"};
    const auto file = host(tournament_path + "rrgroups.mdb");
    EXPECT_EQ(stored_fields(file, "RRGroups", fields, "eventnum = 5"),
              (std::vector<std::vector<std::string>>{{"0050020031750004242", "5", "3", "2", "1750", "4242", "1"}}));
    EXPECT_EQ(stored_fields(file, "RRGroups", fields, "eventnum = 6"),
              (std::vector<std::vector<std::string>>{{"0060040011620000077", "6", "1", "4", "1620", "77", "NULL"}}));

    auto rrgroups = open_rrgroups();
    ASSERT_TRUE(seek_group_place(rrgroups_rs, 5, 2, 3));
    expect_fields(read_rrgroups_row(rrgroups_rs), advancing);
    ASSERT_TRUE(seek_group_place(rrgroups_rs, 6, 4, 1));
    expect_fields(read_rrgroups_row(rrgroups_rs), staying);
    EXPECT_FALSE(seek_group_place(rrgroups_rs, 5, 2, 4));
}

}  // namespace
