/*
 * Opens tables into process-wide handle pairs and hands each back as a table_pair that closes it.
 * The open functions only choose the handles, directory, file, table and index; open_pair does the
 * work and refuses handles already in use. Functions that share handles, such as open_players and
 * open_players_by_name, therefore cannot be open together.
 */
#include "data/open.h"

#include "data/stored_parts.h"

#include "data/paths.h"
#include "data/tournament_files.h"
#include "platform/files/files.h"

#include <exception>

store::database events_db, players_db, member_db, tourny_db, scores_db, scores2_db, rrgroups_db,
    teams_db, timesch_db;
store::table events_rs, players_rs, member_rs, tourny_rs, scores_rs, scores2_rs, rrgroups_rs,
    teams_rs, timesch_rs;

// Closing may throw, and a destructor that is noexcept would end the program then. The exception
// count is compared with the one at opening, so a pair opened while another exception is already
// unwinding still closes normally.
table_pair::~table_pair() noexcept(false)
{
    if (!db_) return;
    if (std::uncaught_exceptions() > exceptions_at_open_) {
        // Leaving by an exception: drop the handles without committing, so the store
        // rolls back what this operation wrote.
        *rs_ = store::table{};
        *db_ = store::database{};
        return;
    }
    close();
}

void table_pair::close()
{
    if (!db_) return;
    store::database* db = db_;
    store::table* rs = rs_;
    // Cleared before the handles are closed, so that if a close throws, the destructor finds
    // nothing left to do and does not try again.
    db_ = nullptr;
    rs_ = nullptr;
    if (rs->is_open()) rs->close();
    if (db->is_open()) db->close();
}

bool file_exists(const std::string& path) { return files::exists(path); }

store::database open_database(const std::string& path)
{
    stored::set_part_rules();
    try {
        return store::database::open(files::host_path(path).string());
    } catch (const store::error& e) {
        // The same error again, with the program's path in place of the host path the store was
        // given.
        throw store::error(e.kind(), path, e.table(), e.field(), e.value_text(), e.detail());
    }
}

namespace {

table_pair open_pair(store::database& db, store::table& rs, const std::string& directory,
                     const char* file, const char* table, const char* index)
{
    const std::string path = directory + file;
    // A pair another operation holds open stays with it: its cursor is never released
    // under it.
    if (rs.is_open() || db.is_open()) throw table_already_open(table, path);
    db = open_database(path);
    // Made before the table is opened: if open_table or set_index throws, this pair's destructor
    // drops both handles. Otherwise the database would stay open and the next attempt would throw
    // table_already_open.
    table_pair pair(db, rs);
    try {
        rs = db.open_table(table);
        rs.set_index(index);
    } catch (const store::error& e) {
        throw store::error(e.kind(), path, e.table(), e.field(), e.value_text(), e.detail());
    }
    return pair;
}

}  // namespace

table_pair open_events()
{
    return open_pair(events_db, events_rs, tournament_path, "events.mdb", "events", "primarykey");
}
table_pair open_players()
{
    return open_pair(players_db, players_rs, player_path, "players.mdb", "players", "primarykey");
}
table_pair open_players_by_name()
{
    return open_pair(players_db, players_rs, player_path, "players.mdb", "players", "name");
}
table_pair open_membership_types()
{
    return open_pair(member_db, member_rs, tournament_path, "membshp.mdb", "member", "PrimaryKey");
}
table_pair open_tourny()
{
    return open_pair(tourny_db, tourny_rs, tournament_path, "tourny.mdb", "tourny", "PrimaryKey");
}
namespace {
constexpr const char* scores_file = "scores.mdb";
constexpr const char* rrgroups_file = "rrgroups.mdb";
}  // namespace

table_pair open_scores()
{
    return open_pair(scores_db, scores_rs, tournament_path, scores_file, "Scores", "primarykey");
}
// Same file and table as open_scores but its own handles, so the check for a pair in use does not
// confuse the two.
table_pair open_scores_second()
{
    return open_pair(scores2_db, scores2_rs, tournament_path, scores_file, "Scores", "primarykey");
}
table_pair open_rrgroups()
{
    return open_pair(rrgroups_db, rrgroups_rs, tournament_path, rrgroups_file, "RRgroups", "primarykey");
}
std::string scores_file_path() { return tournament_path + scores_file; }
std::string rrgroups_file_path() { return tournament_path + rrgroups_file; }
table_pair open_teams()
{
    return open_pair(teams_db, teams_rs, tournament_path, "dblsteam.mdb", "teams", "primarykey");
}
table_pair open_timesch()
{
    return open_pair(timesch_db, timesch_rs, tournament_path, schedule_file, "timesch", "primarykey");
}
// Uses the handles of open_timesch on a different file, so one must be closed before the other is
// opened.
table_pair open_temp_timesch()
{
    return open_pair(timesch_db, timesch_rs, tournament_path, schedule_estimate_file, "timesch", "primarykey");
}

void no_op(const void*, const void*) {}
void no_op_2() {}
