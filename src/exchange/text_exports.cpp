/*
 * Turns player and entry rows into tilde-separated lines and writes them to two text files in the
 * tournament directory. The line builders send text columns through one columns_of per line, which
 * makes each value fit its column and can note what it changed. The two write functions open their
 * tables and then walk the shared recordsets players_rs and tourny_rs, so the open calls have to
 * come before the loops. Rows whose player is hidden or not found give no line and are left out of
 * the returned count.
 */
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

// A column's value made safe, noted against the player when notes are kept.
class columns_of {
public:
    columns_of(const player_row& p, files::field_notes* notes) : p_(p), notes_(notes) {}
    std::string operator()(std::string_view v)
    {
        if (!notes_)
            return files::safe_field(v, tilde_format);
        // The name is needed for notes alone, so it is put together at the first noted value and
        // reused for the rest of the line.
        if (who_.empty())
            who_ = text::rtrim(p_.fname) + " " + text::rtrim(p_.lname);
        return notes_->field(v, who_, tilde_format);
    }
    std::string trimmed(std::string_view v) { return (*this)(text::rtrim(v)); }
    // A stored date as the exports write it: "mm/dd/yyyy", nothing for no date, a text
    // that is no date as it stands.
    std::string date(std::string_view stored) { return (*this)(text::shown_stored_date(stored, "mm/dd/yyyy")); }

private:
    // Held by reference: the row has to outlive this object, which the line builders ensure by
    // keeping the object local.
    const player_row& p_;
    files::field_notes* notes_;
    std::string who_;
};

std::string amount(cents c) { return text::format_units(c, 2); }

// The separator goes between columns, never after the last, and an empty column keeps its place:
// {"a", "", "c"} becomes "a~~c".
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

}  // namespace

std::string export_rating(long rating) { return rating == 0 ? std::string() : std::to_string(rating); }

std::string master_export_line(const player_row& p, files::field_notes* notes)
{
    columns_of c(p, notes);
    // The order has to match master_export_header. The rating and the 1/0 flag skip columns_of
    // because they can hold only digits or a minus sign.
    return join_columns({c.trimmed(p.fname), c.trimmed(p.lname), c.trimmed(p.address1),
                         c.trimmed(p.address2), c.trimmed(p.city), c.trimmed(p.state), c.trimmed(p.zip),
                         c.trimmed(p.telnum), c.trimmed(p.korbanum), c.trimmed(p.club), c.date(p.bday),
                         export_rating(p.rating), c.date(p.edate), p.tourn != 0 ? "1" : "0",
                         c(p.country)});
}

std::string export_events(std::string_view stored_events)
{
    const std::string run = text::rtrim(stored_events);
    std::string out;
    // Codes are cut at fixed steps of two from the start, which is why only trailing blanks were
    // removed: "A1B2C3" becomes "A1 B2 C3".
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
        // button_code is indexed from 1 here, fee_button_field from 0. A bought button with code
        // "TS" and quantity field "2" adds "TS(2) ".
        codes += text::pad_right(settings.button_code[static_cast<std::size_t>(n)], 2) + "(" +
                 fee_button_field(e.misc_qty, n - 1) + ") ";
    }
    return text::rtrim(codes);
}

std::string tourney_export_line(const entry_row& e, const player_row& p,
                                const settings_record& settings, files::field_notes* notes)
{
    columns_of c(p, notes);
    const cents due = figure_cents(e.totaldue);
    const cents paid = figure_cents(e.totalpaid);
    // An absent number and a stored 0 both leave the column empty.
    const long playnum = e.playnum.value_or(0);
    std::string entry_notes;
    if (!e.partner.empty() && !e.notes.empty())
        entry_notes = c(text::trim(e.partner) + " " + text::trim(e.notes));
    return join_columns({c.trimmed(p.fname), c.trimmed(p.lname), c.trimmed(p.city), c.trimmed(p.state),
                         c.trimmed(p.zip), c.trimmed(p.korbanum), c.trimmed(p.club), c.date(p.bday),
                         export_rating(p.rating), c.date(p.edate), c(export_events(e.events)),
                         amount(due), amount(paid), amount(due - paid),
                         playnum == 0 ? std::string() : std::to_string(playnum),
                         c(export_codes(e, settings)), entry_notes});
}

long write_master_export(files::field_notes* notes, const std::function<void()>& each_row)
{
    long count = 0;
    auto players = open_players_by_name();
    files::text_writer out(tournament_path + std::string(master_export_file_name));
    out.line(master_export_header);
    for (; !players_rs.eof(); players_rs.move_next()) {
        // Called before the hidden-player test, so it also runs for rows that give no line and may
        // run more often than the returned count.
        if (each_row)
            each_row();
        const player_row p = read_player_fields(players_rs, export_fields);
        if (is_hidden_player(p.lname))
            continue;
        out.line(master_export_line(p, notes));
        ++count;
    }
    players.close();
    out.close();
    return count;
}

long write_tourney_export(const settings_record& settings, files::field_notes* notes,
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
        // Each entry looks up its player by playernum; an entry with no such player is passed over
        // without a line.
        players_rs.seek("=", e.playernum);
        if (players_rs.no_match())
            continue;
        const player_row p = read_player_fields(players_rs, export_fields);
        if (is_hidden_player(p.lname))
            continue;
        out.line(tourney_export_line(e, p, settings, notes));
        ++count;
    }
    players.close();
    entries.close();
    // Closed before the count is returned, so a failure thrown here reaches the caller instead of
    // a count.
    out.close();
    return count;
}

}  // namespace exchange
