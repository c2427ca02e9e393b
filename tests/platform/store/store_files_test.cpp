// Files and definitions: a table comes back as it was created, names match without
// regard to case, and files that are missing, damaged, foreign or already there are
// refused with the file named.
#include "store_fixture.h"

#include <fstream>

#include <sqlite3.h>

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

namespace {

using namespace store_test;
using store::error_kind;

class store_names : public store_dir {};

// The first column of a query on a file, read with plain SQLite.
std::vector<std::string> plain_column(const std::string& file, const std::string& sql)
{
    store::release_connections();  // the store's kept connection holds the file
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.emplace_back(t ? t : "<null>");
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST_F(store_names, tables_fields_and_indexes_bear_their_own_names_in_the_file)
{
    // Two tables in one file with an index name in common, and names SQL would misread.
    store::table_def odd{"Odd \"quoted\" table",
                         {{"a field; DROP TABLE Players", field_type::text, 10}, {"x", field_type::int16}},
                         {{"PrimaryKey", "x", true, true}}};
    auto db = store::create_database(path("two.mdb"));
    db.create_table(players_def());
    db.create_table(odd);
    auto rs = db.open_table(odd.name);
    add(rs, {{"a field; DROP TABLE Players", "kept"}, {"x", 1}});
    db.close();
    const auto file = path("two.mdb");
    EXPECT_EQ(plain_column(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'store%'"
                                 " ORDER BY name"),
              (std::vector<std::string>{"Odd \"quoted\" table", "Players"}));
    EXPECT_EQ(plain_column(file, "SELECT name FROM pragma_table_info('Players') ORDER BY cid"),
              (std::vector<std::string>{"rid", "playernum", "lname", "fname", "rating", "fullname"}));
    EXPECT_EQ(plain_column(file, "SELECT \"a field; DROP TABLE Players\" FROM \"Odd \"\"quoted\"\" table\""),
              std::vector<std::string>{"kept"});
    // The second PrimaryKey is told apart by its table's name.
    EXPECT_EQ(plain_column(file, "SELECT tbl_name || ': ' || name FROM sqlite_master WHERE type = 'index'"
                                 " AND sql IS NOT NULL ORDER BY tbl_name, name"),
              (std::vector<std::string>{"Odd \"quoted\" table: Odd \"quoted\" table.PrimaryKey", "Players: Name",
                                        "Players: PrimaryKey"}));
    // A counter field is the row number itself.
    make("teams.mdb", teams_def());
    EXPECT_EQ(plain_column(path("teams.mdb"), "SELECT name FROM pragma_table_info('teams') ORDER BY cid"),
              (std::vector<std::string>{"recordnum", "recordid", "eventnum", "teamname"}));
    // And all of it reads back through the store.
    auto again = store::database::open(file);
    auto o = again.open_table(odd.name);
    o.set_index("primarykey");
    o.seek("=", 1);
    ASSERT_FALSE(o.no_match());
    EXPECT_EQ(o.get("A FIELD; drop table players").as_text(), "kept");
    EXPECT_EQ(again.describe(odd.name), odd);
}

TEST_F(store_names, names_sqlite_cannot_carry_are_refused)
{
    auto db = store::create_database(path("p.mdb"));
    std::vector<std::pair<std::string, store::table_def>> cases;
    auto d = players_def();
    d.name = "sqlite_players";
    cases.emplace_back("table named as SQLite's own", d);
    d = players_def();
    d.name = "Store_Fields";
    cases.emplace_back("table named as the store's own", d);
    d = players_def();
    d.fields[1].name = std::string("l\nname");
    cases.emplace_back("control character in a field", d);
    d = players_def();
    d.indexes[1].name = std::string("na\tme");
    cases.emplace_back("control character in an index", d);
    d = players_def();
    d.fields.push_back({"RID", field_type::int32});
    cases.emplace_back("field named as the row number", d);
    for (const auto& [why, def] : cases) {
        SCOPED_TRACE(why);
        EXPECT_EQ(error_of([&] { db.create_table(def); }).kind(), error_kind::bad_definition);
    }
    // Where a counter is the row number, any other field may still be called rid.
    d = teams_def();
    d.fields.push_back({"rid", field_type::int32});
    db.create_table(d);
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"teams"});
}

TEST_F(store_names, a_file_of_the_earlier_made_up_names_is_refused_as_such)
{
    make("old.mdb", players_def());
    plain_column(path("old.mdb"), "PRAGMA user_version = 1");
    auto e = error_of([&] { store::database::open(path("old.mdb")); });
    EXPECT_EQ(e.kind(), error_kind::file_damaged);
    EXPECT_NE(e.detail().find("earlier version"), std::string::npos) << e.detail();
}

class store_kept : public store_dir {};

TEST_F(store_kept, a_file_deleted_or_replaced_behind_a_kept_connection_is_read_afresh)
{
    const auto file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 1}, {"lname", "First"}});
        db.close();  // kept
    }
    // Deleted and made again under the same name, with another table.
    std::filesystem::remove(file);
    EXPECT_EQ(error_of([&] { store::database::open(file); }).kind(), error_kind::file_missing);
    make("players.mdb", teams_def());
    {
        auto db = store::database::open(file);
        EXPECT_EQ(db.table_names(), std::vector<std::string>{"teams"});
        db.close();
    }
    // Replaced by a copy of another file (written over, and moved over).
    const auto other = make("other.mdb", players_def());
    {
        auto db = store::database::open(other);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 2}, {"lname", "Second"}});
        db.close();
    }
    store::release_file(other);
    std::filesystem::copy_file(other, file, std::filesystem::copy_options::overwrite_existing);
    {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        EXPECT_EQ(walk(rs, "lname"), std::vector<std::string>{"Second"});
        add(rs, {{"playernum", 3}, {"lname", "Third"}});
        db.close();
    }
    std::filesystem::copy_file(file, path("copy.mdb"));
    std::filesystem::rename(path("copy.mdb"), other);
    {
        auto db = store::database::open(other);
        auto rs = db.open_table("Players");
        EXPECT_EQ(walk(rs, "lname"), (std::vector<std::string>{"Second", "Third"}));
        db.close();
    }
    // Made afresh through release_file and create: the old file's connection does not
    // stand in the way.
    store::release_file(file);
    std::filesystem::remove(file);
    make("players.mdb", players_def());
    auto db = store::database::open(file);
    EXPECT_EQ(db.open_table("Players").record_count(), 0);
}

}  // namespace
