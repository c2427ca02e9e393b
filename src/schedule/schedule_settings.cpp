/*
 * Interprets the scheduling settings, which are kept as an indexed list of texts, and loads and
 * saves them. Calculations go through number(), which turns a text into a bounded integer, and
 * then work in minutes since midnight, quarter-hour slots counted from 1, or days. In the stored
 * file a value's line position is its setting index, and the block-out lines follow the fixed
 * values. Reading clears values outside their range, so later calculations see them as empty.
 * schedule_geometry_problem is the check to pass before tables and days are used for a grid.
 */
#include "schedule/schedule_settings.h"

#include "data/open.h"
#include "data/paths.h"
#include "data/settings.h"
#include "data/stored_parts.h"
#include "data/stored_reads.h"
#include "platform/files/files.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>

namespace {

// A box's number for the schedule's arithmetic. A number beyond a million is no setting
// anyone means; it is held at a million so that no sum or product of settings can
// overflow.
int number(std::string_view s)
{
    constexpr double bound = 1e6;
    const double v = text::val(s);
    // Must come before the clamp and the cast: a NaN passes through clamp unchanged, and
    // converting it to int is undefined.
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -bound, bound));
}

// The whole part of a / b, rounded down as the schedule's slot arithmetic does.
int floor_div(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// Hours and minutes as the boxes show them. The order is that of the duration pairs: match_slots
// relies on the first four being matches of best of 3, 5, 7 and 9, here 15, 30, 45 and 60 minutes.
const std::array<std::pair<const char*, const char*>, 7> fixed_duration_defaults = {{
    {" 0", "15"}, {" 0", "30"}, {" 0", "45"}, {" 1", "00"}, {" 0", "15"}, {" 0", "30"}, {" 3", "00"},
}};
// Tables for groups of 4 to 10 players, in the order group_tables indexes them.
const std::array<int, 7> group_table_defaults = {2, 2, 3, 3, 4, 4, 5};

int clock_minutes(std::string_view hour, std::string_view minute, std::string_view half)
{
    int h = number(hour);
    // Hour 12 counts as 0 before the afternoon's 720 minutes are added: 12:30 Pm is 30 + 720 = 750
    // and 12:30 Am is 30. A half other than exactly "Pm" counts as morning.
    if (h == 12) h = 0;
    int m = h * 60 + number(minute);
    if (half == "Pm") m += 720;
    return m;
}

int event_start_hhmm(std::string_view time)
{
    // Padding on the left and keeping six characters puts hour, minutes and the closing letter at
    // fixed places even for a one-digit hour: "1:30P" becomes " 1:30P" and gives 1330.
    const std::string t = text::right(std::string(5, ' ') + std::string(time), 6);
    int hour = number(text::mid(t, 1, 2));
    const int minutes = number(text::mid(t, 4, 2));
    const std::string last = text::right(t, 1);
    if (last == "A" && hour == 12) hour = 0;
    if (last == "P" && hour < 12) hour += 12;
    return hour * 100 + minutes;
}

int duration_minutes(std::string_view hours, std::string_view minutes)
{
    return 60 * number(hours) + number(minutes);
}

// Counts whole quarter hours and drops the rest: 1 hour 20 minutes is 4 + 1 = 5 slots, although
// duration_minutes gives 80.
int duration_slots(std::string_view hours, std::string_view minutes)
{
    return 4 * number(hours) + floor_div(number(minutes), 15);
}

// The day's start is slot 1. With a start at 540, minute 580 falls in slot 40 / 15 + 1 = 3, and
// minute 530 gives 0, so a result below 1 means before the day begins.
int start_slot(int start_minutes, int day_start_minutes)
{
    return floor_div(start_minutes - day_start_minutes, 15) + 1;
}

// Gives the start of a slot on the 24-hour clock, the reverse of start_slot: slot 3 of a day from
// 540 is "09:30". Hours run on past 24, while slot_label wraps them.
std::string slot_time(int day_start_minutes, int slot)
{
    const int m = day_start_minutes + 15 * (slot - 1);
    std::string t;
    text::append_zero_pad(t, m / 60, 2);
    t += ':';
    text::append_zero_pad(t, m % 60, 2);
    return t;
}

std::string slot_label(int day_start_minutes, int slot)
{
    const int m = day_start_minutes + 15 * (slot - 1);
    int h = m / 60;
    const int minutes = m % 60;
    // Takes off one day only, which is enough for times below 48 hours. Midnight and noon both
    // reach hour 0 below and are then shown as 12.
    if (h >= 24) h -= 24;
    std::string half = "Am";
    if (h > 11) {
        h -= 12;
        half = "Pm";
    }
    if (h == 0) h = 12;
    return std::to_string(h) + ":" + text::zero_pad(minutes, 2) + " " + half;
}

// Looks the name up in month_names, where the names stand end to end, three letters each, so month
// 3 starts at offset 6. The match is exact, letter case included; callers trim first.
std::optional<int> month_of_name(std::string_view name)
{
    for (int m = 1; m <= 12; ++m)
        if (name == month_names.substr(static_cast<std::size_t>(3 * (m - 1)), 3)) return m;
    return std::nullopt;
}

std::string month_name(int month)
{
    if (month < 1 || month > 12) return {};
    return std::string(month_names.substr(static_cast<std::size_t>(3 * (month - 1)), 3));
}

std::optional<text::date> box_date(std::string_view month, std::string_view day,
                                   std::string_view year)
{
    const auto m = month_of_name(text::trim(month));
    if (!m) return std::nullopt;
    const text::date d{number(year), *m, number(day)};
    if (!text::valid_date(d)) return std::nullopt;
    return d;
}

// Three bounded numbers cannot overflow in the sum. An upper limit on the total is checked in
// schedule_geometry_problem, not here.
int table_count(const schedule_settings& s)
{
    return number(s[setting::carpet_tables]) + number(s[setting::disable_tables]) +
           number(s[setting::other_tables]);
}

int schedule_start(const schedule_settings& s)
{
    return clock_minutes(s[setting::start_hour], s[setting::start_minute], s[setting::start_half]);
}

int schedule_end(const schedule_settings& s)
{
    return clock_minutes(s[setting::end_hour], s[setting::end_minute], s[setting::end_half]);
}

// Pair k takes two neighbouring settings, hours and then minutes: k = 2 reads the entries at
// offsets 4 and 5 from setting::durations.
int pair_minutes(const schedule_settings& s, int k)
{
    return duration_minutes(s[setting::durations + 2 * k], s[setting::durations + 2 * k + 1]);
}

int pair_slots(const schedule_settings& s, int k)
{
    return duration_slots(s[setting::durations + 2 * k], s[setting::durations + 2 * k + 1]);
}

std::optional<schedule_days> days_of(const schedule_settings& s)
{
    const auto first = box_date(s[setting::start_month], s[setting::start_day], s[setting::start_year]);
    const auto last = box_date(s[setting::end_month], s[setting::end_day], s[setting::end_year]);
    if (!first || !last) return std::nullopt;
    const long a = text::day_number(*first);
    // Both days count, so equal dates give 1. An end before the start gives 0 or less, which is
    // returned as it is and has to be rejected by the caller.
    return schedule_days{a, static_cast<int>(text::day_number(*last) - a + 1)};
}

tournament_dates stored_tournament_dates(const text::date& today)
{
    tournament_dates d{today, today};
    if (!file_exists(settings_file_path(tournament_path))) return d;
    settings_record r;
    load_settings_record(r);
    // Each date falls back to today separately, when its serial number is no date or lies before
    // 1900.
    const auto stored = [&](double serial) {
        const auto date = text::date_of_serial(serial);
        return date && date->year >= 1900 ? *date : today;
    };
    d.start = stored(r.start_date);
    d.end = stored(r.end_date);
    return d;
}

schedule_days days_of(const tournament_dates& d)
{
    const long first = text::day_number(d.start);
    return {first, static_cast<int>(text::day_number(d.end) - first + 1)};
}

namespace {

bool plain_best_of(int best_of) { return best_of == 3 || best_of == 5 || best_of == 7 || best_of == 9; }

}  // namespace

// A length other than 3, 5, 7 or 9 uses the best-of-5 duration and sets *odd. For a plain length
// the index is (best_of - 3) / 2, so best of 7 reads pair 2.
int match_slots(const schedule_settings& s, int best_of, bool* odd)
{
    const bool plain = plain_best_of(best_of);
    if (odd) *odd = !plain;
    return pair_slots(s, plain ? (best_of - 3) / 2 : duration::best_of_5);
}

// Up to 1 player reads the between_rounds duration and 2 players the teams one; larger groups have
// their own, with everything above 10 treated as 10.
int group_slots(const schedule_settings& s, int players)
{
    if (players <= 1) return pair_slots(s, duration::between_rounds);
    if (players == 2) return pair_slots(s, duration::teams);
    return pair_slots(s, duration::group_of(players > 10 ? 10 : players));
}

int group_tables(const schedule_settings& s, int players)
{
    if (players < 4) return 1;
    // Index 0 is a group of 4 and index 6 a group of 10 or more. An empty, zero or negative
    // setting counts as one table, so callers can divide by the result.
    const int k = number(s[setting::group_tables + (players > 10 ? 6 : players - 4)]);
    return k > 0 ? k : 1;
}

// Returns the first problem found, or nothing when there is at least one table and a day count of
// 1 or more within the limits. After an empty result days_of(s) has a value, on which
// grid_settings_of relies.
std::optional<std::string> schedule_geometry_problem(const schedule_settings& s)
{
    const int tables = table_count(s);
    if (tables <= 0) return "Please enter the number of other tables for the tournament";
    if (tables > max_schedule_tables)
        return "The time schedule has room for at most 999 tables.  Please enter fewer tables.";
    const auto days = days_of(s);
    if (!days)
        return "The Start Day or the End Day is no date.  Please correct the dates in the tournament setup screen.";
    if (days->count < 1)
        return "The End Day is before the Start Day.  Please correct the dates in the tournament setup screen.";
    if (days->count > max_schedule_days)
        return "The time schedule has room for at most 99 days.  Please correct the dates in the tournament setup screen.";
    return std::nullopt;
}

clock_texts earliest_start(const std::vector<std::string>& event_times)
{
    // Also the result for an empty list: "11", "59", "Pm". Times compare correctly as hour * 100 +
    // minutes, so 930 comes before 1330.
    int earliest = 2359;
    for (const auto& t : event_times) {
        const int hhmm = event_start_hhmm(t);
        if (hhmm < earliest) earliest = hhmm;
    }
    const int h = earliest / 100, m = earliest % 100;
    // An hour of 0 stays "0", which clock_minutes reads the same as 12.
    return {std::to_string(h > 12 ? h - 12 : h), std::to_string(m), h > 11 ? "Pm" : "Am"};
}

// Derives the durations of groups of 3 to 10 from the length of one match, which it reads from the
// fixed duration pairs; max_games and those pairs must be set before the call. With 30-minute
// matches, a group of 3 gets 90 minutes, stored as "1" and "30", and a group of 10 gets 270,
// stored as "4" and "30".
void apply_group_lengths(schedule_settings& s)
{
    static const int factor[] = {3, 3, 3, 5, 5, 7, 9, 9};  // groups of 3 to 10
    int g = number(s[setting::max_games]);
    if (!plain_best_of(g)) g = 5;
    const int match = pair_minutes(s, (g - 3) / 2);
    for (int n = 3; n <= 10; ++n) {
        const int length = match * factor[n - 3];
        const int k = duration::group_of(n);
        s[setting::durations + 2 * k] = std::to_string(length / 60);
        s[setting::durations + 2 * k + 1] = text::zero_pad(length % 60, 2);
    }
}

schedule_settings default_schedule_settings(const clock_texts& start)
{
    schedule_settings s;
    s[setting::start_hour] = start.hour;
    s[setting::start_minute] = start.minute;
    s[setting::start_half] = start.half;
    s[setting::end_hour] = " 8";
    s[setting::end_minute] = "30";
    s[setting::end_half] = "Pm";
    s[setting::points] = "11";
    s[setting::max_games] = "5";
    for (int i = setting::carpet_tables; i <= setting::other_tables; ++i) s[i] = "0";
    for (int k = 0; k < 7; ++k) {
        s[setting::durations + 2 * k] = fixed_duration_defaults[static_cast<std::size_t>(k)].first;
        s[setting::durations + 2 * k + 1] = fixed_duration_defaults[static_cast<std::size_t>(k)].second;
    }
    // Has to follow max_games and the fixed durations set above, since the group lengths are
    // computed from them.
    apply_group_lengths(s);
    for (int j = 0; j < 7; ++j)
        s[setting::group_tables + j] = std::to_string(group_table_defaults[static_cast<std::size_t>(j)]);
    return s;
}

std::string block_out_line(int month, std::string_view day, std::string_view year,
                           std::string_view hour, std::string_view minute,
                           std::string_view half, std::string_view first_table,
                           std::string_view last_table)
{
    // Keeps three characters, right-aligned, so that table numbers line up: "7" becomes "  7".
    const auto table = [](std::string_view t) { return text::right(std::string(3, ' ') + std::string(t), 3); };
    return text::pad_left(std::to_string(month), 2) + "/" + std::string(day) + "/" +
           std::string(year) + "  " + std::string(hour) + ":" + std::string(minute) + " " +
           std::string(half) + " from table " + table(first_table) + " to table " + table(last_table);
}

std::vector<std::string> timsch_lines(const schedule_settings& s)
{
    std::vector<std::string> lines(s.values.begin(), s.values.end());
    lines.insert(lines.end(), s.block_outs.begin(), s.block_outs.end());
    return lines;
}

// Reverses timsch_lines by position alone. A short file leaves the remaining values as
// constructed, and lines beyond the fixed values become block-outs, blank ones included. Leading
// blanks are lost, so " 8" comes back as "8".
schedule_settings parse_timsch_lines(const std::vector<std::string>& lines)
{
    schedule_settings s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string value = text::ltrim(lines[i]);
        if (i < s.values.size())
            s.values[i] = std::move(value);
        else
            s.block_outs.push_back(std::move(value));
    }
    return s;
}

void write_timsch_file(const schedule_settings& s)
{
    const std::string path = tournament_path + timsch_file_name;
    files::write_lines(path, timsch_lines(s));
    stored::schedule_settings_written(path);
}

bool timsch_file_present()
{
    // A listed name counts only when it equals timsch_file_name exactly.
    for (const auto& name : files::list_files(tournament_path, timsch_file_name))
        if (name == timsch_file_name) return true;
    return false;
}

std::vector<timsch_value_problem> out_of_range_values(const schedule_settings& s)
{
    struct range {
        int first, last;  // settings, 0-based
        int low, high;
    };
    static const range ranges[] = {
        {setting::carpet_tables, setting::other_tables, 0, max_schedule_tables},
        {setting::start_hour, setting::start_hour, 1, 12},
        {setting::start_minute, setting::start_minute, 0, 59},
        {setting::end_hour, setting::end_hour, 1, 12},
        {setting::end_minute, setting::end_minute, 0, 59},
        {setting::points, setting::max_games, 0, 99},
        {setting::durations, setting::group_tables - 1, 0, 99},  // hours; minutes below
        {setting::group_tables, setting::count - 1, 0, max_schedule_tables},
    };
    std::vector<timsch_value_problem> out;
    for (const auto& r : ranges)
        for (int i = r.first; i <= r.last; ++i) {
            // Within the durations, hours stand at even offsets and minutes at odd ones; the table
            // gives 99 for both, so minutes are lowered to 59 here.
            const bool minutes = i >= setting::durations && i < setting::group_tables && (i - setting::durations) % 2 == 1;
            const int high = minutes ? 59 : r.high;
            const std::string& value = s[i];
            if (text::trim(value).empty()) continue;
            const double v = text::val(value);
            // Compares before any rounding, so an hour of 12.5 is reported. Blank values and those
            // that give no number are left alone. The reported line is the index plus 1.
            if (std::isnan(v) || (v >= r.low && v <= high)) continue;
            out.push_back({i + 1, value, r.low, high});
        }
    return out;
}

// Returns nothing when the file is absent. Otherwise values out of range are emptied, and the
// caller can receive the list of them to build a message from. The call to
// stored::schedule_settings_read comes before the test for the file, so it runs in both cases.
std::optional<schedule_settings> read_timsch_file(std::vector<timsch_value_problem>* out_of_range)
{
    stored::schedule_settings_read(tournament_path + timsch_file_name);
    if (!timsch_file_present()) return std::nullopt;
    auto s = parse_timsch_lines(files::read_lines(tournament_path + timsch_file_name));
    const auto problems = out_of_range_values(s);
    // Lines count from 1 and settings from 0. An emptied table count for a group then acts as one
    // table in group_tables.
    for (const auto& p : problems) s[p.line - 1].clear();
    if (out_of_range) *out_of_range = problems;
    return s;
}

// Gives one line per problem, each ending in a line feed, and an empty string when there are none.
std::string out_of_range_message(const std::vector<timsch_value_problem>& problems)
{
    std::string m;
    for (const auto& p : problems)
        m += "Line " + std::to_string(p.line) + " of " + tournament_path + timsch_file_name + " holds \"" + p.value +
             "\", which is not from " + std::to_string(p.low) + " to " + std::to_string(p.high) +
             ": it is read as empty.\n";
    return m;
}
