/*
 * Converts an event's settings between screen texts and stored values, and words the warnings
 * about changing them under stored play. Every function works from its arguments alone and writes
 * nothing, so the caller stores what comes back. A start time goes through check_event_time, which
 * validates the boxes and has encode_event_time join them; decode_event_time goes the other way,
 * and stored_time_notice runs both to see whether a text survives the round trip. For settings
 * under play, changes_reaching_play compares two event rows and play_change_question turns its
 * result into one question.
 */
#include "events/event_rules.h"

#include "data/elimination_draw_file.h"
#include "data/event_row.h"
#include "data/keys.h"
#include "data/score_row.h"
#include "platform/text/text.h"

#include <cmath>

std::string encode_event_time(const time_boxes& boxes)
{
    // Joins the texts without checking or trimming them, so the boxes must have passed
    // check_event_time first. The letter of the half keeps its case: "am" is stored as "a", which
    // decode_event_time upper-cases again.
    return boxes.hour + ":" + boxes.minutes + text::left(boxes.half, 1);
}

namespace {

checked_event_time time_refused(time_box_kind box, const std::string& problem)
{
    // The stored text stays empty in a refusal, so a caller must look at problem before it uses
    // stored.
    return {std::string(), problem, box};
}

}  // namespace

// The boxes are checked in the order hour, minutes, half, and the first that fails ends the check,
// so a refusal names one box even when several are wrong.
checked_event_time check_event_time(const time_boxes& boxes)
{
    const std::string hour = text::trim(boxes.hour);
    if (hour.empty())
        return time_refused(time_box_kind::hour, "Time (hour) cannot be blank: type or choose an hour from 1 to 12.");
    // The order of the tests matters: std::stoi throws on a text without digits or on a number too
    // large for int, so the digit and length tests must come before it.
    if (!text::all_digits(hour) || hour.size() > 2 || std::stoi(hour) < 1 || std::stoi(hour) > 12)
        return time_refused(time_box_kind::hour, "Time (hour): \"" + hour + "\" is not an hour from 1 to 12.");

    const std::string minutes = text::trim(boxes.minutes);
    if (minutes.empty())
        return time_refused(time_box_kind::minutes,
                            "Time (minutes) cannot be blank: type or choose two digits from 00 to 59.");
    // Exactly two digits are asked for because decode_event_time reads by position from the right:
    // "9:5A" would come back as hour blank and "9", minutes "5A" shifted out of place.
    if (!text::all_digits(minutes) || minutes.size() != 2 || std::stoi(minutes) > 59)
        return time_refused(time_box_kind::minutes,
                            "Time (minutes): \"" + minutes + "\" is not two digits from 00 to 59.");

    if (text::trim(boxes.half).empty())
        return time_refused(time_box_kind::half, "Time (Am or Pm) cannot be blank: choose Am or Pm.");
    // Read from the untrimmed text because encode_event_time stores this same first character.
    // Hence " Am" is refused, while blanks around the hour are accepted.
    const std::string half = text::upper(text::left(boxes.half, 1));
    if (half != "A" && half != "P")
        return time_refused(time_box_kind::half,
                            "Time (Am or Pm): \"" + text::trim(boxes.half) + "\" is neither Am nor Pm.");

    // The first text of the hour box, " 9", keeps its blank in the stored time.
    const bool blank_before = hour.size() == 1 && text::left(boxes.hour, 1) == " ";
    // Of the typed hour only a blank before a single digit is put back: " 9" gives " 9:00A", while
    // " 10" gives "10:00A". Either way the text has at most the 6 characters of event_time_len.
    return {encode_event_time({(blank_before ? " " : "") + hour, minutes, boxes.half}), std::string(),
            time_box_kind::none};
}

checked_event_time check_changed_event_time(const time_boxes& boxes, const loaded_event_time& loaded)
{
    // The comparison is of the exact box texts, so a box that was edited and then set back counts
    // as unchanged. A "9" typed over a loaded " 9" is a change and is checked.
    if (boxes == loaded.shown) return {loaded.stored, std::string(), time_box_kind::none};
    return check_event_time(boxes);
}

namespace {

// A time as its boxes read it: upper-cased, without blanks.
std::string compact_time(std::string_view t)
{
    // The colon is kept on purpose: it is what tells "10:5A" from "1:05A", which have the same
    // digits in the same order.
    std::string out;
    for (char c : text::upper(t))
        if (c != ' ') out += c;
    return out;
}

}  // namespace

std::string stored_time_notice(std::string_view stored)
{
    // Decodes the text, checks the boxes and compares the outcome with the original. "10:5A"
    // decodes to " 1" and "05", which check as " 1:05A"; compacted, "1:05A" differs from "10:5A",
    // so the notice appears. "10:30 P" comes back as "10:30P" and gives none.
    const checked_event_time shown = check_event_time(decode_event_time(stored));
    if (shown.problem.empty() && compact_time(shown.stored) == compact_time(stored)) return {};
    // A blank stored text always gets here, since its hour box decodes to blanks and is refused.
    if (text::trim(stored).empty()) return "No start time is stored; none is stored until a time is typed.";
    return "The stored time \"" + std::string(stored) + "\" is no time of day; it is kept until a time is typed.";
}

time_boxes decode_event_time(std::string_view stored)
{
    std::string t = text::trim(text::upper(stored));
    std::string compact;
    for (char c : t)
        if (c != ':' && c != ' ')
            compact += c;
    // Fixes the positions the cuts below rely on. "10:30PM" becomes "1030PM" and is cut to
    // "1030P"; "9:00A" becomes "900A" and is padded to " 900A", without which the hour would read
    // "90".
    if (text::length(compact) > 5)
        compact = text::left(compact, 5);
    else
        compact = text::pad_left(compact, 5);
    std::string half = text::mid(compact, 5, 1);
    if (half != "A" && half != "P")
        half = "A";
    return {text::mid(compact, 1, 2), text::mid(compact, 3, 2), half + "m"};
}

std::optional<event_format> encode_event_format(std::string_view t)
{
    // The match is exact, case and blanks included, so the format box must offer these same
    // constants.
    if (t == format_rr_only) return event_format{0, 1};
    if (t == format_rr_to_se) return event_format{0, 0};
    if (t == format_se_only) return event_format{1, 1};
    return std::nullopt;
}

std::optional<std::string> event_format_text(std::optional<int> typ, std::optional<int> pty)
{
    const auto format = stored_event_format(typ, pty);
    if (!format) return std::nullopt;
    // The texts returned here are the ones encode_event_format accepts, so a format shown on the
    // screen can be stored again.
    switch (*format) {
    case event_format_kind::rr_only: return std::string(format_rr_only);
    case event_format_kind::rr_to_se: return std::string(format_rr_to_se);
    case event_format_kind::se_only: return std::string(format_se_only);
    }
    return std::nullopt;
}

// The two marks add up without overlap, so both together give 3, which decode_criteria reads
// through its default case.
int encode_criteria(bool rating, bool age) { return (rating ? 1 : 0) + (age ? 2 : 0); }

criteria_checks decode_criteria(int ety)
{
    switch (ety) {
    case 0: return {false, false};
    case 1: return {true, false};
    case 2: return {false, true};
    default: return {true, true};
    }
}

std::optional<int> parse_whole_number16(std::string_view s)
{
    const std::string t = text::trim(s);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    // Catches an empty text and a sign standing alone. A blank after the sign, as in "- 5", is
    // refused by the digit test in the loop.
    if (i == t.size()) return std::nullopt;
    long long n = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        n = n * 10 + (t[i] - '0');
        // Leaving the loop here keeps n from overflowing however many digits are typed. 32768
        // itself must pass, because "-32768" is in range; the last test then refuses it when there
        // is no minus sign.
        if (n > 32768) return std::nullopt;
    }
    if (negative) n = -n;
    if (n < -32768 || n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

namespace {

// The whole day number of a stored date; a value that is no date counts as day 0.
long whole_day(double serial)
{
    if (auto d = text::date_of_serial(serial)) return text::day_number(*d);
    return 0;
}

}  // namespace

std::vector<std::string> tournament_day_names(double start_date, double end_date)
{
    const long start = whole_day(start_date);
    // Counted as an offset from the start day, so it is one less than the number of days: start
    // 100 and end 102 give 2 and three names. A negative offset skips the loop and leaves the list
    // empty.
    long last = whole_day(end_date) - start;
    // Offset 6 is the seventh day and also the last that event_day_name gives a name for.
    if (last > 6) last = 6;
    std::vector<std::string> names;
    for (long k = 0; k <= last; ++k)
        names.push_back(event_day_name(start_date, static_cast<int>(k)) + ".");
    return names;
}

std::string event_day_name(double start_date, int day)
{
    if (day < 0 || day > 6) return {};
    // Counts on past the end of the week and wraps: weekday 6 plus day 3 is 9, which becomes 2.
    int w = text::weekday(whole_day(start_date)) + day;
    while (w > 7) w -= 7;
    return text::weekday_letters(w);
}

// For the last four limits an empty value means the arrow does nothing. The two games limits give
// a number even at their ends.
limit_step step_limit(event_limit which, long long v, bool up)
{
    switch (which) {
    case event_limit::rr_games:
    case event_limit::se_games:
        // From 7 an up click gives 9, and at 9 it gives 9 again.
        if (up) return {v < 9 ? v + 2 : 9, false};
        return {v > 3 ? v - 2 : 3, false};
    case event_limit::points:
        // Only the two values swap: up works from 11 and down from 21, and any other number is
        // left alone.
        if (up) return {v == 11 ? std::optional<long long>(21) : std::nullopt, false};
        return {v == 21 ? std::optional<long long>(11) : std::nullopt, false};
    // Advancers and seedouts are the inputs of propose_max_entrants, so a step of either asks for
    // a new proposal. A step of max_entry sets the maximum itself and asks for none.
    case event_limit::advancers:
        if (up) return v < 2 ? limit_step{v + 1, true} : limit_step{};
        return v > 1 ? limit_step{v - 1, true} : limit_step{};
    case event_limit::seedouts:
        if (up) return v < 63 ? limit_step{v + 1, true} : limit_step{};
        return v > 0 ? limit_step{v - 1, true} : limit_step{};
    case event_limit::max_entry:
        if (up) return v < 512 ? limit_step{v + 1, false} : limit_step{};
        return v > 0 ? limit_step{v - 1, false} : limit_step{};
    }
    return {};
}

// The division truncates before the multiplication, so the result is a multiple of 5: 3 seedouts
// and 2 advancers give 13 / 2 = 6, then 30. With a cap_base of 4 the result is 20.
std::optional<long long> propose_max_entrants(long long seedouts, long long advancers,
                                              std::int64_t cap_base)
{
    // Keeps the division below from dividing by zero.
    if (advancers == 0) return std::nullopt;
    // Both values come from 16-bit labels, so the arithmetic stays far inside 64 bits;
    // the cap is formed in 64 bits too, where five times any 32-bit number fits.
    const long long proposal = (16 - seedouts) / advancers * 5;
    if (cap_base > 0 && proposal > 5 * cap_base) return 5 * cap_base;
    return proposal;
}

// ---- Settings under stored play -------------------------------------------------------

namespace {

std::string best_of(int games) { return "best of " + std::to_string(games); }

std::string format_name(const event_row& e)
{
    const auto f = event_format_text(e.typ, e.pty);
    return f ? "\"" + *f + "\"" : "no format";
}

// "3 games" for best of 5: what a side must win to take the match.
std::string games_won(int count) { return std::to_string(games_needed(count)) + " games"; }

// Only 1 counts as checked, the same reading the Team and Doubles comparisons below use.
std::string checked(int v) { return v == 1 ? "checked" : "unchecked"; }


}  // namespace

// Each setting is tested on its own, so one Change can give several entries; the order of the
// tests is the order in the question. A new setting that affects stored play needs its own test
// here.
std::vector<play_setting_change> changes_reaching_play(const event_row& stored, const event_row& changed)
{
    std::vector<play_setting_change> out;
    // A stored, decided match keeps the winner its save marked, in the groups as in the
    // elimination rounds, until its games are typed on again.
    const auto raised = [](const char* matches, int count) {
        return std::string("the stored ") + matches +
               " matches keep their winners, but a match typed on again is undecided while its winner has fewer "
               "than " +
               games_won(count);
    };
    // Lowering and raising have different effects, so each direction has its own test and at most
    // one of the two adds an entry.
    if (changed.emg < stored.emg)
        out.push_back({"Round Robin games", best_of(stored.emg), best_of(changed.emg),
                       "a stored group match may hold more games than that"});
    if (changed.emg > stored.emg)
        out.push_back({"Round Robin games", best_of(stored.emg), best_of(changed.emg), raised("group", changed.emg)});
    if (changed.pmg < stored.pmg)
        out.push_back({"Single Elimination games", best_of(stored.pmg), best_of(changed.pmg),
                       "a stored elimination match may hold more games than that"});
    if (changed.pmg > stored.pmg)
        out.push_back({"Single Elimination games", best_of(stored.pmg), best_of(changed.pmg),
                       raised("elimination", changed.pmg)});
    if (changed.tyg != stored.tyg)
        out.push_back({"Minimum points to win a game", std::to_string(stored.tyg), std::to_string(changed.tyg),
                       "the stored games are read again, and the group places and the next advancers may change"});
    if (changed.adv != stored.adv)
        out.push_back({"# of Advancers", std::to_string(stored.adv), std::to_string(changed.adv),
                       "the stored advancers and the elimination draw imported from them no longer match"});
    if (changed.typ != stored.typ || changed.pty != stored.pty)
        out.push_back({"Event Format", format_name(stored), format_name(changed),
                       "the stored groups and elimination rounds are shown only as the new format has them"});
    // Compared as marks rather than numbers, so a change from 0 to another value that is not 1 is
    // no change.
    if ((changed.tem == 1) != (stored.tem == 1))
        out.push_back({"Team", checked(stored.tem), checked(changed.tem),
                       changed.tem == 1 ? "the stored player numbers are read as team numbers"
                                        : "the stored team numbers are read as player numbers"});
    // A team event reads as one whatever its Doubles mark says.
    if ((changed.dbl == 1) != (stored.dbl == 1) && stored.tem != 1 && changed.tem != 1)
        out.push_back({"Doubles", checked(stored.dbl), checked(changed.dbl),
                       changed.dbl == 1 ? "the results export leaves the stored matches out, as it does every doubles "
                                          "match"
                                        : "the results export sends the stored matches as singles, under the pairs' "
                                          "numbers, which hold no membership"});
    return out;
}

std::string play_change_question(int eventnum, std::string_view name, const event_play& play,
                                 const std::vector<play_setting_change>& changes)
{
    std::vector<std::string> held;
    // A draw can be stored while no groups are counted; it is then named without a number rather
    // than as 0 groups.
    if (play.group_draw)
        held.push_back(play.groups > 0 ? text::counted(play.groups, "group", "groups") : std::string("a round-robin draw"));
    if (play.elimination_draw) held.push_back("the elimination draw " + elimination_draw_file_name(eventnum));
    if (play.group_matches_played > 0) held.push_back(matches_played_words(play.group_matches_played, "group "));
    if (play.elimination_matches_played > 0)
        held.push_back(matches_played_words(play.elimination_matches_played, "elimination ") + " in " +
                       text::counted(play.elimination_rounds, "round", "rounds"));
    std::string q = "Event " + event_list_item(eventnum, name, event_item_style::dash) + " has " + text::listed(held) +
                    ".\n\nThis change alters how they read:";
    // The closing period is added here, so the effect texts in changes_reaching_play must end
    // without one.
    for (const auto& c : changes)
        q += "\n" + c.setting + " from " + c.from + " to " + c.to + ": " + c.effect + ".";
    q += "\n\nStore the change?";
    return q;
}
