#pragma once
// What a plain SQLite tool sees of the rows of a table file: the named fields of every row
// that `where` selects, each as its text ("NULL" for a field without a value). Fields are
// always named, so the check does not depend on how many columns the store keeps besides.
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> stored_fields(const std::filesystem::path& file,
                                                           const std::string& table,
                                                           const std::vector<std::string>& fields,
                                                           const std::string& where = "1")
{
    // The program keeps its connections (and its lock) until it lets them go.
    store::release_connections();
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", \"" : "\"") + fields[i] + "\"";
    sql += " FROM \"" + table + "\" WHERE " + where;

    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << ": " << sql;
    int rc = SQLITE_DONE;
    while (st && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < static_cast<int>(fields.size()); ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_NULL) {
                row.emplace_back("NULL");
            } else {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row.emplace_back(t ? t : "");
            }
        }
        rows.push_back(std::move(row));
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << ": " << sql;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}
