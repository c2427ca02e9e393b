#pragma once
// Plain SQLite, the way a developer would reach the same rows without the table store:
// the yardstick every benchmark here measures against.
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace bench {

// One connection on a file, with the store's locking and page cache, so that only the way
// of reaching the rows differs between the two sides of a benchmark.
struct plain_db {
    sqlite3* db = nullptr;
    explicit plain_db(const std::string& file)
    {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open " + file);
        exec("PRAGMA cache_size=-65536");
    }
    ~plain_db() { sqlite3_close(db); }
    plain_db(const plain_db&) = delete;
    plain_db& operator=(const plain_db&) = delete;
    void exec(const char* sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    // Runs a statement that returns no row (an insert, an update) and resets it for its
    // next bindings.
    void run(sqlite3_stmt* st)
    {
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_reset(st);
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        return st;
    }
};

inline void bind_text(sqlite3_stmt* st, int i, const std::string& s)
{
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

inline std::string column_text(sqlite3_stmt* st, int i)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, i))) : std::string();
}

}  // namespace bench
