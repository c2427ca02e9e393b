// Files and definitions: a table comes back as it was created, names match without
// regard to case, and files that are missing, damaged, foreign or already there are
// refused with the file named.
#include "store_fixture.h"

#include "platform/store/held.h"
#include "platform/text/collation.h"

#include <chrono>
#include <fstream>
#include <optional>

#include <sqlite3.h>

#include <sys/mount.h>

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

// A small file system of its own, full: of room (`room` false) or of files. Where the
// test may not mount one, it is skipped.
class full_file_system {
public:
    full_file_system(const std::filesystem::path& dir, bool room) : dir_(dir)
    {
        std::filesystem::create_directories(dir_);
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k,nr_inodes=16") == 0;
        if (!mounted_) return;
        if (room) {
            std::ofstream filler(dir_ / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) filler.flush();
        } else {
            for (int i = 0; i < 64; ++i)
                if (!std::ofstream(dir_ / ("f" + std::to_string(i)))) break;
        }
    }
    ~full_file_system()
    {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    full_file_system(const full_file_system&) = delete;
    full_file_system& operator=(const full_file_system&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

// A file the disk has no room for, or no room for another file, is named with the disk
// being full (never as a file that does not exist), alone and inside an action.
TEST_F(store_files, a_full_disk_is_named_as_such)
{
    make("events.mdb", players_def());
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "no room" : "no more files");
        const std::filesystem::path dir = path(room ? "room" : "files");
        const full_file_system full(dir, room);
        if (!full.mounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
        const std::string file = (dir / "new.mdb").string();
        const std::string words = "The disk is full: the file " + file + " could not be written.";
        const auto make_new = [&] {
            auto db = store::create_database(file);
            db.create_table(players_def());
            db.close();
        };
        EXPECT_EQ(std::string(error_of(make_new).what()), words);
        store::action act;
        auto first = store::database::open(path("events.mdb"));
        EXPECT_EQ(std::string(error_of(make_new).what()), words);
        first.close();
        act.rollback();
    }
}

// Before an action deletes or replaces files it asks whether another connection holds
// one: a writer's hold, a reader in the middle of a read and a reserved write all stop
// it, naming the file; a free file, a missing one and one that is no database pass. The
// check itself leaves the file as it was and free for the store's next open.
TEST_F(store_files, a_file_another_connection_holds_is_named_before_it_is_replaced)
{
    const auto file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 7}, {"fullname", "Kept"}});
        db.close();
    }
    {
        std::ofstream(path("notes.mdb")) << "just some text, not a database at all, long enough to be read";
    }
    struct hold_case {
        const char* name;
        std::string file;
        const char* hold;  // the other connection's statements; "" for none, nullptr for no connection
        bool refused;
    };
    const hold_case cases[] = {
        {"free", file, nullptr, false},
        {"opened by another connection outside a transaction", file, "", false},
        {"held by a writer", file, "BEGIN EXCLUSIVE", true},
        {"a write reserved", file, "BEGIN IMMEDIATE", true},
        {"read in the middle of a read", file, "BEGIN; SELECT count(*) FROM Players", true},
        {"missing", path("missing.mdb"), nullptr, false},
        {"no database", path("notes.mdb"), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = [&] {
            std::ifstream in(c.file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        sqlite3* other = nullptr;
        if (c.hold) {
            ASSERT_EQ(sqlite3_open_v2(c.file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            if (*c.hold) {
                ASSERT_EQ(sqlite3_exec(other, c.hold, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
            }
        }
        if (c.refused) {
            const auto e = error_of([&] { store::check_not_held(c.file); });
            EXPECT_EQ(e.kind(), error_kind::file_in_use);
            EXPECT_EQ(e.file(), c.file);
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        } else {
            EXPECT_NO_THROW(store::check_not_held(c.file));
        }
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        const std::string after = [&] {
            std::ifstream in(c.file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        EXPECT_EQ(after, before);
        EXPECT_FALSE(std::filesystem::exists(path("missing.mdb")));
    }
    auto db = store::database::open(file);
    auto rs = db.open_table("Players");
    EXPECT_EQ(walk(rs, "fullname"), std::vector<std::string>{"Kept"});
    db.close();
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
              (std::vector<std::string>{"rid", "playernum", "lname", "fname", "rating", "fullname", "fullname_key"}));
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
              (std::vector<std::string>{"recordnum", "recordid", "eventnum", "teamname", "recordid_key"}));
    // And all of it reads back through the store.
    auto again = store::database::open(file);
    auto o = again.open_table(odd.name);
    o.set_index("primarykey");
    o.seek("=", 1);
    ASSERT_FALSE(o.no_match());
    EXPECT_EQ(o.get("A FIELD; drop table players").as_text(), "kept");
    EXPECT_EQ(again.describe(odd.name), odd);
}

// What another tool wrote into a number field is read as the file keeps it: its SQLite type
// and its text, where get reads the field's type (a text as 0). A table that tool dropped
// is no table; drop_table takes such a table's definition away too, and a table made
// afresh under its name keeps numbers as numbers again.
TEST_F(store_names, a_field_is_read_as_stored_and_a_table_dropped_by_another_tool_is_made_afresh)
{
    const store::table_def mark{"Mark", {{"highest", field_type::int32}}, {}};
    const std::string file = path("list.mdb");
    make("list.mdb", players_def());
    {
        auto db = store::database::open(file);
        db.create_table(mark);
        db.close();
    }
    plain_column(file, "INSERT INTO Mark(highest) VALUES(36), ('abc'), (36.5), (NULL), (X'3336')");
    using storage = store::stored_cell::storage;
    auto db = store::database::open(file);
    EXPECT_EQ(db.stored_cells("MARK", "Highest"),
              (std::vector<store::stored_cell>{{storage::integer, "36"},
                                               {storage::text, "abc"},
                                               {storage::real, "36.5"},
                                               {storage::null, ""},
                                               {storage::blob, "36"}}));
    {
        auto rs = db.open_table("Mark");
        rs.move_next();
        EXPECT_EQ(rs.get("highest"), store::value(0));  // the text, read as the field's type
        EXPECT_THROW(db.drop_table("Mark"), store::error);  // a cursor is open on it
        rs.close();
    }
    EXPECT_THROW(db.stored_cells("Mark", "lowest"), store::error);
    EXPECT_THROW(db.drop_table("Nothing"), store::error);
    db.close();

    // Dropped by the tool, its definition kept: no table, and drop_table clears the rest.
    plain_column(file, "DROP TABLE Mark");
    db = store::database::open(file);
    try {
        db.stored_cells("Mark", "highest");
        ADD_FAILURE() << "a dropped table was read";
    } catch (const store::error& e) {
        EXPECT_EQ(e.kind(), error_kind::no_such_table);
    }
    db.drop_table("mark");
    EXPECT_EQ(db.table_names(), std::vector<std::string>{"Players"});
    db.create_table(mark);
    auto rs = db.open_table("Mark");
    add(rs, {{"highest", 36}});
    rs.close();
    EXPECT_EQ(db.stored_cells("Mark", "highest"), (std::vector<store::stored_cell>{{storage::integer, "36"}}));
    db.close();
    EXPECT_EQ(plain_column(file, "SELECT typeof(highest) FROM Mark"), std::vector<std::string>{"integer"});
    EXPECT_EQ(plain_column(file, "SELECT count(*) FROM store_fields WHERE name = 'highest'"),
              std::vector<std::string>{"1"});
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
    d = players_def();
    d.fields.push_back({"FullName_Key", field_type::int32});
    cases.emplace_back("field named as an indexed text field's key column", d);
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

// A file another program holds, opened again where this process keeps a connection to
// it: refused as in use after the wait of an open (a quarter of a second), not after the
// seconds a write waits; the file given back, it opens as ever.
TEST_F(store_kept, a_held_file_behind_a_kept_connection_is_refused_after_the_wait_of_an_open)
{
    const auto file = make("players.mdb", players_def());
    {
        auto db = store::database::open(file);
        auto rs = db.open_table("Players");
        add(rs, {{"playernum", 1}, {"lname", "First"}});
        db.close();  // kept
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(error_of([&] { store::database::open(file); }).kind(), error_kind::file_in_use);
    const auto waited = std::chrono::steady_clock::now() - start;
    // Two waits of an open at most (the kept connection's and a new one's), with room for
    // a busy machine; a write's wait is five seconds.
    EXPECT_LT(waited, std::chrono::milliseconds(2500));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    auto db = store::database::open(file);
    auto rs = db.open_table("Players");
    EXPECT_EQ(walk(rs, "lname"), std::vector<std::string>{"First"});
}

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


// Reads a file with plain SQLite while the program may hold it: no function or collation
// of the program, read-only. Rows of a query, each column as text joined by '|'.
std::vector<std::string> plain_rows(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << ": " << sql;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            row += (i ? "|" : "") + std::string(t ? t : "<null>");
        }
        out.push_back(row);
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << ": " << sql;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class store_plain : public store_dir {};

TEST_F(store_plain, plain_sqlite_compares_and_sorts_the_fields_and_the_store_keeps_its_own_order)
{
    const auto file = make("players.mdb", players_def());
    auto db = store::database::open(file);
    auto rs = db.open_table("Players");
    const std::vector<std::pair<int, const char*>> rows = {
        {1, "smith anne"}, {2, "Łukasz Bo"}, {3, "SMITH ANNE"}, {4, "Elan Zed"}, {5, "Élan Eve"}, {6, "łukasz al"}};
    for (const auto& [n, name] : rows) add(rs, {{"playernum", n}, {"fullname", name}, {"lname", "x"}});
    add(rs, {{"playernum", 7}});  // Null name
    db.close();

    // Binary text, as any SQLite tool has it.
    EXPECT_EQ(plain_rows(file, "SELECT count(*) FROM Players WHERE fullname = 'smith anne'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(plain_rows(file, "SELECT playernum FROM Players WHERE fullname >= 'a' ORDER BY fullname DESC"),
              (std::vector<std::string>{"6", "2", "5", "1"}));
    EXPECT_EQ(plain_rows(file, "SELECT lname, count(*) FROM Players GROUP BY lname ORDER BY lname"),
              (std::vector<std::string>{"<null>|1", "x|6"}));
    EXPECT_EQ(plain_rows(file, "SELECT count(*) FROM Players WHERE fullname = 'SMITH ANNE' COLLATE NOCASE"),
              std::vector<std::string>{"2"});

    // The program's order and case rule, walked, sought, and as the key column sorts.
    const std::vector<std::string> order = {"<null>",   "Élan Eve",   "Elan Zed",  "łukasz al",
                                            "Łukasz Bo", "smith anne", "SMITH ANNE"};
    db = store::database::open(file);
    rs = db.open_table("Players");
    rs.set_index("Name");
    EXPECT_EQ(walk(rs, "fullname"), order);
    std::vector<std::string> back;
    for (rs.move_last(); !rs.bof(); rs.move_previous()) {
        auto v = rs.get("fullname");
        back.push_back(v.is_null() ? "<null>" : v.as_text());
    }
    EXPECT_EQ(back, std::vector<std::string>(order.rbegin(), order.rend()));
    struct seek_case {
        const char* op;
        const char* key;
        const char* found;  // nullptr: no match
    };
    for (const auto& c : std::vector<seek_case>{{"=", "ŁUKASZ BO", "Łukasz Bo"},
                                                {"=", "Smith Anne", "smith anne"},
                                                {">=", "elan", "Élan Eve"},
                                                {">=", "ELAN F", "Elan Zed"},
                                                {"<=", "SMITH ANNE", "SMITH ANNE"},
                                                {"<=", "m", "Łukasz Bo"},
                                                {"=", "Smith", nullptr}}) {
        SCOPED_TRACE(std::string(c.op) + " " + c.key);
        rs.seek(c.op, c.key);
        EXPECT_EQ(rs.no_match(), c.found == nullptr);
        if (c.found) {
            EXPECT_EQ(rs.get("fullname").as_text(), c.found);
        }
    }
    // An edited key moves the row and its key column with it.
    rs.seek("=", "elan zed");
    rs.edit();
    rs.set("fullname", "Zed Elan");
    rs.update();
    rs.move_next();
    EXPECT_TRUE(rs.eof());
    db.close();
    EXPECT_EQ(plain_rows(file, "SELECT ifnull(fullname, '<null>') FROM Players ORDER BY fullname_key, rid"),
              (std::vector<std::string>{"<null>", "Élan Eve", "łukasz al", "Łukasz Bo", "smith anne", "SMITH ANNE",
                                        "Zed Elan"}));
    // A unique index refuses a value that differs from one it holds only in letter case.
    auto tdb = store::database::open(make("teams.mdb", teams_def()));
    auto t = tdb.open_table("teams");
    add(t, {{"recordid", "Abc"}});
    t.add_new();
    t.set("recordid", "aBC");
    auto e = error_of([&] { t.update(); });
    EXPECT_EQ(e.kind(), error_kind::duplicate_key);
    EXPECT_EQ(e.field(), "recordid");
    EXPECT_EQ(e.value_text(), "aBC");
}

// A file of the form before this one: text fields declared with the program's collation,
// indexes on the fields themselves. Built here with raw SQL as that form was.
void make_form2_file(const std::string& file, bool with_rows)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "quorvex", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return text::collate(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                             std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
    });
    const char* sql = R"(
        PRAGMA application_id = 1364608066; PRAGMA user_version = 2;
        CREATE TABLE store_tables(seq INTEGER PRIMARY KEY, name TEXT NOT NULL);
        CREATE TABLE store_fields(table_seq INTEGER, pos INTEGER, name TEXT NOT NULL, type TEXT NOT NULL,
                                  size INTEGER NOT NULL, PRIMARY KEY(table_seq, pos));
        CREATE TABLE store_indexes(table_seq INTEGER, pos INTEGER, name TEXT NOT NULL, field TEXT NOT NULL,
                                   is_primary INTEGER NOT NULL, is_unique INTEGER NOT NULL, PRIMARY KEY(table_seq, pos));
        INSERT INTO store_tables VALUES(1, 'teams');
        INSERT INTO store_fields VALUES(1, 0, 'recordnum', 'counter', 0), (1, 1, 'recordid', 'text', 33),
                                       (1, 2, 'eventnum', 'int16', 0), (1, 3, 'teamname', 'text', 200);
        INSERT INTO store_indexes VALUES(1, 0, 'PrimaryKey', 'recordnum', 1, 1), (1, 1, 'recid', 'recordid', 0, 1),
                                        (1, 2, 'eventnum', 'eventnum', 0, 0);
        CREATE TABLE "teams"("recordnum" INTEGER PRIMARY KEY AUTOINCREMENT, "recordid" TEXT COLLATE quorvex,
                             "eventnum" INTEGER, "teamname" TEXT COLLATE quorvex);
        CREATE UNIQUE INDEX "recid" ON "teams"("recordid");
        CREATE INDEX "eventnum" ON "teams"("eventnum");
    )";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (with_rows) {
        ASSERT_EQ(sqlite3_exec(db,
                               "INSERT INTO teams(recordid, eventnum, teamname) VALUES('b-one', 1, 'Élan'),"
                               " ('A-two', 2, NULL), (NULL, 3, 'x'), ('gone', 4, 'y');"
                               " DELETE FROM teams WHERE recordid = 'gone';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

TEST_F(store_plain, a_file_of_the_form_before_is_brought_to_the_present_one_at_its_first_open)
{
    // Opened on its own, and joining an action (where it is attached to another file's
    // connection).
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined ? "joined to an action" : "on its own");
        const auto file = path(joined ? "joined.mdb" : "alone.mdb");
        make_form2_file(file, true);
        {
            store::action act;
            std::optional<store::database> other;
            if (joined) other = store::database::open(make("players.mdb", players_def()));
            auto db = store::database::open(file);
            EXPECT_EQ(db.describe("teams"), teams_def());
            auto t = db.open_table("teams");
            EXPECT_EQ(t.record_count(), 3);
            t.set_index("recid");
            EXPECT_EQ(walk(t, "recordid"), (std::vector<std::string>{"<null>", "A-two", "b-one"}));
            t.seek("=", "B-ONE");
            ASSERT_FALSE(t.no_match());
            EXPECT_EQ(t.get("teamname").as_text(), "Élan");
            add(t, {{"recordid", "c"}});
            EXPECT_EQ(t.get("recordnum").as_int(), 5);  // 4 was given before, and is not given again
            t.set_index("eventnum");
            EXPECT_EQ(walk(t, "eventnum"), (std::vector<std::string>{"<null>", "1", "2", "3"}));
        }
        store::release_connections();
        EXPECT_EQ(plain_rows(file, "PRAGMA user_version"), std::vector<std::string>{"3"});
        EXPECT_EQ(plain_rows(file, "SELECT recordnum, teamname FROM teams WHERE recordid >= 'A' ORDER BY recordid"),
                  (std::vector<std::string>{"2|<null>", "1|Élan", "5|<null>"}));
        std::filesystem::remove(path("players.mdb"));
    }
    // A file of the form before that the action then abandons stays in the present form.
    const auto file = path("abandoned.mdb");
    make_form2_file(file, false);
    {
        store::action act;
        auto db = store::database::open(file);
        act.rollback();
    }
    store::release_connections();
    EXPECT_EQ(plain_rows(file, "PRAGMA user_version"), std::vector<std::string>{"3"});
    EXPECT_EQ(plain_rows(file, "SELECT count(*) FROM teams GROUP BY teamname"), std::vector<std::string>{});
}

}  // namespace
