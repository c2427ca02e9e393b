#pragma once
// One open operation per table. Each opens the table's database file exclusively for
// reading and writing, opens the table as a keyed cursor on the named index, leaves the
// cursor on the first row (or at the end of an empty table) and sets its process-wide
// handle pair.
//
// Each returns a `table_pair` that closes the pair when it goes out of scope, so an
// operation's open and close stay visible and a failure cannot leave a table open:
//
//     auto events = open_events();
//     for (; !events_rs.eof(); events_rs.move_next()) ...
//
// Closing commits the writes made through the pair, unless an enclosing store::action
// commits them at its end; leaving the scope by an exception abandons them.
// A file that is missing, damaged or in use throws store::error naming the file.
// Opening a pair that is still open (an operation that opens its table again before
// closing it) throws table_already_open: the open cursor stays with the operation that
// holds it.
#include "platform/store/store.h"

#include <exception>
#include <stdexcept>
#include <string>

extern store::database events_db, players_db, member_db, tourny_db, scores_db, scores2_db,
    rrgroups_db, teams_db, timesch_db;
extern store::table events_rs, players_rs, member_rs, tourny_rs, scores_rs, scores2_rs,
    rrgroups_rs, teams_rs, timesch_rs;

class [[nodiscard]] table_pair {
public:
    table_pair(store::database& db, store::table& rs) : db_(&db), rs_(&rs) {}
    table_pair(table_pair&& o) noexcept : db_(o.db_), rs_(o.rs_) { o.db_ = nullptr; o.rs_ = nullptr; }
    table_pair(const table_pair&) = delete;
    table_pair& operator=(const table_pair&) = delete;
    table_pair& operator=(table_pair&&) = delete;
    ~table_pair() noexcept(false);

    // Closes the pair now (the destructor then does nothing).
    void close();

private:
    store::database* db_;
    store::table* rs_;
    int exceptions_at_open_ = std::uncaught_exceptions();
};

// A fault of the program: an open of a table pair that another operation holds open.
class table_already_open : public std::logic_error {
public:
    table_already_open(const std::string& table, const std::string& path)
        : std::logic_error("The table " + table + " in " + path +
                           " is already open: it was opened again before it was closed."),
          table_(table), path_(path)
    {
    }
    const std::string& table() const { return table_; }
    const std::string& path() const { return path_; }

private:
    std::string table_, path_;
};

table_pair open_events();
table_pair open_players();
table_pair open_players_by_name();
table_pair open_membership_types();
table_pair open_tourny();
table_pair open_scores();
table_pair open_scores_second();
table_pair open_rrgroups();
table_pair open_teams();
table_pair open_timesch();
table_pair open_temp_timesch();

// The program's paths of the files open_scores and open_rrgroups open, for the actions
// that check them before their first write.
std::string scores_file_path();
std::string rrgroups_file_path();

// True when the length of the named file or directory can be read; every error gives false.
bool file_exists(const std::string& path);

// Opens a database by the program's path (a Windows-style path); errors name that path.
store::database open_database(const std::string& path);

void no_op(const void* a, const void* b);
void no_op_2();
