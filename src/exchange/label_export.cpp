/*
 * Writes two address files from the player table, the mailing labels and the club list. Both
 * writers walk the shared players_rs from open_players_by_name to its end, choose rows, and send
 * name, address block and key through safe_label_line. For labels the choice is made by
 * label_verdict_of, for the club list by club_name. Expirations are turned into yyyymmdd keys and
 * compared as numbers, so a stored date and a typed range meet in one form.
 */
#include "exchange/label_export.h"

#include "data/open.h"
#include "data/player_marks.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <vector>

namespace exchange {

namespace {

// Quotes one value and doubles the quotation marks in it: Al "Ace" Ray becomes "Al ""Ace"" Ray".
std::string label_field(std::string_view v)
{
    std::string out = "\"";
    for (char c : v) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// The label file's fields are quoted, so only tabs and line endings are changed.
constexpr files::field_format label_format{};

// One line from the name, the address block and the key, each value made safe.
std::string safe_label_line(files::field_notes& notes, const std::string& name,
                            const std::array<std::string, 3>& address, std::string_view key)
{
    auto safe = [&](std::string_view v) { return notes.field(v, name, label_format); };
    const std::string safe_name = safe(name);  // each in turn, so the notes keep the line's order
    // Values in braces are worked out left to right, while the arguments of a call have no fixed
    // order; that is why the name was taken in a statement of its own.
    return label_line(safe_name, {safe(address[0]), safe(address[1]), safe(address[2])}, key);
}

}  // namespace

std::string label_name(const player_row& p) { return text::rtrim(p.fname) + " " + text::rtrim(p.lname); }

// Searched for anywhere in the capitalised name, so a leading blank matters: " TT" is found in
// "OHIO TT" but not in "HEWITT".
const std::array<std::string_view, 30> club_keywords = {
    "CLUB", " TT",   "BOYS",   "GIRLS",  "TABLE", " REC",  "YM",      "YW",    "SPORT", "ATHLE",
    "LIB",  "STATE", "COUNTY", "AREA",   "UNI",   "COMM",  "PUBLIC",  "HEALTH", "RACQ", "RACK",
    "INTER", "COLLEGE", "SCHOO", "BILLIAR", "CITY", "NEWS", "POST",   "INDEP", "/",     "&"};

std::string expiration_key(std::string_view date_text)
{
    // For 12/31/2024 this joins 2024, 12 and 31 to 20241231. An empty box gives an empty key,
    // which lower_key and upper_key replace with the open bounds.
    return text::right(date_text, 4) + text::left(date_text, 2) + text::mid(date_text, 4, 2);
}

std::string player_expiration_key(std::string_view edate)
{
    if (text::trim_view(edate) == "LIFE")
        return "99990101";
    const text::stored_date d = text::read_stored_date(edate);
    return d.kind == text::stored_date_kind::day ? text::format_date(d.day, "yyyymmdd") : std::string();
}

double key_value(std::string_view key) { return text::val(key); }

std::array<std::string, 3> address_block(const player_row& p)
{
    std::array<std::string, 3> l{text::rtrim(p.address1), text::rtrim(p.address2),
                                 text::rtrim(p.city) + " " + text::rtrim(p.state) + " " +
                                     text::rtrim(p.zip)};
    // With no address 1, address 2 "12 Elm St" moves to the first line and the city line to the
    // second. The city line holds at least its two joining blanks, so it needs no test for being
    // empty.
    if (l[0].empty()) {
        l[0] = l[1];
        l[1] = l[2];
        l[2].clear();
    }
    if (l[1].empty()) {
        l[1] = l[2];
        l[2].clear();
    }
    return l;
}

std::string label_line(std::string_view name, const std::array<std::string, 3>& address,
                       std::string_view key)
{
    return label_field(name) + "," + label_field(address[0]) + "," + label_field(address[1]) + "," +
           label_field(address[2]) + "," + label_field(key);
}

std::string lower_key(const label_choice& c)
{
    const std::string k = expiration_key(c.from_date);
    return k.empty() ? "00000101" : k;
}

std::string upper_key(const label_choice& c)
{
    const std::string k = expiration_key(c.to_date);
    return k.empty() ? "99991231" : k;
}

label_verdict label_verdict_of(const player_row& p, const label_choice& c)
{
    // An empty verdict means not chosen: write_labels passes over the row without a note. The test
    // for an empty name comes first because front() needs a character.
    if (!p.lname.empty() &&
        (p.lname.front() == '\0' || p.lname.front() == ' ' || is_hidden_player(p.lname)))
        return {};
    // An empty last name alone does not drop the row; a first name is enough to go on.
    if (text::rtrim(p.lname).empty() && text::rtrim(p.fname).empty())
        return {};
    const std::string key = player_expiration_key(p.edate);
    // A life member's key is 99990101, so the year 9999 marks him. With "Y" he still has to pass
    // the range below: his key is under the open upper bound 99991231 but over a typed end such as
    // 20251231.
    if (text::upper(c.life) != "Y" && text::val(text::left(key, 4)) == 9999)
        return {};
    if (!text::trim(c.states).empty()) {
        // The state is looked for anywhere in the typed text, so "NY" is found in "NJ NY". An
        // empty state would be found in any text, hence its own test.
        const std::string state = text::upper(text::rtrim(p.state));
        if (state.empty() || c.states.find(state) == std::string::npos)
            return {};
    }
    std::vector<std::string> why;
    if (key.empty()) {
        // No date to compare. No expiration (blank, or the day Player Entry and the imports
        // store for none, which every screen shows empty) is below every range; a stored
        // text that is no date is on the labels while no range is typed, and outside any
        // typed range.
        if (text::read_stored_date(p.edate).kind == text::stored_date_kind::none)
            why.emplace_back("no expiration date");
        else if (!expiration_key(c.from_date).empty() || !expiration_key(c.to_date).empty())
            why.emplace_back("an expiration that is no date");
    } else {
        // Both bounds belong to the range: 01/01/2024 to 12/31/2024 takes in 20240101 and 20241231
        // themselves.
        const double v = key_value(key);
        if (v < key_value(lower_key(c)) || v > key_value(upper_key(c)))
            return {};
    }
    if (c.city_rule) {
        if (text::trim(p.city).empty())
            why.emplace_back("no address");
        else if (p.city.find('*') != std::string::npos)
            why.emplace_back("an address marked *");
    }
    if (why.empty())
        return {true, {}};
    // The expiration and the city rule add at most one reason each, so two entries are the most
    // there can be.
    return {false, why.size() == 1 ? why[0] : why[0] + " and " + why[1]};
}

bool label_wanted(const player_row& p, const label_choice& c) { return label_verdict_of(p, c).written; }

bool club_name(std::string_view fullname)
{
    const std::string name = text::upper(fullname);
    for (std::string_view k : club_keywords)
        if (name.find(k) != std::string::npos)
            return true;
    return false;
}

std::string club_list_name(const player_row& p)
{
    return text::rtrim(p.fname) == "N/A" ? text::rtrim(p.lname) : label_name(p);
}

long write_labels(const label_choice& c, const row_progress& each_row, const label_progress& written,
                  files::field_notes* notes)
{
    // Stands in when the caller wants no notes, so the loop need not test for them; it is dropped
    // on return.
    files::field_notes own;
    files::field_notes& kept = notes ? *notes : own;
    long count = 0;
    files::text_writer out(c.file);
    auto players = open_players_by_name();
    for (; !players_rs.eof(); players_rs.move_next()) {
        // Calling an empty std::function throws, so both callbacks are tested before use.
        if (each_row)
            each_row();
        const player_row p = read_player_row(players_rs);
        const label_verdict verdict = label_verdict_of(p, c);
        if (!verdict.written) {
            if (!verdict.left_out_why.empty())
                kept.left_out(label_name(p), verdict.left_out_why);
            continue;
        }
        const std::string name = label_name(p);
        out.line(safe_label_line(kept, name, address_block(p), player_expiration_key(p.edate)));
        ++count;
        if (written)
            written(count, name);
    }
    players.close();
    out.close();
    return count;
}

long write_club_list(const row_progress& each_row, const label_progress& written, files::field_notes* notes)
{
    files::field_notes own;
    files::field_notes& kept = notes ? *notes : own;
    long count = 0;
    files::text_writer out(club_list_path);
    auto players = open_players_by_name();
    for (; !players_rs.eof(); players_rs.move_next()) {
        if (each_row)
            each_row();
        const player_row p = read_player_row(players_rs);
        // The name is the only test here: expiration, state and city play no part, and a row
        // passed over leaves no note.
        if (!club_name(p.fullname))
            continue;
        const std::string name = club_list_name(p);
        // The empty key is still written as a quoted field, which keeps the line at five fields.
        out.line(safe_label_line(kept, name, address_block(p), ""));
        ++count;
        if (written)
            written(count, name);
    }
    players.close();
    out.close();
    return count;
}

}  // namespace exchange
