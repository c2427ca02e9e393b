// Connections, open files, definitions, database handles and actions.
#include "platform/store/internal.h"
#include "platform/store/held.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace store {
namespace detail {
namespace {

constexpr int application_id = 0x51564442;  // marks a file made by this store
// 2: tables, fields and indexes carry their own names (1 used made-up ones and is
// no longer read: such files are made afresh by Create Tables).
// 3: text fields are plain SQLite text; the program's order is in key columns (a file
// of form 2 is brought to form 3 when it is first opened).
constexpr int format_version = 3;
constexpr int upgradable_version = 2;
constexpr int busy_open_ms = 250;    // how long an open waits for a file another program holds
constexpr int busy_work_ms = 5000;   // how long a write or commit waits for a passing reader
std::function<void()>& wait_hook()
{
    static std::function<void()> hook;
    return hook;
}

// SQLite's busy handler: waits up to `*limit_ms` in all for a file another connection
// holds, in pauses growing from 1 ms to 100 ms (as SQLite's own timeout does), and calls
// the wait hook when a wait begins.
int wait_while_busy(void* limit_ms, int count)
{
    static constexpr int pauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int n = static_cast<int>(std::size(pauses));
    const int limit = *static_cast<const int*>(limit_ms);
    int waited = 0;
    for (int i = 0; i < std::min(count, n); ++i) waited += pauses[i];
    if (count > n) waited += (count - n) * pauses[n - 1];
    const int pause = std::min(count < n ? pauses[count] : pauses[n - 1], limit - waited);
    if (pause <= 0) return 0;
    if (count == 0 && wait_hook()) {
        try {
            wait_hook()();
        } catch (...) {
            // Only a sign to the user: the wait goes on without it.
        }
    }
    sqlite3_sleep(pause);
    return 1;
}

// How long `db` waits for a held file from now on: `limit_ms` is busy_open_ms or
// busy_work_ms.
void wait_at_most(sqlite3* db, const int& limit_ms)
{
    sqlite3_busy_handler(db, wait_while_busy, const_cast<int*>(&limit_ms));
}

// Page cache per file, in KiB (negative for SQLite): pages come as they are used, and a
// master list of 100,000 players fits whole, so walks and look-ups seldom read the disk.
constexpr int cache_kib = -65536;

// The collation text fields of form 2 were declared with; known to this store's
// connections only so that such a file can be brought to the present form.
constexpr const char* form2_collation = "quorvex";

int collate_callback(void*, int la, const void* a, int lb, const void* b)
{
    return text::collate(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                         std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
}

// store_collation_key(text): the key column's value of a text (Null for Null).
void collation_key_function(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    std::string k = text::collation_key(std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(argv[0]))));
    sqlite3_result_blob(ctx, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
}

const char* type_name(field_type t)
{
    switch (t) {
    case field_type::int16: return "int16";
    case field_type::int32: return "int32";
    case field_type::currency: return "currency";
    case field_type::text: return "text";
    case field_type::counter: return "counter";
    }
    return "";
}

std::optional<field_type> type_of_name(std::string_view s)
{
    for (auto t : {field_type::int16, field_type::int32, field_type::currency, field_type::text,
                   field_type::counter})
        if (s == type_name(t)) return t;
    return std::nullopt;
}

bool ascii_equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

bool is_ascii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Names of tables, fields and indexes compare without regard to case.
bool same_name(std::string_view a, std::string_view b)
{
    if (ascii_equal_ignoring_case(a, b)) return true;
    if (is_ascii(a) && is_ascii(b)) return false;
    return text::equal_ignoring_case(a, b);
}

std::string key_column_name(std::string_view field) { return std::string(field) + "_key"; }

bool has_key_column(const table_def& def, std::size_t field)
{
    if (def.fields[field].type != field_type::text) return false;
    for (const auto& x : def.indexes)
        if (same_name(x.field, def.fields[field].name)) return true;
    return false;
}

std::string identifier(std::string_view name)
{
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// ---- SQLite helpers -------------------------------------------------------------

error_kind kind_of(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return error_kind::file_in_use;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return error_kind::file_damaged;
    case SQLITE_CONSTRAINT:
        return error_kind::duplicate_key;
    default:
        return error_kind::io;
    }
}

// A write refused for want of room on the disk (SQLite's own refusal, or the system's
// under another code: a file or journal that could not be made), in the director's words.
constexpr const char* disk_full_detail = "the disk is full";

bool disk_full(sqlite3* db, int rc)
{
    return (rc & 0xFF) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC);
}

// Whether a file that could not be made at `path` failed for want of room: SQLite gives no
// more than that it could not open it, so the making is tried once more here.
bool no_room_for(const std::string& path)
{
    errno = 0;
    if (std::FILE* f = std::fopen(path.c_str(), "wbx")) {
        std::fclose(f);
        std::remove(path.c_str());
        return false;
    }
    return errno == ENOSPC;
}

void fail(sqlite3* db, int rc, const std::string& file, const std::string& table, const std::string& what)
{
    if (disk_full(db, rc)) throw error(error_kind::io, file, table, {}, {}, disk_full_detail);
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (!what.empty()) detail = what + ": " + detail;
    throw error(kind_of(rc), file, table, {}, {}, detail);
}

namespace {

int run(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

void run_or_throw(sqlite3* db, const std::string& sql, const std::string& file)
{
    int rc = run(db, sql);
    if (rc != SQLITE_OK) fail(db, rc, file);
}

std::int64_t query_int(sqlite3* db, const std::string& sql, const std::string& file)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, file);
    rc = sqlite3_step(st);
    std::int64_t v = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        if (disk_full(db, rc)) {
            sqlite3_finalize(st);
            throw error(error_kind::io, file, {}, {}, {}, disk_full_detail);
        }
        std::string m = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        throw error(kind_of(rc), file, {}, {}, {}, m);
    }
    sqlite3_finalize(st);
    return v;
}

// A prepared statement that finalizes itself.
struct statement {
    sqlite3_stmt* st = nullptr;
    statement(sqlite3* db, const std::string& sql, const std::string& file)
    {
        int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, file);
    }
    ~statement() { sqlite3_finalize(st); }
    statement(const statement&) = delete;
    statement& operator=(const statement&) = delete;
};

sqlite3* open_sqlite(const std::string& path, bool create)
{
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const bool full = disk_full(db, rc) || (create && (rc & 0xFF) == SQLITE_CANTOPEN &&
                                                !std::filesystem::exists(path) && no_room_for(path));
        std::string m = full ? disk_full_detail : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        if (full) throw error(error_kind::io, path, {}, {}, {}, m);
        throw error(rc == SQLITE_CANTOPEN && !std::filesystem::exists(path) ? error_kind::file_missing
                                                                            : kind_of(rc),
                    path, {}, {}, {}, m);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_create_collation_v2(db, form2_collation, SQLITE_UTF8, nullptr, collate_callback, nullptr);
    sqlite3_create_function_v2(db, "store_collation_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               collation_key_function, nullptr, nullptr, nullptr);
    wait_at_most(db, busy_open_ms);
    // Normal locking: the write lock is held only while a transaction lasts, and other
    // processes read the committed state meanwhile. The rollback journal (not WAL) keeps
    // the commit of an action's several files atomic.
    run(db, "PRAGMA cache_size=" + std::to_string(cache_kib));
    return db;
}

std::string quote_schema(const std::string& schema) { return "\"" + schema + "\""; }

// The file must carry this store's mark; anything else is not one of ours. Gives the
// file's form: the present one or the one it can be brought from.
std::int64_t check_ours(sqlite3* db, const std::string& schema, const std::string& path)
{
    std::int64_t id, version;
    try {
        id = query_int(db, "PRAGMA " + quote_schema(schema) + ".application_id", path);
        version = query_int(db, "PRAGMA " + quote_schema(schema) + ".user_version", path);
    } catch (const error& e) {
        if (e.kind() == error_kind::io) throw error(error_kind::file_damaged, path, {}, {}, {}, e.detail());
        throw;
    }
    if (id != application_id) throw error(error_kind::file_damaged, path, {}, {}, {}, "not a table file");
    if (version == 1)
        throw error(error_kind::file_damaged, path, {}, {}, {},
                    "made by an earlier version of the program; make the tables afresh");
    if (version != format_version && version != upgradable_version)
        throw error(error_kind::file_damaged, path, {}, {}, {}, "unknown format " + std::to_string(version));
    return version;
}

void init_file(sqlite3* db, const std::string& schema, const std::string& path)
{
    const std::string s = quote_schema(schema);
    run_or_throw(db, "PRAGMA " + s + ".application_id=" + std::to_string(application_id), path);
    run_or_throw(db, "PRAGMA " + s + ".user_version=" + std::to_string(format_version), path);
    run_or_throw(db, "CREATE TABLE " + s + ".store_tables(seq INTEGER PRIMARY KEY, name TEXT NOT NULL)", path);
    run_or_throw(db,
                 "CREATE TABLE " + s +
                     ".store_fields(table_seq INTEGER, pos INTEGER, name TEXT NOT NULL, type TEXT NOT NULL,"
                     " size INTEGER NOT NULL, PRIMARY KEY(table_seq, pos))",
                 path);
    run_or_throw(db,
                 "CREATE TABLE " + s +
                     ".store_indexes(table_seq INTEGER, pos INTEGER, name TEXT NOT NULL, field TEXT NOT NULL,"
                     " is_primary INTEGER NOT NULL, is_unique INTEGER NOT NULL, PRIMARY KEY(table_seq, pos))",
                 path);
}

void upgrade(sqlite3* db, const std::string& schema, const std::string& path);

// Checks a file before it is attached to a connection that is inside a transaction:
// held by another program, damaged, not ours. A crashed writer's journal is rolled
// back here too, and a file of the earlier form is brought to the present one.
void probe(const std::string& path)
{
    sqlite3* db = open_sqlite(path, false);
    try {
        run_or_throw(db, "BEGIN IMMEDIATE", path);
        if (check_ours(db, "main", path) != format_version) upgrade(db, "main", path);
        run_or_throw(db, "COMMIT", path);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    sqlite3_close_v2(db);
}

constexpr std::string_view row_number_column = "rid";

void build_index_sql(const std::string& k, const std::string& rid, bool by_rid, std::vector<std::string>& sql,
                     const std::string& select_from)
{
    const std::string fwd = by_rid ? " ORDER BY " + rid : " ORDER BY " + k + ", " + rid;
    const std::string bwd = by_rid ? " ORDER BY " + rid + " DESC" : " ORDER BY " + k + " DESC, " + rid + " DESC";
    sql.assign(stmt_kind_count, {});
    sql[fwd_all] = select_from + fwd;
    sql[bwd_all] = select_from + bwd;
    sql[fwd_same] = select_from + " WHERE " + k + " = ?1 AND " + rid + " > ?2 ORDER BY " + rid;
    sql[fwd_after] = select_from + " WHERE " + k + " > ?1" + fwd;
    sql[fwd_null_same] = select_from + " WHERE " + k + " IS NULL AND " + rid + " > ?2 ORDER BY " + rid;
    sql[fwd_nonnull] = select_from + " WHERE " + k + " IS NOT NULL" + fwd;
    sql[bwd_same] = select_from + " WHERE " + k + " = ?1 AND " + rid + " < ?2 ORDER BY " + rid + " DESC";
    sql[bwd_before] = select_from + " WHERE " + k + " < ?1" + bwd;
    sql[bwd_null_same] = select_from + " WHERE " + k + " IS NULL AND " + rid + " < ?2 ORDER BY " + rid + " DESC";
    sql[bwd_nulls] = select_from + " WHERE " + k + " IS NULL ORDER BY " + rid + " DESC";
    sql[seek_ge] = select_from + " WHERE " + k + " >= ?1" + fwd;
    sql[seek_le] = select_from + " WHERE " + k + " <= ?1" + bwd;
    sql[seek_gt] = sql[fwd_after];
}

std::unique_ptr<table_info> make_table_info(file_entry* f, std::int64_t seq, table_def def)
{
    auto t = std::make_unique<table_info>();
    t->file = f;
    t->seq = seq;
    t->def = std::move(def);
    t->sql_name = quote_schema(f->schema) + "." + identifier(t->def.name);
    std::string insert_cols, insert_vals;
    int p = 0;
    t->rid = identifier(row_number_column);
    for (std::size_t i = 0; i < t->def.fields.size(); ++i)
        if (t->def.fields[i].type == field_type::counter) t->rid = identifier(t->def.fields[i].name);
    t->select_list = t->rid;
    for (std::size_t i = 0; i < t->def.fields.size(); ++i) {
        const auto& fd = t->def.fields[i];
        t->key_column.push_back(has_key_column(t->def, i) ? identifier(key_column_name(fd.name)) : std::string());
        if (fd.type == field_type::counter) {
            t->counter_field = static_cast<int>(i);
            t->column.push_back(t->rid);
        } else {
            // The field, then its key column: update binds them in this order.
            const std::string name = identifier(fd.name);
            const std::string* cols[] = {&name, &t->key_column.back()};
            for (const std::string* col : cols) {
                if (col->empty()) continue;
                insert_cols += (p ? ", " : "") + *col;
                insert_vals += (p ? ", ?" : "?") + std::to_string(p + 1);
                ++p;
            }
            t->column.push_back(identifier(fd.name));
        }
        t->select_list += ", " + t->column.back();
    }
    const std::string select_from = "SELECT " + t->select_list + " FROM " + t->sql_name;
    t->natural.key = t->rid;
    t->natural.by_rid = true;
    t->natural.field = t->counter_field;
    t->natural.wanted.assign(t->def.fields.size(), false);
    for (const auto& d : t->def.indexes) {
        index_info ix;
        ix.def = d;
        ix.field = t->field_index(d.field);
        const auto fi = static_cast<std::size_t>(ix.field);
        ix.text_key = !t->key_column[fi].empty();
        ix.key = ix.text_key ? t->key_column[fi] : t->column[fi];
        ix.by_rid = ix.field == t->counter_field;
        ix.wanted.assign(t->def.fields.size(), false);
        t->indexes.push_back(std::move(ix));
    }
    t->sql_by_rid = select_from + " WHERE " + t->rid + " = ?1";
    t->sql_insert = p ? "INSERT INTO " + t->sql_name + "(" + insert_cols + ") VALUES(" + insert_vals + ")"
                      : "INSERT INTO " + t->sql_name + " DEFAULT VALUES";
    t->sql_delete = "DELETE FROM " + t->sql_name + " WHERE " + t->rid + " = ?1";
    t->sql_count = "SELECT count(*) FROM " + t->sql_name;
    return t;
}

// Reads the definitions kept in a file.
void load_tables(sqlite3* db, file_entry& f)
{
    const std::string s = quote_schema(f.schema);
    auto damaged = [&](const std::string& why) { return error(error_kind::file_damaged, f.path, {}, {}, {}, why); };
    try {
        std::vector<std::pair<std::int64_t, table_def>> defs;
        {
            statement q(db, "SELECT seq, name FROM " + s + ".store_tables ORDER BY seq", f.path);
            int rc;
            while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
                table_def d;
                d.name = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1));
                defs.emplace_back(sqlite3_column_int64(q.st, 0), std::move(d));
            }
            if (rc != SQLITE_DONE) fail(db, rc, f.path);
        }
        auto find = [&](std::int64_t seq) -> table_def& {
            for (auto& [n, d] : defs)
                if (n == seq) return d;
            throw damaged("a definition names no table");
        };
        {
            statement q(db, "SELECT table_seq, name, type, size FROM " + s + ".store_fields ORDER BY table_seq, pos",
                        f.path);
            int rc;
            while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
                field_def fd;
                const char* name = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1));
                const char* type = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 2));
                auto t = type_of_name(type ? type : "");
                if (!name || !t) throw damaged("a field definition cannot be read");
                fd.name = name;
                fd.type = *t;
                fd.size = sqlite3_column_int(q.st, 3);
                find(sqlite3_column_int64(q.st, 0)).fields.push_back(std::move(fd));
            }
            if (rc != SQLITE_DONE) fail(db, rc, f.path);
        }
        {
            statement q(db,
                        "SELECT table_seq, name, field, is_primary, is_unique FROM " + s +
                            ".store_indexes ORDER BY table_seq, pos",
                        f.path);
            int rc;
            while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
                index_def id;
                const char* name = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1));
                const char* field = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 2));
                if (!name || !field) throw damaged("an index definition cannot be read");
                id.name = name;
                id.field = field;
                id.primary = sqlite3_column_int(q.st, 3) != 0;
                id.unique = sqlite3_column_int(q.st, 4) != 0;
                find(sqlite3_column_int64(q.st, 0)).indexes.push_back(std::move(id));
            }
            if (rc != SQLITE_DONE) fail(db, rc, f.path);
        }
        for (auto& [seq, d] : defs) {
            for (const auto& id : d.indexes) {
                bool found = false;
                for (const auto& fd : d.fields) found = found || same_name(fd.name, id.field);
                if (!found) throw damaged("an index names no field");
            }
            f.tables.push_back(make_table_info(&f, seq, std::move(d)));
        }
    } catch (const error& e) {
        if (e.kind() == error_kind::io) throw damaged(e.detail());
        throw;
    }
}

// The column list of a table as this form of the file declares it: the row number
// (unless a counter is), the fields in order, then the key columns.
std::string columns_sql(const table_def& def)
{
    std::string sql;
    bool has_counter = false;
    for (const auto& fd : def.fields) has_counter = has_counter || fd.type == field_type::counter;
    if (!has_counter) sql += identifier(row_number_column) + " INTEGER PRIMARY KEY, ";
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        const auto& fd = def.fields[i];
        sql += (i ? ", " : "") + identifier(fd.name) +
               (fd.type == field_type::counter ? " INTEGER PRIMARY KEY AUTOINCREMENT"
                : fd.type == field_type::text  ? " TEXT"
                                               : " INTEGER");
    }
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        if (has_key_column(def, i)) sql += ", " + identifier(key_column_name(def.fields[i].name)) + " BLOB";
    return sql;
}

// The SQLite indexes of a table (`s` is the quoted schema): on the key column of a text
// field, on the field itself otherwise; none on the counter, which keeps the rows.
void create_indexes(sqlite3* db, const std::string& s, const table_def& def, const std::string& path)
{
    for (const auto& x : def.indexes) {
        std::size_t fi = 0;
        while (!same_name(def.fields[fi].name, x.field)) ++fi;
        const auto& fd = def.fields[fi];
        if (fd.type == field_type::counter) continue;
        // The index's own name unless the file already uses it for something else.
        std::string name = x.name;
        {
            statement q(db, "SELECT 1 FROM " + s + ".sqlite_master WHERE name = ?1 COLLATE NOCASE", path);
            sqlite3_bind_text(q.st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (sqlite3_step(q.st) == SQLITE_ROW) name = def.name + "." + x.name;
        }
        const std::string column = has_key_column(def, fi) ? key_column_name(fd.name) : fd.name;
        // A primary index holds every value once, whatever its unique flag says.
        run_or_throw(db,
                     std::string("CREATE ") + (x.primary || x.unique ? "UNIQUE " : "") + "INDEX " + s + "." +
                         identifier(name) + " ON " + identifier(def.name) + "(" + identifier(column) + ")",
                     path);
    }
}

// Brings a file of form 2 (text fields declared with the program's collation) to the
// present form inside the caller's transaction: each table is made afresh with plain
// text fields and key columns, its rows (with their numbers) and its counter's last
// number carried over.
void upgrade(sqlite3* db, const std::string& schema, const std::string& path)
{
    file_entry old;
    old.path = path;
    old.schema = schema;
    load_tables(db, old);
    const std::string s = quote_schema(schema);
    const std::string temp = s + ".\"store_upgrade\"";
    for (const auto& t : old.tables) {
        const table_def& def = t->def;
        const std::string name = s + "." + identifier(def.name);
        std::string cols = t->rid;
        for (std::size_t i = 0; i < def.fields.size(); ++i)
            if (static_cast<int>(i) != t->counter_field) cols += ", " + t->column[i];
        std::optional<std::int64_t> last;
        if (t->counter_field >= 0) {
            statement q(db, "SELECT seq FROM " + s + ".sqlite_sequence WHERE name = ?1", path);
            sqlite3_bind_text(q.st, 1, def.name.data(), static_cast<int>(def.name.size()), SQLITE_STATIC);
            if (sqlite3_step(q.st) == SQLITE_ROW) last = sqlite3_column_int64(q.st, 0);
        }
        run_or_throw(db, "CREATE TABLE " + temp + "(" + columns_sql(def) + ")", path);
        run_or_throw(db, "INSERT INTO " + temp + "(" + cols + ") SELECT " + cols + " FROM " + name, path);
        std::string keys;
        for (std::size_t i = 0; i < def.fields.size(); ++i)
            if (has_key_column(def, i))
                keys += (keys.empty() ? "" : ", ") + identifier(key_column_name(def.fields[i].name)) +
                        " = store_collation_key(" + t->column[i] + ")";
        if (!keys.empty()) run_or_throw(db, "UPDATE " + temp + " SET " + keys, path);
        run_or_throw(db, "DROP TABLE " + name, path);
        run_or_throw(db, "ALTER TABLE " + temp + " RENAME TO " + identifier(def.name), path);
        if (last) {
            statement d(db, "DELETE FROM " + s + ".sqlite_sequence WHERE name = ?1", path);
            sqlite3_bind_text(d.st, 1, def.name.data(), static_cast<int>(def.name.size()), SQLITE_STATIC);
            if (int rc = sqlite3_step(d.st); rc != SQLITE_DONE) fail(db, rc, path);
            statement q(db, "INSERT INTO " + s + ".sqlite_sequence(name, seq) VALUES(?1, ?2)", path);
            sqlite3_bind_text(q.st, 1, def.name.data(), static_cast<int>(def.name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(q.st, 2, *last);
            if (int rc = sqlite3_step(q.st); rc != SQLITE_DONE) fail(db, rc, path);
        }
        create_indexes(db, s, def, path);
    }
    run_or_throw(db, "PRAGMA " + s + ".user_version=" + std::to_string(format_version), path);
}

// ---- What was written ---------------------------------------------------------------

struct part_rules {
    std::vector<std::pair<std::string, std::unique_ptr<part_rule>>> by_table;
    std::uint64_t generation = 1;
};
part_rules& rules()
{
    static part_rules* r = new part_rules;
    return *r;
}

std::function<void(const written_tables&)>& written_hook()
{
    static std::function<void(const written_tables&)> hook;
    return hook;
}

// More parts than this in one table and one transaction: the table is told as written whole.
constexpr std::size_t parts_told_apart = 64;

// What a transaction wrote, taken from its files' logs (which start empty again).
written_tables take_written(connection& c)
{
    written_tables out;
    for (auto& f : c.files)
        for (auto& t : f->tables) {
            if (!t->written.touched) continue;
            out.push_back({f->path, t->def.name, t->written.whole, std::move(t->written.parts)});
            t->written = {};
        }
    return out;
}

void forget_written(connection& c)
{
    for (auto& f : c.files)
        for (auto& t : f->tables) t->written = {};
}

void tell_written(const written_tables& w)
{
    if (w.empty() || !written_hook()) return;
    written_hook()(w);
}

// ---- The process-wide registry of open files ---------------------------------------

struct registry_t {
    std::vector<std::shared_ptr<connection>> conns;
    std::unordered_map<std::string, file_entry*> files;  // by file key
    int action_depth = 0;
    std::shared_ptr<connection> action_conn;
    bool action_failed = false;
    bool action_rollback = false;
    // Connections whose handles are all closed, kept for the next open of their file,
    // the least recently used first.
    std::vector<std::pair<std::string, std::shared_ptr<connection>>> kept;
    bool ending = false;  // the program is ending: keep nothing more
    std::unordered_map<std::string, std::string> keys;  // file keys of absolute paths
};

// At most this many connections are kept: a tournament's files and the master list.
constexpr std::size_t kept_limit = 16;

registry_t& registry()
{
    // Never destroyed: handles kept in global variables may be released after the end
    // of main, and an open transaction left at exit is rolled back by the next open.
    static registry_t* r = new registry_t;
    return *r;
}

std::string key_of(const std::string& path)
{
    // Every open asks again for the same few files: an absolute path is resolved once.
    auto& known = registry().keys;
    const bool absolute = std::filesystem::path(path).is_absolute();
    if (absolute)
        if (auto it = known.find(path); it != known.end()) return it->second;
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
    if (ec) p = std::filesystem::absolute(std::filesystem::path(path), ec);
    std::string key = p.lexically_normal().string();
    if (absolute) {
        if (known.size() >= 256) known.clear();
        known.emplace(path, key);
    }
    return key;
}

void shutdown(connection& c)
{
    c.finalize_pool();
    if (c.db) sqlite3_close_v2(c.db);
    c.db = nullptr;
}

// What a file is now (device, inode, size, modification time); all zero when it is gone.
void stamp_of(const std::string& path, std::int64_t (&out)[4])
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    out[0] = static_cast<std::int64_t>(st.st_dev);
    out[1] = static_cast<std::int64_t>(st.st_ino);
    out[2] = static_cast<std::int64_t>(st.st_size);
    out[3] = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

void release_all_kept()
{
    auto& r = registry();
    auto kept = std::move(r.kept);
    r.kept.clear();
    for (auto& [key, c] : kept) shutdown(*c);
}

// Keeps a connection whose transaction has just committed, for the next open of its
// main file; files attached to it for an action are detached. False when it cannot be
// kept (it is then to be shut down).
bool keep(const std::shared_ptr<connection>& c)
{
    auto& r = registry();
    if (r.ending || c->broken || c->files.empty() || c->files.front()->schema != "main") return false;
    if (c->files.size() > 1) {
        // Statements may read attached files: all go, and are prepared again when needed.
        c->finalize_pool();
        for (std::size_t i = 1; i < c->files.size(); ++i)
            if (run(c->db, "DETACH " + quote_schema(c->files[i]->schema)) != SQLITE_OK) return false;
        c->files.resize(1);
    }
    file_entry& f = *c->files.front();
    f.created = false;
    f.handles = 0;
    c->handles = 0;
    c->action = false;
    c->failed = false;
    stamp_of(f.path, f.stamp);
    if (f.stamp[1] == 0 && f.stamp[0] == 0) return false;
    static const bool at_exit = [] { return std::atexit([] {
        registry().ending = true;
        release_all_kept();
    }) == 0; }();
    (void)at_exit;
    r.kept.emplace_back(f.key, c);
    if (r.kept.size() > kept_limit) {
        auto oldest = std::move(r.kept.front().second);
        r.kept.erase(r.kept.begin());
        shutdown(*oldest);
    }
    return true;
}

// The kept connection of a file, taken out of the kept list, when the file is still the
// one it was kept for; a kept connection of a changed or vanished file is shut down.
std::shared_ptr<connection> take_kept(const std::string& key)
{
    auto& r = registry();
    auto it = std::find_if(r.kept.begin(), r.kept.end(), [&](const auto& k) { return k.first == key; });
    if (it == r.kept.end()) return nullptr;
    std::shared_ptr<connection> c = std::move(it->second);
    r.kept.erase(it);
    std::int64_t now[4];
    const file_entry& f = *c->files.front();
    stamp_of(f.path, now);
    if (!std::equal(now, now + 4, f.stamp)) {
        shutdown(*c);
        return nullptr;
    }
    return c;
}

void forget_counts(connection& c)
{
    for (auto& f : c.files)
        for (auto& t : f->tables) t->count = -1;
}

// Ends a connection's transaction and closes it: commits, or rolls back (and removes
// the files made inside it). A failed commit rolls back and is reported.
void finish(const std::shared_ptr<connection>& c, bool commit)
{
    auto& r = registry();
    for (auto& f : c->files) {
        auto it = r.files.find(f->key);
        if (it != r.files.end() && it->second == f.get()) r.files.erase(it);
    }
    r.conns.erase(std::remove(r.conns.begin(), r.conns.end(), c), r.conns.end());
    if (r.action_conn == c) r.action_conn.reset();
    if (!c->db) return;

    const std::string main_path = c->files.empty() ? std::string() : c->files.front()->path;
    std::optional<error> problem;
    if (commit && c->broken) {
        problem.emplace(error_kind::io, main_path, std::string(), std::string(), std::string(),
                        "the changes were lost after an earlier error");
    } else if (commit) {
        for (auto& [sql, list] : c->pool)
            for (auto* st : list) sqlite3_reset(st);
        wait_at_most(c->db, busy_work_ms);
        int rc = run(c->db, "COMMIT");
        if (rc != SQLITE_OK)
            problem.emplace(kind_of(rc) == error_kind::duplicate_key ? error_kind::io : kind_of(rc), main_path,
                            std::string(), std::string(), std::string(), sqlite3_errmsg(c->db));
    }
    bool rolled_back = !commit || problem;
    if (rolled_back && !sqlite3_get_autocommit(c->db)) run(c->db, "ROLLBACK");
    written_tables written;
    if (rolled_back)
        forget_written(*c);
    else
        written = take_written(*c);
    // A rollback may have undone tables this connection knows: only a commit is kept.
    if (!rolled_back && keep(c)) {
        tell_written(written);
        return;
    }
    std::vector<std::string> created;
    for (auto& f : c->files)
        if (f->created) created.push_back(f->path);
    shutdown(*c);
    if (rolled_back) {
        for (const auto& p : created) {
            std::error_code ec;
            std::filesystem::remove(p, ec);
        }
    }
    if (problem) throw *problem;
    tell_written(written);
}

std::shared_ptr<connection> new_connection(const std::string& path, bool create, file_entry*& out)
{
    auto c = std::make_shared<connection>();
    c->db = open_sqlite(path, true);
    try {
        run_or_throw(c->db, "BEGIN IMMEDIATE", path);
        auto f = std::make_unique<file_entry>();
        f->conn = c.get();
        f->path = path;
        f->schema = "main";
        if (create) {
            init_file(c->db, "main", path);
            f->created = true;
        } else {
            if (check_ours(c->db, "main", path) != format_version) {
                // Brought to the present form once, for good, whatever the caller does next.
                upgrade(c->db, "main", path);
                run_or_throw(c->db, "COMMIT", path);
                run_or_throw(c->db, "BEGIN IMMEDIATE", path);
            }
            load_tables(c->db, *f);
        }
        out = f.get();
        c->files.push_back(std::move(f));
    } catch (...) {
        shutdown(*c);
        if (create) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        throw;
    }
    wait_at_most(c->db, busy_work_ms);
    return c;
}

file_entry* attach(connection& c, const std::string& path, bool create)
{
    if (!create) probe(path);
    const std::string schema = "f" + std::to_string(c.next_schema++);
    {
        statement a(c.db, "ATTACH ?1 AS " + quote_schema(schema), path);
        sqlite3_bind_text(a.st, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(a.st);
        if (rc != SQLITE_DONE && create && (rc & 0xFF) == SQLITE_CANTOPEN && !std::filesystem::exists(path) &&
            no_room_for(path))
            throw error(error_kind::io, path, {}, {}, {}, disk_full_detail);
        if (rc != SQLITE_DONE) fail(c.db, rc, path);
    }
    auto f = std::make_unique<file_entry>();
    f->conn = &c;
    f->path = path;
    f->schema = schema;
    try {
        wait_at_most(c.db, busy_open_ms);
        if (create) {
            run_or_throw(c.db, "PRAGMA " + quote_schema(schema) + ".cache_size=" + std::to_string(cache_kib), path);
            init_file(c.db, schema, path);
            f->created = true;
        } else {
            run_or_throw(c.db, "PRAGMA " + quote_schema(schema) + ".cache_size=" + std::to_string(cache_kib), path);
            // A write that changes nothing takes the file's write lock, so no other
            // program can open it while this action holds it.
            run_or_throw(c.db, "DELETE FROM " + quote_schema(schema) + ".store_tables WHERE 0", path);
            if (check_ours(c.db, schema, path) != format_version)
                throw error(error_kind::file_in_use, path, {}, {}, {}, "changed by another program meanwhile");
            load_tables(c.db, *f);
        }
        wait_at_most(c.db, busy_work_ms);
    } catch (...) {
        wait_at_most(c.db, busy_work_ms);
        c.after_error();
        run(c.db, "DETACH " + quote_schema(schema));  // may be refused inside the transaction
        if (create) {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
        throw;
    }
    file_entry* out = f.get();
    c.files.push_back(std::move(f));
    return out;
}

void release(database_state& s, bool by_error)
{
    s.open = false;
    for (auto& w : s.tables)
        if (auto t = w.lock()) t->close();
    s.tables.clear();
    auto c = s.conn;
    s.file->handles--;
    c->handles--;
    if (by_error) c->failed = true;
    if (c->handles == 0 && !c->action) finish(c, !c->failed);
}

}  // namespace

// ---- connection -------------------------------------------------------------------

connection::~connection() { shutdown(*this); }

std::vector<sqlite3_stmt*>& connection::pooled(const std::string& sql)
{
    if (&sql != last_sql_) {
        last_pooled_ = &pool[&sql];  // a node of the map: it stays where it is until the pool is emptied
        last_sql_ = &sql;
    }
    return *last_pooled_;
}

void connection::finalize_pool()
{
    for (auto& [sql, list] : pool)
        for (auto* st : list) sqlite3_finalize(st);
    pool.clear();
    last_sql_ = nullptr;
    last_pooled_ = nullptr;
}

sqlite3_stmt* connection::acquire(const std::string& sql, const std::string& file)
{
    auto& list = pooled(sql);
    if (!list.empty()) {
        sqlite3_stmt* st = list.back();
        list.pop_back();
        return st;
    }
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st,
                                nullptr);
    if (rc != SQLITE_OK) fail(db, rc, file);
    return st;
}

void connection::release(const std::string& sql, sqlite3_stmt* st)
{
    sqlite3_reset(st);
    pooled(sql).push_back(st);
}

void connection::check_usable(const file_entry& f) const
{
    if (broken)
        throw error(error_kind::io, f.path, {}, {}, {}, "the changes were lost after an earlier error");
}

void connection::after_error()
{
    if (db && sqlite3_get_autocommit(db)) broken = true;
}

// ---- table_info -------------------------------------------------------------------

const projection& index_info::projection_for(const table_info& t, const std::vector<bool>& wanted) const
{
    // The key is read with the fields: the field itself, or the key column of a text field.
    std::string mask(t.def.fields.size(), '0');
    for (std::size_t i = 0; i < mask.size(); ++i)
        if ((i < wanted.size() && wanted[i]) || (static_cast<int>(i) == field && !by_rid && !text_key)) mask[i] = '1';
    auto& slot = projections[mask];
    if (!slot) {
        auto p = std::make_unique<projection>();
        std::string list = t.rid;
        int next = 1;
        p->col.assign(mask.size(), -1);
        for (std::size_t i = 0; i < mask.size(); ++i) {
            if (mask[i] != '1') continue;
            list += ", " + t.column[i];
            p->col[i] = next++;
        }
        if (text_key) {
            list += ", " + key;
            p->key_col = next++;
        } else if (!by_rid && field >= 0) {
            p->key_col = p->col[static_cast<std::size_t>(field)];
        }
        build_index_sql(key, t.rid, by_rid, p->sql, "SELECT " + list + " FROM " + t.sql_name);
        slot = std::move(p);
    }
    return *slot;
}

value index_info::index_form(value key) const
{
    if (text_key && key.kind() == value::kind_t::text) return value(text::collation_key(key.text_view()));
    return key;
}

int table_info::field_index(std::string_view name) const
{
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        if (ascii_equal_ignoring_case(def.fields[i].name, name)) return static_cast<int>(i);
    if (!is_ascii(name))
        for (std::size_t i = 0; i < def.fields.size(); ++i)
            if (same_name(def.fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

const std::string& table_info::update_sql(const std::vector<char>& changed, const index_info* by)
{
    // A row writer writes the same fields row after row: the last update is found first.
    if (last_update.sql && last_update.by == by && last_update.changed == changed) return *last_update.sql;
    const bool by_bits = changed.size() <= 64;
    update_key bits{0, by};
    const std::string* sql = nullptr;
    if (by_bits) {
        for (std::size_t i = 0; i < changed.size(); ++i)
            if (changed[i]) bits.changed |= std::uint64_t{1} << i;
        if (auto known = sql_update_by_bits.find(bits); known != sql_update_by_bits.end()) sql = known->second;
    }
    if (!sql) {
        sql = &update_sql_by_mask(changed, by);
        if (by_bits) sql_update_by_bits.emplace(bits, sql);
    }
    last_update.changed = changed;
    last_update.by = by;
    last_update.sql = sql;
    return *sql;
}

const std::string& table_info::update_sql_by_mask(const std::vector<char>& changed, const index_info* by)
{
    std::string mask(changed.size(), '0');
    for (std::size_t i = 0; i < changed.size(); ++i)
        if (changed[i]) mask[i] = '1';
    if (by) mask += by->key;
    auto it = sql_update.find(mask);
    if (it != sql_update.end()) return it->second;
    std::string sql = "UPDATE " + sql_name + " SET ";
    int p = 0;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (!changed[i]) continue;
        sql += (p ? ", " : "") + column[i] + " = ?" + std::to_string(p + 1);
        ++p;
        if (!key_column[i].empty()) {  // bound just after its field
            sql += ", " + key_column[i] + " = ?" + std::to_string(p + 1);
            ++p;
        }
    }
    sql += " WHERE " + (by ? by->key : rid) + " = ?" + std::to_string(p + 1);
    // The current row is written only where a field changes: an edit that gives each field
    // the value it holds writes nothing (a list read again over the rows it wrote).
    if (!by) {
        std::string differs;
        int q = 0;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            if (!changed[i]) continue;
            differs += (differs.empty() ? "" : " OR ") + column[i] + " IS NOT ?" + std::to_string(q + 1);
            q += key_column[i].empty() ? 1 : 2;
        }
        if (!differs.empty()) sql += " AND (" + differs + ")";
    }
    return sql_update.emplace(mask, std::move(sql)).first->second;
}

}  // namespace detail

// ---- database ---------------------------------------------------------------------

using detail::registry;

namespace {

std::shared_ptr<database_state> open_file(const std::string& path, bool create)
{
    auto& r = registry();
    const std::string key = detail::key_of(path);
    // A kept connection goes on where its file is still the one it was kept for.
    std::shared_ptr<detail::connection> kept = detail::take_kept(key);
    if (kept && r.action_depth > 0 && r.action_conn) {
        // The file joins the action's connection, which cannot attach it while another
        // connection of this process holds it.
        detail::shutdown(*kept);
        kept.reset();
    }
    // Taking up a kept connection is an open: a file another program holds is waited for
    // as long as any open waits, not as long as a write.
    bool taken_up = false;
    if (kept && !create) {
        detail::wait_at_most(kept->db, detail::busy_open_ms);
        taken_up = detail::run(kept->db, "BEGIN IMMEDIATE") == SQLITE_OK;
        detail::wait_at_most(kept->db, detail::busy_work_ms);
    }
    if (kept && !taken_up) {
        detail::shutdown(*kept);
        kept.reset();
    }
    std::error_code ec;
    bool exists = kept || std::filesystem::exists(path, ec);
    if (create && exists) throw error(error_kind::file_exists, path);
    if (!create && !exists) throw error(error_kind::file_missing, path);

    std::shared_ptr<detail::connection> c;
    detail::file_entry* f = nullptr;
    if (auto it = r.files.find(key); it != r.files.end()) {
        if (create) throw error(error_kind::file_exists, path);
        f = it->second;
        for (auto& cc : r.conns)
            if (cc.get() == f->conn) c = cc;
    } else if (kept) {
        c = std::move(kept);
        f = c->files.front().get();
        f->path = path;
        c->action = r.action_depth > 0;
        if (c->action) r.action_conn = c;
        r.conns.push_back(c);
    } else if (r.action_depth > 0 && r.action_conn) {
        c = r.action_conn;
        c->check_usable(*c->files.front());
        f = detail::attach(*c, path, create);
    } else {
        c = detail::new_connection(path, create, f);
        c->action = r.action_depth > 0;
        if (c->action) r.action_conn = c;
        r.conns.push_back(c);
    }
    f->key = key;
    r.files[key] = f;
    f->handles++;
    c->handles++;
    auto s = std::make_shared<database_state>();
    s->conn = c;
    s->file = f;
    s->path = path;
    s->open = true;
    s->exceptions_at_open = std::uncaught_exceptions();
    return s;
}

void require_open(const std::shared_ptr<database_state>& s)
{
    if (!s || !s->open) throw error(error_kind::closed, s ? s->path : std::string());
}

detail::table_info* find_table(const database_state& s, std::string_view name)
{
    for (auto& t : s.file->tables)
        if (detail::same_name(t->def.name, name)) return t.get();
    return nullptr;
}

// Why SQLite could not carry a name as the table, field or index it is in the file.
std::string name_problem(std::string_view name)
{
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "holds a control character";
    if (detail::same_name(name.substr(0, 7), "sqlite_")) return "begins with sqlite_, which SQLite keeps for itself";
    return {};
}

void check_definition(const database_state& s, const table_def& def)
{
    auto bad = [&](const std::string& why) { return error(error_kind::bad_definition, s.path, def.name, {}, {}, why); };
    if (def.name.empty()) throw bad("the table has no name");
    if (auto why = name_problem(def.name); !why.empty()) throw bad("the table's name " + why);
    for (const char* kept :
         {"store_tables", "store_fields", "store_indexes", "store_upgrade", "store_notes", "quorvex_store_notes"})
        if (detail::same_name(def.name, kept)) throw bad("the name " + def.name + " is the store's own");
    if (find_table(s, def.name)) throw bad("a table of this name exists");
    if (def.fields.empty()) throw bad("the table has no fields");
    int counters = 0;
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        const auto& f = def.fields[i];
        if (f.name.empty()) throw bad("a field has no name");
        if (auto why = name_problem(f.name); !why.empty()) throw bad("the field " + f.name + " " + why);
        for (std::size_t j = 0; j < i; ++j)
            if (detail::same_name(def.fields[j].name, f.name)) throw bad("the field " + f.name + " is named twice");
        if (f.type == field_type::text && (f.size < 1 || f.size > 255))
            throw bad("the text field " + f.name + " needs a size of 1 to 255 characters");
        if (f.type == field_type::counter && ++counters > 1) throw bad("a table has at most one counter");
    }
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        for (const auto& f : def.fields)
            if (detail::has_key_column(def, i) &&
                detail::same_name(f.name, detail::key_column_name(def.fields[i].name)))
                throw bad("the field " + f.name + " would be the key column of " + def.fields[i].name);
    for (const auto& f : def.fields)
        if (!counters && detail::same_name(f.name, detail::row_number_column))
            throw bad("the field " + f.name + " would be the row number's column (a counter field may bear it)");
    int primaries = 0;
    for (std::size_t i = 0; i < def.indexes.size(); ++i) {
        const auto& x = def.indexes[i];
        if (x.name.empty()) throw bad("an index has no name");
        if (auto why = name_problem(x.name); !why.empty()) throw bad("the index " + x.name + " " + why);
        for (std::size_t j = 0; j < i; ++j)
            if (detail::same_name(def.indexes[j].name, x.name)) throw bad("the index " + x.name + " is named twice");
        bool found = false;
        for (const auto& f : def.fields) found = found || detail::same_name(f.name, x.field);
        if (!found) throw error(error_kind::no_such_field, s.path, def.name, x.field, {}, "index " + x.name);
        if (x.primary && ++primaries > 1) throw bad("a table has at most one primary index");
    }
}

}  // namespace

database create_database(const std::string& path)
{
    database d;
    d.s_ = open_file(path, true);
    return d;
}

database database::open(const std::string& path)
{
    database d;
    d.s_ = open_file(path, false);
    return d;
}

void database::create_table(const table_def& def)
{
    require_open(s_);
    check_definition(*s_, def);
    auto& c = *s_->conn;
    auto& f = *s_->file;
    c.check_usable(f);
    const std::string schema = "\"" + f.schema + "\"";
    std::int64_t seq = 0;
    for (auto& t : f.tables) seq = std::max(seq, t->seq);
    ++seq;
    const std::string tname = detail::identifier(def.name);
    auto refused = [&](const error& e) {
        // A name SQLite already knows in this file (another table's index, say).
        return error(error_kind::bad_definition, s_->path, def.name, {}, {}, e.detail());
    };
    try {
        try {
            detail::run_or_throw(c.db, "CREATE TABLE " + schema + "." + tname + "(" + detail::columns_sql(def) + ")",
                                 s_->path);
            detail::create_indexes(c.db, schema, def, s_->path);
        } catch (const error& e) {
            throw refused(e);
        }
        {
            detail::statement q(c.db, "INSERT INTO " + schema + ".store_tables(seq, name) VALUES(?1, ?2)", s_->path);
            sqlite3_bind_int64(q.st, 1, seq);
            sqlite3_bind_text(q.st, 2, def.name.data(), static_cast<int>(def.name.size()), SQLITE_STATIC);
            int rc = sqlite3_step(q.st);
            if (rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, def.name);
        }
        {
            detail::statement q(c.db,
                                "INSERT INTO " + schema +
                                    ".store_fields(table_seq, pos, name, type, size) VALUES(?1, ?2, ?3, ?4, ?5)",
                                s_->path);
            for (std::size_t i = 0; i < def.fields.size(); ++i) {
                const auto& fd = def.fields[i];
                sqlite3_reset(q.st);
                sqlite3_bind_int64(q.st, 1, seq);
                sqlite3_bind_int64(q.st, 2, static_cast<std::int64_t>(i));
                sqlite3_bind_text(q.st, 3, fd.name.data(), static_cast<int>(fd.name.size()), SQLITE_STATIC);
                sqlite3_bind_text(q.st, 4, detail::type_name(fd.type), -1, SQLITE_STATIC);
                sqlite3_bind_int(q.st, 5, fd.size);  // as given, also where the type has a fixed width
                int rc = sqlite3_step(q.st);
                if (rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, def.name);
            }
        }
        {
            detail::statement q(c.db,
                                "INSERT INTO " + schema +
                                    ".store_indexes(table_seq, pos, name, field, is_primary, is_unique)"
                                    " VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                                s_->path);
            for (std::size_t j = 0; j < def.indexes.size(); ++j) {
                const auto& x = def.indexes[j];
                sqlite3_reset(q.st);
                sqlite3_bind_int64(q.st, 1, seq);
                sqlite3_bind_int64(q.st, 2, static_cast<std::int64_t>(j));
                sqlite3_bind_text(q.st, 3, x.name.data(), static_cast<int>(x.name.size()), SQLITE_STATIC);
                sqlite3_bind_text(q.st, 4, x.field.data(), static_cast<int>(x.field.size()), SQLITE_STATIC);
                sqlite3_bind_int(q.st, 5, x.primary ? 1 : 0);
                sqlite3_bind_int(q.st, 6, x.unique ? 1 : 0);
                int rc = sqlite3_step(q.st);
                if (rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, def.name);
            }
        }
    } catch (const error&) {
        c.after_error();
        throw;
    }
    f.tables.push_back(detail::make_table_info(&f, seq, def));  // kept as given, names as spelled
    f.tables.back()->note_whole();  // made new: every part of it
}

void database::drop_table(std::string_view name)
{
    require_open(s_);
    detail::table_info* t = find_table(*s_, name);
    if (!t) throw error(error_kind::no_such_table, s_->path, std::string(name));
    if (!t->cursors.empty()) throw error(error_kind::pending_edit, s_->path, t->def.name, {}, {}, "the table is open");
    auto& c = *s_->conn;
    auto& f = *s_->file;
    c.check_usable(f);
    const std::string schema = detail::quote_schema(f.schema);
    // The statements kept for the table go first: they name it, and its texts go with it.
    c.finalize_pool();
    try {
        detail::run_or_throw(c.db, "DROP TABLE IF EXISTS " + t->sql_name, s_->path);
        for (const char* kept : {"store_indexes", "store_fields"}) {
            detail::statement q(c.db, "DELETE FROM " + schema + "." + kept + " WHERE table_seq = ?1", s_->path);
            sqlite3_bind_int64(q.st, 1, t->seq);
            if (int rc = sqlite3_step(q.st); rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, t->def.name);
        }
        detail::statement q(c.db, "DELETE FROM " + schema + ".store_tables WHERE seq = ?1", s_->path);
        sqlite3_bind_int64(q.st, 1, t->seq);
        if (int rc = sqlite3_step(q.st); rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, t->def.name);
    } catch (const error&) {
        c.after_error();
        throw;
    }
    std::erase_if(f.tables, [t](const std::unique_ptr<detail::table_info>& p) { return p.get() == t; });
}

table database::open_table(std::string_view name)
{
    require_open(s_);
    detail::table_info* t = find_table(*s_, name);
    if (!t) throw error(error_kind::no_such_table, s_->path, std::string(name));
    auto ts = std::make_shared<table_state>();
    ts->file = s_->path;
    ts->cur = std::make_unique<detail::cursor>(s_->conn, t);
    ts->open = true;
    std::erase_if(s_->tables, [](const std::weak_ptr<table_state>& w) { return w.expired(); });
    s_->tables.push_back(ts);
    ts->cur->move_first();
    table r;
    r.s_ = std::move(ts);
    return r;
}

std::vector<std::string> database::table_names() const
{
    require_open(s_);
    std::vector<std::string> names;
    for (auto& t : s_->file->tables) names.push_back(t->def.name);
    return names;
}

table_def database::describe(std::string_view table_name) const
{
    require_open(s_);
    detail::table_info* t = find_table(*s_, table_name);
    if (!t) throw error(error_kind::no_such_table, s_->path, std::string(table_name));
    return t->def;
}

std::vector<stored_cell> database::stored_cells(std::string_view table_name, std::string_view field) const
{
    require_open(s_);
    detail::table_info* t = find_table(*s_, table_name);
    if (!t) throw error(error_kind::no_such_table, s_->path, std::string(table_name));
    const int f = t->field_index(field);
    if (f < 0) throw error(error_kind::no_such_field, s_->path, t->def.name, std::string(field));
    auto& c = *s_->conn;
    c.check_usable(*s_->file);
    {
        detail::statement q(c.db,
                            "SELECT 1 FROM " + detail::quote_schema(s_->file->schema) +
                                ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                            s_->path);
        sqlite3_bind_text(q.st, 1, t->def.name.data(), static_cast<int>(t->def.name.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(q.st);
        if (rc == SQLITE_DONE) throw error(error_kind::no_such_table, s_->path, t->def.name);
        if (rc != SQLITE_ROW) detail::fail(c.db, rc, s_->path, t->def.name);
    }
    const std::string& column = t->column[static_cast<std::size_t>(f)];
    detail::statement q(c.db,
                        "SELECT typeof(" + column + "), CAST(" + column + " AS TEXT) FROM " + t->sql_name +
                            " ORDER BY " + t->rid,
                        s_->path);
    std::vector<stored_cell> cells;
    int rc;
    while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
        const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 0));
        stored_cell cell;
        cell.type = type == "integer" ? stored_cell::storage::integer
                    : type == "real"  ? stored_cell::storage::real
                    : type == "text"  ? stored_cell::storage::text
                    : type == "blob"  ? stored_cell::storage::blob
                                      : stored_cell::storage::null;
        if (const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1)))
            cell.text.assign(p, static_cast<std::size_t>(sqlite3_column_bytes(q.st, 1)));
        cells.push_back(std::move(cell));
    }
    if (rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, t->def.name);
    return cells;
}

namespace {

// The store keeps the notes a file holds of itself in a table of the program's own name,
// which no other program would take. The last version kept them in "store_notes": a table
// of that name is read when it has exactly the shape that version gave it, and is never
// written, changed or dropped, as it may be another program's.
constexpr const char* notes_table_name = "quorvex_store_notes";
constexpr const char* earlier_notes_table_name = "store_notes";

// What a file's table of notes is: none, the store's own shape (a name that is its key,
// and a value), or something else of that name (another program's table or view), which
// holds no note the store can read.
enum class notes_table { none, own, other };

notes_table notes_table_in(sqlite3* db, const std::string& schema, const std::string& path, const char* name)
{
    {
        detail::statement q(db, "SELECT type FROM " + schema + ".sqlite_master WHERE name = ?1 COLLATE NOCASE", path);
        sqlite3_bind_text(q.st, 1, name, -1, SQLITE_STATIC);
        const int rc = sqlite3_step(q.st);
        if (rc == SQLITE_DONE) return notes_table::none;
        if (rc != SQLITE_ROW) detail::fail(db, rc, path, name);
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 0));
        if (!type || std::string_view(type) != "table") return notes_table::other;
    }
    detail::statement q(db, "PRAGMA " + schema + ".table_info(" + detail::identifier(name) + ")", path);
    int columns = 0, keys = 0;
    bool name_key = false, value = false;
    int rc;
    while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
        ++columns;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 1));
        const std::string_view column = text ? text : "";
        const bool key = sqlite3_column_int(q.st, 5) > 0;
        keys += key;
        if (detail::same_name(column, "name")) name_key = key;
        if (detail::same_name(column, "value")) value = true;
    }
    if (rc != SQLITE_DONE) detail::fail(db, rc, path, name);
    if (columns == 0) return notes_table::none;
    return columns == 2 && keys == 1 && name_key && value ? notes_table::own : notes_table::other;
}

// The note under `name` in the notes table `table` of the store's own shape.
std::optional<std::string> note_in(sqlite3* db, const std::string& schema, const std::string& path,
                                   const char* table, std::string_view name)
{
    detail::statement q(db, "SELECT CAST(value AS TEXT) FROM " + schema + "." + table + " WHERE name = ?1", path);
    sqlite3_bind_text(q.st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(q.st);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) detail::fail(db, rc, path, table);
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(q.st, 0));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(q.st, 0))) : std::string();
}

}  // namespace

void database::set_note(std::string_view name, std::string_view value)
{
    require_open(s_);
    auto& c = *s_->conn;
    c.check_usable(*s_->file);
    const std::string schema = detail::quote_schema(s_->file->schema);
    const std::string notes = schema + "." + notes_table_name;
    try {
        const notes_table own = notes_table_in(c.db, schema, s_->path, notes_table_name);
        // Something else under the program's own name is left as it is: the note is then
        // one the file cannot give back, which every reader takes for a note it holds.
        if (own == notes_table::other) return;
        if (own == notes_table::none) {
            detail::run_or_throw(c.db, "CREATE TABLE " + notes + "(name TEXT PRIMARY KEY, value TEXT)", s_->path);
            // The notes of the last version go with the file's own, once; their table stays.
            if (notes_table_in(c.db, schema, s_->path, earlier_notes_table_name) == notes_table::own)
                detail::run_or_throw(c.db,
                                     "INSERT OR IGNORE INTO " + notes + "(name, value) SELECT name, value FROM " +
                                         schema + "." + earlier_notes_table_name,
                                     s_->path);
        }
        detail::statement q(c.db, "INSERT OR REPLACE INTO " + notes + "(name, value) VALUES(?1, ?2)", s_->path);
        sqlite3_bind_text(q.st, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(q.st, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (int rc = sqlite3_step(q.st); rc != SQLITE_DONE) detail::fail(c.db, rc, s_->path, notes_table_name);
    } catch (const error&) {
        c.after_error();
        throw;
    }
}

std::optional<std::string> database::note(std::string_view name) const
{
    require_open(s_);
    auto& c = *s_->conn;
    c.check_usable(*s_->file);
    const std::string schema = detail::quote_schema(s_->file->schema);
    // A note the file holds is found in its own table, else in the last version's. A table
    // of either name that is not of the store's shape may have held it: the note cannot be
    // read, and that is said, never taken for a note the file does not hold.
    bool unreadable = false;
    for (const char* table : {notes_table_name, earlier_notes_table_name}) {
        const notes_table kind = notes_table_in(c.db, schema, s_->path, table);
        if (kind == notes_table::other) unreadable = true;
        if (kind != notes_table::own) continue;
        if (std::optional<std::string> v = note_in(c.db, schema, s_->path, table, name)) return v;
    }
    if (unreadable)
        throw error(error_kind::file_damaged, s_->path, {}, {}, {},
                    "its notes cannot be read: a table or view named " + std::string(notes_table_name) + " or " +
                        earlier_notes_table_name + " is not the program's");
    return std::nullopt;
}

void database::close()
{
    if (!s_ || !s_->open) return;
    detail::release(*s_, false);
}

bool database::is_open() const { return s_ && s_->open; }

const std::string& database::path() const
{
    static const std::string none;
    return s_ ? s_->path : none;
}

database_state::~database_state()
{
    if (!open) return;
    // Dropped without close: while an error unwinds, what this handle wrote is abandoned;
    // otherwise it is kept as by close (call close to learn whether the commit worked).
    bool by_error = std::uncaught_exceptions() > exceptions_at_open;
    try {
        detail::release(*this, by_error);
    } catch (...) {
    }
}

table_state::~table_state() { close(); }

void table_state::close()
{
    cur.reset();
    open = false;
}

// ---- action -----------------------------------------------------------------------

action::action() : exceptions_at_start_(std::uncaught_exceptions())
{
    auto& r = registry();
    if (r.action_depth++ == 0) {
        r.action_failed = false;
        r.action_rollback = false;
    }
}

action::~action() noexcept(false)
{
    auto& r = registry();
    bool unwinding = std::uncaught_exceptions() > exceptions_at_start_;
    if (unwinding) r.action_failed = true;
    if (--r.action_depth > 0) return;
    std::shared_ptr<detail::connection> c = std::move(r.action_conn);
    r.action_conn.reset();
    if (!c) return;
    c->action = false;
    bool commit = !r.action_failed && !r.action_rollback && !c->failed;
    if (c->handles == 0) {
        if (unwinding) {
            try {
                detail::finish(c, false);
            } catch (...) {
            }
            return;
        }
        detail::finish(c, commit);
        return;
    }
    // Handles opened inside the action are still open: the action's writes end here and
    // those handles go on in a transaction of their own.
    if (!c->db) return;
    for (auto& [sql, list] : c->pool)
        for (auto* st : list) sqlite3_reset(st);
    std::optional<error> problem;
    const std::string& main_path = c->files.front()->path;
    if (commit && c->broken) {
        problem.emplace(error_kind::io, main_path, std::string(), std::string(), std::string(),
                        "the changes were lost after an earlier error");
    } else if (commit) {
        if (detail::run(c->db, "COMMIT") != SQLITE_OK)
            problem.emplace(error_kind::io, main_path, std::string(), std::string(), std::string(),
                            sqlite3_errmsg(c->db));
    }
    if (!commit || problem) {
        if (!sqlite3_get_autocommit(c->db)) detail::run(c->db, "ROLLBACK");
        detail::forget_counts(*c);
    }
    c->failed = false;
    c->broken = false;
    for (auto& f : c->files) f->created = false;
    if (detail::run(c->db, "BEGIN IMMEDIATE") != SQLITE_OK) c->broken = true;
    if (problem && !unwinding) throw *problem;
}

void action::rollback() { registry().action_rollback = true; }

// ---- kept connections -------------------------------------------------------------------

void release_connections() { detail::release_all_kept(); }

void set_wait_hook(std::function<void()> on_wait) { detail::wait_hook() = std::move(on_wait); }

void set_part_rule(const std::string& table, part_rule rule)
{
    auto& r = detail::rules();
    std::erase_if(r.by_table, [&](const auto& p) { return detail::same_name(p.first, table); });
    if (rule.part) r.by_table.emplace_back(table, std::make_unique<part_rule>(std::move(rule)));
    ++r.generation;
}

void set_written_hook(std::function<void(const written_tables&)> on_written)
{
    detail::written_hook() = std::move(on_written);
}

void report_written(const written_tables& written) { detail::tell_written(written); }

namespace detail {

const part_rule* table_info::part_rule_now()
{
    const auto& r = rules();
    if (rule_generation == r.generation) return rule;
    rule_generation = r.generation;
    rule = nullptr;
    rule_fields.clear();
    for (const auto& [name, p] : r.by_table)
        if (same_name(name, def.name)) rule = p.get();
    if (rule)
        for (const std::string& f : rule->fields) rule_fields.push_back(field_index(f));
    return rule;
}

void table_info::note_written(const std::vector<long>& part)
{
    written.touched = true;
    if (written.whole) return;
    if (std::find(written.parts.begin(), written.parts.end(), part) != written.parts.end()) return;
    if (written.parts.size() == parts_told_apart) {
        note_whole();
        return;
    }
    written.parts.push_back(part);
}

}  // namespace detail

void check_not_held(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    // This process's own kept connection holds no lock, but it goes too: the file is
    // about to be replaced.
    release_file(path);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return;  // a file SQLite cannot open is no database anyone holds
    }
    detail::wait_at_most(db, detail::busy_open_ms);
    // Exclusive: a reader in the middle of a read holds the file as much as a writer.
    const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    // The words are the user's: which file, and that another program has it.
    if (rc != SQLITE_OK && detail::kind_of(rc) == error_kind::file_in_use)
        throw error(error_kind::file_in_use, path);
}

void release_file(const std::string& path)
{
    auto& r = registry();
    const std::string key = detail::key_of(path);
    auto it = std::find_if(r.kept.begin(), r.kept.end(), [&](const auto& k) { return k.first == key; });
    if (it == r.kept.end()) return;
    auto c = std::move(it->second);
    r.kept.erase(it);
    detail::shutdown(*c);
}

}  // namespace store
