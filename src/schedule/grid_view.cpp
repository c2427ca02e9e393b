/*
 * Turns the schedule rows of one day, or the first-round matches of a whole run laid over one
 * another, into a filled sheet, and writes a sheet out as tab-separated text. The screen's
 * settings are first checked and reduced to a grid_settings. Rows then go into a grid_data, and
 * the names to look up are collected from those rows, so the rows must be in place first. Drawing
 * starts from the empty grid and puts each row it keeps in the cell given by the slot and table
 * parsed from its recordid. The drawing functions open no data themselves: a player that was not
 * loaded comes out blank, an event as "Not Found".
 */
#include "schedule/grid_view.h"

#include "data/event_row.h"
#include "data/keys.h"
#include "data/open.h"
#include "data/paths.h"
#include "data/player_row.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

// The two views need different checks. The initial view takes its slot count from the start and
// end times, while the schedule view keeps the default schedule_slots and ignores the end time. A
// problem found on the way returns its message with no settings.
grid_settings_or_problem grid_settings_of(const schedule_settings& s, grid_view_kind kind)
{
    grid_settings g;
    g.table_count = table_count(s);
    if (g.table_count <= 0) return {std::nullopt, "Please enter the number of other tables for the tournament"};
    g.start = schedule_start(s);
    if (kind == grid_view_kind::initial) {
        const int end = schedule_end(s);
        if (end <= g.start) return {std::nullopt, change_times_message};
        // Rounds up, so a last part of a quarter hour still gets a row: 9:00 Am to 8:30 Pm is 690
        // minutes and (690 - 1) / 15 + 1 = 46 slots, while 691 minutes give 47. The test above
        // keeps the difference at 1 or more.
        g.slot_count = (end - g.start - 1) / 15 + 1;
    }
    // This has to come before days_of is dereferenced: it returns a message when either date is
    // invalid, so days holds a value below.
    if (auto problem = schedule_geometry_problem(s)) return {std::nullopt, *problem};
    const auto days = days_of(s);
    g.first_day = days->first_day;
    g.day_count = days->count;
    return {g, {}};
}

grid_data read_grid_data(grid_view_kind kind, int day)
{
    grid_data d;
    auto rows = read_timesch_day(kind == grid_view_kind::initial ? temp_timesch_file : timesch_file, day);
    if (!rows) return d;
    d.rows = std::move(*rows);
    read_grid_names(kind, d);
    return d;
}

// Fills events for both views, but groups and players only for the schedule view, and only for
// what d.rows refers to. Call it after the rows are set; with no rows it stops after the events.
void read_grid_names(grid_view_kind kind, grid_data& d)
{
    for (const auto& ev : read_all_events()) d.events[ev.eventnum] = {ev.name, ev.typ.value_or(0), ev.pty.value_or(0)};
    if (kind == grid_view_kind::initial || d.rows.empty()) return;

    std::set<int> group_events;
    std::set<long> wanted;
    for (const auto& r : d.rows) {
        // A player1 of -1 marks a group's row. It names no players itself, so the event's places
        // are read below to find the members.
        if (r.player1 == -1) group_events.insert(parse_timesch_key(r.recordid).event);
        wanted.insert(r.player1);
        wanted.insert(r.player2);
    }
    // Group members join the wanted numbers here, before the players are looked up, so that one
    // pass over the set finds both match sides and members.
    for (int event : group_events)
        if (const auto g = read_event_groups(event)) {
            d.groups[event] = g->places;
            for (const auto& p : g->places) wanted.insert(p.player);
        }
    auto players = open_players();
    for (long num : wanted)
        if (num > 0)
            if (const auto p = find_player(players_rs, num)) d.players[num] = {p->fname, p->lname, p->rating};
}

std::vector<long> players_named(const grid_data& d)
{
    // The set removes duplicates, since a player can have several rows and also a group place, and
    // it gives the result in ascending order.
    std::set<long> named;
    for (const timesch_row& r : d.rows)
        for (long p : {r.player1, r.player2})
            if (p > 0) named.insert(p);
    for (const auto& [event, places] : d.groups)
        for (const rrgroups_row& p : places)
            if (p.player > 0) named.insert(p.player);
    return {named.begin(), named.end()};
}

ui::sheet empty_schedule_grid(const grid_settings& g, int mode, grid_view_kind kind)
{
    const bool initial = kind == grid_view_kind::initial;
    // One row and one column more than the slots and tables, for the headers. Slot r is therefore
    // row r and table c is column c, with no offset when cells are set.
    ui::sheet s(g.slot_count + 1, g.table_count + 1, 1, 1);
    s.set_row_height_min(mode == 0 ? (initial ? 800 : 1500) : 100);
    s.set_col_width(0, 800);
    for (int c = 1; c <= g.table_count; ++c) s.set_col_width(c, mode == 0 ? (initial ? 2200 : 2900) : (initial ? 350 : 550));
    for (int c = 0; c <= g.table_count; ++c) s.set_alignment(0, c, ui::cell_alignment::centre_centre);
    s.set(0, 0, mode == 0 ? "Time/\nTable" : "Time/Tbl");
    for (int t = 1; t <= g.table_count; ++t) s.set(0, t, " " + std::to_string(t));
    for (int r = 1; r <= g.slot_count; ++r) s.set(r, 0, slot_label(g.start, r));
    return s;
}

namespace {

std::string player_line(const grid_data& d, long num)
{
    // A number that was not loaded gives an empty line, not a padded one. Round markers such as -2
    // end here as well, because d.players holds positive numbers only.
    const auto it = d.players.find(num);
    if (it == d.players.end()) return {};
    return text::pad_right(text::rtrim(it->second.fname) + " " + text::rtrim(it->second.lname), 30);
}

// Lists up to four members of one group as rating and name, so a rating of 950 starts the line as
// "0950". Places without a player, players that were not loaded, and last names that are empty or
// begin with a hyphen, a blank or a null character are passed over and do not count towards the
// four.
std::vector<std::string> member_lines(const grid_data& d, int event, long group)
{
    std::vector<std::string> lines;
    const auto g = d.groups.find(event);
    if (g == d.groups.end()) return lines;
    for (const auto& place : g->second) {
        if (place.groupnum != group || place.player <= 0) continue;
        const auto p = d.players.find(place.player);
        if (p == d.players.end()) continue;
        const std::string& l = p->second.lname;
        if (l.empty() || l[0] == '-' || l[0] == ' ' || l[0] == '\0') continue;
        lines.push_back(text::zero_pad(p->second.rating, 4) + "  " + text::trim(p->second.fname) + " " +
                        text::trim(l));
        if (lines.size() == 4) break;
    }
    return lines;
}

// A row of a first-round match: its sides are players (a group's are -1, a later round's
// minus the round, an estimate's 0).
bool first_round_row(const timesch_row& r) { return r.player1 > 0; }

}  // namespace

grid_data run_grid_data(grid_view_kind kind, const std::vector<timesch_row>& rows)
{
    grid_data d;
    if (kind == grid_view_kind::initial) return d;
    // Filtering before the names are read keeps the lookup small: no row with player1 = -1 is
    // left, so no groups are read.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(d.rows), first_round_row);
    read_grid_names(kind, d);
    return d;
}

ui::sheet run_schedule_grid(const grid_settings& g, grid_view_kind kind, const grid_data& d)
{
    ui::sheet s = empty_schedule_grid(g, 0, kind);
    if (kind == grid_view_kind::schedule) {
        s.set_col_width(0, 1400);
        for (int c = 1; c < s.cols(); ++c) s.set_col_width(c, 2200);
    }
    // Replaces the taller rows that the detailed layout gives the schedule view; both views end
    // with the same height here.
    s.set_row_height_min(800);
    if (kind == grid_view_kind::initial) return s;
    std::vector<const timesch_row*> matches;
    for (const timesch_row& r : d.rows)
        if (first_round_row(r)) matches.push_back(&r);
    // Order decides what stays visible, because a later match overwrites an earlier one in the
    // same cell. Pointers are sorted so that d.rows keeps its own order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const timesch_row* a, const timesch_row* b) { return a->recordid < b->recordid; });
    for (const timesch_row* m : matches) {
        const timesch_row& r = *m;
        const auto k = parse_timesch_key(r.recordid);
        // Slot 0 and table 0 are the header cells and must not be overwritten. Rows that do not
        // fit are dropped without being counted, unlike in draw_schedule_grid.
        if (k.slot < 1 || k.table < 1 || !s.contains(k.slot, k.table)) continue;
        const auto ev = d.events.find(k.event);
        const std::string name = ev == d.events.end() ? "Not Found" : ev->second.name;
        s.set(k.slot, k.table,
              event_code(k.event) + " " + text::pad_right(text::left(name, 20), 20) + "\nMatch  " +
                  std::to_string(k.match) + "\n" + player_line(d, r.player1) + "\n" + player_line(d, r.player2));
        s.set_alignment(k.slot, k.table, ui::cell_alignment::left_top);
    }
    return s;
}

std::string outside_rows_message(int count)
{
    return std::to_string(count) + (count == 1 ? " row" : " rows") +
           " of the schedule lie outside the grid of the tables and times set on the Time Scheduling "
           "screen and are not shown.";
}

// Builds each cell's text first, by mode and kind of row, and then its colour. The schedule view
// colours by event number, the initial view by changes of the match number, so there the order of
// d.rows affects the result.
grid_drawing draw_schedule_grid(const grid_settings& g, int mode, grid_view_kind kind, const grid_data& d)
{
    const bool initial = kind == grid_view_kind::initial;
    grid_drawing out{empty_schedule_grid(g, mode, kind), 0};
    // A reference into the result, so that everything drawn below lands in the sheet that is
    // returned.
    ui::sheet& s = out.sheet;
    ui::colour_number in_use = 0;
    long last_match = 0;
    bool first = true;
    for (const auto& r : d.rows) {
        const auto k = parse_timesch_key(r.recordid);
        if (k.slot < 1 || k.slot > g.slot_count || k.table < 1 || k.table > g.table_count) {
            ++out.outside;
            continue;
        }
        const auto ev = d.events.find(k.event);
        const std::string name = ev == d.events.end() ? "Not Found" : ev->second.name;
        const bool elimination_only = ev != d.events.end() && ev->second.typ == 1 && ev->second.pty == 1;
        // Later rounds carry the negated round number on both sides: -2 and -2 are shown as "Round
        // 2". One such side is enough for the elimination colours, and so is an event whose typ
        // and pty are both 1.
        const bool round_cell = r.player1 < -1 && r.player2 < -1;
        const bool elimination_kind = r.player1 < -1 || r.player2 < -1 || elimination_only;
        const std::string heading = text::zero_pad(k.event, 3) + " " + text::left(name, 20) + "\n";
        const std::string match_line = "Match  " + std::to_string(k.match);
        std::string cell;
        if (mode == 1) {
            // The schedule's summary shows event and round: event 12 with player1 = -3 gives "
            // 12-3". A first-round match and a group (-1) both end in "-1".
            cell = initial ? std::to_string(k.event)
                           : " " + std::to_string(k.event) + "-" +
                                 std::to_string(r.player1 > 0 ? 1 : std::labs(r.player1));
        } else if (round_cell) {
            cell = heading + "Round " + std::to_string(-r.player1) + "\n" + match_line;
            if (!initial) cell += "\n" + player_line(d, r.player1) + "\n" + player_line(d, r.player2);
        } else if (initial) {
            cell = heading + match_line + "\n" + text::pad_right("Player 1", 30) + "\n" + text::pad_right("Player 2", 30);
        } else if (d.players.count(r.player1) || d.players.count(r.player2)) {
            // One loaded side is enough to treat the row as a match; the other side's line is then
            // empty. With neither loaded, the row is drawn as a group, and its match number serves
            // as the group number.
            cell = heading + match_line + "\n" + player_line(d, r.player1) + "\n" + player_line(d, r.player2);
        } else {
            cell = heading + "Group  " + std::to_string(k.match) + "\n";
            auto members = member_lines(d, k.event, k.match);
            // Fills up with empty strings, so a smaller group's cell has as many lines as a full
            // one.
            members.resize(4);
            for (const auto& m : members) cell += m + "\n";
        }
        ui::colour_number back;
        if (!initial) {
            // Odd event numbers get yellow or red and even ones bright green or blue, so an event
            // keeps its colour wherever it stands in the grid.
            back = elimination_kind ? (k.event % 2 ? ui::yellow : ui::bright_green)
                                    : (k.event % 2 ? ui::red : ui::blue);
        } else {
            // The colour changes when the match number differs from that of the row drawn before.
            // Group matches 1, 1, 2, 3 come out blue, blue, red, blue. Rows counted as outside
            // were skipped above and do not affect the alternation.
            if (first)
                in_use = elimination_kind ? ui::bright_green : ui::blue;
            else if (k.match != last_match)
                in_use = elimination_kind ? (in_use == ui::yellow ? ui::bright_green : ui::yellow)
                                          : (in_use == ui::red ? ui::blue : ui::red);
            back = in_use;
            first = false;
            last_match = k.match;
        }
        const bool dark = back == ui::red || back == ui::blue;
        s.set(k.slot, k.table, cell);
        s.set_alignment(k.slot, k.table, mode == 0 ? ui::cell_alignment::left_top : ui::cell_alignment::centre_centre);
        s.set_back_colour(k.slot, k.table, back);
        s.set_fore_colour(k.slot, k.table, dark ? ui::white : ui::black);
    }
    return out;
}

std::string day_label(long day_number, const std::string& date_text)
{
    return "Schedule for " + text::weekday_full_name(text::weekday(day_number)) + " " + date_text;
}

std::string grid_text_dump(const ui::sheet& s, files::field_notes* notes)
{
    // A cell's lines keep their line feeds; each line is made safe for the tab-separated
    // field, noted against the cell's first line (its time or its event).
    constexpr files::field_format tab_format{"\t", ' '};
    files::field_notes own;
    files::field_notes& kept = notes ? *notes : own;
    std::string out;
    for (int r = 0; r < s.rows(); ++r) {
        for (int c = 0; c < s.cols(); ++c) {
            const std::string& cell = s.cell(r, c);
            const std::string who = cell.substr(0, cell.find('\n'));
            // Cuts the cell at its line feeds and passes the pieces through field() one by one,
            // writing the line feeds back between them: "a\nb" becomes a, LF, b, TAB. An empty
            // cell still passes through once, as an empty field.
            for (std::size_t start = 0;;) {
                const std::size_t lf = cell.find('\n', start);
                out += kept.field(std::string_view(cell).substr(start, lf == std::string::npos ? lf : lf - start), who,
                                  tab_format);
                if (lf == std::string::npos)
                    break;
                out += "\n";
                start = lf + 1;
            }
            out += "\t";
        }
        out += "\r\n";
    }
    return out;
}

std::string write_grid_dump(const ui::sheet& s)
{
    files::field_notes notes;
    const std::string path = player_path + "penhaletest.xls";
    // The dump fills notes while it builds the text, so the closing note can be asked for only
    // after this call.
    files::write_bytes(path, files::to_cp1252(grid_text_dump(s, &notes)));
    return notes.closing_note(path);
}
