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

// A stored pair is a format only when it is one of the three the event screen offers.
TEST(event_formats, only_the_three_pairs_are_formats)
{
    using f = event_format_kind;
    const struct {
        std::optional<int> typ, pty;
        std::optional<event_format_kind> format;
    } cases[] = {
        {0, 1, f::rr_only},     {0, 0, f::rr_to_se},    {1, 1, f::se_only},
        {1, 0, std::nullopt},   {2, 1, std::nullopt},   {0, 2, std::nullopt},  {-1, 1, std::nullopt},
        {0, std::nullopt, std::nullopt}, {std::nullopt, 1, std::nullopt}, {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stored_event_format(c.typ, c.pty), c.format)
            << (c.typ ? std::to_string(*c.typ) : "none") << "/" << (c.pty ? std::to_string(*c.pty) : "none");
}

// A draw screen's list takes the events whose format it draws; the events without a
// format that it would consider are named, in event-number order, and the others are not.
TEST_F(event_rows, a_draw_list_names_the_events_it_leaves_out_for_want_of_a_format)
{
    const struct {
        int eventnum;
        const char* name;
        std::optional<int> typ, pty;
        int tem;
    } rows[] = {
        {1, "GROUPS", 0, 0, 0},       {2, "OLD FILE", std::nullopt, std::nullopt, 0}, {3, "ELIM ONLY", 1, 1, 0},
        {4, "EDITED", 2, 0, 0},       {5, "TEAM ODD", 1, 0, 1},                       {6, "GROUPS ONLY", 0, 1, 0},
        {7, "HALF", 0, std::nullopt, 0},
    };
    for (const auto& r : rows) {
        event_row e;
        e.eventnum = r.eventnum;
        e.name = r.name;
        e.typ = r.typ;
        e.pty = r.pty;
        e.tem = r.tem;
        e.time = "9:00A";
        store_event(e);
    }
    const draw_event_choice individual = events_for_drawing(
        [](event_format_kind f, const event_row& e) { return f != event_format_kind::se_only && e.tem == 0; },
        [](const event_row& e) { return e.tem == 0; });
    EXPECT_EQ(individual.items, (std::vector<std::string>{"01. GROUPS" + std::string(24, ' '),
                                                          "06. GROUPS ONLY" + std::string(19, ' ')}));
    EXPECT_EQ(individual.without_format, (std::vector<std::string>{"02 - OLD FILE", "04 - EDITED", "07 - HALF"}));
    EXPECT_EQ(events_without_format_note(individual.without_format),
              "Not listed, for want of a format: 02 - OLD FILE, 04 - EDITED and 07 - HALF. Choose each one's "
              "Event Format on the event screen (Databases > Event).");

    const draw_event_choice teams = events_for_drawing([](event_format_kind, const event_row& e) { return e.tem == 1; },
                                                       [](const event_row& e) { return e.tem == 1; });
    EXPECT_EQ(teams.items, std::vector<std::string>{});
    EXPECT_EQ(teams.without_format, std::vector<std::string>{"05 - TEAM ODD"});
    EXPECT_EQ(events_without_format_note(teams.without_format),
              "Not listed, for want of a format: 05 - TEAM ODD. Choose its Event Format on the event screen "
              "(Databases > Event).");
    EXPECT_EQ(events_without_format_note({}), "");
}

}  // namespace
