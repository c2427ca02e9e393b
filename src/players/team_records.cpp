/*
 * Stores, lists, locates and removes the doubles pairs and teams of an event, keeping each row of
 * the pair and team table in step with a combined player in the master list and that player's
 * entry. Nothing but the event number and the name ties a combined player to its row, so lookups
 * and removals go through combined_name. The functions that store, remove and clear hold one
 * store::action across all their writes. Tables are opened in small scopes, so that one step is
 * done with a table before the next step opens it again.
 */
#include "players/team_records.h"

#include "data/entry_row.h"
#include "data/event_row.h"
#include "data/held_numbers.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/player_marks.h"
#include "data/player_row.h"
#include "data/team_row.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <set>

namespace {

// Removes the event's combined player known by the pair or team name, and its entry.
bool remove_combined_player(int eventnum, const std::string& teamname)
{
    // The number is copied out before the row goes, because the entry is found by it afterwards.
    // When no combined player has the name, nothing is removed and the entries are not looked at.
    long playernum = 0;
    {
        auto players = open_players_by_name();
        const auto c = seek_combined_player(players_rs, eventnum, combined_name(teamname));
        if (!c) return false;
        playernum = c->playernum;
        players_rs.remove();
    }
    auto tourny = open_tourny();
    tourny_rs.seek("=", playernum);
    // A missing entry does not change the answer: true means that the master row was found and
    // removed.
    if (!tourny_rs.no_match()) tourny_rs.remove();
    return true;
}

// Moves the pair and team table (on its event index) to the event's first row; false
// when the event has none.
bool seek_event_rows(int eventnum)
{
    // This index keeps the rows of one event together, which is what lets on_event end a walk at
    // the first row of another event.
    teams_rs.set_index(teams_by_event);
    if (teams_rs.record_count() == 0) return false;
    teams_rs.seek("=", eventnum);
    return !teams_rs.no_match();
}

// The condition of the walks that seek_event_rows starts. The end of the table is tested first,
// since past the last row there is none to read.
bool on_event(int eventnum)
{
    return !teams_rs.eof() && read_team_row(teams_rs).eventnum == eventnum;
}

}  // namespace

std::optional<pair_event> read_pair_event(int eventnum)
{
    const auto row = read_event(eventnum);
    // A missing event and one that offers neither pairs nor teams give the same empty answer, so a
    // caller cannot tell them apart.
    if (!row || !offers_pairs(row->dbl, row->tem)) return std::nullopt;
    pair_event ev;
    ev.eventnum = eventnum;
    ev.name = text::trim(row->name);
    ev.mode = row->tem == 1 ? creation_mode::team : creation_mode::doubles;
    ev.ety = row->ety;
    ev.rcr = row->rcr;
    return ev;
}

// Works in two passes. The first walks the event's stored rows, builds their lines and gathers the
// members' numbers in `taken`; the second walks the entries and offers the players not in that
// set. The set must be complete before the second pass starts, or a placed player would be offered
// again.
pair_lists read_pair_lists(const pair_event& ev)
{
    pair_lists out;
    std::set<long> taken;
    auto players = open_players();
    {
        auto teams = open_teams();
        if (seek_event_rows(ev.eventnum)) {
            for (; on_event(ev.eventnum); teams_rs.move_next()) {
                const team_row row = read_team_row(teams_rs);
                stored_pair p;
                p.recordnum = row.recordnum;
                p.rating = row.teamrating;
                p.teamname = row.teamname;
                p.members = row.members;
                std::array<std::string, team_places> names;
                for (int i = 0; i < team_places; ++i) {
                    const long m = p.members[static_cast<std::size_t>(i)];
                    auto& name = names[static_cast<std::size_t>(i)];
                    // A place of 0 or less is empty: it gets the placeholder name and adds nothing
                    // to `taken`.
                    if (m <= 0) {
                        name = std::string(missing_member_name);
                        continue;
                    }
                    // Taken before the lookup, so that a member whose master row is gone still
                    // counts as placed. Such a member 57 is shown as "Player 57".
                    taken.insert(m);
                    const auto member = find_player(players_rs, m);
                    name = member ? team_line_member(member->lname, member->fname)
                                  : "Player " + std::to_string(m);
                }
                p.line = stored_team_line(ev.mode, p.rating, p.teamname, names);
                out.pairs.push_back(std::move(p));
            }
        }
    }

    auto tourny = open_tourny();
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row entry = read_entry_row(tourny_rs);
        if (!entry_holds_event(entry.events, ev.eventnum)) continue;
        const long playernum = entry.playernum;
        const auto player = find_player(players_rs, playernum);
        if (!player) continue;
        const std::string& lname = player->lname;
        const std::string& fname = player->fname;
        // Players count, pairs and teams do not: their combined players stand for the
        // members counted already.
        if (is_hidden_player(lname) || lname.find('/') != std::string::npos || is_combined_player(fname))
            continue;
        // Counted before the test against `taken`: with 10 players entered and 4 of them on pairs,
        // entered_count is 10 while member_rows gets 6.
        ++out.entered_count;
        if (taken.count(playernum)) continue;
        out.member_rows.push_back(
            member_row(player->rating, lname, fname, playernum));
    }
    return out;
}

// With 120 rows the search starts at 121. That number may be in use already, since removed rows
// leave the count below the highest number, so free_player_number looks for a free one from there.
long new_combined_player_number(store::table& players, const std::set<long>& held)
{
    return free_player_number(players, players.record_count() + 1, held);
}

namespace {

// Where one stored row of the event stands: its combined player is found by its name.
pair_standing standing_of(const pair_event& ev, const team_row& row)
{
    pair_standing out;
    out.recordnum = row.recordnum;
    out.teamname = row.teamname;
    {
        auto players = open_players_by_name();
        if (const auto c = seek_combined_player(players_rs, ev.eventnum, combined_name(row.teamname)))
            out.playernum = c->playernum;
    }
    entrant_numbers who;
    who.player = out.playernum;
    // A team is looked for under its own row number and its members' numbers as well; a pair is
    // looked for by its combined player alone. Empty places are left out.
    if (ev.mode == creation_mode::team) {
        who.team = row.recordnum;
        for (long m : row.members)
            if (m > 0) who.members.push_back(m);
    }
    out.where = find_draw_presence(ev.eventnum, who);
    return out;
}

// Copies the rows out, so that callers can open other tables for each row without keeping a cursor
// on this one. An event without rows gives an empty list.
std::vector<team_row> event_rows(int eventnum)
{
    std::vector<team_row> rows;
    auto teams = open_teams();
    if (seek_event_rows(eventnum))
        for (; on_event(eventnum); teams_rs.move_next()) rows.push_back(read_team_row(teams_rs));
    return rows;
}

// Rows can remain under an event that read_pair_event turns down. They are still looked up, with
// the default mode of doubles, and so by their combined player alone.
pair_event event_of(int eventnum)
{
    const auto ev = read_pair_event(eventnum);
    if (ev) return *ev;
    pair_event none;
    none.eventnum = eventnum;
    return none;
}

}  // namespace

// Searches among the event's own rows instead of seeking the number, so a number that belongs to a
// row of another event gives nothing.
std::optional<pair_standing> where_pair_stands(int eventnum, long recordnum)
{
    const pair_event ev = event_of(eventnum);
    for (const team_row& row : event_rows(eventnum))
        if (row.recordnum == recordnum) return standing_of(ev, row);
    return std::nullopt;
}

std::vector<pair_standing> where_event_pairs_stand(int eventnum)
{
    const pair_event ev = event_of(eventnum);
    std::vector<pair_standing> out;
    for (const team_row& row : event_rows(eventnum)) out.push_back(standing_of(ev, row));
    return out;
}

namespace {

// The first member of a new pair or team that may not stand on it, checked against what
// is stored: still in the master list, entered in the event, on no other pair or team of
// it. `event_rows` are the event's stored rows.
pair_store_result refused_member(const new_pair_or_team& p, const std::vector<team_row>& event_rows)
{
    // Both tables stay open over the loop, which tests each filled place in turn: master list
    // first, then entry, then the other rows. The first failure ends it, so a member who fails two
    // tests is reported for the earlier one.
    auto players = open_players();
    auto tourny = open_tourny();
    for (int i = 0; i < team_places; ++i) {
        const long m = p.members[static_cast<std::size_t>(i)];
        if (m <= 0) continue;
        pair_store_result refused;
        // Set before the tests, so that each refusal below names the place it concerns.
        refused.place = i;
        if (!find_player(players_rs, m)) {
            refused.outcome = store_outcome::member_gone;
            return refused;
        }
        bool entered = false;
        if (tourny_rs.record_count() > 0) {
            tourny_rs.seek("=", m);
            entered = !tourny_rs.no_match() && entry_holds_event(read_entry_row(tourny_rs).events, p.eventnum);
        }
        if (!entered) {
            refused.outcome = store_outcome::member_not_entered;
            return refused;
        }
        // `event_rows` is the parameter here and hides the function of the same name; the rows
        // were read once by the caller.
        for (const team_row& row : event_rows)
            if (std::find(row.members.begin(), row.members.end(), m) != row.members.end()) {
                refused.outcome = store_outcome::member_on_other;
                refused.other = text::trim(row.teamname);
                return refused;
            }
    }
    // A default result has the outcome `stored`, which the caller reads as no objection. Nothing
    // has been written at this point.
    return {};
}

pair_store_result refusal(store_outcome why)
{
    pair_store_result r;
    r.outcome = why;
    return r;
}

// The entry a pair's or team's combined player stands in the event with.
entry_row combined_entry(long playernum, const std::string& code, bool team)
{
    entry_row e;  // no fee, no payment, nothing checked
    e.playernum = playernum;
    e.events = code;
    e.notes = (team ? "team " : "doubles ") + code;
    e.partner = " ";
    std::string fields;
    // Ten fields of four characters, each a 0 set to the right, make a text of 40 characters that
    // serves for both the buttons and the quantities.
    for (int i = 0; i < 10; ++i) fields += "   0";
    e.misc_but = fields;
    e.misc_qty = fields;
    return e;
}

}  // namespace

// Refusals are tried in the order of same members, unfit member, name taken. The writes then
// follow in the order of row, combined player, entry, because the entry needs the number that the
// combined player's step settles.
pair_store_result store_pair_or_team(const new_pair_or_team& p)
{
    pair_store_result result;
    // The same key is sought for the duplicate check and stored in recordid, so both uses must
    // keep building it in one way.
    const std::string key = team_key(p.eventnum, p.members);
    const std::string name = combined_name(p.name);
    const std::string code = event_code(p.eventnum);
    const bool team = p.mode == creation_mode::team;

    // Lives until the function returns, so the three writes below belong to one action.
    store::action act;
    // The checks come first, so that a refusal writes nothing.
    {
        auto teams = open_teams();
        if (teams_rs.record_count() > 0) {
            teams_rs.set_index(teams_by_key);
            teams_rs.seek("=", key);
            if (!teams_rs.no_match()) return refusal(store_outcome::same_members);
        }
    }
    const std::vector<team_row> stored = event_rows(p.eventnum);
    if (pair_store_result refused = refused_member(p, stored); refused.outcome != store_outcome::stored)
        return refused;
    // Both names are compared in their combined_name form because the combined player is found by
    // that form. Two rows that agree in it would share one combined player, even if their full
    // names differ further on.
    for (const team_row& row : stored)
        if (text::collate(combined_name(row.teamname), name) == 0) return refusal(store_outcome::name_taken);
    // The event's combined player of this name that no row of the event holds: left by a
    // pair and team table made again, it is this pair's or team's own and is taken back,
    // so that its number stays with it in the draws and results that hold it.
    std::optional<player_row> own;
    {
        auto players = open_players_by_name();
        own = seek_combined_player(players_rs, p.eventnum, name);
    }
    // A number that an entry, a pair or team, a draw or a stored result still holds stays
    // with the one who stands there, even when his row has gone; so does a team number a
    // group of a team event holds.
    const number_holders holders = read_number_holders();
    const std::set<long> held = held_player_numbers(holders);
    const std::set<long> teams_held = held_team_numbers(holders);

    {
        auto teams = open_teams();
        team_row row;
        row.recordid = key;
        row.eventnum = p.eventnum;
        row.members = p.members;
        row.teamname = text::left(p.name, 200);
        row.teamrating = p.rating;
        // The set is ordered, so its last element is the highest number held. With 3, 8 and 12
        // held the counter goes past 12, and it has to do so before add_new starts the row.
        if (!teams_held.empty()) teams_rs.counter_past(*teams_held.rbegin());
        teams_rs.add_new();
        write_team_row(teams_rs, row);
        teams_rs.update();
        // Read back after the update, because the table gives the row its number and the name may
        // have been cut to 200 characters. stored_as_shown later compares the name exactly, so the
        // caller must get the stored form.
        const team_row added = read_team_row(teams_rs);
        result.recordnum = added.recordnum;
        result.teamname = added.teamname;
    }
    {
        auto players = open_players();
        player_row c;
        if (own) {
            // Called to place the cursor on the row that edit then changes; the values themselves
            // come from `own`.
            find_player(players_rs, own->playernum);
            c = *own;
            players_rs.edit();
        } else {
            c.playernum = new_combined_player_number(players_rs, held);
            // New numbers are sought above those already given, so this mark keeps the number from
            // going to someone else after the row is removed.
            mark_player_number_given(c.playernum);
            c.lname = name;
            c.fname = " ";
            c.address1 = std::to_string(p.eventnum);
            for (std::string* f : {&c.address2, &c.city, &c.state, &c.zip, &c.telnum, &c.korbanum,
                                   &c.club, &c.sex, &c.country})
                *f = " ";
            c.ittf = 0;
            c.bday = "1/1/1900";
            c.edate = "1/1/1900";
            c.tourn = -1;
            c.fullname = name;
            players_rs.add_new();
        }
        result.playernum = c.playernum;
        // Set for a player taken back as well: the rating and the two marks follow the new row,
        // while his number and other fields stay as they were.
        c.rating = static_cast<int>(p.rating);
        c.dblstm = team ? 0 : 1;
        c.team = team ? 1 : 0;
        write_player_row(players_rs, c);
        players_rs.update();
    }
    {
        auto tourny = open_tourny();
        bool entered = false;
        // Only a combined player taken back can have an entry already, since a new number is
        // chosen clear of those that entries hold.
        if (own && tourny_rs.record_count() > 0) {
            tourny_rs.seek("=", result.playernum);
            if (!tourny_rs.no_match()) {
                // Its entry stays as it is; it is entered in the event again if it was
                // taken out.
                entry_row e = read_entry_row(tourny_rs);
                if (!entry_holds_event(e.events, p.eventnum)) {
                    // Trailing blanks are cut first, so that the new code follows directly on the
                    // text before it.
                    e.events = text::rtrim(e.events) + code;
                    tourny_rs.edit();
                    write_entry_row(tourny_rs, e);
                    tourny_rs.update();
                }
                entered = true;
            }
        }
        if (!entered) {
            tourny_rs.add_new();
            write_entry_row(tourny_rs, combined_entry(result.playernum, code, team));
            tourny_rs.update();
        }
    }
    return result;
}

// The seek is by row number, in the order open_teams leaves the table in, so no index is set. A
// line showing row 7 of event 3 is `gone` when row 7 belongs to event 5, and `changed` when row 7
// is in event 3 with other members or another name. Members are compared place by place.
pair_on_line stored_as_shown(int eventnum, const pair_identity& shown)
{
    auto teams = open_teams();
    if (teams_rs.record_count() == 0) return pair_on_line::gone;
    teams_rs.seek("=", shown.recordnum);
    if (teams_rs.no_match()) return pair_on_line::gone;
    const team_row row = read_team_row(teams_rs);
    if (row.eventnum != eventnum) return pair_on_line::gone;
    return row.members == shown.members && row.teamname == shown.teamname ? pair_on_line::stored
                                                                           : pair_on_line::changed;
}

std::optional<removed_pair> remove_pair_or_team(int eventnum, const pair_identity& shown)
{
    store::action act;
    // Checked before the first write: only the row the line shows goes.
    if (stored_as_shown(eventnum, shown) != pair_on_line::stored) return std::nullopt;
    removed_pair out;
    {
        auto teams = open_teams();
        // stored_as_shown has just found this row within the same action, so the result of the
        // seek is not tested again.
        teams_rs.seek("=", shown.recordnum);
        const team_row row = read_team_row(teams_rs);
        out.teamname = row.teamname;
        out.members = row.members;
        teams_rs.remove();
    }
    // Runs on the name copied before the row was removed. A missing combined player only makes the
    // flag false; the row's removal stands.
    out.combined_removed = remove_combined_player(eventnum, out.teamname);
    return out;
}

int clear_event_pairs(int eventnum)
{
    store::action act;
    // The names are kept because the combined players are looked up by them after the rows are
    // gone.
    std::vector<std::string> names;
    {
        auto teams = open_teams();
        if (seek_event_rows(eventnum)) {
            while (on_event(eventnum)) {
                names.push_back(read_team_row(teams_rs).teamname);
                teams_rs.remove();
                // The cursor has to leave the removed row before on_event reads again.
                teams_rs.move_next();
            }
        }
    }
    for (const auto& name : names) remove_combined_player(eventnum, name);
    // Counts the rows removed, whether or not each had a combined player.
    return static_cast<int>(names.size());
}

// Rows come in the order of the places, but empty places and missing players are skipped, so a
// row's position does not tell the member's place.
std::vector<std::string> returned_member_rows(const team_members& members)
{
    std::vector<std::string> rows;
    auto players = open_players();
    for (long m : members) {
        if (m <= 0) continue;
        const auto p = find_player(players_rs, m);
        if (!p) continue;
        rows.push_back(returned_member_row(p->rating, p->lname, p->fname, m));
    }
    return rows;
}

std::vector<member_of> pairs_holding(long playernum, const std::vector<int>& eventnums)
{
    std::vector<member_of> out;
    // An empty place is stored as 0, so a search for player 0 would match rows that merely have a
    // place free.
    if (playernum <= 0 || eventnums.empty()) return out;
    {
        auto teams = open_teams();
        for (int eventnum : eventnums) {
            // Each event gets its own seek, so the numbers may come in any order; an event without
            // rows adds nothing.
            if (!seek_event_rows(eventnum)) continue;
            for (; on_event(eventnum); teams_rs.move_next()) {
                const team_row row = read_team_row(teams_rs);
                if (std::find(row.members.begin(), row.members.end(), playernum) == row.members.end())
                    continue;
                member_of m;
                m.eventnum = eventnum;
                m.teamname = text::trim(row.teamname);
                out.push_back(std::move(m));
            }
        }
    }
    if (out.empty()) return out;
    auto events = open_events();
    for (member_of& m : out) {
        events_rs.seek("=", m.eventnum);
        // A place whose event row is missing stays in the list, with an empty event name and the
        // default mode of doubles.
        if (events_rs.no_match()) continue;
        const event_row ev = read_event_row(events_rs);
        m.event_name = text::trim(ev.name);
        m.mode = ev.tem == 1 ? creation_mode::team : creation_mode::doubles;
    }
    return out;
}

// Each place becomes a phrase such as "the team Reds of event 12 Open Teams". Without an event
// name the phrase ends at the number, with no blank left over.
std::string still_on_teams_message(std::string_view player, const std::vector<member_of>& places)
{
    std::vector<std::string> named;
    for (const member_of& m : places) {
        named.push_back(std::string(m.mode == creation_mode::team ? "the team " : "the pair ") + m.teamname +
                        " of event " + std::to_string(m.eventnum));
        if (!m.event_name.empty()) named.back() += " " + m.event_name;
    }
    return std::string(player) + " is still on " + text::listed(named) + ". Removing an event does not take a player off its pairs and teams: they are changed "
               "under \"Create/Edit  Doubles and Teams\".";
}

std::string refused_member_message(store_outcome outcome, std::string_view member, std::string_view other,
                                   creation_mode mode)
{
    const std::string who(member);
    const std::string not_made = std::string("  The ") + (mode == creation_mode::team ? "team" : "pair") +
                                 " was not created.";
    switch (outcome) {
    case store_outcome::member_gone: return who + " is no longer in the master list." + not_made;
    case store_outcome::member_not_entered: return who + " is no longer entered in this event." + not_made;
    case store_outcome::member_on_other: return who + " is already on " + std::string(other) + " in this event." + not_made;
    // Outcomes that do not concern a member give an empty text, so same_members and name_taken
    // need their own words from the caller.
    default: return {};
    }
}

// The wording fits pair_on_line::changed, where the number exists but belongs to another pair or
// team.
std::string stale_line_message(std::string_view name, creation_mode mode)
{
    return std::string(name) + " is no longer stored as this line shows it: another " +
           (mode == creation_mode::team ? "team" : "pair") + " stands under its number now.  Nothing was removed.";
}
