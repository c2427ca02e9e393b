// The pace of a long action's progress display, on a steady clock the test moves.
#include "platform/sys/clock.h"
#include "platform/ui/progress.h"
#include "support/qt/event_runs.h"
#include "support/qt/fixture.h"

#include <vector>

namespace {

class progress : public screen_test {
protected:
    void SetUp() override
    {
        screen_test::SetUp();
        sys::set_steady_clock([this] { return now; });
    }
    long long now = 1000;
};

TEST_F(progress, the_display_is_brought_up_to_date_once_per_interval_and_at_the_end)
{
    static_assert(ui::progress_interval_ms == 200);
    struct row {
        long long at;         // the clock when the row is done
        bool shown;           // the display brought up to date after it
        long long redraw = 0; // how long bringing it up to date takes
    };
    // The pace starts at 1000.
    const std::vector<row> rows = {
        {1000, false}, {1199, false}, {1200, true},        // exactly one interval on
        {1201, false}, {1399, false}, {1400, true, 500},   // a slow redraw, ending at 1900:
        {1950, false}, {2099, false}, {2100, true},        // the next interval starts after it
        {9000, true},  {9000, false}, {9199, false},
    };
    const int one = event_runs_of_one_do_events();
    ASSERT_GE(one, 1);
    ui::progress_pace pace;
    for (const row& r : rows) {
        now = r.at;
        int shows = 0;
        const int runs = event_runs_during([&] {
            pace.row([&] {
                ++shows;
                now += r.redraw;
            });
        });
        EXPECT_EQ(shows, r.shown ? 1 : 0) << r.at;
        EXPECT_EQ(runs, r.shown ? one : 0) << r.at;
    }

    // The end shows whatever the time, and lets pending events run once.
    int shows = 0;
    EXPECT_EQ(event_runs_during([&] { pace.finish([&] { ++shows; }); }), one);
    EXPECT_EQ(shows, 1);

    // Without a display: pending events run on the same pace.
    ui::progress_pace plain;
    EXPECT_EQ(event_runs_during([&] { plain.row(); }), 0);
    now += 200;
    EXPECT_EQ(event_runs_during([&] { plain.row(); }), one);
    EXPECT_EQ(event_runs_during([&] { plain.row(); }), 0);
    EXPECT_EQ(event_runs_during([&] { plain.finish(); }), one);
}

}  // namespace
