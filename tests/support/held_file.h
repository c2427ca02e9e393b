#pragma once
// A table file taken away from the program for a while, as another program or a drive
// does it: held by a second SQLite connection inside BEGIN EXCLUSIVE (a backup tool, a
// director's own query), or gone from its directory (a network drive that drops for a
// moment). The file is given back when the hold ends, or earlier by release().
#include "platform/files/files.h"

#include <sqlite3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

enum class file_hold { locked, missing };

inline const char* hold_name(file_hold h) { return h == file_hold::locked ? "locked" : "missing"; }

class held_file {
public:
    // `windows_path`: the program's own path of the file ("c:\quorvex\tourny.mdb").
    held_file(const std::string& windows_path, file_hold how)
        : path_(files::host_path(windows_path)), how_(how)
    {
        if (how_ == file_hold::missing) {
            away_ = path_;
            away_ += ".away";
            std::filesystem::rename(path_, away_);
            return;
        }
        if (sqlite3_open_v2(path_.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot hold " << path_ << ": " << sqlite3_errmsg(db_);
    }
    ~held_file() { release(); }
    held_file(const held_file&) = delete;
    held_file& operator=(const held_file&) = delete;

    void release()
    {
        if (db_) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
        if (!away_.empty()) {
            std::filesystem::rename(away_, path_);
            away_.clear();
        }
    }

private:
    std::filesystem::path path_, away_;
    file_hold how_;
    sqlite3* db_ = nullptr;
};
