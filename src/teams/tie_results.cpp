/*
 * Reads the teams and rosters behind a tie and moves its singles between the Scores table and the
 * tie score screen's data. The private helpers work on the shared table cursors, so the public
 * functions open the tables before calling them. A result is keyed by event, group and two players
 * in order, and since either team may have been on the A-B-C side, lookups for a restore and
 * deletions for a save cover both orders. Saving puts the lineup code in the row's advance field,
 * and restoring uses that code to find the singles again.
 */
#include "teams/tie_results.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/team_row.h"
#include "platform/text/text.h"
#include "roundrobin/match_result.h"
#include "teams/tie_order.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

std::optional<team_row> find_team(long recordnum)
{
    // A bye's number of 0 or less ends here, so callers can pass a place's number untested.
    if (recordnum <= 0) return std::nullopt;
    teams_rs.seek("=", recordnum);
    if (teams_rs.no_match()) return std::nullopt;
    return read_team_row(teams_rs);
}

// The members of a team on open teams and Players cursors.
std::vector<tie_member> roster_of(long recordnum)
{
    std::vector<tie_member> roster;
    const auto team = find_team(recordnum);
    if (!team) return roster;
    for (long member : team->members) {
        if (member <= 0) continue;
        const auto player = find_player(players_rs, member);
        // Players without a row in the player table are left out, so a roster can be shorter than
        // the team and its indexes are not member places.
        if (!player) continue;
        roster.push_back({member, tie_player_item(player->lname, player->fname, member)});
    }
    return roster;
}

// The stored row of a pair of players under either key order, on an open Scores cursor.
std::optional<score_row> find_either_order(int eventnum, int groupnum, long p, long q)
{
    if (auto row = find_score_row(scores_rs, rr_match_key(eventnum, groupnum, p, q))) return row;
    return find_score_row(scores_rs, rr_match_key(eventnum, groupnum, q, p));
}

void delete_key(const std::string& key)
{
    // A key that is not stored is passed over, so the same pair may be deleted more than once.
    scores_rs.seek("=", key);
    if (!scores_rs.no_match()) scores_rs.remove();
}

void delete_pair(int eventnum, int groupnum, long p, long q)
{
    delete_key(rr_match_key(eventnum, groupnum, p, q));
    delete_key(rr_match_key(eventnum, groupnum, q, p));
}

bool holds(const std::vector<tie_member>& roster, long player)
{
    return std::any_of(roster.begin(), roster.end(), [&](const tie_member& m) { return m.playernum == player; });
}

}  // namespace

tie_group read_tie_group(int eventnum, int groupnum, int group_size)
{
    tie_group group;
    // The places are sized before the draw is read, so an event without a draw still gives
    // group_size default places, with drawn left false.
    group.places.resize(static_cast<std::size_t>(std::max(group_size, 0)));
    const auto rows = read_event_groups(eventnum);
    if (!rows) return group;
    group.drawn = true;
    auto teams = open_teams();
    for (const rrgroups_row& row : rows->places) {
        if (row.groupnum != groupnum) continue;
        // A row outside the grid sets no place, but its team still joins group.teams below.
        const bool on_grid = row.position >= 0 && row.position < group_size;
        tie_place* place = on_grid ? &group.places[static_cast<std::size_t>(row.position)] : nullptr;
        if (row.player <= 0) {
            if (place) place->kind = tie_place_kind::bye;
            continue;
        }
        const auto team = find_team(row.player);
        // A team no longer in the table is skipped, and its place keeps the default kind.
        if (!team) continue;
        if (place) *place = {tie_place_kind::team, team->recordnum, team->teamname};
        group.teams.push_back({row.position + 1, team->recordnum, team->teamname,
                               tie_team_item(team->teamname, team->recordnum), row.advanceposition});
    }
    return group;
}

tie_event_names read_tie_event_names(int eventnum)
{
    tie_event_names names;
    const auto rows = read_event_groups(eventnum);
    if (!rows) return names;
    auto players = open_players();
    auto teams = open_teams();
    for (const rrgroups_row& row : rows->places) {
        const auto team = find_team(row.player);
        if (!team) continue;
        names.teams.push_back(tie_team_item(team->teamname, team->recordnum));
        for (const tie_member& m : roster_of(team->recordnum)) names.members.push_back(m.item);
    }
    return names;
}

std::vector<tie_member> read_tie_roster(long recordnum)
{
    auto players = open_players();
    auto teams = open_teams();
    return roster_of(recordnum);
}

restored_tie restore_tie(int eventnum, int groupnum, long row_team, const std::vector<tie_member>& row_roster,
                         long col_team, const std::vector<tie_member>& col_roster)
{
    restored_tie tie;
    auto scores = open_scores();
    auto players = open_players();
    const auto item_of = [&](long player) -> std::string {
        const auto p = find_player(players_rs, player);
        return p ? tie_player_item(p->lname, p->fname, player) : std::string();
    };
    const auto team_of = [&](long player) {
        return holds(row_roster, player) ? row_team : holds(col_roster, player) ? col_team : 0L;
    };
    // Looks up every pairing of the two rosters, because the stored lineup is not known
    // beforehand; each row found tells by its code which singles it is.
    for (const tie_member& p : row_roster)
        for (const tie_member& q : col_roster) {
            const auto row = find_either_order(eventnum, groupnum, p.playernum, q.playernum);
            // Rows without a code, or with one that belongs to no singles, are not part of a
            // lineup and are ignored.
            if (!row || !row->advance) continue;
            const int k = lineup_singles(*row->advance);
            if (k == 0) continue;
            restored_singles& s = tie.singles[static_cast<std::size_t>(k - 1)];
            s.stored = true;
            for (int g = 0; g < max_games; ++g)
                s.games[g] = row->games[g] ? std::to_string(*row->games[g]) : std::string();
            show_stored_states({row->matchstatep1, row->matchstatep2}, s.ret, s.def);
            // Code 32 gives abc 2 and xyz 1, the picks of C and Y. Having passed lineup_singles,
            // the digits are 1 to 3, so both indexes stay within 0 to 2.
            const int abc = *row->advance / 10 - 1, xyz = *row->advance % 10 - 1;
            // The first stored player is on the A-B-C side, whichever roster he comes from, so the
            // side's team is found from him. A player missing from the player table has an empty
            // item and leaves the pick and the team as they were.
            if (std::string item = item_of(row->player1); !item.empty()) {
                s.abc_item = item;
                tie.abc_picks[static_cast<std::size_t>(abc)] = item;
                tie.abc_team = team_of(row->player1);
                tie.found = true;
            }
            if (std::string item = item_of(row->player2); !item.empty()) {
                s.xyz_item = item;
                tie.xyz_picks[static_cast<std::size_t>(xyz)] = item;
                tie.xyz_team = team_of(row->player2);
                tie.found = true;
            }
        }
    return tie;
}

save_refusal save_tie(int eventnum, int groupnum, int best_of, int tyg, const std::vector<long>& abc_roster,
                      const std::vector<long>& xyz_roster, const std::vector<match_entry>& rows)
{
    // All refusals come before the Scores table is opened, so a refused save changes nothing.
    if (abc_roster.empty() || xyz_roster.empty()) return std::string("Two teams must be selected first.");
    for (const match_entry& e : rows)
        if (e.player1 <= 0 || e.player2 <= 0) return std::string("Missing Person for 1 or more spots");
    // Compares every A-B-C player with every X-Y-Z player, over all rows. Repeats on one side are
    // allowed, since each player has three singles.
    for (const match_entry& a : rows)
        for (const match_entry& b : rows)
            if (a.player1 == b.player2) return std::string("Same Person Selected for 2 or more spots");
    if (auto refusal = check_entries(rows, best_of)) return refusal;

    store::action act;
    auto scores = open_scores();
    // The pairs of the stored singles that no typing touched: neither deleted nor written.
    std::set<std::pair<long, long>> kept;
    // An untyped row is kept only when it is stored under exactly this player order; one stored
    // the other way round is deleted and written anew. minmax makes the pair independent of order:
    // 12, 7 and 7, 12 both become 7, 12.
    for (const match_entry& e : rows)
        if (!e.typed && find_score_row(scores_rs, rr_match_key(eventnum, groupnum, e.player1, e.player2)))
            kept.insert(std::minmax(e.player1, e.player2));
    const auto replace_pair = [&](long p, long q) {
        if (!kept.count(std::minmax(p, q))) delete_pair(eventnum, groupnum, p, q);
    };
    // Clears every pairing of the two rosters, not just the entered ones, so results of an earlier
    // lineup don't remain beside the new one.
    for (long p : abc_roster)
        for (long q : xyz_roster) replace_pair(p, q);
    // Covers entered players who are not in the rosters passed in. All deletions finish before the
    // first write, so none can remove a row just stored.
    for (const match_entry& e : rows) replace_pair(e.player1, e.player2);
    for (const match_entry& e : rows) {
        if (kept.count(std::minmax(e.player1, e.player2))) continue;
        score_row row = entry_result(eventnum, groupnum, best_of, tyg, e, std::nullopt);
        // The code comes from the row's label, not its index: "  B-X" stores 21, which restore_tie
        // turns back into singles 4.
        row.advance = lineup_code_of_label(e.label);
        store_result(scores_rs, row);
    }
    return std::nullopt;
}

std::string tie_result_text(int won, int lost) { return std::to_string(won) + "-" + std::to_string(lost); }

std::vector<std::string> advancers_by_place(const tie_group& group, const std::vector<std::string>& adv_rows)
{
    std::vector<std::string> by_place(group.places.size());
    // adv_rows runs parallel to group.teams, not to the places. If the first team stands in place
    // 3, adv_rows[0] goes to by_place[2]. Places with no team or no row stay empty, and teams
    // outside the grid are skipped.
    for (std::size_t r = 0; r < group.teams.size() && r < adv_rows.size(); ++r) {
        const int place = group.teams[r].place;
        if (place >= 1 && place <= static_cast<int>(by_place.size())) by_place[static_cast<std::size_t>(place - 1)] = adv_rows[r];
    }
    return by_place;
}
