// The Events row: written by its writer, seen field by field by plain SQLite, read back by
// its readers. Every field holds a value of its own, so a field written to or read from
// its neighbour shows.
#include "data/create.h"
#include "data/event_row.h"
#include "data/open.h"
#include "data_fixture.h"
#include "stored_fields.h"

namespace {

class event_rows : public data_test {
protected:
    void SetUp() override
    {
        data_test::SetUp();
        make_events_table();
    }
    static void store_event(const event_row& e)
    {
        auto events = open_events();
        events_rs.add_new();
        write_event_row(events_rs, e);
        events_rs.update();
    }
};

event_row every_field()
{
    event_row e;
    e.eventnum = 7;
    e.name = "U2150 SINGLES";
    e.day = 1;
    e.time = "10:30A";
    e.price = store::currency::from_text("27.25");
    e.ety = 3;
    e.rcr = 2150;
    e.aty = 4;  // any value the writer is given is stored as it is
    e.acr = 40;
    e.typ = 2;
    e.pty = 5;
    e.mxe = 64;
    e.irt = 6;
    e.adv = 8;
    e.sdo = 9;
    e.dbl = 10;
    e.emg = 11;
    e.pmg = 13;
    e.tem = 12;
    e.sex = 14;
    e.dis = 15;
    e.mnr = 1200;
    e.tyg = 21;
    return e;
}

void expect_fields(const event_row& back, const event_row& e)
{
    EXPECT_EQ(back.eventnum, e.eventnum);
    EXPECT_EQ(back.name, e.name);
    EXPECT_EQ(back.day, e.day);
    EXPECT_EQ(back.time, e.time);
    EXPECT_EQ(back.price.units, e.price.units);
    EXPECT_EQ(back.ety, e.ety);
    EXPECT_EQ(back.rcr, e.rcr);
    EXPECT_EQ(back.aty, e.aty);
    EXPECT_EQ(back.acr, e.acr);
    EXPECT_EQ(back.typ, e.typ);
    EXPECT_EQ(back.pty, e.pty);
    EXPECT_EQ(back.mxe, e.mxe);
    EXPECT_EQ(back.irt, e.irt);
    EXPECT_EQ(back.adv, e.adv);
    EXPECT_EQ(back.sdo, e.sdo);
    EXPECT_EQ(back.dbl, e.dbl);
    EXPECT_EQ(back.emg, e.emg);
    EXPECT_EQ(back.pmg, e.pmg);
    EXPECT_EQ(back.tem, e.tem);
    EXPECT_EQ(back.sex, e.sex);
    EXPECT_EQ(back.dis, e.dis);
    EXPECT_EQ(back.mnr, e.mnr);
    EXPECT_EQ(back.tyg, e.tyg);
}

TEST_F(event_rows, every_field_is_written_under_its_name_and_read_back)
{
    const event_row e = every_field();
    store_event(e);
    // An event whose day, formats and sex were never chosen: those are kept as no value.
    event_row bare;
    bare.eventnum = 2;
    bare.name = "OPEN";
    bare.time = "9:00A";
    store_event(bare);

    const std::vector<std::string> fields{"EventNum", "EventName", "Day", "Time", "price", "ety", "rcr", "aty",
                                          "acr",      "typ",       "pty", "mxe",  "irt",   "adv", "sdo", "dbl",
                                          "emg",      "pmg",       "tem", "sex",  "dis",   "mnr", "tyg"};
    const auto file = host(tournament_path + "events.mdb");
    // The price is kept in ten-thousandths of a dollar.
    EXPECT_EQ(stored_fields(file, "Events", fields, "EventNum = 7"),
              (std::vector<std::vector<std::string>>{{"7", "U2150 SINGLES", "1", "10:30A", "272500", "3", "2150", "4",
                                                      "40", "2", "5", "64", "6", "8", "9", "10", "11", "13", "12",
                                                      "14", "15", "1200", "21"}}));
    EXPECT_EQ(stored_fields(file, "Events", fields, "EventNum = 2"),
              (std::vector<std::vector<std::string>>{{"2", "OPEN", "NULL", "9:00A", "0", "0", "0", "0", "0", "NULL",
                                                      "NULL", "0", "0", "0", "0", "0", "0", "0", "0", "NULL", "0",
                                                      "0", "0"}}));

    const auto back = read_event(7);
    ASSERT_TRUE(back);
    expect_fields(*back, e);
    const auto back_bare = read_event(2);
    ASSERT_TRUE(back_bare);
    expect_fields(*back_bare, bare);
    EXPECT_FALSE(read_event(3));

    const auto all = read_all_events();
    ASSERT_EQ(all.size(), 2u);
    expect_fields(all[0], bare);  // in event-number order
    expect_fields(all[1], e);
}

}  // namespace
