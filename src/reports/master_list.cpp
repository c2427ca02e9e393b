/*
 * Reads the master list through the shared cursor players_rs, in name-index order, and formats
 * players for the screen or for printing. The page functions open the table, place the cursor and
 * let fill_page collect rows from there. No position survives between calls, so paging finds its
 * place again from a full name taken from a row on show. The printed list walks the whole table
 * with its own filter, which lets pairs through, and its own row format.
 */
#include "reports/master_list.h"

#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

namespace {

constexpr int previous_page_steps = 24;

// Only the fields the list shows: a walk over the whole master list reads no more.
master_player read_player(const store::table& t)
{
    player_row r = read_player_fields(
        t, {player_field::playernum, player_field::lname, player_field::fname, player_field::city,
            player_field::state, player_field::korbanum, player_field::club, player_field::rating,
            player_field::edate, player_field::fullname});
    // Values are matched to master_player by position, and most are strings, so two swapped ones
    // would still compile. Keep this order in step with the struct, and request any added field
    // above.
    return {r.playernum, std::move(r.lname), std::move(r.fname), std::move(r.city), std::move(r.state),
            std::move(r.korbanum), std::move(r.edate), std::move(r.club), std::move(r.fullname), r.rating};
}

bool names_blank(std::string_view lname, std::string_view fname)
{
    return text::rtrim(lname).empty() && text::rtrim(fname).empty();
}

bool unmarked(std::string_view lname)
{
    // The empty test guards front(). An empty last name passes here; callers that mind it check
    // the first name as well.
    return lname.empty() || (lname.front() != '\0' && lname.front() != ' ' && !is_hidden_player(lname));
}

// s followed by blanks up to n characters; a longer s is kept whole.
std::string filled(std::string_view s, long n)
{
    return text::length(s) >= n ? std::string(s) : text::pad_right(s, n);
}

// The expiration date as the lists show a stored date, filled to 10 so that the club
// column stays in place.
std::string expiration_column(std::string_view edate)
{
    return filled(text::shown_stored_date(edate, "mm/dd/yyyy"), 10);
}

// 85 gives "  85" and 0 gives "   0"; a number over four digits keeps its last four.
std::string rating_column(long rating) { return text::right("    " + std::to_string(rating), 4); }

// Adds the rows of the players from the current record on, until a page is full or the
// table ends.
std::vector<master_row> fill_page(bool pass_over_blank_names)
{
    // Starts at the current record, so the caller must have opened the table and placed the
    // cursor. Skipped records still advance the cursor but take no room on the page. The names are
    // tested before read_player, so a rejected player costs no full read.
    std::vector<master_row> rows;
    for (; !players_rs.eof() && rows.size() < master_page_size; players_rs.move_next()) {
        const store::value lname = players_rs.get(player_fields::lname);
        if (!shown_on_master_list(lname.text_view()))
            continue;
        if (pass_over_blank_names &&
            names_blank(lname.text_view(), players_rs.get(player_fields::fname).text_view()))
            continue;
        const master_player p = read_player(players_rs);
        rows.push_back({master_list_row(p), p.fullname, p.playernum});
    }
    return rows;
}

}  // namespace

std::string master_list_header()
{
    return "  Last Name" + text::space(10) + "First Name" + text::space(10) + "City" +
           "   State KORBA# Rating Expiration Club     ";
}

std::string master_list_row(const master_player& p)
{
    return text::pad_right(text::trim(p.lname), 20) + " " + text::pad_right(text::trim(p.fname), 20) +
           text::pad_right(text::trim(p.city), 15) + " " + text::pad_right(text::trim(p.state), 2) +
           " " + text::pad_right(text::trim(p.korbanum), 7) + "  " + rating_column(p.rating) + " " +
           expiration_column(p.edate) + " " + text::left(p.club, 10);
}

std::string entire_list_line(const master_player& p)
{
    // Fields that must not overrun are cut with text::left before filling. The last name is not,
    // so one of 24 characters pushes the later columns 4 places right.
    return filled(text::trim(p.lname), 20) + " " + filled(text::left(p.fname, 15), 20) +
           filled(text::left(p.city, 15), 15) + " " + filled(p.state, 2) + " " +
           filled(text::left(p.korbanum, 7), 7) + "  " + rating_column(p.rating) + " " + expiration_column(p.edate) +
           " " + text::left(p.club, 10);
}

bool shown_on_master_list(std::string_view lname)
{
    return unmarked(lname) && lname.find('/') == std::string_view::npos;
}

bool printed_on_master_list(std::string_view lname, std::string_view fname)
{
    // A player with an empty last name is still printed when the first name holds something.
    return unmarked(lname) && !names_blank(lname, fname);
}

std::vector<master_row> master_first_page()
{
    // The variable is not used again, but it must stay in scope: it keeps the table behind
    // players_rs open until the return.
    auto players = open_players_by_name();
    if (players_rs.eof())
        return {};
    players_rs.move_first();
    return fill_page(false);
}

std::vector<master_row> master_jump(std::string_view typed)
{
    auto players = open_players_by_name();
    if (players_rs.eof())
        return {};
    if (typed.empty())
        players_rs.move_first();
    else
        players_rs.seek(">=", std::string(typed));
    if (players_rs.eof())
        return {};
    // Passing true drops players with an empty last name and a blank first name, whom the other
    // pages keep.
    return fill_page(true);
}

std::vector<master_row> master_next_page(std::string_view after)
{
    auto players = open_players_by_name();
    if (players_rs.eof())
        return {};
    players_rs.seek(">=", std::string(after));
    if (players_rs.eof())
        return {};
    // The seek lands on the named player, so one step on starts the page behind it. Given the 24th
    // row, the new page opens with the old 25th.
    players_rs.move_next();
    return fill_page(false);
}

std::vector<master_row> master_previous_page(std::string_view first)
{
    auto players = open_players_by_name();
    if (players_rs.eof())
        return {};
    if (first.empty()) {
        players_rs.move_first();
        return fill_page(false);
    }
    players_rs.seek("<=", std::string(first));
    if (players_rs.no_match()) {
        players_rs.move_first();
        return fill_page(false);
    }
    // Steps count records, shown or not. From record 30 they reach record 6, and 25 shown rows
    // then end at record 30; with hidden records in between, the page runs on past it.
    for (int step = 0; step < previous_page_steps; ++step) {
        players_rs.move_previous();
        if (players_rs.bof())
            break;
    }
    // Fewer than 24 records lay before the start, so the cursor has left the table and must return
    // to a real record before filling.
    if (players_rs.bof())
        players_rs.move_first();
    return fill_page(false);
}

std::optional<std::vector<std::string>> master_entire_list()
{
    std::vector<std::string> lines;
    auto players = open_players_by_name();
    // An empty table gives nullopt, while a table whose players are all filtered out gives an
    // empty vector.
    if (players_rs.eof())
        return std::nullopt;
    for (; !players_rs.eof(); players_rs.move_next()) {
        if (printed_on_master_list(players_rs.get(player_fields::lname).text_view(),
                                   players_rs.get(player_fields::fname).text_view()))
            lines.push_back(entire_list_line(read_player(players_rs)));
    }
    return lines;
}
