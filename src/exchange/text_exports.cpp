#include "exchange/text_exports.h"

#include "data/open.h"
#include "data/paths.h"
#include "data/player_marks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "players/entry.h"
#include "players/figures.h"
#include "players/team_list.h"

#include <vector>

namespace exchange {

namespace {

std::string trimmed(std::string_view s) { return tilde_free(text::rtrim(s)); }

// A stored date as the exports write it: "mm/dd/yyyy", nothing for no date, a text that
// is no date as it stands.
std::string export_date(std::string_view stored) { return tilde_free(text::shown_stored_date(stored, "mm/dd/yyyy")); }

std::string amount(cents c) { return text::format_units(c, 2); }

std::string join_columns(const std::vector<std::string>& columns)
{
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += "~";
        line += columns[i];
    }
    return line;
}

// The fields of a player that the master-list line shows: a walk over the whole master
// list reads no more.
constexpr player_field_set export_fields{
    player_field::lname, player_field::fname, player_field::address1, player_field::address2,
    player_field::city,  player_field::state, player_field::zip,      player_field::telnum,
    player_field::korbanum, player_field::club, player_field::bday,   player_field::tourn,
    player_field::rating, player_field::edate, player_field::country};

// The player a line belongs to, as the closing message names him.
std::string export_player_name(const player_row& p)
{
    return text::rtrim(p.fname) + " " + text::rtrim(p.lname);
}

// A line is written whole or its columns are counted one by one: a "~" inside a value
// is written "-", so the line's "~" are exactly the column breaks.
void check_line(lost_characters* lost, const std::string& line, const player_row& p)
{
    if (!lost || files::cp1252_holds(line))
        return;
    std::vector<std::string> columns;
    std::size_t start = 0;
    for (std::size_t tilde; (tilde = line.find('~', start)) != std::string::npos; start = tilde + 1)
        columns.push_back(line.substr(start, tilde - start));
    columns.push_back(line.substr(start));
    lost->check(columns, export_player_name(p));
}

}  // namespace

std::string tilde_free(std::string_view value)
{
    std::string s(value);
    for (char& c : s)
        if (c == '~')
            c = '-';
    return s;
}

std::string export_rating(long rating) { return rating == 0 ? std::string() : std::to_string(rating); }

std::string master_export_line(const player_row& p)
{
    return join_columns({trimmed(p.fname), trimmed(p.lname), trimmed(p.address1),
                         trimmed(p.address2), trimmed(p.city), trimmed(p.state), trimmed(p.zip),
                         trimmed(p.telnum), trimmed(p.korbanum), trimmed(p.club), export_date(p.bday),
                         export_rating(p.rating), export_date(p.edate), p.tourn != 0 ? "1" : "0",
                         tilde_free(p.country)});
}

std::string export_events(std::string_view stored_events)
{
    const std::string run = text::rtrim(stored_events);
    std::string out;
    for (std::size_t i = 0; i < run.size(); i += 2) {
        if (!out.empty())
            out += " ";
        out += run.substr(i, 2);
    }
    return out;
}

std::string export_codes(const entry_row& e, const settings_record& settings)
{
    std::string codes;
    if (e.signature == 1)
        codes += "NS ";
    if (e.membership.value_or(0) >= 1)
        codes += "NM ";
    if (e.chin.value_or(0) >= 1)
        codes += "CI ";
    if (e.late == 1)
        codes += "LT ";
    for (int n = 1; n <= fee_button_count; ++n) {
        if (text::val(fee_button_field(e.misc_but, n - 1)) != 1)
            continue;
        codes += text::pad_right(settings.button_code[static_cast<std::size_t>(n)], 2) + "(" +
                 fee_button_field(e.misc_qty, n - 1) + ") ";
    }
    return tilde_free(text::rtrim(codes));
}

std::string tourney_export_line(const entry_row& e, const player_row& p,
                                const settings_record& settings)
{
    const cents due = figure_cents(e.totaldue);
    const cents paid = figure_cents(e.totalpaid);
    const long playnum = e.playnum.value_or(0);
    std::string notes;
    if (!e.partner.empty() && !e.notes.empty())
        notes = tilde_free(text::trim(e.partner) + " " + text::trim(e.notes));
    return join_columns({trimmed(p.fname), trimmed(p.lname), trimmed(p.city), trimmed(p.state),
                         trimmed(p.zip), trimmed(p.korbanum), trimmed(p.club), export_date(p.bday),
                         export_rating(p.rating), export_date(p.edate), tilde_free(export_events(e.events)),
                         amount(due), amount(paid), amount(due - paid),
                         playnum == 0 ? std::string() : std::to_string(playnum),
                         export_codes(e, settings), notes});
}

long write_master_export(lost_characters* lost, const std::function<void()>& each_row)
{
    long count = 0;
    auto players = open_players_by_name();
    files::text_writer out(tournament_path + std::string(master_export_file_name));
    out.line(master_export_header);
    for (; !players_rs.eof(); players_rs.move_next()) {
        if (each_row)
            each_row();
        const player_row p = read_player_fields(players_rs, export_fields);
        if (is_hidden_player(p.lname))
            continue;
        const std::string line = master_export_line(p);
        check_line(lost, line, p);
        out.line(line);
        ++count;
    }
    players.close();
    out.close();
    return count;
}

long write_tourney_export(const settings_record& settings, lost_characters* lost,
                          const std::function<void()>& each_row)
{
    long count = 0;
    auto entries = open_tourny();
    auto players = open_players();
    files::text_writer out(tournament_path + std::string(tourney_export_file_name));
    out.line(team_list_file_header);
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        if (each_row)
            each_row();
        const entry_row e = read_entry_row(tourny_rs);
        players_rs.seek("=", e.playernum);
        if (players_rs.no_match())
            continue;
        const player_row p = read_player_fields(players_rs, export_fields);
        if (is_hidden_player(p.lname))
            continue;
        const std::string line = tourney_export_line(e, p, settings);
        check_line(lost, line, p);
        out.line(line);
        ++count;
    }
    players.close();
    entries.close();
    out.close();
    return count;
}

}  // namespace exchange
