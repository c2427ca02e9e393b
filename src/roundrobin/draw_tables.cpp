/*
 * Moves the round-robin draw between the plain rules and the stored tables. Entries become an
 * ordered entrant list, the list is cut by the seed-out and sized into a plan, and the placed
 * groups are written as one header row and one row per place. A place names its entrant by index,
 * so write_draw needs the very list its places were computed for. The place edits and the screen
 * readers work on those same rows, finding a place by event, group and position. Tables are
 * reached through shared record sets such as rrgroups_rs, usable while the object returned by the
 * matching open call is in scope.
 */
#include "roundrobin/draw_tables.h"

#include "data/held_numbers.h"

#include "data/elimination_draw_file.h"
#include "data/entrants.h"
#include "data/entry_row.h"
#include "data/held_files.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "data/score_row.h"
#include "data/stored_parts.h"
#include "data/stored_reads.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"
#include "roundrobin/order_of_play.h"
#include "roundrobin/seedings.h"

#include <algorithm>

namespace {

// The rating is passed on as stored; read_insert_entrant raises a negative one to 0 before it
// calls this.
std::string cell_of(const player_row& p)
{
    return group_cell_text(p.rating, p.fname, p.lname, p.club, p.city, p.state);
}

// First and last name, trimmed; a pair's or team's name alone (its first name is blank).
std::string name_of(const player_row& p) { return text::trim(text::trim(p.fname) + " " + text::trim(p.lname)); }

// A player by name as the questions and refusals of the edits name him, read from the
// player table; one missing from it by his number.
std::string player_name(long playernum)
{
    // Not named again, but it has to live until the search is done, since it keeps the table
    // behind players_rs open.
    auto players = open_players();
    if (const auto p = find_player(players_rs, playernum)) return name_of(*p);
    return "player " + std::to_string(playernum) + " (missing from the player list)";
}

}  // namespace

draw_event_choice round_robin_event_items()
{
    // The first test picks the events to list by format and tem; the second looks at tem alone,
    // since an event without a format has none to test.
    return events_for_drawing(
        [](event_format_kind f, const event_row& e) { return f != event_format_kind::se_only && e.tem == 0; },
        [](const event_row& e) { return e.tem == 0; });
}

draw_event read_draw_event(int eventnum)
{
    draw_event d;
    const auto e = read_event(eventnum);
    // Without a row the numbers all stay 0, which reads like a singles event with no seed-out, so
    // a caller that cares must test found.
    if (!e) return d;
    d.found = true;
    d.name = e->name;
    // An empty type counts as 0, the value count_draw_entrants requires.
    d.typ = e->typ.value_or(0);
    d.dbl = e->dbl;
    d.tem = e->tem;
    d.sdo = e->sdo;
    d.adv = e->adv;
    return d;
}

std::vector<draw_entrant> list_draw_entrants(int eventnum, const draw_event& event, slice_match how)
{
    std::vector<draw_entrant> list;
    const bool combined = event.dbl != 0 || event.tem != 0;
    // Both ways of matching slices feed this one step, so the filter, the rating floor and the
    // form of the name cannot differ between them.
    const auto add = [&](long playernum, const std::string& lname, const std::string& fname,
                         int rating, int times) {
        if (!drawn_player(lname, combined)) return;
        draw_entrant d;
        // Raised here so that the sort, the stored rating and the key all see the same value: -20
        // is drawn as 0.
        d.rating = std::max(rating, 0);
        d.playernum = playernum;
        // In a doubles or team event the last name already holds the whole pair or team, so a
        // first name is added only for single players.
        d.name = text::rtrim(lname);
        if (!combined) d.name += ", " + text::rtrim(fname);
        // An entry that names the event twice yields two equal entrants and so takes two places in
        // the draw.
        for (int i = 0; i < times; ++i) list.push_back(d);
    };
    // entrants_of delivers the player's names and rating with the number of slices, so the tables
    // are opened here only for the comparison by number.
    if (how == slice_match::code) {
        for (const entrant& e : entrants_of(eventnum)) add(e.playernum, e.lname, e.fname, e.rating, e.times);
    } else {
        auto tourny = open_tourny();
        auto players = open_players();
        for (; !tourny_rs.eof(); tourny_rs.move_next()) {
            const entry_row entry = read_entry_row(tourny_rs);
            const int times = slices_naming_event(entry.events, eventnum, how);
            if (times == 0) continue;
            if (const auto p = find_player(players_rs, entry.playernum))
                add(entry.playernum, p->lname, p->fname, p->rating, times);
        }
    }
    // seed_out cuts from the end of this order and group places index into it, so the list must
    // not leave here unsorted.
    order_draw_list(list);
    return list;
}

int count_draw_entrants(int eventnum)
{
    const draw_event e = read_draw_event(eventnum);
    if (!e.found || e.typ != 0) return 0;
    // Counts before the seed-out and matches slices by number, so the figure can differ from
    // plan_draw's, which matches by code and drops the sdo best.
    return static_cast<int>(list_draw_entrants(eventnum, e, slice_match::number).size());
}

draw_plan plan_from_entrants(std::vector<draw_entrant> list, int sdo, int largest_size)
{
    draw_plan plan;
    plan.list = std::move(list);
    // The seed-out comes before both checks, so they judge the players really drawn: 10 listed
    // with sdo 2 are checked as 8.
    seed_out(plan.list, sdo);
    plan.entrants = static_cast<int>(plan.list.size());
    if (plan.entrants < smallest_group_size) {
        // A refused plan still carries its list and entrant count, while counts keeps its defaults
        // and must not be used for placing.
        plan.refused = draw_plan::refusal::too_few;
        return plan;
    }
    if (!group_size_usable(plan.entrants, largest_size)) {
        plan.refused = draw_plan::refusal::size_no_longer_fits;
        return plan;
    }
    plan.counts = count_groups(plan.entrants, largest_size);
    return plan;
}

draw_plan plan_draw(int eventnum, int largest_size)
{
    const draw_event e = read_draw_event(eventnum);
    return plan_from_entrants(list_draw_entrants(eventnum, e, slice_match::code), e.sdo, largest_size);
}

redraw_loss read_redraw_loss(int eventnum)
{
    const held_under held = read_event_held(eventnum);
    return {held.group_matches, held.elimination_matches, elimination_draw_file_exists(eventnum)};
}

namespace {

void write_draw_tables(int eventnum, int largest_size, draw_kind kind, const std::vector<draw_entrant>& list,
                       const std::vector<group_place>& places, place_key key)
{
    // Declared before either table is opened and therefore destroyed after both are closed, so the
    // changes to groups and results fall under one action.
    store::action action;
    {
        auto groups = open_rrgroups();
        // The old rows go first because the new header gets the same key, built from the event
        // number alone.
        delete_event_groups(rrgroups_rs, eventnum);
        int group_count = 0;
        for (const group_place& p : places) group_count = std::max(group_count, p.group);

        // The header shares the row layout of a place but uses the fields differently: a snake
        // draw of four groups of at most 5 stores position 5, groupnum 4 and advanceposition 1.
        // read_shown_groups reads the size and group count back from here.
        rrgroups_row header;
        header.recordid = rrgroups_header_key(eventnum);
        header.eventnum = eventnum;
        header.position = largest_size;
        header.groupnum = group_count;
        header.advanceposition = kind == draw_kind::snake ? 1 : 0;
        rrgroups_rs.add_new();
        write_rrgroups_fields(rrgroups_rs, header);
        rrgroups_rs.update();

        for (const group_place& p : places) {
            rrgroups_row r;
            r.eventnum = eventnum;
            r.groupnum = p.group;
            r.position = p.position;
            if (p.index >= 0 && p.index < static_cast<int>(list.size())) {
                const draw_entrant& d = list[static_cast<std::size_t>(p.index)];
                r.rating = d.rating;
                r.player = d.playernum;
                // After the prefix, number 123 with rating 1850 is keyed "000123" by number only
                // and "1850000123" by rating and number.
                r.recordid = key == place_key::number_only
                                 ? rrgroups_place_prefix(eventnum, p.group, p.position) + key6(d.playernum)
                                 : rrgroups_row_key(eventnum, p.group, p.position, d.rating, d.playernum);
            } else {
                // A bye gets a row too, keyed by the prefix alone. Without it the later edits
                // could not fill the place, as they return false when the place has no row.
                r.recordid = rrgroups_place_prefix(eventnum, p.group, p.position);
            }
            rrgroups_rs.add_new();
            write_rrgroups_fields(rrgroups_rs, r);
            rrgroups_rs.update();
        }
    }
    auto scores = open_scores();
    // Saved results belong to matches between the old places and would otherwise be read against
    // the new groups.
    delete_event_results(scores_rs, eventnum);
}

}  // namespace

namespace {

// The files made from the old groups of the event that are there, by their names.
std::vector<std::string> old_draw_files_there(int eventnum, const std::vector<std::string>& old_files)
{
    std::vector<std::string> there;
    // The elimination draw file leads the list, so write_draw deletes it before the files named in
    // old_files.
    std::vector<std::string> names{elimination_draw_file_name(eventnum)};
    names.insert(names.end(), old_files.begin(), old_files.end());
    for (const std::string& name : names)
        if (files::exists(tournament_path + name)) there.push_back(name);
    return there;
}

}  // namespace

void check_draw_files(int eventnum, const std::vector<std::string>& old_files)
{
    std::vector<std::string> paths;
    for (const std::string& name : old_draw_files_there(eventnum, old_files)) paths.push_back(tournament_path + name);
    check_files_replaceable(paths, {rrgroups_file_path(), scores_file_path()});
}

void write_draw(int eventnum, int largest_size, draw_kind kind,
                const std::vector<draw_entrant>& list, const std::vector<group_place>& places,
                place_key key, const std::vector<std::string>& old_files)
{
    // The names and paths stay parallel, index for index: names go into messages, paths to the
    // file calls. Both are settled before anything is written.
    const std::vector<std::string> there = old_draw_files_there(eventnum, old_files);
    std::vector<std::string> paths;
    for (const std::string& name : there) paths.push_back(tournament_path + name);
    check_files_replaceable(paths, {rrgroups_file_path(), scores_file_path()});

    // The tables are stored before any file is deleted, so a failure here leaves the old groups
    // together with the files made from them.
    write_draw_tables(eventnum, largest_size, kind, list, places, key);
    for (std::size_t i = 0; i < there.size(); ++i) {
        try {
            files::remove_file(paths[i]);
        } catch (const files::error& e) {
            // Stops at the first failure and splits the list there: with three files and a failure
            // at i = 1, one is reported deleted and two as left, the failed one leading.
            throw draw_files_left(draw_files_left_message(
                eventnum, std::vector<std::string>(there.begin(), there.begin() + static_cast<std::ptrdiff_t>(i)),
                e.what(), std::vector<std::string>(there.begin() + static_cast<std::ptrdiff_t>(i), there.end())));
        }
        // The other files made from the old groups are its seedings.
        if (there[i] == elimination_draw_file_name(eventnum)) stored::draw_written(eventnum, paths[i]);
        else stored::seedings_written(eventnum, paths[i]);
    }
}

bool seedings_file_exists(int eventnum)
{
    const std::string path = tournament_path + seedings_file_name(eventnum);
    // Recorded before the test, so the question is noted whether or not the file is there.
    stored::seedings_read(eventnum, path);
    return files::exists(path);
}

void write_seedings_file(int eventnum, const std::vector<long>& order)
{
    const std::string path = tournament_path + seedings_file_name(eventnum);
    files::write_lines(path, seedings_file_lines(order));
    // Reached only when write_lines did not throw, so a failed write is not recorded as a new
    // file.
    stored::seedings_written(eventnum, path);
}

bool remove_to_bye(int eventnum, place_ref place)
{
    auto groups = open_rrgroups();
    if (!seek_group_place(rrgroups_rs, eventnum, place.group, place.position)) return false;
    // The stored row is read and changed rather than built anew, so its other fields are written
    // back as they were.
    rrgroups_row r = read_rrgroups_row(rrgroups_rs);
    // The key repeats the rating and player number, so it has to change along with those fields.
    r.recordid = rrgroups_place_prefix(eventnum, place.group, place.position) + std::string(10, ' ');
    r.rating = 0;
    r.player = bye_player;
    rrgroups_rs.edit();
    write_rrgroups_fields(rrgroups_rs, r);
    rrgroups_rs.update();
    return true;
}

bool put_in_place(int eventnum, place_ref place, int rating, long playernum)
{
    // Raised before use so that the key and the rating field agree.
    rating = std::max(rating, 0);
    auto groups = open_rrgroups();
    if (!seek_group_place(rrgroups_rs, eventnum, place.group, place.position)) return false;
    rrgroups_row r = read_rrgroups_row(rrgroups_rs);
    r.recordid = rrgroups_row_key(eventnum, place.group, place.position, rating, playernum);
    r.rating = rating;
    r.player = playernum;
    rrgroups_rs.edit();
    write_rrgroups_fields(rrgroups_rs, r);
    rrgroups_rs.update();
    return true;
}

bool swap_group_slots(int eventnum, place_ref a, place_ref b)
{
    store::action action;
    auto groups = open_rrgroups();
    // Both places are found and read before the first write. That makes a false return free of
    // changes, and keeps row_a intact once place a has been overwritten.
    if (!seek_group_place(rrgroups_rs, eventnum, a.group, a.position)) return false;
    const rrgroups_row row_a = read_rrgroups_row(rrgroups_rs);
    if (!seek_group_place(rrgroups_rs, eventnum, b.group, b.position)) return false;
    const rrgroups_row row_b = read_rrgroups_row(rrgroups_rs);

    const auto write = [eventnum](place_ref at, const rrgroups_row& from) {
        // Seeks again because the record set stands on whichever row was read or written last.
        seek_group_place(rrgroups_rs, eventnum, at.group, at.position);
        rrgroups_row r = read_rrgroups_row(rrgroups_rs);
        // Only rating and player travel; the key is built from the receiving place. If group 1,
        // position 0 holds player 12 and group 2, position 3 holds player 7, the first row is
        // rewritten with its own prefix and player 7, the second with its own and player 12.
        r.recordid = rrgroups_row_key(eventnum, at.group, at.position, from.rating, from.player);
        r.rating = from.rating;
        r.player = from.player;
        rrgroups_rs.edit();
        write_rrgroups_fields(rrgroups_rs, r);
        rrgroups_rs.update();
    };
    write(a, row_b);
    write(b, row_a);
    return true;
}

std::optional<shown_groups> read_shown_groups(int eventnum)
{
    const auto g = read_event_groups(eventnum);
    if (!g) return std::nullopt;
    shown_groups s;
    s.largest_size = g->header.position;
    s.groups = g->header.groupnum;
    auto players = open_players();
    for (const rrgroups_row& r : g->places) {
        shown_place p;
        p.group = r.groupnum;
        p.position = r.position;
        // Tested before the lookup, so a bye is told from a player missing in the table, whose
        // text stays empty with bye false.
        if (r.player <= 0) {
            p.bye = true;
            p.text = bye_cell_text();
        } else if (const auto player = find_player(players_rs, r.player); player && shown_in_groups(player->lname)) {
            p.text = cell_of(*player);
        }
        // Added even when its text is empty, so the result has one entry per stored place.
        s.places.push_back(std::move(p));
    }
    return s;
}

std::optional<insert_entrant> read_insert_entrant(long playernum)
{
    auto players = open_players();
    auto p = find_player(players_rs, playernum);
    if (!p) return std::nullopt;
    // Changed in the row itself, so the cell text shows the same rating that is returned.
    p->rating = std::max(p->rating, 0);
    return insert_entrant{playernum, p->rating, cell_of(*p), name_of(*p)};
}

std::optional<place_occupant> read_place_occupant(int eventnum, place_ref place)
{
    long player = 0;
    {
        // The inner block closes the groups table before player_name opens the player table.
        auto groups = open_rrgroups();
        if (!seek_group_place(rrgroups_rs, eventnum, place.group, place.position)) return std::nullopt;
        player = read_rrgroups_row(rrgroups_rs).player;
    }
    if (player <= 0) return place_occupant{true, {}};
    return place_occupant{false, player_name(player)};
}

namespace {

// The entrants of the event as its draw lists them, each once, and the players its
// groups hold.
struct insert_candidates {
    std::vector<draw_entrant> entrants;
    std::vector<long> placed;
    bool holds(long playernum) const { return std::find(placed.begin(), placed.end(), playernum) != placed.end(); }
};

insert_candidates read_insert_candidates(int eventnum)
{
    insert_candidates c;
    // This list is taken before any seed-out, so an entrant seeded out of the draw can still be
    // inserted. Repeats from an entry naming the event twice are folded to the first.
    for (draw_entrant& d : list_draw_entrants(eventnum, read_draw_event(eventnum), slice_match::code))
        if (std::none_of(c.entrants.begin(), c.entrants.end(),
                         [&](const draw_entrant& e) { return e.playernum == d.playernum; }))
            c.entrants.push_back(std::move(d));
    // An event without stored groups leaves placed empty, so every entrant remains a candidate.
    if (const auto groups = read_event_groups(eventnum))
        for (const rrgroups_row& r : groups->places)
            if (r.player > 0) c.placed.push_back(r.player);
    return c;
}

}  // namespace

std::vector<std::string> insert_list_lines(int eventnum)
{
    const insert_candidates c = read_insert_candidates(eventnum);
    std::vector<std::string> lines;
    auto players = open_players();
    for (const draw_entrant& d : c.entrants) {
        if (c.holds(d.playernum)) continue;
        // The row is looked up again because the line needs last and first name apart, while a
        // draw_entrant holds them joined.
        const auto p = find_player(players_rs, d.playernum);
        if (!p || !shown_in_groups(p->lname)) continue;
        lines.push_back(entrant_line(p->lname, p->fname, d.playernum));
    }
    return lines;
}

std::string insert_refusal(int eventnum, long playernum)
{
    const insert_candidates c = read_insert_candidates(eventnum);
    const std::string name = player_name(playernum);
    // Entry is checked before placement, so someone who stands in the groups but is no longer an
    // entrant gets this refusal.
    if (std::none_of(c.entrants.begin(), c.entrants.end(),
                     [&](const draw_entrant& e) { return e.playernum == playernum; }))
        return name + " is not entered in event " + event_code(eventnum) + ".  Nothing was inserted.";
    // The groups are read again because the candidates keep only player numbers, and the refusal
    // names the group and place. Positions are stored from 0 and place_letter gets them from 1.
    if (const auto groups = read_event_groups(eventnum))
        for (const rrgroups_row& r : groups->places)
            if (r.player == playernum)
                return name + " already stands at place " + std::string(1, place_letter(r.position + 1)) + " of " +
                       group_title(eventnum, r.groupnum) + ".  Nothing was inserted.";
    return {};
}

std::vector<std::string> entrant_list_lines(bool persons_only)
{
    std::vector<std::string> lines;
    auto tourny = open_tourny();
    auto players = open_players();
    // Gives one line per entry row without folding repeats, so a player with two entries appears
    // twice.
    for (; !tourny_rs.eof(); tourny_rs.move_next()) {
        const entry_row entry = read_entry_row(tourny_rs);
        const auto p = find_player(players_rs, entry.playernum);
        if (!p || !shown_in_groups(p->lname)) continue;
        if (persons_only && p->fname.starts_with(' ')) continue;
        lines.push_back(entrant_line(p->lname, p->fname, entry.playernum));
    }
    return lines;
}
