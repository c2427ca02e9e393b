#pragma once
// What a director's own SQLite tool does to a table file while the program lets it be:
// runs `sql` (statements separated by ";") on the file and gives back the rows the last of
// them returns, each field as "<its SQLite type>:<its text>" ("integer:36", "text:abc",
// "real:36.5", "null:"), the fields of a row joined by "|".
#include "platform/files/files.h"
#include "platform/store/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

inline std::vector<std::string> plain_sql(const std::string& windows_path, const std::string& sql)
{
    // The program keeps its connections (and its lock) until it lets them go.
    store::release_connections();
    const std::string file = files::host_path(windows_path).string();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    std::vector<std::string> rows;
    const char* next = sql.c_str();
    while (db && next && *next) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, next, -1, &st, &tail) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << ": " << next;
            break;
        }
        next = tail;
        if (!st) continue;  // blanks after the last statement
        rows.clear();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                static const char* const types[] = {"", "integer", "real", "text", "blob", "null"};
                const int type = sqlite3_column_type(st, c);  // before the text converts it
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                row += (c ? "|" : "") + std::string(types[type]) + ":" + (t ? t : "");
            }
            rows.push_back(std::move(row));
        }
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

// The mark of the player numbers given (NumbersGiven in players.mdb) as a plain SQLite
// tool leaves it, and the words the program finds for it.
namespace mark_states {

// The table made again by the tool with a field of no type, which keeps a text or a real
// as it is given, holding `value` (an SQL literal).
inline std::string untyped(const std::string& value)
{
    return "DROP TABLE NumbersGiven; CREATE TABLE NumbersGiven(rid INTEGER PRIMARY KEY, highest); "
           "INSERT INTO NumbersGiven(highest) VALUES(" + value + ")";
}

// What the words say of the mark of the list at `list`: its table gone, or what it holds.
inline std::string gone(const std::string& list)
{
    return "The mark of the player numbers the master list " + list +
           " has given is gone: the list no longer holds its table NumbersGiven.";
}
inline std::string holds(const std::string& list, const std::string& what)
{
    return "The mark of the player numbers the master list " + list + " has given is damaged: it holds " + what +
           " where one whole number belongs.";
}

// The words of a refusal: what they say of the mark, then what the program can set it to and
// where that figure comes from (highest, past).
inline std::string refused(const std::string& what, const std::string& proposal)
{
    return what + " No player number can be given until the list has its mark. The program can set it to " +
           proposal + "; a number another tournament sharing the list holds above it is not known here.";
}
// A proposal of the highest number `whose` ("the master list holds", "the master list and
// this tournament hold") knows.
inline std::string highest(long n, const std::string& whose)
{
    return std::to_string(n) + ", the highest player number " + whose;
}
// A proposal that leaves out a figure no player can have: `proposal` (highest), then what
// `where` ("the mark's own table") holds past the largest player number.
inline std::string past(const std::string& proposal, long long held, const std::string& where)
{
    return proposal + " (the " + std::to_string(held) + " that " + where +
           " holds is past 9999999, the largest player number a player can have, and is left out)";
}

}  // namespace mark_states
