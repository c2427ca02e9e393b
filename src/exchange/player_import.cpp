#include "exchange/player_import.h"

#include "data/create.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/tables.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <utility>

namespace exchange {

namespace {

// The width of a text field of the player table.
int width_of(std::string_view field)
{
    for (const store::field_def& f : players_table_def().fields)
        if (text::equal_ignoring_case(f.name, field))
            return f.size;
    return 0;
}

// A value of a line and the member of the player's row it goes to, cut to its field.
struct text_field {
    std::optional<std::string> player_values::*value;
    std::string player_row::*member;
    const char* name;
    int width;
};

const std::vector<text_field>& text_fields()
{
    static const std::vector<text_field> fields = [] {
        struct named {
            std::optional<std::string> player_values::*value;
            std::string player_row::*member;
            const char* name;
        };
        const named names[] = {
            {&player_values::lname, &player_row::lname, player_fields::lname},
            {&player_values::fname, &player_row::fname, player_fields::fname},
            {&player_values::address1, &player_row::address1, player_fields::address1},
            {&player_values::address2, &player_row::address2, player_fields::address2},
            {&player_values::city, &player_row::city, player_fields::city},
            {&player_values::state, &player_row::state, player_fields::state},
            {&player_values::zip, &player_row::zip, player_fields::zip},
            {&player_values::telnum, &player_row::telnum, player_fields::telnum},
            {&player_values::club, &player_row::club, player_fields::club},
            {&player_values::sex, &player_row::sex, player_fields::sex},
            {&player_values::bday, &player_row::bday, player_fields::bday},
            {&player_values::edate, &player_row::edate, player_fields::edate},
            {&player_values::country, &player_row::country, player_fields::country}};
        std::vector<text_field> v;
        for (const named& n : names)
            v.push_back({n.value, n.member, n.name, width_of(n.name)});
        return v;
    }();
    return fields;
}

std::string fitted(std::string_view s, int width)
{
    std::string out = text::left(s, width);
    return out.empty() ? std::string(" ") : out;
}

// The line's values in the player's row.
void apply_values(player_row& row, const player_values& v)
{
    for (const text_field& f : text_fields())
        if (const auto& value = v.*f.value)
            row.*f.member = fitted(*value, f.width);
    if (v.rating)
        row.rating = *v.rating;
}

// A known player's fields the line supplies, written one by one on the current row, so
// a field without value that the line leaves alone stays without one.
void write_values(const player_values& v)
{
    player_row row;
    apply_values(row, v);
    for (const text_field& f : text_fields())
        if (v.*f.value)
            players_rs.set(f.name, row.*f.member);
    if (v.rating)
        players_rs.set(player_fields::rating, row.rating);
}

// The last-played date is kept by the list import alone, beside the row.
void write_last_played(const player_values& v)
{
    static const int width = width_of(player_fields::lplayed);
    if (v.lplayed)
        players_rs.set(player_fields::lplayed, fitted(*v.lplayed, width));
}

}  // namespace

std::string membership_key(std::int64_t membership)
{
    return std::to_string(membership < 0 ? -membership : membership);
}

namespace {

long write_lines(const list_reader& read, const import_progress& progress)
{
    store::action all_or_nothing;
    auto players = open_players();
    players_rs.set_index(players_by_number);
    long next_playernum = 0;
    if (!players_rs.eof()) {
        players_rs.move_last();
        next_playernum = read_player_row(players_rs).playernum;
    }
    players_rs.set_index(players_by_membership);
    static const int fullname_width = width_of(player_fields::fullname);
    long written = 0;
    read([&](const player_line& line) {
        const std::string key = membership_key(line.membership);
        players_rs.seek("=", key);
        const bool added = players_rs.no_match();
        if (added) {
            player_row row;
            row.playernum = ++next_playernum;
            row.korbanum = key;
            row.fullname = fitted(line.fullname, fullname_width);
            row.ittf = row.tourn = 0;
            row.dblstm = row.team = 0;
            apply_values(row, line.on_add);
            players_rs.add_new();
            write_player_row(players_rs, row);
            write_last_played(line.on_add);
        } else {
            players_rs.edit();
            write_values(line.on_update);
            write_last_played(line.on_update);
        }
        players_rs.update();
        ++written;
        if (progress)
            progress(line, added, written);
    });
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
            return std::optional<line_refusal>();
        },
        progress);
}

long import_list(const list_reader& read, std::optional<line_refusal>& refused,
                 const import_progress& progress)
{
    refused = read([](const player_line&) {});
    if (refused)
        return 0;
    return write_lines(read, progress);
}

std::string unread_fields_path(std::string_view list_path)
{
    std::string path(list_path);
    const std::size_t slash = path.find_last_of("\\/");
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.erase(dot);
    return path + "-unread.txt";
}

std::string unread_field_text(const unread_field& f)
{
    return "line " + std::to_string(f.line) + ", " + f.field + ": " + f.text;
}

std::string unread_fields_note(const std::vector<unread_field>& fields, std::string_view file,
                               std::string_view file_failure, std::size_t shown)
{
    if (fields.empty())
        return {};
    std::string note = std::to_string(fields.size()) +
                       (fields.size() == 1 ? " field did" : " fields did") +
                       " not read as a date or a number and " +
                       (fields.size() == 1 ? "was" : "were") + " stored as written:";
    for (std::size_t i = 0; i < fields.size() && i < shown; ++i)
        note += "\n" + unread_field_text(fields[i]);
    if (fields.size() > shown)
        note += "\n...";
    if (file_failure.empty())
        note += "\nThe whole list is in " + std::string(file) + ".";
    else
        note += "\nThe list could not be written: " + std::string(file_failure);
    return note;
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
