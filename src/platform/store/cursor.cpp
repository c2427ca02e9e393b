// The keyed cursor: index order, seeks, moves, the edit buffer and the refusals.
#include "platform/store/internal.h"
#include "platform/store/read_log.h"
#include "platform/text/collation.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace store {
namespace detail {
namespace {

constexpr std::int64_t rid_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t rid_max = std::numeric_limits<std::int64_t>::max();

void bind_value(sqlite3_stmt* st, int i, const value& v, bool transient)
{
    switch (v.kind()) {
    case value::kind_t::null:
        sqlite3_bind_null(st, i);
        break;
    case value::kind_t::integer:
        sqlite3_bind_int64(st, i, v.as_int());
        break;
    case value::kind_t::money:
        sqlite3_bind_int64(st, i, v.as_currency().units);
        break;
    case value::kind_t::text: {
        std::string_view s = v.text_view();
        sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), transient ? SQLITE_TRANSIENT : SQLITE_STATIC);
        break;
    }
    }
}

// A number written in full (blanks around it, an optional sign, digits with at most
// one decimal point), as its text without blanks; empty when the text is something else.
std::string plain_number(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    std::size_t i = 0, digits = 0, points = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && ++points == 1)
            continue;
        else
            return {};
    }
    return digits ? std::string(s) : std::string();
}

}  // namespace

cursor::cursor(std::shared_ptr<connection> c, table_info* table) : conn(std::move(c)), t(table), ix(&table->natural)
{
    t->cursors.push_back(this);
    removals_seen = t->removals;
    // A new cursor reads at once what the cursors before it came to read in this order.
    wanted = ix->wanted;
    const std::size_t n = t->def.fields.size();
    spelled.resize(n);
    named_after.assign(n + 1, -1);
    last_named = static_cast<int>(n);
}

cursor::~cursor()
{
    reset_chain();
    std::erase(t->cursors, this);
}

const std::string& cursor::file() const { return t->file->path; }
const std::string& cursor::table_name() const { return t->def.name; }

void cursor::raise(error_kind k, const std::string& field, const std::string& v, const std::string& detail) const
{
    throw error(k, file(), table_name(), field, v, detail);
}

// A caller reads or writes a row's fields in the same order, by the same names, row after
// row. So the cursor remembers, for each field, which field was named next and by what
// spelling: while the pattern repeats, a name costs one comparison with the expected
// spelling, and only a name off the pattern is looked up among the table's fields.
[[gnu::always_inline]] inline int cursor::field_or_throw(std::string_view name)
{
    const int f = named_after[static_cast<std::size_t>(last_named)];
    if (f >= 0 && spelled[static_cast<std::size_t>(f)] == name) [[likely]] {
        last_named = f;
        return f;
    }
    return field_off_pattern(name);
}

int cursor::field_off_pattern(std::string_view name)
{
    const int f = t->field_index(name);
    if (f < 0) raise(error_kind::no_such_field, std::string(name));
    named_after[static_cast<std::size_t>(last_named)] = f;
    if (spelled[static_cast<std::size_t>(f)] != name) spelled[static_cast<std::size_t>(f)] = name;
    last_named = f;
    return f;
}

void cursor::not_while_editing() const
{
    if (mode != mode_t::none) raise(error_kind::pending_edit);
}

// ---- reading rows ------------------------------------------------------------------

value cursor::read(sqlite3_stmt* st, int col, int f) const
{
    // One look-up of the column, then its value read as the field's type. (The column's
    // value is read at once, on the one thread a connection is used from.)
    sqlite3_value* v = sqlite3_column_value(st, col);
    if (sqlite3_value_type(v) == SQLITE_NULL) return {};
    switch (t->def.fields[static_cast<std::size_t>(f)].type) {
    case field_type::int16:
    case field_type::int32:
    case field_type::counter:
        return value(static_cast<long long>(sqlite3_value_int64(v)));
    case field_type::currency:
        return value(currency{sqlite3_value_int64(v)});
    case field_type::text: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return value(std::string(p, static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    }
    return {};
}

value cursor::key_of_current()
{
    if (anchor_ready) return anchor;
    if (ix->field < 0 || ix->by_rid) return value(static_cast<long long>(rid));
    if (live) {
        if (!ix->text_key) return read(live, live_proj->key_col, ix->field);
        // The key column of a text field: its collation key, or Null.
        sqlite3_value* v = sqlite3_column_value(live, live_proj->key_col);
        if (sqlite3_value_type(v) == SQLITE_NULL) return {};
        const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
        return value(std::string(p, static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    return ix->index_form(current_value(ix->field));
}

void cursor::load_row()
{
    sqlite3_stmt* st = conn->acquire(t->sql_by_rid, file());
    sqlite3_bind_int64(st, 1, rid);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        row.resize(t->def.fields.size());
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = read(st, static_cast<int>(i) + 1, static_cast<int>(i));
        conn->release(t->sql_by_rid, st);
        row_ready = true;
        return;
    }
    std::string m = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
    conn->release(t->sql_by_rid, st);
    if (rc != SQLITE_DONE) throw error(kind_of(rc), file(), table_name(), {}, {}, m);
    // The row was removed meanwhile (through another handle): moves go on from its place.
    on_row = false;
    removed = true;
    raise(error_kind::no_current_row);
}

value cursor::current_value(int f)
{
    if (live) {
        int col = live_proj->col[static_cast<std::size_t>(f)];
        if (col >= 0) return read(live, col, f);
        // Not read by this walk: read the row by its number, and have the walk read the
        // field from its next move on.
        if (!wanted[static_cast<std::size_t>(f)]) {
            wanted[static_cast<std::size_t>(f)] = true;
            ix->wanted[static_cast<std::size_t>(f)] = true;
            proj = nullptr;
        }
    }
    if (!row_ready) load_row();
    return row[static_cast<std::size_t>(f)];
}

// ---- the live statement chain ----------------------------------------------------------

void cursor::reset_chain()
{
    probe_pending = false;
    if (live) conn->release(*live_sql, live);
    live = nullptr;
    live_sql = nullptr;
    next_stage = stage_count = 0;
}

void cursor::start(std::initializer_list<stmt_kind> kinds, value&& key, std::int64_t r, bool forward)
{
    reset_chain();
    if (!proj) proj = &ix->projection_for(*t, wanted);
    live_proj = proj;
    for (auto k : kinds) next_stages[stage_count++] = &live_proj->sql[k];
    chain_key = std::move(key);  // stays put while the chain's statements use it
    chain_rid = r;
    live_forward = forward;
}

void cursor::bind_key(sqlite3_stmt* st, int i) const
{
    if (ix->text_key && chain_key.kind() == value::kind_t::text) {
        std::string_view k = chain_key.text_view();
        sqlite3_bind_blob(st, i, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
    } else {
        bind_value(st, i, chain_key, false);
    }
}

bool cursor::step()
{
    for (;;) {
        if (!live) {
            if (next_stage >= stage_count) return false;
            live_sql = next_stages[next_stage++];
            live = conn->acquire(*live_sql, file());
            int n = sqlite3_bind_parameter_count(live);
            if (n >= 1) bind_key(live, 1);
            if (n >= 2) sqlite3_bind_int64(live, 2, chain_rid);
        }
        int rc = sqlite3_step(live);
        if (rc == SQLITE_ROW) {
            rid = sqlite3_column_int64(live, 0);
            return true;
        }
        std::string m = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
        conn->release(*live_sql, live);
        live = nullptr;
        if (rc != SQLITE_DONE) {
            next_stage = stage_count = 0;
            on_row = false;
            conn->after_error();
            throw error(kind_of(rc), file(), table_name(), {}, {}, m);
        }
    }
}

void cursor::land(bool found, bool forward)
{
    on_row = found;
    removed = false;
    anchor_ready = false;
    row_ready = false;
    if (found) {
        bof_flag = eof_flag = false;
    } else {
        bof_flag = !forward;
        eof_flag = forward;
    }
}

void cursor::let_go()
{
    settle();  // the position is the one before the write
    if (live) {
        if (on_row && !anchor_ready) {
            anchor = key_of_current();
            anchor_ready = true;
        }
        reset_chain();
    }
    row_ready = false;
}

void cursor::writing()
{
    conn->check_usable(*t->file);
    // Another cursor's waiting probe runs first, so it finds what it would have found
    // before this write. This cursor's own waiting probe (an update by its key) holds
    // nothing to let go of.
    for (cursor* c : t->cursors)
        if (c != this || !probe_pending) c->let_go();
}

// ---- positioning ---------------------------------------------------------------------

void cursor::set_index(std::string_view name)
{
    not_while_editing();
    const index_info* found = nullptr;
    for (const auto& x : t->indexes)
        if (!found && same_name(x.def.name, name)) found = &x;
    if (!found) raise(error_kind::no_such_index, {}, std::string(name));
    reset_chain();
    ix = found;
    wanted = ix->wanted;
    proj = nullptr;
    move_first();
}

void cursor::move_first()
{
    not_while_editing();
    start({fwd_all}, {}, 0, true);
    bool found = step();
    land(found, true);
    if (!found) bof_flag = true;  // an empty table: both ends at once
    if (!found && read_logs_open()) note_read_whole();
}

void cursor::move_last()
{
    not_while_editing();
    start({bwd_all}, {}, 0, false);
    bool found = step();
    land(found, false);
    if (!found) eof_flag = true;
    if (!found && read_logs_open()) note_read_whole();
}

void cursor::move_next()
{
    not_while_editing();
    settle();
    if (eof_flag) raise(error_kind::no_current_row);
    if (bof_flag) {
        move_first();
        return;
    }
    if (!(live && live_forward && on_row && live_proj == proj)) {
        value k = key_of_current();
        if (ix->by_rid)
            start({fwd_after}, std::move(k), rid, true);
        else if (k.is_null())
            start({fwd_null_same, fwd_nonnull}, std::move(k), rid, true);
        else
            start({fwd_same, fwd_after}, std::move(k), rid, true);
    }
    const bool found = step();
    land(found, true);
    // A walk that runs to its end has read every row there is.
    if (!found && read_logs_open()) note_read_whole();
}

void cursor::move_previous()
{
    not_while_editing();
    settle();
    if (bof_flag) raise(error_kind::no_current_row);
    if (eof_flag) {
        move_last();
        return;
    }
    if (!(live && !live_forward && on_row && live_proj == proj)) {
        value k = key_of_current();
        if (ix->by_rid)
            start({bwd_before}, std::move(k), rid, false);
        else if (k.is_null())
            start({bwd_null_same}, std::move(k), rid, false);
        else
            start({bwd_same, bwd_before, bwd_nulls}, std::move(k), rid, false);
    }
    const bool found = step();
    land(found, false);
    if (!found && read_logs_open()) note_read_whole();
}

void cursor::seek(std::string_view op, const value& key)
{
    not_while_editing();
    if (ix == &t->natural) raise(error_kind::no_such_index, {}, {}, "no index is selected for the seek");
    const field_def& fd = t->def.fields[static_cast<std::size_t>(ix->field)];
    value k;
    // The key takes the type of the index field; a key that no row could hold finds nothing.
    if (!key.is_null()) {
        if (fd.type == field_type::text) {
            k = key.kind() == value::kind_t::text ? key : value(key.as_text());
        } else if (fd.type == field_type::currency) {
            if (key.kind() == value::kind_t::text) {
                std::string n = plain_number(key.text_view());
                if (n.empty()) raise(error_kind::wrong_type, fd.name, key.as_text(), "seek key");
                k = value(key.as_currency());
            } else {
                k = value(key.as_currency());
            }
        } else {
            if (key.kind() == value::kind_t::text) {
                std::string n = plain_number(key.text_view());
                if (n.empty()) raise(error_kind::wrong_type, fd.name, key.as_text(), "seek key");
                currency c = currency::from_text(n);
                if (c.units % 10000 != 0) raise(error_kind::wrong_type, fd.name, key.as_text(), "seek key");
                k = value(static_cast<long long>(c.units / 10000));
            } else if (key.kind() == value::kind_t::money) {
                currency c = key.as_currency();
                if (c.units % 10000 != 0) raise(error_kind::wrong_type, fd.name, key.as_text(), "seek key");
                k = value(static_cast<long long>(c.units / 10000));
            } else {
                k = key;
            }
        }
    }
    const bool null_key = k.is_null();
    if (read_logs_open()) {
        // What a seek that finds nothing read: the part its key names, where the index is on
        // the field a part begins with; otherwise the whole table.
        const part_rule* rule = t->part_rule_now();
        sought_whole = !(op == "=" && rule && !t->rule_fields.empty() && t->rule_fields.front() == ix->field &&
                         k.kind() == value::kind_t::integer && k.as_int() != 0);
        sought_part.clear();
        if (!sought_whole) sought_part.push_back(static_cast<long>(k.as_int()));
    }
    bool forward = true;
    if (ix->text_key) k = ix->index_form(std::move(k));  // handed to the chain below and not used after
    if (op == "=") {
        // Only rows with this key can match; the rest of the walk joins on after a match.
        start({null_key ? fwd_null_same : fwd_same}, std::move(k), rid_min, true);
        if (!null_key && (ix->def.unique || ix->def.primary)) {
            probe_pending = true;  // at most one row: found when asked for, or by an update
            return;
        }
    } else if (op == ">=") {
        if (null_key)
            start({fwd_all}, std::move(k), 0, true);
        else
            start({seek_ge}, std::move(k), 0, true);
    } else if (op == ">") {
        if (null_key)
            start({fwd_nonnull}, std::move(k), 0, true);
        else
            start({seek_gt}, std::move(k), 0, true);
    } else if (op == "<=") {
        forward = false;
        if (null_key)
            start({bwd_nulls}, std::move(k), 0, false);
        else
            start({seek_le, bwd_nulls}, std::move(k), 0, false);
    } else if (op == "<") {
        forward = false;
        if (null_key)
            start({}, std::move(k), 0, false);
        else
            start({bwd_before, bwd_nulls}, std::move(k), 0, false);
    } else {
        throw std::invalid_argument("seek: unknown comparison \"" + std::string(op) + "\"");
    }
    finish_seek(op == "=", null_key, forward);
}

void cursor::finish_seek(bool equal, bool null_key, bool forward)
{
    const bool found = step();
    if (found && equal) next_stages[stage_count++] = &live_proj->sql[null_key ? fwd_nonnull : fwd_after];
    if (found) {
        land(true, forward);
        no_match_flag = false;
        return;
    }
    stand_on_no_match();
}

void cursor::stand_on_no_match()
{
    if (read_logs_open()) note_read_sought();
    reset_chain();
    on_row = false;
    removed = false;
    anchor_ready = false;
    row_ready = false;
    no_match_flag = true;
    bof_flag = false;
    eof_flag = true;
}

void cursor::settle()
{
    if (!probe_pending) return;
    probe_pending = false;
    finish_seek(true, false, true);
}

long cursor::record_count()
{
    if (read_logs_open()) note_read_whole();
    if (t->count < 0) {
        sqlite3_stmt* st = conn->acquire(t->sql_count, file());
        int rc = sqlite3_step(st);
        std::int64_t n = rc == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        std::string m = rc == SQLITE_ROW ? std::string() : sqlite3_errmsg(conn->db);
        conn->release(t->sql_count, st);
        if (n < 0) throw error(kind_of(rc), file(), table_name(), {}, {}, m);
        t->count = n;
    }
    return static_cast<long>(t->count);
}

// ---- editing -----------------------------------------------------------------------

void cursor::add_new()
{
    not_while_editing();
    settle();  // cancel_update leaves the cursor where the seek found it
    mode = mode_t::adding;
    start_buffer();
}

void cursor::edit()
{
    not_while_editing();
    // After a waiting probe an unmatched key is refused by the update (no_current_row).
    if (!probe_pending && !on_row) raise(error_kind::no_current_row);
    mode = mode_t::editing;
    start_buffer();
}

// The edit buffer holds the fields set since add_new or edit (`changed`); the values of
// the others are left from earlier rows, so a text set row after row takes the room its
// field had before.
void cursor::start_buffer()
{
    const std::size_t n = t->def.fields.size();
    if (changed.size() == n) return;  // sized by an earlier row; cancel_update cleared the flags
    buf.resize(n);
    changed.assign(n, false);
}

void cursor::cancel_update()
{
    mode = mode_t::none;
    std::fill(changed.begin(), changed.end(), false);  // in the room they had, for the next row
}

void cursor::set(std::string_view name, value&& v)
{
    if (mode == mode_t::none) raise(error_kind::not_editing, std::string(name));
    set_at(field_or_throw(name), std::move(v));
}

int cursor::field_position(std::string_view name) const
{
    const int f = t->field_index(name);
    if (f < 0) raise(error_kind::no_such_field, std::string(name));
    return f;
}

void cursor::set_text_at(int f, std::string_view s)
{
    // A text its text field holds as it is goes straight into the buffer; anything else
    // the long way, refused as set_at refuses it.
    if (f >= 0 && static_cast<std::size_t>(f) < t->def.fields.size() && mode != mode_t::none) {
        const field_def& fd = t->def.fields[static_cast<std::size_t>(f)];
        if (fd.type == field_type::text && !s.empty() && s.size() <= static_cast<std::size_t>(fd.size)) {
            buf[static_cast<std::size_t>(f)].assign_text(s);
            changed[static_cast<std::size_t>(f)] = true;
            return;
        }
    }
    set_at(f, value(s));
}

void cursor::set_at(int f, value&& v)
{
    if (f < 0 || static_cast<std::size_t>(f) >= t->def.fields.size())
        raise(error_kind::no_such_field, "field " + std::to_string(f + 1));
    const field_def& fd = t->def.fields[static_cast<std::size_t>(f)];
    if (mode == mode_t::none) raise(error_kind::not_editing, fd.name);
    const auto at = static_cast<std::size_t>(f);
    // The values a row writer sets most, taken as they are when the field holds them: a
    // text no longer than its text field (no text has more characters than bytes), a
    // whole number inside its integer field. Anything else goes the long way below.
    switch (fd.type) {
    case field_type::text: {
        const std::string_view s = v.text_view();
        if (v.kind() == value::kind_t::text && !s.empty() && s.size() <= static_cast<std::size_t>(fd.size)) {
            buf[at] = std::move(v);
            changed[at] = true;
            return;
        }
        break;
    }
    case field_type::int16:
    case field_type::int32:
        if (v.kind() == value::kind_t::integer) {
            const std::int64_t n = v.as_int();
            const bool small = fd.type == field_type::int16;
            if (n >= (small ? -32768 : std::numeric_limits<std::int32_t>::min()) &&
                n <= (small ? 32767 : std::numeric_limits<std::int32_t>::max())) {
                buf[at] = std::move(v);
                changed[at] = true;
                return;
            }
        }
        break;
    default:
        break;
    }
    auto refuse = [&](error_kind k, const std::string& detail = {}) {
        raise(k, fd.name, v.as_text(), detail);
    };
    value out;
    switch (fd.type) {
    case field_type::counter:
        refuse(error_kind::wrong_type, "the store numbers this field itself");
        break;
    case field_type::int16:
    case field_type::int32: {
        std::int64_t n = 0;
        switch (v.kind()) {
        case value::kind_t::null:
            break;
        case value::kind_t::integer:
            n = v.as_int();
            break;
        case value::kind_t::money: {
            currency c = v.as_currency();
            if (c.units % 10000 != 0) refuse(error_kind::wrong_type, "not a whole number");
            n = c.units / 10000;
            break;
        }
        case value::kind_t::text: {
            std::string s = plain_number(v.text_view());
            if (s.empty()) refuse(error_kind::wrong_type, "not a number");
            std::int64_t units = 0;
            try {
                units = text::val_units(s, 4);
            } catch (const std::out_of_range&) {
                refuse(error_kind::out_of_range);
            }
            if (units % 10000 != 0) refuse(error_kind::wrong_type, "not a whole number");
            n = units / 10000;
            break;
        }
        }
        if (!v.is_null()) {
            const bool small = fd.type == field_type::int16;
            const std::int64_t lo = small ? -32768 : std::numeric_limits<std::int32_t>::min();
            const std::int64_t hi = small ? 32767 : std::numeric_limits<std::int32_t>::max();
            if (n < lo || n > hi) refuse(error_kind::out_of_range);
            out = value(static_cast<long long>(n));
        }
        break;
    }
    case field_type::currency:
        switch (v.kind()) {
        case value::kind_t::null:
            break;
        case value::kind_t::integer: {
            std::int64_t n = v.as_int();
            if (n > rid_max / 10000 || n < rid_min / 10000) refuse(error_kind::out_of_range);
            out = value(currency{n * 10000});
            break;
        }
        case value::kind_t::money:
            out = v;
            break;
        case value::kind_t::text: {
            std::string s = plain_number(v.text_view());
            if (s.empty()) refuse(error_kind::wrong_type, "not a number");
            try {
                out = value(currency{text::val_units(s, 4)});
            } catch (const std::out_of_range&) {
                refuse(error_kind::out_of_range);
            }
            break;
        }
        }
        break;
    case field_type::text:
        if (!v.is_null()) {
            const bool is_text = v.kind() == value::kind_t::text;
            if (!is_text) out = value(v.as_text());
            std::string_view s = is_text ? v.text_view() : out.text_view();
            if (s.empty()) refuse(error_kind::empty_text);
            // No text has more characters than bytes.
            if (s.size() > static_cast<std::size_t>(fd.size) && text::length(s) > fd.size)
                refuse(error_kind::text_too_long, "at most " + std::to_string(fd.size) + " characters");
            if (is_text) {
                buf[static_cast<std::size_t>(f)] = std::move(v);
                changed[static_cast<std::size_t>(f)] = true;
                return;
            }
        }
        break;
    }
    buf[static_cast<std::size_t>(f)] = std::move(out);
    changed[static_cast<std::size_t>(f)] = true;
}

void cursor::update()
{
    if (mode == mode_t::none) raise(error_kind::not_editing);
    const bool adding = mode == mode_t::adding;
    // After a waiting probe the update finds the row by the sought key itself, when it
    // needs nothing else of the row (the part it belongs to included).
    // (A table written whole already needs no part of the row.)
    const part_rule* rule = t->written.whole ? nullptr : t->part_rule_now();
    if (!adding && (!can_update_by_key() || (rule && part_needs_row()))) settle();
    const bool by_key = !adding && probe_pending;
    if (!adding && !by_key && !on_row) {
        cancel_update();  // the seek found no row to edit
        raise(error_kind::no_current_row);
    }

    // Every primary index needs a value in its field (a counter is given by the store).
    // (Found by its key, the row has one in the index sought on, and others were set.)
    for (const auto& x : t->indexes) {
        if (!x.def.primary || x.field == t->counter_field || (by_key && &x == ix)) continue;
        const auto f = static_cast<std::size_t>(x.field);
        value v = changed[f] ? buf[f] : adding ? value() : current_value(x.field);
        if (v.is_null()) raise(error_kind::missing_primary, t->def.fields[f].name);
    }

    const bool any_change = std::find(changed.begin(), changed.end(), true) != changed.end();
    if (!adding && !any_change) {
        cancel_update();
        settle();  // nothing to write, but a key no row holds is still refused
        if (!on_row) raise(error_kind::no_current_row);
        return;
    }
    // The parts the row belonged to and belongs to, read before the write moves the cursor.
    std::vector<long> part_before, part_after;
    if (rule) {
        part_after = part_of_row(true);
        if (!adding) part_before = part_of_row(false);
    }
    writing();  // every cursor on the table keeps its place and lets go
    const value old_key = adding || by_key ? value() : key_of_current();

    const std::string& sql = adding ? t->sql_insert : t->update_sql(changed, by_key ? ix : nullptr);
    sqlite3_stmt* st = conn->acquire(sql, file());
    // The keys of the last update are written over (their room used again); none moves
    // while the statement holds it.
    keys.reserve(buf.size());
    std::size_t keys_used = 0;
    int p = 1;
    for (std::size_t i = 0; i < buf.size(); ++i) {
        if (static_cast<int>(i) == t->counter_field) continue;
        if (!changed[i]) {
            if (!adding) continue;
            sqlite3_bind_null(st, p++);  // a new row's field never set
            if (!t->key_column[i].empty()) sqlite3_bind_null(st, p++);
            continue;
        }
        bind_value(st, p++, buf[i], false);
        if (t->key_column[i].empty()) continue;
        if (buf[i].kind() == value::kind_t::text) {
            // Kept until the statement has run, so SQLite need not copy it.
            if (keys_used == keys.size()) keys.emplace_back();
            std::string& k = keys[keys_used++];
            text::collation_key_into(buf[i].text_view(), k);
            sqlite3_bind_blob(st, p++, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(st, p++);
        }
    }
    if (by_key) {
        bind_key(st, p);
    } else if (!adding) {
        sqlite3_bind_int64(st, p, rid);
    }
    int rc = sqlite3_step(st);
    std::string m = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
    conn->release(sql, st);
    bool wrote = true;
    if (rc != SQLITE_DONE) {
        conn->after_error();
        if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
            // "UNIQUE constraint failed: <table>.<column>": the field whose name (or whose
            // key column's) ends the message (the longest such name, as a name may hold a dot).
            std::string field, shown;
            std::size_t best = 0;
            for (std::size_t k = 0; k < buf.size(); ++k) {
                const std::string& field_name = t->def.fields[k].name;
                for (const std::string& name : {field_name, key_column_name(field_name)}) {
                    if (name.size() + 1 <= best || m.size() < name.size() + 1) continue;
                    if (m.compare(m.size() - name.size() - 1, std::string::npos, "." + name) != 0) continue;
                    best = name.size() + 1;
                    field = field_name;
                    shown = changed[k] ? buf[k].as_text() : std::string();
                }
            }
            raise(error_kind::duplicate_key, field, shown);
        }
        throw error(kind_of(rc), file(), table_name(), {}, {}, m);
    }
    if (adding) {
        rid = sqlite3_last_insert_rowid(conn->db);
        if (t->count >= 0) ++t->count;
        if (t->counter_field >= 0 && rid > std::numeric_limits<std::int32_t>::max()) {
            sqlite3_stmt* del = conn->acquire(t->sql_delete, file());
            sqlite3_bind_int64(del, 1, rid);
            sqlite3_step(del);
            conn->release(t->sql_delete, del);
            ++t->removals;
            if (t->count >= 0) --t->count;
            raise(error_kind::out_of_range, t->def.fields[static_cast<std::size_t>(t->counter_field)].name,
                  std::to_string(rid), "no more numbers");
        }
    } else if (by_key) {
        cancel_update();
        if (sqlite3_changes(conn->db) == 0) {
            // No row has the key: the seek's no match, found now.
            stand_on_no_match();
            raise(error_kind::no_current_row);
        }
        note_row_written(rule, part_before, part_after);
        // The row keeps its key: the probe still finds it, when it is asked for.
        row_ready = false;
        return;
    } else if (sqlite3_changes(conn->db) == 0) {
        if (!row_still_there()) {
            // The row was removed meanwhile (through another cursor).
            cancel_update();
            on_row = false;
            removed = true;
            raise(error_kind::no_current_row);
        }
        wrote = false;  // it held every value set already
    }
    if (wrote) note_row_written(rule, part_before, part_after);

    // The written row is the current one, in its (possibly new) place in the index.
    value new_key;
    if (ix->by_rid)
        new_key = value(static_cast<long long>(rid));
    else if (changed[static_cast<std::size_t>(ix->field)])
        new_key = ix->index_form(buf[static_cast<std::size_t>(ix->field)]);
    else
        new_key = old_key;
    on_row = true;
    removed = false;
    bof_flag = eof_flag = false;
    anchor = std::move(new_key);
    anchor_ready = true;
    row_ready = false;
    cancel_update();
}

// After an edit of the current row that wrote nothing (each field it sets already held
// the value: update_sql): whether the row is still there. A row no cursor has removed
// since this one was made is.
bool cursor::row_still_there()
{
    if (t->removals == removals_seen) return true;
    sqlite3_stmt* st = conn->acquire(t->sql_by_rid, file());
    sqlite3_bind_int64(st, 1, rid);
    const int rc = sqlite3_step(st);
    const std::string m = rc == SQLITE_ROW || rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
    conn->release(t->sql_by_rid, st);
    if (!m.empty()) {
        conn->after_error();
        throw error(kind_of(rc), file(), table_name(), {}, {}, m);
    }
    return rc == SQLITE_ROW;
}

// An edit after a waiting probe can be written by the sought key when the edit leaves
// the key as it is and needs no field of the row for the primary-value check.
bool cursor::can_update_by_key() const
{
    if (!probe_pending || changed[static_cast<std::size_t>(ix->field)]) return false;
    for (const auto& x : t->indexes)
        if (x.def.primary && x.field != t->counter_field && &x != ix && !changed[static_cast<std::size_t>(x.field)])
            return false;
    return true;
}

void cursor::remove()
{
    not_while_editing();
    settle();
    if (!on_row) raise(error_kind::no_current_row);
    // (A table written whole already needs no part of the row.)
    const part_rule* rule = t->written.whole ? nullptr : t->part_rule_now();
    const std::vector<long> part = rule ? part_of_row(false) : std::vector<long>();
    writing();
    sqlite3_stmt* st = conn->acquire(t->sql_delete, file());
    sqlite3_bind_int64(st, 1, rid);
    int rc = sqlite3_step(st);
    std::string m = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
    conn->release(t->sql_delete, st);
    if (rc != SQLITE_DONE) {
        conn->after_error();
        throw error(kind_of(rc), file(), table_name(), {}, {}, m);
    }
    const bool gone_already = sqlite3_changes(conn->db) == 0;
    ++t->removals;
    on_row = false;
    removed = true;
    row_ready = false;
    if (gone_already) raise(error_kind::no_current_row);
    if (t->count >= 0) --t->count;
    note_row_written(rule, part, part);
}

// ---- what was written --------------------------------------------------------------------

// Whether the part of the row an edit writes needs a field of the row that a probe not yet
// run does not know: neither set by the edit nor the sought key (a whole number).
bool cursor::part_needs_row()
{
    for (int f : t->rule_fields) {
        if (f < 0 || changed[static_cast<std::size_t>(f)]) continue;
        if (probe_pending && f == ix->field && !ix->text_key) continue;
        return true;
    }
    return false;
}

std::vector<long> cursor::part_of_row(bool as_written)
{
    const part_rule* rule = t->rule;
    rule_values.resize(t->rule_fields.size());
    for (std::size_t i = 0; i < t->rule_fields.size(); ++i) {
        const int f = t->rule_fields[i];
        const auto fi = static_cast<std::size_t>(f);
        if (f < 0)
            rule_values[i] = value();
        else if (as_written && mode != mode_t::none && changed[fi])
            rule_values[i] = buf[fi];
        else if (mode == mode_t::adding)
            rule_values[i] = value();
        else if (probe_pending && f == ix->field && !ix->text_key)
            rule_values[i] = chain_key;
        else
            rule_values[i] = current_value(f);
    }
    return rule->part(rule_values);
}

void cursor::note_row_written(const part_rule* rule, const std::vector<long>& before, const std::vector<long>& after)
{
    if (!rule) {
        t->note_whole();
        return;
    }
    t->note_written(after);
    if (!before.empty() && before != after) t->note_written(before);
}

void cursor::counter_past(std::int64_t n)
{
    not_while_editing();
    if (t->counter_field < 0) raise(error_kind::bad_definition, {}, {}, "the table has no counter");
    conn->check_usable(*t->file);
    // SQLite gives one above the larger of the kept last number and the highest row number.
    const std::string seq = "\"" + t->file->schema + "\".sqlite_sequence";
    const std::string sql[] = {
        "INSERT INTO " + seq + "(name, seq) SELECT ?1, 0 WHERE NOT EXISTS (SELECT 1 FROM " + seq +
            " WHERE name = ?1)",
        "UPDATE " + seq + " SET seq = ?2 WHERE name = ?1 AND seq < ?2"};
    for (const std::string& q : sql) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(conn->db, q.c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st, 1, t->def.name.data(), static_cast<int>(t->def.name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(st, 2, n);
            rc = sqlite3_step(st);
        }
        const std::string m = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(conn->db);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            conn->after_error();
            throw error(kind_of(rc), file(), table_name(), {}, {}, m);
        }
    }
}

value cursor::get(std::string_view name)
{
    const int f = field_or_throw(name);
    const auto i = static_cast<std::size_t>(f);
    if (mode != mode_t::none) {
        if (changed[i]) return buf[i];
        if (mode == mode_t::adding) return {};
    }
    settle();
    if (!on_row) raise(error_kind::no_current_row, t->def.fields[i].name);
    if (read_logs_open() && (logged_rid != rid || logged_in != store::detail::read_logs_opened)) note_read_row();
    return current_value(f);
}

void cursor::note_read_row()
{
    logged_rid = rid;
    logged_in = store::detail::read_logs_opened;
    const part_rule* rule = t->part_rule_now();
    if (!rule) {
        note_read_whole();
        return;
    }
    const std::vector<long> part = part_of_row(false);
    store::note_read(t->file->path, t->def.name, &part);
}

void cursor::note_read_whole() { store::note_read(t->file->path, t->def.name, nullptr); }

void cursor::note_read_sought()
{
    if (sought_whole)
        note_read_whole();
    else
        store::note_read(t->file->path, t->def.name, &sought_part);
}

}  // namespace detail

// ---- store::table --------------------------------------------------------------------

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void refuse_closed(const std::shared_ptr<table_state>& s)
{
    throw error(error_kind::closed, s ? s->file : std::string());
}

inline detail::cursor& cur(const std::shared_ptr<table_state>& s)
{
    if (!s || !s->open || !s->cur) [[unlikely]]
        refuse_closed(s);
    return *s->cur;
}

}  // namespace

void table::set_index(std::string_view index_name)
{
    auto& c = cur(s_);
    c.set_index(index_name);
    s_->index_name = c.ix->def.name;
}

const std::string& table::index() const
{
    static const std::string none;
    return s_ ? s_->index_name : none;
}

void table::seek(std::string_view op, const value& key) { cur(s_).seek(op, key); }
bool table::no_match() const
{
    auto& c = cur(s_);
    c.settle();
    return c.no_match_flag;
}

bool table::bof() const
{
    auto& c = cur(s_);
    c.settle();
    return c.bof_flag;
}

bool table::eof() const
{
    auto& c = cur(s_);
    c.settle();
    return c.eof_flag;
}
void table::move_first() { cur(s_).move_first(); }
void table::move_next() { cur(s_).move_next(); }
void table::move_previous() { cur(s_).move_previous(); }
void table::move_last() { cur(s_).move_last(); }
long table::record_count() const { return cur(s_).record_count(); }
void table::add_new() { cur(s_).add_new(); }
void table::edit() { cur(s_).edit(); }
void table::update() { cur(s_).update(); }
void table::cancel_update() { cur(s_).cancel_update(); }
void table::remove() { cur(s_).remove(); }
void table::counter_past(std::int64_t n) { cur(s_).counter_past(n); }
value table::get(std::string_view field) const { return cur(s_).get(field); }
void table::set(std::string_view field, const value& v) { cur(s_).set(field, value(v)); }
void table::set(std::string_view field, value&& v) { cur(s_).set(field, std::move(v)); }
int table::field_position(std::string_view field) const { return cur(s_).field_position(field); }
void table::set_at(int position, value&& v) { cur(s_).set_at(position, std::move(v)); }
void table::set_text_at(int position, std::string_view text) { cur(s_).set_text_at(position, text); }

void table::close()
{
    if (s_) s_->close();
}

bool table::is_open() const { return s_ && s_->open; }

}  // namespace store
