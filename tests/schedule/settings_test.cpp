/*
 * Checks the values behind a tournament schedule: clock texts become minutes, minutes become
 * numbered quarter-hour slots, and a slot becomes a time text again or the leading field of a
 * table key. The settings are one flat run of texts addressed by offsets, in which a duration
 * takes two neighbouring entries, hours and then minutes. Most settings tests start from the
 * defaults, overwrite single entries and hand the whole set to the function under test. The file
 * tests write such a set and read it back, and it is the reading that strips leading blanks and
 * checks number ranges.
 */
#include "../data/data_fixture.h"
#include "platform/text/text.h"
#include "schedule/schedule_settings.h"
#include "data/timesch_table.h"

#include <gtest/gtest.h>

TEST(ScheduleClock, ClockMinutesEventTimesSlotsAndLabels)
{
    // Hours may carry a leading blank. Twelve counts as hour 0 before Pm adds 720 minutes, so
    // 12:15 Am is 15 and 12:00 Pm is 720.
    EXPECT_EQ(clock_minutes(" 9", "00", "Am"), 540);
    EXPECT_EQ(clock_minutes("12", "00", "Pm"), 720);
    EXPECT_EQ(clock_minutes("12", "15", "Am"), 15);
    EXPECT_EQ(clock_minutes(" 1", "30", "Pm"), 810);

    // These are hour-and-minute numbers, not minutes since midnight: 1:15P is 1315, where
    // clock_minutes would count 795. An empty text gives 0, the same as 12:00A.
    const std::pair<const char*, int> times[] = {
        {"12:00A", 0}, {"12:30P", 1230}, {"9:00A", 900}, {"1:15P", 1315}, {"", 0}, {"11:45P", 2345}};
    for (auto [t, hhmm] : times) EXPECT_EQ(event_start_hhmm(t), hhmm) << t;

    // Minutes short of a quarter hour are dropped.
    EXPECT_EQ(duration_slots("0", "40"), 2);
    EXPECT_EQ(duration_slots(" 1", "30"), 6);
    EXPECT_EQ(duration_slots("0", "10"), 0);
    EXPECT_EQ(duration_slots("0", "20"), 1);

    // Slots count from 1 at the day's start, each 15 minutes long: 555 is 15 minutes after 540 and
    // so opens slot 2.
    EXPECT_EQ(start_slot(540, 540), 1);
    EXPECT_EQ(start_slot(554, 540), 1);
    EXPECT_EQ(start_slot(555, 540), 2);
    EXPECT_EQ(start_slot(610, 540), 5);  // 10:10 falls in the 10:00 slot
    EXPECT_EQ(start_slot(525, 540), 0);
    // Times before the start round down, not toward zero: 524 is 16 minutes early, which is -2
    // quarters and slot -1. Plain integer division would give slot 0, the same as for 525.
    EXPECT_EQ(start_slot(524, 540), -1);

    // The stored form runs past midnight without wrapping: slot 96 is 540 + 95 * 15 = 1965
    // minutes, or 32:45. The label of the same slot wraps to 8:45 Am.
    const std::pair<int, const char*> stored[] = {{1, "09:00"}, {4, "09:45"}, {61, "24:00"}, {96, "32:45"}};
    for (auto [slot, t] : stored) EXPECT_EQ(slot_time(540, slot), t);
    const std::pair<int, const char*> labels[] = {{1, "9:00 Am"},   {13, "12:00 Pm"}, {17, "1:00 Pm"},
                                                  {61, "12:00 Am"}, {62, "12:15 Am"}, {96, "8:45 Am"}};
    for (auto [slot, t] : labels) EXPECT_EQ(slot_label(540, slot), t);
    EXPECT_EQ(slot_label(30, 1), "12:30 Am");
    EXPECT_EQ(slot_label(780, 1), "1:00 Pm");
    EXPECT_EQ(slot_label(720, 1), "12:00 Pm");
}

TEST(ScheduleSettings, DefaultsAndGroupLengths)
{
    schedule_settings s = default_schedule_settings({"9", "0", "Am"});
    // 3 to 10 players with the best-of-5 length 0:30.
    const char* five[][2] = {{"1", "30"}, {"1", "30"}, {"1", "30"}, {"2", "30"},
                             {"2", "30"}, {"3", "30"}, {"4", "30"}, {"4", "30"}};
    for (int n = 3; n <= 10; ++n) {
        // group_of turns a player count into the index of its duration pair; the hour stands at
        // twice that index and the minute right after it.
        const int k = duration::group_of(n);
        EXPECT_EQ(s[setting::durations + 2 * k], five[n - 3][0]) << n;
        EXPECT_EQ(s[setting::durations + 2 * k + 1], five[n - 3][1]) << n;
    }
    EXPECT_EQ(s[setting::durations], " 0");
    EXPECT_EQ(s[setting::durations + 13], "00");  // "Avg. Len. of Teams" 3:00
    EXPECT_EQ(s[setting::group_tables + 6], "5");

    // Seven games make the unit 0:45 instead of 0:30. The multiples stay 3, 3, 3, 5, 5, 7, 9, 9
    // for 3 to 10 players, so 8 players take 7 * 45 = 315 minutes, or 5:15.
    s[setting::max_games] = "7";
    apply_group_lengths(s);
    const char* seven[][2] = {{"2", "15"}, {"2", "15"}, {"2", "15"}, {"3", "45"},
                              {"3", "45"}, {"5", "15"}, {"6", "45"}, {"6", "45"}};
    for (int n = 3; n <= 10; ++n) {
        const int k = duration::group_of(n);
        EXPECT_EQ(s[setting::durations + 2 * k], seven[n - 3][0]) << n;
        EXPECT_EQ(s[setting::durations + 2 * k + 1], seven[n - 3][1]) << n;
    }
    // A count the lists do not hold takes the best-of-5 length.
    s[setting::max_games] = "";
    apply_group_lengths(s);
    // The hour was "2" from the seven-game run, so "1" shows that the lengths were written anew
    // and not left standing.
    EXPECT_EQ(s[setting::durations + 2 * duration::group_of(3)], "1");
}

TEST(ScheduleSettings, EarliestStart)
{
    using v = std::vector<std::string>;
    EXPECT_EQ(earliest_start(v{"9:00A", "8:30A"}), (clock_texts{"8", "30", "Am"}));
    EXPECT_EQ(earliest_start(v{"1:30P"}), (clock_texts{"1", "30", "Pm"}));
    // The parts come back without padding, so the minute is "0" and not "00".
    EXPECT_EQ(earliest_start(v{"12:00P"}), (clock_texts{"12", "0", "Pm"}));
    // Midnight's hour comes back as "0", not "12".
    EXPECT_EQ(earliest_start(v{"12:15A"}), (clock_texts{"0", "15", "Am"}));
    // An event without a time reads as 0 and so wins over 9:00A, pulling the start to midnight.
    EXPECT_EQ(earliest_start(v{"9:00A", ""}), (clock_texts{"0", "0", "Am"}));
    EXPECT_EQ(earliest_start(v{"11:59P"}), (clock_texts{"11", "59", "Pm"}));  // 2359 never replaces
}

TEST(ScheduleSettings, BlockOutLineAndGeometryProblems)
{
    // The month number and the tables are padded here, the tables to three places; the day, year
    // and hour bring their own blanks.
    EXPECT_EQ(block_out_line(3, " 5", " 2002", " 9", "00", "Am", "1", "4"),
              " 3/ 5/ 2002   9:00 Am from table   1 to table   4");
    // A table number longer than three digits keeps its last three, so the line's columns stay in
    // place.
    EXPECT_EQ(block_out_line(11, " 5", " 2002", " 9", "00", "Am", "1234", "4"),
              "11/ 5/ 2002   9:00 Am from table 234 to table   4");

    schedule_settings s = default_schedule_settings({"9", "0", "Am"});
    s[setting::start_month] = "Mar";
    s[setting::start_day] = "5";
    s[setting::start_year] = "2025";
    s[setting::end_month] = "Mar";
    s[setting::end_day] = "5";
    s[setting::end_year] = "2025";
    EXPECT_EQ(schedule_geometry_problem(s), "Please enter the number of other tables for the tournament");
    s[setting::carpet_tables] = "2";
    s[setting::other_tables] = "6";
    EXPECT_EQ(table_count(s), 8);
    EXPECT_FALSE(schedule_geometry_problem(s));
    // First and last day both count, so equal dates make one day.
    EXPECT_EQ(days_of(s)->count, 1);
    s[setting::other_tables] = "998";
    EXPECT_TRUE(schedule_geometry_problem(s));  // 1000 tables
    // With the 2 carpet tables this makes 999, the largest count accepted and the largest the
    // three-digit table field of a key can hold.
    s[setting::other_tables] = "997";
    EXPECT_FALSE(schedule_geometry_problem(s));
    s[setting::end_day] = "4";
    EXPECT_TRUE(schedule_geometry_problem(s));  // End Day before Start Day
    // From 5 March that is 27 + 30 + 31 + 11 = 99 days, the longest span accepted; 12 June makes
    // 100.
    s[setting::end_month] = "Jun";
    s[setting::end_day] = "11";  // 99 days
    EXPECT_FALSE(schedule_geometry_problem(s));
    s[setting::end_day] = "12";
    EXPECT_TRUE(schedule_geometry_problem(s));
}

// The first test expects reading to fail before anything is written, so it must start with no
// timsch.txt in place.
class TimschFile : public data_test {};

TEST_F(TimschFile, SavedAndReadBackWithTheLossesOfLeadingBlanks)
{
    EXPECT_FALSE(read_timsch_file());
    schedule_settings s = default_schedule_settings({" 9", "00", "Am"});
    // The trailing blanks must survive the round trip, since only leading ones are stripped.
    s[setting::lowest_event] = "03. WOMENS, OVER 40" + std::string(11, ' ');
    s.block_outs = {" 3/ 5/ 2002   9:00 Am from table   1 to table   4",
                    "11/ 5/ 2002   9:00 Am from table   1 to table   4"};
    write_timsch_file(s);
    const std::string bytes = files::read_bytes("c:\\quorvex\\timsch.txt");
    EXPECT_EQ(bytes.substr(0, 9), "0\r\n0\r\n0\r\n");
    const auto lines = files::read_lines("c:\\quorvex\\timsch.txt");
    // 56 lines of settings come first, one per entry, then one line for each block-out.
    ASSERT_EQ(lines.size(), 58u);
    // The blank is still in the file; it is lost only on reading.
    EXPECT_EQ(lines[5], " 9");
    EXPECT_EQ(lines[57], s.block_outs[1]);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const auto back = read_timsch_file();
    ASSERT_TRUE(back);
    schedule_settings expected = s;
    for (auto& v : expected.values) v = text::ltrim(v);
    for (auto& b : expected.block_outs) b = text::ltrim(b);
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(back->values[setting::start_hour], "9");
    EXPECT_EQ(back->block_outs[0].substr(0, 4), "3/ 5");

    // Exactly 56 lines: no block-out; a short file leaves the rest empty.
    s.block_outs.clear();
    write_timsch_file(s);
    EXPECT_TRUE(read_timsch_file()->block_outs.empty());
    files::write_lines("c:\\quorvex\\timsch.txt", {"1", "2"});
    const auto short_file = read_timsch_file();
    EXPECT_EQ(short_file->values[1], "2");
    EXPECT_EQ(short_file->values[2], "");
    EXPECT_EQ(short_file->values[55], "");
}

TEST_F(TimschFile, NumbersOutOfTheirRangeAreNamedAndReadAsEmpty)
{
    schedule_settings s = default_schedule_settings({" 9", "00", "Am"});
    s[setting::start_hour] = "99999999";                       // line 6
    s[setting::end_minute] = "60";                             // line 10: one past the range
    s[setting::durations] = "99999999";                        // line 20
    s[setting::durations + 3] = "536870912";                   // line 23: minutes
    s[setting::durations + 2] = "99";                          // line 22: the last hour in range
    s[setting::durations + 1] = "59";                          // line 21: the last minute in range
    s[setting::other_tables] = "-1";                           // line 3
    s[setting::group_tables] = "abc";                          // no number: counts 0, no problem
    write_timsch_file(s);

    std::vector<timsch_value_problem> problems;
    const auto back = read_timsch_file(&problems);
    ASSERT_TRUE(back);
    // Each problem holds the line, the text found and the lowest and highest value allowed. They
    // come in line order, not in the order the entries were set above.
    EXPECT_EQ(problems, (std::vector<timsch_value_problem>{{3, "-1", 0, 999},
                                                            {6, "99999999", 1, 12},
                                                            {10, "60", 0, 59},
                                                            {20, "99999999", 0, 99},
                                                            {23, "536870912", 0, 59}}));
    for (int i : {setting::other_tables, setting::start_hour, setting::end_minute, setting::durations,
                  setting::durations + 3})
        EXPECT_EQ((*back)[i], "") << "setting " << i;
    EXPECT_EQ((*back)[setting::durations + 2], "99");
    EXPECT_EQ((*back)[setting::durations + 1], "59");
    EXPECT_EQ((*back)[setting::group_tables], "abc");
    // Read as the empty boxes read: the Start Time at midnight's hour, the duration 0.
    EXPECT_EQ(schedule_start(*back), 0);
    // Pair 0 lost its hour but kept 59 minutes; pair 1 lost its minutes but kept 99 hours, which
    // is 396 slots.
    EXPECT_EQ(pair_minutes(*back, 0), 59);
    EXPECT_EQ(pair_slots(*back, 1), 4 * 99);
    EXPECT_NE(out_of_range_message(problems).find("Line 6 of c:\\quorvex\\timsch.txt holds \"99999999\""),
              std::string::npos);
}

TEST(ScheduleArithmetic, HugeBoxValuesNeverOverflow)
{
    // Typed boxes are not range-checked by the file reader: the arithmetic holds them.
    for (const char* huge : {"99999999", "536870912", "99999999999999999999", "-99999999"}) {
        SCOPED_TRACE(huge);
        const int start = clock_minutes(huge, huge, "Pm");
        // Each number is held to 1000000 either way before it is multiplied; 99999999 * 60 would
        // not fit a 32-bit int. Pm still adds its 720, for the negative value too.
        EXPECT_EQ(start, 1000000 * 60 + 1000000 + 720 - (huge[0] == '-' ? 2 * 1000000 * 61 : 0));
        EXPECT_EQ(duration_minutes(huge, "0"), huge[0] == '-' ? -60000000 : 60000000);
        // 1000000 minutes are 66666 whole quarters; the negative count rounds down to -66667, as
        // start_slot does.
        EXPECT_EQ(duration_slots(huge, huge), huge[0] == '-' ? -4000000 - 66667 : 4000000 + 66666);
    }
}

TEST(TimschKey, FourForms)
{
    // The fields are slot 02, table 007, day 01, event 005, match 0003 and two six-digit numbers,
    // then a four-character tail.
    EXPECT_EQ(timesch_key(timesch_kind::first_round, 2, 7, 1, 5, 3, 123, 4567),
              "02007010050003000123004567" "0   ");
    // Groups and estimates fill the two six-digit fields with zeros, while a later round leaves
    // them out and is 12 characters shorter.
    EXPECT_EQ(timesch_key(timesch_kind::group, 1, 3, 0, 12, 2), "01003000120002" "000000000000" "0   ");
    EXPECT_EQ(timesch_key(timesch_kind::later_round, 10, 1, 0, 5, 1), "10001000050001" "0   ");
    EXPECT_EQ(timesch_key(timesch_kind::estimate, 1, 3, 0, 12, 2), "01003000120002" "000000000000" "0   ");
    EXPECT_EQ(timesch_key(timesch_kind::first_round, 2, 7, 1, 5, 3, 123, 4567).size(), 30u);
    const auto parts = parse_timesch_key("96999980990123" "0   ");
    EXPECT_EQ(parts.slot, 96);
    EXPECT_EQ(parts.table, 999);
    EXPECT_EQ(parts.day, 98);
    EXPECT_EQ(parts.event, 99);
    EXPECT_EQ(parts.match, 123);
}
