#include "exchange/player_import.h"

#include "platform/files/field_notes.h"

#include "data/create.h"
#include "data/held_numbers.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <vector>
#include <array>
#include <iterator>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace exchange {

namespace {

// A value of a line and the field of the player's row it goes to.
struct value_field {
    std::optional<std::string> player_values::*value;
    player_field field;
};

constexpr value_field value_fields[] = {
    {&player_values::lname, player_field::lname},
    {&player_values::fname, player_field::fname},
    {&player_values::address1, player_field::address1},
    {&player_values::address2, player_field::address2},
    {&player_values::city, player_field::city},
    {&player_values::state, player_field::state},
    {&player_values::zip, player_field::zip},
    {&player_values::telnum, player_field::telnum},
    {&player_values::club, player_field::club},
    {&player_values::sex, player_field::sex},
    {&player_values::bday, player_field::bday},
    {&player_values::edate, player_field::edate},
    {&player_values::country, player_field::country},
    {&player_values::lplayed, player_field::lplayed}};

// A text set on a row: cut to its field's width, an empty one a single blank.
void set_fitted(player_row_writer& writer, player_field field, std::string_view s, int width)
{
    // No text has more characters than bytes: one no longer than the width stays whole.
    if (s.size() > static_cast<std::size_t>(width)) {
        const std::string cut = text::left(s, width);
        writer.set_text(field, cut.empty() ? " " : std::string_view(cut));
        return;
    }
    writer.set_text(field, s.empty() ? " " : s);
}

// The line's values set on the row being added or edited, each cut to its field; a value
// the line lacks is not set.
void set_values(player_row_writer& writer, const player_values& v)
{
    static const auto widths = [] {
        std::array<int, std::size(value_fields)> w{};
        for (std::size_t i = 0; i < w.size(); ++i)
            w[i] = player_field_width(value_fields[i].field);
        return w;
    }();
    for (std::size_t i = 0; i < std::size(value_fields); ++i) {
        const value_field& f = value_fields[i];
        if (const auto& value = v.*f.value)
            set_fitted(writer, f.field, *value, widths[i]);
    }
    if (v.rating)
        writer.set(player_field::rating, store::value(*v.rating));
}

}  // namespace

namespace {

// The whole number a membership key spells.
std::uint64_t membership_magnitude(std::int64_t membership)
{
    return membership < 0 ? 0 - static_cast<std::uint64_t>(membership) : static_cast<std::uint64_t>(membership);
}

}  // namespace

std::string membership_key(std::int64_t membership)
{
    return std::to_string(membership_magnitude(membership));
}

namespace {

// The membership numbers an import has added so far. A list is mostly in the order of its
// numbers: a number above every one before it is kept in a rising run, and only the
// others are hashed.
class numbers_added {
public:
    // Adds `n`; false when it was added before.
    bool insert(std::uint64_t n)
    {
        if (rising_.empty() || n > rising_.back()) {
            rising_.push_back(n);
            return true;
        }
        if (std::binary_search(rising_.begin(), rising_.end(), n))
            return false;
        return others_.insert(n).second;
    }

private:
    std::vector<std::uint64_t> rising_;
    std::unordered_set<std::uint64_t> others_;
};

// Hands every line of a source to the sink, in order.
using line_source = std::function<void(const line_sink&)>;

long write_lines(const line_source& each, const import_progress& progress)
{
    store::action all_or_nothing;
    // Read once: a new player steps over every number the tournament still holds.
    const std::set<long> held = held_player_numbers(read_number_holders());
    auto players = open_players();
    players_rs.set_index(players_by_number);
    // Into an empty master list a line can only meet a player an earlier line of the list
    // added: those numbers are kept here (as the whole numbers their keys spell), and no
    // other line needs a seek.
    const bool started_empty = players_rs.eof();
    numbers_added added_keys;
    long next_playernum = highest_player_number(players_rs);
    // Never a number the master list gave before, to this tournament or another sharing it.
    const long given_before = player_numbers_given();
    next_playernum = std::max(next_playernum, given_before);
    const long numbered_above = next_playernum;
    // The new players no number is left for: counted, never added, and the list refused
    // whole (the action writes nothing).
    long added_count = 0;
    std::set<std::uint64_t> not_numbered_keys;
    players_rs.set_index(players_by_membership);
    player_row_writer writer(players_rs);
    static const int fullname_width = player_field_width(player_field::fullname);
    long written = 0;
    each([&](const player_line& line) {
        std::string key = membership_key(line.membership);
        if (!not_numbered_keys.empty()) {
            players_rs.seek("=", key);
            if (players_rs.no_match()) not_numbered_keys.insert(membership_magnitude(line.membership));
            return;
        }
        bool added = true;
        if (started_empty) {
            added = added_keys.insert(membership_magnitude(line.membership));
            if (!added) {
                players_rs.seek("=", key);
                added = players_rs.no_match();
            }
        } else {
            players_rs.seek("=", key);
            added = players_rs.no_match();
        }
        if (added) {
            // Above the highest number no row holds one but those this list added. A new
            // row holds no value in any field until one is set.
            const long n = first_unheld(next_playernum + 1, held);
            if (past_largest_player_number(n)) {
                not_numbered_keys.insert(membership_magnitude(line.membership));
                return;
            }
            next_playernum = n;
            ++added_count;
            players_rs.add_new();
            writer.set(player_field::playernum, store::value(next_playernum));
            writer.set_text(player_field::korbanum, key);
            set_fitted(writer, player_field::fullname, line.fullname, fullname_width);
            for (const player_field zero :
                 {player_field::ittf, player_field::tourn, player_field::dblstm, player_field::team})
                writer.set(zero, store::value(0));
            set_values(writer, line.on_add);
        } else {
            // Only the fields the line supplies: the others keep what they hold, a field
            // without value included.
            players_rs.edit();
            set_values(writer, line.on_update);
        }
        players_rs.update();
        ++written;
        if (progress)
            progress(line, added, written);
    });
    if (!not_numbered_keys.empty()) {
        const long wanted = added_count + static_cast<long>(not_numbered_keys.size());
        throw player_numbers_spent(
            "The file holds " + text::counted(wanted, "new player", "new players") + ", and " +
            (added_count == 0 ? std::string("no player number is")
                              : text::counted(added_count, "player number is", "player numbers are")) +
            " left to give: new players are numbered above " + std::to_string(numbered_above) +
            ", the highest number the master list holds or has given, up to " + std::to_string(max_player_number) +
            ", the largest player number the program gives and shows.");
    }
    if (next_playernum > given_before) mark_player_number_given(next_playernum);
    players.close();
    return written;
}

}  // namespace

long write_player_lines(const std::vector<player_line>& lines, const import_progress& progress)
{
    return write_lines(
        [&](const line_sink& sink) {
            for (const player_line& line : lines)
                sink(line);
        },
        progress);
}

checked_list check_list(const list_reader& read)
{
    checked_list out;
    out.refused = read(line_sink{});
    if (!out.refused)
        out.read = read;
    return out;
}

long write_checked_list(const checked_list& list, const import_progress& progress)
{
    if (list.refused || !list.read)
        return 0;
    return write_lines(
        [&](const line_sink& sink) {
            // The reading gives what its check found: a refusal now would be a fault of the
            // reading itself, and leaves the action (nothing written).
            if (const auto refused = list.read(sink))
                throw std::logic_error("line " + std::to_string(refused->line) +
                                       " of the list was refused when it was read again: " + refused->what);
        },
        progress);
}

long import_list(const list_reader& read, std::optional<line_refusal>& refused,
                 const import_progress& progress)
{
    const checked_list list = check_list(read);
    refused = list.refused;
    if (refused)
        return 0;
    return write_checked_list(list, progress);
}

std::string unread_fields_path(std::string_view list_path)
{
    return files::beside_path(list_path, "-unread.txt");
}

void add_unread_fields(std::vector<unread_field>& into, const player_line& line, bool added)
{
    for (const unread_field& f : line.unread) {
        into.push_back(f);
        into.back().kept = !added;
    }
}

std::string unread_field_text(const unread_field& f)
{
    return "line " + std::to_string(f.line) + ", " + f.field + ": " + f.text +
           (f.kept ? " (kept)" : " (none)");
}

std::string unread_fields_note(const std::vector<unread_field>& fields, std::string_view file,
                               std::string_view file_failure, std::size_t shown)
{
    if (fields.empty())
        return {};
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < fields.size() && i <= shown; ++i)
        lines.push_back(unread_field_text(fields[i]));
    return files::listed_note(std::to_string(fields.size()) +
                                  (fields.size() == 1 ? " field did" : " fields did") +
                                  " not read as a date or a rating and " +
                                  (fields.size() == 1 ? "was" : "were") +
                                  " not stored: a known player kept his own (kept), a new player got none (none):",
                              lines, file, file_failure, shown);
}

bool players_table_missing()
{
    return !file_exists(player_path + table_file_of(players_table_def()).file_name);
}

void create_missing_players_table()
{
    make_table_file(table_file_of(players_table_def()), player_path);
}

}  // namespace exchange
