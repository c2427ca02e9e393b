// What a field accepts: the refusals name file, table, field and value; Null in every
// unset field; counters never give a number twice; money is exact.
#include "store_fixture.h"

#include <limits>

namespace {

using namespace store_test;
using store::currency;
using store::error_kind;
using store::value;

class store_values : public store_dir {};

TEST_F(store_values, refused_values_name_file_table_field_and_value)
{
    make("scores.mdb", scores_def());
    auto db = store::database::open(path("scores.mdb"));
    auto rs = db.open_table("Scores");
    add(rs, {{"recordid", "001R001000001000002"}, {"eventnum", 1}});

    struct set_case {
        const char* field;
        value v;
        error_kind kind;  // io: accepted
    };
    const set_case cases[] = {
        {"recordid", std::string(22, 'x'), error_kind::io},
        {"recordid", std::string(23, 'x'), error_kind::text_too_long},
        {"recordid", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", error_kind::io},  // 22 characters, 44 bytes
        {"recordid", "", error_kind::empty_text},
        {"recordid", " ", error_kind::io},
        {"eventnum", 32767, error_kind::io},
        {"eventnum", 32768, error_kind::out_of_range},
        {"eventnum", -32769, error_kind::out_of_range},
        {"player1", 2147483647LL, error_kind::io},
        {"player1", 2147483648LL, error_kind::out_of_range},
        {"player1", -2147483649LL, error_kind::out_of_range},
        {"eventnum", "12", error_kind::io},
        {"eventnum", "twelve", error_kind::wrong_type},
        {"eventnum", "1.5", error_kind::wrong_type},
        {"price", "12.345", error_kind::io},
        {"price", "a lot", error_kind::wrong_type},
        {"game1", value(), error_kind::io},
    };
    // Each value given as it stands and handed over (a value the caller lets go of).
    for (const bool handed_over : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " = \"" + c.v.as_text() + "\"" + (handed_over ? " handed over" : ""));
            auto set = [&] {
                if (handed_over)
                    rs.set(c.field, value(c.v));
                else
                    rs.set(c.field, c.v);
            };
            rs.add_new();
            if (c.kind == error_kind::io) {
                EXPECT_NO_THROW(set());
                EXPECT_EQ(rs.get(c.field), c.field == std::string("eventnum") && c.v.kind() == value::kind_t::text
                                               ? value(c.v.as_int())
                                           : c.field == std::string("price") ? value(c.v.as_currency())
                                                                             : c.v);
            } else {
                auto e = error_of(set);
                EXPECT_EQ(e.kind(), c.kind);
                EXPECT_EQ(e.file(), path("scores.mdb"));
                EXPECT_EQ(e.table(), "Scores");
                EXPECT_EQ(e.field(), c.field);
                EXPECT_EQ(e.value_text(), c.v.as_text());
                EXPECT_TRUE(rs.get(c.field).is_null());
            }
            rs.cancel_update();
        }
    }

    // Row refusals at update: a repeated or missing primary value. The row stays in the
    // edit buffer, so it can be mended and written.
    rs.add_new();
    rs.set("recordid", "001r001000001000002");  // the same key in other case
    auto e = error_of([&] { rs.update(); });
    EXPECT_EQ(e.kind(), error_kind::duplicate_key);
    EXPECT_EQ(e.field(), "recordid");
    EXPECT_EQ(e.value_text(), "001r001000001000002");
    rs.set("recordid", "001R001000003000004");
    rs.update();
    rs.add_new();
    rs.set("eventnum", 2);
    e = error_of([&] { rs.update(); });
    EXPECT_EQ(e.kind(), error_kind::missing_primary);
    EXPECT_EQ(e.field(), "recordid");
    rs.cancel_update();
    rs.move_first();
    rs.edit();
    rs.set("recordid", value());
    EXPECT_EQ(error_of([&] { rs.update(); }).kind(), error_kind::missing_primary);
    rs.cancel_update();
    EXPECT_EQ(rs.record_count(), 2);

    EXPECT_EQ(error_of([&] { rs.set("eventnum", 1); }).kind(), error_kind::not_editing);
    EXPECT_EQ(error_of([&] { rs.update(); }).kind(), error_kind::not_editing);

    // Stored exactly as given: trailing blanks kept, money to the ten-thousandth.
    rs.add_new();
    rs.set("recordid", "A  ");
    rs.set("price", currency{123456});
    rs.update();
    EXPECT_EQ(rs.get("recordid").as_text(), "A  ");
    EXPECT_EQ(rs.get("price").as_currency().units, 123456);
    EXPECT_EQ(rs.get("price").as_currency().to_text(), "12.35");
}

TEST_F(store_values, unset_fields_read_null)
{
    make("scores.mdb", scores_def());
    auto db = store::database::open(path("scores.mdb"));
    auto rs = db.open_table("scores");
    add(rs, {{"recordid", "001R001000001000002"}, {"game1", 5}, {"game2", 0}});
    db.close();
    db = store::database::open(path("scores.mdb"));
    rs = db.open_table("scores");
    EXPECT_EQ(rs.get("game1").as_int(), 5);
    EXPECT_FALSE(rs.get("game2").is_null());  // 0 is a value
    for (int g = 3; g <= 9; ++g) EXPECT_TRUE(rs.get("game" + std::to_string(g)).is_null()) << g;
    EXPECT_TRUE(rs.get("price").is_null());
    EXPECT_TRUE(rs.get("eventnum").is_null());
    rs.add_new();
    EXPECT_TRUE(rs.get("recordid").is_null());  // a new row starts all Null
}

TEST_F(store_values, counter_never_gives_a_number_twice)
{
    make("dblsteam.mdb", teams_def());
    auto db = store::database::open(path("dblsteam.mdb"));
    auto rs = db.open_table("teams");
    rs.set_index("PrimaryKey");
    for (const char* id : {"a", "b", "c"}) {
        add(rs, {{"recordid", id}, {"eventnum", 1}});
        EXPECT_FALSE(rs.get("recordnum").is_null());
    }
    EXPECT_EQ(walk(rs, "recordnum"), (std::vector<std::string>{"1", "2", "3"}));
    rs.seek("=", 3);
    rs.remove();
    add(rs, {{"recordid", "d"}});
    EXPECT_EQ(rs.get("recordnum").as_int(), 4);
    // Also after the table was emptied and the file closed and opened again.
    for (rs.move_first(); !rs.eof(); rs.move_next()) rs.remove();
    db.close();
    db = store::database::open(path("dblsteam.mdb"));
    rs = db.open_table("teams");
    add(rs, {{"recordid", "e"}});
    EXPECT_EQ(rs.get("recordnum").as_int(), 5);
    // The store alone gives the number.
    rs.add_new();
    EXPECT_EQ(error_of([&] { rs.set("recordnum", 9); }).kind(), error_kind::wrong_type);
    rs.cancel_update();

    // A unique index that is not primary still refuses a second row with its value.
    auto e = error_of([&] { add(rs, {{"recordid", "E"}}); });
    EXPECT_EQ(e.kind(), error_kind::duplicate_key);
    EXPECT_EQ(e.field(), "recordid");
    rs.cancel_update();
    add(rs, {{"recordid", std::string(33, 'x')}});
    EXPECT_EQ(rs.record_count(), 2);
}

TEST_F(store_values, a_counter_moved_past_a_number_gives_none_up_to_it_and_never_goes_back)
{
    make("dblsteam.mdb", teams_def());
    auto db = store::database::open(path("dblsteam.mdb"));
    auto rs = db.open_table("teams");
    // A fresh table: past 7 gives 8, a lower or equal number afterwards changes nothing.
    rs.counter_past(7);
    add(rs, {{"recordid", "a"}});
    EXPECT_EQ(rs.get("recordnum").as_int(), 8);
    rs.counter_past(3);
    rs.counter_past(8);
    add(rs, {{"recordid", "b"}});
    EXPECT_EQ(rs.get("recordnum").as_int(), 9);
    // Kept when the file is closed and opened again; rolled back with its action.
    rs.counter_past(20);
    db.close();
    {
        store::action act;
        auto inner = store::database::open(path("dblsteam.mdb"));
        auto t = inner.open_table("teams");
        t.counter_past(50);
        act.rollback();
    }
    db = store::database::open(path("dblsteam.mdb"));
    rs = db.open_table("teams");
    add(rs, {{"recordid", "c"}});
    EXPECT_EQ(rs.get("recordnum").as_int(), 21);

    // Not while a row is being added; not on a table without a counter.
    rs.add_new();
    EXPECT_EQ(error_of([&] { rs.counter_past(30); }).kind(), error_kind::pending_edit);
    rs.cancel_update();
    make("scores.mdb", scores_def());
    auto sdb = store::database::open(path("scores.mdb"));
    auto scores = sdb.open_table("Scores");
    EXPECT_EQ(error_of([&] { scores.counter_past(30); }).kind(), error_kind::bad_definition);
}

TEST(store_currency, text_and_rounding)
{
    struct money_case {
        const char* text;
        std::int64_t units;
        const char* two_decimals;
    };
    const money_case cases[] = {
        {"12.5", 125000, "12.50"},  {"0", 0, "0.00"},       {"-3.25", -32500, "-3.25"},
        {"0.005", 50, "0.01"},      {"-0.005", -50, "-0.01"}, {"1.23456", 12346, "1.23"},
        {"abc", 0, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = currency::from_text(c.text);
        EXPECT_EQ(m.units, c.units);
        EXPECT_EQ(m.to_text(), c.two_decimals);
    }
    EXPECT_EQ(value(currency{125000}).as_text(), "12.5");
    EXPECT_EQ(value(currency{125000}).as_int(), 13);
    EXPECT_EQ(value("12.50").as_currency().units, 125000);
    EXPECT_EQ(value(7).as_currency().units, 70000);
    EXPECT_EQ(value().as_int(), 0);
    EXPECT_EQ(value().as_text(), "");
}

}  // namespace
