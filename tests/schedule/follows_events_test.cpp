#include "schedule/follows_events.h"
#include "schedule/schedule_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using moved = std::vector<event_moved>;
constexpr auto day = event_moved::what::day;
constexpr auto start_time = event_moved::what::start_time;

draw_read draw_of(long players)
{
    draw_read d;
    d.state = draw_read::state::read;
    for (long i = 1; i <= players; ++i) d.lines.push_back(i);
    return d;
}

// Two tables on two days from 9:00 Am, matches of 2 slots. Event 1 (8 players) takes slots
// 1 to 4 of day 0 on both tables, so event 2 (4 players, also at 9:00) waits until slot 5;
// event 3's groups are at 1:00 Pm of day 1, event 4's one match at 2:00 Pm of day 0, and
// event 5 is set for day 5, which the schedule does not have.
schedule_input tournament()
{
    schedule_input in;
    in.events = {event_of(1, "9:00A", 1, 1), event_of(2, "9:00A", 1, 1), event_of(3, "1:00P", 0, 0, 1),
                 event_of(4, "2:00P", 1, 1), event_of(5, "9:00A", 1, 1, 5)};
    in.draws = {{1, draw_of(8)}, {2, draw_of(4)}, {4, draw_of(2)}, {5, draw_of(2)}};
    in.group_headers = {{3, {1, 4}}};
    for (long p = 1; p <= 8; ++p) in.players[p] = {1000, "First", "Last" + std::to_string(p)};
    return in;
}

event_row& event_in(schedule_input& in, int eventnum)
{
    for (event_row& e : in.events)
        if (e.eventnum == eventnum) return e;
    throw std::logic_error("no event");
}

}  // namespace

// A schedule just made follows its events, an event pushed on by taken tables included; an
// event moved since is named with what moved, whether its start went later (the schedule has
// it before its start) or earlier to where a block was free; a start moved within the taken
// tables it waited for changes nothing a run would make, and an event the run left out says
// nothing.
TEST(ScheduleFollowsEvents, EventsMovedSinceTheScheduleWasMade)
{
    const schedule_input made = tournament();
    const schedule_run run = create_schedule_rows(plain_settings(2, 2), made);
    ASSERT_FALSE(run.problem);
    const std::vector<timesch_row>& rows = run.outcome.rows;
    // Event 2 waited for event 1: its first round is at slots 5 and 6.
    std::vector<timesch_row> first_round;
    for (const timesch_row& r : rows_of(rows, 2))
        if (r.player1 > 0) first_round.push_back(r);
    ASSERT_EQ(cells_of(first_round),
              (std::vector<std::tuple<int, int, int>>{{5, 1, 0}, {6, 1, 0}, {5, 2, 0}, {6, 2, 0}}));

    struct change {
        const char* what;
        std::function<void(schedule_input&)> make;
        moved expected;
    };
    const change cases[] = {
        {"nothing", [](schedule_input&) {}, {}},
        {"event 2 at 9:30, its tables still taken then", [](schedule_input& in) { event_in(in, 2).time = "9:30A"; }, {}},
        {"event 2 at 10:00, the slot it was placed in",
         [](schedule_input& in) { event_in(in, 2).time = "10:00A"; }, {}},
        {"event 2 at 10:15, after the slot it was placed in",
         [](schedule_input& in) { event_in(in, 2).time = "10:15A"; }, {{2, start_time}}},
        {"event 2 before the schedule's day starts",
         [](schedule_input& in) { event_in(in, 2).time = "8:45A"; }, {{2, start_time}}},
        {"event 4 earlier, to free tables", [](schedule_input& in) { event_in(in, 4).time = "1:00P"; }, {{4, start_time}}},
        {"event 4 on the next day", [](schedule_input& in) { event_in(in, 4).day = 1; }, {{4, day}}},
        {"event 4 on a day the schedule does not have", [](schedule_input& in) { event_in(in, 4).day = 2; }, {{4, day}}},
        {"event 3's groups a day earlier, to free tables",
         [](schedule_input& in) { event_in(in, 3).day = 0; }, {{3, day}}},
        {"event 3's groups an hour later", [](schedule_input& in) { event_in(in, 3).time = "2:00P"; }, {{3, start_time}}},
        {"event 1 and event 4 moved",
         [](schedule_input& in) {
             event_in(in, 1).day = 1;
             event_in(in, 4).time = "3:00P";
         },
         {{1, day}, {4, start_time}}},
        {"event 5, left out, now on a day of the schedule", [](schedule_input& in) { event_in(in, 5).day = 0; }, {}},
    };
    for (const change& c : cases) {
        SCOPED_TRACE(c.what);
        schedule_input now = made;
        c.make(now);
        EXPECT_EQ(events_moved_since(rows, now.events), c.expected);
        // What a run with the events as they are now makes follows them.
        EXPECT_EQ(events_moved_since(create_schedule_rows(plain_settings(2, 2), now).outcome.rows, now.events), moved{});
    }
}

// The day's start is the one the schedule was made with, read from its rows' times: with
// the settings' Start Time later since, an event still at its place follows.
TEST(ScheduleFollowsEvents, TheDayStartsWhenTheScheduleSaysAndNoRowsSayNothing)
{
    schedule_settings s = plain_settings(2, 1);
    s[setting::start_hour] = "10";
    schedule_input in = tournament();
    event_in(in, 2).time = "11:00A";
    in.events.resize(2);
    event_in(in, 1).time = "10:00A";
    const auto rows = create_schedule_rows(s, in).outcome.rows;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(events_moved_since(rows, in.events), moved{});
    event_in(in, 1).time = "10:15A";
    EXPECT_EQ(events_moved_since(rows, in.events), (moved{{1, start_time}}));
    EXPECT_EQ(events_moved_since({}, in.events), moved{});
}

// A group event set within the quarter hour before the schedule's day starts has its groups
// on the day's first slot, so it follows wherever in that quarter hour it is set; set earlier
// still, a run leaves it out, so it moved.
TEST(ScheduleFollowsEvents, AGroupEventInTheQuarterHourBeforeTheDayFollows)
{
    const struct {
        const char* made_with;
        const char* now;
        moved expected;
    } cases[] = {
        {"9:00A", "8:45A", {}},
        {"8:45A", "8:45A", {}},
        {"8:45A", "9:00A", {}},
        {"9:00A", "8:30A", {{3, start_time}}},
        {"9:00A", "9:15A", {{3, start_time}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.made_with) + " now " + c.now);
        schedule_input in = tournament();
        event_in(in, 3).time = c.made_with;
        const auto rows = create_schedule_rows(plain_settings(2, 2), in).outcome.rows;
        ASSERT_EQ(rows_of(rows, 3).front().timeslot, 1);
        event_in(in, 3).time = c.now;
        EXPECT_EQ(events_moved_since(rows, in.events), c.expected);
    }
}

TEST(ScheduleFollowsEvents, TheNoteNamesEachEventAndWhatMoved)
{
    const struct {
        moved m;
        bool days_moved;
        std::string note;
    } cases[] = {
        {{}, false, ""},
        {{{2, start_time}}, false,
         "This time schedule was made before event 02's start time changed: create it again to follow the events."},
        {{{2, start_time}, {13, day}}, false,
         "This time schedule was made before event 02's start time and event 13's day changed: create it again to "
         "follow the events."},
        {{{1, day}, {2, day}, {3, start_time}}, false,
         "This time schedule was made before event 01's day, event 02's day and event 03's start time changed: "
         "create it again to follow the events."},
        {{}, true,
         "This time schedule was made before the tournament's days changed: create it again to follow the events."},
        {{{2, start_time}}, true,
         "This time schedule was made before the tournament's days and event 02's start time changed: create it "
         "again to follow the events."},
    };
    for (const auto& c : cases) EXPECT_EQ(moved_events_note(c.m, c.days_moved), c.note);
}
