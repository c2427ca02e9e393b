// Values, money and errors of the table store.
#include "platform/store/store.h"
#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace store {

// ---- currency -------------------------------------------------------------------

currency currency::from_text(std::string_view s)
{
    try {
        return currency{text::val_units(s, 4)};
    } catch (const std::out_of_range&) {
        // A number past the range of money: the largest amount of its sign.
        double v = text::val(s);
        // Only the sign of the approximate number is used here; its size is already known not to
        // fit.
        return currency{v < 0 ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max()};
    }
}

std::string currency::to_text(int decimals) const
{
    // Units carry four decimals, so the clamp keeps the divisor below between 1 (four decimals)
    // and 10000 (none).
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    std::int64_t div = 1;
    for (int k = decimals; k < 4; ++k) div *= 10;
    std::int64_t q = units / div;
    std::int64_t r = units % div;
    // With two decimals the divisor is 100: 12350 units give q 123 and r 50, and 2 * 50 reaches
    // 100, so q becomes 124 (1.24), while 12345 stays at 1.23. The sign comes from units because q
    // may be 0: -60 units give q 0 and r -60, then -1 (-0.01).
    if (2 * (r < 0 ? -r : r) >= div) q += units < 0 ? -1 : 1;  // half away from zero
    return text::format_units(q, decimals);
}

// ---- value ----------------------------------------------------------------------

namespace {

// Money written in its shortest form: 12.5, 12, 0.0001, -3.25.
std::string shortest_money(currency c)
{
    // All four decimals are asked for so that the point stops the stripping of zeros: 100.0000
    // loses its decimals but keeps the zeros of 100. The point left at the end goes last.
    std::string s = text::format_units(c.units, 4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Division truncates towards zero and the remainder keeps the sign of the amount, so its absolute
// value decides the rounding: 25000 units (2.5) give 3, -25000 give -3 and 24999 give 2.
std::int64_t round_money(currency c)
{
    std::int64_t q = c.units / 10000;
    std::int64_t r = c.units % 10000;
    if (2 * (r < 0 ? -r : r) >= 10000) q += c.units < 0 ? -1 : 1;
    return q;
}

}  // namespace

std::int64_t value::as_int() const
{
    // kind() is the variant's index cast to kind_t, so the enumerators and the variant's
    // alternatives must stay in the same order; otherwise the std::get calls here and in the other
    // conversions would throw.
    switch (kind()) {
    case kind_t::null:
        return 0;
    case kind_t::integer:
        return std::get<std::int64_t>(v_);
    case kind_t::money:
        return round_money(std::get<currency>(v_));
    case kind_t::text: {
        double d = text::val(std::get<std::string>(v_));
        // The bounds lie just inside the 64-bit range (about 9.223e18), because llround has no
        // defined result for a number that does not fit. The negated test also catches a NaN,
        // which would pass a plain d >= 9.2e18 unnoticed.
        if (!(d < 9.2e18)) return std::numeric_limits<std::int64_t>::max();
        if (!(d > -9.2e18)) return std::numeric_limits<std::int64_t>::min();
        return std::llround(d);
    }
    }
    return 0;
}

std::string value::as_text() const
{
    switch (kind()) {
    case kind_t::null:
        return {};
    case kind_t::integer:
        return std::to_string(std::get<std::int64_t>(v_));
    case kind_t::money:
        return shortest_money(std::get<currency>(v_));
    case kind_t::text:
        return std::get<std::string>(v_);
    }
    return {};
}

currency value::as_currency() const
{
    switch (kind()) {
    case kind_t::null:
        return {};
    case kind_t::integer: {
        std::int64_t v = std::get<std::int64_t>(v_);
        // The largest whole number that can be scaled without signed overflow, 922337203685477:
        // times 10000 it still fits, and one more would not. Numbers beyond it on either side
        // become the extreme amount of their sign, as an oversized text does in from_text.
        constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10000;
        if (v > limit) return currency{std::numeric_limits<std::int64_t>::max()};
        if (v < -limit) return currency{std::numeric_limits<std::int64_t>::min()};
        return currency{v * 10000};
    }
    case kind_t::money:
        return std::get<currency>(v_);
    case kind_t::text:
        // Converted directly rather than through as_int, which would round the decimals away:
        // "12.5" gives 125000 units, not 130000.
        return currency::from_text(std::get<std::string>(v_));
    }
    return {};
}

// ---- error ----------------------------------------------------------------------

namespace {

// A file as the program names it: the store is given host paths, but every message of
// the program speaks of its files by their own paths ("c:\quorvex\tourny.mdb"). A path
// that is already the program's, or lies outside its drives, stays as it is.
std::string program_file(const std::string& file)
{
    // Only a path starting with a slash is taken for a host path, so one already in the program's
    // form passes through and a second conversion changes nothing.
    if (!file.starts_with('/'))
        return file;
    // This runs while an error is being built, so a path that cannot be converted must not replace
    // that error with another exception.
    try {
        return files::windows_path(files::host_path(file));
    } catch (const std::exception&) {
        return file;
    }
}

// A value of 60 characters is shown whole; one of 61 is cut to 57 and three dots, so the shown
// text stays within 60.
std::string quoted(const std::string& v)
{
    // Long values are cut in the message (the error keeps the whole value).
    std::string shown = text::length(v) > 60 ? text::left(v, 57) + "..." : v;
    return "\"" + shown + "\"";
}

std::string describe(error_kind kind, const std::string& file, const std::string& table,
                     const std::string& field, const std::string& value, const std::string& detail)
{
    // The shared phrases are built before the switch and also read well without a table name: "the
    // table in" and the file.
    const std::string in_table = (table.empty() ? std::string("the table") : "the table " + table) +
                                 " in " + file;
    const std::string of_field = "the field " + field + " of " + in_table;
    std::string m;
    switch (kind) {
    case error_kind::file_missing:
        m = "The file " + file + " does not exist.";
        break;
    case error_kind::file_damaged:
        m = "The file " + file + " is damaged or is not a table file of this program.";
        break;
    case error_kind::file_in_use:
        m = "The file " + file + " is in use by another program.";
        break;
    case error_kind::file_exists:
        m = "The file " + file + " already exists.";
        break;
    case error_kind::no_such_table:
        // The name may arrive as the table or, when that is empty, as the value, so an error
        // raised with either still names what was sought.
        m = "The file " + file + " holds no table " + (table.empty() ? value : table) + ".";
        break;
    case error_kind::no_such_field:
        m = "There is no field " + field + " in " + in_table + ".";
        break;
    case error_kind::no_such_index:
        // The index name travels in the value argument, as the error has no member of its own for
        // it.
        m = "There is no index " + value + " in " + in_table + ".";
        break;
    case error_kind::text_too_long:
        m = "The text " + quoted(value) + " is too long for " + of_field + ".";
        break;
    case error_kind::empty_text:
        m = "An empty text cannot be stored in " + of_field + ".";
        break;
    case error_kind::duplicate_key:
        m = "The value " + quoted(value) + " of the field " + field + " is already in " + in_table + ".";
        break;
    case error_kind::missing_primary:
        m = "The field " + field + " needs a value in " + in_table + ".";
        break;
    case error_kind::out_of_range:
        m = "The value " + value + " is out of range for " + of_field + ".";
        break;
    case error_kind::wrong_type:
        m = "The value " + quoted(value) + " does not suit " + of_field + ".";
        break;
    case error_kind::no_current_row:
        m = "There is no current row in " + in_table + ".";
        break;
    case error_kind::not_editing:
        m = "No row is being added or edited in " + in_table + ".";
        break;
    case error_kind::closed:
        m = "The table or database " + file + " is closed.";
        break;
    case error_kind::io:
        // The disk being full is the whole of what the director needs to know.
        if (detail == "the disk is full") return "The disk is full: the file " + file + " could not be written.";
        // A full disk has returned above, recognised by the exact wording of its detail, so that
        // wording must match where the error is raised. Every other detail is appended in
        // parentheses after the switch.
        m = "The file " + file + " could not be read or written.";
        break;
    case error_kind::bad_definition:
        m = "The table " + table + " cannot be made in " + file + ".";
        break;
    case error_kind::pending_edit:
        m = "The row being added or edited in " + in_table + " is not yet saved or cancelled.";
        break;
    }
    if (!detail.empty()) m += " (" + detail + ")";
    return m;
}

}  // namespace

// The base class is initialised before the members, so describe reads the texts before they are
// moved from. The file is converted for both the message and file(), so the two name it alike, and
// value_ keeps in full what the message may cut.
error::error(error_kind kind, std::string file, std::string table, std::string field, std::string value,
             std::string detail)
    : failure::error(describe(kind, program_file(file), table, field, value, detail)),
      kind_(kind),
      file_(program_file(file)),
      table_(std::move(table)),
      field_(std::move(field)),
      value_(std::move(value)),
      detail_(std::move(detail))
{
}

}  // namespace store
