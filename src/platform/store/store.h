#pragma once
// Keyed-cursor table store over SQLite: one database file holds one table.
//
// The shape every data operation of the program is written in: open a database, open
// its table as a cursor, select an index by name, seek or walk in index order, read and
// write fields by name, close. Names of tables, fields and indexes compare without
// regard to case. Text keys order by text::collate; the stored fields themselves are
// plain SQLite text and integers, which any SQLite tool compares and sorts, and other
// processes may read the files at any time (they see the last commit).
//
// Transactions: a database handle is one transaction from its open to its close.
// An `action` scope groups the handles opened inside it: they commit together when
// the scope ends normally and roll back together when an exception leaves it.
#include "platform/failure/failure.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace store {

// ---- Definitions --------------------------------------------------------------

enum class field_type {
    int16,     // 16-bit signed integer
    int32,     // 32-bit signed integer
    currency,  // fixed point, four decimals
    text,      // at most `size` characters, never empty, trailing blanks kept
    counter,   // 32-bit auto-increment, given by the store, never given twice
};

struct field_def {
    std::string name;
    field_type type = field_type::int16;
    int size = 0;  // characters, for text; ignored otherwise
    bool operator==(const field_def&) const = default;
};

struct index_def {
    std::string name;
    std::string field;  // the field's name as the creation spells it (any case)
    bool primary = false;
    bool unique = false;
    bool operator==(const index_def&) const = default;
};

struct table_def {
    std::string name;
    std::vector<field_def> fields;   // in creation order
    std::vector<index_def> indexes;
    bool operator==(const table_def&) const = default;
};

// ---- Values -------------------------------------------------------------------

// Money as a whole number of ten-thousandths; never a binary float.
struct currency {
    std::int64_t units = 0;  // 1 unit = 0.0001
    static currency from_text(std::string_view s);  // "12.5" -> 125000; numeric value of text rules
    std::string to_text(int decimals = 2) const;    // rounded half away from zero
    auto operator<=>(const currency&) const = default;
};

// A field's value: Null, an integer, money or text (UTF-8).
class value {
public:
    value() = default;  // Null
    value(std::nullptr_t) {}
    value(int v) : v_(std::int64_t{v}) {}
    value(long v) : v_(std::int64_t{v}) {}
    value(long long v) : v_(std::int64_t{v}) {}
    value(currency c) : v_(c) {}
    value(std::string s) : v_(std::move(s)) {}
    value(std::string_view s) : v_(std::string(s)) {}
    value(const char* s) : v_(std::string(s)) {}

    enum class kind_t { null, integer, money, text };
    kind_t kind() const { return static_cast<kind_t>(v_.index()); }
    bool is_null() const { return std::holds_alternative<std::monostate>(v_); }
    // Conversions a reader expects; Null gives 0 / "" / 0.00. A text reads as its numeric
    // value (rounded to a whole number for as_int); money as text is its shortest form
    // ("12.5"); money as an integer is rounded half away from zero.
    std::int64_t as_int() const;
    std::string as_text() const;
    currency as_currency() const;
    // The stored text without a copy ("" unless the value is text).
    std::string_view text_view() const
    {
        const auto* s = std::get_if<std::string>(&v_);
        return s ? std::string_view(*s) : std::string_view();
    }
    // Makes the value the text `s`, in the room of the text it holds (if it holds one).
    void assign_text(std::string_view s)
    {
        if (auto* t = std::get_if<std::string>(&v_)) {
            t->clear();  // (appended, the text is copied without the checks of a replacement)
            t->append(s.data(), s.size());
        } else {
            v_.emplace<std::string>(s);
        }
    }
    bool operator==(const value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, currency, std::string> v_;
};

// ---- Errors -------------------------------------------------------------------

enum class error_kind {
    file_missing,
    file_damaged,      // not a database, or not one this store made
    file_in_use,       // held by another process
    file_exists,       // create over an existing file
    no_such_table,
    no_such_field,
    no_such_index,
    text_too_long,
    empty_text,
    duplicate_key,     // repeated primary or unique value
    missing_primary,   // primary index field left Null
    out_of_range,      // integer outside its type
    wrong_type,        // e.g. text into an integer field
    no_current_row,
    not_editing,       // update without add_new/edit
    closed,            // handle used after close
    io,                // anything else the file system or SQLite reports
    bad_definition,    // a table definition the store cannot make (repeated name, bad size, ...)
    pending_edit,      // moving or seeking while add_new/edit is not yet updated or cancelled
};

class error : public failure::error {
public:
    error(error_kind kind, std::string file, std::string table = {}, std::string field = {},
          std::string value = {}, std::string detail = {});
    error_kind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    const std::string& table() const { return table_; }
    const std::string& field() const { return field_; }
    const std::string& value_text() const { return value_; }
    const std::string& detail() const { return detail_; }

private:
    error_kind kind_;
    std::string file_, table_, field_, value_, detail_;
};

// ---- Handles ------------------------------------------------------------------

class table;
struct database_state;
struct table_state;

// Creates a new database file at `path` (host path) holding no table yet.
// Refuses an existing file (error_kind::file_exists).
class database;
database create_database(const std::string& path);

// A field of a row as the file keeps it, whatever the field's type: SQLite's own type of
// the value and the value written out as text ("36", "36.5", "abc"; "" for Null).
struct stored_cell {
    enum class storage { null, integer, real, text, blob };
    storage type = storage::null;
    std::string text;
    bool operator==(const stored_cell&) const = default;
};

class database {
public:
    database() = default;
    // Opens for reading and writing, holding the file's write lock until the handle's
    // transaction ends (readers of other processes go on reading). Another process
    // writing the file meanwhile: file_in_use. A second handle of this process on the
    // same file works beside it. A file of the store's previous form is brought to the
    // present one, for good, at its first open.
    static database open(const std::string& path);

    void create_table(const table_def& def);
    // Removes a table with its rows, its indexes and its definition; a table whose rows the
    // file has lost (dropped by another tool) loses its definition too. Refused while a
    // cursor is open on it (pending_edit) and for a name the file defines no table of.
    void drop_table(std::string_view name);
    table open_table(std::string_view name);
    std::vector<std::string> table_names() const;
    table_def describe(std::string_view table_name) const;  // as created, names as spelled
    // One field of every row of a table as the file keeps it, in the order the rows were
    // added: what another tool may have written there, which get reads as the field's type
    // (a text in a number field as 0). A table the file no longer holds, though its
    // definition is kept (dropped by another tool), is no_such_table.
    std::vector<stored_cell> stored_cells(std::string_view table_name, std::string_view field) const;
    // A note the file keeps of itself, under `name`, in the store's own part of it: no
    // table's definition, so a table dropped or made again leaves it. Written in the
    // handle's transaction like a row. A table of the notes' name that another program
    // made, which cannot hold them, is made again as the store's own.
    void set_note(std::string_view name, std::string_view value);
    // The note under `name`, or nullopt where the file keeps none (another program's table
    // of the notes' name holds none).
    std::optional<std::string> note(std::string_view name) const;

    // Commits (unless inside an `action`, which then commits at its end) and releases
    // the file (its connection may be kept: see release_connections). Closing also closes every table opened through this handle; closing a
    // closed handle does nothing. Handles of one file share one transaction: it commits
    // when the last of them closes. A commit that fails rolls back and throws.
    // A handle dropped without close while an exception unwinds abandons its writes
    // (and those of the action it belongs to); dropped otherwise, it commits as close
    // does, but cannot report a failure: call close.
    void close();
    bool is_open() const;
    const std::string& path() const;

private:
    std::shared_ptr<database_state> s_;
    friend class table;
    friend database create_database(const std::string& path);
};

// A cursor on one table, in the order of its selected index (rows with equal keys in
// the order they were added; Null keys first).
class table {
public:
    table() = default;

    void set_index(std::string_view index_name);  // also moves to the first row
    const std::string& index() const;

    // Seek on the selected index: op is "=", ">=", "<=" (also ">" and "<"). "=" and
    // ">=" find the first row in index order, "<=" the last. The key takes the type of
    // the index field (a text of digits seeks an integer key). On no match no_match()
    // is true and the cursor stands at the end (eof). A seek needs a selected index
    // (no_such_index otherwise).
    void seek(std::string_view op, const value& key);
    bool no_match() const;

    // An empty table is at both ends at once. move_next at the end and move_previous
    // before the start refuse with no_current_row; move_next from before the start and
    // move_previous from the end go to the first and last row. Moving, seeking and
    // selecting an index while add_new/edit is pending refuse with pending_edit.
    bool bof() const;
    bool eof() const;
    void move_first();
    void move_next();
    void move_previous();
    void move_last();
    long record_count() const;  // exact

    // set refuses at once what no field of its type holds (text_too_long, empty_text,
    // out_of_range, wrong_type; a counter is never set); update refuses a Null primary
    // value (missing_primary) or a value a primary or unique index already holds
    // (duplicate_key) and keeps the buffer for another try or cancel_update.
    void add_new();        // a new row in the edit buffer, every field Null
    // Edits the current row (unchanged fields keep their values). Right after an "="
    // seek on a unique index the row is found when the edit is written: a key no row
    // holds is then refused by update (no_current_row, the edit dropped, no_match true).
    // An edit that gives each field it sets the value the row holds writes nothing.
    void edit();
    void update();         // write the buffer; the written row becomes current, in its place
    void cancel_update();
    void remove();         // delete the current row; move_next then goes to the row after it

    // The counter gives no number up to `n` from now on: the next row added gets a number
    // above both `n` and every number given before (a counter never goes back, so a
    // lower `n` changes nothing). Refused with bad_definition on a table without a
    // counter and with pending_edit while add_new/edit is pending.
    void counter_past(std::int64_t n);

    value get(std::string_view field) const;   // current row, or the edit buffer while editing
    value operator[](std::string_view field) const { return get(field); }
    void set(std::string_view field, const value& v);  // only while editing
    void set(std::string_view field, value&& v);       // the same, taking the value over

    // A field's place among the table's fields, looked up once by name (no_such_field for
    // a name the table lacks), for a writer that sets the same fields row after row:
    // set_at then refuses exactly what set refuses for that field, naming it.
    int field_position(std::string_view field) const;
    void set_at(int position, value&& v);  // only while editing
    // As set_at with a text, copied into the room the field's last text took in the edit
    // buffer (a writer setting many rows allocates nothing for most of them).
    void set_text_at(int position, std::string_view text);

    void close();
    bool is_open() const;

private:
    std::shared_ptr<table_state> s_;
    friend class database;
};

// ---- Actions ------------------------------------------------------------------

// The writes of one user action land together. Every database opened while an action
// is alive joins it; its close only releases the handle. When the outermost action ends
// normally all joined databases commit at once (a crash part way leaves all of them as
// they were); when it ends by an exception they roll back, and so they do when an error
// went through a nested action or dropped one of its handles, even if it was caught
// inside. Files created in an action that rolls back are removed. Actions nest (an inner
// action joins the outer one). A file already open in this process when the action
// started keeps its own transaction. A failed commit rolls back and throws.
class action {
public:
    action();
    ~action() noexcept(false);
    action(const action&) = delete;
    action& operator=(const action&) = delete;
    void rollback();  // abandon explicitly; the scope then ends without committing

private:
    int exceptions_at_start_;
};

// ---- Kept connections -------------------------------------------------------------

// Closing the last handle of a file ends its transaction but keeps the file's connection
// (holding no lock) for the next open of the file in this process. A kept connection ends when the file is found changed or gone at that
// next open, when one of these is called, or when the program ends.
void release_connections();                  // every kept connection (data directories changed)
void release_file(const std::string& path);  // the one of this file, before it is deleted or replaced

// ---- What was written --------------------------------------------------------------

// The parts of a table a committed transaction wrote. A table's rows belong to parts by the
// rule given for it (set_part_rule): a part is a path of whole numbers, the outermost first
// (an event, then a group of it). A table with no rule, one made in the transaction, or one
// where more rows were written than are told apart one by one, is written `whole`.
struct written_table {
    std::string file;   // the path of its file, as the writer opened it
    std::string table;  // the table's name, as created
    bool whole = false;
    std::vector<std::vector<long>> parts;  // each part once, when not whole
};
using written_tables = std::vector<written_table>;

// Which part of a table a row belongs to: `fields` are read from the row (as it was before
// an edit or removal, and as it is after an edit or addition) and handed, in that order, to
// `part`.
struct part_rule {
    std::vector<std::string> fields;
    std::function<std::vector<long>(const std::vector<value>& fields)> part;
};
// Sets the rule of the tables of that name (compared without regard to case), in every
// file; an empty rule removes it.
void set_part_rule(const std::string& table, part_rule rule);

// Called, on the committing thread, after each transaction that wrote rows has committed
// (the files already released), with what it wrote. It must not throw. An empty function
// (the default) calls nothing.
void set_written_hook(std::function<void(const written_tables&)> on_written);
// Reports a write made beside the store (a file the caller keeps itself) through the same
// hook, at once.
void report_written(const written_tables& written);

// ---- Waiting for a held file ----------------------------------------------------

// A file another program holds is waited for a while (an open a moment, a write or a
// commit some seconds) before it is refused as file_in_use. `on_wait` is called each time
// such a wait begins, on the waiting thread, before the first pause: the program shows
// the user that it waits (the store itself links no screens). It must not use the store
// and must not throw. An empty function (the default) calls nothing.
void set_wait_hook(std::function<void()> on_wait);

}  // namespace store
