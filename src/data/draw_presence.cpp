/*
 * Finds where one entrant still stands in an event by reading three places in turn: the
 * round-robin group rows, the elimination draw file and the score rows. The event row is read
 * first, because it decides whether group places are matched by team number or by player number.
 * The groups found in the first pass are then used in the last one, where a team's ties are
 * recognised by group and member, so the passes cannot change order.
 */
#include "data/draw_presence.h"

#include "data/elimination_draw_file.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <charconv>

namespace {

// A team event's groups hold team numbers; every other event's, player numbers.
bool groups_hold_teams(const std::optional<event_row>& ev) { return ev && ev->tem == 1; }

// The numbers of the event's draw file; none when the event has no draw file.
std::vector<long> elimination_draw_numbers(int eventnum)
{
    const std::string path = tournament_path + elimination_draw_file_name(eventnum);
    if (!files::exists(path)) return {};
    return draw_file_numbers(files::read_lines(path), path);
}

bool contains(const std::vector<long>& numbers, long n)
{
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

std::vector<long> draw_file_numbers(const std::vector<std::string>& lines, const std::string& path)
{
    std::vector<long> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = text::trim_view(lines[i]);
        if (line.empty()) continue;
        long n = 0;
        const char* first = line.data();
        const char* last = line.data() + line.size();
        const auto [end, ec] = std::from_chars(first, last, n);
        // Both tests are needed: "12a" parses as 12 but stops before the end, while a number too
        // large for a long sets the error code. "-3" passes, as a bye. Empty lines are skipped but
        // still counted, so the number reported is the line's place in the file.
        if (ec != std::errc() || end != last)
            throw files::error("Line " + std::to_string(i + 1) + " of the draw file " + path + " (\"" +
                                   std::string(line) + "\") is not a player number or a bye, so the draw "
                                   "cannot be read.",
                               path);
        out.push_back(n);
    }
    return out;
}

draw_presence find_draw_presence(int eventnum, const entrant_numbers& who)
{
    draw_presence out;
    out.eventnum = eventnum;
    const bool team_event = groups_hold_teams(read_event(eventnum));
    const long place_number = team_event ? who.team : who.player;

    {
        // The inner block ends the use of RRGroups before Scores is opened.
        auto rrgroups = open_rrgroups();
        if (place_number > 0 && rrgroups_rs.record_count() > 0) {
            // The seek may land on a later event's row when this event has none; the event check
            // in the loop then ends it at once.
            rrgroups_rs.seek(">=", key3(eventnum));
            if (!rrgroups_rs.no_match())
                for (; !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
                    const rrgroups_row row = read_rrgroups_row(rrgroups_rs);
                    if (row.eventnum != eventnum) break;
                    if (row.recordid == rrgroups_header_key(eventnum) || row.player != place_number) continue;
                    if (!std::count(out.groups.begin(), out.groups.end(), row.groupnum))
                        out.groups.push_back(row.groupnum);
                }
        }
    }
    std::sort(out.groups.begin(), out.groups.end());

    if (who.player > 0) out.elimination_draw = contains(elimination_draw_numbers(eventnum), who.player);

    auto scores = open_scores();
    if (scores_rs.record_count() == 0) return out;
    scores_rs.seek(">=", key3(eventnum));
    if (scores_rs.no_match()) return out;
    for (; !scores_rs.eof(); scores_rs.move_next()) {
        const score_row row = read_score_row(scores_rs);
        if (row.eventnum != eventnum) break;
        if (!is_match_played(row)) continue;
        // A number of 0 must match nothing, or an empty member place would claim every match with
        // an empty side.
        const auto names = [&](long n) { return n > 0 && (row.player1 == n || row.player2 == n); };
        bool its = false;
        // Matches of type "S" are matched by player number even in a team event; so is every match
        // when no team number is given. Otherwise, for team 4 in group 2 with members 11, 12 and
        // 0, a group 2 match with 12 as a side counts, but the same sides in group 3 do not.
        if (row.typematch == "S" || !team_event || who.team <= 0) {
            its = names(who.player);
        } else if (std::count(out.groups.begin(), out.groups.end(), row.groupnum)) {
            // A tie of a team event is played by the members of the teams of a group.
            for (long m : who.members) its = its || names(m);
        }
        if (its) {
            ++out.matches_played;
            out.played_keys.insert(row.recordid);
        }
    }
    return out;
}
