#pragma once
// Inside the table store: connections, open files, table layouts and cursors.
//
// One SQLite connection carries one transaction. A database opened outside an action
// gets a connection of its own; every database opened while an action is alive is
// attached to the action's one connection, so SQLite commits all of them atomically
// (its multi-file commit through a super-journal). A second handle on a file that is
// already open in this process joins the connection that holds it.
//
// Inside a file a table is an SQLite table of the same name with one column per field,
// named as the field, and one SQLite index per index (named as the index, or
// "<table>.<index>" where another table of the file has taken that name), so any SQLite
// tool finds Players.lname. Fields are plain SQLite text and integers that any SQLite
// tool compares and sorts. The program's text order lives in the store's own key
// columns: an indexed text field has one more column, "<field>_key", holding
// text::collation_key of the field (Null where the field is Null), and its index is on
// that column, whose plain byte order is the program's order. Every name is a quoted identifier taken from a table
// definition, never from what a user typed. A table without a counter field has one
// more column, "rid", the row's number, which keeps rows with equal keys in the order
// they were added; a counter field is that number itself (AUTOINCREMENT, so a number is
// never given twice). The definitions as given (types, sizes, flags, names as spelled)
// are also kept in the file ("store_tables", "store_fields", "store_indexes").
//
// Locks: a connection takes the write lock of each of its files when it opens (or
// attaches) it and keeps it until its transaction ends, so another writer finds the file
// in use; readers of other processes go on reading the last committed state, and only
// the moment of the commit waits for a reader in the middle of a read. The journal is a
// rollback journal, so SQLite's multi-file commit keeps an action's files together.
//
// Kept connections: when the last handle of a connection closes, its transaction ends
// but the connection stays open, holding no lock, for the next open of the same file,
// until release_connections, release_file, a change to the file seen at that next open,
// or the end of the program.
#include "platform/store/store.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

namespace store::detail {

struct connection;
struct file_entry;
struct table_info;
struct cursor;

// Names of tables, fields and indexes compare without regard to case.
bool same_name(std::string_view a, std::string_view b);

// A name as an SQL identifier: in double quotes, a quote inside doubled.
std::string identifier(std::string_view name);

// The name of the key column the store keeps beside an indexed text field.
std::string key_column_name(std::string_view field);

// Whether a field of a table gets a key column: a text field some index is on.
bool has_key_column(const table_def& def, std::size_t field);

// Raises the store error for an SQLite result code.
[[noreturn]] void fail(sqlite3* db, int rc, const std::string& file, const std::string& table = {},
                       const std::string& what = {});
error_kind kind_of(int rc);

// The cursor statements of an index that read some of the fields: a walk reads only
// the fields its cursor has asked for (a field asked for later is read by row number
// once, and from then on by the walk), and the key. The key of a text index is read
// from its key column, so a seek that reads no field reads the index alone.
struct projection {
    std::vector<std::string> sql;  // by stmt_kind
    std::vector<int> col;          // per field: its column in the result, -1 when not read
    int key_col = 0;               // the key's column (in index form; the row number's is 0)
};

struct index_info {
    index_def def;
    int field = -1;        // position in the table's fields
    std::string key;       // SQL of the key: the field's quoted name, or the row number
    bool by_rid = false;   // the key is the row number (no index, or the counter's)
    bool text_key = false; // the key is the key column of a text field (bound as its collation key)
    mutable std::unordered_map<std::string, std::unique_ptr<projection>> projections;  // by field mask
    // Per field: read in this order by some cursor so far. A cursor choosing the index
    // reads these from its first row on.
    mutable std::vector<bool> wanted;

    // The statements reading the wanted fields (and always the key).
    const projection& projection_for(const table_info& t, const std::vector<bool>& wanted) const;
    // A key as the index holds it: the collation key of a text, any other value as it is.
    value index_form(value key) const;
};

struct table_info {
    file_entry* file = nullptr;
    table_def def;                  // as created
    std::int64_t seq = 0;           // the n of "t<n>"
    std::string sql_name;           // "<schema>"."<table>"
    int counter_field = -1;
    std::string rid;                  // the row number's column: "rid" or the counter's
    std::vector<std::string> column;  // per field: its quoted name
    std::vector<std::string> key_column;  // per field: its quoted key column, or empty
    std::string select_list;          // the row number, then every field
    std::vector<index_info> indexes;
    index_info natural;               // no index selected: the order rows were added in
    std::string sql_by_rid, sql_insert, sql_delete, sql_count;
    std::unordered_map<std::string, std::string> sql_update;  // by the mask of changed fields (and the key a row is found by)
    // The same statements found by the changed fields as bits (tables of up to 64 fields),
    // so an update needs no mask text of its own.
    struct update_key {
        std::uint64_t changed = 0;
        const index_info* by = nullptr;
        bool operator==(const update_key&) const = default;
    };
    struct update_key_hash {
        std::size_t operator()(const update_key& k) const
        {
            return std::hash<std::uint64_t>()(k.changed) ^ (std::hash<const void*>()(k.by) << 1);
        }
    };
    std::unordered_map<update_key, const std::string*, update_key_hash> sql_update_by_bits;
    struct {
        std::vector<char> changed;
        const index_info* by = nullptr;
        const std::string* sql = nullptr;
    } last_update;  // the statement update_sql gave last, and for what
    std::int64_t count = -1;          // rows, once counted
    std::uint64_t removals = 0;       // rows removed through the cursors on it so far
    std::vector<cursor*> cursors;     // open cursors on this table (of any handle)

    // What the transaction under way wrote of the table, told when it commits.
    struct write_log {
        bool touched = false;
        bool whole = false;
        std::vector<std::vector<long>> parts;
    } written;
    // The table's part rule (set_part_rule), and its fields' positions; looked up once.
    const part_rule* rule = nullptr;
    std::vector<int> rule_fields;
    std::uint64_t rule_generation = 0;

    // The rule, looked up again when the rules changed since.
    const part_rule* part_rule_now();
    // The rows of parts `parts` (the key path of each) were written.
    void note_written(const std::vector<long>& part);
    void note_whole() { written.touched = written.whole = true; written.parts.clear(); }

    int field_index(std::string_view name) const;  // -1 when there is none
    // The update of the changed fields of the row with a given number, or (with `by`) of
    // the row whose key in that unique index is a given one.
    const std::string& update_sql(const std::vector<char>& changed, const index_info* by = nullptr);
    const std::string& update_sql_by_mask(const std::vector<char>& changed, const index_info* by);
};

struct file_entry {
    connection* conn = nullptr;
    std::string path;    // as the caller gave it, for messages
    std::string key;     // the path that identifies the file in this process
    std::string schema;  // "main" or "f<n>"
    int handles = 0;
    bool created = false;  // made in this connection's transaction
    // What the file was when its connection was kept: device, inode, size, time.
    std::int64_t stamp[4] = {0, 0, 0, 0};
    std::vector<std::unique_ptr<table_info>> tables;
};

struct connection {
    sqlite3* db = nullptr;
    std::vector<std::unique_ptr<file_entry>> files;
    int handles = 0;        // open database handles over all its files
    bool action = false;    // belongs to the live action
    bool failed = false;    // a handle was dropped by an error: roll back at the end
    bool broken = false;    // SQLite ended the transaction by itself after an error
    int next_schema = 1;
    std::unordered_map<const std::string*, std::vector<sqlite3_stmt*>> pool;

    ~connection();
    sqlite3_stmt* acquire(const std::string& sql, const std::string& file);
    void release(const std::string& sql, sqlite3_stmt* st);
    // Finalizes every pooled statement and empties the pool.
    void finalize_pool();

private:
    // The pooled statements of one SQL text; the last one asked for is found again without
    // a look-up (a row written runs the same statement over and over).
    std::vector<sqlite3_stmt*>& pooled(const std::string& sql);
    const std::string* last_sql_ = nullptr;
    std::vector<sqlite3_stmt*>* last_pooled_ = nullptr;

public:
    void check_usable(const file_entry& f) const;  // throws when the transaction is lost
    void after_error();  // notes a transaction that SQLite rolled back by itself
};

// Kinds of cursor statements of an index (k is the index key, rid the row number).
enum stmt_kind : int {
    fwd_all,        // every row, in order
    bwd_all,        // every row, backwards
    fwd_same,       // k = ?1 and rid > ?2
    fwd_after,      // k > ?1
    fwd_null_same,  // k is Null and rid > ?2
    fwd_nonnull,    // k is not Null
    bwd_same,       // k = ?1 and rid < ?2, backwards
    bwd_before,     // k < ?1, backwards
    bwd_null_same,  // k is Null and rid < ?2, backwards
    bwd_nulls,      // k is Null, backwards
    seek_ge,        // k >= ?1
    seek_le,        // k <= ?1, backwards
    seek_gt,        // k > ?1 (as fwd_after)
    stmt_kind_count
};

// One cursor over a table: the state behind store::table.
//
// Walking keeps one SQLite statement stepping in index order ("live"), so a walk costs
// one step per row. Any write to the table (through any cursor of this process) first
// asks every cursor on it to let go of its live statement; the cursor then keeps the
// key and number of its current row and starts a fresh statement from there at its
// next move. Fields of the current row are read straight from the live statement, or
// else from a copy loaded by row number.
struct cursor {
    enum class mode_t { none, adding, editing };

    std::shared_ptr<connection> conn;
    table_info* t = nullptr;
    const index_info* ix = nullptr;  // the selected index (natural order when none)

    bool on_row = false;     // a current row (not Null position, not removed)
    bool removed = false;    // the current row was removed: moves go on from its place
    bool bof_flag = true, eof_flag = true;
    bool no_match_flag = false;
    // An "=" seek on a unique index waits with its probe until the position is asked
    // for (settle): an edit of the row it finds then finds the row in its own update.
    bool probe_pending = false;
    std::int64_t rid = 0;
    // The row last noted in the open read logs (read_log.h), and when: a row is noted once.
    std::int64_t logged_rid = -1;
    std::uint64_t logged_in = 0;
    // What a seek under way sought, noted when it finds no row: the part its key names
    // where the index is on the first field of the table's part rule, else the whole table.
    bool sought_whole = true;
    std::vector<long> sought_part;
    value anchor;            // key of the current (or removed) row, when not live (index form)
    bool anchor_ready = false;

    // The fields read by the walk, and the statements that read them.
    std::vector<bool> wanted;
    const projection* proj = nullptr;  // for the wanted fields; null when they changed
    const projection* live_proj = nullptr;

    // The live statement chain.
    sqlite3_stmt* live = nullptr;
    const std::string* live_sql = nullptr;
    bool live_forward = true;
    const std::string* next_stages[3] = {nullptr, nullptr, nullptr};
    int next_stage = 0, stage_count = 0;
    value chain_key;         // in index form
    std::int64_t chain_rid = 0;

    // Copy of the current row when it is not read from the live statement.
    std::vector<value> row;
    bool row_ready = false;

    // Field positions by the names callers spell them with (see field_or_throw).
    std::vector<std::string> spelled;  // per field: the spelling that named it last
    std::vector<int> named_after;      // per field, and last the start: the field named after it last
    int last_named = 0;                // the field named last (or the start)

    // Edit buffer.
    mode_t mode = mode_t::none;
    std::vector<value> buf;
    std::vector<char> changed;  // per field: set since add_new or edit (a byte each: read on every row written)
    std::vector<std::string> keys;  // the collation keys an update binds, kept while it runs
    std::vector<value> rule_values;  // the fields a part is read from, kept from row to row
    std::uint64_t removals_seen = 0;  // the table's removals when this cursor was made

    cursor(std::shared_ptr<connection> c, table_info* table);
    ~cursor();

    const std::string& file() const;
    const std::string& table_name() const;
    [[noreturn]] void raise(error_kind k, const std::string& field = {}, const std::string& value = {},
                            const std::string& detail = {}) const;

    void settle();  // runs a waiting probe; every use of the position comes after it
    void let_go();  // before a write: keep the position, drop the live statement
    void set_index(std::string_view name);
    void seek(std::string_view op, const value& key);
    void move_first();
    void move_last();
    void move_next();
    void move_previous();
    long record_count();
    void add_new();
    void edit();
    void update();
    void cancel_update();
    void remove();
    void counter_past(std::int64_t n);
    // The part of the current row (as it stands) or of the row the edit buffer makes
    // (`as_written`), by the table's rule; empty when the table has none.
    std::vector<long> part_of_row(bool as_written);
    bool part_needs_row();
    void note_row_written(const part_rule* rule, const std::vector<long>& before, const std::vector<long>& after);
    value get(std::string_view field);
    // Notes in the open read logs the current row, the whole table, or what a seek sought.
    void note_read_row();
    void note_read_whole();
    void note_read_sought();
    void set(std::string_view field, value&& v);
    int field_position(std::string_view field) const;
    void set_at(int f, value&& v);
    void set_text_at(int f, std::string_view s);

private:
    int field_or_throw(std::string_view name);
    int field_off_pattern(std::string_view name);  // field_or_throw off the remembered order
    void not_while_editing() const;
    void start_buffer();  // add_new and edit: no field set yet
    void reset_chain();
    void start(std::initializer_list<stmt_kind> kinds, value&& key, std::int64_t r, bool forward);
    bool step();
    void bind_key(sqlite3_stmt* st, int i) const;  // the chain's key
    value key_of_current();
    value read(sqlite3_stmt* st, int col, int f) const;
    void load_row();
    value current_value(int f);
    void land(bool found, bool forward);
    void finish_seek(bool equal, bool null_key, bool forward);
    void stand_on_no_match();
    bool can_update_by_key() const;
    bool row_still_there();  // after an edit of the current row that wrote nothing
    void writing();  // every cursor on the table lets go before a write
};

}  // namespace store::detail

namespace store {

struct database_state {
    std::shared_ptr<detail::connection> conn;
    detail::file_entry* file = nullptr;
    std::string path;
    bool open = false;
    int exceptions_at_open = 0;
    std::vector<std::weak_ptr<table_state>> tables;
    ~database_state();
};

struct table_state {
    std::unique_ptr<detail::cursor> cur;
    std::string file;  // for errors after close
    bool open = false;
    std::string index_name;
    ~table_state();
    void close();
};

}  // namespace store
