// The entry row (tourny): written by its writer, seen field by field by plain SQLite, read
// back by its reader. Every field holds a value of its own, so a field written to or read
// from its neighbour shows.
#include "data/create.h"
#include "data/entry_row.h"
#include "data/open.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

class entry_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_tourny_table();
    }
    static void store_entry(const entry_row& e)
    {
        auto tourny = open_tourny();
        tourny_rs.add_new();
        write_entry_row(tourny_rs, e);
        tourny_rs.update();
    }
};

entry_row every_field()
{
    entry_row e;
    e.playernum = 417;
    e.events = "010305";
    e.signature = 1;
    e.membership = 4;
    e.partner = "Mensah K";
    e.notes = "pays at the desk";
    e.totaldue = "85.5";
    e.totalpaid = "60";
    e.chin = 2;
    e.adj = "-4.25";
    e.playnum = 23;
    e.late = 5;  // any value the writer is given is stored as it is
    e.misc_but = "   1   0   1";
    e.misc_qty = "   2   0 1.5";
    return e;
}

void expect_fields(const entry_row& back, const entry_row& e)
{
    EXPECT_EQ(back.playernum, e.playernum);
    EXPECT_EQ(back.events, e.events);
    EXPECT_EQ(back.signature, e.signature);
    EXPECT_EQ(back.membership, e.membership);
    EXPECT_EQ(back.partner, e.partner);
    EXPECT_EQ(back.notes, e.notes);
    EXPECT_EQ(back.totaldue, e.totaldue);
    EXPECT_EQ(back.totalpaid, e.totalpaid);
    EXPECT_EQ(back.chin, e.chin);
    EXPECT_EQ(back.adj, e.adj);
    EXPECT_EQ(back.playnum, e.playnum);
    EXPECT_EQ(back.late, e.late);
    EXPECT_EQ(back.misc_but, e.misc_but);
    EXPECT_EQ(back.misc_qty, e.misc_qty);
}

TEST_F(entry_rows, every_field_is_written_under_its_name_and_read_back)
{
    const entry_row e = every_field();
    store_entry(e);
    // An entry whose membership, check-in and playing number were never set, and whose
    // texts are empty: those are kept as no value.
    entry_row bare;
    bare.playernum = 9;
    bare.membership.reset();
    bare.chin.reset();
    bare.playnum.reset();
    bare.events.clear();
    bare.partner.clear();
    bare.notes.clear();
    bare.totaldue.clear();
    bare.totalpaid.clear();
    bare.adj.clear();
    store_entry(bare);

    const std::vector<std::string> fields{"Playernum", "Events", "signature", "membership", "partner",
                                          "notes",     "totaldue", "totalpaid", "chin",     "adj",
                                          "playnum",   "late",   "misc_but",  "misc_qty"};
    const auto file = host(tournament_path + "tourny.mdb");
    EXPECT_EQ(stored_fields(file, "tourny", fields, "Playernum = 417"),
              (std::vector<std::vector<std::string>>{{"417", "010305", "1", "4", "Mensah K", "pays at the desk",
                                                      "85.5", "60", "2", "-4.25", "23", "5", "   1   0   1",
                                                      "   2   0 1.5"}}));
    EXPECT_EQ(stored_fields(file, "tourny", fields, "Playernum = 9"),
              (std::vector<std::vector<std::string>>{{"9", "NULL", "0", "NULL", "NULL", "NULL", "NULL", "NULL",
                                                      "NULL", "NULL", "NULL", "0", "NULL", "NULL"}}));

    const auto back = read_entry_of(417);
    ASSERT_TRUE(back);
    expect_fields(*back, e);
    const auto back_bare = read_entry_of(9);
    ASSERT_TRUE(back_bare);
    expect_fields(*back_bare, bare);
    EXPECT_FALSE(read_entry_of(10));
}

}  // namespace
