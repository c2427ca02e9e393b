// The files of a fresh tournament read with plain SQLite, as a director's SQLite tool
// would: every table, field and index under the name the program gives it.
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
    EXPECT_EQ(column_of(events, "SELECT Events.EventName FROM Events"), std::vector<std::string>{"Open Singles"});

    // Every file of the tournament: its table, its fields in order and its indexes, named
    // exactly as defined (a table without a counter also has its row number, "rid").
    for (const auto& f : table_files()) {
        SCOPED_TRACE(f.file_name);
        const auto file = host((f.directory == data_directory::player ? player_path : tournament_path) + f.file_name);
        const auto& def = f.def;
        EXPECT_EQ(column_of(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'store\\_%'"
                                  " ESCAPE '\\' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
                  std::vector<std::string>{def.name});
        std::vector<std::string> fields, indexes;
        bool counter = false;
        for (const auto& fd : def.fields) counter = counter || fd.type == store::field_type::counter;
        if (!counter) fields.push_back("rid");
        for (const auto& fd : def.fields) fields.push_back(fd.name);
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

}  // namespace
