#pragma once
// Create Time Schedule without the screen: what the run reads (events, group headers,
// draws and their players), the placements on an occupancy grid of slots, tables and
// days, and the rows that come out. The screen reads its settings into one value, calls
// create_schedule_rows and shows the messages.
#include "data/event_row.h"
#include "schedule/schedule_settings.h"
#include "data/timesch_table.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One event of the work list: the fields the run orders and places by.
struct schedule_event_item {
    int day = 0;
    int hhmm = 0;  // start, 24-hour clock
    int eventnum = 0;
    std::string name;  // padded or cut to 30
    int emg = 0, pmg = 0, tyg = 0, typ = 0, pty = 0;
    int adv = 0, sdo = 0;

    bool elimination_only() const { return typ == 1 && pty == 1; }
    bool round_robin_only() const { return typ == 0 && pty == 1; }
    // The best-of count of the event's matches: pmg when elimination only, else emg.
    int best_of() const { return elimination_only() ? pmg : emg; }
    std::string code() const;
};

// The events by day, start and event number.
std::vector<schedule_event_item> event_work_list(const std::vector<event_row>& events);

// A draw file as the run found it.
struct draw_read {
    enum class state { missing, refused, read } state = state::missing;
    std::vector<long> lines;
    std::string problem;  // why it was refused
};

struct draw_player {
    int rating = 0;
    std::string fname, lname;
};

// Everything the run reads before it places anything.
struct schedule_input {
    std::vector<event_row> events;
    std::map<int, std::pair<int, int>> group_headers;  // event: (groups, largest size)
    std::map<int, draw_read> draws;                    // elimination-only events
    std::map<long, draw_player> players;               // the players of the draws
};
// Reads it from the tables and draw files (opens and closes each).
schedule_input read_schedule_input();
// The draw file of an elimination-only event as the run finds it: missing, refused (why),
// or read.
draw_read read_event_draw(int eventnum);

struct schedule_outcome {
    std::vector<timesch_row> rows;
    std::vector<std::string> messages;  // in order, before the end message
    bool incomplete = false;
};

// The working state of one run, shared by the placements.
class schedule_state {
public:
    schedule_state(const schedule_settings& s, int table_count, int day_count, int slot_count = schedule_slots);

    const schedule_settings& settings;
    const int table_count, day_count, slot_count, start;
    schedule_outcome out;
    bool stopped = false;

    bool taken(int slot, int table, int day) const;
    void take(int slot, int table, int day);
    // Whether a block of `span` slots from (slot, table, day) lies within the day and
    // finds every cell free.
    bool fits(int slot, int table, int day, int span) const;
    // Moves (slot, table, day) on, in the scan's order, to the first cell where a block
    // of `span` slots fits; false when the scan passes the last schedule day.
    bool find_free(int& slot, int& table, int& day, int span) const;
    void add_row(timesch_kind kind, int slot, int table, int day, int event, long match, long p1, long p2);
    // Takes the next block of `length` slots in the scan's order: one table on from
    // (slot, table), on the first cell where the whole block is free; `row` writes the
    // rows of its slots (k = 0 to length - 1, at least the first). After the last table
    // the next block starts `length` slots later. False, and the run stopped, when the
    // scan passes the last schedule day.
    bool take_block(int& slot, int& table, int& day, int length, const std::function<void(int slot, int k)>& row);
    // The event's latest cell (day, slot); day 0, slot 0 when it has none.
    std::pair<int, int> latest(int event) const;
    // Ends the run: the days have run out.
    void stop_incomplete();

private:
    std::size_t at(int slot, int table, int day) const;
    std::vector<char> cells_;
    std::map<int, std::pair<int, int>> latest_;
};

// A side of a draw line that is a bye: no player number, or one the master list does not
// hold.
bool is_bye_side(long value, const std::map<long, draw_player>& players);

// The placements. Each returns false when the event is not placed at all (no draw, a
// refused draw file, a start before the schedule's), so that it gets no later rounds.
bool place_first_round(schedule_state& st, const schedule_event_item& e, const draw_read& draw,
                       const std::map<long, draw_player>& players);
bool place_rr_groups(schedule_state& st, const schedule_event_item& e,
                     const std::optional<std::pair<int, int>>& header);
void place_elimination_round(schedule_state& st, const schedule_event_item& e, int& remaining, int round);
// Every later round, pass by pass. `remaining` holds each work-list event's entrants
// still in its elimination.
void schedule_later_rounds(schedule_state& st, const std::vector<schedule_event_item>& list,
                           std::vector<int> remaining);

// The entrants of each work-list event that go on into the later rounds.
std::vector<int> later_round_entrants(const std::vector<schedule_event_item>& list,
                                      const schedule_input& input, const std::vector<bool>& left_out);

// The whole run on what was read; nothing is written. `problem` is set, and nothing
// else, when the settings do not allow a schedule.
struct schedule_run {
    std::optional<std::string> problem;
    bool no_events = false;
    schedule_outcome outcome;
};
schedule_run create_schedule_rows(const schedule_settings& s, const schedule_input& input);

// ---- what a schedule was made from ---------------------------------------------------------

// What a run read, input by input, as far as it bears on the schedule: the days it was made
// for, the settings it placed by (their tables, start, lengths and tables per group), and
// each event's day, start time, format (its kind, and the best-of count, advancers and seeds
// where the run places by them) and draw (its
// group header, or its elimination draw with the sides that are byes); an event without a
// draw, which places nothing, counts as none of them. Kept beside the
// schedule with a print of the rows it made, so that the grids can name every input that
// changed since.
struct schedule_inputs_read {
    struct event_read {
        int day = 0;
        int start = 0;  // HHMM
        std::uint64_t format = 0, draw = 0;
        bool operator==(const event_read&) const = default;
    };
    schedule_days days;
    std::uint64_t settings = 0;
    std::map<int, event_read> events;
    bool operator==(const schedule_inputs_read&) const = default;
};
// A print of what a run places by of the settings `s`: their tables, start, lengths in slots
// and tables per group (not their texts: " 8" and "8" are alike).
std::uint64_t settings_print(const schedule_settings& s);
// What a run with settings `s` for `days` reads of `input`.
schedule_inputs_read inputs_read(const schedule_settings& s, const schedule_days& days, const schedule_input& input);
// A print of a schedule's rows (their keys and players, in their order).
std::uint64_t schedule_rows_print(const std::vector<timesch_row>& rows);

// The record kept beside the schedule: what the run read and the print of what it made.
struct schedule_record {
    schedule_inputs_read read;
    std::uint64_t rows = 0;
    bool operator==(const schedule_record&) const = default;
};
// The way of its prints: a record made another way is no record of this version.
inline constexpr int schedule_record_version = 1;
std::vector<std::string> schedule_record_lines(const schedule_record& r);
// Nothing for lines that are no record of this version.
std::optional<schedule_record> parse_schedule_record(const std::vector<std::string>& lines);

// Writes the record whole to its file beside the schedule, schedule_record_file (reported as
// a write to the schedule); reads it (nothing when it is not there or holds no record).
void write_schedule_record(const schedule_record& r);
std::optional<schedule_record> read_schedule_record();

// Replaces the schedule file by one of `rows`, the record beside it by `r` and the settings
// file by `s`, together (replace_files_together): the three new files are made beside the
// old ones before any goes in place, so a failure or a kill before then leaves all three
// as they were. Each is reported as written once the set is in place.
void replace_schedule_files(const std::vector<timesch_row>& rows, const schedule_record& r,
                            const schedule_settings& s);

// An input that changed since a schedule was made.
struct schedule_input_change {
    enum class what { days, settings, added, day, start_time, format, draw };
    what changed = what::days;
    int eventnum = 0;  // for an event's
    bool operator==(const schedule_input_change&) const = default;
};
// What differs between what a schedule was made from and what a run would read now, the
// tournament's days first, then the settings, then each event in event number order: an event
// set up since and placed by now is "added", one drawn since or whose draw is gone is its
// draw.
std::vector<schedule_input_change> inputs_changed(const schedule_inputs_read& made, const schedule_inputs_read& now);

// What the grids say over a schedule of `rows` drawn with settings `s`, where `input` is what
// a run reads now (read_schedule_input) and `today` stands for days the tournament settings
// do not hold: every input changed since it was made ("This time schedule was made before
// the tournament's days, event 02's start time and event 06's draw changed: ..."), that what
// it was made from is not known (no record of it, or one of another schedule), or nothing.
std::string stale_schedule_note(const std::vector<timesch_row>& rows, const schedule_settings& s,
                                const schedule_input& input, const text::date& today);
std::string inputs_changed_note(const std::vector<schedule_input_change>& changes);
inline constexpr const char* unknown_inputs_note =
    "What this time schedule was made from is not known: create it again to be sure that it follows the events.";

// The messages of the run.
inline constexpr const char* no_events_message =
    "Events have not been set up. Please set up events and draws before creating the time schedule.";
inline constexpr const char* incomplete_message =
    "Time schedule incomplete because schedule matches would out run the schedule time range.";
inline constexpr const char* finished_message = "Time schedule routine finished.";
std::string start_time_message(const std::string& code);
