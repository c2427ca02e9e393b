#pragma once
// The rules of an event's definition, apart from any screen: how its start time, format,
// criteria and day are written into the Events table and read back, how the up-down
// limits step, and which maximum number of entrants a step proposes.
#include "data/event_play.h"
#include "data/event_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- Start time ------------------------------------------------------------------------

// The texts of the three time boxes: hour (" 9", "10"), minutes ("00") and half of the
// day ("Am", "Pm").
struct time_boxes {
    std::string hour;
    std::string minutes;
    std::string half;
    bool operator==(const time_boxes&) const = default;
};

inline constexpr int event_time_len = 6;  // the most characters Events.Time holds

// The stored time: hour text, ":", minutes text and the first character of the half-day
// text ("9:00A", "10:30P"; " 9:00A" when the hour box keeps its first text " 9").
std::string encode_event_time(const time_boxes& boxes);

// The time box a refusal of the start time names.
enum class time_box_kind { none, hour, minutes, half };

// The start time the three boxes give, checked before anything is stored: the text
// Events.Time gets, or why the boxes hold no time of day and which box says so.
struct checked_event_time {
    std::string stored;   // the time to store; "" when refused
    std::string problem;  // the refusal, naming the box; "" when the time is stored
    time_box_kind box = time_box_kind::none;
    bool operator==(const checked_event_time&) const = default;
};

// The one check of a start time, for Add and Change: the hour is 1 to 12 in one or two
// digits, the minutes are two digits from 00 to 59 and the half of the day begins with
// "A" or "P"; blanks around the hour and the minutes are not part of them. The stored
// text is encode_event_time's: the hour keeps the blank before its one digit when its
// box has one (" 9:00A" from the first text " 9", "9:00A" from "9"), and a leading zero
// typed ("09:00A"). The refusals name the box, e.g.:
//   Time (hour): "13" is not an hour from 1 to 12.
//   Time (minutes): "305" is not two digits from 00 to 59.
//   Time (minutes) cannot be blank: type or choose two digits from 00 to 59.
checked_event_time check_event_time(const time_boxes& boxes);

// A loaded event's start time: as stored, and as its three boxes showed it when it loaded.
struct loaded_event_time {
    std::string stored;
    time_boxes shown;
};

// The start time a Change of a loaded event stores. While the boxes still show the time as
// it loaded, the stored text stays as it stands, unchecked: an event stored before times
// were checked keeps its time through a change of its other values, since the boxes cannot
// show every stored text as it stands ("10:5A" shows as " 1" and "05"). A time changed in
// the boxes is checked as check_event_time checks it.
checked_event_time check_changed_event_time(const time_boxes& boxes, const loaded_event_time& loaded);

// A stored time read back into the three boxes: upper-cased and trimmed, every ":" and
// blank removed, cut or left-padded with blanks to 5 characters, a 5th character other
// than "A" or "P" taken as "A"; characters 1-2 are the hour, 3-4 the minutes, 5 and "m"
// the half of the day. "9:00A" gives " 9", "00", "Am".
time_boxes decode_event_time(std::string_view stored);

// What the event screen says beside the time boxes while a loaded event's stored time is
// no time of day (written by an earlier version): the boxes cannot show it as it stands
// ("10:5A" shows as 1:05 Am), and a Change keeps it until a time is typed
// (check_changed_event_time). "" for a stored time that its boxes show as it is: a
// time of day, whatever its case and blanks (" 9:00A", "9:00a", "10:30 P").
std::string stored_time_notice(std::string_view stored);

// ---- Format ----------------------------------------------------------------------------

inline constexpr std::string_view format_rr_only = "Round Robin Only";
inline constexpr std::string_view format_rr_to_se = "Round Robin to Single Elim";
inline constexpr std::string_view format_se_only = "Single Elim Only";

struct event_format {
    int typ = 0;  // 0 the event starts with groups, 1 single elimination only
    int pty = 0;  // 0 elimination follows the groups, 1 it does not
    bool operator==(const event_format&) const = default;
};

// The typ and pty of a format text; nothing for a text that is none of the three.
std::optional<event_format> encode_event_format(std::string_view text);
// The format text of a stored pair (stored_event_format); nothing for a pair that names
// no format, a field without a value included.
std::optional<std::string> event_format_text(std::optional<int> typ, std::optional<int> pty);
// What Add and Change say to an event whose format box holds none of the three formats.
inline constexpr std::string_view event_format_refusal =
    "Event Format cannot be blank: choose Round Robin Only, Round Robin to Single Elim or Single Elim Only "
    "in the Event Format box.";

// ---- Criteria ----------------------------------------------------------------------------

// ety: 1 for the rating criterion plus 2 for the age criterion.
int encode_criteria(bool rating, bool age);
struct criteria_checks {
    bool rating = false;
    bool age = false;
    bool operator==(const criteria_checks&) const = default;
};
// 0 neither, 1 rating only, 2 age only, any other value both.
criteria_checks decode_criteria(int ety);

// A whole number typed into a rating or age box, as the 16-bit field stores it: blanks
// around it, an optional sign and digits. Nothing for any other text (an empty one
// included) or a number outside -32768 to 32767.
std::optional<int> parse_whole_number16(std::string_view text);

// ---- Days ------------------------------------------------------------------------------

// The day choices of the event screen: one per day from the start date to the end date,
// at most seven, each named by its real weekday ("Fri.", "Sat.", "Sun."). Dates are the
// settings' day numbers (days since 30 December 1899); an end date before the start
// date gives no day.
std::vector<std::string> tournament_day_names(double start_date, double end_date);

// The name of tournament day `day` (0-based) wherever an event's day is shown or
// printed: the three letters of the weekday of the start date plus `day` ("Fri", "Sat");
// "" for a day outside 0 to 6. With no start date set (day number 0, 30 December 1899)
// day 0 is a Saturday.
std::string event_day_name(double start_date, int day);

// ---- Limits ------------------------------------------------------------------------------

enum class event_limit {
    rr_games,    // best-of games of a round-robin match, 3 to 9 by twos
    se_games,    // best-of games of an elimination match, likewise
    points,      // points that win a game, 11 or 21
    advancers,   // advancers per group, 1 or 2
    seedouts,    // entrants seeded out of the round robin, 0 to 63
    max_entry,   // maximum entrants, 0 to 512
};

struct limit_step {
    std::optional<long long> value;  // the label's new number; nothing when the arrow does nothing
    bool propose = false;            // the step proposes a new maximum of entrants
};

// One click of an arrow on a limit whose label shows `value`.
limit_step step_limit(event_limit which, long long value, bool up);

// The maximum entrants proposed for `seedouts` and `advancers`: (16 - seedouts) divided
// by advancers (truncated) times 5, but not more than 5 times `cap_base` when that is
// above 0 (0 or less means no cap). Nothing when advancers is 0.
std::optional<long long> propose_max_entrants(long long seedouts, long long advancers,
                                              std::int64_t cap_base);

// ---- Settings under stored play -------------------------------------------------------

// A setting whose change alters how an event's stored draw and results read.
struct play_setting_change {
    std::string setting;  // as the screen names it: "Round Robin games"
    std::string from;     // as stored: "best of 5"
    std::string to;       // as the change would store it
    std::string effect;   // what it does to the stored play
    bool operator==(const play_setting_change&) const = default;
};

// The settings that a Change of event `stored` into `changed` alters under its stored
// draw and results, in the order the screen shows them: another best-of of round-robin
// matches (emg) or of elimination matches (pmg), since a lower one leaves a stored match
// holding more games and under a higher one a stored match typed on again is decided by
// it (one not typed on keeps its winner); other points per game (tyg), which read the stored games again; other advancers
// (adv), which the stored advancers and the elimination import were made for; another
// format (typ, pty), which shows the groups or the elimination rounds no more; the Team
// mark (tem), which reads stored team numbers as player numbers or the other way round;
// the Doubles mark (dbl) of an event that is no team event, which the results export
// reads to send or leave out the stored matches. Every other field reaches no stored
// play: empty when only those change.
std::vector<play_setting_change> changes_reaching_play(const event_row& stored, const event_row& changed);

// The question asked before such changes are stored for an event with a draw or results
// (play.any()): what the event holds, counted, and each change with its effect. Asked with
// Yes and No, No the default, which keeps the stored settings.
std::string play_change_question(int eventnum, std::string_view name, const event_play& play,
                                 const std::vector<play_setting_change>& changes);
