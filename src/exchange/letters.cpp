/*
 * Turns rows of the Letters list into the bytes of a mail merge. prepare_merge loads the letter,
 * then letter_data looks up each row's player and entry through the shared recordsets players_rs
 * and tourny_rs, which must be open by then. The values travel by position from there: each passes
 * through the field notes, and the same cells go to both the data table and the merged letters.
 */
#include "exchange/letters.h"

#include "data/entry_row.h"
#include "data/open.h"
#include "data/player_row.h"
#include "platform/documents/documents.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "players/figures.h"
#include "players/player_record.h"
#include "reports/entrant_money.h"

namespace exchange {

namespace {

// Characters up to the first pair of blanks, or all of them.
std::string before_double_blank(std::string_view s)
{
    const std::size_t p = s.find("  ");
    return std::string(p == std::string_view::npos ? s : s.substr(0, p));
}

// A date as the Player Entry Screen shows it.
std::string date_value(std::string_view stored)
{
    return text::shown_stored_date(stored, date_box_pattern);
}

}  // namespace

// The order is a contract with letter_data, which fills its values by bare index: v[8] is "due",
// v[15] is "eventnums". Moving a name here without its index there puts values under the wrong
// heading.
const std::array<std::string_view, merge_column_count> merge_column_names = {
    "FirstName", "LastName", "address1", "address2",   "city",    "state",
    "zip",       "rating",   "due",      "paid",       "owes",    "membertype",
    "birthdate", "expdate",  "korbanum", "eventnums", "country"};

row_name read_row_name(std::string_view row)
{
    // A short name padded with blanks leaves columns 21 to 35 blank, so the second part adds
    // nothing.
    const std::string name =
        before_double_blank(text::left(row, 20)) + before_double_blank(text::mid(row, 21, 15));
    row_name n;
    const std::size_t comma = name.find(',');
    if (comma == std::string::npos) {
        n.last = name;
    } else {
        n.last = name.substr(0, comma);
        // "Smith, John" has its comma at 5, so the first name starts at 7. "Smith," has size 6,
        // and the test keeps substr from throwing on a start past the end.
        n.first = comma + 2 <= name.size() ? name.substr(comma + 2) : std::string();
    }
    return n;
}

long letters_row_number(std::string_view row)
{
    return static_cast<long>(text::val(text::right(row, 8)));
}

std::string merge_event_codes(std::string_view stored_events)
{
    const std::string run = text::rtrim(stored_events);
    std::string out;
    // Codes are two characters wide, so "A1B2" gives "A1, B2". Trimming first keeps the field's
    // padding from becoming blank codes.
    for (std::size_t i = 0; i < run.size(); i += 2) {
        if (!out.empty())
            out += ", ";
        out += run.substr(i, 2);
    }
    return out;
}

std::vector<merge_values> letter_data(const std::vector<letter_row>& rows, const std::function<void()>& each_row)
{
    std::vector<merge_values> out;
    auto players = open_players();
    auto entries = open_tourny();
    for (const letter_row& row : rows) {
        merge_values v;
        const std::optional<player_row> p = find_player(players_rs, row.playernum);
        if (p) {
            v[0] = text::rtrim(p->fname);
            v[1] = text::rtrim(p->lname);
            v[2] = p->address1;
            v[3] = p->address2;
            v[4] = p->city;
            v[5] = p->state;
            v[6] = p->zip;
            v[14] = p->korbanum;
            v[12] = date_value(p->bday);
            v[13] = date_value(p->edate);
            v[7] = std::to_string(p->rating);
            v[16] = p->country;
        } else {
            const row_name n = read_row_name(row.text);
            v[0] = n.first;
            v[1] = n.last;
        }
        // Without an entry, the money, membership and event values stay empty strings, yet the row
        // is still added, so the output matches the list row for row.
        if (p && p->tourn != 0) {
            tourny_rs.seek("=", row.playernum);
            if (!tourny_rs.no_match()) {
                const entry_row e = read_entry_row(tourny_rs);
                // The balance is subtracted in cents, and only the display divides: 123450 shows
                // as $1,234.50.
                const cents due = figure_cents(e.totaldue);
                const cents paid = figure_cents(e.totalpaid);
                v[9] = text::format_number(static_cast<double>(paid) / 100.0, "$#,##0.00");
                v[10] = money_text(due - paid);
                v[8] = money_text(due);
                v[11] = text::str(e.membership.value_or(0));
                v[15] = merge_event_codes(e.events);
            }
        }
        out.push_back(std::move(v));
        if (each_row)
            each_row();
    }
    entries.close();
    players.close();
    return out;
}

merge_documents prepare_merge(std::string_view letter_path, const std::vector<letter_row>& rows,
                              files::field_notes* notes, const std::function<void()>& each_row)
{
    const std::string letter = files::read_bytes(letter_path);
    documents::merge_rows data;
    for (std::string_view n : merge_column_names) data.names.emplace_back(n);
    files::field_notes own;
    // Without the caller's notes a local set takes their place, so values are cleaned the same way
    // either way.
    files::field_notes& kept = notes ? *notes : own;
    for (const merge_values& v : letter_data(rows, each_row)) {
        const std::string who = v[0] + " " + v[1];
        std::vector<std::string>& cells = data.rows.emplace_back();
        for (const std::string& value : v) cells.push_back(kept.field(value, who, merge_format));
    }

    merge_documents out;
    out.data_document = documents::rtf_table(data.names, data.rows);
    // Only the merge's own errors gain the letter's path here; other failures pass through
    // unchanged.
    try {
        out.merged_letters = documents::merge_letter(letter, data);
    } catch (const documents::error& e) {
        throw documents::error(std::string(letter_path) + ": " + e.what());
    }
    const std::string name(letter_path);
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("\\/");
    // A dot counts only after the last slash: "my.docs/letter" has no extension of its own, so the
    // letter's detected format supplies one.
    out.merged_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? name.substr(dot)
                               : documents::extension_of(documents::format_of(letter));
    return out;
}

}  // namespace exchange
