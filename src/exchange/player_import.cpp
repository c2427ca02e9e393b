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

struct text_field {
    std::optional<std::string> player_values::*member;
    const char* name;
    int width;
};

const std::vector<text_field>& text_fields()
{
    static const std::vector<text_field> fields = [] {
        const std::pair<std::optional<std::string> player_values::*, const char*> names[] = {
            {&player_values::lname, player_fields::lname},
            {&player_values::fname, player_fields::fname},
            {&player_values::address1, player_fields::address1},
            {&player_values::address2, player_fields::address2},
            {&player_values::city, player_fields::city},
            {&player_values::state, player_fields::state},
            {&player_values::zip, player_fields::zip},
            {&player_values::telnum, player_fields::telnum},
            {&player_values::club, player_fields::club},
            {&player_values::sex, player_fields::sex},
            {&player_values::bday, player_fields::bday},
            {&player_values::edate, player_fields::edate},
            {&player_values::country, player_fields::country},
            {&player_values::lplayed, player_fields::lplayed}};
        std::vector<text_field> v;
        for (const auto& [member, name] : names)
            v.push_back({member, name, width_of(name)});
        return v;
    }();
    return fields;
}

std::string fitted(std::string_view s, int width)
{
    std::string out = text::left(s, width);
    return out.empty() ? std::string(" ") : out;
}

void write_values(const player_values& v)
{
    for (const text_field& f : text_fields())
        if (const auto& value = v.*f.member)
            players_rs.set(f.name, fitted(*value, f.width));
    if (v.rating)
        players_rs.set(player_fields::rating, *v.rating);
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
        next_playernum = static_cast<long>(players_rs.get(player_fields::playernum).as_int());
    }
    players_rs.set_index(players_by_membership);
    static const int fullname_width = width_of(player_fields::fullname);
    long written = 0;
    read([&](const player_line& line) {
        const std::string key = membership_key(line.membership);
        players_rs.seek("=", key);
        const bool added = players_rs.no_match();
        if (added) {
            players_rs.add_new();
            players_rs.set(player_fields::playernum, ++next_playernum);
            players_rs.set(player_fields::korbanum, key);
            players_rs.set(player_fields::fullname, fitted(line.fullname, fullname_width));
            for (const char* zero : {player_fields::ittf, player_fields::dblstm,
                                     player_fields::team, player_fields::tourn})
                players_rs.set(zero, 0);
            write_values(line.on_add);
        } else {
            players_rs.edit();
            write_values(line.on_update);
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

bool players_table_missing()
{
    return !file_exists(player_path + table_file_of(players_table_def()).file_name);
}

void create_missing_players_table()
{
    make_table_file(table_file_of(players_table_def()), player_path);
}

}  // namespace exchange
