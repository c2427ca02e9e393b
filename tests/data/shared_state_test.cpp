#include "data/create.h"
#include "data/open.h"
#include "data/settings.h"
#include "data/shared_state.h"
#include "data_fixture.h"

namespace {

class shared_state : public data_test {};

// What one test leaves behind (a selection, a picked date, a table pair still open
// with a row added) is gone for the next, and the row is kept as a close keeps it.
TEST_F(shared_state, reset_clears_the_selection_and_closes_every_table_left_open)
{
    make_events_table();
    events_db = open_database(tournament_path + "events.mdb");
    events_rs = events_db.open_table("Events");
    events_rs.add_new();
    events_rs.set("EventNum", 3);
    events_rs.set("EventName", "Open Singles");
    events_rs.update();
    current_eventnum = 3;
    current_eventname = "Open Singles";
    current_playernum = 1001;
    membership_fee = store::currency::from_text("25");
    calendar_date = "03-05-2025";
    events_added = 2;
    grid_day = 3;
    tournament_settings.tournament_name = "SPRING OPEN";

    reset_shared_state();

    EXPECT_FALSE(events_rs.is_open());
    EXPECT_FALSE(events_db.is_open());
    EXPECT_EQ(current_eventnum, 0);
    EXPECT_EQ(current_eventname, "");
    EXPECT_EQ(current_playernum, 0);
    EXPECT_EQ(membership_fee, store::currency{});
    EXPECT_EQ(calendar_date, "");
    EXPECT_EQ(events_added, 0);
    EXPECT_EQ(grid_day, 1);
    EXPECT_EQ(tournament_settings.tournament_name, "");
    EXPECT_EQ(tournament_path, "");

    tournament_path = "c:\\quorvex\\";
    auto events = open_events();  // the file is free again
    EXPECT_EQ(events_rs.record_count(), 1);
    EXPECT_EQ(events_rs["EventName"].as_text(), "Open Singles");
}

}  // namespace
