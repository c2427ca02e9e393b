#pragma once
// The settings of the time schedule as the Time Scheduling screen holds them (one text
// per control, in the order of the settings file), the rules that turn them into clock
// minutes, slots, days and lengths, and the settings file timsch.txt.
#include "data/tournament_files.h"
#include "platform/text/dates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A schedule day has 96 slots of 15 minutes from the "Start Time".
inline constexpr int schedule_slots = 96;
// The widths of the schedule key: three digits of table, two of day.
inline constexpr int max_schedule_tables = 999;
inline constexpr int max_schedule_days = 99;

inline constexpr std::string_view month_names = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Where each setting stands among the 56 values of the settings file (0-based).
namespace setting {
inline constexpr int carpet_tables = 0, disable_tables = 1, other_tables = 2;
inline constexpr int lowest_rr_event = 3, lowest_event = 4;
inline constexpr int start_hour = 5, start_minute = 6, start_half = 7;
inline constexpr int end_hour = 8, end_minute = 9, end_half = 10;
inline constexpr int points = 11, max_games = 12;
inline constexpr int start_month = 13, start_day = 14, start_year = 15;
inline constexpr int end_month = 16, end_day = 17, end_year = 18;
inline constexpr int durations = 19;  // 30 boxes: pair k hours at 19 + 2k, minutes at 20 + 2k
inline constexpr int group_tables = 49;  // 7 boxes: groups of 4 to 10 players
inline constexpr int count = 56;
}  // namespace setting

// The duration pairs, by their place k.
namespace duration {
inline constexpr int best_of_3 = 0, best_of_5 = 1, best_of_7 = 2, best_of_9 = 3;
inline constexpr int interval = 4, between_rounds = 5, teams = 6;
// Groups of 3 to 10 players: pair n + 4.
inline constexpr int group_of(int players) { return players + 4; }
}  // namespace duration

struct schedule_settings {
    std::array<std::string, setting::count> values;
    std::vector<std::string> block_outs;
    bool operator==(const schedule_settings&) const = default;

    const std::string& operator[](int i) const { return values.at(static_cast<std::size_t>(i)); }
    std::string& operator[](int i) { return values.at(static_cast<std::size_t>(i)); }
};

// ---- clock, slots, lengths ----------------------------------------------------------

// A clock setting as minutes after midnight: an hour of 12 counts 0, "Pm" adds 720.
int clock_minutes(std::string_view hour, std::string_view minute, std::string_view half);
// An event's Time text ("9:00A", "12:30P") as HHMM on a 24-hour clock.
int event_start_hhmm(std::string_view time);
inline int hhmm_minutes(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }
// A duration's minutes (60 x hours + minutes) and its slots (4 x hours + whole quarters).
int duration_minutes(std::string_view hours, std::string_view minutes);
int duration_slots(std::string_view hours, std::string_view minutes);
// The slot in which a start falls: the whole part of (start - day start) / 15, plus 1
// (below 1 for a start before the day's start).
int start_slot(int start_minutes, int day_start_minutes);

// The start of slot s as the schedule table keeps it, "HH:MM" (hours past 23 go on).
std::string slot_time(int day_start_minutes, int slot);
// The start of slot s as a row label: "9:00 Am", "12:00 Pm", "12:15 Am".
std::string slot_label(int day_start_minutes, int slot);

// Month 1 to 12 of a three-letter month name; nothing for another text.
std::optional<int> month_of_name(std::string_view name);
std::string month_name(int month);
// The date three boxes name (month name, day, year); nothing when it is no date.
std::optional<text::date> box_date(std::string_view month, std::string_view day,
                                   std::string_view year);

// ---- settings read by the schedule ---------------------------------------------------

int table_count(const schedule_settings& s);
int schedule_start(const schedule_settings& s);  // "Start Time" in clock minutes
int schedule_end(const schedule_settings& s);    // "End Time"
int pair_minutes(const schedule_settings& s, int k);
int pair_slots(const schedule_settings& s, int k);
// The first day and the count of days from "Start Day" to "End Day"; nothing when a
// box holds no date.
struct schedule_days {
    long first_day = 0;  // day number of the Start Day
    int count = 0;       // End Day - Start Day + 1
    bool operator==(const schedule_days&) const = default;
};
std::optional<schedule_days> days_of(const schedule_settings& s);

// The tournament's Start Day and End Day as its settings (utils.dat) hold them, each
// `today` where they hold none (no file, no date, a year before 1900).
struct tournament_dates {
    text::date start, end;
};
tournament_dates stored_tournament_dates(const text::date& today);
schedule_days days_of(const tournament_dates& d);

// The length in slots of an elimination match of a best-of count (3, 5, 7 or 9); any
// other count takes the best-of-5 length and `odd` is set.
int match_slots(const schedule_settings& s, int best_of, bool* odd = nullptr);
// The length in slots and the tables of a round-robin group whose largest size is P:
// 3 to 10 players their own rows ("Tables" from 4 players, 1 below), 2 "Avg. Len. of
// Teams", 1 "Time Between Rounds", over 10 the 10-player row.
int group_slots(const schedule_settings& s, int players);
int group_tables(const schedule_settings& s, int players);

// Why the schedule cannot be laid out with these settings (the tables or the days), or
// nothing.
std::optional<std::string> schedule_geometry_problem(const schedule_settings& s);

// ---- defaults --------------------------------------------------------------------------

// The earliest start of the events' Time texts as the three "Start Time" texts
// (hour without a leading zero, minutes without one, "Am"/"Pm").
struct clock_texts {
    std::string hour, minute, half;
    bool operator==(const clock_texts&) const = default;
};
clock_texts earliest_start(const std::vector<std::string>& event_times);

// The group lengths rule: the group rows (3 to 10 players) from the match length of
// "Max Games in RR/Tm". A count other than 3, 5, 7, 9 takes the best-of-5 length.
void apply_group_lengths(schedule_settings& s);

// The values Clear sets (the dates and the carpet boxes stay empty): "Start Time" from
// `start`, "End Time" 8:30 Pm, 11 points, best of 5, no tables, the durations and the
// "Tables" defaults with the group lengths worked out.
schedule_settings default_schedule_settings(const clock_texts& start);

// The seven fixed durations' defaults (hours, minutes) and the "Tables" defaults.
extern const std::array<std::pair<const char*, const char*>, 7> fixed_duration_defaults;
extern const std::array<int, 7> group_table_defaults;

// A block-out line: "  3/ 5/ 2002   9:00 Am from table   1 to table   4".
std::string block_out_line(int month, std::string_view day, std::string_view year,
                           std::string_view hour, std::string_view minute,
                           std::string_view half, std::string_view first_table,
                           std::string_view last_table);

// ---- the settings file ------------------------------------------------------------------

// The file's lines: the 56 values, then the block-out lines.
std::vector<std::string> timsch_lines(const schedule_settings& s);
// Settings from the file's lines: each line one value with its leading blanks dropped;
// the values of missing lines empty; every line after the 56th a block-out line.
schedule_settings parse_timsch_lines(const std::vector<std::string>& lines);

// The settings file's name in the tournament data directory.
inline constexpr const char* timsch_file_name = schedule_settings_file;

// timsch.txt in the tournament data directory, written whole with CR LF.
void write_timsch_file(const schedule_settings& s);
// A number of the settings file outside its setting's range: its line (1-based), the
// value as it stands there and the range.
struct timsch_value_problem {
    int line;
    std::string value;
    int low, high;
    bool operator==(const timsch_value_problem&) const = default;
};
// The values that hold a number outside their setting's range (table counts 0 to 999,
// hours 1 to 12, minutes 0 to 59, a duration's hours 0 to 99 and minutes 0 to 59, the
// points and games 0 to 99, "Tables" 0 to 999). Empty values and texts that hold no
// number are no problem: they count 0.
std::vector<timsch_value_problem> out_of_range_values(const schedule_settings& s);
// The file's settings; nothing when the directory holds no file of exactly that name. A
// value out of its range is read as empty and, when asked, handed back named.
std::optional<schedule_settings> read_timsch_file(std::vector<timsch_value_problem>* out_of_range = nullptr);
// One line for each value out of range, naming the file, the line and the range.
std::string out_of_range_message(const std::vector<timsch_value_problem>& problems);
// Whether the directory holds a file of exactly that name.
bool timsch_file_present();
