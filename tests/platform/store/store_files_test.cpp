// Files and definitions: a table comes back as it was created, names match without
// regard to case, and files that are missing, damaged, foreign or already there are
// refused with the file named.
#include "store_fixture.h"

#include <fstream>

namespace {

using namespace store_test;
using store::error_kind;

class store_files : public store_dir {};

TEST_F(store_files, describe_gives_the_table_back_as_created)
{
    auto defs = {players_def(), teams_def(), scores_def()};
    for (const auto& def : defs) {
        auto db = store::create_database(path(def.name + ".mdb"));
        db.create_table(def);
        EXPECT_EQ(db.describe(def.name), def);
        db.close();
        auto again = store::database::open(path(def.name + ".mdb"));
        EXPECT_EQ(again.table_names(), std::vector<std::string>{def.name});
        EXPECT_EQ(again.describe(def.name), def);  // names as spelled, order, sizes, flags
        again.close();
    }
    // Nothing but the files themselves is left behind once their kept connections end.
    store::release_connections();
    EXPECT_EQ(files(), (std::vector<std::string>{"Players.mdb", "Scores.mdb", "teams.mdb"}));
}

TEST_F(store_files, names_of_tables_fields_and_indexes_ignore_case)
{
    store::table_def groups{"RRGroups",
                            {{"recordid", field_type::text, 21}, {"eventnum", field_type::int16}},
                            {{"PrimaryKey", "recordid", true, true}, {"eventnum", "eventnum", false, false}}};
    make("rrgroups.mdb", groups);
    auto db = store::database::open(path("rrgroups.mdb"));
    auto rs = db.open_table("RRgroups");
    rs.set_index("primarykey");
    EXPECT_EQ(rs.index(), "PrimaryKey");
    add(rs, {{"RECORDID", "001R001"}, {"EventNum", 1}});
    rs.seek("=", "001r001");
    ASSERT_FALSE(rs.no_match());
    EXPECT_EQ(rs.get("eventNUM").as_int(), 1);
    EXPECT_EQ(db.describe("rrgroups").name, "RRGroups");

    // An index that names its field in another case ("playerNum" for playernum).
    make("players.mdb", players_def());
    auto pdb = store::database::open(path("players.mdb"));
    auto players = pdb.open_table("players");
    players.set_index("PRIMARYKEY");
    add(players, {{"playernum", 7}, {"lname", "Smith"}});
    players.seek("=", 7);
    EXPECT_FALSE(players.no_match());

    auto e = error_of([&] { db.open_table("groups"); });
    EXPECT_EQ(e.kind(), error_kind::no_such_table);
    e = error_of([&] { rs.set_index("name"); });
    EXPECT_EQ(e.kind(), error_kind::no_such_index);
    e = error_of([&] { rs.get("player"); });
    EXPECT_EQ(e.kind(), error_kind::no_such_field);
    EXPECT_EQ(e.field(), "player");
    EXPECT_EQ(e.table(), "RRGroups");
    EXPECT_EQ(e.file(), path("rrgroups.mdb"));
}

TEST_F(store_files, files_that_cannot_be_opened_are_named)
{
    make("events.mdb", players_def());
    {
        std::ofstream(path("notes.txt")) << "just some text, not a database at all, long enough to be read";
    }
    {
        std::ofstream(path("empty.mdb"));
    }
    // A valid SQLite file that this store did not make.
    {
        auto db = store::create_database(path("foreign.mdb"));
        db.close();
        std::fstream f(path("foreign.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(68);  // the application mark in the file header
        f.write("\0\0\0\0", 4);
    }
    struct file_case {
        std::string name;
        error_kind kind;
        bool create;
    };
    const file_case cases[] = {
        {"missing.mdb", error_kind::file_missing, false},
        {"notes.txt", error_kind::file_damaged, false},
        {"empty.mdb", error_kind::file_damaged, false},
        {"foreign.mdb", error_kind::file_damaged, false},
        {"events.mdb", error_kind::file_exists, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = error_of([&] { c.create ? store::create_database(path(c.name)) : store::database::open(path(c.name)); });
        EXPECT_EQ(e.kind(), c.kind);
        EXPECT_EQ(e.file(), path(c.name));
        EXPECT_NE(std::string(e.what()).find(path(c.name)), std::string::npos) << e.what();
        // The same refusal inside an action, where files join one connection.
        store::action act;
        auto first = store::database::open(path("events.mdb"));
        auto inner = error_of([&] { c.create ? store::create_database(path(c.name)) : store::database::open(path(c.name)); });
        EXPECT_EQ(inner.kind(), c.kind);
        first.close();
    }
    // A failed open leaves no file behind where there was none.
    EXPECT_FALSE(std::filesystem::exists(path("missing.mdb")));
    // And the refusals changed nothing: the good file still opens.
    auto db = store::database::open(path("events.mdb"));
    EXPECT_EQ(db.table_names().size(), 1u);
}

TEST_F(store_files, definitions_the_store_cannot_make_are_refused)
{
    auto base = players_def();
    std::vector<std::pair<std::string, store::table_def>> cases;
    auto d = base;
    d.fields.push_back({"LNAME", field_type::text, 5});
    cases.emplace_back("field named twice", d);
    d = base;
    d.fields[1].size = 0;
    cases.emplace_back("text without size", d);
    d = base;
    d.fields[1].size = 256;
    cases.emplace_back("text too large", d);
    d = base;
    d.fields.push_back({"a", field_type::counter});
    d.fields.push_back({"b", field_type::counter});
    cases.emplace_back("two counters", d);
    d = base;
    d.indexes.push_back({"primarykey", "lname", false, false});
    cases.emplace_back("index named twice", d);
    d = base;
    d.indexes.push_back({"Second", "lname", true, true});
    cases.emplace_back("two primary indexes", d);
    d = base;
    d.name = "players";
    cases.emplace_back("table exists", d);

    auto db = store::create_database(path("p.mdb"));
    db.create_table(base);
    for (const auto& [why, def] : cases) {
        SCOPED_TRACE(why);
        auto e = error_of([&] { db.create_table(def); });
        EXPECT_EQ(e.kind(), error_kind::bad_definition);
    }
    d = base;
    d.name = "Other";
    d.indexes.push_back({"ix", "nosuchfield", false, false});
    EXPECT_EQ(error_of([&] { db.create_table(d); }).kind(), error_kind::no_such_field);
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"Players"});
}

}  // namespace
