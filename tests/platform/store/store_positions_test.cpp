// A field set by its position (found once by name) is the same write as the field set by
// name: the same value stored, the same refusal naming the same field.
#include "store_fixture.h"

namespace {

using namespace store_test;
using store::error_kind;
using store::value;

class store_positions : public store_dir {};

// What one set leaves behind: the refusal's kind, field and value (kind io when it was
// accepted) and the field's value in the edit buffer afterwards.
struct set_outcome {
    error_kind kind = error_kind::io;
    std::string field, value_text;
    value after;
    bool operator==(const set_outcome&) const = default;
};

template <class Set>
set_outcome outcome_of(store::table& rs, const std::string& field, Set&& set)
{
    set_outcome o;
    rs.add_new();
    try {
        set();
    } catch (const store::error& e) {
        o.kind = e.kind();
        o.field = e.field();
        o.value_text = e.value_text();
    }
    o.after = rs.get(field);
    rs.cancel_update();
    return o;
}

TEST_F(store_positions, a_field_set_by_position_takes_and_refuses_what_it_does_by_name)
{
    make("scores.mdb", scores_def());
    auto db = store::database::open(path("scores.mdb"));
    auto rs = db.open_table("Scores");

    struct set_case {
        const char* field;
        value v;
    };
    const set_case cases[] = {
        {"recordid", std::string(22, 'x')},
        {"recordid", std::string(23, 'x')},
        {"recordid", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
        {"RecordID", ""},
        {"recordid", " "},
        {"eventnum", 32767},
        {"eventnum", 32768},
        {"player1", 2147483648LL},
        {"eventnum", "12"},
        {"eventnum", "twelve"},
        {"price", "12.345"},
        {"price", "a lot"},
        {"game1", value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = \"" + c.v.as_text() + "\"");
        const int at = rs.field_position(c.field);
        const set_outcome by_name = outcome_of(rs, c.field, [&] { rs.set(c.field, value(c.v)); });
        const set_outcome by_position = outcome_of(rs, c.field, [&] { rs.set_at(at, value(c.v)); });
        EXPECT_EQ(by_position, by_name);
    }

    // Positions follow the table's fields, whatever the case of the name.
    EXPECT_EQ(rs.field_position("recordid"), 0);
    EXPECT_EQ(rs.field_position("EVENTNUM"), rs.field_position("eventnum"));
    EXPECT_EQ(error_of([&] { (void)rs.field_position("nosuch"); }).kind(), error_kind::no_such_field);
    rs.add_new();
    EXPECT_EQ(error_of([&] { rs.set_at(-1, value(1)); }).kind(), error_kind::no_such_field);
    EXPECT_EQ(error_of([&] { rs.set_at(1000, value(1)); }).kind(), error_kind::no_such_field);
    rs.cancel_update();

    // Not while no row is being added or edited, as by name.
    auto e = error_of([&] { rs.set_at(rs.field_position("eventnum"), value(1)); });
    EXPECT_EQ(e.kind(), error_kind::not_editing);
    EXPECT_EQ(e.field(), "eventnum");
}

}  // namespace
