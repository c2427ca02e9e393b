/*
 * Turns stored player rows into the texts of the entry boxes and writes box texts back as new or
 * changed rows. boxes_of_row fills the boxes; change_player later compares the edited boxes with
 * that first filling, so only edits reach the row. add_player and change_player both check the
 * names and the rating before they open a table, then work inside a store action. Adding also
 * looks for a duplicate and picks a free number. Both hand the adjusted texts back through the
 * boxes argument, and only on success.
 */
#include "players/player_record.h"

#include "data/held_numbers.h"
#include "data/open.h"
#include "data/player_row.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <cmath>
#include <cstdint>
#include <set>

std::optional<month_day_year_parts> split_month_day_year(std::string_view t)
{
    // "5-1999" gives month 5, year 1999 and has_day false. With "5--1999" has_day is true although
    // the day is empty: it reports the second separator, not a usable day.
    const std::size_t first = t.find('-');
    if (first == std::string_view::npos)
        return std::nullopt;
    month_day_year_parts p;
    p.month = std::string(t.substr(0, first));
    const std::string_view rest = t.substr(first + 1);
    const std::size_t second = rest.find('-');
    if (second != std::string_view::npos) {
        p.day = std::string(rest.substr(0, second));
        p.year = std::string(rest.substr(second + 1));
        p.has_day = true;
    } else {
        p.year = std::string(rest);
    }
    return p;
}

std::optional<month_day_year_parts> date_box_parts(std::string_view box)
{
    // Only the two separators are checked, so "--" passes with three empty parts; a caller that
    // needs numbers has to test them.
    auto p = split_month_day_year(text::trim(box));
    if (!p || !p->has_day)
        return std::nullopt;
    return p;
}

std::string stored_date_text(std::string_view box)
{
    const std::string t = text::trim(box);
    if (auto d = text::parse_date_lenient(t))
        return text::format_date(*d, "mm/dd/yyyy");
    return t;
}

player_boxes boxes_of_row(const store::table& players)
{
    const player_row p = read_player_row(players);
    player_boxes b;
    b.name2 = p.lname;
    b.name3 = p.fname;
    b.address1 = p.address1;
    b.address2 = p.address2;
    b.city = p.city;
    b.state = p.state;
    b.zip = p.zip;
    b.telnum = p.telnum;
    b.korbanum = p.korbanum;
    b.club = p.club;
    b.country = p.country;

    // The rank right-aligned in four places; no rank (0 or below) shows as 0.
    std::int64_t rank = p.ittf;
    if (rank < 1) rank = 0;
    const std::string r = std::to_string(rank);
    // Rank 7 becomes three blanks and a 7; a rank of four or more digits is left whole.
    b.ittfrank = text::length(r) < 4 ? text::space(4 - text::length(r)) + r : r;

    b.rating = std::to_string(p.rating);
    // The check boxes and the sex are normalised for display: a stored value other than 1 shows as
    // 0, and a sex other than F as M. change_player writes a box only when it differs from what
    // was shown, so the stored value survives until the user changes that box.
    b.dbltm = p.dblstm == 1 ? 1 : 0;
    b.team = p.team == 1 ? 1 : 0;
    b.sex = p.sex == "F" ? "F" : "M";

    b.birthdate = text::shown_stored_date(p.bday, date_box_pattern);
    b.expdate = text::shown_stored_date(p.edate, date_box_pattern);
    return b;
}

std::string full_name(std::string_view last_name, std::string_view first_name)
{
    // Two names of 30 characters join to 61, so the cut to 50 drops the last 11 of the first name.
    return text::left(text::trim(last_name) + " " + text::trim(first_name), 50);
}

bool player_name_blank(const player_boxes& b)
{
    return text::trim(b.name2).empty() || text::trim(b.name3).empty();
}

bool rating_in_range(std::string_view rating_box)
{
    // Rounding first matches box_number, which also rounds halves away from zero: 32767.4 passes
    // as 32767, while 32767.5 becomes 32768 and is refused. The lower limit is -32768.
    const double r = std::round(text::val(rating_box));
    return r >= -max_rating - 1 && r <= max_rating;
}

bool player_exists(std::string_view last_name, std::string_view first_name,
                   std::string_view korbanum_box)
{
    // The full name as typed is looked for, cut as the table stores it (a long name is
    // otherwise never found again); the walk goes on over the rows that spell it exactly
    // as typed.
    const std::string wanted = full_name(last_name, first_name);
    // Membership numbers are compared by value, so "0123" matches "123". An empty box reads as 0,
    // and add_player stores "0" for it, so two namesakes without a number count as duplicates.
    const double number = text::val(korbanum_box);

    auto players = open_players_by_name();
    players_rs.seek("=", wanted);
    if (players_rs.no_match())
        return false;
    while (!players_rs.eof()) {
        const player_row p = read_player_row(players_rs);
        if (text::val(p.korbanum) == number)
            return true;
        players_rs.move_next();
        if (players_rs.eof())
            break;
        const player_row next = read_player_row(players_rs);
        // Rows of one name stand together in this order, so the first different name ends the
        // walk.
        if (full_name(next.lname, next.fname) != wanted)
            break;
    }
    return false;
}

namespace {

// The number after the highest one in `players_rs` (ordered by number), stepping over
// any number that is taken or `held`.
long next_number_in_open_table(const std::set<long>& held)
{
    return free_player_number(players_rs, highest_player_number(players_rs) + 1, held);
}

std::string or_blank(const std::string& s) { return s.empty() ? " " : s; }
std::string or_zero(const std::string& s) { return s.empty() ? "0" : s; }

int box_number(std::string_view box) { return static_cast<int>(std::lround(text::val(box))); }

}  // namespace

long new_player_number()
{
    // Nothing is reserved here: add_player works the number out again inside its own action, so
    // the number it gives can differ from this one.
    const std::set<long> held = held_player_numbers(read_number_holders());
    auto players = open_players();
    return next_number_in_open_table(held);
}

add_result add_player(player_boxes& boxes)
{
    if (player_name_blank(boxes))
        return {record_outcome::blank_name, 0};
    if (!rating_in_range(boxes.rating))
        return {record_outcome::bad_rating, 0};

    // The action starts before the duplicate test so that the test, the number given and the new
    // row belong together.
    store::action act;
    if (player_exists(boxes.name2, boxes.name3, boxes.korbanum))
        return {record_outcome::duplicate, 0};

    // What the boxes show once the player is added: the blanks and zeros written.
    player_boxes b = boxes;
    b.address1 = or_blank(b.address1);
    b.address2 = or_blank(b.address2);
    b.city = or_blank(b.city);
    b.state = or_blank(b.state);
    b.zip = or_blank(b.zip);
    b.telnum = or_blank(b.telnum);
    b.club = or_blank(b.club);
    b.country = or_blank(b.country);
    b.korbanum = or_zero(b.korbanum);
    b.ittfrank = or_zero(b.ittfrank);
    b.rating = or_zero(b.rating);

    const std::set<long> held = held_player_numbers(read_number_holders());
    auto players = open_players();
    const long number = next_number_in_open_table(held);
    mark_player_number_given(number);
    player_row p;
    p.playernum = number;
    p.lname = text::left(text::trim(b.name2), 30);
    p.fname = text::left(text::trim(b.name3), 30);
    p.address1 = text::left(b.address1, 30);
    p.address2 = text::left(b.address2, 30);
    p.city = text::left(b.city, 30);
    p.state = text::left(b.state, 2);
    p.zip = text::left(b.zip, 10);
    p.telnum = text::left(b.telnum, 30);
    p.korbanum = text::left(b.korbanum, 8);
    p.club = text::left(b.club, 13);
    p.country = text::left(b.country, 50);
    p.ittf = box_number(b.ittfrank);
    p.rating = box_number(b.rating);
    p.tourn = 0;
    // A blank date is stored as 1/1/1900, whereas change_player leaves the stored date alone when
    // its box is blank.
    p.bday = text::trim(b.birthdate).empty() ? std::string("1/1/1900")
                                             : text::left(stored_date_text(b.birthdate), 10);
    p.edate = text::trim(b.expdate).empty() ? std::string("1/1/1900")
                                            : text::left(stored_date_text(b.expdate), 10);
    p.dblstm = b.dbltm;
    p.team = b.team;
    p.sex = text::left(or_blank(b.sex), 1);
    // Made from the names as typed, not from the 30-character fields, because player_exists builds
    // its search text the same way.
    p.fullname = full_name(b.name2, b.name3);
    players_rs.add_new();
    write_player_row(players_rs, p);
    players_rs.update();
    players.close();

    boxes = b;
    return {record_outcome::done, number};
}

record_outcome change_player(long playernum, player_boxes& boxes, const player_boxes& shown)
{
    if (player_name_blank(boxes))
        return record_outcome::blank_name;
    if (!rating_in_range(boxes.rating))
        return record_outcome::bad_rating;

    // b holds the texts fitted to the table, while the tests for a change below compare the
    // untouched boxes with shown. Trimming alone therefore never marks a field: a stored "Oslo "
    // that the user left alone is not rewritten as "Oslo".
    player_boxes b = boxes;
    b.name2 = text::left(text::trim(b.name2), 30);
    b.name3 = text::left(text::trim(b.name3), 30);
    // The order matters: a box of blanks trims to nothing and then becomes the single blank, so an
    // empty text is not stored.
    auto fitted = [](const std::string& s, long width) {
        return text::left(or_blank(text::trim(s)), width);
    };
    b.address1 = fitted(b.address1, 30);
    b.address2 = fitted(b.address2, 30);
    b.city = fitted(b.city, 30);
    b.telnum = fitted(b.telnum, 30);
    b.state = fitted(b.state, 2);
    b.korbanum = fitted(b.korbanum, 8);
    b.club = fitted(b.club, 13);
    b.country = fitted(b.country, 5);

    store::action act;
    auto players = open_players();
    auto found = find_player(players_rs, playernum);
    if (!found)
        return record_outcome::not_found;
    player_row& p = *found;
    // Each field from its box only when the user changed the box; only those fields are
    // written, so what another screen or an import stored meanwhile stays.
    player_field_set changed;
    auto from_box = [&](const std::string& now, const std::string& then, player_field field,
                        std::string player_row::*member, const std::string& value) {
        if (now == then)
            return;
        p.*member = value;
        changed.add(field);
    };
    using pf = player_field;
    from_box(boxes.name2, shown.name2, pf::lname, &player_row::lname, b.name2);
    from_box(boxes.name3, shown.name3, pf::fname, &player_row::fname, b.name3);
    from_box(boxes.address1, shown.address1, pf::address1, &player_row::address1, b.address1);
    from_box(boxes.address2, shown.address2, pf::address2, &player_row::address2, b.address2);
    from_box(boxes.city, shown.city, pf::city, &player_row::city, b.city);
    from_box(boxes.telnum, shown.telnum, pf::telnum, &player_row::telnum, b.telnum);
    from_box(boxes.state, shown.state, pf::state, &player_row::state, b.state);
    from_box(boxes.korbanum, shown.korbanum, pf::korbanum, &player_row::korbanum, b.korbanum);
    from_box(boxes.club, shown.club, pf::club, &player_row::club, b.club);
    from_box(boxes.country, shown.country, pf::country, &player_row::country, b.country);
    from_box(boxes.zip, shown.zip, pf::zip, &player_row::zip, text::left(or_blank(b.zip), 10));
    from_box(boxes.sex, shown.sex, pf::sex, &player_row::sex, text::left(or_blank(b.sex), 1));
    // The texts are compared, not the numbers, so emptying a box that showed 0 counts as a change
    // and writes 0.
    if (boxes.ittfrank != shown.ittfrank) {
        p.ittf = box_number(b.ittfrank);
        changed.add(pf::ittf);
    }
    if (boxes.rating != shown.rating) {
        p.rating = box_number(b.rating);
        changed.add(pf::rating);
    }
    // A date is rewritten only when the user picked a new one: a stored "LIFE", a short
    // year or a date in another form is never replaced by the form the box shows it in.
    if (boxes.birthdate != shown.birthdate && !text::trim(b.birthdate).empty()) {
        p.bday = text::left(stored_date_text(b.birthdate), 10);
        changed.add(pf::bday);
    }
    if (boxes.expdate != shown.expdate && !text::trim(b.expdate).empty()) {
        p.edate = text::left(stored_date_text(b.expdate), 10);
        changed.add(pf::edate);
    }
    if (boxes.dbltm != shown.dbltm) {
        p.dblstm = b.dbltm;
        changed.add(pf::dblstm);
    }
    if (boxes.team != shown.team) {
        p.team = b.team;
        changed.add(pf::team);
    }
    if (changed.has(pf::lname) || changed.has(pf::fname)) {
        // Uses the row's names after the edits, so a half the user did not change comes from the
        // row as it is stored now.
        p.fullname = full_name(p.lname, p.fname);
        changed.add(pf::fullname);
    }
    // With nothing changed the row is not touched, yet the outcome is still done and the boxes
    // come back fitted.
    if (!changed.empty()) {
        players_rs.edit();
        write_player_fields(players_rs, p, changed);
        players_rs.update();
    }
    players.close();

    boxes = b;
    return record_outcome::done;
}
