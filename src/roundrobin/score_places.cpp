/*
 * Reads the places of round-robin groups, joins them with the player list and stores advance
 * positions back. Both readers pass group rows through place_of, which looks players up on the
 * shared players_rs cursor, so Players has to be open around those calls. store_advancers rewrites
 * a group's rows while collecting the numbers before and after, and elimination_draw_note turns
 * the difference into a message when a draw file already exists. advancing_changes decides which
 * differences count.
 */
#include "roundrobin/score_places.h"

#include "data/elimination_draw_file.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "platform/text/text.h"
#include "roundrobin/advancers.h"

#include <algorithm>

namespace {

// A last name that keeps a player off the score screen and the sheets.
bool skipped_name(const std::string& lname)
{
    // An empty or blank name returns here, so lname[0] below reads a real character. A name such
    // as "-Smith" or one with a leading blank is skipped too.
    if (text::rtrim(lname).empty()) return true;
    const char c = lname[0];
    return c == '\0' || c == ' ' || c == '-';
}

// What stands at a group row's place, on an open Players cursor.
score_place place_of(const rrgroups_row& row)
{
    score_place p;
    // Set before the kind is decided, so a bye or a skipped place also carries its stored advance
    // position.
    p.advanceposition = row.advanceposition;
    if (row.player <= 0) {
        p.kind = place_kind::bye;
        return p;
    }
    const auto player = find_player(players_rs, row.player);
    if (!player || skipped_name(player->lname)) {
        p.kind = place_kind::skipped;
        return p;
    }
    p.kind = place_kind::player;
    p.player = player->playernum;
    p.fname = player->fname;
    p.lname = player->lname;
    p.rating = player->rating;
    return p;
}

}  // namespace

std::vector<score_place> read_score_places(int eventnum, int groupnum, int group_size)
{
    // Places start as kind none, and a position without a row stays so. A negative group size
    // gives an empty list.
    std::vector<score_place> places(static_cast<std::size_t>(std::max(group_size, 0)));
    const auto groups = read_event_groups(eventnum);
    if (!groups) return places;
    auto players = open_players();
    for (const rrgroups_row& row : groups->places) {
        // A position outside 0 to group_size - 1 would index past the list, so its row is passed
        // over. If two rows share a position, the later one stands.
        if (row.groupnum != groupnum || row.position < 0 || row.position >= group_size) continue;
        places[static_cast<std::size_t>(row.position)] = place_of(row);
    }
    return places;
}

std::vector<score_place> read_event_places(int eventnum)
{
    std::vector<score_place> places;
    const auto groups = read_event_groups(eventnum);
    if (!groups) return places;
    auto players = open_players();
    for (const rrgroups_row& row : groups->places) places.push_back(place_of(row));
    return places;
}

std::vector<long> place_players(const std::vector<score_place>& places)
{
    std::vector<long> numbers;
    // No place is left out, so element i still belongs to place i; a bye or an empty place gives
    // 0.
    for (const auto& p : places) numbers.push_back(p.player);
    return numbers;
}

std::string place_letter_name(const score_place& p)
{
    if (p.kind != place_kind::player) return {};
    return text::trim(p.fname) + " " + text::trim(p.lname);
}

std::string place_cross_name(const score_place& p)
{
    if (p.kind == place_kind::bye) return "0000  Bye";
    if (p.kind != place_kind::player) return {};
    return text::format_number(p.rating, "0000") + "  " + text::trim(p.fname) + " " + text::trim(p.lname);
}

std::vector<advancing_change> advancing_changes(const std::vector<std::optional<int>>& before,
                                                const std::vector<std::optional<int>>& after, int adv)
{
    // The two lists may differ in length; a position past the end of one counts as having no
    // number.
    const auto at = [](const std::vector<std::optional<int>>& v, std::size_t i) {
        return i < v.size() ? v[i] : std::nullopt;
    };
    // Numbers that do not advance become equal here. With adv 2, a move from 3 to 4 is no change,
    // 2 to 3 is one, and so is 1 to 2, since the advancer's number differs.
    const auto advancing = [adv](const std::optional<int>& p) { return p && *p >= 1 && *p <= adv ? p : std::nullopt; };
    std::vector<advancing_change> changes;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i)
        if (advancing(at(before, i)) != advancing(at(after, i)))
            changes.push_back({static_cast<int>(i), at(before, i), at(after, i)});
    return changes;
}

std::string elimination_draw_note(int eventnum, int groupnum, const std::vector<long>& players,
                                  const std::vector<std::optional<int>>& before,
                                  const std::vector<std::optional<int>>& after, advance_numbers numbers)
{
    // The cheap ways out come first: no draw file, no event row or no change in who advances gives
    // an empty note, and Players is not opened for it.
    if (!elimination_draw_file_exists(eventnum)) return {};
    const auto event = read_event(eventnum);
    if (!event) return {};
    const auto changes = advancing_changes(before, after, event->adv);
    if (changes.empty()) return {};
    // With adv 2, the number 3 reads "not advancing" as an advance position but "place 3 (not
    // advancing)" as a place in the standings.
    const auto shown = [&](const std::optional<int>& p) -> std::string {
        const bool advancing = p && *p >= 1 && *p <= event->adv;
        if (numbers == advance_numbers::advancer)
            return advancing ? "advancer " + std::to_string(*p) : std::string("not advancing");
        if (!p) return "no place";
        return "place " + std::to_string(*p) + (advancing ? "" : " (not advancing)");
    };
    std::string note = "The elimination draw of event " + event_code(eventnum) + " (" +
                       elimination_draw_file_name(eventnum) +
                       ") was made before this change and still holds the earlier advancers. In group " +
                       std::to_string(groupnum) + ":";
    auto open = open_players();
    for (const advancing_change& c : changes) {
        const std::size_t i = static_cast<std::size_t>(c.position);
        const long num = i < players.size() ? players[i] : 0;
        const auto player = num > 0 ? find_player(players_rs, num) : std::nullopt;
        // The name falls back in steps: the player's name, then the bare number when the player
        // list has no row for it, then the place's letter when there is no player. Position 2
        // without a player reads "the empty place C".
        const std::string name = player ? text::trim(player->fname) + " " + text::trim(player->lname)
                                 : num > 0 ? "player " + std::to_string(num)
                                           : "the empty place " + std::string(1, static_cast<char>('A' + c.position % 26));
        note += "\n" + name + ": was " + shown(c.before) + ", now " + shown(c.after);
    }
    note += "\nThe draw is kept as it is: Initialize Draw on the elimination screen makes it again from the "
            "advancers stored, and deletes its results.";
    return note;
}

// Returns no value on success and the message to show on refusal.
std::optional<std::string> store_advancers(int eventnum, int groupnum, const std::vector<std::string>& adv,
                                           std::string* draw_note)
{
    // Checked before any row is touched, so a repeated position leaves the whole group as it was.
    const advancer_positions to_store = advancers_to_store(adv);
    if (to_store.repeated)
        return "Advance position " + std::to_string(*to_store.repeated) +
               " is given to more than one player.  Nothing was stored.";
    store::action act;
    std::vector<long> players;
    std::vector<std::optional<int>> before, after;
    {
        auto groups = open_rrgroups();
        // Starts at the group's first row; the loop stops at the first row of another event or
        // group, which relies on the rows coming in key order.
        rrgroups_rs.seek(">=", key3(eventnum) + key3(groupnum));
        for (; !rrgroups_rs.no_match() && !rrgroups_rs.eof(); rrgroups_rs.move_next()) {
            rrgroups_row row = read_rrgroups_row(rrgroups_rs);
            if (row.eventnum != eventnum || row.groupnum != groupnum) break;
            // A negative position becomes a huge index here. Such a row is kept out of the three
            // lists by the tests on row.position, and it gets no advance position because the
            // index lies past the typed column.
            const std::size_t cell = static_cast<std::size_t>(row.position);
            if (row.position >= 0) {
                // Rows may come in any order of position: a first row at position 3 makes the
                // lists four long, with 0 and no number in the gaps until their own rows arrive.
                if (cell >= players.size()) {
                    players.resize(cell + 1);
                    before.resize(cell + 1);
                    after.resize(cell + 1);
                }
                players[cell] = row.player;
                // Has to be taken before row.advanceposition is overwritten below, or the note
                // would find no change.
                before[cell] = row.advanceposition;
            }
            row.advanceposition = cell < to_store.positions.size() ? to_store.positions[cell] : std::nullopt;
            if (row.position >= 0) after[cell] = row.advanceposition;
            rrgroups_rs.edit();
            write_rrgroups_fields(rrgroups_rs, row);
            rrgroups_rs.update();
        }
    }
    if (draw_note)
        *draw_note = elimination_draw_note(eventnum, groupnum, players, before, after, advance_numbers::advancer);
    return std::nullopt;
}
