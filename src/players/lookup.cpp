/*
 * Builds the lines of the name look-up and reads the player number back out of them.
 * lookup_players seeks in the name index, filters the rows with listed_by_lookup and hands the
 * fields to lookup_line. The line is the only carrier of the player's identity:
 * lookup_line_playernum takes the number from its last characters, so the two must change together
 * with the widths in the header.
 */
#include "players/lookup.h"

#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "players/figures.h"
#include "platform/text/text.h"

std::string lookup_text(std::string_view last_name_box, std::string_view first_name_box)
{
    return text::trim(text::trim(last_name_box) + " " + text::trim(first_name_box));
}

bool listed_by_lookup(std::string_view lname, std::string_view fname)
{
    if (is_hidden_player(lname) || lname.starts_with('\0'))
        return false;
    if (!fname.empty() && fname.front() == ' ')
        return false;
    return !(text::trim(lname).empty() && text::trim(fname).empty());
}

std::string membership_number_text(std::string_view korbanum)
{
    // A whole or decimal number is what the number pattern of the membership column
    // formats; anything else is shown as it is.
    if (!is_number_text(korbanum))
        return std::string(korbanum);
    return text::format_number(text::val(korbanum), "#######0");
}

std::string lookup_line(const lookup_fields& p)
{
    std::string line;
    // The columns add up to 23+2+7+1+30+1+30+1+27+1+2+1+5+7 = 138, which is lookup_line_width. A
    // changed column must keep the number at the very end.
    line.reserve(lookup_line_width + 16);
    line += text::pad_right(text::rtrim(p.lname) + " " + text::rtrim(p.fname), 23);
    line += "  ";
    // The seven blanks in front make a short number right-aligned. A longer text loses its
    // leftmost characters, so the columns after it do not shift.
    line += text::right(text::space(7) + membership_number_text(p.korbanum), 7);
    line += " ";
    line += text::pad_right(p.address1, 30);
    line += " ";
    line += text::pad_right(p.address2, 30);
    line += " ";
    line += text::pad_right(p.city, 27);
    line += " ";
    line += text::pad_right(p.state, 2);
    line += " ";
    line += text::pad_right(p.zip, 5);
    // The number with the blank that stands for its sign, right-aligned; a seven-digit
    // number fills the column.
    line += text::right(text::space(lookup_number_width) + " " + std::to_string(p.playernum),
                        lookup_number_width);
    return line;
}

long lookup_line_playernum(std::string_view line)
{
    const double v = text::val(text::right(line, lookup_number_width));
    return static_cast<long>(v);
}

std::vector<std::string> lookup_players(std::string_view look_up)
{
    std::vector<std::string> lines;
    if (look_up.empty())
        return lines;
    const std::string wanted = text::upper(look_up);
    const long width = text::length(look_up);

    auto players = open_players_by_name();
    players_rs.seek(">=", std::string(look_up));
    if (players_rs.no_match() || players_rs.eof())
        return lines;
    // The count goes up in the loop header, so a row skipped by the continue below counts too.
    // Fifty unlisted rows in a row therefore end the look-up with no lines.
    for (int examined = 0; examined < lookup_row_limit && !players_rs.eof();
         ++examined, players_rs.move_next()) {
        const std::string full = players_rs.get(player_fields::fullname).as_text();
        // The rows come in name order, so the first name that does not begin with the text ends
        // the matches. The prefix is cut to the same width as the text and both are in upper case,
        // so letter case plays no part.
        if (text::upper(text::left(full, width)) != wanted)
            break;
        lookup_fields p;
        p.lname = players_rs.get(player_fields::lname).as_text();
        p.fname = players_rs.get(player_fields::fname).as_text();
        if (!listed_by_lookup(p.lname, p.fname))
            continue;
        p.address1 = players_rs.get(player_fields::address1).as_text();
        p.address2 = players_rs.get(player_fields::address2).as_text();
        p.city = players_rs.get(player_fields::city).as_text();
        p.state = players_rs.get(player_fields::state).as_text();
        p.zip = players_rs.get(player_fields::zip).as_text();
        p.korbanum = players_rs.get(player_fields::korbanum).as_text();
        p.playernum = static_cast<long>(players_rs.get(player_fields::playernum).as_int());
        lines.push_back(lookup_line(p));
    }
    return lines;
}
