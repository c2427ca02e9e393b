/*
 * Checks the rules behind the event screen: turning the time, format and criteria boxes into
 * stored values and back, stepping the limits with the arrows, naming the days, and warning when a
 * change touches an event that already has play. Most tests walk a table of inputs and expected
 * results, so a new case is usually one more row. Time runs through the tests as a round trip,
 * from boxes to stored text, back to boxes, and then to the check that decides whether an edited
 * time is kept or refused. Messages are compared word for word.
 */
#include "events/event_rules.h"

#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// encode_event_time joins hour, colon, minutes and the first letter of the half without judging
// any of them. Three empty boxes therefore give ":" and an hour of "123" gives "123:00A"; refusing
// such texts is the work of check_event_time.
TEST(event_time, boxes_encode_into_the_stored_time)
{
    struct row {
        time_boxes boxes;
        const char* stored;
    };
    const row rows[] = {
        {{" 9", "00", "Am"}, " 9:00A"},  // the hour box untouched keeps its blank
        {{"9", "00", "Am"}, "9:00A"},
        {{"10", "30", "Pm"}, "10:30P"},
        {{"12", "45", ""}, "12:45"},
        {{"", "", ""}, ":"},
        {{"123", "00", "Am"}, "123:00A"},  // seven characters: the screen refuses it
    };
    for (const auto& r : rows) EXPECT_EQ(encode_event_time(r.boxes), r.stored) << r.stored;
}

// Blanks around a number are dropped, but a single-digit hour that had a blank before it gets
// exactly one back: "  7" with " 15 " becomes " 7:15P", while "9 " becomes "9:00A" and " 10"
// becomes "10:00A".
TEST(event_time, a_time_of_day_is_stored_as_the_boxes_spell_it)
{
    struct row {
        time_boxes boxes;
        const char* stored;
    };
    const row rows[] = {
        {{" 9", "00", "Am"}, " 9:00A"},  // the hour box's first text keeps its blank
        {{"9", "00", "Am"}, "9:00A"},
        {{"09", "00", "Am"}, "09:00A"},  // a typed leading zero stays
        {{"10", "30", "Pm"}, "10:30P"},
        {{"1", "00", "Am"}, "1:00A"},
        {{" 1", "00", "Pm"}, " 1:00P"},
        {{"12", "59", "Pm"}, "12:59P"},
        {{"9 ", "00", "Am"}, "9:00A"},     // blanks around are not part of the number
        {{" 10", "00", "Am"}, "10:00A"},   // no blank before two digits: six characters
        {{"  7", " 15 ", "Pm"}, " 7:15P"},
        {{"11", "45", "Am5"}, "11:45A"},   // the half of the day by its first letter
    };
    for (const auto& r : rows) {
        const checked_event_time t = check_event_time(r.boxes);
        // The whole result is compared, so an accepted time must also come with an empty problem
        // and no box named.
        EXPECT_EQ(t, (checked_event_time{r.stored, "", time_box_kind::none})) << r.stored;
        // The longest accepted form has a two-digit hour, as in "10:30P": two digits, the colon,
        // two digits and the letter, six characters in all.
        EXPECT_LE(text::length(t.stored), event_time_len) << r.stored;
    }
}

// A refused time comes back with nothing stored, a sentence for the user and the box it concerns.
// A box holding just blanks counts as blank and gets its own sentence, while other bad text is
// quoted back. Length matters as well as value: "012" is refused as an hour although it reads as
// 12, and "5" as minutes although 5 is in range.
TEST(event_time, a_time_that_is_no_time_of_day_is_refused_naming_its_box)
{
    struct row {
        time_boxes boxes;
        time_box_kind box;
        const char* problem;
    };
    // The sentences for blank boxes are shared by several rows; a change of wording in the rules
    // has to be repeated here, as the comparison is exact.
    const char* blank_hour = "Time (hour) cannot be blank: type or choose an hour from 1 to 12.";
    const char* blank_minutes = "Time (minutes) cannot be blank: type or choose two digits from 00 to 59.";
    const auto hour = time_box_kind::hour;
    const auto minutes = time_box_kind::minutes;
    const auto half = time_box_kind::half;
    const row rows[] = {
        {{"7", "305", "Am"}, minutes, "Time (minutes): \"305\" is not two digits from 00 to 59."},
        {{"", "", "Am"}, hour, blank_hour},  // the hour is named first
        {{"", "30", "Am"}, hour, blank_hour},
        {{"  ", "00", "Am"}, hour, blank_hour},
        {{"13", "00", "Am"}, hour, "Time (hour): \"13\" is not an hour from 1 to 12."},
        {{"0", "00", "Am"}, hour, "Time (hour): \"0\" is not an hour from 1 to 12."},
        {{"00", "30", "Pm"}, hour, "Time (hour): \"00\" is not an hour from 1 to 12."},
        {{"012", "00", "Am"}, hour, "Time (hour): \"012\" is not an hour from 1 to 12."},
        {{"1 2", "00", "Am"}, hour, "Time (hour): \"1 2\" is not an hour from 1 to 12."},
        {{"+9", "00", "Am"}, hour, "Time (hour): \"+9\" is not an hour from 1 to 12."},
        {{"9.", "00", "Am"}, hour, "Time (hour): \"9.\" is not an hour from 1 to 12."},
        {{"ab", "00", "Am"}, hour, "Time (hour): \"ab\" is not an hour from 1 to 12."},
        {{"9", "", "Am"}, minutes, blank_minutes},
        {{"9", "  ", "Am"}, minutes, blank_minutes},
        {{"9", "75", "Am"}, minutes, "Time (minutes): \"75\" is not two digits from 00 to 59."},
        {{"9", "60", "Am"}, minutes, "Time (minutes): \"60\" is not two digits from 00 to 59."},
        {{"9", "5", "Am"}, minutes, "Time (minutes): \"5\" is not two digits from 00 to 59."},
        {{"9", "20,5", "Am"}, minutes, "Time (minutes): \"20,5\" is not two digits from 00 to 59."},
        {{"9", "-5", "Am"}, minutes, "Time (minutes): \"-5\" is not two digits from 00 to 59."},
        {{"9", "3 0", "Am"}, minutes, "Time (minutes): \"3 0\" is not two digits from 00 to 59."},
        {{"9", "x", "Am"}, minutes, "Time (minutes): \"x\" is not two digits from 00 to 59."},
        {{"9", "00", ""}, half, "Time (Am or Pm) cannot be blank: choose Am or Pm."},
        {{"9", "00", "5"}, half, "Time (Am or Pm): \"5\" is neither Am nor Pm."},
    };
    for (const auto& r : rows)
        EXPECT_EQ(check_event_time(r.boxes), (checked_event_time{"", r.problem, r.box}))
            << r.boxes.hour << "/" << r.boxes.minutes << "/" << r.boxes.half;
}

// Every hour and minute around the clock's ends, in one and two digits: stored exactly
// when the hour is 1 to 12 and the minutes are two digits from 00 to 59.
TEST(event_time, only_the_hours_and_minutes_of_the_clock_are_stored)
{
    // Both loops run one step past the clock, to hour 13 and minute 60, and the hours also start
    // one before it at 0, so a bound off by one shows up as a failure.
    for (int h = 0; h <= 13; ++h) {
        for (int m = 0; m <= 60; ++m) {
            for (bool padded : {false, true}) {
                // Padding matters below 10 only: minute 5 is tried as "5", which must be refused,
                // and as "05", which must pass. From 10 on both passes try the same text.
                const std::string minutes = padded || m >= 10 ? (m < 10 ? "0" : "") + std::to_string(m)
                                                              : std::to_string(m);
                const checked_event_time t = check_event_time({std::to_string(h), minutes, "Pm"});
                // The expected answer is worked out from the loop numbers and the text length.
                // Hour 12 with "59" passes and is stored as "12:59P"; hour 12 with "5" fails on
                // the length alone.
                const bool clock = h >= 1 && h <= 12 && m <= 59 && minutes.size() == 2;
                EXPECT_EQ(t.stored, clock ? std::to_string(h) + ":" + minutes + "P" : "") << h << ":" << minutes;
                EXPECT_EQ(t.problem.empty(), clock) << h << ":" << minutes;
            }
        }
    }
}

// Decoding does not refuse anything; it fills the boxes as best it can. The last character is
// taken as the half of the day, so "9:00" loses its final 0, and the digits left, 9 and 0, land in
// the minutes box with the hour blank. A letter other than P shows as Am. "9:00A" and " 9:00A"
// fill the boxes alike, so the boxes alone cannot tell which of the two was stored.
TEST(event_time, stored_time_decodes_into_the_three_boxes)
{
    struct row {
        const char* stored;
        time_boxes boxes;
    };
    const row rows[] = {
        {"9:00A", {" 9", "00", "Am"}},
        {" 9:00A", {" 9", "00", "Am"}},
        {"10:30P", {"10", "30", "Pm"}},
        {"10:30pm", {"10", "30", "Pm"}},  // cut to five characters after upper-casing
        {"9:00", {"  ", "90", "Am"}},      // no letter: the last digit is taken for it
        {"7:15X", {" 7", "15", "Am"}},
        {"", {"  ", "  ", "Am"}},
    };
    for (const auto& r : rows) EXPECT_EQ(decode_event_time(r.stored), r.boxes) << r.stored;
}

// A Change keeps a stored time whose boxes are left as it loaded (decode_event_time shows
// them), whatever the text; a box changed makes it a typed time, checked.
TEST(event_time, a_change_keeps_the_stored_time_while_its_boxes_are_as_loaded)
{
    // The first four rows leave the boxes as decoded, and the stored text survives even where a
    // typed time would be refused. In the others one differing box is enough to have all three
    // checked: "10:5A" loads as 1:05 Am, so choosing Pm stores " 1:05P", not a time at ten. With
    // "73" and "5" both boxes are wrong and the hour is the one named.
    const struct {
        const char* stored;
        time_boxes boxes;
        checked_event_time expected;
    } rows[] = {
        {"10:5A", decode_event_time("10:5A"), {"10:5A", "", time_box_kind::none}},
        {"7:305A", decode_event_time("7:305A"), {"7:305A", "", time_box_kind::none}},
        {"9:00A", decode_event_time("9:00A"), {"9:00A", "", time_box_kind::none}},
        {"", decode_event_time(""), {"", "", time_box_kind::none}},
        {"10:5A", {"10", "05", "Am"}, {"10:05A", "", time_box_kind::none}},
        {"10:5A", {" 1", "05", "Pm"}, {" 1:05P", "", time_box_kind::none}},
        {"7:305A", {"7", "30", "Am"}, {"7:30A", "", time_box_kind::none}},
        {"7:305A", {"73", "5", "Am"}, {"", "Time (hour): \"73\" is not an hour from 1 to 12.", time_box_kind::hour}},
        {"9:00A", {" 9", "0", "Am"},
         {"", "Time (minutes): \"0\" is not two digits from 00 to 59.", time_box_kind::minutes}},
    };
    for (const auto& r : rows) {
        // The stored text travels with the boxes it decoded to, because both are needed: the boxes
        // to see whether the user changed something, the text to give back when nothing changed.
        const loaded_event_time loaded{r.stored, decode_event_time(r.stored)};
        EXPECT_EQ(check_changed_event_time(r.boxes, loaded), r.expected) << r.stored << " " << r.boxes.hour << ":"
                                                                          << r.boxes.minutes << r.boxes.half;
    }
}

// The screen says so beside the boxes only where they cannot show the stored time as it
// stands; a time of day shows as stored, whatever its case and blanks.
TEST(event_time, a_stored_time_that_is_no_time_of_day_has_a_notice)
{
    // Builds the expected notice around the stored text, which is quoted as it stands and not as
    // the boxes show it.
    const auto odd = [](const std::string& t) {
        return "The stored time \"" + t + "\" is no time of day; it is kept until a time is typed.";
    };
    // An empty notice means the screen has nothing to say. Lower case and a blank before the
    // letter are accepted, as in "10:30 p". A text that is empty or just blanks gets a sentence of
    // its own, since there is no time to quote.
    const struct {
        const char* stored;
        std::string notice;
    } rows[] = {
        {" 9:00A", ""},    {"9:00A", ""},          {"09:00A", ""},     {"10:30P", ""},
        {"10:30 p", ""},   {"1:00A", ""},          {"12:59P", ""},     {"12:00p", ""},
        {"10:5A", odd("10:5A")},                   // shows as 1:05
        {"12:60P", odd("12:60P")},                 // one past the last minute
        {"13:00A", odd("13:00A")},                 // one past the last hour
        {"0:59A", odd("0:59A")},                   // one before the first hour
        {"9:00", odd("9:00")},                     // no half of the day: shows as :90
        {"10:30", odd("10:30")},                   // shows as 1:03 Am
        {"7:305A", odd("7:305A")},
        {"9:00X", odd("9:00X")},                   // shows as Am
        {"", "No start time is stored; none is stored until a time is typed."},
        {"  ", "No start time is stored; none is stored until a time is typed."},
    };
    for (const auto& r : rows) EXPECT_EQ(stored_time_notice(r.stored), r.notice) << '"' << r.stored << '"';
}

// A format is stored as two numbers, typ and then pty. Three of the pairs have a text; 1 and 0
// together have none, so decoding gives no value instead of a nearby format. Encoding needs the
// exact text, letter case included.
TEST(event_format, texts_and_stored_pairs_map_both_ways)
{
    EXPECT_EQ(encode_event_format("Round Robin Only"), (event_format{0, 1}));
    EXPECT_EQ(encode_event_format("Round Robin to Single Elim"), (event_format{0, 0}));
    EXPECT_EQ(encode_event_format("Single Elim Only"), (event_format{1, 1}));
    EXPECT_EQ(encode_event_format("12"), std::nullopt);
    EXPECT_EQ(encode_event_format(""), std::nullopt);
    EXPECT_EQ(encode_event_format("round robin only"), std::nullopt);

    EXPECT_EQ(event_format_text(0, 1), "Round Robin Only");
    EXPECT_EQ(event_format_text(0, 0), "Round Robin to Single Elim");
    EXPECT_EQ(event_format_text(1, 1), "Single Elim Only");
    EXPECT_EQ(event_format_text(1, 0), std::nullopt);
    EXPECT_EQ(event_format_text(2, 1), std::nullopt);
}

// The two checks are stored as one number, the first worth 1 and the second worth 2, so both
// together give 3. Stored numbers outside 0 to 3 still decode: 7 and -1 both contain the 1 and the
// 2, and both show as two checked boxes.
TEST(event_criteria, checks_encode_and_decode)
{
    EXPECT_EQ(encode_criteria(false, false), 0);
    EXPECT_EQ(encode_criteria(true, false), 1);
    EXPECT_EQ(encode_criteria(false, true), 2);
    EXPECT_EQ(encode_criteria(true, true), 3);
    EXPECT_EQ(decode_criteria(0), (criteria_checks{false, false}));
    EXPECT_EQ(decode_criteria(1), (criteria_checks{true, false}));
    EXPECT_EQ(decode_criteria(2), (criteria_checks{false, true}));
    EXPECT_EQ(decode_criteria(3), (criteria_checks{true, true}));
    EXPECT_EQ(decode_criteria(7), (criteria_checks{true, true}));
    EXPECT_EQ(decode_criteria(-1), (criteria_checks{true, true}));
}

// Surrounding blanks and a leading plus are allowed, but the rest must be digits within -32768 to
// 32767. Empty text is refused and not read as 0, and 99999999999, too big even for 32 bits, is
// refused and not wrapped into range.
TEST(event_criteria, limits_must_be_whole_16_bit_numbers)
{
    EXPECT_EQ(parse_whole_number16("0"), 0);
    EXPECT_EQ(parse_whole_number16(" 1800 "), 1800);
    EXPECT_EQ(parse_whole_number16("-32768"), -32768);
    EXPECT_EQ(parse_whole_number16("+32767"), 32767);
    for (const char* bad : {"", " ", "32768", "-32769", "12.5", "abc", "12a", "-", "99999999999"})
        EXPECT_EQ(parse_whole_number16(bad), std::nullopt) << '"' << bad << '"';
}

// The list counts both the start and the end date, so 7 to 9 March gives three names. It stops at
// seven, which keeps a weekday from appearing twice: from Wednesday 5 March to 14 March the last
// name offered is Tuesday, the 11th.
TEST(event_days, the_day_list_names_real_weekdays_from_the_start_date)
{
    // Dates are passed as day serial numbers, where 0 is an unset date.
    const auto day = [](int y, int m, int d) { return text::serial_of({y, m, d}); };
    // 7 March 2025 is a Friday.
    EXPECT_EQ(tournament_day_names(day(2025, 3, 7), day(2025, 3, 9)),
              (std::vector<std::string>{"Fri.", "Sat.", "Sun."}));
    EXPECT_EQ(tournament_day_names(day(2025, 3, 7), day(2025, 3, 7)),
              (std::vector<std::string>{"Fri."}));
    // Ten days offer only seven.
    EXPECT_EQ(tournament_day_names(day(2025, 3, 5), day(2025, 3, 14)),
              (std::vector<std::string>{"Wed.", "Thu.", "Fri.", "Sat.", "Sun.", "Mon.", "Tue."}));
    // Empty (zero) dates: 30 December 1899, a Saturday.
    EXPECT_EQ(tournament_day_names(0, 0), (std::vector<std::string>{"Sat."}));
    // End before start: no day.
    EXPECT_TRUE(tournament_day_names(day(2025, 3, 9), day(2025, 3, 7)).empty());
}

// An event stores its day as an offset from the start date, 0 being the start date itself. The
// report name and the screen name must agree for the same offset; they differ by the full stop the
// screen list adds.
TEST(event_days, every_report_names_a_day_from_the_start_date_as_the_event_screen_does)
{
    // Friday 7 March 2025 and the week after it.
    const std::string from_friday[] = {"Fri", "Sat", "Sun", "Mon", "Tue", "Wed", "Thu"};
    // No start date: 30 December 1899, a Saturday.
    const std::string unset[] = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
    // From 7 to 13 March is exactly seven days, so the screen list has an entry for each offset
    // from 0 to 6.
    const auto screen_days = tournament_day_names(text::serial_of({2025, 3, 7}), text::serial_of({2025, 3, 13}));
    // This has to stop the test when it fails, because the loop below indexes the list up to 6 and
    // would read past the end of a shorter one.
    ASSERT_EQ(screen_days.size(), 7u);
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(event_day_name(text::serial_of({2025, 3, 7}), d), from_friday[d]);
        EXPECT_EQ(screen_days[static_cast<std::size_t>(d)], from_friday[d] + ".");
        EXPECT_EQ(event_day_name(0, d), unset[d]);
    }
    // Offsets outside 0 to 6 give an empty name. 7 does not wrap round to Friday again.
    for (int d : {-1, 7, 100})
        EXPECT_EQ(event_day_name(text::serial_of({2025, 3, 7}), d), "");
}

// Game counts move by 2, which keeps an odd count odd, and at a bound the answer is the bound
// itself: 3 down is still 3. Points switch between 11 and 21. Advancers, seedouts and the entry
// maximum move by 1, and an arrow that has nowhere to go gives no value, as at 512 up. A stored
// value beyond the usual range can still be stepped back: 3 advancers go down to 2.
TEST(event_limits, each_arrow_steps_its_label_within_its_bounds)
{
    using L = event_limit;
    struct row {
        L which;
        long long from;
        bool up;
        std::optional<long long> to;
        bool propose;
    };
    const std::optional<long long> none;
    const row rows[] = {
        {L::rr_games, 5, false, 3, false},
        {L::rr_games, 3, false, 3, false},
        {L::rr_games, 3, true, 5, false},
        {L::rr_games, 7, true, 9, false},
        {L::rr_games, 9, true, 9, false},
        {L::rr_games, 4, false, 2, false},  // an even count loaded from a stored event
        {L::rr_games, 2, false, 3, false},
        {L::se_games, 5, true, 7, false},
        {L::se_games, 10, true, 9, false},
        {L::points, 11, false, none, false},
        {L::points, 11, true, 21, false},
        {L::points, 21, true, none, false},
        {L::points, 21, false, 11, false},
        {L::points, 15, true, none, false},
        {L::advancers, 1, true, 2, true},
        {L::advancers, 2, true, none, false},
        {L::advancers, 2, false, 1, true},
        {L::advancers, 1, false, none, false},
        {L::advancers, 3, false, 2, true},
        {L::seedouts, 0, false, none, false},
        {L::seedouts, 0, true, 1, true},
        {L::seedouts, 62, true, 63, true},
        {L::seedouts, 63, true, none, false},
        {L::seedouts, 19, true, 20, true},
        {L::max_entry, 512, true, none, false},
        {L::max_entry, 511, true, 512, false},
        {L::max_entry, 0, false, none, false},
        {L::max_entry, 64, false, 63, false},
        {L::max_entry, -20, true, -19, false},
    };
    for (const auto& r : rows) {
        const limit_step s = step_limit(r.which, r.from, r.up);
        EXPECT_EQ(s.value, r.to) << int(r.which) << " from " << r.from << (r.up ? " up" : " down");
        // propose is set when a step of the advancers or the seedouts yields a value, the two
        // numbers that propose_max_entrants works from. An arrow that does not move leaves it
        // false.
        EXPECT_EQ(s.propose, r.propose) << int(r.which) << " from " << r.from;
    }
}

// The rows fit 16 less the seedouts, divided by the advancers in whole numbers, times 5: 4
// seedouts and 2 advancers give 12 / 2 * 5 = 30. The division comes before the multiplication and
// cuts toward zero: 15 and 2 give 1 / 2 = 0 and so 0, and 21 and 2 give -5 / 2 = -2 and so -10.
// Negative proposals are returned as they are.
TEST(event_limits, proposed_maximum_entrants)
{
    const std::int64_t no_cap = 0;
    struct row {
        long long seedouts, advancers;
        std::int64_t cap;
        std::optional<long long> proposal;
    };
    // A positive cap limits the result to five times itself: 10 brings 80 down to 50, while 100
    // allows 500 and leaves 40 alone. Zero and negative caps are ignored. Five times 538976288 is
    // 2694881440, above the 32-bit limit of 2147483647, so the product has to be worked out in a
    // wider type or the cap would wrap and cut the proposal.
    const row rows[] = {
        {0, 1, no_cap, 80}, {0, 2, no_cap, 40},  {4, 1, no_cap, 60},   {4, 2, no_cap, 30},
        {15, 2, no_cap, 0}, {16, 1, no_cap, 0},  {20, 1, no_cap, -20}, {21, 2, no_cap, -10},
        {1, 1, no_cap, 75},  // a cap of 0 is no cap (Tournament Setup always stores 0)
        {0, 1, -5, 80},
        {0, 2, 100, 40},
        {0, 1, 10, 50},      // capped at five times the base
        {20, 1, 10, -20},
        // The blank settings record's base: five times it does not fit 32 bits.
        {0, 1, 538976288, 80},
        {0, 1, std::numeric_limits<std::int32_t>::max(), 80},
        {3, 0, no_cap, std::nullopt},  // no advancers: nothing to divide by
    };
    for (const auto& r : rows)
        EXPECT_EQ(propose_max_entrants(r.seedouts, r.advancers, r.cap), r.proposal)
            << r.seedouts << "/" << r.advancers << " cap " << r.cap;
}

// ---- settings under stored play ----------------------------------------------------------

event_row played_event()
{
    // The starting point for the comparisons below has groups followed by an elimination draw, so
    // settings of both stages apply. Its two best-ofs differ, 5 for the groups and 7 for the
    // elimination, so that a mix-up of emg and pmg would show in the expected texts.
    event_row e;
    e.eventnum = 5;
    e.name = "OPEN SINGLES";
    e.day = 0;
    e.time = "10:00A";
    e.typ = 0;
    e.pty = 0;
    e.mxe = 64;
    e.adv = 2;
    e.sdo = 1;
    e.emg = 5;
    e.pmg = 7;
    e.tyg = 11;
    e.sex = 0;
    return e;
}

// changes_reaching_play compares the event before and after an edit and lists the settings that
// alter how stored matches read. Each entry holds the screen label, the old and new values as
// shown there, and the consequence.
TEST(play_settings, only_the_settings_stored_play_reads_reach_it)
{
    using change = play_setting_change;
    const std::string cut_group = "a stored group match may hold more games than that";
    const std::string cut_elim = "a stored elimination match may hold more games than that";
    const std::string reread =
        "the stored games are read again, and the group places and the next advancers may change";
    const std::string advancers = "the stored advancers and the elimination draw imported from them no longer match";
    const std::string format = "the stored groups and elimination rounds are shown only as the new format has them";
    // Raising a best-of has a different consequence from lowering it. The number passed in is the
    // wins a match then needs, half the games rounded up: 4 for best of 7 and 5 for best of 9.
    const auto raised_group = [](const std::string& games) {
        return "the stored group matches keep their winners, but a match typed on again is undecided while "
               "its winner has fewer than " + games;
    };
    const auto raised_elim = [](const std::string& games) {
        return "the stored elimination matches keep their winners, but a match typed on again is undecided while "
               "its winner has fewer than " + games;
    };
    const std::string doubles_on = "the results export leaves the stored matches out, as it does every doubles match";
    const std::string doubles_off =
        "the results export sends the stored matches as singles, under the pairs' numbers, which hold no membership";
    const struct {
        const char* what;
        void (*make)(event_row&);
        std::vector<change> expected;
    } rows[] = {
        {"rr games lowered", [](event_row& e) { e.emg = 3; }, {{"Round Robin games", "best of 5", "best of 3", cut_group}}},
        {"rr games raised", [](event_row& e) { e.emg = 7; },
         {{"Round Robin games", "best of 5", "best of 7", raised_group("4 games")}}},
        {"rr games raised to the top", [](event_row& e) { e.emg = 9; },
         {{"Round Robin games", "best of 5", "best of 9", raised_group("5 games")}}},
        {"se games lowered", [](event_row& e) { e.pmg = 5; },
         {{"Single Elimination games", "best of 7", "best of 5", cut_elim}}},
        {"se games raised", [](event_row& e) { e.pmg = 9; },
         {{"Single Elimination games", "best of 7", "best of 9", raised_elim("5 games")}}},
        {"doubles checked", [](event_row& e) { e.dbl = 1; }, {{"Doubles", "unchecked", "checked", doubles_on}}},
        {"points up", [](event_row& e) { e.tyg = 21; }, {{"Minimum points to win a game", "11", "21", reread}}},
        {"advancers fewer", [](event_row& e) { e.adv = 1; }, {{"# of Advancers", "2", "1", advancers}}},
        {"advancers more", [](event_row& e) { e.adv = 3; }, {{"# of Advancers", "2", "3", advancers}}},
        {"to rr only", [](event_row& e) { e.pty = 1; },
         {{"Event Format", "\"Round Robin to Single Elim\"", "\"Round Robin Only\"", format}}},
        {"to se only", [](event_row& e) { e.typ = 1; e.pty = 1; },
         {{"Event Format", "\"Round Robin to Single Elim\"", "\"Single Elim Only\"", format}}},
        {"team checked", [](event_row& e) { e.tem = 1; },
         {{"Team", "unchecked", "checked", "the stored player numbers are read as team numbers"}}},
        {"nothing but other fields",
         [](event_row& e) {
             // These fields may change freely under stored play, even ones that sound related to
             // it: the maximum entrants fall from 64 to 32 and sdo goes from 1 to 4, and the list
             // stays empty.
             e.name = "OPEN";
             e.day = 2;
             e.time = "1:00P";
             e.price.units = 250000;
             e.ety = 3;
             e.rcr = 1800;
             e.mnr = 1200;
             e.aty = 1;
             e.acr = 18;
             e.mxe = 32;
             e.irt = 1;
             e.sdo = 4;
             e.sex = 2;
             e.dis = 1;
         },
         {}},
        {"several, in the screen's order",
         [](event_row& e) {
             // The fields are set in another order than the one expected: the list runs group
             // games, elimination games, points, advancers and then Team. With Doubles in play, as
             // in the next row, it comes after the two best-ofs.
             e.tem = 1;
             e.adv = 1;
             e.emg = 3;
             e.pmg = 3;
             e.tyg = 21;
         },
         {{"Round Robin games", "best of 5", "best of 3", cut_group},
          {"Single Elimination games", "best of 7", "best of 3", cut_elim},
          {"Minimum points to win a game", "11", "21", reread},
          {"# of Advancers", "2", "1", advancers},
          {"Team", "unchecked", "checked", "the stored player numbers are read as team numbers"}}},
        {"both best-ofs raised and Doubles, in the screen's order",
         [](event_row& e) {
             e.dbl = 1;
             e.pmg = 9;
             e.emg = 7;
         },
         {{"Round Robin games", "best of 5", "best of 7", raised_group("4 games")},
          {"Single Elimination games", "best of 7", "best of 9", raised_elim("5 games")},
          {"Doubles", "unchecked", "checked", doubles_on}}},
    };
    for (const auto& r : rows) {
        // Each row edits a fresh copy of the base event, so no change carries over from one row to
        // the next.
        event_row changed = played_event();
        r.make(changed);
        EXPECT_EQ(changes_reaching_play(played_event(), changed), r.expected) << r.what;
    }

    // Back the other way: a team event unchecked, an event stored without a format, the
    // points of a row written without them.
    event_row team = played_event();
    // Team and Doubles have a different consequence in each direction, so unchecking needs cases
    // of its own; the points, advancers and format texts are the same both ways.
    team.tem = 1;
    EXPECT_EQ(changes_reaching_play(team, played_event()),
              (std::vector<change>{{"Team", "checked", "unchecked", "the stored team numbers are read as player numbers"}}));
    // A doubles event unchecked; the Doubles mark of a team event, which reads as a team
    // event either way, reaches nothing; the Team mark checked on a doubles event is named
    // alone.
    event_row pairs = played_event();
    pairs.dbl = 1;
    EXPECT_EQ(changes_reaching_play(pairs, played_event()),
              (std::vector<change>{{"Doubles", "checked", "unchecked", doubles_off}}));
    event_row team_pairs = team;
    team_pairs.dbl = 1;
    EXPECT_EQ(changes_reaching_play(team, team_pairs), std::vector<change>{});
    EXPECT_EQ(changes_reaching_play(team_pairs, team), std::vector<change>{});
    EXPECT_EQ(changes_reaching_play(pairs, team_pairs),
              (std::vector<change>{{"Team", "unchecked", "checked", "the stored player numbers are read as team numbers"}}));

    event_row bare = played_event();
    // typ and pty are optional, and an event without them is not the same as one holding 0 and 0.
    // If the missing values were read as zeros, this pair would match played_event and no format
    // change would be listed. A tyg of 0 is shown as "0" and compared like any other number.
    bare.typ.reset();
    bare.pty.reset();
    bare.tyg = 0;
    EXPECT_EQ(changes_reaching_play(bare, played_event()),
              (std::vector<change>{{"Minimum points to win a game", "0", "11", reread},
                                   {"Event Format", "no format", "\"Round Robin to Single Elim\"", format}}));
}

// The question first lists what is stored, leaving out whatever is zero, with singular and plural
// forms and "and" before the last item. The number of groups stands for the round-robin draw; with
// a draw but no groups counted, the text falls back to "a round-robin draw". Elimination matches
// also name their number of rounds.
TEST(play_settings, the_question_counts_what_the_event_holds)
{
    const std::vector<play_setting_change> lowered{
        {"Round Robin games", "best of 5", "best of 3", "a stored group match may hold more games than that"}};
    // The part of the question after the stored play is the same for all these rows, starting with
    // the full stop that ends the first sentence, so the table needs to spell out just the middle.
    const std::string changes = ".\n\nThis change alters how they read:\nRound Robin games from best of 5 to best of 3: "
                                "a stored group match may hold more games than that.\n\nStore the change?";
    const struct {
        event_play play;
        std::string holds;
    } rows[] = {
        {{true, 4, true, 18, 5, 2},
         "4 groups, the elimination draw SEevent05.idx, 18 group matches played and 5 elimination matches played in 2 "
         "rounds"},
        {{true, 1, false, 1, 0, 0}, "1 group and 1 group match played"},
        {{true, 0, false, 0, 0, 0}, "a round-robin draw"},
        {{false, 0, true, 0, 1, 1}, "the elimination draw SEevent05.idx and 1 elimination match played in 1 round"},
        {{false, 0, false, 0, 3, 1}, "3 elimination matches played in 1 round"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(play_change_question(5, "OPEN SINGLES", r.play, lowered),
                  "Event 05 - OPEN SINGLES has " + r.holds + changes);

    // With two changes, each gets a line of its own in the order given, ending in a full stop. The
    // consequence texts here are shorter than the real ones, which shows that the question prints
    // what it is handed. A single stored item, "2 groups", is written without "and".
    const std::vector<play_setting_change> two{
        {"Minimum points to win a game", "11", "21", "the games are read again"},
        {"Team", "checked", "unchecked", "the team numbers are read as player numbers"}};
    EXPECT_EQ(play_change_question(12, "MIXED TEAMS", {true, 2, false, 0, 0, 0}, two),
              "Event 12 - MIXED TEAMS has 2 groups.\n\nThis change alters how they read:\n"
              "Minimum points to win a game from 11 to 21: the games are read again.\n"
              "Team from checked to unchecked: the team numbers are read as player numbers.\n\nStore the change?");
}

}  // namespace
