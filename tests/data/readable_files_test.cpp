// The files of a fresh tournament read with plain SQLite, as a director's SQLite tool
// would: every table, field and index under the name the program gives it.
#include "data/held_numbers.h"
#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/tables.h"
#include "data_fixture.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class readable_files : public data_test {};

// The rows of a query's first column, as text.
std::vector<std::string> column_of(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << ": " << sql;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out.emplace_back(t ? t : "<null>");
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << ": " << sql;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

TEST_F(readable_files, a_fresh_tournament_reads_by_the_programs_names)
{
    make_players_table();  // the whole creation chain
    {
        auto players = open_players();
        players_rs.add_new();
        players_rs.set("playernum", 17);
        players_rs.set("lname", "Okafor");
        players_rs.set("fullname", "Okafor Ada");
        players_rs.update();
        mark_player_number_given(17);
        auto events = open_events();
        events_rs.add_new();
        events_rs.set("EventNum", 3);
        events_rs.set("EventName", "Open Singles");
        events_rs.update();
    }
    // The program keeps its connections (and its lock) until it lets them go.
    store::release_connections();

    const auto players = host(player_path + "players.mdb");
    const auto events = host(tournament_path + "events.mdb");
    EXPECT_EQ(column_of(players, "SELECT Players.lname FROM Players"), std::vector<std::string>{"Okafor"});
    // The list's mark of the numbers it has given, in the list's own file.
    EXPECT_EQ(column_of(players, "SELECT highest FROM NumbersGiven"), std::vector<std::string>{"17"});
    EXPECT_EQ(column_of(events, "SELECT Events.EventName FROM Events"), std::vector<std::string>{"Open Singles"});

    // Every file of the tournament: its table, its fields in order and its indexes, named
    // exactly as defined (a table without a counter also has its row number, "rid").
    for (const auto& f : table_files()) {
        SCOPED_TRACE(f.file_name);
        const auto file = host((f.directory == data_directory::player ? player_path : tournament_path) + f.file_name);
        const auto& def = f.def;
        EXPECT_EQ(column_of(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'store\\_%'"
                                  " ESCAPE '\\' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                                  " AND name NOT LIKE 'quorvex\\_store\\_%' ESCAPE '\\'"),
                  (f.file_name == "players.mdb" ? std::vector<std::string>{def.name, "NumbersGiven"}
                                                : std::vector<std::string>{def.name}));
        std::vector<std::string> fields, indexes;
        bool counter = false;
        for (const auto& fd : def.fields) counter = counter || fd.type == store::field_type::counter;
        if (!counter) fields.push_back("rid");
        for (const auto& fd : def.fields) fields.push_back(fd.name);
        // Then the key column the store keeps beside each indexed text field.
        for (const auto& fd : def.fields) {
            bool indexed = false;
            for (const auto& x : def.indexes) indexed = indexed || text::upper(x.field) == text::upper(fd.name);
            if (indexed && fd.type == store::field_type::text) fields.push_back(fd.name + "_key");
        }
        EXPECT_EQ(column_of(file, "SELECT name FROM pragma_table_info('" + def.name + "') ORDER BY cid"), fields);
        for (const auto& x : def.indexes) {
            bool on_counter = false;
            for (const auto& fd : def.fields)
                on_counter = on_counter || (text::upper(fd.name) == text::upper(x.field) &&
                                            fd.type == store::field_type::counter);
            if (!on_counter) indexes.push_back(x.name);
        }
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(column_of(file, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '" + def.name +
                                      "' AND sql IS NOT NULL ORDER BY name"),
                  indexes);
    }
}

// The rows of a query, columns joined by '|', read with plain SQLite (read-only, no
// function or collation of the program) while the program may hold the file.
std::vector<std::string> rows_of(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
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

// A text for row `n` of a field of `size` characters, unlike any the creation chain writes.
std::string text_for(int n, int size) { return (std::string(n == 1 ? "Q" : "r") + "z-field value").substr(0, size); }

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

TEST_F(readable_files, plain_sqlite_queries_every_text_field_while_the_program_holds_the_files)
{
    make_players_table();  // the whole creation chain
    const auto& tables = table_files();
    auto file_of = [&](const table_file& f) {
        return host((f.directory == data_directory::player ? player_path : tournament_path) + f.file_name).string();
    };
    // One row in every table, saved; then a second one written while the program holds
    // every file open in one action.
    auto add_row = [&](store::database& db, const store::table_def& def, int n) {
        auto t = db.open_table(def.name);
        t.add_new();
        for (const auto& fd : def.fields) {
            if (fd.type == store::field_type::text) t.set(fd.name, text_for(n, fd.size));
            else if (fd.type != store::field_type::counter) t.set(fd.name, 900 + n);
        }
        t.update();
    };
    {
        store::action act;
        for (const auto& f : tables) {
            auto db = store::database::open(file_of(f));
            add_row(db, f.def, 1);
        }
    }
    store::action act;
    std::vector<store::database> held;
    for (const auto& f : tables) {
        held.push_back(store::database::open(file_of(f)));
        add_row(held.back(), f.def, 2);
    }
    for (const auto& f : tables) {
        const auto& def = f.def;
        for (const auto& fd : def.fields) {
            if (fd.type != store::field_type::text) continue;
            SCOPED_TRACE(f.file_name + " " + fd.name);
            const std::string t = quoted(def.name), c = quoted(fd.name);
            const std::string saved = text_for(1, fd.size), pending = text_for(2, fd.size);
            EXPECT_EQ(rows_of(file_of(f), "SELECT count(*) FROM " + t + " WHERE " + c + " = '" + saved + "'"),
                      std::vector<std::string>{"1"});
            EXPECT_EQ(rows_of(file_of(f), "SELECT " + c + " FROM " + t + " WHERE " + c + " IN ('" + saved + "', '" +
                                              pending + "') ORDER BY " + c + " DESC"),
                      std::vector<std::string>{saved});
            EXPECT_EQ(rows_of(file_of(f), "SELECT lower(" + c + "), count(*) FROM " + t + " WHERE " + c + " IN ('" +
                                              saved + "', '" + pending + "') GROUP BY lower(" + c + ") ORDER BY 1"),
                      std::vector<std::string>{text::lower(saved) + "|1"});
        }
    }
}

}  // namespace
