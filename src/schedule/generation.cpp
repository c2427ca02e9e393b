/*
 * Builds the full time schedule and keeps a record that tells later whether it still matches its
 * inputs. The run sorts the events, places every first round and group on one occupancy grid, and
 * then places the later rounds, so these must work around the cells already taken. Each event's
 * position in the sorted list also indexes the vectors that carry who is left out and how many
 * entrants remain, so that order must not change during a run. The second half reduces rows,
 * settings and events to numeric prints, stores them as text lines, and compares them with the
 * current inputs to name what changed.
 */
#include "schedule/generation.h"

#include "data/keys.h"
#include "data/open.h"
#include "data/player_row.h"
#include "data/rrgroups_row.h"
#include "elimination/bracket.h"
#include "data/paths.h"
#include "data/stored_parts.h"
#include "elimination/draw_file.h"
#include "platform/files/files.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <tuple>

std::string schedule_event_item::code() const { return event_code(eventnum); }

std::string start_time_message(const std::string& code)
{
    return "Startime of Event # " + code +
           " cannot be before starttime of rounds in time schedule screen.  Please modify.";
}

namespace {

std::string no_schedule_day_message(const std::string& code)
{
    return "Event # " + code +
           " is set for a day that is not a day of the time schedule.  It is left out of the time schedule.";
}

std::string refused_draw_message(const std::string& code, const std::string& problem)
{
    return problem + "\nEvent # " + code + " and its later rounds are left out of the time schedule.";
}

std::string odd_best_of_message(const std::string& code, int best_of)
{
    return "Event # " + code + " is played best of " + std::to_string(best_of) +
           ": its matches are scheduled with the length of best of 5.";
}

}  // namespace

// The order made here is the priority of the run: whoever comes first takes the free cells first.
// Day goes before start time and start time before event number, so the result does not depend on
// the order in which the events were read.
std::vector<schedule_event_item> event_work_list(const std::vector<event_row>& events)
{
    std::vector<schedule_event_item> list;
    for (const auto& ev : events) {
        schedule_event_item e;
        e.day = ev.day.value_or(0);
        e.hhmm = event_start_hhmm(ev.time);
        e.eventnum = ev.eventnum;
        e.name = text::pad_right(ev.name, 30);
        e.emg = ev.emg;
        e.pmg = ev.pmg;
        e.tyg = ev.tyg;
        e.typ = ev.typ.value_or(0);
        e.pty = ev.pty.value_or(0);
        e.adv = ev.adv;
        e.sdo = ev.sdo;
        list.push_back(std::move(e));
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return std::tie(a.day, a.hhmm, a.eventnum) < std::tie(b.day, b.hhmm, b.eventnum);
    });
    return list;
}

// A draw file that is refused becomes a state with its message instead of an exception, so one bad
// draw leaves out its own event and the others are still placed. Exceptions other than
// draw_file_error pass through to the caller.
draw_read read_event_draw(int eventnum)
{
    draw_read d;
    if (!draw_file_exists(eventnum)) return d;
    try {
        d.lines = read_draw_file(eventnum);
        d.state = draw_read::state::read;
    } catch (const draw_file_error& e) {
        d.state = draw_read::state::refused;
        d.problem = e.what();
    }
    return d;
}

schedule_input read_schedule_input()
{
    schedule_input in;
    in.events = read_all_events();
    for (const auto& ev : in.events) {
        const bool elimination_only = ev.typ.value_or(0) == 1 && ev.pty.value_or(0) == 1;
        // An event takes either a group header or a draw from here, never both. An event with
        // groups but no header gets no entry, which place_rr_groups later receives as an empty
        // optional.
        if (!elimination_only) {
            if (const auto header = read_rrgroups_header(ev.eventnum))
                in.group_headers[ev.eventnum] = {header->groupnum, header->position};
            continue;
        }
        in.draws[ev.eventnum] = read_event_draw(ev.eventnum);
    }
    auto players = open_players();
    for (const auto& [event, d] : in.draws)
        for (long value : d.lines) {
            // Zero and negative numbers are no players, and a number already found is not looked
            // up again. A number whose player is not found stays out of the map, and is_bye_side
            // then treats it as a bye.
            if (value <= 0 || in.players.count(value)) continue;
            if (const auto p = find_player_for_place(players_rs, value))
                in.players[value] = {p->rating, p->fname, p->lname};
        }
    return in;
}

// ---- the occupancy grid ------------------------------------------------------------------

schedule_state::schedule_state(const schedule_settings& s, int tables, int days, int slots)
    : settings(s), table_count(tables), day_count(days), slot_count(slots), start(schedule_start(s)),
      cells_(static_cast<std::size_t>(slots + 1) * static_cast<std::size_t>(tables + 1) *
                 static_cast<std::size_t>(days + 1),
             0)
{
}

// Slots lie next to each other, then tables, then days. Index 0 has room in every dimension, so
// the numbers from 1 are used as they are. With 10 tables and 60 slots, slot 3 of table 2 on day 1
// is (1 * 11 + 2) * 61 + 3 = 796.
std::size_t schedule_state::at(int slot, int table, int day) const
{
    return (static_cast<std::size_t>(day) * static_cast<std::size_t>(table_count + 1) +
            static_cast<std::size_t>(table)) *
               static_cast<std::size_t>(slot_count + 1) +
           static_cast<std::size_t>(slot);
}

// A cell outside the grid reads as free, so a false result does not mean that the cell can be
// used. Callers must check the bounds themselves, as fits does for slots and days and
// place_elimination_round does for days.
bool schedule_state::taken(int slot, int table, int day) const
{
    if (slot < 0 || slot > slot_count || table < 0 || table > table_count || day < 0 || day > day_count)
        return false;
    return cells_[at(slot, table, day)] != 0;
}

void schedule_state::take(int slot, int table, int day)
{
    if (slot < 0 || slot > slot_count || table < 0 || table > table_count || day < 0 || day > day_count)
        return;
    cells_[at(slot, table, day)] = 1;
}

bool schedule_state::fits(int slot, int table, int day, int span) const
{
    // A length of 0 is treated as one slot, so a block always covers at least one cell.
    span = std::max(span, 1);
    // The whole block must lie within one day: with 60 slots, a span of 4 may start at slot 57 but
    // not at 58. Days run from 0 to day_count - 1. The table is not checked, so the caller must
    // pass one from 1 to table_count.
    if (day < 0 || day >= day_count || slot < 1 || slot + span - 1 > slot_count) return false;
    for (int k = 0; k < span; ++k)
        if (taken(slot + k, table, day)) return false;
    return true;
}

// Moves the caller's position in place to the first free block: along the tables of a slot first,
// then to the next slot, then to slot 1 of the next day. It begins at the given position and never
// goes back. On failure the day has reached day_count, so the position is of no further use.
bool schedule_state::find_free(int& slot, int& table, int& day, int span) const
{
    for (;;) {
        if (day >= day_count) return false;
        if (fits(slot, table, day, span)) return true;
        if (++table > table_count) {
            table = 1;
            if (++slot > slot_count) {
                slot = 1;
                ++day;
            }
        }
    }
}

void schedule_state::add_row(timesch_kind kind, int slot, int table, int day, int event, long match,
                             long p1, long p2)
{
    // Marking the cell together with adding the row keeps the grid and the rows in step; a row
    // added another way would leave its cell free for the next match.
    take(slot, table, day);
    timesch_row r;
    r.recordid = timesch_key(kind, slot, table, day, event, match, p1, p2);
    r.timeslot = slot;
    r.time = slot_time(start, slot);
    r.table = table;
    r.day = day;
    r.event = event;
    r.match = match;
    r.player1 = p1;
    r.player2 = p2;
    out.rows.push_back(std::move(r));
    // Keeps the last day and slot the event occupies, whatever order its rows come in. The pair
    // compares the day first, so day 1 slot 2 is later than day 0 slot 40. place_elimination_round
    // starts the next round from this value.
    auto [it, fresh] = latest_.try_emplace(event, day, slot);
    if (!fresh && std::pair(day, slot) > it->second) it->second = {day, slot};
}

// Slot, table and day are a cursor that the caller keeps between calls, starting with table 0.
// With 4 tables and a length of 3 on an empty grid, a cursor at slot 5 puts four blocks on tables
// 1 to 4 at slots 5 to 7, and the fifth goes to table 1 at slot 8. The callback runs after the
// search, so a callback that captures table and day by reference sees the place that was found.
bool schedule_state::take_block(int& slot, int& table, int& day, int length,
                                const std::function<void(int slot, int k)>& row)
{
    ++table;
    // The step after the last table can carry the slot past the end of the day. The next block
    // then opens the following day at slot 1; the overshoot is not carried over.
    if (slot > slot_count) {
        slot = 1;
        ++day;
    }
    if (!find_free(slot, table, day, length)) {
        stop_incomplete();
        return false;
    }
    for (int k = 0; k < std::max(length, 1); ++k) row(slot + k, k);
    // With the last table used, the next round of tables starts after this block. The table goes
    // back to 0 so that the step at the top of the next call gives table 1.
    if (table == table_count) {
        table = 0;
        slot += length;
    }
    return true;
}

// An event without rows gives day 0 and slot 0. Real slots start at 1, so slot 0 cannot be
// mistaken for a placed row.
std::pair<int, int> schedule_state::latest(int event) const
{
    const auto it = latest_.find(event);
    return it == latest_.end() ? std::pair(0, 0) : it->second;
}

void schedule_state::stop_incomplete()
{
    // The message is added only on the first call, however many placements fail. The callers'
    // loops look at the stopped flag and end there.
    if (!stopped) out.messages.push_back(incomplete_message);
    stopped = true;
    out.incomplete = true;
}

// ---- first round ---------------------------------------------------------------------------

bool is_bye_side(long value, const std::map<long, draw_player>& players)
{
    // A positive number without a player in the map counts as a bye as well, so its match takes no
    // table time.
    return value <= 0 || players.find(value) == players.end();
}

// False means that the event is also left out of the later rounds. A missing draw returns true,
// since the event's seeds may still bring it into them. A full grid returns true too: the run has
// stopped by then, and no later round is tried.
bool place_first_round(schedule_state& st, const schedule_event_item& e, const draw_read& draw,
                       const std::map<long, draw_player>& players)
{
    const std::string code = e.code();
    if (draw.state == draw_read::state::missing) return true;
    if (draw.state == draw_read::state::refused) {
        st.out.messages.push_back(refused_draw_message(code, draw.problem));
        return false;
    }
    const int n = static_cast<int>(draw.lines.size());
    const std::vector<int> order = bracket_order(n);
    const int start = hhmm_minutes(e.hhmm);
    if (start < st.start) {
        st.out.messages.push_back(start_time_message(code));
        return false;
    }
    int slot = start_slot(start, st.start), table = 0, day = e.day;
    const int b = match_slots(st.settings, e.pmg);
    for (int j = 1; j <= n / 2; ++j) {
        // The bracket order holds draw lines counted from 1, two for each match, hence both
        // subtractions: match 3 reads order[4] and order[5] and takes 1 off each to index the
        // lines.
        const long v1 = draw.lines[static_cast<std::size_t>(order[2 * j - 2] - 1)];
        const long v2 = draw.lines[static_cast<std::size_t>(order[2 * j - 1] - 1)];
        // Only the time is saved by skipping a bye. The match keeps its number j, so the numbers
        // of the placed matches can have gaps.
        if (is_bye_side(v1, players) || is_bye_side(v2, players)) continue;
        if (!st.take_block(slot, table, day, b, [&](int s, int) {
                st.add_row(timesch_kind::first_round, s, table, day, e.eventnum, j, v1, v2);
            }))
            return true;
    }
    return true;
}

// ---- groups -----------------------------------------------------------------------------------

bool place_rr_groups(schedule_state& st, const schedule_event_item& e,
                     const std::optional<std::pair<int, int>>& header)
{
    // The header holds the number of groups first and the group size second. Without a usable one
    // nothing is placed, yet the result is true, so the later rounds can still count the event's
    // seeds.
    if (!header || header->first <= 0 || header->second <= 0) return true;
    const int groups = header->first, size = header->second;
    const int length = group_slots(st.settings, size);
    const int tables = group_tables(st.settings, size);
    int slot = start_slot(hhmm_minutes(e.hhmm), st.start);
    // A slot of 0 is moved up to the first slot of the day, while a negative one is refused with a
    // message.
    if (slot == 0) slot = 1;
    if (slot < 0) {
        st.out.messages.push_back(start_time_message(e.code()));
        return false;
    }
    int table = 0, day = e.day;
    // Each group takes as many blocks as it needs tables, all under the group's number as the
    // match. The -1 in both player fields marks a group row; match rows carry player numbers or a
    // round from -2 down.
    for (int g = 1; g <= groups; ++g)
        for (int t = 0; t < tables; ++t) {
            if (!st.take_block(slot, table, day, length, [&](int s, int) {
                    st.add_row(timesch_kind::group, s, table, day, e.eventnum, g, -1, -1);
                }))
                return true;
        }
    return true;
}

// ---- later rounds ----------------------------------------------------------------------------

namespace {

// p / 2, p the smallest power of two not below r: the entrants after one round.
int after_round(int r)
{
    if (r <= 1) return 0;
    // For 5 entrants p becomes 8 and 4 remain; for 8 it stays 8 and again 4 remain.
    int p = 1;
    while (p < r) p *= 2;
    return p / 2;
}

}  // namespace

// Gives the entrants each event brings to its first later round, 0 for one that has none. An
// elimination draw has already played a round, so it is halved: 16 lines without seeds leave 8. A
// group event has not, so its advancers count in full: 3 groups with 2 advancers each and 2 seeds
// give 8.
std::vector<int> later_round_entrants(const std::vector<schedule_event_item>& list,
                                      const schedule_input& input, const std::vector<bool>& left_out)
{
    std::vector<int> remaining(list.size(), 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        if (left_out[i] || e.round_robin_only()) continue;
        if (e.elimination_only()) {
            const auto d = input.draws.find(e.eventnum);
            const int lines = d == input.draws.end() ? 0 : static_cast<int>(d->second.lines.size());
            remaining[i] = after_round(lines + e.sdo);
        } else {
            const auto h = input.group_headers.find(e.eventnum);
            const int groups = h == input.group_headers.end() ? 0 : h->second.first;
            remaining[i] = e.sdo + e.adv * groups;
        }
    }
    return remaining;
}

// Unlike take_block, this lets a match run over the end of a day into the next one, and it notices
// the end of the schedule only after the whole round has been tried. The entrant count is replaced
// by the number of matches, which is the number of winners for the next round.
void place_elimination_round(schedule_state& st, const schedule_event_item& e, int& remaining, int round)
{
    int p = 1;
    // Halving as a double rounds the count up to a power of two: 6, 3, 1.5 takes three steps and
    // gives p = 8, so 4 matches. Integer division would drop the half and stop at 4.
    for (double x = remaining; x > 1; x /= 2) p *= 2;
    const int matches = p / 2;
    remaining = matches;

    const int S = st.slot_count, T = st.table_count, D = st.day_count;
    auto [day, slot] = st.latest(e.eventnum);
    // The round starts after the event's last used slot plus the pause: with a last slot of 12 and
    // a pause of 1 slot it starts at 14. No match can thus begin before the previous round is
    // over.
    slot += pair_slots(st.settings, duration::between_rounds) + 1;
    int table = 0;
    const int d = match_slots(st.settings, e.best_of());
    const int span = std::max(d, 1);
    // The furthest day that any tried block reaches. It may go past the schedule's last day, which
    // is how the check at the end learns that the round did not fit.
    int last_day = day;
    // Slot s counted on from `day` as the slot and day it falls on.
    const auto wrap = [S](int s, int from_day) { return std::pair((s - 1) % S + 1, from_day + (s - 1) / S); };
    const auto next_table = [&] {
        if (++table > T) {
            table = 1;
            if (++slot > S) {
                slot = 1;
                ++day;
            }
        }
    };
    for (int m = 1; m <= matches; ++m) {
        // This looks only at the place where the search begins. The search below can still move on
        // to a slot near the end of the day, and wrap then splits the block: with 60 slots, slot
        // 59 and a span of 3 give slots 59 and 60 and slot 1 of the next day.
        if (slot + d > S) {
            table = 0;
            slot = 1;
            ++day;
        }
        next_table();
        if (slot > S) {
            slot = 1;
            ++day;
        }
        for (;;) {
            bool fit = true;
            for (int k = 0; k < span; ++k) {
                const auto [ss, dd] = wrap(slot + k, day);
                last_day = std::max(last_day, dd);
                // Days past the schedule count as free, so the search is sure to end even when
                // every real cell is taken.
                if (dd < D && st.taken(ss, table, dd)) fit = false;
            }
            if (fit) break;
            next_table();
        }
        last_day = std::max(last_day, day);
        if (day < D)
            for (int k = 0; k < span; ++k) {
                const auto [ss, dd] = wrap(slot + k, day);
                // Cells past the last day get no row. The round number stands in both player
                // fields, which keeps these rows apart from first-round matches and groups.
                if (dd < D) st.add_row(timesch_kind::later_round, ss, table, dd, e.eventnum, m, round, round);
            }
        if (table == T) {
            table = 0;
            slot += d;
        }
    }
    if (last_day >= D) st.stop_incomplete();
}

// Places one round of every event before the next round of any, so the events share the tables
// round by round. The count is a copy that each placement reduces: 8 entrants become 4, 2 and then
// 1, after which the event is skipped. Rounds count down from -2 because -1 already marks the
// groups.
void schedule_later_rounds(schedule_state& st, const std::vector<schedule_event_item>& list,
                           std::vector<int> remaining)
{
    for (int round = -2;; --round) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (remaining[i] <= 1) continue;
            place_elimination_round(st, list[i], remaining[i], round);
            if (st.stopped) return;
        }
        if (std::none_of(remaining.begin(), remaining.end(), [](int r) { return r > 1; })) return;
    }
}

// ---- the run ----------------------------------------------------------------------------------

schedule_run create_schedule_rows(const schedule_settings& s, const schedule_input& input)
{
    schedule_run run;
    if ((run.problem = schedule_geometry_problem(s))) return run;
    if (input.events.empty()) {
        run.no_events = true;
        return run;
    }
    // days_of is dereferenced without a test of its own, so the geometry check has to come first.
    schedule_state st(s, table_count(s), days_of(s)->count);
    const auto list = event_work_list(input.events);
    std::vector<bool> left_out(list.size(), false);
    for (std::size_t i = 0; i < list.size() && !st.stopped; ++i) {
        const auto& e = list[i];
        if (e.day < 0 || e.day >= st.day_count) {
            st.out.messages.push_back(no_schedule_day_message(e.code()));
            left_out[i] = true;
            continue;
        }
        bool odd = false;
        // Called only for the flag; the length it returns is not used here. A round-robin-only
        // event gets no such message because it has no elimination matches to time.
        match_slots(s, e.best_of(), &odd);
        if (odd && !e.round_robin_only()) st.out.messages.push_back(odd_best_of_message(e.code(), e.best_of()));
        bool placed;
        if (e.elimination_only()) {
            const auto d = input.draws.find(e.eventnum);
            placed = place_first_round(st, e, d == input.draws.end() ? draw_read{} : d->second, input.players);
        } else {
            const auto h = input.group_headers.find(e.eventnum);
            placed = place_rr_groups(st, e, h == input.group_headers.end()
                                                 ? std::nullopt
                                                 : std::optional<std::pair<int, int>>(h->second));
        }
        // An event refused here must not come back in the later rounds. The flag belongs to the
        // same index in the work list.
        left_out[i] = !placed;
    }
    if (!st.stopped) schedule_later_rounds(st, list, later_round_entrants(list, input, left_out));
    run.outcome = std::move(st.out);
    return run;
}

// ---- what a schedule was made from ---------------------------------------------------------

namespace {

// FNV-1a over the numbers fed to it.
class print {
public:
    print& operator<<(long long v)
    {
        // Feeds the number byte by byte from the lowest, so the print does not depend on the byte
        // order of the machine that wrote the record.
        for (int i = 0; i < 8; ++i) {
            h_ ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
            h_ *= 0x100000001b3ull;
        }
        return *this;
    }
    print& operator<<(const std::string& t)
    {
        *this << static_cast<long long>(t.size());
        // The length goes in ahead of the characters, so neighbouring texts cannot run together:
        // "ab" and "c" feed other bytes than "a" and "bc".
        for (unsigned char c : t) {
            h_ ^= c;
            h_ *= 0x100000001b3ull;
        }
        return *this;
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

std::string hex(std::uint64_t v)
{
    std::ostringstream o;
    o << std::hex << v;
    return o.str();
}

template <class T>
bool number_of(const std::string& t, T& out, int base = 10)
{
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out, base);
    // The whole text must be the number: "12x" is refused, though out may already hold 12 by then.
    // Callers must not use the value after a false result.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

}  // namespace

// The order and number of the values fed in are part of the print. Changing either makes stored
// prints differ although no setting changed, so schedule_record_version has to change with it. The
// tournament's days are not included, since the record compares them separately.
std::uint64_t settings_print(const schedule_settings& s)
{
    print settings;
    settings << table_count(s) << schedule_start(s);
    for (int k = 0; k < 15; ++k) settings << pair_slots(s, k);
    for (int players = 4; players <= 10; ++players) settings << group_tables(s, players);
    return settings.value();
}

schedule_inputs_read inputs_read(const schedule_settings& s, const schedule_days& days, const schedule_input& input)
{
    schedule_inputs_read r;
    r.days = days;
    r.settings = settings_print(s);
    for (const event_row& ev : input.events) {
        schedule_inputs_read::event_read e;
        const int typ = ev.typ.value_or(0), pty = ev.pty.value_or(0);
        const bool elimination_only = typ == 1 && pty == 1, groups_only = typ == 0 && pty == 1;
        const auto draw_file = input.draws.find(ev.eventnum);
        const bool drawn = input.group_headers.count(ev.eventnum) > 0 ||
                           (draw_file != input.draws.end() && draw_file->second.state != draw_read::state::missing);
        // An event without a draw places nothing, unless seeds alone take it to later rounds:
        // nothing of it counts then.
        if (!drawn && (groups_only || ev.sdo < 2)) {
            // The event is recorded with empty values rather than skipped, so that inputs_changed
            // can tell an event that gained a draw from one added since.
            r.events[ev.eventnum] = e;
            continue;
        }
        e.day = ev.day.value_or(0);
        e.start = event_start_hhmm(ev.time);
        // Its kind, and what of the rest the run places it by: the best-of count of its matches
        // and the entrants of its later rounds (none for groups alone).
        print format;
        format << typ << pty;
        if (!groups_only) format << (elimination_only ? ev.pmg : ev.emg) << ev.sdo;
        if (!groups_only && !elimination_only) format << ev.adv;
        e.format = format.value();
        print draw;
        if (const auto h = input.group_headers.find(ev.eventnum); h != input.group_headers.end())
            draw << 1 << h->second.first << h->second.second;
        if (const auto d = input.draws.find(ev.eventnum); d != input.draws.end()) {
            draw << 2 << static_cast<int>(d->second.state);
            // The bye flag goes in with each line because it decides whether a match is placed: a
            // player who is no longer found changes the print although the draw file is the same.
            for (long v : d->second.lines) draw << v << (is_bye_side(v, input.players) ? 1 : 0);
        }
        e.draw = draw.value();
        r.events[ev.eventnum] = e;
    }
    return r;
}

// Covers the row keys and the two player fields. The time text is left out, but a changed start of
// the day still shows, as settings_print includes it.
std::uint64_t schedule_rows_print(const std::vector<timesch_row>& rows)
{
    // In key order, however they were made or read.
    std::vector<std::tuple<std::string, long, long>> keyed;
    keyed.reserve(rows.size());
    for (const timesch_row& r : rows) keyed.emplace_back(r.recordid, r.player1, r.player2);
    std::sort(keyed.begin(), keyed.end());
    print p;
    p << static_cast<long long>(keyed.size());
    for (const auto& [key, p1, p2] : keyed) p << key << p1 << p2;
    return p.value();
}

// Writes what parse_schedule_record reads, so the first words and the word counts must stay the
// same in both. Prints are in hexadecimal without a prefix, the rest in decimal: "event 5 0 900 1f
// 2a" is event 5 on day 0 with start 900, then its format and draw prints.
std::vector<std::string> schedule_record_lines(const schedule_record& r)
{
    std::vector<std::string> lines;
    lines.push_back("version " + std::to_string(schedule_record_version));
    lines.push_back("days " + std::to_string(r.read.days.first_day) + " " + std::to_string(r.read.days.count));
    lines.push_back("settings " + hex(r.read.settings));
    lines.push_back("rows " + hex(r.rows));
    for (const auto& [num, e] : r.read.events)
        lines.push_back("event " + std::to_string(num) + " " + std::to_string(e.day) + " " + std::to_string(e.start) +
                        " " + hex(e.format) + " " + hex(e.draw));
    return lines;
}

// Accepts the lines in any order and skips blank ones. An unknown line, a wrong number of words or
// a bad number rejects the whole record, because a half-read one would report changes that never
// happened.
std::optional<schedule_record> parse_schedule_record(const std::vector<std::string>& lines)
{
    schedule_record r;
    bool version = false, days = false, settings = false, rows = false;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        if (w[0] == "version" && w.size() == 2) {
            // Prints made another way compare with none of this version's.
            int v = 0;
            version = number_of(w[1], v) && v == schedule_record_version;
            if (!version) return std::nullopt;
        } else if (w[0] == "days" && w.size() == 3) {
            days = number_of(w[1], r.read.days.first_day) && number_of(w[2], r.read.days.count);
        } else if (w[0] == "settings" && w.size() == 2) {
            settings = number_of(w[1], r.read.settings, 16);
        } else if (w[0] == "rows" && w.size() == 2) {
            rows = number_of(w[1], r.rows, 16);
        } else if (w[0] == "event" && w.size() == 6) {
            int num = 0;
            schedule_inputs_read::event_read e;
            if (!number_of(w[1], num) || !number_of(w[2], e.day) || !number_of(w[3], e.start) ||
                !number_of(w[4], e.format, 16) || !number_of(w[5], e.draw, 16))
                return std::nullopt;
            r.read.events[num] = e;
        } else {
            return std::nullopt;
        }
    }
    // The four single lines are all required; event lines are not, since a schedule may have been
    // made without any.
    if (!version || !days || !settings || !rows) return std::nullopt;
    return r;
}

void write_schedule_record(const schedule_record& r)
{
    const std::string path = tournament_path + schedule_record_file;
    files::write_lines(path, schedule_record_lines(r));
    const ui::stored_part p = stored::schedule();
    store::report_written({{path, p.table, true, {}}});
}

void replace_schedule_files(const std::vector<timesch_row>& rows, const schedule_record& r,
                            const schedule_settings& s)
{
    const std::string record_path = tournament_path + schedule_record_file;
    const std::string settings_path = tournament_path + timsch_file_name;
    // The three files go in one call because they describe one another: the record carries a print
    // of the rows, and stale_schedule_note rejects it when the rows differ. The callbacks hold
    // copies of the paths, so they do not depend on this function's variables.
    replace_files_together({
        timesch_new_file(timesch_file, rows),
        {tournament_path, schedule_record_file, {}, files::text_file_bytes(schedule_record_lines(r)),
         [record_path] { store::report_written({{record_path, stored::schedule().table, true, {}}}); }},
        {tournament_path, timsch_file_name, {}, files::text_file_bytes(timsch_lines(s)),
         [settings_path] { stored::schedule_settings_written(settings_path); }},
    });
}

// A missing file and a record that cannot be parsed both give nothing, and the caller treats the
// two alike.
std::optional<schedule_record> read_schedule_record()
{
    const std::string path = tournament_path + schedule_record_file;
    if (!files::exists(path)) return std::nullopt;
    return parse_schedule_record(files::read_lines(path));
}

std::vector<schedule_input_change> inputs_changed(const schedule_inputs_read& made, const schedule_inputs_read& now)
{
    using what = schedule_input_change::what;
    std::vector<schedule_input_change> out;
    if (!(made.days == now.days)) out.push_back({what::days, 0});
    if (made.settings != now.settings) out.push_back({what::settings, 0});
    const schedule_inputs_read::event_read none{};  // an event that places nothing
    for (const auto& [num, e] : now.events) {
        const auto m = made.events.find(num);
        // An event unknown to the record is compared with an empty one. An added event that places
        // nothing is therefore equal to it and is not reported, as it could not alter the
        // schedule.
        const schedule_inputs_read::event_read& before = m == made.events.end() ? none : m->second;
        if (before == e) continue;
        if (m == made.events.end()) {
            out.push_back({what::added, num});
            continue;
        }
        // Drawn since, or its draw gone: the draw is what changed.
        if (before == none || e == none) {
            out.push_back({what::draw, num});
            continue;
        }
        // Each differing part is reported on its own, so one event can appear several times, for
        // example with its day and its start time.
        if (m->second.day != e.day) out.push_back({what::day, num});
        if (m->second.start != e.start) out.push_back({what::start_time, num});
        if (m->second.format != e.format) out.push_back({what::format, num});
        if (m->second.draw != e.draw) out.push_back({what::draw, num});
    }
    return out;
}

std::string inputs_changed_note(const std::vector<schedule_input_change>& changes)
{
    using what = schedule_input_change::what;
    std::vector<std::string> named;
    for (const schedule_input_change& c : changes) {
        const std::string event = "event " + event_code(c.eventnum);
        switch (c.changed) {
        case what::days: named.push_back("the tournament's days"); break;
        case what::settings: named.push_back("the time schedule settings"); break;
        case what::added: named.push_back(event + " (added since)"); break;
        case what::day: named.push_back(event + "'s day"); break;
        case what::start_time: named.push_back(event + "'s start time"); break;
        case what::format: named.push_back(event + "'s format"); break;
        case what::draw: named.push_back(event + "'s draw"); break;
        }
    }
    if (named.empty()) return {};
    std::string list;
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Commas separate the names and "and" stands before the last: three changes read "a, b and
        // c", two read "a and b".
        if (i > 0) list += i + 1 == named.size() ? " and " : ", ";
        list += named[i];
    }
    return "This time schedule was made before " + list + " changed: create it again to follow the events.";
}

std::string stale_schedule_note(const std::vector<timesch_row>& rows, const schedule_settings& s,
                                const schedule_input& input, const text::date& today)
{
    const auto record = read_schedule_record();
    // A record whose print does not match these rows belongs to another schedule, and comparing
    // its inputs would name the wrong changes. When the record matches and nothing changed, the
    // note is empty.
    if (!record || record->rows != schedule_rows_print(rows)) return unknown_inputs_note;
    const schedule_inputs_read now =
        inputs_read(s, days_of(stored_tournament_dates(today)), input);
    return inputs_changed_note(inputs_changed(record->read, now));
}
