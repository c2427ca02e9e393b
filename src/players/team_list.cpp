/*
 * Builds the lines of the team list and writes them to a file. build_team_list reads the teams,
 * looks up each member by number, passes names through the field notes and formats the result with
 * team_list_row. Sorting, the count caption and the file output work on finished lines or a count
 * and don't touch the tables.
 */
#include "players/team_list.h"

#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/team_row.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>

std::string team_list_header()
{
    // Over the rows of two-digit events exactly; a one-digit event's name and members
    // begin one character sooner, under the heading's first letter.
    return "# Rating " + text::pad_right("Team Name", team_name_width) + " Players";
}

std::string team_list_member(std::string_view fname, std::string_view lname)
{
    return std::string(fname) + " " + std::string(lname);
}

std::string team_list_row(long eventnum, long rating, std::string_view teamname,
                          const std::array<std::string, 5>& members)
{
    // Event 12 with rating 1234 begins "12 01234 ", nine characters like "# Rating " in the
    // header; event 7 takes only eight.
    std::string row = std::to_string(eventnum) + " " + text::zero_pad(rating, 5) + " " +
                      text::pad_right(teamname, team_name_width) + " ";
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The separator goes before each member but the first, so five members give four
        // backslashes even when places are empty.
        if (i) row += "\\";
        row += members[i];
    }
    return row;
}

std::string team_count_caption(long count)
{
    return "Total number of teams is " + text::str(static_cast<double>(count));
}

event_flags all_events_selected()
{
    event_flags f{};
    // Filling starts at index 1, so flag 0 keeps the false it got from the empty initializer.
    std::fill(f.begin() + 1, f.end(), true);
    return f;
}

std::vector<team_list_line> build_team_list(const event_flags& selected, files::field_notes* notes)
{
    // Stands in when the caller passes no notes, so names go through the same field handling
    // either way.
    files::field_notes own;
    files::field_notes& kept = notes ? *notes : own;
    std::vector<team_list_line> rows;
    auto players = open_players();
    auto teams = open_teams();
    for (; !teams_rs.eof(); teams_rs.move_next()) {
        const team_row row = read_team_row(teams_rs);
        const long eventnum = row.eventnum;
        // The range is tested before the flag is read: event 0 or 100 would otherwise pass as
        // selected or index beyond the 100 flags.
        if (eventnum < 1 || eventnum >= static_cast<long>(selected.size()) ||
            !selected[static_cast<std::size_t>(eventnum)])
            continue;
        const std::string who = text::rtrim(row.teamname);
        std::array<std::string, team_places> members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // This blank stays when the place holds no positive number or the player is not found,
            // so later members keep their positions.
            members[i] = empty_team_list_member;
            const long m = row.members[i];
            if (m <= 0) continue;
            if (const auto p = find_player(players_rs, m))
                members[i] = kept.field(team_list_member(p->fname, p->lname), who, team_list_format);
        }
        rows.push_back({team_list_row(eventnum, row.teamrating, kept.field(row.teamname, who, team_list_format),
                                      members),
                        row.recordnum});
    }
    return rows;
}

void sort_as_listed(std::vector<std::string>& lines)
{
    // A stable sort leaves lines that collate as equal in the order they came in.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return text::collate(a, b) < 0;
    });
}

void write_team_list_file(const std::vector<std::string>& rows)
{
    std::vector<std::string> lines;
    lines.reserve(rows.size() + 1);
    lines.emplace_back(team_list_file_header);
    lines.insert(lines.end(), rows.begin(), rows.end());
    files::write_lines(team_list_file_path(), lines);
}

std::string team_list_file_path() { return tournament_path + std::string(team_list_file_name); }
