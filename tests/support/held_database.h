#pragma once
// A database file held by another program, as a backup tool or a director's own query
// holds it: a second SQLite connection with BEGIN EXCLUSIVE, until release() or the end
// of the scope. The program's own opens of the file meet "database is locked".
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

class held_database {
public:
    explicit held_database(const std::filesystem::path& file)
    {
        EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK)
            << file;
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db_);
    }
    ~held_database() { release(); }
    held_database(const held_database&) = delete;
    held_database& operator=(const held_database&) = delete;

    void release()
    {
        if (!db_)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};
